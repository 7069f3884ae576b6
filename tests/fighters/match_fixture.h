#pragma once
// Whole matches of two computer fighters through the battle scene's own
// phases on plain boxes and fixed seeds: every match is decided, no state
// outlasts what a state can last, no object outlives its round (but a
// powered-up ran's companion), and a match replays byte for byte.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "battle/battle_scene.h"
#include "engine/dispatch.h"
#include "engine/state_machine.h"
#include "fighters/fight_fixture.h"
#include "fighters/ran/ran.h"
#include "fighters/roster.h"
#include "harness/harness.h"
#include "shell/game_state.h"
#include "shell/save_files.h"

namespace match_test {

// A powered-up ran's companion follows ran until the power-up ends, and a
// won round does not end it: the next round's reset clears the table.
inline bool StaysWithPowerUp(const GameObject& o) {
    if (o.owner > 1) return false;
    const Fighter& owner = Battle.fighters[o.owner];
    if (owner.player->fighter_id != FIGHTER_RAN || owner.power_up_mode == POWER_UP_NONE) return false;
    switch (o.type) {
    case RAN_OBJ_KNOCKED:
    case RAN_OBJ_IDLE:
    case RAN_OBJ_WALKING:
    case RAN_OBJ_ORDERED:
    case RAN_OBJ_WAITING: return true;
    default: return false;
    }
}

// States that last as long as the inputs (or the round) keep them.
inline bool Loops(int32_t state) {
    switch (state) {
    case STATE_STAND:
    case STATE_WALK_FORWARD:
    case STATE_WALK_BACK:
    case STATE_CROUCH:
    case STATE_DASH:
    case STATE_BACK_DASH:
    case STATE_STAND_GUARD:
    case STATE_CROUCH_GUARD:
    case STATE_AIR_GUARD:
    case STATE_DOWN:  // a knocked-out fighter stays down
    case STATE_WIN: return true;
    default: return false;
    }
}

// A hash of the world's bytes, 64 bits at a time, leaving out the box
// frames, which the battle load fills once and nothing changes.
inline uint64_t HashWords(uint64_t h, const unsigned char* from, const unsigned char* to) {
    for (; from + sizeof(uint64_t) <= to; from += sizeof(uint64_t)) {
        uint64_t word;
        std::memcpy(&word, from, sizeof word);
        h = (h ^ word) * 1099511628211ull;
    }
    for (; from < to; ++from) h = (h ^ *from) * 1099511628211ull;
    return h;
}

inline uint64_t WorldHash() {
    const auto* at = reinterpret_cast<const unsigned char*>(&Battle);
    uint64_t h = 1469598103934665603ull;
    for (const Fighter& f : Battle.fighters) {
        const auto* boxes = reinterpret_cast<const unsigned char*>(&f.box_frames[0]);
        h = HashWords(h, at, boxes);
        at = reinterpret_cast<const unsigned char*>(&f.box_frames[BOX_FRAMES]);
    }
    return HashWords(h, at, reinterpret_cast<const unsigned char*>(&Battle + 1));
}

// What a fighter under test may keep: the longest state it has, the objects
// one side may have out at once, and the frames a match may take.
struct MatchLimits {
    int longest_state;
    int objects_per_side;
    int match_frames;
};

class ComputerMatches : public ::testing::Test {
protected:
    ComputerMatches(int32_t own, MatchLimits limits) : own_id(own), limits(limits) {}

    void TearDown() override { DispatchTestHook = nullptr; }

    void Begin(int32_t opponent, uint8_t difficulty, uint32_t seed, int32_t rounds = 1) {
        HarnessSetup setup;
        setup.seed = seed;
        setup.fighter_id[0] = own_id;
        setup.fighter_id[1] = opponent;
        setup.stand_in[0] = setup.stand_in[1] = false;
        setup.scripted_input[0] = setup.scripted_input[1] = false;
        setup.cpu[0] = setup.cpu[1] = true;
        HarnessStartRound(setup);
        fight_test::LoadPlainBoxes(F0());
        fight_test::LoadPlainBoxes(F1());
        Game.rounds = rounds;  // the rounds to win, less one
        Game.settings.values[SETTING_DIFFICULTY] = difficulty;
        SetBattlePhase(&Game, BATTLE_PHASE_FIGHT);
    }

    // Plays the match out; the frames it took, or -1 when it never ended.
    int Play(const char* what, std::vector<uint64_t>* hashes = nullptr) {
        int32_t state[2] = {-1, -1};
        int32_t variant[2] = {-1, -1};
        int ran_for[2] = {0, 0};
        for (int frame = 0; frame < limits.match_frames; ++frame) {
            const int32_t phase = Game.phase;
            RunBattleScene(&Game);
            if (hashes != nullptr) hashes->push_back(WorldHash());
            if (Game.phase == BATTLE_PHASE_MATCH_END) return frame + 1;
            if (phase == BATTLE_PHASE_FIGHT && Game.phase != BATTLE_PHASE_FIGHT) {
                // The round's decision has run its course: nothing of it is left.
                int live = 0;
                for (const GameObject& o : Battle.objects) live += o.type != 0 && !StaysWithPowerUp(o) ? 1 : 0;
                EXPECT_EQ(live, 0) << what << " frame " << frame;
            }
            int owned[2] = {0, 0};
            for (const GameObject& o : Battle.objects) {
                if (o.type != 0 && o.owner < 2) ++owned[o.owner];
            }
            for (int side = 0; side < 2; ++side) {
                EXPECT_LE(owned[side], limits.objects_per_side) << what << " side " << side << " frame " << frame;
                const Fighter* f = &Battle.fighters[side];
                if (f->state.current != state[side] || f->state.variant != variant[side] ||
                    phase != BATTLE_PHASE_FIGHT) {
                    state[side] = f->state.current;
                    variant[side] = f->state.variant;
                    ran_for[side] = 0;
                } else if (!IsFighterFrozen(f) && !Loops(f->state.current)) {
                    ++ran_for[side];
                    if (ran_for[side] == limits.longest_state) {
                        ADD_FAILURE() << what << " side " << side << " stuck in state " << f->state.current
                                      << " variant " << f->state.variant << " at frame " << frame;
                    }
                }
            }
        }
        return -1;
    }

    // Three matches, one on each seed; each is decided with a winner.
    void PlayThree(int32_t opponent, uint8_t difficulty, int32_t rounds, const uint32_t (&seeds)[3] = {1, 2, 3}) {
        for (uint32_t seed : seeds) {
            const std::string what = std::string("against ") + FighterCodes[opponent] + ", difficulty " +
                                     std::to_string(difficulty) + ", seed " + std::to_string(seed);
            Begin(opponent, difficulty, seed, rounds);
            ASSERT_GT(Play(what.c_str()), 0) << what << ": never decided";
            const int wins0 = Battle.fighters[0].round_wins;
            const int wins1 = Battle.fighters[1].round_wins;
            EXPECT_TRUE(wins0 == rounds + 1 || wins1 == rounds + 1) << what;
            EXPECT_NE(wins0, wins1) << what;
        }
    }

    // The same seed twice: the world's bytes agree at every frame.
    void ExpectReplay(int32_t opponent, uint8_t difficulty, uint32_t seed, int32_t rounds) {
        std::vector<uint64_t> first;
        std::vector<uint64_t> second;
        Begin(opponent, difficulty, seed, rounds);
        Play("first", &first);
        Begin(opponent, difficulty, seed, rounds);
        Play("second", &second);
        ASSERT_EQ(first.size(), second.size());
        for (size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "frame " << i;
    }

    int32_t own_id;
    MatchLimits limits;
};

}  // namespace match_test
