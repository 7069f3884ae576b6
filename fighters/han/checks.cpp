// han's command rows for the roulette fighters' action checks (fighters/kit/
// roulette_fighters.h). Each tries its rules in order; the first that holds
// fills the transition result, and a check that fills nothing lets the scan go
// on to the next lower open kind. While an aimed rush flies, its button steers
// it instead of starting anything; a summon may not be called again while its
// latch is set, and a move is refused while its object is out.

#include <iterator>

#include "fighters/kit/roulette_fighters.h"
#include "fighters/han/han.h"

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
    {30, HAN_CHARGE_WEAK,     M, {0, 0}},                                                          //  1
    {31, HAN_CHARGE_STRONG,   M, {0, 0}},                                                          //  2
    {32, HAN_CHARGE_STRONG,   M, {0, 0}},                                                          //  3
    {24, HAN_SUMMON_WEAK,     M, {0, 0}, HAN_OBJ_SUMMON_WEAK, 0, 0, ROULETTE_WEAK_LATCH},          //  4
    {25, HAN_SUMMON_STRONG,   M, {0, 0}, HAN_OBJ_SUMMON_STRONG, 0, 0, ROULETTE_STRONG_LATCH},      //  5
    {26, HAN_SUMMON_STRONG,   M, {0, 0}, HAN_OBJ_SUMMON_STRONG, 0, 0, ROULETTE_STRONG_LATCH},      //  6
    {16, HAN_AIMED_WEAK,      M, {0, 0}},                                                          //  7
    {17, HAN_AIMED_STRONG,    M, {0, 0}},                                                          //  8
    {18, HAN_AIMED_STRONG,    M, {0, 0}},                                                          //  9
    {27, HAN_ANTI_AIR_WEAK,   M, {0, 0}, HAN_OBJ_ANTI_AIR_WEAK},                                   // 10
    {28, HAN_ANTI_AIR_STRONG, M, {0, 0}, HAN_OBJ_ANTI_AIR_STRONG},                                 // 11
    {29, HAN_ANTI_AIR_STRONG, M, {0, 0}, HAN_OBJ_ANTI_AIR_STRONG},                                 // 12
    {20, HAN_SHOT_WEAK,       M, {0, 0}, HAN_OBJ_SHOT_WEAK},                                       // 13
    {21, HAN_SHOT_STRONG,     M, {0, 0}, HAN_OBJ_SHOT_STRONG_FIRST, 0, HAN_OBJ_SHOT_STRONG_LAST},  // 14
    {22, HAN_SHOT_STRONG,     M, {0, 0}, HAN_OBJ_SHOT_STRONG_FIRST, 0, HAN_OBJ_SHOT_STRONG_LAST},  // 15
};
constexpr CommandRule AIR_SPECIALS[] = {
    {16, HAN_AIR_AIMED_WEAK,   S, {0, 0}},  // 1
    {17, HAN_AIR_AIMED_STRONG, S, {0, 0}},  // 2
    {18, HAN_AIR_AIMED_STRONG, S, {0, 0}},  // 3
};
// The EX states spend the power themselves; the check only asks for it.
constexpr CommandRule GROUND_EX_SPECIALS[] = {
    {32, HAN_CHARGE_EX,   M, {HAN_CHARGE_EX, 0}},                                                            // 1
    {26, HAN_SUMMON_EX,   M, {HAN_SUMMON_EX, 0}, HAN_OBJ_SUMMON_EX, 0, 0, ROULETTE_EX_LATCH},                // 2
    {18, HAN_AIMED_EX,    M, {HAN_AIMED_EX, 0}},                                                             // 3
    {29, HAN_ANTI_AIR_EX, M, {HAN_ANTI_AIR_EX, 0}, HAN_OBJ_EX_ANTI_AIR_FIRST, 0, HAN_OBJ_EX_ANTI_AIR_LAST},  // 4
    {22, HAN_SHOT_EX,     M, {HAN_SHOT_EX, 0}, HAN_OBJ_EX_SHOT_FIRST, 0, HAN_OBJ_EX_SHOT_LAST},              // 5
};
constexpr CommandRule AIR_EX_SPECIALS[] = {
    {18, HAN_AIR_AIMED_EX, S, {HAN_AIR_AIMED_EX, 0}},  // 1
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
    .aimed = {HAN_AIMED_WEAK, HAN_AIMED_STRONG, HAN_AIMED_EX},
    .air_aimed = {HAN_AIR_AIMED_WEAK, HAN_AIR_AIMED_STRONG, HAN_AIR_AIMED_EX},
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
