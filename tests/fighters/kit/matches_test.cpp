// Whole computer matches of the fighters whose code is being moved onto the
// shared fighter kit, each pinned to the world it gives at every frame: the
// world hashes of all its frames folded into one value, recorded from the
// code as it played before the move. A change that alters any frame of any of
// these matches changes its fold.

#include "fighters/match_fixture.h"

namespace {

using namespace match_test;

// Every state of these fighters is shorter than a charged strike held to its end.
constexpr MatchLimits ANY = {.longest_state = 600, .match_frames = CLOCKED_MATCH_FRAMES};

struct PinnedMatch {
    int32_t fighter;
    int32_t opponent;
    uint8_t difficulty;
    uint32_t seed;
    int frames;     // the match's length
    uint64_t fold;  // FoldHashes of its frames' world hashes
};

using fight_test::FoldHashes;

class SameWorldAs : public ::testing::TestWithParam<PinnedMatch> {};

TEST_P(SameWorldAs, Recorded) {
#if !defined(__OPTIMIZE__) || defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the recorded folds are those of the optimised build without sanitizers";
#endif
    const PinnedMatch p = GetParam();
    std::vector<uint64_t> hashes;
    const MatchEnd end = PlayMatch(ClockedMatch(p.fighter, p.opponent, p.difficulty, p.seed), ANY, &hashes);
    EXPECT_EQ(end.frames, p.frames);
    EXPECT_EQ(FoldHashes(hashes), p.fold) << "0x" << std::hex << FoldHashes(hashes);
}

std::string NameOf(const ::testing::TestParamInfo<PinnedMatch>& info) {
    const PinnedMatch& p = info.param;
    return std::string(FighterCodeTable[p.fighter]) + "_" + FighterCodeTable[p.opponent] + "_" +
           std::to_string(p.difficulty);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(KitMoves, SameWorldAs, ::testing::Values(
    PinnedMatch{FIGHTER_RAN, FIGHTER_RAN, 0, 7001, 7802, 0x197384097104b314ull},
    PinnedMatch{FIGHTER_RAN, FIGHTER_RAN, 1, 7002, 9285, 0x4d9f6c848b9cb831ull},
    PinnedMatch{FIGHTER_RAN, FIGHTER_RAN, 2, 7003, 10739, 0x9168e36bae2a42f1ull},
    PinnedMatch{FIGHTER_RAN, FIGHTER_ZOV, 0, 7011, 7802, 0x3f678b50df44df48ull},
    PinnedMatch{FIGHTER_RAN, FIGHTER_ZOV, 1, 7012, 6853, 0x5a41f8207ee4e5c1ull},
    PinnedMatch{FIGHTER_RAN, FIGHTER_ZOV, 2, 7013, 11048, 0x8138b59c5c251fc9ull},
    PinnedMatch{FIGHTER_ZOV, FIGHTER_ZOV, 0, 7021, 11123, 0xb9c0c9de22ef830aull},
    PinnedMatch{FIGHTER_ZOV, FIGHTER_ZOV, 1, 7022, 5063, 0x3cca4b1aad579b4eull},
    PinnedMatch{FIGHTER_ZOV, FIGHTER_ZOV, 2, 7023, 11140, 0xdd49a340c3cabcd9ull},
    PinnedMatch{FIGHTER_ZOV, FIGHTER_RAN, 2, 7033, 7423, 0x64202d6c16f08cccull},
    PinnedMatch{FIGHTER_HAT, FIGHTER_HAT, 0, 7041, 7802, 0x8d4443607ee86dd7ull},
    PinnedMatch{FIGHTER_HAT, FIGHTER_HAT, 1, 7042, 11703, 0xab394385d063c385ull},
    PinnedMatch{FIGHTER_HAT, FIGHTER_HAT, 2, 7043, 11703, 0x8176fb7607fb2819ull},
    PinnedMatch{FIGHTER_HAT, FIGHTER_RAN, 2, 7053, 11703, 0x19a4a6cdcc08795eull},
    PinnedMatch{FIGHTER_RAY, FIGHTER_RAY, 0, 7061, 7802, 0x7b92e7f54c7aefbull},
    PinnedMatch{FIGHTER_RAY, FIGHTER_RAY, 1, 7062, 11703, 0xf00c2b700f0cc45eull},
    PinnedMatch{FIGHTER_RAY, FIGHTER_RAY, 2, 7063, 7624, 0x6db27b84b6c6a36ull},
    PinnedMatch{FIGHTER_RAY, FIGHTER_RAN, 2, 7073, 5265, 0x55015e01c196052dull},
    PinnedMatch{FIGHTER_MAR, FIGHTER_MAR, 2, 7083, 7802, 0x675d96e899234091ull},
    PinnedMatch{FIGHTER_MAR, FIGHTER_RAN, 1, 7092, 11325, 0x49b8528b7dc0401full},
    PinnedMatch{FIGHTER_SAT, FIGHTER_HAT, 2, 7103, 7802, 0x5e19b79be01d8f21ull}),
    NameOf);
// clang-format on

}  // namespace
