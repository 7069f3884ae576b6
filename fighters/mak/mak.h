#pragma once
// Fighter mak (id 15): the entry points the engine reaches through its
// switches, mak's action checks, its special states and its object kinds.

#include <cstdint>

#include "engine/battle.h"

void mak_CheckAction(Fighter* fighter, uint8_t kind,
                     TransitionResult* result);  // action dispatcher, kinds 23 down to 0
void mak_EnterState(StateRecord* state);         // sets variant from the new current state
void mak_EnterStateB(StateRecord* state);
void mak_RunState(Fighter* fighter, StateRecord* state);  // state dispatcher
void mak_RunCpu(Fighter* fighter);                        // built-in computer opponent
void mak_RunObject(Fighter* owner, GameObject* object);   // object updater
void mak_Connect42(Fighter* fighter);                     // connect id 42
void mak_Connect43(Fighter* fighter);                     // connect id 43
void mak_Connect44(Fighter* fighter);                     // connect id 44
void mak_Connect48(Fighter* fighter);                     // connect id 48
void mak_Connect49(Fighter* fighter);                     // connect id 49
void mak_Connect51(Fighter* fighter);                     // connect id 51
void mak_Connect52(Fighter* fighter);                     // connect id 52

// mak's special states, weak, strong and EX; the super is STATE_SUPER_1.
enum MakState : int32_t {
    MAK_SPECIAL_DASH_WEAK = 103,
    MAK_SPECIAL_DASH_STRONG = 104,
    MAK_SPECIAL_DASH_EX = 105,
    MAK_AIR_SPECIAL_DASH_WEAK = 106,
    MAK_AIR_SPECIAL_DASH_STRONG = 107,
    MAK_AIR_SPECIAL_DASH_EX = 108,
    MAK_COMMAND_THROW_WEAK = 109,
    MAK_COMMAND_THROW_STRONG = 110,
    MAK_COMMAND_THROW_EX = 111,
    MAK_LEAP_STRIKE_WEAK = 112,
    MAK_LEAP_STRIKE_STRONG = 113,
    MAK_LEAP_STRIKE_EX = 114,
    MAK_LEAP_GRAB_WEAK = 115,
    MAK_LEAP_GRAB_STRONG = 116,
    MAK_RISING_STRIKE_EX = 117,
    MAK_AIR_GRAB_WEAK = 118,
    MAK_AIR_GRAB_STRONG = 119,
    MAK_AIR_RISING_STRIKE_EX = 120,
    MAK_PROJECTILE_WEAK = 121,
    MAK_PROJECTILE_STRONG = 122,
    MAK_PROJECTILE_EX = 123,
};

// mak's object kinds (GameObject.type).
enum MakObject : int32_t {
    MAK_OBJ_PUFF = 241,       // left by stand C: grows and fades, never strikes
    MAK_OBJ_SHOT_HIGH = 242,  // dash C's shots, two pictures
    MAK_OBJ_SHOT_LOW = 243,
    MAK_OBJ_THROWN = 244,  // forward + A: an arc that comes down near the opponent
    MAK_OBJ_FIGURE = 245,  // the EX command throw's figures behind mak
    MAK_OBJ_FIGURE_HELD = 246,
    MAK_OBJ_BURST_WEAK = 247,  // the projectiles' bursts
    MAK_OBJ_BURST_STRONG = 248,
    MAK_OBJ_BURST_EX = 249,
    MAK_OBJ_SUPER = 250,
};

// mak's power-up: paid on its 14th frame, 600 frames and then 300 of the after-phase.
constexpr uint16_t MAK_POWER_UP_COST = 2000;

// The action checks of mak's own kinds; the other kinds use the shared checks.
void mak_CheckGroundMove(Fighter* fighter, TransitionResult* result);  // kind 0
void mak_CheckJump(Fighter* fighter, TransitionResult* result);        // kind 1
void mak_CheckForwardA(Fighter* fighter, TransitionResult* result);    // kind 8
void mak_CheckAirDownB(Fighter* fighter, TransitionResult* result);    // kind 9
void mak_CheckAirDownC(Fighter* fighter, TransitionResult* result);    // kind 10
void mak_CheckPowerUp(Fighter* fighter, TransitionResult* result);     // kind 16
void mak_CheckSpecial(Fighter* fighter, TransitionResult* result);     // kind 17
void mak_CheckExSpecial(Fighter* fighter, TransitionResult* result);   // kind 18
void mak_CheckSuper(Fighter* fighter, TransitionResult* result);       // kind 19
