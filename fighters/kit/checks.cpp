// Action-check helpers more than one fighter builds its own checks from.

#include "engine/action_checks.h"
#include "engine/commands.h"
#include "engine/gauges.h"
#include "engine/objects.h"
#include "engine/transitions.h"
#include "fighters/kit/fighter_kit.h"
#include "shell/input.h"

// The round must have been decided for more than WIN_POSE_AFTER_FRAMES frames. The all-ones value
// of the counter never counts.
bool RoundDecidedLongAgo() {
    const uint16_t decided = Battle.decision_frames;
    return decided > WIN_POSE_AFTER_FRAMES && decided != 0xffff;
}

// A turn requested while already turning is cleared, so the turn state is not entered again on
// each of its frames.
void CheckStandingMove(Fighter* fighter, TransitionResult* result) {
    CheckGroundMove(fighter, result);
    if (result->state_a == STATE_TURN && fighter->state.current == STATE_TURN) SetTransitionResult(result, 0, 0, 0);
}

// The back dash can restart from inside itself, but only when the ordinary ground check asked for
// nothing. Resetting the command group keeps the same input from firing on the next frame.
void CheckStandingMoveWithBackDashAgain(Fighter* fighter, TransitionResult* result) {
    constexpr int32_t CMD_BACK_DASH = 5;  // back, neutral, back
    CheckStandingMove(fighter, result);
    if (result->flags == 0 && fighter->state.current == STATE_BACK_DASH && CommandReady(fighter, CMD_BACK_DASH)) {
        SetTransitionResult(result, STATE_BACK_DASH, 0, CHECK_STOP_TURN);
        ResetCommandGroup(fighter, CMD_BACK_DASH);
    }
}

// Returns true only when it filled the result. D pressed with neither forward nor back held
// returns false, leaving D to the caller's later checks.
bool CheckGroundDodge(Fighter* fighter, TransitionResult* result) {
    if (!Pressed(fighter, INPUT_D)) return false;
    if (Held(fighter, INPUT_FORWARD)) {
        SetTransitionResult(result, STATE_DODGE_FORWARD, 0, CHECK_SAVE_TURN);
        return true;
    }
    if (Held(fighter, INPUT_BACK)) {
        SetTransitionResult(result, STATE_DODGE_BACK, 0, CHECK_SAVE_TURN);
        return true;
    }
    return false;
}

// Uses the same height limit as the air jump. Once D is pressed in the air with a clean stick
// below that limit, this returns true even when the state or a spent air normal lets no dodge
// through, so the press goes no further.
bool CheckAirDodge(Fighter* fighter, TransitionResult* result) {
    if (fighter->airborne != 1 || !Pressed(fighter, INPUT_D) || Held(fighter, INPUT_UP) || Held(fighter, INPUT_DOWN) ||
        fighter->pos_y >= AIR_JUMP_CEILING_Y) {
        return false;
    }
    const int32_t current = fighter->state.current;
    if ((current == STATE_FALL || current == STATE_AIR_GUARD) && CanAirMove(fighter, 0, 0, 1, 0)) {
        const int32_t dodge = Held(fighter, INPUT_BACK) ? STATE_AIR_DODGE_BACK : STATE_AIR_DODGE_FORWARD;
        SetTransitionResult(result, dodge, 0, CHECK_STOP_TURN);
    }
    return true;
}

// A latch index at or beyond FIGHTER_FLAG_BYTES means no latch. A not_in entry of 0 excludes no
// state.
bool CommandRuleHolds(const Fighter* fighter, const CommandRule* rule) {
    if (!CommandReady(fighter, rule->command) || fighter->power < rule->power) return false;
    if (rule->latch < FIGHTER_FLAG_BYTES && fighter->fighter_flags[rule->latch] != 0) return false;
    const int32_t current = fighter->state.current;
    return (rule->not_in[0] == 0 || current != rule->not_in[0]) && (rule->not_in[1] == 0 || current != rule->not_in[1]);
}

void FireCommandRule(Fighter* fighter, TransitionResult* result, const CommandRule* rule) {
    SetTransitionResult(result, rule->state, 0, rule->flags);
    ResetCommandGroup(fighter, rule->command);
}

