// Every fast drawing path against the plain per-pixel reference: the same
// draw, on the same busy picture, must leave exactly the same bytes, for
// random sprites (24-bit, and 8-bit drawn from their palette indices),
// positions, clips, blends, tints and mirrorings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "kit/kit_test_support.h"

namespace {

struct Rng {
    uint32_t state;
    uint32_t Next() {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    }
    int Range(int lo, int hi) { return lo + (int)(Next() % (uint32_t)(hi - lo + 1)); }
    bool Chance(int percent) { return Range(0, 99) < percent; }
};

enum DrawKind {
    DRAW_IMAGE,
    DRAW_IMAGE_MIRRORED,
    QUAD_UNSCALED,  // corners of a blit, either way round
    QUAD_SCALED,    // upright rectangle of any size, either way round
    QUAD_TURNED,    // any four corners
    BOX_FILLED,
    BOX_OUTLINE,
    LINE,
    TRIANGLE,
    DRAW_KIND_COUNT
};
const char* const KIND_NAMES[DRAW_KIND_COUNT] = {"image",       "mirrored image", "unscaled quad",
                                                 "scaled quad", "turned quad",    "filled box",
                                                 "box outline", "line",           "triangle"};

// One draw call with the state it runs under.
struct Draw {
    int kind;
    int blend, value;
    int tint_r, tint_g, tint_b;
    int clip[4];
    int image;  // index into the sprites
    int transparent;
    int p[8];  // corners, or the rectangle, line or triangle ends
    uint32_t colour;
};

class DrawPaths : public HeadlessKit {
protected:
    void SetUp() override {
        HeadlessKit::SetUp();
        path_at_start = KitGetDrawPath();
        Rng rng{7};
        // A busy background with every channel value, and sprites of widths
        // around the vector sizes with about a third of their pixels black.
        background = MakeImage(MakeBmp24(KIT_SCREEN_WIDTH, KIT_SCREEN_HEIGHT, [&](int x, int y) {
            return (uint32_t)((x + 3 * y) & 255) << 16 | (uint32_t)((x * y) & 255) << 8 | (rng.Next() & 255);
        }));
        const int sizes[][2] = {{1, 1}, {3, 2}, {7, 5}, {8, 8}, {9, 4}, {17, 13}, {33, 20}, {64, 64}, {70, 3}};
        for (const auto& size : sizes) {
            sprite_w.push_back(size[0]);
            sprite_h.push_back(size[1]);
            sprites.push_back(MakeImage(
                MakeBmp24(size[0], size[1], [&](int, int) { return rng.Chance(33) ? 0u : rng.Next() & 0xFFFFFF; })));
        }
        // Every pair of source and destination channel values meets somewhere.
        sprite_w.push_back(256);
        sprite_h.push_back(64);
        sprites.push_back(MakeImage(MakeBmp24(256, 64, [](int x, int y) {
            return (uint32_t)x << 16 | (uint32_t)(255 - x) << 8 | (uint32_t)((x + 4 * y) & 255);
        })));
        // An 8-bit twin of each, of the same size, drawn as a fighter's
        // pictures are: a figure in runs of one index (of any length, so whole
        // runs of eight fall anywhere) with black spots of index 200, on a
        // surround of index 0 (a third of the time inside the figure too).
        // The key is the colour after the palette: 0 is black in every other
        // twin's palette and a colour in the rest. Two indices share a colour.
        uint32_t palettes[2][256];
        for (auto& palette : palettes) {
            for (uint32_t& c : palette) c = rng.Next() & 0xFFFFFF;
            palette[200] = 0;
            palette[17] = palette[18];
        }
        palettes[0][0] = 0;
        palettes[1][0] = 0x405060;
        for (size_t i = 0, n = sprites.size(); i < n; i++) {
            const int w = sprite_w[i], h = sprite_h[i];
            uint8_t run = 0;
            sprite_w.push_back(w);
            sprite_h.push_back(h);
            sprites.push_back(MakeImage(MakeBmp8(w, h, palettes[i % 2], [&](int x, int y) {
                const int dx = 2 * x + 1 - w, dy = 2 * y + 1 - h;
                if (4 * (dx * dx * h * h + dy * dy * w * w) > 3 * w * w * h * h) return (uint8_t)0;
                if (x == 0 || rng.Chance(12)) run = (uint8_t)(rng.Chance(33) ? 0 : rng.Range(1, 255));
                return rng.Chance(8) ? (uint8_t)200 : run;
            })));
        }
        eight_bit_twin = (int)sprites.size() / 2;
    }
    void TearDown() override {
        KitSetDrawPath(path_at_start);
        HeadlessKit::TearDown();
    }

