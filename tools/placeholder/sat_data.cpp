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

constexpr FrameRange OBJECT_FRAMES[] = {{177, 177}, {208, 213}, {267, 275}, {336, 337}, {344, 348}, {427, 432},
                                        {443, 448}, {459, 464}, {490, 495}, {499, 500}};
constexpr int32_t EMPTY_FRAME = 501;

BoxFrame SatBoxFrame(int32_t frame) {
    if (frame == EMPTY_FRAME) return BoxFrame{};
    return InFrameRanges(frame, OBJECT_FRAMES) ? ObjectStrikeBoxFrame() : PlaceholderBoxFrame(20);
}

}  // namespace

bool WriteSatData(const std::string& root) {
    return WriteFighterBoxTable(root, FIGHTER_SAT, SatBoxFrame);
}
