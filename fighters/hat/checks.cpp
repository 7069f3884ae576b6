// hat's own action checks. Each tries its rules in order; the first that holds
// fills the transition result, and a check that fills nothing lets the scan
// go on to the next lower open kind.

#include "engine/commands.h"
#include "engine/gauges.h"
#include "engine/objects.h"
#include "engine/transitions.h"
#include "fighters/hat/hat.h"
#include "fighters/kit/fighter_kit.h"
#include "shell/input.h"

namespace {

constexpr uint16_t EX_COST = 1000;
constexpr uint16_t EX_BREAKER_COST = 2000;  // the breaker's EX throws for eight hits
constexpr uint16_t SUPER_COST = 3000;

// Motion commands hat reads (directions relative to the opponent).
constexpr int32_t CMD_DASH = 0;         // forward, forward
constexpr int32_t CMD_BACK_DASH = 5;    // back, back
constexpr int32_t CMD_SUPER = 68;       // forward, down-forward, down, down-back, back + C
constexpr int32_t CMD_AIR_GRAB_C = 29;  // back, down, down-back + C: the EX air grab

// clang-format off
// Ground specials, in the order they are tried.
// {command, state A, flags, {not in states}, object that must be gone, power}
constexpr CommandRule GROUND_SPECIALS[] = {
    {16, HAT_RUSH_WEAK,      CHECK_SAVE_TURN},                       //  1 rush weak        down, down-forward, forward + A
    {17, HAT_RUSH_STRONG,    CHECK_SAVE_TURN},                       //  2 rush strong      + B
    {18, HAT_RUSH_STRONG,    CHECK_SAVE_TURN},                       //  3                  + C (the EX is kind 18's)
    {27, HAT_GRAB_WEAK,      CHECK_SAVE_TURN},                       //  4 grab weak        back, down, down-back + A
    {28, HAT_GRAB_STRONG,    CHECK_SAVE_TURN},                       //  5 grab strong      + B
    {29, HAT_GRAB_STRONG,    CHECK_SAVE_TURN},                       //  6                  + C
    {20, HAT_BREAKER_WEAK,   CHECK_SAVE_TURN},                       //  7 breaker weak     down, down-back, back + A
    {21, HAT_BREAKER_STRONG, CHECK_SAVE_TURN},                       //  8 breaker strong   + B
    {22, HAT_BREAKER_STRONG, CHECK_SAVE_TURN},                       //  9                  + C
    {10, HAT_BURST_A,        CHECK_SAVE_TURN, {}, HAT_OBJ_BURST_A},  // 10 burst A          down, neutral, down + A
    {11, HAT_BURST_B,        CHECK_SAVE_TURN, {}, HAT_OBJ_BURST_B},  // 11 burst B          + B
    {12, HAT_BURST_C,        CHECK_SAVE_TURN, {}, HAT_OBJ_BURST_C},  // 12 burst C          + C
};

// Air specials: the air grabs turn hat about and drop its motion, the air
// bursts keep the jump going.
constexpr CommandRule AIR_GRABS[] = {
    {27, HAT_AIR_GRAB_WEAK,   CHECK_STOP_TURN},  // 1 air grab weak
    {28, HAT_AIR_GRAB_STRONG, CHECK_STOP_TURN},  // 2 air grab strong
    {29, HAT_AIR_GRAB_STRONG, CHECK_STOP_TURN},  // 3
};
constexpr CommandRule AIR_BURSTS[] = {
    {10, HAT_AIR_BURST_A, CHECK_TURN, {}, HAT_OBJ_BURST_A},  // 4 air burst A
    {11, HAT_AIR_BURST_B, CHECK_TURN, {}, HAT_OBJ_BURST_B},  // 5 air burst B
    {12, HAT_AIR_BURST_C, CHECK_TURN, {}, HAT_OBJ_BURST_C},  // 6 air burst C
};

// EX specials, each refused while hat is in it already; a ground row that
// fails passes on to the next.
constexpr CommandRule GROUND_EX_SPECIALS[] = {
    {18, HAT_RUSH_EX,    CHECK_SAVE_TURN, {HAT_RUSH_EX, 0},    0, EX_COST},          // 1 rush EX
    {29, HAT_GRAB_EX,    CHECK_SAVE_TURN, {HAT_GRAB_EX, 0},    0, EX_COST},          // 2 grab EX
    {22, HAT_BREAKER_EX, CHECK_SAVE_TURN, {HAT_BREAKER_EX, 0}, 0, EX_BREAKER_COST},  // 3 breaker EX
};
constexpr CommandRule AIR_EX_SPECIAL =
    {CMD_AIR_GRAB_C, HAT_AIR_GRAB_EX, CHECK_STOP_TURN, {HAT_AIR_GRAB_EX, 0}, 0, EX_COST};
// clang-format on

bool FacingAway(const Fighter* f) { return f->facing != f->opponent_side; }

bool InState(const Fighter* f, int32_t a, int32_t b) { return f->state.current == a || f->state.current == b; }

bool AirSpecialAllowed(Fighter* f) {
    return f->airborne == 1 && f->pos_y < AIR_ATTACK_CEILING_Y && CanAirMove(f, 0, 0, 0, 1);
}

bool AirAttackAllowed(Fighter* f) { return CanAirMove(f, 0, 0, 1, 0) != 0; }

// Step 3 of the jump check: an air dash or air back dash by command.
void CheckAirDash(Fighter* f, TransitionResult* result) {
    if (f->pos_y >= AIR_JUMP_CEILING_Y) return;
    if (CommandReady(f, CMD_DASH)) CheckAirDashCommand(f, result, CMD_DASH, true);
    else if (CommandReady(f, CMD_BACK_DASH)) CheckAirDashCommand(f, result, CMD_BACK_DASH, false);
}

}  // namespace

