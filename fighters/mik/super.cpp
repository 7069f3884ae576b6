// mik's scatter (112-114, a row of pillars along the ground), air lunge
// (115-117, the lunge from a jump, finishing wherever it is) and super (130, a
// leap to the middle of the view that lets go one large orb, its only strike).

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/objects.h"
#include "engine/state_machine.h"
#include "fighters/mik/mik.h"
#include "fighters/mik/mik_states.h"
#include "fighters/mik/mik_techniques.h"
#include "states/common.h"

namespace {

constexpr uint32_t MID = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;                           // 3
constexpr uint32_t AIR_HIGH = ATTACK_GUARD_STAND | ATTACK_GUARD_AIR;                         // 5
constexpr uint32_t ANY_GUARD = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH | ATTACK_GUARD_AIR;  // 7
constexpr int32_t PILLAR_PARAM = 1;

// ---- scatter ----

// Every 320 further ahead, two frames apart: the weak ones from 640 behind
// mik, the strong from 320 behind, the EX ones from mik's own place.
constexpr ShotLungeSpecial Scatter(const StepTable& steps, bool ex, int16_t sound, int32_t kind, uint8_t arg,
                                   uint8_t clear_step) {
    const int16_t first = ex ? 0 : kind == MIK_OBJ_PILLAR_WEAK ? -640 : -320;
    return PillarSpecial(steps, ex, sound, {.kind = kind, .arg = arg, .param = PILLAR_PARAM, .dx = first},
                         (uint8_t)(ex ? 5 : 3), clear_step);
}

// clang-format off
constexpr ShotLungeSpecial ScatterWeak() {
    ShotLungeSpecial row = Scatter(CountingSteps(LAYER_ATTACK, NO_LOOP, 288, 429, {2, 2, 2, 2, 2, 2, 2, 5, 5, 15, 5}),
                             false, 17, MIK_OBJ_PILLAR_WEAK, 3, 8);
    // Only the weak scatter may be cut short by the half power cancel.
    row.special.cancel = {.step = 8, .frame = 0, .power_cancel = 0, .half_power_cancel = 3};
    return row;
}
constexpr ShotLungeSpecial SCATTER_WEAK = ScatterWeak();
constexpr ShotLungeSpecial SCATTER_STRONG = Scatter(
    CountingSteps(LAYER_ATTACK, NO_LOOP, 288, 440, {2, 2, 2, 2, 2, 2, 2, 5, 5, 25, 5}), false, 18,
    MIK_OBJ_PILLAR_STRONG, 3, 8);
constexpr ShotLungeSpecial ScatterEx() {
    ShotLungeSpecial row = Scatter(CountingSteps(LAYER_ATTACK, NO_LOOP, 288, 451, {1, 1, 1, 1, 1, 1, 1, 5, 5, 35, 5}),
                             true, 18, MIK_OBJ_PILLAR_EX, 4, 9);
    row.special.masks.strike = StepRange(0, 6);
    row.special.masks.ground_throw = StepRange(0, 6);
    return row;
}
constexpr ShotLungeSpecial SCATTER_EX = ScatterEx();
// clang-format on

// ---- air lunge ----

// Hit-case rows: {cases, reaction type, stun, knock-back, launch, recovery}.
constexpr AttackRow AirLungeHit(uint16_t damage, uint8_t strength, int32_t spark, HitCaseRow cases,
                                uint8_t repeat_limit) {
    AttackRow a = MikStrike(ANY_GUARD, ATTACK_CLASS_SPECIAL, damage, strength, spark);
    a.cases[0] = cases;
    a.cases[1] = {HIT_CASE_REPEAT, 11, 3, 4, 4, 2};
    a.repeat_limit = repeat_limit;
    return a;
}

constexpr AirLungeRow AirLungeOf(const StepTable& steps, int16_t voice) {
    return AirLungeSpecial(steps, {.voice = voice, .choices = 2, .chance = 100},
                           AirLungeHit(320, 3, 17, {HIT_CASES_ALL_HEIGHTS, 21, 3, 2, -4, 2}, 2),
                           AirLungeHit(1020, 6, 18, {HIT_CASES_ALL_HEIGHTS, 22, 8, 2, -8, 2}, 3));
}

constexpr AirLungeRow AIR_LUNGE_WEAK =
    AirLungeOf(CountingSteps(LAYER_ATTACK, NO_LOOP, 271, 495, {10, 3, 3, 3, 3, 3, 3, 6}), 56);
constexpr AirLungeRow AIR_LUNGE_STRONG =
    AirLungeOf(CountingSteps(LAYER_ATTACK, NO_LOOP, 271, 503, {10, 3, 3, 3, 3, 3, 3, 10}), 58);

// clang-format off
// 117 on the EX lunge's pictures: the later hits cannot be guarded in the air.
constexpr uint16_t AIR_EX_FRAMES[] = {7, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,
                                      3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 8, 3, 4};
constexpr int16_t AIR_EX_SPRITES[] = {271, 272, 273, 274, 275, 276, 277, 272, 273, 274, 275, 276, 277,
                                      272, 273, 274, 275, 276, 277,
                                      233, 234, 235, 236, 237, 238, 239, 240, 241, 242, 243, 244, 245, 246};
constexpr int16_t AIR_EX_BOXES[] = {381, 382, 383, 384, 385, 386, 387, 382, 383, 384, 385, 386, 387,
                                    382, 383, 384, 385, 386, 387,
                                    388, 389, 390, 391, 392, 393, 394, 395, 396, 397, 398, 399, 400, 401};
// clang-format on
constexpr uint8_t AIR_EX_BURST_STEP = 21;

constexpr AirLungeRow AirLungeEx() {
    AirLungeRow lunge = {.row = {.special = {.move = SpecialMove(StepColumns(LAYER_ATTACK, NO_LOOP, AIR_EX_FRAMES,
                                                                          AIR_EX_SPRITES, AIR_EX_BOXES))}},
                      .moving_last = 20,
                      .counter_until = 24};
    ShotLungeSpecial& row = lunge.row;
    SpecialRow& s = row.special;
    s.move.next = STATE_NONE;
    s.move.voice = {.voice = 60, .choices = 2, .chance = 100};
    s.move.effects[0] = {.kind = 10, .dx = 640, .step = AIR_EX_BURST_STEP};
    s.move.effects[1] = {.kind = 12, .dx = 640, .count = 20, .step = AIR_EX_BURST_STEP};
    s.move.sounds[0] = {.sound = 12, .step = AIR_EX_BURST_STEP};
    s.open.air_moves = AIR_MOVES_SPECIAL_ONLY;
    s.attacks[0] = {.step = 0, .attack = MikStrike(ANY_GUARD, ATTACK_CLASS_EX, 320, 4, 17)};
    AttackRow finisher = MikStrike(AIR_HIGH, ATTACK_CLASS_EX, 600, 6, 18);
    finisher.cases[0] = {HIT_CASES_ALL_HEIGHTS, 22, 6, 2, -10, 4};
    s.attacks[1] = {.step = 19, .attack = finisher};
    row.rearm = StepBit(3) | StepBit(5) | StepBit(7) | StepBit(9);
    row.rearm_attack = MikStrike(ANY_GUARD, ATTACK_CLASS_EX, 320, 4, 17);
    // From the eleventh step on the air guard no longer stops the flurry.
    row.rearm_second = StepBit(11) | StepBit(13) | StepBit(15) | StepBit(17);
    row.rearm_second_attack = MikStrike(MID, ATTACK_CLASS_EX, 320, 4, 17);
    s.clear_step = 24;
    s.active = StepRange(1, 18) | StepRange(21, 23);
    s.masks.strike = StepBit(0);
    s.masks.ground_throw = StepBit(0);
    s.masks.air_throw = StepBit(0);
    OpenShotLungeSpecial(&row, true, 0, 5);
    return lunge;
}
constexpr AirLungeRow AIR_LUNGE_EX = AirLungeEx();

// ---- super ----

constexpr uint8_t LAYER_SUPER = 8;
constexpr uint8_t LEAP_STEP = 3;
constexpr uint8_t FLASH_STEP = 4;
constexpr uint8_t CAMERA_HELD_STEPS = 34;  // steps 0..33
constexpr uint8_t DROP_STEP = 34;
constexpr uint8_t FALL_LOOP_FIRST = 35;  // steps 35 and 36 repeat until mik lands
constexpr uint8_t LANDED_STEP = 37;
constexpr int16_t ORB_DX = 10;
constexpr int16_t ORB_DY = -1000;
constexpr uint8_t ORB_ARG = 5;
constexpr int32_t ORB_PARAM = 5;  // out of reach of fighters' attacks, turned over by nothing

// clang-format off
constexpr uint16_t SUPER_FRAMES[] = {3, 3, 3, 20, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                     3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,
                                     5, 5, 5, 2, 3, 40, 3};
constexpr int16_t SUPER_SPRITES[] = {299, 300, 301, 302, 303, 304, 305, 306, 307, 308, 309, 310, 311, 312, 313, 314,
                                     315, 316, 317, 318, 319, 316, 317, 318, 319, 316, 317, 318, 319,
                                     320, 321, 322, 323, 324, 325, 326, 325, 326, 327, 328, 329};
constexpr int16_t SUPER_BOXES[] = {532, 533, 534, 535, 536, 537, 538, 539, 540, 541, 542, 543, 544, 545, 546, 547,
                                   548, 549, 550, 551, 552, 549, 550, 551, 552, 549, 550, 551, 552,
                                   553, 554, 555, 556, 557, 558, 559, 558, 559, 560, 561, 562};
// clang-format on

constexpr MoveRow SuperMove() {
    MoveRow row = SpecialMove(StepColumns(LAYER_SUPER, NO_LOOP, SUPER_FRAMES, SUPER_SPRITES, SUPER_BOXES));
    row.voice = {.voice = 64, .choices = 2, .chance = 100, .priority = 5};
    row.effects[0] = {.kind = 2, .step = LEAP_STEP};
    row.sounds[0] = {.sound = 3, .step = LEAP_STEP};
    return row;
}

// Never active itself (the orb strikes), with the reversal pop-ups of its opening.
// Hit-case rows: {cases, reaction type, stun, knock-back, launch, recovery}.
constexpr AttackRow SUPER_ATTACK = {.flags = ANY_GUARD,
                                    .attack_class = ATTACK_CLASS_SUPER,
                                    .damage = 800,
                                    .strength = 6,
                                    .spark = 18,
                                    .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 6, 6, 10, 4}},
                                    .freeze_kind = 2};
