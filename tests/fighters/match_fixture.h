#pragma once
// Whole matches of two computer fighters through the fight frame, on plain
// boxes and a fixed seed, one generator for the whole match: each round is
// fought for at most a minute (then the life lead takes it, as the clock
// would), no state outlasts what a state can last, the object table never
// fills past a limit, and every frame's world can be hashed for a replay.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/round.h"
#include "fighters/fight_fixture.h"
#include "harness/harness.h"
#include "shell/game_state.h"
#include "shell/random.h"
#include "shell/save_files.h"

namespace match_test {

constexpr int WINS_NEEDED = 2;
constexpr int MAX_ROUNDS = 5;          // two wins each way and a draw at most
constexpr int ROUND_FRAMES = 60 * 60;  // a minute of fighting, then the life lead decides

// States that hold while nothing moves the fighter on.
inline bool Holds(int32_t state) {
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
    for (const GameObject& o : Battle.objects) n += o.type > 1 ? 1 : 0;
    return n;
}

struct MatchRules {
    int32_t fighter;         // side 0
    int longest_state;       // frames any state but the holding ones may last
    int max_live_objects;    // both sides' objects together
    int32_t own_kind_first;  // the fighter's own objects: kinds first..last,
    int32_t own_kind_last;
    int max_own_objects;  // at most this many out on a side it plays
};

// Objects of kinds first..last that `side` has out.
inline int ObjectsOut(int side, int32_t first, int32_t last) {
    int n = 0;
    for (const GameObject& o : Battle.objects) {
        if (o.owner == side && o.type >= first && o.type <= last) ++n;
    }
    return n;
}
// Plays one match; returns the winning side, or -1 when none won.
inline int PlayMatch(const MatchRules& rules, int32_t opponent, int difficulty, uint32_t seed,
                     std::vector<uint64_t>* hashes = nullptr) {
    uint8_t wins[2] = {0, 0};
    uint32_t random_state = 0;
    for (int round = 0; round < MAX_ROUNDS; ++round) {
        HarnessSetup setup;
        setup.seed = seed;
        setup.fighter_id[0] = rules.fighter;
        setup.fighter_id[1] = opponent;
        setup.stand_in[0] = setup.stand_in[1] = false;
        setup.scripted_input[0] = setup.scripted_input[1] = false;
        setup.cpu[0] = setup.cpu[1] = true;
        HarnessStartRound(setup);
        if (round > 0) SetGameRandomState(random_state);
        Game.settings.values[SETTING_DIFFICULTY] = (uint8_t)difficulty;
        Game.rounds = WINS_NEEDED - 1;
        fight_test::LoadPlainBoxes(F0());
        fight_test::LoadPlainBoxes(F1());
        F0()->round_wins = wins[0];
        F1()->round_wins = wins[1];

        int32_t last[2] = {-1, -1};
        int held[2] = {0, 0};
        for (int frame = 0; frame < ROUND_FRAMES + ROUND_WIN_FRAME + 1; ++frame) {
            if (frame == ROUND_FRAMES && Battle.round_result == 255) {
                Fighter* loser = F0()->life < F1()->life ? F0() : F1();
                loser->life = 0;
                loser->ko = 1;
            }
            HarnessStepFight();
            if (hashes != nullptr) hashes->push_back(fight_test::WorldHash());
            for (int side = 0; side < 2; ++side) {
                const Fighter* f = &Battle.fighters[side];
                held[side] = f->state.current == last[side] ? held[side] + 1 : 0;
                last[side] = f->state.current;
                if (!Holds(f->state.current)) {
                    EXPECT_LE(held[side], rules.longest_state) << "side " << side << " state " << f->state.current;
                    if (held[side] > rules.longest_state) return -1;
                }
                if (f->player->fighter_id == rules.fighter) {
                    EXPECT_LE(ObjectsOut(side, rules.own_kind_first, rules.own_kind_last), rules.max_own_objects)
                        << "side " << side << " frame " << frame;
                }
            }
            EXPECT_LE(LiveObjects(), rules.max_live_objects) << frame;
            if (Battle.round_result != 255 && Battle.decision_frames > ROUND_WIN_FRAME) break;
        }
        wins[0] = F0()->round_wins;
        wins[1] = F1()->round_wins;
        random_state = GameRandomState();
        if (wins[0] >= WINS_NEEDED) return 0;
        if (wins[1] >= WINS_NEEDED) return 1;
    }
    return -1;
}

}  // namespace match_test
