/*
 * Updates the play record after a round that has a winner. In versus mode, the winner's statistics
 * row is updated, and the played and won counts are added when the round decides the match.
 * Achievements are then raised for side 0's fighter, mostly on rounds or matches side 0 wins. Each
 * one is raised to the difficulty setting plus one and never lowered. Counts saturate at
 * PLAY_COUNT_MAX and frame totals at FRAMES_FOUGHT_MAX.
 */
#include "frontend/play_record.h"

#include "battle/win_rating.h"
#include "engine/battle.h"
#include "kit/kit.h"
#include "shell/game_state.h"

namespace {

// Every threshold below is compared strictly, so a value must go past it, not reach it.
constexpr int32_t QUICK_ROUND_FRAMES = 900;
constexpr uint16_t HEAVY_COMBO_DAMAGE = 7999;  // "above" these
constexpr uint8_t LONG_COMBO_HITS = 29;
constexpr uint16_t ONE_BLOW_DAMAGE = 4999;
constexpr int32_t TOP_RATING = 99;
constexpr int32_t HUNDRED_MATCHES = 99;
constexpr int32_t TEN_HOURS_FRAMES = 2159999;
constexpr int32_t FIFTY_HOURS_FRAMES = 10799999;
// story_clear needs a won story match at exactly this ladder position.
constexpr uint8_t STORY_LAST_POSITION = 7;

// The fighters a story must have been finished with (the player's own
// fighter counts as cleared) for each group achievement.
struct AchievementGroup {
    // How many entries of ids are used; the rest are ignored.
    int32_t count;
    int32_t ids[5];
};
// clang-format off
constexpr AchievementGroup AchievementGroups[ACHIEVEMENT_GROUPS] = {
    /* 32 */ {5, {FIGHTER_RAN, FIGHTER_FAN, FIGHTER_MIK, FIGHTER_DEM, FIGHTER_LIT}},
    /* 33 */ {4, {FIGHTER_RAN, FIGHTER_SEE, FIGHTER_MEN, FIGHTER_DEM}},
    /* 34 */ {4, {FIGHTER_PAT, FIGHTER_ZOV, FIGHTER_TIG, FIGHTER_MAK}},
    /* 35 */ {2, {FIGHTER_SHI, FIGHTER_NAL}},
};
// clang-format on

void Count(uint16_t* count) {
    // Saturates at PLAY_COUNT_MAX instead of wrapping.
    if (*count < PLAY_COUNT_MAX) *count += 1;
}

void Raise(PlayRecord* record, int32_t achievement, uint8_t level) {
    // A lower level never replaces a higher one.
    if (record->achievements[achievement] < level) record->achievements[achievement] = level;
}

bool GroupCleared(const GameState* game, const AchievementGroup* group, int32_t own_id) {
    for (int32_t i = 0; i < group->count; ++i) {
        const int32_t id = group->ids[i];
        // The player's own fighter is skipped. Group 35 played as FIGHTER_SHI therefore needs only
        // FIGHTER_NAL cleared.
        if (id != own_id && game->flags[FLAG_CLEARED + id] != 1) return false;
    }
    return true;
}

// Versus statistics go to the winner's row; the match counts go in once,
// with the round that decides it.
void AddVersusStatistics(GameState* game, const Fighter* winner, int32_t winner_id, int32_t loser_id, bool match_won,
                         int32_t rating) {
    PlayRecordRow* row = &game->record.rows[winner_id];
    // Summed in 64 bits and clamped, so the 32-bit total stops at FRAMES_FOUGHT_MAX instead of
    // overflowing.
    const int64_t frames = static_cast<int64_t>(row->frames_fought) + winner->frames_fought;
    row->frames_fought = frames > FRAMES_FOUGHT_MAX ? FRAMES_FOUGHT_MAX : static_cast<int32_t>(frames);
    if (row->best_combo_damage < winner->best_combo_damage) row->best_combo_damage = winner->best_combo_damage;
    if (row->best_combo_hits < winner->best_combo_hits) row->best_combo_hits = winner->best_combo_hits;
    // The rating is not bounded; the byte keeps it within 0..255.
    const int32_t stored = rating < 0 ? 0 : (rating > 255 ? 255 : rating);
    if (row->best_rating < stored) row->best_rating = static_cast<uint8_t>(stored);
    // Rounds that do not decide the match add no match counts.
    if (!match_won) return;
    const int32_t id0 = game->players[0].fighter_id, id1 = game->players[1].fighter_id;
    Count(&game->record.rows[id0].played[id1]);
    Count(&game->record.rows[id1].played[id0]);  // a mirror match counts twice in its one row
    Count(&game->record.rows[winner_id].won[loser_id]);
}

}  // namespace

