// see's own action checks. Its specials come in no regular triplets: each
// command has its own row below, and several are refused while an object
// they place is still on the field.

#include "engine/action_checks.h"
#include "engine/commands.h"
#include "engine/gauges.h"
#include "engine/transitions.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/see/see.h"
#include "shell/input.h"

namespace {

constexpr uint16_t SUPER_COST = 3000;

// Motion commands see reads (directions toward the opponent).
constexpr int32_t CMD_SUPER = 86;  // forward, down-forward, down, down-back, back, forward + C

constexpr int32_t M = CHECK_SAVE_TURN;  // the motion runs on into the special
constexpr int32_t S = CHECK_STOP_TURN;

// clang-format off
// Commands, with A, B, C: 16..18 down, down-forward, forward; 20..22 down,
// down-back, back; 24..26 forward, down, down-forward; 36..38 down,
// down-forward, forward, up-forward; 66..68 forward to back through down.
// {command, state A, flags, {not in states}, refused while this object is out, power}
constexpr CommandRule GROUND_SPECIALS[] = {
    {24, SEE_RISING_STRIKE_WEAK,   M, {0, 0}, 0, 0},                           //  1
    {25, SEE_RISING_STRIKE_STRONG, M, {0, 0}, 0, 0},                           //  2
    {26, SEE_RISING_STRIKE_STRONG, M, {0, 0}, 0, 0},                           //  3
    {36, SEE_ERUPTION_WEAK,        M, {0, 0}, SEE_OBJECT_ERUPTION, 0},         //  4
    {37, SEE_ERUPTION_STRONG,      M, {0, 0}, SEE_OBJECT_ERUPTION_STRONG, 0},  //  5
    {38, SEE_ERUPTION_STRONG,      M, {0, 0}, SEE_OBJECT_ERUPTION_STRONG, 0},  //  6
    {16, SEE_DASH_STRIKE_WEAK,     M, {0, 0}, 0, 0},                           //  7
    {17, SEE_DASH_STRIKE_STRONG,   M, {0, 0}, 0, 0},                           //  8
    {18, SEE_DASH_STRIKE_STRONG,   M, {0, 0}, 0, 0},                           //  9
    {66, SEE_SLIDE_WEAK,           M, {0, 0}, 0, 0},                           // 10
    {67, SEE_SLIDE_STRONG,         M, {0, 0}, 0, 0},                           // 11
    {68, SEE_SLIDE_STRONG,         M, {0, 0}, 0, 0},                           // 12
    {20, SEE_SHOT,                 M, {0, 0}, SEE_OBJECT_SHOT, 0},             // 13
    {21, SEE_BURST,                M, {0, 0}, 0, 0},                           // 14
    {22, SEE_BURST,                M, {0, 0}, 0, 0},                           // 15
};
constexpr CommandRule AIR_SPECIALS[] = {
    {16, SEE_AIR_STRIKE_WEAK,      S, {0, 0}, 0, 0},                           // 1
    {17, SEE_AIR_STRIKE_STRONG,    S, {0, 0}, 0, 0},                           // 2
    {18, SEE_AIR_STRIKE_STRONG,    S, {0, 0}, 0, 0},                           // 3
};
// A line short of power or in its own state passes on to the next; the EX
// states spend the power themselves.
constexpr CommandRule GROUND_EX_SPECIALS[] = {
    {26, SEE_RISING_STRIKE_EX,     M, {SEE_RISING_STRIKE_EX, 0}, 0, 1000},                       // 1
    {38, SEE_ERUPTION_EX,          M, {SEE_ERUPTION_EX, 0},      SEE_OBJECT_ERUPTION_EX, 1000},  // 2
    {18, SEE_DASH_STRIKE_EX,       M, {SEE_DASH_STRIKE_EX, 0},   0, 2000},                       // 3
    {22, SEE_BURST_EX,             M, {SEE_BURST_EX, 0},         SEE_OBJECT_BURST_EX, 1000},     // 4
};
constexpr CommandRule AIR_EX_SPECIALS[] = {
    {18, SEE_AIR_STRIKE_EX,        S, {SEE_AIR_STRIKE_EX, 0},    0, 1000},                       // 1
};
// clang-format on

bool OnGround(const Fighter* f) { return f->airborne == 0; }

bool AirSpecialAllowed(Fighter* f) {
    return f->airborne == 1 && f->pos_y < AIR_ATTACK_CEILING_Y && CanAirMove(f, 0, 0, 0, 1);
}

bool NoVerticalHeld(const Fighter* f) { return !Held(f, INPUT_UP) && !Held(f, INPUT_DOWN); }

bool Neutral(const Fighter* f) { return !Held(f, INPUT_DOWN) && !Held(f, INPUT_FORWARD) && !Held(f, INPUT_BACK); }

// The air guard's fall rows: a variant past them (none of see's) never guards.
constexpr int32_t FALL_VARIANTS = 5;

}  // namespace

