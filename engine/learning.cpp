/*
 * Keeps one learning table for each pair of fighter ids, records what a human side does and plays
 * it back for a computer side. LoadLearningTable allocates and reads a pair's table, and
 * RecordLearningTable writes entries from human input each frame. PlayLearningTable replaces a
 * computer fighter's held lines and command with a stored entry, and SaveLearningTable writes the
 * table and frees it. Entries are chosen by situation (own launch, opponent hit stun, launch or
 * guard stun, else the opponent's state), by distance buckets and by a random slot. A per-distance
 * guard chance is learned alongside.
 */
#include "engine/learning.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/cpu.h"
#include "engine/input_sampling.h"
#include "engine/state_machine.h"
#include "fighters/roster.h"
#include "shell/file_util.h"
#include "shell/game_state.h"
#include "shell/random.h"

// Null until loaded. In a self-match both sides use one table, which SaveLearningTable frees and
// clears.
LearningTable* LearningTables[FIGHTER_IDS][FIGHTER_IDS];
// The play and record cursors are shared by both sides; LearnPlaySlot holds either a slot draw or
// a 0..99 guard roll.
int32_t LearnPlaySlot;
int32_t LearnPlayOpponentState;
int32_t LearnRecordSlot;
int32_t LearnRecordState;

namespace {

constexpr uint8_t DEFAULT_GUARD_CHANCE = 50;
constexpr uint8_t LEARN_BIT_UP = 0x1;
constexpr uint8_t LEARN_BIT_DOWN = 0x2;
constexpr uint8_t LEARN_BIT_BEHIND = 0x4;
constexpr uint8_t LEARN_BUTTON_BITS = 0xF0;

bool LearningOn() { return Game.settings.values[SETTING_CPU_LEARNING] != 0; }

bool IsFighterId(int32_t id) { return id >= 0 && id < FIGHTER_IDS; }

bool IsStateId(int32_t state) { return state >= 0 && state < STATE_COUNT; }

bool IsEmpty(const LearningEntry* e) { return e->inputs == 0 && e->command == LEARN_NO_COMMAND; }

bool IsValidCommand(uint8_t command) { return command < COMMAND_COUNT || command == LEARN_NO_COMMAND; }

// The table of the fighter's pair, or null.
LearningTable* TableOf(const Fighter* f) {
    if (f->player == nullptr || f->opponent == nullptr || f->opponent->player == nullptr) return nullptr;
    int32_t own = f->player->fighter_id;
    int32_t opp = f->opponent->player->fighter_id;
    if (!IsFighterId(own) || !IsFighterId(opp)) return nullptr;
    return LearningTables[own][opp];
}

// Distance buckets, kept within the tables even for positions outside the stage.
void Buckets(const Fighter* f, int* x, int* y) {
    int dx = f->opponent->pos_x - f->pos_x;
    if (dx < 0) dx = -dx;
    *x = dx / 1000;
    if (*x > LEARN_X_BUCKETS - 1) *x = LEARN_X_BUCKETS - 1;
    *y = (f->opponent->pos_y - f->pos_y) / 1000 + 4;
    if (*y < 0) *y = 0;
    if (*y > LEARN_Y_BUCKETS - 1) *y = LEARN_Y_BUCKETS - 1;
}

int SlotIndex(int32_t slot) { return slot >= 0 && slot < LEARN_SLOTS ? slot : 0; }

void ForEachEntry(LearningTable* t, void (*fn)(LearningEntry*)) {
    // Walks each of the five arrays as one flat run from its first element.
    LearningEntry* first = &t->own_launched[0][0][0];
    for (size_t i = 0; i < sizeof t->own_launched / 2; ++i) fn(first + i);
    first = &t->opponent_hit_stun[0][0][0];
    for (size_t i = 0; i < sizeof t->opponent_hit_stun / 2; ++i) fn(first + i);
    first = &t->opponent_launched[0][0][0][0];
    for (size_t i = 0; i < sizeof t->opponent_launched / 2; ++i) fn(first + i);
    first = &t->opponent_guard_stun[0][0][0];
    for (size_t i = 0; i < sizeof t->opponent_guard_stun / 2; ++i) fn(first + i);
    first = &t->other[0][0][0][0];
    for (size_t i = 0; i < sizeof t->other / 2; ++i) fn(first + i);
}

void MakeEmpty(LearningEntry* e) {
    e->inputs = 0;
    e->command = LEARN_NO_COMMAND;
}

// A command id outside the table would mark a command that does not exist.
void DropInvalidCommand(LearningEntry* e) {
    if (!IsValidCommand(e->command)) MakeEmpty(e);
}

// The entry bit of input line j (0..7): left and right are stored as behind
// (bit 2) and ahead (bit 3) of the fighter's facing.
int EntryBit(const Fighter* f, int j) {
    if (f->facing == -1 && j == INPUT_LEFT) return INPUT_RIGHT;
    if (f->facing == -1 && j == INPUT_RIGHT) return INPUT_LEFT;
    return j;
}

uint8_t InputBits(const Fighter* f) {
    uint8_t bits = 0;
    for (int j = 0; j < 8; ++j) {
        if (f->held[j] != 0) bits |= static_cast<uint8_t>(1u << EntryBit(f, j));
    }
    return bits;
}

void ApplyEntry(Fighter* f, const LearningEntry* e) {
    for (int j = 0; j < 8; ++j) {
        f->held[j] = (e->inputs >> EntryBit(f, j)) & 1;
        // A replayed held line counts as pressed only on the frame it starts, measured against
        // held_prev.
        f->pressed[j] = (f->held[j] == 1 && f->held_prev[j] == 0) ? 1 : 0;
    }
    // RecordLearningTable stores a command whenever its ready count is above 0, so an entry can
    // carry a command as well as lines.
    if (e->command < COMMAND_COUNT) {
        CommandState* c = &f->commands[e->command];
        c->step = 0;
        c->step_timer = 1;
        c->complete = 0;
        c->ready = 10;
    }
}

bool MakeFolderOf(const char* game_path) {
    // The folder is the path before its last backslash; a path without one needs no folder, and a
    // folder that already exists counts as success.
    const char* last = std::strrchr(game_path, '\\');
    if (last == nullptr) return true;
    char folder[256];
    size_t n = static_cast<size_t>(last - game_path);
    if (n + 1 > sizeof folder) return false;
    std::memcpy(folder, game_path, n);
    folder[n] = '\0';
    char host[256];
    if (!ToHostPath(folder, host, sizeof host)) return false;
    return mkdir(host, 0777) == 0 || errno == EEXIST;
}

}  // namespace

