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
// centred on the effect, each sheet pixel the screen pixel of its block that
// stands furthest off the grey, so a spark a few pixels wide shows as it does
// in a fight. A kind that is nearly blank (tools/shared/effect_sight.h: no
// more clear pixels than a 3 x 3 spot at any age) is tried again with up to
// 19 further seeds (its label names the seed that showed it). The program
// prints the kinds that stay nearly blank, and exits 1 when the pictures
// cannot be read or the sheet cannot be written.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "shell/archive.h"
#include "tools/shared/effect_sight.h"
#include "tools/shared/joined.h"
#include "tools/shared/sheet.h"

namespace {

constexpr int SHRINK = 4;  // screen pixels per sheet pixel
constexpr int CELL_W = EFFECT_VIEW_W / SHRINK;
constexpr int CELL_H = EFFECT_VIEW_H / SHRINK;
constexpr int LABEL_H = 14;
constexpr int GAP = 6;
constexpr int KINDS_PER_ROW = 6;
constexpr int GROUP_W = EFFECT_SIGHT_AGES * CELL_W + GAP;
constexpr int GROUP_H = LABEL_H + CELL_H + GAP;

// A line of text, drawn by the kit on black and copied into the sheet.
void Label(Sheet* sheet, int left, int top, const char* text) {
    SheetCaption(sheet, left, top, GROUP_W - GAP, LABEL_H, text);
}

// Draws the kind's cells into the sheet; returns how it was seen.
EffectSight DrawKind(Sheet* sheet, int32_t kind, int left, int top) {
    const EffectSight sight = SightOfEffectKind(kind, [&](int i) {
        CopyScreenToSheetKeepingStrongest(sheet, left + i * CELL_W, top + LABEL_H, EFFECT_VIEW_LEFT, EFFECT_VIEW_TOP,
                                          EFFECT_VIEW_W, EFFECT_VIEW_H, SHRINK, EFFECT_BACKDROP);
    });
    char text[64];
    const int* a = sight.ages;
    int n = sight.life == 0
                ? std::snprintf(text, sizeof text, "%d (not aged)", kind)
                : std::snprintf(text, sizeof text, "%d: %d %d %d of %d", kind, a[0], a[1], a[2], sight.life);
    if (sight.seed != (uint32_t)kind && n > 0 && (size_t)n < sizeof text)
        std::snprintf(text + n, sizeof text - n, ", seed %u", sight.seed);
    Label(sheet, left, top, text);
    return sight;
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
        if (NearlyBlank(DrawKind(&sheet, kind, left, top))) blank += Joined(' ', kind);
    }
    const int written = KitWritePng(out.c_str(), sheet.px.data(), sheet.w, sheet.h);
    ShutdownKit();
    if (written != 0) {
        std::fprintf(stderr, "effect_gallery: %s cannot be written\n", out.c_str());
        return 1;
    }
    std::printf("kinds nearly blank:%s\n", blank.empty() ? " none" : blank.c_str());
    return 0;
}
