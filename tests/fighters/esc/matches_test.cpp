// Computer esc against computer ran and against itself, whole matches through
// the fight frame with fixed seeds: every match is decided, no state outlasts
// what a state can last, esc's objects free their slots, and the same seed
// gives the same world at every frame.

#include "fighters/esc/esc_fixture.h"
#include "fighters/match_fixture.h"

namespace {

using namespace match_test;

// esc's longest states are the EX command throw's hold and the supers, which
// fall until they land: well under 400 frames counted without freezes. esc's
// kinds are 237..240: one shot of each kind and one burst at a time, so a
// side keeps four at most; slots never freed would pile up past 12.
constexpr MatchLimits ESC = {.longest_state = 400,
                             .match_frames = CLOCKED_MATCH_FRAMES,
                             .own_objects = 12,
                             .own_kind_first = ESC_OBJ_SHOT_WEAK,
                             .own_kind_last = ESC_OBJ_BURST};

struct MatchCase {
    int32_t opponent;
    uint8_t difficulty;
};

class EscMatchesAt : public ::testing::TestWithParam<MatchCase> {};

TEST_P(EscMatchesAt, ThreeMatchesAreDecided) {
    const MatchCase c = GetParam();
    for (uint32_t match = 1; match <= 3; ++match) {
        const uint32_t seed = match * 193 + (uint32_t)c.opponent * 17 + (uint32_t)c.difficulty;
        ExpectDecided(ClockedMatch(FIGHTER_ESC, c.opponent, c.difficulty, seed), ESC);
    }
}

INSTANTIATE_TEST_SUITE_P(RanAndEsc, EscMatchesAt,
                         ::testing::Values(MatchCase{FIGHTER_RAN, 0}, MatchCase{FIGHTER_RAN, 1},
                                           MatchCase{FIGHTER_RAN, 2}, MatchCase{FIGHTER_ESC, 0},
                                           MatchCase{FIGHTER_ESC, 1}, MatchCase{FIGHTER_ESC, 2}));

TEST(EscMatches, SameSeedSameWorldAtEveryFrame) {
    ExpectDecidedTwiceAlike(ClockedMatch(FIGHTER_ESC, FIGHTER_ESC, 2, 7373), ESC);
}

}  // namespace
