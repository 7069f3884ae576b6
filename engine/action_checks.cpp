/*
 * Turns a fighter's pressed and held input lines, ready commands, height and power into a proposed
 * state change for the fighters' dispatchers, and reads the defence inputs each frame. Every Check
 * function makes at most one SetTransitionResult call per call, putting the chosen state in either
 * the first or the second state slot with one of the flag sets below. CheckSystemInput is the
 * exception in two cases, where it writes fighter fields directly instead. Checks that act on a
 * ready command call ResetCommandGroup afterwards so the same command is not taken again. The Read
 * functions write no result: they call the guard, parry and push guard helpers and always end by
 * handing on the down and back lines, except ReadParryInput.
 */
#include "engine/action_checks.h"

#include "engine/commands.h"
#include "engine/defence_timers.h"
#include "engine/fighter_hits.h"
#include "engine/gauges.h"
#include "engine/input_sampling.h"
#include "engine/state_machine.h"
#include "engine/transitions.h"

namespace {

// The transition flag sets the checks use.
constexpr int32_t FLAGS_GROUND_MOVE = TRANSITION_VALID | TRANSITION_SAVE_MOTION | TRANSITION_TURN;  // 0xD
constexpr int32_t FLAGS_STOP_TURN = TRANSITION_VALID | TRANSITION_STOP_MOTION | TRANSITION_TURN;    // 0xB
constexpr int32_t FLAGS_TURN = TRANSITION_VALID | TRANSITION_TURN;                                  // 0x9
constexpr int32_t FLAGS_STOP = TRANSITION_VALID | TRANSITION_STOP_MOTION;                           // 0x3
constexpr int32_t FLAGS_KEEP_WINDOWS = TRANSITION_VALID | TRANSITION_KEEP_WINDOWS;                  // 0x11
constexpr int32_t FLAGS_VALID = TRANSITION_VALID;                                                   // 0x1

// Heights in tenths of a pixel; y grows downwards, the floor is 7599.
constexpr int16_t AIR_ATTACK_CEILING_Y = 7280;  // air attacks and air cancels only above this
// With y growing downwards, air attacks need the fighter more than 319 tenths (31.9 pixels) above
// the 7599 floor. These actions need more than 639 tenths (63.9 pixels). Both comparisons are
// strict, so a pos_y of exactly 7280 or 6960 fails.
constexpr int16_t AIR_ACTION_CEILING_Y = 6960;  // air jumps, dashes, recoveries only above this

// A command counts as ready only while its counter is positive, so zero and negative counters both
// read as not ready.
bool Ready(const Fighter* f, int command) { return f->commands[command].ready > 0; }

// CanAirMove with only its third flag argument set; the air normals, the air throw and the air
// guard all go through this one test.
bool AirNormalAllowed(Fighter* f) { return CanAirMove(f, 0, 0, 1, 0); }

// Fighter ids outside 0..FIGHTER_IDS-1 give DEFENCE_NONE instead of indexing past
// DefenceSystemTable. That turns off every system-specific branch for them, while the plain guard
// switches still apply.
uint8_t DefenceSystemOf(const Fighter* f) {
    const int32_t id = f->player->fighter_id;
    if (id < 0 || id >= FIGHTER_IDS) return DEFENCE_NONE;
    return DefenceSystemTable[id];
}

// Used by the turn transitions: facing that differs from opponent_side means the fighter has its
// back to the opponent.
bool FacingAway(const Fighter* f) { return f->facing != f->opponent_side; }

// In the air the attack goes into the second state slot with only the valid flag, and only above
// the attack ceiling. Any airborne value other than 1 takes the ground branch. There down must not
// be held, because down plus the button belongs to CheckCrouchNormal.
void CheckNormal(Fighter* f, TransitionResult* result, int line, int32_t ground_state, int32_t air_state) {
    if (!Pressed(f, line)) return;
    if (f->airborne == 1) {
        if (AirNormalAllowed(f) && f->pos_y < AIR_ATTACK_CEILING_Y) {
            SetTransitionResult(result, 0, air_state, FLAGS_VALID);
        }
    } else if (!Held(f, INPUT_DOWN)) {
        SetTransitionResult(result, ground_state, 0, FLAGS_GROUND_MOVE);
    }
}

// Unlike CheckNormal this needs airborne to be exactly 0.
void CheckCrouchNormal(Fighter* f, TransitionResult* result, int line, int32_t state) {
    if (Pressed(f, line) && f->airborne == 0 && Held(f, INPUT_DOWN)) {
        SetTransitionResult(result, state, 0, FLAGS_GROUND_MOVE);
    }
}

// Either the ready command or the button pressed mid-dash with a pure forward hold starts the dash
// attack. The command group is reset in both cases, so a ready command is spent even when the dash
// path alone triggered.
void CheckDashAttack(Fighter* f, TransitionResult* result, int command, int line, int32_t state) {
    const bool from_dash = Pressed(f, line) && f->state.current == STATE_DASH && Held(f, INPUT_FORWARD) &&
                           !Held(f, INPUT_UP) && !Held(f, INPUT_DOWN);
    if ((Ready(f, command) || from_dash) && f->airborne == 0) {
        SetTransitionResult(result, state, 0, FLAGS_GROUND_MOVE);
        ResetCommandGroup(f, command);
    }
}

// Shared by both power cancels. The ground form has no height limit, while the air form is dropped
// below the attack ceiling.
void CheckCancel(Fighter* f, TransitionResult* result, int32_t ground_state, int32_t air_state) {
    if (f->airborne == 1) {
        if (f->pos_y < AIR_ATTACK_CEILING_Y) SetTransitionResult(result, air_state, 0, FLAGS_TURN);
    } else {
        SetTransitionResult(result, ground_state, 0, FLAGS_TURN);
    }
}

}  // namespace

