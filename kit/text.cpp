// Text in DejaVu Sans Mono through SDL_ttf. Glyphs are rendered solid (no
// smoothing) once per size and kept as masks, so drawing text in a frame
// allocates nothing.
#include <SDL2/SDL_ttf.h>

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "kit/kit_internal.h"

namespace {

constexpr const char* FONT_PATH = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
constexpr int FIRST_GLYPH = 32;
constexpr int LAST_GLYPH = 126;
constexpr int MAX_SIZES = 8;

struct Glyph {
    int w = 0, h = 0;
    std::vector<uint8_t> mask;
};

struct FontSize {
    int line_height = 0;  // the size asked for; 0 = slot unused
    bool usable = false;
    int advance = 0;
    Glyph glyphs[LAST_GLYPH - FIRST_GLYPH + 1];
};

bool TextStarted = false;
// Never destroyed, like the kit's other tables.
FontSize* Sizes() {
    static FontSize* sizes = new FontSize[MAX_SIZES];
    return sizes;
}
// The slot a new size takes once all are in use: the sizes are dropped in
// the order they were made. The game draws in one size; the tools that draw
// labels in many get every size they ask for, at the cost of making one again.
int NextReused = 0;

// Picks the largest point size whose lines fit the asked height, so a size
// of 16 lays text out on 16-pixel lines.
void BuildSize(FontSize* fs, int line_height) {
    fs->line_height = line_height;
    fs->usable = false;
    TTF_Font* font = nullptr;
    for (int pt = line_height; pt >= 4 && font == nullptr; pt--) {
        font = TTF_OpenFont(FONT_PATH, pt);
        if (font == nullptr) return;  // no font file: text draws nothing
        if (TTF_FontHeight(font) > line_height) {
            TTF_CloseFont(font);
            font = nullptr;
        }
    }
    if (font == nullptr) return;
    int advance = 0;
    TTF_GlyphMetrics(font, 'M', nullptr, nullptr, nullptr, nullptr, &advance);
    fs->advance = advance;
    SDL_Color white = {255, 255, 255, 255};
    for (int c = FIRST_GLYPH; c <= LAST_GLYPH; c++) {
        Glyph& g = fs->glyphs[c - FIRST_GLYPH];
        SDL_Surface* s = TTF_RenderGlyph_Solid(font, (Uint16)c, white);
        if (s == nullptr) continue;
        g.w = s->w;
        g.h = s->h;
        g.mask.assign((size_t)g.w * g.h, 0);
        SDL_LockSurface(s);
        for (int y = 0; y < g.h; y++) {
            const uint8_t* row = (const uint8_t*)s->pixels + y * s->pitch;
            for (int x = 0; x < g.w; x++) g.mask[(size_t)y * g.w + x] = row[x] != 0;
        }
        SDL_UnlockSurface(s);
        SDL_FreeSurface(s);
    }
    TTF_CloseFont(font);
    fs->usable = true;
}

const FontSize* CurrentSize() {
    if (!TextStarted) return nullptr;
    int want = KitDraw.text_size;
    FontSize* sizes = Sizes();
    for (int i = 0; i < MAX_SIZES; i++) {
        if (sizes[i].line_height == want) return sizes[i].usable ? &sizes[i] : nullptr;
    }
    FontSize* fs = nullptr;
    for (int i = 0; i < MAX_SIZES && fs == nullptr; i++) {
        if (sizes[i].line_height == 0) fs = &sizes[i];
    }
    if (fs == nullptr) {
        fs = &sizes[NextReused];
        NextReused = (NextReused + 1) % MAX_SIZES;
        *fs = FontSize{};
    }
    BuildSize(fs, want);
    return fs->usable ? fs : nullptr;
}

void DrawRun(const FontSize* fs, int x, int y, const char* text, uint32_t colour) {
    for (const unsigned char* p = (const unsigned char*)text; *p; p++, x += fs->advance) {
        if (*p < FIRST_GLYPH || *p > LAST_GLYPH) continue;
        const Glyph& g = fs->glyphs[*p - FIRST_GLYPH];
        if (g.w > 0) KitDrawMask(x, y, g.mask.data(), g.w, g.h, colour);
    }
}

}  // namespace

void KitTextStart() {
    if (TextStarted) return;
    if (TTF_WasInit() == 0 && TTF_Init() != 0) return;
    TextStarted = true;
}

void KitTextStop() {
    if (!TextStarted) return;
    FontSize* sizes = Sizes();
    for (int i = 0; i < MAX_SIZES; i++) sizes[i] = FontSize{};
    NextReused = 0;
    TTF_Quit();
    TextStarted = false;
}

int SetTextSize(int size) {
    if (size < 4 || size > 256) return -1;
    KitDraw.text_size = size;
    return 0;
}

int DrawTextAt(int x, int y, const char* text, uint32_t colour, uint32_t edge_colour) {
    if (text == nullptr) return -1;
    const FontSize* fs = CurrentSize();
    if (fs == nullptr) return -1;
    if (edge_colour != 0) {
        DrawRun(fs, x - 1, y, text, edge_colour);
        DrawRun(fs, x + 1, y, text, edge_colour);
        DrawRun(fs, x, y - 1, text, edge_colour);
        DrawRun(fs, x, y + 1, text, edge_colour);
    }
    DrawRun(fs, x, y, text, colour);
    return 0;
}

int DrawFormattedText(int x, int y, uint32_t colour, const char* format, ...) {
    if (format == nullptr) return -1;
    char buffer[1024];
    va_list args;
    va_start(args, format);
    vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return DrawTextAt(x, y, buffer, colour, 0);
}
