/*
 * Tests UpdatePlayRecord, which runs at a round's end and reads the globals Game and Battle. It
 * updates Game.record: each fighter's row of frames fought, combo bests and best rating, the
 * per-opponent match counts, and the achievement levels. The fixture zeroes both globals, links
 * the two fighters to their players and to each other, and fixes the clock at noon. Round then
 * writes one round's result and calls the update, so several calls in a row build up a match.
 * Expected rows are built from an empty PlayRecord and compared byte for byte, and Earned lists
 * the achievements that were set.
 */
#include "frontend/play_record.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/battle.h"
#include "kit/kit.h"
#include "shell/game_state.h"

namespace {

// What a fighter did in the round just ended.
struct RoundStats {
    // Copied into the fighter's frames_fought. Only the round winner's frames reach its row's
    // total: in the first case hat's 900 frames are never recorded.
    int32_t frames;
    uint16_t damage;  // best combo damage
    uint8_t hits;     // best combo hits
    // Zero means the fighter took no hit in the round, which is what the untouched achievements
    // look for.
    uint8_t was_hit;
};

// A neutral round: slow enough, small combos, both fighters hit. Its
// rating is below zero (the loser showed no moves), so no best rating.
constexpr RoundStats PLAIN = {1200, 3000, 5, 1};

class PlayRecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        KitSelectHeadless();
        // Noon keeps the midnight achievement out of every test except the one that sets its own
        // time.
        const KitDateTime noon = {2024, 5, 6, 12, 0, 0};
        KitSetDateTime(&noon);
        // Every row and achievement starts at zero, so each expected table can start from an empty
        // PlayRecord.
        std::memset(&Game, 0, sizeof Game);
        std::memset(&Battle, 0, sizeof Battle);
        // This must come after the memset, which would otherwise clear it.
        SetDefaultSettings(&Game.settings);  // difficulty 1: achievements at level 2
        Game.rounds = 1;                     // two rounds win the match
        for (int s = 0; s < 2; ++s) {
            Game.players[s].side = static_cast<uint8_t>(s);
            // Links each fighter to its own player, and each fighter to the other one: side 0 to
            // side 1 and back.
            Battle.fighters[s].player = &Game.players[s];
            Battle.fighters[s].opponent = &Battle.fighters[1 - s];
        }
    }

    // The headless kit's own date again, for the tests that follow.
    void TearDown() override {
        const KitDateTime start = {2001, 1, 1, 12, 0, 0};
        KitSetDateTime(&start);
    }

    // One round end: the winner's round_wins already counts the round.
    static void Round(int32_t mode, int32_t id0, int32_t id1, int winner, int wins0, int wins1, RoundStats p1,
                      RoundStats p2) {
        // Only the fields the tests vary are written here. states_used, flags and ladder_pos keep
        // whatever the test set before calling, which is how the rating and story tests add their
        // own setup.
        Game.game_mode = mode;
        Game.players[0].fighter_id = id0;
        Game.players[1].fighter_id = id1;
        Battle.round_result = static_cast<uint8_t>(winner);
        const RoundStats stats[2] = {p1, p2};
        const int wins[2] = {wins0, wins1};
        for (int s = 0; s < 2; ++s) {
            Fighter* f = &Battle.fighters[s];
            f->frames_fought = stats[s].frames;
            f->best_combo_damage = stats[s].damage;
            f->best_combo_hits = stats[s].hits;
            f->was_hit = stats[s].was_hit;
            // A side holding 2 wins has won the match, and only then do played and won change. The
            // first case, at 1-0, leaves the counts empty, while 2-1 sets them.
            f->round_wins = static_cast<uint8_t>(wins[s]);
        }
        UpdatePlayRecord();
    }

    // Ids are walked in ascending order, so every expected list must name its achievements in
    // ascending id order. Any non-zero level counts as earned.
    static std::vector<int> Earned() {
        std::vector<int> ids;
        for (int k = 0; k < ACHIEVEMENT_COUNT; ++k)
            if (Game.record.achievements[k] != 0) ids.push_back(k);
        return ids;
    }
};

