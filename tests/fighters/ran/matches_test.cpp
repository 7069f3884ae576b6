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

using namespace match_test;
using namespace ran_test;

// Longer than any of ran's own states with a super flash's freeze inside it;
// a companion, its flash and shot, and a super's burst, for each side.
constexpr MatchLimits RAN = {.longest_state = 400, .match_frames = CLOCKED_MATCH_FRAMES, .live_objects = 8};

// ran's box frames as the placeholder generator writes them.
void LoadGeneratedBoxes(Fighter* f) {
    for (int32_t k = 0; k < BOX_FRAMES; ++k)
        f->box_frames[k] = k < BoxFrameCountTable[FIGHTER_RAN] ? RanBoxFrame(k) : BoxFrame{};
}

bool IsCompanion(int32_t kind) { return kind >= RAN_OBJ_CALL_WEAK && kind <= RAN_OBJ_WAITING; }

// At most one companion per side, there exactly while the companion flag
// says so.
void CheckCompanions(int frame) {
    for (int side = 0; side < 2; ++side) {
        int companions = 0;
        for (const GameObject& o : Battle.objects) {
            if (o.type > OBJECT_KIND_DELETED && o.owner == side && IsCompanion(o.type)) ++companions;
        }
        EXPECT_LE(companions, 1) << "side " << side << " frame " << frame;
        EXPECT_EQ(Battle.fighters[side].fighter_flags[RAN_FLAG_COMPANION], companions)
            << "side " << side << " frame " << frame;
    }
}

class RanMatches : public RanFight {
protected:
    // Matches to one round win at one difficulty (three unless told), each
    // round on the clock, each match played twice with its seed.
    void PlayMatchesTwice(uint8_t difficulty, uint32_t matches = 3) {
        for (uint32_t seed = 11; seed <= 11 * matches; seed += 11) {
            const Match match = {.fighter = FIGHTER_RAN,
                                 .opponent = FIGHTER_RAN,
                                 .difficulty = difficulty,
                                 .seed = seed,
                                 .clock_frames = CLOCK_FRAMES,
                                 .load_boxes = LoadGeneratedBoxes};
            ExpectDecidedTwiceAlike(match, RAN, CheckCompanions, [&] {
                for (const Fighter& f : Battle.fighters) {
                    for (int32_t s = RAN_CALL_WEAK; s <= RAN_HOP_SWEEP_EX; ++s) specials_used[s] |= f.states_used[s][0];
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
    PlayMatchesTwice(2, 8);
    // Over eight matches the computer reaches for its calls and specials, not
    // only its normals.
    int used = 0;
    for (uint8_t u : specials_used) used += u;
    EXPECT_GE(used, 5);
}

}  // namespace
