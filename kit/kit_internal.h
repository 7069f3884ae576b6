#pragma once
// State shared by the kit's own sources; nothing outside kit/ includes this.
#include <cstddef>
#include <cstdint>

#include "kit/kit.h"

// KitImage::colours: whether the picture is one colour, and whether any of
// its pixels is black; found when the picture is made.
constexpr int8_t KIT_IMAGE_ONE_COLOUR = 1;
constexpr int8_t KIT_IMAGE_MANY_COLOURS = 2;
constexpr int8_t KIT_IMAGE_MANY_COLOURS_NO_BLACK = 3;  // and none of them black, so the key leaves no pixel out

// An image as drawing reads it: a 24-bit one as its pixels, an 8-bit one as
// its palette indices and colours, drawn straight from them (a quarter of
// the memory, and nothing to make before the first draw).
struct KitImage {
    int32_t width;
    int32_t height;
    const uint32_t* pixels;   // a 24-bit image's: width * height, 0x00RRGGBB, top row first; null otherwise
    const uint8_t* indices;   // an 8-bit image's palette indices, laid out as pixels; null otherwise
    const uint32_t* palette;  // their 256 colours
    int8_t colours;           // KIT_IMAGE_*COLOUR*
};

// The colour of pixel i (row by row from the top) of an image, either kind.
inline uint32_t KitImagePixel(const KitImage* img, size_t i) {
    return img->pixels ? img->pixels[i] : img->palette[img->indices[i]];
}

// The image and the sound table each hold what was made since their last
// delete-all, handle h at index h - first. The index of a handle in such a
// table of `size` entries; -1 for a handle it does not hold (-1, one
// deleted, one not given yet). Wide, as any int handle comes in.
inline int32_t KitTableIndex(int handle, int first, size_t size) {
    const int64_t at = (int64_t)handle - first;
    return at < 0 || at >= (int64_t)size ? -1 : (int32_t)at;
}

struct KitDrawState {
    int32_t clip_x1, clip_y1, clip_x2, clip_y2;  // inclusive, always inside the screen
    int32_t blend_mode;
    int32_t blend_value;
    int32_t tint_r, tint_g, tint_b;
    int32_t text_size;
};

extern uint32_t KitBack[KIT_SCREEN_WIDTH * KIT_SCREEN_HEIGHT];
extern KitDrawState KitDraw;
extern bool KitHeadlessMode;

// Image table lookup: null for -1, stale or unknown handles.
const KitImage* KitFindImage(int handle);
void KitResetDrawState();
void KitFreeAllImages();
// Draws colour wherever mask (w x h bytes) is nonzero, under blend, tint and clip.
void KitDrawMask(int x, int y, const uint8_t* mask, int w, int h, uint32_t colour);

// Text resources (SDL_ttf), opened by StartKit and closed by ShutdownKit.
void KitTextStart();
void KitTextStop();

// Audio (SDL_mixer when a device opens, bookkeeping only otherwise).
void KitAudioStart(bool use_device);
void KitAudioStop();
// The stream the sounds are mixed into: 16-bit, interleaved stereo.
constexpr int KIT_MIX_RATE = 44100;
constexpr int KIT_MIX_CHANNELS = 2;
// Adds frames frames of every playing sound to stream and moves them on;
// a sound that reaches its end stops playing. The device calls it from its
// own thread as it plays.
void KitMixSounds(int16_t* stream, int frames);

// The picture (640x480 pixels) scaled by nearest neighbour onto the w x h
// rectangle at x, y of 32-bit pixels, pitch bytes a row: window row wy of
// the rectangle shows picture row wy * 480 / h, window column wx picture
// column wx * 640 / w. Only the window rows of picture rows first..last are
// made. With shown, the picture the rectangle shows now, only the blocks
// of eight window columns whose picture pixels differ from shown's are made
// again, and shown's rows first..last become the picture's. Vector code on
// the AVX2 drawing path, plain loops on the others.
constexpr int KIT_SCALE_MAX_WIDTH = 16384;
void KitScalePicture(const uint32_t* picture, uint32_t* shown, uint8_t* pixels, int pitch, int x, int y, int w, int h,
                     int first, int last);

// The X display (x11_display.cpp): set once the display refused a request;
// the handlers installed for an X11 window; a full-screen window given the
// whole screen where no window manager does it.
extern bool KitDisplayRefused;
void KitWatchX11Display();
struct SDL_Window;
void KitFitX11FullScreen(SDL_Window* window);

// The virtual clock of the headless backend, read without advancing it.
int KitVirtualNow();

// Joypad reading: ten buttons (1..10), the stick axes (-32768..32767, y
// growing downwards) and the hat bits below make the pad-state bits.
constexpr int KIT_HAT_UP = 1;
constexpr int KIT_HAT_RIGHT = 2;
constexpr int KIT_HAT_DOWN = 4;
constexpr int KIT_HAT_LEFT = 8;
constexpr int KIT_STICK_THRESHOLD = 16000;  // about half way, so a resting stick reads neutral
int KitPadBits(const uint8_t buttons[10], int stick_x, int stick_y, int hat);
