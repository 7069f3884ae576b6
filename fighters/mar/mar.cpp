// mar's engine hooks: the action dispatcher, the two enter-state hooks and the
// state dispatcher. mar has no post-action hook: the absorb stance is entered
// through the checks, not through an input read after them.

#include "fighters/mar/mar.h"

#include "fighters/kit/fighter_kit.h"
#include "fighters/mar/mar_states.h"
#include "states/common.h"

// Routes an action kind to mar's own check for kinds 0, 1, 6, 8 and 16 to 19. The three
// command-normal kinds that mar has no move for drop out of the switch and leave result as it was
// passed in, and every other kind goes to the shared check.
void mar_CheckAction(Fighter* fighter, uint8_t kind, TransitionResult* result) {
    switch (kind) {
    case ACTION_KIND_MOVE: mar_CheckMove(fighter, result); break;
    case ACTION_KIND_JUMP: mar_CheckJump(fighter, result); break;
    case ACTION_KIND_CROUCH_B: mar_CheckCrouchB(fighter, result); break;
    case ACTION_KIND_COMMAND_NORMAL_1: mar_CheckCommandNormal1(fighter, result); break;
    // No command normals 95..97.
    case ACTION_KIND_COMMAND_NORMAL_2:
    case ACTION_KIND_COMMAND_NORMAL_3:
    case ACTION_KIND_AIR_COMMAND_NORMAL: break;
    case ACTION_KIND_POWER_UP: mar_CheckPowerUp(fighter, result); break;
    case ACTION_KIND_SPECIAL: mar_CheckSpecial(fighter, result); break;
    case ACTION_KIND_EX_SPECIAL: mar_CheckExSpecial(fighter, result); break;
    case ACTION_KIND_SUPER: mar_CheckSuper(fighter, result); break;
    default: CheckSharedAction(fighter, kind, result); break;  // nothing for kinds past 23
    }
}

// Entering any state runs only the shared jump-family variant step; mar adds no setup of its own
// here.
void mar_EnterState(StateRecord* state) { SetJumpFamilyVariant(state); }

// Left empty: mar needs nothing on this second enter hook, but the engine still calls it through
// its switch.
void mar_EnterStateB(StateRecord* state) {}

