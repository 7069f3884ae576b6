/*
 * Checks how the game's two save files are read and written: LoadSettingsAndRecord fills the
 * flags, settings and play record of a GameState, and falls back to defaults for whatever is
 * missing, cut short or out of range. WriteSaveFiles writes them back. The settings file is
 * FLAG_COUNT flag bytes, each carrying its flag in bits 2-3 among random bits, followed by the raw
 * bytes of the SettingsRecord. Helpers here poke values, devices and masks at those offsets to
 * damage a good file. Each test runs in a fresh empty folder from ShellTest, so the files start
 * out absent.
 */
#include "shell/save_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "shell/game_state.h"
#include "shell/input.h"
#include "shell/random.h"
#include "shell_fixture.h"

namespace {

// Device code the tests expect for the keyboard; it is P1's default device and a value that a
// loaded file may keep.
constexpr int32_t KEYBOARD = 0x1000;

using SaveFiles = ShellTest;

// Exactly the ten flags listed are set by default and every other one must be 0; the flag index is
// printed on failure.
void ExpectDefaultFlags(const uint8_t* flags) {
    for (int i = 0; i < FLAG_COUNT; ++i) {
        const bool set =
            i == 1 || i == 2 || i == 3 || i == 4 || i == 5 || i == 8 || i == 10 || i == 14 || i == 18 || i == 34;
        EXPECT_EQ(flags[i], set ? 1 : 0) << "flag " << i;
    }
}

// Compares every byte of the record with a freshly made default one, so unnamed value bytes and
// any padding must match too.
void ExpectDefaultSettings(const SettingsRecord& s) {
    SettingsRecord d;
    SetDefaultSettings(&d);
    EXPECT_EQ(0, std::memcmp(&s, &d, sizeof d));
}

TEST_F(SaveFiles, MissingFilesGiveTheDefaults) {
    // The fresh folder holds no save files, yet loading must still succeed and mark the files as
    // loaded.
    LoadSettingsAndRecord(&Game);
    EXPECT_TRUE(SaveFilesLoaded());
    ExpectDefaultFlags(Game.flags);
    const uint8_t* v = Game.settings.values;
    EXPECT_EQ(v[SETTING_DIFFICULTY], 1);
    EXPECT_EQ(v[SETTING_ROUNDS], 1);
    EXPECT_EQ(v[SETTING_ANNOUNCER], 10);
    for (int i = SETTING_VOICE_VOLUME; i <= SETTING_MUSIC_VOLUME; ++i) EXPECT_EQ(v[i], 5) << i;
    EXPECT_EQ(v[SETTING_CPU_LEARNING], 0);
    // Bytes 33 to 35 have no named setting and default to 0.
    EXPECT_EQ(v[33] | v[34] | v[35], 0);
    // P1 on the keyboard, P2 on joypad 1, the same masks on both sides.
    EXPECT_EQ(Game.settings.inputs[0].device, KEYBOARD);
    EXPECT_EQ(Game.settings.inputs[1].device, 1);
    // Expected masks by input line: the first four lines carry the single direction bits 0x1 to
    // 0x8, and the rest carry the button bits from 0x10 (button 1) up to 0x2000 (button 10).
    const int32_t masks[10] = {0x8, 0x1, 0x2, 0x4, 0x10, 0x20, 0x40, 0x80, 0x1000, 0x2000};
    for (int side = 0; side < 2; ++side)
        EXPECT_EQ(0, std::memcmp(Game.settings.inputs[side].masks, masks, sizeof masks));
    // With no play record, the whole record must come back as zeros.
    PlayRecord zero{};
    EXPECT_EQ(0, std::memcmp(&Game.record, &zero, sizeof zero));
}

TEST_F(SaveFiles, RoundTripKeepsFlagsSettingsAndRecord) {
    LoadSettingsAndRecord(&Game);
    // Sets each flag whose index is a multiple of 3 (i * 7 % 3 is 0 only then), a pattern unlike
    // the defaults.
    for (int i = 0; i < FLAG_COUNT; ++i) Game.flags[i] = (i * 7) % 3 == 0;
    Game.settings.values[SETTING_DIFFICULTY] = 2;
    Game.settings.values[SETTING_MUSIC_VOLUME] = 0;
    Game.settings.values[34] = 0xAB;  // meaningless bytes are kept too
    Game.settings.inputs[1].device = 3;
    Game.settings.inputs[0].masks[4] = 0x40;  // A on button 3
    Game.record.rows[4].played[7] = 12345;  // above the updater's stop: kept as stored
    Game.record.rows[21].frames_fought = 356813000;
    Game.record.rows[0].best_rating = 9;
    Game.record.achievements[38] = 3;
    Game.record.spare = 0x5A;
    // Copy taken before the write, so the comparison after reloading does not depend on what
    // WriteSaveFiles does to Game.
    const GameState saved = Game;
    WriteSaveFiles(&Game);

    // Both files have fixed sizes: 202 settings bytes (78 flag bytes plus the 124-byte record) and
    // 2152 bytes for the play record.
    EXPECT_EQ(std::filesystem::file_size(SETTINGS_FILE_PATH), 202u);
    EXPECT_EQ(std::filesystem::file_size(PLAY_RECORD_FILE_PATH), 2152u);
    // Nothing but the two files is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()), 2);

    // Clearing the whole state makes every compared byte come from the files rather than from what
    // was there before.
    std::memset(&Game, 0, sizeof Game);
    LoadSettingsAndRecord(&Game);
    EXPECT_EQ(0, std::memcmp(Game.flags, saved.flags, FLAG_COUNT));
    EXPECT_EQ(0, std::memcmp(&Game.settings, &saved.settings, sizeof saved.settings));
    EXPECT_EQ(0, std::memcmp(&Game.record, &saved.record, sizeof saved.record));
}

// BuildSettingsFile writes a set flag as binary 10 in bits 2-3 (0x08) and a clear one as 00, with
// random other bits; the 124 bytes after the flags are the settings record as it lies in memory.
TEST_F(SaveFiles, FlagBytesCarryBits2And3AndFreshNoise) {
    SetDefaultFlags(Game.flags);
    SetDefaultSettings(&Game.settings);
    uint8_t first[SETTINGS_FILE_SIZE], second[SETTINGS_FILE_SIZE];
    BuildSettingsFile(Game.flags, &Game.settings, first);
    BuildSettingsFile(Game.flags, &Game.settings, second);
    for (int i = 0; i < FLAG_COUNT; ++i) EXPECT_EQ(first[i] & 0x0C, Game.flags[i] ? 0x08 : 0x00) << "flag " << i;
    // Two builds from the same state must differ somewhere in the flag bytes, since each build
    // draws new noise.
    EXPECT_NE(0, std::memcmp(first, second, FLAG_COUNT)) << "noise must change at every save";
    EXPECT_EQ(0, std::memcmp(first + FLAG_COUNT, second + FLAG_COUNT, 124));
    EXPECT_EQ(0, std::memcmp(first + FLAG_COUNT, &Game.settings, 124));
}

// A file whose flags are all clear is taken as it is rather than treated like a missing file, so
// no default flag comes back.
TEST_F(SaveFiles, AllClearFlagsStayLocked) {
    uint8_t flags[FLAG_COUNT] = {};
    SettingsRecord settings;
    SetDefaultSettings(&settings);
    uint8_t file[SETTINGS_FILE_SIZE];
    BuildSettingsFile(flags, &settings, file);
    WriteBytes(SETTINGS_FILE_PATH, std::vector<uint8_t>(file, file + sizeof file));
    LoadSettingsAndRecord(&Game);
    for (int i = 0; i < FLAG_COUNT; ++i) EXPECT_EQ(Game.flags[i], 0) << i;
}

// A settings file built from the defaults, then damaged.
struct SettingsCase {
    const char* name;
    size_t size;                                 // bytes kept of the file
    void (*damage)(std::vector<uint8_t>* file);  // may be null
    void (*check)(const GameState& game);
};

// Flags 0, 9 and 77, the difficulty, the announcer, both devices and P2's spare mask all differ
// from the defaults, so each check can tell a value read from the file from one that fell back.
std::vector<uint8_t> GoodSettingsFile() {
    uint8_t flags[FLAG_COUNT] = {};
    flags[0] = flags[9] = flags[77] = 1;
    SettingsRecord s;
    SetDefaultSettings(&s);
    s.values[SETTING_DIFFICULTY] = 2;
    s.values[SETTING_ANNOUNCER] = 18;
    s.inputs[0].device = 2;
    s.inputs[1].device = KEYBOARD;
    s.inputs[1].masks[9] = 0x40;  // spare on button 3: a valid mask that is not the default
    std::vector<uint8_t> file(SETTINGS_FILE_SIZE);
    BuildSettingsFile(flags, &s, file.data());
    return file;
}

// The values array starts right after the FLAG_COUNT flag bytes.
uint8_t& Value(std::vector<uint8_t>* f, int index) { return (*f)[FLAG_COUNT + index]; }
// Each side's input block is 44 bytes (a 4-byte device, then ten 4-byte masks) starting 36 bytes
// into the record, after the values; the int is copied in the host's byte order.
void PutDevice(std::vector<uint8_t>* f, int side, int32_t device) {
    std::memcpy(f->data() + FLAG_COUNT + 36 + 44 * side, &device, 4);
}
void PutMask(std::vector<uint8_t>* f, int side, int line, int32_t mask) {
    std::memcpy(f->data() + FLAG_COUNT + 36 + 44 * side + 4 + 4 * line, &mask, 4);
}

const SettingsCase kSettingsCases[] = {
    {"empty file: everything default", 0, nullptr,
     [](const GameState& g) {
         ExpectDefaultFlags(g.flags);
         ExpectDefaultSettings(g.settings);
     }},
    {"cut inside the flags: nothing taken", 50, nullptr,
     [](const GameState& g) {
         // 50 bytes are fewer than FLAG_COUNT, so not even the flags that are whole in the file
         // are taken.
         ExpectDefaultFlags(g.flags);
         ExpectDefaultSettings(g.settings);
     }},
    {"flags only: flags taken, settings default", 78, nullptr,
     [](const GameState& g) {
         // Exactly the flag bytes: the flags are read, flag 1 being 0 shows the defaults are not
         // mixed in, and the settings all stay default.
         EXPECT_EQ(g.flags[0], 1);
         EXPECT_EQ(g.flags[1], 0);
         EXPECT_EQ(g.flags[77], 1);
         ExpectDefaultSettings(g.settings);
     }},
    {"cut inside the setting bytes: they stay default", 100, nullptr,
     [](const GameState& g) {
         // Only 22 of the 36 value bytes are present, so the flags are read but no value is, not
         // even the whole ones.
         EXPECT_EQ(g.flags[9], 1);
         ExpectDefaultSettings(g.settings);
     }},
    {"cut inside P2's input: P1 taken, P2 default", 78 + 36 + 44 + 10, nullptr,
     [](const GameState& g) {
         // 168 bytes hold the values and all of P1's block (ending at 158) but only 10 bytes of
         // P2's, so P2's whole block, masks included, falls back while everything before it is
         // taken.
         EXPECT_EQ(g.settings.values[SETTING_DIFFICULTY], 2);
         EXPECT_EQ(g.settings.inputs[0].device, 2);
         EXPECT_EQ(g.settings.inputs[1].device, 1);
         EXPECT_EQ(g.settings.inputs[1].masks[9], 0x2000);
     }},
    {"longer file: the first 202 bytes count", 300, nullptr,
     [](const GameState& g) {
         // Bytes past 202 are ignored, so the last values of the good file still come through.
         EXPECT_EQ(g.settings.values[SETTING_ANNOUNCER], 18);
         EXPECT_EQ(g.settings.inputs[1].masks[9], 0x40);
     }},
    {"values out of range take their defaults", SETTINGS_FILE_SIZE,
     [](std::vector<uint8_t>* f) {
         // 3 is refused for the difficulty, though the good file's 2 is taken.
         Value(f, SETTING_DIFFICULTY) = 3;
         Value(f, SETTING_ROUNDS) = 200;
         Value(f, SETTING_SPARE_SWITCH) = 2;
         Value(f, SETTING_REDUCED_EFFECTS) = 255;
         Value(f, SETTING_VOICE_VOLUME + 21) = 11;
         Value(f, SETTING_MUSIC_VOLUME) = 10;  // top of the range: kept
         // 19 is one above the announcer value 18 that the good file keeps, and is refused.
         Value(f, SETTING_ANNOUNCER) = 19;
         Value(f, SETTING_CPU_LEARNING) = 9;
         Value(f, SETTING_EXTRA_SELECT) = 1;
         Value(f, 33) = 200;  // no meaning, no range: kept
     },
     [](const GameState& g) {
         const uint8_t* v = g.settings.values;
         EXPECT_EQ(v[SETTING_DIFFICULTY], 1);
         EXPECT_EQ(v[SETTING_ROUNDS], 1);
         EXPECT_EQ(v[SETTING_SPARE_SWITCH], 0);
         EXPECT_EQ(v[SETTING_REDUCED_EFFECTS], 0);
         EXPECT_EQ(v[SETTING_VOICE_VOLUME + 21], 5);
         EXPECT_EQ(v[SETTING_MUSIC_VOLUME], 10);
         EXPECT_EQ(v[SETTING_ANNOUNCER], 10);
         EXPECT_EQ(v[SETTING_CPU_LEARNING], 0);
         EXPECT_EQ(v[SETTING_EXTRA_SELECT], 1);
         EXPECT_EQ(v[33], 200);
     }},
    {"unknown devices take the side's default, masks kept", SETTINGS_FILE_SIZE,
     [](std::vector<uint8_t>* f) {
         // 0 and 5 are not accepted as devices; each side falls back to its own default, KEYBOARD
         // for P1 and 1 for P2.
         PutDevice(f, 0, 0);
         PutDevice(f, 1, 5);
     },
     [](const GameState& g) {
         EXPECT_EQ(g.settings.inputs[0].device, KEYBOARD);
         EXPECT_EQ(g.settings.inputs[1].device, 1);
         EXPECT_EQ(g.settings.inputs[1].masks[9], 0x40);
     }},
    {"damaged masks take their line's default, good ones kept", SETTINGS_FILE_SIZE,
     [](std::vector<uint8_t>* f) {
         PutMask(f, 0, INPUT_A, static_cast<int32_t>(0x80000000u));  // the sign bit
         PutMask(f, 0, INPUT_B, 0);                                  // no bit
         PutMask(f, 0, INPUT_C, 0x30);                               // two buttons
         PutMask(f, 0, INPUT_UP, 0x10);                              // a button on a direction line
         PutMask(f, 0, INPUT_D, 0x8);                                // a direction on a button line
         PutMask(f, 1, INPUT_PAUSE, 0x4000);                         // above the last button
         PutMask(f, 1, INPUT_RIGHT, -1);
         PutMask(f, 1, INPUT_A, 0x2000);  // button 10: kept
         PutMask(f, 1, INPUT_DOWN, 0x8);  // another direction: kept
     },
     [](const GameState& g) {
         // Each bad mask falls back to its own line's default alone; the other lines of the same
         // side keep what was read.
         const int32_t* p1 = g.settings.inputs[0].masks;
         const int32_t* p2 = g.settings.inputs[1].masks;
         EXPECT_EQ(p1[INPUT_A], 0x10);
         EXPECT_EQ(p1[INPUT_B], 0x20);
         EXPECT_EQ(p1[INPUT_C], 0x40);
         EXPECT_EQ(p1[INPUT_UP], 0x8);
         EXPECT_EQ(p1[INPUT_D], 0x80);
         EXPECT_EQ(p2[INPUT_PAUSE], 0x1000);
         EXPECT_EQ(p2[INPUT_RIGHT], 0x4);
         EXPECT_EQ(p2[INPUT_A], 0x2000);
         EXPECT_EQ(p2[INPUT_DOWN], 0x8);
         EXPECT_EQ(p2[INPUT_SPARE], 0x40);
         EXPECT_EQ(g.settings.inputs[0].device, 2);  // a bad mask leaves the device alone
     }},
    {"only the pattern 10 in bits 2-3 sets a flag", SETTINGS_FILE_SIZE,
     [](std::vector<uint8_t>* f) {
         (*f)[20] = 0x0C;  // 11
         (*f)[21] = 0x04;  // 01
         (*f)[22] = 0xF3 | 0x08;
         (*f)[23] = 0xF3;
     },
     [](const GameState& g) {
         // Only byte 22 has bits 2-3 equal to 10; the high bits set around them in bytes 22 and 23
         // make no difference.
         EXPECT_EQ(g.flags[20], 0);
         EXPECT_EQ(g.flags[21], 0);
         EXPECT_EQ(g.flags[22], 1);
         EXPECT_EQ(g.flags[23], 0);
     }},
};

TEST_F(SaveFiles, DamagedSettingsFiles) {
    for (const SettingsCase& c : kSettingsCases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> file = GoodSettingsFile();
        if (c.damage) c.damage(&file);
        // Damage is applied to the full file before it is cut, and bytes added beyond the good
        // file's length are 0x55.
        file.resize(c.size, 0x55);
        WriteBytes(SETTINGS_FILE_PATH, file);
        std::memset(&Game, 0xEE, sizeof Game);  // nothing may survive from before
        LoadSettingsAndRecord(&Game);
        c.check(Game);
    }
}

// ParseSettingsFile returns how many stored values it replaced by defaults, counting values,
// devices and masks alike; loading writes that count to stderr with the file's name.
TEST_F(SaveFiles, OutOfRangeSettingsAreCountedAndReported) {
    std::vector<uint8_t> file = GoodSettingsFile();
    uint8_t flags[FLAG_COUNT];
    SettingsRecord settings;
    EXPECT_EQ(ParseSettingsFile(file.data(), file.size(), flags, &settings), 0);
    Value(&file, SETTING_ROUNDS) = 3;
    Value(&file, SETTING_ANNOUNCER) = 19;
    PutDevice(&file, 1, 0);
    // Rounds 3, announcer 19 and P2 device 0 are three refused values.
    EXPECT_EQ(ParseSettingsFile(file.data(), file.size(), flags, &settings), 3);
    PutMask(&file, 0, INPUT_A, static_cast<int32_t>(0x80000000u));
    PutMask(&file, 1, INPUT_SPARE, 0);
    // Two bad masks bring the count to 5.
    EXPECT_EQ(ParseSettingsFile(file.data(), file.size(), flags, &settings), 5);
    WriteBytes(SETTINGS_FILE_PATH, file);
    testing::internal::CaptureStderr();
    LoadSettingsAndRecord(&Game);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("Quorvane.ini: 5 stored values out of range"), std::string::npos) << said;
}

