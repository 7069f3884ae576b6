// One fight frame of two fighters, both running their own states, through
// every engine pass that is linked in: ran against ran, hat against ran, ray
// against ran, and two computer rays with objects out.
#include <benchmark/benchmark.h>

#include "engine/objects.h"
#include "fighters/ray/ray.h"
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
    state.SetLabel("time per fight frame");
}

static void BM_FightFrame(benchmark::State& state) { RunFightFrames(state, FIGHTER_RAN, FIGHTER_RAN); }
BENCHMARK(BM_FightFrame)->Unit(benchmark::kMicrosecond);

static void BM_FightFrameHatAgainstRan(benchmark::State& state) { RunFightFrames(state, FIGHTER_HAT, FIGHTER_RAN); }
BENCHMARK(BM_FightFrameHatAgainstRan)->Unit(benchmark::kMicrosecond);

static void BM_FightFrameRayRan(benchmark::State& state) { RunFightFrames(state, FIGHTER_RAY, FIGHTER_RAN); }
BENCHMARK(BM_FightFrameRayRan)->Unit(benchmark::kMicrosecond);

// Two computer rays in the middle of a match, both in the second form with
// their objects out; a new round (same seed) whenever one is decided.
static void StartCpuRays() {
    HarnessSetup setup;
    setup.seed = 77;
    setup.fighter_id[0] = FIGHTER_RAY;
    setup.fighter_id[1] = FIGHTER_RAY;
    setup.stand_in[0] = false;
    setup.stand_in[1] = false;
    setup.scripted_input[0] = false;
    setup.scripted_input[1] = false;
    setup.cpu[0] = true;
    setup.cpu[1] = true;
    HarnessStartRound(setup);
    for (int side = 0; side < 2; ++side) {
        Fighter* f = &Battle.fighters[side];
        SetRayForm(f, RAY_SECOND_FORM);
        SpawnObject(f, RAY_OBJ_RESTING, 3, 5, (int16_t)(f->pos_x - f->facing * 800), 7600, f->facing);
        SpawnObject(f, RAY_OBJ_GROUND_TOSS_EX, 4, 5, f->pos_x, 6600, f->facing);
    }
}

static void BM_FightFrameCpuRays(benchmark::State& state) {
    StartCpuRays();
    for (auto _ : state) {
        if (Battle.round_result != 255) StartCpuRays();
        HarnessStepFight();
        benchmark::DoNotOptimize(Battle.fighters[0].pos_x);
    }
    state.SetLabel("time per fight frame; goal under 50 us");
}
BENCHMARK(BM_FightFrameCpuRays)->Unit(benchmark::kMicrosecond);
