// The battle on generated placeholder data: the load of a two-fighter battle,
// and one whole battle frame: the fight step and every pass of the frame,
// drawing the stage, both fighters with their shadows and a few objects
// scaled and turned; also with every banner of the HUD up at once, and a
// pause frame with the menu and the input history. The fight step alone is
// in fight_bench.cpp. The goal for a whole drawn frame is 2 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "battle/battle_load.h"
#include "battle/battle_scene.h"
#include "battle/hud.h"
#include "bench/battle_setup.h"
#include "engine/learning.h"
#include "harness/harness.h"
#include "harness/standin.h"
#include "kit/kit.h"
#include "shell/game_state.h"
#include "shell/random.h"
#include "tools/placeholder/battle_data.h"
#include "tools/placeholder/hud_sound_data.h"

namespace {

// Generates the data once and works in its folder from then on.
void EnterBattleData() {
    static bool ready = false;
    if (ready) return;
    ready = true;
    char name[] = "/tmp/quorvane_bench_XXXXXX";
    if (mkdtemp(name) == nullptr) return;
    WriteSharedBattleData(name);
    WriteFighterData(name, FIGHTER_RAN);
    WriteFighterData(name, FIGHTER_HAT);
    WriteHudSoundData(name);  // the HUD pictures at the sizes the game places them
    std::filesystem::current_path(name);
    KitSelectHeadless();
    StartKit();
}

void SetUpMatch() { SetUpVersusMatch(11); }

void BM_LoadBattle(benchmark::State& state) {
    EnterBattleData();
    for (auto _ : state) {
        state.PauseTiming();
        SetUpMatch();
        DeleteAllImages();
        DeleteAllSounds();
        state.ResumeTiming();
        LoadBattle(&Game, &Battle);
        benchmark::DoNotOptimize(Battle.fighters[1].images[499]);
    }
    if (Game.exit_code != EXIT_RUNNING) state.SkipWithError("the generated data did not load");
    state.SetLabel("two fighters, generated data");
}
BENCHMARK(BM_LoadBattle)->Unit(benchmark::kMillisecond);

// Objects of a kind the stand-ins leave alone, so they stay put frame after
// frame: two behind the fighters, two in front, with shadows, one of them
// scaled and one turned.
void PlaceObjects() {
    for (int i = 0; i < 4; ++i) {
        GameObject* o = &Battle.objects[i];
        *o = GameObject{};
        o->owner = (uint8_t)(i % 2);
        o->owner_slot = (uint8_t)(i % 2);
        o->type = 40;
        o->pos_x = (int16_t)(6000 + 1200 * i);
        o->pos_y = 7000;
        o->direction = i % 2 == 0 ? 1 : -1;
        o->sprite = i;
        o->layer = (uint8_t)(i / 2);
        o->shadow = 1;
        o->draw_mode = i == 3 ? 2 : 0;
        o->alpha = 160;
        o->scale_x = i == 1 ? 150 : 100;
        o->scale_y = i == 1 ? 150 : 100;
        o->rotation_z = i == 2 ? 30 : 0;
        o->box_frame = -1;
    }
}

// Two stand-ins played by the computer player, loaded and set for the fight.
bool StartStandInFight(benchmark::State& state) {
    EnterBattleData();
    SetUpMatch();
    DeleteAllImages();
    DeleteAllSounds();
    LoadBattle(&Game, &Battle);
    InitMatch(&Game, &Battle);
    InitRound(&Game, &Battle);
    if (Game.exit_code != EXIT_RUNNING) {
        state.SkipWithError("the generated data did not load");
        return false;
    }
    Game.players[0].cpu = 1;
    Game.players[1].cpu = 1;
    StandInInstall(true, true);
    PlaceObjects();
    SetDrawTarget(KIT_BACK_SCREEN);
    return true;
}

// Every banner at its busiest: both combo counters with their shadows, the
// damage percent, five pop-up texts a side, the six round-call letters, the
// winner banner and a human winner's result panel, full and blinking gauges,
// power-up bars and the off-screen markers.
void RaiseEveryBanner() {
    RaiseBanners();
    Game.players[0].cpu = 0;
    Battle.fighters[1].pos_y = 1000;  // high above the view
}

void BM_BattleFrame(benchmark::State& state) {
    if (!StartStandInFight(state)) return;
    // The stand-ins walk in and trade blows.
    for (auto _ : state) {
        ClearDrawTarget();
        RunFightFrame(&Game, &Battle);
        benchmark::DoNotOptimize(Battle.fighters[0].pos_x);
    }
    state.SetLabel("time per battle frame, drawn");
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond);

void BM_BattleFrameAllBanners(benchmark::State& state) {
    if (!StartStandInFight(state)) return;
    for (auto _ : state) {
        RaiseEveryBanner();
        ClearDrawTarget();
        RunFightFrame(&Game, &Battle);
        benchmark::DoNotOptimize(Battle.fighters[0].combo_display_timer);
    }
    state.SetLabel("time per battle frame, every banner up");
}
BENCHMARK(BM_BattleFrameAllBanners)->Unit(benchmark::kMicrosecond);

// The pause menu over the still battle, with the training input history.
void BM_PauseFrame(benchmark::State& state) {
    if (!StartStandInFight(state)) return;
    RaiseEveryBanner();
    Game.show_inputs = 1;
    for (int i = 0; i < HISTORY_SIZE; ++i) {
        Game.history_dirs[i] = static_cast<uint8_t>(i % 9);
        Game.history_buttons[i] = static_cast<uint8_t>(i);
    }
    for (auto _ : state) {
        ClearDrawTarget();
        RunPauseFrame(&Game, &Battle);
        benchmark::DoNotOptimize(Battle.fighters[0].combo_display_timer);
    }
    state.SetLabel("time per pause frame");
}
BENCHMARK(BM_PauseFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
