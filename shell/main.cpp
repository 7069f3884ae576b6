#include "shell/game_state.h"
#include "shell/system.h"

// The game reads no command line: everything it needs is in its own files.
int main() {
    InitSystem();
    RunMainLoop();
    ShutdownSystem();
    return ProcessExitStatus(Game.exit_code);
}
