#pragma once
// Fighter mik (id 9): the entry points the engine reaches through its switches,
// mik's action checks and its object kinds.

#include <cstdint>

#include "engine/battle.h"

void mik_CheckAction(Fighter* fighter, uint8_t kind,
                     TransitionResult* result);  // action dispatcher, kinds 23 down to 0
void mik_EnterState(StateRecord* state);         // sets variant from the new current state
void mik_EnterStateB(StateRecord* state);
void mik_RunState(Fighter* fighter, StateRecord* state);  // state dispatcher
void mik_RunCpu(Fighter* fighter);                        // built-in computer opponent
void mik_RunObject(Fighter* owner, GameObject* object);   // object updater

// mik's special states, weak, strong and EX.
enum MikState : int32_t {
    MIK_SHOT_WEAK = 103,
    MIK_SHOT_STRONG = 104,
    MIK_SHOT_EX = 105,
    MIK_LUNGE_WEAK = 106,
    MIK_LUNGE_STRONG = 107,
    MIK_LUNGE_EX = 108,
    MIK_STRIKE_WEAK = 109,
    MIK_STRIKE_STRONG = 110,
    MIK_STRIKE_EX = 111,
    MIK_SCATTER_WEAK = 112,
    MIK_SCATTER_STRONG = 113,
    MIK_SCATTER_EX = 114,
    MIK_AIR_LUNGE_WEAK = 115,
    MIK_AIR_LUNGE_STRONG = 116,
    MIK_AIR_LUNGE_EX = 117,
};

// mik's object kinds (142..151); the shot checks refuse a shot while its own are out.
enum MikObject : int32_t {
    MIK_OBJ_SHOT_WEAK_FLASH = 142,
    MIK_OBJ_SHOT_WEAK = 143,
    MIK_OBJ_SHOT_STRONG_FLASH = 144,
    MIK_OBJ_SHOT_STRONG = 145,
    MIK_OBJ_SHOT_EX_FLASH = 146,
    MIK_OBJ_SHOT_EX = 147,
    MIK_OBJ_PILLAR_WEAK = 148,
    MIK_OBJ_PILLAR_STRONG = 149,
    MIK_OBJ_PILLAR_EX = 150,
    MIK_OBJ_ORB = 151,  // the super's one strike
};

// mik's power-up: 2000 paid on its sixth frame; 600 frames of triple defence, then 300 after.
constexpr uint16_t MIK_POWER_UP_COST = 2000;
// Defence percent of a state entered during the power-up (a third of the damage).
constexpr uint16_t MIK_POWERED_DEFENCE = 300;
// The super's cost.
constexpr uint16_t MIK_SUPER_COST = 3000;

// The action checks of mik's own kinds; the other kinds use the shared checks.
void mik_CheckMove(Fighter* fighter, TransitionResult* result);       // kind 0
void mik_CheckJump(Fighter* fighter, TransitionResult* result);       // kind 1
void mik_CheckPowerUp(Fighter* fighter, TransitionResult* result);    // kind 16
void mik_CheckSpecial(Fighter* fighter, TransitionResult* result);    // kind 17
void mik_CheckExSpecial(Fighter* fighter, TransitionResult* result);  // kind 18
void mik_CheckSuper(Fighter* fighter, TransitionResult* result);      // kind 19