bool LearningTablePath(int32_t own_id, int32_t opponent_id, char* out, size_t size) {
    if (!IsFighterId(own_id) || !IsFighterId(opponent_id)) return false;
    int n = std::snprintf(out, size, "ai\\%s_vs_%s.ai", FighterCodeTable[own_id], FighterCodeTable[opponent_id]);
    // Also returns false when the name was cut short by size.
    return n > 0 && static_cast<size_t>(n) < size;
}

void SetDefaultLearningTable(LearningTable* table) {
    ForEachEntry(table, MakeEmpty);
    for (int x = 0; x < LEARN_X_BUCKETS; ++x) table->guard_chance[x] = DEFAULT_GUARD_CHANCE;
}

bool ReadLearningTable(LearningTable* table, const uint8_t* data, size_t size) {
    // Data of the wrong size gives the default table and false; data of the right size still has
    // its bad command ids emptied.
    if (data == nullptr || size != LEARNING_TABLE_SIZE) {
        SetDefaultLearningTable(table);
        return false;
    }
    std::memcpy(table, data, LEARNING_TABLE_SIZE);
    ForEachEntry(table, DropInvalidCommand);
    return true;
}

void EmptyLearningTables() {
    for (int own = 0; own < FIGHTER_IDS; ++own) {
        for (int opp = 0; opp < FIGHTER_IDS; ++opp) {
            std::free(LearningTables[own][opp]);
            LearningTables[own][opp] = nullptr;
        }
    }
}

