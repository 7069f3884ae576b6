/*
 * Looks up box frames with bounds checks, turns box offsets into screen centres and tests
 * overlaps. FindTouchingBoxes tests pairs one at a time, while PlaceBoxes works out centres and
 * bounds once for passes that test one frame against many. Failed lookups all share one zeroed
 * frame whose boxes are absent.
 */
#include "engine/boxes.h"

namespace {

// Value-initialised, so every box has zero half extents and IsBoxPresent rejects it.
const BoxFrame kEmptyBoxFrame{};

int32_t AbsDiff(int32_t a, int32_t b) {
    int32_t d = a - b;
    return d < 0 ? -d : d;
}

}  // namespace

const BoxFrame* GetBoxFrame(const Fighter* owner, int32_t index) {
    if (owner == nullptr || index < 0 || index >= BOX_FRAMES) return &kEmptyBoxFrame;
    return &owner->box_frames[index];
}

const BoxFrame* GetFighterBoxFrame(const Fighter* fighter) { return GetBoxFrame(fighter, fighter->box_frame); }

const BoxFrame* GetObjectBoxFrame(const BattleWorld* world, const GameObject* object) {
    // An owner_slot above 1 gives the empty frame instead of indexing past the two fighters.
    if (object->owner_slot > 1) return &kEmptyBoxFrame;
    return GetBoxFrame(&world->fighters[object->owner_slot], object->box_frame);
}

// Example: pos_x 1234 and box x 5 facing -1 give 123 - 10 = 113. The division truncates the
// tenths.
int32_t BoxCentreX(int16_t pos_x, const Box* box, int8_t facing) { return pos_x / 10 + 2 * box->x * facing; }

int32_t BoxCentreY(int16_t pos_y, const Box* box) { return pos_y / 10 + 2 * box->y; }

bool BoxesOverlap(int32_t cx1, int32_t cy1, const Box* b1, int32_t cx2, int32_t cy2, const Box* b2) {
    // Example: centres 100 and 111 give 11 / 2 = 5. Half widths 2 and 3 sum to 5, so x does not
    // rule the pair out.
    if (AbsDiff(cx1, cx2) / 2 > b1->half_width + b2->half_width) return false;
    return AbsDiff(cy1, cy2) / 2 <= b1->half_height + b2->half_height;
}

bool PlacedBoxesOverlap(int16_t x1, int16_t y1, int8_t f1, const Box* b1, int16_t x2, int16_t y2, int8_t f2,
                        const Box* b2) {
    return BoxesOverlap(BoxCentreX(x1, b1, f1), BoxCentreY(y1, b1), b1, BoxCentreX(x2, b2, f2), BoxCentreY(y2, b2), b2);
}

bool IsBoxPresent(const Box* box) { return box->half_width > 0 && box->half_height > 0; }

PlacedFrame PlaceFighterFrame(const Fighter* fighter) {
    return PlacedFrame{GetFighterBoxFrame(fighter), fighter->pos_x, fighter->pos_y, fighter->facing};
}

PlacedFrame PlaceObjectFrame(const BattleWorld* world, const GameObject* object) {
    return PlacedFrame{GetObjectBoxFrame(world, object), object->pos_x, object->pos_y, object->direction};
}

bool FindTouchingBoxes(const PlacedFrame& a, int32_t a_first, const PlacedFrame& b, int32_t b_first, bool auto_hit,
                       int32_t* i, int32_t* j) {
    // Boxes of a form the outer loop, so the pair returned is the first in a-then-b order. With
    // auto_hit set, that pair is always (a_first, b_first).
    for (int32_t bi = a_first; bi < a_first + 4; ++bi) {
        const Box* ab = &a.frame->boxes[bi];
        if (!auto_hit && !IsBoxPresent(ab)) continue;
        for (int32_t bj = b_first; bj < b_first + 4; ++bj) {
            const Box* bb = &b.frame->boxes[bj];
            if (!auto_hit && !IsBoxPresent(bb)) continue;
            if (!auto_hit && !PlacedBoxesOverlap(a.x, a.y, a.facing, ab, b.x, b.y, b.facing, bb)) continue;
            *i = bi;
            *j = bj;
            return true;
        }
    }
    return false;
}

int64_t BoxPlacementCount = 0;

PlacedBoxes PlaceBoxes(const PlacedFrame& frame, int32_t first) {
    ++BoxPlacementCount;
    PlacedBoxes placed{};
    for (int32_t i = first; i < first + 4; ++i) {
        const Box* b = &frame.frame->boxes[i];
        if (!IsBoxPresent(b)) continue;
        // The count grows only for present boxes, so the box and centre arrays stay packed from
        // index 0. The n == 0 tests let the first kept box set the bounds.
        int32_t n = placed.count++;
        placed.box[n] = b;
        placed.cx[n] = BoxCentreX(frame.x, b, frame.facing);
        placed.cy[n] = BoxCentreY(frame.y, b);
        int32_t left = placed.cx[n] - 2 * b->half_width;
        int32_t right = placed.cx[n] + 2 * b->half_width;
        int32_t top = placed.cy[n] - 2 * b->half_height;
        int32_t bottom = placed.cy[n] + 2 * b->half_height;
        // Bounds stay at zero when no box is present; PlacedBoxesTouch checks count before reading
        // them.
        if (n == 0 || left < placed.left) placed.left = left;
        if (n == 0 || right > placed.right) placed.right = right;
        if (n == 0 || top < placed.top) placed.top = top;
        if (n == 0 || bottom > placed.bottom) placed.bottom = bottom;
    }
    return placed;
}
