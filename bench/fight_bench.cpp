// One fight frame of two fighters, both running their own states, through
// every engine pass that is linked in: ran against ran, hat against ran and
// zov against ran.
#include <benchmark/benchmark.h>

#include <string>

#include "fighters/roster.h"
#include "harness/harness.h"

static void RunFightFrames(benchmark::State& state, int32_t side0, int32_t side1) {
    HarnessSetup setup;
    setup.fighter_id[0] = side0;
    setup.fighter_id[1] = side1;
    setup.stand_in[0] = false;
    setup.stand_in[1] = false;
    HarnessStartRound(setup);
    uint32_t frame = 0;
    static const uint8_t kPattern[] = {PAD_RIGHT, PAD_RIGHT | PAD_UP, 0, PAD_A,
                                       PAD_DOWN,  PAD_LEFT,           0, PAD_DOWN | PAD_A};
    for (auto _ : state) {
        // Change the held buttons every few frames so both keep moving and striking.
        if (frame % 8 == 0) {
            HarnessPad[0] = kPattern[(frame / 8) % 8];
            HarnessPad[1] = kPattern[(frame / 8 + 3) % 8];
        }
        HarnessStepFight();
        benchmark::DoNotOptimize(Battle.fighters[0].pos_x);
        ++frame;
    }
    state.SetLabel(std::string("time per fight frame, ") + FighterCodes[side0] + " against " + FighterCodes[side1]);
}

static void BM_FightFrame(benchmark::State& state) { RunFightFrames(state, FIGHTER_RAN, FIGHTER_RAN); }
BENCHMARK(BM_FightFrame)->Unit(benchmark::kMicrosecond);

static void BM_FightFrameHatAgainstRan(benchmark::State& state) { RunFightFrames(state, FIGHTER_HAT, FIGHTER_RAN); }
BENCHMARK(BM_FightFrameHatAgainstRan)->Unit(benchmark::kMicrosecond);

static void BM_FightFrameZovAgainstRan(benchmark::State& state) { RunFightFrames(state, FIGHTER_ZOV, FIGHTER_RAN); }
BENCHMARK(BM_FightFrameZovAgainstRan)->Unit(benchmark::kMicrosecond);
