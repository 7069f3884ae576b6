// The HUD, banners, pause menu and battle sound on the generated placeholder
// data, as a player would meet them: a headless run's sound log, and
// screenshots of staged moments of a battle loaded from that data. The
// screenshots are written beside the tests (hud_*.png) for a person to look
// at; the checks here read their key places off the picture.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "battle/battle_load.h"
#include "battle/battle_scene.h"
#include "battle/hud.h"
#include "battle/pause_menu.h"
#include "battle/services.h"
#include "engine/learning.h"
#include "kit/kit.h"
#include "shell/game_state.h"
#include "shell/input.h"
#include "shell/random.h"
#include "tools/tools_fixture.h"

namespace {

class HudScreens : public Tools {
protected:
    // A copy of the whole placeholder set, made once a run.
    static void SetUpTestSuite() {
        tests_dir_ = std::filesystem::current_path();
        char name[] = "/tmp/quorvane_hud_XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        data_dir_ = name;
        ASSERT_TRUE(CopyPlaceholderSet(tests_dir_, data_dir_));
    }
    static void TearDownTestSuite() {
        std::error_code ec;
        std::filesystem::remove_all(data_dir_, ec);
    }
    // The CPU side's learning tables go with the battle.
    void TearDown() override {
        EmptyLearningTables();
        Tools::TearDown();
    }

    // ran (human) against hat (computer) loaded from the generated data, in
    // the fight of the first round with the round call over.
    static void LoadFight(int32_t mode) {
        std::filesystem::current_path(data_dir_);
        std::memset(&Game, 0, sizeof Game);
        std::memset(&Battle, 0, sizeof Battle);
        SeedGameRandom(4);
        KitSelectHeadless();
        ASSERT_EQ(StartKit(), 0);
        SetDrawTarget(KIT_BACK_SCREEN);
        Game.sound_on = 1;
        Game.game_mode = mode;
        Game.rounds = 1;
        Game.fps = 60;
        for (uint8_t& v : Game.settings.values) v = 5;
        Game.players[1].side = 1;
        Game.players[1].fighter_id = FIGHTER_HAT;
        Game.players[1].colour = 1;
        Game.players[1].cpu = 1;
        LoadBattle(&Game, &Battle);
        ASSERT_EQ(Game.exit_code, EXIT_RUNNING);
        InitMatch(&Game, &Battle);
        InitRound(&Game, &Battle);
        Battle.round_call = ROUND_CALL_OVER;
        SetBattlePhase(&Game, BATTLE_PHASE_FIGHT);
        // Only the HUD is looked at here: the stage and the fighters stay out
        // of the picture, so any pixel drawn is the HUD's.
        Battle.stage_image = -1;
        for (Fighter& f : Battle.fighters)
            for (int32_t& image : f.images) image = -1;
    }

    // Draws one frame of the phase and keeps it as hud_<name>.png beside the tests.
    static void Shoot(const char* name) {
        ClearDrawTarget();
        RunBattleScene(&Game);
        const std::string path = (tests_dir_ / (std::string("hud_") + name + ".png")).string();
        EXPECT_EQ(KitSaveScreenshot(path.c_str()), 0) << path;
    }

    // Whether any pixel of the area (inclusive) is not black.
    static bool Drawn(int x1, int y1, int x2, int y2) {
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                if (KitGetPixel(x, y) != 0) return true;
        return false;
    }

