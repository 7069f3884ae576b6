#pragma once
// What every front-end menu shares: input read alike from both player slots,
// cursor rings, and the darkening box and highlight marks drawn over pages.

#include <cstdint>

#include "shell/game_state.h"
#include "shell/input.h"

// The line went down this frame on side 0 or side 1.
inline bool MenuPressed(const GameState* game, int32_t line) {
    return game->players[0].pressed[line] != 0 || game->players[1].pressed[line] != 0;
}
inline bool MenuConfirmPressed(const GameState* game) {
    return MenuPressed(game, INPUT_A) || MenuPressed(game, INPUT_C);
}
inline bool MenuBackPressed(const GameState* game) { return MenuPressed(game, INPUT_B) || MenuPressed(game, INPUT_D); }

// value + step on a ring of count entries (0..count-1), |step| < count.
inline int32_t StepInRing(int32_t value, int32_t step, int32_t count) { return (value + step + count) % count; }

// A filled black box at half opacity: the backing of a page's panels.
void DrawDarkBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// A filled box of one colour blended at 128 over what is drawn (blend kind
// as SetBlendKind takes it): the cursor marks.
void DrawMarkBox(int32_t blend, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t r, int32_t g, int32_t b);
// The usual cursor mark: pure red added at half strength.
void DrawRedMark(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
