// tig's own action checks. Each tries its rules in order; the first that holds
// fills the transition result, and a check that fills nothing lets the scan go
// on to the next lower open kind.

#include "engine/action_checks.h"
#include "engine/commands.h"
#include "engine/gauges.h"
#include "engine/transitions.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/tig/tig.h"
#include "shell/input.h"

namespace {

constexpr uint16_t EX_COST = 1000;
constexpr uint16_t SUPER_COST = 3000;

constexpr int32_t CMD_SUPER = 68;  // forward, down-forward, down, down-back, back + C
// The stick once round, either way and from any of the four directions, + C.
constexpr int32_t CMD_CIRCLE_FIRST = 55;
constexpr int32_t CMD_CIRCLE_LAST = 62;

constexpr int32_t M = CHECK_SAVE_TURN;  // the motion runs on into the special
constexpr int32_t S = CHECK_STOP_TURN;

// clang-format off
// Commands, with A, B, C: 16..18 down, down-forward, forward; 20..22 down,
// down-back, back; 27..29 back, down, then back again; 33..35 down held
// (charged), then up.
// {command, state A, flags, {not in states}, blocking object, power, last blocking object}
constexpr CommandRule GROUND_SPECIALS[] = {
    {33, TIG_BURST_WEAK,   M, {}, TIG_OBJ_BURST_WEAK},     //  1
    {34, TIG_BURST_STRONG, M, {}, TIG_OBJ_BURST_STRONG},   //  2
    {35, TIG_BURST_STRONG, M, {}, TIG_OBJ_BURST_STRONG},   //  3
    {16, TIG_DIVE_WEAK,    M},                             //  4
    {17, TIG_DIVE_STRONG,  M},                             //  5
    {18, TIG_DIVE_STRONG,  M},                             //  6
    {27, TIG_ORB_WEAK,     M, {}, TIG_OBJ_ORB_WEAK},       //  7
    {28, TIG_ORB_STRONG,   M, {}, TIG_OBJ_ORB_STRONG},     //  8
    {29, TIG_ORB_STRONG,   M, {}, TIG_OBJ_ORB_STRONG},     //  9
    {20, TIG_CHAIN_WEAK,   S},                             // 10
    {21, TIG_CHAIN_STRONG, S},                             // 11
    {22, TIG_CHAIN_STRONG, S},                             // 12
};
constexpr CommandRule AIR_SPECIALS[] = {
    {16, TIG_AIR_DIVE_WEAK,   S},                          // 1
    {17, TIG_AIR_DIVE_STRONG, S},                          // 2
    {18, TIG_AIR_DIVE_STRONG, S},                          // 3
};
// The C versions: offered before the special check, so with the power in
// hand the EX version wins over the strong one.
constexpr CommandRule GROUND_EX_SPECIALS[] = {
    {35, TIG_BURST_EX, M, {TIG_BURST_EX, 0},      TIG_OBJ_BURST_EX_FIRST, EX_COST, TIG_OBJ_BURST_EX_SECOND},  // 1
    {18, TIG_DIVE_EX,  M, {TIG_DIVE_EX, TIG_AIR_DIVE_EX}, 0, EX_COST},                                      // 2
    {29, TIG_ORB_EX,   M, {TIG_ORB_EX, 0},        TIG_OBJ_ORB_EX, EX_COST},                                 // 3
    {22, TIG_CHAIN_EX, S, {TIG_CHAIN_EX, 0},      0, EX_COST},                                              // 4
};
constexpr CommandRule AIR_EX_SPECIALS[] = {
    {18, TIG_AIR_DIVE_EX, S, {TIG_DIVE_EX, TIG_AIR_DIVE_EX}, 0, EX_COST},                                   // 1
};
constexpr CommandRule SUPER = {CMD_SUPER, TIG_SUPER, M, {}, TIG_OBJ_SUPER, SUPER_COST};
// clang-format on

// The chain moves' follow-ups, in the order they are tried.
enum ChainFollowUp : int32_t {
    FOLLOW_UP_NONE = 0,
    FOLLOW_UP_NEUTRAL_A = 1,
    FOLLOW_UP_NEUTRAL_B = 2,
    FOLLOW_UP_NEUTRAL_C = 3,
    FOLLOW_UP_FORWARD_A = 4,
    FOLLOW_UP_FORWARD_B = 5,
    FOLLOW_UP_CIRCLE = 6,
};
// The super's one follow-up: C let go.
constexpr int32_t SUPER_C_RELEASED = 1;

bool OnGround(const Fighter* f) { return f->airborne == 0; }
bool InAir(const Fighter* f) { return f->airborne == 1; }

bool ForwardOnly(const Fighter* f) { return Held(f, INPUT_FORWARD) && !Held(f, INPUT_UP) && !Held(f, INPUT_DOWN); }

// The first follow-up whose input is there, or none.
int32_t ChainFollowUp(Fighter* f) {
    const bool neutral = Held(f, INPUT_NEUTRAL);
    if (neutral && Pressed(f, INPUT_A)) return FOLLOW_UP_NEUTRAL_A;
    if (neutral && Pressed(f, INPUT_B)) return FOLLOW_UP_NEUTRAL_B;
    if (neutral && Pressed(f, INPUT_C)) return FOLLOW_UP_NEUTRAL_C;
    if (ForwardOnly(f) && Pressed(f, INPUT_A)) return FOLLOW_UP_FORWARD_A;
    if (ForwardOnly(f) && Pressed(f, INPUT_B)) return FOLLOW_UP_FORWARD_B;
    for (int32_t command = CMD_CIRCLE_FIRST; command <= CMD_CIRCLE_LAST; ++command) {
        if (!CommandReady(f, command)) continue;
        for (int32_t c = CMD_CIRCLE_FIRST; c <= CMD_CIRCLE_LAST; ++c) ResetCommandGroup(f, c);
        return FOLLOW_UP_CIRCLE;
    }
    return FOLLOW_UP_NONE;
}

void Fire(Fighter* f, TransitionResult* result, int32_t state, int32_t flags) {
    SetTransitionResult(result, state, 0, flags);
}

}  // namespace

