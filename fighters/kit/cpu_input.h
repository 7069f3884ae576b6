#pragma once
// The words a hand-written computer opponent is written in: the input lines
// as the computer helpers read them (back is away from the opponent, forward
// toward it), and its four ways of giving input.

#include <cstdint>

#include "engine/cpu.h"
#include "shell/input.h"

namespace cpu_input {

constexpr int32_t UP = INPUT_UP;
constexpr int32_t DOWN = INPUT_DOWN;
constexpr int32_t BACK = INPUT_LEFT;
constexpr int32_t FORWARD = INPUT_RIGHT;
constexpr int32_t A = INPUT_A;
constexpr int32_t B = INPUT_B;
constexpr int32_t C = INPUT_C;
constexpr int32_t D = INPUT_D;

// RollCpuChance: about 1 in n, scaled by the difficulty; n 0 always.
inline bool Chance(int32_t n) { return RollCpuChance(n) != 0; }
inline void Hold(Fighter* f, int32_t line) { HoldCpuInput(f, line); }
inline void Tap(Fighter* f, int32_t line) { TapCpuInput(f, line); }
inline void Command(Fighter* f, int32_t command) { TriggerCpuCommand(f, command); }
inline bool OneOf(int32_t state, int32_t a, int32_t b) { return state == a || state == b; }

}  // namespace cpu_input
