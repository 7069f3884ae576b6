#include "battle/win_rating.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/battle.h"
#include "engine/gauges.h"
#include "shell/game_state.h"

namespace {

class WinRating : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(&Game, 0, sizeof Game);
        std::memset(&Battle, 0, sizeof Battle);
        for (int s = 0; s < 2; ++s) {
            Battle.fighters[s].player = &Game.players[s];
            Battle.fighters[s].opponent = &Battle.fighters[1 - s];
        }
    }

    static void Moves(Fighter* f, int count) {
        std::memset(f->states_used, 0, sizeof f->states_used);
        std::memset(f->states_used, 1, count);
    }
};

TEST_F(WinRating, CountsBothColumnsOfTheStatesUsed) {
    Fighter* f = &Battle.fighters[0];
    EXPECT_EQ(CountMovesUsed(f), 0);
    f->states_used[STATE_STAND][0] = 1;
    f->states_used[STATE_STAND][1] = 1;
    f->states_used[136][1] = 1;
    f->states_used[5][0] = 2;  // only 1 counts
    EXPECT_EQ(CountMovesUsed(f), 3);
    std::memset(f->states_used, 1, sizeof f->states_used);
    EXPECT_EQ(CountMovesUsed(f), 274);
}

TEST_F(WinRating, Formula) {
    // Side 1 (ran) wins after 90 seconds with a 4321-damage, 17-hit combo
    // and 40 moves; the loser showed 12 moves.
    Battle.round_result = 1;
    Game.players[1].fighter_id = FIGHTER_RAN;
    Fighter* w = &Battle.fighters[1];
    Fighter* o = &Battle.fighters[0];
    w->frames_fought = 90 * 60;
    w->best_combo_damage = 4321;
    w->best_combo_hits = 17;
    Moves(w, 40);
    Moves(o, 12);
    w->life = MaxLifeTable[FIGHTER_RAN];
    struct Case {
        int32_t mode;
        uint8_t loser_wins, was_hit;
        int32_t rating;
    };
    // 20, -18 for the loser's 18 missing moves, -15 for 30 seconds over the
    // minute, + 8 + 3 + 40; arcade: -5 when the loser took a round, +5 for
    // an untouched winner at full life.
    const Case cases[] = {
        {MODE_VERSUS, 1, 0, 38}, {MODE_ARCADE, 0, 0, 43}, {MODE_ARCADE, 1, 0, 38},
        {MODE_ARCADE, 1, 1, 33}, {MODE_ARCADE, 0, 1, 38},
    };
    for (const Case& c : cases) {
        Game.game_mode = c.mode;
        o->round_wins = c.loser_wins;
        w->was_hit = c.was_hit;
        EXPECT_EQ(ComputeWinRating(), c.rating) << c.mode << " " << int(c.loser_wins) << " " << int(c.was_hit);
    }
    // Not clamped: a slow round with no combo and a passive loser goes below zero.
    Game.game_mode = MODE_VERSUS;
    w->frames_fought = 600 * 60;
    w->best_combo_damage = 0;
    w->best_combo_hits = 0;
    Moves(w, 0);
    Moves(o, 0);
    EXPECT_EQ(ComputeWinRating(), 20 - 30 - 270);
}

// The worked examples: a winner untouched at full life after 60 seconds,
// best combo 2500 damage and 10 hits, 35 moves of its own, against a loser
// with 30 moves and no round won.
TEST_F(WinRating, Examples) {
    Battle.round_result = 0;
    Game.players[0].fighter_id = FIGHTER_RAN;
    Fighter* w = &Battle.fighters[0];
    Fighter* o = &Battle.fighters[1];
    struct Case {
        const char* what;
        int32_t mode;
        int32_t seconds;
        int loser_moves;
        int32_t rating;
    };
    const Case cases[] = {
        {"arcade: 20 + 5 + 5 + 2 + 35", MODE_ARCADE, 60, 30, 67},
        {"versus: no flawless bonus", MODE_VERSUS, 60, 30, 62},
        {"61 seconds cost (61 - 60) / 2 = 0", MODE_VERSUS, 61, 30, 62},
        {"130 seconds cost (130 - 60) / 2 = 35", MODE_VERSUS, 130, 30, 27},
        {"a loser with 29 moves costs one point", MODE_VERSUS, 60, 29, 61},
        {"a loser with no moves costs 30", MODE_VERSUS, 60, 0, 32},
    };
    for (const Case& c : cases) {
        Game.game_mode = c.mode;
        w->life = MaxLifeTable[FIGHTER_RAN];
        w->was_hit = 0;
        w->frames_fought = c.seconds * 60;
        w->best_combo_damage = 2500;
        w->best_combo_hits = 10;
        Moves(w, 35);
        Moves(o, c.loser_moves);
        EXPECT_EQ(ComputeWinRating(), c.rating) << c.what;
    }
    // The arcade example's 67 earns the 60..69 grade.
    EXPECT_EQ(RatingGrade(67), 4);
}

TEST_F(WinRating, GradeEdges) {
    struct Case {
        int32_t rating, grade;
    };
    const Case cases[] = {
        {1000, 0}, {101, 0}, {100, 0}, {99, 1}, {90, 1}, {89, 2}, {80, 2}, {79, 3},
        {70, 3},   {69, 4},  {60, 4},  {59, 5}, {50, 5}, {49, 5}, {0, 5},  {-40, 5},
    };
    for (const Case& c : cases) EXPECT_EQ(RatingGrade(c.rating), c.grade) << c.rating;
}

}  // namespace