// blocking_last 0 means only blocking_object itself. Object 12 with last 14 checks kinds 12, 13
// and 14. Any one of them present gives RULE_STOP: nothing fires, and the rules after it are not
// tried.
RuleOutcome TryCommandRule(Fighter* fighter, TransitionResult* result, const CommandRule* rule) {
    if (!CommandRuleHolds(fighter, rule)) return RULE_PASS;
    if (rule->blocking_object != 0) {
        const int32_t last = rule->blocking_last != 0 ? rule->blocking_last : rule->blocking_object;
        for (int32_t kind = rule->blocking_object; kind <= last; ++kind) {
            if (HasObjectOfKind(fighter, kind)) return RULE_STOP;
        }
    }
    FireCommandRule(fighter, result, rule);
    return RULE_FIRED;
}

// Rules are tried in array order, so earlier rules take priority. The first that fires or stops
// ends the scan.
RuleOutcome TryCommandRules(Fighter* fighter, TransitionResult* result, const CommandRule* rules, int count) {
    for (int i = 0; i < count; ++i) {
        const RuleOutcome outcome = TryCommandRule(fighter, result, &rules[i]);
        if (outcome != RULE_PASS) return outcome;
    }
    return RULE_PASS;
}

// The ground jump needs up held, but the air jump needs a fresh press, so holding up through a
// jump does not chain an air jump. A fall_variant_limit of 5, for example, keeps the glide
// variants 5 and 6 out of the air guard.
void CheckJumpAndAirGuard(Fighter* f, TransitionResult* result, int32_t fall_variant_limit) {
    if (Held(f, INPUT_UP) && f->airborne == 0) {
        int32_t jump = STATE_JUMP_UP;
        if (Held(f, INPUT_FORWARD)) jump = STATE_JUMP_FORWARD;
        else if (Held(f, INPUT_BACK)) jump = STATE_JUMP_BACK;
        SetTransitionResult(result, jump, 0, CHECK_SAVE_TURN);
        return;
    }
    if (f->airborne != 1) return;
    if (Pressed(f, INPUT_UP) && CanAirMove(f, 1, 0, 0, 0) && f->pos_y < AIR_JUMP_CEILING_Y) {
        int32_t jump = STATE_AIR_JUMP_UP;
        if (Held(f, INPUT_FORWARD)) jump = STATE_AIR_JUMP_FORWARD;
        else if (Held(f, INPUT_BACK)) jump = STATE_AIR_JUMP_BACK;
        SetTransitionResult(result, jump, 0, CHECK_TURN);
    } else if (Held(f, INPUT_BACK) && IsUnderThreat(f)) {
        // Air guard through pending state B keeps the fall's variant.
        if (f->state.current == STATE_FALL && CanAirMove(f, 0, 0, 1, 0) && f->state.variant < fall_variant_limit) {
            // The guard is asked for through the second (pending B) slot, so the fall's variant
            // carries over. Letting go of back in the air guard goes back to the fall the same
            // way.
            SetTransitionResult(result, 0, STATE_AIR_GUARD, CHECK_VALID);
        }
    } else if (f->state.current == STATE_AIR_GUARD) {
        SetTransitionResult(result, 0, STATE_FALL, CHECK_VALID);
    }
}

namespace {

constexpr int32_t CMD_AIR_DASH = 1;        // not forward, forward, neutral, forward
constexpr int32_t CMD_AIR_BACK_DASH = 6;   // not back, back, neutral, back
constexpr int32_t CMD_SUPER_JUMP_UP = 7;   // neutral, down, then up
constexpr int32_t CMD_SUPER_JUMP_FWD = 8;  // ... then up-forward
constexpr int32_t CMD_SUPER_JUMP_BACK = 9; // ... then up-back

// An air dash from falling or the air guard, with one left: toward the
// opponent when the command's direction is the way the fighter faces.
void AirDashByCommand(Fighter* f, TransitionResult* result, int32_t command, bool command_forward) {
    const int32_t current = f->state.current;
    if ((current == STATE_FALL || current == STATE_AIR_GUARD) && CanAirMove(f, 0, 1, 0, 0)) {
        // Toward the opponent when the command's direction and facing the opponent agree. A back
        // command while facing away counts as toward, since false equals false.
        const bool toward = command_forward == (f->facing == f->opponent_side);
        SetTransitionResult(result, toward ? STATE_AIR_DASH : STATE_AIR_BACK_DASH, 0, CHECK_STOP);
        ResetCommandGroup(f, command);
    }
}

// Forward held, neither up nor down, on the ground, the button pressed.
bool ForwardPress(const Fighter* f, int32_t button) {
    // Needs a new press of the button, not a hold; the stick must be held forward with no up or
    // down.
    return Pressed(f, button) && f->airborne == 0 && Held(f, INPUT_FORWARD) && !Held(f, INPUT_UP) &&
           !Held(f, INPUT_DOWN);
}

}  // namespace

