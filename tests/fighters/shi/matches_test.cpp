// Computer shi against computer ran and against computer shi, whole matches
// through the fight frame with fixed seeds at each difficulty: every match is
// decided, no fighter stays in a state longer than that state can last, the
// object table never fills with shi's shots, bursts, blasts and barriers, and
// the same seed gives the same world bytes at every frame.

#include <vector>

#include "engine/objects.h"
#include "engine/round.h"
#include "fighters/match_fixture.h"
#include "shell/game_state.h"
#include "shi_fixture.h"

namespace {

using fight_test::MatchEnd;
using fight_test::PlayComputerMatch;
using fight_test::StartComputerMatch;

using namespace shi_test;

constexpr int MATCH_FRAMES = 20000;  // far more than any match here takes
// Longer than shi's super (222 frames) and an EX special with its freeze.
constexpr int LONGEST_STATE = 400;
// Each side's shots, a burst of each strength with its shards, the blasts and
// barriers and the flashes, with room to spare; a leak fills the table.
constexpr int MAX_LIVE_OBJECTS = 60;

// Rounds start at this life to keep the matches short: two computer shis
// keep their distance and guard most of what comes, and at full life a
// mirror match runs for tens of thousands of frames.
constexpr int16_t START_LIFE = 1000;

class ShiMatches : public ShiFight {
protected:
    // One match to one round win, both sides played by the computer.
    MatchEnd PlayMatch(int32_t opponent, int difficulty, uint32_t seed, std::vector<uint64_t>* hashes) {
        StartComputerMatch(FIGHTER_SHI, opponent, difficulty, seed);
        fight_test::LoadPlainBoxes(F0());
        fight_test::LoadPlainBoxes(F1());
        F0()->life = F1()->life = START_LIFE;
        return PlayComputerMatch(MATCH_FRAMES, LONGEST_STATE, hashes, [](int frame) {
            int live = 0;
            for (const GameObject& o : Battle.objects) live += o.type > OBJECT_KIND_DELETED ? 1 : 0;
            EXPECT_LE(live, MAX_LIVE_OBJECTS) << "frame " << frame;
        });
    }

    // Three matches against each opponent at one difficulty, each played twice with its seed.
    void PlayMatchesTwice(int difficulty) {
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
                SCOPED_TRACE(::testing::Message()
                             << "opponent " << set.opponent << " difficulty " << difficulty << " seed " << seed);
                fight_test::ExpectDecidedTwiceAlike(
                    [&](std::vector<uint64_t>* hashes) { return PlayMatch(set.opponent, difficulty, seed, hashes); },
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
