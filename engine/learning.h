#pragma once
// Learning tables: what human players held and entered in typical situations,
// recorded per pair of fighters, played back for computer sides and kept in
// the files "ai\" + own code + "_vs_" + opponent code + ".ai".

#include <cstddef>
#include <cstdint>

#include "engine/battle.h"

// One recorded frame. inputs: bit j = line j held (j = 0..7), left and right
// taken relative to facing (bit 2 behind, bit 3 ahead). command: the ready
// command id 0..87, 255 none. inputs 0 with command 255 is an empty entry.
struct LearningEntry {
    uint8_t inputs;
    uint8_t command;
};
static_assert(sizeof(LearningEntry) == 2 && alignof(LearningEntry) == 1);

constexpr int LEARN_X_BUCKETS = 7;
constexpr int LEARN_Y_BUCKETS = 9;
constexpr int LEARN_SLOTS = 10;
constexpr uint8_t LEARN_NO_COMMAND = 255;

// Stored whole as the learning-table file: no header, no padding, byte-sized
// members only, so the odd offset of `other` is the file's.
struct LearningTable {
    LearningEntry own_launched[LEARN_X_BUCKETS][LEARN_Y_BUCKETS][LEARN_SLOTS];
    LearningEntry opponent_hit_stun[STATE_COUNT][LEARN_X_BUCKETS][LEARN_SLOTS];
    LearningEntry opponent_launched[STATE_COUNT][LEARN_X_BUCKETS][LEARN_Y_BUCKETS][LEARN_SLOTS];
    LearningEntry opponent_guard_stun[STATE_COUNT][LEARN_X_BUCKETS][LEARN_SLOTS];
    uint8_t guard_chance[LEARN_X_BUCKETS];  // percent, by distance bucket
    LearningEntry other[STATE_COUNT][LEARN_X_BUCKETS][LEARN_Y_BUCKETS][LEARN_SLOTS];
};
constexpr size_t LEARNING_TABLE_SIZE = 384867;
static_assert(sizeof(LearningTable) == LEARNING_TABLE_SIZE);
static_assert(offsetof(LearningTable, opponent_hit_stun) == 1260);
static_assert(offsetof(LearningTable, opponent_launched) == 20440);
static_assert(offsetof(LearningTable, opponent_guard_stun) == 193060);
static_assert(offsetof(LearningTable, guard_chance) == 212240);
static_assert(offsetof(LearningTable, other) == 212247);

// By (own fighter id, opponent fighter id); null = empty slot.
extern LearningTable* LearningTables[FIGHTER_IDS][FIGHTER_IDS];

// Cursors shared by both sides and kept for the whole run.
extern int32_t LearnPlaySlot;           // last slot or percent roll drawn by play-back
extern int32_t LearnPlayOpponentState;  // opponent state at the last guard roll
extern int32_t LearnRecordSlot;         // slot the recorder writes
extern int32_t LearnRecordState;        // state last seen by the recorder (own or opponent)

// Releases every table; all slots empty. Run by the battle load.
void EmptyLearningTables();

// Loads the pair's table from its file (or the defaults when there is none,
// or it cannot be read; such a file is then not saved over) while the
// learning option is on and the slot is empty.
void LoadLearningTable(int32_t own_id, int32_t opponent_id);

// Inputs and a command for a computer side from its table: 1 when it set
// anything for this frame, else 0.
uint8_t PlayLearningTable(Fighter* fighter);

// Records a human side's inputs and highest ready command into its table.
void RecordLearningTable(Fighter* fighter);

// Writes a human side's table to its file and releases it. A failed save is
// said on stderr and leaves the old file as it was.
void SaveLearningTable(Fighter* fighter, int32_t own_id, int32_t opponent_id);

// Fills a table from the bytes of a learning-table file. Returns false and
// leaves the defaults (empty entries, guard chances 50) when the size is not
// the table's; entries naming no valid command are read as empty.
bool ReadLearningTable(LearningTable* table, const uint8_t* data, size_t size);

// The table of a pair without a file: every entry empty, guard chances 50.
void SetDefaultLearningTable(LearningTable* table);

// "ai\ran_vs_hat.ai" for ids 0 and 1; false for ids outside 0..21.
bool LearningTablePath(int32_t own_id, int32_t opponent_id, char* out, size_t size);
