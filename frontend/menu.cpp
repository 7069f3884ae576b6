/*
 * Shared front-end helpers: input tests read both player slots alike, phase changes reset the
 * counter, fades clamp at their ends, and marks set a blend, draw, then drop back to no blend.
 */
#include "frontend/menu.h"

#include "shell/draw.h"
#include "shell/game_state.h"
#include "shell/input.h"

bool PressedOnEitherSide(const GameState* game, int32_t line) {
    return game->players[0].pressed[line] != 0 || game->players[1].pressed[line] != 0;
}

bool HeldOnEitherSide(const GameState* game, int32_t line) {
    return game->players[0].held[line] != 0 || game->players[1].held[line] != 0;
}

bool ConfirmPressed(const GameState* game) {
    return PressedOnEitherSide(game, INPUT_A) || PressedOnEitherSide(game, INPUT_C);
}

bool BackPressed(const GameState* game) {
    return PressedOnEitherSide(game, INPUT_B) || PressedOnEitherSide(game, INPUT_D);
}

void GoToPhase(GameState* game, int32_t phase) {
    game->phase = phase;
    game->phase_counter = 0;
}

// From fade 24 one step reaches 25 and returns true; a fade already past 25 is clamped back to 25
// and also returns true.
bool FadeOutStep(GameState* game) {
    game->fade += 1;
    if (game->fade < FADE_BLACK) return false;
    game->fade = FADE_BLACK;
    return true;
}

// From fade 1 one step reaches 0 and returns true; a negative fade is clamped back to 0.
bool FadeInStep(GameState* game) {
    game->fade -= 1;
    if (game->fade > 0) return false;
    game->fade = 0;
    return true;
}

void DrawImageOnto(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t image) {
    DrawQuadImage(x1, y1, x2, y1, x2, y2, x1, y2, image, 1);
}

void DrawImageOntoMirrored(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t image) {
    // Swapping x1 and x2 hands DrawImageOnto a box with x1 > x2, which lays the image on mirrored.
    DrawImageOnto(x2, y1, x1, y2, image);
}

void SetAlpha(int32_t alpha) { SetBlendKind(BLEND_ALPHA, alpha); }

void SetOpaque() { SetBlendKind(BLEND_NONE, 255); }

void ResetDrawState() {
    SetOpaque();
    SetDrawTint(255, 255, 255);
}

void DrawBlackBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    DrawBoxInclusive(x1, y1, x2, y2, MakeRgb(0, 0, 0), 1);
}

void DrawMarkBox(int32_t blend, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t r, int32_t g, int32_t b) {
    SetBlendKind(blend, 128);
    DrawBoxInclusive(x1, y1, x2, y2, MakeRgb(r, g, b), 1);
    // Dropping back to no blend here keeps the mark's blend from reaching the caller's later
    // draws.
    SetBlendKind(BLEND_NONE, 0);
}

void DrawDarkBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2) { DrawMarkBox(BLEND_ALPHA, x1, y1, x2, y2, 0, 0, 0); }

void DrawRedMark(int32_t x1, int32_t y1, int32_t x2, int32_t y2) { DrawMarkBox(BLEND_ADD, x1, y1, x2, y2, 255, 0, 0); }
