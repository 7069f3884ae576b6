#pragma once
// Fighter fan (id 8): the entry points the engine reaches through its switches,
// fan's action checks and its object kinds.

#include <cstdint>

#include "engine/battle.h"

void fan_CheckAction(Fighter* fighter, uint8_t kind,
                     TransitionResult* result);  // action dispatcher, kinds 23 down to 0
void fan_AfterAction(Fighter* fighter);          // post-action hook: the timed guard's input
void fan_EnterState(StateRecord* state);         // sets variant from the new current state
void fan_EnterStateB(StateRecord* state);
void fan_RunState(Fighter* fighter, StateRecord* state);  // state dispatcher
void fan_RunCpu(Fighter* fighter);                        // built-in computer opponent
void fan_RunObject(Fighter* owner, GameObject* object);   // object updater
void fan_Connect63(Fighter* fighter);                     // connect id 63

// fan's special states, weak, strong and EX.
enum FanState : int32_t {
    FAN_SHOT_WEAK = 103,
    FAN_SHOT_STRONG = 104,
    FAN_SHOT_EX = 105,
    FAN_AIR_SHOT_WEAK = 106,
    FAN_AIR_SHOT_STRONG = 107,
    FAN_AIR_SHOT_EX = 108,
    FAN_BLAST_WEAK = 109,
    FAN_BLAST_STRONG = 110,
    FAN_BLAST_EX = 111,
    FAN_AIR_BLAST_WEAK = 112,
    FAN_AIR_BLAST_STRONG = 113,
    FAN_AIR_BLAST_EX = 114,
    FAN_AIR_STRIKE_WEAK = 118,
    FAN_AIR_STRIKE_STRONG = 119,
    FAN_AIR_STRIKE_EX = 120,
    FAN_FLASH_DASH_WEAK = 121,
    FAN_FLASH_DASH_STRONG = 122,
    FAN_FLASH_DASH_EX = 123,
};

// fan's object kinds (101..140); the checks refuse a move while one it names is out.
enum FanObject : int32_t {
    FAN_OBJ_SPARKLE = 101,  // the air dash's and the flash dashes' trail
    FAN_OBJ_SHOT_WEAK = 102,
    FAN_OBJ_SHOT_STRONG = 103,
    FAN_OBJ_EX_SHOT = 104,
    FAN_OBJ_EX_DELAYED_SHOT_1 = 105,  // out with the EX shot, flying 14, 28, 42 frames later
    FAN_OBJ_EX_DELAYED_SHOT_2 = 106,
    FAN_OBJ_EX_DELAYED_SHOT_3 = 107,
    FAN_OBJ_SHOT_BURST = 108,
    FAN_OBJ_DIVING_SHOT_WEAK = 109,
    FAN_OBJ_DIVING_SHOT_STRONG = 110,
    FAN_OBJ_EX_DIVING_SHOT = 111,
    // The cross-strike chain, in kind order; the chain itself runs 114, 117,
    // 112, 115, 118, 113, 116 around the opponent.
    FAN_OBJ_STRIKE_DOWN = 112,
    FAN_OBJ_STRIKE_DOWN_BACK = 113,
    FAN_OBJ_STRIKE_BACK = 114,
    FAN_OBJ_STRIKE_UP_BACK = 115,
    FAN_OBJ_STRIKE_UP = 116,
    FAN_OBJ_STRIKE_UP_FORWARD = 117,
    FAN_OBJ_STRIKE_FORWARD = 118,
    FAN_OBJ_DIVING_SHOT_BURST = 119,
    FAN_OBJ_STRIKE_DOWN_BURST = 120,  // 120..126: the bursts of 112..118, in the same order
    FAN_OBJ_STRIKE_FORWARD_BURST = 126,
    FAN_OBJ_BLAST_NEAR = 127,
    FAN_OBJ_BLAST_AHEAD = 128,
    FAN_OBJ_BLAST_STRONG = 129,
    FAN_OBJ_ORBIT_0 = 130,  // the orbiting sparks 130..137
    FAN_OBJ_ORBIT_7 = 137,
    FAN_OBJ_AIR_BLAST = 138,
    FAN_OBJ_FLOOR_BLAST = 139,
    FAN_OBJ_EX_AIR_BLAST = 140,
};

// fan's power-up: 1000 paid on its second step, 600 frames and then 300 of the after-phase.
constexpr uint16_t FAN_POWER_UP_COST = 1000;

// The action checks of fan's own kinds; the other kinds use the shared checks.
void fan_CheckMove(Fighter* fighter, TransitionResult* result);             // kind 0
void fan_CheckJump(Fighter* fighter, TransitionResult* result);             // kind 1
void fan_CheckCommandNormal1(Fighter* fighter, TransitionResult* result);   // kind 8
void fan_CheckCommandNormal2(Fighter* fighter, TransitionResult* result);   // kind 9
void fan_CheckPowerUp(Fighter* fighter, TransitionResult* result);          // kind 16
void fan_CheckSpecial(Fighter* fighter, TransitionResult* result);          // kind 17
void fan_CheckExSpecial(Fighter* fighter, TransitionResult* result);        // kind 18
void fan_CheckSuper(Fighter* fighter, TransitionResult* result);            // kind 19
void fan_CheckHalfPowerCancel(Fighter* fighter, TransitionResult* result);  // kind 21
