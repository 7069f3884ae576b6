// The placeholder files a battle reads. Every picture carries a readable label
// (its index and role) on flat colours; every fighter picture is a figure
// placed by the game's own sprite geometry, so pictures and geometry agree.
// All 8-bit pictures share one palette layout; a fighter's own colours come
// from the rows of its palette file, one row per colour variant.
#include "tools/placeholder/battle_data.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

#include "battle/battle_load.h"
#include "battle/battle_sound.h"
#include "battle/draw_world.h"
#include "battle/hud.h"
#include "battle/services.h"
#include "fighters/roster.h"
#include "shell/archive_format.h"
#include "shell/archive_write.h"
#include "shell/draw.h"
#include "tools/placeholder/placeholder_files.h"

namespace {

// ---- palette layout ----

enum PaletteIndex : uint8_t {
    C_CLEAR = 0,  // black: the kit does not draw it
    C_INK = 1,
    C_WHITE = 2,
    C_GREY = 3,
    C_PLATE = 4,  // behind the labels
    C_RED = 5,
    C_GREEN = 6,
    C_BLUE = 7,
    C_YELLOW = 8,
    C_CYAN = 9,
    C_FLOOR = 12,
    C_FLOOR_LINE = 13,
    C_BODY = 16,  // the fighter colours: per fighter and colour variant
    C_BODY_SHADE = 17,
    C_TRIM = 18,
    C_SKIN = 19,
    C_SKY_FIRST = 32,  // 64 steps of the stage sky
    C_SKY_STEPS = 64,
    C_FIGHTER_FIRST = 100,  // + fighter id: each fighter's own colour, for portraits
};

constexpr int PALETTE_VARIANTS = 4;  // a fighter's colour variants

struct Rgb {
    double r, g, b;
};

Rgb FromHue(double hue, double saturation, double value) {
    const double h = std::fmod(hue < 0 ? hue + 360 : hue, 360.0) / 60.0;
    const double c = value * saturation;
    const double x = c * (1 - std::fabs(std::fmod(h, 2.0) - 1));
    Rgb p{0, 0, 0};
    if (h < 1) p = {c, x, 0};
    else if (h < 2) p = {x, c, 0};
    else if (h < 3) p = {0, c, x};
    else if (h < 4) p = {0, x, c};
    else if (h < 5) p = {x, 0, c};
    else p = {c, 0, x};
    const double m = value - c;
    return {p.r + m, p.g + m, p.b + m};
}

double FighterHue(int32_t id) { return id * 360.0 / FIGHTER_IDS; }

void SetColour(uint8_t colours[1024], int index, Rgb c) {
    auto byte = [](double v) { return static_cast<uint8_t>(v <= 0 ? 0 : (v >= 1 ? 255 : v * 255)); };
    colours[4 * index] = byte(c.b);
    colours[4 * index + 1] = byte(c.g);
    colours[4 * index + 2] = byte(c.r);
    colours[4 * index + 3] = 0;
    // Pure black is the transparent colour; only index 0 may be it.
    if (index != 0 && colours[4 * index] == 0 && colours[4 * index + 1] == 0 && colours[4 * index + 2] == 0) {
        colours[4 * index] = 1;
    }
}

// The colour table of every generated picture; `id` and `variant` pick the
// fighter colours (any values for the pictures that are no fighter's).
void MakeColours(int32_t id, int variant, uint8_t colours[1024]) {
    std::memset(colours, 0, 1024);
    for (int i = 1; i < 256; ++i) SetColour(colours, i, {0.5, 0.5, 0.5});
    SetColour(colours, C_INK, {0.06, 0.06, 0.08});
    SetColour(colours, C_WHITE, {1, 1, 1});
    SetColour(colours, C_GREY, {0.55, 0.55, 0.6});
    SetColour(colours, C_PLATE, {0.12, 0.12, 0.18});
    SetColour(colours, C_RED, {0.9, 0.15, 0.1});
    SetColour(colours, C_GREEN, {0.2, 0.8, 0.25});
    SetColour(colours, C_BLUE, {0.2, 0.35, 0.95});
    SetColour(colours, C_YELLOW, {0.95, 0.85, 0.2});
    SetColour(colours, C_CYAN, {0.3, 0.9, 0.95});
    SetColour(colours, C_FLOOR, {0.35, 0.25, 0.18});
    SetColour(colours, C_FLOOR_LINE, {0.5, 0.38, 0.26});
    // Variants: the fighter's hue, turned a quarter, turned half, and pale.
    static const double kTurn[PALETTE_VARIANTS] = {0, 90, 180, 0};
    static const double kSaturation[PALETTE_VARIANTS] = {0.75, 0.75, 0.75, 0.3};
    const double hue = FighterHue(id) + kTurn[variant];
    SetColour(colours, C_BODY, FromHue(hue, kSaturation[variant], 0.85));
    SetColour(colours, C_BODY_SHADE, FromHue(hue, kSaturation[variant], 0.5));
    SetColour(colours, C_TRIM, FromHue(hue + 40, 0.5, 1.0));
    SetColour(colours, C_SKIN, {0.9, 0.74, 0.6});
    for (int i = 0; i < C_SKY_STEPS; ++i) {
        const double t = i / static_cast<double>(C_SKY_STEPS - 1);
        SetColour(colours, C_SKY_FIRST + i, {0.15 + 0.75 * t, 0.2 + 0.45 * t, 0.45 + 0.2 * t});
    }
    for (int f = 0; f < FIGHTER_IDS; ++f) SetColour(colours, C_FIGHTER_FIRST + f, FromHue(FighterHue(f), 0.75, 0.85));
}

ByteBuffer PaletteFile(int32_t id, int rows) {
    ByteBuffer file;
    uint8_t colours[1024];
    uint8_t row[PALETTE_ROW_SIZE];
    for (int v = 0; v < rows; ++v) {
        MakeColours(id, v, colours);
        BuildPaletteRow(colours, row);
        file.insert(file.end(), row, row + PALETTE_ROW_SIZE);
    }
    return file;
}

// ---- pictures ----

struct Glyph {
    char c;
    uint8_t rows[7];  // 5 bits each, bit 4 the leftmost column
};

// clang-format off
const Glyph kFont[] = {
    {' ', {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {'#', {0x0A, 0x0A, 0x1F, 0x0A, 0x1F, 0x0A, 0x0A}},
    {'+', {0x00, 0x04, 0x04, 0x1F, 0x04, 0x04, 0x00}},
    {'-', {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00}},
    {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x0C}},
    {'/', {0x01, 0x01, 0x02, 0x04, 0x08, 0x10, 0x10}},
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}},
    {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}},
    {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}},
    {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}},
    {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}},
    {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    {':', {0x00, 0x0C, 0x0C, 0x00, 0x0C, 0x0C, 0x00}},
    {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}},
    {'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}},
    {'D', {0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E}},
    {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}},
    {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}},
    {'G', {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}},
    {'H', {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'J', {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C}},
    {'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}},
    {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
    {'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}},
    {'N', {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11}},
    {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},
    {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
    {'Q', {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}},
    {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}},
    {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}},
    {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
    {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},
    {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}},
    {'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}},
    {'X', {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11}},
    {'Y', {0x11, 0x11, 0x0A, 0x04, 0x04, 0x04, 0x04}},
    {'Z', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F}},
};
// clang-format on

const Glyph* FindGlyph(char c) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    for (const Glyph& g : kFont) {
        if (g.c == c) return &g;
    }
    return &kFont[0];  // the space
}

struct Canvas {
    int w;
    int h;
    std::vector<uint8_t> px;

    Canvas(int width, int height, uint8_t fill) : w(width), h(height), px(static_cast<size_t>(width) * height, fill) {}

    void Rect(int x1, int y1, int x2, int y2, uint8_t c) {  // inclusive corners
        if (x1 < 0) x1 = 0;
        if (y1 < 0) y1 = 0;
        if (x2 >= w) x2 = w - 1;
        if (y2 >= h) y2 = h - 1;
        for (int y = y1; y <= y2; ++y) {
            if (x1 <= x2) std::memset(&px[static_cast<size_t>(y) * w + x1], c, x2 - x1 + 1);
        }
    }

    void Disc(int cx, int cy, int r, uint8_t c) {
        for (int y = -r; y <= r; ++y) {
            const int half = static_cast<int>(std::sqrt(static_cast<double>(r * r - y * y)));
            Rect(cx - half, cy + y, cx + half, cy + y, c);
        }
    }

    void Frame(int x1, int y1, int x2, int y2, uint8_t c) {
        Rect(x1, y1, x2, y1, c);
        Rect(x1, y2, x2, y2, c);
        Rect(x1, y1, x1, y2, c);
        Rect(x2, y1, x2, y2, c);
    }

    // Text of 5 x 7 glyphs scaled by `scale`, one column apart.
    void Text(int x, int y, const char* text, int scale, uint8_t c) {
        for (const char* p = text; *p != '\0'; ++p, x += 6 * scale) {
            const Glyph* g = FindGlyph(*p);
            for (int row = 0; row < 7; ++row) {
                for (int col = 0; col < 5; ++col) {
                    if ((g->rows[row] >> (4 - col)) & 1) {
                        Rect(x + col * scale, y + row * scale, x + col * scale + scale - 1, y + row * scale + scale - 1,
                             c);
                    }
                }
            }
        }
    }

    // White text on a dark plate, clipped to the canvas.
    void Label(int x, int y, const char* text, int scale) {
        const int width = static_cast<int>(std::strlen(text)) * 6 * scale + scale;
        Rect(x, y, x + width, y + 8 * scale, C_PLATE);
        Text(x + scale, y + scale, text, scale, C_WHITE);
    }
};

ByteBuffer Bitmap(const Canvas& canvas) {
    uint8_t colours[1024];
    MakeColours(0, 0, colours);
    ByteBuffer bmp;
    BuildBitmap8(canvas.w, canvas.h, canvas.px.data(), colours, &bmp);
    return bmp;
}

// A label-only picture for entries nothing draws.
ByteBuffer LabelPicture(const char* text) {
    const int w = static_cast<int>(std::strlen(text)) * 6 + 2;
    Canvas c(w, 10, C_CLEAR);
    c.Label(0, 0, text, 1);
    return Bitmap(c);
}

// A standing figure with its feet at (ox, oy), facing right: legs, body,
// head, and the front arm raised by `pose` (0..3) so the pictures of a move
// differ.
void DrawFigure(Canvas* c, int ox, int oy, int pose) {
    // Outline first, the figure over it.
    c->Rect(ox - 14, oy - 46, ox - 2, oy, C_INK);
    c->Rect(ox + 2, oy - 46, ox + 14, oy, C_INK);
    c->Rect(ox - 16, oy - 86, ox + 16, oy - 42, C_INK);
    c->Disc(ox + 2, oy - 97, 12, C_INK);
    c->Rect(ox - 13, oy - 45, ox - 3, oy - 1, C_BODY_SHADE);
    c->Rect(ox + 3, oy - 45, ox + 13, oy - 1, C_BODY_SHADE);
    c->Rect(ox - 15, oy - 85, ox + 15, oy - 43, C_BODY);
    c->Rect(ox - 15, oy - 52, ox + 15, oy - 47, C_TRIM);
    c->Disc(ox + 2, oy - 97, 10, C_SKIN);
    const int arm_y = oy - 80 + 8 * (pose % 4);
    c->Rect(ox + 12, arm_y - 1, ox + 36, arm_y + 7, C_INK);
    c->Rect(ox + 13, arm_y, ox + 35, arm_y + 6, C_BODY);
    c->Disc(ox + 38, arm_y + 3, 5, C_SKIN);
}

// The cut-in portrait slid into the super-move band: head and shoulders in
// the fighter's colours, as tall as the band, with its number.
ByteBuffer PortraitPicture(int32_t sprite) {
    constexpr int W = 512, H = 220;
    Canvas c(W, H, C_CLEAR);
    c.Rect(150, 150, 400, H - 1, C_INK);
    c.Rect(154, 154, 396, H - 1, C_BODY);
    c.Rect(154, 190, 396, 200, C_TRIM);
    c.Disc(280, 90, 72, C_INK);
    c.Disc(280, 90, 68, C_SKIN);
    c.Rect(300, 70, 330, 80, C_INK);  // an eye, looking ahead
    c.Rect(212, 20, 348, 40, C_BODY_SHADE);
    char text[32];
    std::snprintf(text, sizeof text, "CUT-IN %d", sprite);
    c.Label(8, 8, text, 3);
    return Bitmap(c);
}

// Whether a sprite number is some fighter's cut-in portrait.
bool IsPortrait(int32_t sprite) {
    for (int16_t portrait : CutInPortraitTable) {
        if (portrait > 0 && sprite == portrait) return true;
    }
    return false;
}

// Picture `sprite` of a fighter set: a figure placed by its geometry, or,
// where the set has no figure, a portrait at the cut-in numbers and a label
// elsewhere.
ByteBuffer FighterPicture(const SpriteGeometrySet* set, int32_t sprite) {
    char text[32];
    const SpriteGeometry* g = sprite < set->count ? &set->sprites[sprite] : nullptr;
    if (g == nullptr || g->width <= 0 || g->height <= 0) {
        if (IsPortrait(sprite)) return PortraitPicture(sprite);
        std::snprintf(text, sizeof text, "%d NONE", sprite);
        return LabelPicture(text);
    }
    Canvas c(g->width, g->height, C_CLEAR);
    DrawFigure(&c, -g->x_offset, -g->y_offset, sprite);
    std::snprintf(text, sizeof text, "%d %s", sprite, g->height > g->width ? "TALL" : "STAND");
    c.Label(0, 0, text, 1);
    return Bitmap(c);
}

// The role of each picture of "data/prm.bin", by archive picture.
void HudRole(int32_t p, char* text, size_t size) {
    if (p <= 1) std::snprintf(text, size, "%d BAR", p);
    else if (p == 2) std::snprintf(text, size, "%d HUD FRAME", p);
    else if (p == 3) std::snprintf(text, size, "%d EMBLEM", p);
    else if (p <= 13) std::snprintf(text, size, "%d", p - 4);
    else if (p <= 15) std::snprintf(text, size, "%d POWER %dP", p, p - 13);
    else if (p == 16) std::snprintf(text, size, "%d", p);
    else if (p == 17) std::snprintf(text, size, "%d POWER FRAME", p);
    else if (p <= 27) std::snprintf(text, size, "%d", p - 18);
    else if (p == 28) std::snprintf(text, size, "%d", p);
    else if (p < HUD_PORTRAIT_RIGHT_FIRST)
        std::snprintf(text, size, "%d %s 1P", p, FighterCodes[p - HUD_PORTRAIT_LEFT_FIRST]);
    else if (p < HUD_PORTRAIT_RIGHT_FIRST + FIGHTER_IDS)
        std::snprintf(text, size, "%d %s 2P", p, FighterCodes[p - HUD_PORTRAIT_RIGHT_FIRST]);
    else if (p < HUD_WINNER_FIRST) std::snprintf(text, size, "%d BANNER", p);
    else if (p < HUD_WINNER_FIRST + FIGHTER_IDS)
        std::snprintf(text, size, "%d %s WINS", p, FighterCodes[p - HUD_WINNER_FIRST]);
    else std::snprintf(text, size, "%d TEXT", p);
}

ByteBuffer HudPicture(int32_t p) {
    char text[32];
    HudRole(p, text, sizeof text);
    if (p <= 1 || p == 16 || p == 28) {  // flat pictures the HUD stretches and tints
        Canvas c(16, 16, C_WHITE);
        c.Text(1, 4, text, 1, C_INK);
        return Bitmap(c);
    }
    if (p == 2) {  // the frame around both sides' gauges
        Canvas c(640, 80, C_CLEAR);
        c.Frame(19, 20, 259, 32, C_GREY);
        c.Frame(380, 20, 620, 32, C_GREY);
        c.Frame(19, 36, 259, 42, C_GREY);
        c.Frame(380, 36, 620, 42, C_GREY);
        c.Label(270, 60, text, 1);
        return Bitmap(c);
    }
    if ((p >= 4 && p <= 13) || (p >= 18 && p <= 27)) {  // digits
        Canvas c(16, 24, C_CLEAR);
        c.Text(1, 2, text, 2, p <= 13 ? C_WHITE : C_YELLOW);
        return Bitmap(c);
    }
    const bool portrait = p >= HUD_PORTRAIT_LEFT_FIRST && p < HUD_PORTRAIT_RIGHT_FIRST + FIGHTER_IDS;
    const bool winner = p >= HUD_WINNER_FIRST && p < HUD_WINNER_FIRST + FIGHTER_IDS;
    if (portrait || winner) {
        const int32_t id =
            winner ? p - HUD_WINNER_FIRST
                   : (p < HUD_PORTRAIT_RIGHT_FIRST ? p - HUD_PORTRAIT_LEFT_FIRST : p - HUD_PORTRAIT_RIGHT_FIRST);
        const int size = winner ? 128 : 64;
        Canvas c(size, size, static_cast<uint8_t>(C_FIGHTER_FIRST + id));
        c.Frame(0, 0, size - 1, size - 1, C_INK);
        c.Label(2, size - 12, text, 1);
        return Bitmap(c);
    }
    const int w = p >= 73 && p <= 120 ? 192 : 128;
    Canvas c(w, p >= 73 && p <= 120 ? 48 : 32, C_CLEAR);
    c.Label(0, 0, text, 1);
    return Bitmap(c);
}

// The effect pictures: picture 0 plain white (a whole-screen flash), the
// others a soft round spot in a colour of their own.
ByteBuffer EffectPicture(int32_t index) {
    char text[16];
    std::snprintf(text, sizeof text, "E%d", index);
    if (index == 0) {
        Canvas c(64, 64, C_WHITE);
        c.Text(2, 2, text, 1, C_GREY);
        return Bitmap(c);
    }
    static const uint8_t kSpots[] = {C_WHITE, C_YELLOW, C_RED, C_CYAN, C_GREEN, C_BLUE};
    Canvas c(64, 64, C_CLEAR);
    c.Disc(32, 32, 26, kSpots[index % 6]);
    c.Label(20, 28, text, 1);
    return Bitmap(c);
}

// A stage: sky bands above the floor line at y 760 (the fighters' floor),
// a floor with a line every 128 pixels, its number written large and the x
// of each floor line, so the camera's travel can be read off a screenshot.
ByteBuffer StagePicture(int32_t stage) {
    constexpr int W = 2048, H = 1024, FLOOR = 760;
    Canvas c(W, H, C_CLEAR);
    for (int y = 0; y < FLOOR; ++y) {
        const int step = y * C_SKY_STEPS / FLOOR;
        c.Rect(0, y, W - 1, y, static_cast<uint8_t>(C_SKY_FIRST + step));
    }
    c.Rect(0, FLOOR, W - 1, H - 1, C_FLOOR);
    char text[32];
    for (int x = 0; x < W; x += 128) {
        c.Rect(x, FLOOR, x + 1, H - 1, C_FLOOR_LINE);
        std::snprintf(text, sizeof text, "%d", x);
        c.Text(x + 6, FLOOR + 10, text, 2, C_WHITE);
    }
    std::snprintf(text, sizeof text, "STAGE %d", stage);
    c.Label(700, 360, text, 8);
    return Bitmap(c);
}

bool WriteImageArchive(const std::string& root, const char* name, const std::vector<ByteBuffer>& pictures) {
    ByteBuffer archive;
    BuildImageArchive(pictures, &archive);
    return WritePlaceholderFile(root + "/" + name, archive);
}

// ---- sounds ----

constexpr int SOUND_RATE = 22050;

// A short blip: `notes` tones of `ms` milliseconds each.
ByteBuffer Blip(std::initializer_list<double> notes, int ms) {
    ByteBuffer wave;
    const std::vector<double> list(notes);
    BuildToneSequence(list.data(), static_cast<int>(list.size()), SOUND_RATE * ms / 1000, SOUND_RATE, 5000, &wave);
    return wave;
}

double Semitones(double base, int steps) { return base * std::pow(2.0, steps / 12.0); }

bool WriteSoundArchive(const std::string& root, const char* name, const std::vector<ByteBuffer>& sounds) {
    ByteBuffer archive;
    BuildSoundArchive(sounds, &archive);
    return WritePlaceholderFile(root + "/" + name, archive);
}

// ---- boxes ----

// Every frame of a generated box table: the figure's body, a forward attack
// box at arm height, the vulnerable box around the body and a clash box on
// the arm, so placeholder fights really hit and clash. Sprite pixels.
void SetBox(BoxFrame* f, int box, int16_t x, int16_t y, int16_t hw, int16_t hh) { f->boxes[box] = Box{x, y, hw, hh}; }

BoxFrame PlaceholderFrame(int16_t vulnerable_half_width) {
    BoxFrame f{};
    SetBox(&f, 0, 0, -52, 16, 52);                     // body
    SetBox(&f, 1, 40, -72, 22, 10);                    // attack
    SetBox(&f, 5, 0, -52, vulnerable_half_width, 54);  // vulnerable
    SetBox(&f, 9, 40, -72, 18, 8);                     // clash
    return f;
}

ByteBuffer BoxTable(int32_t frames) {
    std::vector<int16_t> words;
    const BoxFrame frame = PlaceholderFrame(20);
    for (int32_t k = 0; k < frames; ++k) {
        for (const Box& b : frame.boxes) words.insert(words.end(), {b.x, b.y, b.half_width, b.half_height});
    }
    ByteBuffer table;
    BuildBoxTable(words.data(), words.size(), &table);
    return table;
}

// ran's box file widens the vulnerable box of its first frames.
ByteBuffer BoxFileText(int32_t frames) {
    std::string text =
        "ran's hand-made box frames. Per frame 13 boxes of x, y, half width and half height:\n"
        "the body, attack boxes 1 to 4, vulnerable boxes 5 to 8 and clash boxes 9 to 12.\n";
    const BoxFrame frame = PlaceholderFrame(24);
    char line[64];
    for (int32_t k = 0; k < frames; ++k) {
        text += "{\n";
        for (const Box& b : frame.boxes) {
            std::snprintf(line, sizeof line, "  %d, %d, %d, %d\n", b.x, b.y, b.half_width, b.half_height);
            text += line;
        }
        std::snprintf(line, sizeof line, "}  frame %d\n", k);
        text += line;
    }
    return ByteBuffer(text.begin(), text.end());
}

constexpr int32_t RAN_BOX_FILE_FRAMES = 16;

// The pictures of a geometry set, built once and kept for every fighter that
// shares the set.
const ByteBuffer& FighterArchive(const SpriteGeometrySet* set) {
    static std::map<const SpriteGeometry*, ByteBuffer> archives;
    ByteBuffer& archive = archives[set->sprites];
    if (archive.empty()) {
        std::vector<ByteBuffer> pictures;
        for (int32_t s = 0; s < FIGHTER_IMAGES; ++s) pictures.push_back(FighterPicture(set, s));
        BuildImageArchive(pictures, &archive);
    }
    return archive;
}

constexpr int32_t STAGES = 24;
constexpr int32_t FIGHT_TRACKS = 24;

}  // namespace

