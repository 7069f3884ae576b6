// mar's own action checks. Each tries its rules in order; the first that holds
// fills the transition result, and a check that fills nothing lets the scan go
// on to the next lower open kind. Moves that leave an object out may not start
// again while it lives.

#include "engine/action_checks.h"
#include "engine/commands.h"
#include "engine/gauges.h"
#include "engine/objects.h"
#include "engine/transitions.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/mar/mar.h"
#include "shell/input.h"

namespace {

constexpr uint16_t EX_COST = 1000;
constexpr uint16_t SUPER_COST = 3000;

// Motion commands mar reads (directions toward the opponent).
constexpr int32_t CMD_DASH = 0;       // forward, neutral, forward
constexpr int32_t CMD_BACK_DASH = 5;  // back, neutral, back
constexpr int32_t CMD_SUPER = 65;     // back to forward through down + C

constexpr int32_t M = CHECK_SAVE_TURN;
constexpr int32_t S = CHECK_STOP_TURN;
constexpr int32_t P = CHECK_STOP;
constexpr int32_t T = CHECK_TURN;
constexpr int32_t V = CHECK_VALID;

// clang-format off
// Commands, with A, B, C: 16..18 down, down-forward, forward; 20..22 down,
// down-back, back; 24..26 forward, down, down-forward; 30..32 back charged
// 30 frames, then forward; 66..68 forward to back through down.
// {command, state A, flags, {not in states}, refused while this object is out}
constexpr CommandRule GROUND_SPECIALS[] = {
    {30, MAR_RUSH_WEAK,            M, {0, 0}},                              //  1
    {31, MAR_RUSH_STRONG,          M, {0, 0}},                              //  2
    {32, MAR_RUSH_STRONG,          M, {0, 0}},                              //  3
    {24, MAR_HIGH_BLAST_WEAK,      M, {0, 0}, MAR_OBJ_HIGH_BLAST_WEAK},     //  4
    {25, MAR_HIGH_BLAST_STRONG,    M, {0, 0}, MAR_OBJ_HIGH_BLAST_STRONG},   //  5
    {26, MAR_HIGH_BLAST_STRONG,    M, {0, 0}, MAR_OBJ_HIGH_BLAST_STRONG},   //  6
    {16, MAR_BLAST_WEAK,           M, {0, 0}, MAR_OBJ_BLAST_WEAK},          //  7
    {17, MAR_BLAST_STRONG,         M, {0, 0}, MAR_OBJ_BLAST_STRONG},        //  8
    {18, MAR_BLAST_STRONG,         M, {0, 0}, MAR_OBJ_BLAST_STRONG},        //  9
    {66, MAR_COMMAND_THROW_WEAK,   M, {0, 0}},                              // 10
    {67, MAR_COMMAND_THROW_STRONG, M, {0, 0}},                              // 11
    {68, MAR_COMMAND_THROW_STRONG, M, {0, 0}},                              // 12
    {20, MAR_SPIN_WEAK,            M, {0, 0}},                              // 13
    {21, MAR_SPIN_STRONG,          M, {0, 0}},                              // 14
    {22, MAR_SPIN_STRONG,          M, {0, 0}},                              // 15
};
constexpr CommandRule AIR_SPECIALS[] = {
    {20, MAR_AIR_SPIN_WEAK,        P, {0, 0}},                              // 1
    {21, MAR_AIR_SPIN_STRONG,      P, {0, 0}},                              // 2
    {22, MAR_AIR_SPIN_STRONG,      P, {0, 0}},                              // 3
};
constexpr CommandRule GROUND_EX_SPECIALS[] = {
    {32, MAR_RUSH_EX,              M, {MAR_RUSH_EX, 0}},                                 // 1
    {26, MAR_HIGH_BLAST_EX,        M, {MAR_HIGH_BLAST_EX, 0}, MAR_OBJ_HIGH_BLAST_EX},    // 2
    {18, MAR_BLAST_EX,             M, {MAR_BLAST_EX, 0}, MAR_OBJ_BLAST_EX},              // 3
    {68, MAR_COMMAND_THROW_EX,     M, {MAR_COMMAND_THROW_EX, 0}},                        // 4
    {22, MAR_SPIN_EX,              M, {MAR_SPIN_EX, 0}},                                 // 5
};
constexpr CommandRule AIR_EX_SPECIALS[] = {
    {22, MAR_AIR_SPIN_EX,          P, {MAR_AIR_SPIN_EX, 0}},                             // 1
};
// clang-format on

bool OnGround(const Fighter* f) { return f->airborne == 0; }
bool InAir(const Fighter* f) { return f->airborne == 1; }
bool FacingOpponent(const Fighter* f) { return f->facing == f->opponent_side; }
bool InFallOrAirGuard(const Fighter* f) {
    return f->state.current == STATE_FALL || f->state.current == STATE_AIR_GUARD;
}

bool AirSpecialAllowed(Fighter* f) { return InAir(f) && f->pos_y < AIR_ATTACK_CEILING_Y && CanAirMove(f, 0, 0, 0, 1); }

void Fire(Fighter* f, TransitionResult* result, int32_t state, int32_t flags, int32_t command) {
    SetTransitionResult(result, state, 0, flags);
    ResetCommandGroup(f, command);
}

// An air dash toward the opponent when facing it, the other way otherwise.
void CheckAirDash(Fighter* f, TransitionResult* result, int32_t command, int32_t facing_state, int32_t away_state) {
    if (InFallOrAirGuard(f) && CanAirMove(f, 0, 1, 0, 0)) {
        Fire(f, result, FacingOpponent(f) ? facing_state : away_state, P, command);
    }
}

}  // namespace

