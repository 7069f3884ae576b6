// sat's object updater: the objects of its command normals (the straight
// shot, the mine and the two arcing bombs), of its specials (homing shots and
// their trails, burst pictures, delayed bursts), the markers of its command
// throws and the super's picture and wave, each a step script on the
// object's locals (frame in locals[0], step in locals[1]).

#include "engine/objects.h"

#include <cmath>

#include "battle/services.h"
#include "engine/gauges.h"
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

// ---- 209..214 homing shots: turn toward the opponent inside a 60-degree cone ----

// clang-format off
// Steps 0-1 the flight (looping), 2-6 the burst.
constexpr ObjectScript HOMING = Script(1, 0, {
    {3, 263, 336}, {3, 264, 337},
    {3, 281, 344}, {3, 282, 345}, {3, 283, 346}, {3, 284, 347}, {3, 285, 348}});
// clang-format on
constexpr ObjectLook FLIGHT_LOOK = {1, 0, DRAW_PLAIN, 255};
constexpr int32_t HOMING_BURST_STEP = 2;
constexpr uint16_t HOMING_DAMAGE = 480;
constexpr int32_t HOMING_LAUNCH_SOUND = 9;
constexpr int32_t HOMING_ARMED_AGE = 3;  // harmless on its first three runs, so it clears sat's hand
constexpr int32_t HOMING_LIFE = 181;     // the age at which an untouched shot bursts
constexpr double HOMING_SPEED = 75.0;
constexpr int32_t HOMING_CONE = 60;           // a target this far off the heading or more is not chased
constexpr double RADIANS_PER_DEGREE = 0.0174532925;  // the aim's conversion
constexpr double DEGREES_TO_RADIANS = 0.017453292;   // the motion's, a float's worth of digits
constexpr int32_t AIM_ABOVE_FEET = 1000;

struct HomingKind {
    int32_t attack_class;
    int32_t start_from_down;  // degrees off straight down at the start: 90 level, 45 half-way down
    int32_t turn;        // degrees a run
};

HomingKind HomingOf(int32_t kind) {
    switch (kind) {
    case SAT_OBJ_HOMING_EX: return {ATTACK_CLASS_EX, 90, 5};
    case SAT_OBJ_AIR_HOMING_WEAK: return {ATTACK_CLASS_SPECIAL, 45, 1};
    case SAT_OBJ_AIR_HOMING_EX: return {ATTACK_CLASS_EX, 45, 5};
    default: return {ATTACK_CLASS_SPECIAL, 90, 1};  // 209, 210, 213
    }
}

// Whole degrees, 0 up and 90 toward +x, of the way from (x, y) to (tx, ty).
int32_t HeadingTo(int32_t x, int32_t y, int32_t tx, int32_t ty) {
    const double degrees = std::atan2((double)(ty - y), (double)(tx - x)) / RADIANS_PER_DEGREE + 450.0;
    return (int32_t)degrees % 360;
}

// The heading toward the target, by at most `turn` degrees; a turn of 5 snaps
// onto a target 5 or fewer away. The plain difference is used, with no
// wrap-around at 0/360.
int32_t TurnToward(int32_t heading, int32_t target, int32_t turn) {
    const int32_t off = target - heading;
    const int32_t apart = off < 0 ? -off : off;
    if (apart >= HOMING_CONE || apart == 0) return heading;
    if (apart <= turn) return target;
    return heading + (off > 0 ? turn : -turn);
}

