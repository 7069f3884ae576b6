#pragma once
// Whole matches of two computer fighters through the fight frame, on plain
// boxes and a fixed seed, one generator for the whole match: each round runs
// a minute, then the life lead takes it as the clock would. Every frame it
// checks that no fighter stays in a state longer than a state can last and
// that the object table stays bounded; a fighter's test adds its own checks.

#include <functional>
#include <vector>

#include "engine/objects.h"
#include "engine/round.h"
#include "fighters/fight_fixture.h"
#include "shell/game_state.h"
#include "shell/random.h"

namespace fight_test {

// States that hold while nothing moves the fighter on.
inline bool HoldsWhileIdle(int32_t state) {
    switch (state) {
    case STATE_STAND:
    case STATE_WALK_FORWARD:
    case STATE_WALK_BACK:
    case STATE_CROUCH:
    case STATE_DASH:
    case STATE_STAND_GUARD:
    case STATE_CROUCH_GUARD:
    case STATE_DOWN:
    case STATE_WIN: return true;
    default: return false;
    }
}

inline int LiveObjects() {
    int n = 0;
    for (const GameObject& o : Battle.objects) n += o.type > OBJECT_KIND_DELETED ? 1 : 0;
    return n;
}

struct MatchLimits {
    int longest_state;  // frames a state other than an idle one may last
    int live_objects;   // objects out at once, both sides together
};

class CpuMatch : public ::testing::Test {
protected:
    static constexpr int WINS_NEEDED = 2;
    static constexpr int MAX_ROUNDS = 5;          // two wins each way and a draw at most
    static constexpr int ROUND_FRAMES = 60 * 60;  // a minute of fighting

    void TearDown() override { DispatchTestHook = nullptr; }

    // Plays one match; the winning side, or -1 when none won.
    int PlayMatch(int32_t own, int32_t opponent, int difficulty, uint32_t seed, const MatchLimits& limits,
                  std::vector<uint64_t>* hashes = nullptr) {
        uint8_t wins[2] = {0, 0};
        uint32_t random_state = 0;
        for (int round = 0; round < MAX_ROUNDS; ++round) {
            HarnessSetup setup;
            setup.seed = seed;
            setup.fighter_id[0] = own;
            setup.fighter_id[1] = opponent;
            setup.stand_in[0] = setup.stand_in[1] = false;
            setup.scripted_input[0] = setup.scripted_input[1] = false;
            setup.cpu[0] = setup.cpu[1] = true;
            HarnessStartRound(setup);
            if (round > 0) SetGameRandomState(random_state);
            Game.settings.values[SETTING_DIFFICULTY] = (uint8_t)difficulty;
            Game.rounds = WINS_NEEDED - 1;
            LoadPlainBoxes(F0());
            LoadPlainBoxes(F1());
            F0()->round_wins = wins[0];
            F1()->round_wins = wins[1];
            PlayRound(limits, hashes);
            if (::testing::Test::HasFatalFailure()) return -1;
            wins[0] = F0()->round_wins;
            wins[1] = F1()->round_wins;
            random_state = GameRandomState();
            if (wins[0] >= WINS_NEEDED) return 0;
            if (wins[1] >= WINS_NEEDED) return 1;
        }
        return -1;
    }

    // Called after every frame with the frame's number.
    std::function<void(int)> each_frame;

private:
    void PlayRound(const MatchLimits& limits, std::vector<uint64_t>* hashes) {
        int32_t last[2] = {-1, -1};
        int held[2] = {0, 0};
        for (int frame = 0; frame < ROUND_FRAMES + ROUND_WIN_FRAME + 1; ++frame) {
            if (frame == ROUND_FRAMES && Battle.round_result == ROUND_UNDECIDED) {
                Fighter* loser = F0()->life < F1()->life ? F0() : F1();
                loser->life = 0;
                loser->ko = 1;
            }
            HarnessStepFight();
            if (hashes != nullptr) hashes->push_back(WorldHash());
            for (int side = 0; side < 2; ++side) {
                const Fighter* f = &Battle.fighters[side];
                held[side] = f->state.current == last[side] ? held[side] + 1 : 0;
                last[side] = f->state.current;
                if (!HoldsWhileIdle(f->state.current)) {
                    ASSERT_LE(held[side], limits.longest_state) << "side " << side << " state " << f->state.current;
                }
            }
            ASSERT_LE(LiveObjects(), limits.live_objects) << frame;
            if (each_frame) each_frame(frame);
            if (::testing::Test::HasFatalFailure()) return;
            if (Battle.round_result != ROUND_UNDECIDED && Battle.decision_frames > ROUND_WIN_FRAME) return;
        }
    }
};

}  // namespace fight_test