void CheckButtonA(Fighter* fighter, TransitionResult* result) {
    CheckNormal(fighter, result, INPUT_A, STATE_STAND_A, STATE_AIR_A);
}

void CheckButtonB(Fighter* fighter, TransitionResult* result) {
    CheckNormal(fighter, result, INPUT_B, STATE_STAND_B, STATE_AIR_B);
}

// Forward or back with neither up nor down turns C into a throw attempt, both in the air and on
// the ground.
void CheckButtonC(Fighter* f, TransitionResult* result) {
    if (!Pressed(f, INPUT_C)) return;
    const bool sideways = (Held(f, INPUT_FORWARD) || Held(f, INPUT_BACK)) && !Held(f, INPUT_UP) && !Held(f, INPUT_DOWN);
    if (f->airborne == 1) {
        if (AirNormalAllowed(f) && f->pos_y < AIR_ATTACK_CEILING_Y) {
            SetTransitionResult(result, 0, sideways ? STATE_AIR_THROW_ATTEMPT : STATE_AIR_C, FLAGS_VALID);
        }
    } else if (!Held(f, INPUT_DOWN)) {
        // Out of a dash stop C is the plain strike, never the throw.
        const bool throw_attempt = sideways && f->state.current != STATE_DASH_STOP;
        SetTransitionResult(result, throw_attempt ? STATE_THROW_ATTEMPT : STATE_STAND_C, 0, FLAGS_GROUND_MOVE);
    }
}

void CheckCrouchA(Fighter* fighter, TransitionResult* result) {
    CheckCrouchNormal(fighter, result, INPUT_A, STATE_CROUCH_A);
}

void CheckCrouchB(Fighter* fighter, TransitionResult* result) {
    CheckCrouchNormal(fighter, result, INPUT_B, STATE_CROUCH_B);
}

void CheckCrouchC(Fighter* fighter, TransitionResult* result) {
    CheckCrouchNormal(fighter, result, INPUT_C, STATE_CROUCH_C);
}

// Command groups 2, 3 and 4 pair with A, B and C.
void CheckDashAttackA(Fighter* fighter, TransitionResult* result) {
    CheckDashAttack(fighter, result, 2, INPUT_A, STATE_DASH_A);
}

void CheckDashAttackB(Fighter* fighter, TransitionResult* result) {
    CheckDashAttack(fighter, result, 3, INPUT_B, STATE_DASH_B);
}

void CheckDashAttackC(Fighter* fighter, TransitionResult* result) {
    CheckDashAttack(fighter, result, 4, INPUT_C, STATE_DASH_C);
}

// D needs the neutral line held and airborne exactly 0. Pressing it again while healing ends the
// heal instead of restarting it.
void CheckButtonD(Fighter* f, TransitionResult* result) {
    if (!Held(f, INPUT_NEUTRAL) || !Pressed(f, INPUT_D) || f->airborne != 0) return;
    if (f->state.current == STATE_HEAL) {
        // Through pending state B, so the follow-up keeps the heal's counters.
        SetTransitionResult(result, 0, STATE_HEAL_END, FLAGS_STOP);
    } else {
        // Starting a heal stops motion and allows a turn, while ending it above stops motion
        // without turning.
        SetTransitionResult(result, STATE_HEAL, 0, FLAGS_STOP_TURN);
    }
}

