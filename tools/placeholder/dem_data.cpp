// dem's box table: the generic frames for dem itself, and for its objects
// boxes around the object's own point: the figures and the giant can be
// struck (a vulnerable box) and strike ahead; the charges, orbs and their
// flashes strike where they are; the blasts are as large as they are drawn.
#include "tools/placeholder/dem_data.h"

#include <vector>

#include "battle/battle_load.h"
#include "battle/services.h"
#include "fighters/roster.h"
#include "tools/placeholder/battle_data.h"

namespace {

enum DemFrameKind : uint8_t { DEM_OWN, DEM_FIGURE, DEM_GIANT, DEM_SPARK, DEM_BLAST };

struct KindRange {
    int32_t first;
    int32_t last;
    DemFrameKind kind;
};
// clang-format off
constexpr KindRange OBJECT_FRAMES[] = {
    {242, 261, DEM_FIGURE},  // weak figure
    {274, 282, DEM_FIGURE},  // strong figure
    {283, 304, DEM_GIANT},
    {312, 325, DEM_FIGURE},  // EX figure
    {326, 332, DEM_SPARK},   // charges, orbs and their flashes
    {415, 426, DEM_BLAST},   // the EX leap's
    {520, 531, DEM_BLAST},   // the super's
};
// clang-format on

DemFrameKind KindOf(int32_t frame) {
    for (const KindRange& r : OBJECT_FRAMES) {
        if (frame >= r.first && frame <= r.last) return r.kind;
    }
    return DEM_OWN;
}

BoxFrame DemBoxFrame(int32_t frame) {
    BoxFrame f{};
    switch (KindOf(frame)) {
    case DEM_OWN: return PlaceholderBoxFrame(20);
    case DEM_FIGURE:
        f.boxes[1] = Box{24, 0, 28, 24};  // attack, ahead
        f.boxes[5] = Box{0, 0, 24, 40};   // vulnerable
        f.boxes[9] = Box{24, 0, 24, 20};  // clash
        break;
    case DEM_GIANT:
        f.boxes[1] = Box{0, 0, 96, 48};
        f.boxes[5] = Box{0, 0, 64, 96};
        f.boxes[9] = Box{0, 0, 80, 40};
        break;
    case DEM_SPARK: return ObjectStrikeBoxFrame(24, 24, 20, 20);
    case DEM_BLAST: return ObjectStrikeBoxFrame(64, 64, 56, 56);
    }
    return f;
}

}  // namespace

bool WriteDemData(const std::string& root) { return WriteFighterBoxTable(root, FIGHTER_DEM, DemBoxFrame); }
