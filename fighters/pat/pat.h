#pragma once
// Fighter pat (id 2): the entry points the engine reaches through its
// switches, pat's action checks and its stock of powered specials.

#include <cstdint>

#include "engine/battle.h"

void pat_CheckAction(Fighter* fighter, uint8_t kind,
                     TransitionResult* result);  // action dispatcher, kinds 23 down to 0
void pat_AfterAction(Fighter* fighter);          // post-action hook: the parry's input
void pat_EnterState(StateRecord* state);         // sets variant from the new current state
void pat_EnterStateB(StateRecord* state);
void pat_RunState(Fighter* fighter, StateRecord* state);  // state dispatcher
void pat_RunCpu(Fighter* fighter);                        // built-in computer opponent
void pat_Connect42(Fighter* fighter);                     // connect id 42
void pat_Connect43(Fighter* fighter);                     // connect id 43
void pat_Connect44(Fighter* fighter);                     // connect id 44
void pat_Connect45(Fighter* fighter);                     // connect id 45
void pat_Connect46(Fighter* fighter);                     // connect id 46
void pat_Connect47(Fighter* fighter);                     // connect id 47
void pat_Connect63(Fighter* fighter);                     // connect id 63

// pat's special states: weak, strong and EX of each family, the air strikes
// by how long the button was held, and the chain super.
enum PatState : int32_t {
    PAT_LUNGE_WEAK = 103,
    PAT_LUNGE_STRONG = 104,
    PAT_LUNGE_EX = 105,  // held C: released through kind 18
    PAT_RISING_STRIKE_WEAK = 106,
    PAT_RISING_STRIKE_STRONG = 107,
    PAT_RISING_STRIKE_EX = 108,
    PAT_GRAB_SLAM_WEAK = 109,
    PAT_GRAB_SLAM_STRONG = 110,
    PAT_GRAB_SLAM_EX = 111,
    PAT_LEAP_GRAB_WEAK = 112,    // held A: released through kind 17
    PAT_LEAP_GRAB_STRONG = 113,  // held B: released through kind 17
    PAT_LEAP_GRAB_EX = 114,      // held C: released through kind 18
    PAT_AIR_STRIKE_60 = 115,     // a button held alone 60, 300, 600 or 1200 frames
    PAT_AIR_STRIKE_300 = 116,
    PAT_AIR_STRIKE_600 = 117,
    PAT_AIR_STRIKE_1200 = 118,
    PAT_AIR_STRIKE_EX_60 = 119,  // the same with C and 1000 power
    PAT_AIR_STRIKE_EX_300 = 120,
    PAT_AIR_STRIKE_EX_600 = 121,
    PAT_AIR_STRIKE_EX_1200 = 122,
    PAT_CHAIN_SUPER = 130,
};

// The chain super's links: variant 0 waits for the first input, 11 has all.
constexpr int32_t PAT_CHAIN_LINKS = 11;

// ---- the stock ----
//
// pat's power-up is a stock of up to three powered specials, kept in
// power_up_frames under POWER_UP_STOCK; each power-up state adds one. A
// special entered holding the stock takes one on its first frame and is
// powered to its end; taking the last starts a 120-frame after-phase in which
// nothing is powered and no stock can be gained.
constexpr uint8_t PAT_STOCK_LIMIT = 3;
constexpr uint16_t PAT_STOCK_END_FRAMES = 120;    // after-phase length, written at every change
constexpr uint16_t PAT_STOCK_AFTER_FRAMES = 240;  // phase-1 counter of the after-phase (not read)
int32_t pat_StockCount(const Fighter* fighter);   // 0..3
void pat_UseStock(Fighter* fighter);              // a special's first frame
bool pat_IsStockPowered(const Fighter* fighter);  // the current state was entered holding the stock

// The action checks of pat's own kinds; the other kinds use the shared checks.
void pat_CheckMove(Fighter* fighter, TransitionResult* result);            // kind 0
void pat_CheckJump(Fighter* fighter, TransitionResult* result);            // kind 1
void pat_CheckCommandNormal1(Fighter* fighter, TransitionResult* result);  // kind 8: forward + C
void pat_CheckCommandNormal2(Fighter* fighter, TransitionResult* result);  // kind 9: down + C in the air
void pat_CheckPowerUp(Fighter* fighter, TransitionResult* result);         // kind 16
// Also record the release of a held button, or the chain's next link, in a
// running special.
void pat_CheckSpecial(Fighter* fighter, TransitionResult* result);    // kind 17
void pat_CheckExSpecial(Fighter* fighter, TransitionResult* result);  // kind 18
void pat_CheckSuper(Fighter* fighter, TransitionResult* result);      // kind 19
