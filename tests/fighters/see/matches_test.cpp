// Whole matches of computer sees, against computer ran and against each
// other, through the battle scene's own phases, fought to one round to keep
// them short under the sanitizers: every match is decided, no state outlasts
// what a state can last, no object outlives its round, and a match replays
// byte for byte.

#include "fighters/match_fixture.h"
#include "fighters/see/see.h"

namespace {

using namespace match_test;

// The longest of see's states is the connected grab super (its 60-frame
// freeze not counted) or a strong rising strike's long fall; at most the
// shot or its burst, the two bursts, four eruptions and the super's four
// effects are out at once on a side.
constexpr MatchLimits SEE = {.longest_state = 600, .match_frames = 250000, .objects_per_side = 12};

TEST(SeeMatches, AgainstRanAtDifficulty0) { ExpectDecidedOnSeeds(SceneMatch(FIGHTER_SEE, FIGHTER_RAN, 0, 0), SEE); }
TEST(SeeMatches, AgainstRanAtDifficulty1) { ExpectDecidedOnSeeds(SceneMatch(FIGHTER_SEE, FIGHTER_RAN, 1, 0), SEE); }
TEST(SeeMatches, AgainstRanAtDifficulty2) { ExpectDecidedOnSeeds(SceneMatch(FIGHTER_SEE, FIGHTER_RAN, 2, 0), SEE); }
TEST(SeeMatches, AgainstSeeAtDifficulty0) { ExpectDecidedOnSeeds(SceneMatch(FIGHTER_SEE, FIGHTER_SEE, 0, 0), SEE); }
TEST(SeeMatches, AgainstSeeAtDifficulty1) { ExpectDecidedOnSeeds(SceneMatch(FIGHTER_SEE, FIGHTER_SEE, 1, 0), SEE); }
TEST(SeeMatches, AgainstSeeAtDifficulty2) { ExpectDecidedOnSeeds(SceneMatch(FIGHTER_SEE, FIGHTER_SEE, 2, 0), SEE); }

TEST(SeeMatches, TheSameSeedReplaysTheWorldByteForByte) {
    ExpectDecidedTwiceAlike(SceneMatch(FIGHTER_SEE, FIGHTER_SEE, 2, 0, 11), SEE);
}

}  // namespace
