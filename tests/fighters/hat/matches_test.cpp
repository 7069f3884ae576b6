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

Match HatMatch(int32_t opponent, uint8_t difficulty, uint32_t seed, int32_t rounds) {
    return {.fighter = FIGHTER_HAT,
            .opponent = opponent,
            .difficulty = difficulty,
            .seed = seed,
            .rounds = rounds,
            .through = THROUGH_BATTLE_SCENE};
}

// Three matches, one on each seed; each is won by a side.
void PlayThree(int32_t opponent, uint8_t difficulty, int32_t rounds, const uint32_t (&seeds)[3] = {1, 2, 3}) {
    for (uint32_t seed : seeds) ExpectDecided(HatMatch(opponent, difficulty, seed, rounds), HAT);
}

// At difficulty 0 the computer acts so rarely that a match of two rounds
// takes minutes under the sanitizers: those matches are fought to one round,
// and against ran, which stands still, on seeds whose rounds end soonest.
TEST(HatMatches, AgainstRanAtDifficulty0) { PlayThree(FIGHTER_RAN, 0, 0, {7, 13, 15}); }
TEST(HatMatches, AgainstRanAtDifficulty1) { PlayThree(FIGHTER_RAN, 1, 1); }
TEST(HatMatches, AgainstRanAtDifficulty2) { PlayThree(FIGHTER_RAN, 2, 1); }
TEST(HatMatches, AgainstHatAtDifficulty0) { PlayThree(FIGHTER_HAT, 0, 0); }
TEST(HatMatches, AgainstHatAtDifficulty1) { PlayThree(FIGHTER_HAT, 1, 1); }
TEST(HatMatches, AgainstHatAtDifficulty2) { PlayThree(FIGHTER_HAT, 2, 1); }

TEST(HatMatches, TheSameSeedReplaysTheWorldByteForByte) {
    ExpectDecidedTwiceAlike(HatMatch(FIGHTER_HAT, 2, 11, 1), HAT);
}

}  // namespace
