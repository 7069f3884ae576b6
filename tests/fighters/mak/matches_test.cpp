// Computer mak against computer ran and against itself, whole matches
// through the fight frame with fixed seeds: every match is decided, no state
// outlasts what a state can last, mak's objects free their slots, and the
// same seed gives the same world at every frame.

#include "fighters/match_fixture.h"
#include "mak_fixture.h"

namespace {

using namespace match_test;

// mak's longest states are the heal and the EX command throw's whiff (53
// frames besides its freeze), well inside 400. mak's own kinds run from 241
// to 250: the EX projectile's ten bursts, a figure, the super's drop, a
// thrown object, a puff and dash C's shots come to less than 24 on a side,
// and slots that were never freed would pile up past it.
constexpr MatchLimits MAK = {.longest_state = 400,
                             .match_frames = CLOCKED_MATCH_FRAMES,
                             .own_objects = 24,
                             .own_kind_first = MAK_OBJ_PUFF,
                             .own_kind_last = MAK_OBJ_SUPER};

struct MatchCase {
    int32_t opponent;
    uint8_t difficulty;
};

class MakMatchesAt : public ::testing::TestWithParam<MatchCase> {};

TEST_P(MakMatchesAt, ThreeMatchesAreDecided) {
    const MatchCase c = GetParam();
    for (uint32_t match = 1; match <= 3; ++match) {
        const uint32_t seed = match * 193 + (uint32_t)c.opponent * 17 + (uint32_t)c.difficulty;
        ExpectDecided(ClockedMatch(FIGHTER_MAK, c.opponent, c.difficulty, seed), MAK);
    }
}

INSTANTIATE_TEST_SUITE_P(RanAndMak, MakMatchesAt,
                         ::testing::Values(MatchCase{FIGHTER_RAN, 0}, MatchCase{FIGHTER_RAN, 1},
                                           MatchCase{FIGHTER_RAN, 2}, MatchCase{FIGHTER_MAK, 0},
                                           MatchCase{FIGHTER_MAK, 1}, MatchCase{FIGHTER_MAK, 2}));

TEST(MakMatches, SameSeedSameWorldAtEveryFrame) {
    ExpectDecidedTwiceAlike(ClockedMatch(FIGHTER_MAK, FIGHTER_MAK, 2, 9193), MAK);
}

}  // namespace
