// sat's object updater: the objects of its command normals (the straight
// shot, the mine and the two arcing bombs), each a step script on the
// object's locals (frame in locals[0], step in locals[1]).

#include "engine/objects.h"

#include "battle/services.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/sat/sat.h"

namespace {

constexpr int16_t FLOOR_Y = 7599;
constexpr uint8_t CLASH_ALPHA = 192;
constexpr int32_t DRAW_PLAIN = 0;
constexpr int32_t DRAW_BLEND = 1;

constexpr ObjectLook BURST_LOOK = {1, 0, DRAW_BLEND, CLASH_ALPHA};  // in front, half see-through

// A step change decided before the run's advance: the advance still counts
// this run, so the new step's frame-0 cues do not run (its next run is frame 1).
void ForceStepBeforeAdvance(GameObject* o, int32_t step) {
    SetObjectStep(o, step);
    o->locals[0] = 1;
}

// Deleted once its script has run out or it has left the field.
void EndIfDone(GameObject* o, const ObjectScript* script) {
    if (ObjectLeftField(o) || ObjectStep(o) >= script->count) DeleteObject(o);
}

int16_t Moved(int16_t at, int32_t by) { return (int16_t)(at + by); }

// ---- 205 straight shot: stops a frame after each contact, gone after the third ----

// clang-format off
constexpr ObjectScript SHOT = Script(NO_LOOP, 0, {{255, 233, 177}, {3, 279, 177}, {3, 279, 177}});
constexpr int32_t SHOT_SPEED = 300;
constexpr uint16_t SHOT_FIRST_DAMAGE = 480;
constexpr uint16_t SHOT_LATER_DAMAGE = 400;
constexpr int32_t SHOT_CONTACTS = 3;
constexpr int32_t SHOT_PAUSE = 2;  // counted down at the end of the run: one run standing still

// ---- 206 mine: goes off when the opponent walks near it, when struck, or after 60 frames ----

constexpr ObjectScript MINE = Script(NO_LOOP, 0, {
    {60, 234, 208}, {3, 281, 209}, {3, 282, 210}, {3, 283, 211}, {3, 284, 212}, {3, 285, 213}});
constexpr ObjectLook MINE_LOOK = {1, 0, DRAW_PLAIN, 255};
constexpr int32_t MINE_REACH = 512;
constexpr int16_t MINE_NEAR_FLOOR_Y = 7440;  // the opponent is lower than this: on or near the floor

// ---- 207, 208 arcing bombs: the flight loops until they burst ----

constexpr ObjectScript BOMB = Script(3, 0, {
    {5, 235, 267}, {5, 236, 268}, {5, 237, 269}, {5, 238, 270},
    {3, 281, 271}, {3, 282, 272}, {3, 283, 273}, {3, 284, 274}, {3, 285, 275}});
constexpr ObjectLook BOMB_LOOK = {1, 1, DRAW_PLAIN, 255};  // with a ground shadow
constexpr int32_t BOMB_BURST_STEP = 4;
constexpr int32_t BOMB_FAST_SPEED = 100;
constexpr int32_t BOMB_SLOW_SPEED = 50;
constexpr int32_t BOMB_START_VY = -20;
constexpr int32_t BOMB_GRAVITY = 5;
// clang-format on

constexpr uint32_t ANY_GUARD = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH | ATTACK_GUARD_AIR;
constexpr uint16_t BURST_DAMAGE = 1200;
constexpr uint8_t BURST_STRENGTH = 6;
constexpr int32_t BURST_SPARK = 22;
constexpr int32_t BURST_SPARK_VARIANT = 4;
constexpr int32_t BURST_SOUND = 25;
constexpr int32_t SHOT_SPARK = 18;
constexpr int32_t SHOT_SOUND = 18;

void ArmBurst(GameObject* o) {
    SetObjectAttack(o, ANY_GUARD, ATTACK_CLASS_NORMAL, BURST_DAMAGE, BURST_STRENGTH, BURST_SPARK);
}
void SparkBurst(GameObject* o) { ModifyObjectAttack(o, 255, 0xffff, 255, 0, BURST_SPARK_VARIANT); }

// The point inside the body box (box 0) of the fighter's current box frame,
// whose sprite pixels are 20 tenths each and mirrored by its facing.
bool InsideBody(const Fighter* f, int16_t x, int16_t y) {
    if (f->box_frame < 0 || f->box_frame >= BOX_FRAMES) return false;
    const Box* body = &f->box_frames[f->box_frame].boxes[0];
    const int32_t cx = f->pos_x + body->x * 20 * f->facing;
    const int32_t cy = f->pos_y + body->y * 20;
    const int32_t dx = x - cx;
    const int32_t dy = y - cy;
    return (dx < 0 ? -dx : dx) < body->half_width * 20 && (dy < 0 ? -dy : dy) < body->half_height * 20;
}

void RunShot(GameObject* o) {
    int32_t* pause = &o->locals[2];
    int32_t* contacts = &o->locals[3];
    if (ObjectAt(o, 0)) {
        SetObjectAttack(o, ANY_GUARD, ATTACK_CLASS_NORMAL, SHOT_FIRST_DAMAGE, BURST_STRENGTH, SHOT_SPARK);
        PlayEffectSound(SHOT_SOUND);
    }
    const bool flying = ObjectStep(o) == 0;
    if (flying && *pause == 0) o->pos_x = Moved(o->pos_x, o->direction * SHOT_SPEED);
    o->attack.active = flying ? 1 : 0;
    bool spent = false;
    if (flying && o->attack.result != HIT_RESULT_NONE && *pause == 0) {
        *pause = SHOT_PAUSE;
        *contacts += 1;
        if (*contacts >= SHOT_CONTACTS) {
            spent = true;
        } else {
            // Armed again for one more contact, weaker.
            SetObjectAttack(o, ANY_GUARD, ATTACK_CLASS_NORMAL, SHOT_LATER_DAMAGE, BURST_STRENGTH, SHOT_SPARK);
        }
    }
    StepObject(o, &SHOT, &BURST_LOOK);
    if (spent) ForceStepBeforeAdvance(o, 1);
    if (*pause > 0) *pause -= 1;
    EndIfDone(o, &SHOT);
}

void RunMine(Fighter* owner, GameObject* o) {
    if (ObjectAt(o, 0)) {
        ArmBurst(o);
        SparkBurst(o);
    }
    // Only a mine that waited its time out plays the explosion: one set off
    // early starts its burst a frame in.
    if (ObjectAt(o, 1)) PlayEffectSound(BURST_SOUND);
    const bool waiting = ObjectStep(o) == 0;
    o->attack.active = ObjectStep(o) == 1 ? 1 : 0;
    const Fighter* opponent = owner->opponent;
    const int32_t apart = o->pos_x - opponent->pos_x;
    const bool near = (apart < 0 ? -apart : apart) < MINE_REACH && opponent->pos_y > MINE_NEAR_FLOOR_Y;
    const bool set_off = waiting && (near || o->hits_taken != 0);
    StepObject(o, &MINE, waiting ? &MINE_LOOK : &BURST_LOOK);
    if (set_off) ForceStepBeforeAdvance(o, 1);
    EndIfDone(o, &MINE);
}

void RunBomb(Fighter* owner, GameObject* o, int32_t speed) {
    int32_t* started = &o->locals[2];
    int32_t* vy = &o->locals[3];
    if (ObjectAt(o, 0) && *started == 0) {
        ArmBurst(o);
        SetObjectHitReactions(o, 11, 6, 4, 4, 2);
        SparkBurst(o);
        *started = 1;
        *vy = BOMB_START_VY;
    } else if (ObjectStep(o) == BOMB_BURST_STEP && ObjectFrame(o) == 1) {
        PlayEffectSound(BURST_SOUND);
    }
    const bool flying = ObjectStep(o) < BOMB_BURST_STEP;
    if (flying) {
        o->pos_x = Moved(o->pos_x, o->direction * speed);
        *vy += BOMB_GRAVITY;
        o->pos_y = Moved(o->pos_y, *vy);
    }
    o->attack.active = ObjectStep(o) == BOMB_BURST_STEP ? 1 : 0;
    const bool bursts =
        flying && (InsideBody(owner->opponent, o->pos_x, o->pos_y) || o->hits_taken != 0 || o->pos_y > FLOOR_Y);
    StepObject(o, &BOMB, flying ? &BOMB_LOOK : &BURST_LOOK);
    if (bursts) ForceStepBeforeAdvance(o, BOMB_BURST_STEP);
    EndIfDone(o, &BOMB);
}

}  // namespace

void sat_RunObject(Fighter* owner, GameObject* object) {
    switch (object->type) {
    case SAT_OBJ_SHOT: RunShot(object); break;
    case SAT_OBJ_MINE: RunMine(owner, object); break;
    case SAT_OBJ_BOMB_FAST: RunBomb(owner, object, BOMB_FAST_SPEED); break;
    case SAT_OBJ_BOMB_SLOW: RunBomb(owner, object, BOMB_SLOW_SPEED); break;
    default: break;  // the specials' objects come with the rest of sat's plan; other kinds are not sat's
    }
}
