#pragma once
// Fighter dem (id 18): the entry points the engine reaches through its switches,
// dem's action checks, its states and object kinds, and its latches.

#include <cstdint>

#include "engine/battle.h"
#include "engine/enums.h"

void dem_CheckAction(Fighter* fighter, uint8_t kind,
                     TransitionResult* result);  // action dispatcher, kinds 23 down to 0
void dem_AfterAction(Fighter* fighter);          // post-action hook: the parry's input
void dem_EnterState(StateRecord* state);         // sets variant from the new current state
void dem_EnterStateB(StateRecord* state);
void dem_RunState(Fighter* fighter, StateRecord* state);  // state dispatcher
void dem_RunCpu(Fighter* fighter);                        // built-in computer opponent
void dem_RunObject(Fighter* owner, GameObject* object);   // object updater

// dem's special states, weak, strong and EX.
enum DemState : int32_t {
    DEM_SUMMON_WEAK = 103,
    DEM_SUMMON_STRONG = 104,
    DEM_SUMMON_EX = 105,
    DEM_RISING_WEAK = 106,
    DEM_RISING_STRONG = 107,
    DEM_RISING_EX = 108,
    DEM_LEAP_WEAK = 109,
    DEM_LEAP_STRONG = 110,
    DEM_LEAP_EX = 111,
    DEM_AIR_RISING_WEAK = 112,
    DEM_AIR_RISING_STRONG = 113,
    DEM_AIR_RISING_EX = 114,
    DEM_PHANTOM_WEAK = 115,
    DEM_PHANTOM_STRONG = 116,
    DEM_PHANTOM_EX = 117,
};

// dem's object kinds (262..270).
enum DemObject : int32_t {
    DEM_OBJ_FIGURE_WEAK = 262,    // strikes twice, can be knocked off
    DEM_OBJ_FIGURE_STRONG = 263,  // drops the giant
    DEM_OBJ_GIANT = 264,          // untouchable; its landing shakes the screen
    DEM_OBJ_FIGURE_EX = 265,      // forms three charges
    DEM_OBJ_CHARGE = 266,         // bursts into four orbs
    DEM_OBJ_ORB = 267,
    DEM_OBJ_ORB_FLASH = 268,  // where an orb struck
    DEM_OBJ_BLAST_EX = 269,   // the EX leap's
    DEM_OBJ_BLAST_SUPER = 270,
};

// dem's latches in fighter_flags (all 0 at round start).
constexpr int DEM_FLAG_FIGURE = FIGHTER_FLAG_DEM_FIRST;             // 21: a summoned figure is on the field
constexpr int DEM_FLAG_GIANT = FIGHTER_FLAG_DEM_FIRST + 1;          // 22: the giant is out
constexpr int DEM_FLAG_EX_FIGURE_HIT = FIGHTER_FLAG_DEM_FIRST + 2;  // 23: the EX figure was struck
inline uint8_t DemFlag(const Fighter* fighter, int flag) { return fighter->fighter_flags[flag]; }
inline void SetDemFlag(Fighter* fighter, int flag, uint8_t value) { fighter->fighter_flags[flag] = value; }

constexpr uint16_t DEM_EX_COST = 1000;
constexpr uint16_t DEM_POWER_UP_COST = 2000;
constexpr uint16_t DEM_SUPER_COST = 3000;

// The action checks of dem's own kinds; the other kinds use the shared checks.
void dem_CheckGroundMove(Fighter* fighter, TransitionResult* result);      // kind 0
void dem_CheckJump(Fighter* fighter, TransitionResult* result);            // kind 1
void dem_CheckCommandNormal1(Fighter* fighter, TransitionResult* result);  // kind 8
void dem_CheckCommandNormal2(Fighter* fighter, TransitionResult* result);  // kind 9
void dem_CheckCommandNormal3(Fighter* fighter, TransitionResult* result);  // kind 10
void dem_CheckButtonD(Fighter* fighter, TransitionResult* result);         // kind 15
void dem_CheckPowerUp(Fighter* fighter, TransitionResult* result);         // kind 16
void dem_CheckSpecial(Fighter* fighter, TransitionResult* result);         // kind 17
void dem_CheckExSpecial(Fighter* fighter, TransitionResult* result);       // kind 18
void dem_CheckSuper(Fighter* fighter, TransitionResult* result);           // kind 19