void see_CheckMove(Fighter* f, TransitionResult* result) {
    // see walks, crouches, guards, dashes and poses as the shared ground-move
    // check has it, but a turn is not turned again: with the stick at neutral
    // it stands, and a crouching turn waits for its own end.
    CheckGroundMove(f, result);
    const int32_t current = f->state.current;
    if (current == STATE_TURN && Neutral(f) && (result->flags == 0 || result->state_a == STATE_TURN)) {
        SetTransitionResult(result, STATE_STAND, 0, CHECK_SAVE_TURN);
    } else if (current == STATE_CROUCH_TURN && result->state_a == STATE_STAND) {
        SetTransitionResult(result, 0, 0, 0);
    }
}

void see_CheckJump(Fighter* f, TransitionResult* result) {
    CheckJumpAndAirGuard(f, result);
    if (result->state_b == STATE_AIR_GUARD && f->state.variant >= FALL_VARIANTS) SetTransitionResult(result, 0, 0, 0);
}

void see_CheckCommandNormal1(Fighter* f, TransitionResult* result) {
    if (Pressed(f, INPUT_A) && OnGround(f) && Held(f, INPUT_FORWARD) && NoVerticalHeld(f)) {
        SetTransitionResult(result, STATE_COMMAND_NORMAL_1, 0, CHECK_SAVE_TURN);
    }
}

// Forward + C: see's own C strike, which makes a throw attempt of its own.
void see_CheckCommandNormal2(Fighter* f, TransitionResult* result) {
    if (Pressed(f, INPUT_C) && OnGround(f) && Held(f, INPUT_FORWARD) && NoVerticalHeld(f)) {
        SetTransitionResult(result, STATE_COMMAND_NORMAL_2, 0, CHECK_SAVE_TURN);
    }
}

void see_CheckPowerUp(Fighter* f, TransitionResult* result) {
    // The power is paid by the power-up state itself, on its first frame.
    CheckPowerUpCommand(f, result, POWER_UP_COMMAND, SEE_POWER_UP_COST);
}

// The first ready command of the list decides, even when its object refuses it.
void see_CheckSpecial(Fighter* f, TransitionResult* result) {
    if (OnGround(f)) TryCommandRules(f, result, GROUND_SPECIALS);
    else if (AirSpecialAllowed(f)) TryCommandRules(f, result, AIR_SPECIALS);
}

void see_CheckExSpecial(Fighter* f, TransitionResult* result) {
    if (OnGround(f)) TryCommandRules(f, result, GROUND_EX_SPECIALS);
    else if (AirSpecialAllowed(f)) TryCommandRules(f, result, AIR_EX_SPECIALS);
}

void see_CheckSuper(Fighter* f, TransitionResult* result) {
    if (OnGround(f) && f->power >= SUPER_COST && f->state.current != SEE_GRAB_SUPER && CommandReady(f, CMD_SUPER)) {
        SetTransitionResult(result, SEE_GRAB_SUPER, 0, CHECK_STOP_TURN);
        ResetCommandGroup(f, CMD_SUPER);
    }
}
