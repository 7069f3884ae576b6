// The settings tool, checked with the game's own reader: what it unlocks,
// locks and sets is what the game loads next, every byte it was not asked
// to change stays as it was, and a file the game would not read as it
// stands is refused and left byte for byte.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/enums.h"
#include "harness/test_files.h"
#include "shell/game_state.h"
#include "shell/random.h"
#include "shell/save_files.h"
#include "tools_fixture.h"

namespace fs = std::filesystem;

namespace {

constexpr int FLAG_RESERVED_6 = FLAG_TITLE_ENTRY + 6;

class SettingsTool : public Tools {
protected:
    int RunTool(const std::string& args, std::string* out = nullptr) {
        std::string ignored;
        return Run(Program("settings") + " . " + args, out ? out : &ignored);
    }

    // Flags and settings as the game loads them from the working folder.
    void LoadAsTheGame(uint8_t* flags, SettingsRecord* settings) {
        std::memset(&Game, 0, sizeof Game);
        ForgetHeldPlayerFiles();
        LoadSettingsAndRecord(&Game);
        std::memcpy(flags, Game.flags, FLAG_COUNT);
        *settings = Game.settings;
    }

    // A stored file that differs from the defaults in flags, settings and
    // input configs, with the game's noise in its flag bytes.
    static std::vector<uint8_t> StoredFile() {
        uint8_t flags[FLAG_COUNT];
        for (int i = 0; i < FLAG_COUNT; ++i) flags[i] = i % 3 == 0;
        SettingsRecord s;
        SetDefaultSettings(&s);
        s.values[SETTING_DIFFICULTY] = 2;
        s.values[SETTING_MUSIC_VOLUME] = 9;
        s.values[34] = 0xA5;  // a byte without meaning is kept too
        s.inputs[0].device = 3;
        s.inputs[1].masks[9] = 0x40;
        std::vector<uint8_t> file(SETTINGS_FILE_SIZE);
        SeedGameRandom(99);
        BuildSettingsFile(flags, &s, file.data());
        return file;
    }

