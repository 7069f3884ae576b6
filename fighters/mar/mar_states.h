/*
 * Declares mar's own state runners, grouped by move family, each tagged with the state id or ids
 * that mar_RunState sends to it; the guard, stun and other shared states have no runner here
 * because RunSharedState takes them first. Several ids share one runner: the ground jumps, air
 * jumps, super jumps and air dashes, and stand C and air C each with its throw attempt. An edit to
 * one of these runners therefore changes every state it serves. The tagged ids for the specials
 * match the MarState values in mar.h, so a renumbering has to be kept in step there and in the
 * dispatcher's cases.
 */
#pragma once
// mar's own state functions, each taking the fighter and its state record;
// mar_RunState reaches them by state id.

#include "engine/battle.h"

// Basic moves
void mar_RunIntro(Fighter* fighter, StateRecord* state);        // 1
void mar_RunStand(Fighter* fighter, StateRecord* state);        // 2
void mar_RunTurn(Fighter* fighter, StateRecord* state);         // 3
void mar_RunWalkForward(Fighter* fighter, StateRecord* state);  // 4
void mar_RunWalkBack(Fighter* fighter, StateRecord* state);     // 5
void mar_RunCrouchDown(Fighter* fighter, StateRecord* state);   // 6
void mar_RunCrouch(Fighter* fighter, StateRecord* state);       // 7
void mar_RunStandUp(Fighter* fighter, StateRecord* state);      // 8
void mar_RunCrouchTurn(Fighter* fighter, StateRecord* state);   // 9
void mar_RunJump(Fighter* fighter, StateRecord* state);         // 10, 11, 12
void mar_RunAirJump(Fighter* fighter, StateRecord* state);      // 13..17
void mar_RunSuperJump(Fighter* fighter, StateRecord* state);    // 18, 19, 20
void mar_RunFall(Fighter* fighter, StateRecord* state);         // 21
void mar_RunLand(Fighter* fighter, StateRecord* state);         // 22
void mar_RunDash(Fighter* fighter, StateRecord* state);         // 23
void mar_RunDashStop(Fighter* fighter, StateRecord* state);     // 24
void mar_RunBackDash(Fighter* fighter, StateRecord* state);     // 25
// No runner exists for the air dash fall, 28; if that state were entered, mar_RunState would send
// it to its default report.
void mar_RunAirDash(Fighter* fighter, StateRecord* state);      // 26, 27
void mar_RunWin(Fighter* fighter, StateRecord* state);          // 136

// Normal moves
void mar_RunStandA(Fighter* fighter, StateRecord* state);          // 80
void mar_RunStandB(Fighter* fighter, StateRecord* state);          // 81
void mar_RunStandC(Fighter* fighter, StateRecord* state);          // 82, and the throw attempt 83
void mar_RunCrouchA(Fighter* fighter, StateRecord* state);         // 84
void mar_RunCrouchB(Fighter* fighter, StateRecord* state);         // 85
void mar_RunCrouchC(Fighter* fighter, StateRecord* state);         // 86
void mar_RunAirA(Fighter* fighter, StateRecord* state);            // 87
void mar_RunAirB(Fighter* fighter, StateRecord* state);            // 88
void mar_RunAirC(Fighter* fighter, StateRecord* state);            // 89, and the air throw attempt 90
void mar_RunDashA(Fighter* fighter, StateRecord* state);           // 91
void mar_RunDashB(Fighter* fighter, StateRecord* state);           // 92
void mar_RunDashC(Fighter* fighter, StateRecord* state);           // 93
// Only the back + C command normal has a runner; 95 to 97 have none, and mar_CheckAction leaves
// their kinds without a result.
void mar_RunCommandNormal1(Fighter* fighter, StateRecord* state);  // 94 back + C

// Throws
void mar_RunThrow(Fighter* fighter, StateRecord* state);     // 98
void mar_RunAirThrow(Fighter* fighter, StateRecord* state);  // 99

// D-button moves
void mar_RunHeal(Fighter* fighter, StateRecord* state);     // 100
// Runs on the same heal row as mar_RunHeal in d_moves.cpp, so the two stay in step on the heal's
// steps and frames.
void mar_RunHealEnd(Fighter* fighter, StateRecord* state);  // 101
// Started by the kind-16 check in mar_CheckAction; its cost, MAR_POWER_UP_COST, is taken on its
// first frame, and a later hit refunds nothing.
void mar_RunPowerUp(Fighter* fighter, StateRecord* state);  // 102

// Blasts and the super
void mar_RunBlastWeak(Fighter* fighter, StateRecord* state);        // 103
void mar_RunBlastStrong(Fighter* fighter, StateRecord* state);      // 104
void mar_RunBlastEx(Fighter* fighter, StateRecord* state);          // 105
// The high blasts are numbered 118 to 120, after the command throws, though they are grouped here
// with the blasts.
void mar_RunHighBlastWeak(Fighter* fighter, StateRecord* state);    // 118
void mar_RunHighBlastStrong(Fighter* fighter, StateRecord* state);  // 119
void mar_RunHighBlastEx(Fighter* fighter, StateRecord* state);      // 120
// The super's 130 is STATE_SUPER_1, so it is the only runner in this group without a MarState id.
void mar_RunSuper(Fighter* fighter, StateRecord* state);            // 130

// Spins
void mar_RunSpinWeak(Fighter* fighter, StateRecord* state);       // 109
void mar_RunSpinStrong(Fighter* fighter, StateRecord* state);     // 110
void mar_RunSpinEx(Fighter* fighter, StateRecord* state);         // 111
// The air spins have their own ids and runners, not a variant of the ground spins at 109 to 111.
void mar_RunAirSpinWeak(Fighter* fighter, StateRecord* state);    // 112
void mar_RunAirSpinStrong(Fighter* fighter, StateRecord* state);  // 113
void mar_RunAirSpinEx(Fighter* fighter, StateRecord* state);      // 114

// Rushes
void mar_RunRushWeak(Fighter* fighter, StateRecord* state);    // 106
void mar_RunRushStrong(Fighter* fighter, StateRecord* state);  // 107
void mar_RunRushEx(Fighter* fighter, StateRecord* state);      // 108

// Command throws
void mar_RunCommandThrowWeak(Fighter* fighter, StateRecord* state);    // 115
void mar_RunCommandThrowStrong(Fighter* fighter, StateRecord* state);  // 116
void mar_RunCommandThrowEx(Fighter* fighter, StateRecord* state);      // 117
