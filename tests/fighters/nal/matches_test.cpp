// Computer nal against computer ran and against itself, whole matches
// through the fight frame with fixed seeds: every match is decided, no state
// outlasts what a state can last (the special commands the computer raises
// start nothing that could hold nal), nal's dust and flashes free their
// slots, and the same seed gives the same world at every frame.

#include "fighters/match_fixture.h"
#include "nal_fixture.h"

namespace {

using namespace match_test;

// nal's longest state that does not loop is the heal, 170 frames; ran's
// states with a flash's freeze inside stay under 400. nal's kinds run from
// 251 to 261: a dash lays a dust every third frame for 32 frames, eleven at
// most, with a flash or two; slots that were never freed would pile up past
// 20.
constexpr MatchLimits NAL = {.longest_state = 400,
                             .match_frames = CLOCKED_MATCH_FRAMES,
                             .own_objects = 20,
                             .own_kind_first = NAL_OBJ_DUST,
                             .own_kind_last = NAL_OBJ_FLASH_FORWARD};

// Three matches against each opponent at each difficulty, one test each so
// they run side by side.
struct MatchCase {
    int32_t opponent;
    uint8_t difficulty;
};

class NalMatchesAt : public ::testing::TestWithParam<MatchCase> {};

TEST_P(NalMatchesAt, ThreeMatchesAreDecided) {
    const MatchCase c = GetParam();
    for (uint32_t match = 1; match <= 3; ++match) {
        const uint32_t seed = match * 191 + (uint32_t)c.opponent * 17 + (uint32_t)c.difficulty;
        ExpectDecided(ClockedMatch(FIGHTER_NAL, c.opponent, c.difficulty, seed), NAL);
    }
}

INSTANTIATE_TEST_SUITE_P(RanAndNal, NalMatchesAt,
                         ::testing::Values(MatchCase{FIGHTER_RAN, 0}, MatchCase{FIGHTER_RAN, 1},
                                           MatchCase{FIGHTER_RAN, 2}, MatchCase{FIGHTER_NAL, 0},
                                           MatchCase{FIGHTER_NAL, 1}, MatchCase{FIGHTER_NAL, 2}));

TEST(NalMatches, SameSeedSameWorldAtEveryFrame) {
    ExpectDecidedTwiceAlike(ClockedMatch(FIGHTER_NAL, FIGHTER_NAL, 2, 7171), NAL);
}

}  // namespace