// On the ground, super jump commands outrank the plain jump. In the air, the forward air dash
// outranks the back air dash, then the air jump, then the guard. Every air option needs the
// fighter above AIR_JUMP_CEILING_Y.
void CheckJumpWithAirDashes(Fighter* f, TransitionResult* result) {
    if (Held(f, INPUT_UP) && f->airborne == 0) {
        // Super jumps first, forward before back before straight up.
        struct SuperJump {
            int32_t command;
            int32_t state;
        };
        constexpr SuperJump SUPER_JUMPS[] = {{CMD_SUPER_JUMP_FWD, STATE_SUPER_JUMP_FORWARD},
                                             {CMD_SUPER_JUMP_BACK, STATE_SUPER_JUMP_BACK},
                                             {CMD_SUPER_JUMP_UP, STATE_SUPER_JUMP_UP}};
        for (const SuperJump& j : SUPER_JUMPS) {
            if (CommandReady(f, j.command)) {
                SetTransitionResult(result, j.state, 0, CHECK_SAVE_TURN);
                ResetCommandGroup(f, j.command);
                return;
            }
        }
        SetTransitionResult(result, JumpByDirection(f, STATE_JUMP_UP, STATE_JUMP_FORWARD, STATE_JUMP_BACK), 0,
                            CHECK_SAVE_TURN);
        return;
    }
    if (f->airborne != 1) return;
    const bool high = f->pos_y < AIR_JUMP_CEILING_Y;
    // A ready air-dash command ends the chain even when AirDashByCommand refuses it (wrong state
    // or no dash left), so that frame neither the air jump nor the guard is checked.
    if (CommandReady(f, CMD_AIR_DASH) && high) {
        AirDashByCommand(f, result, CMD_AIR_DASH, true);
    } else if (CommandReady(f, CMD_AIR_BACK_DASH) && high) {
        AirDashByCommand(f, result, CMD_AIR_BACK_DASH, false);
    } else if (Pressed(f, INPUT_UP) && CanAirMove(f, 1, 0, 0, 0) && high) {
        const int32_t jump = JumpByDirection(f, STATE_AIR_JUMP_UP, STATE_AIR_JUMP_FORWARD, STATE_AIR_JUMP_BACK);
        SetTransitionResult(result, jump, 0, CHECK_TURN);
    } else {
        CheckAirGuardWithDashFall(f, result);
    }
}

// Guarding is also allowed out of the air-dash fall (28).
void CheckAirGuardWithDashFall(Fighter* f, TransitionResult* result) {
    const int32_t current = f->state.current;
    if (Held(f, INPUT_BACK) && IsUnderThreat(f)) {
        // Through pending state B: the fall's variant and the dash's fall stay.
        if ((current == STATE_AIR_DASH_FALL || current == STATE_FALL) && CanAirMove(f, 0, 0, 1, 0)) {
            SetTransitionResult(result, 0, STATE_AIR_GUARD, CHECK_VALID);
        }
    } else if (current == STATE_AIR_GUARD) {
        // An air guard raised out of an air dash drops back into the dash's fall.
        const int32_t fall = f->motion.mode == MOTION_DASH_FALL ? STATE_AIR_DASH_FALL : STATE_FALL;
        SetTransitionResult(result, 0, fall, CHECK_VALID);
    }
}

void CheckForwardANormal(Fighter* f, TransitionResult* result) {
    if (ForwardPress(f, INPUT_A)) SetTransitionResult(result, STATE_COMMAND_NORMAL_1, 0, CHECK_SAVE_TURN);
}

