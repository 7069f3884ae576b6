// han's box table: the generic frames for han itself, and for its objects an
// attack and a clash box around the object's own point; the summons (box
// frames 298..348) can be struck, so theirs have a vulnerable box too. The
// knocked-out summons' frames (425..427) and the pictures' 423 have no box.
// tad's objects sit on the same box frames, so its table is written alike.
#include "tools/placeholder/han_data.h"

#include <vector>

#include "battle/battle_load.h"
#include "battle/services.h"
#include "fighters/roster.h"
#include "tools/placeholder/battle_data.h"

namespace {

constexpr FrameRange SUMMON_FRAMES = {298, 348};
// The shots' frames: 177, 178 (356..359), 179 and the ring's sideways pair
// (368..371), the ring's others (386..394), the anti-air shots (437..440,
// 448..451, 467..475).
constexpr FrameRange SHOT_FRAMES[] = {{356, 359}, {368, 371}, {386, 394}, {437, 440}, {448, 451}, {467, 475}};
constexpr FrameRange EMPTY_FRAMES[] = {{423, 423}, {425, 427}};

BoxFrame HanBoxFrame(int32_t frame) {
    if (InFrameRanges(frame, EMPTY_FRAMES)) return BoxFrame{};
    if (InFrameRanges(frame, &SUMMON_FRAMES, 1)) {
        BoxFrame f = ObjectStrikeBoxFrame();
        f.boxes[5] = Box{0, 0, 28, 28};  // vulnerable
        return f;
    }
    return InFrameRanges(frame, SHOT_FRAMES) ? ObjectStrikeBoxFrame() : PlaceholderBoxFrame(20);
}

}  // namespace

bool WriteHanData(const std::string& root) { return WriteFighterBoxTable(root, FIGHTER_HAN, HanBoxFrame); }

bool WriteTadData(const std::string& root) { return WriteFighterBoxTable(root, FIGHTER_TAD, HanBoxFrame); }
