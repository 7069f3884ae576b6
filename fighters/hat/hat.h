#pragma once
// Fighter hat (id 1): the entry points the engine reaches through its switches,
// hat's fighter-flag bytes, object kinds and action checks.

#include <cstdint>

#include "engine/battle.h"

void hat_CheckAction(Fighter* fighter, uint8_t kind,
                     TransitionResult* result);  // action dispatcher, kinds 23 down to 0
void hat_AfterAction(Fighter* fighter);          // post-action hook
void hat_EnterState(StateRecord* state);         // sets variant from the new current state
void hat_EnterStateB(StateRecord* state);
void hat_RunState(Fighter* fighter, StateRecord* state);  // state dispatcher
void hat_RunCpu(Fighter* fighter);                        // built-in computer opponent
void hat_RunObject(Fighter* owner, GameObject* object);   // object updater
void hat_Connect39(Fighter* fighter);                     // connect id 39
void hat_Connect40(Fighter* fighter);                     // connect id 40
void hat_Connect41(Fighter* fighter);                     // connect id 41
void hat_Connect44(Fighter* fighter);                     // connect id 44
void hat_Connect51(Fighter* fighter);                     // connect id 51
void hat_Connect52(Fighter* fighter);                     // connect id 52
void hat_Connect53(Fighter* fighter);                     // connect id 53
void hat_Connect63(Fighter* fighter);                     // connect id 63

// fighter_flags bytes: the burst latches. A burst special sets its byte to 1
// as it places its object; the byte drops to 0 on the first frame its button
// is let go, and the object then goes off. The other 21 bytes are unused.
enum HatFlag : int32_t {
    HAT_FLAG_LATCH_A = 4,
    HAT_FLAG_LATCH_B = 5,
    HAT_FLAG_LATCH_C = 6,
};

// Object kinds hat's states place or look for.
enum HatObject : int32_t {
    HAT_OBJ_BURST_A = 21,  // waits on HAT_FLAG_LATCH_A
    HAT_OBJ_BURST_B = 22,  // waits on HAT_FLAG_LATCH_B
    HAT_OBJ_BURST_C = 23,  // waits on HAT_FLAG_LATCH_C
    HAT_OBJ_AURA = 24,     // follows hat through the super's hold
};

// hat's specials and super (103..120, 130); 121..129 and 131 are not in its plan.
enum HatState : int32_t {
    HAT_RUSH_WEAK = 103,
    HAT_RUSH_STRONG = 104,
    HAT_RUSH_EX = 105,
    HAT_GRAB_WEAK = 106,
    HAT_GRAB_STRONG = 107,
    HAT_GRAB_EX = 108,
    HAT_BREAKER_WEAK = 109,
    HAT_BREAKER_STRONG = 110,
    HAT_BREAKER_EX = 111,
    HAT_BURST_A = 112,
    HAT_BURST_B = 113,
    HAT_BURST_C = 114,
    HAT_AIR_BURST_A = 115,
    HAT_AIR_BURST_B = 116,
    HAT_AIR_BURST_C = 117,
    HAT_AIR_GRAB_WEAK = 118,
    HAT_AIR_GRAB_STRONG = 119,
    HAT_AIR_GRAB_EX = 120,
    HAT_SUPER = STATE_SUPER_1,
};

constexpr uint16_t HAT_POWER_UP_COST = 1000;

// The latch byte of a button (INPUT_A, INPUT_B or INPUT_C).
uint8_t* hat_Latch(Fighter* fighter, int32_t line);
// Run by hat_AfterAction every frame: a latch at 1 whose button is not held
// drops to 0; any other value is left alone.
void hat_ReleaseLatches(Fighter* fighter);

// The action checks of hat's own kinds; the other kinds use the shared checks.
void hat_CheckMove(Fighter* fighter, TransitionResult* result);            // kind 0
void hat_CheckJump(Fighter* fighter, TransitionResult* result);            // kind 1
void hat_CheckCommandNormal1(Fighter* fighter, TransitionResult* result);  // kind 8
void hat_CheckCommandNormal2(Fighter* fighter, TransitionResult* result);  // kind 9
void hat_CheckPowerUp(Fighter* fighter, TransitionResult* result);         // kind 16
void hat_CheckSpecial(Fighter* fighter, TransitionResult* result);         // kind 17
void hat_CheckExSpecial(Fighter* fighter, TransitionResult* result);       // kind 18
void hat_CheckSuper(Fighter* fighter, TransitionResult* result);           // kind 19
