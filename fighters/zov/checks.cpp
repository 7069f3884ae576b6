// zov's own action checks. Each tries its rules in order; the first that holds
// fills the transition result, and a check that fills nothing lets the scan go
// on to the next lower open kind.

#include "engine/action_checks.h"
#include "engine/commands.h"
#include "engine/gauges.h"
#include "engine/transitions.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/zov/zov.h"
#include "shell/input.h"

namespace {

constexpr uint16_t EX_COST = 1000;
constexpr uint16_t SUPER_COST = 3000;

// Motion commands zov reads (directions toward the opponent).
constexpr int32_t CMD_SUPER = 84;  // down, down-forward, forward twice + C

constexpr int32_t M = CHECK_SAVE_TURN;  // the motion runs on into the special
constexpr int32_t S = CHECK_STOP_TURN;

// clang-format off
// Commands, with A, B, C: 16..18 down, down-forward, forward; 20..22 down,
// down-back, back; 63..65 back to forward through down; 66..68 forward to
// back through down.
// {command, state A, flags, {not in states}}
constexpr CommandRule GROUND_SPECIALS[] = {
    {63, ZOV_COMMAND_THROW_WEAK,   M, {ZOV_COMMAND_THROW_WEAK, 0}},                       //  1
    {64, ZOV_COMMAND_THROW_STRONG, M, {ZOV_COMMAND_THROW_STRONG, 0}},                     //  2
    {65, ZOV_COMMAND_THROW_STRONG, M, {ZOV_COMMAND_THROW_STRONG, 0}},                     //  3
    {16, ZOV_CHARGE_STRIKE_WEAK,   M, {ZOV_CHARGE_STRIKE_WEAK, 0}},                       //  4
    {17, ZOV_CHARGE_STRIKE_STRONG, M, {ZOV_CHARGE_STRIKE_STRONG, 0}},                     //  5
    {18, ZOV_CHARGE_STRIKE_STRONG, M, {ZOV_CHARGE_STRIKE_STRONG, 0}},                     //  6
    {66, ZOV_WALL_DIVE_WEAK,       S, {ZOV_WALL_DIVE_WEAK, 0}},                           //  7
    {67, ZOV_WALL_DIVE_STRONG,     S, {ZOV_WALL_DIVE_STRONG, 0}},                         //  8
    {68, ZOV_WALL_DIVE_STRONG,     S, {ZOV_WALL_DIVE_STRONG, 0}},                         //  9
    {20, ZOV_HOP_STRIKE_WEAK,      S, {ZOV_HOP_STRIKE_WEAK, ZOV_AIR_STRIKE_WEAK}},        // 10
    {21, ZOV_HOP_STRIKE_STRONG,    S, {ZOV_HOP_STRIKE_STRONG, ZOV_AIR_STRIKE_STRONG}},    // 11
    {22, ZOV_HOP_STRIKE_STRONG,    S, {ZOV_HOP_STRIKE_STRONG, ZOV_AIR_STRIKE_STRONG}},    // 12
};
constexpr CommandRule AIR_SPECIALS[] = {
    {66, ZOV_AIR_WALL_DIVE_WEAK,   S, {ZOV_AIR_WALL_DIVE_WEAK, 0}},                       // 1
    {67, ZOV_AIR_WALL_DIVE_STRONG, S, {ZOV_AIR_WALL_DIVE_STRONG, 0}},                     // 2
    {68, ZOV_AIR_WALL_DIVE_STRONG, S, {ZOV_AIR_WALL_DIVE_STRONG, 0}},                     // 3
    {20, ZOV_AIR_STRIKE_WEAK,      S, {ZOV_HOP_STRIKE_WEAK, ZOV_AIR_STRIKE_WEAK}},        // 4
    {21, ZOV_AIR_STRIKE_STRONG,    S, {ZOV_HOP_STRIKE_STRONG, ZOV_AIR_STRIKE_STRONG}},    // 5
    {22, ZOV_AIR_STRIKE_STRONG,    S, {ZOV_HOP_STRIKE_STRONG, ZOV_AIR_STRIKE_STRONG}},    // 6
};
constexpr CommandRule GROUND_EX_SPECIALS[] = {
    {65, ZOV_COMMAND_THROW_EX,     M, {ZOV_COMMAND_THROW_EX, 0}},                         // 1
    {18, ZOV_CHARGE_STRIKE_EX,     M, {ZOV_CHARGE_STRIKE_EX, 0}},                         // 2
    {68, ZOV_WALL_DIVE_EX,         S, {ZOV_WALL_DIVE_EX, ZOV_AIR_WALL_DIVE_EX}},          // 3
    {22, ZOV_HOP_STRIKE_EX,        S, {ZOV_HOP_STRIKE_EX, ZOV_AIR_STRIKE_EX}},            // 4
};
constexpr CommandRule AIR_EX_SPECIALS[] = {
    {68, ZOV_AIR_WALL_DIVE_EX,     S, {ZOV_WALL_DIVE_EX, ZOV_AIR_WALL_DIVE_EX}},          // 1
    {22, ZOV_AIR_STRIKE_EX,        S, {ZOV_HOP_STRIKE_EX, ZOV_AIR_STRIKE_EX}},            // 2
};
// clang-format on

// The follow-up choices (variant 1..3) the specials read, taken once inside
// their window of steps.
constexpr int32_t FOLLOW_UP_NONE = 0;

// The charge strikes: letting go of the button (1), or D while still holding it (2).
void ChooseReleaseOrD(Fighter* f, int32_t button) {
    if (!Held(f, button)) f->state.variant = 1;
    else if (Pressed(f, INPUT_D)) f->state.variant = 2;
}

// The wall dives: A (1), else B (2), else C (3).
void ChooseButton(Fighter* f) {
    if (Pressed(f, INPUT_A)) f->state.variant = 1;
    else if (Pressed(f, INPUT_B)) f->state.variant = 2;
    else if (Pressed(f, INPUT_C)) f->state.variant = 3;
}

// In a follow-up window the special check chooses (once) and starts nothing.
bool InFollowUpWindow(Fighter* f) {
    StateRecord* s = &f->state;
    bool charge = false;
    switch (s->current) {
    case ZOV_CHARGE_STRIKE_WEAK:
    case ZOV_CHARGE_STRIKE_STRONG: charge = true; break;
    case ZOV_WALL_DIVE_WEAK:
    case ZOV_WALL_DIVE_STRONG:
    case ZOV_AIR_WALL_DIVE_WEAK:
    case ZOV_AIR_WALL_DIVE_STRONG: break;
    default: return false;
    }
    // The charge strikes listen from their step 2 to 81, the dives from step 1 to 10.
    const int32_t first = charge ? 2 : 1;
    const int32_t last = charge ? 81 : 10;
    if (s->step < first || s->step > last) return false;
    if (s->variant != FOLLOW_UP_NONE) return true;
    if (charge) ChooseReleaseOrD(f, s->current == ZOV_CHARGE_STRIKE_WEAK ? INPUT_A : INPUT_B);
    else ChooseButton(f);
    return true;
}

bool OnGround(const Fighter* f) { return f->airborne == 0; }
bool InAir(const Fighter* f) { return f->airborne == 1; }

bool AirSpecialAllowed(Fighter* f) { return InAir(f) && f->pos_y < AIR_ATTACK_CEILING_Y && CanAirMove(f, 0, 0, 0, 1); }

}  // namespace

