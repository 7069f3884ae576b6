#pragma once
// Input lines of the battle fighters: sampling from the pads or a replay, the
// derived relative lines, and the clears around the round call and decision.

#include "engine/battle.h"
#include "shell/input.h"  // InputLine

// Whether the fighter holds the line this frame, and whether it went down
// this frame: the one test of the input arrays every check and hook uses.
inline bool Held(const Fighter* fighter, int32_t line) { return fighter->held[line] == 1; }
inline bool Pressed(const Fighter* fighter, int32_t line) { return fighter->pressed[line] == 1; }

// Fills the input arrays of every human side from its pad, or from the replay
// buffer while a replay plays back.
void SampleInputs(BattleWorld* battle);

// One fight frame of a human side's lines from this frame's held lines 0..7
// (bit j = line j held, as a replay stores them): held_prev, press edges,
// press timers, hold counts and the derived forward, back, neutral and B+C
// lines of all six arrays.
void ApplyHeldLines(Fighter* fighter, uint8_t held_bits);

// Zeroes held, pressed, both press timers and hold counts of both fighters;
// held_prev stays.
void ClearInputs(BattleWorld* battle);

// While the round call runs: the button lines (A..D, pause, spare, B+C) of
// both fighters read as released. Directions stay.
void ClearButtonsDuringCall(BattleWorld* battle);

// Once the round is decided: ClearInputs.
void ClearInputsAfterDecision(BattleWorld* battle);
