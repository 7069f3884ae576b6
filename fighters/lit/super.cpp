// lit's pillars (112-114, a row of pillars along the ground), air rush
// (115-117, the rush from a jump, finishing wherever it is) and super (130,
// a leap to the middle of the view that lets go the blast, its only strike).

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/objects.h"
#include "fighters/kit/shot_lunge.h"
#include "fighters/lit/lit.h"
#include "fighters/lit/lit_states.h"

namespace {

constexpr uint32_t MID = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;                           // 3
constexpr uint32_t AIR_HIGH = ATTACK_GUARD_STAND | ATTACK_GUARD_AIR;                         // 5
constexpr uint32_t ANY_GUARD = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH | ATTACK_GUARD_AIR;  // 7
constexpr int32_t PILLAR_PARAM = 1;

// ---- pillars ----

constexpr SpawnCue Pillar(int32_t kind, uint8_t arg, int16_t first) {
    return {.kind = kind, .arg = arg, .param = PILLAR_PARAM, .dx = first};
}

// clang-format off
constexpr ShotLungeSpecial PillarWeak() {
    // Behind lit, up to its own place.
    ShotLungeSpecial row =
        PillarSpecial(CountingSteps(LAYER_ATTACK, NO_LOOP, 288, 429, {3, 3, 3, 3, 3, 3, 3, 5, 5, 15, 5}), false, 17,
                      Pillar(LIT_OBJ_PILLAR_WEAK, 3, -640), 3, 8);
    // Only the weak pillars may be cut short by the half power cancel.
    row.special.cancel = {.step = 8, .frame = 0, .power_cancel = 0, .half_power_cancel = 3};
    return row;
}
constexpr ShotLungeSpecial PILLAR_WEAK = PillarWeak();
// Around lit.
constexpr ShotLungeSpecial PILLAR_STRONG = PillarSpecial(
    CountingSteps(LAYER_ATTACK, NO_LOOP, 288, 440, {3, 3, 3, 3, 3, 3, 3, 5, 5, 25, 5}), false, 18,
    Pillar(LIT_OBJ_PILLAR_STRONG, 3, -320), 3, 8);
// In front of lit, out to 1280.
constexpr ShotLungeSpecial PillarEx() {
    ShotLungeSpecial row =
        PillarSpecial(CountingSteps(LAYER_ATTACK, NO_LOOP, 288, 451, {2, 2, 2, 2, 2, 2, 2, 5, 5, 35, 5}), true, 18,
                      Pillar(LIT_OBJ_PILLAR_EX, 4, 0), 5, 9);
    row.special.masks.strike = StepRange(0, 6);
    row.special.masks.ground_throw = StepRange(0, 6);
    return row;
}
constexpr ShotLungeSpecial PILLAR_EX = PillarEx();
// clang-format on

// ---- air rush ----

// Hit-case rows: {cases, reaction type, stun, knock-back, launch, recovery}.
constexpr AttackRow AirRushHit(uint16_t damage, uint8_t strength, int32_t spark, HitCaseRow cases,
                               uint8_t repeat_limit) {
    AttackRow a = SpecialStrike(ANY_GUARD, ATTACK_CLASS_SPECIAL, damage, strength, spark, LIT_SPARK_VARIANT);
    a.cases[0] = cases;
    a.cases[1] = {HIT_CASE_REPEAT, 11, 3, 4, 4, 2};
    a.repeat_limit = repeat_limit;
    return a;
}

constexpr AirLungeRow AirRush(const StepTable& steps, int16_t voice) {
    return AirLungeSpecial(steps, {.voice = voice, .choices = 2, .chance = 100},
                           AirRushHit(320, 3, 17, {HIT_CASES_ALL_HEIGHTS, 21, 3, 2, -4, 2}, 2),
                           AirRushHit(1520, 6, 18, {HIT_CASES_ALL_HEIGHTS, 15, 6, 8, -8, 4}, 3));
}

constexpr AirLungeRow AIR_RUSH_WEAK =
    AirRush(CountingSteps(LAYER_ATTACK, NO_LOOP, 271, 495, {10, 5, 5, 5, 5, 5, 5, 6}), 56);
constexpr AirLungeRow AIR_RUSH_STRONG =
    AirRush(CountingSteps(LAYER_ATTACK, NO_LOOP, 271, 503, {10, 5, 5, 5, 5, 5, 5, 10}), 58);

// 117 on the EX rush's pictures: the later blows cannot be guarded in the air.
// clang-format off
constexpr uint16_t AIR_EX_FRAMES[] = {7, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5,
                                      3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 8, 3, 4};
// clang-format on
constexpr uint8_t AIR_EX_BURST_STEP = 21;

constexpr AttackRow ExBlow(uint32_t flags) {
    return SpecialStrike(flags, ATTACK_CLASS_EX, 320, 4, 17, LIT_SPARK_VARIANT);
}

constexpr AirLungeRow AirRushEx() {
    AirLungeRow rush = {.row = {.special = {.move = SpecialMove(StepColumns(LAYER_ATTACK, NO_LOOP, AIR_EX_FRAMES,
                                                                            LIT_EX_RUSH_SPRITES, LIT_EX_RUSH_BOXES))}},
                        .moving_last = 20,
                        .counter_until = 24};
    ShotLungeSpecial& row = rush.row;
    SpecialRow& s = row.special;
    s.move.next = STATE_NONE;
    s.move.voice = {.voice = 60, .choices = 2, .chance = 100};
    s.move.effects[0] = {.kind = 10, .dx = 640, .step = AIR_EX_BURST_STEP};
    s.move.effects[1] = {.kind = 12, .dx = 640, .count = 20, .step = AIR_EX_BURST_STEP};
    s.move.sounds[0] = {.sound = 12, .step = AIR_EX_BURST_STEP};
    s.open.air_moves = AIR_MOVES_SPECIAL_ONLY;
    s.attacks[0] = {.step = 0, .attack = ExBlow(ANY_GUARD)};
    AttackRow finisher = SpecialStrike(AIR_HIGH, ATTACK_CLASS_EX, 1200, 6, 18, LIT_SPARK_VARIANT);
    finisher.cases[0] = {HIT_CASES_ALL_HEIGHTS, 22, 6, 2, -10, 4};
    s.attacks[1] = {.step = 19, .attack = finisher};
    row.rearm = StepBit(3) | StepBit(5) | StepBit(7) | StepBit(9);
    row.rearm_attack = ExBlow(ANY_GUARD);
    row.rearm_second = StepBit(11) | StepBit(13) | StepBit(15) | StepBit(17);
    row.rearm_second_attack = ExBlow(MID);
    s.clear_step = 24;
    s.active = StepRange(1, 18) | StepRange(21, 23);
    s.masks.strike = StepBit(0);
    s.masks.ground_throw = StepBit(0);
    s.masks.air_throw = StepBit(0);
    OpenShotLungeSpecial(&row, true, 0, 5);
    return rush;
}
constexpr AirLungeRow AIR_RUSH_EX = AirRushEx();

// ---- super ----

constexpr uint8_t LAYER_SUPER = 8;
constexpr uint8_t LEAP_STEP = 3;
constexpr uint16_t LEAP_FRAMES = 40;  // step 3's length
constexpr int16_t LEAP_LIFT = 20;
constexpr uint8_t FLASH_STEP = 4;
constexpr uint8_t CAMERA_HELD_STEPS = 34;  // steps 0..33
constexpr uint8_t DROP_STEP = 34;
constexpr uint8_t FALL_LOOP_FIRST = 35;  // steps 35 and 36 repeat until lit lands
constexpr uint8_t LANDED_STEP = 37;

// clang-format off
constexpr uint16_t SUPER_FRAMES[] = {3, 3, 3, 40, 1, 1, 1, 1, 1, 1, 1, 1, 1,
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

// Never active itself (the blast strikes), with the reversal pop-ups of its opening.
constexpr AttackRow SUPER_ATTACK = {.flags = ANY_GUARD,
                                    .attack_class = ATTACK_CLASS_SUPER,
                                    .damage = 800,
                                    .strength = 6,
                                    .spark = 18,
                                    .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 6, 6, 10, 4}},
                                    .freeze_kind = 2};
