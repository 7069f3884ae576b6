// The kit's drawing against SDL2's own software renderer doing the same work
// on a 640x480 surface. Ours draws images as quads and boxes with inclusive
// corners through the game's drawing layer, as a battle does; turned quads
// and lines take the kit's own calls, whose corners and ends are SDL's.
//
// "draw/ours/<case>" times our side alone, for profiling. "draw/side_by_side"
// times both sides in turn, batch after batch, and prints one line per case
//     case NAME ours_ns=N sdl_ns=N ratio=R
// with the medians of the batches (nanoseconds per drawing of the case) and
// R = SDL time over ours; the full-screen image also gets a line against a
// plain memory copy of the same bytes (memcpy_ns, R = memcpy time over ours).
// Before timing, each case is drawn once on both sides over the same
// background and the two pictures are compared (CheckSamePixels); pixels that
// differ are reported on stderr as "check NAME: ...". The cases of pictures
// are also drawn from 8-bit pictures ("..._8bit"), as the game's are: ours
// from their palette indices, SDL's from the same colours in its textures.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "shell/archive_write.h"
#include "shell/draw.h"

namespace {

enum Case {
    FULL_SCREEN_IMAGE,
    SPRITES_1X,
    SPRITES_1X_MIRRORED,
    SPRITES_2X_HALF_MIRRORED,
    TINTED_SPRITES,
    ALPHA_SPRITES,
    ADD_SPRITES,
    ALPHA_BOXES,
    ADD_BOXES,
    ROTATED_QUADS,
    LINES,
    SCALED_STRIPES,
    SCALED_STREAKS,
    ONE_COLOUR_STRIPES,
    // The same from 8-bit pictures.
    FULL_SCREEN_IMAGE_8BIT,
    SPRITES_1X_8BIT,
    SPRITES_1X_MIRRORED_8BIT,
    SPRITES_2X_HALF_MIRRORED_8BIT,
    ALPHA_SPRITES_8BIT,
    ROTATED_QUADS_8BIT,
    SCALED_STRIPES_8BIT,
    CASE_COUNT
};
// clang-format off
const char* const NAMES[CASE_COUNT] = {
    "full_screen_image",        // opaque, 640x480
    "64_sprites_1x",            // keyed
    "64_sprites_1x_mirrored",   // keyed, flipped left to right
    "64_sprites_2x_half_mirrored",
    "64_tinted_sprites",
    "64_alpha_sprites",         // at 128
    "64_add_sprites",           // at 128
    "64_alpha_boxes",           // 100x80 at 128
    "64_add_boxes",             // 100x80 at 128
    "32_rotated_quads",         // 128x128, keyed, turned by 7, 18, 29, ... degrees
    "256_lines",
    "80_scaled_stripes",        // 64x64 picture on 8x480 stripes side by side, alpha 192, tinted
    "40_scaled_streaks",        // the same on 801x21 streaks, add 128, tinted
    "80_one_colour_stripes",    // a one-colour picture on the stripes (SDL: blended filled rectangles)
    "full_screen_image_8bit",
    "64_sprites_1x_8bit",
    "64_sprites_1x_mirrored_8bit",
    "64_sprites_2x_half_mirrored_8bit",
    "64_alpha_sprites_8bit",
    "32_rotated_quads_8bit",
    "80_scaled_stripes_8bit",
};
// clang-format on

// The case an 8-bit case draws, and from which pictures.
struct CaseOf8Bit {
    Case eight, drawn;
};
constexpr CaseOf8Bit EIGHT_BIT_CASES[] = {
    {FULL_SCREEN_IMAGE_8BIT, FULL_SCREEN_IMAGE},
    {SPRITES_1X_8BIT, SPRITES_1X},
    {SPRITES_1X_MIRRORED_8BIT, SPRITES_1X_MIRRORED},
    {SPRITES_2X_HALF_MIRRORED_8BIT, SPRITES_2X_HALF_MIRRORED},
    {ALPHA_SPRITES_8BIT, ALPHA_SPRITES},
    {ROTATED_QUADS_8BIT, ROTATED_QUADS},
    {SCALED_STRIPES_8BIT, SCALED_STRIPES},
};
constexpr int DEPTHS = 2;  // picture sets: 0 the 24-bit pictures, 1 the 8-bit ones
int DrawnCase(int c) {
    for (const CaseOf8Bit& e : EIGHT_BIT_CASES)
        if (e.eight == c) return e.drawn;
    return c;
}
int DepthOf(int c) { return DrawnCase(c) != c ? 1 : 0; }

constexpr int W = KIT_SCREEN_WIDTH, H = KIT_SCREEN_HEIGHT;
constexpr int SPRITE = 64;
constexpr int SPRITES = 64, QUADS = 32, LINE_COUNT = 256;
// A super move's background: stripes across the screen and streaks through it.
constexpr int STRIPES = 80, STRIPE_W = 8, STREAKS = 40, STREAK_W = 801, STREAK_H = 21;
constexpr int STRIPE_VALUE = 192, STREAK_VALUE = 128;
constexpr uint32_t ONE_COLOUR = 0xFFFFFF;
constexpr int BLEND_VALUE = 128;
constexpr int TINT_R = 255, TINT_G = 160, TINT_B = 64;
constexpr uint32_t BOX_COLOUR = 0x806040, LINE_COLOUR = 0xFFFF00;

// Channels may differ by the rounding of a blend: SDL rounds its products by
// a shortcut of its own, we divide by 255 exactly.
// Streaks overlap two at a time, and two adds may round apart twice.
constexpr int CHANNEL_TOLERANCE = 2;
int Tolerance(int c) { return DrawnCase(c) == SCALED_STREAKS ? 2 * CHANNEL_TOLERANCE : CHANNEL_TOLERANCE; }

// Timing: batches of about BATCH_NS each, REPEATS batches a side, in turn.
constexpr double BATCH_NS = 2e6;
constexpr int REPEATS = 31;

uint32_t BackgroundColour(int x, int y) { return (uint32_t)(x & 255) << 16 | (uint32_t)(y & 255) << 8 | 0x40; }

// The two rasterisers sample a turned picture at slightly different points,
// so the turned quads show a plain picture: the work is the same, and only
// the edges are left to compare.
uint32_t PlainColour(int x, int y) { return 0xC04080; }

// The two sides sample a scaled picture at their own points (ours at pixel
// centres), so the stripes' picture changes only every eight columns: a
// stripe shows one column block whichever column each side picks, and the
// streaks' block edges are left to the nearby comparison.
uint32_t BlockColour(int x, int y) { return 0x203040u + (uint32_t)(x / 8) * 0x141C08u; }

uint32_t OneColour(int x, int y) { return ONE_COLOUR; }

// The tint of stripe i: blue rising and falling across the screen, as the
// blue background's bands.
int StripeBlue(int i) { return i < STRIPES / 2 ? 20 + 6 * i : 255 - 6 * (i - STRIPES / 2); }

// A disc on black, so the colour key matters.
uint32_t SpriteColour(int x, int y) {
    int dx = x - SPRITE / 2, dy = y - SPRITE / 2;
    if (dx * dx + dy * dy > (SPRITE / 2 - 2) * (SPRITE / 2 - 2)) return 0;
    return 0x203040u + (uint32_t)(x * 3) * 0x10000u + (uint32_t)(y * 3);
}

// The 8-bit pictures: indices into one palette whose entry 0 is black, the
// key. The background and blocks change as the 24-bit ones do, in fewer
// colours; a sprite is the same disc on black; the plain picture one colour.
uint32_t Palette8(int i) {
    return i == 0 ? 0u
                  : 0x101010u + ((uint32_t)(i * 37) & 0xDF) * 0x10000u + ((uint32_t)(i * 91) & 0xDF) * 0x100u +
                        ((uint32_t)(i * 13) & 0xDF);
}
uint8_t BackgroundIndex(int x, int y) { return (uint8_t)(1 + (x / 5 + y / 3) % 255); }
uint8_t SpriteIndex(int x, int y) { return SpriteColour(x, y) ? (uint8_t)(1 + (x * 3 + y * 7) % 255) : 0; }
uint8_t PlainIndex(int, int) { return 200; }
uint8_t BlockIndex(int x, int) { return (uint8_t)(1 + x / 8); }
template <uint8_t (*INDEX)(int, int)>
uint32_t Colour8(int x, int y) {
    return Palette8(INDEX(x, y));
}

// The pictures as BMP files, top row first in the functions, the way the
// game's own writer makes them.
std::vector<uint8_t> Bmp8(int w, int h, uint8_t (*index)(int, int)) {
    std::vector<uint8_t> indices((size_t)w * h);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) indices[(size_t)y * w + x] = index(x, y);
    uint8_t colours[1024];
    for (int i = 0; i < 256; i++)
        for (int k = 0; k < 4; k++) colours[4 * i + k] = (uint8_t)(Palette8(i) >> (8 * k));
    std::vector<uint8_t> f;
    BuildBitmap8(w, h, indices.data(), colours, &f);
    return f;
}

