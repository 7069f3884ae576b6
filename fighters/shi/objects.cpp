// shi's shots of its normal attacks: the thrown shot (76) and what it breaks
// into (77), the hover shot (78) and the dive shot (79). Each keeps its frame
// counter in locals[0] and its step in locals[1].

#include "engine/objects.h"

#include "battle/services.h"
#include "fighters/shi/shi.h"
#include "fighters/shi/shi_states.h"

namespace {

constexpr int32_t FRAME = 0;  // GameObject.locals
constexpr int32_t STEP = 1;
constexpr int32_t LOCAL_2 = 2;  // the thrown shot: first cycle done; the hover shot: age

constexpr uint8_t OBJECT_LAYER = 1;  // in front of the fighters
constexpr int32_t DRAW_ADDITIVE = 2;
constexpr uint8_t SHOT_ALPHA = 192;
constexpr int16_t FLOOR_Y = 7599;
constexpr int16_t FIELD_CENTRE_X = 8000;
constexpr int16_t FIELD_REACH = 9000;

constexpr uint32_t ANY_GUARD = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH | ATTACK_GUARD_AIR;

// One hit of the shot: the result goes back to HIT_RESULT_NONE until a contact.
void DeclareShotAttack(GameObject* o, int32_t attack_class, uint16_t damage, uint8_t strength, int32_t spark,
                       int32_t variant) {
    SetObjectAttack(o, ANY_GUARD, attack_class, damage, strength, spark);
    ModifyObjectAttack(o, 255, 0xffff, 255, 0, variant);
}

void Draw(GameObject* o, int32_t sprite, int16_t box) {
    SetObjectSprite(o, sprite, OBJECT_LAYER, 0, DRAW_ADDITIVE, SHOT_ALPHA, box);
}

bool OffTheField(const GameObject* o) {
    const int32_t from_centre = o->pos_x - FIELD_CENTRE_X;
    return from_centre > FIELD_REACH || from_centre < -FIELD_REACH;
}

bool Touched(const GameObject* o) { return o->attack.result != HIT_RESULT_NONE; }

void Move(GameObject* o, int16_t dx, int16_t dy) {
    o->pos_x = (int16_t)(o->pos_x + o->direction * dx);
    o->pos_y = (int16_t)(o->pos_y + dy);
}

// 76: three pictures of 3 frames, flying 100 a frame; harmless on its first two frames.
constexpr int32_t THROWN_SHOT_FRAMES = 3;
constexpr int32_t THROWN_SHOT_STEPS = 3;
constexpr int16_t THROWN_SHOT_SPEED = 100;
constexpr int32_t THROWN_SHOT_SPRITE = 300;
constexpr int16_t THROWN_SHOT_BOX = 184;
constexpr int32_t THROWN_SHOT_SOUND = 25;

// 77: two pictures of 6 frames, gone on the 11th update.
constexpr int32_t SHOT_BREAK_FRAMES = 6;
constexpr int32_t SHOT_BREAK_LAST_FRAME = 5;
constexpr int32_t SHOT_BREAK_SPRITE = 342;

// 78 and 79: 5 frames a step; they fall 75 down and 75 on a frame while they dive.
constexpr int32_t SHOT_STEP_FRAMES = 5;
constexpr int16_t DIVE_SPEED = 75;
constexpr int32_t DIVE_SHOT_SOUND = 27;

// 78: steps 0..2 hover (looping), 3..5 dive (looping), 6 and 7 break.
// {sprite, box frame} by step.
constexpr int32_t HOVER_SPRITES[] = {303, 304, 305, 306, 307, 308, 344, 345};
constexpr int16_t HOVER_BOXES[] = {249, 250, 251, 252, 253, 254, 254, 254};
constexpr int32_t HOVER_DIVE = 3;
constexpr int32_t HOVER_BREAK = 6;
constexpr int32_t HOVER_END = 8;
constexpr int32_t HOVER_AGE = 60;  // frames before it dives by itself

// 79: step 0 sets out, 1..3 dive (looping), 4 and 5 break.
constexpr int32_t DIVE_SPRITES[] = {303, 306, 307, 308, 344, 345};
constexpr int16_t DIVE_BOXES[] = {249, 264, 265, 266, 254, 254};
constexpr int32_t DIVE_FIRST = 1;
constexpr int32_t DIVE_BREAK = 4;
constexpr int32_t DIVE_END = 6;

// The dive shots' attack: a special's class, renewed on every return to step 0.
void DeclareDiveAttack(GameObject* o) {
    DeclareShotAttack(o, ATTACK_CLASS_SPECIAL, 400, 4, 24, 6);
    PlayEffectSound(DIVE_SHOT_SOUND);
}

}  // namespace

