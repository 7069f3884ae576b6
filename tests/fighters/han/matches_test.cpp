// Computer han against computer ran and against itself, whole matches
// through the fight frame with fixed seeds: every match is decided, no state
// outlasts what a state can last, han's objects free their slots and
// latches, and the same seed gives the same world at every frame.

#include "fighters/match_fixture.h"
#include "han_fixture.h"

namespace {

using namespace match_test;

// The roulette has no time limit: the computer stops it by chance, one time
// in 450 a frame at difficulty 0, and the rules that tap C near by more
// often; 2000 frames leave a wide margin. han's kinds run from 171 to 204:
// the EX shot's six rings of eight (each gone within 50 frames) and the EX
// anti-air's shots come to less than 40 on a side.
constexpr MatchLimits HAN = {.longest_state = 2000,
                             .match_frames = CLOCKED_MATCH_FRAMES,
                             .own_objects = 40,
                             .own_kind_first = HAN_OBJ_FIRST,
                             .own_kind_last = HAN_OBJ_LAST};

struct MatchCase {
    int32_t opponent;
    uint8_t difficulty;
};

class HanMatchesAt : public ::testing::TestWithParam<MatchCase> {};

TEST_P(HanMatchesAt, ThreeMatchesAreDecided) {
    const MatchCase c = GetParam();
    for (uint32_t match = 1; match <= 3; ++match) {
        const uint32_t seed = match * 191 + (uint32_t)c.opponent * 17 + (uint32_t)c.difficulty;
        ExpectDecided(ClockedMatch(FIGHTER_HAN, c.opponent, c.difficulty, seed), HAN);
    }
}

INSTANTIATE_TEST_SUITE_P(RanAndHan, HanMatchesAt,
                         ::testing::Values(MatchCase{FIGHTER_RAN, 0}, MatchCase{FIGHTER_RAN, 1},
                                           MatchCase{FIGHTER_RAN, 2}, MatchCase{FIGHTER_HAN, 0},
                                           MatchCase{FIGHTER_HAN, 1}, MatchCase{FIGHTER_HAN, 2}));

TEST(HanMatches, SameSeedSameWorldAtEveryFrame) {
    ExpectDecidedTwiceAlike(ClockedMatch(FIGHTER_HAN, FIGHTER_HAN, 2, 9191), HAN);
}

}  // namespace
