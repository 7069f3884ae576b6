// mak's box table (486 frames): the generic frames for mak itself, and for
// its objects an attack and a clash box around the object's own point: the
// thrown object and the puff (136..139), the dash C shots (205..208), the
// projectiles' bursts (426..434, 443..451, 460..468) and the super's drop
// (481..485), whose boxes are as large as it falls. 307, the figures behind
// mak, has no box at all: they never strike.
#include "tools/placeholder/mak_data.h"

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
    {136, 139},  // thrown object, puff
    {205, 208},  // dash C shots
    {426, 434},  // weak bursts
    {443, 451},  // strong bursts
    {460, 468},  // EX bursts
};
// clang-format on
constexpr FrameRange SUPER_DROP_FRAMES = {481, 485};
constexpr int32_t FIGURE_FRAME = 307;

BoxFrame MakBoxFrame(int32_t frame) {
    if (frame == FIGURE_FRAME) return BoxFrame{};
    if (frame >= SUPER_DROP_FRAMES.first && frame <= SUPER_DROP_FRAMES.last) {
        BoxFrame f{};
        f.boxes[1] = Box{0, 0, 48, 64};  // attack
        f.boxes[9] = Box{0, 0, 40, 56};  // clash
        return f;
    }
    for (const FrameRange& r : OBJECT_FRAMES) {
        if (frame < r.first || frame > r.last) continue;
        BoxFrame f{};
        f.boxes[1] = Box{0, 0, 24, 20};  // attack
        f.boxes[9] = Box{0, 0, 20, 16};  // clash
        return f;
    }
    return PlaceholderBoxFrame(20);
}

}  // namespace

bool WriteMakData(const std::string& root) {
    std::vector<BoxFrame> frames;
    for (int32_t k = 0; k < BoxFrameCountTable[FIGHTER_MAK]; ++k) frames.push_back(MakBoxFrame(k));
    return WritePlaceholderFile(root + "/" + FighterFileTable[FIGHTER_MAK].box_table, BoxTableOf(frames));
}
