// The player's files as the whole program meets them: the headless runner
// plays a short run on generated data over settings and play-record files
// that cannot be read, are cut short or are too long, in a folder that
// cannot be written or on a disk that is full; and the game itself tells
// its exit status. Every child runs under a timeout, so a reader that waits
// on a FIFO fails its case instead of holding up the suite.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "shell/game_state.h"
#include "shell/log_file.h"
#include "shell/save_files.h"
#include "tools_fixture.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* TIMEOUT = "timeout -k 5 60 ";
constexpr const char* ESC_AT_FRAME_5 = " --frames 30 --key 5:1:1";

enum Damage { UNREADABLE, FOLDER, FIFO, CUT_SHORT, TOO_LONG };

struct DamageCase {
    const char* file;
    Damage damage;
    size_t size;       // bytes kept or made, for CUT_SHORT and TOO_LONG
    const char* said;  // what stderr says after the file's name
};

// clang-format off
const DamageCase kDamageCases[] = {
    {SETTINGS_FILE_PATH,    UNREADABLE, 0,    "cannot be read (Permission denied)"},
    {SETTINGS_FILE_PATH,    FOLDER,     0,    "cannot be read (a folder"},
    {SETTINGS_FILE_PATH,    FIFO,       0,    "cannot be read (a FIFO"},
    {SETTINGS_FILE_PATH,    CUT_SHORT,  120,  "only 120 of 202 bytes"},  // inside P1's input config
    {SETTINGS_FILE_PATH,    TOO_LONG,   300,  "300 bytes instead of 202"},
    {PLAY_RECORD_FILE_PATH, UNREADABLE, 0,    "cannot be read (Permission denied)"},
    {PLAY_RECORD_FILE_PATH, FOLDER,     0,    "cannot be read (a folder"},
    {PLAY_RECORD_FILE_PATH, FIFO,       0,    "cannot be read (a FIFO"},
    {PLAY_RECORD_FILE_PATH, CUT_SHORT,  1000, "only 1000 of 2152 bytes"},  
    {PLAY_RECORD_FILE_PATH, TOO_LONG,   3000, "3000 bytes instead of 2152"},
};
// clang-format on

const char* DamageName(Damage d) {
    switch (d) {
    case UNREADABLE: return "unreadable";
    case FOLDER: return "a folder in its place";
    case FIFO: return "a FIFO in its place";
    case CUT_SHORT: return "cut short";
    case TOO_LONG: return "too long";
    }
    return "";
}

// A settings file and a play record that differ from the defaults everywhere
// a reader could lose them. The settings file is made once: every save draws
// fresh noise into its flag bytes.
std::vector<uint8_t> MakeStoredSettings() {
    uint8_t flags[FLAG_COUNT];
    for (int i = 0; i < FLAG_COUNT; ++i) flags[i] = i % 3 != 0;
    SettingsRecord s;
    SetDefaultSettings(&s);
    s.values[SETTING_DIFFICULTY] = 2;
    s.values[SETTING_MUSIC_VOLUME] = 9;
    s.inputs[0].device = 3;
    s.inputs[1].masks[9] = 0x40;
    std::vector<uint8_t> file(SETTINGS_FILE_SIZE);
    BuildSettingsFile(flags, &s, file.data());
    return file;
}

const std::vector<uint8_t>& StoredSettings() {
    static const std::vector<uint8_t> file = MakeStoredSettings();
    return file;
}

std::vector<uint8_t> StoredRecord() {
    std::vector<uint8_t> file(PLAY_RECORD_FILE_SIZE);
    for (size_t i = 0; i < file.size(); ++i) file[i] = static_cast<uint8_t>(i * 7 + 3);
    return file;
}

std::vector<uint8_t> Resized(std::vector<uint8_t> bytes, size_t size) {
    for (size_t i = bytes.size(); i < size; ++i) bytes.push_back(static_cast<uint8_t>(i));
    bytes.resize(size);
    return bytes;
}

// What a save file means to the game: the flags and settings it reads from a
// settings file (whose flag bytes carry fresh noise at every save), or the
// play record it reads from a play-record file.
std::vector<uint8_t> Meaning(const char* file, const std::vector<uint8_t>& bytes) {
    if (std::strcmp(file, SETTINGS_FILE_PATH) == 0) return SettingsFileMeaning(bytes);
    PlayRecord record;
    ParsePlayRecordFile(bytes.data(), bytes.size(), &record);
    const auto* p = reinterpret_cast<const uint8_t*>(&record);
    return std::vector<uint8_t>(p, p + sizeof record);
}

class PlayerFiles : public Tools {
protected:
    void SetUp() override {
        Tools::SetUp();
        ASSERT_TRUE(PlaceholderData("game"));
    }

