#pragma once
// lit's own state functions, each taking the fighter and its state record;
// lit_RunState reaches them by state id.

#include "engine/battle.h"

// Basic moves
void lit_RunIntro(Fighter* fighter, StateRecord* state);        // 1
void lit_RunStand(Fighter* fighter, StateRecord* state);        // 2
void lit_RunTurn(Fighter* fighter, StateRecord* state);         // 3
void lit_RunWalkForward(Fighter* fighter, StateRecord* state);  // 4
void lit_RunWalkBack(Fighter* fighter, StateRecord* state);     // 5
void lit_RunCrouchDown(Fighter* fighter, StateRecord* state);   // 6
void lit_RunCrouch(Fighter* fighter, StateRecord* state);       // 7
void lit_RunStandUp(Fighter* fighter, StateRecord* state);      // 8
void lit_RunCrouchTurn(Fighter* fighter, StateRecord* state);   // 9
void lit_RunJump(Fighter* fighter, StateRecord* state);         // 10, 11, 12
void lit_RunAirJump(Fighter* fighter, StateRecord* state);      // 13..17
void lit_RunSuperJump(Fighter* fighter, StateRecord* state);    // 18, 19, 20
void lit_RunFall(Fighter* fighter, StateRecord* state);         // 21
void lit_RunLand(Fighter* fighter, StateRecord* state);         // 22
void lit_RunDash(Fighter* fighter, StateRecord* state);         // 23
void lit_RunDashStop(Fighter* fighter, StateRecord* state);     // 24
void lit_RunBackDash(Fighter* fighter, StateRecord* state);     // 25
void lit_RunAirDash(Fighter* fighter, StateRecord* state);      // 26, 27
void lit_RunWin(Fighter* fighter, StateRecord* state);          // 136

// Normal moves and throws
void lit_RunStandA(Fighter* fighter, StateRecord* state);    // 80
void lit_RunStandB(Fighter* fighter, StateRecord* state);    // 81: six hits
void lit_RunStandC(Fighter* fighter, StateRecord* state);    // 82, and the throw attempt 83
void lit_RunCrouchA(Fighter* fighter, StateRecord* state);   // 84
void lit_RunCrouchB(Fighter* fighter, StateRecord* state);   // 85
void lit_RunCrouchC(Fighter* fighter, StateRecord* state);   // 86
void lit_RunAirA(Fighter* fighter, StateRecord* state);      // 87
void lit_RunAirB(Fighter* fighter, StateRecord* state);      // 88: four hits
void lit_RunAirC(Fighter* fighter, StateRecord* state);      // 89, and the air throw attempt 90
void lit_RunDashA(Fighter* fighter, StateRecord* state);     // 91
void lit_RunDashB(Fighter* fighter, StateRecord* state);     // 92
void lit_RunDashC(Fighter* fighter, StateRecord* state);     // 93
void lit_RunThrow(Fighter* fighter, StateRecord* state);     // 98
void lit_RunAirThrow(Fighter* fighter, StateRecord* state);  // 99

// D-button moves
void lit_RunHeal(Fighter* fighter, StateRecord* state);     // 100
void lit_RunHealEnd(Fighter* fighter, StateRecord* state);  // 101
void lit_RunPowerUp(Fighter* fighter, StateRecord* state);  // 102

// Specials
void lit_RunShotWeak(Fighter* fighter, StateRecord* state);       // 103
void lit_RunShotStrong(Fighter* fighter, StateRecord* state);     // 104
void lit_RunShotEx(Fighter* fighter, StateRecord* state);         // 105
void lit_RunRushWeak(Fighter* fighter, StateRecord* state);       // 106
void lit_RunRushStrong(Fighter* fighter, StateRecord* state);     // 107
void lit_RunRushEx(Fighter* fighter, StateRecord* state);         // 108
void lit_RunStrikeWeak(Fighter* fighter, StateRecord* state);     // 109
void lit_RunStrikeStrong(Fighter* fighter, StateRecord* state);   // 110
void lit_RunStrikeEx(Fighter* fighter, StateRecord* state);       // 111
void lit_RunPillarWeak(Fighter* fighter, StateRecord* state);     // 112
void lit_RunPillarStrong(Fighter* fighter, StateRecord* state);   // 113
void lit_RunPillarEx(Fighter* fighter, StateRecord* state);       // 114
void lit_RunAirRushWeak(Fighter* fighter, StateRecord* state);    // 115
void lit_RunAirRushStrong(Fighter* fighter, StateRecord* state);  // 116
void lit_RunAirRushEx(Fighter* fighter, StateRecord* state);      // 117
void lit_RunSuper(Fighter* fighter, StateRecord* state);          // 130: the leap and the blast

// The EX rush's pictures, on the ground (108) and in the air (117): the
// rush's flurry, then the dash B swing.
// clang-format off
constexpr int16_t LIT_EX_RUSH_SPRITES[] = {271, 272, 273, 274, 275, 276, 277, 272, 273, 274, 275, 276, 277,
                                           272, 273, 274, 275, 276, 277,
                                           233, 234, 235, 236, 237, 238, 239, 240, 241, 242, 243, 244, 245, 246};
constexpr int16_t LIT_EX_RUSH_BOXES[] = {381, 382, 383, 384, 385, 386, 387, 382, 383, 384, 385, 386, 387,
                                         382, 383, 384, 385, 386, 387,
                                         388, 389, 390, 391, 392, 393, 394, 395, 396, 397, 398, 399, 400, 401};
// clang-format on