    Draw RandomDraw(Rng* rng, int kind, int blend, bool tint, int transparent) {
        Draw d{};
        d.kind = kind;
        d.blend = blend;
        d.value = rng->Chance(20) ? (rng->Chance(50) ? 0 : 255) : rng->Range(0, 255);
        d.tint_r = d.tint_g = d.tint_b = 255;
        if (tint) {
            d.tint_r = rng->Range(0, 255);
            d.tint_g = rng->Chance(30) ? 255 : rng->Range(0, 255);
            d.tint_b = rng->Chance(30) ? 0 : rng->Range(0, 255);
        }
        if (rng->Chance(50)) {
            d.clip[0] = 0, d.clip[1] = 0, d.clip[2] = KIT_SCREEN_WIDTH - 1, d.clip[3] = KIT_SCREEN_HEIGHT - 1;
        } else {
            d.clip[0] = rng->Range(0, 300), d.clip[1] = rng->Range(0, 200);
            d.clip[2] = d.clip[0] + rng->Range(0, 340), d.clip[3] = d.clip[1] + rng->Range(0, 280);
        }
        d.image = rng->Range(0, eight_bit_twin - 1);
        d.transparent = transparent;
        d.colour = rng->Next() & 0xFFFFFF;
        const int w = sprite_w[d.image], h = sprite_h[d.image];
        // Positions reach past every edge of the screen.
        const int x = rng->Range(-80, KIT_SCREEN_WIDTH + 10), y = rng->Range(-80, KIT_SCREEN_HEIGHT + 10);
        switch (kind) {
        case QUAD_UNSCALED:
        case QUAD_SCALED: {
            // Scaled quads are often within a pixel of the image's size on one side.
            int qw = rng->Chance(40) ? std::max(1, w + rng->Range(-1, 1)) : rng->Range(1, 3 * w + 20);
            int qh = rng->Chance(40) ? std::max(1, h + rng->Range(-1, 1)) : rng->Range(1, 3 * h + 20);
            if (kind == QUAD_UNSCALED) qw = w, qh = h;
            const bool mirrored = rng->Chance(50);
            const int left = mirrored ? x + qw : x, right = mirrored ? x : x + qw;
            const int corners[8] = {left, y, right, y, right, y + qh, left, y + qh};
            for (int i = 0; i < 8; i++) d.p[i] = corners[i];
            break;
        }
        case QUAD_TURNED: {
            const double angle = rng->Range(0, 359) * 3.14159265358979 / 180;
            const double sx = rng->Range(20, 300) / 100.0, sy = rng->Range(20, 300) / 100.0;
            const double cx[4] = {-w / 2.0, w / 2.0, w / 2.0, -w / 2.0}, cy[4] = {-h / 2.0, -h / 2.0, h / 2.0, h / 2.0};
            for (int i = 0; i < 4; i++) {
                d.p[2 * i] = x + (int)std::lround(sx * cx[i] * std::cos(angle) - sy * cy[i] * std::sin(angle));
                d.p[2 * i + 1] = y + (int)std::lround(sx * cx[i] * std::sin(angle) + sy * cy[i] * std::cos(angle));
            }
            break;
        }
        default:
            for (int i = 0; i < 8; i += 2) {
                d.p[i] = rng->Range(-100, KIT_SCREEN_WIDTH + 100);
                d.p[i + 1] = rng->Range(-100, KIT_SCREEN_HEIGHT + 100);
            }
            if (kind == DRAW_IMAGE || kind == DRAW_IMAGE_MIRRORED) d.p[0] = x, d.p[1] = y;
            // Long lines far outside the screen cross it only in part.
            if (kind == LINE && rng->Chance(20)) d.p[2] = rng->Range(-3000000, 3000000);
            // Slopes of 1/2 round half way at every step of the short axis,
            // so the run inside the clip ends on a rounding tie.
            if (kind == LINE && rng->Chance(40)) {
                const int run = rng->Range(50, 400), sx = rng->Chance(50) ? 1 : -1, sy = rng->Chance(50) ? 1 : -1;
                const bool steep = rng->Chance(50);
                d.p[0] = (d.clip[0] + d.clip[2]) / 2, d.p[1] = (d.clip[1] + d.clip[3]) / 2;
                d.p[2] = d.p[0] + sx * (steep ? run / 2 : run), d.p[3] = d.p[1] + sy * (steep ? run : run / 2);
            }
            break;
        }
        return d;
    }

