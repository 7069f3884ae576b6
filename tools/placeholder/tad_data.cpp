// tad's box table: the generic frames for tad itself, and for its objects
// around the object's own point: the summons an attack box and a box that
// fighters' attacks strike, the shots an attack and a clash box; the broken
// summons, the bursts and the super's pictures have no box at all.
#include "tools/placeholder/tad_data.h"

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
constexpr FrameRange SUMMON_FRAMES[] = {
    {298, 317},  // weak and strong summons
    {320, 348},  // EX summon
};
constexpr FrameRange SHOT_FRAMES[] = {
    {356, 359}, {368, 371}, {386, 394},  // shots and the EX ring
    {437, 440}, {467, 475},              // rising shots
};
constexpr FrameRange EMPTY_FRAMES[] = {
    {423, 423}, {425, 427},  // bursts and the super's pictures; broken summons
};
// clang-format on

template <size_t N>
bool In(const FrameRange (&ranges)[N], int32_t frame) {
    for (const FrameRange& r : ranges) {
        if (frame >= r.first && frame <= r.last) return true;
    }
    return false;
}

BoxFrame TadBoxFrame(int32_t frame) {
    BoxFrame f{};
    if (In(EMPTY_FRAMES, frame)) return f;
    if (In(SUMMON_FRAMES, frame)) {
        f.boxes[1] = Box{0, 0, 32, 32};  // attack
        f.boxes[5] = Box{0, 0, 32, 32};  // struck by fighters
        return f;
    }
    if (!In(SHOT_FRAMES, frame)) return PlaceholderBoxFrame(20);
    f.boxes[1] = Box{0, 0, 24, 20};  // attack
    f.boxes[9] = Box{0, 0, 20, 16};  // clash
    return f;
}

}  // namespace

bool WriteTadData(const std::string& root) {
    std::vector<BoxFrame> frames;
    for (int32_t k = 0; k < BoxFrameCountTable[FIGHTER_TAD]; ++k) frames.push_back(TadBoxFrame(k));
    return WritePlaceholderFile(root + "/" + FighterFileTable[FIGHTER_TAD].box_table, BoxTableOf(frames));
}
