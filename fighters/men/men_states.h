/*
 * Declares the state functions that men_RunState reaches by state id. The trailing number on each
 * line is that id, and a function listed with several ids serves each of them. The normal moves,
 * ids 80 to 96, each run one constant move row through the kit's RunMove, and a few add a step
 * after it. The specials, ids 103 to 120, use the MenState values from men.h, three per move in
 * the order weak, strong, EX.
 */
#pragma once
// men's own state functions, each taking the fighter and its state record;
// men_RunState reaches them by state id.

#include "engine/battle.h"

// Basic moves
void men_RunIntro(Fighter* fighter, StateRecord* state);        // 1
void men_RunStand(Fighter* fighter, StateRecord* state);        // 2
void men_RunTurn(Fighter* fighter, StateRecord* state);         // 3
void men_RunWalkForward(Fighter* fighter, StateRecord* state);  // 4
void men_RunWalkBack(Fighter* fighter, StateRecord* state);     // 5
void men_RunCrouchDown(Fighter* fighter, StateRecord* state);   // 6
void men_RunCrouch(Fighter* fighter, StateRecord* state);       // 7
void men_RunStandUp(Fighter* fighter, StateRecord* state);      // 8
void men_RunCrouchTurn(Fighter* fighter, StateRecord* state);   // 9
void men_RunJump(Fighter* fighter, StateRecord* state);         // 10, 11, 12
void men_RunAirJump(Fighter* fighter, StateRecord* state);      // 13..17
void men_RunSuperJump(Fighter* fighter, StateRecord* state);    // 18, 19, 20
void men_RunFall(Fighter* fighter, StateRecord* state);         // 21
void men_RunLand(Fighter* fighter, StateRecord* state);         // 22
void men_RunDash(Fighter* fighter, StateRecord* state);         // 23
void men_RunDashStop(Fighter* fighter, StateRecord* state);     // 24
void men_RunBackDash(Fighter* fighter, StateRecord* state);     // 25
void men_RunWin(Fighter* fighter, StateRecord* state);          // 136

// Normal moves
void men_RunStandA(Fighter* fighter, StateRecord* state);          // 80
void men_RunStandB(Fighter* fighter, StateRecord* state);          // 81
// Runs the stand C row, and on the row's first frame, unless the move has landed, also arms the
// throw attempt. That is how state 83 comes to share this function with 82.
void men_RunStandC(Fighter* fighter, StateRecord* state);          // 82, and the throw attempt 83
void men_RunCrouchA(Fighter* fighter, StateRecord* state);         // 84
void men_RunCrouchB(Fighter* fighter, StateRecord* state);         // 85
void men_RunCrouchC(Fighter* fighter, StateRecord* state);         // 86
void men_RunAirA(Fighter* fighter, StateRecord* state);            // 87
void men_RunAirB(Fighter* fighter, StateRecord* state);            // 88
// Works like stand C but with the air C row. The throw attempt for 90 is armed only on a first
// frame that did not land.
void men_RunAirC(Fighter* fighter, StateRecord* state);            // 89, and the air throw attempt 90
// Each dash attack runs its row, then stops the fighter's motion only when the motion mode is
// cleared. Without that check the slide carried over from the dash would be cut off.
void men_RunDashA(Fighter* fighter, StateRecord* state);           // 91
void men_RunDashB(Fighter* fighter, StateRecord* state);           // 92
void men_RunDashC(Fighter* fighter, StateRecord* state);           // 93
void men_RunCommandNormal1(Fighter* fighter, StateRecord* state);  // 94 B again after stand B
// Its second step lasts 65535 frames, so the move ends through the air normal's landing test
// rather than by running out of frames.
void men_RunCommandNormal2(Fighter* fighter, StateRecord* state);  // 95 forward + A in the air
void men_RunCommandNormal3(Fighter* fighter, StateRecord* state);  // 96 B again after air B

// Throws
void men_RunThrow(Fighter* fighter, StateRecord* state);     // 98
void men_RunAirThrow(Fighter* fighter, StateRecord* state);  // 99

// D-button moves
void men_RunHeal(Fighter* fighter, StateRecord* state);     // 100
void men_RunHealEnd(Fighter* fighter, StateRecord* state);  // 101
void men_RunPowerUp(Fighter* fighter, StateRecord* state);  // 102

// Ground specials
void men_RunShotWeak(Fighter* fighter, StateRecord* state);      // 103
// The ground specials' ids are their MenState values, so 103, 104 and 105 are the weak, strong and
// EX shot.
void men_RunShotStrong(Fighter* fighter, StateRecord* state);    // 104
void men_RunShotEx(Fighter* fighter, StateRecord* state);        // 105
void men_RunRisingWeak(Fighter* fighter, StateRecord* state);    // 106
void men_RunRisingStrong(Fighter* fighter, StateRecord* state);  // 107
void men_RunRisingEx(Fighter* fighter, StateRecord* state);      // 108
void men_RunRushWeak(Fighter* fighter, StateRecord* state);      // 109
void men_RunRushStrong(Fighter* fighter, StateRecord* state);    // 110
void men_RunRushEx(Fighter* fighter, StateRecord* state);        // 111, dash strike then five strikes

// Air specials and hopping strikes
void men_RunAirShotWeak(Fighter* fighter, StateRecord* state);     // 112
void men_RunAirShotStrong(Fighter* fighter, StateRecord* state);   // 113
void men_RunAirShotEx(Fighter* fighter, StateRecord* state);       // 114
void men_RunHopWeak(Fighter* fighter, StateRecord* state);         // 115
void men_RunHopStrong(Fighter* fighter, StateRecord* state);       // 116
void men_RunHopEx(Fighter* fighter, StateRecord* state);           // 117
void men_RunAirLungeWeak(Fighter* fighter, StateRecord* state);    // 118
void men_RunAirLungeStrong(Fighter* fighter, StateRecord* state);  // 119
void men_RunAirLungeEx(Fighter* fighter, StateRecord* state);      // 120

// Supers
void men_RunSuperGround(Fighter* fighter, StateRecord* state);  // 130
void men_RunSuperAir(Fighter* fighter, StateRecord* state);     // 131
