// The game as a player meets it: the real frame loop on the placeholder
// generator's data, driven by the keyboard. The title's menu is not in this
// test's reach, so each run switches scene where the title's entry would.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "frontend/options.h"
#include "frontend/replay_menu.h"
#include "harness/placeholder_set.h"
#include "shell/input.h"
#include "shell/shell_fixture.h"
#include "shell/system.h"

namespace {

class PlayerFlow : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(CopyPlaceholderSet(StartDir(), "."));
    }

    // A new run of the program up to its title.
    static void StartGame() {
        std::memset(&Game, 0, sizeof Game);
        ForgetSaveFilesLoaded();
        KitReleaseAllKeys();
        InitSystem();
        for (int i = 0; i < 20 && Game.scene != SCENE_TITLE; ++i) RunFramePass();
        ASSERT_EQ(Game.scene, SCENE_TITLE);
    }

    static void EndGame() {
        KitSetKeyDown(KEY_ESCAPE, 1);
        RunFramePass();
        KitSetKeyDown(KEY_ESCAPE, 0);
        ASSERT_EQ(Game.exit_code, EXIT_FORCED);
        ShutdownSystem();
    }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) RunFramePass();
    }

    // A key pressed for one frame and released for the next.
    static void Tap(int key) {
        KitSetKeyDown(key, 1);
        RunFramePass();
        KitSetKeyDown(key, 0);
        RunFramePass();
    }
};

TEST_F(PlayerFlow, AVolumeAndAButtonChangedInTheOptionsAreKeptAfterARestart) {
    StartGame();
    ChangeScene(SCENE_OPTIONS, 1);  // the title's options entry
    Frames(30);
    ASSERT_EQ(Game.phase, OPTIONS_MAIN_MENU);
    ASSERT_EQ(Game.exit_code, EXIT_RUNNING) << "the generated archives load";
    for (int32_t image : OptionsScene->images) EXPECT_NE(image, -1) << "every picture the pages use is there";
    // Game settings, down to the music volume, two steps up, back out.
    Tap(KEY_Z);
    for (int i = 0; i < ITEM_MUSIC_VOLUME; ++i) Tap(KEY_DOWN);
    Tap(KEY_Z);
    Tap(KEY_RIGHT);
    Tap(KEY_RIGHT);
    Tap(KEY_X);
    Tap(KEY_X);
    ASSERT_EQ(Game.phase, OPTIONS_MAIN_MENU);
    // Key configuration: player 1 keeps the keyboard and puts A on S.
    Tap(KEY_DOWN);
    Tap(KEY_Z);
    ASSERT_EQ(Game.phase, OPTIONS_KEYS);
    Tap(KEY_Z);
    Tap(KEY_DOWN);
    Tap(KEY_S);
    Tap(KEY_UP);
    Tap(KEY_UP);
    Tap(KEY_Z);  // the back row
    Tap(KEY_DOWN);
    Tap(KEY_DOWN);
    Tap(KEY_Z);  // the back entry
    ASSERT_EQ(Game.phase, OPTIONS_MAIN_MENU);
    // The exit entry keeps it all; until then A is still on Z.
    Tap(KEY_UP);
    Tap(KEY_UP);
    Tap(KEY_S);
    EXPECT_EQ(Game.phase, OPTIONS_MAIN_MENU);
    Tap(KEY_Z);
    Frames(30);
    ASSERT_EQ(Game.scene, SCENE_TITLE);
    EndGame();

    StartGame();
    EXPECT_EQ(Game.settings.values[SETTING_MUSIC_VOLUME], 7);
    EXPECT_EQ(Game.settings.inputs[0].device, PAD_KEYBOARD);
    EXPECT_EQ(Game.settings.inputs[0].masks[INPUT_A], PAD_BIT_BUTTON1 << 4);
    EXPECT_EQ(Game.settings.inputs[0].masks[INPUT_B], PAD_BIT_BUTTON1 << 1) << "untouched rows keep their buttons";
    EndGame();
}

TEST_F(PlayerFlow, ARecordingIsStartedFromTheReplayMenu) {
    StartGame();
    Game.game_mode = MODE_REPLAY;  // the title's replay entry
    ChangeScene(SCENE_REPLAY_MENU, 1);
    Frames(30);
    ASSERT_EQ(Game.phase, REPLAY_MENU_MODE);
    ASSERT_EQ(Game.exit_code, EXIT_RUNNING) << "the generated archives load";
    Tap(KEY_Z);  // record
    Tap(KEY_RIGHT);
    Tap(KEY_DOWN);  // slot 11
    Tap(KEY_Z);
    Frames(30);
    EXPECT_EQ(Game.scene, SCENE_SELECT);
    EXPECT_EQ(ReplayRecordSlot, 11);
    EndGame();
    ReplayRecordSlot = REPLAY_SLOT_NONE;
}

}  // namespace
