// Computer mik against computer ran and against itself, whole matches
// through the fight frame with fixed seeds: every match is decided, no state
// outlasts what a state can last, mik's objects free their slots, and the
// same seed gives the same world at every frame.

#include "fighters/match_fixture.h"
#include "mik_fixture.h"

namespace {

using namespace match_test;

// mik's longest state is the heal, 260 frames; the super's drop loops until
// it lands, well inside 400. mik's own kinds run from 142 to 151: two shots
// with their flashes, five pillars and the orb come to less than 20 on a
// side, and slots that were never freed would pile up past it.
constexpr MatchLimits MIK = {.longest_state = 400,
                             .match_frames = CLOCKED_MATCH_FRAMES,
                             .own_objects = 20,
                             .own_kind_first = MIK_OBJ_SHOT_WEAK_FLASH,
                             .own_kind_last = MIK_OBJ_ORB};

// Three matches against each opponent at each difficulty, one test each so
// they run side by side.
struct MatchCase {
    int32_t opponent;
    uint8_t difficulty;
};

class MikMatchesAt : public ::testing::TestWithParam<MatchCase> {};

TEST_P(MikMatchesAt, ThreeMatchesAreDecided) {
    const MatchCase c = GetParam();
    for (uint32_t match = 1; match <= 3; ++match) {
        const uint32_t seed = match * 191 + (uint32_t)c.opponent * 17 + (uint32_t)c.difficulty;
        ExpectDecided(ClockedMatch(FIGHTER_MIK, c.opponent, c.difficulty, seed), MIK);
    }
}

INSTANTIATE_TEST_SUITE_P(RanAndMik, MikMatchesAt,
                         ::testing::Values(MatchCase{FIGHTER_RAN, 0}, MatchCase{FIGHTER_RAN, 1},
                                           MatchCase{FIGHTER_RAN, 2}, MatchCase{FIGHTER_MIK, 0},
                                           MatchCase{FIGHTER_MIK, 1}, MatchCase{FIGHTER_MIK, 2}));

TEST(MikMatches, SameSeedSameWorldAtEveryFrame) {
    ExpectDecidedTwiceAlike(ClockedMatch(FIGHTER_MIK, FIGHTER_MIK, 2, 9191), MIK);
}

}  // namespace
