/*
 * Converts between the game record and the bytes of the settings and play-record files.
 * LoadSettingsAndRecord reads each file through ReadPlayerFile, warns on a wrong length and passes
 * the bytes to the parsers, which start from defaults and keep only stored values that pass the
 * range, device and mask checks. Any read that does not return OK leaves the defaults.
 * WriteSaveFiles builds fresh bytes and saves each file through SavePlayerFile, and a module flag
 * records that loading ran.
 */
#include "shell/save_files.h"

#include <bit>
#include <cstdio>
#include <cstring>

#include "kit/kit.h"
#include "shell/file_util.h"
#include "shell/game_state.h"
#include "shell/random.h"

namespace {

// Default mask of each configurable line in line order; SetDefaultInput copies it whole, and a
// rejected stored mask takes its own entry.
constexpr int32_t DEFAULT_MASKS[INPUT_CONFIG_LINES] = {0x8, 0x1, 0x2, 0x4, 0x10, 0x20, 0x40, 0x80, 0x1000, 0x2000};
// Default device per side: the keyboard code for side 0, joypad 1 for side 1.
constexpr int32_t DEFAULT_DEVICES[2] = {PAD_KEYBOARD, 1};

// Offsets of the sections of the settings file.
constexpr size_t FLAGS_END = FLAG_COUNT;
// The 36 setting bytes sit at offsets 78..113; each side's 44-byte InputConfig follows, side 0 at
// 114 and side 1 at 158, ending at 202, which is SETTINGS_FILE_SIZE.
constexpr size_t VALUES_END = FLAGS_END + SETTING_BYTE_COUNT;
constexpr size_t INPUT_SIZE = sizeof(InputConfig);

// Set only by LoadSettingsAndRecord and cleared only by ForgetSaveFilesLoaded.
bool g_loaded = false;

// Sets only the meaningful bytes; its caller zeroes the record first, so bytes 33..35 end up 0.
void SetDefaultValues(uint8_t* values) {
    values[SETTING_DIFFICULTY] = 1;
    values[SETTING_ROUNDS] = 1;
    values[SETTING_SPARE_SWITCH] = 0;
    values[SETTING_REDUCED_EFFECTS] = 0;
    // Covers the 22 fighter voice bytes 4..25 and the four volumes 26..29, each at 5.
    for (int i = SETTING_VOICE_VOLUME; i <= SETTING_MUSIC_VOLUME; ++i) values[i] = 5;
    values[SETTING_ANNOUNCER] = 10;
    values[SETTING_CPU_LEARNING] = 0;
    values[SETTING_EXTRA_SELECT] = 0;
}

void SetDefaultInput(InputConfig* config, int side) {
    config->device = DEFAULT_DEVICES[side];
    std::memcpy(config->masks, DEFAULT_MASKS, sizeof DEFAULT_MASKS);
}

// Range of each meaningful setting byte; bytes 33..35 are free.
uint8_t SettingMax(int index) {
    // The checks run in this order: indexes 2, 3, 31 and 32 fall through to 1, and 33..35 get 255,
    // which accepts any stored byte.
    if (index == SETTING_DIFFICULTY || index == SETTING_ROUNDS) return 2;
    if (index >= SETTING_VOICE_VOLUME && index <= SETTING_MUSIC_VOLUME) return 10;
    if (index == SETTING_ANNOUNCER) return 18;
    if (index <= SETTING_EXTRA_SELECT) return 1;
    return 255;
}

bool IsValidDevice(int32_t device) { return (device >= 1 && device <= 4) || device == PAD_KEYBOARD; }

// A line's mask is one bit of the pad state: a direction bit for the four
// direction lines, a button bit for the rest. The key configuration page
// only ever stores such masks, and it turns a button mask into a picture by
// its bit position, so anything else in the file is damage.
constexpr int32_t PAD_DIRECTION_MASK = PAD_BIT_DOWN | PAD_BIT_LEFT | PAD_BIT_RIGHT | PAD_BIT_UP;

// A mask is refused when it has a bit outside its line's group, or when it is zero or has two or
// more bits, which has_single_bit rejects; a button line holding a direction bit is replaced.
bool IsValidMask(int line, int32_t mask) {
    const int32_t allowed = line < INPUT_CONFIG_DIRECTION_LINES ? PAD_DIRECTION_MASK : PAD_BUTTON_MASK;
    const uint32_t bits = static_cast<uint32_t>(mask);
    return (bits & ~static_cast<uint32_t>(allowed)) == 0 && std::has_single_bit(bits);
}

}  // namespace