void RunHoming(Fighter* owner, GameObject* o) {
    int32_t* age = &o->locals[2];
    int32_t* heading = &o->locals[3];
    int32_t* target = &o->locals[4];
    const HomingKind kind = HomingOf(o->type);
    if (ObjectAt(o, 0) && *age == 0) {
        SetObjectAttack(o, ANY_GUARD, kind.attack_class, HOMING_DAMAGE, BURST_STRENGTH, BURST_SPARK);
        SetObjectHitReactions(o, 11, 6, 4, 4, 2);
        SparkBurst(o);
        PlayEffectSound(HOMING_LAUNCH_SOUND);
        *heading = 180 - o->direction * kind.start_from_down;
    } else if (ObjectAt(o, HOMING_BURST_STEP)) {
        PlayEffectSound(BURST_SOUND);
    }
    // The trail goes through the child spawn: after a reflection it still
    // belongs to this updater, which ends it.
    if (ObjectAt(o, 0)) SpawnChildObject(o, owner, SAT_OBJ_TRAIL, 3, 7, o->pos_x, o->pos_y, o->direction);
    const bool flying = ObjectStep(o) < HOMING_BURST_STEP;
    if (flying) {
        const Fighter* opponent = owner->opponent;
        *target = HeadingTo(o->pos_x, o->pos_y, opponent->pos_x, opponent->pos_y - AIM_ABOVE_FEET);
        *heading = TurnToward(*heading, *target, kind.turn);
        const double a = (*heading + 270) * DEGREES_TO_RADIANS;
        o->pos_x = (int16_t)(int32_t)(o->pos_x + HOMING_SPEED * std::cos(a));
        o->pos_y = (int16_t)(int32_t)(o->pos_y + HOMING_SPEED * std::sin(a));
    }
    o->attack.active = *age >= HOMING_ARMED_AGE ? 1 : 0;
    const bool untouched =
        o->attack.result == HIT_RESULT_NONE && o->hits_taken == 0 && o->pos_y <= FLOOR_Y && *age < HOMING_LIFE;
    StepObject(o, &HOMING, flying ? &FLIGHT_LOOK : &BURST_LOOK);
    // The picture turned in the screen plane by the heading.
    if (flying) SetObjectScale(o, 100, 100, 0, 0, (int16_t)(*heading % 360));
    // A contact, a strike, the floor or old age: the burst from the next run on.
    if (flying && !untouched) SetObjectStep(o, HOMING_BURST_STEP);
    *age += 1;
    EndIfDone(o, &HOMING);
}

// ---- 215 trail, 216 burst picture, 227 super picture: pictures only ----

constexpr int16_t PICTURE_BOX = 501;
// clang-format off
constexpr ObjectScript TRAIL = Script(NO_LOOP, 0, {
    {3, 286, PICTURE_BOX}, {3, 287, PICTURE_BOX}, {3, 288, PICTURE_BOX}});
constexpr ObjectScript BURST_PICTURE = Script(NO_LOOP, 0, {
    {3, 289, PICTURE_BOX}, {3, 290, PICTURE_BOX}, {3, 291, PICTURE_BOX},
    {3, 292, PICTURE_BOX}, {3, 293, PICTURE_BOX}, {3, 294, PICTURE_BOX}});
constexpr ObjectScript SUPER_PICTURE = Script(NO_LOOP, 0, {
    {3, 296, PICTURE_BOX}, {3, 297, PICTURE_BOX}, {3, 298, PICTURE_BOX}, {3, 299, PICTURE_BOX}});
// clang-format on

void RunPicture(GameObject* o, const ObjectScript* script) {
    o->attack.active = 0;
    StepObject(o, script, &BURST_LOOK);
    EndIfDone(o, script);
}

// ---- 217..223 delayed bursts: set on the ground, strike 60 frames later ----

// The wait and the first burst step share the first box frame; each later step takes the next.
constexpr ObjectScript DelayedBurst(int16_t first_box) {
    ObjectScript script = Script(NO_LOOP, 0, {{60, 295, 0}, {3, 289, 0}, {3, 290, 0}, {3, 291, 0}, {3, 292, 0},
                                              {3, 293, 0}, {3, 294, 0}});
    for (int i = 0; i < script.count; ++i) script.rows[i].box = (int16_t)(first_box + (i == 0 ? 0 : i - 1));
    return script;
}
constexpr ObjectScript DELAYED_WEAK = DelayedBurst(427);
constexpr ObjectScript DELAYED_STRONG = DelayedBurst(443);
constexpr ObjectScript DELAYED_EX = DelayedBurst(459);
constexpr uint16_t DELAYED_DAMAGE = 1050;
constexpr uint16_t DELAYED_EX_DAMAGE = 1200;
constexpr uint8_t DELAYED_COMBO_PERCENT = 80;
constexpr int32_t DELAYED_SOUND = 24;

