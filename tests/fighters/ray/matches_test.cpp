// Computer ray against computer ran and against itself, whole matches through
// the fight frame with a fixed seed: every match is decided, no state outlasts
// what a state can last, ray never has two objects out, and the same seed
// gives the same world at every frame.

#include "fighters/match_fixture.h"
#include "ray_fixture.h"

namespace {

using namespace match_test;
using namespace ray_test;

// The super's hold with its freezes is shorter than 400 frames.
constexpr MatchLimits RAY = {.longest_state = 400,
                             .match_frames = CLOCKED_MATCH_FRAMES,
                             .live_objects = 6,
                             .own_objects = 1,
                             .own_kind_first = RAY_OBJ_JUMP_TOSS_WEAK,
                             .own_kind_last = RAY_OBJ_RESTING};

// Three matches against each opponent at each difficulty, one test each so
// they run side by side.
struct MatchCase {
    int32_t opponent;
    uint8_t difficulty;
};

class RayMatchesAt : public ::testing::TestWithParam<MatchCase> {};

TEST_P(RayMatchesAt, ThreeMatchesAreDecided) {
    const MatchCase c = GetParam();
    for (uint32_t match = 1; match <= 3; ++match) {
        const uint32_t seed = match * 101 + (uint32_t)c.opponent * 7 + (uint32_t)c.difficulty;
        ExpectDecided(ClockedMatch(FIGHTER_RAY, c.opponent, c.difficulty, seed), RAY);
    }
}

INSTANTIATE_TEST_SUITE_P(RanAndRay, RayMatchesAt,
                         ::testing::Values(MatchCase{FIGHTER_RAN, 0}, MatchCase{FIGHTER_RAN, 1},
                                           MatchCase{FIGHTER_RAN, 2}, MatchCase{FIGHTER_RAY, 0},
                                           MatchCase{FIGHTER_RAY, 1}, MatchCase{FIGHTER_RAY, 2}));

TEST(RayMatches, SameSeedSameWorldAtEveryFrame) {
    ExpectDecidedTwiceAlike(ClockedMatch(FIGHTER_RAY, FIGHTER_RAY, 2, 4242), RAY);
}

}  // namespace
