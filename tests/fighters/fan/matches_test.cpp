// Computer fan against computer ran and against itself, whole matches
// through the fight frame with fixed seeds: every match is decided, no state
// outlasts what a state can last, fan's objects free their slots, and the
// same seed gives the same world at every frame.

#include "fan_fixture.h"
#include "fighters/match_fixture.h"

namespace {

using namespace match_test;

// fan's longest state is the super, the 104-frame rush or the rush to its
// catch and a finish of 37 frames at most, counted without its freezes; ran's
// states with a flash's freeze inside stay under 400 as well. fan's own kinds
// run from 101 to 140: the eight orbiting sparks, the EX shot's four and a
// chain come to less than 30 on a side, and slots that were never freed
// would pile up past it.
constexpr MatchLimits FAN = {.longest_state = 400,
                             .match_frames = CLOCKED_MATCH_FRAMES,
                             .own_objects = 30,
                             .own_kind_first = FAN_OBJ_SPARKLE,
                             .own_kind_last = FAN_OBJ_EX_AIR_BLAST};

// Three matches against each opponent at each difficulty, one test each so
// they run side by side.
struct MatchCase {
    int32_t opponent;
    uint8_t difficulty;
};

class FanMatchesAt : public ::testing::TestWithParam<MatchCase> {};

TEST_P(FanMatchesAt, ThreeMatchesAreDecided) {
    const MatchCase c = GetParam();
    for (uint32_t match = 1; match <= 3; ++match) {
        const uint32_t seed = match * 173 + (uint32_t)c.opponent * 13 + (uint32_t)c.difficulty;
        ExpectDecided(ClockedMatch(FIGHTER_FAN, c.opponent, c.difficulty, seed), FAN);
    }
}

INSTANTIATE_TEST_SUITE_P(RanAndFan, FanMatchesAt,
                         ::testing::Values(MatchCase{FIGHTER_RAN, 0}, MatchCase{FIGHTER_RAN, 1},
                                           MatchCase{FIGHTER_RAN, 2}, MatchCase{FIGHTER_FAN, 0},
                                           MatchCase{FIGHTER_FAN, 1}, MatchCase{FIGHTER_FAN, 2}));

TEST(FanMatches, SameSeedSameWorldAtEveryFrame) {
    ExpectDecidedTwiceAlike(ClockedMatch(FIGHTER_FAN, FIGHTER_FAN, 2, 7373), FAN);
}

}  // namespace
