// see's grab super (130): a jumping strike and, at the top of the jump, a
// grab. A clean grab runs connect 63, which plays the move again as its
// finish (variant 1): see rises with the opponent held ahead, flashes and
// ends with an unblockable blow among its finishing effects. Otherwise the
// opening (variant 0) falls and lands.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/motion.h"
#include "engine/objects.h"
#include "engine/sparks.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/see/see.h"
#include "fighters/see/see_states.h"

namespace {

constexpr uint8_t LAYER_SUPER = 8;
constexpr int32_t SUPER_AFTER_IMAGE = 7;
constexpr int32_t S = ATTACK_CLASS_SUPER;
constexpr uint32_t ON_HIT_POWER_CANCEL = KindBit(ACTION_KIND_POWER_CANCEL);

// The finish: guard flags of a blow nothing stops, and its point ahead of see.
constexpr uint32_t AUTO_BLOW = ATTACK_IGNORE_INVULN | ATTACK_AUTO_HIT;
constexpr int16_t HELD_DX = 1350;
constexpr int16_t SPARK_DY = -640;
constexpr int16_t EFFECT_DY = -960;
constexpr uint8_t EFFECT_ARG = 3;
constexpr int32_t EFFECT_PARAM = 7;  // nothing hits it, no clash, no take-over

// The fall of both variants repeats until see touches down, then lands.
constexpr int32_t FALL_FIRST = 18;
constexpr int32_t FALL_LAST = 19;
constexpr int32_t LANDING_STEP = 20;

constexpr ConnectRow CONNECT_63 = {SEE_GRAB_SUPER, 0, 1500,    1, {255, 414},
                                   LAYER_SUPER,    0, HELD_DX, 0, HELD_POSE_AIR_GRABBED};

constexpr HitCaseRow Cases(int32_t type, uint8_t stun, int8_t knockback, int8_t launch, int32_t recovery) {
    return {HIT_CASES_ALL_HEIGHTS, type, stun, knockback, launch, recovery};
}

// clang-format off
constexpr uint16_t OPENING_FRAMES[] = {3, 2, 2, 2, 3, 3, 3, 3, 2, 3, 3, 2, 2, 2, 2, 2, 7, 5, 5, 5, 5, 5};
constexpr int16_t OPENING_SPRITES[] = {167, 168, 169, 170, 171, 172, 173, 174, 175, 106, 107,
                                       254, 255, 256, 257, 272, 112, 113, 25, 26, 22, 21};
constexpr uint16_t FINISH_FRAMES[] = {2, 2, 2, 2, 5, 2, 2, 2, 2, 5, 10, 5, 2, 1, 1, 5, 5, 5, 5, 5, 5, 5};
constexpr int16_t FINISH_SPRITES[] = {255, 256, 257, 258, 259, 260, 261, 262, 263, 264, 265,
                                      266, 267, 268, 269, 270, 271, 219, 25, 26, 22, 21};
constexpr int16_t FINISH_BOXES[] = {414, 414, 414, 414, 414, 414, 414, 414, 414, 414, 414,
                                    414, 414, 414, 414, 414, 414, 414, 410, 411, 412, 413};
// clang-format on

constexpr AttackRow StepAttackRow(uint32_t flags, uint16_t damage, int32_t spark, HitCaseRow cases,
                                  uint8_t combo_percent, uint32_t on_hit, int32_t connect = 0) {
    AttackRow row = {.flags = flags, .attack_class = S, .damage = damage, .strength = 6, .spark = spark};
    row.cases[0] = cases;
    row.combo_percent = combo_percent;
    row.on_hit = on_hit;
    row.connect = connect;
    return row;
}

constexpr uint32_t MID = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;
constexpr uint32_t GRAB = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH | ATTACK_GUARD_AIR | ATTACK_NO_REACTION |
                          ATTACK_NO_KO;  // 10247: guarding it is possible, and then nothing happens
constexpr AttackRow JUMP_STRIKE = StepAttackRow(MID, 100, 14, Cases(11, 6, 2, 6, 4), 100, ON_HIT_POWER_CANCEL);
constexpr AttackRow GRAB_ATTACK = StepAttackRow(GRAB, 0, 12, {}, 100, ON_HIT_POWER_CANCEL, 63);
constexpr AttackRow FLASH_HIT =
    StepAttackRow(AUTO_BLOW | ATTACK_NO_REACTION | ATTACK_NO_KO, 0, 1, Cases(11, 6, 4, 4, 4), 100, 0);  // 14592
constexpr AttackRow BLOW = StepAttackRow(AUTO_BLOW, 4801, 12, Cases(11, 6, 2, 4, 4), 50, ON_HIT_POWER_CANCEL);

constexpr SpecialRow OPENING = [] {
    SpecialRow row = {
        .move = SpecialMove(StepsFromBox(LAYER_SUPER, NO_LOOP, OPENING_FRAMES, OPENING_SPRITES, 392)),
        .open = {.after_image = SUPER_AFTER_IMAGE, .air_moves = AIR_MOVES_ONE_SPECIAL},
        .masks = {.airborne = StepRange(4, 19),
                  .strike = StepRange(0, 12),
                  .ground_throw = StepRange(0, 19),
                  .air_throw = StepRange(0, 12) | StepRange(20, 21),
                  .counter = StepRange(0, 12)},
        .active = StepBit(4) | StepBit(12),
        .attacks = {{0, 0, JUMP_STRIKE}, {12, 0, GRAB_ATTACK}},
        .clear_step = 13,
        .motions = {StopOn(0, 3), StartAt(4, 4, -158, 0, 7, MOTION_GRAVITY), StopOn(20, 21)},
        .flash =
            {.cost = 3000, .screen_effect = 5, .freeze = 60, .effect = 222, .dy = EFFECT_DY, .sound = 62, .popup = 20},
        .flash_step = 1,
        .flash_voice = {.voice = 43, .priority = 5},
    };
    row.move.sounds[0] = {.sound = 15, .step = 11};
    return row;
}();

constexpr SpecialRow FINISH = [] {
    SpecialRow row = {
        .move = SpecialMove(StepColumns(LAYER_SUPER, NO_LOOP, FINISH_FRAMES, FINISH_SPRITES, FINISH_BOXES)),
        .masks = {.airborne = StepRange(0, 19),
                  .unpushable = EVERY_STEP,
                  .strike = StepRange(0, 17),
                  .ground_throw = StepRange(0, 19),
                  .air_throw = StepRange(0, 17) | StepRange(20, 21)},
        .attacks = {{5, 0, FLASH_HIT}, {15, 0, BLOW}},
        .clear_step = 16,
        // Hovering on 15 and 16: the gravity added before the move cancels the rise.
        .motions = {StartAt(0, 0, -148, 0, 4, MOTION_GRAVITY), MoveOn(15, 16, 0, -7, 0, 7, MOTION_GRAVITY),
                    StartAt(17, 0, -5, 0, 5, MOTION_GRAVITY), StopOn(20, 21)},
    };
    row.move.voice = {.voice = 44, .priority = 5, .step = 12};
    row.move.sounds[0] = {.sound = 15, .step = 5};
    row.move.sounds[1] = {.sound = 15, .step = 13};
    return row;
}();

void PlaceEffect(Fighter* f, int32_t kind) {
    SpawnObject(f, kind, EFFECT_ARG, EFFECT_PARAM, (int16_t)(f->pos_x + f->facing * HELD_DX),
                (int16_t)(f->pos_y + EFFECT_DY), 1);
}

void Spark(Fighter* f, int32_t kind, int8_t direction) {
    SpawnHitSpark(f->attack.strength, kind, 1, direction, (int16_t)(f->pos_x + f->facing * HELD_DX),
                  (int16_t)(f->pos_y + SPARK_DY));
}

// The finish's own work on frame 0 (and 1) of its steps.
void FinishEvents(Fighter* f, const MoveFrame& k) {
    if (At(k, 0, 1)) PlaceEffect(f, SEE_OBJECT_FINISH_FIRST);
    if (k.frame != 0) return;
    switch (k.step) {
    case 5:
        Spark(f, 12, (int8_t)-f->facing);
        PlaceEffect(f, SEE_OBJECT_FINISH_SECOND);
        break;
    case 10: PlaceEffect(f, SEE_OBJECT_FINISH_TALL); break;
    case 13:
        Spark(f, 15, f->facing);
        Spark(f, 15, (int8_t)-f->facing);
        PlaceEffect(f, SEE_OBJECT_RING);
        break;
    case 14:
    case 15: PlaceEffect(f, SEE_OBJECT_RING); break;
    default: break;
    }
}

}  // namespace

