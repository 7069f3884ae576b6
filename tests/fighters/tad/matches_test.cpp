// Computer tad against computer ran and against itself, whole matches
// through the fight frame with fixed seeds: every match is decided, no state
// outlasts what a state can last, tad's objects free their slots, and the
// same seed gives the same world at every frame.

#include "fighters/match_fixture.h"
#include "tad_fixture.h"

namespace {

using namespace match_test;

// The roulette has no time limit: the computer stops it by chance, one time
// in 450 a frame at difficulty 0, and the rules that tap C near by more
// often; 2000 frames leave a wide margin. tad's kinds run from 281 to 314:
// a barrage's 48 shots may all be out while the rising barrage's 24 and the
// three summons are, and nothing more.
constexpr MatchLimits TAD = {.longest_state = 2000,
                             .match_frames = CLOCKED_MATCH_FRAMES,
                             .own_objects = 48 + 24 + 3 + 3,
                             .own_kind_first = TAD_OBJ_SUMMON_WEAK,
                             .own_kind_last = TAD_OBJ_LAST};

struct MatchCase {
    int32_t opponent;
    uint8_t difficulty;
};

class TadMatchesAt : public ::testing::TestWithParam<MatchCase> {};

TEST_P(TadMatchesAt, ThreeMatchesAreDecided) {
    const MatchCase c = GetParam();
    for (uint32_t match = 1; match <= 3; ++match) {
        const uint32_t seed = match * 211 + (uint32_t)c.opponent * 17 + (uint32_t)c.difficulty;
        ExpectDecided(ClockedMatch(FIGHTER_TAD, c.opponent, c.difficulty, seed), TAD);
    }
}

INSTANTIATE_TEST_SUITE_P(RanAndTad, TadMatchesAt,
                         ::testing::Values(MatchCase{FIGHTER_RAN, 0}, MatchCase{FIGHTER_RAN, 1},
                                           MatchCase{FIGHTER_RAN, 2}, MatchCase{FIGHTER_TAD, 0},
                                           MatchCase{FIGHTER_TAD, 1}, MatchCase{FIGHTER_TAD, 2}));

TEST(TadMatches, SameSeedSameWorldAtEveryFrame) {
    ExpectDecidedTwiceAlike(ClockedMatch(FIGHTER_TAD, FIGHTER_TAD, 2, 9211), TAD);
}

}  // namespace
