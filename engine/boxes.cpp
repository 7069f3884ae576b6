#include "engine/boxes.h"

namespace {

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

const BoxFrame* GetFighterBoxFrame(const Fighter* fighter) {
    return GetBoxFrame(fighter, fighter->box_frame);
}

const BoxFrame* GetObjectBoxFrame(const BattleWorld* world, const GameObject* object) {
    if (object->owner_slot > 1) return &kEmptyBoxFrame;
    return GetBoxFrame(&world->fighters[object->owner_slot], object->box_frame);
}

int32_t BoxCentreX(int16_t pos_x, const Box* box, int8_t facing) {
    return pos_x / 10 + 2 * box->x * facing;
}

int32_t BoxCentreY(int16_t pos_y, const Box* box) {
    return pos_y / 10 + 2 * box->y;
}

bool BoxesOverlap(int32_t cx1, int32_t cy1, const Box* b1, int32_t cx2, int32_t cy2, const Box* b2) {
    if (AbsDiff(cx1, cx2) / 2 > b1->half_width + b2->half_width) return false;
    return AbsDiff(cy1, cy2) / 2 <= b1->half_height + b2->half_height;
}

bool PlacedBoxesOverlap(int16_t x1, int16_t y1, int8_t f1, const Box* b1,
                        int16_t x2, int16_t y2, int8_t f2, const Box* b2) {
    return BoxesOverlap(BoxCentreX(x1, b1, f1), BoxCentreY(y1, b1), b1,
                        BoxCentreX(x2, b2, f2), BoxCentreY(y2, b2), b2);
}

bool IsBoxPresent(const Box* box) {
    return box->half_width > 0 && box->half_height > 0;
}
