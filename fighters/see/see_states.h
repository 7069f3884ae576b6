#pragma once
// see's own state functions, each taking the fighter and its state record;
// see_RunState reaches them by state id.

#include "engine/battle.h"

// Basic moves
void see_RunIntro(Fighter* fighter, StateRecord* state);        // 1
void see_RunStand(Fighter* fighter, StateRecord* state);        // 2
void see_RunTurn(Fighter* fighter, StateRecord* state);         // 3
void see_RunWalkForward(Fighter* fighter, StateRecord* state);  // 4
void see_RunWalkBack(Fighter* fighter, StateRecord* state);     // 5
void see_RunCrouchDown(Fighter* fighter, StateRecord* state);   // 6
void see_RunCrouch(Fighter* fighter);                           // 7
void see_RunStandUp(Fighter* fighter, StateRecord* state);      // 8
void see_RunCrouchTurn(Fighter* fighter, StateRecord* state);   // 9
void see_RunJump(Fighter* fighter, StateRecord* state);         // 10, 11, 12
void see_RunAirJump(Fighter* fighter, StateRecord* state);      // 13..17
void see_RunSuperJump(Fighter* fighter, StateRecord* state);    // 18, 19, 20
void see_RunFall(Fighter* fighter, StateRecord* state);         // 21
void see_RunLand(Fighter* fighter, StateRecord* state);         // 22
void see_RunDash(Fighter* fighter, StateRecord* state);         // 23
void see_RunDashStop(Fighter* fighter, StateRecord* state);     // 24
void see_RunBackDash(Fighter* fighter, StateRecord* state);     // 25
void see_RunWin(Fighter* fighter, StateRecord* state);          // 136

// Normal moves
void see_RunStandA(Fighter* fighter, StateRecord* state);          // 80
void see_RunStandB(Fighter* fighter, StateRecord* state);          // 81
void see_RunStandC(Fighter* fighter, StateRecord* state);          // 82, and the throw attempt 83
void see_RunCrouchA(Fighter* fighter, StateRecord* state);         // 84
void see_RunCrouchB(Fighter* fighter, StateRecord* state);         // 85
void see_RunCrouchC(Fighter* fighter, StateRecord* state);         // 86
void see_RunAirA(Fighter* fighter, StateRecord* state);            // 87
void see_RunAirB(Fighter* fighter, StateRecord* state);            // 88
void see_RunAirC(Fighter* fighter, StateRecord* state);            // 89, and the air throw attempt 90
void see_RunDashA(Fighter* fighter, StateRecord* state);           // 91
void see_RunDashB(Fighter* fighter, StateRecord* state);           // 92
void see_RunDashC(Fighter* fighter, StateRecord* state);           // 93
void see_RunCommandNormal1(Fighter* fighter, StateRecord* state);  // 94 forward + A
void see_RunCommandNormal2(Fighter* fighter, StateRecord* state);  // 95 forward + C, a throw attempt too

// Throws
void see_RunThrow(Fighter* fighter, StateRecord* state);     // 98
void see_RunAirThrow(Fighter* fighter, StateRecord* state);  // 99

// D-button moves
void see_RunHeal(Fighter* fighter, StateRecord* state);     // 100
void see_RunHealEnd(Fighter* fighter, StateRecord* state);  // 101
void see_RunPowerUp(Fighter* fighter, StateRecord* state);  // 102
