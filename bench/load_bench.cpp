// The battle load of two real fighters (ran against hat) on the generated
// data, timed the way a player meets it:
//
// "load/cold" times the first load of the process (fresh memory, nothing of
// an earlier battle to reuse) and prints one line
//     sample battle_cold ms=N cpu_ms=N
// "load/warm" loads once untimed, then times LOAD_REPEATS loads in turn, each
// after the scene switch has freed the last one, and prints a line each
//     sample battle_warm ms=N cpu_ms=N
// bench/compare.sh runs the two in fresh processes, one after the other, and
// prints the medians. The data must come from another process (the
// placeholder program), named by QV_LOAD_DATA: writing it here would warm the
// very memory a cold load is meant to meet fresh.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "battle/battle_load.h"
#include "bench/battle_setup.h"
#include "bench/bench_start.h"
#include "engine/battle.h"
#include "kit/kit.h"
#include "shell/archive.h"
#include "shell/game_state.h"
#include "shell/random.h"

namespace {

constexpr int LOAD_REPEATS = 5;

// The data's folder entered and the kit started headless, without a sound
// device, as the headless game starts it.
bool EnterDataAndStartKit(benchmark::State& state) {
    if (!EnterLoadData(state)) return false;
    static bool started = false;
    if (!started) {
        KitSelectHeadless();
        StartKit();
        started = true;
    }
    return true;
}

double CpuMilliseconds() {
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    return (use.ru_utime.tv_sec + use.ru_stime.tv_sec) * 1e3 + (use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e3;
}

// One load as the scene switch makes it: the last battle's pictures and
// sounds freed, then the new ones loaded, and printed as "sample NAME ms=N
// cpu_ms=N": the time it took and the processor time it used (which a busy
// machine does not stretch).
void TimedLoad(benchmark::State& state, const char* name) {
    SetUpVersusMatch(11);
    DeleteAllImages();
    DeleteAllSounds();
    const double cpu = CpuMilliseconds();
    auto start = std::chrono::steady_clock::now();
    LoadBattle(&Game, &Battle);
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (Game.exit_code != EXIT_RUNNING) state.SkipWithError("the generated data did not load");
    if (name) std::printf("sample %s ms=%.2f cpu_ms=%.2f\n", name, ms, CpuMilliseconds() - cpu);
    ReleaseLoadBuffers();  // as the frame pass does after a load: the next load takes them anew
}

void ColdLoad(benchmark::State& state) {
    if (!EnterDataAndStartKit(state)) return;
    for (auto _ : state) {
        TimedLoad(state, "battle_cold");
        std::fflush(stdout);
    }
}

void WarmLoad(benchmark::State& state) {
    if (!EnterDataAndStartKit(state)) return;
    for (auto _ : state) {
        TimedLoad(state, nullptr);
        for (int i = 0; i < LOAD_REPEATS; ++i) TimedLoad(state, "battle_warm");
        std::fflush(stdout);
    }
}

// Each is meant to be the only benchmark its process runs (filter "^load/cold/").
BENCHMARK(ColdLoad)->Name("load/cold")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(WarmLoad)->Name("load/warm")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
