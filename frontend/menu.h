#pragma once
// What every front-end scene shares: input read alike from both player
// slots, cursor rings, phase and fade steps, pictures stretched onto screen
// boxes, and the boxes and marks drawn over pages.
#include <cstdint>

struct GameState;

// ---- input ----
// A line went down (pressed) or is down (held) this frame on side 0 or side 1.
bool PressedOnEitherSide(const GameState* game, int32_t line);
bool HeldOnEitherSide(const GameState* game, int32_t line);
// A or C pressed on either side: the confirm buttons.
bool ConfirmPressed(const GameState* game);
// B or D pressed on either side: the back buttons.
bool BackPressed(const GameState* game);

// value + step on a ring of count entries (0..count-1), |step| < count.
inline int32_t StepInRing(int32_t value, int32_t step, int32_t count) { return (value + step + count) % count; }

// ---- phases and fades ----
// Moves to another phase; every phase starts with phase_counter 0.
void GoToPhase(GameState* game, int32_t phase);

// A fade in or out counts between black and clear in this many steps.
constexpr int32_t FADE_BLACK = 25;

// One fade step toward black (up) or toward the picture (down); true on
// the step that reaches the end, where the fade then stays (25 or 0).
bool FadeOutStep(GameState* game);
bool FadeInStep(GameState* game);

// ---- drawing ----
// An image stretched onto the inclusive box (x1, y1)-(x2, y2), black
// transparent; x1 > x2 lays it on mirrored left to right. The mirrored form
// flips a box given left to right.
void DrawImageOnto(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t image);
void DrawImageOntoMirrored(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t image);

// Blending of the next draws: alpha a (0..255), or opaque.
void SetAlpha(int32_t alpha);
void SetOpaque();
// Back to the drawing defaults every pass leaves behind: no blend, no tint.
void ResetDrawState();

// A filled black box (x1, y1)-(x2, y2), inclusive, at the current blend.
void DrawBlackBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// A filled black box at half opacity: the backing of a page's panels.
void DrawDarkBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// A filled box of one colour blended at 128 over what is drawn (blend kind
// as SetBlendKind takes it): the cursor marks.
void DrawMarkBox(int32_t blend, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t r, int32_t g, int32_t b);
// The usual cursor mark: pure red added at half strength.
void DrawRedMark(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