void RunDelayedBurst(GameObject* o) {
    const bool ex = o->type > SAT_OBJ_DELAYED_BURST_STRONG;
    const ObjectScript* script = ex ? &DELAYED_EX : o->type == SAT_OBJ_DELAYED_BURST_WEAK ? &DELAYED_WEAK
                                                                                        : &DELAYED_STRONG;
    if (ObjectAt(o, 1)) {
        SetObjectAttack(o, ANY_GUARD, ex ? ATTACK_CLASS_EX : ATTACK_CLASS_SPECIAL,
                        ex ? DELAYED_EX_DAMAGE : DELAYED_DAMAGE, BURST_STRENGTH, BURST_SPARK);
        ModifyObjectAttack(o, 255, 0xffff, DELAYED_COMBO_PERCENT, 0, BURST_SPARK_VARIANT);
        SetObjectHitReactions(o, 11, 6, 1, 4, 3);
        PlayEffectSound(DELAYED_SOUND);
    }
    o->attack.active = (ObjectStep(o) == 2 || ObjectStep(o) == 3) ? 1 : 0;
    StepObject(o, script, &BURST_LOOK);
    EndIfDone(o, script);
}

// ---- 224..226 markers: stuck on the opponent, unguardable after 300 frames ----

// clang-format off
constexpr ObjectScript MARKER = Script(NO_LOOP, 0, {
    {300, 235, 490}, {3, 235, 490}, {3, 281, 491}, {3, 282, 492}, {3, 283, 493}, {3, 284, 494}, {3, 285, 495}});
// clang-format on
constexpr ObjectLook MARKER_LOOK = {1, 1, DRAW_PLAIN, 255};
constexpr uint32_t MARKER_FLAGS = ATTACK_UNGUARDABLE | ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;  // 515
constexpr int32_t MARKER_STRIKE_STEP = 2;
constexpr int32_t MARKER_SOUND = 24;

struct MarkerKind {
    int32_t attack_class;
    uint16_t damage;
    int32_t detonation;  // sat's state that sets it off
};

MarkerKind MarkerOf(int32_t kind) {
    switch (kind) {
    case SAT_OBJ_MARKER_WEAK: return {ATTACK_CLASS_SPECIAL, 1300, SAT_DETONATE_WEAK};
    case SAT_OBJ_MARKER_STRONG: return {ATTACK_CLASS_SPECIAL, 1700, SAT_DETONATE_STRONG};
    default: return {ATTACK_CLASS_EX, 950, SAT_DETONATE_EX};
    }
}

// The y of the body box (box 0) of the fighter's current box frame, in tenths.
int32_t BodyBoxY(const Fighter* f) {
    if (f->box_frame < 0 || f->box_frame >= BOX_FRAMES) return 0;
    return f->box_frames[f->box_frame].boxes[0].y * 20;
}

void RunMarker(Fighter* owner, GameObject* o) {
    int32_t* dx = &o->locals[2];
    int32_t* dy = &o->locals[3];
    const MarkerKind kind = MarkerOf(o->type);
    if (ObjectAt(o, 0)) {
        // The markers of one catch share their offsets while nothing moves between their runs.
        *dx = SumFighterState(owner) % 600 - 300;
        *dy = SumFighterState(owner) % 200 - 100;
    } else if (ObjectAt(o, 1)) {
        SetObjectAttack(o, MARKER_FLAGS, kind.attack_class, kind.damage, BURST_STRENGTH, BURST_SPARK);
        ModifyObjectAttack(o, 255, 0xffff, 255, 0, BURST_SPARK_VARIANT);
        SetObjectHitReactions(o, 11, 6, 4, 4, 2);
    } else if (ObjectAt(o, MARKER_STRIKE_STEP)) {
        PlayEffectSound(MARKER_SOUND);
    }
    const Fighter* opponent = owner->opponent;
    o->pos_x = (int16_t)(opponent->pos_x + *dx);
    o->pos_y = (int16_t)(opponent->pos_y + *dy + BodyBoxY(opponent));
    o->direction = (int8_t)-opponent->facing;
    o->attack.active = ObjectStep(o) == MARKER_STRIKE_STEP ? 1 : 0;
    StepObject(o, &MARKER, ObjectStep(o) < MARKER_STRIKE_STEP ? &MARKER_LOOK : &BURST_LOOK);
    // Only a marker still waiting goes off with its kind's detonation.
    if (ObjectStep(o) == 0 && owner->state.current == kind.detonation && owner->state.step == 3) {
        SetObjectStep(o, 1);
    }
    EndIfDone(o, &MARKER);
}

