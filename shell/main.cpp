#include "kit/kit.h"
#include "shell/game_state.h"
#include "shell/system.h"

// The game reads no command line: everything it needs is in its own files.
int main() {
    // First of all, so that an end from outside at any moment of the run
    // ends it with its saves and log line, never by the signal's default.
    KitCatchEndsFromOutside();
    InitSystem();
    RunMainLoop();
    ShutdownSystem();
    return ProcessExitStatus(Game.exit_code);
}
