// The title as a player first meets it on the generated data: the game's name
// above the menu, and every caption readable in each of the four tints the
// menu draws it in.
//
// Readable means a contrast ratio of 3:1 or more, the ratio of relative
// luminances (sRGB, as the web accessibility guidelines define them)
// (L1 + 0.05) / (L2 + 0.05), read off the screen the title scene itself has
// drawn. A set of letter pixels stands 3:1 from a set of pixels around it
// when every pixel of the one is lighter (or every one darker) than every
// pixel of the other by that ratio: the worst pair counts, not an average.
//
// Which pixels are around the letters:
//  - First the ring that touches them: every pixel next to a letter pixel
//    (in any of the eight directions) that is no letter itself.
//  - A tint can leave no two colours of a caption 3:1 apart: the dark red of
//    an entry that cannot be chosen, under the cursor, makes every pixel of
//    the caption picture (128, 0, 0) or darker, 0.046 at most, and even
//    black is only 1.92:1 from that. Letters and ring are then alike, and
//    what shows the word is the shape of everything the caption draws,
//    letters and outline together, against the ground beyond it: every
//    screen pixel within three pixels of the caption's drawing that the
//    caption does not draw. Only in that case is the second measure taken.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "frontend/scenes.h"
#include "frontend/title_scene.h"
#include "kit/kit.h"
#include "kit/kit_internal.h"
#include "shell/archive.h"
#include "shell/game_state.h"
#include "shell/system.h"
#include "tools/placeholder/front_entry_data.h"
#include "tools/placeholder/labels.h"
#include "tools/placeholder/title_data.h"
#include "tools_fixture.h"