// Every flag is zeroed first so only these ten end up set; FLAG_OPTION_EXTRAS is not among them
// and stays clear.
void SetDefaultFlags(uint8_t* flags) {
    std::memset(flags, 0, FLAG_COUNT);
    const int set[] = {FLAG_TITLE_ENTRY + 1, FLAG_TITLE_ENTRY + 2, FLAG_TITLE_ENTRY + 3, FLAG_TITLE_ENTRY + 4,
                       FLAG_TITLE_ENTRY + 5, FLAG_TITLE_ENTRY + 8, FLAG_FIGHTER + 0,     FLAG_FIGHTER + 4,
                       FLAG_FIGHTER + 8,     FLAG_STAGE + 2};
    for (int f : set) flags[f] = 1;
}

void SetDefaultSettings(SettingsRecord* settings) {
    std::memset(settings, 0, sizeof *settings);
    SetDefaultValues(settings->values);
    SetDefaultInput(&settings->inputs[0], 0);
    SetDefaultInput(&settings->inputs[1], 1);
}

void SetDefaultPlayRecord(PlayRecord* record) { std::memset(record, 0, sizeof *record); }

// Every section starts from SetDefaultSettings, so a file only overrides what it fully covers; a
// 120-byte file gives flags and setting bytes, but both inputs stay default because side 0 needs
// 158 bytes.
int ParseSettingsFile(const uint8_t* data, size_t size, uint8_t* flags, SettingsRecord* settings) {
    int replaced = 0;
    SetDefaultSettings(settings);
    // Flags are all or nothing: with fewer than 78 bytes even the bytes present are ignored. Flag
    // bytes are never counted in replaced.
    if (size >= FLAGS_END) {
        // Only bits 2-3 decide: 0x4B has 0x08 there and counts as set, while 0x0F has 0x0C and
        // counts as clear.
        for (int i = 0; i < FLAG_COUNT; ++i) flags[i] = (data[i] & FLAG_FIELD_MASK) == FLAG_FIELD_SET ? 1 : 0;
    } else {
        SetDefaultFlags(flags);
    }
    if (size >= VALUES_END) {
        uint8_t defaults[SETTING_BYTE_COUNT];
        std::memcpy(defaults, settings->values, sizeof defaults);
        for (int i = 0; i < SETTING_BYTE_COUNT; ++i) {
            uint8_t v = data[FLAGS_END + i];
            // An out-of-range byte takes its default rather than a clamped value; a stored
            // difficulty of 7 becomes 1 and adds one to replaced.
            settings->values[i] = v <= SettingMax(i) ? v : defaults[i];
            if (v > SettingMax(i)) ++replaced;
        }
    }
    // Each side stands alone, so a file that ends inside side 1 still keeps side 0's stored
    // config.
    for (int side = 0; side < 2; ++side) {
        size_t start = VALUES_END + INPUT_SIZE * side;
        if (size < start + INPUT_SIZE) continue;
        InputConfig stored;
        // The start offsets 114 and 158 are not 4-byte aligned, so the config is copied into a
        // local before its int fields are read.
        std::memcpy(&stored, data + start, INPUT_SIZE);
        // Device and masks are checked separately, so a bad device does not discard valid masks;
        // each replaced value counts once.
        if (!IsValidDevice(stored.device)) {
            stored.device = DEFAULT_DEVICES[side];
            ++replaced;
        }
        for (int line = 0; line < INPUT_CONFIG_LINES; ++line) {
            if (IsValidMask(line, stored.masks[line])) continue;
            stored.masks[line] = DEFAULT_MASKS[line];
            ++replaced;
        }
        // Only the repaired copy reaches settings, so a stored config that fails a check never
        // lands there.
        settings->inputs[side] = stored;
    }
    return replaced;
}

void ParsePlayRecordFile(const uint8_t* data, size_t size, PlayRecord* record) {
    SetDefaultPlayRecord(record);
    // At most sizeof(PlayRecord) bytes go over the zeroed record: a shorter input keeps a zero
    // tail, a longer one is cut, and size 0 leaves everything zero.
    if (size > 0) std::memcpy(record, data, size < sizeof *record ? size : sizeof *record);
}

