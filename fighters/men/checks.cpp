// men's own action checks. Each tries its rules in order; the first that holds
// fills the transition result, and a check that fills nothing lets the scan go
// on to the next lower open kind.
//
// While men's power-up runs (mode POWER_UP_COST_5000) its EX specials and
// supers are not refused for want of power: the states entered in that mode
// spend none.

#include "engine/action_checks.h"
#include "engine/commands.h"
#include "engine/gauges.h"
#include "engine/objects.h"
#include "engine/transitions.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/men/men.h"
#include "shell/input.h"

namespace {

constexpr uint16_t EX_COST = 1000;
constexpr uint16_t EX_RUSH_COST = 2000;
constexpr uint16_t SUPER_COST = 3000;

constexpr int32_t CMD_SUPER = 68;  // forward, down-forward, down, down-back, back + C

constexpr int32_t M = CHECK_SAVE_TURN;  // the motion runs on into the special
constexpr int32_t S = CHECK_STOP_TURN;

// The fall's variants from 5 on are not falls an air guard may interrupt.
constexpr int32_t AIR_GUARD_VARIANT_LIMIT = 5;

// clang-format off
// Commands, with A, B, C: 16..18 down, down-forward, forward; 20..22 down,
// down-back, back; 24..26 forward, down, then forward; 27..29 back, down,
// then back. A rule is refused (and the list ends) while men owns an object
// of its kind.
// {command, state A, flags, {not in states}, blocking kind}
constexpr CommandRule GROUND_SPECIALS[] = {
    {24, MEN_RISING_WEAK,   M, {0, 0}},                       //  1
    {25, MEN_RISING_STRONG, M, {0, 0}},                       //  2
    {26, MEN_RISING_STRONG, M, {0, 0}},                       //  3
    {16, MEN_SHOT_WEAK,     M, {0, 0}, MEN_OBJ_SHOT_WEAK},    //  4
    {17, MEN_SHOT_STRONG,   M, {0, 0}, MEN_OBJ_SHOT_STRONG},  //  5
    {18, MEN_SHOT_STRONG,   M, {0, 0}, MEN_OBJ_SHOT_STRONG},  //  6
    {27, MEN_HOP_WEAK,      M, {0, 0}},                       //  7
    {28, MEN_HOP_STRONG,    M, {0, 0}},                       //  8
    {29, MEN_HOP_STRONG,    M, {0, 0}},                       //  9
    {20, MEN_RUSH_WEAK,     M, {0, 0}},                       // 10
    {21, MEN_RUSH_STRONG,   M, {0, 0}},                       // 11
    {22, MEN_RUSH_STRONG,   M, {0, 0}},                       // 12
};
constexpr CommandRule AIR_SPECIALS[] = {
    {16, MEN_AIR_SHOT_WEAK,    S, {0, 0}, MEN_OBJ_AIR_SHOT_WEAK},    // 1
    {17, MEN_AIR_SHOT_STRONG,  S, {0, 0}, MEN_OBJ_AIR_SHOT_STRONG},  // 2
    {18, MEN_AIR_SHOT_STRONG,  S, {0, 0}, MEN_OBJ_AIR_SHOT_STRONG},  // 3
    {20, MEN_AIR_LUNGE_WEAK,   S, {0, 0}},                           // 4
    {21, MEN_AIR_LUNGE_STRONG, S, {0, 0}},                           // 5
    {22, MEN_AIR_LUNGE_STRONG, S, {0, 0}},                           // 6
};

// An EX rule: a command rule (not in its own state, so a ready command
// passes on while men is in that very move), the power it asks for and the
// objects, any of them, whose presence ends the check.
constexpr int EX_BLOCKING_KINDS = 3;
struct ExRule {
    CommandRule rule;
    uint16_t cost;
    int32_t blocking[EX_BLOCKING_KINDS];  // 0 ends the list
};
// The EX shot is out while its first stage or either second stage winds up.
constexpr ExRule GROUND_EX_SPECIALS[] = {
    {{26, MEN_RISING_EX, M, {MEN_RISING_EX, 0}}, EX_COST,      {}},                   // 1
    {{18, MEN_SHOT_EX,   M, {MEN_SHOT_EX, 0}},   EX_COST,
     {MEN_OBJ_SHOT_EX, MEN_OBJ_SHOT_EX_WIND_UP, MEN_OBJ_SHOT_EX_WIND_UP_TOUCHED}},      // 2
    {{29, MEN_HOP_EX,    M, {MEN_HOP_EX, 0}},    EX_COST,      {}},                   // 3
    {{22, MEN_RUSH_EX,   M, {MEN_RUSH_EX, 0}},   EX_RUSH_COST, {}},                   // 4
};
constexpr ExRule AIR_EX_SPECIALS[] = {
    {{18, MEN_AIR_SHOT_EX,  S, {MEN_AIR_SHOT_EX, 0}},  EX_COST, {MEN_OBJ_AIR_SHOT_EX}},  // 1
    {{22, MEN_AIR_LUNGE_EX, S, {MEN_AIR_LUNGE_EX, 0}}, EX_COST, {}},                     // 2
};
// clang-format on

bool OnGround(const Fighter* f) { return f->airborne == 0; }
bool InAir(const Fighter* f) { return f->airborne == 1; }

// An air normal left, above the air-attack ceiling.
bool AirAttackAllowed(Fighter* f) { return InAir(f) && CanAirMove(f, 0, 0, 1, 0) && f->pos_y < AIR_ATTACK_CEILING_Y; }
bool AirSpecialAllowed(Fighter* f) { return InAir(f) && f->pos_y < AIR_ATTACK_CEILING_Y && CanAirMove(f, 0, 0, 0, 1); }

// The price of an EX move or a super, waived by men's power-up.
bool Affords(const Fighter* f, uint16_t cost) { return f->power >= cost || f->power_up_mode == POWER_UP_COST_5000; }

template <size_t N>
void TryExRules(Fighter* f, TransitionResult* result, const ExRule (&rules)[N]) {
    for (const ExRule& r : rules) {
        if (!CommandRuleHolds(f, &r.rule)) continue;
        if (!Affords(f, r.cost)) return;
        for (int32_t kind : r.blocking) {
            if (kind != 0 && HasObjectOfKind(f, kind)) return;
        }
        FireCommandRule(f, result, &r.rule);
        return;
    }
}

}  // namespace

