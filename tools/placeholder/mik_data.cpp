// mik's and lit's box tables: the generic frames for the fighter itself, and for its objects
// (the shots and their flashes, the scatter's pillars, the super's orb) an
// attack and a clash box around the object's own point; the orb's are as
// large as the orb is drawn at its fullest.
#include "tools/placeholder/mik_data.h"

#include <vector>

#include "battle/battle_load.h"
#include "battle/services.h"
#include "fighters/roster.h"
#include "tools/placeholder/battle_data.h"

namespace {

struct FrameRange {
    int32_t first;
    int32_t last;
};
// clang-format off
constexpr FrameRange OBJECT_FRAMES[] = {
    {310, 321},  // weak shot: flash, projectile
    {332, 341},  // strong shot
    {352, 364},  // EX shot
    {462, 494},  // the three scatters' pillars
};
// clang-format on
constexpr int32_t ORB_FRAME = 563;

bool IsObjectFrame(int32_t frame) {
    for (const FrameRange& r : OBJECT_FRAMES) {
        if (frame >= r.first && frame <= r.last) return true;
    }
    return false;
}

BoxFrame MikBoxFrame(int32_t frame) {
    BoxFrame f{};
    if (frame == ORB_FRAME) {
        f.boxes[1] = Box{0, 0, 64, 64};  // attack
        f.boxes[9] = Box{0, 0, 56, 56};  // clash
        return f;
    }
    if (!IsObjectFrame(frame)) return PlaceholderBoxFrame(20);
    f.boxes[1] = Box{0, 0, 24, 20};
    f.boxes[9] = Box{0, 0, 20, 16};
    return f;
}

// lit's objects use the same box frames as mik's.
bool WriteShotLungeBoxTable(const std::string& root, int32_t id) {
    std::vector<BoxFrame> frames;
    for (int32_t k = 0; k < BoxFrameCountTable[id]; ++k) frames.push_back(MikBoxFrame(k));
    return WritePlaceholderFile(root + "/" + FighterFileTable[id].box_table, BoxTableOf(frames));
}

}  // namespace

bool WriteMikData(const std::string& root) { return WriteShotLungeBoxTable(root, FIGHTER_MIK); }
bool WriteLitData(const std::string& root) { return WriteShotLungeBoxTable(root, FIGHTER_LIT); }