void see_Connect63(Fighter* fighter) { HoldOnConnect(fighter, &CONNECT_63); }

void see_RunGrabSuper(Fighter* f, StateRecord* state) {
    const bool finish = state->variant == 1;
    // Touching down during the fall goes straight to the landing.
    see_LandFromFall(f, state, FALL_FIRST, FALL_LAST, LANDING_STEP);
    if (!finish && state->step == 0 && state->step_frame == 0) see_AnnounceTimedGuard(f, false);
    const MoveFrame k = RunSpecial(f, state, finish ? &FINISH : &OPENING);
    see_RepeatFall(state, k, FALL_FIRST, FALL_LAST);
    if (!finish) {
        see_HalveChipOfStepAttacks(f, state, &OPENING, k);
        return;
    }
    FinishEvents(f, k);
    if (k.last) SetAfterImage(f, 0, 255);
    SetBoundMargins(f, 1500, 150);
    SetAttackActive(f, At(k, 5, 0) || At(k, 15, 0) ? 1 : 0);
    // The opponent held ahead at see's height up to the blow, which launches it.
    if (k.step < 15 || At(k, 15, 0)) {
        PlaceHeldOpponent(f, HELD_DX, 0, HELD_POSE_AIR_GRABBED, 1);
        ShieldHeldOpponent(f, WINDOWS_SHUT);
    }
}
