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

constexpr int32_t S = CHECK_STOP_TURN;

// The ground rows name the family's states and tad's objects from its first kind on.
static_assert(RouletteLayoutHolds({TAD_AIMED_WEAK, TAD_SUMMON_WEAK, TAD_SHOT_WEAK, TAD_AIR_AIMED_WEAK,
                                   TAD_RISING_SHOT_WEAK, TAD_CHARGE_WEAK},
                                  TAD_OBJ_SUMMON_WEAK, TAD_OBJ_SHOT_WEAK, TAD_OBJ_RISING_SHOT_WEAK, TAD_OBJ_ROULETTE));

// clang-format off
// In the air, with A, B, C: 16..18 down, down-forward, forward; 20..22 down,
// down-back, back.
// {command, state A, flags, {not in states}, blocking object, power, last blocking object}
constexpr CommandRule AIR_SPECIALS[] = {
    {16, TAD_AIR_AIMED_WEAK,   S, {0, 0}},                                                          // 1
    {17, TAD_AIR_AIMED_STRONG, S, {0, 0}},                                                          // 2
    {18, TAD_AIR_AIMED_STRONG, S, {0, 0}},                                                          // 3
    {20, TAD_AIR_SHOT_WEAK,    S, {0, 0}, TAD_OBJ_SHOT_WEAK},                                       // 4
    {21, TAD_AIR_SHOT_STRONG,  S, {0, 0}, TAD_OBJ_SHOT_STRONG_FIRST, 0, TAD_OBJ_SHOT_STRONG_LAST},  // 5
    {22, TAD_AIR_SHOT_STRONG,  S, {0, 0}, TAD_OBJ_SHOT_STRONG_FIRST, 0, TAD_OBJ_SHOT_STRONG_LAST},  // 6
};
constexpr CommandRule AIR_EX_SPECIALS[] = {
    {18, TAD_AIR_AIMED_EX, S, {0, 0}},                                                                // 1
    {22, TAD_AIR_SHOT_EX,  S, {TAD_AIR_SHOT_EX, 0}, TAD_OBJ_EX_SHOT_FIRST, 0, TAD_OBJ_EX_SHOT_LAST},  // 2
};
// clang-format on

constexpr RouletteChecks CHECKS = {
    .ground = RouletteGroundRulesOf(TAD_OBJ_SUMMON_WEAK),
    .air = AIR_SPECIALS,
    .air_count = std::size(AIR_SPECIALS),
    .air_ex = AIR_EX_SPECIALS,
    .air_ex_count = std::size(AIR_EX_SPECIALS),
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
