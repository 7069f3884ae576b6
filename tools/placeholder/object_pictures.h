#pragma once
// The generated pictures of what fighters put on the field: each object drawn
// as what it is (a shot, a burst, a barrier, a companion...) in its owner's
// colours, centred on the object's point, and each fighter's cut-in portrait.
#include <cstdint>

#include "battle/draw_world.h"
#include "tools/placeholder/placeholder.h"

enum ObjectLook : uint8_t {
    LOOK_ORB,        // a ringed ball: what nothing more is known of
    LOOK_SHOT,       // a bolt flying ahead
    LOOK_BURST,      // a spiked blast
    LOOK_FLASH,      // a four-pointed sparkle: impacts, hit flashes
    LOOK_BARRIER,    // an upright shield
    LOOK_AURA,       // a ring of glow around a point
    LOOK_COMPANION,  // a small four-legged creature
    LOOK_FIGURE,     // a small standing figure
    LOOK_TRAIL,      // streaks left behind a fast move
    LOOK_MARKER,     // a diamond marking a place or a count
    LOOK_PILLAR,     // an upright column
    LOOK_DUST,       // a puff of dust or smoke
};

// The colour indexes objects and portraits are painted with: the owner's
// colours, which the palette rows turn per colour variant.
struct OwnerInks {
    uint8_t outline;
    uint8_t body;
    uint8_t shade;
    uint8_t trim;  // a light tone of the body colour
    uint8_t skin;
};

// What object picture `sprite` of a fighter shows (LOOK_ORB where no range
// names it).
ObjectLook ObjectLookOf(int32_t fighter_id, int32_t sprite);

// Whether a row names `sprite` of the fighter as an object picture.
bool IsObjectPicture(int32_t fighter_id, int32_t sprite);

// The fighter whose own picture set `set` is (the first, where fighters share
// one), or -1.
int32_t FighterOfSet(const SpriteGeometrySet* set);

// An object picture on its canvas, centred on the canvas middle (the
// object's point); `sprite` varies size and turn between a run's pictures.
void DrawObjectPicture(Picture* p, ObjectLook look, int32_t sprite, const OwnerInks& inks);

// An object picture on a canvas whose point (x, y) is off its middle: the
// object centred on the point as far as the canvas allows, and a streak
// reaching on to the canvas's far side (a spark trailing back).
void DrawObjectPictureAround(Picture* p, int x, int y, ObjectLook look, int32_t sprite, const OwnerInks& inks);

// A head and shoulders of the fighter in its colours, looking to the right,
// filling the box at (x, y), w x h pixels.
void DrawBust(Picture* p, int x, int y, int w, int h, int32_t fighter_id, const OwnerInks& inks);

// The cut-in portrait: a large head and shoulders of the fighter in its
// colours with its name (in name_ink, edged in the outline), as two views of
// the band's height on one wide canvas. The battle draws the picture from its
// left edge for a fighter facing right, and mirrored for one facing left, of
// which it shows only the last CUT_IN_VIEW_WIDTH columns; the slide of a
// fighter facing right never reaches them. So the first view looks ahead to
// the right with its name, and the last, seen only mirrored, holds its name
// mirrored: on screen the head looks ahead and the name reads the right way
// on either side.
inline constexpr int CUT_IN_VIEW_WIDTH = 640 - CUT_IN_MIRRORED_X;  // 512
inline constexpr int CUT_IN_FACING_RIGHT_REACH = CUT_IN_SLIDE_FROM - CUT_IN_SLIDE_STEP + 640;  // columns 0..1599
inline constexpr int CUT_IN_PORTRAIT_WIDTH = CUT_IN_FACING_RIGHT_REACH + CUT_IN_VIEW_WIDTH;  // 2112
inline constexpr int CUT_IN_PORTRAIT_HEIGHT = CUT_IN_BAND_BOTTOM - CUT_IN_BAND_TOP + 1;        // 220
Picture CutInPortrait(int32_t fighter_id, const OwnerInks& inks, uint8_t name_ink);
