/*
 * Declares the state functions that ran_RunState calls by state id, grouped by kind of move, with
 * the ids each one serves written after it. All of them take the fighter and its state record and
 * return nothing, so the dispatcher can call every one the same way. Several serve more than one
 * id. The strike specials among them are defined in strikes.cpp, where each passes a constant row
 * to the kit's RunSpecial.
 */
#pragma once
// ran's own state functions, each taking the fighter and its state record;
// ran_RunState reaches them by state id.

#include "engine/battle.h"

// Basic moves
void ran_RunIntro(Fighter* fighter, StateRecord* state);        // 1
void ran_RunStand(Fighter* fighter, StateRecord* state);        // 2
void ran_RunTurn(Fighter* fighter, StateRecord* state);         // 3
void ran_RunWalkForward(Fighter* fighter, StateRecord* state);  // 4
void ran_RunWalkBack(Fighter* fighter, StateRecord* state);     // 5
void ran_RunCrouchDown(Fighter* fighter, StateRecord* state);   // 6
void ran_RunCrouch(Fighter* fighter, StateRecord* state);       // 7
void ran_RunStandUp(Fighter* fighter, StateRecord* state);      // 8
void ran_RunCrouchTurn(Fighter* fighter, StateRecord* state);   // 9
// One function serves all three jump ids; the jump families keep their direction in the state's
// variant, which ran_EnterState sets on entry.
void ran_RunJump(Fighter* fighter, StateRecord* state);         // 10, 11, 12
// Five ids route here: the three air-jump directions and two extra air-jump ids.
void ran_RunAirJump(Fighter* fighter, StateRecord* state);      // 13..17
void ran_RunSuperJump(Fighter* fighter, StateRecord* state);    // 18, 19, 20
void ran_RunFall(Fighter* fighter, StateRecord* state);         // 21
void ran_RunLand(Fighter* fighter, StateRecord* state);         // 22
void ran_RunDash(Fighter* fighter, StateRecord* state);         // 23
void ran_RunDashStop(Fighter* fighter, StateRecord* state);     // 24
void ran_RunBackDash(Fighter* fighter, StateRecord* state);     // 25
// This is listed with the basic moves though its id is far past theirs; ran_RunState reaches it
// through STATE_WIN.
void ran_RunWin(Fighter* fighter, StateRecord* state);          // 136

// Normal moves
void ran_RunStandA(Fighter* fighter, StateRecord* state);          // 80
void ran_RunStandB(Fighter* fighter, StateRecord* state);          // 81
// The throw attempt runs through this function rather than one of its own; the throw itself is
// ran_RunThrow, 98.
void ran_RunStandC(Fighter* fighter, StateRecord* state);          // 82, and the throw attempt 83
void ran_RunCrouchA(Fighter* fighter, StateRecord* state);         // 84
void ran_RunCrouchB(Fighter* fighter, StateRecord* state);         // 85
void ran_RunCrouchC(Fighter* fighter, StateRecord* state);         // 86
void ran_RunAirA(Fighter* fighter, StateRecord* state);            // 87
void ran_RunAirB(Fighter* fighter, StateRecord* state);            // 88
// Likewise the air throw attempt shares air C's function, and the air throw proper is
// ran_RunAirThrow, 99.
void ran_RunAirC(Fighter* fighter, StateRecord* state);            // 89, and the air throw attempt 90
void ran_RunDashA(Fighter* fighter, StateRecord* state);           // 91
void ran_RunDashB(Fighter* fighter, StateRecord* state);           // 92
void ran_RunDashC(Fighter* fighter, StateRecord* state);           // 93
void ran_RunCommandNormal1(Fighter* fighter, StateRecord* state);  // 94 forward + B
void ran_RunCommandNormal2(Fighter* fighter, StateRecord* state);  // 95 down-forward + B
// Id 97, the air command normal, has no function: ran_CheckAction ignores that kind, and
// ran_RunState would report that id.
void ran_RunCommandNormal3(Fighter* fighter, StateRecord* state);  // 96 down + C in the air

// Throws
void ran_RunThrow(Fighter* fighter, StateRecord* state);     // 98
void ran_RunAirThrow(Fighter* fighter, StateRecord* state);  // 99

// D-button moves
void ran_RunHeal(Fighter* fighter, StateRecord* state);     // 100
void ran_RunHealEnd(Fighter* fighter, StateRecord* state);  // 101
void ran_RunPowerUp(Fighter* fighter, StateRecord* state);  // 102

// Companion calls
void ran_RunCallWeak(Fighter* fighter, StateRecord* state);       // 103
// The calls are split across ids, 103 to 105 on the ground and 112 to 114 in the air, with the
// strike specials' ids between them.
void ran_RunCallStrong(Fighter* fighter, StateRecord* state);     // 104
void ran_RunCallEx(Fighter* fighter, StateRecord* state);         // 105
void ran_RunAirCallWeak(Fighter* fighter, StateRecord* state);    // 112
void ran_RunAirCallStrong(Fighter* fighter, StateRecord* state);  // 113
void ran_RunAirCallEx(Fighter* fighter, StateRecord* state);      // 114

// Strike specials
void ran_RunRisingRushWeak(Fighter* fighter, StateRecord* state);    // 106
// Each strike special is a one-line wrapper in strikes.cpp that hands RunSpecial the matching
// constant row.
void ran_RunRisingRushStrong(Fighter* fighter, StateRecord* state);  // 107
void ran_RunRisingRushEx(Fighter* fighter, StateRecord* state);      // 108
void ran_RunHopSmashWeak(Fighter* fighter, StateRecord* state);      // 109
void ran_RunHopSmashStrong(Fighter* fighter, StateRecord* state);    // 110
void ran_RunHopSmashEx(Fighter* fighter, StateRecord* state);        // 111
void ran_RunHopSweepWeak(Fighter* fighter, StateRecord* state);      // 115
void ran_RunHopSweepStrong(Fighter* fighter, StateRecord* state);    // 116
void ran_RunHopSweepEx(Fighter* fighter, StateRecord* state);        // 117

// Super
void ran_RunSuper(Fighter* fighter, StateRecord* state);  // 130
