// Effect gallery: a contact sheet of every effect kind at three ages, drawn
// by the game's own effect pass from the effect archive of a data folder, on
// a neutral grey, each kind labelled.
//
//   effect_gallery [--dir FOLDER] SHEET.png
//
// FOLDER (default: the current folder) holds "data/eft.bin" and
// "data/eft.pal", as the placeholder generator writes them. Each kind is
// spawned once and stepped by UpdateEffects with a fixed seed; its cells show
// it after about a sixth, a half and five sixths of its life, with the view
// centred on the effect. A kind that shows nothing is tried again with up to
// 19 further seeds (its label names the seed used). The program prints the
// kinds that still put nothing on the screen, and exits 1 when the pictures
// cannot be read or the sheet cannot be written.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/effects.h"
#include "battle/services.h"
#include "kit/kit.h"
#include "shell/archive.h"
#include "shell/random.h"
#include "tools/shared/joined.h"
#include "tools/shared/sheet.h"

namespace {

constexpr int SAMPLES = 3;   // ages shown per kind
constexpr int SHRINK = 4;    // screen pixels per sheet pixel
constexpr int VIEW_W = 384;  // the part of the screen a cell shows
constexpr int VIEW_H = 288;
constexpr int ANCHOR_X = 320;  // where the effect is put on the screen
constexpr int ANCHOR_Y = 300;
constexpr int CELL_W = VIEW_W / SHRINK;
constexpr int CELL_H = VIEW_H / SHRINK;
constexpr int LABEL_H = 14;
constexpr int GAP = 6;
constexpr int KINDS_PER_ROW = 6;
constexpr int GROUP_W = SAMPLES * CELL_W + GAP;
constexpr int GROUP_H = LABEL_H + CELL_H + GAP;
constexpr uint32_t BACKDROP = 0x606060;
constexpr int VISIBLE_STEP = 8;  // a channel moved this far off the backdrop shows
constexpr uint32_t SEEDS_TRIED = 20;

// Whether the effect moved any pixel of the screen visibly off the backdrop.
// Most pixels are the backdrop itself, so those are passed over whole.
bool AnythingShows() {
    const uint32_t* b = KitBackBuffer();
    for (int i = 0; i < KIT_SCREEN_WIDTH * KIT_SCREEN_HEIGHT; ++i) {
        if ((b[i] & 0xFFFFFF) == BACKDROP) continue;
        for (int shift : {0, 8, 16}) {
            if (std::abs(SheetChannel(b[i], shift) - SheetChannel(BACKDROP, shift)) >= VISIBLE_STEP) return true;
        }
    }
    return false;
}

// The view around the anchor, averaged down into the cell at (left, top).
void CopyCell(Sheet* sheet, int left, int top) {
    CopyScreenToSheet(sheet, left, top, ANCHOR_X - VIEW_W / 2, ANCHOR_Y - VIEW_H * 3 / 5, VIEW_W, VIEW_H, SHRINK);
}

// A line of text, drawn by the kit on black and copied into the sheet.
void Label(Sheet* sheet, int left, int top, const char* text) {
    SheetCaption(sheet, left, top, GROUP_W - GAP, LABEL_H, text);
}

// Puts one effect of the kind, spawned with the given seed, into the empty
// ring.
void SpawnAlone(int32_t kind, uint32_t seed) {
    std::memset(Battle.effects, 0, sizeof Battle.effects);
    Battle.effect_write_index = 0;
    SeedGameRandom(seed);
    SpawnEffect(kind, 1, 8000, 7000);
}

// Updates of the kind's life from its spawn until it is freed (0 for the
// test looks, which never age).
int LifeOf(int32_t kind, uint32_t seed) {
    SpawnAlone(kind, seed);
    int updates = 0;
    while (Battle.effects[0].kind != 0 && updates < 1000) {
        UpdateEffects(&Battle);
        ++updates;
    }
    return updates >= 1000 ? 0 : updates;
}

// Draws the kind's cells into the sheet; returns whether any age showed.
bool DrawKind(Sheet* sheet, int32_t kind, uint32_t seed, int left, int top) {
    const int life = LifeOf(kind, seed);
    int ages[SAMPLES];
    for (int s = 0; s < SAMPLES; ++s) ages[s] = life == 0 ? 0 : std::max(1, life * (2 * s + 1) / (2 * SAMPLES));
    SpawnAlone(kind, seed);
    bool shown = false;
    int updates = 0;
    for (int s = 0; s < SAMPLES; ++s) {
        while (updates < ages[s]) {
            UpdateEffects(&Battle);
            ++updates;
        }
        const Effect& e = Battle.effects[0];
        Battle.camera.x = (int16_t)(e.pos_x / 10 - ANCHOR_X);
        Battle.camera.y = (int16_t)(e.pos_y / 10 - ANCHOR_Y);
        SetBlend(KIT_BLEND_NONE, 255);
        SetTint(255, 255, 255);
        DrawRect(0, 0, KIT_SCREEN_WIDTH, KIT_SCREEN_HEIGHT, BACKDROP, 1);
        DrawEffects(&Battle);
        if (AnythingShows()) shown = true;
        CopyCell(sheet, left + s * CELL_W, top + LABEL_H);
    }
    char text[64];
    int n = life == 0 ? std::snprintf(text, sizeof text, "%d (not aged)", kind)
                      : std::snprintf(text, sizeof text, "%d: %d %d %d of %d", kind, ages[0], ages[1], ages[2], life);
    if (seed != (uint32_t)kind) std::snprintf(text + n, sizeof text - n, ", seed %u", seed);
    Label(sheet, left, top, text);
    return shown;
}

}  // namespace

