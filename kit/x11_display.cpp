// What the kit does with an X display beyond what SDL does: a full-screen
// window sized where no window manager is there to do it, and the display's
// failures. Xlib's own handlers end the process at once with nothing saved. A refused request (a window destroyed
// by another client) ends the run at the next pump, like a close; a lost
// connection allows no return, so the game's handler saves there and ends
// the process.
#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xatom.h>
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

// A window manager that follows the desktop conventions names itself on the
// root window.
bool WindowManagerRuns(Display* display) {
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                          &format, &count, &left, &data);
    const bool named = status == Success && type == XA_WINDOW && count == 1;
    if (data) XFree(data);
    return named;
}

}  // namespace

void KitFitX11FullScreen(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    Display* display = info.info.x11.display;
    // Without a window manager the full-screen request is never acted on:
    // SDL takes the window for desktop-sized while it keeps the size it was
    // made with, and the picture, scaled for the desktop, is cut off. The
    // window is given the size SDL takes it for, over the whole screen.
    if (WindowManagerRuns(display)) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    XWindowAttributes actual;
    if (!XGetWindowAttributes(display, info.info.x11.window, &actual)) return;
    if (actual.width == w && actual.height == h && actual.x == 0 && actual.y == 0) return;
    XMoveResizeWindow(display, info.info.x11.window, 0, 0, (unsigned)w, (unsigned)h);
    XSync(display, False);
}

void KitWatchX11Display() {
    XSetErrorHandler(OnDisplayError);
    XSetIOErrorHandler(OnDisplayLost);
}

void SetDisplayLostHandler(void (*handler)()) { DisplayLostHandler = handler; }