    // Draws d on the current path over the background.
    void Run(const Draw& d) {
        SetClipRect(0, 0, KIT_SCREEN_WIDTH - 1, KIT_SCREEN_HEIGHT - 1);
        SetBlend(KIT_BLEND_NONE, 255);
        SetTint(255, 255, 255);
        DrawImage(0, 0, background, 0);
        SetClipRect(d.clip[0], d.clip[1], d.clip[2], d.clip[3]);
        SetBlend(d.blend, d.value);
        SetTint(d.tint_r, d.tint_g, d.tint_b);
        const int image = sprites[d.image];
        const int* p = d.p;
        switch (d.kind) {
        case DRAW_IMAGE: DrawImage(p[0], p[1], image, d.transparent); break;
        case DRAW_IMAGE_MIRRORED: DrawImageMirrored(p[0], p[1], image, d.transparent); break;
        case QUAD_UNSCALED:
        case QUAD_SCALED:
        case QUAD_TURNED: DrawImageWarped(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], image, d.transparent); break;
        case BOX_FILLED:
        case BOX_OUTLINE: DrawRect(p[0], p[1], p[2], p[3], d.colour, d.kind == BOX_FILLED); break;
        case LINE: DrawLineSegment(p[0], p[1], p[2], p[3], d.colour, 1); break;
        case TRIANGLE: DrawTriangleShape(p[0], p[1], p[2], p[3], p[4], p[5], d.colour, 1); break;
        }
    }

    // The fast paths this processor has.
    static std::vector<int> FastPaths() {
        std::vector<int> paths = {KIT_DRAW_PORTABLE};
        if (__builtin_cpu_supports("avx2")) paths.push_back(KIT_DRAW_AVX2);
        return paths;
    }

    // Runs draw over the background on the reference path and on every fast
    // path; the first pixel that differs, or -1.
    int FirstDifference(const std::function<void()>& draw, int* path_wrong) {
        auto run = [&](int path) {
            // The background is a plain copy on a fast path (the same on all of them).
            EXPECT_EQ(KitSetDrawPath(KIT_DRAW_PORTABLE), 0);
            SetClipRect(0, 0, KIT_SCREEN_WIDTH - 1, KIT_SCREEN_HEIGHT - 1);
            SetBlend(KIT_BLEND_NONE, 255);
            SetTint(255, 255, 255);
            DrawImage(0, 0, background, 0);
            EXPECT_EQ(KitSetDrawPath(path), 0);
            draw();
        };
        run(KIT_DRAW_REFERENCE);
        const std::vector<uint32_t> want = Snapshot();
        for (int path : FastPaths()) {
            run(path);
            const uint32_t* got = KitBackBuffer();
            if (std::memcmp(got, want.data(), want.size() * sizeof(uint32_t)) == 0) continue;
            for (size_t i = 0; i < want.size(); i++) {
                if (got[i] == want[i]) continue;
                *path_wrong = path;
                return (int)i;
            }
        }
        return -1;
    }

    int path_at_start = KIT_DRAW_REFERENCE;
    int background = -1;
    // The 24-bit sprites, then their 8-bit twins: sprite i's is i + eight_bit_twin.
    std::vector<int> sprites, sprite_w, sprite_h;
    int eight_bit_twin = 0;
};

