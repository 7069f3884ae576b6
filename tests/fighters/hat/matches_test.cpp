// Whole matches of computer hats, against computer ran and against each
// other, through the battle scene's own phases on plain boxes and fixed
// seeds: every match is decided, no state outlasts what a state can last, no
// object outlives its round (but a powered-up ran's companion), and a match
// replays byte for byte.

#include "fighters/hat/hat.h"
#include "fighters/match_fixture.h"

namespace {

using namespace match_test;

// The longest of hat's states is the connected super: 49 frames of leap and
// 458 of hold, counted without its freezes. Three bursts and the aura at
// most on a side. With these seeds the longest match takes about 100000 frames.
constexpr MatchLimits HAT = {.longest_state = 600, .match_frames = 250000, .objects_per_side = 4};

// At difficulty 0 the computer acts so rarely that a match of two rounds
// takes minutes under the sanitizers: those matches are fought to one round,
// and against ran, which stands still, on seeds whose rounds end soonest.
TEST(HatMatches, AgainstRanAtDifficulty0) {
    ExpectDecidedOnSeeds(SceneMatch(FIGHTER_HAT, FIGHTER_RAN, 0, 0), HAT, {7, 13, 15});
}
TEST(HatMatches, AgainstRanAtDifficulty1) { ExpectDecidedOnSeeds(SceneMatch(FIGHTER_HAT, FIGHTER_RAN, 1, 1), HAT); }
TEST(HatMatches, AgainstRanAtDifficulty2) { ExpectDecidedOnSeeds(SceneMatch(FIGHTER_HAT, FIGHTER_RAN, 2, 1), HAT); }
TEST(HatMatches, AgainstHatAtDifficulty0) { ExpectDecidedOnSeeds(SceneMatch(FIGHTER_HAT, FIGHTER_HAT, 0, 0), HAT); }
TEST(HatMatches, AgainstHatAtDifficulty1) { ExpectDecidedOnSeeds(SceneMatch(FIGHTER_HAT, FIGHTER_HAT, 1, 1), HAT); }
TEST(HatMatches, AgainstHatAtDifficulty2) { ExpectDecidedOnSeeds(SceneMatch(FIGHTER_HAT, FIGHTER_HAT, 2, 1), HAT); }

TEST(HatMatches, TheSameSeedReplaysTheWorldByteForByte) {
    ExpectDecidedTwiceAlike(SceneMatch(FIGHTER_HAT, FIGHTER_HAT, 2, 1, 11), HAT);
}

}  // namespace