void LoadLearningTable(int32_t own_id, int32_t opponent_id) {
    if (!LearningOn()) return;
    if (!IsFighterId(own_id) || !IsFighterId(opponent_id)) return;
    // A fighter against itself: both sides share the one table.
    if (LearningTables[own_id][opponent_id] != nullptr) return;

    // calloc leaves the table zeroed until the file or the defaults fill it.
    auto* table = static_cast<LearningTable*>(std::calloc(1, sizeof(LearningTable)));
    if (table == nullptr) {
        std::fprintf(stderr, "no memory for a learning table; the computer plays without one\n");
        return;
    }
    LearningTables[own_id][opponent_id] = table;

    char path[64];
    LearningTablePath(own_id, opponent_id, path, sizeof path);
    uint64_t length = 0;
    const GameFileStatus status = ReadPlayerFile(path, table, LEARNING_TABLE_SIZE, &length);
    // Only a read of exactly LEARNING_TABLE_SIZE bytes is used; a short file falls back to the
    // default table.
    if (status == GAME_FILE_OK && length == LEARNING_TABLE_SIZE) {
        ForEachEntry(table, DropInvalidCommand);
        return;
    }
    // A missing file is a new pair; an unreadable one was named by the reader.
    if (status == GAME_FILE_OK)
        std::fprintf(stderr, "%s: %llu bytes instead of %zu, using an empty learning table\n", path,
                     static_cast<unsigned long long>(length), LEARNING_TABLE_SIZE);
    SetDefaultLearningTable(table);
}

uint8_t PlayLearningTable(Fighter* f) {
    if (!LearningOn()) return 0;
    const BattleWorld* world = FighterWorld(f);
    // Plays only once the round call is over and the round is undecided, only for computer sides,
    // and returns 1 when it replaced the fighter's lines.
    if (world->round_call != ROUND_CALL_OVER || world->round_result != ROUND_UNDECIDED) return 0;
    if (f->player == nullptr || f->player->cpu == 0) return 0;
    LearningTable* t = TableOf(f);
    if (t == nullptr) return 0;

    int x, y;
    Buckets(f, &x, &y);
    const int32_t own_state = f->state.current;
    const int32_t opp_state = f->opponent->state.current;
    LearningEntry entry = {0, LEARN_NO_COMMAND};

    // The situations are tried in this order, so a fighter that is itself launched uses
    // own_launched whatever the opponent is doing.
    if (own_state == STATE_LAUNCHED) {
        LearnPlaySlot = GameRandom() % LEARN_SLOTS;
        entry = t->own_launched[x][y][LearnPlaySlot];
    } else if (opp_state == STATE_HIT_STUN) {
        LearnPlaySlot = GameRandom() % LEARN_SLOTS;
        if (IsStateId(own_state)) entry = t->opponent_hit_stun[own_state][x][LearnPlaySlot];
    } else if (opp_state == STATE_LAUNCHED) {
        LearnPlaySlot = GameRandom() % LEARN_SLOTS;
        if (IsStateId(own_state)) entry = t->opponent_launched[own_state][x][y][LearnPlaySlot];
    } else if (IsGuardImpactOrStunState(opp_state)) {
        LearnPlaySlot = GameRandom() % LEARN_SLOTS;
        if (IsStateId(own_state)) entry = t->opponent_guard_stun[own_state][x][LearnPlaySlot];
    } else {
        uint32_t threat = GetCpuThreat(f);
        if (threat != 0) {
            // The 0..99 roll is redrawn only when the opponent's state changes, so one roll
            // decides the guard for the whole of that opponent state.
            if (opp_state != LearnPlayOpponentState) {
                LearnPlayOpponentState = opp_state;
                LearnPlaySlot = GameRandom() % 100;
            }
            // Without a fresh roll the cursor still holds the last draw of
            // either kind, so a slot draw of 0..9 all but guarantees a guard.
            if (LearnPlaySlot < t->guard_chance[x]) {
                // When the low two threat bits equal 1, the guard holds behind alone; otherwise it
                // holds down with behind.
                entry.inputs = (threat & 3) == 1 ? LEARN_BIT_BEHIND : LEARN_BIT_DOWN | LEARN_BIT_BEHIND;
            }
        }
    }

    // Any empty pick, including a guard roll that failed, falls back to the other table for the
    // opponent's state.
    if (IsEmpty(&entry)) {
        LearnPlaySlot = GameRandom() % LEARN_SLOTS;
        if (IsStateId(opp_state)) entry = t->other[opp_state][x][y][LearnPlaySlot];
    }
    if (IsEmpty(&entry)) return 0;
    ApplyEntry(f, &entry);
    return 1;
}