TEST_F(DrawPaths, EveryPathDrawsTheReferencePixels) {
    if (FastPaths().size() == 1) std::printf("no AVX2 on this processor: only the portable path is compared\n");
    Rng rng{2024};
    for (int kind = 0; kind < DRAW_KIND_COUNT; kind++) {
        for (int blend : {KIT_BLEND_NONE, KIT_BLEND_ALPHA, KIT_BLEND_ADD}) {
            for (int tint = 0; tint < 2; tint++) {
                for (int transparent = 0; transparent < 2; transparent++) {
                    for (int repeat = 0; repeat < 3; repeat++) {
                        const Draw drawn = RandomDraw(&rng, kind, blend, tint, transparent);
                        // A picture's draw is made again from its 8-bit twin.
                        for (int depth : {24, 8}) {
                            if (depth == 8 && kind > QUAD_TURNED) continue;
                            Draw d = drawn;
                            if (depth == 8) d.image += eight_bit_twin;
                            int path = -1;
                            const int first_wrong = FirstDifference([&] { Run(d); }, &path);
                            ASSERT_EQ(first_wrong, -1)
                                << KIND_NAMES[kind] << " of a " << depth << "-bit picture on path " << path
                                << ", blend " << blend << " " << d.value << ", tint " << d.tint_r << " " << d.tint_g
                                << " " << d.tint_b << ", transparent " << transparent << ", image " << d.image
                                << ", points " << d.p[0] << " " << d.p[1] << " " << d.p[2] << " " << d.p[3] << " "
                                << d.p[4] << " " << d.p[5] << " " << d.p[6] << " " << d.p[7] << ", clip " << d.clip[0]
                                << " " << d.clip[1] << " " << d.clip[2] << " " << d.clip[3] << ": pixel "
                                << first_wrong % KIT_SCREEN_WIDTH << "," << first_wrong / KIT_SCREEN_WIDTH;
                        }
                    }
                }
            }
        }
    }
}

