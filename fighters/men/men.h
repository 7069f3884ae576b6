#pragma once
// Fighter men (id 10): the entry points the engine reaches through its
// switches, and men's own action checks.

#include <cstdint>

#include "engine/battle.h"

void men_CheckAction(Fighter* fighter, uint8_t kind,
                     TransitionResult* result);  // action dispatcher, kinds 23 down to 0
void men_AfterAction(Fighter* fighter);          // post-action hook
void men_EnterState(StateRecord* state);         // sets variant from the new current state
void men_EnterStateB(StateRecord* state);
void men_RunState(Fighter* fighter, StateRecord* state);  // state dispatcher
void men_RunCpu(Fighter* fighter);                        // built-in computer opponent
void men_RunObject(Fighter* owner, GameObject* object);   // object updater

// men's special states, weak, strong and EX, in the order of the state plan.
enum MenState : int32_t {
    MEN_SHOT_WEAK = 103,
    MEN_SHOT_STRONG = 104,
    MEN_SHOT_EX = 105,
    MEN_RISING_WEAK = 106,
    MEN_RISING_STRONG = 107,
    MEN_RISING_EX = 108,
    MEN_RUSH_WEAK = 109,
    MEN_RUSH_STRONG = 110,
    MEN_RUSH_EX = 111,
    MEN_AIR_SHOT_WEAK = 112,
    MEN_AIR_SHOT_STRONG = 113,
    MEN_AIR_SHOT_EX = 114,
    MEN_HOP_WEAK = 115,
    MEN_HOP_STRONG = 116,
    MEN_HOP_EX = 117,
    MEN_AIR_LUNGE_WEAK = 118,
    MEN_AIR_LUNGE_STRONG = 119,
    MEN_AIR_LUNGE_EX = 120,
};

// men's object kinds (GameObject.type), 152..170.
enum MenObject : int32_t {
    MEN_OBJ_SHOT_WEAK = 152,
    MEN_OBJ_SHOT_WEAK_VANISH = 153,
    MEN_OBJ_SHOT_STRONG = 154,
    MEN_OBJ_SHOT_STRONG_VANISH = 155,
    MEN_OBJ_SHOT_EX = 156,                  // the EX shot's first stage
    MEN_OBJ_SHOT_EX_END = 157,              // its end, which launches the second stage
    MEN_OBJ_SHOT_EX_WIND_UP = 158,          // its second stage winding up after a miss
    MEN_OBJ_SHOT_EX_SECOND = 159,           // ... and flying
    MEN_OBJ_SHOT_EX_SECOND_VANISH = 160,
    MEN_OBJ_SHOT_EX_WIND_UP_TOUCHED = 161,  // ... after the first stage touched
    MEN_OBJ_SHOT_EX_SECOND_TOUCHED = 162,
    MEN_OBJ_SHOT_EX_SECOND_TOUCHED_VANISH = 163,
    MEN_OBJ_AIR_SHOT_WEAK = 164,
    MEN_OBJ_AIR_SHOT_STRONG = 165,
    MEN_OBJ_AIR_SHOT_EX = 166,
    MEN_OBJ_AIR_SHOT_VANISH = 167,
    MEN_OBJ_AIR_SHOT_EX_VANISH = 168,
    MEN_OBJ_AIR_SHOT_BURST = 169,  // an air shot that reached the floor untouched
    MEN_OBJ_AIR_SHOT_EX_BURST = 170,
};

// men's power-up is the dearest: 5000 power for 1200 frames of a mode under
// which its EX specials and supers cost nothing, then 600 of the after-phase.
constexpr uint16_t MEN_POWER_UP_COST = 5000;

// The follow-up choice a super keeps in its state record's knockback_dir.
enum MenSuperChoice : int32_t {
    MEN_SUPER_CHOICE_NONE = 0,
    MEN_SUPER_CHOICE_A = 1,
    MEN_SUPER_CHOICE_B = 2,
    MEN_SUPER_CHOICE_C = 3,
};

// The direction class of a super's dive, rebound or contact; a contact's
// class is the boundary it met.
enum MenDiveClass : int32_t {
    MEN_DIVE_DOWN = 0,  // forward and down
    MEN_DIVE_UP = 1,    // forward and up
    MEN_DIVE_LEVEL = 2,
    MEN_DIVE_STRAIGHT_UP = 3,
    MEN_DIVE_STRAIGHT_DOWN = 4,
    MEN_DIVE_SIDE = 2,  // contacts: a screen side, the ceiling band, the floor
    MEN_DIVE_CEILING = 3,
    MEN_DIVE_FLOOR = 4,
};
// The fall after a super shows the back jump's poses.
constexpr int32_t MEN_FALL_BACK_JUMP = 2;
// A dive at 500 toward a point (dx, dy) away, each part truncated toward zero.
void men_AimDive(int32_t dx, int32_t dy, int32_t* vx, int32_t* vy);
int32_t men_DiveClass(int32_t vx, int32_t vy);

// The action checks of men's own kinds; the other kinds use the shared checks.
void men_CheckMove(Fighter* fighter, TransitionResult* result);            // kind 0
void men_CheckJump(Fighter* fighter, TransitionResult* result);            // kind 1
void men_CheckCommandNormal1(Fighter* fighter, TransitionResult* result);  // kind 8
void men_CheckCommandNormal2(Fighter* fighter, TransitionResult* result);  // kind 9
void men_CheckCommandNormal3(Fighter* fighter, TransitionResult* result);  // kind 10
void men_CheckPowerUp(Fighter* fighter, TransitionResult* result);         // kind 16
void men_CheckSpecial(Fighter* fighter, TransitionResult* result);         // kind 17
void men_CheckExSpecial(Fighter* fighter, TransitionResult* result);       // kind 18
// Kind 19: starts a super, or, during one, stores the follow-up choice.
void men_CheckSuper(Fighter* fighter, TransitionResult* result);