TEST_F(SaveFiles, PlayRecordOfAnotherSizeKeepsWhatItHolds) {
    // A short file keeps the bytes it has and the rest starts at zero; a
    // long one gives its first 2152 bytes. Bytes counted from the start.
    for (size_t size : {size_t{0}, size_t{96}, size_t{2151}, size_t{2152}, size_t{2153}, size_t{5000}}) {
        SCOPED_TRACE(size);
        // Every byte of the file is 0x11, so each record byte shows whether it came from the file
        // or was zeroed; 0xEE would show through wherever the load wrote nothing.
        WriteBytes(PLAY_RECORD_FILE_PATH, std::vector<uint8_t>(size, 0x11));
        std::memset(&Game.record, 0xEE, sizeof Game.record);
        testing::internal::CaptureStderr();
        LoadSettingsAndRecord(&Game);
        const std::string said = testing::internal::GetCapturedStderr();
        const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&Game.record);
        for (size_t i = 0; i < sizeof Game.record; ++i) {
            // ASSERT stops at the first wrong byte instead of reporting up to 2152 failures.
            ASSERT_EQ(bytes[i], i < size ? 0x11 : 0) << "byte " << i;
        }
        // Any size but 2152, even 0, is reported with the file's name; the exact size is not.
        EXPECT_EQ(said.find("Quorvane.rec") != std::string::npos, size != PLAY_RECORD_FILE_SIZE) << said;
    }
}

