// mak's own action checks. Each tries its rules in order; the first that holds
// fills the transition result, and a check that fills nothing lets the scan go
// on to the next lower open kind. Moves that leave an object out may not start
// again while it lives.

#include "engine/commands.h"
#include "engine/gauges.h"
#include "engine/objects.h"
#include "engine/transitions.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/mak/mak.h"
#include "shell/input.h"

namespace {

constexpr uint16_t EX_COST = 1000;
constexpr uint16_t SUPER_COST = 3000;
constexpr int32_t CMD_SUPER = 82;  // A, A, forward + B, then C

constexpr int32_t M = CHECK_SAVE_TURN;
constexpr int32_t S = CHECK_STOP_TURN;

// clang-format off
// Commands, with A, B, C: 16..18 down, down-forward, forward; 24..26 forward,
// down, then forward; 30..32 back charged 30 frames, then forward; 33..35 down
// charged 45 frames, then up; 66..68 forward to back through down.
// {command, state A, flags, {not in states}, refused while this object is out}
constexpr CommandRule GROUND_SPECIALS[] = {
    {33, MAK_PROJECTILE_WEAK,         M, {0, 0}, MAK_OBJ_BURST_WEAK},      //  1
    {34, MAK_PROJECTILE_STRONG,       M, {0, 0}, MAK_OBJ_BURST_STRONG},    //  2
    {35, MAK_PROJECTILE_STRONG,       M, {0, 0}, MAK_OBJ_BURST_STRONG},    //  3
    {30, MAK_LEAP_GRAB_WEAK,          M, {0, 0}},                          //  4
    {31, MAK_LEAP_GRAB_STRONG,        M, {0, 0}},                          //  5
    {32, MAK_LEAP_GRAB_STRONG,        M, {0, 0}},                          //  6
    {24, MAK_LEAP_STRIKE_WEAK,        M, {0, 0}},                          //  7
    {25, MAK_LEAP_STRIKE_STRONG,      M, {0, 0}},                          //  8
    {26, MAK_LEAP_STRIKE_STRONG,      M, {0, 0}},                          //  9
    {16, MAK_SPECIAL_DASH_WEAK,       M, {0, 0}},                          // 10
    {17, MAK_SPECIAL_DASH_STRONG,     M, {0, 0}},                          // 11
    {18, MAK_SPECIAL_DASH_STRONG,     M, {0, 0}},                          // 12
    {66, MAK_COMMAND_THROW_WEAK,      M, {0, 0}},                          // 13
    {67, MAK_COMMAND_THROW_STRONG,    M, {0, 0}},                          // 14
    {68, MAK_COMMAND_THROW_STRONG,    M, {0, 0}},                          // 15
};
constexpr CommandRule AIR_SPECIALS[] = {
    {30, MAK_AIR_GRAB_WEAK,           S, {0, 0}},                          // 1
    {31, MAK_AIR_GRAB_STRONG,         S, {0, 0}},                          // 2
    {32, MAK_AIR_GRAB_STRONG,         S, {0, 0}},                          // 3
    {16, MAK_AIR_SPECIAL_DASH_WEAK,   S, {0, 0}},                          // 4
    {17, MAK_AIR_SPECIAL_DASH_STRONG, S, {0, 0}},                          // 5
    {18, MAK_AIR_SPECIAL_DASH_STRONG, S, {0, 0}},                          // 6
};
constexpr CommandRule GROUND_EX_SPECIALS[] = {
    {35, MAK_PROJECTILE_EX,    M, {MAK_PROJECTILE_EX, 0}, MAK_OBJ_BURST_EX},                                        // 1
    {32, MAK_RISING_STRIKE_EX, M, {MAK_RISING_STRIKE_EX, MAK_AIR_RISING_STRIKE_EX}},                                // 2
    {26, MAK_LEAP_STRIKE_EX,   M, {MAK_LEAP_STRIKE_EX, 0}},                                                         // 3
    {18, MAK_SPECIAL_DASH_EX,  M, {MAK_SPECIAL_DASH_EX, MAK_AIR_SPECIAL_DASH_EX}},                                  // 4
    {68, MAK_COMMAND_THROW_EX, M, {MAK_COMMAND_THROW_EX, 0}, MAK_OBJ_FIGURE, 0, MAK_OBJ_FIGURE_HELD},               // 5
};
constexpr CommandRule AIR_EX_SPECIALS[] = {
    {32, MAK_AIR_RISING_STRIKE_EX, S, {MAK_RISING_STRIKE_EX, MAK_AIR_RISING_STRIKE_EX}},                            // 1
    {18, MAK_AIR_SPECIAL_DASH_EX,  S, {MAK_SPECIAL_DASH_EX, MAK_AIR_SPECIAL_DASH_EX}},                              // 2
};
// clang-format on

bool OnGround(const Fighter* f) { return f->airborne == 0; }
bool InAir(const Fighter* f) { return f->airborne == 1; }

// In the air, high enough, with the air special left.
bool AirSpecialAllowed(Fighter* f) { return InAir(f) && f->pos_y < AIR_ATTACK_CEILING_Y && CanAirMove(f, 0, 0, 0, 1); }

// The dives: down with neither side, the button, high enough with an air normal left.
void CheckAirDown(Fighter* f, TransitionResult* result, int32_t button, int32_t dive) {
    if (Held(f, INPUT_DOWN) && !Held(f, INPUT_LEFT) && !Held(f, INPUT_RIGHT) && Pressed(f, button) && InAir(f) &&
        CanAirMove(f, 0, 0, 1, 0) && f->pos_y < AIR_ATTACK_CEILING_Y) {
        SetTransitionResult(result, 0, dive, CHECK_STOP);
    }
}

}  // namespace

