// ray's box table: the generic frames for ray itself, and for its objects
// boxes the size of their pictures around the object's own point: the heal's
// ring (309..316), and the released object lying (331) and flying (506..509,
// 524..527, 544..547, 642..653).
#include "tools/placeholder/ray_data.h"

#include "fighters/roster.h"
#include "tools/placeholder/battle_data.h"

namespace {

constexpr FrameRange HEAL_FRAMES[] = {{309, 316}};
// clang-format off
constexpr FrameRange RELEASED_FRAMES[] = {
    {331, 331},  // lying where it landed
    {506, 509},  // the jump tosses
    {524, 527},  // the strong jump toss, and the drops
    {544, 547},  // the EX jump toss
    {642, 653},  // the ground tosses and the lob
};
// clang-format on

BoxFrame RayBoxFrame(int32_t frame) {
    if (InFrameRanges(frame, HEAL_FRAMES)) return ObjectBoxFrame(40, 40);
    if (InFrameRanges(frame, RELEASED_FRAMES)) return ObjectBoxFrame(30, 30);
    return PlaceholderBoxFrame(20);
}

}  // namespace

bool WriteRayData(const std::string& root) { return WriteFighterBoxTable(root, FIGHTER_RAY, RayBoxFrame); }
