#pragma once
// Small pieces shared by the menu scenes: input read from both sides alike,
// phase steps, and images stretched onto screen boxes.
#include <cstdint>

struct GameState;

// A line pressed (or held) this frame on side 0 or side 1.
bool PressedOnEitherSide(const GameState* game, int32_t line);
bool HeldOnEitherSide(const GameState* game, int32_t line);

// Moves to another phase; every phase starts with phase_counter 0.
void GoToPhase(GameState* game, int32_t phase);

// A fade in or out counts between black and clear in this many steps.
constexpr int32_t FADE_BLACK = 25;

// One fade step toward black (up) or toward the picture (down); true on
// the step that reaches the end, where the fade then stays (25 or 0).
bool FadeOutStep(GameState* game);
bool FadeInStep(GameState* game);

// An image stretched onto the inclusive box (x1, y1)-(x2, y2), black
// transparent; the mirrored form flips it left to right.
void DrawImageOnto(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t image);
void DrawImageOntoMirrored(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t image);

// Back to the drawing defaults every pass leaves behind: no blend, no tint.
void ResetDrawState();