TEST_F(SaveFiles, FailedWriteKeepsTheOldFile) {
    LoadSettingsAndRecord(&Game);
    // A first save puts a full play record on disk to compare against.
    WriteSaveFiles(&Game);
    const std::vector<uint8_t> before = ReadBytes(PLAY_RECORD_FILE_PATH);
    // Room for the settings but not for the play record: the old record
    // must survive whole, and the failure is said.
    Game.record.rows[0].played[0] = 77;
    Game.settings.values[SETTING_DIFFICULTY] = 2;
    testing::internal::CaptureStderr();
    {
        // 1000 bytes let the 202-byte settings file through but not the 2152-byte record; the
        // limit is lifted when the block ends, before the files are reread.
        FileSizeLimit limit(1000);
        WriteSaveFiles(&Game);
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(ReadBytes(PLAY_RECORD_FILE_PATH), before);
    EXPECT_NE(said.find("Quorvane.rec: cannot be saved"), std::string::npos) << said;
    // The settings file was still written.
    std::memset(&Game, 0, sizeof Game);
    // Calls ForgetSaveFilesLoaded, as the fixture's SetUp does, before loading again.
    ForgetSaveFilesLoaded();
    LoadSettingsAndRecord(&Game);
    EXPECT_EQ(Game.settings.values[SETTING_DIFFICULTY], 2);
    // No temporary file from the failed write is left beside the two save files.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()), 2);
}

// Save files kept as links (in a synced folder, say) stay links, their
// targets get the new bytes, and a private file stays private; leftovers
// named like the temporary files of old are no obstacle.
TEST_F(SaveFiles, LinkedAndPrivateFilesAreKept) {
    LoadSettingsAndRecord(&Game);
    WriteSaveFiles(&Game);
    std::filesystem::create_directory("sync");
    // The settings file now lives in sync/, and the save path is a symbolic link to it.
    std::filesystem::rename(SETTINGS_FILE_PATH, "sync/settings");
    std::filesystem::create_symlink("sync/settings", SETTINGS_FILE_PATH);
    chmod(PLAY_RECORD_FILE_PATH, 0600);
    // A folder named Quorvane.ini.tmp and a file named Quorvane.rec.tmp lie in the folder, and the
    // save must still succeed.
    std::filesystem::create_directory("Quorvane.ini.tmp");
    WriteBytes("Quorvane.rec.tmp", {1, 2, 3});

    Game.settings.values[SETTING_DIFFICULTY] = 2;
    Game.record.rows[0].played[0] = 55;
    const GameState saved = Game;
    WriteSaveFiles(&Game);
    EXPECT_TRUE(std::filesystem::is_symlink(SETTINGS_FILE_PATH));
    // The target holds the full 202 bytes, so the save went through the link instead of replacing
    // it.
    EXPECT_EQ(ReadBytes("sync/settings").size(), 202u);
    struct stat st;
    ASSERT_EQ(stat(PLAY_RECORD_FILE_PATH, &st), 0);
    // Only the permission bits are compared.
    EXPECT_EQ(st.st_mode & 07777, 0600u);

    std::memset(&Game, 0, sizeof Game);
    ForgetSaveFilesLoaded();
    LoadSettingsAndRecord(&Game);
    EXPECT_EQ(0, std::memcmp(&Game.settings, &saved.settings, sizeof saved.settings));
    EXPECT_EQ(0, std::memcmp(&Game.record, &saved.record, sizeof saved.record));
}

}  // namespace
