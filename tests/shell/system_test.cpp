#include "shell/system.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "harness/audio_log.h"
#include "kit/kit.h"
#include "shell/draw.h"
#include "shell_fixture.h"

namespace {

const char kDate[] = "2001/01/01 12:00:00\x81\x84";  // the headless kit's date
const char kForced[] = "\x8b\xad\x90\xa7\x8f\x49\x97\xb9\x82\xb5\x82\xdc\x82\xb5\x82\xbd\x81\x42\n";
const char kPump[] =
    "\x91\xbc\x82\xcc\x83\x41\x83\x76\x83\x8a\x83\x50\x81\x5b\x83\x56\x83\x87\x83\x93\x8f\x88\x97\x9d"
    "\x82\xc9\x96\xe2\x91\xe8\x82\xaa\x90\xb6\x82\xb6\x82\xdc\x82\xb5\x82\xbd\x81\x42\n";
const char kInitFailed[] =
    "\x83\x51\x81\x5b\x83\x80\x82\xcc\x8f\x89\x8a\xfa\x89\xbb\x82\xc9\x8e\xb8\x94\x73\x82\xb5\x82\xdc"
    "\x82\xb5\x82\xbd\x81\x42\n";

using FrameLoop = ShellTest;

// Whole program runs: how the run ends decides the exit code, the log line
// and whether the save files are written.
struct RunCase {
    const char* name;
    bool esc, pump_fails, start_fails;
    int32_t code;
    const char* message;
    bool saves;
};

const RunCase kRuns[] = {
    {"Esc held", true, false, false, EXIT_FORCED, kForced, true},
    {"message pump fails", false, true, false, EXIT_PUMP_FAILED, kPump, true},
    {"Esc and pump failure in one pass: the later write wins", true, true, false, EXIT_PUMP_FAILED, kPump, true},
    {"kit fails to start", true, false, true, EXIT_INIT_FAILED, kInitFailed, false},
};

TEST_F(FrameLoop, HowTheRunEndsDecidesCodeLogAndSaves) {
    for (const RunCase& c : kRuns) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove("Quorvane.log");
        // Stored files from an earlier run, with a fighter unlocked and a
        // record kept: a run that never loaded them must not empty them.
        const std::vector<uint8_t> old_rec(PLAY_RECORD_FILE_SIZE, 0x21);
        std::vector<uint8_t> old_ini(SETTINGS_FILE_SIZE, 0x08);
        WriteBytes(PLAY_RECORD_FILE_PATH, old_rec);
        WriteBytes(SETTINGS_FILE_PATH, old_ini);
        std::memset(&Game, 0, sizeof Game);
        ForgetSaveFilesLoaded();
        KitSetKeyDown(KEY_ESCAPE, c.esc);
        KitSetMessageFailure(c.pump_fails);
        KitSetStartFailure(c.start_fails);

        testing::internal::CaptureStderr();
        InitSystem();
        RunMainLoop();
        ShutdownSystem();
        const std::string said = testing::internal::GetCapturedStderr();

        EXPECT_EQ(Game.exit_code, c.code);
        // A failed start says why.
        EXPECT_EQ(said.find("Quorvane cannot start: the headless start was set to fail\n") != std::string::npos,
                  c.start_fails)
            << said;
        // The pass that set the code was still completed (and only that one).
        EXPECT_EQ(Game.frame_count, c.start_fails ? 0 : 1);
        const std::vector<uint8_t> log = ReadBytes("Quorvane.log");
        EXPECT_EQ(std::string(log.begin(), log.end()), std::string(kDate) + c.message);
        const std::vector<uint8_t> ini = ReadBytes(SETTINGS_FILE_PATH);
        const std::vector<uint8_t> rec = ReadBytes(PLAY_RECORD_FILE_PATH);
        EXPECT_EQ(ini.size(), 202u);
        EXPECT_EQ(rec, old_rec) << "the record is written back as it was read";
        if (c.saves) {
            EXPECT_NE(ini, old_ini) << "a save draws fresh flag noise";
        } else {
            EXPECT_EQ(ini, old_ini);
        }
    }
    KitSetStartFailure(0);
    KitSetMessageFailure(0);
}