void mak_CheckGroundMove(Fighter* f, TransitionResult* result) { CheckAbsorbGroundMove(f, result); }

void mak_CheckJump(Fighter* f, TransitionResult* result) { CheckAbsorbJump(f, result); }

void mak_CheckForwardA(Fighter* f, TransitionResult* result) {
    if (Held(f, INPUT_FORWARD) && !Held(f, INPUT_UP) && !Held(f, INPUT_DOWN) && Pressed(f, INPUT_A) && OnGround(f) &&
        !HasObjectOfKind(f, MAK_OBJ_THROWN)) {
        SetTransitionResult(result, STATE_COMMAND_NORMAL_1, 0, M);
    }
}

// Through pending state B: the dive keeps the jump's variant.
void mak_CheckAirDownB(Fighter* f, TransitionResult* result) {
    CheckAirDown(f, result, INPUT_B, STATE_COMMAND_NORMAL_2);
}

void mak_CheckAirDownC(Fighter* f, TransitionResult* result) {
    CheckAirDown(f, result, INPUT_C, STATE_COMMAND_NORMAL_3);
}

void mak_CheckPowerUp(Fighter* f, TransitionResult* result) {
    // The power is paid by the power-up state itself, on its 14th frame.
    CheckPowerUpCommand(f, result, POWER_UP_COMMAND_DOWN, MAK_POWER_UP_COST);
}

void mak_CheckSpecial(Fighter* f, TransitionResult* result) {
    if (OnGround(f)) TryCommandRules(f, result, GROUND_SPECIALS);
    else if (AirSpecialAllowed(f)) TryCommandRules(f, result, AIR_SPECIALS);
}

// The EX states spend the power themselves.
void mak_CheckExSpecial(Fighter* f, TransitionResult* result) {
    if (f->power < EX_COST) return;
    if (OnGround(f)) TryCommandRules(f, result, GROUND_EX_SPECIALS);
    else if (AirSpecialAllowed(f)) TryCommandRules(f, result, AIR_EX_SPECIALS);
}

void mak_CheckSuper(Fighter* f, TransitionResult* result) {
    if (OnGround(f) && f->power >= SUPER_COST && f->state.current != STATE_SUPER_1 && CommandReady(f, CMD_SUPER) &&
        !HasObjectOfKind(f, MAK_OBJ_SUPER)) {
        SetTransitionResult(result, STATE_SUPER_1, 0, M);
        ResetCommandGroup(f, CMD_SUPER);
    }
}