namespace {

constexpr double READABLE = 3.0;

// Where the menu draws caption k: a box 256 x 24 at (192, 256 + 24k).
constexpr int CAPTION_LEFT = 192;
constexpr int CAPTION_TOP = 256;
constexpr int MENU_RIGHT = CAPTION_LEFT + TITLE_CAPTION_W - 1;                  // 447
constexpr int MENU_BOTTOM = CAPTION_TOP + TITLE_ENTRIES * TITLE_CAPTION_H - 1;  // 471

double Luminance(uint32_t pixel) {
    auto linear = [](uint32_t byte) {
        const double v = byte / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(pixel >> 16 & 0xff) + 0.7152 * linear(pixel >> 8 & 0xff) + 0.0722 * linear(pixel & 0xff);
}

// The lightest and darkest of a set of screen pixels.
struct Span {
    double darkest = 2, lightest = -1;
    int count = 0;
    void Add(uint32_t pixel) {
        const double l = Luminance(pixel);
        darkest = std::min(darkest, l);
        lightest = std::max(lightest, l);
        ++count;
    }
};

// The contrast of the worst pair between two sets; 1 when their luminances
// overlap.
double Contrast(const Span& a, const Span& b) {
    if (a.darkest > b.lightest) return (a.darkest + 0.05) / (b.lightest + 0.05);
    if (b.darkest > a.lightest) return (b.darkest + 0.05) / (a.lightest + 0.05);
    return 1;
}

// The measure on colours whose ratios are known: white on black is 21:1,
// (1.05 / 0.05); pure red 0.2126, so (0.2626 / 0.05) = 5.25:1 on black; the
// dark red tint 0.0459, so (0.0959 / 0.05) = 1.92:1 on black.
TEST(ContrastRatio, KnownPairs) {
    auto ratio = [](uint32_t a, uint32_t b) {
        Span sa, sb;
        sa.Add(a);
        sb.Add(b);
        return Contrast(sa, sb);
    };
    EXPECT_NEAR(ratio(0xFFFFFF, 0x000000), 21.0, 1e-9);
    EXPECT_NEAR(ratio(0x000000, 0xFFFFFF), 21.0, 1e-9);
    EXPECT_NEAR(ratio(0xFF0000, 0x000000), 5.252, 1e-3);
    EXPECT_NEAR(ratio(0x800000, 0x000000), 1.918, 1e-3);
    EXPECT_EQ(ratio(0x808080, 0x808080), 1.0);
    // Sets that overlap in lightness have no ratio to offer.
    Span mixed;
    mixed.Add(0x000000);
    mixed.Add(0xFFFFFF);
    Span grey;
    grey.Add(0x808080);
    EXPECT_EQ(Contrast(mixed, grey), 1.0);
}

// A mask of the screen, 1 on the pixels of a shape.
using ScreenMask = std::vector<uint8_t>;

bool In(const ScreenMask& m, int x, int y) {
    return x >= 0 && x < TITLE_SCREEN_W && y >= 0 && y < TITLE_SCREEN_H && m[(size_t)y * TITLE_SCREEN_W + x];
}

// The pixels that are not in the shape but within `reach` of it (in x and y).
ScreenMask Around(const ScreenMask& shape, int reach) {
    ScreenMask out(shape.size(), 0);
    for (int y = 0; y < TITLE_SCREEN_H; ++y) {
        for (int x = 0; x < TITLE_SCREEN_W; ++x) {
            if (!In(shape, x, y)) continue;
            for (int j = std::max(0, y - reach); j <= std::min(TITLE_SCREEN_H - 1, y + reach); ++j)
                for (int i = std::max(0, x - reach); i <= std::min(TITLE_SCREEN_W - 1, x + reach); ++i)
                    if (!In(shape, i, j)) out[(size_t)j * TITLE_SCREEN_W + i] = 1;
        }
    }
    return out;
}

Span ScreenSpan(const ScreenMask& m) {
    Span s;
    for (int y = 0; y < TITLE_SCREEN_H; ++y)
        for (int x = 0; x < TITLE_SCREEN_W; ++x)
            if (In(m, x, y)) s.Add(KitGetPixel(x, y));
    return s;
}

// A caption's mask (its picture's size) placed where the menu draws entry k.
ScreenMask OnScreen(const std::vector<uint8_t>& caption, int entry) {
    ScreenMask m((size_t)TITLE_SCREEN_W * TITLE_SCREEN_H, 0);
    const int top = CAPTION_TOP + TITLE_CAPTION_H * entry;
    for (int y = 0; y < TITLE_CAPTION_H; ++y)
        for (int x = 0; x < TITLE_CAPTION_W; ++x)
            m[(size_t)(top + y) * TITLE_SCREEN_W + CAPTION_LEFT + x] = caption[(size_t)y * TITLE_CAPTION_W + x];
    return m;
}

// The four tints, by whether the entry can be chosen and is under the cursor.
struct Tint {
    const char* name;
    bool selectable;
    bool under_cursor;
};
constexpr Tint TINTS[] = {
    {"white (selectable)", true, false},
    {"red (selectable, under the cursor)", true, true},
    {"grey (not selectable)", false, false},
    {"dark red (not selectable, under the cursor)", false, true},
};

class TitleLooks : public Tools {
protected:
    void SetUp() override {
        Tools::SetUp();
        ASSERT_TRUE(PlaceholderData("."));
        ASSERT_EQ(StartKit(), 0);
    }
    void TearDown() override {
        ShutdownKit();
        Tools::TearDown();
    }

    // The scene from its first frame to the menu, faded in.
    static void EnterMenu() {
        ChangeScene(SCENE_TITLE, 1);
        RunTitleScene();
        for (int i = 0; i < 25; ++i) RunTitleScene();
        ASSERT_EQ(Game.phase, TITLE_MENU);
        ASSERT_EQ(Game.exit_code, EXIT_RUNNING);
    }

    // One menu frame drawn afresh, with no input, entry k in the tint.
    static void DrawMenuWith(int entry, const Tint& tint) {
        for (int k = 0; k < TITLE_ENTRIES; ++k) Game.flags[FLAG_TITLE_ENTRY + k] = 1;
        Game.flags[FLAG_TITLE_ENTRY + entry] = tint.selectable ? 1 : 0;
        TitleCursor = static_cast<uint8_t>(tint.under_cursor ? entry : (entry + 1) % TITLE_ENTRIES);
        ClearDrawTarget();
        RunTitleScene();
    }
};

TEST_F(TitleLooks, EveryCaptionReadsInEachOfItsFourTints) {
    // The letters as the generator lays them out, and everything the caption
    // picture draws (its pixels that are not the transparent black).
    std::vector<ScreenMask> letters, drawing;
    int32_t handles[TITLE_IMAGES];
    ASSERT_EQ(LoadArchiveImages(handles, TITLE_IMAGES, "data\\tit.bin", "data\\tit.pal", 0), TITLE_IMAGES);
    for (int k = 0; k < TITLE_ENTRIES; ++k) {
        letters.push_back(OnScreen(TitleCaptionLetters(k), k));
        const KitImage* image = KitFindImage(handles[k + 1]);
        ASSERT_NE(image, nullptr);
        ASSERT_EQ(image->width, TITLE_CAPTION_W);
        ASSERT_EQ(image->height, TITLE_CAPTION_H);
        std::vector<uint8_t> drawn((size_t)image->width * image->height);
        for (size_t i = 0; i < drawn.size(); ++i) drawn[i] = KitImagePixel(image, i) != 0;
        drawing.push_back(OnScreen(drawn, k));
    }
    DeleteAllImages();
    ASSERT_NO_FATAL_FAILURE(EnterMenu());

    for (const Tint& tint : TINTS) {
        SCOPED_TRACE(tint.name);
        for (int k = 0; k < TITLE_ENTRIES; ++k) {
            SCOPED_TRACE(testing::Message() << "entry " << k);
            DrawMenuWith(k, tint);
            const Span ink = ScreenSpan(letters[(size_t)k]);
            ASSERT_GT(ink.count, 50) << "a word, not a speck";
            double contrast = Contrast(ink, ScreenSpan(Around(letters[(size_t)k], 1)));
            if (contrast < READABLE) {
                // Letters and ring alike: the caption's whole drawing against
                // the ground beyond it.
                Span shape = ink;
                const Span drawn = ScreenSpan(drawing[(size_t)k]);
                shape.darkest = std::min(shape.darkest, drawn.darkest);
                shape.lightest = std::max(shape.lightest, drawn.lightest);
                contrast = Contrast(shape, ScreenSpan(Around(drawing[(size_t)k], 3)));
            }
            EXPECT_GE(contrast, READABLE);
        }
    }
}

TEST_F(TitleLooks, TheGamesNameStandsAboveTheMenu) {
    std::vector<std::string> texts;
    RecordTexts(&texts);
    const ScreenMask name = TitleNameLetters();
    RecordTexts(nullptr);
    EXPECT_EQ(texts, std::vector<std::string>{"QUORVANE"});

    // Clear of the menu: no letter, nor the ring that sets it off, over a
    // caption box.
    const ScreenMask ring = Around(name, 1);
    int over_menu = 0;
    int top = TITLE_SCREEN_H, bottom = -1, left = TITLE_SCREEN_W, right = -1;
    for (int y = 0; y < TITLE_SCREEN_H; ++y) {
        for (int x = 0; x < TITLE_SCREEN_W; ++x) {
            if (!In(name, x, y) && !In(ring, x, y)) continue;
            over_menu += x >= CAPTION_LEFT && x <= MENU_RIGHT && y >= CAPTION_TOP && y <= MENU_BOTTOM;
            if (!In(name, x, y)) continue;
            top = std::min(top, y);
            bottom = std::max(bottom, y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    EXPECT_EQ(over_menu, 0);
    // A title, not a footnote: letters a tenth of the screen tall, across
    // half its width.
    EXPECT_GE(bottom - top + 1, TITLE_SCREEN_H / 10);
    EXPECT_GE(right - left + 1, TITLE_SCREEN_W / 2);

    // Readable on the screen the menu draws.
    ASSERT_NO_FATAL_FAILURE(EnterMenu());
    ClearDrawTarget();
    RunTitleScene();
    EXPECT_GE(Contrast(ScreenSpan(name), ScreenSpan(ring)), READABLE);
}

}  // namespace
