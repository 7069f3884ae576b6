// The options pages that show and edit what the save files hold, fed from a
// settings file and a play record read as the game reads them: the settings
// page, the key configuration, the records and the achievements, a few
// frames each. The bytes after the two files drive the pads, the keyboard
// and the menu lines, one byte a frame.
//
// Input: settings file (SETTINGS_FILE_SIZE bytes, a shorter input is a cut
// file), then the play record (PLAY_RECORD_FILE_SIZE bytes, or what is
// left), then the frame bytes.
#include <cstdint>
#include <cstring>
#include <memory>

#include "frontend/options.h"
#include "fuzz_kit.h"
#include "kit/kit.h"
#include "shell/game_state.h"
#include "shell/input.h"
#include "shell/save_files.h"

namespace {

constexpr int FRAMES_PER_PAGE = 6;

size_t Take(size_t* left, size_t most) {
    const size_t n = *left < most ? *left : most;
    *left -= n;
    return n;
}

// One frame's input from one byte: the low bits as the keyboard's and pad
// 1's pad state, the high bits as lines pressed on side 0.
void ScriptFrame(uint8_t b) {
    KitReleaseAllKeys();
    if (b & 0x01) KitSetKeyDown(KEY_Z, 1);
    if (b & 0x02) KitSetKeyDown(KEY_DOWN, 1);
    if (b & 0x04) KitSetKeyDown(KEY_UP, 1);
    KitSetPadState(1 + (b >> 6), PAD_BIT_BUTTON1 << ((b >> 3) & 7));
    for (PlayerSlot& slot : Game.players) std::memset(slot.pressed, 0, sizeof slot.pressed);
    if (b & 0x08) Game.players[0].pressed[INPUT_A] = 1;
    if (b & 0x10) Game.players[0].pressed[INPUT_DOWN] = 1;
    if (b & 0x20) Game.players[0].pressed[INPUT_RIGHT] = 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StartFuzzKit();
    ResetFuzzKit();
    size_t left = size;
    const uint8_t* at = data;
    const size_t settings_size = Take(&left, SETTINGS_FILE_SIZE);
    ParseSettingsFile(at, settings_size, Game.flags, &Game.settings);
    at += settings_size;
    const size_t record_size = Take(&left, PLAY_RECORD_FILE_SIZE);
    ParsePlayRecordFile(at, record_size, &Game.record);
    at += record_size;

    // The scene's work as it starts, without its pictures and sounds: the
    // pages draw and play nothing then, and read everything else.
    OptionsScene = std::make_unique<OptionsWork>();
    OptionsWork* work = OptionsScene.get();
    for (int32_t& image : work->images) image = -1;
    for (int32_t& sound : work->sounds) sound = -1;
    work->item_count = Game.flags[FLAG_OPTION_EXTRAS] == 1 ? OPTIONS_ITEMS_EXTRAS : OPTIONS_ITEMS_BASIC;
    for (int32_t i = 0; i < OPTIONS_VALUES; ++i)
        work->values[i] = Game.settings.values[i < OPTIONS_SKIPPED_SETTING ? i : i + 1];
    work->inputs[0] = Game.settings.inputs[0];
    work->inputs[1] = Game.settings.inputs[1];

    const int32_t pages[4] = {OPTIONS_ENTRY_SETTINGS, OPTIONS_ENTRY_KEYS, OPTIONS_ENTRY_RECORDS,
                              OPTIONS_ENTRY_ACHIEVEMENTS};
    for (int32_t page : pages) {
        ApplyOptionsMenuResult(work, page);
        OptionsPadPrevious = 0;
        for (int frame = 0; frame < FRAMES_PER_PAGE; ++frame) {
            ScriptFrame(left > 0 ? *at : 0);
            if (left > 0) {
                ++at;
                --left;
            }
            ClearDrawTarget();
            switch (page) {
            case OPTIONS_ENTRY_SETTINGS: RunGameSettings(work); break;
            case OPTIONS_ENTRY_KEYS: RunKeyConfig(work); break;
            case OPTIONS_ENTRY_RECORDS: RunRecordsScreen(work); break;
            default: RunAchievementsScreen(work); break;
            }
            // As the scene keeps it: every device at the end of the frame.
            OptionsPadPrevious = GetPadState(PAD_KEYBOARD);
            for (int pad = 1; pad <= 4; ++pad) OptionsPadPrevious |= GetPadState(pad);
        }
    }
    OptionsScene.reset();
    KitReleaseAllKeys();
    return 0;
}
