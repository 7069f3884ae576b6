#pragma once
// Fighter ran (id 0): the entry points the engine reaches through its switches,
// ran's fighter-flag bytes, object kinds and action checks.

#include <cstdint>

#include "engine/battle.h"

void ran_CheckAction(Fighter* fighter, uint8_t kind,
                     TransitionResult* result);  // action dispatcher, kinds 23 down to 0
void ran_AfterAction(Fighter* fighter);          // post-action hook
void ran_EnterState(StateRecord* state);         // sets variant from the new current state
void ran_EnterStateB(StateRecord* state);
void ran_RunState(Fighter* fighter, StateRecord* state);  // state dispatcher
void ran_RunCpu(Fighter* fighter);                        // built-in computer opponent
void ran_RunObject(Fighter* owner, GameObject* object);   // object updater

// fighter_flags bytes; the other twenty are unused.
enum RanFlag : int32_t {
    RAN_FLAG_COMPANION = 0,   // 1 while the companion is on the field
    RAN_FLAG_ORDER_WEAK = 1,  // orders for the companion's attacks, taken by the companion
    RAN_FLAG_ORDER_STRONG = 2,
    RAN_FLAG_ORDER_EX = 3,
};

// ran's object kinds. The companion is one object that moves from kind to
// kind (2 to 12); its attacks are a muzzle flash and a shot per strength; the
// bursts belong to the super. Kind 8 is not used.
enum RanObject : int32_t {
    RAN_OBJ_CALL_WEAK = 2,  // called in: runs in, attacks, leaves
    RAN_OBJ_CALL_STRONG = 3,
    RAN_OBJ_CALL_EX = 4,
    RAN_OBJ_HEALER = 5,   // the companion healing ran
    RAN_OBJ_LEAVING = 6,  // walks off and frees the companion flag once off the screen
    RAN_OBJ_KNOCKED = 7,  // hit: knocked away
    RAN_OBJ_IDLE = 9,     // the companion following ran during the power-up
    RAN_OBJ_WALKING = 10,
    RAN_OBJ_ORDERED = 11,  // carrying out an order
    RAN_OBJ_WAITING = 12,  // beside ran knocked out
    RAN_OBJ_FLASH_WEAK = 13,
    RAN_OBJ_SHOT_WEAK = 14,
    RAN_OBJ_FLASH_STRONG = 15,
    RAN_OBJ_SHOT_STRONG = 16,
    RAN_OBJ_FLASH_EX = 17,
    RAN_OBJ_SHOT_EX = 18,
    RAN_OBJ_BURST = 19,  // the super's burst
    RAN_OBJ_BURST_STRONG = 20,
};

// ran's specials and super (103..117, 130); 118..129 and 131 are not in its plan.
enum RanState : int32_t {
    RAN_CALL_WEAK = 103,
    RAN_CALL_STRONG = 104,
    RAN_CALL_EX = 105,
    RAN_RISING_RUSH_WEAK = 106,
    RAN_RISING_RUSH_STRONG = 107,
    RAN_RISING_RUSH_EX = 108,
    RAN_HOP_SMASH_WEAK = 109,
    RAN_HOP_SMASH_STRONG = 110,
    RAN_HOP_SMASH_EX = 111,
    RAN_AIR_CALL_WEAK = 112,
    RAN_AIR_CALL_STRONG = 113,
    RAN_AIR_CALL_EX = 114,
    RAN_HOP_SWEEP_WEAK = 115,
    RAN_HOP_SWEEP_STRONG = 116,
    RAN_HOP_SWEEP_EX = 117,
    RAN_SUPER = STATE_SUPER_1,
};

constexpr uint16_t RAN_POWER_UP_COST = 2000;

// The action checks of ran's own kinds; the other kinds use the shared checks.
void ran_CheckMove(Fighter* fighter, TransitionResult* result);            // kind 0
void ran_CheckJump(Fighter* fighter, TransitionResult* result);            // kind 1
void ran_CheckCommandNormal1(Fighter* fighter, TransitionResult* result);  // kind 8
void ran_CheckCommandNormal2(Fighter* fighter, TransitionResult* result);  // kind 9
void ran_CheckCommandNormal3(Fighter* fighter, TransitionResult* result);  // kind 10
void ran_CheckButtonD(Fighter* fighter, TransitionResult* result);         // kind 15
void ran_CheckPowerUp(Fighter* fighter, TransitionResult* result);         // kind 16
void ran_CheckSpecial(Fighter* fighter, TransitionResult* result);         // kind 17
void ran_CheckExSpecial(Fighter* fighter, TransitionResult* result);       // kind 18
void ran_CheckSuper(Fighter* fighter, TransitionResult* result);           // kind 19
