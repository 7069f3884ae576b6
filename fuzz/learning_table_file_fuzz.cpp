// The input is a learning-table file, loaded through the real file path as
// the table of ran against hat. The file path must give what the byte
// reader gives for the same bytes, and saving the table and loading it
// again must give the same table.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/battle.h"
#include "engine/learning.h"
#include "fuzz/fuzz_kit.h"
#include "shell/file_util.h"
#include "shell/game_state.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const InFuzzFolder in_folder;
    if (!in_folder.ok || WriteFuzzFile("ai/ran_vs_hat.ai", data, size).empty()) return 0;
    std::memset(&Game, 0, sizeof Game);
    std::memset(&Battle, 0, sizeof Battle);
    Game.settings.values[SETTING_CPU_LEARNING] = 1;
    Battle.fighters[0].player = &Game.players[0];  // a human side, whose table is saved
    ForgetHeldPlayerFiles();
    EmptyLearningTables();

    static LearningTable* expected = static_cast<LearningTable*>(std::calloc(1, sizeof(LearningTable)));
    ReadLearningTable(expected, data, size);
    LoadLearningTable(0, 1);
    if (LearningTables[0][1] == nullptr) return 0;  // no memory for a table
    Check(std::memcmp(LearningTables[0][1], expected, sizeof(LearningTable)) == 0);

    SaveLearningTable(&Battle.fighters[0], 0, 1);
    LoadLearningTable(0, 1);
    Check(LearningTables[0][1] != nullptr && std::memcmp(LearningTables[0][1], expected, sizeof(LearningTable)) == 0);
    EmptyLearningTables();
    return 0;
}
