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
void mak_RunJump(Fighter* fighter, StateRecord* state);         // 10, 11, 12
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
void mak_RunStandC(Fighter* fighter, StateRecord* state);    // 82, and the throw attempt 83
void mak_RunCrouchA(Fighter* fighter, StateRecord* state);   // 84
void mak_RunCrouchB(Fighter* fighter, StateRecord* state);   // 85
void mak_RunCrouchC(Fighter* fighter, StateRecord* state);   // 86
void mak_RunAirA(Fighter* fighter, StateRecord* state);      // 87
void mak_RunAirB(Fighter* fighter, StateRecord* state);      // 88
void mak_RunAirC(Fighter* fighter, StateRecord* state);      // 89, and the air throw attempt 90
void mak_RunDashA(Fighter* fighter, StateRecord* state);     // 91
void mak_RunDashB(Fighter* fighter, StateRecord* state);     // 92
void mak_RunDashC(Fighter* fighter, StateRecord* state);     // 93
void mak_RunForwardA(Fighter* fighter, StateRecord* state);  // 94
void mak_RunAirDiveB(Fighter* fighter, StateRecord* state);  // 95
void mak_RunAirDiveC(Fighter* fighter, StateRecord* state);  // 96

// Throws
void mak_RunThrow(Fighter* fighter, StateRecord* state);     // 98
void mak_RunAirThrow(Fighter* fighter, StateRecord* state);  // 99

// D-button moves
void mak_RunHeal(Fighter* fighter, StateRecord* state);     // 100
void mak_RunHealEnd(Fighter* fighter, StateRecord* state);  // 101
void mak_RunPowerUp(Fighter* fighter, StateRecord* state);  // 102