// Upright rectangles take a path of their own (no triangle set-up, rows of
// texels sampled once, one-colour pictures as solid blocks): the cases a
// super move's background and the effects draw, and the edges around them.
TEST_F(DrawPaths, UprightRectanglesDrawTheReferencePixels) {
    // A noisy picture as the backgrounds' plate, one-colour pictures of odd
    // sizes, a black one (keyed, it draws nothing), and a picture with black
    // holes; and 8-bit ones, whose one colour or black may come from more
    // than one palette index.
    Rng rng{99};
    uint32_t palette[256];
    for (uint32_t& c : palette) c = 0x303030u + (rng.Next() & 0x7F7F7F);
    palette[0] = palette[7] = 0;
    palette[5] = palette[9] = 0xC08040u;
    struct Picture {
        const char* name;
        int image;
    };
    const Picture pictures[] = {
        {"noisy 64x64", MakeImage(MakeBmp24(64, 64, [&](int, int) { return 0x303030u + (rng.Next() & 0x7F7F7F); }))},
        {"one colour 64x64", MakeImage(MakeBmp24(64, 64, [](int, int) { return 0xC08040u; }))},
        {"one colour 7x3", MakeImage(MakeBmp24(7, 3, [](int, int) { return 0x2050F0u; }))},
        {"black 5x5", MakeImage(MakeBmp24(5, 5, [](int, int) { return 0u; }))},
        {"holes 33x17", MakeImage(MakeBmp24(33, 17, [&](int, int) { return rng.Chance(40) ? 0u : rng.Next() & 0xFFFFFF; }))},
        {"one row 9x1", MakeImage(MakeBmp24(9, 1, [](int x, int) { return 0x010203u * (uint32_t)(x + 1); }))},
        {"8-bit noisy 64x64",
         MakeImage(MakeBmp8(64, 64, palette, [&](int, int) { return (uint8_t)rng.Range(10, 255); }))},
        {"8-bit one colour of two indices 64x64",
         MakeImage(MakeBmp8(64, 64, palette, [](int x, int y) { return (uint8_t)((x + y) % 2 ? 5 : 9); }))},
        {"8-bit black of two indices 5x5",
         MakeImage(MakeBmp8(5, 5, palette, [](int x, int) { return (uint8_t)(x % 2 ? 0 : 7); }))},
        {"8-bit holes 33x17",
         MakeImage(MakeBmp8(
             33, 17, palette,
             [&](int, int) { return (uint8_t)(rng.Chance(40) ? (rng.Chance(50) ? 0 : 7) : rng.Range(10, 255)); }))},
    };
    // Rectangles as the kit's corners: left, top, right, bottom of corner 1
    // and corner 3; right < left is mirrored, bottom < top upside down.
    struct Rect {
        const char* name;
        int x1, y1, x3, y3;
    };
    const Rect rects[] = {
        {"stripe 8x480", 320, 0, 328, 480},
        {"first stripe", 0, 0, 8, 480},
        {"last stripe mirrored", 640, 0, 632, 480},
        {"band 640x6", 0, 102, 640, 108},
        {"streak 801x21 from the left", -380, 200, 421, 221},
        {"streak 801x21 to the right", 500, 30, 1301, 51},
        {"whole screen", 0, 0, 640, 480},
        {"larger than the screen", -37, -91, 700, 533},
        {"upside down", 40, 300, 140, 200},
        {"mirrored upside down", 260, 460, 180, 380},
        {"one pixel", 17, 23, 18, 24},
        {"one column", 600, -5, 601, 485},
        {"one row mirrored", 700, 479, -60, 480},
        {"third of the size", 100, 100, 121, 105},
        {"odd scale 2.5", 3, 7, 85, 49},
        {"odd scale 7.5 over the left edge", -200, 11, 280, 131},
        {"over the bottom right corner", 590, 440, 690, 520},
        {"outside on the left", -100, 10, -1, 50},
        {"outside below", 10, 480, 50, 600},
        {"far beyond the walking range", -200000000, -3, 200000000, 33},
    };
    struct Pipe {
        int blend, value, tint_r, tint_g, tint_b;
    };
    const Pipe pipes[] = {
        {KIT_BLEND_NONE, 255, 255, 255, 255}, {KIT_BLEND_NONE, 255, 30, 200, 255}, {KIT_BLEND_ALPHA, 192, 0, 0, 255},
        {KIT_BLEND_ALPHA, 0, 255, 255, 255},  {KIT_BLEND_ALPHA, 255, 90, 10, 0},   {KIT_BLEND_ADD, 128, 128, 128, 0},
        {KIT_BLEND_ADD, 255, 255, 255, 255},  {KIT_BLEND_ADD, 0, 255, 0, 255},     {KIT_BLEND_ALPHA, 128, 0, 0, 0},
        {KIT_BLEND_NONE, 255, 0, 0, 0},  // tinted black
    };
    const int clips[][4] = {{0, 0, KIT_SCREEN_WIDTH - 1, KIT_SCREEN_HEIGHT - 1}, {5, 3, 322, 101}, {321, 0, 321, 479}};
    // Every picture on every rectangle under half the pipes in turn, keyed
    // or not and clipped in turn.
    for (size_t picture_index = 0; picture_index < std::size(pictures); picture_index++) {
        const Picture& picture = pictures[picture_index];
        for (size_t rect = 0; rect < std::size(rects); rect++) {
            for (size_t k = 0; k < std::size(pipes) / 2; k++) {
                const size_t pipe = (2 * k + rect + picture_index) % std::size(pipes);
                const Rect& r = rects[rect];
                const Pipe& p = pipes[pipe];
                const int keyed = (int)(pipe + rect) % 2;
                const int* clip = clips[(pipe + rect) % std::size(clips)];
                int path = -1;
                const int wrong = FirstDifference(
                    [&] {
                        SetClipRect(clip[0], clip[1], clip[2], clip[3]);
                        SetBlend(p.blend, p.value);
                        SetTint(p.tint_r, p.tint_g, p.tint_b);
                        DrawImageWarped(r.x1, r.y1, r.x3, r.y1, r.x3, r.y3, r.x1, r.y3, picture.image, keyed);
                    },
                    &path);
                ASSERT_EQ(wrong, -1) << picture.name << " on " << r.name << ", pipe " << pipe << ", keyed " << keyed
                                     << ", clip " << clip[0] << " " << clip[1] << ": path " << path << " differs at "
                                     << wrong % KIT_SCREEN_WIDTH << "," << wrong / KIT_SCREEN_WIDTH;
            }
        }
    }
}