// zov walks, crouches, guards, dashes, turns and poses as the kit's
// ground-move check has it, and starts a back dash again from a back dash.
void zov_CheckMove(Fighter* f, TransitionResult* result) { CheckStandingMoveWithBackDashAgain(f, result); }

void zov_CheckJump(Fighter* fighter, TransitionResult* result) { CheckJumpAndAirGuard(fighter, result); }

void zov_CheckCommandNormal1(Fighter* f, TransitionResult* result) {
    if (Pressed(f, INPUT_A) && OnGround(f) && Held(f, INPUT_FORWARD) && !Held(f, INPUT_UP) && !Held(f, INPUT_DOWN)) {
        SetTransitionResult(result, STATE_COMMAND_NORMAL_1, 0, CHECK_STOP_TURN);
    }
}

void zov_CheckCommandNormal2(Fighter* f, TransitionResult* result) {
    if (Pressed(f, INPUT_C) && OnGround(f) && Held(f, INPUT_FORWARD) && Held(f, INPUT_DOWN)) {
        SetTransitionResult(result, STATE_COMMAND_NORMAL_2, 0, CHECK_STOP_TURN);
    }
}

void zov_CheckCommandNormal3(Fighter* f, TransitionResult* result) {
    if (Pressed(f, INPUT_B) && OnGround(f) && Held(f, INPUT_FORWARD) && !Held(f, INPUT_UP) && !Held(f, INPUT_DOWN)) {
        SetTransitionResult(result, STATE_COMMAND_NORMAL_3, 0, CHECK_STOP_TURN);
    }
}

void zov_CheckAirCommandNormal(Fighter* f, TransitionResult* result) {
    if (Pressed(f, INPUT_B) && InAir(f) && Held(f, INPUT_DOWN) && !Held(f, INPUT_FORWARD) && !Held(f, INPUT_BACK) &&
        CanAirMove(f, 0, 0, 1, 0) && f->pos_y < AIR_ATTACK_CEILING_Y) {
        SetTransitionResult(result, STATE_AIR_COMMAND_NORMAL, 0, CHECK_STOP_TURN);
    }
}

// The power is paid by the power-up state itself, on its last frame.
void zov_CheckPowerUp(Fighter* f, TransitionResult* result) { CheckPowerUpCommand(f, result, POWER_UP_COMMAND, ZOV_POWER_UP_COST); }

void zov_CheckSpecial(Fighter* f, TransitionResult* result) {
    if (InFollowUpWindow(f)) return;
    if (OnGround(f)) TryCommandRules(f, result, GROUND_SPECIALS);
    else if (AirSpecialAllowed(f)) TryCommandRules(f, result, AIR_SPECIALS);
}

// The EX states spend the power themselves.
void zov_CheckExSpecial(Fighter* f, TransitionResult* result) {
    if (f->power < EX_COST) return;
    if (OnGround(f)) TryCommandRules(f, result, GROUND_EX_SPECIALS);
    else if (AirSpecialAllowed(f)) TryCommandRules(f, result, AIR_EX_SPECIALS);
}

void zov_CheckSuper(Fighter* f, TransitionResult* result) {
    if (OnGround(f) && f->power >= SUPER_COST && CommandReady(f, CMD_SUPER) && f->state.current != STATE_SUPER_1) {
        SetTransitionResult(result, STATE_SUPER_1, 0, CHECK_SAVE_TURN);
        ResetCommandGroup(f, CMD_SUPER);
    }
}
