// dem's own action checks. Each tries its rules in order; the first that holds
// fills the transition result, and a check that fills nothing lets the scan go
// on to the next lower open kind. A summon is refused while its figure (latch
// 21) is out, the strong summon while the giant is, the EX one while its orbs are.

#include "engine/action_checks.h"
#include "engine/commands.h"
#include "engine/gauges.h"
#include "engine/objects.h"
#include "engine/transitions.h"
#include "fighters/dem/dem.h"
#include "fighters/kit/fighter_kit.h"
#include "shell/input.h"

namespace {

constexpr int32_t CMD_DASH = 0;       // forward, neutral, forward
constexpr int32_t CMD_BACK_DASH = 5;  // back, neutral, back
constexpr int32_t CMD_SUPER = 68;     // forward to back through down + C

constexpr int32_t M = CHECK_SAVE_TURN;
constexpr int32_t V = CHECK_TURN;

// clang-format off
// Commands, with A, B, C: 16..18 down, down-forward, forward; 20..22 down,
// down-back, back; 24..26 forward, down, down-forward; 27..29 back, down,
// down-back.
// {command, state A, flags, {not in states}, refused while this object is out,
//  power, last blocking kind, skipped while this latch is set}
constexpr CommandRule GROUND_SPECIALS[] = {
    {24, DEM_RISING_WEAK,   M},                                                          //  1
    {25, DEM_RISING_STRONG, M},                                                          //  2
    {26, DEM_RISING_STRONG, M},                                                          //  3
    {16, DEM_SUMMON_WEAK,   M, {0, 0}, 0,             0, 0, DEM_FLAG_FIGURE},            //  4
    {17, DEM_SUMMON_STRONG, M, {0, 0}, DEM_OBJ_GIANT, 0, 0, DEM_FLAG_FIGURE},            //  5
    {18, DEM_SUMMON_STRONG, M, {0, 0}, DEM_OBJ_GIANT, 0, 0, DEM_FLAG_FIGURE},            //  6
    {27, DEM_PHANTOM_WEAK,  M},                                                          //  7
    {28, DEM_PHANTOM_STRONG, M},                                                         //  8
    {29, DEM_PHANTOM_STRONG, M},                                                         //  9
    {20, DEM_LEAP_WEAK,     M},                                                          // 10
    {21, DEM_LEAP_STRONG,   M},                                                          // 11
    {22, DEM_LEAP_STRONG,   M},                                                          // 12
};
// In the air the state spends the air special itself.
constexpr CommandRule AIR_SPECIALS[] = {
    {24, DEM_AIR_RISING_WEAK,   V},                                                      // 1
    {25, DEM_AIR_RISING_STRONG, V},                                                      // 2
    {26, DEM_AIR_RISING_STRONG, V},                                                      // 3
};
// The EX states spend the power themselves.
constexpr CommandRule GROUND_EX_SPECIALS[] = {
    {26, DEM_RISING_EX,  M, {DEM_RISING_EX, 0}},                                         // 1
    {18, DEM_SUMMON_EX,  M, {DEM_SUMMON_EX, 0}, DEM_OBJ_ORB, 0, DEM_OBJ_ORB_FLASH,
         DEM_FLAG_FIGURE},                                                               // 2
    {29, DEM_PHANTOM_EX, M, {DEM_PHANTOM_EX, 0}},                                        // 3
    {22, DEM_LEAP_EX,    M, {DEM_LEAP_EX, 0}},                                           // 4
};
constexpr CommandRule AIR_EX_SPECIALS[] = {
    {26, DEM_AIR_RISING_EX, V, {DEM_AIR_RISING_EX, 0}},                                  // 1
};
// clang-format on

bool OnGround(const Fighter* f) { return f->airborne == 0; }
bool InAir(const Fighter* f) { return f->airborne == 1; }
bool AirSpecialAllowed(Fighter* f) { return InAir(f) && f->pos_y < AIR_ATTACK_CEILING_Y && CanAirMove(f, 0, 0, 0, 1); }
bool FacingOpponent(const Fighter* f) { return f->facing == f->opponent_side; }

void Give(TransitionResult* result, int32_t state, int32_t flags) { SetTransitionResult(result, state, 0, flags); }

// The air dash of a command: toward the opponent or away by the command's
// direction. The command ends the jump check whether a dash was left or not.
void AirDash(Fighter* f, TransitionResult* result, int32_t command, bool command_forward) {
    const int32_t current = f->state.current;
    if ((current != STATE_FALL && current != STATE_AIR_GUARD) || !CanAirMove(f, 0, 1, 0, 0)) return;
    const bool toward = command_forward == FacingOpponent(f);
    Give(result, toward ? STATE_AIR_DASH : STATE_AIR_BACK_DASH, CHECK_STOP);
    ResetCommandGroup(f, command);
}

}  // namespace