void CheckForwardCNormal(Fighter* f, TransitionResult* result) {
    // One strike: out of the dash stop it is 95, anywhere else 96, which also throws.
    if (!ForwardPress(f, INPUT_C)) return;
    // The dash stop's test reads the current state, so the same input gives 95 only when it
    // follows a dash stop.
    const int32_t state = f->state.current == STATE_DASH_STOP ? STATE_COMMAND_NORMAL_2 : STATE_COMMAND_NORMAL_3;
    SetTransitionResult(result, state, 0, CHECK_SAVE_TURN);
}

// Checks the cost but takes no power here. It fires only on the ground, with no power-up mode
// running.
bool CheckPowerUpCommand(Fighter* f, TransitionResult* result, int32_t command, uint16_t cost) {
    if (!CommandReady(f, command) || f->power_up_mode != POWER_UP_NONE || f->airborne != 0 || f->power < cost) {
        return false;
    }
    SetTransitionResult(result, STATE_POWER_UP, 0, CHECK_STOP_TURN);
    ResetCommandGroup(f, command);
    return true;
}

// Tests no state, posture or power; a ready command alone fires it.
bool CheckAbsorbCommand(Fighter* f, TransitionResult* result) {
    if (!CommandReady(f, ABSORB_COMMAND)) return false;
    SetTransitionResult(result, STATE_ABSORB_STANCE, 0, CHECK_SAVE_TURN);
    ResetCommandGroup(f, ABSORB_COMMAND);
    return true;
}

bool CheckAirAbsorbCommand(Fighter* f, TransitionResult* result) {
    // When the command is ready below the ceiling this returns true, even if the fighter is not
    // falling or has no air normal left. The command group is reset only when it fires.
    if (!CommandReady(f, ABSORB_COMMAND) || f->pos_y >= AIR_JUMP_CEILING_Y) return false;
    const bool falling = f->state.current == STATE_FALL || f->state.current == STATE_AIR_GUARD;
    if (falling && CanAirMove(f, 0, 0, 1, 0)) {
        SetTransitionResult(result, STATE_AIR_ABSORB_STANCE, 0, CHECK_TURN);
        ResetCommandGroup(f, ABSORB_COMMAND);
    }
    return true;
}

namespace {

constexpr int32_t DASH_COMMAND = 0;       // forward, neutral, forward
constexpr int32_t BACK_DASH_COMMAND = 5;  // back, neutral, back

bool FacingOpponent(const Fighter* f) { return f->facing == f->opponent_side; }

// Fills the result unless the current state already is the one asked for.
void RequestUnlessIn(Fighter* f, TransitionResult* result, int32_t state) {
    if (f->state.current != state) SetTransitionResult(result, state, 0, CHECK_SAVE_TURN);
}

// A dash command: the dash, unless already in it; either way the check ends.
void DashOnCommand(Fighter* f, TransitionResult* result, int32_t command, int32_t dash) {
    // When already in the dash it returns without resetting the command. CheckDashingGroundMove's
    // chain still ends here, so the dash is not restarted.
    if (f->state.current == dash) return;
    SetTransitionResult(result, dash, 0, CHECK_STOP_TURN);
    ResetCommandGroup(f, command);
}

// Whether the state is a dash that down, letting go, or the other way cut:
// the forward dash always, the back dash where the fighter's moves say so.
bool InCutDash(const Fighter* f, uint32_t moves) {
    const int32_t current = f->state.current;
    // Without GROUND_MOVE_BACK_DASH_RUNS, the back dash is left to run its own steps to the end.
    return current == STATE_DASH || (current == STATE_BACK_DASH && (moves & GROUND_MOVE_BACK_DASH_RUNS) != 0);
}

// Down held: the dashes stop, guarding low under threat, crouching, turning crouched.
void CheckDownHeld(Fighter* f, TransitionResult* result, uint32_t moves) {
    const int32_t current = f->state.current;
    // Checked in this order: a cut dash stops first, then the low guard under threat, then
    // crouching down from any other state. A crouch that faces away turns; the crouch-down and
    // crouch-turn states request nothing.
    if (InCutDash(f, moves)) {
        SetTransitionResult(result, STATE_DASH_STOP, 0, CHECK_SAVE_TURN);
    } else if (Held(f, INPUT_BACK) && IsUnderThreat(f)) {
        RequestUnlessIn(f, result, STATE_CROUCH_GUARD);
    } else if (current != STATE_CROUCH_DOWN && current != STATE_CROUCH && current != STATE_CROUCH_TURN) {
        SetTransitionResult(result, STATE_CROUCH_DOWN, 0, CHECK_SAVE_TURN);
    } else if (current == STATE_CROUCH && !FacingOpponent(f)) {
        SetTransitionResult(result, STATE_CROUCH_TURN, 0, CHECK_SAVE_TURN);
    }
}

// No direction held: standing, turning about, or out of a dash or crouch.
void CheckNoDirection(Fighter* f, TransitionResult* result, uint32_t moves) {
    const int32_t current = f->state.current;
    // These resting states ask for nothing, except a stand facing away, which turns.
    if (current == STATE_STAND || current == STATE_TURN || current == STATE_STAND_UP || current == STATE_LAND) {
        if (current == STATE_STAND && !FacingOpponent(f)) SetTransitionResult(result, STATE_TURN, 0, CHECK_SAVE_TURN);
        return;
    }
    // Any other state, such as a walk, goes to stand. A cut dash goes to the dash stop, and a
    // crouch goes to stand up.
    int32_t next = STATE_STAND;
    if (InCutDash(f, moves)) next = STATE_DASH_STOP;
    else if (current == STATE_CROUCH) next = STATE_STAND_UP;
    SetTransitionResult(result, next, 0, CHECK_SAVE_TURN);
}

}  // namespace