TEST(ExitStatus, FailuresKeepTheirCodeAndNormalEndsAreZero) {
    const std::pair<int32_t, int> cases[] = {
        {EXIT_INIT_FAILED, 1},
        {EXIT_PUMP_FAILED, 2},
        {EXIT_UNEXPECTED, 3},
        {EXIT_LOAD_FAILED, 4},
        {EXIT_FORCED, 0},
        {EXIT_NORMAL, 0},
        {7, 3},
        {-1, 3},
    };
    for (auto [code, status] : cases) EXPECT_EQ(ProcessExitStatus(code), status) << code;
}

TEST_F(FrameLoop, MissingDateLeavesItOut) {
    KitSetDateTime(nullptr);
    KitSetKeyDown(KEY_ESCAPE, 1);
    InitSystem();
    RunMainLoop();
    ShutdownSystem();
    const KitDateTime start = {2001, 1, 1, 12, 0, 0};
    KitSetDateTime(&start);
    const std::vector<uint8_t> log = ReadBytes("Quorvane.log");
    EXPECT_EQ(std::string(log.begin(), log.end()), std::string(kForced));
}

struct FadeCase {
    int32_t fade, stored;
    int expected;  // grey level left of a white screen, -1 = black
};

TEST_F(FrameLoop, DrawFadeClampsAndDarkens) {
    ASSERT_EQ(StartKit(), 0);
    const FadeCase cases[] = {{30, 25, 0},      {25, 25, 0}, {24, 24, 255 - 240}, {10, 10, 255 - 100},
                              {1, 1, 255 - 10}, {0, 0, 255}, {-3, 0, 255}};
    for (const FadeCase& c : cases) {
        SCOPED_TRACE(c.fade);
        DrawBoxInclusive(0, 0, 639, 479, MakeRgb(255, 255, 255), 1);
        Game.fade = c.fade;
        DrawFade(&Game);
        EXPECT_EQ(Game.fade, c.stored);
        for (auto [x, y] : {std::pair{0, 0}, {639, 479}, {320, 240}}) {
            const uint32_t p = KitGetPixel(x, y);
            EXPECT_NEAR(static_cast<int>(p & 0xFF), c.expected, 2) << x << "," << y;
            EXPECT_EQ(p & 0xFF, (p >> 16) & 0xFF);
        }
        // The blend is back to none for whatever is drawn next.
        DrawBoxInclusive(0, 0, 0, 0, MakeRgb(255, 255, 255), 1);
        EXPECT_EQ(KitGetPixel(0, 0), 0xFFFFFFu);
    }
    ShutdownKit();
}

TEST_F(FrameLoop, ChangeSceneFreesImagesAndSoundsAndStopsMusicOnlyOnOne) {
    ASSERT_EQ(StartKit(), 0);
    ByteBuffer bmp, wav;
    const uint32_t px[4] = {1, 2, 3, 4};
    BuildBitmap24(2, 2, px, &bmp);
    const int16_t samples[8] = {};
    BuildWave(samples, 8, 22050, &wav);
    for (uint8_t stop : {uint8_t{0}, uint8_t{1}, uint8_t{2}}) {
        SCOPED_TRACE(static_cast<int>(stop));
        ASSERT_GE(CreateImageFromMemory(bmp.data(), static_cast<int>(bmp.size()), nullptr, 0, 1, 0), 0);
        ASSERT_GE(CreateSoundFromMemory(wav.data(), static_cast<int>(wav.size()), -1), 0);
        Game.phase = 4;
        Game.phase_counter = 99;
        KitClearAudioLog();
        ChangeScene(SCENE_SELECT, stop);
        EXPECT_EQ(Game.scene, SCENE_SELECT);
        EXPECT_EQ(Game.phase, 0);
        EXPECT_EQ(Game.phase_counter, 0);
        EXPECT_EQ(KitLiveImageCount(), 0);
        EXPECT_EQ(KitLiveSoundCount(), 0);
        EXPECT_EQ(CountAudio(KIT_AUDIO_MUSIC_HALT), stop == 1 ? 1 : 0);
    }
    ShutdownKit();
}

