/*
 * Declares ray's per-state functions, grouped as basic moves, normals, throws and D-button moves;
 * each trailing number gives the state id or ids under which ray_RunState calls the function.
 * Several functions serve more than one id and receive the state record, so they can branch on the
 * current id. ray_RunCrouch alone takes no record.
 */
#pragma once
// ray's own state functions, each taking the fighter and its state record;
// ray_RunState reaches them by state id.

#include "engine/battle.h"

// Basic moves
void ray_RunIntro(Fighter* fighter, StateRecord* state);        // 1
void ray_RunStand(Fighter* fighter, StateRecord* state);        // 2
void ray_RunTurn(Fighter* fighter, StateRecord* state);         // 3
void ray_RunWalkForward(Fighter* fighter, StateRecord* state);  // 4
void ray_RunWalkBack(Fighter* fighter, StateRecord* state);     // 5
void ray_RunCrouchDown(Fighter* fighter, StateRecord* state);   // 6
// Crouching gets no record because the dispatcher calls it with the fighter only. Any change that
// needs the state id here has to change both this signature and that call.
void ray_RunCrouch(Fighter* fighter);                           // 7
void ray_RunStandUp(Fighter* fighter, StateRecord* state);      // 8
void ray_RunCrouchTurn(Fighter* fighter, StateRecord* state);   // 9
void ray_RunJump(Fighter* fighter, StateRecord* state);         // 10, 11, 12
void ray_RunAirJump(Fighter* fighter, StateRecord* state);      // 13..17
void ray_RunSuperJump(Fighter* fighter, StateRecord* state);    // 18, 19, 20
void ray_RunFall(Fighter* fighter, StateRecord* state);         // 21
void ray_RunLand(Fighter* fighter, StateRecord* state);         // 22
void ray_RunDash(Fighter* fighter, StateRecord* state);         // 23
void ray_RunDashStop(Fighter* fighter, StateRecord* state);     // 24
void ray_RunBackDash(Fighter* fighter, StateRecord* state);     // 25
void ray_RunWin(Fighter* fighter, StateRecord* state);          // 136

// Normal moves
void ray_RunStandA(Fighter* fighter, StateRecord* state);          // 80
void ray_RunStandB(Fighter* fighter, StateRecord* state);          // 81
// Throw attempt 83 shares this function with stand C, so any behaviour that must differ between
// the two depends on this function checking the id.
void ray_RunStandC(Fighter* fighter, StateRecord* state);          // 82, and the throw attempt 83
void ray_RunCrouchA(Fighter* fighter, StateRecord* state);         // 84
void ray_RunCrouchB(Fighter* fighter, StateRecord* state);         // 85
void ray_RunCrouchC(Fighter* fighter, StateRecord* state);         // 86
void ray_RunAirA(Fighter* fighter, StateRecord* state);            // 87
void ray_RunAirB(Fighter* fighter, StateRecord* state);            // 88
void ray_RunAirC(Fighter* fighter, StateRecord* state);            // 89, and the air throw attempt 90
void ray_RunDashA(Fighter* fighter, StateRecord* state);           // 91
void ray_RunDashB(Fighter* fighter, StateRecord* state);           // 92
void ray_RunDashC(Fighter* fighter, StateRecord* state);           // 93
void ray_RunCommandNormal1(Fighter* fighter, StateRecord* state);  // 94 the dive, down + C in the air

// Throws
void ray_RunThrow(Fighter* fighter, StateRecord* state);     // 98
void ray_RunAirThrow(Fighter* fighter, StateRecord* state);  // 99

// D-button moves
void ray_RunHeal(Fighter* fighter, StateRecord* state);     // 100: the toss, or taking the object back
void ray_RunHealEnd(Fighter* fighter, StateRecord* state);  // 101
void ray_RunPowerUp(Fighter* fighter, StateRecord* state);  // 102
