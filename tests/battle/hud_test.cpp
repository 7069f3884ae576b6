// The HUD: gauges by their widths, tints and blinks, the power-up status,
// round markers, off-screen markers and the fixed pictures, read back from
// the drawing calls. Ran's maximum life is 11000, so w(v) = v * 235 / 11000 + 1
// and the life bar's shade c(v) = v * 63 / 11000; frame 3 blinks at
// 250 - 25 * 3 = 175.
#include <algorithm>

#include "battle/draw_world.h"
#include "battle/hud_fixture.h"

namespace {

constexpr int32_t BLINK_FRAME = 3;

std::vector<std::string> Row(const std::vector<DrawnQuad>& quads, int32_t top, int32_t bottom) {
    std::vector<std::string> out;
    for (const DrawnQuad& q : quads) {
        if (q.pic != IMAGE_AT && q.y[0] == top && q.y[2] == bottom) out.push_back(HudTest::Describe(q));
    }
    return out;
}

using Strings = std::vector<std::string>;

TEST_F(HudTest, LifeBarWidthsTrailsRefillsAndBlinks) {
    struct Case {
        const char* what;
        int side;
        uint16_t life, shown;
        uint8_t ko;
        Strings bars;
    };
    const Case cases[] = {
        {"full: 236 pixels of yellow", 0, 11000, 11000, KO_STANDING, {"1 21,22-257,30 255,255,0"}},
        {"1 life: w 1, and it blinks", 0, 1, 1, KO_STANDING, {"1 21,22-22,30 255,192,0", "0 21,22-22,30 255,0,0 a175"}},
        {"exactly a third (3666) does not blink", 0, 3666, 3666, KO_STANDING, {"1 21,22-100,30 255,212,0"}},
        {"just below a third blinks",
         0,
         3665,
         3665,
         KO_STANDING,
         {"1 21,22-100,30 255,212,0", "0 21,22-100,30 255,0,0 a175"}},
        // Trail: 128 + c(8000) = 173 red to w(8000) = 171, under the bar to w(5500) = 118.
        {"damage just taken", 0, 5500, 8000, KO_STANDING, {"0 21,22-192,30 173,0,0", "1 21,22-139,30 255,223,0"}},
        // Dim to w(life), bright to w(shown_life).
        {"refilling", 0, 8000, 5500, KO_STANDING, {"1 21,22-192,30 128,237,0", "1 21,22-139,30 255,223,0"}},
        {"refilling low blinks over the bright part",
         0,
         3000,
         1000,
         KO_STANDING,
         {"1 21,22-86,30 128,209,0", "1 21,22-43,30 255,197,0", "0 21,22-43,30 255,0,0 a175"}},
        {"empty but standing: the whole area blinks", 0, 0, 0, KO_STANDING, {"0 21,22-257,30 255,0,0 a175"}},
        {"knocked out: only the trail, easing down", 0, 0, 2000, KO_DOWN, {"0 21,22-64,30 139,0,0"}},
        {"knocked out and eased down: nothing", 0, 0, 0, KO_DOWN, {}},
        {"side 1 grows leftwards", 1, 11000, 11000, KO_STANDING, {"1 382,22-618,30 255,255,0"}},
        {"side 1 with 1 life", 1, 1, 1, KO_STANDING, {"1 617,22-618,30 255,192,0", "0 617,22-618,30 255,0,0 a175"}},
    };
    for (const Case& c : cases) {
        SetUp();
        Game.frame_count = BLINK_FRAME;
        Fighter* f = &Battle.fighters[c.side];
        f->life = c.life;
        f->shown_life = c.shown;
        f->ko = c.ko;
        Strings bars;
        for (const std::string& s : Row(RecordHud(), 22, 30)) {
            const bool right = s.find(" 382,") != std::string::npos || s.find(",22-618") != std::string::npos;
            if (right == (c.side == 1)) bars.push_back(s);
        }
        EXPECT_EQ(bars, c.bars) << c.what;
    }
}

TEST_F(HudTest, GuardGauge) {
    struct Case {
        int side;
        uint16_t gauge;
        Strings bars;
    };
    const Case cases[] = {
        {0, 0, {"0 105,41-253,46 255,0,0 a175"}},  // empty: the whole gauge blinks
        {0, 1, {"1 105,41-106,46 0,64,255"}},      // w = 1 * 147 / 10000 + 1
        {0, 5000, {"1 105,41-179,46 0,127,255"}}, {0, 10000, {"1 105,41-253,46 0,191,255"}},
        {1, 1, {"1 533,41-534,46 0,64,255"}},     {1, 0, {"0 386,41-534,46 255,0,0 a175"}},
    };
    for (const Case& c : cases) {
        SetUp();
        Game.frame_count = BLINK_FRAME;
        Battle.fighters[c.side].guard_gauge = c.gauge;
        Strings bars;
        for (const std::string& s : Row(RecordHud(), 41, 46)) {
            if ((s.find(" 105,") != std::string::npos || s.find("-253,") != std::string::npos) == (c.side == 0))
                bars.push_back(s);
        }
        EXPECT_EQ(bars, c.bars) << c.side << " " << c.gauge;
    }
}

// The bar shows the filled part of shown_power's current stock, w =
// (shown_power mod 1000) * 159 / 999, in the colour of its stock level; the
// digit follows power.
TEST_F(HudTest, PowerBarStockTintsAndDigit) {
    struct Case {
        int side;
        uint16_t power, shown;
        Strings bar;
        const char* digit;
    };
    const Case cases[] = {
        {0, 9000, 9000, {"0 54,460-213,465 a175"}, "27 @17,449"},       // full: blinks white
        {0, 3000, 3000, {"1 54,460-54,465 224,224,64"}, "21 @17,449"},  // a whole stock: width 0
        {0, 499, 499, {"1 54,460-133,465 128,128,128"}, "18 @17,449"},
        {0, 600, 499, {"1 54,460-133,465 224,128,0"}, "18 @17,449"},  // level 0 goes by power
        {0, 400, 600, {"1 54,460-149,465 128,128,128"}, "18 @17,449"},
        {0, 1500, 1500, {"1 54,460-133,465 128,128,224"}, "19 @17,449"},
        {0, 2999, 2999, {"1 54,460-213,465 128,224,128"}, "20 @17,449"},
        {0, 4999, 4999, {"1 54,460-213,465 224,224,64"}, "22 @17,449"},
        {0, 5000, 5000, {"1 54,460-54,465 224,224,224"}, "23 @17,449"},
        {0, 8999, 8999, {"1 54,460-213,465 224,224,224"}, "26 @17,449"},
        {0, 0, 0, {}, "18 @17,449"},
        {1, 1500, 1500, {"1 506,460-585,465 128,128,224"}, "19 @596,449"},
        {1, 9000, 9000, {"0 426,460-585,465 a175"}, "27 @596,449"},
    };
    for (const Case& c : cases) {
        SetUp();
        Game.frame_count = BLINK_FRAME;
        Battle.fighters[c.side].power = c.power;
        Battle.fighters[c.side].shown_power = c.shown;
        const std::vector<DrawnQuad> quads = RecordHud();
        Strings bar;
        for (const std::string& s : Row(quads, 460, 465)) {
            if ((s.find(" 54,") != std::string::npos) == (c.side == 0)) bar.push_back(s);
        }
        EXPECT_EQ(bar, c.bar) << c.side << " " << c.power << " " << c.shown;
        const Strings digits = Slots(quads, HUD_STOCK_DIGIT, HUD_STOCK_DIGIT + 9);
        ASSERT_EQ(digits.size(), 2u);
        EXPECT_EQ(digits[c.side], c.digit);
    }
}

// Totals of 0 or less and stocks of none draw no bar and divide by nothing.
TEST_F(HudTest, PowerUpStatus) {
    struct Case {
        int side;
        int32_t mode;
        uint16_t frames, total, end_frames, end_total;
        Strings drawn;
    };
    constexpr uint16_t NONE = 0xffff;
    const Case cases[] = {
        {0, POWER_UP_NONE, 50, 100, NONE, NONE, {}},
        {0, POWER_UP_FREE, 50, 100, NONE, NONE, {"14 @23,69", "1 26,72-75,75 128,128,128"}},
        {0, POWER_UP_COST_5000, 100, 100, NONE, NONE, {"14 @23,69", "1 26,72-124,75 224,224,224"}},
        {0, POWER_UP_COST_1000, 1, 200, NONE, NONE, {"14 @23,69"}},  // w = 98 / 200 = 0
        {0, POWER_UP_COST_500, 50, 0, NONE, NONE, {"14 @23,69"}},
        {0, POWER_UP_COST_2000, 50, NONE, NONE, NONE, {"14 @23,69"}},
        // Three stocks 98 / 4 = 24 apart.
        {0,
         POWER_UP_STOCK,
         3,
         NONE,
         NONE,
         NONE,
         {"14 @23,69", "28 44,68-56,80 224,0,224", "28 68,68-80,80 224,0,224", "28 92,68-104,80 224,0,224"}},
        {0, POWER_UP_STOCK, 0, NONE, NONE, NONE, {"14 @23,69"}},
        {0, POWER_UP_STOCK, NONE, NONE, NONE, NONE, {"14 @23,69"}},
        // Phase 2 grows: (120 - 30) * 98 / 120 = 73.
        {0, POWER_UP_AFTER, NONE, NONE, 30, 120, {"14 @23,69", "1 26,72-99,75 224,0,0", "16 @59,58"}},
        {0, POWER_UP_AFTER, NONE, NONE, 0, 0, {"14 @23,69", "16 @59,58"}},
        {1, POWER_UP_FREE, 50, 100, NONE, NONE, {"15 @489,69", "1 564,72-613,75 128,128,128"}},
        {1, POWER_UP_STOCK, 1, NONE, NONE, NONE, {"15 @489,69", "28 558,68-570,80 224,0,224"}},
        {1, POWER_UP_AFTER, NONE, NONE, 30, 120, {"15 @489,69", "1 540,72-613,75 224,0,0", "16 @551,58"}},
    };
    for (const Case& c : cases) {
        SetUp();
        Fighter* f = &Battle.fighters[c.side];
        f->power_up_mode = c.mode;
        f->power_up_frames = c.frames;
        f->power_up_frames_start = c.total;
        f->power_up_end_frames = c.end_frames;
        f->power_up_end_frames_start = c.end_total;
        Strings drawn;
        for (const DrawnQuad& q : RecordHud()) {
            const int32_t slot = SlotOf(q.image);
            const bool label =
                slot == HUD_POWER_UP_LABEL || slot == HUD_POWER_UP_LABEL + 1 || slot == HUD_POWER_UP_AFTER;
            const bool bar = q.y[0] == 72 || (slot == HUD_ROUND_MARKER && q.y[0] == 68);
            if (label || bar) drawn.push_back(Describe(q));
        }
        EXPECT_EQ(drawn, c.drawn) << c.side << " mode " << c.mode;
    }
}

TEST_F(HudTest, RoundMarkersOnePerRoundToWinAndTheWonOnesFull) {
    Game.rounds = 0;
    EXPECT_EQ(Slots(RecordHud(), HUD_ROUND_MARKER, HUD_ROUND_MARKER),
              (Strings{"28 256,63-259,66", "28 383,63-386,66"}));
    Game.rounds = 2;
    Battle.fighters[0].round_wins = 2;
    Battle.fighters[1].round_wins = 1;
    const Strings want = {"28 256,63-259,66", "28 383,63-386,66", "28 240,63-243,66",
                          "28 399,63-402,66", "28 224,63-227,66", "28 415,63-418,66",
                          "28 @250,57",       "28 @234,57",       "28 @377,57"};
    EXPECT_EQ(Slots(RecordHud(), HUD_ROUND_MARKER, HUD_ROUND_MARKER), want);
}

TEST_F(HudTest, FixedPicturesAndTheStateLeftBehind) {
    Game.fps = 59;
    StartRecording();
    DrawHud(&Game, &Battle);
    const std::vector<DrawCall> calls = StopRecording();
    EXPECT_EQ(Slots(QuadsOf(calls, true), HUD_FRAME, HUD_FRAME), Strings{"2 @0,0"});
    EXPECT_EQ(Slots(QuadsOf(calls, true), HUD_PORTRAIT, HUD_PORTRAIT + 1), (Strings{"29 @4,40", "30 @474,40"}));
    EXPECT_EQ(Slots(QuadsOf(calls, true), HUD_FPS_DIGIT, HUD_FPS_DIGIT + 9), (Strings{"9 @300,50", "13 @320,50"}));
    EXPECT_EQ(Slots(QuadsOf(calls, true), HUD_EMBLEM, HUD_EMBLEM), Strings{"3 @288,20"});
    EXPECT_EQ(Slots(QuadsOf(calls, true), HUD_POWER_FRAME, HUD_POWER_FRAME), Strings{"17 @0,421"});
    // No blend and a white tint for whatever is drawn next.
    const DrawCall* blend = nullptr;
    const DrawCall* tint = nullptr;
    for (const DrawCall& c : calls) {
        if (c.kind == CALL_BLEND) blend = &c;
        if (c.kind == CALL_TINT) tint = &c;
    }
    ASSERT_TRUE(blend != nullptr && tint != nullptr);
    EXPECT_EQ(blend->a, KIT_BLEND_NONE);
    EXPECT_EQ(std::vector<int32_t>({tint->a, tint->b, tint->c}), std::vector<int32_t>({255, 255, 255}));
}

// The markers fade in by 10 a frame once the fighters are more than 4800
// tenths apart vertically, reach 250 after 25 frames and fade out again.
TEST_F(HudTest, OffscreenMarkerFade) {
    struct Case {
        int16_t y1;
        int frames;
        uint8_t start, alpha;
    };
    const Case cases[] = {
        {7599 - 4800, 1, 0, 0},     // exactly 4800 apart: no marker
        {7599 - 4801, 1, 0, 10},    // 4801 starts the fade-in
        {7599 - 4801, 25, 0, 250},  //
        {7599 - 4801, 40, 0, 250},  // and holds
        {7599, 1, 250, 240},        // together again: fades out
        {7599, 30, 250, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        OffscreenMarkerAlpha = c.start;
        Battle.fighters[1].pos_y = c.y1;
        for (int i = 0; i < c.frames; ++i) DrawHud(&Game, &Battle);
        EXPECT_EQ(OffscreenMarkerAlpha, c.alpha) << c.y1 << " after " << c.frames;
    }
}

// A fighter off the view rows 100..480 is shown at sprite size in the marker
// row, mirrored by its facing, with its side's tag; one inside gets none.
TEST_F(HudTest, OffscreenMarkerDrawsTheFighterOutsideTheView) {
    Fighter* high = &Battle.fighters[1];
    high->pos_y = 2000;  // screen y 200 - 320 = -120: above the view
    high->images[0] = MakeImage(MakeBmp24(4, 4, [](int, int) { return 0x00ff00u; }));
    OffscreenMarkerAlpha = 240;
    const std::vector<DrawnQuad> quads = RecordHud();
    const SpriteGeometry* g = FindSpriteGeometry(FIGHTER_RAN, 0);
    ASSERT_NE(g, nullptr);
    // sx = 960 - 320 = 640, facing left: lx = 640 - x_offset, the picture
    // running leftwards; the row is 150 for a fighter above the middle.
    const int32_t lx = 640 - g->x_offset, ty = 150 + g->y_offset;
    const std::string picture = "F " + std::to_string(lx) + "," + std::to_string(ty) + "-" +
                                std::to_string(lx - g->width) + "," + std::to_string(ty + g->height) + " a250";
    Strings markers;
    for (const DrawnQuad& q : quads) {
        const int32_t slot = SlotOf(q.image);
        if (slot < 0 || slot == HUD_MARKER_TAG || slot == HUD_MARKER_TAG + 1) markers.push_back(Describe(q));
    }
    EXPECT_EQ(markers, (Strings{picture, "55 624,54-688,118 a250"}));
    EXPECT_EQ(OffscreenMarkerAlpha, 250);

    // The demo battle shows the markers and nothing else of the HUD.
    SetUp();
    Game.game_mode = MODE_DEMO;
    EXPECT_TRUE(RecordHud().empty());
    Battle.fighters[0].pos_y = 9000;  // below the view: screen y 580, the low row 420
    Battle.fighters[0].images[0] = MakeImage(MakeBmp24(4, 4, [](int, int) { return 0x00ff00u; }));
    OffscreenMarkerAlpha = 100;  // 1401 apart: fading out
    // sx = 660 - 320 = 340, facing right.
    const int32_t lx0 = 340 + g->x_offset, ty0 = 420 + g->y_offset;
    const std::string low = "F " + std::to_string(lx0) + "," + std::to_string(ty0) + "-" +
                            std::to_string(lx0 + g->width) + "," + std::to_string(ty0 + g->height) + " a90";
    EXPECT_EQ(All(RecordHud()), (Strings{low, "54 292,324-356,388 a90"}));
}

}  // namespace
