// The kit's drawing primitives against SDL2's own software renderer doing
// the same work on a 640x480 surface in the same run. Each primitive runs as
// "ours/<name>" and "sdl/<name>"; the SDL line carries the ratio of its time
// to ours, and a table of all ratios is printed when the program ends.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "shell/draw.h"

namespace {

enum Primitive {
    FULL_SCREEN_IMAGE,
    SPRITES_2X_MIRRORED,
    ROTATED_QUADS,
    ALPHA_BOXES,
    ADD_BOXES,
    ALPHA_SPRITES,
    ADD_SPRITES,
    LINES,
    PRIMITIVE_COUNT
};
const char* const NAMES[PRIMITIVE_COUNT] = {
    "full_screen_image", "64_sprites_2x_mirrored", "32_rotated_quads", "64_alpha_boxes",
    "64_add_boxes",      "64_alpha_sprites",       "64_add_sprites",   "256_lines"};

constexpr int SPRITE = 64;

uint32_t BackgroundColour(int x, int y) { return (uint32_t)(x & 255) << 16 | (uint32_t)(y & 255) << 8 | 0x40; }

// A disc on black, so the colour key matters.
uint32_t SpriteColour(int x, int y) {
    int dx = x - SPRITE / 2, dy = y - SPRITE / 2;
    if (dx * dx + dy * dy > (SPRITE / 2 - 2) * (SPRITE / 2 - 2)) return 0;
    return 0x203040u + (uint32_t)(x * 3) * 0x10000u + (uint32_t)(y * 3);
}

std::vector<uint8_t> Bmp24(int w, int h, uint32_t (*colour)(int, int)) {
    int stride = ((w * 24 + 31) / 32) * 4;
    std::vector<uint8_t> f(54 + (size_t)stride * h, 0);
    auto le32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; i++) f[at + i] = (uint8_t)(v >> (8 * i));
    };
    f[0] = 'B';
    f[1] = 'M';
    le32(2, (uint32_t)f.size());
    le32(10, 54);
    le32(14, 40);
    le32(18, (uint32_t)w);
    le32(22, (uint32_t)h);
    f[26] = 1;
    f[28] = 24;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            uint32_t c = colour(x, y);
            size_t at = 54 + (size_t)(h - 1 - y) * stride + 3 * x;
            f[at] = (uint8_t)c;
            f[at + 1] = (uint8_t)(c >> 8);
            f[at + 2] = (uint8_t)(c >> 16);
        }
    return f;
}

struct Quad {
    float x[4], y[4];
};

struct Scene {
    bool ready = false;
    int background = -1, sprite = -1;
    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* background_tex = nullptr;
    SDL_Texture* sprite_tex = nullptr;
    int sprite_x[64], sprite_y[64];
    Quad quads[32];
    int line[256][4];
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
    std::vector<uint8_t> bg = Bmp24(640, 480, BackgroundColour);
    std::vector<uint8_t> sp = Bmp24(SPRITE, SPRITE, SpriteColour);
    S.background = CreateImageFromMemory(bg.data(), (int)bg.size(), nullptr, 0, 1, 0);
    S.sprite = CreateImageFromMemory(sp.data(), (int)sp.size(), nullptr, 0, 1, 0);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    S.target = SDL_CreateRGBSurfaceWithFormat(0, 640, 480, 32, SDL_PIXELFORMAT_RGB888);
    S.renderer = SDL_CreateSoftwareRenderer(S.target);
    S.background_tex = TextureOf(BackgroundColour, 640, 480, false);
    S.sprite_tex = TextureOf(SpriteColour, SPRITE, SPRITE, true);
    uint32_t seed = 12345;
    auto next = [&](int range) {
        seed = seed * 1103515245u + 12345u;
        return (int)((seed >> 8) % (uint32_t)range);
    };
    for (int i = 0; i < 64; i++) {
        S.sprite_x[i] = (i % 8) * 80 - 20;
        S.sprite_y[i] = (i / 8) * 60 - 20;
    }
    for (int i = 0; i < 32; i++) {
        QuadPoint q[4] = {{-64, -64, 0}, {64, -64, 0}, {64, 64, 0}, {-64, 64, 0}};
        RotateQuadZ(q, 11 * i + 7);
        int cx = (i % 8) * 80 + 40, cy = (i / 8) * 120 + 60;
        for (int k = 0; k < 4; k++) {
            S.quads[i].x[k] = (float)(cx + q[k].x);
            S.quads[i].y[k] = (float)(cy + q[k].y);
        }
    }
    for (auto& l : S.line) {
        l[0] = next(640);
        l[1] = next(480);
        l[2] = next(640);
        l[3] = next(480);
    }
}