// Needs the BC press timer still running, at least 1000 power and no power cancel used yet. For
// example, power 999 does nothing.
void CheckPowerCancel(Fighter* f, TransitionResult* result) {
    if (f->press_timer3[INPUT_BC] == 0 || f->power < 1000 || f->power_cancels_used != 0) return;
    CheckCancel(f, result, STATE_POWER_CANCEL, STATE_AIR_POWER_CANCEL);
}

void CheckHalfPowerCancel(Fighter* f, TransitionResult* result) {
    // Either B's timer is still running while C is pressed this frame, or the reverse, so the two
    // buttons need not land on the same frame.
    const bool pair = (f->press_timer3[INPUT_B] != 0 && Pressed(f, INPUT_C)) ||
                      (Pressed(f, INPUT_B) && f->press_timer3[INPUT_C] != 0);
    if (!pair || f->power < 500 || f->half_power_cancels_used != 0) return;
    CheckCancel(f, result, STATE_HALF_POWER_CANCEL, STATE_AIR_HALF_POWER_CANCEL);
}

// Keeps guard stun in step with the down line, moving between the stand and crouch forms. The
// timed and push guard forms move only for fighters with that defence system; the plain guard
// forms move for every fighter. Push guard switches carry only the valid flag, the others keep the
// action windows.
void CheckSystemInput(Fighter* f, TransitionResult* result) {
    const uint8_t system = DefenceSystemOf(f);
    const bool down = Held(f, INPUT_DOWN);
    switch (f->state.current) {
    case STATE_STAND_TIMED_GUARD_IMPACT:
    case STATE_STAND_TIMED_GUARD_STUN:
        if (system == DEFENCE_TIMED_GUARD && down) {
            SetTransitionResult(result, 0, STATE_CROUCH_TIMED_GUARD_STUN, FLAGS_KEEP_WINDOWS);
        }
        break;
    case STATE_CROUCH_TIMED_GUARD_IMPACT:
    case STATE_CROUCH_TIMED_GUARD_STUN:
        if (system == DEFENCE_TIMED_GUARD && !down) {
            SetTransitionResult(result, 0, STATE_STAND_TIMED_GUARD_STUN, FLAGS_KEEP_WINDOWS);
        }
        break;
    case STATE_STAND_PUSH_GUARD_STUN:
        if (system == DEFENCE_PUSH_GUARD && down) {
            SetTransitionResult(result, 0, STATE_CROUCH_PUSH_GUARD_STUN, FLAGS_VALID);
        }
        break;
    case STATE_CROUCH_PUSH_GUARD_STUN:
        if (system == DEFENCE_PUSH_GUARD && !down) {
            SetTransitionResult(result, 0, STATE_STAND_PUSH_GUARD_STUN, FLAGS_VALID);
        }
        break;
    case STATE_STAND_GUARD_IMPACT:
    case STATE_STAND_GUARD_STUN:
        if (down) SetTransitionResult(result, 0, STATE_CROUCH_GUARD_STUN, FLAGS_KEEP_WINDOWS);
        break;
    case STATE_CROUCH_GUARD_IMPACT:
    case STATE_CROUCH_GUARD_STUN:
        if (!down) SetTransitionResult(result, 0, STATE_STAND_GUARD_STUN, FLAGS_KEEP_WINDOWS);
        break;
    // The first matching direction wins, so the down diagonals are tested before plain down,
    // forward, back and up. The values 13 to 19 are written as they stand. A neutral D below the
    // action ceiling leaves locals[0] unchanged.
    case STATE_LAUNCHED: {
        // The air-recovery choice that the launched state reads; no transition.
        if (!Pressed(f, INPUT_D)) break;
        const bool forward = Held(f, INPUT_FORWARD);
        const bool back = Held(f, INPUT_BACK);
        const bool up = Held(f, INPUT_UP);
        if (forward && down) {
            f->state.locals[0] = 13;
        } else if (back && down) {
            f->state.locals[0] = 15;
        } else if (down) {
            f->state.locals[0] = 14;
        } else if (forward) {
            f->state.locals[0] = 16;
        } else if (back) {
            f->state.locals[0] = 17;
        } else if (up) {
            f->state.locals[0] = 18;
        } else if (f->pos_y < AIR_ACTION_CEILING_Y) {
            f->state.locals[0] = 19;
        }
        break;
    }
    case STATE_HELD_BY_OPPONENT:
        // Throw escape: mark 2 lets it be entered, 3 records that it was.
        if (f->state.knockback_dir == 2 && (Held(f, INPUT_FORWARD) || Held(f, INPUT_BACK)) && !Held(f, INPUT_UP) &&
            !down && Pressed(f, INPUT_C)) {
            // Raised only from mark 2, so a repeated press after the escape finds 3 and changes
            // nothing.
            f->state.knockback_dir = 3;
        }
        break;
    default: break;
    }
}

