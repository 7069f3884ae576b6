#pragma once
// Fighter tig (id 13): the entry points the engine reaches through its
// switches, tig's action checks, and the power-up count its stronger moves
// read.

#include <cstdint>

#include "engine/battle.h"

void tig_CheckAction(Fighter* fighter, uint8_t kind,
                     TransitionResult* result);  // action dispatcher, kinds 23 down to 0
void tig_AfterAction(Fighter* fighter);          // post-action hook
void tig_EnterState(StateRecord* state);         // sets variant from the new current state
void tig_EnterStateB(StateRecord* state);
void tig_RunState(Fighter* fighter, StateRecord* state);  // state dispatcher
void tig_RunCpu(Fighter* fighter);                        // built-in computer opponent
void tig_RunObject(Fighter* owner, GameObject* object);   // object updater
void tig_Connect44(Fighter* fighter);                     // connect id 44

// tig's special states, weak, strong and EX, and its super.
enum TigState : int32_t {
    TIG_DIVE_WEAK = 103,
    TIG_DIVE_STRONG = 104,
    TIG_DIVE_EX = 105,
    TIG_AIR_DIVE_WEAK = 106,
    TIG_AIR_DIVE_STRONG = 107,
    TIG_AIR_DIVE_EX = 108,
    TIG_CHAIN_WEAK = 109,
    TIG_CHAIN_STRONG = 110,
    TIG_CHAIN_EX = 111,
    TIG_BURST_WEAK = 112,
    TIG_BURST_STRONG = 113,
    TIG_BURST_EX = 114,
    TIG_ORB_WEAK = 115,
    TIG_ORB_STRONG = 116,
    TIG_ORB_EX = 117,
    TIG_SUPER = 130,
};

// tig's objects, by the move that sets them out.
enum TigObject : int32_t {
    TIG_OBJ_BURST_WEAK = 229,
    TIG_OBJ_BURST_STRONG = 230,
    TIG_OBJ_BURST_EX_FIRST = 231,
    TIG_OBJ_BURST_EX_SECOND = 232,
    TIG_OBJ_ORB_WEAK = 233,
    TIG_OBJ_ORB_STRONG = 234,
    TIG_OBJ_ORB_EX = 235,
    TIG_OBJ_SUPER = 236,
};

// ---- the stackable power-up ----

// tig's power-up costs nothing and runs POWER_UP_FREE for its first phase;
// while that phase runs it may be taken again, each time raising the count
// (kept in fighter_flags[FIGHTER_FLAG_TIG]) by one, up to this many.
constexpr uint8_t TIG_POWER_UP_STACK = 10;
constexpr uint16_t TIG_POWER_UP_FRAMES = 1800;
constexpr uint16_t TIG_POWER_UP_AFTER_FRAMES = 900;

// The count of power-ups stacked on the running one (0 for the first);
// meaningful only while the mode is POWER_UP_FREE.
int32_t tig_PowerUpCount(const Fighter* fighter);
// A powered move's damage: (count + 20) x base / 20 while `mode` (the mode the
// state was entered in, or for an object tig's mode now) is POWER_UP_FREE,
// else the base.
uint16_t tig_PoweredDamage(const Fighter* fighter, int32_t mode, uint16_t base);

// The chain moves and the super keep the follow-up chosen during them in the
// state record's knockback_dir (0 none), which entry through pending state A
// clears.
inline int32_t* tig_FollowUpChoice(StateRecord* state) { return &state->knockback_dir; }

// The action checks of tig's own kinds; the other kinds use the shared checks.
void tig_CheckMove(Fighter* fighter, TransitionResult* result);            // kind 0
void tig_CheckJump(Fighter* fighter, TransitionResult* result);            // kind 1
void tig_CheckCommandNormal1(Fighter* fighter, TransitionResult* result);  // kind 8
void tig_CheckCommandNormal2(Fighter* fighter, TransitionResult* result);  // kind 9
void tig_CheckCommandNormal3(Fighter* fighter, TransitionResult* result);  // kind 10
void tig_CheckPowerUp(Fighter* fighter, TransitionResult* result);         // kind 16
// In the chain moves it records the follow-up instead of starting anything.
void tig_CheckSpecial(Fighter* fighter, TransitionResult* result);    // kind 17
void tig_CheckExSpecial(Fighter* fighter, TransitionResult* result);  // kind 18
// In the super it records the release of C instead.
void tig_CheckSuper(Fighter* fighter, TransitionResult* result);  // kind 19