void men_CheckMove(Fighter* fighter, TransitionResult* result) {
    // men walks, crouches, guards, dashes and poses as the shared ground-move
    // check has it, except that a turn under way is not started again.
    CheckStandingMove(fighter, result);
}

void men_CheckJump(Fighter* fighter, TransitionResult* result) {
    CheckJumpAndAirGuard(fighter, result, AIR_GUARD_VARIANT_LIMIT);
}

// B again during stand B, on the ground.
void men_CheckCommandNormal1(Fighter* f, TransitionResult* result) {
    if (Pressed(f, INPUT_B) && OnGround(f) && f->state.current == STATE_STAND_B) {
        SetTransitionResult(result, STATE_COMMAND_NORMAL_1, 0, CHECK_SAVE_TURN);
    }
}

// Forward + A in the air, neither up nor down.
void men_CheckCommandNormal2(Fighter* f, TransitionResult* result) {
    if (Held(f, INPUT_FORWARD) && !Held(f, INPUT_UP) && !Held(f, INPUT_DOWN) && Pressed(f, INPUT_A) &&
        AirAttackAllowed(f)) {
        SetTransitionResult(result, 0, STATE_COMMAND_NORMAL_2, CHECK_VALID);
    }
}

// B again during air B.
void men_CheckCommandNormal3(Fighter* f, TransitionResult* result) {
    if (Pressed(f, INPUT_B) && AirAttackAllowed(f) && f->state.current == STATE_AIR_B) {
        SetTransitionResult(result, 0, STATE_COMMAND_NORMAL_3, CHECK_VALID);
    }
}

// Down, neutral, down + D; the power is paid by the power-up state itself.
void men_CheckPowerUp(Fighter* f, TransitionResult* result) {
    CheckPowerUpCommand(f, result, POWER_UP_COMMAND_DOWN, MEN_POWER_UP_COST);
}

// No power and no test of the current state: a ready command restarts the
// special men is in. The C commands reach the strong states here; kind 18,
// offered first, makes them EX when the power is there.
void men_CheckSpecial(Fighter* f, TransitionResult* result) {
    if (OnGround(f)) TryCommandRules(f, result, GROUND_SPECIALS);
    else if (AirSpecialAllowed(f)) TryCommandRules(f, result, AIR_SPECIALS);
}

// The EX states spend the power themselves.
void men_CheckExSpecial(Fighter* f, TransitionResult* result) {
    if (!Affords(f, EX_COST)) return;
    if (OnGround(f)) TryExRules(f, result, GROUND_EX_SPECIALS);
    else if (AirSpecialAllowed(f)) TryExRules(f, result, AIR_EX_SPECIALS);
}

void men_CheckSuper(Fighter* f, TransitionResult* result) {
    StateRecord* s = &f->state;
    if (s->current == STATE_SUPER_1 || s->current == STATE_SUPER_2) {
        // The super keeps its start-up's super window open: the last press
        // before it decides the follow-up, A before B before C on one frame.
        int32_t choice = MEN_SUPER_CHOICE_NONE;
        if (Pressed(f, INPUT_A)) choice = MEN_SUPER_CHOICE_A;
        else if (Pressed(f, INPUT_B)) choice = MEN_SUPER_CHOICE_B;
        else if (Pressed(f, INPUT_C)) choice = MEN_SUPER_CHOICE_C;
        if (choice != MEN_SUPER_CHOICE_NONE) {
            s->knockback_dir = choice;
            CloseActionWindows(f->action_windows);
        }
        return;
    }
    if (!Affords(f, SUPER_COST) || !CommandReady(f, CMD_SUPER)) return;
    if (OnGround(f)) SetTransitionResult(result, STATE_SUPER_1, 0, S);
    else if (CanAirMove(f, 0, 0, 0, 1)) SetTransitionResult(result, STATE_SUPER_2, 0, S);
    // In the air with no air special left nothing starts, but the command is spent.
    ResetCommandGroup(f, CMD_SUPER);
}