void CheckDashingGroundMove(Fighter* f, TransitionResult* result, uint32_t moves) {
    const int32_t current = f->state.current;
    const bool back_dash_runs = (moves & GROUND_MOVE_BACK_DASH_RUNS) != 0;
    // Priority follows the chain: the win pose, both dash commands, the absorb command, then the
    // stick in the order down, forward, back, none.
    if (RoundDecidedLongAgo()) {
        SetTransitionResult(result, STATE_WIN, 0, CHECK_STOP_TURN);
    } else if (CommandReady(f, DASH_COMMAND)) {
        DashOnCommand(f, result, DASH_COMMAND, STATE_DASH);
    } else if (CommandReady(f, BACK_DASH_COMMAND)) {
        DashOnCommand(f, result, BACK_DASH_COMMAND, STATE_BACK_DASH);
    } else if ((moves & GROUND_MOVE_ABSORB) != 0 && CheckAbsorbCommand(f, result)) {
    } else if (Held(f, INPUT_DOWN)) {
        CheckDownHeld(f, result, moves);
    } else if (Held(f, INPUT_FORWARD)) {
        // A back dash that runs carries on while the fighter, facing away, holds forward. A
        // forward dash already under way is never replaced by a walk.
        const bool back_dashing_away = back_dash_runs && current == STATE_BACK_DASH && !FacingOpponent(f);
        if (current != STATE_WALK_FORWARD && current != STATE_DASH && !back_dashing_away) {
            SetTransitionResult(result, STATE_WALK_FORWARD, 0, CHECK_SAVE_TURN);
        }
    } else if (Held(f, INPUT_BACK)) {
        // A dash with the opponent crossed over carries on.
        const bool dashing_away = current == STATE_DASH && !FacingOpponent(f);
        if (dashing_away || (back_dash_runs && current == STATE_BACK_DASH)) return;
        // Holding back under threat guards; otherwise it walks back. Neither is requested again
        // while already in it.
        RequestUnlessIn(f, result, IsUnderThreat(f) ? STATE_STAND_GUARD : STATE_WALK_BACK);
    } else {
        CheckNoDirection(f, result, moves);
    }
}

void CheckAbsorbGroundMove(Fighter* f, TransitionResult* result) {
    CheckDashingGroundMove(f, result, GROUND_MOVE_ABSORB | GROUND_MOVE_BACK_DASH_RUNS);
}

// In the air, a ready absorb command below the ceiling ends the check even when it fires nothing,
// so no air jump or guard follows that frame.
void CheckAbsorbJump(Fighter* f, TransitionResult* result) {
    // In the air the absorb command comes first; on the ground the jump.
    if (f->airborne == 1 && CheckAirAbsorbCommand(f, result)) return;
    CheckJumpAndAirGuard(f, result);
}

