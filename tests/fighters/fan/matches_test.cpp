// Computer fan against computer ran and against itself, whole matches
// through the fight frame with fixed seeds: every match is decided, no state
// outlasts what a state can last, fan's objects free their slots, and the
// same seed gives the same world at every frame.

#include <vector>

#include "fan_fixture.h"
#include "fighters/cpu_match_fixture.h"

namespace {

using fight_test::CpuMatch;
using fight_test::MatchLimits;

// fan's longest state is the super: the 104-frame rush, or the rush to its
// catch and a finish of up to 37 frames, each lengthened by the hit freezes
// of its strikes. An opponent's state runs on through the super's 65-frame
// freeze.
constexpr MatchLimits LIMITS = {.longest_state = 300, .live_objects = 40};
// fan's kinds run from 101 to 140; a slot that is never freed would let
// them pile up round after round.
constexpr int32_t FAN_FIRST_KIND = 101;
constexpr int32_t FAN_LAST_KIND = 140;
constexpr int MOST_FAN_OBJECTS = 30;

class FanMatches : public CpuMatch {
protected:
    void SetUp() override {
        each_frame = [](int frame) {
            for (int side = 0; side < 2; ++side) {
                if (Battle.fighters[side].player->fighter_id != FIGHTER_FAN) continue;
                int out = 0;
                for (const GameObject& o : Battle.objects) {
                    out += o.owner == side && o.type >= FAN_FIRST_KIND && o.type <= FAN_LAST_KIND ? 1 : 0;
                }
                ASSERT_LE(out, MOST_FAN_OBJECTS) << "side " << side << " frame " << frame;
            }
        };
    }
};

struct MatchCase {
    int32_t opponent;
    int difficulty;
};

class FanMatchesAt : public FanMatches, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(FanMatchesAt, ThreeMatchesAreDecided) {
    const MatchCase c = GetParam();
    for (uint32_t match = 1; match <= 3; ++match) {
        const uint32_t seed = match * 173 + (uint32_t)c.opponent * 13 + (uint32_t)c.difficulty;
        EXPECT_NE(PlayMatch(FIGHTER_FAN, c.opponent, c.difficulty, seed, LIMITS), -1) << "match " << match;
        ASSERT_FALSE(HasFatalFailure()) << "match " << match;
    }
}

INSTANTIATE_TEST_SUITE_P(RanAndFan, FanMatchesAt,
                         ::testing::Values(MatchCase{FIGHTER_RAN, 0}, MatchCase{FIGHTER_RAN, 1},
                                           MatchCase{FIGHTER_RAN, 2}, MatchCase{FIGHTER_FAN, 0},
                                           MatchCase{FIGHTER_FAN, 1}, MatchCase{FIGHTER_FAN, 2}));

TEST_F(FanMatches, SameSeedSameWorldAtEveryFrame) {
    std::vector<uint64_t> first;
    std::vector<uint64_t> second;
    PlayMatch(FIGHTER_FAN, FIGHTER_FAN, 2, 7373, LIMITS, &first);
    PlayMatch(FIGHTER_FAN, FIGHTER_FAN, 2, 7373, LIMITS, &second);
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "frame " << i;
}

}  // namespace
