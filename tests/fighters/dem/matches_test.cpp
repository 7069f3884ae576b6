// Computer dem against computer ran and against itself, whole matches
// through the fight frame with fixed seeds: every match is decided, no state
// outlasts what a state can last, dem's figures, giant, charges, orbs and
// blasts free their slots, and the same seed gives the same world at every frame.

#include "dem_fixture.h"
#include "fighters/match_fixture.h"

namespace {

using namespace match_test;

// dem's longest state that does not loop is the intro, 210 frames; an air
// rising strike holds until it lands. dem's kinds run from 262 to 270: a
// figure, the giant, three charges, twelve orbs with their flashes and two
// blasts stay under 30 on a side; slots that were never freed pile up past it.
constexpr MatchLimits DEM = {.longest_state = 400,
                             .match_frames = CLOCKED_MATCH_FRAMES,
                             .own_objects = 30,
                             .own_kind_first = DEM_OBJ_FIGURE_WEAK,
                             .own_kind_last = DEM_OBJ_BLAST_SUPER};

struct MatchCase {
    int32_t opponent;
    uint8_t difficulty;
};

class DemMatchesAt : public ::testing::TestWithParam<MatchCase> {};

TEST_P(DemMatchesAt, ThreeMatchesAreDecided) {
    const MatchCase c = GetParam();
    for (uint32_t match = 1; match <= 3; ++match) {
        const uint32_t seed = match * 193 + (uint32_t)c.opponent * 17 + (uint32_t)c.difficulty;
        ExpectDecided(ClockedMatch(FIGHTER_DEM, c.opponent, c.difficulty, seed), DEM);
    }
}

INSTANTIATE_TEST_SUITE_P(RanAndDem, DemMatchesAt,
                         ::testing::Values(MatchCase{FIGHTER_RAN, 0}, MatchCase{FIGHTER_RAN, 1},
                                           MatchCase{FIGHTER_RAN, 2}, MatchCase{FIGHTER_DEM, 0},
                                           MatchCase{FIGHTER_DEM, 1}, MatchCase{FIGHTER_DEM, 2}));

TEST(DemMatches, SameSeedSameWorldAtEveryFrame) {
    ExpectDecidedTwiceAlike(ClockedMatch(FIGHTER_DEM, FIGHTER_DEM, 2, 7373), DEM);
}

}  // namespace
