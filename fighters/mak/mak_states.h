/*
 * Declares the run function for each of mak's states; mak_RunState calls one of them by
 * state->current once the shared state runner has declined the state. Several ids share a
 * function: the three ground jumps, the five air jumps, the three super jumps, stand C with the
 * throw attempt, and air C with the air throw attempt. Those bodies therefore run for more than
 * one id. The number beside each declaration is the id or ids that reach it. An id with no case in
 * the dispatcher goes to ReportStateWithoutEntry instead.
 */
#pragma once
// mak's own state functions, each taking the fighter and its state record;
// mak_RunState reaches them by state id.

#include "engine/battle.h"

// Basic moves
void mak_RunIntro(Fighter* fighter, StateRecord* state);        // 1
void mak_RunStand(Fighter* fighter, StateRecord* state);        // 2
void mak_RunTurn(Fighter* fighter, StateRecord* state);         // 3
void mak_RunWalkForward(Fighter* fighter, StateRecord* state);  // 4
void mak_RunWalkBack(Fighter* fighter, StateRecord* state);     // 5
void mak_RunCrouchDown(Fighter* fighter, StateRecord* state);   // 6
void mak_RunCrouch(Fighter* fighter, StateRecord* state);       // 7
void mak_RunStandUp(Fighter* fighter, StateRecord* state);      // 8
void mak_RunCrouchTurn(Fighter* fighter, StateRecord* state);   // 9
// Reached for ids 10, 11 and 12, so this one body serves the upward, forward and backward jump
// alike.
void mak_RunJump(Fighter* fighter, StateRecord* state);         // 10, 11, 12
// All five air jump ids come here, the two extra ones included.
void mak_RunAirJump(Fighter* fighter, StateRecord* state);      // 13..17
void mak_RunSuperJump(Fighter* fighter, StateRecord* state);    // 18, 19, 20
void mak_RunFall(Fighter* fighter, StateRecord* state);         // 21
void mak_RunLand(Fighter* fighter, StateRecord* state);         // 22
void mak_RunDash(Fighter* fighter, StateRecord* state);         // 23
void mak_RunDashStop(Fighter* fighter, StateRecord* state);     // 24
void mak_RunBackDash(Fighter* fighter, StateRecord* state);     // 25
void mak_RunWin(Fighter* fighter, StateRecord* state);          // 136

// Normal moves and command normals
void mak_RunStandA(Fighter* fighter, StateRecord* state);    // 80
void mak_RunStandB(Fighter* fighter, StateRecord* state);    // 81
// Both ids run the STAND_C row in normals.cpp, and ArmThrowAttempt is called on the first frame
// whichever id is current.
void mak_RunStandC(Fighter* fighter, StateRecord* state);    // 82, and the throw attempt 83
void mak_RunCrouchA(Fighter* fighter, StateRecord* state);   // 84
void mak_RunCrouchB(Fighter* fighter, StateRecord* state);   // 85
void mak_RunCrouchC(Fighter* fighter, StateRecord* state);   // 86
void mak_RunAirA(Fighter* fighter, StateRecord* state);      // 87
void mak_RunAirB(Fighter* fighter, StateRecord* state);      // 88
// Both ids run the AIR_C row; the throw attempt is armed on the first frame only if that frame has
// not already landed.
void mak_RunAirC(Fighter* fighter, StateRecord* state);      // 89, and the air throw attempt 90
void mak_RunDashA(Fighter* fighter, StateRecord* state);     // 91
void mak_RunDashB(Fighter* fighter, StateRecord* state);     // 92
void mak_RunDashC(Fighter* fighter, StateRecord* state);     // 93
// Reached from STATE_COMMAND_NORMAL_1. It has no strike of its own and throws an object on step 3.
void mak_RunForwardA(Fighter* fighter, StateRecord* state);  // 94
// Ids 95 and 96 come from STATE_COMMAND_NORMAL_2 and _3. Both use one dive routine and differ only
// in step table, velocity and on which frames a contact re-arms the strike.
void mak_RunAirDiveB(Fighter* fighter, StateRecord* state);  // 95
void mak_RunAirDiveC(Fighter* fighter, StateRecord* state);  // 96

// Throws
void mak_RunThrow(Fighter* fighter, StateRecord* state);     // 98
void mak_RunAirThrow(Fighter* fighter, StateRecord* state);  // 99

// D-button moves
void mak_RunHeal(Fighter* fighter, StateRecord* state);     // 100
void mak_RunHealEnd(Fighter* fighter, StateRecord* state);  // 101
// Ids 100 to 102 are shared state ids that the dispatcher routes here, not MakState values.
void mak_RunPowerUp(Fighter* fighter, StateRecord* state);  // 102

// Special dashes and leaping strikes
void mak_RunSpecialDashWeak(Fighter* fighter, StateRecord* state);       // 103
// Ids 103 to 123 are the MakState values from mak.h, in weak, strong, EX order within each group.
void mak_RunSpecialDashStrong(Fighter* fighter, StateRecord* state);     // 104
void mak_RunSpecialDashEx(Fighter* fighter, StateRecord* state);         // 105
void mak_RunAirSpecialDashWeak(Fighter* fighter, StateRecord* state);    // 106
void mak_RunAirSpecialDashStrong(Fighter* fighter, StateRecord* state);  // 107
void mak_RunAirSpecialDashEx(Fighter* fighter, StateRecord* state);      // 108
void mak_RunLeapStrikeWeak(Fighter* fighter, StateRecord* state);        // 112
void mak_RunLeapStrikeStrong(Fighter* fighter, StateRecord* state);      // 113
void mak_RunLeapStrikeEx(Fighter* fighter, StateRecord* state);          // 114

// Command throws: variant 0 the attempt, 1 the throw after the connect
void mak_RunCommandThrowWeak(Fighter* fighter, StateRecord* state);    // 109
void mak_RunCommandThrowStrong(Fighter* fighter, StateRecord* state);  // 110
void mak_RunCommandThrowEx(Fighter* fighter, StateRecord* state);      // 111

// Leaping grabs (variant 0 the leap, 1 the carry) and rising strikes
void mak_RunLeapGrabWeak(Fighter* fighter, StateRecord* state);       // 115
void mak_RunLeapGrabStrong(Fighter* fighter, StateRecord* state);     // 116
// Id 117 sits in the leaping grab group: the grab has only weak and strong, and this group's EX
// slot is a rising strike.
void mak_RunRisingStrikeEx(Fighter* fighter, StateRecord* state);     // 117
void mak_RunAirGrabWeak(Fighter* fighter, StateRecord* state);        // 118
void mak_RunAirGrabStrong(Fighter* fighter, StateRecord* state);      // 119
// Id 120 is likewise the air group's EX slot, a rising strike next to the weak and strong air
// grabs.
void mak_RunAirRisingStrikeEx(Fighter* fighter, StateRecord* state);  // 120

// Projectiles and the super
void mak_RunProjectileWeak(Fighter* fighter, StateRecord* state);    // 121
void mak_RunProjectileStrong(Fighter* fighter, StateRecord* state);  // 122
void mak_RunProjectileEx(Fighter* fighter, StateRecord* state);      // 123
// The super is not a MakState: mak_RunState reaches it through STATE_SUPER_1, listed here as 130.
void mak_RunSuper(Fighter* fighter, StateRecord* state);             // 130