// With the virtual clock every pass waits until 17 ms have passed since the
// end of the previous wait, and the frame rate is sampled once at least
// 1020 ms have passed since the last sample.
TEST_F(FrameLoop, PacingAndFrameRateSampleOnTheVirtualClock) {
    InitSystem();
    ASSERT_EQ(Game.exit_code, EXIT_RUNNING);
    Game.scene = SCENE_RESERVED_1;  // no frame function: only the loop's own work
    int samples = 0;
    int32_t last_sample_time = 0, last_sample_frame = 0;
    for (int pass = 0; pass < 200; ++pass) {
        const int32_t before = Game.last_frame_time;
        const int32_t fps_before = Game.fps;
        RunFramePass();
        const int32_t step = Game.last_frame_time - before;
        EXPECT_GE(step, FRAME_MILLISECONDS);
        EXPECT_LE(step, FRAME_MILLISECONDS + 3) << "nothing in the pass takes time";
        if (Game.fps_frame_mark == Game.frame_count) {
            ++samples;
            EXPECT_GE(Game.fps_time_mark - last_sample_time, FPS_SAMPLE_MILLISECONDS);
            EXPECT_EQ(Game.fps, Game.frame_count - last_sample_frame);
            last_sample_time = Game.fps_time_mark;
            last_sample_frame = Game.frame_count;
        } else {
            EXPECT_EQ(Game.fps, fps_before) << "fps only changes at a sample";
        }
    }
    EXPECT_GE(samples, 2);
    // About 60 passes of 17 to 20 ms fit into a 1020 ms window.
    EXPECT_GE(Game.fps, 50);
    EXPECT_LE(Game.fps, 61);
    ShutdownKit();
}

// The wait sleeps through all of the pass but its last millisecond (and the
// few clock reads of the pass itself) and polls the clock only for that, so
// it still ends on the very reading that polling alone would end on: the
// first one 17 ms after the last pass (then one more read starts the pass).
TEST_F(FrameLoop, WaitSleepsUntilAMillisecondBeforeThePassIsDue) {
    InitSystem();
    Game.scene = SCENE_RESERVED_1;
    RunFramePass();
    for (int pass = 0; pass < 50; ++pass) {
        const int32_t before = Game.last_frame_time;
        const int slept_before = KitSleptMilliseconds();
        RunFramePass();
        const int slept = KitSleptMilliseconds() - slept_before;
        EXPECT_EQ(Game.last_frame_time - before, FRAME_MILLISECONDS + 1);
        EXPECT_LE(slept, FRAME_MILLISECONDS - FRAME_WAKE_EARLY_MILLISECONDS);
        EXPECT_GE(slept, FRAME_MILLISECONDS - FRAME_WAKE_EARLY_MILLISECONDS - 3);
    }
    ShutdownKit();
}

TEST_F(FrameLoop, FirstSampleIsZeroUntil1020Milliseconds) {
    InitSystem();
    Game.scene = SCENE_RESERVED_1;
    while (KitPeekClock() < 1000) {
        RunFramePass();
        ASSERT_EQ(Game.fps, 0);
    }
    ShutdownKit();
}

TEST_F(FrameLoop, SlowPassIsNotMadeUpFor) {
    InitSystem();
    Game.scene = SCENE_RESERVED_1;
    RunFramePass();
    KitAdvanceClock(100);  // this pass already took 100 ms
    const int32_t start = KitPeekClock();
    const int slept = KitSleptMilliseconds();
    RunFramePass();
    EXPECT_LE(Game.last_frame_time - start, 3) << "no waiting after a slow pass";
    EXPECT_EQ(KitSleptMilliseconds(), slept);
    const int32_t before = Game.last_frame_time;
    RunFramePass();
    EXPECT_GE(Game.last_frame_time - before, FRAME_MILLISECONDS) << "and the next pass is normal";
    ShutdownKit();
}

TEST_F(FrameLoop, SceneWithoutFrameFunctionShowsBlackUntilEsc) {
    InitSystem();
    ChangeScene(SCENE_RESERVED_10, 1);
    Game.fade = 0;
    std::vector<uint32_t> picture(640 * 480, 1);
    for (int pass = 0; pass < 100; ++pass) {
        KitRequestFrameCapture();
        RunFramePass();
        ASSERT_EQ(Game.exit_code, EXIT_RUNNING);
    }
    ASSERT_EQ(KitGetCapturedFrame(picture.data()), 0);
    for (uint32_t p : picture) ASSERT_EQ(p, 0u);
    KitSetKeyDown(KEY_ESCAPE, 1);
    RunMainLoop();
    EXPECT_EQ(Game.exit_code, EXIT_FORCED);
    EXPECT_EQ(Game.scene, SCENE_RESERVED_10);
    ShutdownKit();
}

}  // namespace
