#pragma once
#include <cstdint>

struct GameState;

// Scores of the start-up benchmark: loops done in 100 ms each.
struct BenchmarkCounters {
    int32_t calculation;
    int32_t picture;
    int32_t graphic;
};
extern BenchmarkCounters Benchmark;

enum StartupPhase : int32_t {
    STARTUP_LOAD = 0,
    STARTUP_BENCHMARK = 1,
    STARTUP_COUNT_CALCULATION = 2,
    STARTUP_COUNT_GRAPHIC = 3,
    STARTUP_COUNT_PICTURE = 4,
    STARTUP_TYPE_VERSION = 5,
    STARTUP_SHOW_VERSION = 6,
    STARTUP_LEAVE = 7,
};

// Frame function of the start-up scene (SCENE_STARTUP).
void RunStartupScene(GameState* game);

// Phase 0: reads the settings and play-record files (or their defaults),
// sets the sides of the player slots and goes on to the benchmark when a
// Ctrl key is held, else straight to leaving.
void LoadSaveFiles(GameState* game);
void RunBenchmark(GameState* game);
void CountUpCalculationScore(GameState* game);
void CountUpGraphicScore(GameState* game);
void CountUpPictureScore(GameState* game);
void TypeVersionLine(GameState* game);
void ShowVersionLine(GameState* game);
void LeaveStartupScene(GameState* game);
