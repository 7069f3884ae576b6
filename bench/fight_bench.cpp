// One fight frame of two fighters, both running their own states, through
// every engine pass that is linked in: ran against ran, hat against ran, and
// two computer rans in the middle of a match with their objects out.
#include <benchmark/benchmark.h>

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/objects.h"
#include "fighters/ran/ran.h"
#include "harness/harness.h"
#include "shell/game_state.h"
#include "tools/placeholder/ran_data.h"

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

// Two computer rans on their generated box frames, both powered up with the
// companion beside them and a shot in flight, some way into the round; a new
// round (same seed) whenever one is decided.
static void StartCpuRans() {
    HarnessSetup setup;
    setup.seed = 91;
    setup.stand_in[0] = setup.stand_in[1] = false;
    setup.scripted_input[0] = setup.scripted_input[1] = false;
    setup.cpu[0] = setup.cpu[1] = true;
    HarnessStartRound(setup);
    Game.settings.values[SETTING_DIFFICULTY] = 2;
    for (Fighter& f : Battle.fighters) {
        for (int32_t k = 0; k < BoxFrameCountTable[FIGHTER_RAN]; ++k) f.box_frames[k] = RanBoxFrame(k);
        f.power = 9000;
        StartPowerUp(&f, POWER_UP_COST_2000, 1200, 600);
        SpawnObject(&f, RAN_OBJ_IDLE, 3, 0, (int16_t)(f.pos_x - f.facing * 600), f.pos_y, f.facing);
        f.fighter_flags[RAN_FLAG_COMPANION] = 1;
        SpawnObject(&f, RAN_OBJ_SHOT_EX, 3, 1, f.pos_x, (int16_t)(f.pos_y - 1000), f.facing);
    }
    for (int i = 0; i < 120; ++i) HarnessStepFight();
}

static void BM_FightFrameCpuRans(benchmark::State& state) {
    StartCpuRans();
    for (auto _ : state) {
        if (Battle.round_result != 255) StartCpuRans();
        HarnessStepFight();
        benchmark::DoNotOptimize(Battle.fighters[0].pos_x);
    }
    state.SetLabel("time per fight frame; goal under 50 us");
}
BENCHMARK(BM_FightFrameCpuRans)->Unit(benchmark::kMicrosecond);