void dem_CheckGroundMove(Fighter* f, TransitionResult* result) {
    const int32_t current = f->state.current;
    if (RoundDecidedLongAgo()) {
        Give(result, STATE_WIN, CHECK_STOP_TURN);
        return;
    }
    // A dash command while already in that dash gives nothing, and no lower rule.
    if (CommandReady(f, CMD_DASH)) {
        if (current != STATE_DASH) {
            Give(result, STATE_DASH, CHECK_STOP_TURN);
            ResetCommandGroup(f, CMD_DASH);
        }
        return;
    }
    if (CommandReady(f, CMD_BACK_DASH)) {
        if (current != STATE_BACK_DASH) {
            Give(result, STATE_BACK_DASH, CHECK_STOP_TURN);
            ResetCommandGroup(f, CMD_BACK_DASH);
        }
        return;
    }
    if (Held(f, INPUT_DOWN)) {
        if (current == STATE_DASH) Give(result, STATE_DASH_STOP, M);
        else if (Held(f, INPUT_BACK) && IsUnderThreat(f)) {
            if (current != STATE_CROUCH_GUARD) Give(result, STATE_CROUCH_GUARD, M);
        } else if (current != STATE_CROUCH_DOWN && current != STATE_CROUCH && current != STATE_CROUCH_TURN) {
            Give(result, STATE_CROUCH_DOWN, M);
        } else if (current == STATE_CROUCH && !FacingOpponent(f)) {
            Give(result, STATE_CROUCH_TURN, M);
        }
        return;
    }
    if (Held(f, INPUT_FORWARD)) {
        if (current != STATE_WALK_FORWARD && current != STATE_DASH) Give(result, STATE_WALK_FORWARD, M);
        return;
    }
    if (Held(f, INPUT_BACK)) {
        // Back while dashing away from the opponent keeps the dash.
        if (current == STATE_DASH && !FacingOpponent(f)) return;
        if (IsUnderThreat(f)) {
            if (current != STATE_STAND_GUARD) Give(result, STATE_STAND_GUARD, M);
        } else if (current != STATE_WALK_BACK) {
            Give(result, STATE_WALK_BACK, M);
        }
        return;
    }
    if (current != STATE_STAND && current != STATE_TURN && current != STATE_STAND_UP && current != STATE_LAND) {
        if (current == STATE_DASH) Give(result, STATE_DASH_STOP, M);
        else if (current == STATE_CROUCH) Give(result, STATE_STAND_UP, M);
        else Give(result, STATE_STAND, M);
    } else if (current == STATE_STAND && !FacingOpponent(f)) {
        Give(result, STATE_TURN, M);
    }
}

