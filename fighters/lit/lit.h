#pragma once
// Fighter lit (id 19): the entry points the engine reaches through its
// switches, lit's action checks, its special states and its object kinds.

#include <cstdint>

#include "engine/battle.h"

void lit_CheckAction(Fighter* fighter, uint8_t kind,
                     TransitionResult* result);  // action dispatcher, kinds 23 down to 0
void lit_EnterState(StateRecord* state);         // sets variant from the new current state
void lit_EnterStateB(StateRecord* state);
void lit_RunState(Fighter* fighter, StateRecord* state);  // state dispatcher
void lit_RunCpu(Fighter* fighter);                        // built-in computer opponent
void lit_RunObject(Fighter* owner, GameObject* object);   // object updater

// lit's special states, weak, strong and EX.
enum LitState : int32_t {
    LIT_SHOT_WEAK = 103,
    LIT_SHOT_STRONG = 104,
    LIT_SHOT_EX = 105,
    LIT_RUSH_WEAK = 106,
    LIT_RUSH_STRONG = 107,
    LIT_RUSH_EX = 108,
    LIT_STRIKE_WEAK = 109,
    LIT_STRIKE_STRONG = 110,
    LIT_STRIKE_EX = 111,
    LIT_PILLAR_WEAK = 112,
    LIT_PILLAR_STRONG = 113,
    LIT_PILLAR_EX = 114,
    LIT_AIR_RUSH_WEAK = 115,
    LIT_AIR_RUSH_STRONG = 116,
    LIT_AIR_RUSH_EX = 117,
};

// lit's object kinds (271..280); the shot checks refuse a shot while its own are out.
enum LitObject : int32_t {
    LIT_OBJ_SPARK_WEAK = 271,
    LIT_OBJ_SHOT_WEAK = 272,
    LIT_OBJ_SPARK_STRONG = 273,
    LIT_OBJ_SHOT_STRONG = 274,
    LIT_OBJ_SPARK_EX = 275,
    LIT_OBJ_SHOT_EX = 276,
    LIT_OBJ_PILLAR_WEAK = 277,
    LIT_OBJ_PILLAR_STRONG = 278,
    LIT_OBJ_PILLAR_EX = 279,
    LIT_OBJ_BLAST = 280,  // the super's strike
};

// lit's power-up: 2000 paid on its sixth frame; 600 frames of triple defence, then 300 after.
constexpr uint16_t LIT_POWER_UP_COST = 2000;
// Defence percent of a state entered during the power-up (a third of the damage).
constexpr uint16_t LIT_POWERED_DEFENCE = 300;
// The super takes the whole gauge.
constexpr uint16_t LIT_SUPER_COST = 9000;
// The usual sparks of lit's strikes.
constexpr int32_t LIT_SPARK_VARIANT = 8;

// The action checks of lit's own kinds; the other kinds use the shared checks.
void lit_CheckGroundMove(Fighter* fighter, TransitionResult* result);  // kind 0
void lit_CheckJump(Fighter* fighter, TransitionResult* result);        // kind 1
void lit_CheckPowerUp(Fighter* fighter, TransitionResult* result);     // kind 16
void lit_CheckSpecial(Fighter* fighter, TransitionResult* result);     // kind 17
void lit_CheckExSpecial(Fighter* fighter, TransitionResult* result);   // kind 18
void lit_CheckSuper(Fighter* fighter, TransitionResult* result);       // kind 19