// A rectangle of a shape drawn before takes the texels kept from then: a
// whole background of stripes and bands, streaks through it, in a run of
// draws, with three pictures of one size (one of them 8-bit), mirrored and
// upside-down shapes of one size, shapes cut by the screen's edges or the
// clip by different amounts, more shapes in turn than are kept, and
// pictures tinted black.
TEST_F(DrawPaths, RectanglesOfAShapeDrawnAgainDrawTheReferencePixels) {
    Rng rng{31};
    const int plate = MakeImage(MakeBmp24(64, 64, [&](int, int) { return 0x202020u + (rng.Next() & 0xDFDFDF); }));
    const int other =
        MakeImage(MakeBmp24(64, 64, [&](int, int) { return rng.Chance(20) ? 0u : rng.Next() & 0xFFFFFF; }));
    const int spot = MakeImage(MakeBmp24(33, 31, [&](int x, int y) { return (uint32_t)(x * 7 + y * 3) * 0x010101u; }));
    uint32_t palette[256];
    for (uint32_t& c : palette) c = 0x202020u + (rng.Next() & 0xDFDFDF);
    palette[0] = 0;
    const int eight = MakeImage(MakeBmp8(64, 64, palette, [&](int, int) { return (uint8_t)(rng.Next() & 255); }));
    int path = -1;
    const int wrong = FirstDifference(
        [&] {
            Rng draws{77};
            for (int round = 0; round < 3; round++) {
                for (int i = 0; i < 80; i++) {
                    // Now and then a clip that cuts a stripe, or none.
                    if (i % 9 == 4) SetClipRect(draws.Range(0, 639), draws.Range(0, 200), 639, draws.Range(250, 479));
                    else SetClipRect(0, 0, KIT_SCREEN_WIDTH - 1, KIT_SCREEN_HEIGHT - 1);
                    SetBlend(KIT_BLEND_ALPHA, 192);
                    SetTint(0, 0, 20 + 3 * i);
                    const int image = i % 7 == 3 ? other : (i % 7 == 5 ? eight : plate);
                    const int left = round == 1 ? 636 - 8 * i : 8 * i - 3;  // over either edge at the ends
                    if (round == 2 && i % 2)
                        DrawImageWarped(left + 8, 0, left, 0, left, 480, left + 8, 480, image, i % 3 == 0);
                    else if (round == 2 && i % 5 == 1)
                        DrawImageWarped(left, 480, left + 8, 480, left + 8, 0, left, 0, image, 1);
                    else DrawImageWarped(left, 0, left + 8, 0, left + 8, 480, left, 480, image, 1);
                }
                SetClipRect(0, 0, KIT_SCREEN_WIDTH - 1, KIT_SCREEN_HEIGHT - 1);
                for (int i = 0; i < 80; i++) {
                    SetBlend(KIT_BLEND_ALPHA, 192);
                    SetTint(0, 10 + i, 0);
                    const int top = 6 * i - round;
                    DrawImageWarped(0, top, 640, top, 640, top + 6, 0, top + 6, plate, 1);
                }
                for (int i = 0; i < 20; i++) {
                    const int x = draws.Range(-400, 1040), y = draws.Range(0, 479);
                    SetBlend(KIT_BLEND_ADD, 128);
                    SetTint(0, 0, 255);
                    DrawImageWarped(x - 400, y - 10, x + 401, y - 10, x + 401, y + 11, x - 400, y + 11, spot, 1);
                    SetTint(255, 255, 255);
                    DrawImageWarped(x - 250, y - 5, x + 251, y - 5, x + 251, y + 6, x - 250, y + 6, spot, 1);
                    const int k = draws.Range(0, 11);
                    DrawImageWarped(x + k - 6, 0, x + 6 - k, 0, x + 6 - k, 479, x + k - 6, 479, plate, 1);
                }
                // Darkened whole, and a band tinted black of a picture with black pixels.
                SetBlend(KIT_BLEND_ALPHA, 128);
                SetTint(0, 0, 0);
                DrawImageWarped(0, 0, 640, 0, 640, 480, 0, 480, plate, 1);
                DrawImageWarped(0, 80, 640, 80, 640, 300, 0, 300, other, round % 2);
            }
        },
        &path);
    ASSERT_EQ(wrong, -1) << "path " << path << " differs at " << wrong % KIT_SCREEN_WIDTH << ","
                         << wrong / KIT_SCREEN_WIDTH;
}

