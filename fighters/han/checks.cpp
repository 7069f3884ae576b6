// han's command rows for the roulette fighters' action checks (fighters/kit/
// roulette_fighters.h). Each tries its rules in order; the first that holds
// fills the transition result, and a check that fills nothing lets the scan go
// on to the next lower open kind. While an aimed rush flies, its button steers
// it instead of starting anything; a summon may not be called again while its
// latch is set, and a move is refused while its object is out.

#include <iterator>

#include "fighters/han/han.h"
#include "fighters/kit/roulette_fighters.h"

namespace {

constexpr int32_t S = CHECK_STOP_TURN;

// The ground rows name the family's states and han's objects from its first kind on.
static_assert(RouletteLayoutHolds({HAN_AIMED_WEAK, HAN_SUMMON_WEAK, HAN_SHOT_WEAK, HAN_AIR_AIMED_WEAK,
                                   HAN_ANTI_AIR_WEAK, HAN_CHARGE_WEAK},
                                  HAN_OBJ_SUMMON_WEAK, HAN_OBJ_SHOT_WEAK, HAN_OBJ_ANTI_AIR_WEAK, HAN_OBJ_ROULETTE));

// clang-format off
// In the air, with A, B, C: 16..18 down, down-forward, forward; 20..22 down,
// down-back, back.
// {command, state A, flags, {not in states}, blocking object, power, last blocking object}
constexpr CommandRule AIR_SPECIALS[] = {
    {16, HAN_AIR_AIMED_WEAK,   S, {0, 0}},  // 1
    {17, HAN_AIR_AIMED_STRONG, S, {0, 0}},  // 2
    {18, HAN_AIR_AIMED_STRONG, S, {0, 0}},  // 3
};
constexpr CommandRule AIR_EX_SPECIALS[] = {
    {18, HAN_AIR_AIMED_EX, S, {HAN_AIR_AIMED_EX, 0}},  // 1
};
// clang-format on

constexpr RouletteChecks CHECKS = {
    .ground = RouletteGroundRulesOf(HAN_OBJ_SUMMON_WEAK),
    .air = AIR_SPECIALS,
    .air_count = std::size(AIR_SPECIALS),
    .air_ex = AIR_EX_SPECIALS,
    .air_ex_count = std::size(AIR_EX_SPECIALS),
    .counted_reaims = 0,
    .roulette_object = HAN_OBJ_ROULETTE,
    .spinning_variant = HAN_ROULETTE_SPINNING,
};

}  // namespace

void han_CheckMove(Fighter* f, TransitionResult* result) { CheckAbsorbMoveWithBackDashAgain(f, result); }

void han_CheckJump(Fighter* f, TransitionResult* result) { CheckAbsorbJumpWithAirDashes(f, result); }

void han_CheckCommandNormal(Fighter* f, TransitionResult* result) { CheckDownForwardCNormal(f, result); }

// The dive: down + C in the air, the stick neither forward nor back.
void han_CheckAirCommandNormal(Fighter* f, TransitionResult* result) { CheckDiveNormal(f, result); }

void han_CheckSpecial(Fighter* f, TransitionResult* result) { CheckRouletteSpecial(f, result, &CHECKS); }

void han_CheckExSpecial(Fighter* f, TransitionResult* result) { CheckRouletteExSpecial(f, result, &CHECKS); }

void han_CheckSuper(Fighter* f, TransitionResult* result) { CheckRouletteFighterSuper(f, result, &CHECKS); }
