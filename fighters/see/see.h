#pragma once
// Fighter see (id 3): the entry points the engine reaches through its switches,
// and see's action checks.

#include <cstdint>

#include "engine/battle.h"

void see_CheckAction(Fighter* fighter, uint8_t kind,
                     TransitionResult* result);  // action dispatcher, kinds 23 down to 0
void see_AfterAction(Fighter* fighter);          // post-action hook
void see_EnterState(StateRecord* state);         // sets variant from the new current state
void see_EnterStateB(StateRecord* state);
void see_RunState(Fighter* fighter, StateRecord* state);  // state dispatcher
void see_RunCpu(Fighter* fighter);                        // built-in computer opponent
void see_RunObject(Fighter* owner, GameObject* object);   // object updater
void see_Connect63(Fighter* fighter);                     // connect id 63

// see's special states. The weak and strong versions of several moves share
// one state, and 104, 105, 117, 119 and 124..129 are not see's.
enum SeeState : int32_t {
    SEE_SHOT = 103,
    SEE_RISING_STRIKE_WEAK = 106,
    SEE_RISING_STRIKE_STRONG = 107,
    SEE_RISING_STRIKE_EX = 108,
    SEE_DASH_STRIKE_WEAK = 109,
    SEE_DASH_STRIKE_STRONG = 110,
    SEE_DASH_STRIKE_EX = 111,
    SEE_AIR_STRIKE_WEAK = 112,
    SEE_AIR_STRIKE_STRONG = 113,
    SEE_AIR_STRIKE_EX = 114,
    SEE_SLIDE_WEAK = 115,
    SEE_SLIDE_STRONG = 116,
    SEE_BURST = 118,
    SEE_BURST_EX = 120,
    SEE_ERUPTION_WEAK = 121,
    SEE_ERUPTION_STRONG = 122,
    SEE_ERUPTION_EX = 123,
    SEE_GRAB_SUPER = 130,
};

// see's object kinds. Several specials are refused while one of their own
// kind is out (25, 28, 29, 32, 33).
enum SeeObject : int32_t {
    SEE_OBJECT_SHOT = 25,
    SEE_OBJECT_SHOT_BURST = 26,  // the shot after its contact, in the same slot
    SEE_OBJECT_BURST = 27,       // around see, following it
    SEE_OBJECT_BURST_EX = 28,
    SEE_OBJECT_ERUPTION = 29,
    SEE_OBJECT_ERUPTION_NEAR = 30,  // the strong eruption's three, nearest first
    SEE_OBJECT_ERUPTION_MIDDLE = 31,
    SEE_OBJECT_ERUPTION_STRONG = 32,
    SEE_OBJECT_ERUPTION_EX = 33,
    SEE_OBJECT_FINISH_FIRST = 34,  // the super's finishing effects, no attack
    SEE_OBJECT_FINISH_SECOND = 35,
    SEE_OBJECT_FINISH_TALL = 36,
    SEE_OBJECT_RING = 37,
};

// see's power-up: 500 power for 600 frames, then 300 of the after-phase.
constexpr uint16_t SEE_POWER_UP_COST = 500;

// The action checks of see's own kinds; the other kinds use the shared checks.
void see_CheckMove(Fighter* fighter, TransitionResult* result);            // kind 0
void see_CheckJump(Fighter* fighter, TransitionResult* result);            // kind 1
void see_CheckCommandNormal1(Fighter* fighter, TransitionResult* result);  // kind 8
void see_CheckCommandNormal2(Fighter* fighter, TransitionResult* result);  // kind 9
void see_CheckPowerUp(Fighter* fighter, TransitionResult* result);         // kind 16
void see_CheckSpecial(Fighter* fighter, TransitionResult* result);         // kind 17
void see_CheckExSpecial(Fighter* fighter, TransitionResult* result);       // kind 18
void see_CheckSuper(Fighter* fighter, TransitionResult* result);           // kind 19