constexpr LeapSuperRow SUPER = {.super = {
    .move = SuperMove(),
    .open = {.after_image = 7, .air_moves = AIR_MOVES_ONE_SPECIAL},
    .masks = {.airborne = StepRange(3, 36),
              .unpushable = StepRange(3, 37),
              .strike = StepRange(0, 14),
              .ground_throw = StepRange(0, 36),
              .air_throw = StepRange(0, 14) | StepRange(37, 40),
              .counter = StepRange(0, 4)},
    .attacks = {{0, 0, SUPER_ATTACK}},
    .clear_step = 5,
    .motions = {StopOn(0, 2), MoveOn(5, 33, 0, -1, 0, 1, MOTION_GRAVITY),
                StartAt(DROP_STEP, 0, 50, 0, 6, MOTION_GRAVITY), StopOn(LANDED_STEP, TO_LAST_STEP)},
    .flash = {.cost = 3000, .screen_effect = 5, .freeze = 60, .effect = 222, .dy = -960, .sound = 62, .popup = 20},
    .flash_step = FLASH_STEP,
    .cancel = {.step = 5, .frame = 0, .power_cancel = 0, .half_power_cancel = 3},
    },
    .leap_step = LEAP_STEP,
    .leap_frames = LEAP_TO_VIEW_FRAMES,
    .leap_lift = LEAP_TO_VIEW_LIFT,
    .flash_step = FLASH_STEP,
    .camera_held_steps = CAMERA_HELD_STEPS,
    .fall_loop_first = FALL_LOOP_FIRST,
    .landed_step = LANDED_STEP,
    .strike = {.kind = MIK_OBJ_ORB, .arg = ORB_ARG, .param = ORB_PARAM, .dx = ORB_DX, .dy = ORB_DY},
};

}  // namespace

constexpr ShotLungeSuperMoves MIK_SUPER_MOVES = {
    .ground = {SCATTER_WEAK, SCATTER_STRONG, SCATTER_EX},
    .air = {AIR_LUNGE_WEAK, AIR_LUNGE_STRONG, AIR_LUNGE_EX},
    .super = SUPER,
};
