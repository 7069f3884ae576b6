// ray's engine hooks: the action dispatcher, the two enter-state hooks and the
// state dispatcher. ray has no post-action hook.

#include "fighters/ray/ray.h"

#include "fighters/kit/fighter_kit.h"
#include "fighters/ray/ray_states.h"
#include "fighters/ray/ray_techniques.h"
#include "states/common.h"

// Each action kind ray owns goes to its own ray_Check function. The three command-normal kinds ray
// lacks leave the switch with result exactly as the caller passed it. Every remaining kind goes to
// CheckSharedAction, so giving ray its own check for a kind means adding a case here ahead of the
// default.
void ray_CheckAction(Fighter* fighter, uint8_t kind, TransitionResult* result) {
    switch (kind) {
    case ACTION_KIND_MOVE: ray_CheckMove(fighter, result); break;
    case ACTION_KIND_JUMP: ray_CheckJump(fighter, result); break;
    case ACTION_KIND_COMMAND_NORMAL_1: ray_CheckCommandNormal1(fighter, result); break;
    case ACTION_KIND_COMMAND_NORMAL_2:
    case ACTION_KIND_COMMAND_NORMAL_3:
    case ACTION_KIND_AIR_COMMAND_NORMAL: break;  // ray has no states 95..97
    case ACTION_KIND_D: ray_CheckButtonD(fighter, result); break;
    case ACTION_KIND_POWER_UP: ray_CheckPowerUp(fighter, result); break;
    case ACTION_KIND_SPECIAL: ray_CheckSpecial(fighter, result); break;
    case ACTION_KIND_EX_SPECIAL: ray_CheckExSpecial(fighter, result); break;
    case ACTION_KIND_SUPER: ray_CheckSuper(fighter, result); break;
    default: CheckSharedAction(fighter, kind, result); break;  // nothing for kinds past 23
    }
}

// Entering a state does nothing beyond SetJumpFamilyVariant, which works from the record's new
// current state. Nothing here reads ray's form, since the states read the form themselves each
// frame.
void ray_EnterState(StateRecord* state) { SetJumpFamilyVariant(state); }

// The second enter-state hook does nothing for ray, so the record reaches the new state unchanged
// by this hook.
void ray_EnterStateB(StateRecord* state) {}

