#pragma once
// Keyboard and pad polling into the game state, once per frame-loop pass.
#include <cstdint>

struct GameState;

// Index of every input array of a player slot and of a battle fighter.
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
    INPUT_SPARE = 9,     // tenth configurable button; nothing reads it
    INPUT_FORWARD = 10,  // lines 10..13 are derived in battle, always 0 in a slot
    INPUT_BACK = 11,
    INPUT_NEUTRAL = 12,
    INPUT_BC = 13,
};
constexpr int INPUT_LINE_COUNT = 14;
constexpr int INPUT_CONFIGURABLE_LINES = 10;

// Key codes of F1..F12 for IsKeyDown, by function-key index 0..11.
extern const int32_t FunctionKeyCodes[12];

void PollFunctionKeys(GameState* game);
void PollPads(GameState* game);
