#pragma once
// Fighter tad (id 20): the entry points the engine reaches through its
// switches, tad's action checks, its special states and its object kinds.

#include <cstdint>

#include "engine/battle.h"

void tad_CheckAction(Fighter* fighter, uint8_t kind,
                     TransitionResult* result);  // action dispatcher, kinds 23 down to 0
void tad_EnterState(StateRecord* state);         // sets variant from the new current state
void tad_EnterStateB(StateRecord* state);
void tad_RunState(Fighter* fighter, StateRecord* state);  // state dispatcher
void tad_RunCpu(Fighter* fighter);                        // built-in computer opponent
void tad_RunObject(Fighter* owner, GameObject* object);   // object updater
void tad_Connect63(Fighter* fighter);                     // connect id 63

// tad's special states, weak, strong and EX; the roulette super is STATE_SUPER_1.
enum TadState : int32_t {
    TAD_AIMED_WEAK = 103,  // the aimed rushes, re-aimed in flight by their button
    TAD_AIMED_STRONG = 104,
    TAD_AIMED_EX = 105,
    TAD_SUMMON_WEAK = 106,
    TAD_SUMMON_STRONG = 107,
    TAD_SUMMON_EX = 108,
    TAD_SHOT_WEAK = 109,
    TAD_SHOT_STRONG = 110,
    TAD_SHOT_EX = 111,
    TAD_AIR_AIMED_WEAK = 112,
    TAD_AIR_AIMED_STRONG = 113,
    TAD_AIR_AIMED_EX = 114,
    TAD_RISING_SHOT_WEAK = 115,
    TAD_RISING_SHOT_STRONG = 116,
    TAD_RISING_SHOT_EX = 117,
    TAD_CHARGE_WEAK = 118,
    TAD_CHARGE_STRONG = 119,
    TAD_CHARGE_EX = 120,
    TAD_AIR_SHOT_WEAK = 121,
    TAD_AIR_SHOT_STRONG = 122,
    TAD_AIR_SHOT_EX = 123,
};

// The roulette super's variant in which C stops the roulette.
constexpr int32_t TAD_ROULETTE_SPINNING = 2;

// tad's object kinds (GameObject.type) that the checks read; a move is
// refused while its own is out.
enum TadObject : int32_t {
    TAD_OBJ_SUMMON_WEAK = 281,
    TAD_OBJ_SUMMON_STRONG = 283,
    TAD_OBJ_SUMMON_EX = 285,
    TAD_OBJ_SHOT_WEAK = 287,
    TAD_OBJ_SHOT_STRONG_FIRST = 288,  // 288, 289
    TAD_OBJ_SHOT_STRONG_LAST = 289,
    TAD_OBJ_EX_SHOT_FIRST = 290,  // eight, 290..297
    TAD_OBJ_EX_SHOT_LAST = 297,
    TAD_OBJ_RISING_SHOT_WEAK = 298,
    TAD_OBJ_RISING_SHOT_STRONG = 299,
    TAD_OBJ_EX_RISING_SHOT_FIRST = 300,  // four, 300..303
    TAD_OBJ_EX_RISING_SHOT_LAST = 303,
    TAD_OBJ_ROULETTE = 304,  // the super's rising flash: no second super while it is out
    TAD_OBJ_PRIZE = 305,
    TAD_OBJ_ROULETTE_BOARD = 306,
    TAD_OBJ_ROULETTE_CURSOR = 307,
    TAD_OBJ_LAST = 314,  // the shots' bursts, 308..314
};


// The action checks of tad's own kinds; the other kinds use the shared checks.
void tad_CheckGroundMove(Fighter* fighter, TransitionResult* result);      // kind 0
void tad_CheckJump(Fighter* fighter, TransitionResult* result);            // kind 1
void tad_CheckCommandNormal1(Fighter* fighter, TransitionResult* result);  // kind 8
void tad_CheckCommandNormal2(Fighter* fighter, TransitionResult* result);  // kind 9
void tad_CheckSpecial(Fighter* fighter, TransitionResult* result);         // kind 17
void tad_CheckExSpecial(Fighter* fighter, TransitionResult* result);       // kind 18
void tad_CheckSuper(Fighter* fighter, TransitionResult* result);           // kind 19