constexpr LeapSuperRow SUPER = {
    .super =
        {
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
            .flash = {.cost = LIT_SUPER_COST,
                      .screen_effect = 5,
                      .freeze = 60,
                      .effect = 222,
                      .dy = -960,
                      .sound = 62,
                      .popup = 20},
            .flash_step = FLASH_STEP,
            .cancel = {.step = 5, .frame = 0, .power_cancel = 0, .half_power_cancel = 3},
        },
    .leap_step = LEAP_STEP,
    .leap_frames = LEAP_FRAMES,
    .leap_lift = LEAP_LIFT,
    .flash_step = FLASH_STEP,
    .camera_held_steps = CAMERA_HELD_STEPS,
    .fall_loop_first = FALL_LOOP_FIRST,
    .landed_step = LANDED_STEP,
    // Out of reach of fighters' attacks, turned over by nothing.
    .strike = {.kind = LIT_OBJ_BLAST, .arg = 5, .param = 5, .dx = 10, .dy = -1000},
};

}  // namespace

constexpr ShotLungeSuperMoves LIT_SUPER_MOVES = {
    .ground = {PILLAR_WEAK, PILLAR_STRONG, PILLAR_EX},
    .air = {AIR_RUSH_WEAK, AIR_RUSH_STRONG, AIR_RUSH_EX},
    .super = SUPER,
};