std::vector<uint8_t> Bmp24(int w, int h, uint32_t (*colour)(int, int)) {
    std::vector<uint32_t> pixels((size_t)w * h);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) pixels[(size_t)y * w + x] = colour(x, y);
    std::vector<uint8_t> f;
    BuildBitmap24(w, h, pixels.data(), &f);
    return f;
}

// One picture set, as our images and as SDL's textures of the same colours.
struct Pictures {
    int background = -1, sprite = -1, plain = -1, blocks = -1;
    SDL_Texture* background_tex = nullptr;
    SDL_Texture* sprite_tex = nullptr;
    SDL_Texture* plain_tex = nullptr;
    SDL_Texture* blocks_tex = nullptr;
};

struct Scene {
    bool ready = false;
    Pictures set[DEPTHS];
    int one_colour = -1;
    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;
    int sprite_x[SPRITES], sprite_y[SPRITES];
    int quad[QUADS][8];  // corners clockwise from the image's top-left
    int line[LINE_COUNT][4];
    int streak_x[STREAKS], streak_y[STREAKS];  // top-left corners
    std::vector<uint32_t> copy_from, copy_to;  // the plain memory copy's bytes
};
Scene S;

SDL_Texture* TextureOf(uint32_t (*colour)(int, int), int w, int h, bool keyed) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) ((uint32_t*)((uint8_t*)s->pixels + y * s->pitch))[x] = colour(x, y);
    if (keyed) SDL_SetColorKey(s, SDL_TRUE, 0);
    SDL_Texture* t = SDL_CreateTextureFromSurface(S.renderer, s);
    SDL_FreeSurface(s);
    return t;
}

