// The game's own program from its first step on: an end from outside
// (SIGTERM, SIGINT, SIGHUP) at each step of its start-up ends it with
// status 2 and its log line, saving the player's files it has read and
// leaving alone those it has not; and an environment that names a video
// driver that shows no window makes it end at once with status 1 and say
// why. Each test starts one virtual X server for all its runs, and is
// skipped where xvfb-run is missing.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "shell/game_state.h"
#include "shell/log_file.h"
#include "shell/save_files.h"
#include "tools/tools_fixture.h"

namespace fs = std::filesystem;

namespace {

// The steps of start-up that quorvane_end_at_step sends the end at
// (tests/end_at_step/), in the order the game meets them, and which of the
// player's files the game has read there.
struct StepCase {
    const char* step;
    bool display;        // run with the X display (without it, the kit could not start at all)
    bool settings_read;  // and so saved at the end
    bool record_read;
};

// clang-format off
const StepCase kSteps[] = {
    {"before-display", false, false, false},
    {"display-open",   true,  false, false},
    {"kit-start",      true,  false, false},
    {"settings-read",  true,  true,  true},  // the two files are read together
    {"title-load",     true,  true,  true},  // the folder holds no data: the load must not be tried
};
// clang-format on

const char* const kSignals[] = {"TERM", "INT", "HUP"};

class StartupEnds : public Tools {
protected:
    void SetUp() override {
        Tools::SetUp();
        if (Run("command -v xvfb-run && command -v Xvfb") != 0) GTEST_SKIP() << "xvfb-run or Xvfb is not installed";
    }

    // Runs the lines of script with sh under a fresh virtual X server (SDL
    // with its silent sound device, the sanitizers' leak check off: SDL's
    // leaks at exit are not the game's). Each run in it is under a timeout,
    // so a game that does not end fails its case instead of holding up the
    // suite.
    void RunUnderXvfb(const std::string& script) {
        const std::string whole = "touch started\nexport SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0\n" + script;
        WriteBytes("runs.sh", std::vector<uint8_t>(whole.begin(), whole.end()));
        // The game leaves a signal it was started with ignored as it is, and
        // a test run started in the background of a script has SIGINT so:
        // the runs here start with every end from outside in place.
        struct sigaction dfl = {}, saved[3];
        dfl.sa_handler = SIG_DFL;
        const int ends[3] = {SIGINT, SIGTERM, SIGHUP};
        for (int i = 0; i < 3; ++i) sigaction(ends[i], &dfl, &saved[i]);
        std::string out;
        // xvfb-run -a can lose the race for a display number to another X
        // server starting at the same moment; only then is it tried again.
        for (int attempt = 0; attempt < 3 && !fs::exists("started"); ++attempt)
            Run("timeout -k 5 600 xvfb-run -a -s '-screen 0 800x600x24 -noreset' sh runs.sh", &out);
        for (int i = 0; i < 3; ++i) sigaction(ends[i], &saved[i], nullptr);
        ASSERT_TRUE(fs::exists("started")) << out;
    }

    // A settings file and a play record unlike the defaults, in folder. The
    // settings file is made once: every save draws fresh noise into its
    // flag bytes.
    static const std::vector<uint8_t>& StoredSettings() {
        static const std::vector<uint8_t> file = [] {
            uint8_t flags[FLAG_COUNT];
            for (int i = 0; i < FLAG_COUNT; ++i) flags[i] = i % 3 != 0;
            SettingsRecord settings;
            SetDefaultSettings(&settings);
            settings.values[SETTING_DIFFICULTY] = 2;
            settings.inputs[0].device = 3;
            std::vector<uint8_t> bytes(SETTINGS_FILE_SIZE);
            BuildSettingsFile(flags, &settings, bytes.data());
            return bytes;
        }();
        return file;
    }
    static std::vector<uint8_t> StoredRecord() {
        std::vector<uint8_t> file(PLAY_RECORD_FILE_SIZE);
        for (size_t i = 0; i < file.size(); ++i) file[i] = static_cast<uint8_t>(i * 7 + 3);
        return file;
    }
    static void PutPlayerFiles(const fs::path& folder) {
        WriteBytes((folder / SETTINGS_FILE_PATH).c_str(), StoredSettings());
        WriteBytes((folder / PLAY_RECORD_FILE_PATH).c_str(), StoredRecord());
    }

    // The file's identity on the disk: a save replaces the file by a new one.
    static ino_t Inode(const fs::path& path) {
        struct stat st;
        return stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
    }

