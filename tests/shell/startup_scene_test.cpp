/*
 * Drives the start-up scene one frame pass at a time with the headless kit and checks what each
 * pass draws in captured 640x480 frames. Without Ctrl, the scene loads the save files and leaves
 * for the title on its second pass, drawing nothing. With Ctrl held at start, it measures three
 * benchmark scores, counts each up on its own line, types the version line letter by letter, shows
 * it and then leaves. Other tests cover a slow clock and a missing title archive, which ends the
 * run with a load failure and a log line.
 */
#include "shell/startup_scene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "shell/system.h"
#include "shell_fixture.h"

namespace {

class StartupScene : public ShellTest {
protected:
    void TearDown() override {
        ShutdownKit();
        ShellTest::TearDown();
    }

    // Runs one pass and returns whether anything was drawn in the box.
    bool PassDrawsIn(int x1, int y1, int x2, int y2) {
        // The capture is asked for before the pass so that this pass's frame is the one kept.
        KitRequestFrameCapture();
        RunFramePass();
        picture_.resize(640 * 480);
        EXPECT_EQ(KitGetCapturedFrame(picture_.data()), 0);
        // The box is inclusive on both ends, and any nonzero pixel counts as drawn.
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                if (picture_[y * 640 + x] != 0) return true;
        return false;
    }

    // Rightmost drawn column in rows y1..y2 of the last captured pass, or -1.
    int RightmostIn(int y1, int y2) const {
        int right = -1;
        for (int y = y1; y <= y2; ++y)
            for (int x = 0; x < 640; ++x)
                if (picture_[y * 640 + x] != 0 && x > right) right = x;
        return right;
    }

