// Random pads into the title and select scenes through the real frame loop,
// under every combination of settings the scenes read: whatever is pressed,
// the cursors stay on their grids and nothing is read or written past an
// array (the sanitizers watch the rest).
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "fighters/roster.h"
#include "front_fixture.h"
#include "frontend/select_scene.h"
#include "frontend/title_scene.h"

namespace {

class RandomInput : public FrontTest {
protected:
    void TearDown() override {
        SetClipRect(0, 0, KIT_SCREEN_WIDTH - 1, KIT_SCREEN_HEIGHT - 1);
        FrontTest::TearDown();
    }
};

TEST_F(RandomInput, TitleAndSelectStayWithinTheirArrays) {
    constexpr int RUNS = 20;
    constexpr int FRAMES = 4000;
    // Pictures are still drawn, but only a corner of the screen is filled:
    // what is looked at here is where the scenes index, not the pixels.
    SetClipRect(0, 0, 15, 15);
    std::map<int32_t, int> phases_seen;
    for (int run = 0; run < RUNS; ++run) {
        SCOPED_TRACE(run);
        std::mt19937 rng(1000 + run);
        SeedGameRandom(run);
        // Both sides on joypads the test steers; random flags and settings.
        Game.settings.inputs[0].device = 1;
        Game.settings.inputs[1].device = 2;
        for (int i = 0; i < FLAG_COUNT; ++i) Game.flags[i] = rng() % 3 != 0;
        Game.settings.values[SETTING_EXTRA_SELECT] = rng() % 2;
        Game.settings.values[SETTING_SPARE_SWITCH] = rng() % 2;
        Game.settings.values[SETTING_ANNOUNCER] = rng() % 19;
        Game.stage = rng() % STAGE_IDS;
        Game.players[0].fighter_id = rng() % FIGHTER_IDS;
        Game.players[1].fighter_id = rng() % FIGHTER_IDS;
        Game.exit_code = EXIT_RUNNING;
        ChangeScene(rng() % 2 ? SCENE_TITLE : SCENE_SELECT, 1);
        if (Game.scene == SCENE_SELECT) Game.game_mode = rng() % 5;
        int bits[2] = {0, 0};
        for (int frame = 0; frame < FRAMES; ++frame) {
            // Each pad changes one of its lines now and then, so presses,
            // holds and releases all happen; pause and spare (the undoing
            // lines) less often, so choices also get to settle, and now and
            // then everything let go.
            for (int pad = 0; pad < 2; ++pad) {
                const int line = rng() % 14;
                const bool undoing = line >= 12;
                if (rng() % (undoing ? 40 : 6) == 0) bits[pad] ^= 1 << line;
                if (rng() % 10 == 0) bits[pad] = 0;
                KitSetPadState(pad + 1, bits[pad]);
            }
            RunFramePass();
            // As if every available fighter with code were complete, so the
            // whole grid takes part.
            if (Game.scene == SCENE_SELECT && Game.phase == SELECT_OPEN_FIGHTERS && Game.phase_counter == 0) {
                for (int id = 0; id < FIGHTER_IDS; ++id)
                    SelectFighterFlags[id] = Game.flags[FLAG_FIGHTER + id] == 1 && FighterHasCode(id);
            }
            // Leaving the two scenes (or the program) starts over at the title.
            if (Game.exit_code != EXIT_RUNNING || (Game.scene != SCENE_TITLE && Game.scene != SCENE_SELECT)) {
                Game.exit_code = EXIT_RUNNING;
                ChangeScene(SCENE_TITLE, 1);
            }
            ASSERT_LT(TitleCursor, TITLE_ENTRIES);
            ASSERT_LT(StageCursor, STAGE_IDS);
            const bool selecting = Game.scene == SCENE_SELECT && Game.phase != SELECT_ENTER;
            for (int side = 0; side < 2; ++side) {
                if (selecting) {
                    ASSERT_LT(SelectCursors[side].cell, SelectCellCount()) << frame;
                }
                const uint8_t colour = Game.players[side].colour;
                ASSERT_TRUE(colour < 4 || colour == 255) << frame;
                ASSERT_LE(SelectCursors[side].chosen_frames, SELECT_CHOSEN_FRAMES_DONE);
            }
            ASSERT_LE(BackMenuChoice, 1);
            if (Game.scene == SCENE_SELECT) phases_seen[Game.phase] += 1;
        }
    }
    // The input did get everywhere: every phase of the select scene ran.
    for (int32_t phase = SELECT_ENTER; phase <= SELECT_LEAVE_TO_BATTLE; ++phase)
        EXPECT_GT(phases_seen[phase], 0) << phase;
}

}  // namespace
