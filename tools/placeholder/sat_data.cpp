// sat's box table: the generic frames for sat itself, and for its objects
// (the shot 177, the mine 208..213, the bombs 267..275, the homing shots
// 336..348, the delayed bursts 427..432, 443..448 and 459..464, the markers
// 490..495 and the super's wave 499..500) an attack and a clash box around the
// object's own point; 501, the pictures' (trails, burst pictures, the super's
// picture), has no box at all.
#include "tools/placeholder/sat_data.h"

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
constexpr FrameRange OBJECT_FRAMES[] = {{177, 177}, {208, 213}, {267, 275}, {336, 337}, {344, 348}, {427, 432},
                                        {443, 448}, {459, 464}, {490, 495}, {499, 500}};
constexpr int32_t EMPTY_FRAME = 501;

bool IsObjectFrame(int32_t frame) {
    for (const FrameRange& r : OBJECT_FRAMES) {
        if (frame >= r.first && frame <= r.last) return true;
    }
    return false;
}

BoxFrame SatBoxFrame(int32_t frame) {
    if (frame == EMPTY_FRAME) return BoxFrame{};
    if (!IsObjectFrame(frame)) return PlaceholderBoxFrame(20);
    BoxFrame f{};
    f.boxes[1] = Box{0, 0, 24, 20};  // attack
    f.boxes[9] = Box{0, 0, 20, 16};  // clash
    return f;
}

}  // namespace

bool WriteSatData(const std::string& root) {
    std::vector<BoxFrame> frames;
    for (int32_t k = 0; k < BoxFrameCountTable[FIGHTER_SAT]; ++k) frames.push_back(SatBoxFrame(k));
    return WritePlaceholderFile(root + "/" + FighterFileTable[FIGHTER_SAT].box_table, BoxTableOf(frames));
}