    // Fresh save files in the game folder, nothing else of an earlier run.
    void PutSaveFiles() {
        for (const char* name : {SETTINGS_FILE_PATH, PLAY_RECORD_FILE_PATH, LOG_FILE_PATH})
            fs::remove_all(fs::path("game") / name);
        WriteBytes("game/Quorvane.ini", StoredSettings());
        WriteBytes("game/Quorvane.rec", StoredRecord());
    }

    // A prefix that runs a child where permission bits hold: as another user
    // when the tests run as root, who reads every file whatever its bits.
    // Empty when no prefix is needed; false (and the reason) when there is
    // no way to drop root here.
    bool WithoutRoot(std::string* prefix, std::string* reason) {
        prefix->clear();
        if (geteuid() != 0) return true;
        const std::string setpriv = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
        if (Run(setpriv + "true") != 0) {
            *reason = "running as root, and setpriv cannot run a child as another user";
            return false;
        }
        // The other user needs to reach the game folder and write in it.
        fs::permissions(fs::current_path(), fs::perms::owner_all | fs::perms::others_exec);
        fs::permissions("game", fs::perms::all);
        *prefix = setpriv;
        return true;
    }
};

TEST_F(PlayerFiles, DamagedSaveFilesAreNamedAndNeverLost) {
    for (const DamageCase& c : kDamageCases) {
        SCOPED_TRACE(std::string(c.file) + ", " + DamageName(c.damage));
        PutSaveFiles();
        const fs::path path = fs::path("game") / c.file;
        const bool is_settings = std::strcmp(c.file, SETTINGS_FILE_PATH) == 0;
        const std::vector<uint8_t> stored = is_settings ? StoredSettings() : StoredRecord();
        std::vector<uint8_t> damaged;
        std::string prefix;
        switch (c.damage) {
        case UNREADABLE: {
            std::string reason;
            if (!WithoutRoot(&prefix, &reason)) {
                std::printf("skipped %s, unreadable: %s\n", c.file, reason.c_str());
                continue;
            }
            fs::permissions(path, fs::perms::none);
            break;
        }
        case FOLDER:
            fs::remove(path);
            fs::create_directories(path / "kept");
            break;
        case FIFO:
            fs::remove(path);
            ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
            break;
        case CUT_SHORT:
        case TOO_LONG:
            damaged = Resized(stored, c.size);
            WriteBytes(path.c_str(), damaged);
            break;
        }

        std::string out;
        const int status = Run(TIMEOUT + prefix + Program("headless") + " --dir game" + ESC_AT_FRAME_5, &out);
        EXPECT_EQ(status, EXIT_FORCED) << "the game carried on to the Esc\n" << out;
        EXPECT_NE(out.find("frames: 5\n"), std::string::npos) << out;
        EXPECT_NE(out.find(std::string(c.file) + ": " + c.said), std::string::npos) << "stderr names the file\n" << out;

        switch (c.damage) {
        case UNREADABLE:
            EXPECT_EQ(fs::status(path).permissions(), fs::perms::none);
            fs::permissions(path, fs::perms::owner_read);
            EXPECT_EQ(ReadBytes(path.c_str()), stored);
            break;
        case FOLDER: EXPECT_TRUE(fs::is_directory(path / "kept")); break;
        case FIFO: EXPECT_TRUE(fs::is_fifo(path)); break;
        case CUT_SHORT:
        case TOO_LONG:
            // Saved back as the reading rules made it.
            EXPECT_EQ(fs::file_size(path), stored.size());
            EXPECT_EQ(Meaning(c.file, ReadBytes(path.c_str())), Meaning(c.file, damaged));
            break;
        }
        // The other file was read and saved as it was.
        const char* other = is_settings ? PLAY_RECORD_FILE_PATH : SETTINGS_FILE_PATH;
        const std::vector<uint8_t> other_stored = is_settings ? StoredRecord() : StoredSettings();
        EXPECT_EQ(Meaning(other, ReadBytes((fs::path("game") / other).c_str())), Meaning(other, other_stored));
    }
}

// A FIFO in place of the title music (an ordinary open would wait on it
// for ever): the game names it, plays on without the track, and the Esc
// still ends it.
TEST_F(PlayerFiles, MusicThatIsNotAFileIsSkippedAndSaid) {
    PutSaveFiles();
    fs::remove("game/music/title.dat");
    ASSERT_EQ(mkfifo("game/music/title.dat", 0644), 0);
    std::string out;
    const int status = Run(TIMEOUT + Program("headless") + " --dir game" + ESC_AT_FRAME_5, &out);
    EXPECT_EQ(status, EXIT_FORCED) << out;
    EXPECT_NE(out.find("frames: 5\n"), std::string::npos) << out;
    EXPECT_NE(out.find("music\\title.dat: music skipped (a FIFO, not a regular file)\n"), std::string::npos) << out;
    EXPECT_TRUE(fs::is_fifo("game/music/title.dat"));
}

