// What a player sees of the generated data: pop-up texts that say what
// happened, a stage without signs or numbers, fighter pictures without
// labels (the battle mirrors them), and fighters told apart by colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "battle/battle_load.h"
#include "battle/draw_world.h"
#include "battle/hud.h"
#include "engine/enums.h"
#include "fighters/roster.h"
#include "harness/harness.h"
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
Lab ToLab(double red, double green, double blue) {
    auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const double r = linear(red), g = linear(green), b = linear(blue);
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

Lab ToLab(uint32_t pixel) {
    return ToLab((pixel >> 16 & 0xff) / 255.0, (pixel >> 8 & 0xff) / 255.0, (pixel & 0xff) / 255.0);
}

// The weighted terms of the CIEDE2000 colour difference: lightness, chroma
// and hue, and the rotation that couples chroma and hue in the blues.
struct Difference {
    double lightness, chroma, hue, rotation;
};

Difference Ciede2000(const Lab& p, const Lab& q) {
    constexpr double PI = 3.14159265358979323846;
    auto deg = [](double r) { return r * 180 / PI; };
    auto rad = [](double d) { return d * PI / 180; };
    auto seventh = [](double c) { return std::pow(c, 7) / (std::pow(c, 7) + std::pow(25.0, 7)); };
    const double mean_c = (std::hypot(p.a, p.b) + std::hypot(q.a, q.b)) / 2;
    const double g = 0.5 * (1 - std::sqrt(seventh(mean_c)));
    const double a1 = (1 + g) * p.a, a2 = (1 + g) * q.a;
    const double c1 = std::hypot(a1, p.b), c2 = std::hypot(a2, q.b);
    auto angle = [&](double b, double a) {
        return a == 0 && b == 0 ? 0.0 : std::fmod(deg(std::atan2(b, a)) + 360, 360);
    };
    const double h1 = angle(p.b, a1), h2 = angle(q.b, a2);
    double dh = 0;
    if (c1 * c2 != 0) {
        dh = h2 - h1;
        if (dh > 180) dh -= 360;
        if (dh < -180) dh += 360;
    }
    const double dhue = 2 * std::sqrt(c1 * c2) * std::sin(rad(dh / 2));
    const double mean_l = (p.l + q.l) / 2, mean_cp = (c1 + c2) / 2;
    double mean_h = h1 + h2;
    if (c1 * c2 != 0) {
        if (std::abs(h1 - h2) <= 180) mean_h = (h1 + h2) / 2;
        else mean_h = h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
    }
    const double t = 1 - 0.17 * std::cos(rad(mean_h - 30)) + 0.24 * std::cos(rad(2 * mean_h)) +
                     0.32 * std::cos(rad(3 * mean_h + 6)) - 0.20 * std::cos(rad(4 * mean_h - 63));
    const double turn = 30 * std::exp(-std::pow((mean_h - 275) / 25, 2));
    const double sl = 1 + 0.015 * (mean_l - 50) * (mean_l - 50) / std::sqrt(20 + (mean_l - 50) * (mean_l - 50));
    const double sc = 1 + 0.045 * mean_cp, sh = 1 + 0.015 * mean_cp * t;
    const double rotation = -std::sin(rad(2 * turn)) * 2 * std::sqrt(seventh(mean_cp));
    return {(q.l - p.l) / sl, (c2 - c1) / sc, dhue / sh, rotation};
}

double DeltaE2000(const Lab& p, const Lab& q) {
    const Difference d = Ciede2000(p, q);
    return std::sqrt(d.lightness * d.lightness + d.chroma * d.chroma + d.hue * d.hue + d.rotation * d.chroma * d.hue);
}

// How far apart two colours read at a glance: CIEDE2000 without its
// lightness term, so a colour and a lighter or darker shade of it (navy and
// sky blue, brown and orange) stay close however far apart their lightness.
double HueAndChromaApart(const Lab& p, const Lab& q) {
    const Difference d = Ciede2000(p, q);
    return std::sqrt(std::max(0.0, d.chroma * d.chroma + d.hue * d.hue + d.rotation * d.chroma * d.hue));
}

// Two figures are told apart when their bodies or their legs are this far
// apart. The closest pairs of the generated colours, 27 apart (red and
// magenta, azure and aqua, orange and yellow, a grey and azure), read as
// different colours on contact_sheet's meeting sheets; colours that clashed
// in play were 9 to 20 apart (two blues 9, yellow on yellow 10, cyan against
// sky blue 20).
constexpr double TOLD_APART = 25;

// On the generated data, as the other tools tests.
class PlaceholderColours : public Tools {};

// The lightness, chroma and hue terms on published test pairs.
TEST_F(PlaceholderColours, DifferenceMatchesPublishedValues) {
    struct Case {
        Lab p, q;
        double delta_e;
    };
    const Case cases[] = {
        {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
        {{50, -1.3802, -84.2814}, {50, 0, -82.7485}, 1.0000},
        {{50, 2.4900, -0.0010}, {50, -2.4900, 0.0009}, 7.1792},  // hues either side of 180 degrees apart
        {{50, 2.5, 0}, {50, 0, -2.5}, 4.3065},
        {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
        {{22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},  // blues: the rotation term
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(DeltaE2000(c.p, c.q), c.delta_e, 1e-4) << c.delta_e;
        EXPECT_NEAR(DeltaE2000(c.q, c.p), c.delta_e, 1e-4) << c.delta_e;
    }
    // sRGB white, red and green in Lab.
    const Lab white = ToLab(1, 1, 1), red = ToLab(1, 0, 0), green = ToLab(0, 1, 0);
    EXPECT_NEAR(white.l, 100, 0.01);
    EXPECT_NEAR(red.l, 53.24, 0.05);
    EXPECT_NEAR(red.a, 80.09, 0.05);
    EXPECT_NEAR(green.b, 83.18, 0.05);
    // Lightness alone is no difference at a glance: the same a and b in two
    // lightnesses, and a grey against black.
    EXPECT_NEAR(HueAndChromaApart({30, 20, -40}, {80, 20, -40}), 0, 1e-9);
    EXPECT_NEAR(HueAndChromaApart(ToLab(0.5, 0.5, 0.5), ToLab(0, 0, 0)), 0, 0.01);
}

// A figure's two colours as the battle shows them: in its standing picture
// loaded with the variant's palette row, the colour covering most of the
// chest and the one covering most of the lower legs, outline left out.
struct FigureLook {
    uint32_t body = 0, legs = 0;
    double body_share = 0, legs_share = 0;  // of the figure's coloured pixels
};

uint32_t MostCommon(const KitImage* image, int32_t from_row, int32_t to_row) {
    std::map<uint32_t, int32_t> counts;
    for (int32_t y = from_row; y <= to_row; ++y) {
        for (int32_t x = 0; x < image->width; ++x) {
            const uint32_t p = KitImagePixel(image, (size_t)y * image->width + x);
            const bool outline = (p >> 16 & 0xff) < 48 && (p >> 8 & 0xff) < 48 && (p & 0xff) < 48;
            if (p != 0 && !outline) ++counts[p];
        }
    }
    uint32_t most = 0;
    int32_t best = 0;
    for (const auto& [colour, n] : counts) {
        if (n > best) best = n, most = colour;
    }
    return most;
}

FigureLook LookOf(const KitImage* image) {
    int32_t top = image->height, bottom = -1, coloured = 0;
    for (int32_t y = 0; y < image->height; ++y) {
        for (int32_t x = 0; x < image->width; ++x) {
            if (KitImagePixel(image, (size_t)y * image->width + x) == 0) continue;
            top = std::min(top, y);
            bottom = std::max(bottom, y);
            ++coloured;
        }
    }
    FigureLook look;
    if (bottom < 0) return look;
    const int32_t height = bottom - top + 1;
    // The chest lies a quarter to two fifths of the way down a standing
    // figure, under the head; the lower legs in its last fifth.
    look.body = MostCommon(image, top + height / 4, top + height * 2 / 5);
    look.legs = MostCommon(image, bottom - height / 5, bottom);
    int32_t body = 0, legs = 0;
    for (int32_t i = 0; i < image->width * image->height; ++i) {
        body += KitImagePixel(image, (size_t)i) == look.body;
        legs += KitImagePixel(image, (size_t)i) == look.legs;
    }
    look.body_share = (double)body / coloured;
    look.legs_share = (double)legs / coloured;
    return look;
}

// The picture the fighter's own states show it standing in.
int32_t StandingSprite(int32_t id) {
    HarnessStartRound(MirrorSetup(id));
    HarnessRunFights(3);
    return F0()->state.current == STATE_STAND ? F0()->sprite : -1;
}

// Every two figures a battle can put against each other, two fighters in any
// colour variants or one fighter in two: the arcade picks the computer's
// colour at random, so any two meet. Each pair is told apart by the body's
// colour or the legs', each of which covers a good part of the figure.
TEST_F(PlaceholderColours, EveryTwoFiguresThatCanMeetDifferInBodyOrLegColour) {
    ASSERT_TRUE(PlaceholderData("."));
    struct Figure {
        int32_t id;
        int variant;
        FigureLook look;
    };
    std::vector<Figure> figures;
    std::vector<int32_t> standing(FIGHTER_IDS, -1);
    for (int32_t id = 0; id < FIGHTER_IDS; ++id) {
        if (FighterPlayable(id)) standing[(size_t)id] = StandingSprite(id);
    }
    ASSERT_EQ(StartKit(), 0);
    for (int32_t id = 0; id < FIGHTER_IDS; ++id) {
        if (!FighterPlayable(id)) continue;
        SCOPED_TRACE(FighterCodeTable[id]);
        ASSERT_GE(standing[(size_t)id], 0);
        const FighterFiles& files = FighterFileTable[(size_t)id];
        for (int variant = 0; variant < FIGHTER_COLOUR_VARIANTS; ++variant) {
            const KitImage* image =
                KitFindImage(LoadArchiveImage(files.images, files.palette, standing[(size_t)id], variant));
            ASSERT_NE(image, nullptr) << "variant " << variant;
            const FigureLook look = LookOf(image);
            EXPECT_GE(look.body_share, 0.2) << "variant " << variant;
            EXPECT_GE(look.legs_share, 0.2) << "variant " << variant;
            figures.push_back({id, variant, look});
        }
    }
    ShutdownKit();
    int32_t pairs = 0;
    for (size_t i = 0; i < figures.size(); ++i) {
        for (size_t j = i + 1; j < figures.size(); ++j) {
            const Figure &p = figures[i], &q = figures[j];
            const double body = HueAndChromaApart(ToLab(p.look.body), ToLab(q.look.body));
            const double legs = HueAndChromaApart(ToLab(p.look.legs), ToLab(q.look.legs));
            EXPECT_GE(std::max(body, legs), TOLD_APART)
                << FighterCodeTable[p.id] << " " << p.variant << " against " << FighterCodeTable[q.id] << " "
                << q.variant << ": bodies " << body << " apart, legs " << legs;
            ++pairs;
        }
    }
    EXPECT_EQ(pairs, 3160) << "twenty fighters in four variants";
}

}  // namespace
