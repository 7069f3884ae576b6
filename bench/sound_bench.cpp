// Starting a battle's sounds on SDL's silent sound device: every sound of a
// loaded battle (ran against hat on the generated data) started once, the
// first start of each, then started again. A first start should cost what
// a later one does, so that no fight frame pays for a sound it plays for
// the first time. Prints, in microseconds of the starting thread's
// processor time per start,
//     sound NAME p50_us=N p99_us=N max_us=N
// for NAME first_start and later_start, and the load's processor time with
// the device open as
//     sound load_with_device cpu_ms=N
// The data must come from another process (the placeholder program), named
// by QV_LOAD_DATA, as for the load benchmark:
//     QV_LOAD_DATA=DIR build-bench/quorvane_bench --benchmark_filter='^sound/'
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <vector>

#include "battle/battle_load.h"
#include "bench/battle_setup.h"
#include "bench/bench_start.h"
#include "bench/thread_clock.h"
#include "engine/battle.h"
#include "kit/kit.h"
#include "kit/kit_internal.h"
#include "shell/draw.h"
#include "shell/game_state.h"

namespace {

void PrintFigures(const char* name, std::vector<double> us) {
    if (us.empty()) return;
    std::sort(us.begin(), us.end());
    std::printf("sound %s p50_us=%.1f p99_us=%.1f max_us=%.1f\n", name, Percentile(us, 0.5), Percentile(us, 0.99),
                us.back());
}

// Every sound handle the battle loaded.
std::vector<int32_t> BattleSounds() {
    std::vector<int32_t> out;
    auto add = [&out](const int32_t* handles, int count) {
        for (int i = 0; i < count; ++i)
            if (handles[i] != -1) out.push_back(handles[i]);
    };
    add(Battle.system_sounds, SYSTEM_SOUNDS);
    add(Battle.announcer_sounds, ANNOUNCER_SOUNDS);
    add(&Battle.effect_sounds[0][0], EFFECT_SOUND_KINDS * EFFECT_SOUND_VARIANTS);
    for (const Fighter& f : Battle.fighters) add(f.voice_sounds, FIGHTER_VOICES);
    return out;
}

void SoundStarts(benchmark::State& state) {
    if (!EnterLoadData(state)) return;
    StartKitWithSilentSound();
    for (auto _ : state) {
        SetUpVersusMatch(11);
        const double load_start = ThreadMicroseconds();
        LoadBattle(&Game, &Battle);
        const double load_us = ThreadMicroseconds() - load_start;
        if (Game.exit_code != EXIT_RUNNING) {
            state.SkipWithError("the generated data did not load");
            break;
        }
        std::vector<double> first, later;
        const std::vector<int32_t> sounds = BattleSounds();
        for (std::vector<double>* times : {&first, &later}) {
            for (int32_t h : sounds) {
                const double t = ThreadMicroseconds();
                RestartSound(h);
                times->push_back(ThreadMicroseconds() - t);
                StopSound(h);
                KitClearAudioLog();  // the headless kit's log, which a game run does not keep
            }
        }
        PrintFigures("first_start", first);
        PrintFigures("later_start", later);
        std::printf("sound load_with_device cpu_ms=%.1f\n", load_us / 1e3);
        std::fflush(stdout);
        DeleteAllSounds();
        DeleteAllImages();
    }
}

BENCHMARK(SoundStarts)->Name("sound/starts")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
