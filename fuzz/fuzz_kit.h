#pragma once
// Fuzz targets run the readers against the headless kit, started once.
#include "kit/kit.h"
#include "shell/game_state.h"

inline void StartFuzzKit() {
    static bool started = false;
    if (started) return;
    started = true;
    KitSelectHeadless();
    StartKit();
}

// Forget what the last input created and failed.
inline void ResetFuzzKit() {
    DeleteAllImages();
    DeleteAllSounds();
    Game.exit_code = EXIT_RUNNING;
}
