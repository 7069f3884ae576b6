#pragma once
// fan's own state functions, each taking the fighter and its state record;
// fan_RunState reaches them by state id.

#include "engine/battle.h"

// Basic moves
void fan_RunIntro(Fighter* fighter, StateRecord* state);        // 1
void fan_RunStand(Fighter* fighter, StateRecord* state);        // 2
void fan_RunTurn(Fighter* fighter, StateRecord* state);         // 3
void fan_RunWalkForward(Fighter* fighter, StateRecord* state);  // 4
void fan_RunWalkBack(Fighter* fighter, StateRecord* state);     // 5
void fan_RunCrouchDown(Fighter* fighter, StateRecord* state);   // 6
void fan_RunCrouch(Fighter* fighter, StateRecord* state);       // 7
void fan_RunStandUp(Fighter* fighter, StateRecord* state);      // 8
void fan_RunCrouchTurn(Fighter* fighter, StateRecord* state);   // 9
void fan_RunJump(Fighter* fighter, StateRecord* state);         // 10, 11, 12
void fan_RunAirJump(Fighter* fighter, StateRecord* state);      // 13..17
void fan_RunSuperJump(Fighter* fighter, StateRecord* state);    // 18, 19, 20: the high jumps
void fan_RunFall(Fighter* fighter, StateRecord* state);         // 21
void fan_RunLand(Fighter* fighter, StateRecord* state);         // 22
void fan_RunDash(Fighter* fighter, StateRecord* state);         // 23
void fan_RunDashStop(Fighter* fighter, StateRecord* state);     // 24
void fan_RunBackDash(Fighter* fighter, StateRecord* state);     // 25
void fan_RunAirDash(Fighter* fighter, StateRecord* state);      // 26, 27
void fan_RunAirDashFall(Fighter* fighter, StateRecord* state);  // 28
void fan_RunWin(Fighter* fighter, StateRecord* state);          // 136

// Normal moves
void fan_RunStandA(Fighter* fighter, StateRecord* state);          // 80
void fan_RunStandB(Fighter* fighter, StateRecord* state);          // 81
void fan_RunStandC(Fighter* fighter, StateRecord* state);          // 82, and the throw attempt 83
void fan_RunCrouchA(Fighter* fighter, StateRecord* state);         // 84
void fan_RunCrouchB(Fighter* fighter, StateRecord* state);         // 85
void fan_RunCrouchC(Fighter* fighter, StateRecord* state);         // 86
void fan_RunAirA(Fighter* fighter, StateRecord* state);            // 87
void fan_RunAirB(Fighter* fighter, StateRecord* state);            // 88
void fan_RunAirC(Fighter* fighter, StateRecord* state);            // 89, and the air throw attempt 90
void fan_RunDashA(Fighter* fighter, StateRecord* state);           // 91
void fan_RunDashB(Fighter* fighter, StateRecord* state);           // 92
void fan_RunDashC(Fighter* fighter, StateRecord* state);           // 93
void fan_RunCommandNormal1(Fighter* fighter, StateRecord* state);  // 94 forward + A
void fan_RunCommandNormal2(Fighter* fighter, StateRecord* state);  // 95 forward + C out of the dash stop
void fan_RunCommandNormal3(Fighter* fighter, StateRecord* state);  // 96 forward + C elsewhere, also a throw

// Throws
void fan_RunThrow(Fighter* fighter, StateRecord* state);     // 98
void fan_RunAirThrow(Fighter* fighter, StateRecord* state);  // 99

// D-button moves and fan's own half power cancels
void fan_RunHeal(Fighter* fighter, StateRecord* state);                // 100
void fan_RunHealEnd(Fighter* fighter, StateRecord* state);             // 101
void fan_RunPowerUp(Fighter* fighter, StateRecord* state);             // 102
void fan_RunHalfPowerCancel(Fighter* fighter, StateRecord* state);     // 134
void fan_RunAirHalfPowerCancel(Fighter* fighter, StateRecord* state);  // 135

// Shots
void fan_RunShotWeak(Fighter* fighter, StateRecord* state);       // 103
void fan_RunShotStrong(Fighter* fighter, StateRecord* state);     // 104
void fan_RunShotEx(Fighter* fighter, StateRecord* state);         // 105: the EX shot and three delayed ones
void fan_RunAirShotWeak(Fighter* fighter, StateRecord* state);    // 106: a diving shot
void fan_RunAirShotStrong(Fighter* fighter, StateRecord* state);  // 107
void fan_RunAirShotEx(Fighter* fighter, StateRecord* state);      // 108: its shot starts the cross-strike chain

// Blasts
void fan_RunBlastWeak(Fighter* fighter, StateRecord* state);       // 109
void fan_RunBlastStrong(Fighter* fighter, StateRecord* state);     // 110
void fan_RunBlastEx(Fighter* fighter, StateRecord* state);         // 111: the orbiting sparks after a clean hit
void fan_RunAirBlastWeak(Fighter* fighter, StateRecord* state);    // 112
void fan_RunAirBlastStrong(Fighter* fighter, StateRecord* state);  // 113: on the floor ahead
void fan_RunAirBlastEx(Fighter* fighter, StateRecord* state);      // 114: five around fan

// Air strikes and flash dashes
void fan_RunAirStrikeWeak(Fighter* fighter, StateRecord* state);    // 118
void fan_RunAirStrikeStrong(Fighter* fighter, StateRecord* state);  // 119
void fan_RunAirStrikeEx(Fighter* fighter, StateRecord* state);      // 120
void fan_RunFlashDashWeak(Fighter* fighter, StateRecord* state);    // 121
void fan_RunFlashDashStrong(Fighter* fighter, StateRecord* state);  // 122
void fan_RunFlashDashEx(Fighter* fighter, StateRecord* state);      // 123

// The super and its finishes (fan_Connect63 starts those)
void fan_RunSuper(Fighter* fighter, StateRecord* state);  // 130