    static std::filesystem::path tests_dir_;
    static std::string data_dir_;
};

std::filesystem::path HudScreens::tests_dir_;
std::string HudScreens::data_dir_;

// Two computer stand-ins fight a round: the announcer calls the round at
// round-call frames 1, 90 and 153 and the knock-out on the deciding frame,
// and a hit's spark sound comes with the hit fighter's voice.
TEST_F(HudScreens, SoundLogOfAHeadlessFight) {
    // The log goes with the data; the shot is kept beside the tests, and a
    // shot an earlier run left there must not stand in for this run's.
    const std::string log = data_dir_ + "/hud_sounds.txt";
    const std::string shot = (tests_dir_ / "hud_round_call_run.png").string();
    std::filesystem::remove(shot);
    std::string out;
    ASSERT_EQ(
        Run((tests_dir_ / "headless").string() + " --dir " + data_dir_ +
                " --frames 2800 --battle 0,0 --cpu 3 --stand-in 3 --seed 5 --sound-log " + log + " --shot 100:" + shot,
            &out),
        0)
        << out;
    std::ifstream in(log);
    std::string line;
    std::vector<std::string> calls;
    std::map<int, std::string> frames;  // all sounds of a frame
    while (std::getline(in, line)) {
        if (line.find("announcer") != std::string::npos) calls.push_back(line.substr(line.find(" call ")));
        frames[std::atoi(line.c_str() + 6)] += line.substr(line.find(": ")) + ";";
    }
    ASSERT_GE(calls.size(), 4u) << out;
    EXPECT_EQ(calls[0], " call 1 decision -: announcer 0");
    EXPECT_EQ(calls[1], " call 90 decision -: announcer 5");
    EXPECT_EQ(calls[2], " call 153 decision -: announcer 6");
    EXPECT_NE(calls[3].find("decision 1: announcer "), std::string::npos) << calls[3];
    int hits_voiced = 0;
    for (const auto& [frame, sounds] : frames) {
        const bool hit = sounds.find(": effect ") != std::string::npos;
        const bool voice =
            sounds.find(": voice side ") != std::string::npos && sounds.find(" #0;") == std::string::npos;
        hits_voiced += hit && voice;
    }
    EXPECT_GT(hits_voiced, 0) << "no hit came with a voice";
    EXPECT_TRUE(std::filesystem::exists(shot));
}

TEST_F(HudScreens, RoundCall) {
    LoadFight(MODE_VERSUS);
    Battle.round_call = 60;
    Shoot("round_call");
    EXPECT_TRUE(Drawn(128, 180, 191, 243)) << "the R";
    EXPECT_TRUE(Drawn(448, 180, 511, 243)) << "the round number";
    EXPECT_FALSE(Drawn(0, 300, 639, 420));
}

TEST_F(HudScreens, FightInProgress) {
    LoadFight(MODE_VERSUS);
    Fighter* f0 = &Battle.fighters[0];
    Fighter* f1 = &Battle.fighters[1];
    f0->round_wins = 1;
    f0->power = f0->shown_power = 2600;
    f1->power = f1->shown_power = 9000;
    f1->life = 4000;
    f1->shown_life = 6500;
    f1->combo_start_life = 4000;
    f1->guard_gauge = 3000;
    f0->combo_display_hits = 12;
    f0->combo_display_timer = 40;
    f0->power_up_mode = POWER_UP_COST_1000;
    f0->power_up_frames = 300;
    f0->power_up_frames_start = 600;
    f1->popup_messages[0] = PopupText{30, 7};
    Shoot("fight");
    EXPECT_TRUE(Drawn(21, 26, 257, 26)) << "side 0's life bar";
    EXPECT_TRUE(Drawn(32, 77, 135, 150)) << "the combo counter";
    EXPECT_TRUE(Drawn(426, 462, 585, 462)) << "side 1's full power";
    EXPECT_TRUE(Drawn(490, 150, 617, 181)) << "side 1's pop-up text";
}

TEST_F(HudScreens, KnockOutAndResultPanel) {
    LoadFight(MODE_ARCADE);
    Fighter* winner = &Battle.fighters[0];
    Fighter* loser = &Battle.fighters[1];
    loser->life = loser->shown_life = loser->combo_start_life = 0;
    loser->ko = KO_DOWN;
    winner->life = 7400;
    winner->frames_fought = 83 * 60;
    winner->best_combo_damage = 3650;
    winner->best_combo_hits = 14;
    std::memset(winner->states_used, 1, 46);
    std::memset(loser->states_used, 1, 22);
    Battle.round_result = 0;
    Battle.decision_frames = 29;  // the fight frame makes it 30
    Shoot("ko");
    EXPECT_TRUE(Drawn(64, 112, 575, 160)) << "the KO banner";
    Battle.decision_frames = 449;
    Shoot("result_panel");
    EXPECT_TRUE(Drawn(0, 128, 639, 191)) << "the winner banner";
    // The panel stands in the half of the screen away from the winner.
    const int px = winner->pos_x / 10 - Battle.camera.x < 320 ? 304 : 16;
    EXPECT_TRUE(Drawn(px + 248, 336, px + 311, 399)) << "the grade";
    EXPECT_TRUE(Drawn(px + 200, 208, px + 311, 231)) << "the time";
    const int other = px == 16 ? 336 : 0;
    EXPECT_FALSE(Drawn(other, 200, other + 303, 407)) << "the other half";
}

TEST_F(HudScreens, PauseMenuInTrainingWithTheInputHistory) {
    LoadFight(MODE_TRAINING);
    Game.training_life = 10;
    Game.training_power = 3;
    Game.dummy_recover_a = 2;
    Game.dummy_stance = 1;
    Game.show_damage = 1;
    Game.show_inputs = 1;
    // Player 1 walked forward, jumped forward, came down into a crouching
    // A, then pressed B and C together.
    Fighter* f = &Battle.fighters[0];
    const std::vector<std::vector<int32_t>> held = {
        {INPUT_RIGHT}, {INPUT_UP, INPUT_RIGHT}, {}, {INPUT_DOWN}, {INPUT_DOWN, INPUT_RIGHT}, {INPUT_RIGHT}, {}};
    const std::vector<std::vector<int32_t>> pressed = {
        {INPUT_RIGHT}, {INPUT_UP}, {}, {INPUT_DOWN, INPUT_A}, {INPUT_RIGHT}, {}, {INPUT_B, INPUT_C}};
    for (size_t i = 0; i < held.size(); ++i) {
        std::memset(f->held, 0, sizeof f->held);
        std::memset(f->pressed, 0, sizeof f->pressed);
        for (int32_t line : held[i]) f->held[line] = 1;
        for (int32_t line : pressed[i]) f->pressed[line] = 1;
        RecordInputHistory(&Battle);
    }
    SetBattlePhase(&Game, BATTLE_PHASE_PAUSE);
    Game.pause_cursor = 3;
    Shoot("pause_training");
    EXPECT_EQ(Game.phase, BATTLE_PHASE_PAUSE);
    EXPECT_TRUE(Drawn(64, 64, 319, 415)) << "the item labels";
    EXPECT_TRUE(Drawn(320, 64, 447, 95)) << "the life level";
    EXPECT_TRUE(Drawn(19 * 32, 384, 19 * 32 + 31, 415) || Drawn(19 * 32, 352, 19 * 32 + 31, 383)) << "the history";
}

}  // namespace
