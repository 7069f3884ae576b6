#pragma once
// han's own state functions, each taking the fighter and its state record;
// han_RunState reaches them by state id.

#include "engine/battle.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/kit/roulette_fighters.h"

// What han's specials share: their draw layers, the power a weak or strong
// one gains as it starts, the EX ones' after-image and their flash.
constexpr uint8_t HAN_LAYER_SPECIAL = 6;
constexpr uint8_t HAN_LAYER_EX = 7;
constexpr uint16_t HAN_OPENING_POWER = 64;
constexpr int32_t HAN_EX_AFTER_IMAGE = 5;
constexpr FlashCue HAN_EX_FLASH = {
    .cost = 1000, .screen_effect = 3, .freeze = 60, .effect = 218, .dy = -960, .sound = 61, .popup = 6};

// The basic moves, the other normals, the throws and the D-button moves, on
// the roulette fighters' shared states (RunRouletteState) with han's numbers.
extern const RouletteMoves HAN_MOVES;

// han's own normal moves
void han_RunDashB(Fighter* fighter, StateRecord* state);  // 92
void han_RunDashC(Fighter* fighter, StateRecord* state);  // 93

// Aimed rushes and charge strikes
void han_RunAimedWeak(Fighter* fighter, StateRecord* state);       // 103
void han_RunAimedStrong(Fighter* fighter, StateRecord* state);     // 104
void han_RunAimedEx(Fighter* fighter, StateRecord* state);         // 105
void han_RunAirAimedWeak(Fighter* fighter, StateRecord* state);    // 112
void han_RunAirAimedStrong(Fighter* fighter, StateRecord* state);  // 113
void han_RunAirAimedEx(Fighter* fighter, StateRecord* state);      // 114
void han_RunChargeWeak(Fighter* fighter, StateRecord* state);      // 118
void han_RunChargeStrong(Fighter* fighter, StateRecord* state);    // 119
void han_RunChargeEx(Fighter* fighter, StateRecord* state);        // 120

// Summons, shots and anti-air shots
void han_RunSummonWeak(Fighter* fighter, StateRecord* state);     // 106
void han_RunSummonStrong(Fighter* fighter, StateRecord* state);   // 107
void han_RunSummonEx(Fighter* fighter, StateRecord* state);       // 108
void han_RunShotWeak(Fighter* fighter, StateRecord* state);       // 109
void han_RunShotStrong(Fighter* fighter, StateRecord* state);     // 110
void han_RunShotEx(Fighter* fighter, StateRecord* state);         // 111
void han_RunAntiAirWeak(Fighter* fighter, StateRecord* state);    // 115
void han_RunAntiAirStrong(Fighter* fighter, StateRecord* state);  // 116
void han_RunAntiAirEx(Fighter* fighter, StateRecord* state);      // 117

// The roulette super, all four phases
void han_RunRoulette(Fighter* fighter, StateRecord* state);  // 130