int main(int argc, char** argv) {
    std::string dir = ".";
    std::string out;
    bool usage = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--dir") == 0 && i + 1 < argc) dir = argv[++i];
        else if (out.empty() && argv[i][0] != '-') out = argv[i];
        else usage = true;
    }
    if (usage || out.empty()) {
        std::fprintf(stderr, "usage: effect_gallery [--dir FOLDER] SHEET.png\n");
        return 2;
    }
    out = std::filesystem::absolute(out).string();
    if (chdir(dir.c_str()) != 0) {
        std::fprintf(stderr, "effect_gallery: cannot enter %s\n", dir.c_str());
        return 1;
    }
    KitSelectHeadless();
    if (StartKit() != 0) return 1;
    SetClipRect(0, 0, KIT_SCREEN_WIDTH - 1, KIT_SCREEN_HEIGHT - 1);
    SetTextSize(12);
    if (LoadArchiveImages(Battle.effect_images, EFFECT_IMAGES, "data\\eft.bin", "data\\eft.pal", 0) < 0) {
        ShutdownKit();
        return 1;  // the reader has said why
    }

    const int rows = (EFFECT_KIND_LAST + KINDS_PER_ROW - 1) / KINDS_PER_ROW;
    Sheet sheet{KINDS_PER_ROW * GROUP_W + GAP, rows * GROUP_H + GAP, {}};
    sheet.px.assign((size_t)sheet.w * sheet.h, 0x202020);
    std::string blank;
    for (int32_t kind = 1; kind <= EFFECT_KIND_LAST; ++kind) {
        int i = kind - 1;
        const int left = GAP + (i % KINDS_PER_ROW) * GROUP_W, top = GAP + (i / KINDS_PER_ROW) * GROUP_H;
        // The smallest particles show only at some of their random angles.
        bool shown = false;
        for (uint32_t seed = (uint32_t)kind; !shown && seed < (uint32_t)kind + SEEDS_TRIED; ++seed) {
            shown = DrawKind(&sheet, kind, seed, left, top);
        }
        if (!shown) blank += Joined(' ', kind);
    }
    const int written = KitWritePng(out.c_str(), sheet.px.data(), sheet.w, sheet.h);
    ShutdownKit();
    if (written != 0) {
        std::fprintf(stderr, "effect_gallery: %s cannot be written\n", out.c_str());
        return 1;
    }
    std::printf("kinds drawing nothing:%s\n", blank.empty() ? " none" : blank.c_str());
    return 0;
}
