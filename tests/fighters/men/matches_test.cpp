// Computer men against computer ran and against itself, whole matches through
// the fight frame with fixed seeds: every match is decided, no state outlasts
// what a state can last, men's objects free their slots, and the same seed
// gives the same world at every frame.

#include "fighters/match_fixture.h"
#include "men_fixture.h"

namespace {

using namespace match_test;

// men's longest state is the super: 28 frames to its flash, then five dives
// of at most 16 frames with a 5-frame contact and a rebound of some 20 frames
// after each, counted without its freezes. men's own kinds run from 152 to
// 170: one shot of each kind is out at a time, with the EX shot's stages and
// the vanishing shapes a side keeps well under 12; slots that were never
// freed would pile up past it.
constexpr MatchLimits MEN = {.longest_state = 400,
                             .match_frames = CLOCKED_MATCH_FRAMES,
                             .own_objects = 12,
                             .own_kind_first = MEN_OBJ_SHOT_WEAK,
                             .own_kind_last = MEN_OBJ_AIR_SHOT_EX_BURST};

// Three matches against each opponent at each difficulty, one test each so
// they run side by side.
struct MatchCase {
    int32_t opponent;
    uint8_t difficulty;
};

class MenMatchesAt : public ::testing::TestWithParam<MatchCase> {};

TEST_P(MenMatchesAt, ThreeMatchesAreDecided) {
    const MatchCase c = GetParam();
    for (uint32_t match = 1; match <= 3; ++match) {
        const uint32_t seed = match * 191 + (uint32_t)c.opponent * 17 + (uint32_t)c.difficulty;
        ExpectDecided(ClockedMatch(FIGHTER_MEN, c.opponent, c.difficulty, seed), MEN);
    }
}

INSTANTIATE_TEST_SUITE_P(RanAndMen, MenMatchesAt,
                         ::testing::Values(MatchCase{FIGHTER_RAN, 0}, MatchCase{FIGHTER_RAN, 1},
                                           MatchCase{FIGHTER_RAN, 2}, MatchCase{FIGHTER_MEN, 0},
                                           MatchCase{FIGHTER_MEN, 1}, MatchCase{FIGHTER_MEN, 2}));

TEST(MenMatches, SameSeedSameWorldAtEveryFrame) {
    ExpectDecidedTwiceAlike(ClockedMatch(FIGHTER_MEN, FIGHTER_MEN, 2, 7171), MEN);
}

}  // namespace
