#pragma once
// Fighter mar (id 6): the entry points the engine reaches through its switches,
// mar's action checks, its special states and its object kinds.

#include <cstdint>

#include "engine/battle.h"

void mar_CheckAction(Fighter* fighter, uint8_t kind,
                     TransitionResult* result);  // action dispatcher, kinds 23 down to 0
void mar_EnterState(StateRecord* state);         // sets variant from the new current state
void mar_EnterStateB(StateRecord* state);
void mar_RunState(Fighter* fighter, StateRecord* state);  // state dispatcher
void mar_RunCpu(Fighter* fighter);                        // built-in computer opponent
void mar_RunObject(Fighter* owner, GameObject* object);   // object updater
void mar_Connect48(Fighter* fighter);                     // connect id 48
void mar_Connect49(Fighter* fighter);                     // connect id 49
void mar_Connect50(Fighter* fighter);                     // connect id 50

// mar's special states, weak, strong and EX; the super is STATE_SUPER_1.
enum MarState : int32_t {
    MAR_BLAST_WEAK = 103,
    MAR_BLAST_STRONG = 104,
    MAR_BLAST_EX = 105,
    MAR_RUSH_WEAK = 106,
    MAR_RUSH_STRONG = 107,
    MAR_RUSH_EX = 108,
    MAR_SPIN_WEAK = 109,
    MAR_SPIN_STRONG = 110,
    MAR_SPIN_EX = 111,
    MAR_AIR_SPIN_WEAK = 112,
    MAR_AIR_SPIN_STRONG = 113,
    MAR_AIR_SPIN_EX = 114,
    MAR_COMMAND_THROW_WEAK = 115,
    MAR_COMMAND_THROW_STRONG = 116,
    MAR_COMMAND_THROW_EX = 117,
    MAR_HIGH_BLAST_WEAK = 118,
    MAR_HIGH_BLAST_STRONG = 119,
    MAR_HIGH_BLAST_EX = 120,
};

// mar's object kinds (GameObject.type).
enum MarObject : int32_t {
    MAR_OBJ_CROUCH_BURST = 63,  // left by crouch B: four hits in place
    MAR_OBJ_COMMAND_SHOT = 64,  // thrown by the command normal
    MAR_OBJ_SHOT_FALLING = 65,  // a command shot struck down: harmless, bounces and fades
    MAR_OBJ_BLAST_WEAK = 66,
    MAR_OBJ_BLAST_STRONG = 67,
    MAR_OBJ_BLAST_EX = 68,
    MAR_OBJ_HIGH_BLAST_WEAK = 69,
    MAR_OBJ_HIGH_BLAST_STRONG = 70,
    MAR_OBJ_HIGH_BLAST_EX = 71,
    MAR_OBJ_SUPER_SHOT = 72,
    MAR_OBJ_SUPER_BURST = 73,
    MAR_OBJ_THROW_SHOT = 74,  // the command shot's look-alike the throw tosses: never armed
    MAR_OBJ_HIT_FLASH = 75,
};

// mar's power-up: paid as it starts, 1200 frames and then 600 of the after-phase.
constexpr uint16_t MAR_POWER_UP_COST = 1000;

// The action checks of mar's own kinds; the other kinds use the shared checks.
void mar_CheckMove(Fighter* fighter, TransitionResult* result);            // kind 0
void mar_CheckJump(Fighter* fighter, TransitionResult* result);            // kind 1
void mar_CheckCrouchB(Fighter* fighter, TransitionResult* result);         // kind 6
void mar_CheckCommandNormal1(Fighter* fighter, TransitionResult* result);  // kind 8
void mar_CheckPowerUp(Fighter* fighter, TransitionResult* result);         // kind 16
void mar_CheckSpecial(Fighter* fighter, TransitionResult* result);         // kind 17
void mar_CheckExSpecial(Fighter* fighter, TransitionResult* result);       // kind 18
void mar_CheckSuper(Fighter* fighter, TransitionResult* result);           // kind 19
