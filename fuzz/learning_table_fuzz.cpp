// Learning-table files come from disk and may be anything. The reader must
// accept only whole tables, and what it accepts must be safe to play back
// and record into for any situation.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/battle.h"
#include "engine/learning.h"
#include "shell/game_state.h"
#include "shell/random.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

// A few bytes of the input steer the situation, wrapping round a short input.
int16_t Steer(const uint8_t* data, size_t size, size_t at) {
    if (size == 0) return 0;
    uint16_t lo = data[at % size];
    uint16_t hi = data[(at + 1) % size];
    return static_cast<int16_t>(lo | hi << 8);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static LearningTable* table = static_cast<LearningTable*>(std::calloc(1, sizeof(LearningTable)));
    bool accepted = ReadLearningTable(table, data, size);
    Check(accepted == (size == LEARNING_TABLE_SIZE));

    // Whatever was read names only real commands.
    auto check_section = [](const LearningEntry* first, size_t bytes) {
        for (size_t i = 0; i < bytes / sizeof(LearningEntry); ++i)
            Check(first[i].command < COMMAND_COUNT || first[i].command == LEARN_NO_COMMAND);
    };
    check_section(&table->own_launched[0][0][0], sizeof table->own_launched);
    check_section(&table->opponent_hit_stun[0][0][0], sizeof table->opponent_hit_stun);
    check_section(&table->opponent_launched[0][0][0][0], sizeof table->opponent_launched);
    check_section(&table->opponent_guard_stun[0][0][0], sizeof table->opponent_guard_stun);
    check_section(&table->other[0][0][0][0], sizeof table->other);

    // Play back and record over the table in situations taken from the input.
    std::memset(&Battle, 0, sizeof Battle);
    std::memset(&Game, 0, sizeof Game);
    Game.settings.values[SETTING_CPU_LEARNING] = 1;
    Game.settings.values[SETTING_DIFFICULTY] = 2;
    Battle.round_call = 0xffff;
    Battle.round_result = 255;
    Game.players[0].side = 0;
    Game.players[1].side = 1;
    Game.players[0].fighter_id = 0;
    Game.players[1].fighter_id = 1;
    for (int s = 0; s < 2; ++s) {
        Battle.fighters[s].player = &Game.players[s];
        Battle.fighters[s].opponent = &Battle.fighters[1 - s];
    }
    LearningTables[0][1] = table;
    LearningTables[1][0] = table;
    SeedGameRandom(static_cast<uint32_t>(size));
    for (size_t round = 0; round < 8; ++round) {
        Fighter* a = &Battle.fighters[0];
        Fighter* b = &Battle.fighters[1];
        a->pos_x = Steer(data, size, round * 16);
        a->pos_y = Steer(data, size, round * 16 + 2);
        b->pos_x = Steer(data, size, round * 16 + 4);
        b->pos_y = Steer(data, size, round * 16 + 6);
        a->state.current = Steer(data, size, round * 16 + 8);
        b->state.current = Steer(data, size, round * 16 + 10);
        a->facing = (round & 1) ? 1 : -1;
        b->opponent->attack.flags = static_cast<uint16_t>(Steer(data, size, round * 16 + 12));
        b->opponent->attack.active = round & 1;
        Game.players[1].cpu = 1;
        PlayLearningTable(b);
        for (int c = 0; c < COMMAND_COUNT; ++c) Check(b->commands[c].ready == 0 || b->commands[c].ready == 10);
        Game.players[0].cpu = 0;
        a->held[round % 8] = 1;
        a->commands[Steer(data, size, round * 16 + 14) & 63].ready = 1;
        RecordLearningTable(a);
    }
    LearningTables[0][1] = nullptr;
    LearningTables[1][0] = nullptr;
    return 0;
}