    static bool OnlyTheFileIsThere() {
        int entries = 0;
        for (const auto& e : fs::directory_iterator(".")) entries += e.path().filename() != SETTINGS_FILE_PATH ? 100 : 1;
        return entries == 1;
    }
};

TEST_F(SettingsTool, UnlockingFightersAndStoryOnAFreshFolderGivesTheGameItsDefaultsPlusThose) {
    std::string out;
    ASSERT_EQ(RunTool("--unlock fighters --unlock story", &out), 0) << out;
    EXPECT_EQ(fs::file_size(SETTINGS_FILE_PATH), (uintmax_t)SETTINGS_FILE_SIZE);
    EXPECT_TRUE(OnlyTheFileIsThere()) << "no temporary file is left behind";

    uint8_t flags[FLAG_COUNT], want[FLAG_COUNT];
    SettingsRecord settings, defaults;
    LoadAsTheGame(flags, &settings);
    SetDefaultFlags(want);
    SetDefaultSettings(&defaults);
    for (int id = 0; id < FIGHTER_IDS; ++id) want[FLAG_FIGHTER + id] = 1;
    want[FLAG_TITLE_ENTRY + 0] = 1;
    for (int f = 0; f < FLAG_COUNT; ++f) EXPECT_EQ(flags[f], want[f]) << "flag " << f;
    EXPECT_EQ(std::memcmp(&settings, &defaults, sizeof settings), 0);
}

// Through the whole game: hat, locked in a new settings file, cannot be
// chosen on the select screen until the tool unlocks the fighters.
TEST_F(SettingsTool, UnlockedFightersCanBeChosenOnTheSelectScreen) {
    ASSERT_TRUE(PlaceholderData("game"));
    // Arcade from the title; on the select screen side 0 moves right twice,
    // from ran to hat, and presses A.
    const std::string script =
        "40 key 208 1\n41 key 208 0\n50 key 44 1\n51 key 44 0\n"
        "250 key 205 1\n251 key 205 0\n255 key 205 1\n256 key 205 0\n"
        "260 key 44 1\n261 key 44 0\n270 shot select_unlocked.png\n";
    WriteBytes("pick_hat.txt", std::vector<uint8_t>(script.begin(), script.end()));
    const std::string headless = "ASAN_OPTIONS=detect_leaks=0 timeout -k 5 60 " + Program("headless") +
                                 " --dir game --frames 300 --script pick_hat.txt";
    const std::string hat_chosen = "side 0 fighter 1 colour 0 ";
    std::string out;
    ASSERT_EQ(Run(headless, &out), 0) << out;
    EXPECT_EQ(out.find(hat_chosen), std::string::npos) << "hat is locked in a new settings file\n" << out;
    ASSERT_EQ(Run(Program("settings") + " game --unlock fighters", &out), 0) << out;
    ASSERT_EQ(Run(headless, &out), 0) << out;
    EXPECT_NE(out.find(hat_chosen), std::string::npos) << out;
    KeepShot("select_unlocked.png");
}

TEST_F(SettingsTool, ChangesTouchOnlyTheirOwnBytesAndKeepTheFlagNoise) {
    auto is_mode_extra_fighter_or_stage = [](int f) { return f < FLAG_CLEARED && f != 9 && f != FLAG_RESERVED_6; };
    struct Case {
        const char* args;
        std::vector<int> flags_set;      // flags the file must hold set afterwards
        std::vector<int> flags_clear;    // and clear
        int setting = -1, value = 0;     // a setting byte and its new value
        bool (*also_set)(int) = nullptr; // every flag this picks is set
    } cases[] = {
        {"--unlock hat --lock ran --set music-volume=3", {FLAG_FIGHTER + 1}, {FLAG_FIGHTER + 0}, SETTING_MUSIC_VOLUME, 3},
        {"--unlock stage5 --unlock cleared-fan --lock exit --set voice-see=0",
         {FLAG_STAGE + 5, FLAG_CLEARED + 8}, {FLAG_TITLE_ENTRY + 8}, SETTING_VOICE_VOLUME + 3, 0},
        {"--lock fighters --unlock extras", {FLAG_OPTION_EXTRAS}, {FLAG_FIGHTER + 0, FLAG_FIGHTER + 21}},
        {"--unlock all", {}, {}, -1, 0, +is_mode_extra_fighter_or_stage},
    };
    const std::vector<uint8_t> before = StoredFile();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        WriteBytes(SETTINGS_FILE_PATH, before);
        std::string out;
        ASSERT_EQ(RunTool(c.args, &out), 0) << out;
        const std::vector<uint8_t> after = ReadBytes(SETTINGS_FILE_PATH);
        ASSERT_EQ(after.size(), before.size());
        EXPECT_TRUE(OnlyTheFileIsThere());

        uint8_t flags[FLAG_COUNT], old_flags[FLAG_COUNT];
        SettingsRecord settings, old_settings;
        ParseSettingsFile(before.data(), before.size(), old_flags, &old_settings);
        LoadAsTheGame(flags, &settings);
        std::vector<bool> may_change(SETTINGS_FILE_SIZE, false);
        for (int f : c.flags_set) EXPECT_EQ(flags[f], 1) << "flag " << f;
        for (int f : c.flags_clear) EXPECT_EQ(flags[f], 0) << "flag " << f;
        for (int f = 0; f < FLAG_COUNT; ++f) {
            if (c.also_set && c.also_set(f)) {
                EXPECT_EQ(flags[f], 1) << "flag " << f;
            }
            // A flag byte keeps its six noise bits whether or not its flag changed.
            EXPECT_EQ(after[f] & ~FLAG_FIELD_MASK, before[f] & ~FLAG_FIELD_MASK) << "flag byte " << f;
            may_change[f] = flags[f] != old_flags[f];
        }
        if (c.setting >= 0) {
            EXPECT_EQ(settings.values[c.setting], c.value);
            may_change[FLAG_COUNT + c.setting] = true;
        }
        for (int i = 0; i < SETTINGS_FILE_SIZE; ++i) {
            if (!may_change[i]) {
                EXPECT_EQ(after[i], before[i]) << "byte " << i;
            }
        }
        // What was not asked for reads as before: here the flags untouched by
        // the case, and the input configs.
        EXPECT_EQ(std::memcmp(settings.inputs, old_settings.inputs, sizeof settings.inputs), 0);
        EXPECT_EQ(settings.values[34], 0xA5);
        EXPECT_EQ(flags[FLAG_RESERVED_6], old_flags[FLAG_RESERVED_6]);
    }
}