void DrawOurs(int primitive) {
    switch (primitive) {
    case FULL_SCREEN_IMAGE:
        SetBlend(KIT_BLEND_NONE, 255);
        DrawImage(0, 0, S.background, 0);
        break;
    case SPRITES_2X_MIRRORED:
        SetBlend(KIT_BLEND_NONE, 255);
        for (int i = 0; i < 64; i++) {
            int x = S.sprite_x[i], y = S.sprite_y[i], e = x + 2 * SPRITE - 1, b = y + 2 * SPRITE - 1;
            if (i & 1) DrawQuadImage(e, y, x, y, x, b, e, b, S.sprite, 1);
            else DrawQuadImage(x, y, e, y, e, b, x, b, S.sprite, 1);
        }
        break;
    case ROTATED_QUADS:
        SetBlend(KIT_BLEND_NONE, 255);
        for (const Quad& q : S.quads) {
            DrawImageWarped((int)q.x[0], (int)q.y[0], (int)q.x[1], (int)q.y[1], (int)q.x[2], (int)q.y[2], (int)q.x[3],
                            (int)q.y[3], S.sprite, 1);
        }
        break;
    case ALPHA_BOXES:
    case ADD_BOXES:
        SetBlend(primitive == ALPHA_BOXES ? KIT_BLEND_ALPHA : KIT_BLEND_ADD, 128);
        for (int i = 0; i < 64; i++)
            DrawRect(S.sprite_x[i], S.sprite_y[i], S.sprite_x[i] + 100, S.sprite_y[i] + 80, 0x806040, 1);
        break;
    case ALPHA_SPRITES:
    case ADD_SPRITES:
        SetBlend(primitive == ALPHA_SPRITES ? KIT_BLEND_ALPHA : KIT_BLEND_ADD, 128);
        for (int i = 0; i < 64; i++) DrawImage(S.sprite_x[i], S.sprite_y[i], S.sprite, 1);
        break;
    case LINES:
        SetBlend(KIT_BLEND_NONE, 255);
        for (const auto& l : S.line) DrawLineSegment(l[0], l[1], l[2], l[3], 0xFFFF00, 1);
        break;
    }
    SetBlend(KIT_BLEND_NONE, 255);
}

void DrawSdl(int primitive) {
    SDL_Renderer* r = S.renderer;
    switch (primitive) {
    case FULL_SCREEN_IMAGE:
        SDL_SetTextureBlendMode(S.background_tex, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(r, S.background_tex, nullptr, nullptr);
        break;
    case SPRITES_2X_MIRRORED:
        SDL_SetTextureBlendMode(S.sprite_tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureAlphaMod(S.sprite_tex, 255);
        for (int i = 0; i < 64; i++) {
            SDL_Rect d = {S.sprite_x[i], S.sprite_y[i], 2 * SPRITE, 2 * SPRITE};
            SDL_RenderCopyEx(r, S.sprite_tex, nullptr, &d, 0, nullptr, (i & 1) ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        }
        break;
    case ROTATED_QUADS: {
        SDL_SetTextureBlendMode(S.sprite_tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureAlphaMod(S.sprite_tex, 255);
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        const float u[4] = {0, 1, 1, 0}, v[4] = {0, 0, 1, 1};
        for (const Quad& q : S.quads) {
            SDL_Vertex vert[4];
            for (int k = 0; k < 4; k++) {
                vert[k].position = {q.x[k], q.y[k]};
                vert[k].color = {255, 255, 255, 255};
                vert[k].tex_coord = {u[k], v[k]};
            }
            SDL_RenderGeometry(r, S.sprite_tex, vert, 4, indices, 6);
        }
        break;
    }
    case ALPHA_BOXES:
    case ADD_BOXES:
        SDL_SetRenderDrawBlendMode(r, primitive == ALPHA_BOXES ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_ADD);
        SDL_SetRenderDrawColor(r, 0x80, 0x60, 0x40, 128);
        for (int i = 0; i < 64; i++) {
            SDL_Rect d = {S.sprite_x[i], S.sprite_y[i], 100, 80};
            SDL_RenderFillRect(r, &d);
        }
        break;
    case ALPHA_SPRITES:
    case ADD_SPRITES:
        SDL_SetTextureBlendMode(S.sprite_tex, primitive == ALPHA_SPRITES ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_ADD);
        SDL_SetTextureAlphaMod(S.sprite_tex, 128);
        for (int i = 0; i < 64; i++) {
            SDL_Rect d = {S.sprite_x[i], S.sprite_y[i], SPRITE, SPRITE};
            SDL_RenderCopy(r, S.sprite_tex, nullptr, &d);
        }
        break;
    case LINES:
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, 255, 255, 0, 255);
        for (const auto& l : S.line) SDL_RenderDrawLine(r, l[0], l[1], l[2], l[3]);
        break;
    }
    // The software renderer queues its commands; flushing makes it draw now.
    SDL_RenderFlush(r);
}

std::map<int, double> OursNs, SdlNs;

void Run(benchmark::State& state, int primitive, bool sdl) {
    Prepare();
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        if (sdl) DrawSdl(primitive);
        else DrawOurs(primitive);
        benchmark::ClobberMemory();
    }
    double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
                (double)std::max<int64_t>(state.iterations(), 1);
    (sdl ? SdlNs : OursNs)[primitive] = ns;
    if (sdl && OursNs.count(primitive)) state.counters["sdl_over_ours"] = ns / OursNs[primitive];
}

struct Registrar {
    Registrar() {
        for (int p = 0; p < PRIMITIVE_COUNT; p++) {
            benchmark::RegisterBenchmark((std::string("draw/ours/") + NAMES[p]).c_str(), [p](benchmark::State& s) {
                Run(s, p, false);
            })->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark((std::string("draw/sdl/") + NAMES[p]).c_str(), [p](benchmark::State& s) {
                Run(s, p, true);
            })->Unit(benchmark::kMicrosecond);
        }
    }
    ~Registrar() {
        if (S.ready) {
            SDL_DestroyTexture(S.sprite_tex);
            SDL_DestroyTexture(S.background_tex);
            SDL_DestroyRenderer(S.renderer);
            SDL_FreeSurface(S.target);
            ShutdownKit();
        }
        if (SdlNs.empty()) return;
        std::printf("\n%-26s %12s %12s %10s\n", "primitive", "ours (us)", "SDL (us)", "SDL/ours");
        for (int p = 0; p < PRIMITIVE_COUNT; p++) {
            if (!OursNs.count(p) || !SdlNs.count(p)) continue;
            std::printf("%-26s %12.1f %12.1f %10.2f\n", NAMES[p], OursNs[p] / 1000, SdlNs[p] / 1000,
                        SdlNs[p] / OursNs[p]);
        }
    }
};
Registrar Registered;

}  // namespace