bool WriteSharedBattleData(const std::string& root) {
    bool ok = true;
    std::vector<ByteBuffer> pictures;
    for (int32_t p = 0; p < HUD_ARCHIVE_PICTURES; ++p) pictures.push_back(HudPicture(p));
    ok = ok && WriteImageArchive(root, HUD_ARCHIVE, pictures) &&
         WritePlaceholderFile(root + "/" + HUD_PALETTE, PaletteFile(0, 1));

    pictures.clear();
    for (int32_t e = 0; e < EFFECT_IMAGES; ++e) pictures.push_back(EffectPicture(e));
    ok = ok && WriteImageArchive(root, "data/eft.bin", pictures) &&
         WritePlaceholderFile(root + "/data/eft.pal", PaletteFile(0, 1));

    pictures.clear();
    for (int32_t s = 0; s < STAGES; ++s) pictures.push_back(StagePicture(s));
    ok = ok && WriteImageArchive(root, "data/stg.bin", pictures) &&
         WritePlaceholderFile(root + "/data/stg.pal", PaletteFile(0, 1));

    // The two menu sounds, then call k of announcer voice a at 2 + 18k + a.
    std::vector<ByteBuffer> sounds = {Blip({880}, 50), Blip({660, 990}, 50)};
    for (int32_t k = 0; k < ANNOUNCER_SOUNDS; ++k) {
        for (int32_t a = 0; a < ANNOUNCER_VOICES; ++a) {
            sounds.push_back(Blip({Semitones(220, a), Semitones(220, a + k)}, 120));
        }
    }
    ok = ok && WriteSoundArchive(root, "wave/prm.bin", sounds);

    sounds.clear();
    for (int32_t k = 0; k < EFFECT_SOUND_KINDS; ++k) {
        for (int32_t v = 0; v < EFFECT_SOUND_VARIANTS; ++v) sounds.push_back(Blip({Semitones(150, k % 24 + v)}, 40));
    }
    ok = ok && WriteSoundArchive(root, "wave/eft.bin", sounds);

    // One fight track per stage (and per story opponent): a tune moved a
    // semitone per track.
    static const double kTune[] = {220.0, 261.63, 329.63, 392.0, 329.63, 261.63, 196.0, 246.94};
    char path[64];
    for (int track = 0; track < FIGHT_TRACKS && ok; ++track) {
        double notes[8];
        for (int n = 0; n < 8; ++n) notes[n] = Semitones(kTune[n], track - 12);
        ByteBuffer tune;
        BuildToneSequence(notes, 8, SOUND_RATE / 5, SOUND_RATE, 5000, &tune);
        std::snprintf(path, sizeof path, "/music/fight%02d.dat", track);
        ok = WritePlaceholderFile(root + path, tune);
    }
    return ok;
}

