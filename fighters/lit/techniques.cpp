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
constexpr VoiceCue Voice(int16_t voice) { return ShotLungeVoice(voice); }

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

// clang-format off
// 106: two blows, sliding on steps 1..6.
constexpr LungeBlow RUSH_WEAK_BLOWS[] = {
    {0, LitStrike(MID, ATTACK_CLASS_SPECIAL, 320, 3, 17)},
    {3, LitStrike(MID, ATTACK_CLASS_SPECIAL, 640, 3, 17, {HIT_CASES_ALL_HEIGHTS, 16, 6, 4, 4, 2})}};
constexpr ShotLungeSpecial RUSH_WEAK = SlideLungeSpecial(
    CountingSteps(LAYER_ATTACK, NO_LOOP, 271, 365, {6, 5, 5, 5, 5, 5, 5, 10}), Voice(56), RUSH_WEAK_BLOWS, 6, 80,
    true);

// 107: three blows, the last launching, sliding on steps 1..8.
constexpr LungeBlow RUSH_STRONG_BLOWS[] = {
    {0, LitStrike(MID, ATTACK_CLASS_SPECIAL, 320, 3, 17)},
    {3, LitStrike(MID, ATTACK_CLASS_SPECIAL, 320, 3, 17)},
    {5, LitStrike(MID, ATTACK_CLASS_SPECIAL, 640, 5, 18, {HIT_CASES_ALL_HEIGHTS, 16, 8, 8, 4, 2})}};
constexpr ShotLungeSpecial RUSH_STRONG = SlideLungeSpecial(
    StepColumns(LAYER_ATTACK, NO_LOOP, {10, 5, 5, 5, 5, 5, 5, 5, 5, 15},
                {271, 272, 273, 274, 275, 276, 277, 272, 273, 278},
                {373, 374, 375, 376, 377, 378, 379, 374, 375, 380}),
    Voice(58), RUSH_STRONG_BLOWS, 8, 120, true);

// 108: the EX flurry.
constexpr uint16_t EX_RUSH_FRAMES[] = {7, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5,
                                       1, 1, 3, 3, 3, 3, 3, 3, 3, 3, 3, 10, 4, 4};
constexpr ShotLungeSpecial RUSH_EX = ExLungeSpecial(
    EX_RUSH_FRAMES, LitStrike(MID, ATTACK_CLASS_EX, 320, 3, 17),
    LitStrike(HIGH, ATTACK_CLASS_EX, 1200, 6, 18, {HIT_CASES_ALL_HEIGHTS, 22, 6, 2, -10, 4}), true);

// ---- strikes ----

constexpr ShotLungeSpecial STRIKE_WEAK = LaunchStrikeSpecial(
    {5, 5, 5, 5, 5, 5, 5, 5, 5}, 0, 600, 4, 1, LIT_SPARK_VARIANT);
constexpr ShotLungeSpecial STRIKE_STRONG = LaunchStrikeSpecial(
    {5, 5, 5, 5, 5, 5, 5, 7, 7}, 1, 600, 4, 1, LIT_SPARK_VARIANT);
constexpr ShotLungeSpecial STRIKE_EX = LaunchStrikeSpecial(
    {5, 5, 5, 5, 5, 5, 5, 5, 5}, 2, 900, 6, 3, LIT_SPARK_VARIANT);
// clang-format on

}  // namespace

constexpr ShotLungeTechniques LIT_TECHNIQUES = {{SHOT_WEAK, SHOT_STRONG, SHOT_EX, RUSH_WEAK, RUSH_STRONG, RUSH_EX,
                                                  STRIKE_WEAK, STRIKE_STRONG, STRIKE_EX}};
