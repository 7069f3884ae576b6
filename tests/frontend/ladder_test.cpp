/*
 * Tests ladder building: BuildStoryLadder and BuildArcadeLadder fill a ladder from a per-id
 * playable roster, and SetUpLadder acts on the global Game. Each randomised test seeds the game
 * random numbers with SeedGameRandom for every seed from 1 to SEEDS, so the same draws come back
 * whenever a seed is reused. A ladder has LADDER_SIZE slots. Only the first STORY_LADDER_LENGTH or
 * ARCADE_LADDER_LENGTH slots are filled, and the rest must hold LADDER_NO_FIGHTER. The LadderSetUp
 * fixture resets Game to a known baseline, and the looping tests call SetUp again before each run.
 */
#include "frontend/ladder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <set>
#include <vector>

#include "fighters/roster.h"
#include "frontend/select_scene.h"
#include "shell/game_state.h"
#include "shell/random.h"

namespace {

using Roster = std::array<bool, FIGHTER_IDS>;

// A roster with only the given ids marked playable; each id must lie in 0..FIGHTER_IDS-1, since
// std::array indexing does no range check.
Roster Only(std::initializer_list<int> ids) {
    Roster r{};
    for (int id : ids) r[id] = true;
    return r;
}

Roster EveryCodedFighter() {
    Roster r{};
    // Marks exactly the ids for which FighterHasCode is true.
    for (int id = 0; id < FIGHTER_IDS; ++id) r[id] = FighterHasCode(id);
    return r;
}

Roster Today() {
    Roster r{};
    // Copies FighterPlayableTable, the table PlayableRosterToday checks FighterPlayable against.
    for (int id = 0; id < FIGHTER_IDS; ++id) r[id] = FighterPlayableTable[id];
    return r;
}

// Every id, 16 and 21 included: the ladders exactly as the mix makes them.
Roster EveryId() {
    Roster r;
    // `Roster r;` leaves the entries uninitialised, so fill is what sets every one of them.
    r.fill(true);
    return r;
}

// Every randomised test runs seeds 1 through 1000; seed 0 is never used.
constexpr int SEEDS = 1000;

TEST(Ladder, PlayableRosterToday) {
    // One fighter a line, in id order.
    const std::set<int> playable = {
        FIGHTER_RAN,
        FIGHTER_HAT,
        FIGHTER_PAT,
        FIGHTER_SEE,
        FIGHTER_RAY,
        FIGHTER_ZOV,
        FIGHTER_SHI,
        FIGHTER_MAR,
        FIGHTER_FAN,
        FIGHTER_MIK,
        FIGHTER_MEN,
        FIGHTER_HAN,
        FIGHTER_SAT,
        FIGHTER_TIG,
        FIGHTER_ESC,
        FIGHTER_MAK,
        FIGHTER_NAL,
        FIGHTER_DEM,
        FIGHTER_LIT,
        FIGHTER_TAD,
    };
    for (int id = 0; id < FIGHTER_IDS; ++id) {
        // count() == 1 turns set membership into a bool to compare with FighterPlayable; the id is
        // printed on a mismatch.
        EXPECT_EQ(FighterPlayable(id), playable.count(id) == 1) << id;
    }
    // Ids just outside the range on either side must read as not playable.
    EXPECT_FALSE(FighterPlayable(-1));
    EXPECT_FALSE(FighterPlayable(FIGHTER_IDS));
}

TEST(Ladder, StoryInvariants) {
    struct Case {
        const char* what;
        Roster playable;
        std::vector<int> own_ids;
    };
    // The own fighter need not be playable: in the third case own 0 is outside the roster, and the
    // ladder must still leave it out.
    const std::vector<Case> cases = {
        {"every coded fighter", EveryCodedFighter(), {0, 1, 3, 7, 9, 13, 14, 17, 20}},
        {"a few fighters", Only({0, 1, 4, 6, 11}), {0, 1, 4, 11}},
        {"the rivals missing", Only({2, 5, 8, 12}), {0, 12}},
    };
    for (const Case& c : cases) {
        for (int own : c.own_ids) {
            SCOPED_TRACE(testing::Message() << c.what << ", own " << own);
            // Two rival ids for the own fighter: rivals[0] is expected at position 3 and rivals[1]
            // at position 7, each only when the roster allows it.
            const int32_t* rivals = StoryRivalTable[own];
            for (uint32_t seed = 1; seed <= SEEDS; ++seed) {
                SeedGameRandom(seed);
                int32_t ladder[LADDER_SIZE];
                BuildStoryLadder(ladder, own, c.playable.data());
                // Slots past the story length must stay empty for every seed.
                for (int p = STORY_LADDER_LENGTH; p < LADDER_SIZE; ++p) ASSERT_EQ(ladder[p], LADDER_NO_FIGHTER) << p;
                for (int p = 0; p < STORY_LADDER_LENGTH; ++p) {
                    ASSERT_NE(ladder[p], own) << "seed " << seed << " position " << p;
                    ASSERT_TRUE(ladder[p] >= 0 && ladder[p] < FIGHTER_IDS && c.playable[ladder[p]])
                        << "seed " << seed << " position " << p << " holds " << ladder[p];
                }
                // With both rivals the same id, the rival stands at 7.
                if (c.playable[rivals[1]]) {
                    // This check does not depend on whether the two rivals are equal: a playable
                    // rivals[1] always takes position 7.
                    ASSERT_EQ(ladder[7], rivals[1]) << seed;
                }
                if (c.playable[rivals[0]] && rivals[0] != rivals[1]) {
                    ASSERT_EQ(ladder[3], rivals[0]) << seed;
                }
                if (c.playable[rivals[0]] && rivals[0] == rivals[1]) {
                    // When both rivals share one id, position 3 must not hold it as well, so that
                    // fighter is met only at 7.
                    ASSERT_NE(ladder[3], rivals[0]) << seed;
                }
            }
        }
    }
}

// With every coded fighter and own MIK, the story slots must hold eight distinct ids, all below
// FIGHTER_QIV; the set's size would drop below 8 on any repeat.
TEST(Ladder, StoryWithTheWholeRosterMeetsEightDifferentFightersOfIdsBelowSixteen) {
    const Roster playable = EveryCodedFighter();
    for (uint32_t seed = 1; seed <= SEEDS; ++seed) {
        SeedGameRandom(seed);
        int32_t ladder[LADDER_SIZE];
        BuildStoryLadder(ladder, FIGHTER_MIK, playable.data());
        const std::set<int32_t> met(ladder, ladder + STORY_LADDER_LENGTH);
        ASSERT_EQ(met.size(), 8u) << seed;
        ASSERT_LT(*met.rbegin(), FIGHTER_QIV) << seed;
    }
}

TEST(Ladder, ArcadeInvariants) {
    struct Case {
        const char* what;
        Roster playable;
        int32_t own, pick;
        // When false, only playability is checked; the ARCADE_CANDIDATES bound is not asserted.
        bool whole_roster;  // opponents then come from 0..11 and the pick
    };
    const std::vector<Case> cases = {
        {"ran against ran today", Today(), FIGHTER_RAN, FIGHTER_RAN, false},
        {"every coded fighter", EveryCodedFighter(), FIGHTER_HAT, FIGHTER_SEE, true},
        {"a pick from the end of the grid", EveryCodedFighter(), FIGHTER_RAN, FIGHTER_TAD, true},
        {"a few fighters", Only({0, 3, 15}), FIGHTER_MAK, FIGHTER_MAK, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (uint32_t seed = 1; seed <= SEEDS; ++seed) {
            SeedGameRandom(seed);
            int32_t ladder[LADDER_SIZE];
            // The argument order is pick first, then own; position 0 must be the pick even when
            // pick and own are the same fighter.
            BuildArcadeLadder(ladder, c.pick, c.own, c.playable.data());
            ASSERT_EQ(ladder[0], c.pick) << seed;
            for (int p = ARCADE_LADDER_LENGTH; p < LADDER_SIZE; ++p) ASSERT_EQ(ladder[p], LADDER_NO_FIGHTER);
            for (int p = 0; p < ARCADE_LADDER_LENGTH; ++p) {
                ASSERT_TRUE(ladder[p] >= 0 && ladder[p] < FIGHTER_IDS && c.playable[ladder[p]])
                    << "seed " << seed << " position " << p;
                if (c.whole_roster) {
                    // Each opponent comes from below ARCADE_CANDIDATES, except that the pick
                    // itself may lie above, as TAD does in the third case.
                    ASSERT_TRUE(ladder[p] < ARCADE_CANDIDATES || ladder[p] == c.pick) << seed;
                }
            }
        }
    }
}

// Dropping fighters from the roster changes only the positions they held:
// every other opponent keeps the place the mix gave it.
TEST(Ladder, AShorterRosterKeepsTheMixOrder) {
    // None of ids 0..21 is skipped in the full build, so ids dropped here cover both low and high
    // opponents.
    const Roster fewer = Only({0, 2, 3, 5, 8, 9, 13});
    for (uint32_t seed = 1; seed <= SEEDS; ++seed) {
        for (int mode = 0; mode < 2; ++mode) {
            int32_t full[LADDER_SIZE], cut[LADDER_SIZE];
            SeedGameRandom(seed);
            // Mode 0 builds a story ladder and mode 1 an arcade ladder, each against the full
            // EveryId roster.
            if (mode == 0) BuildStoryLadder(full, FIGHTER_SEE, EveryId().data());
            else BuildArcadeLadder(full, FIGHTER_PAT, FIGHTER_SEE, EveryId().data());
            // Reseeding with the same seed gives the short build the same draws as the full one.
            SeedGameRandom(seed);
            if (mode == 0) BuildStoryLadder(cut, FIGHTER_SEE, fewer.data());
            else BuildArcadeLadder(cut, FIGHTER_PAT, FIGHTER_SEE, fewer.data());
            for (int p = 0; p < LADDER_SIZE; ++p) {
                // Positions the full ladder left empty, or whose fighter is dropped from fewer,
                // may be refilled with anything, so they are skipped.
                if (full[p] != LADDER_NO_FIGHTER && fewer[full[p]]) {
                    ASSERT_EQ(cut[p], full[p]) << seed << " " << p;
                }
            }
        }
    }
}

class LadderSetUp : public ::testing::Test {
protected:
    void SetUp() override {
        // Zeroing the whole GameState, padding included, lets later memcmp checks compare byte for
        // byte.
        std::memset(&Game, 0, sizeof Game);
        SetDefaultSettings(&Game.settings);
        Game.settings.values[SETTING_ROUNDS] = 2;
        Game.phase = SELECT_SET_UP_LADDER;
        // A non-zero phase_counter, like the ladder_pos set by the tests, shows whether
        // SetUpLadder resets it.
        Game.phase_counter = 5;
        // Both sides start on RAN in colours 2 and 1, so a random RAN opponent forms a mirror
        // match and exercises the colour rule.
        Game.players[0].fighter_id = FIGHTER_RAN;
        Game.players[0].colour = 2;
        Game.players[1].fighter_id = FIGHTER_RAN;
        Game.players[1].colour = 1;
        StageCursor = 11;
    }
};

TEST_F(LadderSetUp, StoryAndArcadePlaceTheFirstOpponentOnSideOne) {
    for (uint32_t seed = 1; seed <= SEEDS; ++seed) {
        for (int32_t mode : {MODE_STORY, MODE_ARCADE}) {
            // The framework runs SetUp once per test, so it is called again to restore the
            // baseline before each seed and mode.
            SetUp();
            Game.game_mode = mode;
            Game.ladder_pos = 4;
            SeedGameRandom(seed);
            SetUpLadder(&Game);
            ASSERT_EQ(Game.phase, SELECT_LEAVE_TO_BATTLE);
            ASSERT_EQ(Game.phase_counter, 0);
            ASSERT_EQ(Game.ladder_pos, 0);
            ASSERT_EQ(Game.rounds, 2);
            // A fighter that can be fought today; a mirror match never in side 0's colours.
            ASSERT_TRUE(FighterPlayable(Game.players[1].fighter_id)) << seed;
            if (Game.players[1].fighter_id == Game.players[0].fighter_id) {
                ASSERT_NE(Game.players[1].colour, Game.players[0].colour) << seed;
            }
            ASSERT_LT(Game.players[1].colour, 4);
            // A story battle takes its stage from the first ladder entry; an arcade battle takes
            // it from StageCursor, which is 11 here.
            ASSERT_EQ(Game.stage, mode == MODE_STORY ? Game.ladder[0] : StageCursor);
            ASSERT_EQ(Game.players[0].fighter_id, FIGHTER_RAN);
            ASSERT_EQ(Game.players[0].colour, 2);
        }
    }
}

TEST_F(LadderSetUp, DrawsAsManyRandomNumbersAsTheMix) {
    // Story: 17 draws; arcade: 12 and the colour. Filling the ladder from a
    // short roster draws nothing more, so the draws that follow stay the same.
    for (int32_t mode : {MODE_STORY, MODE_ARCADE}) {
        SetUp();
        Game.game_mode = mode;
        SeedGameRandom(99);
        SetUpLadder(&Game);
        // The state after SetUpLadder is compared with the state reached from the same seed 99 by
        // plain GameRandom calls.
        const uint32_t after = GameRandomState();
        SeedGameRandom(99);
        for (int i = 0; i < (mode == MODE_STORY ? 17 : 13); ++i) GameRandom();
        EXPECT_EQ(after, GameRandomState()) << mode;
    }
}

TEST_F(LadderSetUp, OtherModesTakeOnlyRoundsAndStage) {
    for (int32_t mode : {MODE_VERSUS, MODE_TRAINING, MODE_REPLAY, MODE_DEMO}) {
        SCOPED_TRACE(mode);
        SetUp();
        Game.game_mode = mode;
        // A ladder of i % 5 and a ladder_pos of 3 would show any write SetUpLadder makes to them.
        for (int i = 0; i < LADDER_SIZE; ++i) Game.ladder[i] = i % 5;
        Game.ladder_pos = 3;
        GameState before;
        // A byte copy of the whole state; the memcmp below then finds any stray write, even to
        // fields the test never names.
        std::memcpy(&before, &Game, sizeof Game);
        SetUpLadder(&Game);
        GameState expected;
        std::memcpy(&expected, &before, sizeof before);
        // Demo keeps its rounds and stage as they were; the other modes take rounds 2 from the
        // settings and the stage from StageCursor.
        if (mode != MODE_DEMO) {
            expected.rounds = 2;
            expected.stage = StageCursor;
        }
        expected.phase = SELECT_LEAVE_TO_BATTLE;
        expected.phase_counter = 0;
        EXPECT_EQ(0, std::memcmp(&expected, &Game, sizeof Game));
    }
}

}  // namespace
