/*
 * Tests the title scene by calling RunTitleScene one frame at a time on the shared Game state,
 * pressing lines between frames and reading back the phase, fade, cursor, audio log and draw
 * target. Each test enters the scene with ChangeScene and then runs frames. EnterMenu and
 * MenuFrame hold that order, so a test can set TitleCursor or TitleIdleFrames directly and then
 * run exactly one menu frame. The tests cover the fade-in, cursor and confirm rules, where each of
 * the nine entries leads, caption tints, the attract-demo leave and a missing sound archive.
 */
#include "frontend/title_scene.h"

#include <gtest/gtest.h>

#include <vector>

#include "front_fixture.h"
#include "frontend/scenes.h"

namespace {

class TitleScene : public FrontTest {
protected:
    // Runs the scene from its first frame into the menu phase.
    void EnterMenu() {
        ChangeScene(SCENE_TITLE, 1);
        ClearPads();
        RunTitleScene();
        // The first frame loads and sets fade 25 without counting it down; each of the next 25
        // frames lowers the fade by one, so the menu is reached on the 26th call with fade 0.
        ASSERT_EQ(Game.phase, TITLE_FADE_IN);
        for (int i = 0; i < 25; ++i) RunTitleScene();
        ASSERT_EQ(Game.phase, TITLE_MENU);
        ASSERT_EQ(Game.fade, 0);
    }