// A read-only run folder and a full disk, each made as a small filesystem of
// the child's own in a private mount namespace, which works for root and
// other users alike where user namespaces are allowed.
struct DiskCase {
    const char* name;
    const char* mode;  // "ro" or "full"
};

TEST_F(PlayerFiles, SavesThatCannotBeWrittenAreSaidAndLeaveTheOldFiles) {
    if (Run("unshare --user --map-root-user --mount sh -c 'mount -t tmpfs -o size=64k tmpfs \"$0\"' " +
            fs::current_path().string()) != 0)
        GTEST_SKIP() << "no small filesystem can be made here (user or mount namespaces are not allowed)";
    // The child copies the files in, makes the disk read-only or fills it,
    // plays, and copies the files out before its filesystem goes away.
    const std::string script =
        "run=$1 game=$2 box=$3 headless=$4 mode=$5\n"
        "mount -t tmpfs -o size=256k tmpfs \"$run\" || exit 90\n"
        "for d in data wave music; do [ -e \"$game/$d\" ] && ln -s \"$game/$d\" \"$run/$d\"; done\n"
        "cp \"$box\"/old/Quorvane.* \"$run\"/ || exit 91\n"
        "[ \"$mode\" = full ] && dd if=/dev/zero of=\"$run/filler\" bs=4096 2>/dev/null\n"
        "[ \"$mode\" = ro ] && { mount -o remount,bind,ro \"$run\" || exit 92; }\n"
        "\"$headless\" --dir \"$run\" --frames 30 --key 5:1:1\n"
        "status=$?\n"
        "cp \"$run\"/Quorvane.* \"$box\"/after/\n"
        "exit $status\n";
    WriteBytes("disk.sh", std::vector<uint8_t>(script.begin(), script.end()));

    // Whole lines that end a few bytes short of a 4 KiB page: on the full
    // disk the next line fits only in part.
    std::string log;
    while (log.size() < 4096 - 60) log += "2001/01/01 12:00:00 an earlier run\n";
    log += std::string(4096 - 12 - log.size() - 1, 'x') + "\n";
    const std::vector<uint8_t> old_log(log.begin(), log.end());

    for (const DiskCase& c : {DiskCase{"read-only run folder", "ro"}, DiskCase{"full disk", "full"}}) {
        SCOPED_TRACE(c.name);
        fs::remove_all("box");
        fs::create_directories("box/after");
        fs::create_directories("run");
        WriteBytes("box/old/Quorvane.ini", StoredSettings());
        WriteBytes("box/old/Quorvane.rec", StoredRecord());
        WriteBytes("box/old/Quorvane.log", old_log);
        const std::string here = fs::current_path().string() + "/";
        std::string out;
        const int status = Run(std::string(TIMEOUT) + "unshare --user --map-root-user --mount sh disk.sh " + here +
                                   "run " + here + "game " + here + "box " + Program("headless") + " " + c.mode,
                               &out);
        EXPECT_EQ(status, EXIT_FORCED) << out;
        EXPECT_NE(out.find("Quorvane.ini: cannot be saved ("), std::string::npos) << out;
        EXPECT_NE(out.find("Quorvane.rec: cannot be saved ("), std::string::npos) << out;
        EXPECT_NE(out.find("Quorvane.log: "), std::string::npos) << out;
        EXPECT_EQ(ReadBytes("box/after/Quorvane.ini"), StoredSettings());
        EXPECT_EQ(ReadBytes("box/after/Quorvane.rec"), StoredRecord());
        EXPECT_EQ(ReadBytes("box/after/Quorvane.log"), old_log) << "the log ends with a whole line";
    }
}

// The game itself: its exit status tells a failure from a normal end.
TEST_F(PlayerFiles, GameWithoutADisplayExitsWithStatus1AndSaysWhy) {
    // No display of any kind; SDL's leaks at exit are not the game's. A video
    // driver variable set to nothing names no driver: the same as none.
    for (const char* driver : {"-u SDL_VIDEODRIVER", "SDL_VIDEODRIVER="}) {
        WriteBytes("Quorvane.rec", StoredRecord());
        std::string out;
        const int status = Run(std::string("env -u DISPLAY -u WAYLAND_DISPLAY ") + driver +
                                   " ASAN_OPTIONS=detect_leaks=0 " + TIMEOUT + Program("quorvane"),
                               &out);
        EXPECT_EQ(status, EXIT_INIT_FAILED) << driver << "\n" << out;
        EXPECT_NE(out.find("Quorvane cannot start: no display could be opened ("), std::string::npos) << out;
        EXPECT_EQ(ReadBytes("Quorvane.rec"), StoredRecord());
        EXPECT_FALSE(fs::exists("Quorvane.ini")) << "nothing was loaded, so nothing is saved";
    }
}