// Each flag byte gets random bits with bits 2-3 cleared, then 0x08 for a set flag; noise 0xDE
// becomes 0xD2, or 0xDA when set. Each call advances the shared GameRandom state by 78 draws.
void BuildSettingsFile(const uint8_t* flags, const SettingsRecord* settings, uint8_t out[SETTINGS_FILE_SIZE]) {
    for (int i = 0; i < FLAG_COUNT; ++i) {
        uint8_t noise = static_cast<uint8_t>(GameRandom() & 0xFF);
        noise &= static_cast<uint8_t>(~FLAG_FIELD_MASK);
        out[i] = flags[i] ? static_cast<uint8_t>(noise | FLAG_FIELD_SET) : noise;
    }
    // The 124 record bytes follow the flags as they lie in memory, which the header's layout
    // checks make the file format.
    std::memcpy(out + FLAG_COUNT, settings, sizeof *settings);
}

void LoadSettingsAndRecord(GameState* game) {
    // One byte more than a file holds tells a longer file.
    uint8_t ini[SETTINGS_FILE_SIZE + 1];
    uint64_t length = 0;
    // Any result other than OK keeps the defaults below; holding back an unreadable file is left
    // to ReadPlayerFile.
    if (ReadPlayerFile(SETTINGS_FILE_PATH, ini, sizeof ini, &length) == GAME_FILE_OK) {
        if (length < SETTINGS_FILE_SIZE)
            std::fprintf(stderr, "%s: only %llu of %d bytes; the missing part takes its defaults\n", SETTINGS_FILE_PATH,
                         static_cast<unsigned long long>(length), SETTINGS_FILE_SIZE);
        if (length > SETTINGS_FILE_SIZE)
            std::fprintf(stderr, "%s: %llu bytes instead of %d; the bytes past them are ignored\n", SETTINGS_FILE_PATH,
                         static_cast<unsigned long long>(length), SETTINGS_FILE_SIZE);
        // length is the file's real size and can exceed the buffer, so it is capped at 203; the
        // parser then ignores the one byte past 202.
        const size_t used = length < sizeof ini ? static_cast<size_t>(length) : sizeof ini;
        const int replaced = ParseSettingsFile(ini, used, game->flags, &game->settings);
        if (replaced > 0)
            std::fprintf(stderr, "%s: %d stored values out of range take their defaults\n", SETTINGS_FILE_PATH,
                         replaced);
    } else {
        // Flags and settings take their defaults together when the file is not read; the play
        // record is handled separately below.
        SetDefaultFlags(game->flags);
        SetDefaultSettings(&game->settings);
    }
    uint8_t rec[PLAY_RECORD_FILE_SIZE + 1];
    // length is reused and only read after this call returns OK, which sets it.
    if (ReadPlayerFile(PLAY_RECORD_FILE_PATH, rec, sizeof rec, &length) == GAME_FILE_OK) {
        // A record of another size keeps what it holds: a short one leaves the
        // rest at zero, a long one has the bytes past the record ignored.
        if (length < PLAY_RECORD_FILE_SIZE)
            std::fprintf(stderr, "%s: only %llu of %d bytes; the missing part starts at zero\n", PLAY_RECORD_FILE_PATH,
                         static_cast<unsigned long long>(length), PLAY_RECORD_FILE_SIZE);
        else if (length > PLAY_RECORD_FILE_SIZE)
            std::fprintf(stderr, "%s: %llu bytes instead of %d; the bytes after the record are ignored\n",
                         PLAY_RECORD_FILE_PATH, static_cast<unsigned long long>(length), PLAY_RECORD_FILE_SIZE);
        // Capped at 2152 so the extra byte read to detect a longer file never reaches the record.
        ParsePlayRecordFile(rec, length < PLAY_RECORD_FILE_SIZE ? static_cast<size_t>(length) : PLAY_RECORD_FILE_SIZE,
                            &game->record);
    } else {
        SetDefaultPlayRecord(&game->record);
    }
    // Set even when both files fell back to defaults, since the record now holds defined values
    // either way.
    g_loaded = true;
}

bool SaveFilesLoaded() { return g_loaded; }

void ForgetSaveFilesLoaded() { g_loaded = false; }

// The settings bytes are rebuilt from the current record with fresh flag noise, while the play
// record is written straight from memory.
void WriteSaveFiles(const GameState* game) {
    uint8_t settings[SETTINGS_FILE_SIZE];
    BuildSettingsFile(game->flags, &game->settings, settings);
    // A file that cannot be written (or was found unreadable at start) is
    // skipped; the other is still written.
    SavePlayerFile(SETTINGS_FILE_PATH, settings, sizeof settings);
    SavePlayerFile(PLAY_RECORD_FILE_PATH, &game->record, sizeof game->record);
}
