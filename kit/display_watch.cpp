// What the kit does when the X display fails it. Xlib's own handlers end the
// process at once with nothing saved. A refused request (a window destroyed
// by another client) ends the run at the next pump, like a close; a lost
// connection allows no return, so the game's handler saves there and ends
// the process.
#include <X11/Xlib.h>
#include <unistd.h>

#include "kit/kit_internal.h"

bool KitDisplayRefused = false;

namespace {

void (*DisplayLostHandler)() = nullptr;

int OnDisplayError(Display*, XErrorEvent*) {
    KitDisplayRefused = true;
    return 0;
}

int OnDisplayLost(Display*) {
    if (DisplayLostHandler) DisplayLostHandler();
    _exit(2);
}

}  // namespace

void KitWatchX11Display() {
    XSetErrorHandler(OnDisplayError);
    XSetIOErrorHandler(OnDisplayLost);
}

void SetDisplayLostHandler(void (*handler)()) { DisplayLostHandler = handler; }