    // One menu frame with the given presses.
    void MenuFrame(std::vector<std::pair<int, int>> presses) {
        // Pads are cleared on both sides of the frame so a press lasts exactly one frame and
        // cannot carry into the next RunTitleScene call of a later case.
        ClearPads();
        for (auto [side, line] : presses) Press(side, line);
        RunTitleScene();
        ClearPads();
    }
};

TEST_F(TitleScene, EntersFadesInAndPlaysItsMusic) {
    ChangeScene(SCENE_TITLE, 1);
    KitClearAudioLog();
    RunTitleScene();
    EXPECT_EQ(Game.exit_code, EXIT_RUNNING);
    EXPECT_EQ(Game.fade, 25);
    EXPECT_EQ(TitleCursor, 0);
    // Loading happens on the first run of the scene, so the live counts already match the title's
    // own image and sound counts here.
    EXPECT_EQ(KitLiveImageCount(), TITLE_IMAGES);
    EXPECT_EQ(KitLiveSoundCount(), TITLE_SOUNDS);
    const std::vector<KitAudioEvent> music = AudioCalls(KIT_AUDIO_MUSIC_START);
    ASSERT_FALSE(music.empty());
    EXPECT_STREQ(music.back().path, "music\\title.dat");
    const std::vector<KitAudioEvent> volumes = AudioCalls(KIT_AUDIO_SOUND_VOLUME);
    EXPECT_EQ(volumes.size(), static_cast<size_t>(TITLE_SOUNDS));
    // Every volume call gives the effect setting times ten, one call for each title sound.
    for (const KitAudioEvent& e : volumes)
        EXPECT_EQ(e.value, Game.settings.values[SETTING_SE_VOLUME] * 10) << "both menu sounds at the effect volume";
    // 25 frames of fade-in; the cursor takes input only after them.
    for (int i = 1; i <= 25; ++i) {
        // Down is held on every fade frame; the cursor still being 0 afterwards shows that presses
        // during the fade-in are ignored. After frame i the fade is 25 - i, e.g. 24 after the
        // first and 0 with TITLE_MENU after the 25th.
        Press(0, INPUT_DOWN);
        RunTitleScene();
        EXPECT_EQ(Game.fade, 25 - i);
        EXPECT_EQ(Game.phase, i < 25 ? TITLE_FADE_IN : TITLE_MENU) << i;
    }
    EXPECT_EQ(TitleCursor, 0);
}

TEST_F(TitleScene, MenuInput) {
    struct Case {
        const char* what;
        uint8_t cursor;
        std::vector<std::pair<int, int>> presses;
        uint8_t cursor_after;
        int32_t phase_after;
        int32_t sound;    // TitleSounds index started, -1 none
        bool menu_input;  // restarts the idle count
    };
    // Both values index TitleSounds, so the case's sound field names which menu sound must have
    // started.
    constexpr int32_t MOVE = TITLE_SOUND_MOVE, CONFIRM = TITLE_SOUND_CONFIRM;
    // clang-format off
    const std::vector<Case> cases = {
        {"up wraps from the first entry to the last", 0, {{0, INPUT_UP}}, 8, TITLE_MENU, MOVE, true},
        {"down wraps from the last entry to the first", 8, {{1, INPUT_DOWN}}, 0, TITLE_MENU, MOVE, true},
        {"side 1 moves the cursor too", 3, {{1, INPUT_UP}}, 2, TITLE_MENU, MOVE, true},
        {"up on one side beats down on the other", 4, {{0, INPUT_UP}, {1, INPUT_DOWN}}, 3, TITLE_MENU, MOVE, true},
        {"a move beats a confirm in the same frame", 2, {{0, INPUT_A}, {0, INPUT_DOWN}}, 3, TITLE_MENU, MOVE, true},
        {"A confirms a selectable entry", 2, {{0, INPUT_A}}, 2, TITLE_FADE_OUT, CONFIRM, true},
        {"C on side 1 confirms", 1, {{1, INPUT_C}}, 1, TITLE_FADE_OUT, CONFIRM, true},
        {"confirm on story (not available) does nothing but counts as input", 0, {{0, INPUT_A}}, 0, TITLE_MENU, -1,
         true},
        {"confirm on entry 7 (not available) does nothing", 7, {{1, INPUT_C}}, 7, TITLE_MENU, -1, true},
        {"B, D, left, right and pause are not menu input", 5,
         {{0, INPUT_B}, {1, INPUT_D}, {0, INPUT_LEFT}, {1, INPUT_RIGHT}, {0, INPUT_PAUSE}}, 5, TITLE_MENU, -1, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnterMenu();
        TitleCursor = c.cursor;
        // With 77 frames idle beforehand, a frame that counts as menu input leaves 1 and any other
        // frame leaves 78, which is what the case's last field selects.
        TitleIdleFrames = 77;
        KitClearAudioLog();
        MenuFrame(c.presses);
        EXPECT_EQ(TitleCursor, c.cursor_after);
        EXPECT_EQ(Game.phase, c.phase_after);
        // Only the single expected sound may start: none when the case gives -1.
        EXPECT_EQ(AllStarts(), c.sound < 0 ? 0 : 1);
        if (c.sound >= 0) {
            EXPECT_EQ(Starts(TitleSounds[c.sound]), 1);
        }
        EXPECT_EQ(TitleIdleFrames, c.menu_input ? 1 : 78);
    }
}

TEST_F(TitleScene, EachEntryLeadsWhereItSays) {
    struct Case {
        uint8_t entry;
        int32_t mode;  // -1: as it was
        int cpu0, cpu1;
        int32_t scene;  // -1: no change
        int32_t exit_code;
    };
    // Before each leave: mode 77 and both sides computer-controlled, so
    // "unchanged" shows.
    const std::vector<Case> cases = {
        {0, MODE_STORY, 0, 1, SCENE_SELECT, EXIT_RUNNING},
        {1, MODE_ARCADE, 0, 1, SCENE_SELECT, EXIT_RUNNING},
        {2, MODE_VERSUS, 0, 0, SCENE_SELECT, EXIT_RUNNING},
        {3, MODE_TRAINING, 0, 1, SCENE_SELECT, EXIT_RUNNING},
        {4, MODE_REPLAY, 0, 0, SCENE_REPLAY_MENU, EXIT_RUNNING},
        {5, -1, 1, 1, SCENE_OPTIONS, EXIT_RUNNING},
        {6, -1, 1, 1, SCENE_RESERVED_10, EXIT_RUNNING},
        {7, -1, 1, 1, SCENE_RESERVED_12, EXIT_RUNNING},
        {8, -1, 1, 1, SCENE_TITLE, EXIT_NORMAL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // Every entry's flag is set so all nine can be confirmed; with a flag at 0 the confirm
        // does nothing, as the menu input cases show for entries 0 and 7.
        for (int k = 0; k < TITLE_ENTRIES; ++k) Game.flags[FLAG_TITLE_ENTRY + k] = 1;
        Game.exit_code = EXIT_RUNNING;
        EnterMenu();
        // Odd values are planted in mode, control, fighters, colour, training options, history and
        // ladder so the checks below can tell a reset from an untouched field.
        Game.game_mode = 77;
        Game.players[0].cpu = Game.players[1].cpu = 1;
        Game.players[0].fighter_id = 9;
        Game.players[1].fighter_id = 9;
        Game.players[0].colour = 3;
        Game.training_life = Game.dummy_stance = Game.show_inputs = Game.pause_cursor = 2;
        Game.history_dirs[19] = Game.history_buttons[0] = 5;
        Game.ladder[4] = 13;
        TitleCursor = c.entry;
        MenuFrame({{0, INPUT_A}});
        ASSERT_EQ(Game.phase, TITLE_FADE_OUT);
        // The confirm frame starts the fade-out; 25 more frames reach TITLE_LEAVE with the screen
        // fully faded, and the next call performs the leave.
        for (int i = 0; i < 25; ++i) RunTitleScene();
        ASSERT_EQ(Game.phase, TITLE_LEAVE);
        EXPECT_EQ(Game.fade, 25) << "the screen is black when the title leaves";
        RunTitleScene();

        // A case mode of -1 means the entry keeps the planted 77.
        EXPECT_EQ(Game.game_mode, c.mode < 0 ? 77 : c.mode);
        EXPECT_EQ(Game.players[0].cpu, c.cpu0);
        EXPECT_EQ(Game.players[1].cpu, c.cpu1);
        EXPECT_EQ(Game.scene, c.scene);
        EXPECT_EQ(Game.exit_code, c.exit_code);
        // Every entry clears the training options and the input history and
        // puts the select cursors' fighters back; colours and ladder stay.
        EXPECT_EQ(Game.training_life + Game.dummy_stance + Game.show_inputs + Game.pause_cursor, 0);
        EXPECT_EQ(Game.history_dirs[19] + Game.history_buttons[0], 0);
        EXPECT_EQ(Game.players[0].fighter_id, 0);
        EXPECT_EQ(Game.players[1].fighter_id, 1);
        EXPECT_EQ(Game.players[0].colour, 3);
        EXPECT_EQ(Game.ladder[4], 13);
        // The exit entry stays on the title scene, so only the other entries are expected to have
        // freed the title's pictures.
        if (c.scene != SCENE_TITLE) {
            EXPECT_EQ(KitLiveImageCount(), 0) << "the scene change frees the title's pictures";
        }
    }
}

TEST_F(TitleScene, ExitEntryEndsTheProgramWithExitCodeSix) {
    // Down from the first entry wraps to the exit entry; the frame loop
    // stops after the pass that leaves the title.
    ChangeScene(SCENE_TITLE, 1);
    // Pass 40 falls in the menu (it is reached after 26 passes) and up wraps the cursor from 0 to
    // entry 8; pass 50 presses Z, which the count below shows acts as the confirm. Pass 50 is the
    // 51st pass, then 25 fade-out passes and one leave pass give 77.
    int passes = 0;
    for (; passes < 200 && Game.exit_code == EXIT_RUNNING; ++passes) {
        KitSetKeyDown(KEY_UP, passes == 40);
        KitSetKeyDown(KEY_Z, passes == 50);
        RunFramePass();
    }
    EXPECT_EQ(Game.exit_code, EXIT_NORMAL);
    EXPECT_EQ(Game.scene, SCENE_TITLE);
    EXPECT_EQ(passes, 51 + 25 + 1) << "the confirm, 25 frames of fade-out, then the leave";
}

TEST_F(TitleScene, MenuTints) {
    // Captions are white blocks, so each shows its tint as it is.
    Game.flags[FLAG_TITLE_ENTRY + 0] = 0;
    Game.flags[FLAG_TITLE_ENTRY + 1] = 1;
    struct Case {
        uint8_t cursor;
        int entry;
        uint32_t colour;
    };
    const std::vector<Case> cases = {
        {1, 1, 0xFF0000},  // selectable, under the cursor
        {0, 1, 0xFFFFFF},  // selectable, elsewhere
        {0, 0, 0x800000},  // not selectable, under the cursor
        {1, 0, 0x808080},  // not selectable, elsewhere
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        EnterMenu();
        TitleCursor = c.cursor;
        // Clearing first makes the pixel left of the box differ from the tint instead of being
        // left over from an earlier case.
        ClearDrawTarget();
        MenuFrame({});
        // Caption boxes are 24 rows tall from row 256, spanning x 192 to 447; entry 1, for
        // example, fills rows 280 to 303.
        const int top = 256 + 24 * c.entry;
        EXPECT_EQ(KitGetPixel(192, top), c.colour);
        EXPECT_EQ(KitGetPixel(447, top + 23), c.colour);
        EXPECT_NE(KitGetPixel(191, top), c.colour) << "the caption box starts at x 192";
    }
}

TEST_F(TitleScene, IdleLeaveStartsTheAttractDemo) {
    // The menu never leaves with the idle count at 1800 (a confirm sets it
    // to 1), so the leave is set up by hand.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        SeedGameRandom(seed);
        EnterMenu();
        Game.training_life = 3;
        Game.settings.values[SETTING_ROUNDS] = 2;
        // The phase and idle count are forced so the next frame takes the idle leave directly.
        Game.phase = TITLE_LEAVE;
        TitleIdleFrames = TITLE_ATTRACT_IDLE_FRAMES;
        RunTitleScene();
        EXPECT_EQ(Game.game_mode, MODE_DEMO);
        EXPECT_EQ(Game.scene, SCENE_INTRO);
        EXPECT_EQ(Game.players[0].cpu + Game.players[1].cpu, 2);
        const int32_t a = Game.players[0].fighter_id, b = Game.players[1].fighter_id;
        // The two demo fighters must differ and lie below 17, and the stage must be one of theirs.
        EXPECT_TRUE(a >= 0 && a < 17 && b >= 0 && b < 17 && a != b) << a << " " << b;
        EXPECT_TRUE(Game.stage == a || Game.stage == b);
        EXPECT_EQ(Game.rounds, 2);
        EXPECT_EQ(Game.training_life, 3) << "the demo keeps the training options";
    }
}

TEST_F(TitleScene, MissingArchiveEndsWithExitCodeFour) {
    // Without the title's sound archive the first frame fails to load; the message on stderr names
    // the path with a backslash.
    std::filesystem::remove("wave/tit.bin");
    ChangeScene(SCENE_TITLE, 1);
    testing::internal::CaptureStderr();
    RunTitleScene();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Game.exit_code, EXIT_LOAD_FAILED);
    EXPECT_NE(said.find("wave\\tit.bin"), std::string::npos) << said;
}

}  // namespace
