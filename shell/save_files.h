#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>

// The two records the game keeps on disk. Both files hold these records
// byte for byte (little-endian, no header), so every field's width and
// offset below is part of the file format and is checked at compile time.
static_assert(std::endian::native == std::endian::little,
              "the save files are written straight from memory in little-endian order");

// Index of each byte of SettingsRecord::values.
enum SettingIndex : int {
    SETTING_DIFFICULTY = 0,           // 0..2, default 1
    SETTING_ROUNDS = 1,               // 0..2 (rounds to win minus 1), default 1
    SETTING_SPARE_SWITCH = 2,         // 0..1
    SETTING_REDUCED_EFFECTS = 3,      // 0..1
    SETTING_VOICE_VOLUME = 4,         // + fighter id 0..21: 0..10, default 5
    SETTING_EXTRA_VOICE_VOLUME = 26,  // 0..10
    SETTING_ANNOUNCER_VOLUME = 27,    // 0..10
    SETTING_SE_VOLUME = 28,           // 0..10
    SETTING_MUSIC_VOLUME = 29,        // 0..10
    SETTING_ANNOUNCER = 30,           // 0..18 (18 = random), default 10
    SETTING_CPU_LEARNING = 31,        // 0..1
    SETTING_EXTRA_SELECT = 32,        // 0..1
    // 33..35 carry no meaning but are kept as stored.
};

constexpr int SETTING_BYTE_COUNT = 36;
constexpr int INPUT_CONFIG_LINES = 10;           // configurable input lines 0..9
constexpr int INPUT_CONFIG_DIRECTION_LINES = 4;  // lines 0..3 take a direction bit, 4..9 a button bit

// One side's input device and the pad-state mask of each configurable line.
struct InputConfig {
    int32_t device;                     // 1..4 joypad, 0x1000 keyboard
    int32_t masks[INPUT_CONFIG_LINES];  // up, down, left, right, A, B, C, D, pause, spare
};
static_assert(sizeof(InputConfig) == 44);
static_assert(offsetof(InputConfig, masks) == 4);

struct SettingsRecord {
    uint8_t values[SETTING_BYTE_COUNT];  // indexed by SettingIndex
    InputConfig inputs[2];               // side 0 (P1), side 1 (P2)
};
static_assert(sizeof(SettingsRecord) == 124);
static_assert(offsetof(SettingsRecord, inputs) == 36);

constexpr int PLAY_RECORD_FIGHTERS = 22;
constexpr int ACHIEVEMENT_COUNT = 39;

// Statistics of one fighter id (the player's fighter), per opponent id.
struct PlayRecordRow {
    uint16_t played[PLAY_RECORD_FIGHTERS];
    uint16_t won[PLAY_RECORD_FIGHTERS];
    int32_t frames_fought;
    uint16_t best_combo_damage;
    uint8_t best_combo_hits;
    uint8_t best_rating;
};
static_assert(sizeof(PlayRecordRow) == 96);
static_assert(offsetof(PlayRecordRow, won) == 44);
static_assert(offsetof(PlayRecordRow, frames_fought) == 88);
static_assert(offsetof(PlayRecordRow, best_combo_damage) == 92);
static_assert(offsetof(PlayRecordRow, best_combo_hits) == 94);
static_assert(offsetof(PlayRecordRow, best_rating) == 95);

struct PlayRecord {
    PlayRecordRow rows[PLAY_RECORD_FIGHTERS];
    uint8_t achievements[ACHIEVEMENT_COUNT];  // 0 not earned, else difficulty + 1
    uint8_t spare;
};
static_assert(sizeof(PlayRecord) == 2152);
static_assert(offsetof(PlayRecord, achievements) == 2112);
static_assert(offsetof(PlayRecord, spare) == 2151);

constexpr const char* SETTINGS_FILE_PATH = "Quorvane.ini";
constexpr const char* PLAY_RECORD_FILE_PATH = "Quorvane.rec";
constexpr const char* LOG_FILE_PATH = "Quorvane.log";

constexpr int SETTINGS_FILE_SIZE = 78 + 124;  // flag bytes, then the SettingsRecord
constexpr int PLAY_RECORD_FILE_SIZE = 2152;

struct GameState;

// Flag bytes carry their flag in bits 2-3: pattern 10 means set, any other
// pattern clear. The other six bits are noise, fresh at every save.
constexpr uint8_t FLAG_FIELD_MASK = 0x0C;
constexpr uint8_t FLAG_FIELD_SET = 0x08;

// Defaults of a missing settings file: title entries 1..5 and 8, the
// fighters ran, ray and fan, and stage 2.
void SetDefaultFlags(uint8_t* flags);
void SetDefaultSettings(SettingsRecord* settings);
void SetDefaultPlayRecord(PlayRecord* record);

// Takes the flags and settings from the bytes of a settings file. A section
// the bytes do not fully cover (the flags, the setting bytes, each side's
// input config) keeps its defaults, and every value outside its range takes
// its default, so a damaged file cannot hand the game an impossible value.
// Returns how many stored values (setting bytes, devices) were replaced so.
int ParseSettingsFile(const uint8_t* data, size_t size, uint8_t* flags, SettingsRecord* settings);
// Takes the play record from the bytes of a play-record file: the first
// PLAY_RECORD_FILE_SIZE bytes of a longer file, and what a shorter one holds
// with the rest zero, so a damaged file loses no more statistics than it must.
void ParsePlayRecordFile(const uint8_t* data, size_t size, PlayRecord* record);

// Builds the settings file's bytes; draws the flag-byte noise from GameRandom.
void BuildSettingsFile(const uint8_t* flags, const SettingsRecord* settings, uint8_t out[SETTINGS_FILE_SIZE]);

// Reads both files into the game record (defaults for missing or damaged
// ones) and remembers that they were loaded in this run. A file that is
// there but cannot be read (no permission, a folder or FIFO in its place)
// also gives the defaults, is named on stderr, and is not written back.
void LoadSettingsAndRecord(GameState* game);
// True once LoadSettingsAndRecord ran in this run. Shutdown writes the files
// only then: a run whose kit never started must not replace stored settings
// and records with the empty ones in memory.
bool SaveFilesLoaded();
void ForgetSaveFilesLoaded();  // for tests that run several program lifetimes
// Writes both files, each replaced atomically. A file that cannot be
// written is skipped with a line on stderr, and the old one stays.
void WriteSaveFiles(const GameState* game);