// The shared runner goes first, and when it returns true it has run the state. The switch below
// therefore only sees states it declined, and a case added here for a state it always takes would
// never be reached.
void mar_RunState(Fighter* fighter, StateRecord* state) {
    // Guard, stun, recoveries, being held, throw clash, power cancels and the
    // absorb stance's block are shared; the other defence systems' states run
    // nothing for mar.
    if (RunSharedState(fighter, state)) return;
    switch (state->current) {
    // STATE_NONE is listed so that it runs nothing instead of falling to the default and being
    // reported as a state without an entry.
    case STATE_NONE: break;
    case STATE_INTRO: mar_RunIntro(fighter, state); break;
    case STATE_STAND: mar_RunStand(fighter, state); break;
    case STATE_TURN: mar_RunTurn(fighter, state); break;
    case STATE_WALK_FORWARD: mar_RunWalkForward(fighter, state); break;
    case STATE_WALK_BACK: mar_RunWalkBack(fighter, state); break;
    case STATE_CROUCH_DOWN: mar_RunCrouchDown(fighter, state); break;
    case STATE_CROUCH: mar_RunCrouch(fighter, state); break;
    case STATE_STAND_UP: mar_RunStandUp(fighter, state); break;
    case STATE_CROUCH_TURN: mar_RunCrouchTurn(fighter, state); break;
    // The three ground jumps share one runner, as do the air jumps, super jumps and both air
    // dashes below, so a change to mar_RunJump reaches all three ids.
    case STATE_JUMP_UP:
    case STATE_JUMP_FORWARD:
    case STATE_JUMP_BACK: mar_RunJump(fighter, state); break;
    case STATE_AIR_JUMP_UP:
    case STATE_AIR_JUMP_FORWARD:
    case STATE_AIR_JUMP_BACK:
    case STATE_AIR_JUMP_EXTRA_1:
    case STATE_AIR_JUMP_EXTRA_2: mar_RunAirJump(fighter, state); break;
    case STATE_SUPER_JUMP_UP:
    case STATE_SUPER_JUMP_FORWARD:
    case STATE_SUPER_JUMP_BACK: mar_RunSuperJump(fighter, state); break;
    case STATE_FALL: mar_RunFall(fighter, state); break;
    case STATE_LAND: mar_RunLand(fighter, state); break;
    case STATE_DASH: mar_RunDash(fighter, state); break;
    case STATE_DASH_STOP: mar_RunDashStop(fighter, state); break;
    case STATE_BACK_DASH: mar_RunBackDash(fighter, state); break;
    case STATE_AIR_DASH:
    case STATE_AIR_BACK_DASH: mar_RunAirDash(fighter, state); break;
    case STATE_STAND_A: mar_RunStandA(fighter, state); break;
    case STATE_STAND_B: mar_RunStandB(fighter, state); break;
    // The throw attempt runs stand C's code, and the air throw attempt runs air C's below, so an
    // edit to either runner changes the attempt as well.
    case STATE_STAND_C:
    case STATE_THROW_ATTEMPT: mar_RunStandC(fighter, state); break;
    case STATE_CROUCH_A: mar_RunCrouchA(fighter, state); break;
    case STATE_CROUCH_B: mar_RunCrouchB(fighter, state); break;
    case STATE_CROUCH_C: mar_RunCrouchC(fighter, state); break;
    case STATE_AIR_A: mar_RunAirA(fighter, state); break;
    case STATE_AIR_B: mar_RunAirB(fighter, state); break;
    case STATE_AIR_C:
    case STATE_AIR_THROW_ATTEMPT: mar_RunAirC(fighter, state); break;
    case STATE_DASH_A: mar_RunDashA(fighter, state); break;
    case STATE_DASH_B: mar_RunDashB(fighter, state); break;
    case STATE_DASH_C: mar_RunDashC(fighter, state); break;
    // Only the first command normal has a state; ids 95 to 97 have no case and would go to the
    // default report.
    case STATE_COMMAND_NORMAL_1: mar_RunCommandNormal1(fighter, state); break;
    case STATE_THROW: mar_RunThrow(fighter, state); break;
    case STATE_AIR_THROW: mar_RunAirThrow(fighter, state); break;
    case STATE_HEAL: mar_RunHeal(fighter, state); break;
    case STATE_HEAL_END: mar_RunHealEnd(fighter, state); break;
    case STATE_POWER_UP: mar_RunPowerUp(fighter, state); break;
    case STATE_WIN: mar_RunWin(fighter, state); break;
    // mar's own specials use the MarState ids 103 to 120 from mar.h; the super alone uses the
    // shared STATE_SUPER_1.
    case MAR_BLAST_WEAK: mar_RunBlastWeak(fighter, state); break;
    case MAR_BLAST_STRONG: mar_RunBlastStrong(fighter, state); break;
    case MAR_BLAST_EX: mar_RunBlastEx(fighter, state); break;
    case MAR_HIGH_BLAST_WEAK: mar_RunHighBlastWeak(fighter, state); break;
    case MAR_HIGH_BLAST_STRONG: mar_RunHighBlastStrong(fighter, state); break;
    case MAR_HIGH_BLAST_EX: mar_RunHighBlastEx(fighter, state); break;
    case MAR_RUSH_WEAK: mar_RunRushWeak(fighter, state); break;
    case MAR_RUSH_STRONG: mar_RunRushStrong(fighter, state); break;
    case MAR_RUSH_EX: mar_RunRushEx(fighter, state); break;
    // Ground and air spins are separate ids with separate runners, 109 to 111 and 112 to 114.
    case MAR_SPIN_WEAK: mar_RunSpinWeak(fighter, state); break;
    case MAR_SPIN_STRONG: mar_RunSpinStrong(fighter, state); break;
    case MAR_SPIN_EX: mar_RunSpinEx(fighter, state); break;
    case MAR_AIR_SPIN_WEAK: mar_RunAirSpinWeak(fighter, state); break;
    case MAR_AIR_SPIN_STRONG: mar_RunAirSpinStrong(fighter, state); break;
    case MAR_AIR_SPIN_EX: mar_RunAirSpinEx(fighter, state); break;
    case MAR_COMMAND_THROW_WEAK: mar_RunCommandThrowWeak(fighter, state); break;
    case MAR_COMMAND_THROW_STRONG: mar_RunCommandThrowStrong(fighter, state); break;
    case MAR_COMMAND_THROW_EX: mar_RunCommandThrowEx(fighter, state); break;
    case STATE_SUPER_1: mar_RunSuper(fighter, state); break;
    // No air dash fall (28), no command normals 95..97.
    default: ReportStateWithoutEntry(fighter, state->current); break;
    }
}

void mar_RunCpu(Fighter* fighter) {}
