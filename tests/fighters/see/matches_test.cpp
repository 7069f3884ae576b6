// Whole matches of computer sees, against computer ran and against each
// other, fought to one round to keep them short under the sanitizers.

#include "fighters/match_fixture.h"
#include "fighters/see/see.h"

namespace {

// The longest of see's states is the connected grab super (its 60-frame
// freeze not counted) or a strong rising strike's long fall; at most the
// shot or its burst, the two bursts, four eruptions and the super's four
// effects are out at once.
constexpr match_test::MatchLimits SEE_LIMITS = {600, 12, 250000};

class SeeMatches : public match_test::ComputerMatches {
protected:
    SeeMatches() : ComputerMatches(FIGHTER_SEE, SEE_LIMITS) {}
};

TEST_F(SeeMatches, AgainstRanAtDifficulty0) { PlayThree(FIGHTER_RAN, 0, 0); }
TEST_F(SeeMatches, AgainstRanAtDifficulty1) { PlayThree(FIGHTER_RAN, 1, 0); }
TEST_F(SeeMatches, AgainstRanAtDifficulty2) { PlayThree(FIGHTER_RAN, 2, 0); }
TEST_F(SeeMatches, AgainstSeeAtDifficulty0) { PlayThree(FIGHTER_SEE, 0, 0); }
TEST_F(SeeMatches, AgainstSeeAtDifficulty1) { PlayThree(FIGHTER_SEE, 1, 0); }
TEST_F(SeeMatches, AgainstSeeAtDifficulty2) { PlayThree(FIGHTER_SEE, 2, 0); }

TEST_F(SeeMatches, TheSameSeedReplaysTheWorldByteForByte) { ExpectReplay(FIGHTER_SEE, 2, 11, 0); }

}  // namespace