void Prepare() {
    if (S.ready) return;
    S.ready = true;
    KitSelectHeadless();
    StartKit();
    auto image = [](const std::vector<uint8_t>& bmp) {
        return CreateImageFromMemory(bmp.data(), (int)bmp.size(), nullptr, 0, 1, 0);
    };
    Pictures& p24 = S.set[0];
    Pictures& p8 = S.set[1];
    p24.background = image(Bmp24(W, H, BackgroundColour));
    p24.sprite = image(Bmp24(SPRITE, SPRITE, SpriteColour));
    p24.plain = image(Bmp24(SPRITE, SPRITE, PlainColour));
    p24.blocks = image(Bmp24(SPRITE, SPRITE, BlockColour));
    p8.background = image(Bmp8(W, H, BackgroundIndex));
    p8.sprite = image(Bmp8(SPRITE, SPRITE, SpriteIndex));
    p8.plain = image(Bmp8(SPRITE, SPRITE, PlainIndex));
    p8.blocks = image(Bmp8(SPRITE, SPRITE, BlockIndex));
    S.one_colour = image(Bmp24(SPRITE, SPRITE, OneColour));
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    S.target = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_RGB888);
    S.renderer = SDL_CreateSoftwareRenderer(S.target);
    p24.background_tex = TextureOf(BackgroundColour, W, H, false);
    p24.sprite_tex = TextureOf(SpriteColour, SPRITE, SPRITE, true);
    p24.plain_tex = TextureOf(PlainColour, SPRITE, SPRITE, true);
    p24.blocks_tex = TextureOf(BlockColour, SPRITE, SPRITE, true);
    p8.background_tex = TextureOf(Colour8<BackgroundIndex>, W, H, false);
    p8.sprite_tex = TextureOf(Colour8<SpriteIndex>, SPRITE, SPRITE, true);
    p8.plain_tex = TextureOf(Colour8<PlainIndex>, SPRITE, SPRITE, true);
    p8.blocks_tex = TextureOf(Colour8<BlockIndex>, SPRITE, SPRITE, true);
    uint32_t seed = 12345;
    auto next = [&](int range) {
        seed = seed * 1103515245u + 12345u;
        return (int)((seed >> 8) % (uint32_t)range);
    };
    for (int i = 0; i < SPRITES; i++) {
        S.sprite_x[i] = (i % 8) * 80 - 20;
        S.sprite_y[i] = (i / 8) * 60 - 20;
    }
    for (int i = 0; i < QUADS; i++) {
        QuadPoint q[4] = {{-64, -64, 0}, {64, -64, 0}, {64, 64, 0}, {-64, 64, 0}};
        RotateQuadZ(q, 11 * i + 7);
        int cx = (i % 8) * 80 + 40, cy = (i / 8) * 120 + 60;
        for (int k = 0; k < 4; k++) {
            S.quad[i][2 * k] = cx + q[k].x;
            S.quad[i][2 * k + 1] = cy + q[k].y;
        }
    }
    for (int i = 0; i < STREAKS; i++) {
        S.streak_x[i] = next(W + STREAK_W) - STREAK_W + 200;
        S.streak_y[i] = 12 * i % (H - STREAK_H);  // no more than two on a row
    }
    for (auto& l : S.line) {
        l[0] = next(W);
        l[1] = next(H);
        l[2] = next(W);
        l[3] = next(H);
    }
    S.copy_from.resize((size_t)W * H);
    S.copy_to.resize((size_t)W * H);
    for (int y = 0; y < H; y++)
        for (int x = 0; x < W; x++) S.copy_from[(size_t)y * W + x] = BackgroundColour(x, y);
}

