// Whole matches of computer fighters, against computer ran and against
// themselves, through the battle scene's own phases on plain boxes and fixed
// seeds: every match is decided, no state outlasts what a state can last, no
// object outlives its round (but a powered-up ran's companion), and a match
// replays byte for byte. One table with each fighter's matches; matches
// through the fight frame stay in each fighter's own matches test.

#include <string>

#include "fighters/match_fixture.h"
#include "fighters/roster.h"

namespace {

using namespace match_test;

// The longest of hat's states is the connected super: 49 frames of leap and
// 458 of hold, counted without its freezes. Three bursts and the aura at
// most on a side. With these seeds the longest match takes about 100000 frames.
constexpr MatchLimits HAT = {.longest_state = 600, .match_frames = 250000, .objects_per_side = 4};

// The longest of see's states is the connected grab super (its 60-frame
// freeze not counted) or a strong rising strike's long fall; at most the
// shot or its burst, the two bursts, four eruptions and the super's four
// effects are out at once on a side.
constexpr MatchLimits SEE = {.longest_state = 600, .match_frames = 250000, .objects_per_side = 12};

struct SceneCase {
    const char* name;
    int32_t fighter;
    int32_t opponent;
    uint8_t difficulty;
    int32_t rounds;  // as SceneMatch takes them
    const MatchLimits* limits;
    uint32_t seeds[3];
};

class FighterSceneMatches : public ::testing::TestWithParam<SceneCase> {};

// At difficulty 0 the computer acts so rarely that a match of two rounds
// takes minutes under the sanitizers: those matches are fought to one round
// (see's all are), and hat's against ran, which stands still, on seeds whose
// rounds end soonest.
TEST_P(FighterSceneMatches, AreDecided) {
    const SceneCase& c = GetParam();
    ExpectDecidedOnSeeds(SceneMatch(c.fighter, c.opponent, c.difficulty, c.rounds), *c.limits, c.seeds);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    HatAndSee, FighterSceneMatches,
    ::testing::Values(
        SceneCase{"HatAgainstRanAtDifficulty0", FIGHTER_HAT, FIGHTER_RAN, 0, 0, &HAT, {7, 13, 15}},
        SceneCase{"HatAgainstRanAtDifficulty1", FIGHTER_HAT, FIGHTER_RAN, 1, 1, &HAT, {1, 2, 3}},
        SceneCase{"HatAgainstRanAtDifficulty2", FIGHTER_HAT, FIGHTER_RAN, 2, 1, &HAT, {1, 2, 3}},
        SceneCase{"HatAgainstHatAtDifficulty0", FIGHTER_HAT, FIGHTER_HAT, 0, 0, &HAT, {1, 2, 3}},
        SceneCase{"HatAgainstHatAtDifficulty1", FIGHTER_HAT, FIGHTER_HAT, 1, 1, &HAT, {1, 2, 3}},
        SceneCase{"HatAgainstHatAtDifficulty2", FIGHTER_HAT, FIGHTER_HAT, 2, 1, &HAT, {1, 2, 3}},
        SceneCase{"SeeAgainstRanAtDifficulty0", FIGHTER_SEE, FIGHTER_RAN, 0, 0, &SEE, {1, 2, 3}},
        SceneCase{"SeeAgainstRanAtDifficulty1", FIGHTER_SEE, FIGHTER_RAN, 1, 0, &SEE, {1, 2, 3}},
        SceneCase{"SeeAgainstRanAtDifficulty2", FIGHTER_SEE, FIGHTER_RAN, 2, 0, &SEE, {1, 2, 3}},
        SceneCase{"SeeAgainstSeeAtDifficulty0", FIGHTER_SEE, FIGHTER_SEE, 0, 0, &SEE, {1, 2, 3}},
        SceneCase{"SeeAgainstSeeAtDifficulty1", FIGHTER_SEE, FIGHTER_SEE, 1, 0, &SEE, {1, 2, 3}},
        SceneCase{"SeeAgainstSeeAtDifficulty2", FIGHTER_SEE, FIGHTER_SEE, 2, 0, &SEE, {1, 2, 3}}),
    [](const ::testing::TestParamInfo<SceneCase>& info) { return std::string(info.param.name); });
// clang-format on

// Each fighter against itself at difficulty 2 on seed 11, twice.
TEST(FighterSceneReplays, TheSameSeedReplaysTheWorldByteForByte) {
    ExpectDecidedTwiceAlike(SceneMatch(FIGHTER_HAT, FIGHTER_HAT, 2, 1, 11), HAT);
    ExpectDecidedTwiceAlike(SceneMatch(FIGHTER_SEE, FIGHTER_SEE, 2, 0, 11), SEE);
}

}  // namespace