// A keyed picture drawn first on a cleared screen (the stage) is copied
// whole; after anything else was drawn, its black pixels must leave that.
TEST_F(DrawPaths, KeyedPicturesOverAClearedScreenDrawTheReferencePixels) {
    Rng rng{5};
    const int stage = MakeImage(MakeBmp24(700, 500, [&](int x, int y) {
        return (x / 9 + y / 7) % 5 == 0 ? 0u : (uint32_t)(x & 255) << 16 | (uint32_t)(y & 255) << 8 | (rng.Next() & 255);
    }));
    // The game's stages are 8-bit: one with black at two indices.
    uint32_t palette[256];
    for (uint32_t& c : palette) c = rng.Next() & 0xFFFFFF;
    palette[0] = palette[99] = 0;
    const int stage8 = MakeImage(MakeBmp8(700, 500, palette, [](int x, int y) {
        return (uint8_t)((x / 9 + y / 7) % 5 == 0 ? (x % 2 ? 0 : 99) : 1 + (x + 3 * y) % 255);
    }));
    // What may be drawn between the clear and the picture.
    const std::function<void()> before[] = {
        [] {},
        [] { ClearDrawTarget(); },
        [] { DrawRect(100, 100, 300, 200, 0x4080C0, 1); },
        [] { DrawLineSegment(0, 0, 639, 479, 0xFFFFFF, 1); },
        [] { DrawTriangleShape(10, 10, 600, 40, 300, 470, 0x00FF00, 1); },
        [&] { DrawImage(-30, -20, sprites[7], 1); },
        [&] { DrawImageWarped(50, 60, 250, 60, 250, 400, 50, 400, sprites[5], 0); },
        [] { DrawTextAt(20, 20, "ROUND 1", 0xFFFF00, 0x000080); },
        [] { ClearDrawTarget(); DrawRect(0, 0, 640, 480, 0x102030, 1); ClearDrawTarget(); },
    };
    for (int picture : {stage, stage8}) {
        for (size_t b = 0; b < std::size(before); b++) {
            for (int mirrored = 0; mirrored < 2; mirrored++) {
                for (int blend : {KIT_BLEND_NONE, KIT_BLEND_ALPHA, KIT_BLEND_ADD}) {
                    int path = -1;
                    const int wrong = FirstDifference(
                        [&] {
                            ClearDrawTarget();
                            before[b]();
                            SetBlend(blend, 160);
                            if (blend == KIT_BLEND_ADD) SetTint(200, 255, 90);
                            if (mirrored) DrawImageMirrored(-31, -7, picture, 1);
                            else DrawImageWarped(-31, -7, 669, -7, 669, 493, -31, 493, picture, 1);
                        },
                        &path);
                    ASSERT_EQ(wrong, -1) << (picture == stage ? "24-bit" : "8-bit") << " stage, drawn before " << b
                                         << ", mirrored " << mirrored << ", blend " << blend << ": path " << path
                                         << " differs at " << wrong % KIT_SCREEN_WIDTH << ","
                                         << wrong / KIT_SCREEN_WIDTH;
                }
            }
        }
    }
}

TEST_F(DrawPaths, PathsAreChosenOnlyWhenTheProcessorHasThem) {
    EXPECT_EQ(KitSetDrawPath(KIT_DRAW_REFERENCE), 0);
    EXPECT_EQ(KitGetDrawPath(), KIT_DRAW_REFERENCE);
    EXPECT_EQ(KitSetDrawPath(7), -1);
    EXPECT_EQ(KitGetDrawPath(), KIT_DRAW_REFERENCE);
    EXPECT_EQ(KitSetDrawPath(KIT_DRAW_PORTABLE), 0);
    const bool avx2 = __builtin_cpu_supports("avx2");
    EXPECT_EQ(KitSetDrawPath(KIT_DRAW_AVX2), avx2 ? 0 : -1);
    EXPECT_EQ(KitGetDrawPath(), avx2 ? KIT_DRAW_AVX2 : KIT_DRAW_PORTABLE);
    // The kit starts on the fastest path there is.
    EXPECT_EQ(path_at_start, avx2 ? KIT_DRAW_AVX2 : KIT_DRAW_PORTABLE);
}

}  // namespace
