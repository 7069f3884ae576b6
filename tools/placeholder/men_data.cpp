// men's box table: the generic frames for men itself, and for its objects
// (the shots, the EX shot's stages and wind-ups, the air shots) an attack and
// a clash box around the object's own point.
#include "tools/placeholder/men_data.h"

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
    {254, 256},  // weak shot
    {268, 270},  // strong shot, and the second stage after a touch
    {288, 295},  // EX shot: first stage, wind-up, second stage after a miss
    {306, 311},  // air shots
};
// clang-format on

bool IsObjectFrame(int32_t frame) {
    for (const FrameRange& r : OBJECT_FRAMES) {
        if (frame >= r.first && frame <= r.last) return true;
    }
    return false;
}

BoxFrame MenBoxFrame(int32_t frame) {
    if (!IsObjectFrame(frame)) return PlaceholderBoxFrame(20);
    BoxFrame f{};
    f.boxes[1] = Box{0, 0, 24, 20};  // attack
    f.boxes[9] = Box{0, 0, 20, 16};  // clash
    return f;
}

}  // namespace

bool WriteMenData(const std::string& root) {
    std::vector<BoxFrame> frames;
    for (int32_t k = 0; k < BoxFrameCountTable[FIGHTER_MEN]; ++k) frames.push_back(MenBoxFrame(k));
    return WritePlaceholderFile(root + "/" + FighterFileTable[FIGHTER_MEN].box_table, BoxTableOf(frames));
}
