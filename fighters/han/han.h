#pragma once
// Fighter han (id 11): the entry points the engine reaches through its
// switches, han's action checks, its special states and its object kinds.

#include <cstdint>

#include "engine/battle.h"

void han_CheckAction(Fighter* fighter, uint8_t kind,
                     TransitionResult* result);  // action dispatcher, kinds 23 down to 0
void han_EnterState(StateRecord* state);         // sets variant from the new current state
void han_EnterStateB(StateRecord* state);
void han_RunState(Fighter* fighter, StateRecord* state);  // state dispatcher
void han_RunCpu(Fighter* fighter);                        // built-in computer opponent
void han_RunObject(Fighter* owner, GameObject* object);   // object updater
void han_Connect63(Fighter* fighter);                     // connect id 63

// han's special states, weak, strong and EX; the roulette super is STATE_SUPER_1.
enum HanState : int32_t {
    HAN_AIMED_WEAK = 103,  // the aimed rushes, re-aimed in flight by their button
    HAN_AIMED_STRONG = 104,
    HAN_AIMED_EX = 105,
    HAN_SUMMON_WEAK = 106,
    HAN_SUMMON_STRONG = 107,
    HAN_SUMMON_EX = 108,
    HAN_SHOT_WEAK = 109,
    HAN_SHOT_STRONG = 110,
    HAN_SHOT_EX = 111,
    HAN_AIR_AIMED_WEAK = 112,
    HAN_AIR_AIMED_STRONG = 113,
    HAN_AIR_AIMED_EX = 114,
    HAN_ANTI_AIR_WEAK = 115,
    HAN_ANTI_AIR_STRONG = 116,
    HAN_ANTI_AIR_EX = 117,
    HAN_CHARGE_WEAK = 118,
    HAN_CHARGE_STRONG = 119,
    HAN_CHARGE_EX = 120,
};

// The roulette super's variant in which C stops the roulette.
constexpr int32_t HAN_ROULETTE_SPINNING = 2;

// The roulette's outcome class (0..4) from SumFighterState, and the damage
// of the finishing blow for a class and a counter value; a counter in no
// band of its class misses for HAN_ROULETTE_MISS.
constexpr int32_t HAN_OUTCOME_CLASSES = 5;
constexpr uint16_t HAN_ROULETTE_MISS = 100;
int32_t han_OutcomeClass(int32_t sum);
uint16_t han_RouletteDamage(int32_t outcome_class, int32_t counter);

// han's object kinds (GameObject.type) that the checks read; a move is
// refused while its own is out.
enum HanObject : int32_t {
    HAN_OBJ_FIRST = 171,
    HAN_OBJ_SUMMON_WEAK = 171,
    HAN_OBJ_SUMMON_WEAK_OUT = 172,  // each summon knocked out by a hit
    HAN_OBJ_SUMMON_STRONG = 173,
    HAN_OBJ_SUMMON_STRONG_OUT = 174,
    HAN_OBJ_SUMMON_EX = 175,
    HAN_OBJ_SUMMON_EX_OUT = 176,
    HAN_OBJ_SHOT_WEAK = 177,
    HAN_OBJ_SHOT_STRONG_FIRST = 178,  // 178, 179
    HAN_OBJ_SHOT_STRONG_LAST = 179,
    HAN_OBJ_EX_SHOT_FIRST = 180,  // eight, 180..187
    HAN_OBJ_EX_SHOT_LAST = 187,
    HAN_OBJ_ANTI_AIR_WEAK = 188,
    HAN_OBJ_ANTI_AIR_STRONG = 189,
    HAN_OBJ_EX_ANTI_AIR_FIRST = 190,  // four, 190..193
    HAN_OBJ_EX_ANTI_AIR_LAST = 193,
    HAN_OBJ_ROULETTE = 194,         // the super's reach
    HAN_OBJ_ROULETTE_BANNER = 195,  // over the held opponent
    HAN_OBJ_ROULETTE_FACE = 196,    // the gauge's bands
    HAN_OBJ_ROULETTE_POINTER = 197,
    HAN_OBJ_FLASH_FIRST = 198,  // seven impact flashes, 198..204
    HAN_OBJ_LAST = 204,
};

// The fighters' mean x is kept this far inside the stage's ends where it
// places the roulette's gauge and tells a summon it has left the view.
constexpr int32_t HAN_VIEW_MIDDLE_MIN_X = 3200;
constexpr int32_t HAN_VIEW_MIDDLE_MAX_X = 12800;

// The action checks of han's own kinds; the other kinds use the shared checks.
void han_CheckMove(Fighter* fighter, TransitionResult* result);              // kind 0
void han_CheckJump(Fighter* fighter, TransitionResult* result);              // kind 1
void han_CheckCommandNormal(Fighter* fighter, TransitionResult* result);     // kind 8
void han_CheckAirCommandNormal(Fighter* fighter, TransitionResult* result);  // kind 9
void han_CheckSpecial(Fighter* fighter, TransitionResult* result);           // kind 17
void han_CheckExSpecial(Fighter* fighter, TransitionResult* result);         // kind 18
void han_CheckSuper(Fighter* fighter, TransitionResult* result);             // kind 19
