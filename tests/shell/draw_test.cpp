// The drawing layer checked pixel by pixel on the headless back buffer, and
// the music and sound calls it makes checked through the kit's audio log.
#include "shell/draw.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "kit/kit_test_support.h"
#include "shell/game_state.h"

namespace {

// A busy picture: every pixel different, with a few black (transparent) ones.
uint32_t Pattern(int x, int y) {
    // Black where (7x + 3y) is a multiple of 11, for example at (0, 0) and at (1, 5). Otherwise
    // red follows x, green follows y and blue follows x*y.
    if ((x * 7 + y * 3) % 11 == 0) return 0;
    return (uint32_t)((x * 37 + 11) & 255) << 16 | (uint32_t)((y * 53 + 7) & 255) << 8 |
           (uint32_t)((x * y + 101) & 255);
}

class DrawLayer : public HeadlessKit {};

TEST_F(DrawLayer, OneToOneQuadMatchesPlainDrawByteForByte) {
    // A 23x17 picture; the layer's image handles are positive.
    int image = MakeImage(MakeBmp24(23, 17, Pattern));
    ASSERT_GT(image, 0);
    struct Case {
        // tr, tg and tb are the tint; transparent is the flag that skips black pixels.
        int x, y, blend, value, tr, tg, tb, transparent;
    } cases[] = {
        {100, 50, BLEND_NONE, 255, 255, 255, 255, 1},
        {-5, -3, BLEND_NONE, 255, 255, 255, 255, 0},     // cut by the screen's top-left
        {630, 470, BLEND_ALPHA, 100, 255, 255, 255, 1},  // cut by the bottom-right
        {300, 200, BLEND_ADD, 200, 40, 255, 90, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        Fill(MakeRgb(30, 60, 90));
        SetBlendKind(c.blend, c.value);
        SetDrawTint(c.tr, c.tg, c.tb);
        DrawImageAt(c.x, c.y, image, c.transparent);
        std::vector<uint32_t> plain = Snapshot();
        // The tint goes back to white before each Fill, so both pictures start from the same
        // background.
        SetDrawTint(255, 255, 255);
        Fill(MakeRgb(30, 60, 90));
        SetBlendKind(c.blend, c.value);
        SetDrawTint(c.tr, c.tg, c.tb);
        // Inclusive corners x..x+22 and y..y+16 span exactly 23x17 pixels, so the quad maps texels
        // one to one and must match the plain draw.
        DrawQuadImage(c.x, c.y, c.x + 22, c.y, c.x + 22, c.y + 16, c.x, c.y + 16, image, c.transparent);
        SetDrawTint(255, 255, 255);
        EXPECT_TRUE(plain == Snapshot());
    }
}

TEST_F(DrawLayer, RightToLeftCornersMirrorTheColumnsExactly) {
    const int w = 19, h = 13, x = 200, y = 100;
    int image = MakeImage(MakeBmp24(w, h, Pattern));
    // The first corner is the top-right pixel and the second the top-left, so screen column i must
    // show texel column w - 1 - i.
    DrawQuadImage(x + w - 1, y, x, y, x, y + h - 1, x + w - 1, y + h - 1, image, 0);
    for (int j = 0; j < h; j++) {
        for (int i = 0; i < w; i++) {
            ASSERT_EQ(KitGetPixel(x + i, y + j), Pattern(w - 1 - i, j)) << i << "," << j;
        }
    }
    EXPECT_EQ(
        CountNonBlack(), w * h - [&] {
            int zeros = 0;
            for (int j = 0; j < h; j++)
                for (int i = 0; i < w; i++) zeros += Pattern(i, j) == 0;
            return zeros;
        }());
    // The kit's own mirrored draw gives the same picture.
    std::vector<uint32_t> quad = Snapshot();
    ClearDrawTarget();
    DrawImageMirrored(x, y, image, 0);
    EXPECT_TRUE(quad == Snapshot());
}

TEST_F(DrawLayer, DoubleSizeQuadRepeatsEveryTexelTwice) {
    int image = MakeImage(MakeBmp24(8, 6, Pattern));
    // Inclusive spans 10..25 and 10..21 are 16x12 pixels, twice 8x6. Pixel (i, j) shows texel (i /
    // 2, j / 2); for example, (15, 11) shows texel (7, 5).
    DrawQuadImage(10, 10, 25, 10, 25, 21, 10, 21, image, 0);
    for (int j = 0; j < 12; j++)
        for (int i = 0; i < 16; i++) ASSERT_EQ(KitGetPixel(10 + i, 10 + j), Pattern(i / 2, j / 2));
    EXPECT_EQ(KitGetPixel(26, 10), 0u);
    EXPECT_EQ(KitGetPixel(10, 22), 0u);
}

TEST_F(DrawLayer, InclusiveBoxesCoverTheirCornerPixels) {
    // With the last argument 1 the box is filled, and inclusive corners 0..639 by 0..479 cover the
    // whole screen.
    DrawBoxInclusive(0, 0, 639, 479, MakeRgb(1, 2, 3), 1);
    EXPECT_EQ(CountNonBlack(), 640 * 480);

    ClearDrawTarget();
    // With the last argument 0 only the border is drawn: a 5x4 box has 5 + 5 + 2 + 2 = 14 border
    // pixels.
    DrawBoxInclusive(10, 20, 14, 23, MakeRgb(255, 0, 0), 0);
    int lit = 0;
    for (int y = 0; y < 480; y++) {
        for (int x = 0; x < 640; x++) {
            bool border = x >= 10 && x <= 14 && y >= 20 && y <= 23 && (x == 10 || x == 14 || y == 20 || y == 23);
            EXPECT_EQ(KitGetPixel(x, y) != 0, border) << x << "," << y;
            lit += KitGetPixel(x, y) != 0;
        }
    }
    EXPECT_EQ(lit, 14);
}

TEST_F(DrawLayer, InclusiveLinesLightBothEndsAndOnePixelPerStep) {
    struct Case {
        int x1, y1, x2, y2;
    } cases[] = {
        {0, 0, 639, 479}, {639, 479, 0, 0},   {5, 100, 600, 100},  {600, 101, 5, 101},
        {50, 0, 50, 479}, {20, 20, 120, 120}, {300, 10, 200, 110}, {0, 479, 639, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2);
        ClearDrawTarget();
        DrawLineInclusive(c.x1, c.y1, c.x2, c.y2, MakeRgb(255, 255, 255));
        // One pixel per step along the longer axis plus the starting pixel. For example, (0,0) to
        // (639,479) lights 640 pixels.
        int steps = std::max(std::abs(c.x2 - c.x1), std::abs(c.y2 - c.y1));
        EXPECT_EQ(CountNonBlack(), steps + 1);
        EXPECT_NE(KitGetPixel(c.x1, c.y1), 0u);
        EXPECT_NE(KitGetPixel(c.x2, c.y2), 0u);
    }
    // A line of no length reaches the kit as it is and draws nothing.
    ClearDrawTarget();
    DrawLineInclusive(10, 10, 10, 10, MakeRgb(255, 255, 255));
    EXPECT_EQ(CountNonBlack(), 0);
}

TEST_F(DrawLayer, TranslucentQuadsHaveNoSeamOrHole) {
    int white = MakeImage(MakeBmp24(16, 16, [](int, int) { return 0xFFFFFFu; }));
    SetBlendKind(BLEND_ALPHA, 128);
    // Half alpha of white over black gives 255 * 128 / 255 = 128 per channel. The square covers
    // 64x64 pixels, with no seam along its diagonal.
    DrawQuadImage(100, 100, 163, 100, 163, 163, 100, 163, white, 1);  // diagonal along a pixel row
    for (int y = 100; y <= 163; y++)
        for (int x = 100; x <= 163; x++) ASSERT_EQ(KitGetPixel(x, y), 0x808080u) << x << "," << y;
    EXPECT_EQ(CountNonBlack(), 64 * 64);

    // A turned quad: every pixel blended exactly once, each row one run.
    ClearDrawTarget();
    // Inclusive corners -60..60 by -40..40 make a 121x81 rectangle. Turned 33 degrees, its area
    // stays about 9801 pixels, which must hold within 5%.
    QuadPoint q[4] = {{-60, -40, 0}, {60, -40, 0}, {60, 40, 0}, {-60, 40, 0}};
    RotateQuadZ(q, 33);
    DrawQuadImage(320 + q[0].x, 240 + q[0].y, 320 + q[1].x, 240 + q[1].y, 320 + q[2].x, 240 + q[2].y, 320 + q[3].x,
                  240 + q[3].y, white, 1);
    int lit = 0;
    for (int y = 0; y < 480; y++) {
        int runs = 0;
        bool in = false;
        for (int x = 0; x < 640; x++) {
            uint32_t p = KitGetPixel(x, y);
            ASSERT_TRUE(p == 0 || p == 0x808080u) << x << "," << y;
            if (p && !in) runs++;
            in = p != 0;
            lit += p != 0;
        }
        // A turned rectangle is convex, so each row may hold at most one lit run; a second run
        // would mean a hole.
        ASSERT_LE(runs, 1) << y;
    }
    EXPECT_NEAR(lit, 121 * 81, 121 * 81 / 20);
}

TEST_F(DrawLayer, BlendAndTintArithmetic) {
    struct Case {
        int kind, value, tr, tg, tb;
        uint32_t src, dst, want;
    } cases[] = {
        {BLEND_NONE, 7, 255, 255, 255, 0x102030, 0xFFFFFF, 0x102030},  // value ignored
        {BLEND_ALPHA, 255, 255, 255, 255, 0x102030, 0xFFFFFF, 0x102030},
        {BLEND_ALPHA, 0, 255, 255, 255, 0x102030, 0x405060, 0x405060},
        {BLEND_ALPHA, 128, 255, 255, 255, 0xFF0000, 0x0000FF, 0x80007F},  // (255*128)/255, (255*127)/255
        {BLEND_ALPHA, 300, 255, 255, 255, 0xFFFFFF, 0x000000, 0x2C2C2C},  // 300 & 0xFF = 44
        {BLEND_ADD, 255, 255, 255, 255, 0x808080, 0x909090, 0xFFFFFF},    // saturates
        {BLEND_ADD, 128, 255, 255, 255, 0x646464, 0x0A0A0A, 0x3C3C3C},    // 10 + 100*128/255
        {BLEND_NONE, 0, 128, 64, 0, 0xFFFFFF, 0x000000, 0x804000},        // tint alone
        {BLEND_ADD, 255, 0, 0, 255, 0xFFFFFF, 0x102030, 0x1020FF},        // tint, then add
        {BLEND_ALPHA, 51, 10, 10, 10, 0xFFFFFF, 0x000000, 0x020202},      // 10, then a fifth
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.value);
        SetDrawTint(255, 255, 255);
        Fill(c.dst);
        SetBlendKind(c.kind, c.value);
        SetDrawTint(c.tr, c.tg, c.tb);
        // A filled 2x2 box at (5,5)..(6,6). Pixel (7,7) lies outside it and must keep the
        // background.
        DrawBoxInclusive(5, 5, 6, 6, c.src, 1);
        EXPECT_EQ(KitGetPixel(5, 5), c.want);
        EXPECT_EQ(KitGetPixel(7, 7), c.dst);
    }
    // A kind the layer does not know leaves the blend as it was.
    SetDrawTint(255, 255, 255);
    Fill(0);
    SetBlendKind(BLEND_ALPHA, 51);
    // Kind 3 is ignored, so alpha 51 stays in force: 255 * 51 / 255 = 51, which is 0x33 per
    // channel over black.
    SetBlendKind(3, 100);
    DrawBoxInclusive(0, 0, 0, 0, 0xFFFFFF, 1);
    EXPECT_EQ(KitGetPixel(0, 0), 0x333333u);
}

TEST_F(DrawLayer, TransparentPixelsAreSkippedUnderEveryBlend) {
    // Palette entry 0 and a second entry both black: the key is the colour
    // after lookup, not the index.
    uint32_t palette[256] = {};
    // Index 0 and index 3 are both black, index 2 is left at zero, and index 1 is orange.
    palette[1] = 0xFF8000;
    palette[3] = 0x000000;
    // Pixel x uses index x, so columns 0, 2 and 3 are black after lookup and only column 1 is
    // coloured.
    int image = MakeImage(MakeBmp8(4, 2, palette, [](int x, int) { return (uint8_t)x; }));
    for (int kind : {BLEND_NONE, BLEND_ALPHA, BLEND_ADD}) {
        for (int warped = 0; warped < 2; warped++) {
            SCOPED_TRACE(testing::Message() << kind << " " << warped);
            SetDrawTint(255, 255, 255);
            Fill(0x336699);
            SetBlendKind(kind, 200);
            SetDrawTint(200, 200, 200);
            // Corners 10..13 by 10..11 map the 4x2 picture one to one, the same as the plain draw.
            if (warped) DrawQuadImage(10, 10, 13, 10, 13, 11, 10, 11, image, 1);
            else DrawImageAt(10, 10, image, 1);
            EXPECT_EQ(KitGetPixel(10, 10), 0x336699u);
            EXPECT_EQ(KitGetPixel(12, 10), 0x336699u);
            EXPECT_EQ(KitGetPixel(13, 10), 0x336699u);
            EXPECT_NE(KitGetPixel(11, 10), 0x336699u);
        }
    }
    // Without the flag black is drawn like any colour.
    SetDrawTint(255, 255, 255);
    Fill(0x336699);
    DrawImageAt(10, 10, image, 0);
    // Without the flag, index 0's black overwrites the background.
    EXPECT_EQ(KitGetPixel(10, 10), 0u);
}

TEST_F(DrawLayer, ClipRectangleIsHonouredByEveryPrimitive) {
    int image = MakeImage(MakeBmp24(64, 64, [](int, int) { return 0xFFFFFFu; }));
    auto only_inside = [] {
        for (int y = 0; y < 480; y++)
            for (int x = 0; x < 640; x++) {
                bool inside = x >= 100 && x <= 109 && y >= 50 && y <= 54;
                if (!inside && KitGetPixel(x, y) != 0) return false;
            }
        return true;
    };
    // An inclusive clip of 100..109 by 50..54 is 10x5, so 50 pixels can be lit.
    SetClipRect(100, 50, 109, 54);
    DrawBoxInclusive(0, 0, 639, 479, 0xFFFFFF, 1);
    EXPECT_TRUE(only_inside());
    EXPECT_EQ(CountNonBlack(), 50);
    ClearDrawTarget();
    // The 64x64 picture at (80, 30) covers the whole clip rectangle, so exactly the 50 pixels
    // inside it light.
    DrawImageAt(80, 30, image, 0);
    EXPECT_EQ(CountNonBlack(), 50);
    ClearDrawTarget();
    DrawQuadImage(-1000, -1000, 2000, -900, 1900, 1500, -800, 1400, image, 0);
    EXPECT_EQ(CountNonBlack(), 50);
    ClearDrawTarget();
    DrawLineInclusive(0, 0, 639, 479, 0xFFFFFF);
    DrawLineInclusive(105, 0, 105, 479, 0xFFFFFF);
    EXPECT_TRUE(only_inside());
    EXPECT_EQ(KitGetPixel(105, 50), 0xFFFFFFu);
    EXPECT_EQ(KitGetPixel(105, 54), 0xFFFFFFu);
    ClearDrawTarget();
    // The text starts above and left of the clip and runs past its right edge.
    DrawFormattedText(95, 45, 0xFFFFFF, "%s", "WWWWWW");
    EXPECT_TRUE(only_inside());
}

TEST_F(DrawLayer, HugeAndCollapsedQuads) {
    int image = MakeImage(MakeBmp24(4, 4, [](int, int) { return 0x00FF00u; }));
    // Corners near the ends of the int range must still cover the whole screen.
    DrawQuadImage(-2000000000, -2000000000, 2000000000, -2000000000, 2000000000, 2000000000, -2000000000, 2000000000,
                  image, 0);
    EXPECT_EQ(CountNonBlack(), 640 * 480);
    ClearDrawTarget();
    // All four corners at one point, then four corners on one row: both quads have no area and
    // draw nothing.
    DrawImageWarped(10, 10, 10, 10, 10, 10, 10, 10, image, 0);
    DrawImageWarped(10, 10, 500, 10, 600, 10, 20, 10, image, 0);  // all on one line
    EXPECT_EQ(CountNonBlack(), 0);
    // Lines far beyond the screen walk only their visible part.
    DrawLineSegment(-2000000000, -2000000000, 2000000000, 2000000000, 0xFFFFFF, 1);
    // Clipped to the screen, the diagonal is x = y for 0..479, which is 480 pixels, ending at
    // (479, 479).
    EXPECT_EQ(CountNonBlack(), 480);
    EXPECT_EQ(KitGetPixel(479, 479), 0xFFFFFFu);
    DrawLineSegment(INT32_MIN, 5, INT32_MAX, 5, 0xFFFFFF, 1);
    // Row 5 adds 640 pixels, less (5, 5), which the diagonal already lit.
    EXPECT_EQ(CountNonBlack(), 480 + 639);
    ClearDrawTarget();
    // Inclusive corners at the end of the int range do not wrap round.
    DrawBoxInclusive(600, 0, INT32_MAX, 9, 0xFFFFFF, 1);
    DrawLineInclusive(0, 20, INT32_MAX, 20, 0xFFFFFF);
    // Clipped, the box spans 600..639 by 0..9, 40 x 10 pixels, and the line at row 20 covers all
    // 640 columns.
    EXPECT_EQ(CountNonBlack(), 40 * 10 + 640);
    ClearDrawTarget();
    // Handle -1 and a handle past any made image both draw nothing.
    DrawQuadImage(0, 0, 10, 0, 10, 10, 0, 10, -1, 0);  // no image
    DrawQuadImage(0, 0, 10, 0, 10, 10, 0, 10, image + 1000, 0);
    EXPECT_EQ(CountNonBlack(), 0);
}

TEST(QuadHelpers, RotationTruncatesWithTheSinglePrecisionDegreeFactor) {
    struct Case {
        int angle, x, y, want_x, want_y;
    } cases[] = {
        {90, 100, 0, 0, 99},   {-90, 100, 0, 0, 99},  {450, 100, 0, 0, 99},
        {180, 100, 0, -99, 0}, {0, 100, -7, 100, -7}, {65536 + 90, 100, 0, 0, 99},  // 16-bit wrap
    };
    for (const Case& c : cases) {
        // All four corners get the same point, so corner 3 must turn exactly like corner 0.
        QuadPoint q[4] = {{c.x, c.y, 0}, {c.x, c.y, 0}, {c.x, c.y, 0}, {c.x, c.y, 0}};
        // A 90-degree turn puts (100, 0) at (0, 99) rather than (0, 100): the result is truncated,
        // not rounded. Angles 450 and 65536 + 90 land on the same result as 90.
        RotateQuadZ(q, c.angle);
        EXPECT_EQ(q[0].x, c.want_x) << c.angle;
        EXPECT_EQ(q[0].y, c.want_y) << c.angle;
        EXPECT_EQ(q[3].x, c.want_x);
        EXPECT_EQ(q[0].z, 0);
    }
    QuadPoint qx[4] = {{5, 100, 0}, {}, {}, {}};
    // A turn about x moves y into z; the turn about y below moves x into negative z.
    RotateQuadX(qx, 90);
    EXPECT_EQ(qx[0].x, 5);
    EXPECT_EQ(qx[0].y, 0);
    EXPECT_EQ(qx[0].z, 99);
    QuadPoint qy[4] = {{100, 5, 0}, {}, {}, {}};
    RotateQuadY(qy, 90);
    EXPECT_EQ(qy[0].x, 0);
    EXPECT_EQ(qy[0].y, 5);
    EXPECT_EQ(qy[0].z, -99);
    // Depth turns back into the picture's plane with the opposite signs.
    QuadPoint deep_x[4] = {{0, 0, 100}, {}, {}, {}};
    RotateQuadX(deep_x, 90);
    EXPECT_EQ(deep_x[0].y, -99);
    EXPECT_EQ(deep_x[0].z, 0);
    QuadPoint deep_y[4] = {{0, 0, 100}, {}, {}, {}};
    RotateQuadY(deep_y, 90);
    EXPECT_EQ(deep_y[0].x, 99);
    EXPECT_EQ(deep_y[0].z, 0);
}

TEST(QuadHelpers, ScalingTakesThePercentAsUnsigned16Bit) {
    QuadPoint q[4] = {{-7, 3, 0}, {7, -3, 0}, {1, 1, 0}, {200000, 0, 0}};
    // At 150 percent, -7 becomes -10.5 and is truncated toward zero to -10. 200000 becomes 300000
    // without overflow.
    ScaleQuadX(q, 150);
    EXPECT_EQ(q[0].x, -10);
    EXPECT_EQ(q[1].x, 10);
    EXPECT_EQ(q[0].y, 3);
    EXPECT_EQ(q[3].x, 300000);
    // 3 * 65535 / 100 = 1966.05 gives 1966, and 1 gives 655.
    ScaleQuadY(q, -1);  // 65535 percent
    EXPECT_EQ(q[0].y, 1966);
    EXPECT_EQ(q[1].y, -1966);
    EXPECT_EQ(q[2].y, 655);
}

TEST(QuadHelpers, SortPutsCornersClockwiseFromTheTopLeft) {
    // The result runs top-left, top-right, bottom-right, bottom-left; z takes no part in the
    // expected order.
    QuadPoint q[4] = {{10, 10, 0}, {-10, -10, 0}, {-10, 10, 0}, {10, -10, 1}};
    SortQuadCorners(q);
    EXPECT_EQ(q[0].x, -10);
    EXPECT_EQ(q[0].y, -10);
    EXPECT_EQ(q[1].x, 10);
    EXPECT_EQ(q[1].y, -10);
    EXPECT_EQ(q[2].x, 10);
    EXPECT_EQ(q[2].y, 10);
    EXPECT_EQ(q[3].x, -10);
    EXPECT_EQ(q[3].y, 10);
    // The farthest corner second: both pairs turn round once more.
    QuadPoint r[4] = {{0, -5, 0}, {20, -5, 0}, {0, 5, 0}, {2, 5, 0}};
    SortQuadCorners(r);
    EXPECT_EQ(r[0].x, 20);
    EXPECT_EQ(r[1].x, 0);
    EXPECT_EQ(r[2].x, 0);
    EXPECT_EQ(r[3].x, 2);
}

TEST(QuadHelpers, SignOfValues) {
    EXPECT_EQ(Sign(-5), -1);
    EXPECT_EQ(Sign(0), 0);
    // The sign holds at both ends of the int range.
    EXPECT_EQ(Sign(INT32_MAX), 1);
    EXPECT_EQ(Sign(INT32_MIN), -1);
}

class MusicAndSound : public HeadlessKit {
protected:
    void SetUp() override {
        HeadlessKit::SetUp();
        // Game is saved here and restored in TearDown, so the music, sound and volume settings
        // changed by these tests do not reach other tests.
        saved_ = Game;
        Game.music_on = 1;
        Game.sound_on = 1;
        // Setting 10 is full music volume, 255.
        Game.settings.values[SETTING_MUSIC_VOLUME] = 10;
    }
    void TearDown() override {
        Game = saved_;
        HeadlessKit::TearDown();
    }
    static std::vector<KitAudioEvent> Calls() {
        std::vector<KitAudioEvent> v;
        // Copies each logged audio call, in order.
        for (int i = 0; i < KitAudioLogCount(); i++) v.push_back(*KitAudioLogEntry(i));
        return v;
    }
    GameState saved_;
};

TEST_F(MusicAndSound, TrackTableNamesEveryFileAndMode) {
    // Track 0 has no file.
    EXPECT_EQ(MusicTracks[0].file, nullptr);
    EXPECT_STREQ(MusicTracks[MUSIC_TITLE].file, "music\\title.dat");
    EXPECT_STREQ(MusicTracks[MUSIC_SELECT].file, "music\\select.dat");
    char name[32];
    for (int n = 0; n < 24; n++) {
        std::snprintf(name, sizeof name, "music\\fight%02d.dat", n);
        EXPECT_STREQ(MusicTracks[MUSIC_FIGHT + n].file, name);
    }
    for (int n = 0; n < 14; n++) {
        std::snprintf(name, sizeof name, "music\\WIN%02d.dat", n);
        EXPECT_STREQ(MusicTracks[MUSIC_WIN + n].file, name);
        std::snprintf(name, sizeof name, "music\\last%02d.dat", n);
        EXPECT_STREQ(MusicTracks[MUSIC_LAST + n].file, name);
    }
    EXPECT_STREQ(MusicTracks[MUSIC_CONTINUE].file, "music\\continue.dat");
    EXPECT_STREQ(MusicTracks[MUSIC_GAMEOVER].file, "music\\gameover.dat");
    EXPECT_STREQ(MusicTracks[MUSIC_END].file, "music\\end.dat");
    EXPECT_STREQ(MusicTracks[MUSIC_END2].file, "music\\end2.dat");
    EXPECT_STREQ(MusicTracks[MUSIC_OPTION].file, "music\\option.dat");
    EXPECT_STREQ(MusicTracks[MUSIC_PALACE].file, "music\\palace.dat");
    for (int t = 1; t < MUSIC_TRACK_COUNT; t++) {
        // Tracks MUSIC_GAMEOVER through MUSIC_END2 play once; every other track loops.
        bool once = t >= MUSIC_GAMEOVER && t <= MUSIC_END2;
        EXPECT_EQ(MusicTracks[t].mode, once ? KIT_MUSIC_ONCE : KIT_MUSIC_LOOP) << t;
    }
}

TEST_F(MusicAndSound, PlayMusicTrackStartsStopsAndAlwaysSetsTheVolume) {
    PlayMusicTrack(MUSIC_GAMEOVER);
    PlayMusicTrack(MUSIC_STOP);
    PlayMusicTrack(61);
    PlayMusicTrack(-1);
    Game.music_on = 0;
    PlayMusicTrack(MUSIC_TITLE);
    PlayMusicTrack(MUSIC_STOP);
    std::vector<KitAudioEvent> c = Calls();
    // Start plus volume, halt plus volume, then one volume call each for track 61, track -1, and
    // both calls made with music off. That is eight entries; with music off, even a stop sends
    // only the volume.
    ASSERT_EQ(c.size(), 8u);
    EXPECT_EQ(c[0].call, KIT_AUDIO_MUSIC_START);
    EXPECT_STREQ(c[0].path, "music\\gameover.dat");
    EXPECT_EQ(c[0].mode, KIT_MUSIC_ONCE);
    EXPECT_EQ(c[1].call, KIT_AUDIO_MUSIC_VOLUME);
    EXPECT_EQ(c[2].call, KIT_AUDIO_MUSIC_HALT);
    for (int i : {1, 3, 4, 5, 6, 7}) {
        EXPECT_EQ(c[i].call, KIT_AUDIO_MUSIC_VOLUME) << i;
        EXPECT_EQ(c[i].value, 255);
    }
}

TEST_F(MusicAndSound, MusicVolumeSteps) {
    // Setting s gives s * 255 / 10, truncated. For example, s = 3 gives 76.5, which becomes 76.
    const int want[11] = {0, 25, 51, 76, 102, 127, 153, 178, 204, 229, 255};
    for (int s = 0; s <= 10; s++) {
        Game.settings.values[SETTING_MUSIC_VOLUME] = (uint8_t)s;
        KitClearAudioLog();
        PlayMusicTrack(MUSIC_STOP);
        // A stop with music on logs a halt and then the volume, so entry 1 holds the volume.
        ASSERT_EQ(KitAudioLogCount(), 2);
        EXPECT_EQ(KitAudioLogEntry(1)->value, want[s]) << s;
    }
}

TEST_F(MusicAndSound, RestartStopAndVolumeOfSounds) {
    std::vector<uint8_t> wave = MakeWave(100);
    int h = CreateSoundFromMemory(wave.data(), (int)wave.size(), -1);
    ASSERT_GT(h, 0);
    // Each restart logs a halt and then a start, and a stop logs a halt. With sound off, a restart
    // logs only the halt, which makes five calls.
    RestartSound(h);
    EXPECT_EQ(IsSoundPlaying(h), 1);
    RestartSound(h);  // starts over while playing
    StopSound(h);
    EXPECT_EQ(IsSoundPlaying(h), 0);
    Game.sound_on = 0;
    RestartSound(h);
    EXPECT_EQ(IsSoundPlaying(h), 0);
    std::vector<KitAudioEvent> c = Calls();
    ASSERT_EQ(c.size(), 5u);
    const int want[5] = {KIT_AUDIO_SOUND_HALT, KIT_AUDIO_SOUND_START, KIT_AUDIO_SOUND_HALT, KIT_AUDIO_SOUND_START,
                         KIT_AUDIO_SOUND_HALT};
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(c[i].call, want[i]) << i;
        EXPECT_EQ(c[i].handle, h);
    }

    KitClearAudioLog();
    // Group 3 reads SETTING_VOICE_VOLUME + 3. Settings 0..10 map to 0..100 in steps of 10, so 7
    // gives 70.
    Game.settings.values[SETTING_VOICE_VOLUME + 3] = 7;
    Game.settings.values[SETTING_ANNOUNCER_VOLUME] = 10;
    Game.settings.values[SETTING_SE_VOLUME] = 0;
    ApplyVolumeSetting(3, h);
    ApplyVolumeSetting(VOLUME_GROUP_ANNOUNCER, h);
    ApplyVolumeSetting(VOLUME_GROUP_SE, h);
    ApplyVolumeSetting(-1, h);  // outside the settings: ignored
    // Groups outside the settings make no call, which leaves three entries.
    ApplyVolumeSetting(1000, h);
    c = Calls();
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0].value, 70);
    EXPECT_EQ(c[1].value, 100);
    EXPECT_EQ(c[2].value, 0);
}

}  // namespace