// Acts only from guard impact or guard stun, on the ground or in the air. Absorb is tried first
// and returns once taken. An air absorb below the ceiling falls through to the dodge test, which
// then fails because the system is absorb, so nothing happens.
void CheckGuardCancel(Fighter* f, TransitionResult* result) {
    const uint8_t system = DefenceSystemOf(f);
    const int32_t state = f->state.current;
    const bool ground = state == STATE_STAND_GUARD_IMPACT || state == STATE_STAND_GUARD_STUN ||
                        state == STATE_CROUCH_GUARD_IMPACT || state == STATE_CROUCH_GUARD_STUN;
    const bool air = state == STATE_AIR_GUARD_IMPACT || state == STATE_AIR_GUARD_STUN;
    if (!ground && !air) return;

    const bool absorb = system == DEFENCE_ABSORB && Ready(f, 23);
    if (ground && absorb) {
        SetTransitionResult(result, STATE_ABSORB_STANCE, 0, FLAGS_GROUND_MOVE);
        ResetCommandGroup(f, 23);
        return;
    }
    if (air && absorb && f->pos_y < AIR_ACTION_CEILING_Y) {
        SetTransitionResult(result, STATE_AIR_ABSORB_STANCE, 0, FLAGS_TURN);
        ResetCommandGroup(f, 23);
        return;
    }
    // The dodge states spend the power themselves.
    if (system == DEFENCE_DODGE && f->power >= 500 && Pressed(f, INPUT_D)) {
        const bool back = Held(f, INPUT_BACK);
        int32_t next;
        if (ground) {
            next = back ? STATE_GUARD_CANCEL_DODGE_BACK : STATE_GUARD_CANCEL_DODGE_FORWARD;
        } else {
            next = back ? STATE_AIR_GUARD_CANCEL_DODGE_BACK : STATE_AIR_GUARD_CANCEL_DODGE_FORWARD;
        }
        SetTransitionResult(result, next, 0, FLAGS_STOP_TURN);
    }
}

