// esc's own action checks. Each tries its rules in order; the first that holds
// fills the transition result, and a check that fills nothing lets the scan go
// on to the next lower open kind.

#include "engine/action_checks.h"
#include "engine/commands.h"
#include "engine/gauges.h"
#include "engine/objects.h"
#include "engine/transitions.h"
#include "fighters/esc/esc.h"
#include "fighters/esc/esc_states.h"
#include "fighters/kit/fighter_kit.h"
#include "shell/input.h"

namespace {

constexpr uint16_t EX_COST = 1000;
constexpr uint16_t POWER_UP_COST = 3000;
constexpr uint16_t SUPER_COST = 3000;

// Motion commands esc reads (directions toward the opponent).
constexpr int32_t CMD_DASH = 0;       // forward, neutral, forward
constexpr int32_t CMD_BACK_DASH = 5;  // back, neutral, back
constexpr int32_t CMD_SUPER = 84;     // down, down-forward, forward twice + C

constexpr int32_t M = CHECK_SAVE_TURN;  // the motion runs on into the special
constexpr int32_t S = CHECK_STOP_TURN;

// clang-format off
// Commands, with A, B, C: 16..18 down, down-forward, forward; 20..22 down,
// down-back, back; 24..26 forward, down, forward; 63..65 back to forward
// through down. A shot still out refuses its command and ends the check.
// {command, state A, flags, not in, blocking object}
constexpr CommandRule GROUND_SPECIALS[] = {
    {63, ESC_COMMAND_THROW_WEAK,   M},                                   //  1
    {64, ESC_COMMAND_THROW_STRONG, M},                                   //  2
    {65, ESC_COMMAND_THROW_STRONG, M},                                   //  3
    {24, ESC_PROJECTILE_WEAK,      M, {}, ESC_OBJ_SHOT_WEAK},            //  4
    {25, ESC_PROJECTILE_STRONG,    M, {}, ESC_OBJ_SHOT_STRONG},          //  5
    {26, ESC_PROJECTILE_STRONG,    M, {}, ESC_OBJ_SHOT_STRONG},          //  6
    {16, ESC_LAUNCHER_WEAK,        M},                                   //  7
    {17, ESC_LAUNCHER_STRONG,      M},                                   //  8
    {18, ESC_LAUNCHER_STRONG,      M},                                   //  9
    {20, ESC_COUNTER_WEAK,         M},                                   // 10
    {21, ESC_COUNTER_STRONG,       M},                                   // 11
    {22, ESC_COUNTER_STRONG,       M},                                   // 12
};
constexpr CommandRule AIR_SPECIALS[] = {
    {16, ESC_AIR_LAUNCHER_WEAK,    S},  // 1
    {17, ESC_AIR_LAUNCHER_STRONG,  S},  // 2
    {18, ESC_AIR_LAUNCHER_STRONG,  S},  // 3
    {20, ESC_AIR_COUNTER_WEAK,     CHECK_TURN},  // 4
    {21, ESC_AIR_COUNTER_STRONG,   CHECK_TURN},  // 5
    {22, ESC_AIR_COUNTER_STRONG,   CHECK_TURN},  // 6
};
// Each skipped while its own state is current.
constexpr CommandRule GROUND_EX_SPECIALS[] = {
    {65, ESC_COMMAND_THROW_EX, M, {ESC_COMMAND_THROW_EX}, 0,               EX_COST},  // 1
    {26, ESC_PROJECTILE_EX,    M, {ESC_PROJECTILE_EX},    ESC_OBJ_SHOT_EX, EX_COST},  // 2
    {18, ESC_LAUNCHER_EX,      M, {ESC_LAUNCHER_EX},      0,               EX_COST},  // 3
    {22, ESC_COUNTER_EX,       M, {ESC_COUNTER_EX},       0,               EX_COST},  // 4
};
constexpr CommandRule AIR_EX_SPECIALS[] = {
    {18, ESC_AIR_LAUNCHER_EX, S,          {ESC_AIR_LAUNCHER_EX}, 0, EX_COST},  // 1
    {22, ESC_AIR_COUNTER_EX,  CHECK_TURN, {ESC_AIR_COUNTER_EX},  0, EX_COST},  // 2
};
// clang-format on

bool OnGround(const Fighter* f) { return f->airborne == 0; }

// Air specials, air attacks and the air command normal only above the ceiling,
// with an air special (or air normal) left.
bool AirSpecialLeft(Fighter* f) {
    return f->airborne == 1 && f->pos_y < AIR_ATTACK_CEILING_Y && CanAirMove(f, 0, 0, 0, 1);
}

// The fall's variants from this one on are air-dash falls, not to be guarded out of.
constexpr int32_t AIR_DASH_FALL_VARIANT = 5;

void CheckInAir(Fighter* f, TransitionResult* result) {
    const bool high = f->pos_y < AIR_JUMP_CEILING_Y;
    if (CommandReady(f, CMD_DASH) && high) {
        CheckAirDashCommand(f, result, CMD_DASH, true);
    } else if (CommandReady(f, CMD_BACK_DASH) && high) {
        CheckAirDashCommand(f, result, CMD_BACK_DASH, false);
    } else if (Pressed(f, INPUT_UP) && CanAirMove(f, 1, 0, 0, 0) && high) {
        int32_t jump = STATE_AIR_JUMP_UP;
        if (Held(f, INPUT_FORWARD)) jump = STATE_AIR_JUMP_FORWARD;
        else if (Held(f, INPUT_BACK)) jump = STATE_AIR_JUMP_BACK;
        SetTransitionResult(result, jump, 0, CHECK_TURN);
    } else if (Held(f, INPUT_BACK) && IsUnderThreat(f)) {
        if (CanAirMove(f, 0, 0, 1, 0) && f->state.current == STATE_FALL && f->state.variant < AIR_DASH_FALL_VARIANT) {
            SetTransitionResult(result, 0, STATE_AIR_GUARD, CHECK_VALID);
        }
    } else if (f->state.current == STATE_AIR_GUARD) {
        SetTransitionResult(result, 0, STATE_FALL, CHECK_VALID);
    }
}

// Forward with a button, neither up nor down.
bool ForwardWith(const Fighter* f, int32_t button) {
    return Held(f, INPUT_FORWARD) && !Held(f, INPUT_UP) && !Held(f, INPUT_DOWN) && Pressed(f, button);
}

}  // namespace

