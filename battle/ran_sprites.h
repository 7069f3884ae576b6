#pragma once
// ran's picture set: where each of its pictures sits. The fighter's own
// poses share one canvas; the companion, its flashes and shots and the super's
// bursts have canvases of their own, placed around the object's position.

#include <array>
#include <cstdint>

#include "battle/draw_world.h"

// Sprite numbers of ran's object pictures.
constexpr int32_t RAN_COMPANION_SPRITES_FIRST = 260;  // the companion, 260..288
constexpr int32_t RAN_SHOT_SPRITES_FIRST = 289;       // flashes and shots, 289..323
constexpr int32_t RAN_BURST_SPRITES_FIRST = 324;      // the super's bursts, 324..347
constexpr int32_t RAN_LAST_PICTURE = 348;
constexpr int32_t RAN_CUT_IN_PORTRAIT = 349;  // drawn by the cut-in, not around ran
constexpr int32_t RAN_SPRITES = 420;

namespace ran_sprites {

// The fighter: sprite 0's canvas for most poses, every tenth from sprite 5
// twice as tall, every tenth from sprite 7 with its bottom edge on the origin.
// Fighters without a picture set of their own place their poses the same way.
constexpr SpriteGeometry FIGHTER = {128, 128, -68, -118};
constexpr SpriteGeometry TALL = {128, 256, -68, -188};
constexpr SpriteGeometry ON_ORIGIN = {128, 128, -68, -128};
// The companion stands on its origin; flashes and shots are centred on it;
// a burst rises from the floor at its origin.
constexpr SpriteGeometry COMPANION = {96, 80, -48, -80};
constexpr SpriteGeometry SHOT = {64, 64, -32, -32};
constexpr SpriteGeometry BURST = {128, 192, -64, -192};
constexpr SpriteGeometry NO_PICTURE = {0, 0, 0, 0};

constexpr SpriteGeometry PoseCanvas(int32_t sprite) {
    if (sprite % 10 == 5) return TALL;
    if (sprite % 10 == 7) return ON_ORIGIN;
    return FIGHTER;
}

constexpr std::array<SpriteGeometry, RAN_SPRITES> Make() {
    std::array<SpriteGeometry, RAN_SPRITES> sprites{};
    for (int32_t s = 0; s < RAN_SPRITES; ++s) {
        if (s > RAN_LAST_PICTURE) sprites[s] = NO_PICTURE;
        else if (s >= RAN_BURST_SPRITES_FIRST) sprites[s] = BURST;
        else if (s >= RAN_SHOT_SPRITES_FIRST) sprites[s] = SHOT;
        else if (s >= RAN_COMPANION_SPRITES_FIRST) sprites[s] = COMPANION;
        else sprites[s] = PoseCanvas(s);
    }
    return sprites;
}

inline constexpr std::array<SpriteGeometry, RAN_SPRITES> ROWS = Make();
static_assert(ROWS[0].width == 128 && ROWS[0].y_offset == -118);
static_assert(ROWS[5].height == 256 && ROWS[5].y_offset == -188);
static_assert(ROWS[RAN_LAST_PICTURE].width > 0 && ROWS[RAN_LAST_PICTURE + 1].width == 0);

}  // namespace ran_sprites

inline constexpr SpriteGeometrySet RanSpriteGeometry = {ran_sprites::ROWS.data(), RAN_SPRITES};
