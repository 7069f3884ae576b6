// What a player sees of the generated data: pop-up texts that say what
// happened, a stage without signs or numbers, fighter pictures without
// labels (the battle mirrors them), and fighters told apart by colour.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/battle_load.h"
#include "battle/draw_world.h"
#include "battle/hud.h"
#include "fighters/roster.h"
#include "kit/kit.h"
#include "kit/kit_internal.h"
#include "shell/archive.h"
#include "tools/placeholder/fighter_colours.h"
#include "tools/placeholder/labels.h"
#include "tools_fixture.h"

namespace {

constexpr int32_t HUD_SLOT_TO_PICTURE = 62;  // slot k from 81 on is picture k + 62

std::vector<uint8_t> InkOf(const KitImage* image, uint32_t ink) {
    std::vector<uint8_t> mask((size_t)image->width * image->height);
    for (size_t i = 0; i < mask.size(); ++i) mask[i] = KitImagePixel(image, i) == ink;
    return mask;
}

const KitImage* HudPicture(int32_t slot) {
    return KitFindImage(LoadArchiveImage(HUD_ARCHIVE, HUD_PALETTE, slot + HUD_SLOT_TO_PICTURE, 0));
}

TEST_F(Tools, PopupTextsShowTheirMeaningNotTheirNumber) {
    ASSERT_TRUE(PlaceholderData("."));
    ASSERT_EQ(StartKit(), 0);
    struct Case {
        int32_t id;
        const char* word;
    };
    const Case cases[] = {{2, "COUNTER"}, {6, "EX"}, {8, "FIRST ATTACK"}, {18, "REVERSAL"}, {20, "SUPER"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        const KitImage* image = HudPicture(HUD_POPUP_TEXT + c.id);
        ASSERT_NE(image, nullptr);
        const std::vector<uint8_t> text = TextMask(c.word, 14, image->width, image->height);
        size_t first = 0;
        while (first < text.size() && !text[first]) ++first;
        ASSERT_LT(first, text.size());
        EXPECT_EQ(InkOf(image, KitImagePixel(image, first)), text);
    }
    // An id nothing pushes shows nothing rather than a number.
    const KitImage* unused = HudPicture(HUD_POPUP_TEXT + 3);
    ASSERT_NE(unused, nullptr);
    for (int32_t i = 0; i < unused->width * unused->height; ++i) ASSERT_EQ(KitImagePixel(unused, i), 0u) << i;
    ShutdownKit();
}

TEST_F(Tools, StagesArePlainScenesWithAHorizonAndAFloor) {
    ASSERT_TRUE(PlaceholderData("."));
    ASSERT_EQ(StartKit(), 0);
    for (int32_t stage : {0, 2, 23}) {
        SCOPED_TRACE(stage);
        const KitImage* image = KitFindImage(LoadArchiveImage("data/stg.bin", "data/stg.pal", stage, 0));
        ASSERT_NE(image, nullptr);
        // Every row one colour: no signs, numbers or marks anywhere.
        for (int32_t y = 0; y < image->height; ++y) {
            const size_t row = (size_t)y * image->width;
            for (int32_t x = 1; x < image->width; ++x)
                ASSERT_EQ(KitImagePixel(image, row + x), KitImagePixel(image, row)) << "row " << y << ", x " << x;
        }
        // Sky above the horizon, land below it, the floor under the fighters.
        const uint32_t sky = KitImagePixel(image, (size_t)100 * image->width);
        const uint32_t land = KitImagePixel(image, (size_t)700 * image->width);
        const uint32_t floor = KitImagePixel(image, (size_t)900 * image->width);
        EXPECT_NE(sky, land);
        EXPECT_NE(land, floor);
    }
    ShutdownKit();
}

// The labels were white on a dark plate; no figure or object of a fighter is
// painted in pure white, so white in a fighter picture is text that the
// battle would show mirrored. The cut-in portrait's name alone is white: it is
// laid out to read the right way on both sides (generated_objects_test.cpp).
TEST_F(Tools, FighterPicturesCarryNoLabels) {
    ASSERT_TRUE(PlaceholderData("."));
    ASSERT_EQ(StartKit(), 0);
    std::vector<int32_t> handles(FIGHTER_IMAGES);
    for (int32_t id : {(int32_t)FIGHTER_RAN, (int32_t)FIGHTER_HAT, (int32_t)FIGHTER_MIK}) {
        SCOPED_TRACE(FighterCodeTable[id]);
        const FighterFiles& files = FighterFileTable[(size_t)id];
        ASSERT_GE(LoadArchiveImages(handles.data(), FIGHTER_IMAGES, files.images, files.palette, 0), 0);
        int32_t pictures = 0;
        for (int32_t s = 0; s < FIGHTER_IMAGES; ++s) {
            const int32_t h = handles[(size_t)s];
            const KitImage* image = KitFindImage(h);
            if (image == nullptr || s == CutInPortraitTable[id]) continue;
            ++pictures;
            for (int32_t i = 0; i < image->width * image->height; ++i)
                ASSERT_NE(KitImagePixel(image, i), 0xffffffu) << "picture of handle " << h << ", pixel " << i;
        }
        EXPECT_GT(pictures, 100);
        DeleteAllImages();
    }
    ShutdownKit();
}

// ---- colours ----

struct Lab {
    double l, a, b;
};

// sRGB (0..1) to CIE Lab under D65.
Lab ToLab(const FighterRgb& c) {
    auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const double r = linear(c.r), g = linear(c.g), b = linear(c.b);
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// CIE76 colour difference: about 2.3 is just noticeable; 20 and more reads
// as another colour at a glance.
double DeltaE(const FighterRgb& p, const FighterRgb& q) {
    const Lab a = ToLab(p), b = ToLab(q);
    return std::sqrt((a.l - b.l) * (a.l - b.l) + (a.a - b.a) * (a.a - b.a) + (a.b - b.b) * (a.b - b.b));
}

// Two fighters' first colours meet in most fights: they must differ widely.
constexpr double FIRST_COLOURS_APART = 30;
// A variant must not pass for another fighter's first colour or for the
// fighter's own other variants.
constexpr double VARIANTS_APART = 20;

TEST(PlaceholderColours, FirstColoursOfEveryTwoFightersDifferClearly) {
    for (int32_t i = 0; i < FIGHTER_IDS; ++i) {
        for (int32_t j = i + 1; j < FIGHTER_IDS; ++j) {
            EXPECT_GE(DeltaE(FighterColourTable[i][0], FighterColourTable[j][0]), FIRST_COLOURS_APART)
                << FighterCodeTable[i] << " and " << FighterCodeTable[j];
        }
    }
}

TEST(PlaceholderColours, VariantsDifferFromEachOtherAndFromOtherFightersFirstColours) {
    for (int32_t i = 0; i < FIGHTER_IDS; ++i) {
        SCOPED_TRACE(FighterCodeTable[i]);
        for (int v = 0; v < FIGHTER_COLOUR_VARIANTS; ++v) {
            for (int w = v + 1; w < FIGHTER_COLOUR_VARIANTS; ++w)
                EXPECT_GE(DeltaE(FighterColourTable[i][v], FighterColourTable[i][w]), VARIANTS_APART) << v << ", " << w;
            for (int32_t j = 0; j < FIGHTER_IDS; ++j) {
                if (j == i) continue;
                EXPECT_GE(DeltaE(FighterColourTable[i][v], FighterColourTable[j][0]), VARIANTS_APART)
                    << "variant " << v << " against " << FighterCodeTable[j];
            }
        }
    }
}

// The distance itself, on colours whose Lab values are known.
TEST(PlaceholderColours, DistanceMatchesKnownLabValues) {
    EXPECT_NEAR(DeltaE({0, 0, 0}, {1, 1, 1}), 100.0, 0.1);
    EXPECT_NEAR(DeltaE({1, 0, 0}, {0, 1, 0}), 170.6, 0.5);
    EXPECT_NEAR(DeltaE({0.5, 0.5, 0.5}, {0.5, 0.5, 0.5}), 0.0, 1e-9);
}

}  // namespace