TEST_F(PlayerFiles, GameWithAMissingArchiveExitsWithStatus4) {
    if (Run("command -v xvfb-run && command -v Xvfb && command -v xdotool") != 0)
        GTEST_SKIP() << "xvfb-run, Xvfb or xdotool is not installed";
    // Ctrl held at start makes the start-up scene load the title pictures,
    // which this empty folder lacks.
    const std::string command = std::string("env SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 ") + TIMEOUT +
                                "xvfb-run -a -s '-screen 0 1024x768x24 -noreset' "
                                "sh -c 'xdotool keydown Control_L && exec \"$0\"' " +
                                Program("quorvane");
    std::string out;
    int status = -1;
    // xvfb-run -a can lose the race for a display number to another X
    // server starting at the same moment; only then is it tried again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        status = Run(command, &out);
        if (status == EXIT_LOAD_FAILED || status == 124) break;  // the game ran, or timed out
    }
    EXPECT_EQ(status, EXIT_LOAD_FAILED) << out;
    EXPECT_NE(out.find("data\\tit.bin: cannot be opened (No such file or directory)"), std::string::npos) << out;
}

// Every end from outside the game saves the player's files, writes its log
// line and ends with status 2, as a closed window does; Esc ends with 0. The
// folder starts without save files, and only the end of a run writes them.
TEST_F(PlayerFiles, EndsFromOutsideSaveLogAndEndWithStatus2) {
    if (Run("command -v xvfb-run && command -v Xvfb && command -v xdotool") != 0)
        GTEST_SKIP() << "xvfb-run, Xvfb or xdotool is not installed";
    const struct {
        const char* how;
        const char* end;  // run with the game's pid in $pid and its window in $wid
        int status;
        int32_t exit_code;
    } cases[] = {
        {"the window's client killed", "xdotool windowkill $wid", EXIT_PUMP_FAILED, EXIT_PUMP_FAILED},
        {"the window destroyed", "xdotool windowclose $wid", EXIT_PUMP_FAILED, EXIT_PUMP_FAILED},
        {"the terminal hung up", "kill -HUP $pid", EXIT_PUMP_FAILED, EXIT_PUMP_FAILED},
        {"terminated", "kill -TERM $pid", EXIT_PUMP_FAILED, EXIT_PUMP_FAILED},
        {"interrupted", "kill -INT $pid", EXIT_PUMP_FAILED, EXIT_PUMP_FAILED},
        {"a scripted Esc", "xdotool key Escape", 0, EXIT_FORCED},
    };
    for (const auto& c : cases) {
        for (const char* name : {SETTINGS_FILE_PATH, PLAY_RECORD_FILE_PATH, LOG_FILE_PATH})
            fs::remove_all(fs::path("game") / name);
        // The game runs in the foreground in place of the shell (a job in the
        // background would start with SIGINT ignored); the end comes from a
        // job beside it.
        // The first window can be replaced while the renderer starts, so
        // the window is looked up again once the game has settled.
        const std::string script = std::string("cd game\npid=$$\n(xdotool search --sync --onlyvisible --pid $pid >/dev/null\n"
                                               "sleep 2\nwid=$(xdotool search --onlyvisible --pid $pid | head -n 1)\n") +
                                   c.end + ") &\nexec \"$1\"\n";
        WriteBytes("end.sh", std::vector<uint8_t>(script.begin(), script.end()));
        const std::string command = std::string("env SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 ") + TIMEOUT +
                                    "xvfb-run -a -s '-screen 0 800x600x24 -noreset' sh end.sh " + Program("quorvane");
        std::string out;
        int status = -1;
        // xvfb-run -a can lose the race for a display number; only then is
        // the case tried again.
        for (int attempt = 0; attempt < 3; ++attempt) {
            status = Run(command, &out);
            if (status == c.status || status == 124 || fs::exists(fs::path("game") / LOG_FILE_PATH)) break;
        }
        EXPECT_EQ(status, c.status) << c.how << "\n" << out;
        EXPECT_EQ(ReadBytes("game/Quorvane.ini").size(), SETTINGS_FILE_SIZE) << c.how;
        EXPECT_EQ(ReadBytes("game/Quorvane.rec").size(), PLAY_RECORD_FILE_SIZE) << c.how;
        char line[256];
        const size_t n = BuildLogLine(c.exit_code, nullptr, line, sizeof line);
        const std::vector<uint8_t> log = ReadBytes("game/Quorvane.log");
        EXPECT_NE(std::string(log.begin(), log.end()).find(std::string(line, n)), std::string::npos)
            << c.how << ": the log line says how the run ended";
    }
}

}  // namespace