bool WriteFighterData(const std::string& root, int32_t id) {
    if (!FighterHasCode(id)) return true;  // nothing of its own to read
    const FighterFiles& files = FighterFileTable[static_cast<size_t>(id)];
    std::vector<ByteBuffer> voices;
    for (int32_t v = 0; v < VoiceCountTable[id]; ++v) {
        voices.push_back(Blip({Semitones(330, id - 10 + v % 7), Semitones(330, id - 8 + v % 5)}, 60));
    }
    bool ok = WritePlaceholderFile(root + "/" + files.images, FighterArchive(&SpriteGeometryTable[id])) &&
              WritePlaceholderFile(root + "/" + files.palette, PaletteFile(id, PALETTE_VARIANTS)) &&
              WritePlaceholderFile(root + "/" + files.box_table, BoxTable(BoxFrameCountTable[id])) &&
              WriteSoundArchive(root, files.voices, voices);
    char path[64];
    if (ok && FighterHasBoxFile(id) && id == FIGHTER_RAN) {
        ok = BoxFilePath(id, path, sizeof path) &&
             WritePlaceholderFile(root + "/" + path, BoxFileText(RAN_BOX_FILE_FRAMES));
    }
    return ok;
}

bool WriteBattleData(const std::string& root) {
    bool ok = WriteSharedBattleData(root);
    for (int32_t id = 0; id < FIGHTER_IDS && ok; ++id) ok = WriteFighterData(root, id);
    return ok;
}
