/*
 * Opens the display named by the environment, reads the root window's size, grabs the whole root
 * window as one ZPixmap image and copies every pixel, cut to its low 24 bits, into a row-major
 * vector. The outputs are written only when the grab succeeds, and the display is closed whether
 * or not it does.
 */
#include "x_screen.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

bool ReadXScreen(std::vector<uint32_t>* pixels, int* width, int* height) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return false;
    const Window root = DefaultRootWindow(display);
    XWindowAttributes screen;
    XImage* image = nullptr;
    if (XGetWindowAttributes(display, root, &screen))
        image = XGetImage(display, root, 0, 0, screen.width, screen.height, AllPlanes, ZPixmap);
    if (image != nullptr) {
        *width = screen.width;
        *height = screen.height;
        pixels->resize((size_t)screen.width * screen.height);
        for (int y = 0; y < screen.height; y++) {
            for (int x = 0; x < screen.width; x++)
                (*pixels)[(size_t)y * screen.width + x] = (uint32_t)(XGetPixel(image, x, y) & 0xFFFFFF);
        }
        XDestroyImage(image);
    }
    XCloseDisplay(display);
    return image != nullptr;
}