void dem_CheckJump(Fighter* f, TransitionResult* result) {
    if (Held(f, INPUT_UP) && OnGround(f)) {
        if (Held(f, INPUT_FORWARD)) Give(result, STATE_JUMP_FORWARD, M);
        else if (Held(f, INPUT_BACK)) Give(result, STATE_JUMP_BACK, M);
        else Give(result, STATE_JUMP_UP, M);
        return;
    }
    if (!InAir(f)) return;
    const int32_t current = f->state.current;
    const bool high = f->pos_y < AIR_JUMP_CEILING_Y;
    if (CommandReady(f, CMD_DASH) && high) {
        AirDash(f, result, CMD_DASH, true);
    } else if (CommandReady(f, CMD_BACK_DASH) && high) {
        AirDash(f, result, CMD_BACK_DASH, false);
    } else if (Pressed(f, INPUT_UP) && CanAirMove(f, 1, 0, 0, 0) && high) {
        if (Held(f, INPUT_FORWARD)) Give(result, STATE_AIR_JUMP_FORWARD, V);
        else if (Held(f, INPUT_BACK)) Give(result, STATE_AIR_JUMP_BACK, V);
        else Give(result, STATE_AIR_JUMP_UP, V);
    } else if (Held(f, INPUT_BACK) && IsUnderThreat(f)) {
        // Through pending state B: the fall's variant and motion stay.
        if (current == STATE_FALL && CanAirMove(f, 0, 0, 1, 0))
            SetTransitionResult(result, 0, STATE_AIR_GUARD, CHECK_VALID);
    } else if (current == STATE_AIR_GUARD) {
        SetTransitionResult(result, 0, STATE_FALL, CHECK_VALID);
    }
}

void dem_CheckCommandNormal1(Fighter* f, TransitionResult* result) {
    if (Pressed(f, INPUT_B) && OnGround(f) && Held(f, INPUT_FORWARD) && !Held(f, INPUT_UP) && !Held(f, INPUT_DOWN)) {
        Give(result, STATE_COMMAND_NORMAL_1, M);
    }
}

void dem_CheckCommandNormal2(Fighter* f, TransitionResult* result) {
    if (Pressed(f, INPUT_B) && OnGround(f) && Held(f, INPUT_FORWARD) && Held(f, INPUT_DOWN) && !Held(f, INPUT_UP)) {
        Give(result, STATE_COMMAND_NORMAL_2, M);
    }
}

void dem_CheckCommandNormal3(Fighter* f, TransitionResult* result) {
    if (Pressed(f, INPUT_C) && InAir(f) && CanAirMove(f, 0, 0, 1, 0) && f->pos_y < AIR_ATTACK_CEILING_Y &&
        !Held(f, INPUT_FORWARD) && !Held(f, INPUT_BACK) && Held(f, INPUT_DOWN)) {
        Give(result, STATE_COMMAND_NORMAL_3, CHECK_STOP);
    }
}

void dem_CheckButtonD(Fighter* f, TransitionResult* result) {
    // dem reads no flag byte here: the heal is refused only while a power-up runs.
    if (!Held(f, INPUT_NEUTRAL) || !Pressed(f, INPUT_D) || !OnGround(f)) return;
    if (f->state.current == STATE_HEAL) SetTransitionResult(result, 0, STATE_HEAL_END, CHECK_STOP);
    else if (f->power_up_mode == POWER_UP_NONE) Give(result, STATE_HEAL, CHECK_STOP_TURN);
}

void dem_CheckPowerUp(Fighter* f, TransitionResult* result) {
    // The power is paid by the power-up state itself, on its fifth frame.
    CheckPowerUpCommand(f, result, POWER_UP_COMMAND, DEM_POWER_UP_COST);
}

void dem_CheckSpecial(Fighter* f, TransitionResult* result) {
    if (OnGround(f)) TryCommandRules(f, result, GROUND_SPECIALS);
    else if (AirSpecialAllowed(f)) TryCommandRules(f, result, AIR_SPECIALS);
}

void dem_CheckExSpecial(Fighter* f, TransitionResult* result) {
    if (f->power < DEM_EX_COST) return;
    if (OnGround(f)) TryCommandRules(f, result, GROUND_EX_SPECIALS);
    else if (AirSpecialAllowed(f)) TryCommandRules(f, result, AIR_EX_SPECIALS);
}

void dem_CheckSuper(Fighter* f, TransitionResult* result) {
    if (OnGround(f) && f->power >= DEM_SUPER_COST && CommandReady(f, CMD_SUPER) && f->state.current != STATE_SUPER_1) {
        Give(result, STATE_SUPER_1, M);
        ResetCommandGroup(f, CMD_SUPER);
    }
}
