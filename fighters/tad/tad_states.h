#pragma once
// tad's own state functions, each taking the fighter and its state record;
// tad_RunState reaches them by state id.

#include "engine/battle.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/kit/roulette_fighters.h"

// The basic moves, the other normals, the throws and the D-button moves, on
// the roulette fighters' shared states (RunRouletteState) with tad's numbers.
extern const RouletteMoves TAD_MOVES;

// tad's own normal moves
void tad_RunDashB(Fighter* fighter, StateRecord* state);  // 92
void tad_RunDashC(Fighter* fighter, StateRecord* state);  // 93

// Specials
// The flash that pays for an EX special.
constexpr FlashCue TAD_EX_FLASH = {1000, 3, 60, 218, 0, -960, 61, 6};
void tad_RunAimedRushWeak(Fighter* fighter, StateRecord* state);        // 103
void tad_RunAimedRushStrong(Fighter* fighter, StateRecord* state);      // 104
void tad_RunAimedRushEx(Fighter* fighter, StateRecord* state);          // 105
void tad_RunSummonWeak(Fighter* fighter, StateRecord* state);           // 106
void tad_RunSummonStrong(Fighter* fighter, StateRecord* state);         // 107
void tad_RunSummonEx(Fighter* fighter, StateRecord* state);             // 108
void tad_RunShotWeak(Fighter* fighter, StateRecord* state);             // 109
void tad_RunShotStrong(Fighter* fighter, StateRecord* state);           // 110
void tad_RunShotEx(Fighter* fighter, StateRecord* state);               // 111
void tad_RunAirAimedRushWeak(Fighter* fighter, StateRecord* state);     // 112
void tad_RunAirAimedRushStrong(Fighter* fighter, StateRecord* state);   // 113
void tad_RunAirAimedRushEx(Fighter* fighter, StateRecord* state);       // 114
void tad_RunRisingShotWeak(Fighter* fighter, StateRecord* state);       // 115
void tad_RunRisingShotStrong(Fighter* fighter, StateRecord* state);     // 116
void tad_RunRisingShotEx(Fighter* fighter, StateRecord* state);         // 117
void tad_RunChargeStrikeWeak(Fighter* fighter, StateRecord* state);     // 118
void tad_RunChargeStrikeStrong(Fighter* fighter, StateRecord* state);   // 119
void tad_RunChargeStrikeEx(Fighter* fighter, StateRecord* state);       // 120
void tad_RunAirShotWeak(Fighter* fighter, StateRecord* state);          // 121
void tad_RunAirShotStrong(Fighter* fighter, StateRecord* state);        // 122
void tad_RunAirShotEx(Fighter* fighter, StateRecord* state);            // 123

// Super
void tad_RunRouletteSuper(Fighter* fighter, StateRecord* state);  // 130
