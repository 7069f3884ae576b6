#pragma once
// State shared by the kit's own sources; nothing outside kit/ includes this.
#include <cstdint>

#include "kit/kit.h"

struct KitImage {
  int32_t width;
  int32_t height;
  uint32_t* pixels;  // width * height, 0x00RRGGBB, top row first; null once deleted
};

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

// The virtual clock of the headless backend, read without advancing it.
int KitVirtualNow();
