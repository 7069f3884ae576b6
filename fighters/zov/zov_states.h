/*
 * Declares zov's per-state routines, grouped as basic movement, normals, throws, D-button moves,
 * the weak, strong and EX specials, and the super. Every routine has the same shape: it takes the
 * fighter and the record of the state it runs. The number after each declaration is the state id,
 * or ids, that routine serves. Where one routine serves several ids, a single function body
 * answers for all of them.
 */
#pragma once
// zov's own state functions, each taking the fighter and its state record;
// zov_RunState reaches them by state id.

#include "engine/battle.h"

// Basic moves
void zov_RunIntro(Fighter* fighter, StateRecord* state);        // 1
// From 2 to 9 each id has its own routine, in the order declared here, after the intro's id 1.
void zov_RunStand(Fighter* fighter, StateRecord* state);        // 2
void zov_RunTurn(Fighter* fighter, StateRecord* state);         // 3
void zov_RunWalkForward(Fighter* fighter, StateRecord* state);  // 4
void zov_RunWalkBack(Fighter* fighter, StateRecord* state);     // 5
void zov_RunCrouchDown(Fighter* fighter, StateRecord* state);   // 6
void zov_RunCrouch(Fighter* fighter, StateRecord* state);       // 7
void zov_RunStandUp(Fighter* fighter, StateRecord* state);      // 8
void zov_RunCrouchTurn(Fighter* fighter, StateRecord* state);   // 9
// The three ids 10, 11 and 12 share this routine, so any difference between them comes from what
// it reads, not from which function runs.
void zov_RunJump(Fighter* fighter, StateRecord* state);         // 10, 11, 12
// Five ids, 13 through 17, all land in this one routine.
void zov_RunAirJump(Fighter* fighter, StateRecord* state);      // 13..17
void zov_RunSuperJump(Fighter* fighter, StateRecord* state);    // 18, 19, 20
void zov_RunFall(Fighter* fighter, StateRecord* state);         // 21
void zov_RunLand(Fighter* fighter, StateRecord* state);         // 22
void zov_RunDash(Fighter* fighter, StateRecord* state);         // 23
void zov_RunDashStop(Fighter* fighter, StateRecord* state);     // 24
void zov_RunBackDash(Fighter* fighter, StateRecord* state);     // 25
// The win state's id 136 stands apart from the rest, past the super's 130.
void zov_RunWin(Fighter* fighter, StateRecord* state);          // 136

// Normal moves
void zov_RunStandA(Fighter* fighter, StateRecord* state);            // 80
// Counting the two throw attempts at 83 and 90, the normals fill every id from 80 to 97 without a
// gap.
void zov_RunStandB(Fighter* fighter, StateRecord* state);            // 81
void zov_RunStandC(Fighter* fighter, StateRecord* state);            // 82, and the throw attempt 83
void zov_RunCrouchA(Fighter* fighter, StateRecord* state);           // 84
void zov_RunCrouchB(Fighter* fighter, StateRecord* state);           // 85
void zov_RunCrouchC(Fighter* fighter, StateRecord* state);           // 86
void zov_RunAirA(Fighter* fighter, StateRecord* state);              // 87
void zov_RunAirB(Fighter* fighter, StateRecord* state);              // 88
void zov_RunAirC(Fighter* fighter, StateRecord* state);              // 89, and the air throw attempt 90
void zov_RunDashA(Fighter* fighter, StateRecord* state);             // 91
void zov_RunDashB(Fighter* fighter, StateRecord* state);             // 92
void zov_RunDashC(Fighter* fighter, StateRecord* state);             // 93
void zov_RunCommandNormal1(Fighter* fighter, StateRecord* state);    // 94 forward + A
void zov_RunCommandNormal2(Fighter* fighter, StateRecord* state);    // 95 down-forward + C
void zov_RunCommandNormal3(Fighter* fighter, StateRecord* state);    // 96 forward + B
void zov_RunAirCommandNormal(Fighter* fighter, StateRecord* state);  // 97 down + B in the air

// Throws
void zov_RunThrow(Fighter* fighter, StateRecord* state);     // 98
// The ground and air throws take the two ids just after the last normal, 98 and 99.
void zov_RunAirThrow(Fighter* fighter, StateRecord* state);  // 99

// D-button moves
void zov_RunHeal(Fighter* fighter, StateRecord* state);     // 100
void zov_RunHealEnd(Fighter* fighter, StateRecord* state);  // 101
void zov_RunPowerUp(Fighter* fighter, StateRecord* state);  // 102

// Charge strikes
void zov_RunChargeStrikeWeak(Fighter* fighter, StateRecord* state);    // 103
// In every special group the ids run weak, strong, EX in that order, one apart.
void zov_RunChargeStrikeStrong(Fighter* fighter, StateRecord* state);  // 104
void zov_RunChargeStrikeEx(Fighter* fighter, StateRecord* state);      // 105

// Wall dives
void zov_RunWallDiveWeak(Fighter* fighter, StateRecord* state);       // 106
void zov_RunWallDiveStrong(Fighter* fighter, StateRecord* state);     // 107
void zov_RunWallDiveEx(Fighter* fighter, StateRecord* state);         // 108
// The air wall dives are not next to the ground ones (106 to 108): the command throws' 109 to 111
// sit between them.
void zov_RunAirWallDiveWeak(Fighter* fighter, StateRecord* state);    // 112
void zov_RunAirWallDiveStrong(Fighter* fighter, StateRecord* state);  // 113
void zov_RunAirWallDiveEx(Fighter* fighter, StateRecord* state);      // 114

// Command throws
void zov_RunCommandThrowWeak(Fighter* fighter, StateRecord* state);    // 109
void zov_RunCommandThrowStrong(Fighter* fighter, StateRecord* state);  // 110
void zov_RunCommandThrowEx(Fighter* fighter, StateRecord* state);      // 111

// Hop and air strikes
void zov_RunHopStrikeWeak(Fighter* fighter, StateRecord* state);    // 115
// Hop strikes take 115 to 117 and air strikes 118 to 120; no id from 121 to 129 is named here
// before the super's 130.
void zov_RunHopStrikeStrong(Fighter* fighter, StateRecord* state);  // 116
void zov_RunHopStrikeEx(Fighter* fighter, StateRecord* state);      // 117
void zov_RunAirStrikeWeak(Fighter* fighter, StateRecord* state);    // 118
void zov_RunAirStrikeStrong(Fighter* fighter, StateRecord* state);  // 119
void zov_RunAirStrikeEx(Fighter* fighter, StateRecord* state);      // 120

// Super
void zov_RunSuper(Fighter* fighter, StateRecord* state);  // 130
