#include "frontend/menu.h"

#include "shell/draw.h"
#include "shell/game_state.h"

bool PressedOnEitherSide(const GameState* game, int32_t line) {
    return game->players[0].pressed[line] == 1 || game->players[1].pressed[line] == 1;
}

bool HeldOnEitherSide(const GameState* game, int32_t line) {
    return game->players[0].held[line] == 1 || game->players[1].held[line] == 1;
}

void GoToPhase(GameState* game, int32_t phase) {
    game->phase = phase;
    game->phase_counter = 0;
}

bool FadeOutStep(GameState* game) {
    game->fade += 1;
    if (game->fade < FADE_BLACK) return false;
    game->fade = FADE_BLACK;
    return true;
}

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
    DrawQuadImage(x2, y1, x1, y1, x1, y2, x2, y2, image, 1);
}

void ResetDrawState() {
    SetBlendKind(BLEND_NONE, 255);
    SetDrawTint(255, 255, 255);
}