    static std::string Text(const fs::path& path) {
        const std::vector<uint8_t> bytes = ReadBytes(path.c_str());
        return std::string(bytes.begin(), bytes.end());
    }

    // The log holds one line, ending with the message of exit_code.
    static void ExpectOneLogLine(const fs::path& folder, int32_t exit_code) {
        char message[256];
        const size_t n = BuildLogLine(exit_code, nullptr, message, sizeof message);
        const std::string log = Text(folder / LOG_FILE_PATH);
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
        EXPECT_TRUE(log.size() >= n && log.compare(log.size() - n, n, std::string(message, n)) == 0) << log;
    }
};

TEST_F(StartupEnds, EndFromOutsideAtEveryStepSavesWhatWasReadAndLogs) {
    struct EndRun {
        const StepCase* step;
        const char* signal;
        fs::path folder;
        ino_t ini, rec;  // the stored files as they were put there
    };
    std::vector<EndRun> runs;
    std::string script;
    const std::string program = Program("quorvane_end_at_step");
    for (const StepCase& step : kSteps) {
        for (const char* signal : kSignals) {
            const fs::path folder = std::string(step.step) + "-" + signal;
            fs::create_directories(folder);
            PutPlayerFiles(folder);
            runs.push_back(
                {&step, signal, folder, Inode(folder / SETTINGS_FILE_PATH), Inode(folder / PLAY_RECORD_FILE_PATH)});
            script += "(cd " + folder.string() + " && env " + (step.display ? "" : "-u DISPLAY ") + "QV_END_AT='" +
                      step.step + " " + signal + "' timeout -k 5 60 " + program + " >out 2>&1; echo $? >status)\n";
        }
    }
    RunUnderXvfb(script);

    for (const EndRun& run : runs) {
        SCOPED_TRACE(std::string(run.step->step) + ", SIG" + run.signal);
        const std::string out = Text(run.folder / "out");
        EXPECT_EQ(Text(run.folder / "status"), "2\n") << out;
        ExpectOneLogLine(run.folder, EXIT_PUMP_FAILED);
        EXPECT_EQ(out.find("Quorvane cannot start"), std::string::npos) << out;
        EXPECT_EQ(out.find("cannot be opened"), std::string::npos) << "no load was tried\n" << out;
        // A file read is saved as it was read; one not read is not touched.
        const fs::path ini = run.folder / SETTINGS_FILE_PATH, rec = run.folder / PLAY_RECORD_FILE_PATH;
        EXPECT_EQ(Inode(ini) != run.ini, run.step->settings_read) << "the settings file was saved";
        EXPECT_EQ(Inode(rec) != run.rec, run.step->record_read) << "the play record was saved";
        EXPECT_EQ(SettingsFileMeaning(ReadBytes(ini.c_str())), SettingsFileMeaning(StoredSettings()));
        if (!run.step->settings_read) {
            EXPECT_EQ(ReadBytes(ini.c_str()), StoredSettings());
        }
        EXPECT_EQ(ReadBytes(rec.c_str()), StoredRecord());
    }
}

// SDL takes a driver named in the environment over the game's choice; one
// that draws nowhere would have the game run unseen until it is signalled.
TEST_F(StartupEnds, VideoDriverThatShowsNoWindowEndsTheGameWithStatus1) {
    const char* const drivers[] = {"dummy", "offscreen"};
    std::string script;
    for (const char* driver : drivers) {
        fs::create_directories(driver);
        PutPlayerFiles(driver);
        script += std::string("(cd ") + driver + " && env SDL_VIDEODRIVER=" + driver + " timeout -k 5 20 " +
                  Program("quorvane") + " >out 2>&1; echo $? >status)\n";
    }
    RunUnderXvfb(script);
    for (const char* driver : drivers) {
        SCOPED_TRACE(driver);
        const fs::path folder = driver;
        const std::string out = Text(folder / "out");
        EXPECT_EQ(Text(folder / "status"), "1\n") << out;
        EXPECT_NE(out.find(std::string("Quorvane cannot start: the video driver ") + driver +
                           ", named by SDL_VIDEODRIVER, shows no window"),
                  std::string::npos)
            << out;
        ExpectOneLogLine(folder, EXIT_INIT_FAILED);
        EXPECT_EQ(ReadBytes((folder / SETTINGS_FILE_PATH).c_str()), StoredSettings());
        EXPECT_EQ(ReadBytes((folder / PLAY_RECORD_FILE_PATH).c_str()), StoredRecord());
    }
}

}  // namespace
