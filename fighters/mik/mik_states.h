#pragma once
// mik's own state functions, each taking the fighter and its state record;
// mik_RunState reaches them by state id.

#include "engine/battle.h"

// Basic moves
void mik_RunIntro(Fighter* fighter, StateRecord* state);        // 1
void mik_RunStand(Fighter* fighter, StateRecord* state);        // 2
void mik_RunTurn(Fighter* fighter, StateRecord* state);         // 3
void mik_RunWalkForward(Fighter* fighter, StateRecord* state);  // 4
void mik_RunWalkBack(Fighter* fighter, StateRecord* state);     // 5
void mik_RunCrouchDown(Fighter* fighter, StateRecord* state);   // 6
void mik_RunCrouch(Fighter* fighter, StateRecord* state);       // 7
void mik_RunStandUp(Fighter* fighter, StateRecord* state);      // 8
void mik_RunCrouchTurn(Fighter* fighter, StateRecord* state);   // 9
void mik_RunJump(Fighter* fighter, StateRecord* state);         // 10, 11, 12
void mik_RunAirJump(Fighter* fighter, StateRecord* state);      // 13..17
void mik_RunSuperJump(Fighter* fighter, StateRecord* state);    // 18, 19, 20
void mik_RunFall(Fighter* fighter, StateRecord* state);         // 21
void mik_RunLand(Fighter* fighter, StateRecord* state);         // 22
void mik_RunDash(Fighter* fighter, StateRecord* state);         // 23
void mik_RunDashStop(Fighter* fighter, StateRecord* state);     // 24
void mik_RunBackDash(Fighter* fighter, StateRecord* state);     // 25
void mik_RunWin(Fighter* fighter, StateRecord* state);          // 136

// Normal moves and throws
void mik_RunStandA(Fighter* fighter, StateRecord* state);    // 80
void mik_RunStandB(Fighter* fighter, StateRecord* state);    // 81: six hits
void mik_RunStandC(Fighter* fighter, StateRecord* state);    // 82, and the throw attempt 83
void mik_RunCrouchA(Fighter* fighter, StateRecord* state);   // 84
void mik_RunCrouchB(Fighter* fighter, StateRecord* state);   // 85
void mik_RunCrouchC(Fighter* fighter, StateRecord* state);   // 86
void mik_RunAirA(Fighter* fighter, StateRecord* state);      // 87
void mik_RunAirB(Fighter* fighter, StateRecord* state);      // 88: four hits
void mik_RunAirC(Fighter* fighter, StateRecord* state);      // 89, and the air throw attempt 90
void mik_RunDashA(Fighter* fighter, StateRecord* state);     // 91
void mik_RunDashB(Fighter* fighter, StateRecord* state);     // 92
void mik_RunDashC(Fighter* fighter, StateRecord* state);     // 93
void mik_RunThrow(Fighter* fighter, StateRecord* state);     // 98
void mik_RunAirThrow(Fighter* fighter, StateRecord* state);  // 99

// D-button moves
void mik_RunHeal(Fighter* fighter, StateRecord* state);     // 100
void mik_RunHealEnd(Fighter* fighter, StateRecord* state);  // 101
void mik_RunPowerUp(Fighter* fighter, StateRecord* state);  // 102

// Specials
void mik_RunShotWeak(Fighter* fighter, StateRecord* state);        // 103
void mik_RunShotStrong(Fighter* fighter, StateRecord* state);      // 104
void mik_RunShotEx(Fighter* fighter, StateRecord* state);          // 105
void mik_RunLungeWeak(Fighter* fighter, StateRecord* state);       // 106
void mik_RunLungeStrong(Fighter* fighter, StateRecord* state);     // 107
void mik_RunLungeEx(Fighter* fighter, StateRecord* state);         // 108
void mik_RunStrikeWeak(Fighter* fighter, StateRecord* state);      // 109
void mik_RunStrikeStrong(Fighter* fighter, StateRecord* state);    // 110
void mik_RunStrikeEx(Fighter* fighter, StateRecord* state);        // 111
void mik_RunScatterWeak(Fighter* fighter, StateRecord* state);     // 112
void mik_RunScatterStrong(Fighter* fighter, StateRecord* state);   // 113
void mik_RunScatterEx(Fighter* fighter, StateRecord* state);       // 114
void mik_RunAirLungeWeak(Fighter* fighter, StateRecord* state);    // 115
void mik_RunAirLungeStrong(Fighter* fighter, StateRecord* state);  // 116
void mik_RunAirLungeEx(Fighter* fighter, StateRecord* state);      // 117
void mik_RunSuper(Fighter* fighter, StateRecord* state);           // 130: the leap and the orb
