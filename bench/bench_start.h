#pragma once
// How the benches that play battles on generated data start: the data's
// folder entered and the kit started as they need it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "kit/kit.h"
#include "kit/kit_internal.h"

// Enters the folder of generated data that QV_LOAD_DATA names (written by
// another process, the placeholder program); false, with the benchmark
// skipped, when it names none.
inline bool EnterLoadData(benchmark::State& state) {
    const char* folder = std::getenv("QV_LOAD_DATA");
    std::error_code error;
    if (folder == nullptr || (std::filesystem::current_path(folder, error), error)) {
        state.SkipWithError("QV_LOAD_DATA does not name a folder of generated data");
        return false;
    }
    return true;
}

// The kit as the game starts it, but headless and with SDL's silent sound
// device open, which mixes started sounds as a real one does; once a process,
// and left open for every bench after.
inline void StartKitWithSilentSound() {
    static bool started = false;
    if (started) return;
    started = true;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    KitSelectHeadless();
    StartKit();
    KitAudioStart(true);
}
