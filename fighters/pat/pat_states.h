#pragma once
// pat's own state functions, each taking the fighter and its state record;
// pat_RunState reaches them by state id.

#include "engine/battle.h"
#include "fighters/kit/fighter_kit.h"

// Basic moves
void pat_RunIntro(Fighter* fighter, StateRecord* state);        // 1
void pat_RunStand(Fighter* fighter, StateRecord* state);        // 2
void pat_RunTurn(Fighter* fighter, StateRecord* state);         // 3
void pat_RunWalkForward(Fighter* fighter, StateRecord* state);  // 4
void pat_RunWalkBack(Fighter* fighter, StateRecord* state);     // 5
void pat_RunCrouchDown(Fighter* fighter, StateRecord* state);   // 6
void pat_RunCrouch(Fighter* fighter);                           // 7
void pat_RunStandUp(Fighter* fighter, StateRecord* state);      // 8
void pat_RunCrouchTurn(Fighter* fighter, StateRecord* state);   // 9
void pat_RunJump(Fighter* fighter, StateRecord* state);         // 10, 11, 12
void pat_RunAirJump(Fighter* fighter, StateRecord* state);      // 13..17
void pat_RunSuperJump(Fighter* fighter, StateRecord* state);    // 18, 19, 20
void pat_RunFall(Fighter* fighter, StateRecord* state);         // 21
void pat_RunLand(Fighter* fighter, StateRecord* state);         // 22
void pat_RunDash(Fighter* fighter, StateRecord* state);         // 23
void pat_RunDashStop(Fighter* fighter, StateRecord* state);     // 24
void pat_RunBackDash(Fighter* fighter, StateRecord* state);     // 25
void pat_RunAirDash(Fighter* fighter, StateRecord* state);      // 26, 27: pat has none; declares nothing
void pat_RunAirDashFall(Fighter* fighter, StateRecord* state);  // 28: likewise
void pat_RunWin(Fighter* fighter, StateRecord* state);          // 136

// Normal moves
void pat_RunStandA(Fighter* fighter, StateRecord* state);          // 80
void pat_RunStandB(Fighter* fighter, StateRecord* state);          // 81
void pat_RunStandC(Fighter* fighter, StateRecord* state);          // 82, and the throw attempt 83
void pat_RunCrouchA(Fighter* fighter, StateRecord* state);         // 84
void pat_RunCrouchB(Fighter* fighter, StateRecord* state);         // 85
void pat_RunCrouchC(Fighter* fighter, StateRecord* state);         // 86
void pat_RunAirA(Fighter* fighter, StateRecord* state);            // 87
void pat_RunAirB(Fighter* fighter, StateRecord* state);            // 88
void pat_RunAirC(Fighter* fighter, StateRecord* state);            // 89, and the air throw attempt 90
void pat_RunDashA(Fighter* fighter, StateRecord* state);           // 91
void pat_RunDashB(Fighter* fighter, StateRecord* state);           // 92
void pat_RunDashC(Fighter* fighter, StateRecord* state);           // 93
void pat_RunCommandNormal1(Fighter* fighter, StateRecord* state);  // 94 forward + C, a throw attempt too
void pat_RunCommandNormal2(Fighter* fighter, StateRecord* state);  // 95 down + C in the air: a dive
void pat_RunCommandNormal3(Fighter* fighter, StateRecord* state);  // 96: pat has none; declares nothing

// Throws
void pat_RunThrow(Fighter* fighter, StateRecord* state);     // 98
void pat_RunAirThrow(Fighter* fighter, StateRecord* state);  // 99

// D-button moves
void pat_RunHeal(Fighter* fighter, StateRecord* state);     // 100
void pat_RunHealEnd(Fighter* fighter, StateRecord* state);  // 101
void pat_RunPowerUp(Fighter* fighter, StateRecord* state);  // 102: one stock more

// Lunges
void pat_RunLungeWeak(Fighter* fighter, StateRecord* state);    // 103
void pat_RunLungeStrong(Fighter* fighter, StateRecord* state);  // 104
void pat_RunLungeEx(Fighter* fighter, StateRecord* state);      // 105: charge while C is held, then lunge

// Rising strikes
void pat_RunRisingStrikeWeak(Fighter* fighter, StateRecord* state);    // 106
void pat_RunRisingStrikeStrong(Fighter* fighter, StateRecord* state);  // 107
void pat_RunRisingStrikeEx(Fighter* fighter, StateRecord* state);      // 108: a stance that answers a hit

// Grab-slams: the full-turn command throws
void pat_RunGrabSlamWeak(Fighter* fighter, StateRecord* state);    // 109
void pat_RunGrabSlamStrong(Fighter* fighter, StateRecord* state);  // 110
void pat_RunGrabSlamEx(Fighter* fighter, StateRecord* state);      // 111

// Leap-grabs: run while the button is held, leap on its release
void pat_RunLeapGrabWeak(Fighter* fighter, StateRecord* state);    // 112
void pat_RunLeapGrabStrong(Fighter* fighter, StateRecord* state);  // 113
void pat_RunLeapGrabEx(Fighter* fighter, StateRecord* state);      // 114

// Air strikes, by how long the button was held (115..118; EX 119..122)
void pat_RunAirStrike(Fighter* fighter, StateRecord* state);

// The chain super
void pat_RunChainSuper(Fighter* fighter, StateRecord* state);  // 130

// What pat's specials share.
// GUARD_ARMOUR when `armoured` holds: a clean hit hurts but does not stop the move.
uint32_t pat_Armour(bool armoured);
// The EX flash of the lunge, the rising strike and the air strike: 1000
// power, the EX background, a 60-frame freeze, the flash above pat.
constexpr FlashCue PAT_EX_FLASH = {
    .cost = 1000, .screen_effect = 3, .freeze = 60, .effect = 218, .dx = 0, .dy = -1280, .sound = 61, .popup = 6};
// The spin of a slam or the super: pat in the air on spin picture `sub_step`
// (0..3) on `layer`, out of reach, and the opponent circling it, passing in
// front on the last sub-step.
void pat_SpinOpponent(Fighter* fighter, int32_t sub_step, uint8_t layer);
// Counts the spin's frame in step_frame; the sub-step turns every 3 frames.
void pat_AdvanceSpin(StateRecord* state, int32_t* sub_step);
// The great slam's impact: the after-image off, the ground shaken, dust and
// debris and a spark 10 pixels ahead.
void pat_Impact(Fighter* fighter);
