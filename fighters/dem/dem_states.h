/*
 * Declares the per-frame functions that dem_RunState calls for dem's own states, grouped as basic
 * moves, normals and throws, D-button moves, and specials with the super. The number after each
 * declaration is the state id, or the ids, that the function serves. Where one function serves
 * several ids, changing it changes all of them. The normal-move functions in normals.cpp each run
 * one move row per frame through RunMove, and a few of them do extra work around that call.
 */
#pragma once
// dem's own state functions, each taking the fighter and its state record;
// dem_RunState reaches them by state id.

#include "engine/battle.h"

// Basic moves
void dem_RunIntro(Fighter* fighter, StateRecord* state);        // 1
void dem_RunStand(Fighter* fighter, StateRecord* state);        // 2
void dem_RunTurn(Fighter* fighter, StateRecord* state);         // 3
void dem_RunWalkForward(Fighter* fighter, StateRecord* state);  // 4
void dem_RunWalkBack(Fighter* fighter, StateRecord* state);     // 5
void dem_RunCrouchDown(Fighter* fighter, StateRecord* state);   // 6
void dem_RunCrouch(Fighter* fighter, StateRecord* state);       // 7
void dem_RunStandUp(Fighter* fighter, StateRecord* state);      // 8
void dem_RunCrouchTurn(Fighter* fighter, StateRecord* state);   // 9
// One function covers the three jump ids 10 to 12, so any difference between those ids has to be
// decided inside it from the state record it is given.
void dem_RunJump(Fighter* fighter, StateRecord* state);         // 10, 11, 12
void dem_RunAirJump(Fighter* fighter, StateRecord* state);      // 13..17
void dem_RunSuperJump(Fighter* fighter, StateRecord* state);    // 18, 19, 20
void dem_RunFall(Fighter* fighter, StateRecord* state);         // 21, with the air dash's drift
void dem_RunLand(Fighter* fighter, StateRecord* state);         // 22
void dem_RunDash(Fighter* fighter, StateRecord* state);         // 23
void dem_RunDashStop(Fighter* fighter, StateRecord* state);     // 24
void dem_RunBackDash(Fighter* fighter, StateRecord* state);     // 25
void dem_RunAirDash(Fighter* fighter, StateRecord* state);      // 26, 27
void dem_RunWin(Fighter* fighter, StateRecord* state);          // 136

// Normal moves and throws
void dem_RunStandA(Fighter* fighter, StateRecord* state);        // 80
void dem_RunStandB(Fighter* fighter, StateRecord* state);        // 81
// Runs for both 82 and 83 with the same STAND_C row, and it arms the throw attempt on frame 0 of
// step 1 in either state, so plain stand C arms a throw too.
void dem_RunStandC(Fighter* fighter, StateRecord* state);        // 82, and the throw attempt 83
void dem_RunCrouchA(Fighter* fighter, StateRecord* state);       // 84
void dem_RunCrouchB(Fighter* fighter, StateRecord* state);       // 85
void dem_RunCrouchC(Fighter* fighter, StateRecord* state);       // 86
void dem_RunAirA(Fighter* fighter, StateRecord* state);          // 87
void dem_RunAirB(Fighter* fighter, StateRecord* state);          // 88
// Runs for both 89 and 90. It arms the air throw attempt only on the move's first frame, and only
// if that frame did not already touch down.
void dem_RunAirC(Fighter* fighter, StateRecord* state);          // 89, and the air throw attempt 90
void dem_RunDashA(Fighter* fighter, StateRecord* state);         // 91
// Zeroes the air-move flags and counts on entry. It also switches the posture so that it is
// airborne only while the move is on steps 1 to 6.
void dem_RunDashB(Fighter* fighter, StateRecord* state);         // 92
void dem_RunDashC(Fighter* fighter, StateRecord* state);         // 93
void dem_RunForwardB(Fighter* fighter, StateRecord* state);      // 94
void dem_RunDownForwardB(Fighter* fighter, StateRecord* state);  // 95
// Zeroes the air-move flags twice: once on entry and again on the move's last frame.
void dem_RunAirDownC(Fighter* fighter, StateRecord* state);      // 96
void dem_RunThrow(Fighter* fighter, StateRecord* state);         // 98
void dem_RunAirThrow(Fighter* fighter, StateRecord* state);      // 99

// D-button moves
void dem_RunHeal(Fighter* fighter, StateRecord* state);     // 100
void dem_RunHealEnd(Fighter* fighter, StateRecord* state);  // 101
void dem_RunPowerUp(Fighter* fighter, StateRecord* state);  // 102

// Specials and the super
void dem_RunSummonWeak(Fighter* fighter, StateRecord* state);             // 103
// Ids 103 to 117 equal the DemState values, three per special in weak, strong, EX order, so the
// enum and these declarations have to be renumbered together.
void dem_RunSummonStrong(Fighter* fighter, StateRecord* state);           // 104
void dem_RunSummonEx(Fighter* fighter, StateRecord* state);               // 105
void dem_RunRisingStrikeWeak(Fighter* fighter, StateRecord* state);       // 106
void dem_RunRisingStrikeStrong(Fighter* fighter, StateRecord* state);     // 107
void dem_RunRisingStrikeEx(Fighter* fighter, StateRecord* state);         // 108
void dem_RunLeapStrikeWeak(Fighter* fighter, StateRecord* state);         // 109
void dem_RunLeapStrikeStrong(Fighter* fighter, StateRecord* state);       // 110
void dem_RunLeapStrikeEx(Fighter* fighter, StateRecord* state);           // 111
void dem_RunAirRisingStrikeWeak(Fighter* fighter, StateRecord* state);    // 112
void dem_RunAirRisingStrikeStrong(Fighter* fighter, StateRecord* state);  // 113
void dem_RunAirRisingStrikeEx(Fighter* fighter, StateRecord* state);      // 114
void dem_RunPhantomDashWeak(Fighter* fighter, StateRecord* state);        // 115
void dem_RunPhantomDashStrong(Fighter* fighter, StateRecord* state);      // 116
void dem_RunPhantomDashEx(Fighter* fighter, StateRecord* state);          // 117
// The super's id 130 lies outside the DemState range, so it has no DemState name.
void dem_RunSuper(Fighter* fighter, StateRecord* state);                  // 130