TEST_F(SettingsTool, AFileTheGameWouldNotTakeAsItStandsIsRefusedAndLeftByteForByte) {
    std::vector<uint8_t> out_of_range = StoredFile();
    out_of_range[FLAG_COUNT + SETTING_DIFFICULTY] = 7;
    std::vector<uint8_t> cut_short = StoredFile();
    cut_short.resize(120);
    std::vector<uint8_t> too_long = StoredFile();
    too_long.resize(300, 0x5A);
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* said;
    } cases[] = {
        {"a value out of range", out_of_range, "1 stored values out of range"},
        {"cut short", cut_short, "120 bytes instead of 202"},
        {"too long", too_long, "300 bytes instead of 202"},
        {"empty", {}, "0 bytes instead of 202"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(SETTINGS_FILE_PATH, c.bytes);
        std::string out;
        EXPECT_EQ(RunTool("--unlock fighters --set difficulty=0", &out), 1) << out;
        EXPECT_NE(out.find(c.said), std::string::npos) << out;
        EXPECT_NE(out.find("left as it is"), std::string::npos) << out;
        EXPECT_EQ(ReadBytes(SETTINGS_FILE_PATH), c.bytes);
        EXPECT_TRUE(OnlyTheFileIsThere());
        // Looking is still allowed, and shows what the game would make of it.
        EXPECT_EQ(RunTool("--show", &out), 0) << out;
        EXPECT_EQ(ReadBytes(SETTINGS_FILE_PATH), c.bytes);
    }

    // Something that cannot be read at all: a folder in the file's place.
    fs::remove(SETTINGS_FILE_PATH);
    fs::create_directory(SETTINGS_FILE_PATH);
    std::string out;
    EXPECT_EQ(RunTool("--unlock all", &out), 1) << out;
    EXPECT_NE(out.find("cannot be read (a folder"), std::string::npos) << out;
    EXPECT_TRUE(fs::is_directory(SETTINGS_FILE_PATH));
    EXPECT_TRUE(fs::is_empty(SETTINGS_FILE_PATH));
}

TEST_F(SettingsTool, UnknownNamesAndValuesOutOfRangeChangeNothing) {
    const std::vector<uint8_t> before = StoredFile();
    WriteBytes(SETTINGS_FILE_PATH, before);
    for (const char* args : {"--unlock nobody", "--lock stage24", "--unlock hat --set difficulty=3",
                             "--set announcer=19", "--set no-such-setting=1", "--set difficulty", "--frobnicate"}) {
        std::string out;
        EXPECT_EQ(RunTool(args, &out), 2) << args << "\n" << out;
        EXPECT_EQ(ReadBytes(SETTINGS_FILE_PATH), before) << args;
    }
    // Showing a folder without a settings file shows the defaults and makes no file.
    fs::remove(SETTINGS_FILE_PATH);
    std::string out;
    EXPECT_EQ(RunTool("--show", &out), 0) << out;
    EXPECT_NE(out.find("fighters  unlocked: ran ray fan\n"), std::string::npos) << out;
    EXPECT_FALSE(fs::exists(SETTINGS_FILE_PATH));
}

}  // namespace