void hat_CheckMove(Fighter* f, TransitionResult* result) {
    const int32_t current = f->state.current;
    // 1. The round is long decided: the victory pose.
    if (RoundDecidedLongAgo()) {
        SetTransitionResult(result, STATE_WIN, 0, CHECK_STOP_TURN);
        return;
    }
    // 2., 3. Dashes, not restarted while they run.
    if (CommandReady(f, CMD_DASH)) {
        if (current == STATE_DASH) return;
        SetTransitionResult(result, STATE_DASH, 0, CHECK_STOP_TURN);
        ResetCommandGroup(f, CMD_DASH);
        return;
    }
    if (CommandReady(f, CMD_BACK_DASH)) {
        if (current == STATE_BACK_DASH) return;
        SetTransitionResult(result, STATE_BACK_DASH, 0, CHECK_STOP_TURN);
        ResetCommandGroup(f, CMD_BACK_DASH);
        return;
    }
    // 4. Dodges: D with a direction (forward first). D alone is the heal's.
    if (Pressed(f, INPUT_D)) {
        CheckGroundDodge(f, result);
        return;
    }
    // 5. Down.
    if (Held(f, INPUT_DOWN)) {
        if (InState(f, STATE_DASH, STATE_BACK_DASH)) {
            SetTransitionResult(result, STATE_DASH_STOP, 0, CHECK_SAVE_TURN);
        } else if (Held(f, INPUT_BACK) && IsUnderThreat(f)) {
            if (current != STATE_CROUCH_GUARD) SetTransitionResult(result, STATE_CROUCH_GUARD, 0, CHECK_SAVE_TURN);
        } else if (current != STATE_CROUCH_DOWN && current != STATE_CROUCH && current != STATE_CROUCH_TURN) {
            SetTransitionResult(result, STATE_CROUCH_DOWN, 0, CHECK_SAVE_TURN);
        } else if (current == STATE_CROUCH && FacingAway(f)) {
            SetTransitionResult(result, STATE_CROUCH_TURN, 0, CHECK_SAVE_TURN);
        }
        return;
    }
    // 6. Forward: not while walking or dashing, nor out of a back dash away from the opponent.
    if (Held(f, INPUT_FORWARD)) {
        if (InState(f, STATE_WALK_FORWARD, STATE_DASH)) return;
        if (current == STATE_BACK_DASH && FacingAway(f)) return;
        SetTransitionResult(result, STATE_WALK_FORWARD, 0, CHECK_SAVE_TURN);
        return;
    }
    // 7. Back: guard under threat, else walk back.
    if (Held(f, INPUT_BACK)) {
        if ((current == STATE_DASH && FacingAway(f)) || current == STATE_BACK_DASH) return;
        if (IsUnderThreat(f)) {
            if (current != STATE_STAND_GUARD) SetTransitionResult(result, STATE_STAND_GUARD, 0, CHECK_SAVE_TURN);
        } else if (current != STATE_WALK_BACK) {
            SetTransitionResult(result, STATE_WALK_BACK, 0, CHECK_SAVE_TURN);
        }
        return;
    }
    // 8. No direction.
    switch (current) {
    case STATE_STAND:
    case STATE_TURN:
    case STATE_STAND_UP:
    case STATE_LAND:
        if (current == STATE_STAND && FacingAway(f)) SetTransitionResult(result, STATE_TURN, 0, CHECK_SAVE_TURN);
        break;
    case STATE_DASH:
    case STATE_BACK_DASH: SetTransitionResult(result, STATE_DASH_STOP, 0, CHECK_SAVE_TURN); break;
    case STATE_CROUCH: SetTransitionResult(result, STATE_STAND_UP, 0, CHECK_SAVE_TURN); break;
    default: SetTransitionResult(result, STATE_STAND, 0, CHECK_SAVE_TURN); break;
    }
}

