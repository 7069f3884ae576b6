#pragma once
// Headless battle stepper for engine, state and fighter tests and the fight
// benchmark. It steps the battle scene's own frames (battle/battle_scene.h),
// so the pass order lives in one place; the stand-in fighter (standin.h)
// takes a side's fighter code through the dispatch's test seam.
//
// Inputs: a scripted side is a human side whose pad is HarnessPad[side]; the
// harness hands the pad to the kit's scripted joypad that the side's input
// settings read, so the game's own input sampling turns it into the fighter's
// lines. A side that is not scripted reads no pad (or the replay buffer while
// a replay plays back); a computer side is played by the computer player.

#include <cstdint>

#include "engine/battle.h"
#include "shell/input.h"  // InputLine: the lines of the fighters' input arrays

// Pad bits of the scripted input: bit j is input line j (INPUT_UP .. INPUT_D).
constexpr uint8_t PAD_UP = 1 << INPUT_UP;
constexpr uint8_t PAD_DOWN = 1 << INPUT_DOWN;
constexpr uint8_t PAD_LEFT = 1 << INPUT_LEFT;
constexpr uint8_t PAD_RIGHT = 1 << INPUT_RIGHT;
constexpr uint8_t PAD_A = 1 << INPUT_A;
constexpr uint8_t PAD_B = 1 << INPUT_B;
constexpr uint8_t PAD_C = 1 << INPUT_C;
constexpr uint8_t PAD_D = 1 << INPUT_D;

struct HarnessSetup {
    uint32_t seed = 1;
    int32_t fighter_id[2] = {0, 0};         // 0..21; ids without code run nothing
    bool stand_in[2] = {true, true};        // route the side's fighter code to the stand-in
    bool scripted_input[2] = {true, true};  // the side's pad is HarnessPad[side]
    bool cpu[2] = {false, false};           // the computer player plays the side
    int32_t entry_state = STATE_STAND;      // requested through A, as the round set-up does
    uint16_t round_call = 0xffff;           // 0xffff: the fight runs with no round call
};

// Zeroes Battle and Game, seeds the generator, sets the player slots up for a
// versus match and runs the game's match and round set-up on them, then
// requests the entry state in place of the round's own. Call before every test.
void HarnessStartRound(const HarnessSetup& setup = HarnessSetup{});

// Counts the rounds HarnessStartRound has started, so per-round test records
// (the effect spawn log) know when to start afresh.
extern uint32_t HarnessRoundSerial;

// Buttons each scripted side holds (PAD_... bits); sampled by every fight frame.
extern uint8_t HarnessPad[2];

void HarnessStepFight();     // one fight frame
void HarnessStepIntro();     // one round-intro frame
void HarnessStepRoundEnd();  // one round-end frame
void HarnessStepPause();     // one pause frame: the world stands still
void HarnessRunFights(int frames);

// Shorthands.
inline Fighter* F0() { return &Battle.fighters[0]; }
inline Fighter* F1() { return &Battle.fighters[1]; }