// Kinds missing from the switch fill nothing and leave the result as it was.
void CheckSharedAction(Fighter* fighter, uint8_t kind, TransitionResult* result) {
    switch (kind) {
    case ACTION_KIND_A: CheckButtonA(fighter, result); break;
    case ACTION_KIND_B: CheckButtonB(fighter, result); break;
    case ACTION_KIND_C: CheckButtonC(fighter, result); break;
    case ACTION_KIND_CROUCH_A: CheckCrouchA(fighter, result); break;
    case ACTION_KIND_CROUCH_B: CheckCrouchB(fighter, result); break;
    case ACTION_KIND_CROUCH_C: CheckCrouchC(fighter, result); break;
    case ACTION_KIND_DASH_A: CheckDashAttackA(fighter, result); break;
    case ACTION_KIND_DASH_B: CheckDashAttackB(fighter, result); break;
    case ACTION_KIND_DASH_C: CheckDashAttackC(fighter, result); break;
    case ACTION_KIND_D: CheckButtonD(fighter, result); break;
    case ACTION_KIND_POWER_CANCEL: CheckPowerCancel(fighter, result); break;
    case ACTION_KIND_HALF_POWER_CANCEL: CheckHalfPowerCancel(fighter, result); break;
    case ACTION_KIND_SYSTEM: CheckSystemInput(fighter, result); break;
    case ACTION_KIND_GUARD_CANCEL: CheckGuardCancel(fighter, result); break;
    default: break;  // a fighter's own kind, or none at all
    }
}

// Only the eight exact stick patterns match. No direction, or up with down, returns false and
// leaves *aim unchanged.
bool AimOfStick(const Fighter* f, int32_t* aim) {
    struct StickAim {
        uint8_t up, down, forward, back;
        int32_t aim;
    };
    // {up, down, forward, back} held exactly, and the aim while facing the opponent.
    // clang-format off
    constexpr StickAim AIMS[] = {
        {1, 0, 0, 0, AIM_UP},
        {1, 0, 1, 0, AIM_UP_FORWARD},
        {0, 0, 1, 0, AIM_FORWARD},
        {0, 1, 1, 0, AIM_DOWN_FORWARD},
        {0, 1, 0, 0, AIM_DOWN},
        {0, 1, 0, 1, AIM_DOWN_BACK},
        {0, 0, 0, 1, AIM_BACK},
        {1, 0, 0, 1, AIM_UP_BACK},
    };
    // clang-format on
    const uint8_t up = f->held[INPUT_UP] != 0, down = f->held[INPUT_DOWN] != 0;
    const uint8_t forward = f->held[INPUT_FORWARD] != 0, back = f->held[INPUT_BACK] != 0;
    for (const StickAim& a : AIMS) {
        if (a.up != up || a.down != down || a.forward != forward || a.back != back) continue;
        // Facing away, toward the opponent is the fighter's back: the aim turns about.
        *aim = f->facing == f->opponent_side ? a.aim : (8 - a.aim) % 8;
        return true;
    }
    return false;
}

// The aim changes only on a fresh press with a clean stick; otherwise the stored aim stays.
void ReaimRush(Fighter* f, int32_t button) {
    int32_t aim = 0;
    if (Pressed(f, button) && AimOfStick(f, &aim)) f->state.locals[RUSH_AIM_LOCAL] = aim;
}

// Does nothing unless the fighter is falling or air-guarding with an air dash left. It takes the
// direction rule of AirDashByCommand: forward command while facing the opponent gives the forward
// dash (26).
void CheckAirDashCommand(Fighter* f, TransitionResult* result, int32_t command, bool command_forward) {
    const int32_t current = f->state.current;
    if ((current != STATE_FALL && current != STATE_AIR_GUARD) || !CanAirMove(f, 0, 1, 0, 0)) return;
    const bool toward = command_forward == (f->facing == f->opponent_side);
    SetTransitionResult(result, toward ? STATE_AIR_DASH : STATE_AIR_BACK_DASH, 0, CHECK_STOP);
    ResetCommandGroup(f, command);
}