    std::vector<uint32_t> picture_;
};

TEST_F(StartupScene, WithoutCtrlGoesToTheTitleOnTheSecondPass) {
    InitSystem();
    // The first pass draws nothing but loads the save files and sets the leave phase; the second
    // pass switches to the title scene.
    EXPECT_FALSE(PassDrawsIn(0, 0, 639, 479));
    EXPECT_EQ(Game.scene, SCENE_STARTUP);
    EXPECT_EQ(Game.phase, STARTUP_LEAVE);
    EXPECT_TRUE(SaveFilesLoaded());
    EXPECT_EQ(Game.players[0].side, 0);
    EXPECT_EQ(Game.players[1].side, 1);
    EXPECT_EQ(Game.flags[FLAG_FIGHTER + 0], 1);
    EXPECT_FALSE(PassDrawsIn(0, 0, 639, 479));
    EXPECT_EQ(Game.scene, SCENE_TITLE);
    EXPECT_EQ(Game.phase, 0);
    RunFramePass();  // the title's first pass
    EXPECT_EQ(Game.scene, SCENE_TITLE);
    EXPECT_FALSE(std::filesystem::exists("data")) << "nothing is loaded without the benchmark";
}

TEST_F(StartupScene, WithCtrlShowsTheBenchmarkThenTheTitle) {
    WriteTitleArchive();
    // Ctrl must be down while InitSystem and the first pass run; it is released before the
    // benchmark pass.
    KitSetKeyDown(KEY_RCONTROL, 1);
    InitSystem();
    RunFramePass();
    KitSetKeyDown(KEY_RCONTROL, 0);
    ASSERT_EQ(Game.phase, STARTUP_BENCHMARK);
    // This pass takes the measurements, and the picture stays blank.
    EXPECT_FALSE(PassDrawsIn(0, 0, 639, 479)) << "the measurements are covered up";
    ASSERT_EQ(Game.exit_code, EXIT_RUNNING);
    ASSERT_EQ(Game.phase, STARTUP_COUNT_CALCULATION);
    EXPECT_GE(Benchmark.calculation, 10);
    EXPECT_GE(Benchmark.graphic, 10);
    EXPECT_GE(Benchmark.picture, 10);
    EXPECT_EQ(KitLiveImageCount(), 1) << "the title image stays loaded until the scene ends";

    // Each score counts up by a tenth per pass, one after the other, and
    // its line appears below the ones before.
    const int32_t scores[3] = {Benchmark.calculation, Benchmark.graphic, Benchmark.picture};
    for (int s = 0; s < 3; ++s) {
        SCOPED_TRACE(s);
        const int32_t phase = STARTUP_COUNT_CALCULATION + s;
        const int32_t step = scores[s] / 10;
        // Each line is 16 rows high; for example, a score of 57 gives a step of 5 and (57 + 4) / 5
        // = 12 passes.
        const int32_t passes = (scores[s] + step - 1) / step;
        for (int i = 1; i <= passes; ++i) {
            ASSERT_EQ(Game.phase, phase);
            EXPECT_TRUE(PassDrawsIn(0, 16 * s, 300, 16 * s + 15)) << "pass " << i;
            if (i < passes) {
                EXPECT_EQ(Game.phase_counter, step * i);
            }
        }
    }
    EXPECT_FALSE(RightmostIn(48, 63) >= 0) << "nothing below the three score lines";

    // The version line: "V" on the 5th pass, one letter more every 5 until
    // the 70th, each prefix drawn over the shorter ones.
    ASSERT_EQ(Game.phase, STARTUP_TYPE_VERSION);
    int right = -1;
    for (int i = 1; i <= 75; ++i) {
        ASSERT_EQ(Game.phase, STARTUP_TYPE_VERSION) << i;
        KitRequestFrameCapture();
        RunFramePass();
        ASSERT_EQ(KitGetCapturedFrame(picture_.data()), 0);
        const int now = RightmostIn(64, 79);
        // (the 8th letter is a space and shows nothing)
        const bool grows = i % 5 == 0 && i <= 70 && "Version 1.000A"[i / 5 - 1] != ' ';
        EXPECT_EQ(now > right, grows) << "pass " << i;
        EXPECT_GE(now, right) << "pass " << i;
        right = now;
        if (i == 70) {
            const std::filesystem::path shot = StartDir() / "startup_benchmark.png";
            // Written to the start folder so the picture outlives the temporary one.
            EXPECT_EQ(KitWritePng(shot.c_str(), picture_.data(), 640, 480), 0);
        }
    }
    ASSERT_EQ(Game.phase, STARTUP_SHOW_VERSION);
    for (int i = 1; i <= 120; ++i) {
        ASSERT_EQ(Game.scene, SCENE_STARTUP);
        EXPECT_TRUE(PassDrawsIn(0, 64, 639, 79));
    }
    EXPECT_EQ(Game.phase, STARTUP_LEAVE);
    RunFramePass();
    EXPECT_EQ(Game.scene, SCENE_TITLE);
    EXPECT_EQ(KitLiveImageCount(), 0);
    EXPECT_EQ(Game.exit_code, EXIT_RUNNING);
}

TEST_F(StartupScene, SlowMachineScoresShowAsTen) {
    WriteTitleArchive();
    KitSetKeyDown(KEY_LCONTROL, 1);
    InitSystem();
    RunFramePass();
    // With every clock read costing 60 ms during the benchmark pass, all three scores come out as
    // 10.
    KitSetClockStep(60);  // every clock read costs 60 ms
    RunFramePass();
    KitSetClockStep(1);
    EXPECT_EQ(Benchmark.calculation, 10);
    EXPECT_EQ(Benchmark.graphic, 10);
    EXPECT_EQ(Benchmark.picture, 10);
}

TEST_F(StartupScene, MissingTitleArchiveEndsTheRunAfterTheBenchmarkPass) {
    KitSetKeyDown(KEY_LCONTROL, 1);
    InitSystem();
    testing::internal::CaptureStderr();
    RunMainLoop();
    const std::string err = testing::internal::GetCapturedStderr();
    ShutdownSystem();
    // The message names the archive with a backslash path.
    EXPECT_NE(err.find("data\\tit.bin"), std::string::npos) << err;
    EXPECT_EQ(Game.exit_code, EXIT_LOAD_FAILED);
    // Two passes ran, the first pass and the benchmark pass, and then the loop stopped.
    EXPECT_EQ(Game.frame_count, 2);
    EXPECT_EQ(Game.phase, STARTUP_COUNT_CALCULATION) << "the benchmark pass was finished";
    const std::vector<uint8_t> log = ReadBytes("Quorvane.log");
    const std::string load_failed =
        "\x83\x66\x81\x5b\x83\x5e\x82\xcc\x83\x8d\x81\x5b\x83\x68\x82\xc9\x8e\xb8\x94\x73\x82\xb5\x82\xdc"
        "\x82\xb5\x82\xbd\x81\x42\n";
    ASSERT_GE(log.size(), load_failed.size());
    // The log must end with exactly these bytes and a newline.
    EXPECT_EQ(std::string(log.end() - load_failed.size(), log.end()), load_failed);
}

}  // namespace
