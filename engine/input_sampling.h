#pragma once
// Input lines of the battle fighters: sampling from the pads or a replay, the
// derived relative lines, and the clears around the round call and decision.

#include "engine/battle.h"

// Index of every input array (player slots and battle fighters).
enum InputLine : int32_t {
    INPUT_UP = 0,
    INPUT_DOWN = 1,
    INPUT_LEFT = 2,
    INPUT_RIGHT = 3,
    INPUT_A = 4,
    INPUT_B = 5,
    INPUT_C = 6,
    INPUT_D = 7,
    INPUT_PAUSE = 8,
    INPUT_SPARE = 9,
    INPUT_FORWARD = 10,  // toward the opponent, derived in fight frames
    INPUT_BACK = 11,     // away from the opponent, derived
    INPUT_NEUTRAL = 12,  // no direction, derived
    INPUT_BC = 13,       // B and C together, derived
    INPUT_LINE_COUNT = 14,
};

// Fills the input arrays of every human side from its pad, or from the replay
// buffer while a replay plays back.
void SampleInputs(BattleWorld* battle);

// Zeroes held, pressed, both press timers and hold counts of both fighters;
// held_prev stays.
void ClearInputs(BattleWorld* battle);

// While the round call runs: the button lines (A..D, pause, spare, B+C) of
// both fighters read as released. Directions stay.
void ClearButtonsDuringCall(BattleWorld* battle);

// Once the round is decided: ClearInputs.
void ClearInputsAfterDecision(BattleWorld* battle);
