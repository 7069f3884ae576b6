// see's box table: the generic frames for see itself, and for its objects
// boxes the size of their pictures around the object's own point: the shot
// (437..439) a flat bolt, the bursts (450..465) a round blast, the eruptions
// (466..481) an upright column; 482, the shot's burst's and the super's
// finishing effects', has no box at all.
#include "tools/placeholder/see_data.h"

#include "fighters/roster.h"
#include "tools/placeholder/battle_data.h"

namespace {

constexpr FrameRange SHOT_FRAMES[] = {{437, 439}};
constexpr FrameRange BURST_FRAMES[] = {{450, 465}};
constexpr FrameRange ERUPTION_FRAMES[] = {{466, 481}};
constexpr int32_t EMPTY_FRAME = 482;

BoxFrame SeeBoxFrame(int32_t frame) {
    if (frame == EMPTY_FRAME) return BoxFrame{};
    if (InFrameRanges(frame, SHOT_FRAMES)) return ObjectBoxFrame(32, 16);
    if (InFrameRanges(frame, BURST_FRAMES)) return ObjectBoxFrame(28, 28);
    if (InFrameRanges(frame, ERUPTION_FRAMES)) return ObjectBoxFrame(18, 40);
    return PlaceholderBoxFrame(20);
}

}  // namespace

bool WriteSeeData(const std::string& root) { return WriteFighterBoxTable(root, FIGHTER_SEE, SeeBoxFrame); }
