// Where each fighter's pictures sit around its origin. The generated picture
// sets draw their figures from this table, so pictures and geometry agree.
#include <array>

#include "battle/draw_world.h"
#include "battle/ran_sprites.h"

namespace {

// ran's set runs to 420 entries, the last picture being sprite 348.
constexpr int32_t FIGHTER_SPRITES = 420;
constexpr int32_t LAST_PICTURE = 348;

// ran's standing sprite 0 and the tall sprite 5; every set places its
// pictures on these two canvases until its own picture set arrives.
constexpr SpriteGeometry STANDING = {128, 128, -68, -118};
constexpr SpriteGeometry TALL = {128, 256, -68, -188};
constexpr SpriteGeometry NO_PICTURE = {0, 0, 0, 0};

constexpr std::array<SpriteGeometry, FIGHTER_SPRITES> MakeFighterSprites() {
    std::array<SpriteGeometry, FIGHTER_SPRITES> sprites{};
    for (int32_t s = 0; s < FIGHTER_SPRITES; ++s) {
        if (s > LAST_PICTURE) sprites[s] = NO_PICTURE;
        else sprites[s] = s % 10 == 5 ? TALL : STANDING;
    }
    return sprites;
}

constexpr std::array<SpriteGeometry, FIGHTER_SPRITES> kFighterSprites = MakeFighterSprites();
static_assert(kFighterSprites[0].width == 128 && kFighterSprites[0].y_offset == -118);
static_assert(kFighterSprites[5].height == 256 && kFighterSprites[5].y_offset == -188);

constexpr SpriteGeometrySet FIGHTER_SET = {kFighterSprites.data(), FIGHTER_SPRITES};
constexpr SpriteGeometrySet NO_SET = {nullptr, 0};

}  // namespace

// clang-format off
const SpriteGeometrySet SpriteGeometryTable[FIGHTER_IDS] = {
    RanSpriteGeometry,  // ran
    FIGHTER_SET,  // hat
    FIGHTER_SET,  // pat
    FIGHTER_SET,  // see
    FIGHTER_SET,  // ray
    FIGHTER_SET,  // zov
    FIGHTER_SET,  // mar
    FIGHTER_SET,  // shi
    FIGHTER_SET,  // fan
    FIGHTER_SET,  // mik
    FIGHTER_SET,  // men
    FIGHTER_SET,  // han
    FIGHTER_SET,  // sat
    FIGHTER_SET,  // tig
    FIGHTER_SET,  // esc
    FIGHTER_SET,  // mak
    NO_SET,       // qiv: no fighter code
    FIGHTER_SET,  // nal
    FIGHTER_SET,  // dem
    FIGHTER_SET,  // lit
    FIGHTER_SET,  // tad
    NO_SET,       // fna: no fighter code
};
// clang-format on

const SpriteGeometry* FindSpriteGeometry(int32_t fighter_id, int32_t sprite) {
    if (fighter_id < 0 || fighter_id >= FIGHTER_IDS) return nullptr;
    const SpriteGeometrySet* set = &SpriteGeometryTable[fighter_id];
    if (sprite < 0 || sprite >= set->count) return nullptr;
    const SpriteGeometry* g = &set->sprites[sprite];
    return g->width > 0 && g->height > 0 ? g : nullptr;
}
