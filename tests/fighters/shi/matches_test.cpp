// Computer shi against computer ran and against computer shi, whole matches
// through the fight frame with fixed seeds at each difficulty: every match is
// decided, no fighter stays in a state longer than that state can last, the
// object table never fills with shi's shots, bursts, blasts and barriers, and
// the same seed gives the same world bytes at every frame.

#include "fighters/match_fixture.h"
#include "shi_fixture.h"

namespace {

using namespace match_test;
using namespace shi_test;

// Longer than shi's super (222 frames) and an EX special with its freeze;
// each side's shots, a burst of each strength with its shards, the blasts and
// barriers and the flashes, with room to spare: a leak fills the table.
constexpr MatchLimits SHI = {.longest_state = 400, .match_frames = 20000, .live_objects = 60};

// Rounds start at this life to keep the matches short: two computer shis
// keep their distance and guard most of what comes, and at full life a
// mirror match runs for tens of thousands of frames.
constexpr int16_t START_LIFE = 1000;

class ShiMatches : public ShiFight {
protected:
    // Three matches to one round win against each opponent at one
    // difficulty, each played twice with its seed.
    void PlayMatchesTwice(uint8_t difficulty) {
        struct Set {
            int32_t opponent;
            uint32_t seeds[3];
        };
        // clang-format off
        // Seeds of mirror matches that end within the frame limit: at the
        // higher difficulties two shis guarding everything may never decide.
        const Set sets[3][2] = {
            {{FIGHTER_RAN, {11, 22, 33}}, {FIGHTER_SHI, {44, 66, 55}}},
            {{FIGHTER_RAN, {11, 22, 33}}, {FIGHTER_SHI, {55, 77, 11}}},
            {{FIGHTER_RAN, {11, 22, 33}}, {FIGHTER_SHI, {99, 33, 5}}},
        };
        // clang-format on
        for (const Set& set : sets[difficulty]) {
            for (uint32_t seed : set.seeds) {
                const Match match = {.fighter = FIGHTER_SHI,
                                     .opponent = set.opponent,
                                     .difficulty = difficulty,
                                     .seed = seed,
                                     .start_life = START_LIFE};
                ExpectDecidedTwiceAlike(
                    match, SHI, [](int) {},
                    [&] {
                        for (int32_t s = SHI_BURST_SHOT_WEAK; s <= SHI_SUPER; ++s) {
                            specials_used[s] |= Battle.fighters[0].states_used[s][0];
                        }
                    });
                if (HasFatalFailure()) return;
            }
        }
    }

    uint8_t specials_used[STATE_COUNT] = {};
};

TEST_F(ShiMatches, DifficultyZeroDecidedAndRepeatedByteForByte) { PlayMatchesTwice(0); }
TEST_F(ShiMatches, DifficultyOneDecidedAndRepeatedByteForByte) { PlayMatchesTwice(1); }

TEST_F(ShiMatches, DifficultyTwoDecidedAndRepeatedByteForByte) {
    PlayMatchesTwice(2);
    // The computer reaches for its specials, not only its normals.
    int used = 0;
    for (uint8_t u : specials_used) used += u;
    EXPECT_GE(used, 4);
}

}  // namespace
