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
#include "ran_fixture.h"
#include "shell/game_state.h"
#include "tools/placeholder/ran_data.h"

namespace {

using fight_test::WorldHash;

using namespace ran_test;

constexpr int MATCH_FRAMES = 60 * 60 * 3;  // far more than any match here takes
// Longer than any of ran's own states with a super flash's freeze inside it.
constexpr int LONGEST_STATE = 400;
// A companion, its flash and shot, and a super's burst, for each side.
constexpr int MAX_LIVE_OBJECTS = 8;

// States that last until the fighter does something else.
bool Holds(int32_t state) {
    switch (state) {
    case STATE_STAND:
    case STATE_WALK_FORWARD:
    case STATE_WALK_BACK:
    case STATE_CROUCH:
    case STATE_DASH:
    case STATE_STAND_GUARD:
    case STATE_CROUCH_GUARD:
    case STATE_FALL:
    case STATE_WIN: return true;
    default: return false;
    }
}

// ran's box frames as the placeholder generator writes them.
void LoadGeneratedBoxes(Fighter* f) {
    for (int32_t k = 0; k < BOX_FRAMES; ++k)
        f->box_frames[k] = k < BoxFrameCountTable[FIGHTER_RAN] ? RanBoxFrame(k) : BoxFrame{};
}

bool IsCompanion(int32_t kind) { return kind >= RAN_OBJ_CALL_WEAK && kind <= RAN_OBJ_WAITING; }

struct MatchEnd {
    int winner = -1;  // side, 2 after a double knock-out, -1 undecided
    int frames = 0;
};

class RanMatches : public RanFight {
protected:
    // One match to one round win, both sides played by the computer.
    MatchEnd PlayMatch(int difficulty, uint32_t seed, std::vector<uint64_t>* hashes) {
        HarnessSetup setup;
        setup.seed = seed;
        setup.stand_in[0] = setup.stand_in[1] = false;
        setup.scripted_input[0] = setup.scripted_input[1] = false;
        setup.cpu[0] = setup.cpu[1] = true;
        HarnessStartRound(setup);
        LoadGeneratedBoxes(F0());
        LoadGeneratedBoxes(F1());
        Game.settings.values[SETTING_DIFFICULTY] = (uint8_t)difficulty;
        Game.rounds = 0;

        MatchEnd end;
        int32_t last[2] = {-1, -1};
        int same[2] = {0, 0};
        for (int frame = 0; frame < MATCH_FRAMES; ++frame) {
            HarnessStepFight();
            if (hashes != nullptr) hashes->push_back(WorldHash());
            for (int side = 0; side < 2; ++side) {
                const Fighter* f = &Battle.fighters[side];
                same[side] = f->state.current == last[side] ? same[side] + 1 : 0;
                last[side] = f->state.current;
                if (!Holds(f->state.current)) {
                    EXPECT_LE(same[side], LONGEST_STATE) << "side " << side << " state " << f->state.current;
                }
                CheckObjects(side, frame);
            }
            if (::testing::Test::HasFailure()) return end;
            if (Battle.round_result != ROUND_UNDECIDED && Battle.decision_frames > ROUND_WIN_FRAME) {
                end.winner = Battle.round_result;
                end.frames = frame + 1;
                break;
            }
        }
        return end;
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
            std::vector<uint64_t> first;
            std::vector<uint64_t> second;
            const MatchEnd a = PlayMatch(difficulty, seed, &first);
            ASSERT_FALSE(HasFailure());
            EXPECT_NE(a.winner, -1) << "undecided after " << MATCH_FRAMES << " frames";
            for (const Fighter& f : Battle.fighters) {
                for (int32_t s = RAN_CALL_WEAK; s <= RAN_HOP_SWEEP_EX; ++s) specials_used[s] |= f.states_used[s][0];
                specials_used[RAN_SUPER] |= f.states_used[RAN_SUPER][0];
            }
            const MatchEnd b = PlayMatch(difficulty, seed, &second);
            EXPECT_EQ(a.winner, b.winner);
            ASSERT_EQ(first.size(), second.size());
            for (size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "frame " << i;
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
