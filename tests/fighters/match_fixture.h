#pragma once
// Whole matches of two computer fighters on a fixed seed, either through the
// fight frame (the fixture starts every round, and can stand in for the
// clock) or through the battle scene's own phases. Every frame it checks that
// no fighter stays in a state longer than a state can last and that the
// objects out stay within the fighter's limits; through the scene, that no
// object outlives its round. A fighter's test adds its own check per frame.
// A match replayed on its seed gives the same world bytes at every frame.

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/battle_scene.h"
#include "engine/objects.h"
#include "engine/round.h"
#include "engine/state_machine.h"
#include "fighters/fight_fixture.h"
#include "fighters/ran/ran.h"
#include "fighters/roster.h"
#include "harness/harness.h"
#include "shell/game_state.h"
#include "shell/random.h"
#include "shell/save_files.h"

namespace match_test {

// How a match's frames are run.
constexpr uint8_t THROUGH_FIGHT_FRAME = 0;   // the fixture starts each round afresh
constexpr uint8_t THROUGH_BATTLE_SCENE = 1;  // the scene's round phases run as in the game

// A round on the clock: a minute of fighting, then the life lead takes it.
constexpr int CLOCK_FRAMES = 60 * 60;
// Two clocked rounds won each way and a drawn one, at most.
constexpr int CLOCKED_MATCH_FRAMES = 5 * (CLOCK_FRAMES + ROUND_WIN_FRAME + 1);

struct Match {
    int32_t fighter;   // side 0
    int32_t opponent;  // side 1
    uint8_t difficulty;
    uint32_t seed;
    int32_t rounds = 0;  // the rounds to win, less one
    uint8_t through = THROUGH_FIGHT_FRAME;
    // Through the fight frame: a round fought this long goes to the life lead,
    // as the clock would give it; 0 fights it out.
    int clock_frames = 0;
    int16_t start_life = 0;  // each round the fixture starts; 0 leaves full life
    void (*load_boxes)(Fighter*) = fight_test::LoadPlainBoxes;
};

// Two round wins through the fight frame, each round on the clock.
inline Match ClockedMatch(int32_t fighter, int32_t opponent, uint8_t difficulty, uint32_t seed) {
    return {.fighter = fighter,
            .opponent = opponent,
            .difficulty = difficulty,
            .seed = seed,
            .rounds = 1,
            .clock_frames = CLOCK_FRAMES};
}

// The rounds to win through the battle scene's own phases.
inline Match SceneMatch(int32_t fighter, int32_t opponent, uint8_t difficulty, int32_t rounds, uint32_t seed = 1) {
    return {.fighter = fighter,
            .opponent = opponent,
            .difficulty = difficulty,
            .seed = seed,
            .rounds = rounds,
            .through = THROUGH_BATTLE_SCENE};
}

// What the fighter under test may do in a match.
struct MatchLimits {
    int longest_state;               // frames a state that does not loop may last, freezes not counted
    int match_frames;                // frames the whole match may take
    int live_objects = INT_MAX;      // out at once, both sides together
    int objects_per_side = INT_MAX;  // out at once on either side, whoever plays it
    // Objects of kinds first..last out at once on a side the fighter plays.
    int own_objects = INT_MAX;
    int32_t own_kind_first = OBJECT_KIND_DELETED;
    int32_t own_kind_last = INT32_MAX;
};

struct MatchEnd {
    int winner = -1;  // the side that took the match, -1 when none did
    int frames = 0;
};

// States that last as long as the inputs keep them. Once a round is decided,
// any state may last: the loser lies where it fell and the winner poses.
inline bool Loops(int32_t state) {
    switch (state) {
    case STATE_STAND:
    case STATE_WALK_FORWARD:
    case STATE_WALK_BACK:
    case STATE_CROUCH:
    case STATE_DASH:
    case STATE_STAND_GUARD:
    case STATE_CROUCH_GUARD: return true;
    default: return false;
    }
}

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

inline int FailuresSoFar() {
    const ::testing::TestResult* result = ::testing::UnitTest::GetInstance()->current_test_info()->result();
    int n = 0;
    for (int i = 0; i < result->total_part_count(); ++i) n += result->GetTestPartResult(i).failed() ? 1 : 0;
    return n;
}

inline std::string Describe(const Match& m) {
    return std::string(FighterCodeTable[m.fighter]) + " against " + FighterCodeTable[m.opponent] + ", difficulty " +
           std::to_string(m.difficulty) + ", seed " + std::to_string(m.seed);
}

// A round as the fixture starts it: both sides computers, the round wins so
// far, and the generator where the last round left it (but for the first).
inline void StartRound(const Match& m, const uint8_t wins[2], const uint32_t* random_state) {
    HarnessSetup setup;
    setup.seed = m.seed;
    setup.fighter_id[0] = m.fighter;
    setup.fighter_id[1] = m.opponent;
    setup.stand_in[0] = setup.stand_in[1] = false;
    setup.scripted_input[0] = setup.scripted_input[1] = false;
    setup.cpu[0] = setup.cpu[1] = true;
    HarnessStartRound(setup);
    if (random_state != nullptr) SetGameRandomState(*random_state);
    m.load_boxes(F0());
    m.load_boxes(F1());
    Game.rounds = m.rounds;
    Game.settings.values[SETTING_DIFFICULTY] = m.difficulty;
    for (int side = 0; side < 2; ++side) {
        Battle.fighters[side].round_wins = wins[side];
        if (m.start_life != 0) Battle.fighters[side].life = m.start_life;
    }
    if (m.through == THROUGH_BATTLE_SCENE) SetBattlePhase(&Game, BATTLE_PHASE_FIGHT);
}

inline void CheckObjects(const Match& m, const MatchLimits& limits, int frame) {
    int live = 0;
    int owned[2] = {0, 0};
    int own[2] = {0, 0};
    for (const GameObject& o : Battle.objects) {
        if (o.type == OBJECT_KIND_FREE) continue;
        ++live;
        if (o.owner > 1) continue;
        ++owned[o.owner];
        own[o.owner] += o.type >= limits.own_kind_first && o.type <= limits.own_kind_last ? 1 : 0;
    }
    EXPECT_LE(live, limits.live_objects) << "frame " << frame;
    for (int side = 0; side < 2; ++side) {
        EXPECT_LE(owned[side], limits.objects_per_side) << "side " << side << " frame " << frame;
        if (Battle.fighters[side].player->fighter_id == m.fighter) {
            EXPECT_LE(own[side], limits.own_objects) << "side " << side << " frame " << frame;
        }
    }
}

// Plays the match out; `check` (frame) runs after every frame, and the
// world's hash of every frame goes to `hashes` when given. Stops at the first
// failure.
template <typename Check>
MatchEnd PlayMatch(const Match& m, const MatchLimits& limits, std::vector<uint64_t>* hashes, Check check) {
    SCOPED_TRACE(Describe(m));
    const int failures = FailuresSoFar();
    uint8_t wins[2] = {0, 0};
    StartRound(m, wins, nullptr);
    MatchEnd end;
    int32_t last[2] = {-1, -1};
    int held[2] = {0, 0};
    int round_frame = 0;
    for (int frame = 0; frame < limits.match_frames; ++frame, ++round_frame) {
        if (m.through == THROUGH_FIGHT_FRAME && m.clock_frames != 0 && round_frame == m.clock_frames &&
            Battle.round_result == ROUND_UNDECIDED) {
            Fighter* loser = F0()->life < F1()->life ? F0() : F1();
            loser->life = 0;
            loser->ko = 1;
        }
        const int32_t phase = Game.phase;
        if (m.through == THROUGH_BATTLE_SCENE) {
            RunBattleScene(&Game);
        } else {
            HarnessStepFight();
        }
        if (hashes != nullptr) hashes->push_back(fight_test::WorldHash());
        const bool fighting = m.through == THROUGH_FIGHT_FRAME || phase == BATTLE_PHASE_FIGHT;
        for (int side = 0; side < 2; ++side) {
            const Fighter* f = &Battle.fighters[side];
            if (f->state.current != last[side] || !fighting) {
                last[side] = f->state.current;
                held[side] = 0;
            } else if (Battle.round_result == ROUND_UNDECIDED && !IsFighterFrozen(f) && !Loops(f->state.current)) {
                ++held[side];
                EXPECT_LE(held[side], limits.longest_state) << "side " << side << " stuck in state " << f->state.current
                                                            << " variant " << f->state.variant << " at frame " << frame;
            }
        }
        CheckObjects(m, limits, frame);
        if (m.through == THROUGH_BATTLE_SCENE && phase == BATTLE_PHASE_FIGHT && Game.phase != BATTLE_PHASE_FIGHT) {
            // The round's decision has run its course: nothing of it is left.
            int live = 0;
            for (const GameObject& o : Battle.objects) live += o.type != OBJECT_KIND_FREE && !StaysWithPowerUp(o);
            EXPECT_EQ(live, 0) << "frame " << frame;
        }
        check(frame);
        if (FailuresSoFar() != failures) return end;

        if (m.through == THROUGH_BATTLE_SCENE) {
            if (Game.phase != BATTLE_PHASE_MATCH_END) continue;
        } else {
            if (Battle.round_result == ROUND_UNDECIDED || Battle.decision_frames <= ROUND_WIN_FRAME) continue;
            wins[0] = F0()->round_wins;
            wins[1] = F1()->round_wins;
            if (wins[0] <= m.rounds && wins[1] <= m.rounds) {
                const uint32_t random_state = GameRandomState();
                StartRound(m, wins, &random_state);
                last[0] = last[1] = -1;
                round_frame = -1;
                continue;
            }
        }
        end.frames = frame + 1;
        for (int side = 0; side < 2; ++side) {
            if (Battle.fighters[side].round_wins == m.rounds + 1) end.winner = side;
        }
        EXPECT_NE(F0()->round_wins, F1()->round_wins) << "both took the match";
        return end;
    }
    return end;
}

inline MatchEnd PlayMatch(const Match& m, const MatchLimits& limits, std::vector<uint64_t>* hashes = nullptr) {
    return PlayMatch(m, limits, hashes, [](int) {});
}

// Plays the match and expects it won by a side within the frame limit.
template <typename Check>
MatchEnd ExpectDecided(const Match& m, const MatchLimits& limits, Check check) {
    const int failures = FailuresSoFar();
    const MatchEnd end = PlayMatch(m, limits, nullptr, check);
    if (FailuresSoFar() != failures) return end;  // stopped at the failure
    EXPECT_NE(end.winner, -1) << Describe(m) << ": undecided after " << limits.match_frames << " frames";
    return end;
}

inline MatchEnd ExpectDecided(const Match& m, const MatchLimits& limits) {
    return ExpectDecided(m, limits, [](int) {});
}

// The match once on each seed, each won by a side.
inline void ExpectDecidedOnSeeds(Match m, const MatchLimits& limits, const uint32_t (&seeds)[3] = {1, 2, 3}) {
    for (uint32_t seed : seeds) {
        m.seed = seed;
        ExpectDecided(m, limits);
    }
}

// Plays the match twice and expects it decided, by the same side, with the
// same world bytes at every frame; `after_first` looks at the world the
// first play left.
template <typename Check, typename AfterFirst>
void ExpectDecidedTwiceAlike(const Match& m, const MatchLimits& limits, Check check, AfterFirst after_first) {
    std::vector<uint64_t> first;
    std::vector<uint64_t> second;
    const MatchEnd a = PlayMatch(m, limits, &first, check);
    ASSERT_NE(a.winner, -1) << Describe(m) << ": undecided after " << first.size() << " frames";
    after_first();
    const MatchEnd b = PlayMatch(m, limits, &second, check);
    EXPECT_EQ(a.winner, b.winner) << Describe(m);
    ASSERT_EQ(first.size(), second.size()) << Describe(m);
    for (size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << Describe(m) << " frame " << i;
}

inline void ExpectDecidedTwiceAlike(const Match& m, const MatchLimits& limits) {
    ExpectDecidedTwiceAlike(
        m, limits, [](int) {}, [] {});
}

}  // namespace match_test