void DrawOurs(int eight_or_not) {
    const Pictures& p = S.set[DepthOf(eight_or_not)];
    const int c = DrawnCase(eight_or_not);
    switch (c) {
    case FULL_SCREEN_IMAGE: DrawQuadImage(0, 0, W - 1, 0, W - 1, H - 1, 0, H - 1, p.background, 0); break;
    case SPRITES_1X:
    case SPRITES_1X_MIRRORED:
    case TINTED_SPRITES:
    case ALPHA_SPRITES:
    case ADD_SPRITES:
        if (c == TINTED_SPRITES) SetDrawTint(TINT_R, TINT_G, TINT_B);
        if (c == ALPHA_SPRITES) SetBlendKind(BLEND_ALPHA, BLEND_VALUE);
        if (c == ADD_SPRITES) SetBlendKind(BLEND_ADD, BLEND_VALUE);
        for (int i = 0; i < SPRITES; i++) {
            int x = S.sprite_x[i], y = S.sprite_y[i], e = x + SPRITE - 1, b = y + SPRITE - 1;
            if (c == SPRITES_1X_MIRRORED) DrawQuadImage(e, y, x, y, x, b, e, b, p.sprite, 1);
            else DrawQuadImage(x, y, e, y, e, b, x, b, p.sprite, 1);
        }
        break;
    case SPRITES_2X_HALF_MIRRORED:
        for (int i = 0; i < SPRITES; i++) {
            int x = S.sprite_x[i], y = S.sprite_y[i], e = x + 2 * SPRITE - 1, b = y + 2 * SPRITE - 1;
            if (i & 1) DrawQuadImage(e, y, x, y, x, b, e, b, p.sprite, 1);
            else DrawQuadImage(x, y, e, y, e, b, x, b, p.sprite, 1);
        }
        break;
    case ALPHA_BOXES:
    case ADD_BOXES:
        SetBlendKind(c == ALPHA_BOXES ? BLEND_ALPHA : BLEND_ADD, BLEND_VALUE);
        for (int i = 0; i < SPRITES; i++)
            DrawBoxInclusive(S.sprite_x[i], S.sprite_y[i], S.sprite_x[i] + 99, S.sprite_y[i] + 79, BOX_COLOUR, 1);
        break;
    case ROTATED_QUADS:
        // The kit's own corners: the layer's widening would make them differ from SDL's.
        for (const auto& q : S.quad) DrawImageWarped(q[0], q[1], q[2], q[3], q[4], q[5], q[6], q[7], p.plain, 1);
        break;
    case LINES:
        for (const auto& l : S.line) DrawLineSegment(l[0], l[1], l[2], l[3], LINE_COLOUR, 1);
        break;
    case SCALED_STRIPES:
    case ONE_COLOUR_STRIPES:
        SetBlendKind(BLEND_ALPHA, STRIPE_VALUE);
        for (int i = 0; i < STRIPES; i++) {
            const int x = STRIPE_W * i, e = x + STRIPE_W - 1;
            SetDrawTint(0, 0, StripeBlue(i));
            DrawQuadImage(x, 0, e, 0, e, H - 1, x, H - 1, c == SCALED_STRIPES ? p.blocks : S.one_colour, 1);
        }
        break;
    case SCALED_STREAKS:
        SetBlendKind(BLEND_ADD, STREAK_VALUE);
        SetDrawTint(0, 0, 255);
        for (int i = 0; i < STREAKS; i++) {
            const int x = S.streak_x[i], y = S.streak_y[i], e = x + STREAK_W - 1, b = y + STREAK_H - 1;
            DrawQuadImage(x, y, e, y, e, b, x, b, p.blocks, 1);
        }
        break;
    }
    SetBlendKind(BLEND_NONE, 255);
    SetDrawTint(255, 255, 255);
}

