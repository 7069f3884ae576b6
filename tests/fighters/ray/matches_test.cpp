// Computer ray against computer ran and against itself, whole matches through
// the fight frame with a fixed seed: every match is decided, no state outlasts
// what a state can last, ray never has two objects out, and the same seed
// gives the same world at every frame.

#include <vector>

#include "fighters/cpu_match_fixture.h"
#include "ray_fixture.h"

namespace {

using fight_test::CpuMatch;
using fight_test::MatchLimits;

// The super's hold with its freezes is shorter than the state limit.
constexpr MatchLimits LIMITS = {.longest_state = 400, .live_objects = 6};

int RaysOut(int side) {
    int n = 0;
    for (const GameObject& o : Battle.objects) {
        if (o.owner == side && o.type >= RAY_OBJ_JUMP_TOSS_WEAK && o.type <= RAY_OBJ_RESTING) ++n;
    }
    return n;
}

// ray never has two objects out.
class RayMatches : public CpuMatch {
protected:
    void SetUp() override {
        each_frame = [](int frame) {
            for (int side = 0; side < 2; ++side) {
                if (Battle.fighters[side].player->fighter_id == FIGHTER_RAY) {
                    ASSERT_LE(RaysOut(side), 1) << frame;
                }
            }
        };
    }

    int PlayMatch(int32_t opponent, int difficulty, uint32_t seed, std::vector<uint64_t>* hashes = nullptr) {
        return CpuMatch::PlayMatch(FIGHTER_RAY, opponent, difficulty, seed, LIMITS, hashes);
    }
};

// Three matches against each opponent at each difficulty, one test each so
// they run side by side.
struct MatchCase {
    int32_t opponent;
    int difficulty;
};

class RayMatchesAt : public RayMatches, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(RayMatchesAt, ThreeMatchesAreDecided) {
    const MatchCase c = GetParam();
    for (uint32_t match = 1; match <= 3; ++match) {
        const uint32_t seed = match * 101 + (uint32_t)c.opponent * 7 + (uint32_t)c.difficulty;
        EXPECT_NE(PlayMatch(c.opponent, c.difficulty, seed), -1) << "match " << match;
    }
}

INSTANTIATE_TEST_SUITE_P(RanAndRay, RayMatchesAt,
                         ::testing::Values(MatchCase{FIGHTER_RAN, 0}, MatchCase{FIGHTER_RAN, 1},
                                           MatchCase{FIGHTER_RAN, 2}, MatchCase{FIGHTER_RAY, 0},
                                           MatchCase{FIGHTER_RAY, 1}, MatchCase{FIGHTER_RAY, 2}));

TEST_F(RayMatches, SameSeedSameWorldAtEveryFrame) {
    std::vector<uint64_t> first;
    std::vector<uint64_t> second;
    PlayMatch(FIGHTER_RAY, 2, 4242, &first);
    PlayMatch(FIGHTER_RAY, 2, 4242, &second);
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "frame " << i;
}

}  // namespace
