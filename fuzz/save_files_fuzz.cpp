// The input is a settings file and a play-record file, read through the
// game's start-up path: the first two bytes give the length of the settings
// file (little-endian), the rest of the input after it is the play record.
// The start-up path must read what the byte readers make of the same bytes,
// and saving and loading again must give the same game record.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "fuzz/fuzz_kit.h"
#include "shell/file_util.h"
#include "shell/game_state.h"
#include "shell/save_files.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

void CheckSameRecords(const GameState& expected) {
    Check(std::memcmp(Game.flags, expected.flags, sizeof Game.flags) == 0);
    Check(std::memcmp(&Game.settings, &expected.settings, sizeof Game.settings) == 0);
    Check(std::memcmp(&Game.record, &expected.record, sizeof Game.record) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const InFuzzFolder in_folder;
    if (!in_folder.ok) return 0;
    size_t ini = size >= 2 ? static_cast<size_t>(data[0] | data[1] << 8) : 0;
    const uint8_t* rest = size >= 2 ? data + 2 : data;
    const size_t rest_size = size >= 2 ? size - 2 : 0;
    if (ini > rest_size) ini = rest_size;
    if (WriteFuzzFile(SETTINGS_FILE_PATH, rest, ini).empty() ||
        WriteFuzzFile(PLAY_RECORD_FILE_PATH, rest + ini, rest_size - ini).empty())
        return 0;

    static GameState loaded;
    std::memset(&loaded, 0, sizeof loaded);
    ParseSettingsFile(rest, ini, loaded.flags, &loaded.settings);
    ParsePlayRecordFile(rest + ini, rest_size - ini, &loaded.record);

    std::memset(&Game, 0, sizeof Game);
    ForgetHeldPlayerFiles();
    LoadSettingsAndRecord(&Game);
    CheckSameRecords(loaded);

    WriteSaveFiles(&Game);
    std::memset(&Game, 0, sizeof Game);
    LoadSettingsAndRecord(&Game);
    CheckSameRecords(loaded);
    return 0;
}