TEST_F(PlayRecordTest, RoundOutcomes) {
    struct Setup {
        int32_t mode, id0, id1;
        int winner, wins0, wins1;  // wins after the round
        uint8_t ladder_pos;
    };
    struct Bests {  // a row's frames and bests after the round
        int32_t row, frames;
        uint16_t damage;
        uint8_t hits, rating;
    };
    struct Counts {  // a row's matches against one opponent
        int32_t row, opponent;
        uint16_t played, won;
    };
    struct Case {
        const char* what;
        Setup round;
        RoundStats p1, p2;
        std::vector<Bests> bests;
        std::vector<Counts> counts;
        std::vector<int> achievements;
    };
    constexpr int32_t RAN = FIGHTER_RAN, HAT = FIGHTER_HAT, SEE = FIGHTER_SEE, ZOV = FIGHTER_ZOV, MIK = FIGHTER_MIK;
    // Story-clear achievements sit one per fighter, starting at ACHIEVEMENT_STORY_CLEAR, so mik's
    // is that base plus mik's id.
    const int MIK_CLEAR = ACHIEVEMENT_STORY_CLEAR + MIK;
    // clang-format off
    const std::vector<Case> cases = {
        {"versus, the first round won: the winner's frames and bests, no match yet",
         {MODE_VERSUS, RAN, HAT, 0, 1, 0, 0}, PLAIN, {900, 4000, 9, 1},
         {{RAN, 1200, 3000, 5, 0}}, {}, {}},
        {"versus, the deciding round: both played, the winner won",
         {MODE_VERSUS, RAN, HAT, 0, 2, 1, 0}, PLAIN, PLAIN,
         {{RAN, 1200, 3000, 5, 0}}, {{RAN, HAT, 1, 1}, {HAT, RAN, 1, 0}}, {}},
        // zov's rating: 20 - 30 (see showed no moves) + 6000 / 500 + 12 / 5 = 4
        {"versus, side 1 wins the match untouched",
         {MODE_VERSUS, SEE, ZOV, 1, 0, 2, 0}, PLAIN, {2000, 6000, 12, 0},
         {{ZOV, 2000, 6000, 12, 4}}, {{ZOV, SEE, 1, 1}, {SEE, ZOV, 1, 0}}, {ACHIEVEMENT_OPPONENT_UNTOUCHED}},
        {"versus mirror match: two plays in the one row",
         {MODE_VERSUS, RAN, RAN, 0, 2, 1, 0}, PLAIN, PLAIN,
         {{RAN, 1200, 3000, 5, 0}}, {{RAN, RAN, 2, 1}}, {}},
        {"arcade: achievements only; quick and untouched",
         {MODE_ARCADE, RAN, HAT, 0, 1, 0, 0}, {899, 3000, 5, 0}, PLAIN,
         {}, {}, {ACHIEVEMENT_QUICK_ROUND, ACHIEVEMENT_UNTOUCHED}},
        {"arcade: a heavy, long combo; the opponent's heavy combo too",
         {MODE_ARCADE, RAN, HAT, 0, 1, 0, 0}, {1200, 8000, 30, 1}, {1200, 8000, 2, 1},
         {}, {}, {ACHIEVEMENT_HEAVY_COMBO, ACHIEVEMENT_LONG_COMBO, ACHIEVEMENT_COMEBACK}},
        {"one blow of 5000 with no longer combo",
         {MODE_TRAINING, RAN, HAT, 0, 1, 0, 0}, {1200, 5000, 1, 1}, PLAIN,
         {}, {}, {ACHIEVEMENT_ONE_BLOW}},
        {"a two-hit combo spoils the one blow",
         {MODE_TRAINING, RAN, HAT, 0, 1, 0, 0}, {1200, 7999, 2, 1}, PLAIN,
         {}, {}, {}},
        {"the story's last opponent beaten without a round lost",
         {MODE_STORY, MIK, HAT, 0, 2, 0, 7}, PLAIN, PLAIN,
         {}, {}, {MIK_CLEAR, ACHIEVEMENT_STRAIGHT_MATCH}},
        {"the story's seventh opponent is not the end",
         {MODE_STORY, MIK, HAT, 0, 2, 1, 6}, PLAIN, PLAIN,
         {}, {}, {}},
        {"a match won against fna",
         {MODE_ARCADE, RAN, FIGHTER_FNA, 0, 2, 1, 0}, PLAIN, PLAIN,
         {}, {}, {ACHIEVEMENT_BEAT_FNA}},
        {"a round side 1 won with a hit taken",
         {MODE_ARCADE, RAN, HAT, 1, 0, 1, 0}, {300, 9000, 40, 0}, PLAIN,
         {}, {}, {}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Re-running SetUp zeroes the globals for each case; without it, counts and achievements
        // from earlier cases would carry into later ones.
        SetUp();
        // Round leaves ladder_pos alone. Only the story cases use it: 7 finishes the story and 6
        // does not.
        Game.ladder_pos = c.round.ladder_pos;
        Round(c.round.mode, c.round.id0, c.round.id1, c.round.winner, c.round.wins0, c.round.wins1, c.p1, c.p2);
        PlayRecord expected{};
        for (const Bests& b : c.bests) {
            PlayRecordRow* row = &expected.rows[b.row];
            row->frames_fought = b.frames;
            row->best_combo_damage = b.damage;
            row->best_combo_hits = b.hits;
            row->best_rating = b.rating;
        }
        for (const Counts& n : c.counts) {
            expected.rows[n.row].played[n.opponent] = n.played;
            expected.rows[n.row].won[n.opponent] = n.won;
        }
        // Comparing the whole rows array also checks that each unlisted row, such as the loser's,
        // stayed zero.
        EXPECT_EQ(0, std::memcmp(expected.rows, Game.record.rows, sizeof expected.rows));
        EXPECT_EQ(Earned(), c.achievements);
        // Difficulty 1 from the default settings makes each earned achievement level 2.
        for (int k : c.achievements) EXPECT_EQ(Game.record.achievements[k], 2) << k;
    }
}

// Ran wins rounds one and three, and sat wins round two. Only winners' frames add, so ran has 1000
// + 700 and sat has 800. Each best keeps its own maximum: ran's damage comes from round one and
// its hits from round three. The counts move once, on the deciding round.
TEST_F(PlayRecordTest, VersusMatchWonTwoToOne) {
    Round(MODE_VERSUS, FIGHTER_RAN, FIGHTER_SAT, 0, 1, 0, {1000, 2000, 3, 1}, PLAIN);
    Round(MODE_VERSUS, FIGHTER_RAN, FIGHTER_SAT, 1, 1, 1, PLAIN, {800, 2500, 4, 1});
    Round(MODE_VERSUS, FIGHTER_RAN, FIGHTER_SAT, 0, 2, 1, {700, 1500, 7, 1}, PLAIN);
    const PlayRecordRow& ran = Game.record.rows[FIGHTER_RAN];
    const PlayRecordRow& sat = Game.record.rows[FIGHTER_SAT];
    EXPECT_EQ(ran.frames_fought, 1000 + 700);
    EXPECT_EQ(ran.best_combo_damage, 2000) << "from the first round";
    EXPECT_EQ(ran.best_combo_hits, 7) << "from the third";
    EXPECT_EQ(sat.frames_fought, 800);
    EXPECT_EQ(sat.best_combo_damage, 2500);
    EXPECT_EQ(ran.played[FIGHTER_SAT], 1);
    EXPECT_EQ(sat.played[FIGHTER_RAN], 1);
    EXPECT_EQ(ran.won[FIGHTER_SAT], 1);
    EXPECT_EQ(sat.won[FIGHTER_RAN], 0);
}

// Counts stop at 9999. The played count already at 9999 stays, and won goes from 9998 to 9999 and
// then holds. Hat's 12345, above the stop, is neither lowered nor raised. The frames,
// FRAMES_FOUGHT_MAX - 100 plus 1200, hold at the maximum.
TEST_F(PlayRecordTest, CountsSaturate) {
    PlayRecordRow& ran = Game.record.rows[FIGHTER_RAN];
    PlayRecordRow& hat = Game.record.rows[FIGHTER_HAT];
    ran.played[FIGHTER_HAT] = 9999;
    ran.won[FIGHTER_HAT] = 9998;
    hat.played[FIGHTER_RAN] = 12345;  // above the stop, as a stored file may hold: kept
    ran.frames_fought = FRAMES_FOUGHT_MAX - 100;
    Round(MODE_VERSUS, FIGHTER_RAN, FIGHTER_HAT, 0, 2, 0, PLAIN, PLAIN);
    Round(MODE_VERSUS, FIGHTER_RAN, FIGHTER_HAT, 0, 2, 0, PLAIN, PLAIN);
    EXPECT_EQ(ran.played[FIGHTER_HAT], 9999);
    EXPECT_EQ(ran.won[FIGHTER_HAT], 9999);
    EXPECT_EQ(hat.played[FIGHTER_RAN], 12345);
    EXPECT_EQ(ran.frames_fought, FRAMES_FOUGHT_MAX);
    // Fifty hours and more of versus fighting with ran, a hundred matches.
    EXPECT_EQ(Earned(), (std::vector<int>{ACHIEVEMENT_HUNDRED_MATCHES, ACHIEVEMENT_STRAIGHT_MATCH,
                                          ACHIEVEMENT_TEN_HOURS, ACHIEVEMENT_FIFTY_HOURS}));
}

// Both thresholds read the totals after this round is added: 99 + 1 = 100 matches, and 2159998 + 2
// = 2160000 frames. The 2-frame round also earns quick round, while a 2-1 result earns no straight
// match.
TEST_F(PlayRecordTest, MatchCountsAndHoursSeeThisRound) {
    // 99 matches played before: this one makes 100. 2159999 frames before:
    // this round's one more passes ten hours.
    Game.record.rows[FIGHTER_RAN].played[FIGHTER_PAT] = 99;
    Game.record.rows[FIGHTER_RAN].frames_fought = 2159999 - 1;
    Round(MODE_VERSUS, FIGHTER_RAN, FIGHTER_HAT, 0, 2, 1, {2, 3000, 5, 1}, PLAIN);
    EXPECT_EQ(Earned(),
              (std::vector<int>{ACHIEVEMENT_HUNDRED_MATCHES, ACHIEVEMENT_QUICK_ROUND, ACHIEVEMENT_TEN_HOURS}));
}

// Each step sets a difficulty and wins one untouched round. The stored level rises to difficulty
// plus one only when that is higher: 2, stays 2 at difficulty 0, becomes 3 at difficulty 2, and
// stays 3 at difficulty 1.
TEST_F(PlayRecordTest, AchievementLevelsOnlyRise) {
    const RoundStats untouched = {1200, 3000, 5, 0};
    struct Step {
        uint8_t difficulty;
        uint8_t level;
    };
    for (const Step& s : std::vector<Step>{{1, 2}, {0, 2}, {2, 3}, {1, 3}}) {
        Game.settings.values[SETTING_DIFFICULTY] = s.difficulty;
        Round(MODE_ARCADE, FIGHTER_RAN, FIGHTER_HAT, 0, 1, 0, untouched, PLAIN);
        EXPECT_EQ(Game.record.achievements[ACHIEVEMENT_UNTOUCHED], s.level) << int(s.difficulty);
    }
}

TEST_F(PlayRecordTest, BestRatingIsKeptWithinAByte) {
    // The winner showed 274 moves and the loser 30: rating 20 + 274 + 6 + 1.
    std::memset(Battle.fighters[0].states_used, 1, sizeof Battle.fighters[0].states_used);
    std::memset(Battle.fighters[1].states_used, 1, 30);
    Round(MODE_VERSUS, FIGHTER_RAN, FIGHTER_HAT, 0, 1, 0, PLAIN, PLAIN);
    // 301 does not fit in a byte, so 255 is kept rather than the wrapped 45 (301 - 256).
    EXPECT_EQ(Game.record.rows[FIGHTER_RAN].best_rating, 255);
    EXPECT_EQ(Game.record.achievements[ACHIEVEMENT_TOP_RATING], 2);
    // A better rating already stored stays; a lower one does not replace it.
    Game.record.rows[FIGHTER_HAT].best_rating = 90;
    std::memset(Battle.fighters[1].states_used, 1, 80);  // hat's moves: 20 + 80 - 30 + 6 + 1 = 77
    std::memset(Battle.fighters[0].states_used, 0, sizeof Battle.fighters[0].states_used);
    // Hat wins this round with 77, below the stored 90, so the stored value stays.
    Round(MODE_VERSUS, FIGHTER_RAN, FIGHTER_HAT, 1, 1, 1, PLAIN, PLAIN);
    EXPECT_EQ(Game.record.rows[FIGHTER_HAT].best_rating, 90);
}

TEST_F(PlayRecordTest, GroupAchievementsNeedEveryFighterCleared) {
    // Group 32: ran, fan, mik, dem, lit; finished with ran, the others cleared.
    for (int id : {FIGHTER_FAN, FIGHTER_MIK, FIGHTER_DEM}) Game.flags[FLAG_CLEARED + id] = 1;
    // The story cases treat ladder_pos 7 as the final match; it stays set for every round below.
    Game.ladder_pos = 7;
    Round(MODE_STORY, FIGHTER_RAN, FIGHTER_HAT, 0, 2, 1, PLAIN, PLAIN);
    // Ran finishes the run, so it needs no flag of its own, but every other member of the group
    // must already be cleared.
    EXPECT_EQ(Game.record.achievements[ACHIEVEMENT_GROUP_CLEAR], 0) << "lit is missing";
    Game.flags[FLAG_CLEARED + FIGHTER_LIT] = 1;
    Round(MODE_STORY, FIGHTER_RAN, FIGHTER_HAT, 0, 2, 1, PLAIN, PLAIN);
    EXPECT_EQ(Game.record.achievements[ACHIEVEMENT_GROUP_CLEAR], 2);
    // Finishing group 32 earns only that group's entry.
    EXPECT_EQ(Game.record.achievements[ACHIEVEMENT_GROUP_CLEAR + 1], 0);
    // Group 35 (shi, nal), finished with nal and shi cleared.
    Game.flags[FLAG_CLEARED + FIGHTER_SHI] = 1;
    Round(MODE_STORY, FIGHTER_NAL, FIGHTER_HAT, 0, 2, 1, PLAIN, PLAIN);
    // Group 35 sits at offset 35 - 32 = 3 from the group-32 entry.
    EXPECT_EQ(Game.record.achievements[ACHIEVEMENT_GROUP_CLEAR + 3], 2);
}

TEST_F(PlayRecordTest, MidnightWhoeverWon) {
    const KitDateTime midnight = {2024, 5, 7, 0, 30, 0};
    KitSetDateTime(&midnight);
    // Side 1 wins this round, and the achievement is still earned at 0:30.
    Round(MODE_ARCADE, FIGHTER_RAN, FIGHTER_HAT, 1, 0, 1, PLAIN, PLAIN);
    EXPECT_EQ(Game.record.achievements[ACHIEVEMENT_MIDNIGHT], 2);
    SetUp();
    // Without a readable time the achievement is not earned, even though side 1 again wins.
    KitSetDateTime(nullptr);  // the clock cannot be read
    Round(MODE_ARCADE, FIGHTER_RAN, FIGHTER_HAT, 1, 0, 1, PLAIN, PLAIN);
    EXPECT_EQ(Game.record.achievements[ACHIEVEMENT_MIDNIGHT], 0);
}

// Winners 2 and 255 are not a side, and ids 22 and -1 leave a side with no row. The stats would
// otherwise earn quick, heavy, long and untouched achievements, and the clock is at midnight. Even
// so, the whole record must stay zero.
TEST_F(PlayRecordTest, NoWinnerOrNoRowChangesNothing) {
    struct Case {
        int winner;
        int32_t id0, id1;
    };
    for (const Case& c : std::vector<Case>{{2, FIGHTER_RAN, FIGHTER_HAT},
                                           {255, FIGHTER_RAN, FIGHTER_HAT},
                                           {0, FIGHTER_RAN, 22},
                                           {1, -1, FIGHTER_HAT}}) {
        SetUp();
        const KitDateTime midnight = {2024, 5, 7, 0, 30, 0};
        KitSetDateTime(&midnight);
        Round(MODE_VERSUS, c.id0, c.id1, c.winner, 2, 2, {10, 9000, 40, 0}, {10, 9000, 40, 0});
        const PlayRecord empty{};
        EXPECT_EQ(0, std::memcmp(&empty, &Game.record, sizeof empty)) << c.winner << " " << c.id0 << " " << c.id1;
    }
}

}  // namespace