void UpdatePlayRecord() {
    GameState* game = &Game;
    const int32_t w = Battle.round_result;
    const int32_t id0 = game->players[0].fighter_id, id1 = game->players[1].fighter_id;
    // A double knock-out has no winner; ids outside the roster have no row.
    if (w != 0 && w != 1) return;
    // Both ids must index the record's rows, since versus counts and achievements use both.
    if (id0 < 0 || id0 >= PLAY_RECORD_FIGHTERS || id1 < 0 || id1 >= PLAY_RECORD_FIGHTERS) return;

    const Fighter* p1 = &Battle.fighters[0];
    const Fighter* p2 = &Battle.fighters[1];
    const Fighter* winner = &Battle.fighters[w];
    // The match is decided when the winner's round wins reach game->rounds + 1, e.g. 2 when
    // game->rounds is 1.
    const bool match_won = winner->round_wins == game->rounds + 1;
    const int32_t rating = ComputeWinRating();
    if (game->game_mode == MODE_VERSUS)
        AddVersusStatistics(game, winner, w == 0 ? id0 : id1, w == 0 ? id1 : id0, match_won, rating);

    PlayRecord* record = &game->record;
    // A difficulty setting of 2 gives achievement level 3.
    const uint8_t level = static_cast<uint8_t>(game->settings.values[SETTING_DIFFICULTY] + 1);
    const bool p1_round = w == 0;
    const bool p1_match = p1_round && match_won;
    const bool story_clear = game->game_mode == MODE_STORY && p1_match && game->ladder_pos == STORY_LAST_POSITION;
    int32_t matches_played = 0;
    // Sums side 0's played counts, after this match was counted if it was a decided versus match.
    for (uint16_t played : record->rows[id0].played) matches_played += played;

    if (story_clear) Raise(record, ACHIEVEMENT_STORY_CLEAR + id0, level);
    if (p1_match && matches_played > HUNDRED_MATCHES) Raise(record, ACHIEVEMENT_HUNDRED_MATCHES, level);
    if (p1_round && p1->frames_fought < QUICK_ROUND_FRAMES) Raise(record, ACHIEVEMENT_QUICK_ROUND, level);
    if (p1_round && p1->best_combo_damage > HEAVY_COMBO_DAMAGE) Raise(record, ACHIEVEMENT_HEAVY_COMBO, level);
    if (p1_round && p1->best_combo_hits > LONG_COMBO_HITS) Raise(record, ACHIEVEMENT_LONG_COMBO, level);
    if (p1_round && p1->best_combo_damage > ONE_BLOW_DAMAGE && p1->best_combo_hits == 1)
        Raise(record, ACHIEVEMENT_ONE_BLOW, level);
    if (p1_round && rating > TOP_RATING) Raise(record, ACHIEVEMENT_TOP_RATING, level);
    // Raised when side 0 wins a round in which side 1 landed a combo above 7999 damage.
    if (p1_round && p2->best_combo_damage > HEAVY_COMBO_DAMAGE) Raise(record, ACHIEVEMENT_COMEBACK, level);
    // Raised on a round side 1 wins, when side 1 was never hit.
    if (w == 1 && p2->was_hit == 0) Raise(record, ACHIEVEMENT_OPPONENT_UNTOUCHED, level);
    if (p1_round && p1->was_hit == 0) Raise(record, ACHIEVEMENT_UNTOUCHED, level);
    if (p1_match && p2->round_wins == 0) Raise(record, ACHIEVEMENT_STRAIGHT_MATCH, level);
    if (p1_match && id1 == FIGHTER_FNA) Raise(record, ACHIEVEMENT_BEAT_FNA, level);
    for (int32_t g = 0; g < ACHIEVEMENT_GROUPS; ++g)
        if (story_clear && GroupCleared(game, &AchievementGroups[g], id0))
            Raise(record, ACHIEVEMENT_GROUP_CLEAR + g, level);
    KitDateTime now;
    // Checked on every round, whoever wins, when GetLocalDateTime returns 0 and the hour is 0.
    if (GetLocalDateTime(&now) == 0 && now.hour == 0) Raise(record, ACHIEVEMENT_MIDNIGHT, level);
    // Checked whoever wins. In this file only AddVersusStatistics adds to frames_fought, so only
    // versus rounds move it toward these totals.
    if (record->rows[id0].frames_fought > TEN_HOURS_FRAMES) Raise(record, ACHIEVEMENT_TEN_HOURS, level);
    if (record->rows[id0].frames_fought > FIFTY_HOURS_FRAMES) Raise(record, ACHIEVEMENT_FIFTY_HOURS, level);
}
