// Computer sat against computer ran and against itself, whole matches through
// the fight frame with fixed seeds: every match is decided, no state outlasts
// what a state can last, sat's objects free their slots, and the same seed
// gives the same world at every frame.

#include "fighters/match_fixture.h"
#include "sat_fixture.h"

namespace {

using namespace match_test;

// sat's longest state is the heal, 116 frames; a powered strong volley with
// its repeat is under 100, and the air volleys loop until they land, well
// inside 400. sat's own kinds run from 205 to 228: with every check refusing
// a move while its object is out, a side holds fewer than 40 (the powered EX
// delayed burst's ten, volleys of four or eight with their trails, six
// markers), and slots never freed would pile up past it.
constexpr MatchLimits SAT = {.longest_state = 400,
                             .match_frames = CLOCKED_MATCH_FRAMES,
                             .own_objects = 40,
                             .own_kind_first = SAT_OBJ_SHOT,
                             .own_kind_last = SAT_OBJ_SUPER_WAVE};

struct MatchCase {
    int32_t opponent;
    uint8_t difficulty;
};

class SatMatchesAt : public ::testing::TestWithParam<MatchCase> {};

TEST_P(SatMatchesAt, ThreeMatchesAreDecided) {
    const MatchCase c = GetParam();
    for (uint32_t match = 1; match <= 3; ++match) {
        const uint32_t seed = match * 193 + (uint32_t)c.opponent * 17 + (uint32_t)c.difficulty;
        ExpectDecided(ClockedMatch(FIGHTER_SAT, c.opponent, c.difficulty, seed), SAT);
    }
}

INSTANTIATE_TEST_SUITE_P(RanAndSat, SatMatchesAt,
                         ::testing::Values(MatchCase{FIGHTER_RAN, 0}, MatchCase{FIGHTER_RAN, 1},
                                           MatchCase{FIGHTER_RAN, 2}, MatchCase{FIGHTER_SAT, 0},
                                           MatchCase{FIGHTER_SAT, 1}, MatchCase{FIGHTER_SAT, 2}));

TEST(SatMatches, SameSeedSameWorldAtEveryFrame) {
    ExpectDecidedTwiceAlike(ClockedMatch(FIGHTER_SAT, FIGHTER_SAT, 2, 9393), SAT);
}

}  // namespace
