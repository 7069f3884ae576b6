#pragma once
// Fighter nal (id 17): the entry points the engine reaches through its
// switches, nal's action checks and its object kinds.

#include <cstdint>

#include "engine/battle.h"

void nal_CheckAction(Fighter* fighter, uint8_t kind,
                     TransitionResult* result);  // action dispatcher, kinds 23 down to 0
void nal_AfterAction(Fighter* fighter);  // post-action hook; the transition pass has no case for nal and never calls it
void nal_EnterState(StateRecord* state);  // sets variant from the new current state
void nal_EnterStateB(StateRecord* state);
void nal_RunState(Fighter* fighter, StateRecord* state);  // state dispatcher
void nal_RunCpu(Fighter* fighter);                        // built-in computer opponent
void nal_RunObject(Fighter* owner, GameObject* object);   // object updater

// The special and super states nal's special checks ask for. nal has no
// script for any of them: entered, nal would stand there declaring nothing
// until a hit or the next round, so the action dispatcher never offers those
// checks (the computer opponent still raises their commands; they start
// nothing).
enum NalUnscriptedState : int32_t {
    NAL_QCB_WEAK = 103,  // down, down-back, back + A
    NAL_QCB_STRONG = 104,
    NAL_QCB_EX = 105,
    NAL_AIR_QCB_WEAK = 106,
    NAL_AIR_QCB_STRONG = 107,
    NAL_AIR_QCB_EX = 108,
    NAL_QCF_WEAK = 109,  // down, down-forward, forward + A
    NAL_QCF_STRONG = 110,
    NAL_QCF_EX = 111,
    NAL_AIR_QCF_WEAK = 112,
    NAL_AIR_QCF_STRONG = 113,
    NAL_AIR_QCF_EX = 114,
    NAL_AIR_HCB_EX_OTHER = 117,  // never requested; the air EX half circle is refused in it
    NAL_AIR_HCB_WEAK = 118,      // forward to back through down + A
    NAL_AIR_HCB_STRONG = 119,
    NAL_AIR_HCB_EX = 120,
    NAL_HCB_WEAK = 121,
    NAL_HCB_STRONG = 122,
    NAL_HCB_EX = 123,
    NAL_SUPER = 130,  // STATE_SUPER_1
};

// nal's visual objects: none carries an attack or can be struck.
enum NalObject : int32_t {
    NAL_OBJ_DUST = 251,          // behind the walk, the dash and the air dash
    NAL_OBJ_FLASH_A = 252,       // stand A
    NAL_OBJ_FLASH_B = 253,       // stand B
    NAL_OBJ_FLASH_C = 254,       // stand C
    NAL_OBJ_FLASH_FORWARD = 261, // forward + A
};

// Argument and parameter of every object nal spawns: parameter bit 0 keeps
// fighters' attacks off it.
constexpr uint8_t NAL_OBJECT_ARG = 3;
constexpr int32_t NAL_OBJECT_PARAM = 7;

// Power-up: 500, taken in the air only; it changes none of nal's states.
constexpr uint16_t NAL_POWER_UP_COST = 500;

// The action checks of nal's own kinds; the other kinds use the shared checks.
void nal_CheckGroundMove(Fighter* fighter, TransitionResult* result);  // kind 0
void nal_CheckJump(Fighter* fighter, TransitionResult* result);        // kind 1
void nal_CheckForwardA(Fighter* fighter, TransitionResult* result);    // kind 8
void nal_CheckForwardC(Fighter* fighter, TransitionResult* result);    // kind 9
void nal_CheckPowerUp(Fighter* fighter, TransitionResult* result);     // kind 16
// Built for kinds 17..19 but offered by no kind (see NalUnscriptedState).
void nal_CheckSpecial(Fighter* fighter, TransitionResult* result);
void nal_CheckExSpecial(Fighter* fighter, TransitionResult* result);
void nal_CheckSuper(Fighter* fighter, TransitionResult* result);
