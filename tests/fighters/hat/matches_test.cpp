// Whole matches of computer hats, against computer ran and against each
// other, through the battle scene's own phases on plain boxes and fixed
// seeds: every match is decided, no state outlasts what a state can last, no
// object outlives its round (but a powered-up ran's companion), and a match replays byte for byte.

#include "fighters/hat/hat.h"
#include "fighters/match_fixture.h"

namespace {

// Generous: with these seeds the longest match takes about 100000 frames.
// The longest of hat's states is the connected super: 49 frames of leap and
// 458 of hold, counted without its freezes. Three bursts and the aura at most.
constexpr match_test::MatchLimits HAT_LIMITS = {600, 4, 250000};

class HatMatches : public match_test::ComputerMatches {
protected:
    HatMatches() : ComputerMatches(FIGHTER_HAT, HAT_LIMITS) {}
};

// At difficulty 0 the computer acts so rarely that a match of two rounds
// takes minutes under the sanitizers: those matches are fought to one round,
// and against ran, which stands still, on seeds whose rounds end soonest.
TEST_F(HatMatches, AgainstRanAtDifficulty0) { PlayThree(FIGHTER_RAN, 0, 0, {7, 13, 15}); }
TEST_F(HatMatches, AgainstRanAtDifficulty1) { PlayThree(FIGHTER_RAN, 1, 1); }
TEST_F(HatMatches, AgainstRanAtDifficulty2) { PlayThree(FIGHTER_RAN, 2, 1); }
TEST_F(HatMatches, AgainstHatAtDifficulty0) { PlayThree(FIGHTER_HAT, 0, 0); }
TEST_F(HatMatches, AgainstHatAtDifficulty1) { PlayThree(FIGHTER_HAT, 1, 1); }
TEST_F(HatMatches, AgainstHatAtDifficulty2) { PlayThree(FIGHTER_HAT, 2, 1); }

TEST_F(HatMatches, TheSameSeedReplaysTheWorldByteForByte) { ExpectReplay(FIGHTER_HAT, 2, 11, 1); }

}  // namespace
