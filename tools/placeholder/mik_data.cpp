// mik's and lit's box tables: the generic frames for the fighter itself, and for its objects
// (the shots and their flashes, the scatter's pillars, the super's orb) an
// attack and a clash box around the object's own point; the orb's are as
// large as the orb is drawn at its fullest.
#include "tools/placeholder/mik_data.h"

#include <vector>

#include "battle/battle_load.h"
#include "battle/services.h"
#include "fighters/roster.h"
#include "tools/placeholder/battle_data.h"

namespace {

// clang-format off
constexpr FrameRange OBJECT_FRAMES[] = {
    {310, 321},  // weak shot: flash, projectile
    {332, 341},  // strong shot
    {352, 364},  // EX shot
    {462, 494},  // the three scatters' pillars
};
// clang-format on
constexpr int32_t ORB_FRAME = 563;

BoxFrame MikBoxFrame(int32_t frame) {
    if (frame == ORB_FRAME) return ObjectStrikeBoxFrame(64, 64, 56, 56);
    return InFrameRanges(frame, OBJECT_FRAMES) ? ObjectStrikeBoxFrame() : PlaceholderBoxFrame(20);
}

}  // namespace

// lit's objects use the same box frames as mik's.
bool WriteMikData(const std::string& root) { return WriteFighterBoxTable(root, FIGHTER_MIK, MikBoxFrame); }
bool WriteLitData(const std::string& root) { return WriteFighterBoxTable(root, FIGHTER_LIT, MikBoxFrame); }
