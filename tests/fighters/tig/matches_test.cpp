// Computer tig against computer ran and against itself, whole matches
// through the fight frame with fixed seeds: every match is decided, no state
// outlasts what a state can last (the dive's fall waits for its landing), tig's
// objects free their slots, and the same seed gives the same world at every
// frame.

#include "fighters/match_fixture.h"
#include "tig_fixture.h"

namespace {

using namespace match_test;

// tig's longest state is the super charged twenty times: 9 frames of
// charge a pass and some 130 more, freezes not counted; ran's states with a
// flash's freeze inside stay under 400 as well. tig's own kinds run from 229
// to 236, and it sets out at most three at once (the EX burst's two shots
// and its burst) besides an orb or two: 12 on a side is far above that, so
// slots never freed would pile up past it.
constexpr MatchLimits TIG = {.longest_state = 400,
                             .match_frames = CLOCKED_MATCH_FRAMES,
                             .own_objects = 12,
                             .own_kind_first = TIG_OBJ_BURST_WEAK,
                             .own_kind_last = TIG_OBJ_SUPER};

struct MatchCase {
    int32_t opponent;
    uint8_t difficulty;
};

class TigMatchesAt : public ::testing::TestWithParam<MatchCase> {};

TEST_P(TigMatchesAt, ThreeMatchesAreDecided) {
    const MatchCase c = GetParam();
    for (uint32_t match = 1; match <= 3; ++match) {
        const uint32_t seed = match * 181 + (uint32_t)c.opponent * 17 + (uint32_t)c.difficulty;
        ExpectDecided(ClockedMatch(FIGHTER_TIG, c.opponent, c.difficulty, seed), TIG);
    }
}

INSTANTIATE_TEST_SUITE_P(RanAndTig, TigMatchesAt,
                         ::testing::Values(MatchCase{FIGHTER_RAN, 0}, MatchCase{FIGHTER_RAN, 1},
                                           MatchCase{FIGHTER_RAN, 2}, MatchCase{FIGHTER_TIG, 0},
                                           MatchCase{FIGHTER_TIG, 1}, MatchCase{FIGHTER_TIG, 2}));

TEST(TigMatches, SameSeedSameWorldAtEveryFrame) {
    ExpectDecidedTwiceAlike(ClockedMatch(FIGHTER_TIG, FIGHTER_TIG, 2, 9191), TIG);
}

}  // namespace
