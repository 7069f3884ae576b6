// esc's objects: the three projectiles (237, 238 and the EX 239, which steers
// to the opponent's height) and the supers' burst (240). Each runs its step
// table on the object's locals: frame in [0], step in [1], age in [2] and the
// vertical speed in [3].

#include "engine/objects.h"

#include "fighters/esc/esc.h"
#include "fighters/esc/esc_states.h"
#include "fighters/kit/fighter_kit.h"
#include "shell/draw.h"

namespace {

constexpr int32_t AGE_LOCAL = 2;
constexpr int32_t SPEED_LOCAL = 3;

constexpr ObjectLook LOOK = {.layer = 1, .shadow = 0, .draw_mode = 2, .alpha = 192};  // in front of the fighters

// clang-format off
// {frames, sprite, box frame}: steps 0..2 loop while the shot lives, 3..5
// play once it ends.
constexpr ObjectScript SHOT = Script(2, 0, {
    {3, 361, 349}, {3, 362, 350}, {3, 363, 351}, {3, 372, 352}, {3, 373, 352}, {3, 374, 352},
});
constexpr ObjectScript BURST = Script(NO_LOOP, 0, {
    {3, 366, 564}, {3, 364, 564}, {3, 365, 565}, {3, 366, 566}, {3, 367, 567}, {3, 368, 568}, {3, 369, 569},
});
// clang-format on

constexpr int32_t SHOT_END_STEP = 3;
constexpr int32_t SHOT_STEPS = 6;
constexpr int32_t FLIGHT_FRAMES = 30;  // 2250 forward, then it hangs
constexpr int32_t SHOT_AGE_END = 150;  // it ends at this age, or the frame after it touched anything
constexpr int32_t SHOT_LIVE_FROM = 3;  // harmless on its first frames
constexpr int16_t SHOT_SPEED = 75;
constexpr int32_t SHOT_GRAVITY = 3;
constexpr int32_t WEAK_RISE = -100;   // 237 climbs about 1695 over its flight
constexpr int32_t STRONG_RISE = -50;  // 238 about 195
// 239 steps toward 1000 above the opponent, 50 a frame, whatever the distance.
constexpr int16_t EX_STEER = 50;
constexpr int16_t EX_AIM_ABOVE = 1000;

constexpr uint32_t ANY_GUARD = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH | ATTACK_GUARD_AIR;              // 7
constexpr uint32_t UNGUARDABLE_LOW_MID = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH | ATTACK_UNGUARDABLE;  // 515
constexpr int32_t SHOT_SPARK_VARIANT = 7;
constexpr int32_t BURST_LAST_LIVE_STEP = 5;
constexpr int32_t BURST_STEPS = 7;

void ArmShot(GameObject* o) {
    if (o->type == ESC_OBJ_SHOT_EX) {
        SetObjectAttack(o, UNGUARDABLE_LOW_MID, ATTACK_CLASS_EX, 240, 4, 17);
    } else {
        SetObjectAttack(o, ANY_GUARD, ATTACK_CLASS_SPECIAL, 240, 4, 17);
    }
    ModifyObjectAttack(o, 255, (uint16_t)-1, 255, 0, SHOT_SPARK_VARIANT);
    SetObjectHitReactions(o, 20, 8, 4, 4, 2);
    SetObjectRepeatHitReaction(o, 3, 11, 4, 4, 4, 2);  // after 3 hits in one combo it knocks down
    o->locals[SPEED_LOCAL] = o->type == ESC_OBJ_SHOT_WEAK ? WEAK_RISE : STRONG_RISE;
}

void FlyShot(Fighter* owner, GameObject* o) {
    o->pos_x = (int16_t)(o->pos_x + o->direction * SHOT_SPEED);
    if (o->type == ESC_OBJ_SHOT_EX) {
        const int32_t aim = owner->opponent->pos_y - EX_AIM_ABOVE;
        o->pos_y = (int16_t)(o->pos_y + EX_STEER * Sign(aim - o->pos_y));
        return;
    }
    o->pos_y = (int16_t)(o->pos_y + o->locals[SPEED_LOCAL]);
    o->locals[SPEED_LOCAL] += SHOT_GRAVITY;
}

void RunShot(Fighter* owner, GameObject* o) {
    int32_t* age = &o->locals[AGE_LOCAL];
    if (ObjectFrame(o) == 0 && ObjectStep(o) == 0 && *age == 0) ArmShot(o);
    if (*age < FLIGHT_FRAMES) FlyShot(owner, o);
    if (*age == SHOT_AGE_END) SetObjectStep(o, SHOT_END_STEP);
    o->attack.active = *age >= SHOT_LIVE_FROM && *age < SHOT_AGE_END ? 1 : 0;
    // The loop of steps 0..2 holds while it lives; its end plays once.
    StepObject(o, &SHOT, &LOOK);
    *age += 1;
    if (o->attack.result != HIT_RESULT_NONE && *age < SHOT_AGE_END) *age = SHOT_AGE_END;
    if (ObjectLeftField(o) || ObjectStep(o) >= SHOT_STEPS) DeleteObject(o);
}

void RunBurst(GameObject* o) {
    // Declared anew on every live frame, so it may strike on each.
    const int32_t step = ObjectStep(o);
    if ((step == 0 && ObjectFrame(o) == 0) || (step >= 1 && step <= BURST_LAST_LIVE_STEP)) {
        SetObjectAttack(o, ANY_GUARD, ATTACK_CLASS_SUPER, 400, 6, 14);
        ModifyObjectAttack(o, 255, (uint16_t)-1, 255, 0, SHOT_SPARK_VARIANT);
        SetObjectHitReactions(o, 11, 6, 4, 4, 4);
    }
    o->attack.active = step >= 1 && step <= BURST_LAST_LIVE_STEP ? 1 : 0;
    StepObject(o, &BURST, &LOOK);
    if (ObjectLeftField(o) || ObjectStep(o) >= BURST_STEPS) DeleteObject(o);
}

}  // namespace

void esc_RunObject(Fighter* owner, GameObject* object) {
    switch (object->type) {
    case ESC_OBJ_SHOT_WEAK:
    case ESC_OBJ_SHOT_STRONG:
    case ESC_OBJ_SHOT_EX: RunShot(owner, object); break;
    case ESC_OBJ_BURST: RunBurst(object); break;
    default: break;  // any other kind, a deleted one among them, does nothing
    }
}
