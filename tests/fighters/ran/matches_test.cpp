// Computer ran against computer ran on the generated box frames, whole
// matches through the fight frame with a fixed seed, at each difficulty: every match is decided, no fighter
// stays in a state longer than that state can last, the companion and its
// attacks never pile up in the object table, and the same seed gives the same
// world bytes at every frame.

#include <cstdio>
#include <cstring>
#include <vector>

#include "battle/services.h"
#include "engine/objects.h"
#include "engine/round.h"
#include "fighters/match_fixture.h"
#include "ran_fixture.h"
#include "shell/game_state.h"
#include "tools/placeholder/ran_data.h"

namespace {

using fight_test::MatchEnd;
using fight_test::PlayComputerMatch;
using fight_test::StartComputerMatch;

using namespace ran_test;

constexpr int MATCH_FRAMES = 60 * 60 * 3;  // far more than any match here takes
// Longer than any of ran's own states with a super flash's freeze inside it.
constexpr int LONGEST_STATE = 400;
// A companion, its flash and shot, and a super's burst, for each side.
constexpr int MAX_LIVE_OBJECTS = 8;

// ran's box frames as the placeholder generator writes them.
void LoadGeneratedBoxes(Fighter* f) {
    for (int32_t k = 0; k < BOX_FRAMES; ++k)
        f->box_frames[k] = k < BoxFrameCountTable[FIGHTER_RAN] ? RanBoxFrame(k) : BoxFrame{};
}

bool IsCompanion(int32_t kind) { return kind >= RAN_OBJ_CALL_WEAK && kind <= RAN_OBJ_WAITING; }

class RanMatches : public RanFight {
protected:
    // One match to one round win, both sides played by the computer.
    MatchEnd PlayMatch(int difficulty, uint32_t seed, std::vector<uint64_t>* hashes) {
        StartComputerMatch(FIGHTER_RAN, FIGHTER_RAN, difficulty, seed);
        LoadGeneratedBoxes(F0());
        LoadGeneratedBoxes(F1());
        return PlayComputerMatch(MATCH_FRAMES, LONGEST_STATE, hashes, [](int frame) {
            for (int side = 0; side < 2; ++side) CheckObjects(side, frame);
        });
    }

    // At most one companion per side, there exactly while the companion flag
    // says so, and a bounded table.
    static void CheckObjects(int side, int frame) {
        int companions = 0;
        int live = 0;
        for (const GameObject& o : Battle.objects) {
            if (o.type <= OBJECT_KIND_DELETED) continue;
            ++live;
            if (o.owner == side && IsCompanion(o.type)) ++companions;
        }
        const Fighter* f = &Battle.fighters[side];
        EXPECT_LE(companions, 1) << "frame " << frame;
        EXPECT_EQ(f->fighter_flags[RAN_FLAG_COMPANION], companions) << "side " << side << " frame " << frame;
        EXPECT_LE(live, MAX_LIVE_OBJECTS) << "frame " << frame;
    }

    // Three matches at one difficulty, each played twice with its seed.
    void PlayMatchesTwice(int difficulty) {
        for (uint32_t seed : {11u, 22u, 33u}) {
            SCOPED_TRACE(::testing::Message() << "difficulty " << difficulty << " seed " << seed);
            fight_test::ExpectDecidedTwiceAlike(
                [&](std::vector<uint64_t>* hashes) { return PlayMatch(difficulty, seed, hashes); },
                [&] {
                    for (const Fighter& f : Battle.fighters) {
                        for (int32_t s = RAN_CALL_WEAK; s <= RAN_HOP_SWEEP_EX; ++s) {
                            specials_used[s] |= f.states_used[s][0];
                        }
                        specials_used[RAN_SUPER] |= f.states_used[RAN_SUPER][0];
                    }
                });
            if (HasFatalFailure()) return;
        }
    }

    uint8_t specials_used[STATE_COUNT] = {};
};

TEST_F(RanMatches, DifficultyZeroDecidedAndRepeatedByteForByte) { PlayMatchesTwice(0); }
TEST_F(RanMatches, DifficultyOneDecidedAndRepeatedByteForByte) { PlayMatchesTwice(1); }

TEST_F(RanMatches, DifficultyTwoDecidedAndRepeatedByteForByte) {
    PlayMatchesTwice(2);
    // The computer reaches for its calls and specials, not only its normals.
    int used = 0;
    for (uint8_t u : specials_used) used += u;
    EXPECT_GE(used, 5);
}

}  // namespace
