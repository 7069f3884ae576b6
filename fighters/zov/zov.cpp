// zov's five engine hooks (the action dispatcher, the post-action hook, the two
// enter-state hooks and the state dispatcher) and its on-hit declaration.

#include "fighters/zov/zov.h"

#include "engine/action_checks.h"
#include "engine/state_machine.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/zov/zov_states.h"
#include "fighters/zov/zov_techniques.h"
#include "states/common.h"

// Sends each action kind with a zov-specific check to that check; any other kind goes to the
// shared checks.
void zov_CheckAction(Fighter* fighter, uint8_t kind, TransitionResult* result) {
    switch (kind) {
    case ACTION_KIND_MOVE: zov_CheckMove(fighter, result); break;
    case ACTION_KIND_JUMP: zov_CheckJump(fighter, result); break;
    case ACTION_KIND_COMMAND_NORMAL_1: zov_CheckCommandNormal1(fighter, result); break;
    case ACTION_KIND_COMMAND_NORMAL_2: zov_CheckCommandNormal2(fighter, result); break;
    case ACTION_KIND_COMMAND_NORMAL_3: zov_CheckCommandNormal3(fighter, result); break;
    case ACTION_KIND_AIR_COMMAND_NORMAL: zov_CheckAirCommandNormal(fighter, result); break;
    case ACTION_KIND_POWER_UP: zov_CheckPowerUp(fighter, result); break;
    case ACTION_KIND_SPECIAL: zov_CheckSpecial(fighter, result); break;
    case ACTION_KIND_EX_SPECIAL: zov_CheckExSpecial(fighter, result); break;
    case ACTION_KIND_SUPER: zov_CheckSuper(fighter, result); break;
    default: CheckSharedAction(fighter, kind, result); break;  // nothing for kinds past 23
    }
}

// The post-action hook only reads the parry input; it adds nothing of zov's own.
void zov_AfterAction(Fighter* fighter) { ReadParryInput(fighter); }

void zov_EnterState(StateRecord* state) { SetJumpFamilyVariant(state); }

// The second enter-state hook does nothing for zov.
void zov_EnterStateB(StateRecord* state) {}

// Shared handling comes first: when RunSharedState reports that it took the frame, zov's own
// switch is skipped for that frame.
void zov_RunState(Fighter* fighter, StateRecord* state) {
    // Guard, stun, recoveries, being held, throw clash, power cancels and the
    // parry's own block are shared by every fighter.
    if (RunSharedState(fighter, state)) return;
    // Several states share one runner here: every jump, air jump and super jump runs through its
    // family's runner, and a state not listed is reported instead of being run.
    switch (state->current) {
    case STATE_NONE: break;
    case STATE_INTRO: zov_RunIntro(fighter, state); break;
    case STATE_STAND: zov_RunStand(fighter, state); break;
    case STATE_TURN: zov_RunTurn(fighter, state); break;
    case STATE_WALK_FORWARD: zov_RunWalkForward(fighter, state); break;
    case STATE_WALK_BACK: zov_RunWalkBack(fighter, state); break;
    case STATE_CROUCH_DOWN: zov_RunCrouchDown(fighter, state); break;
    case STATE_CROUCH: zov_RunCrouch(fighter, state); break;
    case STATE_STAND_UP: zov_RunStandUp(fighter, state); break;
    case STATE_CROUCH_TURN: zov_RunCrouchTurn(fighter, state); break;
    case STATE_JUMP_UP:
    case STATE_JUMP_FORWARD:
    case STATE_JUMP_BACK: zov_RunJump(fighter, state); break;
    case STATE_AIR_JUMP_UP:
    case STATE_AIR_JUMP_FORWARD:
    case STATE_AIR_JUMP_BACK:
    case STATE_AIR_JUMP_EXTRA_1:
    case STATE_AIR_JUMP_EXTRA_2: zov_RunAirJump(fighter, state); break;
    case STATE_SUPER_JUMP_UP:
    case STATE_SUPER_JUMP_FORWARD:
    case STATE_SUPER_JUMP_BACK: zov_RunSuperJump(fighter, state); break;
    case STATE_FALL: zov_RunFall(fighter, state); break;
    case STATE_LAND: zov_RunLand(fighter, state); break;
    case STATE_DASH: zov_RunDash(fighter, state); break;
    case STATE_DASH_STOP: zov_RunDashStop(fighter, state); break;
    case STATE_BACK_DASH: zov_RunBackDash(fighter, state); break;
    case STATE_STAND_A: zov_RunStandA(fighter, state); break;
    case STATE_STAND_B: zov_RunStandB(fighter, state); break;
    // A ground throw attempt plays out as the standing C, just as the air throw attempt below
    // plays out as the air C.
    case STATE_STAND_C:
    case STATE_THROW_ATTEMPT: zov_RunStandC(fighter, state); break;
    case STATE_CROUCH_A: zov_RunCrouchA(fighter, state); break;
    case STATE_CROUCH_B: zov_RunCrouchB(fighter, state); break;
    case STATE_CROUCH_C: zov_RunCrouchC(fighter, state); break;
    case STATE_AIR_A: zov_RunAirA(fighter, state); break;
    case STATE_AIR_B: zov_RunAirB(fighter, state); break;
    case STATE_AIR_C:
    case STATE_AIR_THROW_ATTEMPT: zov_RunAirC(fighter, state); break;
    case STATE_DASH_A: zov_RunDashA(fighter, state); break;
    case STATE_DASH_B: zov_RunDashB(fighter, state); break;
    case STATE_DASH_C: zov_RunDashC(fighter, state); break;
    case STATE_COMMAND_NORMAL_1: zov_RunCommandNormal1(fighter, state); break;
    case STATE_COMMAND_NORMAL_2: zov_RunCommandNormal2(fighter, state); break;
    case STATE_COMMAND_NORMAL_3: zov_RunCommandNormal3(fighter, state); break;
    case STATE_AIR_COMMAND_NORMAL: zov_RunAirCommandNormal(fighter, state); break;
    case STATE_THROW: zov_RunThrow(fighter, state); break;
    case STATE_AIR_THROW: zov_RunAirThrow(fighter, state); break;
    case STATE_HEAL: zov_RunHeal(fighter, state); break;
    case STATE_HEAL_END: zov_RunHealEnd(fighter, state); break;
    case STATE_POWER_UP: zov_RunPowerUp(fighter, state); break;
    case ZOV_CHARGE_STRIKE_WEAK: zov_RunChargeStrikeWeak(fighter, state); break;
    case ZOV_CHARGE_STRIKE_STRONG: zov_RunChargeStrikeStrong(fighter, state); break;
    case ZOV_CHARGE_STRIKE_EX: zov_RunChargeStrikeEx(fighter, state); break;
    case ZOV_WALL_DIVE_WEAK: zov_RunWallDiveWeak(fighter, state); break;
    case ZOV_WALL_DIVE_STRONG: zov_RunWallDiveStrong(fighter, state); break;
    case ZOV_WALL_DIVE_EX: zov_RunWallDiveEx(fighter, state); break;
    case ZOV_COMMAND_THROW_WEAK: zov_RunCommandThrowWeak(fighter, state); break;
    case ZOV_COMMAND_THROW_STRONG: zov_RunCommandThrowStrong(fighter, state); break;
    case ZOV_COMMAND_THROW_EX: zov_RunCommandThrowEx(fighter, state); break;
    case ZOV_AIR_WALL_DIVE_WEAK: zov_RunAirWallDiveWeak(fighter, state); break;
    case ZOV_AIR_WALL_DIVE_STRONG: zov_RunAirWallDiveStrong(fighter, state); break;
    case ZOV_AIR_WALL_DIVE_EX: zov_RunAirWallDiveEx(fighter, state); break;
    case ZOV_HOP_STRIKE_WEAK: zov_RunHopStrikeWeak(fighter, state); break;
    case ZOV_HOP_STRIKE_STRONG: zov_RunHopStrikeStrong(fighter, state); break;
    case ZOV_HOP_STRIKE_EX: zov_RunHopStrikeEx(fighter, state); break;
    case ZOV_AIR_STRIKE_WEAK: zov_RunAirStrikeWeak(fighter, state); break;
    case ZOV_AIR_STRIKE_STRONG: zov_RunAirStrikeStrong(fighter, state); break;
    case ZOV_AIR_STRIKE_EX: zov_RunAirStrikeEx(fighter, state); break;
    // zov_RunSuper picks its phase from the state's variant: 0 runs the strike, 1 the finish, and
    // any other variant runs nothing.
    case STATE_SUPER_1: zov_RunSuper(fighter, state); break;
    case STATE_WIN: zov_RunWin(fighter, state); break;
    // No air dashes (26, 27, 28).
    default: ReportStateWithoutEntry(fighter, state->current); break;
    }
}

