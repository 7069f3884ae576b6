/*
 * Scores the winner of the round just decided, starting from 20: arcade mode subtracts for a round
 * the loser had taken and adds for a perfect win. Penalties follow for a loser that showed few
 * moves and for a long fight, then bonuses from the winner's best combo and its own move count.
 * RatingGrade maps the score onto six grades.
 */
#include "battle/win_rating.h"

#include "engine/battle.h"
#include "engine/gauges.h"
#include "engine/state_machine.h"
#include "shell/game_state.h"

namespace {

constexpr int32_t RATING_BASE = 20;
constexpr int32_t ARCADE_ROUND_LOST = 5;  // the loser had already taken a round
constexpr int32_t ARCADE_FLAWLESS = 5;    // untouched and at full life
constexpr int32_t FEW_MOVES = 30;         // a loser that showed fewer moves costs one point each
constexpr int32_t QUICK_SECONDS = 60;     // every two seconds beyond this cost a point
constexpr int32_t DAMAGE_PER_POINT = 500;
constexpr int32_t HITS_PER_POINT = 5;
constexpr int32_t GRADE_BEST_ABOVE = 100;
constexpr int32_t GRADE_WORST_BELOW = 50;
constexpr int32_t POINTS_PER_GRADE = 10;

}  // namespace

int32_t CountMovesUsed(const Fighter* fighter) {
    int32_t count = 0;
    for (const auto& row : fighter->states_used)
        for (uint8_t used : row)
            if (used == 1) ++count;
    return count;
}

bool WonPerfectly(const Fighter* winner) {
    return winner->was_hit == 0 && winner->life == MaxLifeTable[FighterIdRow(winner)];
}

int32_t ComputeWinRating() {
    const Fighter* winner = &Battle.fighters[Battle.round_result];
    const Fighter* loser = &Battle.fighters[1 - Battle.round_result];
    int32_t r = RATING_BASE;
    if (Game.game_mode == MODE_ARCADE) {
        if (loser->round_wins > 0) r -= ARCADE_ROUND_LOST;
        if (WonPerfectly(winner)) r += ARCADE_FLAWLESS;
    }
    const int32_t loser_moves = CountMovesUsed(loser);
    // A loser that showed 12 moves costs 30 - 12 = 18 points.
    if (loser_moves < FEW_MOVES) r -= FEW_MOVES - loser_moves;
    const int32_t seconds = winner->frames_fought / 60;
    // For example, 7500 frames is 125 seconds, so (125 - 60) / 2 = 32 points off.
    if (seconds > QUICK_SECONDS) r -= (seconds - QUICK_SECONDS) / 2;
    r += winner->best_combo_damage / DAMAGE_PER_POINT + winner->best_combo_hits / HITS_PER_POINT +
         CountMovesUsed(winner);
    return r;
}

int32_t RatingGrade(int32_t rating) {
    if (rating > GRADE_BEST_ABOVE) return 0;
    if (rating < GRADE_WORST_BELOW) return RATING_GRADES - 1;
    // For example, 75 gives 5 - 25 / 10 = 3; exactly 100 gives 0 and exactly 50 gives 5.
    return RATING_GRADES - 1 - (rating - GRADE_WORST_BELOW) / POINTS_PER_GRADE;
}
