#pragma once
// Fighter ray (id 4): the entry points the engine reaches through its switches,
// ray's fighter-flag bytes, object kinds and action checks.
//
// ray has two forms. Releasing an object (a toss, the super's opening, or by
// chance when knocked out) takes the second form; taking the object back (the
// D move, or the super's full finish) returns to the first. Every state reads
// the form afresh each frame and runs the row of that form.

#include <cstdint>

#include "engine/battle.h"

void ray_CheckAction(Fighter* fighter, uint8_t kind,
                     TransitionResult* result);  // action dispatcher, kinds 23 down to 0
void ray_EnterState(StateRecord* state);         // sets variant from the new current state
void ray_EnterStateB(StateRecord* state);
void ray_RunState(Fighter* fighter, StateRecord* state);  // state dispatcher
void ray_RunCpu(Fighter* fighter);                        // built-in computer opponent
void ray_RunObject(Fighter* owner, GameObject* object);   // object updater
void ray_Connect38(Fighter* fighter);                     // connect id 38
void ray_Connect63(Fighter* fighter);                     // connect id 63

// fighter_flags bytes; the others are unused. Round start sets the form to 0,
// the marker x to 255 and the C count to 255, and leaves the marker y alone
// (the match set-up zeroes it).
enum RayFlag : int32_t {
    RAY_FLAG_FORM = FIGHTER_FLAG_RAY_FORM,          // 0 first form, 1 second form
    RAY_FLAG_MARKER_X = FIGHTER_FLAG_RAY_TARGET_X,  // bytes 8-9: x of the released object
    RAY_FLAG_MARKER_Y = FIGHTER_FLAG_RAY_TARGET_Y,  // bytes 10-11: its y
    RAY_FLAG_C_COUNT = FIGHTER_FLAG_RAY_EXTRA,      // C presses counted during the super's hold
};

enum RayForm : int32_t {
    RAY_FIRST_FORM = 0,
    RAY_SECOND_FORM = 1,
};

inline int32_t RayFormOf(const Fighter* fighter) { return fighter->fighter_flags[RAY_FLAG_FORM] == 1 ? 1 : 0; }
inline void SetRayForm(Fighter* fighter, int32_t form) { fighter->fighter_flags[RAY_FLAG_FORM] = (uint8_t)form; }

// Where the released object flies or lies.
inline int16_t RayMarkerX(const Fighter* fighter) { return GetFighterFlagWord(fighter, RAY_FLAG_MARKER_X); }
inline int16_t RayMarkerY(const Fighter* fighter) { return GetFighterFlagWord(fighter, RAY_FLAG_MARKER_Y); }
inline void SetRayMarker(Fighter* fighter, int16_t x, int16_t y) {
    SetFighterFlagWord(fighter, RAY_FLAG_MARKER_X, x);
    SetFighterFlagWord(fighter, RAY_FLAG_MARKER_Y, y);
}
inline uint8_t RayCCount(const Fighter* fighter) { return fighter->fighter_flags[RAY_FLAG_C_COUNT]; }

// Object kinds. 38..51 are released objects, each turning into the resting
// object 52 where it lands; 53..55 are the heal object's three stages.
enum RayObject : int32_t {
    RAY_OBJ_JUMP_TOSS_WEAK = 38,  // 39: the same under ray's power-up
    RAY_OBJ_JUMP_TOSS_STRONG = 40,
    RAY_OBJ_JUMP_TOSS_EX = 42,
    RAY_OBJ_GROUND_TOSS_WEAK = 44,
    RAY_OBJ_GROUND_TOSS_STRONG = 46,
    RAY_OBJ_GROUND_TOSS_EX = 48,
    RAY_OBJ_SUPER_DROP = 50,
    RAY_OBJ_KNOCKED_OUT_DROP = 51,
    RAY_OBJ_RESTING = 52,
    RAY_OBJ_HEAL_DESCENDING = 53,
    RAY_OBJ_HEAL_HEALING = 54,
    RAY_OBJ_HEAL_FADING = 55,
};

constexpr uint16_t RAY_POWER_UP_COST = 1000;

// The action checks of ray's own kinds; the other kinds use the shared checks.
void ray_CheckMove(Fighter* fighter, TransitionResult* result);            // kind 0
void ray_CheckJump(Fighter* fighter, TransitionResult* result);            // kind 1
void ray_CheckCommandNormal1(Fighter* fighter, TransitionResult* result);  // kind 8
void ray_CheckButtonD(Fighter* fighter, TransitionResult* result);         // kind 15
void ray_CheckPowerUp(Fighter* fighter, TransitionResult* result);         // kind 16
void ray_CheckSpecial(Fighter* fighter, TransitionResult* result);         // kind 17
void ray_CheckExSpecial(Fighter* fighter, TransitionResult* result);       // kind 18
void ray_CheckSuper(Fighter* fighter, TransitionResult* result);           // kind 19
