#pragma once
// Learning tables of human play, one per (own fighter, opponent fighter).

#include <cstddef>
#include <cstdint>

#include "engine/battle.h"

constexpr int LEARN_X = 7;
constexpr int LEARN_Y = 9;
constexpr int LEARN_SLOTS = 10;

struct LearningEntry {
    uint8_t inputs;   // lines 0..7 held, left/right relative to facing (bit 2 behind, bit 3 ahead)
    uint8_t command;  // ready command id, 255 = none
};

// Stored whole as the learning-table file; byte layout is the file layout.
struct LearningTable {
    LearningEntry own_launched[LEARN_X][LEARN_Y][LEARN_SLOTS];
    LearningEntry opponent_hit_stun[STATE_COUNT][LEARN_X][LEARN_SLOTS];
    LearningEntry opponent_launched[STATE_COUNT][LEARN_X][LEARN_Y][LEARN_SLOTS];
    LearningEntry opponent_guard_stun[STATE_COUNT][LEARN_X][LEARN_SLOTS];
    uint8_t guard_chance[LEARN_X];  // percent by distance bucket
    LearningEntry other[STATE_COUNT][LEARN_X][LEARN_Y][LEARN_SLOTS];
};

static_assert(sizeof(LearningEntry) == 2);
static_assert(sizeof(LearningTable) == 384867);
static_assert(offsetof(LearningTable, opponent_hit_stun) == 1260);
static_assert(offsetof(LearningTable, opponent_launched) == 20440);
static_assert(offsetof(LearningTable, opponent_guard_stun) == 193060);
static_assert(offsetof(LearningTable, guard_chance) == 212240);
static_assert(offsetof(LearningTable, other) == 212247);

extern LearningTable* LearningTables[FIGHTER_IDS][FIGHTER_IDS];  // nullptr = not loaded
extern int32_t LearnPlaySlot;
extern int32_t LearnPlayOpponentState;
extern int32_t LearnRecordSlot;
extern int32_t LearnRecordState;

void LoadLearningTable(int32_t own_fighter_id, int32_t opponent_fighter_id);
uint8_t PlayLearningTable(Fighter* fighter);  // 1 when it set inputs or a command this frame
void RecordLearningTable(Fighter* fighter);
void SaveLearningTable(Fighter* fighter, int32_t own_fighter_id, int32_t opponent_fighter_id);
