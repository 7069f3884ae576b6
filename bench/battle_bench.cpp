// The battle on generated placeholder data: the load of a two-fighter battle,
// and one whole battle frame (the fight step and every pass of the frame that
// exists, drawing included as it arrives). The fight step alone is in
// fight_bench.cpp.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "battle/battle_load.h"
#include "battle/battle_scene.h"
#include "engine/learning.h"
#include "harness/harness.h"
#include "harness/standin.h"
#include "kit/kit.h"
#include "shell/game_state.h"
#include "shell/random.h"
#include "tools/placeholder/battle_data.h"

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
    std::filesystem::current_path(name);
    KitSelectHeadless();
    StartKit();
}

void SetUpMatch() {
    std::memset(&Game, 0, sizeof Game);
    SeedGameRandom(11);
    Game.music_on = 1;
    Game.sound_on = 1;
    Game.game_mode = MODE_VERSUS;
    Game.rounds = 1;
    Game.players[0] = PlayerSlot{};
    Game.players[1].side = 1;
    Game.players[1].fighter_id = FIGHTER_HAT;
    Game.players[1].colour = 1;
    for (uint8_t& v : Game.settings.values) v = 5;
    Game.settings.values[SETTING_CPU_LEARNING] = 0;
}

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

void BM_BattleFrame(benchmark::State& state) {
    EnterBattleData();
    SetUpMatch();
    DeleteAllImages();
    DeleteAllSounds();
    LoadBattle(&Game, &Battle);
    InitMatch(&Game, &Battle);
    InitRound(&Game, &Battle);
    if (Game.exit_code != EXIT_RUNNING) state.SkipWithError("the generated data did not load");
    // Two stand-ins played by the computer player walk in and trade blows.
    Game.players[0].cpu = 1;
    Game.players[1].cpu = 1;
    StandInInstall(true, true);
    SetDrawTarget(KIT_BACK_SCREEN);
    for (auto _ : state) {
        ClearDrawTarget();
        RunFightFrame(&Game, &Battle);
        benchmark::DoNotOptimize(Battle.fighters[0].pos_x);
    }
    state.SetLabel("time per battle frame");
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