// Shared handling runs first and takes precedence. When RunSharedState returns true, the state has
// already been run for this frame, and returning before the switch keeps ray's own function from
// running on top of it; only states it declines reach ray's dispatch.
void ray_RunState(Fighter* fighter, StateRecord* state) {
    // The dodges, guard, stun, recoveries, being held, throw clash and power
    // cancels are shared; they pick ray's second-form rows themselves.
    if (RunSharedState(fighter, state)) return;
    switch (state->current) {
    case STATE_INTRO: ray_RunIntro(fighter, state); break;
    case STATE_STAND: ray_RunStand(fighter, state); break;
    case STATE_TURN: ray_RunTurn(fighter, state); break;
    case STATE_WALK_FORWARD: ray_RunWalkForward(fighter, state); break;
    case STATE_WALK_BACK: ray_RunWalkBack(fighter, state); break;
    case STATE_CROUCH_DOWN: ray_RunCrouchDown(fighter, state); break;
    case STATE_CROUCH: ray_RunCrouch(fighter); break;
    case STATE_STAND_UP: ray_RunStandUp(fighter, state); break;
    case STATE_CROUCH_TURN: ray_RunCrouchTurn(fighter, state); break;
    // The three ground jumps share ray_RunJump, and below, the five air jumps and the three super
    // jumps each share one function. Since the record is passed, those functions can tell the
    // directions apart by state->current.
    case STATE_JUMP_UP:
    case STATE_JUMP_FORWARD:
    case STATE_JUMP_BACK: ray_RunJump(fighter, state); break;
    case STATE_AIR_JUMP_UP:
    case STATE_AIR_JUMP_FORWARD:
    case STATE_AIR_JUMP_BACK:
    case STATE_AIR_JUMP_EXTRA_1:
    case STATE_AIR_JUMP_EXTRA_2: ray_RunAirJump(fighter, state); break;
    case STATE_SUPER_JUMP_UP:
    case STATE_SUPER_JUMP_FORWARD:
    case STATE_SUPER_JUMP_BACK: ray_RunSuperJump(fighter, state); break;
    case STATE_FALL: ray_RunFall(fighter, state); break;
    case STATE_LAND: ray_RunLand(fighter, state); break;
    case STATE_DASH: ray_RunDash(fighter, state); break;
    case STATE_DASH_STOP: ray_RunDashStop(fighter, state); break;
    case STATE_BACK_DASH: ray_RunBackDash(fighter, state); break;
    // No check of ray's requests an air dash: 26..28 declare nothing.
    case STATE_AIR_DASH:
    case STATE_AIR_BACK_DASH:
    case STATE_AIR_DASH_FALL: break;
    case STATE_STAND_A: ray_RunStandA(fighter, state); break;
    case STATE_STAND_B: ray_RunStandB(fighter, state); break;
    // Stand C and its throw attempt run the same function, as do air C and the air throw attempt
    // further down.
    case STATE_STAND_C:
    case STATE_THROW_ATTEMPT: ray_RunStandC(fighter, state); break;
    case STATE_CROUCH_A: ray_RunCrouchA(fighter, state); break;
    case STATE_CROUCH_B: ray_RunCrouchB(fighter, state); break;
    case STATE_CROUCH_C: ray_RunCrouchC(fighter, state); break;
    case STATE_AIR_A: ray_RunAirA(fighter, state); break;
    case STATE_AIR_B: ray_RunAirB(fighter, state); break;
    case STATE_AIR_C:
    case STATE_AIR_THROW_ATTEMPT: ray_RunAirC(fighter, state); break;
    case STATE_DASH_A: ray_RunDashA(fighter, state); break;
    case STATE_DASH_B: ray_RunDashB(fighter, state); break;
    case STATE_DASH_C: ray_RunDashC(fighter, state); break;
    case STATE_COMMAND_NORMAL_1: ray_RunCommandNormal1(fighter, state); break;
    case STATE_THROW: ray_RunThrow(fighter, state); break;
    case STATE_AIR_THROW: ray_RunAirThrow(fighter, state); break;
    // STATE_HEAL is also the state that WaitsForHeal in objects.cpp tests. Leaving it while the
    // heal object descends or heals makes that object fade instead of healing.
    case STATE_HEAL: ray_RunHeal(fighter, state); break;
    case STATE_HEAL_END: ray_RunHealEnd(fighter, state); break;
    case STATE_POWER_UP: ray_RunPowerUp(fighter, state); break;
    // Ids 103 to 120 run ray's specials in fixed triples of weak, strong and EX: leap, slide, jump
    // toss, ground toss, dash strike, air toss. Renumbering any of them means keeping each triple
    // in this order.
    case 103: ray_RunLeapWeak(fighter, state); break;
    case 104: ray_RunLeapStrong(fighter, state); break;
    case 105: ray_RunLeapEx(fighter, state); break;
    case 106: ray_RunSlideWeak(fighter, state); break;
    case 107: ray_RunSlideStrong(fighter, state); break;
    case 108: ray_RunSlideEx(fighter, state); break;
    case 109: ray_RunJumpTossWeak(fighter, state); break;
    case 110: ray_RunJumpTossStrong(fighter, state); break;
    case 111: ray_RunJumpTossEx(fighter, state); break;
    case 112: ray_RunGroundTossWeak(fighter, state); break;
    case 113: ray_RunGroundTossStrong(fighter, state); break;
    case 114: ray_RunGroundTossEx(fighter, state); break;
    case 115: ray_RunDashStrikeWeak(fighter, state); break;
    case 116: ray_RunDashStrikeStrong(fighter, state); break;
    case 117: ray_RunDashStrikeEx(fighter, state); break;
    case 118: ray_RunAirTossWeak(fighter, state); break;
    case 119: ray_RunAirTossStrong(fighter, state); break;
    case 120: ray_RunAirTossEx(fighter, state); break;
    case STATE_SUPER_1: ray_RunGraspSuper(fighter, state); break;
    case STATE_WIN: ray_RunWin(fighter, state); break;
    // No states 0, 95..97, 121..129 or 131.
    default: ReportStateWithoutEntry(fighter, state->current); break;
    }
}
