// Battle frames at their worst: two computer fighters (ran and hat, their own
// code on the generated data) in the middle of a round, 60 live effects,
// every banner of the HUD up, and a super move's background on one side or
// on both, of each kind (2 darkened, 3 blue, 4 green, 5 yellow); also the
// same frame without a background. Each frame starts from the same saved
// world, so every frame timed draws the same picture: the world is put back
// between frames, outside the timing. The goal for every drawn battle frame
// is 2 ms.
//
// "frame/ours/<case>" times one case alone, for profiling. "frame/alternating"
// times every case in turn, batch after batch, and prints one line per case
//     frame NAME ours_us=N
// with the median of the batches (microseconds of processor time per frame:
// the clear and the whole battle frame, fight step and drawing).
// "frame/hashes" draws every case once on every drawing path and prints a
// hash of each picture, to check that a change to the drawing draws the
// same frames.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle_load.h"
#include "battle/battle_scene.h"
#include "battle/draw_world.h"
#include "battle/hud.h"
#include "bench/battle_setup.h"
#include "bench/busy_effects.h"
#include "bench/thread_clock.h"
#include "kit/kit.h"
#include "shell/game_state.h"
#include "shell/random.h"
#include "tools/placeholder/battle_data.h"
#include "tools/placeholder/hud_sound_data.h"

