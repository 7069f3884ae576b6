// One fight frame of two stand-ins through every engine pass that is linked in.
#include <benchmark/benchmark.h>

#include "harness/harness.h"

static void BM_FightFrame(benchmark::State& state) {
    HarnessSetup setup;
    setup.fighter_id[1] = FIGHTER_MIK;
    HarnessStartRound(setup);
    uint32_t frame = 0;
    static const uint8_t kPattern[] = {PAD_RIGHT, PAD_RIGHT | PAD_UP, 0, PAD_A,
                                       PAD_DOWN,  PAD_LEFT,           0, PAD_DOWN | PAD_A};
    for (auto _ : state) {
        // Change the held buttons every few frames so the stand-ins keep moving.
        if (frame % 8 == 0) {
            HarnessPad[0] = kPattern[(frame / 8) % 8];
            HarnessPad[1] = kPattern[(frame / 8 + 3) % 8];
        }
        HarnessStepFight();
        benchmark::DoNotOptimize(Battle.fighters[0].pos_x);
        ++frame;
    }
    state.SetLabel("time per fight frame");
}
BENCHMARK(BM_FightFrame)->Unit(benchmark::kMicrosecond);
