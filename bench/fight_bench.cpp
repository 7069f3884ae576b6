// One fight frame through every engine pass that is linked in: ran against
// ran, ray against ran, and two computer rays with objects out.
#include <benchmark/benchmark.h>

#include "engine/objects.h"
#include "fighters/ray/ray.h"
#include "harness/harness.h"
#include "harness/players.h"

static void BM_FightFrame(benchmark::State& state) {
    HarnessSetup setup;
    setup.fighter_id[0] = FIGHTER_RAN;
    setup.fighter_id[1] = FIGHTER_RAN;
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
BENCHMARK(BM_FightFrame)->Unit(benchmark::kMicrosecond);

// ray against ran on the same scripted pads.
static void BM_FightFrameRayRan(benchmark::State& state) {
    HarnessSetup setup;
    setup.fighter_id[0] = FIGHTER_RAY;
    setup.fighter_id[1] = FIGHTER_RAN;
    setup.stand_in[0] = false;
    setup.stand_in[1] = false;
    HarnessStartRound(setup);
    uint32_t frame = 0;
    static const uint8_t kPattern[] = {PAD_RIGHT, PAD_RIGHT | PAD_UP, 0, PAD_A,
                                       PAD_DOWN,  PAD_LEFT,           0, PAD_DOWN | PAD_A};
    for (auto _ : state) {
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
    HarnessStartRound(setup);
    for (int side = 0; side < 2; ++side) {
        Fighter* f = &Battle.fighters[side];
        SetRayForm(f, RAY_SECOND_FORM);
        SpawnObject(f, RAY_OBJ_RESTING, 3, 5, (int16_t)(f->pos_x - f->facing * 800), 7600, f->facing);
        SpawnObject(f, RAY_OBJ_GROUND_TOSS_EX, 4, 5, f->pos_x, 6600, f->facing);
    }
}

static void BM_FightFrameCpuRays(benchmark::State& state) {
    HarnessPlayersOn = true;
    StartCpuRays();
    for (auto _ : state) {
        if (Battle.round_result != 255) StartCpuRays();
        HarnessStepFight();
        benchmark::DoNotOptimize(Battle.fighters[0].pos_x);
    }
    HarnessPlayersOn = false;
    state.SetLabel("time per fight frame; goal under 50 us");
}
BENCHMARK(BM_FightFrameCpuRays)->Unit(benchmark::kMicrosecond);