void RecordLearningTable(Fighter* f) {
    if (!LearningOn()) return;
    if (f->player == nullptr || f->player->cpu == 1) return;
    LearningTable* t = TableOf(f);
    if (t == nullptr) return;

    LearningEntry entry;
    entry.inputs = InputBits(f);
    entry.command = LEARN_NO_COMMAND;
    // The highest-numbered command with ready above 0 is stored.
    for (int c = COMMAND_COUNT - 1; c >= 0; --c) {
        if (f->commands[c].ready > 0) {
            entry.command = static_cast<uint8_t>(c);
            break;
        }
    }
    int x, y;
    Buckets(f, &x, &y);
    const int32_t own_state = f->state.current;
    const int32_t opp_state = f->opponent->state.current;

    LearningEntry* target = nullptr;
    bool special = true;
    if (own_state == STATE_LAUNCHED) {
        target = &t->own_launched[x][y][0];
    } else if (opp_state == STATE_HIT_STUN) {
        if (IsStateId(own_state)) target = &t->opponent_hit_stun[own_state][x][0];
    } else if (opp_state == STATE_LAUNCHED) {
        if (IsStateId(own_state)) target = &t->opponent_launched[own_state][x][y][0];
    } else if (IsGuardImpactOrStunState(opp_state)) {
        if (IsStateId(own_state)) target = &t->opponent_guard_stun[own_state][x][0];
    } else {
        special = false;
    }

    // In the four special situations, each acting frame overwrites a random slot.
    if (special) {
        // Only frames that do something: up, a button or a command.
        bool acts = (entry.inputs & (LEARN_BIT_UP | LEARN_BUTTON_BITS)) != 0 || entry.command != LEARN_NO_COMMAND;
        if (!acts || target == nullptr) return;
        LearnRecordSlot = GameRandom() % LEARN_SLOTS;
        target[LearnRecordSlot] = entry;
        return;
    }

    // When the human's own state changes into the range from STATE_STAND_TIMED_GUARD_IMPACT to
    // STATE_DOWN, the guard chance of the distance bucket moves by 1. It goes up, to at most 100,
    // for states up to STATE_AIR_GUARD_STUN, and down, to at least 0, for the rest. Example: 50
    // becomes 51.
    if (own_state != LearnRecordState && own_state >= STATE_STAND_TIMED_GUARD_IMPACT && own_state <= STATE_DOWN) {
        LearnRecordState = own_state;
        if (own_state <= STATE_AIR_GUARD_STUN) {
            if (t->guard_chance[x] < 100) t->guard_chance[x] += 1;
        } else {
            if (t->guard_chance[x] > 0) t->guard_chance[x] -= 1;
        }
        return;
    }
    // A frame without a command is kept only when it has inputs and the opponent's state differs
    // from LearnRecordState; frames with a command are always kept.
    if (entry.command == LEARN_NO_COMMAND && (opp_state == LearnRecordState || entry.inputs == 0)) return;
    if (!IsStateId(opp_state)) return;
    // One slot is drawn per opponent state, so later frames of that state overwrite the same slot.
    // LearnRecordState also holds the own state used for guard tracking, so either kind of change
    // starts a new run.
    if (opp_state != LearnRecordState) {
        LearnRecordState = opp_state;
        LearnRecordSlot = GameRandom() % LEARN_SLOTS;
    }
    t->other[opp_state][x][y][SlotIndex(LearnRecordSlot)] = entry;
}

void SaveLearningTable(Fighter* f, int32_t own_id, int32_t opponent_id) {
    if (!LearningOn()) return;
    // Computer sides do not save; the table is freed after the save call whatever its outcome.
    if (f->player != nullptr && f->player->cpu == 1) return;
    if (!IsFighterId(own_id) || !IsFighterId(opponent_id)) return;
    LearningTable* table = LearningTables[own_id][opponent_id];
    if (table == nullptr) return;  // the second side of a self-match

    char path[64];
    LearningTablePath(own_id, opponent_id, path, sizeof path);
    MakeFolderOf(path);
    SavePlayerFile(path, table, LEARNING_TABLE_SIZE);
    std::free(table);
    LearningTables[own_id][opponent_id] = nullptr;
}