// Unpacks the kinds bitmask into one byte per action kind, then lets the power-up substitution
// overwrite the special, EX and super bytes.
void zov_SetHitActionFlags(Fighter* fighter, uint32_t kinds) {
    uint8_t* flags = fighter->attack.hit_action_flags;
    // Each flag from kind 0 through ACTION_KIND_SYSTEM takes bit k of kinds, so
    // KindBit(ACTION_KIND_POWER_CANCEL) alone sets only the power cancel's flag and clears every
    // other flag in that range.
    for (int32_t k = 0; k <= ACTION_KIND_SYSTEM; ++k) flags[k] = (kinds >> k) & 1;
    // This must come after the loop, because it reads the power cancel flag that the loop has just
    // written.
    zov_FollowPowerCancel(fighter);
}

// Makes the special, EX and super on-hit flags copy the power cancel flag, but only for a state
// entered during the power-up phase that entry_power_up marks as POWER_UP_COST_2000.
void zov_FollowPowerCancel(Fighter* fighter) {
    // Read from the state's entry, not the running mode: a special begun in
    // the power-up's last frame keeps the substitution to its end.
    if (fighter->state.entry_power_up != POWER_UP_COST_2000) return;
    // The copy works both ways: a power cancel flag of 1 opens all three windows, and a flag of 0
    // closes them even if kinds had set their own bits.
    uint8_t* flags = fighter->attack.hit_action_flags;
    const uint8_t power_cancel = flags[ACTION_KIND_POWER_CANCEL];
    flags[ACTION_KIND_SPECIAL] = power_cancel;
    flags[ACTION_KIND_EX_SPECIAL] = power_cancel;
    flags[ACTION_KIND_SUPER] = power_cancel;
}

// Runs the shared special frame, then applies the substitution again, so that in a state entered
// under the power-up the three flags end each frame equal to the power cancel's, whatever
// RunSpecial left there.
MoveFrame zov_RunSpecial(Fighter* fighter, StateRecord* state, const SpecialRow* row) {
    const MoveFrame k = RunSpecial(fighter, state, row);
    zov_FollowPowerCancel(fighter);
    return k;
}

// Ends a move standing: the standard windows are declared first, then the stand state is
// requested; the super's strike takes this path when it is guarded or misses.
void zov_CloseOut(Fighter* fighter) {
    DeclareWindows(fighter, WINDOWS_STANDARD);
    RequestStateA(STATE_STAND, fighter);
}
