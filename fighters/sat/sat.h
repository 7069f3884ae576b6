#pragma once
// Fighter sat (id 12): the entry points the engine reaches through its switches,
// sat's action checks, its special states and its object kinds.

#include <cstdint>

#include "engine/battle.h"

void sat_CheckAction(Fighter* fighter, uint8_t kind,
                     TransitionResult* result);  // action dispatcher, kinds 23 down to 0
void sat_EnterState(StateRecord* state);         // sets variant from the new current state
void sat_EnterStateB(StateRecord* state);
void sat_RunState(Fighter* fighter, StateRecord* state);  // state dispatcher
void sat_RunCpu(Fighter* fighter);                        // built-in computer opponent
void sat_RunObject(Fighter* owner, GameObject* object);   // object updater
void sat_Connect48(Fighter* fighter);                     // connect id 48
void sat_Connect49(Fighter* fighter);                     // connect id 49
void sat_Connect50(Fighter* fighter);                     // connect id 50

// sat's specials and super, weak, strong and EX.
enum SatState : int32_t {
    SAT_HOMING_SHOT_WEAK = 103,
    SAT_HOMING_SHOT_STRONG = 104,
    SAT_HOMING_SHOT_EX = 105,
    SAT_AIR_HOMING_SHOT_WEAK = 106,
    SAT_AIR_HOMING_SHOT_STRONG = 107,
    SAT_AIR_HOMING_SHOT_EX = 108,
    SAT_BURST_ROW_WEAK = 109,
    SAT_BURST_ROW_STRONG = 110,
    SAT_BURST_ROW_EX = 111,
    SAT_DELAYED_BURST_WEAK = 112,
    SAT_DELAYED_BURST_STRONG = 113,
    SAT_DELAYED_BURST_EX = 114,
    SAT_MARK_THROW_WEAK = 115,
    SAT_MARK_THROW_STRONG = 116,
    SAT_MARK_THROW_EX = 117,
    SAT_DETONATE_WEAK = 118,
    SAT_DETONATE_STRONG = 119,
    SAT_DETONATE_EX = 120,
    SAT_SUPER = STATE_SUPER_1,
};

// sat's object kinds (205..228); the checks refuse a move while one it names is out.
enum SatObject : int32_t {
    SAT_OBJ_SHOT = 205,       // the straight shot of 94: up to three contacts
    SAT_OBJ_MINE = 206,       // 95
    SAT_OBJ_BOMB_FAST = 207,  // 96
    SAT_OBJ_BOMB_SLOW = 208,  // 97
    SAT_OBJ_HOMING_WEAK = 209,
    SAT_OBJ_HOMING_STRONG = 210,
    SAT_OBJ_HOMING_EX = 211,
    SAT_OBJ_AIR_HOMING_WEAK = 212,
    SAT_OBJ_AIR_HOMING_STRONG = 213,
    SAT_OBJ_AIR_HOMING_EX = 214,
    SAT_OBJ_TRAIL = 215,          // left behind a homing shot every sixth frame
    SAT_OBJ_BURST_PICTURE = 216,  // the burst rows' pictures: the strikes are sat's own
    SAT_OBJ_DELAYED_BURST_WEAK = 217,
    SAT_OBJ_DELAYED_BURST_STRONG = 218,
    SAT_OBJ_DELAYED_BURST_EX_FIRST = 219,  // the EX's five, 219..223, nearest first
    SAT_OBJ_DELAYED_BURST_EX_LAST = 223,   // the farthest of the EX's five
    SAT_OBJ_MARKER_WEAK = 224,
    SAT_OBJ_MARKER_STRONG = 225,
    SAT_OBJ_MARKER_EX = 226,
    SAT_OBJ_SUPER_PICTURE = 227,
    SAT_OBJ_SUPER_WAVE = 228,
};

// sat's power-up: 3000 paid on its sixth frame, 1200 frames and then 600 of the after-phase.
constexpr uint16_t SAT_POWER_UP_COST = 3000;

// The action checks of sat's own kinds; the other kinds use the shared checks.
void sat_CheckMove(Fighter* fighter, TransitionResult* result);              // kind 0
void sat_CheckJump(Fighter* fighter, TransitionResult* result);              // kind 1
void sat_CheckCommandNormal1(Fighter* fighter, TransitionResult* result);    // kind 8
void sat_CheckCommandNormal2(Fighter* fighter, TransitionResult* result);    // kind 9
void sat_CheckCommandNormal3(Fighter* fighter, TransitionResult* result);    // kind 10
void sat_CheckAirCommandNormal(Fighter* fighter, TransitionResult* result);  // kind 11
void sat_CheckPowerUp(Fighter* fighter, TransitionResult* result);           // kind 16
void sat_CheckSpecial(Fighter* fighter, TransitionResult* result);           // kind 17
void sat_CheckExSpecial(Fighter* fighter, TransitionResult* result);         // kind 18
void sat_CheckSuper(Fighter* fighter, TransitionResult* result);             // kind 19
