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

// clang-format off
constexpr FrameRange OBJECT_FRAMES[] = {
    {254, 256},  // weak shot
    {268, 270},  // strong shot, and the second stage after a touch
    {288, 295},  // EX shot: first stage, wind-up, second stage after a miss
    {306, 311},  // air shots
};
// clang-format on

BoxFrame MenBoxFrame(int32_t frame) {
    return InFrameRanges(frame, OBJECT_FRAMES) ? ObjectStrikeBoxFrame() : PlaceholderBoxFrame(20);
}

}  // namespace

bool WriteMenData(const std::string& root) {
    return WriteFighterBoxTable(root, FIGHTER_MEN, MenBoxFrame);
}
