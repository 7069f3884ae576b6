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
    if (InFrameRanges(frame, &SUPER_DROP_FRAMES, 1)) return ObjectStrikeBoxFrame(48, 64, 40, 56);
    return InFrameRanges(frame, OBJECT_FRAMES) ? ObjectStrikeBoxFrame() : PlaceholderBoxFrame(20);
}

}  // namespace

bool WriteMakData(const std::string& root) { return WriteFighterBoxTable(root, FIGHTER_MAK, MakBoxFrame); }
