#pragma once
// Fighter shi (id 7): the entry points the engine reaches through its
// switches, shi's action checks, its states and its object kinds.

#include <cstdint>

#include "engine/battle.h"

void shi_CheckAction(Fighter* fighter, uint8_t kind,
                     TransitionResult* result);  // action dispatcher, kinds 23 down to 0
void shi_AfterAction(Fighter* fighter);          // post-action hook
void shi_EnterState(StateRecord* state);         // sets variant from the new current state
void shi_EnterStateB(StateRecord* state);
void shi_RunState(Fighter* fighter, StateRecord* state);  // state dispatcher
void shi_RunCpu(Fighter* fighter);                        // built-in computer opponent
// Object updater; `owner` is the side that owns the object now, which an
// opposing reflector may have changed.
void shi_RunObject(Fighter* owner, GameObject* object);

// shi's special states, weak, strong and EX, and its super.
enum ShiState : int32_t {
    SHI_BURST_SHOT_WEAK = 103,
    SHI_BURST_SHOT_STRONG = 104,
    SHI_BURST_SHOT_EX = 105,
    SHI_DELAYED_BLAST_WEAK = 106,
    SHI_DELAYED_BLAST_STRONG = 107,
    SHI_DELAYED_BLAST_EX = 108,
    SHI_BARRIER_WEAK = 109,
    SHI_BARRIER_STRONG = 110,
    SHI_BARRIER_EX = 111,
    SHI_UNGUARDABLE_STRIKE_WEAK = 112,
    SHI_UNGUARDABLE_STRIKE_STRONG = 113,
    SHI_UNGUARDABLE_STRIKE_EX = 114,
    SHI_AIR_BURST_SHOT_WEAK = 115,
    SHI_AIR_BURST_SHOT_STRONG = 116,
    SHI_AIR_BURST_SHOT_EX = 117,
    SHI_LONG_BLAST_WEAK = 118,
    SHI_LONG_BLAST_STRONG = 119,
    SHI_LONG_BLAST_EX = 120,
    SHI_AIR_LONG_BLAST_WEAK = 121,
    SHI_AIR_LONG_BLAST_STRONG = 122,
    SHI_AIR_LONG_BLAST_EX = 123,
    SHI_AIR_DELAYED_BLAST_WEAK = 124,
    SHI_AIR_DELAYED_BLAST_STRONG = 125,
    SHI_AIR_DELAYED_BLAST_EX = 126,
    SHI_SUPER = 130,
};

// shi's object kinds (GameObject.type).
enum ShiObject : int32_t {
    SHI_OBJ_THROWN_SHOT = 76,  // stand C: flies straight on, breaks on its first contact
    SHI_OBJ_SHOT_BREAK = 77,   // what a thrown shot turns into
    SHI_OBJ_HOVER_SHOT = 78,   // command normal 1: hovers 60 frames, then dives
    SHI_OBJ_DIVE_SHOT = 79,    // air C: dives at once
    SHI_OBJ_BURST_WEAK = 80,
    SHI_OBJ_BURST_SHARD_WEAK = 81,
    SHI_OBJ_BURST_STRONG = 82,
    SHI_OBJ_BURST_SHARD_STRONG_1 = 83,
    SHI_OBJ_BURST_SHARD_STRONG_2 = 84,
    SHI_OBJ_BURST_SHARD_STRONG_3 = 85,
    SHI_OBJ_BURST_SHARD_STRONG_4 = 86,
    SHI_OBJ_BURST_EX = 87,
    SHI_OBJ_BURST_SHARD_EX = 88,
    SHI_OBJ_DELAYED_BLAST_WEAK = 89,
    SHI_OBJ_DELAYED_BLAST_STRONG = 90,
    SHI_OBJ_DELAYED_BLAST_EX = 91,
    SHI_OBJ_BARRIER_WEAK = 92,
    SHI_OBJ_BARRIER_STRONG = 93,
    SHI_OBJ_BARRIER_EX = 94,
    SHI_OBJ_LONG_BLAST_WEAK = 95,
    SHI_OBJ_LONG_BLAST_STRONG = 96,
    SHI_OBJ_LONG_BLAST_EX = 97,
    SHI_OBJ_SUPER_ZONE = 98,
    SHI_OBJ_HIT_FLASH = 99,
    SHI_OBJ_SUPER_HIT_FLASH = 100,
};

// shi's power-up: 500 power for 600 frames, then 300 of the after-phase.
// While it runs (mode POWER_UP_COST_500) a move is no longer refused because
// its objects are still out.
constexpr uint16_t SHI_POWER_UP_COST = 500;

// The action checks of shi's own kinds; the other kinds use the shared checks.
void shi_CheckMove(Fighter* fighter, TransitionResult* result);            // kind 0
void shi_CheckJump(Fighter* fighter, TransitionResult* result);            // kind 1
void shi_CheckC(Fighter* fighter, TransitionResult* result);               // kind 4
void shi_CheckCommandNormal1(Fighter* fighter, TransitionResult* result);  // kind 8
void shi_CheckCommandNormal2(Fighter* fighter, TransitionResult* result);  // kind 9
void shi_CheckPowerUp(Fighter* fighter, TransitionResult* result);         // kind 16
void shi_CheckSpecial(Fighter* fighter, TransitionResult* result);         // kind 17
void shi_CheckExSpecial(Fighter* fighter, TransitionResult* result);       // kind 18
void shi_CheckSuper(Fighter* fighter, TransitionResult* result);           // kind 19
