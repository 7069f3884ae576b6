// The super-move screen effects as drawn: their lifetime, the bands and
// beams of the backgrounds, reduced effects, and the cut-in portrait's
// slide read off the back buffer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/services.h"
#include "battle/world_fixture.h"
#include "engine/gauges.h"
#include "shell/draw.h"

namespace {

using ScreenEffects = WorldDraw;

bool IsBand(const DrawnQuad& q) {
    return q.pic == 0 && q.blend == KIT_BLEND_ALPHA && q.value == 192 && q.r == 0 && q.g == 0 && q.b == 0 &&
           q.y[0] == 80 && q.y[2] == 299;
}

bool IsDarkening(const DrawnQuad& q) {
    return q.pic == 0 && q.blend == KIT_BLEND_ALPHA && q.value == 128 && q.r == 0 && q.g == 0 && q.b == 0 &&
           CornersOf(q) == "(0, 0) (639, 0) (639, 479) (0, 479)";
}

// An effect is drawn on timers 1..60 and ends on the 61st update; a cancelled
// or unknown kind draws no background but keeps its band.
TEST_F(ScreenEffects, LifetimeOfEachKind) {
    struct Case {
        int32_t kind;
        bool background;
    };
    const Case cases[] = {{2, true}, {3, true}, {4, true}, {5, true}, {1, false}, {6, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Fighter* f = Side(0);
        StartScreenEffect(f, c.kind);
        for (int update = 1; update <= 61; ++update) {
            SCOPED_TRACE(update);
            UpdateScreenEffects(&Battle);
            const size_t background = Drawn([] { DrawScreenEffects(&Battle); }).size();
            std::vector<DrawnQuad> cut_in = Drawn([] { DrawSuperCutIn(&Battle); });
            if (update == 61) {
                EXPECT_EQ(background, 0u);
                EXPECT_EQ(cut_in.size(), 0u);
                EXPECT_EQ(f->screen_effect, SCREEN_EFFECT_NONE);
                continue;
            }
            EXPECT_EQ(background > 0, c.background);
            ASSERT_EQ(cut_in.size(), 1u);
            EXPECT_TRUE(IsBand(cut_in[0]));
        }
    }
}

// A super started while the opponent's runs cancels the running one: its
// background goes, its portrait stays until its own 60 frames are over.
TEST_F(ScreenEffects, ACancelledEffectKeepsItsCutIn) {
    StartScreenEffect(Side(0), SCREEN_EFFECT_BLUE);
    for (int i = 0; i < 20; ++i) UpdateScreenEffects(&Battle);
    StartScreenEffect(Side(1), SCREEN_EFFECT_GREEN);
    for (int i = 0; i < 20; ++i) UpdateScreenEffects(&Battle);  // ran at 40, hat at 20
    std::vector<DrawnQuad> background = Drawn([] { DrawScreenEffects(&Battle); });
    int green_bands = 0;
    for (const DrawnQuad& q : background) {
        if (q.blend != KIT_BLEND_ALPHA || q.value != 192) continue;
        EXPECT_EQ(q.b, 0) << "no blue band of the cancelled effect";
        green_bands += q.g > 0;
    }
    EXPECT_EQ(green_bands, 80);
    ClearDrawTarget();
    DrawSuperCutIn(&Battle);
    EXPECT_EQ(PortraitColumnAt(0, 81), 0);    // ran's, in place from the left
    EXPECT_EQ(PortraitColumnAt(639, 81), 0);  // hat's, mirrored, in place at the right
    for (int i = 0; i < 21; ++i) UpdateScreenEffects(&Battle);
    ClearDrawTarget();
    DrawSuperCutIn(&Battle);
    EXPECT_EQ(PortraitColumnAt(0, 81), -1);  // ran's 60 frames are over
    EXPECT_EQ(PortraitColumnAt(639, 81), 0);
}

TEST_F(ScreenEffects, ReducedEffectsOnlyDarkenAndKeepTheCutIn) {
    Game.settings.values[SETTING_REDUCED_EFFECTS] = 1;
    for (int32_t kind : {2, 3, 4, 5, 1, 6}) {
        SCOPED_TRACE(kind);
        Side(0)->screen_effect = kind;
        Side(0)->screen_effect_timer = 20;
        std::vector<DrawnQuad> quads = Drawn([] { DrawScreenEffects(&Battle); });
        if (kind >= 2 && kind <= 5) {
            ASSERT_EQ(quads.size(), 1u);
            EXPECT_TRUE(IsDarkening(quads[0]));
        } else {
            EXPECT_EQ(quads.size(), 0u);
        }
        ClearDrawTarget();
        DrawSuperCutIn(&Battle);
        EXPECT_EQ(PortraitColumnAt(0, 81), 0);
    }
}

// The first band of each background at timer 1 (c = 2), and one from the
// second half of the cycle.
TEST_F(ScreenEffects, BandsOfTheBackgrounds) {
    struct Case {
        const char* what;
        int32_t kind;
        int8_t facing;
        int32_t timer;
        size_t quad;
        int32_t r, g, b;
        std::string corners;
    };
    // clang-format off
    const Case cases[] = {
        // blue: 6c + 20 with c = 2; full-height bands from the right for a fighter facing right
        {"blue, facing right", 3, 1, 1, 0, 0, 0, 32, "(632, 0) (639, 0) (639, 479) (632, 479)"},
        {"blue, facing left", 3, -1, 1, 0, 0, 0, 32, "(0, 0) (7, 0) (7, 479) (0, 479)"},
        // band 30 at timer 10: c = 50, 255 - 6 * 10
        {"blue, second half", 3, 1, 10, 30, 0, 0, 195, "(392, 0) (399, 0) (399, 479) (392, 479)"},
        // green: 3c + 10, full-width bands from the top
        {"green", 4, 1, 1, 0, 0, 16, 0, "(0, 0) (639, 0) (639, 5) (0, 5)"},
        // band 79 at timer 1: c = 1, 3 + 10
        {"green, last band", 4, -1, 1, 79, 0, 13, 0, "(0, 474) (639, 474) (639, 479) (0, 479)"},
        // yellow: the lower half from the bottom up, 128 - 3c
        {"yellow, lower half", 5, 1, 1, 0, 122, 122, 0, "(0, 474) (639, 474) (639, 479) (0, 479)"},
        // the upper half from the top down: band 40, c = 42: 128 - 3 * 2
        {"yellow, upper half", 5, 1, 1, 40, 122, 122, 0, "(0, 0) (639, 0) (639, 5) (0, 5)"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fighter* f = Side(0);
        f->facing = c.facing;
        f->screen_effect = c.kind;
        f->screen_effect_timer = 0;
        for (int i = 0; i < c.timer; ++i) UpdateScreenEffects(&Battle);
        std::vector<DrawnQuad> quads = Drawn([] { DrawScreenEffects(&Battle); });
        ASSERT_GT(quads.size(), c.quad);
        const DrawnQuad& q = quads[c.quad];
        EXPECT_EQ(q.blend, KIT_BLEND_ALPHA);
        EXPECT_EQ(q.value, 192);
        EXPECT_EQ(q.r, c.r);
        EXPECT_EQ(q.g, c.g);
        EXPECT_EQ(q.b, c.b);
        EXPECT_EQ(CornersOf(q), c.corners);
    }
}

// A beam that crosses x 640 turns back on the next frame; its width pulses
// with its place: k = (x / 10) mod 12.
TEST_F(ScreenEffects, YellowBeamsTurnBackAtTheEdges) {
    Fighter* f = Side(0);
    StartScreenEffect(f, SCREEN_EFFECT_YELLOW);
    UpdateScreenEffects(&Battle);
    f->screen_effect_points[0].x = 636;
    f->screen_effect_values[0] = 5;
    const size_t beam = 80;  // after the 80 bands
    struct Frame {
        int32_t left;  // x + k - 6 of the beam's outer quad
    };
    // 641: k = 64 mod 12 = 4, 639; back to 636: k = 3, 633; 631: k = 3, 628
    const Frame frames[] = {{639}, {633}, {628}};
    for (const Frame& expected : frames) {
        std::vector<DrawnQuad> quads = Drawn([] { DrawScreenEffects(&Battle); });
        ASSERT_GT(quads.size(), beam + 1);
        EXPECT_EQ(quads[beam].x[0], expected.left);
        EXPECT_EQ(quads[beam].y[2], 479);
        EXPECT_EQ(quads[beam].blend, KIT_BLEND_ADD);
        EXPECT_EQ(quads[beam].r, 128);
        EXPECT_EQ(quads[beam + 1].r, 255);
    }
}

// The portrait slides in 64 pixels a frame: from the left for a fighter
// facing right (left edge at 64 t - 1024, at most 0), from the right for one
// facing left (mirrored, left edge at 1152 - 64 t, at least 128).
TEST_F(ScreenEffects, CutInSlidesInFromTheFightersSide) {
    struct Case {
        int side;
        int32_t timer;
        int32_t left;  // the portrait's left edge on screen
    };
    const Case cases[] = {
        {0, 1, -960}, {0, 10, -384}, {0, 15, -64}, {0, 16, 0},   {0, 60, 0},   {1, 1, 1088},
        {1, 8, 640},  {1, 10, 512},  {1, 15, 192}, {1, 16, 128}, {1, 60, 128},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << c.side << " timer " << c.timer);
        Side(1 - c.side)->screen_effect = SCREEN_EFFECT_NONE;
        Fighter* f = Side(c.side);
        f->screen_effect = SCREEN_EFFECT_DARKEN;
        f->screen_effect_timer = c.timer;
        ClearDrawTarget();
        DrawSuperCutIn(&Battle);
        const bool mirrored = c.side == 1;
        for (int x = 0; x < KIT_SCREEN_WIDTH; ++x) {
            const int32_t column = x - c.left;
            int32_t expected = -1;
            if (column >= 0 && column < PORTRAIT_W) expected = mirrored ? PORTRAIT_W - 1 - column : column;
            ASSERT_EQ(PortraitColumnAt(x, 80 + PORTRAIT_H - 1), expected) << "x " << x;
        }
        EXPECT_EQ(PortraitColumnAt(0, 80 + PORTRAIT_H), -1);
        EXPECT_EQ(PortraitColumnAt(0, 79), -1);
    }
}

}  // namespace
