// see's five engine hooks: the action dispatcher, the post-action hook, the two
// enter-state hooks and the state dispatcher.

#include "fighters/see/see.h"

#include "engine/action_checks.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/see/see_states.h"
#include "states/common.h"

// Eight kinds (0, 1, 8, 9 and 16 to 19) use see's own checks, each writing its outcome into
// result; every other kind goes to CheckSharedAction with the kind unchanged.
void see_CheckAction(Fighter* fighter, uint8_t kind, TransitionResult* result) {
    switch (kind) {
    case ACTION_KIND_MOVE: see_CheckMove(fighter, result); break;
    case ACTION_KIND_JUMP: see_CheckJump(fighter, result); break;
    case ACTION_KIND_COMMAND_NORMAL_1: see_CheckCommandNormal1(fighter, result); break;
    case ACTION_KIND_COMMAND_NORMAL_2: see_CheckCommandNormal2(fighter, result); break;
    case ACTION_KIND_POWER_UP: see_CheckPowerUp(fighter, result); break;
    case ACTION_KIND_SPECIAL: see_CheckSpecial(fighter, result); break;
    case ACTION_KIND_EX_SPECIAL: see_CheckExSpecial(fighter, result); break;
    case ACTION_KIND_SUPER: see_CheckSuper(fighter, result); break;
    // 10 and 11 (no third or air command normal) and kinds past 23 get nothing.
    default: CheckSharedAction(fighter, kind, result); break;
    }
}

// The only post-action work is reading the timed guard's input; see_AnnounceTimedGuard later asks
// WasInTimedGuardImpact on the first frame of a placing or strike special.
void see_AfterAction(Fighter* fighter) { ReadTimedGuardInput(fighter); }

// Every entry into a new state only runs the kit's jump-family variant setter; see adds nothing of
// its own here.
void see_EnterState(StateRecord* state) { SetJumpFamilyVariant(state); }

// The heal end (101) follows the heal through pending state B and carries its
// animation on; nothing is set here.
void see_EnterStateB(StateRecord* state) {}

