// tig's box table: the generic frames for tig itself, and for its objects
// (the bursts 391..397, 408..414 and 439..445, the shot 431..438, the orbs
// 452..459 and 465..469, the gliding shot 477..481, the super's blast
// 508..514) an attack and a clash box around the object's own point.
#include "tools/placeholder/tig_data.h"

#include <vector>

#include "battle/battle_load.h"
#include "battle/services.h"
#include "fighters/roster.h"
#include "tools/placeholder/battle_data.h"

namespace {

constexpr FrameRange OBJECT_FRAMES[] = {{391, 397}, {408, 414}, {431, 445}, {452, 459},
                                        {465, 469}, {477, 481}, {508, 514}};

BoxFrame TigBoxFrame(int32_t frame) {
    return InFrameRanges(frame, OBJECT_FRAMES) ? ObjectStrikeBoxFrame() : PlaceholderBoxFrame(20);
}

}  // namespace

bool WriteTigData(const std::string& root) {
    return WriteFighterBoxTable(root, FIGHTER_TIG, TigBoxFrame);
}
