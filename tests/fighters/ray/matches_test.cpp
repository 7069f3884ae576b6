// Computer ray against computer ran and against itself, whole matches through
// the fight frame with a fixed seed: every match is decided, no state outlasts
// what a state can last, ray never has two objects out, and the same seed
// gives the same world at every frame.

#include <cstring>
#include <vector>

#include "engine/round.h"
#include "ray_fixture.h"
#include "shell/game_state.h"
#include "shell/random.h"

namespace {

using namespace ray_test;

constexpr int WINS_NEEDED = 2;
constexpr int MAX_ROUNDS = 5;          // two wins each way and a draw at most
constexpr int ROUND_FRAMES = 60 * 60;  // a minute of fighting, then the life lead decides
constexpr int LONGEST_STATE = 400;     // frames: the super's hold with its freezes is shorter
constexpr int MAX_LIVE_OBJECTS = 6;

// States that hold while nothing moves the fighter on.
bool Holds(int32_t state) {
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

int RaysOut(int side) {
    int n = 0;
    for (const GameObject& o : Battle.objects) {
        if (o.owner == side && o.type >= RAY_OBJ_JUMP_TOSS_WEAK && o.type <= RAY_OBJ_RESTING) ++n;
    }
    return n;
}

int LiveObjects() {
    int n = 0;
    for (const GameObject& o : Battle.objects) n += o.type > 1 ? 1 : 0;
    return n;
}

// The world's bytes folded word by word; any byte that differs changes it.
uint64_t WorldHash() {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&Battle);
    uint64_t h = 1469598103934665603ull;
    size_t i = 0;
    for (; i + sizeof(uint64_t) <= sizeof Battle; i += sizeof(uint64_t)) {
        uint64_t word;
        std::memcpy(&word, bytes + i, sizeof word);
        h = (h ^ word) * 1099511628211ull;
    }
    for (; i < sizeof Battle; ++i) h = (h ^ bytes[i]) * 1099511628211ull;
    return h;
}

class RayMatches : public ::testing::Test {
protected:
    // Plays one match; returns the winning side, or -1 when none won.
    int PlayMatch(int32_t opponent, int difficulty, uint32_t seed, std::vector<uint64_t>* hashes = nullptr) {
        uint8_t wins[2] = {0, 0};
        uint32_t random_state = 0;
        for (int round = 0; round < MAX_ROUNDS; ++round) {
            HarnessSetup setup;
            setup.seed = seed;
            setup.fighter_id[0] = FIGHTER_RAY;
            setup.fighter_id[1] = opponent;
            setup.stand_in[0] = false;
            setup.stand_in[1] = false;
            setup.scripted_input[0] = false;
            setup.scripted_input[1] = false;
            setup.cpu[0] = true;
            setup.cpu[1] = true;
            HarnessStartRound(setup);
            if (round > 0) SetGameRandomState(random_state);  // one generator for the whole match
            Game.settings.values[SETTING_DIFFICULTY] = (uint8_t)difficulty;
            Game.rounds = WINS_NEEDED - 1;
            ran_test::LoadPlainBoxes(F0());
            ran_test::LoadPlainBoxes(F1());
            F0()->round_wins = wins[0];
            F1()->round_wins = wins[1];
            PlayRound(hashes);
            wins[0] = F0()->round_wins;
            wins[1] = F1()->round_wins;
            random_state = GameRandomState();
            if (wins[0] >= WINS_NEEDED) return 0;
            if (wins[1] >= WINS_NEEDED) return 1;
        }
        return -1;
    }

    void PlayRound(std::vector<uint64_t>* hashes) {
        int32_t last[2] = {-1, -1};
        int held[2] = {0, 0};
        for (int frame = 0; frame < ROUND_FRAMES + ROUND_WIN_FRAME + 1; ++frame) {
            if (frame == ROUND_FRAMES && Battle.round_result == 255) {
                // Time: the life lead takes the round, as the clock would.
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
                if (!Holds(f->state.current)) {
                    ASSERT_LE(held[side], LONGEST_STATE) << "state " << f->state.current;
                }
                if (f->player->fighter_id == FIGHTER_RAY) {
                    ASSERT_LE(RaysOut(side), 1) << frame;
                }
            }
            ASSERT_LE(LiveObjects(), MAX_LIVE_OBJECTS) << frame;
            if (Battle.round_result != 255 && Battle.decision_frames > ROUND_WIN_FRAME) return;
        }
    }
};

// Three matches against each opponent at each difficulty, one test each so
// they run side by side.
struct MatchCase {
    int32_t opponent;
    int difficulty;
};

class RayMatchesAt : public RayMatches, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(RayMatchesAt, ThreeMatchesAreDecided) {
    const MatchCase c = GetParam();
    for (uint32_t match = 1; match <= 3; ++match) {
        const uint32_t seed = match * 101 + (uint32_t)c.opponent * 7 + (uint32_t)c.difficulty;
        EXPECT_NE(PlayMatch(c.opponent, c.difficulty, seed), -1) << "match " << match;
    }
}

INSTANTIATE_TEST_SUITE_P(RanAndRay, RayMatchesAt,
                         ::testing::Values(MatchCase{FIGHTER_RAN, 0}, MatchCase{FIGHTER_RAN, 1},
                                           MatchCase{FIGHTER_RAN, 2}, MatchCase{FIGHTER_RAY, 0},
                                           MatchCase{FIGHTER_RAY, 1}, MatchCase{FIGHTER_RAY, 2}));

TEST_F(RayMatches, SameSeedSameWorldAtEveryFrame) {
    std::vector<uint64_t> first;
    std::vector<uint64_t> second;
    PlayMatch(FIGHTER_RAY, 2, 4242, &first);
    PlayMatch(FIGHTER_RAY, 2, 4242, &second);
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "frame " << i;
}

}  // namespace