namespace {

struct FrameCase {
    const char* name;
    int32_t background[2];  // screen_effect of each side
};
// clang-format off
const FrameCase CASES[] = {
    {"no_background",       {SCREEN_EFFECT_NONE, SCREEN_EFFECT_NONE}},
    {"darken_one_side",     {SCREEN_EFFECT_DARKEN, SCREEN_EFFECT_NONE}},
    {"darken_both_sides",   {SCREEN_EFFECT_DARKEN, SCREEN_EFFECT_DARKEN}},
    {"blue_one_side",       {SCREEN_EFFECT_BLUE, SCREEN_EFFECT_NONE}},
    {"blue_both_sides",     {SCREEN_EFFECT_BLUE, SCREEN_EFFECT_BLUE}},
    {"green_one_side",      {SCREEN_EFFECT_NONE, SCREEN_EFFECT_GREEN}},
    {"green_both_sides",    {SCREEN_EFFECT_GREEN, SCREEN_EFFECT_GREEN}},
    {"yellow_one_side",     {SCREEN_EFFECT_NONE, SCREEN_EFFECT_YELLOW}},
    {"yellow_both_sides",   {SCREEN_EFFECT_YELLOW, SCREEN_EFFECT_YELLOW}},
};
// clang-format on
constexpr int CASE_COUNT = sizeof CASES / sizeof CASES[0];

// Frames of the computer fight before the saved world: past the round call
// and into the exchanges.
constexpr int FIGHT_FRAMES = 300;
// Frames of the background before the saved world: its portrait has slid in
// (it takes 16) and its streaks and bubbles are spread out.
constexpr int BACKGROUND_FRAMES = 20;

// Timing: batches of BATCH_FRAMES frames, REPEATS batches a case, in turn.
constexpr int BATCH_FRAMES = 8;
constexpr int REPEATS = 31;

// Everything a battle frame changes, to put back before the next one.
struct SavedFrame {
    BattleWorld world;
    GameState game;
    uint32_t random;
};

struct Bench {
    bool tried = false, ready = false;
    std::vector<std::unique_ptr<SavedFrame>> frames;
};
Bench B;

void SetUpMatch() {
    SetUpVersusMatch(23);
    Game.settings.values[SETTING_REDUCED_EFFECTS] = 0;
}


void Save(SavedFrame* s) {
    std::memcpy(&s->world, &Battle, sizeof Battle);
    std::memcpy(&s->game, &Game, sizeof Game);
    s->random = GameRandomState();
}

void Restore(const SavedFrame& s) {
    std::memcpy(&Battle, &s.world, sizeof Battle);
    std::memcpy(&Game, &s.game, sizeof Game);
    SetGameRandomState(s.random);
}

void DrawFrame() {
    SetDrawTarget(KIT_BACK_SCREEN);
    ClearDrawTarget();
    RunFightFrame(&Game, &Battle);
}

// Generates the data, plays the fight and saves one world a case; false when
// the data did not load or a background did not last.
bool Prepare() {
    if (B.tried) return B.ready;
    B.tried = true;
    char name[] = "/tmp/quorvane_bench_XXXXXX";
    if (mkdtemp(name) == nullptr) return false;
    WriteSharedBattleData(name);
    WriteFighterData(name, FIGHTER_RAN);
    WriteFighterData(name, FIGHTER_HAT);
    WriteHudSoundData(name);
    std::filesystem::current_path(name);
    KitSelectHeadless();
    StartKit();
    SetUpMatch();
    LoadBattle(&Game, &Battle);
    InitMatch(&Game, &Battle);
    InitRound(&Game, &Battle);
    if (Game.exit_code != EXIT_RUNNING) return false;
    Game.players[0].cpu = 1;
    Game.players[1].cpu = 1;
    for (int i = 0; i < FIGHT_FRAMES; ++i) DrawFrame();
    SavedFrame fight;
    Save(&fight);
    for (const FrameCase& c : CASES) {
        Restore(fight);
        for (int side = 0; side < 2; ++side) {
            Battle.fighters[side].screen_effect = c.background[side];
            Battle.fighters[side].screen_effect_timer = 0;
        }
        for (int i = 0; i < BACKGROUND_FRAMES; ++i) DrawFrame();
        for (int side = 0; side < 2; ++side) {
            if (Battle.fighters[side].screen_effect != c.background[side]) return false;
        }
        std::memset(Battle.effects, 0, sizeof Battle.effects);
        SpawnBusyContacts(&Battle, Battle.camera.x, Battle.camera.y);
        RaiseBanners();
        B.frames.push_back(std::make_unique<SavedFrame>());
        Save(B.frames.back().get());
    }
    B.ready = true;
    return true;
}

int LiveEffects() {
    int live = 0;
    for (const Effect& e : Battle.effects) live += e.kind != 0;
    return live;
}

// Microseconds per frame over a batch of count frames of case c.
double TimeBatch(int c, int count) {
    double total = 0;
    for (int i = 0; i < count; ++i) {
        Restore(*B.frames[c]);
        const double start = ThreadMicroseconds();
        DrawFrame();
        benchmark::ClobberMemory();
        total += ThreadMicroseconds() - start;
    }
    return total / count;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void OneCase(benchmark::State& state, int c) {
    if (!Prepare()) {
        state.SkipWithError("the generated data did not load or a background ended");
        return;
    }
    Restore(*B.frames[c]);
    state.counters["live_effects"] = LiveEffects();
    for (auto _ : state) {
        state.PauseTiming();
        Restore(*B.frames[c]);
        state.ResumeTiming();
        DrawFrame();
        benchmark::ClobberMemory();
    }
    state.SetLabel("time per battle frame, drawn");
}

void Hashes(benchmark::State& state) {
    if (!Prepare()) {
        state.SkipWithError("the generated data did not load or a background ended");
        return;
    }
    const int path_at_start = KitGetDrawPath();
    for (auto _ : state) {
        for (int c = 0; c < CASE_COUNT; ++c) {
            for (int path : {KIT_DRAW_REFERENCE, KIT_DRAW_PORTABLE, KIT_DRAW_AVX2}) {
                if (KitSetDrawPath(path) != 0) continue;
                Restore(*B.frames[c]);
                DrawFrame();
                const uint32_t* b = KitBackBuffer();
                uint64_t h = 1469598103934665603ull;
                for (int i = 0; i < KIT_SCREEN_WIDTH * KIT_SCREEN_HEIGHT; ++i) h = (h ^ b[i]) * 1099511628211ull;
                std::printf("hash %s path %d %016llx\n", CASES[c].name, path, (unsigned long long)h);
            }
        }
        KitSetDrawPath(path_at_start);
    }
}

void Alternating(benchmark::State& state) {
    if (!Prepare()) {
        state.SkipWithError("the generated data did not load or a background ended");
        return;
    }
    for (auto _ : state) {
        std::vector<double> times[CASE_COUNT];
        for (int c = 0; c < CASE_COUNT; ++c) TimeBatch(c, 2);  // warm every case up once
        for (int rep = 0; rep < REPEATS; ++rep) {
            // Turn the order round every batch, so no case always follows
            // the same one into the caches.
            for (int k = 0; k < CASE_COUNT; ++k) {
                const int c = rep % 2 ? CASE_COUNT - 1 - k : k;
                times[c].push_back(TimeBatch(c, BATCH_FRAMES));
            }
        }
        for (int c = 0; c < CASE_COUNT; ++c) std::printf("frame %s ours_us=%.0f\n", CASES[c].name, Median(times[c]));
        std::fflush(stdout);
    }
}

struct Registrar {
    Registrar() {
        for (int c = 0; c < CASE_COUNT; c++) {
            benchmark::RegisterBenchmark((std::string("frame/ours/") + CASES[c].name).c_str(),
                                         [c](benchmark::State& s) { OneCase(s, c); })
                ->Unit(benchmark::kMicrosecond);
        }
        benchmark::RegisterBenchmark("frame/hashes", Hashes)->Iterations(1);
        benchmark::RegisterBenchmark("frame/alternating", Alternating)->Iterations(1)->Unit(benchmark::kSecond);
    }
};
Registrar Registered;

}  // namespace