void shi_RunThrownShot(Fighter* owner, GameObject* o) {
    int32_t* l = o->locals;
    if (l[FRAME] == 0 && l[STEP] == 0 && l[LOCAL_2] == 0) {
        DeclareShotAttack(o, ATTACK_CLASS_NORMAL, 550, 6, 22, 4);
        PlayEffectSound(THROWN_SHOT_SOUND);
    }
    Move(o, THROWN_SHOT_SPEED, 0);
    l[FRAME] += 1;
    if (l[FRAME] == THROWN_SHOT_FRAMES) {
        o->attack.active = 1;
        l[FRAME] = 0;
        l[STEP] += 1;
        if (l[STEP] == THROWN_SHOT_STEPS) {
            l[STEP] = 0;
            l[LOCAL_2] = 1;
        }
    }
    Draw(o, THROWN_SHOT_SPRITE + l[STEP], (int16_t)(THROWN_SHOT_BOX + l[STEP]));
    // Any contact breaks it: a hit, a guard, a parry or a clash alike.
    if (Touched(o)) {
        l[FRAME] = 0;
        l[STEP] = 0;
        l[LOCAL_2] = 0;
        SetObjectKind(o, SHI_OBJ_SHOT_BREAK);
    }
    if (OffTheField(o)) DeleteObject(o);
}

void shi_RunShotBreak(Fighter* owner, GameObject* o) {
    int32_t* l = o->locals;
    l[FRAME] += 1;
    if (l[FRAME] == SHOT_BREAK_FRAMES) {
        l[FRAME] = 0;
        l[STEP] += 1;
    }
    Draw(o, SHOT_BREAK_SPRITE + l[STEP], (int16_t)(THROWN_SHOT_BOX + l[STEP]));
    if (l[STEP] == 1 && l[FRAME] == SHOT_BREAK_LAST_FRAME) DeleteObject(o);
}

void shi_RunHoverShot(Fighter* owner, GameObject* o) {
    int32_t* l = o->locals;
    if (l[FRAME] == 0 && l[STEP] == 0) DeclareDiveAttack(o);
    Draw(o, HOVER_SPRITES[l[STEP]], HOVER_BOXES[l[STEP]]);
    // Untouchable while it hovers: inactive, and fighters' attacks pass through it.
    const bool diving = l[STEP] >= HOVER_DIVE && l[STEP] < HOVER_BREAK;
    if (diving) Move(o, DIVE_SPEED, DIVE_SPEED);
    o->attack.active = diving ? 1 : 0;
    l[FRAME] += 1;
    l[LOCAL_2] += 1;
    if (l[FRAME] == SHOT_STEP_FRAMES) {
        l[FRAME] = 0;
        l[STEP] += 1;
        if (l[STEP] == HOVER_DIVE) l[STEP] = 0;
        else if (l[STEP] == HOVER_BREAK) l[STEP] = HOVER_DIVE;
    }
    if (l[LOCAL_2] == HOVER_AGE) {
        l[FRAME] = 0;
        l[STEP] = HOVER_DIVE;
    }
    if (l[STEP] < HOVER_BREAK && (Touched(o) || o->pos_y > FLOOR_Y)) {
        l[FRAME] = 0;
        l[STEP] = HOVER_BREAK;
    }
    if (OffTheField(o) || l[STEP] == HOVER_END) DeleteObject(o);
}

void shi_RunDiveShot(Fighter* owner, GameObject* o) {
    int32_t* l = o->locals;
    if (l[FRAME] == 0 && l[STEP] == 0) DeclareDiveAttack(o);
    Draw(o, DIVE_SPRITES[l[STEP]], DIVE_BOXES[l[STEP]]);
    const bool diving = l[STEP] >= DIVE_FIRST && l[STEP] < DIVE_BREAK;
    if (diving) Move(o, DIVE_SPEED, DIVE_SPEED);
    o->attack.active = diving ? 1 : 0;
    l[FRAME] += 1;
    if (l[FRAME] == SHOT_STEP_FRAMES) {
        l[FRAME] = 0;
        l[STEP] += 1;
        if (l[STEP] == DIVE_BREAK) l[STEP] = DIVE_FIRST;
    }
    if (l[STEP] < DIVE_BREAK && (Touched(o) || o->pos_y > FLOOR_Y)) {
        l[FRAME] = 0;
        l[STEP] = DIVE_BREAK;
    }
    if (OffTheField(o) || l[STEP] == DIVE_END) DeleteObject(o);
}