// walk, crouch, guard, dash, turn and win pose as the kit's ground move, and
// a back dash started again from a back dash.
void tig_CheckMove(Fighter* fighter, TransitionResult* result) { CheckStandingMoveWithBackDashAgain(fighter, result); }

void tig_CheckJump(Fighter* fighter, TransitionResult* result) { CheckJumpAndAirGuard(fighter, result); }

void tig_CheckCommandNormal1(Fighter* f, TransitionResult* result) {
    if (ForwardOnly(f) && Pressed(f, INPUT_A) && OnGround(f)) Fire(f, result, STATE_COMMAND_NORMAL_1, S);
}

void tig_CheckCommandNormal2(Fighter* f, TransitionResult* result) {
    if (ForwardOnly(f) && Pressed(f, INPUT_B) && OnGround(f)) Fire(f, result, STATE_COMMAND_NORMAL_2, S);
}

void tig_CheckCommandNormal3(Fighter* f, TransitionResult* result) {
    if (Held(f, INPUT_FORWARD) && Held(f, INPUT_DOWN) && Pressed(f, INPUT_C) && OnGround(f)) {
        Fire(f, result, STATE_COMMAND_NORMAL_3, S);
    }
}

// Free, and stackable while the first phase of the running one lasts.
void tig_CheckPowerUp(Fighter* f, TransitionResult* result) {
    if (!CommandReady(f, POWER_UP_COMMAND) || !OnGround(f) ||
        !CanStackPowerUp(f, POWER_UP_FREE, FIGHTER_FLAG_TIG, TIG_POWER_UP_STACK)) {
        return;
    }
    Fire(f, result, STATE_POWER_UP, S);
    ResetCommandGroup(f, POWER_UP_COMMAND);
}

void tig_CheckSpecial(Fighter* f, TransitionResult* result) {
    StateRecord* s = &f->state;
    if (s->current == TIG_CHAIN_WEAK || s->current == TIG_CHAIN_STRONG) {
        // The first choice stands for the rest of the move.
        int32_t* choice = tig_FollowUpChoice(s);
        if (*choice == FOLLOW_UP_NONE) *choice = ChainFollowUp(f);
        return;
    }
    if (OnGround(f)) TryCommandRules(f, result, GROUND_SPECIALS);
    else if (InAir(f)) TryCommandRules(f, result, AIR_SPECIALS);
}

// The EX states spend the power themselves.
void tig_CheckExSpecial(Fighter* f, TransitionResult* result) {
    if (f->power < EX_COST) return;
    if (OnGround(f)) TryCommandRules(f, result, GROUND_EX_SPECIALS);
    else if (InAir(f)) TryCommandRules(f, result, AIR_EX_SPECIALS);
}

void tig_CheckSuper(Fighter* f, TransitionResult* result) {
    StateRecord* s = &f->state;
    if (s->current == TIG_SUPER) {
        int32_t* choice = tig_FollowUpChoice(s);
        if (!Held(f, INPUT_C) && *choice == FOLLOW_UP_NONE) *choice = SUPER_C_RELEASED;
        return;
    }
    if (OnGround(f)) TryCommandRule(f, result, &SUPER);
}