// esc's back dash is cut by any direction like a walk.
void esc_CheckGroundMove(Fighter* f, TransitionResult* result) { CheckDashingGroundMove(f, result, 0); }

void esc_CheckJump(Fighter* f, TransitionResult* result) {
    if (OnGround(f)) {
        if (!Held(f, INPUT_UP)) return;
        int32_t jump = STATE_JUMP_UP;
        if (Held(f, INPUT_FORWARD)) jump = STATE_JUMP_FORWARD;
        else if (Held(f, INPUT_BACK)) jump = STATE_JUMP_BACK;
        SetTransitionResult(result, jump, 0, CHECK_SAVE_TURN);
    } else if (f->airborne == 1) {
        CheckInAir(f, result);
    }
}

void esc_CheckForwardA(Fighter* f, TransitionResult* result) {
    if (ForwardWith(f, INPUT_A) && OnGround(f)) SetTransitionResult(result, STATE_COMMAND_NORMAL_1, 0, CHECK_SAVE_TURN);
}

void esc_CheckForwardB(Fighter* f, TransitionResult* result) {
    if (ForwardWith(f, INPUT_B) && OnGround(f)) SetTransitionResult(result, STATE_COMMAND_NORMAL_2, 0, CHECK_SAVE_TURN);
}

void esc_CheckAirForwardB(Fighter* f, TransitionResult* result) {
    // Through pending state B: the jump's variant lives on into the dive.
    if (ForwardWith(f, INPUT_B) && f->airborne == 1 && CanAirMove(f, 0, 0, 1, 0) && f->pos_y < AIR_ATTACK_CEILING_Y) {
        SetTransitionResult(result, 0, STATE_COMMAND_NORMAL_3, CHECK_STOP);
    }
}

void esc_CheckPowerUp(Fighter* f, TransitionResult* result) {
    CheckPowerUpCommand(f, result, POWER_UP_COMMAND, POWER_UP_COST);
}

void esc_CheckSpecial(Fighter* f, TransitionResult* result) {
    if (OnGround(f)) TryCommandRules(f, result, GROUND_SPECIALS);
    else if (AirSpecialLeft(f)) TryCommandRules(f, result, AIR_SPECIALS);
}

void esc_CheckExSpecial(Fighter* f, TransitionResult* result) {
    if (f->power < EX_COST) return;
    if (OnGround(f)) TryCommandRules(f, result, GROUND_EX_SPECIALS);
    else if (AirSpecialLeft(f)) TryCommandRules(f, result, AIR_EX_SPECIALS);
}

void esc_CheckSuper(Fighter* f, TransitionResult* result) {
    const int32_t current = f->state.current;
    if (f->power < SUPER_COST || current == ESC_SUPER || current == ESC_AIR_SUPER || !CommandReady(f, CMD_SUPER) ||
        HasObjectOfKind(f, ESC_OBJ_BURST)) {
        return;
    }
    if (OnGround(f)) {
        SetTransitionResult(result, ESC_SUPER, 0, CHECK_STOP_TURN);
    } else if (f->airborne == 1 && CanAirMove(f, 0, 0, 0, 1)) {
        SetTransitionResult(result, ESC_AIR_SUPER, 0, CHECK_STOP_TURN);
    }
    // The command is spent even when the air test refused it.
    ResetCommandGroup(f, CMD_SUPER);
}
