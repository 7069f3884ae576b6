// fan's box table: the generic frames for fan itself, and for its objects
// (box frames 576..660: shots, strikes, blasts and sparks) an attack and a
// clash box around the object's own point; 661, the bursts' and the
// sparkle's, has no box at all.
#include "tools/placeholder/fan_data.h"

#include <vector>

#include "battle/battle_load.h"
#include "battle/services.h"
#include "fighters/roster.h"
#include "tools/placeholder/battle_data.h"

namespace {

constexpr int32_t FIRST_OBJECT_FRAME = 576;
constexpr int32_t LAST_STRIKING_FRAME = 660;
constexpr int32_t EMPTY_FRAME = 661;

BoxFrame FanBoxFrame(int32_t frame) {
    if (frame == EMPTY_FRAME) return BoxFrame{};
    if (frame < FIRST_OBJECT_FRAME || frame > LAST_STRIKING_FRAME) return PlaceholderBoxFrame(20);
    return ObjectStrikeBoxFrame();
}

}  // namespace

bool WriteFanData(const std::string& root) { return WriteFighterBoxTable(root, FIGHTER_FAN, FanBoxFrame); }
