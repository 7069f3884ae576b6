#pragma once
// Box geometry shared by every collision test: push-apart, throws, hits,
// clashes and objects.

#include <cstdint>

#include "engine/battle.h"

// The box frame `index` of `owner`'s table. Any index outside the table (an
// object's -1 before its updater gives it boxes, a damaged pose number) and a
// missing owner give an all-empty frame, so callers never index past the table.
const BoxFrame* GetBoxFrame(const Fighter* owner, int32_t index);

// A fighter's current box frame.
const BoxFrame* GetFighterBoxFrame(const Fighter* fighter);

// An object's current box frame: the frame `box_frame` of the fighter on its
// `owner_slot` side.
const BoxFrame* GetObjectBoxFrame(const BattleWorld* world, const GameObject* object);

// Screen centre of a box in whole pixels: the owner's position / 10 plus twice
// the offset (sprites are drawn double size), x mirrored by facing or direction.
int32_t BoxCentreX(int16_t pos_x, const Box* box, int8_t facing);
int32_t BoxCentreY(int16_t pos_y, const Box* box);

// True when half the centre distance (truncated, so in sprite pixels) is at
// most the sum of the half extents on both axes; touching edges overlap.
bool BoxesOverlap(int32_t cx1, int32_t cy1, const Box* b1, int32_t cx2, int32_t cy2, const Box* b2);

// Box b1 of an owner at (x1, y1) facing f1 against b2 of an owner at (x2, y2)
// facing f2.
bool PlacedBoxesOverlap(int16_t x1, int16_t y1, int8_t f1, const Box* b1, int16_t x2, int16_t y2, int8_t f2,
                        const Box* b2);

// Present boxes have both half extents above 0.
bool IsBoxPresent(const Box* box);

// A box frame where it stands: its owner's position and facing (an object's
// direction).
struct PlacedFrame {
    const BoxFrame* frame;
    int16_t x;
    int16_t y;
    int8_t facing;
};

PlacedFrame PlaceFighterFrame(const Fighter* fighter);
PlacedFrame PlaceObjectFrame(const BattleWorld* world, const GameObject* object);

// The first pair of boxes, i of a's boxes a_first..a_first + 3 (outer) and j
// of b's boxes b_first..b_first + 3 (inner), that are both present and
// overlap. With `auto_hit` absent boxes take part and every pair touches.
bool FindTouchingBoxes(const PlacedFrame& a, int32_t a_first, const PlacedFrame& b, int32_t b_first, bool auto_hit,
                       int32_t* i, int32_t* j);

// Boxes first..first + 3 of a placed frame with their screen centres worked
// out once, for passes that test one frame against many others. Absent boxes
// are left out; `left`..`bottom` bound what is kept (centre +- twice the half
// extent) so far-apart frames are told apart without looking at each box.
struct PlacedBoxes {
    int32_t count;
    const Box* box[4];
    int32_t cx[4];
    int32_t cy[4];
    int32_t left;
    int32_t right;
    int32_t top;
    int32_t bottom;
};

// Calls of PlaceBoxes since the start of the run; only read by tests that
// bound how much work a pass does per object.
extern int64_t BoxPlacementCount;

PlacedBoxes PlaceBoxes(const PlacedFrame& frame, int32_t first);

// True when some box of a and some box of b overlap (box overlap rule).
// Inline: passes call it for every pair of sides, and most pairs are ruled
// out by their bounds alone.
inline bool PlacedBoxesTouch(const PlacedBoxes& a, const PlacedBoxes& b) {
    if (a.count == 0 || b.count == 0) return false;
    // Two boxes overlap on an axis when their centres are at most twice the
    // summed half extents plus one apart (the halving truncates), so bounds
    // further apart than one pixel rule out every pair.
    if (a.left > b.right + 1 || b.left > a.right + 1) return false;
    if (a.top > b.bottom + 1 || b.top > a.bottom + 1) return false;
    for (int32_t i = 0; i < a.count; ++i) {
        for (int32_t j = 0; j < b.count; ++j) {
            if (BoxesOverlap(a.cx[i], a.cy[i], a.box[i], b.cx[j], b.cy[j], b.box[j])) return true;
        }
    }
    return false;
}
