/*
 * Declares sat's state functions, all with one signature; the specials and super share row tables
 * and helpers, several spawn more when the state was entered with the 3000 power-up, and the
 * throws keep their own step count.
 */
#pragma once
// sat's own state functions, each taking the fighter and its state record;
// sat_RunState reaches them by state id.

#include "engine/battle.h"

// Basic moves
void sat_RunIntro(Fighter* fighter, StateRecord* state);        // 1
void sat_RunStand(Fighter* fighter, StateRecord* state);        // 2
void sat_RunTurn(Fighter* fighter, StateRecord* state);         // 3
void sat_RunWalkForward(Fighter* fighter, StateRecord* state);  // 4
void sat_RunWalkBack(Fighter* fighter, StateRecord* state);     // 5
void sat_RunCrouchDown(Fighter* fighter, StateRecord* state);   // 6
void sat_RunCrouch(Fighter* fighter, StateRecord* state);       // 7
void sat_RunStandUp(Fighter* fighter, StateRecord* state);      // 8
void sat_RunCrouchTurn(Fighter* fighter, StateRecord* state);   // 9
void sat_RunJump(Fighter* fighter, StateRecord* state);         // 10, 11, 12
void sat_RunAirJump(Fighter* fighter, StateRecord* state);      // 13..17
void sat_RunSuperJump(Fighter* fighter, StateRecord* state);    // 18, 19, 20
void sat_RunFall(Fighter* fighter, StateRecord* state);         // 21
void sat_RunLand(Fighter* fighter, StateRecord* state);         // 22
void sat_RunDash(Fighter* fighter, StateRecord* state);         // 23
void sat_RunDashStop(Fighter* fighter, StateRecord* state);     // 24
void sat_RunBackDash(Fighter* fighter, StateRecord* state);     // 25
void sat_RunWin(Fighter* fighter, StateRecord* state);          // 136

// Normal moves
void sat_RunStandA(Fighter* fighter, StateRecord* state);            // 80
void sat_RunStandB(Fighter* fighter, StateRecord* state);            // 81
void sat_RunStandC(Fighter* fighter, StateRecord* state);            // 82, and the throw attempt 83
void sat_RunCrouchA(Fighter* fighter, StateRecord* state);           // 84
void sat_RunCrouchB(Fighter* fighter, StateRecord* state);           // 85
void sat_RunCrouchC(Fighter* fighter, StateRecord* state);           // 86
void sat_RunAirA(Fighter* fighter, StateRecord* state);              // 87
void sat_RunAirB(Fighter* fighter, StateRecord* state);              // 88
void sat_RunAirC(Fighter* fighter, StateRecord* state);              // 89, and the air throw attempt 90
void sat_RunDashA(Fighter* fighter, StateRecord* state);             // 91
void sat_RunDashB(Fighter* fighter, StateRecord* state);             // 92
void sat_RunDashC(Fighter* fighter, StateRecord* state);             // 93
void sat_RunCommandNormal1(Fighter* fighter, StateRecord* state);    // 94 forward + C: the straight shot
void sat_RunCommandNormal2(Fighter* fighter, StateRecord* state);    // 95 down-back + C: the mine
void sat_RunCommandNormal3(Fighter* fighter, StateRecord* state);    // 96 air forward + C: the fast bomb
void sat_RunAirCommandNormal(Fighter* fighter, StateRecord* state);  // 97 air back + C: the slow bomb

// Throws
void sat_RunThrow(Fighter* fighter, StateRecord* state);     // 98
// Runs the usual throw hold first; after it the throw's step lives in frame_locals[0], the
// opponent is carried until the hit on step 2, and the last frame leaves no air move and sets
// variant 2 for the fall.
void sat_RunAirThrow(Fighter* fighter, StateRecord* state);  // 99

// D-button moves
void sat_RunHeal(Fighter* fighter, StateRecord* state);     // 100
void sat_RunHealEnd(Fighter* fighter, StateRecord* state);  // 101
void sat_RunPowerUp(Fighter* fighter, StateRecord* state);  // 102

// Specials and super
void sat_RunHomingShotWeak(Fighter* fighter, StateRecord* state);       // 103
// Four shots on step 4; powered, frame 15 of step 6 goes back to step 3 once, so the volley comes
// again, the once kept by a flag in knockback_dir.
void sat_RunHomingShotStrong(Fighter* fighter, StateRecord* state);     // 104
// The flash on step 3 is skipped once that flag is set, so the repeat does not pay its 1000 power
// again.
void sat_RunHomingShotEx(Fighter* fighter, StateRecord* state);         // 105
// Any step up to 10 whose motion is cleared jumps to the landing step at once; two shots on step
// 3, four when powered.
void sat_RunAirHomingShotWeak(Fighter* fighter, StateRecord* state);    // 106
void sat_RunAirHomingShotStrong(Fighter* fighter, StateRecord* state);  // 107
// Of the air shots only the EX repeats when powered: frame 15 of step 4 returns to step 2 once.
void sat_RunAirHomingShotEx(Fighter* fighter, StateRecord* state);      // 108
// The n-th burst (from 0) re-arms with a combo limit of 2+n and puts its picture 2000+1000n ahead,
// e.g. 3000 for the second; powered, each odd step between bursts arms one more strike with limit
// 3+2n.
void sat_RunBurstRowWeak(Fighter* fighter, StateRecord* state);         // 109
void sat_RunBurstRowStrong(Fighter* fighter, StateRecord* state);       // 110
// Five bursts, so the attack clears on step 14, with the EX flash on step 1.
void sat_RunBurstRowEx(Fighter* fighter, StateRecord* state);           // 111
// Spawns on step 4 one object 2000 ahead and, powered, another 1000 ahead.
void sat_RunDelayedBurstWeak(Fighter* fighter, StateRecord* state);     // 112
void sat_RunDelayedBurstStrong(Fighter* fighter, StateRecord* state);   // 113
// Five objects of consecutive kinds, 2000 to 6000 ahead; powered adds five of the first kind at
// -1000, 0, 1000, 7000 and 8000.
void sat_RunDelayedBurstEx(Fighter* fighter, StateRecord* state);       // 114
// On step 1 places the picture 2800 behind the view's middle and 2000 up, and the wave 11200
// behind it.
void sat_RunSuper(Fighter* fighter, StateRecord* state);                // 130

// Command throws and detonations
void sat_RunMarkThrowWeak(Fighter* fighter, StateRecord* state);    // 115
void sat_RunMarkThrowStrong(Fighter* fighter, StateRecord* state);  // 116
void sat_RunMarkThrowEx(Fighter* fighter, StateRecord* state);      // 117
void sat_RunDetonateWeak(Fighter* fighter, StateRecord* state);     // 118
void sat_RunDetonateStrong(Fighter* fighter, StateRecord* state);   // 119
void sat_RunDetonateEx(Fighter* fighter, StateRecord* state);       // 120
