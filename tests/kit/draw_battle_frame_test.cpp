// A battle's pictures are drawn straight from their palette indices: the
// first frame of a super move, which draws the background and the portrait
// band for the first time in the battle, makes no picture 32-bit and draws
// what the plain per-pixel reference path draws.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "battle/battle_load.h"
#include "battle/battle_scene.h"
#include "battle/draw_world.h"
#include "battle/generated_battle.h"
#include "engine/gauges.h"
#include "kit/kit.h"
#include "shell/game_state.h"
#include "shell/random.h"

namespace {

class BattleDrawing : public GeneratedBattle {
protected:
    void SetUp() override {
        GeneratedBattle::SetUp();
        path_at_start = KitGetDrawPath();
        SeedGameRandom(5);
        Game.game_mode = MODE_VERSUS;
        Game.rounds = 1;
        Game.players[0].fighter_id = FIGHTER_RAN;
        Game.players[1].fighter_id = FIGHTER_HAT;
        Game.players[1].colour = 1;
        for (uint8_t& v : Game.settings.values) v = 5;
        Game.settings.values[SETTING_REDUCED_EFFECTS] = 0;
    }
    void TearDown() override {
        KitSetDrawPath(path_at_start);
        GeneratedBattle::TearDown();
    }

    // Everything a fight frame changes, to draw one frame twice.
    struct Saved {
        BattleWorld world;
        GameState game;
        uint32_t random;
    };
    static void Save(Saved* s) {
        std::memcpy(&s->world, &Battle, sizeof Battle);
        std::memcpy(&s->game, &Game, sizeof Game);
        s->random = GameRandomState();
    }
    static void Restore(const Saved& s) {
        std::memcpy(&Battle, &s.world, sizeof Battle);
        std::memcpy(&Game, &s.game, sizeof Game);
        SetGameRandomState(s.random);
    }

    // One fight frame on the drawing path given; the picture it drew.
    static std::vector<uint32_t> FightFrame(int path) {
        EXPECT_EQ(KitSetDrawPath(path), 0);
        SetDrawTarget(KIT_BACK_SCREEN);
        ClearDrawTarget();
        RunFightFrame(&Game, &Battle);
        const uint32_t* b = KitBackBuffer();
        return std::vector<uint32_t>(b, b + KIT_SCREEN_WIDTH * KIT_SCREEN_HEIGHT);
    }

    int path_at_start = KIT_DRAW_REFERENCE;
};

TEST_F(BattleDrawing, FirstSuperFrameMakesNoPicture32BitAndDrawsTheReferencePixels) {
    LoadBattle(&Game, &Battle);
    ASSERT_EQ(Game.exit_code, EXIT_RUNNING);
    InitMatch(&Game, &Battle);
    InitRound(&Game, &Battle);
    Game.phase = BATTLE_PHASE_FIGHT;
    // A few frames of the fight first: the stage, the fighters and the HUD
    // are drawn before the super move begins.
    for (int i = 0; i < 3; ++i) FightFrame(path_at_start);
    Saved before_super;
    Save(&before_super);
    const std::vector<uint32_t> no_super = FightFrame(path_at_start);
    for (int32_t kind : {SCREEN_EFFECT_DARKEN, SCREEN_EFFECT_BLUE, SCREEN_EFFECT_GREEN, SCREEN_EFFECT_YELLOW}) {
        SCOPED_TRACE(kind);
        Restore(before_super);
        StartScreenEffect(&Battle.fighters[kind % 2], kind);
        const std::vector<uint32_t> fast = FightFrame(path_at_start);
        ASSERT_EQ(Battle.fighters[kind % 2].screen_effect_timer, 1);
        EXPECT_EQ(KitDecodedImageCount(), 0);
        Restore(before_super);
        StartScreenEffect(&Battle.fighters[kind % 2], kind);
        const std::vector<uint32_t> reference = FightFrame(KIT_DRAW_REFERENCE);
        EXPECT_EQ(KitDecodedImageCount(), 0);
        size_t differ = 0;
        for (size_t i = 0; i < fast.size(); ++i) differ += fast[i] != reference[i];
        EXPECT_EQ(differ, 0u);
        // The band and portrait are up: most of the band's pixels show them.
        size_t band = 0;
        for (size_t i = 80 * KIT_SCREEN_WIDTH; i < 300 * KIT_SCREEN_WIDTH; ++i) band += fast[i] != no_super[i];
        EXPECT_GT(band, (size_t)KIT_SCREEN_WIDTH * 220 / 2);
    }
}

}  // namespace
