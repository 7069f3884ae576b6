#pragma once
// Runs a test in a fresh temporary working folder with a fresh game record
// and the headless kit, the way the game runs: the save files, the log and
// the data folders are all relative to the working folder.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "harness/test_files.h"
#include "kit/kit.h"
#include "kit/kit_test_support.h"
#include "shell/archive_write.h"
#include "shell/file_util.h"
#include "shell/game_state.h"
#include "shell/random.h"
#include "shell/save_files.h"

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        start_dir_ = std::filesystem::current_path();
        char name[] = "/tmp/quorvane_shell_XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        dir_ = name;
        std::filesystem::current_path(dir_);
        std::memset(&Game, 0, sizeof Game);
        ForgetSaveFilesLoaded();
        ForgetHeldPlayerFiles();
        SeedGameRandom(7);
        ResetHeadlessKit();
    }

    void TearDown() override {
        ShutdownKit();  // a test that started the kit leaves none running
        std::filesystem::current_path(start_dir_);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // Where the tests were started (the build folder under ctest).
    std::filesystem::path StartDir() const { return start_dir_; }

    // A sound archive of count entries that all hold one short wave.
    static void WriteSoundArchive(const char* path, int count) {
        const int16_t samples[8] = {0, 1000, 2000, 1000, 0, -1000, -2000, -1000};
        ByteBuffer wave, archive;
        BuildWave(samples, 8, 11025, &wave);
        BuildSharedSoundArchive({wave}, std::vector<uint32_t>(count, 0), &archive);
        WriteBytes(path, archive);
    }

    // A title archive like the placeholder one: image 0 is an 8-bit
    // 64x48 picture, and the palette has one row.
    static void WriteTitleArchive() {
        uint8_t colours[1024];
        for (int i = 0; i < 256; ++i) {
            colours[4 * i] = static_cast<uint8_t>(i);
            colours[4 * i + 1] = static_cast<uint8_t>(255 - i);
            colours[4 * i + 2] = 128;
            colours[4 * i + 3] = 0;
        }
        std::vector<uint8_t> pixels(64 * 48);
        for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i % 200 + 1);
        ByteBuffer bmp, archive;
        BuildBitmap8(64, 48, pixels.data(), colours, &bmp);
        BuildImageArchive({bmp}, &archive);
        uint8_t row[1024];
        BuildPaletteRow(colours, row);
        WriteBytes("data/tit.bin", archive);
        WriteBytes("data/tit.pal", std::vector<uint8_t>(row, row + 1024));
    }

private:
    std::filesystem::path start_dir_;
    std::string dir_;
};

// What a settings file means to the game: the flags and settings it reads
// from it (the flag bytes carry fresh noise at every save).
inline std::vector<uint8_t> SettingsFileMeaning(const std::vector<uint8_t>& bytes) {
    uint8_t flags[FLAG_COUNT];
    SettingsRecord settings;
    ParseSettingsFile(bytes.data(), bytes.size(), flags, &settings);
    std::vector<uint8_t> out(FLAG_COUNT + sizeof settings);
    std::memcpy(out.data(), flags, FLAG_COUNT);
    std::memcpy(out.data() + FLAG_COUNT, &settings, sizeof settings);
    return out;
}

// Lowers the largest file this process may write for as long as it lives,
// the way a disk that is nearly full cuts writes short (root too).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit lower = old_;
        lower.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lower);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, old_handler_);
    }

private:
    rlimit old_;
    void (*old_handler_)(int);
};
