#pragma once
// see's own state functions, each taking the fighter and its state record;
// see_RunState reaches them by state id.

#include "engine/battle.h"
#include "fighters/kit/fighter_kit.h"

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

// Specials that place objects
void see_RunShot(Fighter* fighter, StateRecord* state);            // 103
void see_RunBurst(Fighter* fighter, StateRecord* state);           // 118
void see_RunBurstEx(Fighter* fighter, StateRecord* state);         // 120
void see_RunEruptionWeak(Fighter* fighter, StateRecord* state);    // 121
void see_RunEruptionStrong(Fighter* fighter, StateRecord* state);  // 122
void see_RunEruptionEx(Fighter* fighter, StateRecord* state);      // 123

// Strike specials
void see_RunRisingStrikeWeak(Fighter* fighter, StateRecord* state);    // 106
void see_RunRisingStrikeStrong(Fighter* fighter, StateRecord* state);  // 107
void see_RunRisingStrikeEx(Fighter* fighter, StateRecord* state);      // 108
void see_RunDashStrikeWeak(Fighter* fighter, StateRecord* state);      // 109
void see_RunDashStrikeStrong(Fighter* fighter, StateRecord* state);    // 110
void see_RunDashStrikeEx(Fighter* fighter, StateRecord* state);        // 111
void see_RunAirStrikeWeak(Fighter* fighter, StateRecord* state);       // 112
void see_RunAirStrikeStrong(Fighter* fighter, StateRecord* state);     // 113
void see_RunAirStrikeEx(Fighter* fighter, StateRecord* state);         // 114
void see_RunSlideWeak(Fighter* fighter, StateRecord* state);           // 115
void see_RunSlideStrong(Fighter* fighter, StateRecord* state);         // 116

// The super
void see_RunGrabSuper(Fighter* fighter, StateRecord* state);  // 130, variant 0 opening, 1 finish

// What see's specials share: out of a timed guard's impact a pop-up (and, for
// a move without an after-image of its own, the timed guard's after-image);
// under the power-up, the chip of the attack just defined halved.
void see_AnnounceTimedGuard(Fighter* fighter, bool after_image);
void see_HalveChipWhenPowered(Fighter* fighter, const StateRecord* state);
void see_HalveChipOfStepAttacks(Fighter* fighter, const StateRecord* state, const SpecialRow* row, const MoveFrame& k);

// A move with a fall: touching down on a fall step goes to the landing step's
// first frame (tested before the frame runs), and a last fall step that runs
// out repeats from the first.
void see_LandFromFall(const Fighter* fighter, StateRecord* state, int32_t first, int32_t last, int32_t landing);
void see_RepeatFall(StateRecord* state, const MoveFrame& k, int32_t first, int32_t last);
