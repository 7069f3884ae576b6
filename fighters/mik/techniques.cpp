// mik's ground specials: the shots (103-105, a
// flash and a projectile each), the lunges (106-108, a sliding flurry) and the
// strikes (109-111, a standing blow).

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/objects.h"
#include "fighters/mik/mik.h"
#include "fighters/mik/mik_states.h"
#include "fighters/mik/mik_techniques.h"
#include "fighters/kit/shot_lunge_moves.h"

namespace {

constexpr uint32_t MID = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;  // 3
constexpr uint32_t HIGH = ATTACK_GUARD_STAND;                       // 1: standing only
constexpr int16_t HAND_DX = 640;                                    // the shots leave mik's hand here
constexpr int16_t HAND_DY = -640;
constexpr int32_t FLASH_PARAM = 7;  // a shot's flash takes no part in fights or clashes
constexpr int32_t SHOT_PARAM = 1;
constexpr uint8_t EX_ARG = 4;

// ---- shots ----

constexpr uint8_t SHOT_OUT_STEP = 5;

constexpr VoiceCue Voice(int16_t voice) { return ShotLungeVoice(voice); }

// Both pieces of a shot: its flash on step 2, the projectile on step 5 with
// its effect and sound at the hand.
constexpr SpawnCue AtHand(uint8_t step, int32_t kind, uint8_t arg, int32_t param) {
    return {.step = step, .kind = kind, .arg = arg, .param = param, .dx = HAND_DX, .dy = HAND_DY};
}
constexpr ShotLungeSpecial ShotWeak() {
    return ShotSpecial(CountingSteps(LAYER_ATTACK, NO_LOOP, 261, 300, {5, 5, 5, 5, 5, 5, 5, 3, 3, 3}), false, 0,
                       Voice(50), AtHand(2, MIK_OBJ_SHOT_WEAK_FLASH, 3, FLASH_PARAM),
                       AtHand(SHOT_OUT_STEP, MIK_OBJ_SHOT_WEAK, 3, SHOT_PARAM), 17, 25);
}
constexpr ShotLungeSpecial ShotStrong() {
    return ShotSpecial(CountingSteps(LAYER_ATTACK, NO_LOOP, 261, 322, {10, 10, 10, 10, 10, 5, 5, 5, 5, 5}), false, 0,
                       Voice(52), AtHand(2, MIK_OBJ_SHOT_STRONG_FLASH, 3, FLASH_PARAM),
                       AtHand(SHOT_OUT_STEP, MIK_OBJ_SHOT_STRONG, 3, SHOT_PARAM), 20, 26);
}
// The EX shot cannot be struck or thrown on the ground before it is out, and
// may be replaced a step longer.
constexpr ShotLungeSpecial ShotEx() {
    return ShotSpecial(CountingSteps(LAYER_ATTACK, NO_LOOP, 261, 342, {3, 3, 3, 3, 3, 3, 2, 2, 2, 2}), true, 2,
                       Voice(54), AtHand(2, MIK_OBJ_SHOT_EX_FLASH, EX_ARG, SHOT_PARAM),
                       AtHand(SHOT_OUT_STEP, MIK_OBJ_SHOT_EX, EX_ARG, SHOT_PARAM), 23, 27);
}

constexpr ShotLungeSpecial SHOT_WEAK = ShotWeak();
constexpr ShotLungeSpecial SHOT_STRONG = ShotStrong();
constexpr ShotLungeSpecial SHOT_EX = ShotEx();

// ---- lunges ----

// clang-format off
// 106: two hits, sliding on steps 1..6.
constexpr LungeBlow LUNGE_WEAK_BLOWS[] = {{0, MikStrike(MID, ATTACK_CLASS_SPECIAL, 320, 3, 17)},
                                          {3, MikStrike(MID, ATTACK_CLASS_SPECIAL, 1020, 3, 17)}};
constexpr ShotLungeSpecial LUNGE_WEAK = SlideLungeSpecial(
    CountingSteps(LAYER_ATTACK, NO_LOOP, 271, 365, {6, 3, 3, 3, 3, 3, 3, 10}), Voice(56), LUNGE_WEAK_BLOWS, 6, 80,
    true);

// 107: three hits, the last launching, sliding on steps 1..8.
constexpr HitCaseRow LUNGE_CASES = {HIT_CASES_ALL_HEIGHTS, 11, 3, 8, 2, 2};
constexpr LungeBlow LUNGE_STRONG_BLOWS[] = {
    {0, WithCases(MikStrike(MID, ATTACK_CLASS_SPECIAL, 320, 3, 17), LUNGE_CASES)},
    {3, WithCases(MikStrike(MID, ATTACK_CLASS_SPECIAL, 1320, 3, 17), LUNGE_CASES)},
    {5, WithCases(MikStrike(MID, ATTACK_CLASS_SPECIAL, 620, 5, 18), {HIT_CASES_ALL_HEIGHTS, 16, 10, 8, 4, 2})}};
constexpr ShotLungeSpecial LUNGE_STRONG = SlideLungeSpecial(
    StepColumns(LAYER_ATTACK, NO_LOOP, {10, 3, 3, 3, 3, 3, 3, 3, 3, 15},
                {271, 272, 273, 274, 275, 276, 277, 272, 273, 278},
                {373, 374, 375, 376, 377, 378, 379, 374, 375, 380}),
    Voice(58), LUNGE_STRONG_BLOWS, 8, 120, false);

// 108: the EX flurry.
constexpr uint16_t EX_LUNGE_FRAMES[] = {7, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,
                                        2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 10, 4, 4};
constexpr ShotLungeSpecial LUNGE_EX = ExLungeSpecial(
    EX_LUNGE_FRAMES, MikStrike(MID, ATTACK_CLASS_EX, 320, 3, 17),
    WithCases(MikStrike(HIGH, ATTACK_CLASS_EX, 600, 6, 18), {HIT_CASES_ALL_HEIGHTS, 22, 6, 2, -10, 4}), false);

// ---- strikes ----

constexpr ShotLungeSpecial STRIKE_WEAK = LaunchStrikeSpecial(
    {5, 3, 3, 3, 3, 3, 3, 5, 5}, 0, 600, 4, 1, MIK_SPARK_VARIANT);
constexpr ShotLungeSpecial STRIKE_STRONG = LaunchStrikeSpecial(
    {5, 3, 3, 3, 3, 3, 3, 7, 7}, 1, 600, 4, 1, MIK_SPARK_VARIANT);
constexpr ShotLungeSpecial STRIKE_EX = LaunchStrikeSpecial(
    {5, 3, 3, 3, 3, 3, 3, 3, 3}, 2, 900, 6, 3, MIK_SPARK_VARIANT);
// clang-format on

}  // namespace

constexpr ShotLungeTechniques MIK_TECHNIQUES = {{SHOT_WEAK, SHOT_STRONG, SHOT_EX, LUNGE_WEAK, LUNGE_STRONG, LUNGE_EX,
                                                  STRIKE_WEAK, STRIKE_STRONG, STRIKE_EX}};
