// One fight frame of two fighters, both running their own states, through
// every engine pass that is linked in: ran against ran, hat against ran, and
// two computer hats with their burst objects and auras out.
#include <benchmark/benchmark.h>

#include "engine/gauges.h"
#include "engine/objects.h"
#include "fighters/hat/hat.h"
#include "harness/harness.h"
#include "shell/game_state.h"
#include "shell/save_files.h"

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

// Keeps a hat's three burst objects and its aura on the field: they go off
// and expire on their own, so each is placed again when it is gone.
static void KeepHatObjectsOut(Fighter* hat) {
    static const int32_t kKinds[] = {HAT_OBJ_BURST_A, HAT_OBJ_BURST_B, HAT_OBJ_BURST_C, HAT_OBJ_AURA};
    for (int32_t kind : kKinds) {
        if (!HasObjectOfKind(hat, kind)) {
            SpawnObject(hat, kind, 2, 4, (int16_t)(hat->pos_x + 600), (int16_t)(hat->pos_y - 1000), hat->facing);
        }
    }
}

static void BM_FightFrameTwoComputerHats(benchmark::State& state) {
    HarnessSetup setup;
    setup.fighter_id[0] = FIGHTER_HAT;
    setup.fighter_id[1] = FIGHTER_HAT;
    setup.stand_in[0] = setup.stand_in[1] = false;
    setup.scripted_input[0] = setup.scripted_input[1] = false;
    setup.cpu[0] = setup.cpu[1] = true;
    HarnessStartRound(setup);
    Game.settings.values[SETTING_DIFFICULTY] = 2;
    uint32_t frame = 0;
    for (auto _ : state) {
        for (Fighter& f : Battle.fighters) {
            KeepHatObjectsOut(&f);
            // Nobody falls: the round stays undecided and the computers keep playing.
            if (frame % 60 == 0) f.life = MaxLifeTable[FIGHTER_HAT];
            if (frame % 60 == 0) f.power = 9000;
        }
        HarnessStepFight();
        benchmark::DoNotOptimize(Battle.fighters[0].pos_x);
        ++frame;
    }
    state.SetLabel("time per fight frame, goal under 50 us");
}
BENCHMARK(BM_FightFrameTwoComputerHats)->Unit(benchmark::kMicrosecond);