// Branches run in priority order and each returns: win, dash, back dash, down, forward, back, then
// neutral. A held direction therefore blocks every lower branch even when it sets nothing. For
// example, decision_frames 301 gives the win state, while 300 and 0xffff do not.
void CheckGroundMove(Fighter* f, TransitionResult* result) {
    constexpr int32_t FLAGS_START = FLAGS_STOP_TURN;  // 0xB
    const int32_t current = f->state.current;
    const uint16_t decided = FighterWorld(f)->decision_frames;
    if (decided > 300 && decided != 0xffff) {
        SetTransitionResult(result, STATE_WIN, 0, FLAGS_START);
        return;
    }
    if (Ready(f, 0)) {
        // While already dashing, the ready dash command is neither used nor reset. The return
        // still keeps down, forward and back from being read.
        if (current != STATE_DASH) {
            SetTransitionResult(result, STATE_DASH, 0, FLAGS_START);
            ResetCommandGroup(f, 0);
        }
        return;
    }
    if (Ready(f, 5)) {
        if (current != STATE_BACK_DASH) {
            SetTransitionResult(result, STATE_BACK_DASH, 0, FLAGS_START);
            ResetCommandGroup(f, 5);
        }
        return;
    }
    if (Held(f, INPUT_DOWN)) {
        // Down during a dash brakes into the dash stop rather than crouching.
        if (current == STATE_DASH) {
            SetTransitionResult(result, STATE_DASH_STOP, 0, FLAGS_GROUND_MOVE);
        } else if (Held(f, INPUT_BACK) && IsUnderThreat(f)) {
            if (current != STATE_CROUCH_GUARD) SetTransitionResult(result, STATE_CROUCH_GUARD, 0, FLAGS_GROUND_MOVE);
        } else if (current != STATE_CROUCH_DOWN && current != STATE_CROUCH && current != STATE_CROUCH_TURN) {
            SetTransitionResult(result, STATE_CROUCH_DOWN, 0, FLAGS_GROUND_MOVE);
        } else if (current == STATE_CROUCH && FacingAway(f)) {
            SetTransitionResult(result, STATE_CROUCH_TURN, 0, FLAGS_GROUND_MOVE);
        }
        return;
    }
    if (Held(f, INPUT_FORWARD)) {
        if (current != STATE_WALK_FORWARD && current != STATE_DASH) {
            SetTransitionResult(result, STATE_WALK_FORWARD, 0, FLAGS_GROUND_MOVE);
        }
        return;
    }
    if (Held(f, INPUT_BACK)) {
        // Back held in a dash while facing away leaves the dash running.
        if (current == STATE_DASH && FacingAway(f)) return;
        if (IsUnderThreat(f)) {
            if (current != STATE_STAND_GUARD) SetTransitionResult(result, STATE_STAND_GUARD, 0, FLAGS_GROUND_MOVE);
        } else if (current != STATE_WALK_BACK) {
            SetTransitionResult(result, STATE_WALK_BACK, 0, FLAGS_GROUND_MOVE);
        }
        return;
    }
    // With nothing held, a fighter in a state outside the four resting ones settles. A dash
    // settles into the dash stop, a crouch stands up, and anything else goes to plain standing.
    // The stand-up and land states are left to finish alone.
    if (current != STATE_STAND && current != STATE_TURN && current != STATE_STAND_UP && current != STATE_LAND) {
        int32_t next = STATE_STAND;
        if (current == STATE_DASH) next = STATE_DASH_STOP;
        if (current == STATE_CROUCH) next = STATE_STAND_UP;
        SetTransitionResult(result, next, 0, FLAGS_GROUND_MOVE);
    } else if ((current == STATE_STAND || current == STATE_TURN) && FacingAway(f)) {
        SetTransitionResult(result, STATE_TURN, 0, FLAGS_GROUND_MOVE);
    }
}

// Forward is tested first, so holding both forward and back gives the forward jump.
int32_t JumpByDirection(const Fighter* fighter, int32_t up, int32_t forward, int32_t back) {
    if (Held(fighter, INPUT_FORWARD)) return forward;
    if (Held(fighter, INPUT_BACK)) return back;
    return up;
}

void CheckJump(Fighter* f, TransitionResult* result) {
    const int32_t current = f->state.current;
    if (Held(f, INPUT_UP) && f->airborne == 0) {
        int32_t next;
        // Super jump commands are tested in the order 8, 9, 7. Without any of them the plain jump
        // follows the held direction.
        if (Ready(f, 8)) {
            next = STATE_SUPER_JUMP_FORWARD;
        } else if (Ready(f, 9)) {
            next = STATE_SUPER_JUMP_BACK;
        } else if (Ready(f, 7)) {
            next = STATE_SUPER_JUMP_UP;
        } else {
            next = JumpByDirection(f, STATE_JUMP_UP, STATE_JUMP_FORWARD, STATE_JUMP_BACK);
        }
        SetTransitionResult(result, next, 0, FLAGS_GROUND_MOVE);
        return;
    }
    if (f->airborne != 1) return;

    // Air dashes start only from a plain fall or an air guard, above the action ceiling.
    const bool falling = current == STATE_FALL || current == STATE_AIR_GUARD;
    const bool high = f->pos_y < AIR_ACTION_CEILING_Y;
    if ((Ready(f, 1) || Ready(f, 6)) && falling && high && CanAirMove(f, 0, 1, 0, 0)) {
        // When both commands are ready, group 1 wins and only it is reset, leaving group 6 ready.
        const int command = Ready(f, 1) ? 1 : 6;
        SetTransitionResult(result, command == 1 ? STATE_AIR_DASH : STATE_AIR_BACK_DASH, 0, FLAGS_STOP);
        ResetCommandGroup(f, command);
        return;
    }
    // An air jump needs up pressed on this frame, not just held, so holding up from the ground
    // jump does not spend it.
    if (Pressed(f, INPUT_UP) && high && CanAirMove(f, 1, 0, 0, 0)) {
        const int32_t next = JumpByDirection(f, STATE_AIR_JUMP_UP, STATE_AIR_JUMP_FORWARD, STATE_AIR_JUMP_BACK);
        SetTransitionResult(result, next, 0, FLAGS_TURN);
        return;
    }
    // Air guard is entered through the second state slot and only from the plain or dash fall.
    if (Held(f, INPUT_BACK) && IsUnderThreat(f) && (current == STATE_FALL || current == STATE_AIR_DASH_FALL) &&
        AirNormalAllowed(f)) {
        SetTransitionResult(result, 0, STATE_AIR_GUARD, FLAGS_VALID);
        return;
    }
    if (current == STATE_AIR_GUARD) {
        // An air guard raised during a dash fall drops back into the dash fall.
        const int32_t fall = f->motion.mode == MOTION_DASH_FALL ? STATE_AIR_DASH_FALL : STATE_FALL;
        SetTransitionResult(result, 0, fall, FLAGS_VALID);
    }
}

