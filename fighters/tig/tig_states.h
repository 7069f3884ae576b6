/*
 * Groups tig's state functions as basic moves, normals, throws, D-button moves, then specials and
 * super. The special and super ids here are the TigState values of tig.h, with three strengths per
 * special. Some functions serve several ids: the jump, air jump and super jump take ranges, and
 * standing and air C also run their throw attempts.
 */
#pragma once
// tig's own state functions, each taking the fighter and its state record;
// tig_RunState reaches them by state id.

#include "engine/battle.h"

// Basic moves
void tig_RunIntro(Fighter* fighter, StateRecord* state);        // 1
void tig_RunStand(Fighter* fighter, StateRecord* state);        // 2
void tig_RunTurn(Fighter* fighter, StateRecord* state);         // 3
void tig_RunWalkForward(Fighter* fighter, StateRecord* state);  // 4
void tig_RunWalkBack(Fighter* fighter, StateRecord* state);     // 5
void tig_RunCrouchDown(Fighter* fighter, StateRecord* state);   // 6
void tig_RunCrouch(Fighter* fighter, StateRecord* state);       // 7
void tig_RunStandUp(Fighter* fighter, StateRecord* state);      // 8
void tig_RunCrouchTurn(Fighter* fighter, StateRecord* state);   // 9
void tig_RunJump(Fighter* fighter, StateRecord* state);         // 10, 11, 12
void tig_RunAirJump(Fighter* fighter, StateRecord* state);      // 13..17
void tig_RunSuperJump(Fighter* fighter, StateRecord* state);    // 18, 19, 20
void tig_RunFall(Fighter* fighter, StateRecord* state);         // 21
void tig_RunLand(Fighter* fighter, StateRecord* state);         // 22
void tig_RunDash(Fighter* fighter, StateRecord* state);         // 23
void tig_RunDashStop(Fighter* fighter, StateRecord* state);     // 24
void tig_RunBackDash(Fighter* fighter, StateRecord* state);     // 25
void tig_RunWin(Fighter* fighter, StateRecord* state);          // 136

// Normal moves
void tig_RunStandA(Fighter* fighter, StateRecord* state);          // 80
void tig_RunStandB(Fighter* fighter, StateRecord* state);          // 81
void tig_RunStandC(Fighter* fighter, StateRecord* state);          // 82, and the throw attempt 83
void tig_RunCrouchA(Fighter* fighter, StateRecord* state);         // 84
void tig_RunCrouchB(Fighter* fighter, StateRecord* state);         // 85
void tig_RunCrouchC(Fighter* fighter, StateRecord* state);         // 86
void tig_RunAirA(Fighter* fighter, StateRecord* state);            // 87
void tig_RunAirB(Fighter* fighter, StateRecord* state);            // 88
void tig_RunAirC(Fighter* fighter, StateRecord* state);            // 89, and the air throw attempt 90
void tig_RunDashA(Fighter* fighter, StateRecord* state);           // 91
void tig_RunDashB(Fighter* fighter, StateRecord* state);           // 92
void tig_RunDashC(Fighter* fighter, StateRecord* state);           // 93
void tig_RunCommandNormal1(Fighter* fighter, StateRecord* state);  // 94 forward + A
void tig_RunCommandNormal2(Fighter* fighter, StateRecord* state);  // 95 forward + B
void tig_RunCommandNormal3(Fighter* fighter, StateRecord* state);  // 96 down-forward + C

// Throws
void tig_RunThrow(Fighter* fighter, StateRecord* state);     // 98
void tig_RunAirThrow(Fighter* fighter, StateRecord* state);  // 99

// D-button moves
void tig_RunHeal(Fighter* fighter, StateRecord* state);     // 100
void tig_RunHealEnd(Fighter* fighter, StateRecord* state);  // 101
// Taken again during its POWER_UP_FREE phase, the power-up raises the count in
// fighter_flags[FIGHTER_FLAG_TIG], up to TIG_POWER_UP_STACK (10). tig_PoweredDamage scales by that
// count: at count 5 a base of 1000 gives 25 x 1000 / 20 = 1250.
void tig_RunPowerUp(Fighter* fighter, StateRecord* state);  // 102

// Specials and super
void tig_RunDiveWeak(Fighter* fighter, StateRecord* state);       // 103
void tig_RunDiveStrong(Fighter* fighter, StateRecord* state);     // 104
void tig_RunDiveEx(Fighter* fighter, StateRecord* state);         // 105
void tig_RunAirDiveWeak(Fighter* fighter, StateRecord* state);    // 106
void tig_RunAirDiveStrong(Fighter* fighter, StateRecord* state);  // 107
void tig_RunAirDiveEx(Fighter* fighter, StateRecord* state);      // 108
// The chain moves keep the follow-up that tig_CheckSpecial records in the record's knockback_dir,
// reached through tig_FollowUpChoice; 0 means none chosen yet.
void tig_RunChainWeak(Fighter* fighter, StateRecord* state);      // 109
void tig_RunChainStrong(Fighter* fighter, StateRecord* state);    // 110
void tig_RunChainEx(Fighter* fighter, StateRecord* state);        // 111
// The weak and strong bursts have one object each, while the EX burst has two:
// TIG_OBJ_BURST_EX_FIRST and TIG_OBJ_BURST_EX_SECOND.
void tig_RunBurstWeak(Fighter* fighter, StateRecord* state);      // 112
void tig_RunBurstStrong(Fighter* fighter, StateRecord* state);    // 113
void tig_RunBurstEx(Fighter* fighter, StateRecord* state);        // 114
void tig_RunOrbWeak(Fighter* fighter, StateRecord* state);        // 115
void tig_RunOrbStrong(Fighter* fighter, StateRecord* state);      // 116
void tig_RunOrbEx(Fighter* fighter, StateRecord* state);          // 117
// The super also holds its follow-up in knockback_dir, where tig_CheckSuper records the release of
// C instead of starting a move.
void tig_RunSuper(Fighter* fighter, StateRecord* state);          // 130
