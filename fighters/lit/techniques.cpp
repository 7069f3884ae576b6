// lit's ground specials on the kit's shot-and-lunge specials: the shots
// (103-105, a spark and a shot each), the rushes (106-108, a sliding or
// stepping flurry) and the strikes (109-111, a standing blow that launches).

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/objects.h"
#include "fighters/kit/shot_lunge.h"
#include "fighters/lit/lit.h"
#include "fighters/lit/lit_states.h"

namespace {

constexpr uint32_t MID = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;  // 3
constexpr uint32_t HIGH = ATTACK_GUARD_STAND;                       // 1: standing only
constexpr int16_t HAND_DX = 640;                                    // the shots leave lit's hand here
constexpr int16_t HAND_DY = -960;
constexpr uint8_t SPARK_ARG = 3;
constexpr int32_t SPARK_PARAM = 7;  // a spark takes no part in fights or clashes
constexpr int32_t SHOT_PARAM = 1;

// Hit-case rows: {cases, reaction type, stun, knock-back, launch, recovery}.
constexpr AttackRow LitStrike(uint32_t flags, int32_t attack_class, uint16_t damage, uint8_t strength, int32_t spark,
                              HitCaseRow cases = {}) {
    AttackRow a = SpecialStrike(flags, attack_class, damage, strength, spark, LIT_SPARK_VARIANT);
    a.cases[0] = cases;
    return a;
}
constexpr VoiceCue Voice(int16_t voice) { return {.voice = voice, .choices = 2, .chance = 100}; }

// ---- shots ----

constexpr uint8_t SPARK_STEP = 2;
constexpr uint8_t SHOT_OUT_STEP = 5;
constexpr uint8_t EX_FLASH_FRAME = 4;

// The spark on step 2, the shot on step 5, both at lit's hand.
constexpr SpawnCue Spark(int32_t kind) {
    return {.step = SPARK_STEP, .kind = kind, .arg = SPARK_ARG, .param = SPARK_PARAM, .dx = HAND_DX, .dy = HAND_DY};
}
constexpr SpawnCue ShotOut(int32_t kind, uint8_t arg) {
    return {.step = SHOT_OUT_STEP, .kind = kind, .arg = arg, .param = SHOT_PARAM, .dx = HAND_DX, .dy = HAND_DY};
}

// clang-format off
constexpr ShotLungeSpecial SHOT_WEAK = ShotSpecial(
    CountingSteps(LAYER_ATTACK, NO_LOOP, 261, 300, {5, 5, 5, 5, 5, 5, 5, 5, 5, 5}), false, 0, Voice(50),
    Spark(LIT_OBJ_SPARK_WEAK), ShotOut(LIT_OBJ_SHOT_WEAK, 3), 17, 25);
constexpr ShotLungeSpecial SHOT_STRONG = ShotSpecial(
    CountingSteps(LAYER_ATTACK, NO_LOOP, 261, 322, {10, 10, 10, 10, 10, 5, 5, 5, 5, 5}), false, 0, Voice(52),
    Spark(LIT_OBJ_SPARK_STRONG), ShotOut(LIT_OBJ_SHOT_STRONG, 3), 20, 26);
constexpr ShotLungeSpecial SHOT_EX = ShotSpecial(
    CountingSteps(LAYER_ATTACK, NO_LOOP, 261, 342, {5, 5, 5, 5, 5, 5, 5, 5, 5, 5}), true, EX_FLASH_FRAME, Voice(54),
    Spark(LIT_OBJ_SPARK_EX), ShotOut(LIT_OBJ_SHOT_EX, 4), 23, 27);
// clang-format on

// ---- rushes ----

// 106: two blows, sliding on steps 1..6.
constexpr ShotLungeSpecial RushWeak() {
    ShotLungeSpecial row = {
        .special = {.move = SpecialMove(CountingSteps(LAYER_ATTACK, NO_LOOP, 271, 365, {6, 5, 5, 5, 5, 5, 5, 10}))}};
    SpecialRow& s = row.special;
    s.move.voice = Voice(56);
    s.attacks[0] = {.step = 0, .attack = LitStrike(MID, ATTACK_CLASS_SPECIAL, 320, 3, 17)};
    s.attacks[1] = {
        .step = 3, .attack = LitStrike(MID, ATTACK_CLASS_SPECIAL, 640, 3, 17, {HIT_CASES_ALL_HEIGHTS, 16, 6, 4, 4, 2})};
    s.clear_step = 7;
    s.active = StepRange(1, 6);
    s.motions[0] = StopOn(0, 0);
    s.motions[1] = MoveOn(1, 6, 80, 0, 90, 0, MOTION_SLIDE);
    s.masks.air_throw = EVERY_STEP;
    s.masks.counter = StepRange(0, 6);
    OpenShotLungeSpecial(&row, false, 0, 0);
    return row;
}

// 107: three blows, the last launching, sliding on steps 1..8.
constexpr ShotLungeSpecial RushStrong() {
    ShotLungeSpecial row = {
        .special = {.move = SpecialMove(StepColumns(LAYER_ATTACK, NO_LOOP, {10, 5, 5, 5, 5, 5, 5, 5, 5, 15},
                                                    {271, 272, 273, 274, 275, 276, 277, 272, 273, 278},
                                                    {373, 374, 375, 376, 377, 378, 379, 374, 375, 380}))}};
    SpecialRow& s = row.special;
    s.move.voice = Voice(58);
    s.attacks[0] = {.step = 0, .attack = LitStrike(MID, ATTACK_CLASS_SPECIAL, 320, 3, 17)};
    s.attacks[1] = {.step = 3, .attack = LitStrike(MID, ATTACK_CLASS_SPECIAL, 320, 3, 17)};
    s.attacks[2] = {
        .step = 5, .attack = LitStrike(MID, ATTACK_CLASS_SPECIAL, 640, 5, 18, {HIT_CASES_ALL_HEIGHTS, 16, 8, 8, 4, 2})};
    s.clear_step = 9;
    s.active = StepRange(1, 8);
    s.motions[0] = StopOn(0, 0);
    s.motions[1] = MoveOn(1, 8, 120, 0, 90, 0, MOTION_SLIDE);
    s.masks.air_throw = EVERY_STEP;
    s.masks.counter = StepRange(0, 8);
    OpenShotLungeSpecial(&row, false, 0, 0);
    return row;
}

// 108: a long flurry stepping in, the finisher on step 19, a burst on 21.
// clang-format off
constexpr uint16_t EX_RUSH_FRAMES[] = {7, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5,
                                       1, 1, 3, 3, 3, 3, 3, 3, 3, 3, 3, 10, 4, 4};
// clang-format on
constexpr uint8_t EX_RUSH_BURST_STEP = 21;
constexpr StepMask EX_RUSH_REARM =
    StepBit(3) | StepBit(5) | StepBit(7) | StepBit(9) | StepBit(11) | StepBit(13) | StepBit(15) | StepBit(17);

constexpr ShotLungeSpecial RushEx() {
    ShotLungeSpecial row = {.special = {.move = SpecialMove(StepColumns(LAYER_ATTACK, NO_LOOP, EX_RUSH_FRAMES,
                                                                        LIT_EX_RUSH_SPRITES, LIT_EX_RUSH_BOXES))}};
    SpecialRow& s = row.special;
    s.move.voice = Voice(60);
    s.move.effects[0] = {.kind = 10, .dx = 640, .step = EX_RUSH_BURST_STEP};
    s.move.effects[1] = {.kind = 12, .dx = 640, .count = 20, .step = EX_RUSH_BURST_STEP};
    s.move.sounds[0] = {.sound = 12, .step = EX_RUSH_BURST_STEP};
    // The first blow keeps the default spark variant.
    s.attacks[0] = {.step = 0, .attack = SpecialStrike(MID, ATTACK_CLASS_EX, 320, 3, 17, 0)};
    s.attacks[1] = {.step = 19,
                    .attack = LitStrike(HIGH, ATTACK_CLASS_EX, 1200, 6, 18, {HIT_CASES_ALL_HEIGHTS, 22, 6, 2, -10, 4})};
    row.rearm = EX_RUSH_REARM;
    row.rearm_attack = LitStrike(MID, ATTACK_CLASS_EX, 320, 3, 17);
    s.clear_step = 24;
    s.active = StepRange(1, 18) | StepRange(21, 23);
    s.motions[0] = StopOn(0, 0);
    s.motions[1] = MoveOn(1, 20, 100, 0, 1, 0, MOTION_STEP);
    s.motions[2] = StopOn(21, TO_LAST_STEP);
    s.masks.strike = StepBit(0);
    s.masks.ground_throw = StepBit(0);
    s.masks.air_throw = EVERY_STEP;
    s.masks.counter = StepRange(0, 23);
    OpenShotLungeSpecial(&row, true, 0, 5);
    return row;
}

constexpr ShotLungeSpecial RUSH_WEAK = RushWeak();
constexpr ShotLungeSpecial RUSH_STRONG = RushStrong();
constexpr ShotLungeSpecial RUSH_EX = RushEx();

// ---- strikes ----

// One blow over steps 1..6 that launches, out of reach on the first `invuln_steps`.
constexpr ShotLungeSpecial Strike(const StepTable& steps, bool ex, uint16_t damage, int8_t launch,
                                  uint8_t invuln_steps) {
    return StrikeSpecial(steps, ex, EX_FLASH_FRAME, Voice(62),
                         LitStrike(MID, ex ? ATTACK_CLASS_EX : ATTACK_CLASS_SPECIAL, damage, 6, 18,
                                   {HIT_CASES_ALL_HEIGHTS, 11, 6, 6, launch, 2}),
                         invuln_steps);
}

constexpr ShotLungeSpecial STRIKE_WEAK =
    Strike(CountingSteps(LAYER_ATTACK, NO_LOOP, 279, 402, {5, 5, 5, 5, 5, 5, 5, 5, 5}), false, 600, 4, 1);
constexpr ShotLungeSpecial STRIKE_STRONG =
    Strike(CountingSteps(LAYER_ATTACK, NO_LOOP, 279, 411, {5, 5, 5, 5, 5, 5, 5, 7, 7}), false, 600, 4, 1);
constexpr ShotLungeSpecial STRIKE_EX =
    Strike(CountingSteps(LAYER_ATTACK, NO_LOOP, 279, 420, {5, 5, 5, 5, 5, 5, 5, 5, 5}), true, 900, 6, 3);

}  // namespace

constexpr ShotLungeTechniques LIT_TECHNIQUES = {{SHOT_WEAK, SHOT_STRONG, SHOT_EX, RUSH_WEAK, RUSH_STRONG, RUSH_EX,
                                                  STRIKE_WEAK, STRIKE_STRONG, STRIKE_EX}};