// A window opens only when timed_guard_window is 255. The state picks its arguments: guard impact
// or stun gives 5 and 3, a timed guard state gives 6 and 2, anything else 7 and 1. The range test
// depends on the timed guard states lying between STATE_STAND_TIMED_GUARD_IMPACT and
// STATE_AIR_TIMED_GUARD_STUN in the enum.
void ReadTimedGuardInput(Fighter* f) {
    if (Pressed(f, INPUT_BACK) && f->timed_guard_window == 255) {
        const int32_t state = f->state.current;
        if (IsGuardImpactOrStunState(state)) {
            OpenTimedGuard(f, 5, 3);
        } else if (state >= STATE_STAND_TIMED_GUARD_IMPACT && state <= STATE_AIR_TIMED_GUARD_STUN) {
            OpenTimedGuard(f, 6, 2);
        } else {
            OpenTimedGuard(f, 7, 1);
        }
    }
    // Passed on every frame, whether or not a window opened.
    SetTimedGuardInputs(f, Held(f, INPUT_DOWN) ? 1 : 0, Held(f, INPUT_BACK) ? 1 : 0);
}

void ReadParryInput(Fighter* f) {
    // Both patterns need the neutral line held on the previous frame. Forward must come without up
    // or down, and down without left or right.
    const bool was_neutral = f->held_prev[INPUT_NEUTRAL] == 1;
    const bool forward_pattern =
        was_neutral && Pressed(f, INPUT_FORWARD) && !Pressed(f, INPUT_UP) && !Pressed(f, INPUT_DOWN);
    const bool down_pattern =
        was_neutral && Pressed(f, INPUT_DOWN) && !Pressed(f, INPUT_LEFT) && !Pressed(f, INPUT_RIGHT);

    // The mark is set before the freeze test, so it is recorded even on frames where a frozen
    // fighter may not start a parry.
    if (IsGuardImpactOrStunState(f->state.current) && (forward_pattern || down_pattern)) f->parry_mark = 1;
    if (f->freeze != 0 && f->freeze_exempt == 0) return;

    // A new parry starts only when parry_type is 255: forward gives 5 on the ground or 7 in the
    // air, and down gives 6. An ongoing parry continues while neutral is held.
    if (forward_pattern && f->parry_type == 255) {
        StartParry(f, f->airborne == 0 ? 5 : 7);
    } else if (down_pattern && f->parry_type == 255) {
        StartParry(f, 6);
    } else if (Held(f, INPUT_NEUTRAL) && f->parry_type != 255) {
        ContinueParry(f);
    }
}

// Both back and D must be held. A D pressed this frame in guard or push guard stun asks for the
// unpaid request when push_guard_lockout is 255. Otherwise at least 100 power is required.
void ReadPushGuardInput(Fighter* f) {
    if (Held(f, INPUT_BACK) && Held(f, INPUT_D)) {
        const int32_t state = f->state.current;
        const bool in_stun = IsGuardImpactOrStunState(state) || state == STATE_STAND_PUSH_GUARD_STUN ||
                             state == STATE_CROUCH_PUSH_GUARD_STUN || state == STATE_AIR_PUSH_GUARD_STUN;
        if (Pressed(f, INPUT_D) && f->push_guard_lockout == 255 && in_stun) {
            RequestPushGuard(f, 1);
        } else if (f->power >= 100) {
            // The paid push guard is asked for on every frame the buttons stay held.
            RequestPushGuard(f, 0);
        }
    }
    SetPushGuardInputs(f, Held(f, INPUT_DOWN) ? 1 : 0, Held(f, INPUT_BACK) ? 1 : 0);
}