void mar_CheckMove(Fighter* f, TransitionResult* result) { CheckAbsorbGroundMove(f, result); }

void mar_CheckJump(Fighter* f, TransitionResult* result) {
    if (Held(f, INPUT_UP) && OnGround(f)) {
        SetTransitionResult(result, JumpByDirection(f, STATE_JUMP_UP, STATE_JUMP_FORWARD, STATE_JUMP_BACK), 0, M);
        return;
    }
    if (!InAir(f)) return;
    const bool high = f->pos_y < AIR_JUMP_CEILING_Y;
    if (CommandReady(f, CMD_DASH) && high) {
        CheckAirDash(f, result, CMD_DASH, STATE_AIR_DASH, STATE_AIR_BACK_DASH);
    } else if (CommandReady(f, CMD_BACK_DASH) && high) {
        CheckAirDash(f, result, CMD_BACK_DASH, STATE_AIR_BACK_DASH, STATE_AIR_DASH);
    } else if (CheckAirAbsorbCommand(f, result)) {
    } else if (Pressed(f, INPUT_UP) && CanAirMove(f, 1, 0, 0, 0) && high) {
        SetTransitionResult(result, JumpByDirection(f, STATE_AIR_JUMP_UP, STATE_AIR_JUMP_FORWARD, STATE_AIR_JUMP_BACK),
                            0, T);
    } else if (Held(f, INPUT_BACK) && IsUnderThreat(f)) {
        // Air guard through pending state B keeps the fall's variant.
        if (f->state.current == STATE_FALL && CanAirMove(f, 0, 0, 1, 0)) {
            SetTransitionResult(result, 0, STATE_AIR_GUARD, V);
        }
    } else if (f->state.current == STATE_AIR_GUARD) {
        SetTransitionResult(result, 0, STATE_FALL, V);
    }
}

void mar_CheckCrouchB(Fighter* f, TransitionResult* result) {
    if (Pressed(f, INPUT_B) && OnGround(f) && Held(f, INPUT_DOWN) && !HasObjectOfKind(f, MAR_OBJ_CROUCH_BURST)) {
        SetTransitionResult(result, STATE_CROUCH_B, 0, M);
    }
}

void mar_CheckCommandNormal1(Fighter* f, TransitionResult* result) {
    if (Pressed(f, INPUT_C) && OnGround(f) && Held(f, INPUT_BACK) && !Held(f, INPUT_UP) && !Held(f, INPUT_DOWN) &&
        !HasObjectOfKind(f, MAR_OBJ_COMMAND_SHOT) && !HasObjectOfKind(f, MAR_OBJ_SHOT_FALLING)) {
        SetTransitionResult(result, STATE_COMMAND_NORMAL_1, 0, M);
    }
}

void mar_CheckPowerUp(Fighter* f, TransitionResult* result) {
    // The power is paid by the power-up state itself, on its first frame.
    CheckPowerUpCommand(f, result, POWER_UP_COMMAND_DOWN, MAR_POWER_UP_COST);
}

void mar_CheckSpecial(Fighter* f, TransitionResult* result) {
    if (OnGround(f)) TryCommandRules(f, result, GROUND_SPECIALS);
    else if (AirSpecialAllowed(f)) TryCommandRules(f, result, AIR_SPECIALS);
}

// The EX states spend the power themselves.
void mar_CheckExSpecial(Fighter* f, TransitionResult* result) {
    if (f->power < EX_COST) return;
    if (OnGround(f)) TryCommandRules(f, result, GROUND_EX_SPECIALS);
    else if (AirSpecialAllowed(f)) TryCommandRules(f, result, AIR_EX_SPECIALS);
}

void mar_CheckSuper(Fighter* f, TransitionResult* result) {
    if (OnGround(f) && f->power >= SUPER_COST && f->state.current != STATE_SUPER_1 && CommandReady(f, CMD_SUPER) &&
        !HasObjectOfKind(f, MAR_OBJ_SUPER_SHOT) && !HasObjectOfKind(f, MAR_OBJ_SUPER_BURST)) {
        Fire(f, result, STATE_SUPER_1, M, CMD_SUPER);
    }
}
