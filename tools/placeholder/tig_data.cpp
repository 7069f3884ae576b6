// tig's box table: the generic frames for tig itself, and for its objects
// (the bursts 391..397, 408..414 and 439..445, the shot 431..438, the orbs
// 452..459 and 465..469, the gliding shot 477..481, the super's blast
// 508..514) an attack and a clash box around the object's own point.
#include "tools/placeholder/tig_data.h"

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
constexpr FrameRange OBJECT_FRAMES[] = {{391, 397}, {408, 414}, {431, 445}, {452, 459},
                                        {465, 469}, {477, 481}, {508, 514}};

bool IsObjectFrame(int32_t frame) {
    for (const FrameRange& r : OBJECT_FRAMES) {
        if (frame >= r.first && frame <= r.last) return true;
    }
    return false;
}

BoxFrame TigBoxFrame(int32_t frame) {
    if (!IsObjectFrame(frame)) return PlaceholderBoxFrame(20);
    BoxFrame f{};
    f.boxes[1] = Box{0, 0, 24, 20};  // attack
    f.boxes[9] = Box{0, 0, 20, 16};  // clash
    return f;
}

}  // namespace

bool WriteTigData(const std::string& root) {
    std::vector<BoxFrame> frames;
    for (int32_t k = 0; k < BoxFrameCountTable[FIGHTER_TIG]; ++k) frames.push_back(TigBoxFrame(k));
    return WritePlaceholderFile(root + "/" + FighterFileTable[FIGHTER_TIG].box_table, BoxTableOf(frames));
}