// ---- 228 super wave: sweeps across the whole stage from far behind ----

// clang-format off
constexpr ObjectScript WAVE = Script(2, 1, {{6, 277, 499}, {3, 277, 499}, {3, 278, 500}});
// clang-format on
constexpr ObjectLook WAVE_LOOK = {0, 1, DRAW_PLAIN, 255};  // behind the fighters, with a ground shadow
constexpr int32_t WAVE_SPEED = 550;
constexpr int32_t WAVE_END_RIGHT = 17000;  // past the far side of the stage
constexpr int32_t WAVE_END_LEFT = -1000;

void RunWave(GameObject* o) {
    if (ObjectAt(o, 0)) {
        SetObjectAttack(o, ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH, ATTACK_CLASS_SUPER, 4000, 8, 20);
        ModifyObjectAttack(o, 255, 0xffff, 50, 4, 0);
        SetObjectHitReactions(o, 16, 8, 12, 4, 4);
        PlayEffectSound(2);
    }
    o->pos_x = Moved(o->pos_x, o->direction * WAVE_SPEED);
    o->attack.active = ObjectStep(o) >= 1 ? 1 : 0;
    StepObject(o, &WAVE, &WAVE_LOOK);
    // It starts off the stage, so only its own bounds end it.
    if ((o->direction > 0 && o->pos_x > WAVE_END_RIGHT) || (o->direction < 0 && o->pos_x < WAVE_END_LEFT)) {
        DeleteObject(o);
    }
}

}  // namespace

void sat_RunObject(Fighter* owner, GameObject* object) {
    switch (object->type) {
    case SAT_OBJ_SHOT: RunShot(object); break;
    case SAT_OBJ_MINE: RunMine(owner, object); break;
    case SAT_OBJ_BOMB_FAST: RunBomb(owner, object, BOMB_FAST_SPEED); break;
    case SAT_OBJ_BOMB_SLOW: RunBomb(owner, object, BOMB_SLOW_SPEED); break;
    case SAT_OBJ_HOMING_WEAK:
    case SAT_OBJ_HOMING_STRONG:
    case SAT_OBJ_HOMING_EX:
    case SAT_OBJ_AIR_HOMING_WEAK:
    case SAT_OBJ_AIR_HOMING_STRONG:
    case SAT_OBJ_AIR_HOMING_EX: RunHoming(owner, object); break;
    case SAT_OBJ_TRAIL: RunPicture(object, &TRAIL); break;
    case SAT_OBJ_BURST_PICTURE: RunPicture(object, &BURST_PICTURE); break;
    case SAT_OBJ_SUPER_PICTURE: RunPicture(object, &SUPER_PICTURE); break;
    case SAT_OBJ_DELAYED_BURST_WEAK:
    case SAT_OBJ_DELAYED_BURST_STRONG:
    case SAT_OBJ_DELAYED_BURST_EX_FIRST:
    case SAT_OBJ_DELAYED_BURST_EX_FIRST + 1:
    case SAT_OBJ_DELAYED_BURST_EX_FIRST + 2:
    case SAT_OBJ_DELAYED_BURST_EX_FIRST + 3:
    case SAT_OBJ_DELAYED_BURST_EX_LAST: RunDelayedBurst(object); break;
    case SAT_OBJ_MARKER_WEAK:
    case SAT_OBJ_MARKER_STRONG:
    case SAT_OBJ_MARKER_EX: RunMarker(owner, object); break;
    case SAT_OBJ_SUPER_WAVE: RunWave(object); break;
    default: break;  // not sat's
    }
}