// RunSharedState is asked first; when it returns true it has run this frame, and none of see's
// runners below is called.
void see_RunState(Fighter* fighter, StateRecord* state) {
    // Guard, stun, recoveries, being held, throw clash, power cancels and the
    // timed guard's own block are shared by every fighter.
    if (RunSharedState(fighter, state)) return;
    // Several ids share one runner: the three jumps, the five air jumps, the three super jumps,
    // stand C with the throw attempt, and air C with the air throw attempt.
    switch (state->current) {
    // STATE_NONE runs nothing, so the record and fighter are left as they are for the frame.
    case STATE_NONE: break;
    case STATE_INTRO: see_RunIntro(fighter, state); break;
    case STATE_STAND: see_RunStand(fighter, state); break;
    case STATE_TURN: see_RunTurn(fighter, state); break;
    case STATE_WALK_FORWARD: see_RunWalkForward(fighter, state); break;
    case STATE_WALK_BACK: see_RunWalkBack(fighter, state); break;
    case STATE_CROUCH_DOWN: see_RunCrouchDown(fighter, state); break;
    // The crouch runner is the only one called without the state record.
    case STATE_CROUCH: see_RunCrouch(fighter); break;
    case STATE_STAND_UP: see_RunStandUp(fighter, state); break;
    case STATE_CROUCH_TURN: see_RunCrouchTurn(fighter, state); break;
    case STATE_JUMP_UP:
    case STATE_JUMP_FORWARD:
    case STATE_JUMP_BACK: see_RunJump(fighter, state); break;
    case STATE_AIR_JUMP_UP:
    case STATE_AIR_JUMP_FORWARD:
    case STATE_AIR_JUMP_BACK:
    case STATE_AIR_JUMP_EXTRA_1:
    case STATE_AIR_JUMP_EXTRA_2: see_RunAirJump(fighter, state); break;
    case STATE_SUPER_JUMP_UP:
    case STATE_SUPER_JUMP_FORWARD:
    case STATE_SUPER_JUMP_BACK: see_RunSuperJump(fighter, state); break;
    case STATE_FALL: see_RunFall(fighter, state); break;
    case STATE_LAND: see_RunLand(fighter, state); break;
    case STATE_DASH: see_RunDash(fighter, state); break;
    case STATE_DASH_STOP: see_RunDashStop(fighter, state); break;
    case STATE_BACK_DASH: see_RunBackDash(fighter, state); break;
    case STATE_STAND_A: see_RunStandA(fighter, state); break;
    case STATE_STAND_B: see_RunStandB(fighter, state); break;
    case STATE_STAND_C:
    case STATE_THROW_ATTEMPT: see_RunStandC(fighter, state); break;
    case STATE_CROUCH_A: see_RunCrouchA(fighter, state); break;
    case STATE_CROUCH_B: see_RunCrouchB(fighter, state); break;
    case STATE_CROUCH_C: see_RunCrouchC(fighter, state); break;
    case STATE_AIR_A: see_RunAirA(fighter, state); break;
    case STATE_AIR_B: see_RunAirB(fighter, state); break;
    case STATE_AIR_C:
    case STATE_AIR_THROW_ATTEMPT: see_RunAirC(fighter, state); break;
    case STATE_DASH_A: see_RunDashA(fighter, state); break;
    case STATE_DASH_B: see_RunDashB(fighter, state); break;
    case STATE_DASH_C: see_RunDashC(fighter, state); break;
    case STATE_COMMAND_NORMAL_1: see_RunCommandNormal1(fighter, state); break;
    case STATE_COMMAND_NORMAL_2: see_RunCommandNormal2(fighter, state); break;
    case STATE_THROW: see_RunThrow(fighter, state); break;
    case STATE_AIR_THROW: see_RunAirThrow(fighter, state); break;
    // The heal and its end are separate ids with separate runners, though see_EnterStateB leaves
    // the end's record as the heal left it.
    case STATE_HEAL: see_RunHeal(fighter, state); break;
    case STATE_HEAL_END: see_RunHealEnd(fighter, state); break;
    case STATE_POWER_UP: see_RunPowerUp(fighter, state); break;
    case STATE_WIN: see_RunWin(fighter, state); break;
    // The six placing specials each hand their own PlacingRow to RunPlacing, which spawns the
    // objects on one frame and opens the EX and super windows around it.
    case SEE_SHOT: see_RunShot(fighter, state); break;
    case SEE_BURST: see_RunBurst(fighter, state); break;
    case SEE_BURST_EX: see_RunBurstEx(fighter, state); break;
    case SEE_ERUPTION_WEAK: see_RunEruptionWeak(fighter, state); break;
    case SEE_ERUPTION_STRONG: see_RunEruptionStrong(fighter, state); break;
    case SEE_ERUPTION_EX: see_RunEruptionEx(fighter, state); break;
    case SEE_GRAB_SUPER: see_RunGrabSuper(fighter, state); break;
    // The strike specials 106 to 116 are driven by tables: the rising strikes and the slides go
    // through RunStrike, the air strikes through RunAirStrike.
    case SEE_RISING_STRIKE_WEAK: see_RunRisingStrikeWeak(fighter, state); break;
    case SEE_RISING_STRIKE_STRONG: see_RunRisingStrikeStrong(fighter, state); break;
    case SEE_RISING_STRIKE_EX: see_RunRisingStrikeEx(fighter, state); break;
    case SEE_DASH_STRIKE_WEAK: see_RunDashStrikeWeak(fighter, state); break;
    case SEE_DASH_STRIKE_STRONG: see_RunDashStrikeStrong(fighter, state); break;
    case SEE_DASH_STRIKE_EX: see_RunDashStrikeEx(fighter, state); break;
    case SEE_AIR_STRIKE_WEAK: see_RunAirStrikeWeak(fighter, state); break;
    case SEE_AIR_STRIKE_STRONG: see_RunAirStrikeStrong(fighter, state); break;
    case SEE_AIR_STRIKE_EX: see_RunAirStrikeEx(fighter, state); break;
    case SEE_SLIDE_WEAK: see_RunSlideWeak(fighter, state); break;
    case SEE_SLIDE_STRONG: see_RunSlideStrong(fighter, state); break;
    // No air dashes (26..28), no third or air command normal (96, 97), and
    // none of 104, 105, 117, 119 or 124..129.
    default: ReportStateWithoutEntry(fighter, state->current); break;
    }
}
