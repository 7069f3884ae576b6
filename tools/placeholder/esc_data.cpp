// esc's box table: the generic frames for esc itself, and for its objects
// (the shots and their ends, the supers' burst) an attack and a clash box
// around the object's own point.
#include "tools/placeholder/esc_data.h"

#include "fighters/roster.h"
#include "tools/placeholder/battle_data.h"

namespace {

// clang-format off
constexpr FrameRange OBJECT_FRAMES[] = {
    {349, 352},  // the shots, and their end
    {564, 569},  // the burst
};
// clang-format on

BoxFrame EscBoxFrame(int32_t frame) {
    return InFrameRanges(frame, OBJECT_FRAMES) ? ObjectStrikeBoxFrame() : PlaceholderBoxFrame(20);
}

}  // namespace

bool WriteEscData(const std::string& root) {
    return WriteFighterBoxTable(root, FIGHTER_ESC, EscBoxFrame);
}
