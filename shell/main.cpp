#include "kit/kit.h"
#include "shell/game_state.h"
#include "shell/system.h"

namespace {

// The ends from outside are caught before anything of the program runs,
// its globals' set-up included (long under the sanitizers): the loader
// calls the functions of this section first. From here on an end at any
// moment of the run ends it with its saves and log line, never by the
// signal's default.
void CatchEndsFromOutsideFirst(int, char**, char**) { KitCatchEndsFromOutside(); }
__attribute__((used, section(".preinit_array"))) void (*const CatchEndsFirst)(int, char**, char**) =
    CatchEndsFromOutsideFirst;

}  // namespace

// The game reads no command line: everything it needs is in its own files.
int main() {
    InitSystem();
    RunMainLoop();
    ShutdownSystem();
    return ProcessExitStatus(Game.exit_code);
}
