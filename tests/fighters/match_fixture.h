#pragma once
// Whole matches of two computer fighters through the fight frame: one round
// to win, played until the round's win pose, with the checks every computer
// match makes on every frame.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/round.h"
#include "fighters/fight_fixture.h"
#include "harness/harness.h"
#include "shell/game_state.h"

namespace fight_test {

// States that last until the fighter does something else.
inline bool HoldsUntilInput(int32_t state) {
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

struct MatchEnd {
    int winner = -1;  // side, 2 after a double knock-out, -1 undecided
    int frames = 0;
};

// Plays the match `setup` starts (both sides computers), at most frame_limit
// frames: no fighter stays longer than longest_state frames in a state that
// does not hold, and `check` (frame) runs after every frame. The world's hash
// of every frame goes to `hashes` when given. Stops at the first failure.
template <typename Check>
MatchEnd PlayComputerMatch(int frame_limit, int longest_state, std::vector<uint64_t>* hashes, Check check) {
    MatchEnd end;
    int32_t last[2] = {-1, -1};
    int same[2] = {0, 0};
    for (int frame = 0; frame < frame_limit; ++frame) {
        HarnessStepFight();
        if (hashes != nullptr) hashes->push_back(WorldHash());
        for (int side = 0; side < 2; ++side) {
            const Fighter* f = &Battle.fighters[side];
            same[side] = f->state.current == last[side] ? same[side] + 1 : 0;
            last[side] = f->state.current;
            if (!HoldsUntilInput(f->state.current)) {
                EXPECT_LE(same[side], longest_state) << "side " << side << " state " << f->state.current;
            }
        }
        check(frame);
        if (::testing::Test::HasFailure()) return end;
        if (Battle.round_result != ROUND_UNDECIDED && Battle.decision_frames > ROUND_WIN_FRAME) {
            end.winner = Battle.round_result;
            end.frames = frame + 1;
            break;
        }
    }
    return end;
}

// Plays a match twice through `play` (hashes) and expects it decided, with
// the same winner and the same world bytes at every frame; `after_first`
// looks at the world the first match left.
template <typename Play, typename AfterFirst>
void ExpectDecidedTwiceAlike(Play play, AfterFirst after_first) {
    std::vector<uint64_t> first;
    std::vector<uint64_t> second;
    const MatchEnd a = play(&first);
    ASSERT_FALSE(::testing::Test::HasFailure());
    EXPECT_NE(a.winner, -1) << "undecided after " << first.size() << " frames";
    after_first();
    const MatchEnd b = play(&second);
    EXPECT_EQ(a.winner, b.winner);
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "frame " << i;
}

// Both sides computers, the given fighters on the given box frames' loader,
// one round to win.
inline void StartComputerMatch(int32_t side0, int32_t side1, int difficulty, uint32_t seed) {
    HarnessSetup setup;
    setup.seed = seed;
    setup.fighter_id[0] = side0;
    setup.fighter_id[1] = side1;
    setup.stand_in[0] = setup.stand_in[1] = false;
    setup.scripted_input[0] = setup.scripted_input[1] = false;
    setup.cpu[0] = setup.cpu[1] = true;
    HarnessStartRound(setup);
    Game.settings.values[SETTING_DIFFICULTY] = (uint8_t)difficulty;
    Game.rounds = 0;
}

}  // namespace fight_test
