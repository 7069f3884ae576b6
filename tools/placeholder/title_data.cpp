#include "tools/placeholder/title_data.h"

#include <algorithm>
#include <cmath>

#include "tools/placeholder/front_entry_data.h"
#include "tools/placeholder/labels.h"
#include "tools/placeholder/placeholder.h"

namespace {

constexpr int W = TITLE_SCREEN_W;
constexpr int H = TITLE_SCREEN_H;
constexpr int PALETTE_ROWS = 4;  // colour variants 0..3

// Colour indexes of the title palette. The backdrop's soft bands use the
// shared ramp from RAMP up; the inks below it are the same in every row.
enum TitleInk : uint8_t {
    PANEL = 1,       // the pale panel behind the menu
    PANEL_EDGE = 2,  // its frame
    NAME_EDGE = 3,   // the outline round the name's letters
    NAME_SHADOW = 4,
    NAME_INK = 8,  // 8..15: the letters, lighter at the top
};
constexpr int NAME_INKS = 8;
constexpr uint8_t RAMP = 40;
static_assert(NAME_INK + NAME_INKS <= RAMP);

// The captions are white letters in a dark outline, drawn over this panel
// in four tints (front_entry_data.cpp). Under the darkest tint, (128, 0, 0),
// a caption is no lighter than 0.046 in relative luminance, so only a light
// ground around it lets it read: the panel is 0.82, 9:1 from the darkest
// caption, and the outline keeps the white, red and grey letters apart
// from it.
constexpr int PANEL_LEFT = 184, PANEL_RIGHT = 455;  // the captions fill x 192..447
constexpr int PANEL_TOP = 250, PANEL_BOTTOM = 475;  // and y 256..471
constexpr int PANEL_EDGE_WIDTH = 2;

// The name: letters of the kit's font at NAME_SIZE, spaced out and made a
// pixel bolder all round, centred across the screen in the rows from
// NAME_TOP down, clear of the panel.
const char* const NAME = "QUORVANE";
constexpr int NAME_SIZE = 80;
constexpr int NAME_TOP = 70;
constexpr int NAME_H = 130;
constexpr int NAME_SPACING = 6;
constexpr int NAME_BOLD = 1;
constexpr int NAME_EDGE_WIDTH = 3;
constexpr int NAME_SHADOW_DROP = 5;  // right and down

void TitleColours(int variant, uint8_t colours[1024]) {
    MakeColours(variant, colours);
    SetInk(colours, PANEL, 236, 232, 246);
    SetInk(colours, PANEL_EDGE, 96, 72, 150);
    SetInk(colours, NAME_EDGE, 24, 14, 48);
    SetInk(colours, NAME_SHADOW, 12, 8, 28);
    for (int i = 0; i < NAME_INKS; ++i) {
        const double t = i / (NAME_INKS - 1.0);  // top to bottom
        SetInk(colours, NAME_INK + i, 255, static_cast<int>(246 - 60 * t), static_cast<int>(214 - 140 * t));
    }
}

// The mask grown by r pixels in every direction (a square around each pixel).
std::vector<uint8_t> Grown(const std::vector<uint8_t>& mask, int r) {
    std::vector<uint8_t> out(mask.size(), 0);
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            if (!mask[static_cast<size_t>(y) * W + x]) continue;
            for (int j = std::max(0, y - r); j <= std::min(H - 1, y + r); ++j)
                for (int i = std::max(0, x - r); i <= std::min(W - 1, x + r); ++i)
                    out[static_cast<size_t>(j) * W + i] = 1;
        }
    }
    return out;
}

// Soft diagonal bands in the ramp, with a violet glow behind the name.
Picture TitleBackdrop() {
    Picture p = MakePicture(W, H, 0);
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            const double band = 0.5 + 0.5 * std::sin((x + 2 * y) / 40.0);
            const double gx = (x - W / 2.0) / 260.0, gy = (y - (NAME_TOP + NAME_H / 2.0)) / 90.0;
            const double glow = std::exp(-(gx * gx + gy * gy));
            p.px[static_cast<size_t>(y) * W + x] = static_cast<uint8_t>(RAMP + 60 * band + 50 * glow);
        }
    }

    FillBox(&p, PANEL_LEFT - PANEL_EDGE_WIDTH, PANEL_TOP - PANEL_EDGE_WIDTH, PANEL_RIGHT + PANEL_EDGE_WIDTH,
            PANEL_BOTTOM + PANEL_EDGE_WIDTH, PANEL_EDGE);
    FillBox(&p, PANEL_LEFT, PANEL_TOP, PANEL_RIGHT, PANEL_BOTTOM, PANEL);

    // The name over a shadow and inside an outline, so it reads over any band.
    const std::vector<uint8_t> letters = TitleNameLetters();
    const std::vector<uint8_t> edge = Grown(letters, NAME_EDGE_WIDTH);
    for (int y = 0; y + NAME_SHADOW_DROP < H; ++y)
        for (int x = 0; x + NAME_SHADOW_DROP < W; ++x)
            if (edge[static_cast<size_t>(y) * W + x])
                p.px[static_cast<size_t>(y + NAME_SHADOW_DROP) * W + x + NAME_SHADOW_DROP] = NAME_SHADOW;
    int top = H, bottom = -1;
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            if (!letters[static_cast<size_t>(y) * W + x]) continue;
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            const size_t i = static_cast<size_t>(y) * W + x;
            if (letters[i])
                p.px[i] = static_cast<uint8_t>(NAME_INK + (NAME_INKS - 1) * (y - top) / std::max(1, bottom - top));
            else if (edge[i]) p.px[i] = NAME_EDGE;
        }
    }
    return p;
}

}  // namespace

std::vector<uint8_t> TitleNameLetters() {
    std::vector<uint8_t> letters(static_cast<size_t>(W) * H, 0);
    const std::vector<uint8_t> box = TextMask(NAME, NAME_SIZE, W, NAME_H, TEXT_CENTRED, NAME_SPACING);
    for (int y = 0; y < NAME_H; ++y)
        for (int x = 0; x < W; ++x)
            letters[static_cast<size_t>(NAME_TOP + y) * W + x] = box[static_cast<size_t>(y) * W + x];
    return Grown(letters, NAME_BOLD);
}

bool WriteTitleData(const std::string& root) {
    uint8_t colours[1024];
    ByteBuffer palette;
    for (int v = 0; v < PALETTE_ROWS; ++v) {
        TitleColours(v, colours);
        AppendPaletteRow(&palette, colours);
    }
    TitleColours(0, colours);
    std::vector<ByteBuffer> title_images = {PictureBitmap(TitleBackdrop(), colours)};
    AddTitleCaptions(&title_images);
    // The kit tells the music's format by content, so a wave serves as the
    // placeholder track.
    ByteBuffer tune;
    MakeTune(&tune, 1.0);
    return WriteImageArchiveFile(root + "/data/tit.bin", title_images) &&
           WritePlaceholderFile(root + "/data/tit.pal", palette) &&
           WritePlaceholderFile(root + "/music/title.dat", tune);
}
