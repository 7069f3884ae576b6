// tad's command rows for the roulette fighters' action checks (fighters/kit/
// roulette_fighters.h). Each tries its rules in order; the first that holds
// fills the transition result, and a check that fills nothing lets the scan go
// on to the next lower open kind. While an aimed rush flies, its button
// steers it instead of starting anything, a limited number of times; a
// summon may not be called again while its latch is set, and a move is
// refused while its object is out.

#include <iterator>

#include "fighters/kit/roulette_fighters.h"
#include "fighters/tad/tad.h"

namespace {

constexpr int32_t M = CHECK_SAVE_TURN;
constexpr int32_t S = CHECK_STOP_TURN;

// clang-format off
// Commands, with A, B, C: 16..18 down, down-forward, forward; 20..22 down,
// down-back, back; 24..26 forward, down, then any direction with forward;
// 27..29 back, down, then any direction with back; 30..32 back charged 30
// frames, then forward.
// {command, state A, flags, {not in states}, blocking object, power, last blocking object, latch}
constexpr CommandRule GROUND_SPECIALS[] = {
    {30, TAD_CHARGE_WEAK,          M, {0, 0}},                                                          //  1
    {31, TAD_CHARGE_STRONG,        M, {0, 0}},                                                          //  2
    {32, TAD_CHARGE_STRONG,        M, {0, 0}},                                                          //  3
    {24, TAD_SUMMON_WEAK,          M, {0, 0}, TAD_OBJ_SUMMON_WEAK, 0, 0, ROULETTE_WEAK_LATCH},          //  4
    {25, TAD_SUMMON_STRONG,        M, {0, 0}, TAD_OBJ_SUMMON_STRONG, 0, 0, ROULETTE_STRONG_LATCH},      //  5
    {26, TAD_SUMMON_STRONG,        M, {0, 0}, TAD_OBJ_SUMMON_STRONG, 0, 0, ROULETTE_STRONG_LATCH},      //  6
    {16, TAD_AIMED_WEAK,           M, {0, 0}},                                                          //  7
    {17, TAD_AIMED_STRONG,         M, {0, 0}},                                                          //  8
    {18, TAD_AIMED_STRONG,         M, {0, 0}},                                                          //  9
    {27, TAD_RISING_SHOT_WEAK,     M, {0, 0}, TAD_OBJ_RISING_SHOT_WEAK},                                // 10
    {28, TAD_RISING_SHOT_STRONG,   M, {0, 0}, TAD_OBJ_RISING_SHOT_STRONG},                              // 11
    {29, TAD_RISING_SHOT_STRONG,   M, {0, 0}, TAD_OBJ_RISING_SHOT_STRONG},                              // 12
    {20, TAD_SHOT_WEAK,            M, {0, 0}, TAD_OBJ_SHOT_WEAK},                                       // 13
    {21, TAD_SHOT_STRONG,          M, {0, 0}, TAD_OBJ_SHOT_STRONG_FIRST, 0, TAD_OBJ_SHOT_STRONG_LAST},  // 14
    {22, TAD_SHOT_STRONG,          M, {0, 0}, TAD_OBJ_SHOT_STRONG_FIRST, 0, TAD_OBJ_SHOT_STRONG_LAST},  // 15
};
constexpr CommandRule AIR_SPECIALS[] = {
    {16, TAD_AIR_AIMED_WEAK,   S, {0, 0}},                                                          // 1
    {17, TAD_AIR_AIMED_STRONG, S, {0, 0}},                                                          // 2
    {18, TAD_AIR_AIMED_STRONG, S, {0, 0}},                                                          // 3
    {20, TAD_AIR_SHOT_WEAK,    S, {0, 0}, TAD_OBJ_SHOT_WEAK},                                       // 4
    {21, TAD_AIR_SHOT_STRONG,  S, {0, 0}, TAD_OBJ_SHOT_STRONG_FIRST, 0, TAD_OBJ_SHOT_STRONG_LAST},  // 5
    {22, TAD_AIR_SHOT_STRONG,  S, {0, 0}, TAD_OBJ_SHOT_STRONG_FIRST, 0, TAD_OBJ_SHOT_STRONG_LAST},  // 6
};
// The EX states spend the power themselves; the check only asks for it.
constexpr CommandRule GROUND_EX_SPECIALS[] = {
    {32, TAD_CHARGE_EX,      M, {TAD_CHARGE_EX, 0}},                                                                     // 1
    {26, TAD_SUMMON_EX,      M, {TAD_SUMMON_EX, 0}, TAD_OBJ_SUMMON_EX, 0, 0, ROULETTE_EX_LATCH},                         // 2
    {18, TAD_AIMED_EX,       M, {TAD_AIMED_EX, 0}},                                                                      // 3
    {29, TAD_RISING_SHOT_EX, M, {TAD_RISING_SHOT_EX, 0}, TAD_OBJ_EX_RISING_SHOT_FIRST, 0, TAD_OBJ_EX_RISING_SHOT_LAST},  // 4
    {22, TAD_SHOT_EX,        M, {TAD_SHOT_EX, 0}, TAD_OBJ_EX_SHOT_FIRST, 0, TAD_OBJ_EX_SHOT_LAST},                       // 5
};
constexpr CommandRule AIR_EX_SPECIALS[] = {
    {18, TAD_AIR_AIMED_EX, S, {0, 0}},                                                                // 1
    {22, TAD_AIR_SHOT_EX,  S, {TAD_AIR_SHOT_EX, 0}, TAD_OBJ_EX_SHOT_FIRST, 0, TAD_OBJ_EX_SHOT_LAST},  // 2
};
// clang-format on

constexpr RouletteChecks CHECKS = {
    .ground = GROUND_SPECIALS,
    .ground_count = std::size(GROUND_SPECIALS),
    .air = AIR_SPECIALS,
    .air_count = std::size(AIR_SPECIALS),
    .ground_ex = GROUND_EX_SPECIALS,
    .ground_ex_count = std::size(GROUND_EX_SPECIALS),
    .air_ex = AIR_EX_SPECIALS,
    .air_ex_count = std::size(AIR_EX_SPECIALS),
    .aimed = {TAD_AIMED_WEAK, TAD_AIMED_STRONG, TAD_AIMED_EX},
    .air_aimed = {TAD_AIR_AIMED_WEAK, TAD_AIR_AIMED_STRONG, TAD_AIR_AIMED_EX},
    .counted_reaims = 1,  // a limited number of times
    .neutral_aim = {AIM_FORWARD, AIM_UP_FORWARD, AIM_FORWARD},
    .roulette_object = TAD_OBJ_ROULETTE,
    .spinning_variant = TAD_ROULETTE_SPINNING,
};

}  // namespace

void tad_CheckGroundMove(Fighter* f, TransitionResult* result) { CheckAbsorbMoveWithBackDashAgain(f, result); }

void tad_CheckJump(Fighter* f, TransitionResult* result) { CheckAbsorbJumpWithAirDashes(f, result); }

void tad_CheckCommandNormal1(Fighter* f, TransitionResult* result) { CheckDownForwardCNormal(f, result); }

void tad_CheckCommandNormal2(Fighter* f, TransitionResult* result) { CheckDiveNormal(f, result); }

void tad_CheckSpecial(Fighter* f, TransitionResult* result) { CheckRouletteSpecial(f, result, &CHECKS); }

void tad_CheckExSpecial(Fighter* f, TransitionResult* result) { CheckRouletteExSpecial(f, result, &CHECKS); }

void tad_CheckSuper(Fighter* f, TransitionResult* result) { CheckRouletteFighterSuper(f, result, &CHECKS); }
