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

struct Range {
    int32_t first;
    int32_t last;
};
constexpr Range SUMMON_FRAMES = {298, 348};
// The shots' frames: 177, 178 (356..359), 179 and the ring's sideways pair
// (368..371), the ring's others (386..394), the anti-air shots (437..440,
// 448..451, 467..475).
constexpr Range SHOT_FRAMES[] = {{356, 359}, {368, 371}, {386, 394}, {437, 440}, {448, 451}, {467, 475}};
constexpr Range EMPTY_FRAMES[] = {{423, 423}, {425, 427}};

bool In(const Range& r, int32_t frame) { return frame >= r.first && frame <= r.last; }

BoxFrame HanBoxFrame(int32_t frame) {
    for (const Range& r : EMPTY_FRAMES) {
        if (In(r, frame)) return BoxFrame{};
    }
    BoxFrame f{};
    f.boxes[1] = Box{0, 0, 24, 20};  // attack
    f.boxes[9] = Box{0, 0, 20, 16};  // clash
    if (In(SUMMON_FRAMES, frame)) {
        f.boxes[5] = Box{0, 0, 28, 28};  // vulnerable
        return f;
    }
    for (const Range& r : SHOT_FRAMES) {
        if (In(r, frame)) return f;
    }
    return PlaceholderBoxFrame(20);
}

bool WriteHanLayoutBoxes(const std::string& root, int32_t id) {
    std::vector<BoxFrame> frames;
    for (int32_t k = 0; k < BoxFrameCountTable[id]; ++k) frames.push_back(HanBoxFrame(k));
    return WritePlaceholderFile(root + "/" + FighterFileTable[id].box_table, BoxTableOf(frames));
}

}  // namespace

bool WriteHanData(const std::string& root) { return WriteHanLayoutBoxes(root, FIGHTER_HAN); }

bool WriteTadData(const std::string& root) { return WriteHanLayoutBoxes(root, FIGHTER_TAD); }
