// A battle of ran against hat on the generated data, stepped by the battle
// scene's own phases and drawn into the back buffer: the stage under the
// camera, both fighters facing each other with their shadows on the floor,
// the camera following them, and a super move's band and cut-in. Each part
// leaves its picture in the folder the tests run in, battle_world.png and
// battle_super.png, to be looked at.
#include <gtest/gtest.h>

#include <vector>

#include "battle/battle_scene.h"
#include "battle/draw_world.h"
#include "battle/generated_battle.h"
#include "engine/gauges.h"
#include "kit/kit.h"
#include "shell/game_state.h"
#include "shell/random.h"

namespace {

using Pixels = std::vector<uint32_t>;

int Brightness(uint32_t c) { return (int)((c >> 16 & 0xff) + (c >> 8 & 0xff) + (c & 0xff)); }

class BattleOnScreen : public GeneratedBattle {
protected:
    void SetUp() override {
        GeneratedBattle::SetUp();
        SeedGameRandom(4);
        Game.game_mode = MODE_VERSUS;
        Game.rounds = 1;
        Game.players[0].fighter_id = FIGHTER_RAN;
        Game.players[1].side = 1;
        Game.players[1].fighter_id = FIGHTER_HAT;
        Game.players[1].colour = 1;
        for (uint8_t& v : Game.settings.values) v = 5;
        Game.settings.values[SETTING_CPU_LEARNING] = 0;
        Game.settings.values[SETTING_REDUCED_EFFECTS] = 0;
        RunBattleScene(&Game);  // load
        RunBattleScene(&Game);  // match set-up
        RunBattleScene(&Game);  // round set-up
        ASSERT_EQ(Game.exit_code, EXIT_RUNNING);
        SetDrawTarget(KIT_BACK_SCREEN);
    }

    // Frames of the battle scene, each on a cleared screen as the frame loop
    // gives it.
    static void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            ClearDrawTarget();
            RunBattleScene(&Game);
        }
    }

    static Pixels Screen() {
        const uint32_t* b = KitBackBuffer();
        return Pixels(b, b + KIT_SCREEN_WIDTH * KIT_SCREEN_HEIGHT);
    }

    // The stage alone under the same camera, drawn over the frame.
    static Pixels StageOnly() {
        ClearDrawTarget();
        DrawStage(&Battle);
        return Screen();
    }

    // Mean brightness of a screen rectangle, inclusive corners.
    static int MeanBrightness(const Pixels& p, int x1, int y1, int x2, int y2) {
        long sum = 0;
        for (int y = y1; y <= y2; ++y) {
            for (int x = x1; x <= x2; ++x) sum += Brightness(p[(size_t)y * KIT_SCREEN_WIDTH + x]);
        }
        return (int)(sum / ((long)(x2 - x1 + 1) * (y2 - y1 + 1)));
    }

    void Save(const char* name) { ASSERT_EQ(KitSaveScreenshot((StartDir() / name).c_str()), 0); }

    // The fighter's x on screen.
    static int ScreenX(int side) { return Battle.fighters[side].pos_x / 10 - Battle.camera.x; }
};

// Where the frame differs from the bare stage: the fighters' bodies between
// their heads and their feet (below the picture's label; their mean x lies
// towards the arm in front of them) and their shadows, darker, on the floor.
struct Marks {
    long body_x_sum = 0;
    int body_pixels = 0;
    int shadow_pixels = 0;
};

Marks MarksAround(const Pixels& frame, const Pixels& stage, int x, int floor_y) {
    Marks m;
    for (int sy = 0; sy < KIT_SCREEN_HEIGHT; ++sy) {
        for (int sx = x - 120; sx <= x + 120; ++sx) {
            if (sx < 0 || sx >= KIT_SCREEN_WIDTH) continue;
            const size_t i = (size_t)sy * KIT_SCREEN_WIDTH + sx;
            if (frame[i] == stage[i]) continue;
            if (sy > floor_y - 200 && sy < floor_y - 8) {
                m.body_x_sum += sx;
                m.body_pixels += 1;
            } else if (sy > floor_y + 2 && Brightness(frame[i]) < Brightness(stage[i])) {
                m.shadow_pixels += 1;
            }
        }
    }
    return m;
}

TEST_F(BattleOnScreen, FightersFaceEachOtherWithShadowsAndTheCameraFollows) {
    Run(40);  // the intro and the first fight frames
    ASSERT_EQ(Game.phase, BATTLE_PHASE_FIGHT);
    EXPECT_EQ(Battle.camera.x, 490);
    EXPECT_EQ(Battle.camera.y, 319);
    Save("battle_world.png");
    const Pixels frame = Screen();
    const Pixels stage = StageOnly();
    const int floor_y = 7599 / 10 - Battle.camera.y;
    const int facing[2] = {1, -1};
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(side);
        EXPECT_EQ(Battle.fighters[side].facing, facing[side]);
        const Marks m = MarksAround(frame, stage, ScreenX(side), floor_y);
        ASSERT_GT(m.body_pixels, 2000);
        EXPECT_GT(m.shadow_pixels, 500);
        const long mean_x = m.body_x_sum / m.body_pixels;
        EXPECT_GT((mean_x - ScreenX(side)) * facing[side], 0)
            << "mean x " << mean_x << ", fighter at " << ScreenX(side);
    }

    // Both 100 pixels further right (still inside the view's bounds): the
    // camera goes after them, 15 pixels a frame, then half the gap a frame,
    // which settles a pixel short of the target (760 + 1060) / 2 - 320 = 590.
    Battle.fighters[0].pos_x += 1000;
    Battle.fighters[1].pos_x += 1000;
    Run(4);
    EXPECT_EQ(Battle.camera.x, 490 + 4 * 15);
    Run(16);
    EXPECT_EQ(Battle.camera.x, 589);
    EXPECT_EQ(Battle.fighters[0].pos_x, 7600);
    EXPECT_EQ(Battle.fighters[1].pos_x, 10600);
    const Pixels moved = Screen();
    const Pixels moved_stage = StageOnly();
    for (int side = 0; side < 2; ++side) {
        EXPECT_GT(MarksAround(moved, moved_stage, ScreenX(side), floor_y).body_pixels, 2000) << side;
    }
}

TEST_F(BattleOnScreen, ASuperShowsTheBandAndTheCutIn) {
    Run(40);
    StartScreenEffect(&Battle.fighters[0], SCREEN_EFFECT_BLUE);
    Run(20);
    ASSERT_EQ(Battle.fighters[0].screen_effect, SCREEN_EFFECT_BLUE);
    Save("battle_super.png");
    // ran's portrait, in place from the left: the skin of its face...
    const uint32_t face = KitGetPixel(280, 80 + 90);
    EXPECT_GT((int)(face >> 16 & 0xff), 150);
    EXPECT_GT(face >> 16 & 0xff, face & 0xff);
    // ... and beside it the dark band over the blue background.
    const Pixels frame = Screen();
    const Pixels stage = StageOnly();
    EXPECT_LT(MeanBrightness(frame, 520, 90, 639, 290) * 2, MeanBrightness(stage, 520, 90, 639, 290));
    Run(41);
    EXPECT_EQ(Battle.fighters[0].screen_effect, SCREEN_EFFECT_NONE);
    EXPECT_NE(KitGetPixel(280, 80 + 90), face);
}

}  // namespace
