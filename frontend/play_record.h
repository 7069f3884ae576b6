#pragma once
// Keeping the play record: versus statistics per fighter and the 39
// achievements, updated after every round that one side won.
#include <cstdint>

// Counts stop here; stored values above them are kept as they are.
constexpr uint16_t PLAY_COUNT_MAX = 9999;
constexpr int32_t FRAMES_FOUGHT_MAX = 356813000;

// Achievement ids: the index into PlayRecord::achievements. "Won" is side 0
// winning; only 28 is about side 1.
enum AchievementId : int32_t {
    ACHIEVEMENT_STORY_CLEAR = 0,          // + fighter id 0..21: story finished with that fighter
    ACHIEVEMENT_HUNDRED_MATCHES = 21,     // a match won with 100 versus matches played (shares fna's story clear)
    ACHIEVEMENT_QUICK_ROUND = 22,         // a round won in under 900 fight frames
    ACHIEVEMENT_HEAVY_COMBO = 23,         // a round won with a combo of 8000 damage
    ACHIEVEMENT_LONG_COMBO = 24,          // a round won with a combo of 30 hits
    ACHIEVEMENT_ONE_BLOW = 25,            // a round won with one hit of 5000 damage and no longer combo
    ACHIEVEMENT_TOP_RATING = 26,          // a round won with a rating of 100
    ACHIEVEMENT_COMEBACK = 27,            // a round won after taking a combo of 8000 damage
    ACHIEVEMENT_OPPONENT_UNTOUCHED = 28,  // side 1 won a round without a clean hit taken
    ACHIEVEMENT_UNTOUCHED = 29,           // a round won without a clean hit taken
    ACHIEVEMENT_STRAIGHT_MATCH = 30,      // a match won without losing a round
    ACHIEVEMENT_BEAT_FNA = 31,            // a match won against fna
    ACHIEVEMENT_GROUP_CLEAR = 32,         // + group 0..3: a story finished with a whole group cleared
    ACHIEVEMENT_MIDNIGHT = 36,            // a round ended between midnight and one
    ACHIEVEMENT_TEN_HOURS = 37,           // ten hours of versus fighting with one fighter
    ACHIEVEMENT_FIFTY_HOURS = 38,         // fifty hours
};
constexpr int ACHIEVEMENT_GROUPS = 4;

// Called by the battle's round end for every round with a winner (never
// after a double knock-out), in every mode; works on Battle and Game. The
// winner's round_wins already counts this round.
void UpdatePlayRecord();
