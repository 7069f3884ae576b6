// Memory over a long session: many battles in one process, each loaded, its
// round called and fought for a few seconds by two computer players, then
// quit as the pause menu quits to the select screen, through the battle
// scene's own round end and match end and the scene switch that deletes
// every picture and sound. Every pass is the game's own frame pass, on the
// headless kit with SDL's silent sound device open (so the sounds are made
// ready for the device and mixed as in the game, and the calls are logged
// as the headless kit logs them). The battles go round a few pairings of
// fighters, so the first round of them has met every load there is.
//
// "memory/battles" prints, from VmRSS of /proc/self/status,
//     memory battles=N rss_after5_mb=N rss_end_mb=N growth_kb=N
// the resident memory after the fifth battle and after the last, and what
// the battles after the fifth added: a session that keeps nothing of its
// past battles stays flat. The data must come from another process (the
// placeholder program), named by QV_LOAD_DATA:
//     QV_LOAD_DATA=DIR build-bench/quorvane_bench --benchmark_filter='^memory/'
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "battle/battle_scene.h"
#include "bench/battle_setup.h"
#include "bench/bench_start.h"
#include "engine/battle.h"
#include "shell/game_state.h"
#include "shell/system.h"

namespace {

constexpr int BATTLES = 100;
// The battle whose end is the base of the growth: by then every pairing
// has been loaded once.
constexpr int WARM_BATTLES = 5;
// Frames of the fight phase a battle plays: the first round's call (186
// frames), then about three and a half seconds of fight.
constexpr int FIGHT_FRAMES = 400;
// A battle still in the battle scene after this many passes has lost its
// way (a load that failed, a phase that never ends).
constexpr int PASS_LIMIT = 2000;

// The pairings the battles go round, one per battle of the first WARM_BATTLES.
constexpr int32_t PAIRINGS[WARM_BATTLES][2] = {
    {FIGHTER_RAN, FIGHTER_HAT},  // 0
    {FIGHTER_PAT, FIGHTER_SEE},  // 1
    {FIGHTER_RAY, FIGHTER_ZOV},  // 2
    {FIGHTER_MAR, FIGHTER_SHI},  // 3
    {FIGHTER_FAN, FIGHTER_MIK},  // 4
};

// VmRSS in kilobytes; 0 when it cannot be read.
long ResidentKilobytes() {
    FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr) return 0;
    char line[256];
    long kb = 0;
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, "VmRSS:", 6) == 0) {
            std::sscanf(line + 6, "%ld", &kb);
            break;
        }
    }
    std::fclose(status);
    return kb;
}

// One battle from its load to the scene switch at its end; false when it
// did not get there.
bool PlayBattle(int index) {
    const int32_t* pairing = PAIRINGS[index % WARM_BATTLES];
    SetUpVersusMatch((uint32_t)(7 + index), pairing[0], pairing[1]);
    Game.players[0].cpu = 1;
    Game.players[1].cpu = 1;
    Game.scene = SCENE_BATTLE;
    Game.phase = BATTLE_PHASE_LOAD;
    int fight_frames = 0;
    for (int pass = 0; pass < PASS_LIMIT; ++pass) {
        if (Game.phase == BATTLE_PHASE_FIGHT && fight_frames++ == FIGHT_FRAMES) {
            // What the pause menu's "quit to select" does.
            Battle.match_result = MATCH_RESULT_QUIT_TO_SELECT;
            SetBattlePhase(&Game, BATTLE_PHASE_ROUND_END);
        }
        RunFramePass();
        if (Game.exit_code != EXIT_RUNNING) return false;
        if (Game.scene != SCENE_BATTLE) return fight_frames > FIGHT_FRAMES;
    }
    return false;
}

void Battles(benchmark::State& state) {
    if (!EnterLoadData(state)) return;
    StartKitWithSilentSound();
    for (auto _ : state) {
        long after_warm = 0;
        for (int i = 0; i < BATTLES; ++i) {
            if (!PlayBattle(i)) {
                state.SkipWithError("a battle did not load, or did not end in the scene switch");
                return;
            }
            if (i + 1 == WARM_BATTLES) after_warm = ResidentKilobytes();
        }
        const long end = ResidentKilobytes();
        std::printf("memory battles=%d rss_after%d_mb=%.1f rss_end_mb=%.1f growth_kb=%ld\n", BATTLES, WARM_BATTLES,
                    after_warm / 1024.0, end / 1024.0, end - after_warm);
        std::fflush(stdout);
    }
}

BENCHMARK(Battles)->Name("memory/battles")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