void DrawSdl(int eight_or_not) {
    const Pictures& p = S.set[DepthOf(eight_or_not)];
    const int c = DrawnCase(eight_or_not);
    SDL_Renderer* r = S.renderer;
    switch (c) {
    case FULL_SCREEN_IMAGE:
        SDL_SetTextureBlendMode(p.background_tex, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(r, p.background_tex, nullptr, nullptr);
        break;
    case SPRITES_1X:
    case SPRITES_1X_MIRRORED:
    case TINTED_SPRITES:
    case ALPHA_SPRITES:
    case ADD_SPRITES:
        SDL_SetTextureBlendMode(p.sprite_tex, c == ADD_SPRITES ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        SDL_SetTextureAlphaMod(p.sprite_tex, c == ALPHA_SPRITES || c == ADD_SPRITES ? BLEND_VALUE : 255);
        if (c == TINTED_SPRITES) SDL_SetTextureColorMod(p.sprite_tex, TINT_R, TINT_G, TINT_B);
        for (int i = 0; i < SPRITES; i++) {
            SDL_Rect d = {S.sprite_x[i], S.sprite_y[i], SPRITE, SPRITE};
            if (c == SPRITES_1X_MIRRORED)
                SDL_RenderCopyEx(r, p.sprite_tex, nullptr, &d, 0, nullptr, SDL_FLIP_HORIZONTAL);
            else SDL_RenderCopy(r, p.sprite_tex, nullptr, &d);
        }
        SDL_SetTextureColorMod(p.sprite_tex, 255, 255, 255);
        break;
    case SPRITES_2X_HALF_MIRRORED:
        SDL_SetTextureBlendMode(p.sprite_tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureAlphaMod(p.sprite_tex, 255);
        for (int i = 0; i < SPRITES; i++) {
            SDL_Rect d = {S.sprite_x[i], S.sprite_y[i], 2 * SPRITE, 2 * SPRITE};
            SDL_RenderCopyEx(r, p.sprite_tex, nullptr, &d, 0, nullptr, (i & 1) ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        }
        break;
    case ALPHA_BOXES:
    case ADD_BOXES:
        SDL_SetRenderDrawBlendMode(r, c == ALPHA_BOXES ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_ADD);
        SDL_SetRenderDrawColor(r, BOX_COLOUR >> 16, (BOX_COLOUR >> 8) & 255, BOX_COLOUR & 255, BLEND_VALUE);
        for (int i = 0; i < SPRITES; i++) {
            SDL_Rect d = {S.sprite_x[i], S.sprite_y[i], 100, 80};
            SDL_RenderFillRect(r, &d);
        }
        break;
    case ROTATED_QUADS: {
        SDL_SetTextureBlendMode(p.plain_tex, SDL_BLENDMODE_BLEND);
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        const float u[4] = {0, 1, 1, 0}, v[4] = {0, 0, 1, 1};
        for (const auto& q : S.quad) {
            SDL_Vertex vert[4];
            for (int k = 0; k < 4; k++) {
                vert[k].position = {(float)q[2 * k], (float)q[2 * k + 1]};
                vert[k].color = {255, 255, 255, 255};
                vert[k].tex_coord = {u[k], v[k]};
            }
            SDL_RenderGeometry(r, p.plain_tex, vert, 4, indices, 6);
        }
        break;
    }
    case LINES:
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, LINE_COLOUR >> 16, (LINE_COLOUR >> 8) & 255, LINE_COLOUR & 255, 255);
        for (const auto& l : S.line) SDL_RenderDrawLine(r, l[0], l[1], l[2], l[3]);
        break;
    case SCALED_STRIPES:
        SDL_SetTextureBlendMode(p.blocks_tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureAlphaMod(p.blocks_tex, STRIPE_VALUE);
        for (int i = 0; i < STRIPES; i++) {
            SDL_Rect d = {STRIPE_W * i, 0, STRIPE_W, H};
            SDL_SetTextureColorMod(p.blocks_tex, 0, 0, StripeBlue(i));
            SDL_RenderCopy(r, p.blocks_tex, nullptr, &d);
        }
        SDL_SetTextureColorMod(p.blocks_tex, 255, 255, 255);
        break;
    case SCALED_STREAKS:
        SDL_SetTextureBlendMode(p.blocks_tex, SDL_BLENDMODE_ADD);
        SDL_SetTextureAlphaMod(p.blocks_tex, STREAK_VALUE);
        SDL_SetTextureColorMod(p.blocks_tex, 0, 0, 255);
        for (int i = 0; i < STREAKS; i++) {
            SDL_Rect d = {S.streak_x[i], S.streak_y[i], STREAK_W, STREAK_H};
            SDL_RenderCopy(r, p.blocks_tex, nullptr, &d);
        }
        SDL_SetTextureColorMod(p.blocks_tex, 255, 255, 255);
        break;
    case ONE_COLOUR_STRIPES:
        // The same pixels by SDL's quickest way: the tinted colour as a blended fill.
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        for (int i = 0; i < STRIPES; i++) {
            SDL_Rect d = {STRIPE_W * i, 0, STRIPE_W, H};
            SDL_SetRenderDrawColor(r, 0, 0, (ONE_COLOUR & 255) * StripeBlue(i) / 255, STRIPE_VALUE);
            SDL_RenderFillRect(r, &d);
        }
        break;
    }
    // The software renderer queues its commands; flushing makes it draw now.
    SDL_RenderFlush(r);
}

void CopyPlain() { std::memcpy(S.copy_to.data(), S.copy_from.data(), S.copy_from.size() * sizeof(uint32_t)); }

bool SameWithinRounding(uint32_t a, uint32_t b, int tolerance) {
    for (int shift = 0; shift < 24; shift += 8) {
        if (std::abs((int)((a >> shift) & 255) - (int)((b >> shift) & 255)) > tolerance) return false;
    }
    return true;
}

// Whether pixel (x, y) of one picture is found within one pixel of (x, y) in the other.
bool FoundNearby(const uint32_t* from, const uint32_t* in, int x, int y, int tolerance) {
    for (int j = std::max(y - 1, 0); j <= std::min(y + 1, H - 1); j++) {
        for (int i = std::max(x - 1, 0); i <= std::min(x + 1, W - 1); i++) {
            if (SameWithinRounding(from[y * W + x], in[j * W + i], tolerance)) return true;
        }
    }
    return false;
}

// Both sides over the same background, once, then pixel by pixel. Two
// differences are not counted: SDL's lines also light their end pixel, and
// the edges of turned quads and of the streaks' magnified blocks may lie a
// pixel apart (the two rasterisers place them by their own rules), so there
// every pixel of each picture must be found within one pixel in the other.
void CheckSamePixels(int c) {
    DrawImageAt(0, 0, S.set[0].background, 0);
    DrawOurs(c);
    SDL_SetTextureBlendMode(S.set[0].background_tex, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(S.renderer, S.set[0].background_tex, nullptr, nullptr);
    DrawSdl(c);
    const uint32_t* ours = KitBackBuffer();
    std::vector<uint32_t> sdl((size_t)W * H);
    for (int y = 0; y < H; y++) {
        std::memcpy(&sdl[(size_t)y * W], (const uint8_t*)S.target->pixels + (size_t)y * S.target->pitch,
                    W * sizeof(uint32_t));
    }
    std::vector<bool> line_end((size_t)W * H, false);
    if (DrawnCase(c) == LINES) {
        for (const auto& l : S.line) line_end[(size_t)l[3] * W + l[2]] = true;
    }
    int wrong = 0, first = -1;
    for (int y = 0; y < H; y++) {
        for (int x = 0; x < W; x++) {
            const int at = y * W + x;
            if (SameWithinRounding(ours[at], sdl[at], Tolerance(c))) continue;
            if (line_end[at]) continue;
            const bool sampled_apart = DrawnCase(c) == ROTATED_QUADS || DrawnCase(c) == SCALED_STREAKS;
            if (sampled_apart && FoundNearby(ours, sdl.data(), x, y, Tolerance(c)) &&
                FoundNearby(sdl.data(), ours, x, y, Tolerance(c)))
                continue;
            if (wrong++ == 0) first = at;
        }
    }
    if (wrong == 0) return;
    std::fprintf(stderr, "check %s: %d of %d pixels differ (first at %d,%d: ours %06X, SDL %06X)\n", NAMES[c], wrong,
                 W * H, first % W, first / W, ours[first] & 0xFFFFFF, sdl[first] & 0xFFFFFF);
}

enum Side { OURS, SDL, MEMCPY };

void DrawSide(int side, int c) {
    switch (side) {
    case OURS: DrawOurs(c); break;
    case SDL: DrawSdl(c); break;
    default: CopyPlain(); break;
    }
}

// Nanoseconds per drawing, over a batch of count drawings.
double TimeBatch(int side, int c, int count) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; i++) {
        DrawSide(side, c);
        benchmark::ClobberMemory();
    }
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / count;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void SideBySide(benchmark::State& state) {
    Prepare();
    for (auto _ : state) {
        for (int c = 0; c < CASE_COUNT; c++) {
            CheckSamePixels(c);
            std::vector<int> sides = {OURS, SDL};
            if (c == FULL_SCREEN_IMAGE) sides.push_back(MEMCPY);
            // A batch size per side that fills about BATCH_NS, from a first try.
            int count[3] = {1, 1, 1};
            for (int side : sides) {
                double ns = std::max(TimeBatch(side, c, 3), 1.0);
                count[side] = std::max(1, (int)(BATCH_NS / ns));
            }
            std::vector<double> times[3];
            for (int rep = 0; rep < REPEATS; rep++) {
                // Turn the order round every batch, so neither side always
                // follows the other into the caches.
                for (size_t k = 0; k < sides.size(); k++) {
                    int side = sides[rep % 2 ? sides.size() - 1 - k : k];
                    times[side].push_back(TimeBatch(side, c, count[side]));
                }
            }
            double ours = Median(times[OURS]), sdl = Median(times[SDL]);
            std::printf("case %s ours_ns=%.0f sdl_ns=%.0f ratio=%.2f\n", NAMES[c], ours, sdl, sdl / ours);
            if (c == FULL_SCREEN_IMAGE) {
                double copy = Median(times[MEMCPY]);
                std::printf("case full_screen_memcpy ours_ns=%.0f memcpy_ns=%.0f ratio=%.2f\n", ours, copy,
                            copy / ours);
            }
            std::fflush(stdout);
        }
    }
}

void OursAlone(benchmark::State& state, int c) {
    Prepare();
    for (auto _ : state) {
        DrawOurs(c);
        benchmark::ClobberMemory();
    }
}

struct Registrar {
    Registrar() {
        for (int c = 0; c < CASE_COUNT; c++) {
            benchmark::RegisterBenchmark((std::string("draw/ours/") + NAMES[c]).c_str(), [c](benchmark::State& s) {
                OursAlone(s, c);
            })->Unit(benchmark::kMicrosecond);
        }
        benchmark::RegisterBenchmark("draw/side_by_side", SideBySide)->Iterations(1)->Unit(benchmark::kSecond);
    }
    ~Registrar() {
        if (!S.ready) return;
        for (Pictures& p : S.set) {
            SDL_DestroyTexture(p.blocks_tex);
            SDL_DestroyTexture(p.plain_tex);
            SDL_DestroyTexture(p.sprite_tex);
            SDL_DestroyTexture(p.background_tex);
        }
        SDL_DestroyRenderer(S.renderer);
        SDL_FreeSurface(S.target);
        ShutdownKit();
    }
};
Registrar Registered;

}  // namespace
