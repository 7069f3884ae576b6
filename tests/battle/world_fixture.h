#pragma once
// A world to draw: ran on side 0 and hat on side 1 at their round start,
// facing each other on the floor, camera at 0, 0, no sprite declared. Each
// side's pictures 0..9 and its cut-in portrait are small images made in
// memory whose handles tell side and sprite apart; the portrait is 512
// pixels wide and its colour gives its column, so a test reads off the back
// buffer where and which way round it was drawn. Recording is that of
// effects_recorder.h.
#include <functional>
#include <vector>

#include "battle/draw_world.h"
#include "battle/effects_recorder.h"
#include "shell/game_state.h"

constexpr int32_t WORLD_PICTURES = 10;  // sprites 0..9 have pictures
constexpr int32_t PORTRAIT_W = 512;
constexpr int32_t PORTRAIT_H = 8;

class WorldDraw : public EffectsTest {
protected:
    void SetUp() override;

    static Fighter* Side(int side) { return &Battle.fighters[side]; }
    // Puts a side's fighter at (x, y) showing `sprite`.
    static Fighter* Pose(int side, int32_t sprite, int16_t x, int16_t y, int8_t facing);
    // The kit handle of picture `sprite` of a side's set.
    static int32_t Picture(int side, int32_t sprite) { return Battle.fighters[side].images[sprite]; }
    // The quads one call draws.
    static std::vector<DrawnQuad> Drawn(const std::function<void()>& draw);
    // The portrait column whose colour is at screen pixel (x, y), or -1 for
    // any other colour.
    static int32_t PortraitColumnAt(int x, int y);
};

// Corners of a drawn quad as one string, for readable failures:
// "(x0, y0) (x1, y1) (x2, y2) (x3, y3)".
std::string CornersOf(const DrawnQuad& q);
