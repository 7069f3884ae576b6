#pragma once
// The drawing layer and pad polling the frame loop and the start-up scene
// use. Stand-in declarations until the drawing and input layer headers are
// in; then this file only includes them.
#include <cstdint>

struct GameState;

enum BlendKind : int32_t { BLEND_NONE = 0, BLEND_ALPHA = 1, BLEND_ADD = 2 };

void DrawLineInclusive(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour);
void DrawBoxInclusive(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour, int32_t fill);
void DrawQuadImage(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
                   int32_t y4, int32_t image, int32_t transparent);
void SetBlendKind(int32_t kind, int32_t value);
void SetDrawTint(int32_t r, int32_t g, int32_t b);
uint32_t MakeRgb(int32_t r, int32_t g, int32_t b);

void PollFunctionKeys(GameState* game);
void PollPads(GameState* game);
