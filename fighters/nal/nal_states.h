/*
 * Each declaration's trailing number is the state id that nal_RunState routes to it. Some
 * functions serve several ids: stand C also runs the throw attempt 83, air C the air throw attempt
 * 90, and the jumps cover three or five ids each.
 */
#pragma once
// nal's own state functions, each taking the fighter and its state record;
// nal_RunState reaches them by state id.

#include "engine/battle.h"

// Basic moves
void nal_RunIntro(Fighter* fighter, StateRecord* state);        // 1
void nal_RunStand(Fighter* fighter, StateRecord* state);        // 2
void nal_RunTurn(Fighter* fighter, StateRecord* state);         // 3
// The walk's dust spawns on the first frame of each step, as reported by RunMove.
void nal_RunWalkForward(Fighter* fighter, StateRecord* state);  // 4: one step at a time, each raising dust
void nal_RunWalkBack(Fighter* fighter, StateRecord* state);     // 5
void nal_RunCrouchDown(Fighter* fighter, StateRecord* state);   // 6
void nal_RunCrouch(Fighter* fighter, StateRecord* state);       // 7
void nal_RunStandUp(Fighter* fighter, StateRecord* state);      // 8
void nal_RunCrouchTurn(Fighter* fighter, StateRecord* state);   // 9
void nal_RunJump(Fighter* fighter, StateRecord* state);         // 10, 11, 12
void nal_RunAirJump(Fighter* fighter, StateRecord* state);      // 13..17
void nal_RunSuperJump(Fighter* fighter, StateRecord* state);    // 18, 19, 20
void nal_RunFall(Fighter* fighter, StateRecord* state);         // 21
void nal_RunLand(Fighter* fighter, StateRecord* state);         // 22
// Dust spawns when the frame count kept in frame_locals[2] is a multiple of three, so frames 0, 3,
// 6 and so on. The count rises after the row has run.
void nal_RunDash(Fighter* fighter, StateRecord* state);         // 23
void nal_RunDashStop(Fighter* fighter, StateRecord* state);     // 24
void nal_RunBackDash(Fighter* fighter, StateRecord* state);     // 25
// Both directions run one air dash row; the fall after it (28) reads the same row.
void nal_RunAirDash(Fighter* fighter, StateRecord* state);      // 26, 27
void nal_RunAirDashFall(Fighter* fighter, StateRecord* state);  // 28
void nal_RunWin(Fighter* fighter, StateRecord* state);          // 136

// Normal moves
void nal_RunStandA(Fighter* fighter, StateRecord* state);             // 80
void nal_RunStandB(Fighter* fighter, StateRecord* state);             // 81
// On its first frame the row arms the throw attempt.
void nal_RunStandC(Fighter* fighter, StateRecord* state);             // 82, and the throw attempt 83
void nal_RunCrouchA(Fighter* fighter, StateRecord* state);            // 84
void nal_RunCrouchB(Fighter* fighter, StateRecord* state);            // 85
void nal_RunCrouchC(Fighter* fighter, StateRecord* state);            // 86
void nal_RunAirA(Fighter* fighter, StateRecord* state);               // 87
void nal_RunAirB(Fighter* fighter, StateRecord* state);               // 88
// All three air normals pass a throw reach of 600.
void nal_RunAirC(Fighter* fighter, StateRecord* state);               // 89, and the air throw attempt 90
void nal_RunDashA(Fighter* fighter, StateRecord* state);              // 91
void nal_RunDashB(Fighter* fighter, StateRecord* state);              // 92
void nal_RunDashC(Fighter* fighter, StateRecord* state);              // 93
void nal_RunForwardA(Fighter* fighter, StateRecord* state);           // 94
void nal_RunDashStopForwardC(Fighter* fighter, StateRecord* state);  // 95
// Runs the same row as 95, through the kit's forward C throw runner.
void nal_RunForwardC(Fighter* fighter, StateRecord* state);           // 96, also a throw

// Throws
void nal_RunThrow(Fighter* fighter, StateRecord* state);     // 98
void nal_RunAirThrow(Fighter* fighter, StateRecord* state);  // 99

// D-button moves
void nal_RunHeal(Fighter* fighter, StateRecord* state);     // 100
void nal_RunHealEnd(Fighter* fighter, StateRecord* state);  // 101
// On its last frame it sets gravity 8 from rest and variant 3, so the fall that follows uses
// variant 0's box frames.
void nal_RunPowerUp(Fighter* fighter, StateRecord* state);  // 102: in the air