void hat_CheckJump(Fighter* f, TransitionResult* result) {
    // 1. A ground jump needs up held only.
    if (Held(f, INPUT_UP) && f->airborne == 0) {
        int32_t jump = STATE_JUMP_UP;
        if (Held(f, INPUT_FORWARD)) jump = STATE_JUMP_FORWARD;
        else if (Held(f, INPUT_BACK)) jump = STATE_JUMP_BACK;
        SetTransitionResult(result, jump, 0, CHECK_SAVE_TURN);
        return;
    }
    // 2. Everything else happens in the air.
    if (f->airborne != 1) return;
    // 3. The air dash; what follows may replace it.
    CheckAirDash(f, result);
    // 4. The first of these applies and ends the check: the air dodge, the
    // air jump, the air guard and back into the fall.
    if (CheckAirDodge(f, result)) return;
    if (Pressed(f, INPUT_UP) && CanAirMove(f, 1, 0, 0, 0) && f->pos_y < AIR_JUMP_CEILING_Y) {
        // An air jump needs a new press of up.
        int32_t jump = STATE_AIR_JUMP_UP;
        if (Held(f, INPUT_FORWARD)) jump = STATE_AIR_JUMP_FORWARD;
        else if (Held(f, INPUT_BACK)) jump = STATE_AIR_JUMP_BACK;
        SetTransitionResult(result, jump, 0, CHECK_TURN);
    } else {
        CheckAirGuardWithDashFall(f, result);
    }
}

void hat_CheckCommandNormal1(Fighter* f, TransitionResult* result) {
    // Air B, and B again while it runs.
    if (Pressed(f, INPUT_B) && f->state.current == STATE_AIR_B && f->airborne == 1 && AirAttackAllowed(f) &&
        f->pos_y < AIR_ATTACK_CEILING_Y) {
        SetTransitionResult(result, 0, STATE_COMMAND_NORMAL_1, CHECK_VALID);
    }
}

void hat_CheckCommandNormal2(Fighter* f, TransitionResult* result) {
    // Down-forward + C in the air.
    if (f->held[INPUT_FORWARD] == 1 && f->held[INPUT_DOWN] == 1 && f->pressed[INPUT_C] == 1 && f->airborne == 1 &&
        AirAttackAllowed(f) && f->pos_y < AIR_ATTACK_CEILING_Y) {
        SetTransitionResult(result, 0, STATE_COMMAND_NORMAL_2, CHECK_VALID);
    }
}

// State 102 spends the cost; one power-up at a time, after-phase included.
void hat_CheckPowerUp(Fighter* f, TransitionResult* result) { CheckPowerUpCommand(f, result, POWER_UP_COMMAND, HAT_POWER_UP_COST); }

void hat_CheckSpecial(Fighter* f, TransitionResult* result) {
    if (f->airborne == 0) {
        TryCommandRules(f, result, GROUND_SPECIALS);
    } else if (AirSpecialAllowed(f)) {
        if (TryCommandRules(f, result, AIR_GRABS) == RULE_PASS) TryCommandRules(f, result, AIR_BURSTS);
    }
}

void hat_CheckExSpecial(Fighter* f, TransitionResult* result) {
    if (f->airborne == 0) {
        TryCommandRules(f, result, GROUND_EX_SPECIALS);
    } else if (AirSpecialAllowed(f)) {
        TryCommandRule(f, result, &AIR_EX_SPECIAL);
    }
}

void hat_CheckSuper(Fighter* f, TransitionResult* result) {
    if (f->airborne == 0 && f->power >= SUPER_COST && f->state.current != HAT_SUPER && CommandReady(f, CMD_SUPER)) {
        SetTransitionResult(result, HAT_SUPER, 0, CHECK_SAVE_TURN);
        ResetCommandGroup(f, CMD_SUPER);
    }
}
