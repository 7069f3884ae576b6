#pragma once
// Fighter zov (id 5): the entry points the engine reaches through its switches,
// zov's action checks and its own on-hit declaration.

#include <cstdint>

#include "engine/battle.h"

void zov_CheckAction(Fighter* fighter, uint8_t kind,
                     TransitionResult* result);  // action dispatcher, kinds 23 down to 0
void zov_AfterAction(Fighter* fighter);          // post-action hook
void zov_EnterState(StateRecord* state);         // sets variant from the new current state
void zov_EnterStateB(StateRecord* state);
void zov_RunState(Fighter* fighter, StateRecord* state);  // state dispatcher
void zov_RunCpu(Fighter* fighter);                        // built-in computer opponent
void zov_RunObject(GameObject* object);                   // object updater; takes the object only
void zov_Connect42(Fighter* fighter);                     // connect id 42
void zov_Connect43(Fighter* fighter);                     // connect id 43
void zov_Connect44(Fighter* fighter);                     // connect id 44

// zov's special states, weak, strong and EX.
enum ZovState : int32_t {
    ZOV_CHARGE_STRIKE_WEAK = 103,
    ZOV_CHARGE_STRIKE_STRONG = 104,
    ZOV_CHARGE_STRIKE_EX = 105,
    ZOV_WALL_DIVE_WEAK = 106,
    ZOV_WALL_DIVE_STRONG = 107,
    ZOV_WALL_DIVE_EX = 108,
    ZOV_COMMAND_THROW_WEAK = 109,
    ZOV_COMMAND_THROW_STRONG = 110,
    ZOV_COMMAND_THROW_EX = 111,
    ZOV_AIR_WALL_DIVE_WEAK = 112,
    ZOV_AIR_WALL_DIVE_STRONG = 113,
    ZOV_AIR_WALL_DIVE_EX = 114,
    ZOV_HOP_STRIKE_WEAK = 115,
    ZOV_HOP_STRIKE_STRONG = 116,
    ZOV_HOP_STRIKE_EX = 117,
    ZOV_AIR_STRIKE_WEAK = 118,
    ZOV_AIR_STRIKE_STRONG = 119,
    ZOV_AIR_STRIKE_EX = 120,
};

// zov's objects: short flashes left at the point of impact. They never
// move, strike or get struck.
enum ZovObject : int32_t {
    ZOV_OBJ_EX_STRIKE_FLASH_1 = 56,  // the EX charge strike
    ZOV_OBJ_EX_STRIKE_FLASH_2 = 57,
    ZOV_OBJ_THROW_FLASH_1 = 58,  // the weak and strong command throws
    ZOV_OBJ_THROW_FLASH_2 = 59,
    ZOV_OBJ_EX_THROW_FLASH = 60,
    ZOV_OBJ_SUPER_FLASH_1 = 61,
    ZOV_OBJ_SUPER_FLASH_2 = 62,
};

// zov's power-up: paid on its last frame, 600 frames and then 300 of the after-phase.
constexpr uint16_t ZOV_POWER_UP_COST = 2000;

// The on-hit action kinds of zov's specials and super (bit k = kind k, 0..22;
// kind 23 is left alone). A state entered while zov's own power-up was in its
// first phase (StateRecord.entry_power_up POWER_UP_COST_2000) opens the
// special, EX and super windows on hit exactly when it opens the power
// cancel's: kinds 17..19 follow kind 20.
void zov_SetHitActionFlags(Fighter* fighter, uint32_t kinds);

// The action checks of zov's own kinds; the other kinds use the shared checks.
void zov_CheckMove(Fighter* fighter, TransitionResult* result);              // kind 0
void zov_CheckJump(Fighter* fighter, TransitionResult* result);              // kind 1
void zov_CheckCommandNormal1(Fighter* fighter, TransitionResult* result);    // kind 8
void zov_CheckCommandNormal2(Fighter* fighter, TransitionResult* result);    // kind 9
void zov_CheckCommandNormal3(Fighter* fighter, TransitionResult* result);    // kind 10
void zov_CheckAirCommandNormal(Fighter* fighter, TransitionResult* result);  // kind 11
void zov_CheckPowerUp(Fighter* fighter, TransitionResult* result);           // kind 16
// Also records the follow-up choice of the specials that offer one.
void zov_CheckSpecial(Fighter* fighter, TransitionResult* result);    // kind 17
void zov_CheckExSpecial(Fighter* fighter, TransitionResult* result);  // kind 18
void zov_CheckSuper(Fighter* fighter, TransitionResult* result);      // kind 19
