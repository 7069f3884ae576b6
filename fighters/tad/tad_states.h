#pragma once
// tad's own state functions, each taking the fighter and its state record;
// tad_RunState reaches them by state id.

#include "engine/battle.h"

// Basic moves
void tad_RunIntro(Fighter* fighter, StateRecord* state);        // 1
void tad_RunStand(Fighter* fighter, StateRecord* state);        // 2
void tad_RunTurn(Fighter* fighter, StateRecord* state);         // 3
void tad_RunWalkForward(Fighter* fighter, StateRecord* state);  // 4
void tad_RunWalkBack(Fighter* fighter, StateRecord* state);     // 5
void tad_RunCrouchDown(Fighter* fighter, StateRecord* state);   // 6
void tad_RunCrouch(Fighter* fighter, StateRecord* state);       // 7
void tad_RunStandUp(Fighter* fighter, StateRecord* state);      // 8
void tad_RunCrouchTurn(Fighter* fighter, StateRecord* state);   // 9
void tad_RunJump(Fighter* fighter, StateRecord* state);         // 10, 11, 12
void tad_RunAirJump(Fighter* fighter, StateRecord* state);      // 13..17
void tad_RunSuperJump(Fighter* fighter, StateRecord* state);    // 18, 19, 20
void tad_RunFall(Fighter* fighter, StateRecord* state);         // 21
void tad_RunLand(Fighter* fighter, StateRecord* state);         // 22
void tad_RunDash(Fighter* fighter, StateRecord* state);         // 23
void tad_RunDashStop(Fighter* fighter, StateRecord* state);     // 24
void tad_RunBackDash(Fighter* fighter, StateRecord* state);     // 25
void tad_RunAirDash(Fighter* fighter, StateRecord* state);      // 26, 27
void tad_RunAirDashFall(Fighter* fighter, StateRecord* state);  // 28
void tad_RunWin(Fighter* fighter, StateRecord* state);          // 136

// Normal moves
void tad_RunStandA(Fighter* fighter, StateRecord* state);          // 80
void tad_RunStandB(Fighter* fighter, StateRecord* state);          // 81
void tad_RunStandC(Fighter* fighter, StateRecord* state);          // 82, and the throw attempt 83
void tad_RunCrouchA(Fighter* fighter, StateRecord* state);         // 84
void tad_RunCrouchB(Fighter* fighter, StateRecord* state);         // 85
void tad_RunCrouchC(Fighter* fighter, StateRecord* state);         // 86
void tad_RunAirA(Fighter* fighter, StateRecord* state);            // 87
void tad_RunAirB(Fighter* fighter, StateRecord* state);            // 88
void tad_RunAirC(Fighter* fighter, StateRecord* state);            // 89, and the air throw attempt 90
void tad_RunDashA(Fighter* fighter, StateRecord* state);           // 91
void tad_RunDashB(Fighter* fighter, StateRecord* state);           // 92
void tad_RunDashC(Fighter* fighter, StateRecord* state);           // 93
void tad_RunCommandNormal1(Fighter* fighter, StateRecord* state);  // 94 down-forward + C
void tad_RunCommandNormal2(Fighter* fighter, StateRecord* state);  // 95 the dive, down + C in the air

// Throws
void tad_RunThrow(Fighter* fighter, StateRecord* state);     // 98
void tad_RunAirThrow(Fighter* fighter, StateRecord* state);  // 99

// D-button moves
void tad_RunHeal(Fighter* fighter, StateRecord* state);     // 100
void tad_RunHealEnd(Fighter* fighter, StateRecord* state);  // 101
void tad_RunPowerUp(Fighter* fighter, StateRecord* state);  // 102
