// What DrawEffects hands the kit: anchors, shapes, blends and tints of the
// looks, the reset after every slot, mirroring, and the spark families'
// spike counts and colour variants.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "battle/effects.h"
#include "battle/effects_recorder.h"
#include "shell/draw.h"
#include "shell/random.h"
#include "tools/shared/joined.h"

namespace {

using Effects = EffectsTest;

struct Corners {
    int32_t x[4], y[4];
};

Corners CornersOf(const DrawnQuad& q) {
    Corners c;
    for (int i = 0; i < 4; ++i) {
        c.x[i] = q.x[i];
        c.y[i] = q.y[i];
    }
    return c;
}

std::string Show(const Corners& c) {
    std::string s;
    for (int i = 0; i < 4; ++i) s += Joined('(', c.x[i], ", ", c.y[i], ") ");
    return s;
}

TEST_F(Effects, AnchorIsThePositionInPixelsLessTheCameraWithoutShake) {
    struct Case {
        int16_t x, y, camera_x, camera_y;
        Corners box;  // kind 56: a box of half size 5 on the anchor
    };
    const Case cases[] = {
        {1234, 5678, 50, 60, {{68, 78, 78, 68}, {502, 502, 512, 512}}},  // anchor (123 - 50, 567 - 60)
        {-15, -25, 0, 0, {{-6, 4, 4, -6}, {-7, -7, 3, 3}}},              // -1.5 and -2.5 truncate toward zero
    };
    for (const Case& c : cases) {
        Battle.camera = Camera{c.camera_x, c.camera_y, 7, -7};
        Place(56, 2, 1, c.x, c.y);
        std::vector<DrawnQuad> quads = DrawnQuads();
        ASSERT_EQ(quads.size(), 1u);
        EXPECT_EQ(Show(CornersOf(quads[0])), Show(c.box));
        EXPECT_EQ(quads[0].pic, 4);
        EXPECT_EQ(quads[0].value, 118);  // add 128 - 5 * age
    }
}

// Golden first (or chosen) quads of the shapes of the vocabulary, with the
// arithmetic beside them. The anchor is pos / 10 with the camera at 0, 0.
TEST_F(Effects, ShapesOfTheLooks) {
    struct Case {
        const char* what;
        int32_t kind, age;
        int8_t d;
        int16_t x, y;
        std::vector<int32_t> params;
        size_t quad;
        int32_t blend, value, r, g, b, pic;
        Corners corners;
    };
    // clang-format off
    const Case cases[] = {
        // what, kind, age, d, x, y, params, quad, blend, value, r, g, b, pic, corners
        // Streak F = p*8/10, G = p/10, H = F along (30, -40): F (24, -32), G (3, -4); d -1 at (100, 200).
        {"streak", 6, 4, -1, 1000, 2000, {30, -40}, 0, KIT_BLEND_ADD, 108, 255, 0, 0, 4,
            {{76, 96, 124, 104}, {168, 203, 232, 197}}},
        // Bar L 60, W 18 at (300, 200): front corner (L - W, -L - W), then (L + W, -L + W), ...
        {"bar", 174, 2, 1, 3000, 2000, {}, 0, KIT_BLEND_ADD, 128, 255, 0, 0, 4,
            {{342, 378, 258, 222}, {122, 158, 278, 242}}},
        // Back bar at (-30, 30) with d -1: centre (330, 230), running from the upper back.
        {"back bar", 175, 2, -1, 3000, 2000, {}, 1, KIT_BLEND_ADD, 128, 255, 0, 0, 4,
            {{372, 408, 288, 252}, {152, 188, 308, 272}}},
        // Spun star of size 10 turned by 15 - 12 * 2 = -9 degrees, taken as 9:
        // (0, -10) -> (1.56, -9.88), (10, 10) -> (8.31, 11.44), ...
        {"spun shape", 55, 2, 1, 2000, 1000, {3, 5, 10}, 0, KIT_BLEND_ADD, 128, 255, 255, 255, 1,
            {{201, 208, 199, 189}, {91, 111, 109, 108}}},
        // Standing box 64 x 256 mirrored, strip picture 25 + 12 / 5.
        {"standing box", 2, 12, -1, 3200, 4000, {}, 0, KIT_BLEND_ADD, 128, 128, 128, 128, 27,
            {{384, 256, 256, 384}, {144, 144, 400, 400}}},
        // The beam at age 40 opens (40 - 30) * 2000 / 30 = 666 up and down.
        {"beam", 186, 40, 1, 3200, 2400, {}, 0, KIT_BLEND_NONE, 255, 255, 0, 0, 3,
            {{320, 2320, 320, -1680}, {-426, 240, 906, 240}}},
        // Ring spark spike 0 at age 12: moved by (14, 0) * 12 / 10 = 16, scaled
        // by 12 / 10: (-3, 0) (0, -3) (21, 0) (0, 3); add 128 - 25 * 3.
        {"ring spike", 94, 12, 1, 3200, 2400, {}, 0, KIT_BLEND_ADD, 53, 255, 255, 0, 4,
            {{333, 336, 357, 336}, {240, 237, 240, 243}}},
        // Closing fan ray 0 at age 5: tip and base by 80 / 600, sides by 55 / 600.
        {"closing fan", 40, 5, 1, 1000, 3000, {}, 0, KIT_BLEND_ADD, 108, 0, 255, 192, 4,
            {{151, 121, 104, 117}, {229, 275, 294, 272}}},
        // Guard star flash: plain box 5 * 20 / 10.
        {"star flash", 41, 5, -1, 3200, 2400, {}, 0, KIT_BLEND_ADD, 128, 0, 0, 255, 7,
            {{310, 330, 330, 310}, {230, 230, 250, 250}}},
        // Its first blue diamond, moved by (0, -10) * 5 / 5, and the white one by (0, -10) * 5 / 7.
        {"star diamond", 41, 5, -1, 3200, 2400, {}, 2, KIT_BLEND_ADD, 128, 0, 0, 255, 4,
            {{320, 322, 320, 318}, {221, 230, 239, 230}}},
        {"star white diamond", 41, 5, -1, 3200, 2400, {}, 3, KIT_BLEND_ADD, 128, 255, 255, 255, 4,
            {{320, 322, 320, 318}, {224, 233, 242, 233}}},
        // Shard 0 at age 0: moved up by b = 111, turned by a = 5 degrees.
        {"shard", 224, 0, 1, 3200, 2400, {}, 0, KIT_BLEND_ADD, 128, 255, 255, 255, 0,
            {{331, 346, 325, 317}, {113, 115, 177, 113}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        Place(c.kind, c.age, c.d, c.x, c.y, c.params);
        std::vector<DrawnQuad> quads = DrawnQuads();
        ASSERT_GT(quads.size(), c.quad) << c.what;
        const DrawnQuad& q = quads[c.quad];
        EXPECT_EQ(Show(CornersOf(q)), Show(c.corners)) << c.what;
        EXPECT_EQ(q.pic, c.pic) << c.what;
        EXPECT_EQ(q.blend, c.blend) << c.what;
        EXPECT_EQ(q.value, c.value) << c.what;
        EXPECT_EQ(q.r * 65536 + q.g * 256 + q.b, c.r * 65536 + c.g * 256 + c.b) << c.what;
    }
}

TEST_F(Effects, BlendAndTintAreResetAfterEverySlotLiveOrFree) {
    SetBlendKind(BLEND_ADD, 200);  // what the drawing before the effects left
    SetDrawTint(10, 20, 30);
    Battle.effects[1] = Effect{6, -1, 1000, 2000, 4, {30, -40, 0, 0, 0}};
    Battle.effects[3] = Effect{13, 1, 3200, 2400, 2, {}};
    std::vector<DrawCall> calls = RecordPass();
    auto show = [](const std::vector<DrawCall>& list) {
        std::string s;
        for (const DrawCall& c : list) {
            if (c.kind == CALL_BLEND) s += Joined('B', c.a, ',', c.b, ' ');
            if (c.kind == CALL_TINT) s += Joined('T', c.a, ',', c.b, ',', c.c, ' ');
            if (c.kind == CALL_QUAD) s += Joined('Q', c.pic, ' ');
        }
        return s;
    };
    const std::string reset = "B0,255 T255,255,255 ";
    std::string expected = Joined(reset,                                           // slot 0, free
                                  "B2,108 T255,0,0 Q4 ", reset,                    // slot 1: kind 6
                                  reset,                                           // slot 2, free
                                  "B2,178 T255,0,0 Q9 T255,255,255 Q10 ", reset);  // slot 3: kind 13
    for (int slot = 4; slot < EFFECT_SLOTS; ++slot) expected += reset;
    EXPECT_EQ(show(calls), expected);

    // What is drawn next is opaque and untinted: a quad of picture 4 shows its
    // own colour over anything.
    ClearDrawTarget();
    DrawQuadImage(10, 10, 13, 10, 13, 13, 10, 13, Battle.effect_images[4], 1);
    const uint32_t picture_4 = (uint32_t)(64 + 12) << 16 | 0x8000u | (uint32_t)(200 - 12);
    EXPECT_EQ(KitGetPixel(11, 11), picture_4);
}

TEST_F(Effects, BlendOfTheAgeingLooks) {
    struct Case {
        int32_t kind, age;
        int32_t blend, value;  // in force for the first quad
    };
    const Case cases[] = {
        {8, 9, KIT_BLEND_ADD, 128},       {8, 10, KIT_BLEND_ADD, 103},     // full, then 25 less a frame
        {178, 10, KIT_BLEND_ADD, 250},    {178, 11, KIT_BLEND_NONE, 255},  // the red screen goes opaque
        {178, 31, KIT_BLEND_ALPHA, 240},  {186, 60, KIT_BLEND_NONE, 255},  // and fades
        {186, 61, KIT_BLEND_ALPHA, 251},  {191, 89, KIT_BLEND_NONE, 255},  // (1000 / 60) * 255 / 1000 = 4
        {191, 100, KIT_BLEND_ALPHA, 175}, {192, 3, KIT_BLEND_ADD, 75},    {192, 25, KIT_BLEND_ADD, 103},
        {180, 12, KIT_BLEND_ADD, 96},     {102, 8, KIT_BLEND_ADD, 48},    {6, 24, KIT_BLEND_ADD, 8},
    };
    for (const Case& c : cases) {
        Place(c.kind, c.age);
        std::vector<DrawnQuad> quads = DrawnQuads();
        ASSERT_FALSE(quads.empty()) << c.kind << " at " << c.age;
        EXPECT_EQ(quads[0].blend, c.blend) << c.kind << " at " << c.age;
        EXPECT_EQ(quads[0].value, c.value) << c.kind << " at " << c.age;
    }
}

// With d -1 a look is the mirror image of itself with d +1 where its shapes
// multiply by d, and the same picture elsewhere.
TEST_F(Effects, MirroringByDirection) {
    struct Case {
        int32_t kind, age;
        std::vector<int32_t> params;
        bool mirrored;
    };
    // clang-format off
    const Case cases[] = {
        // mirrored: boxes, standing and turned boxes, streaks, blobs, spun
        // shapes, bars, the fan, the defence ring, the circle, the shards
        {1, 7, {}, true}, {3, 4, {}, true}, {6, 3, {30, -40}, true}, {13, 3, {}, true},
        {15, 5, {0, 0, 10, 0}, true}, {16, 5, {}, true}, {35, 7, {}, true}, {55, 2, {3, 5, 10}, true},
        {58, 5, {80}, true}, {118, 7, {}, true}, {174, 3, {}, true}, {175, 3, {}, true},
        {195, 5, {}, true}, {196, 3, {}, true}, {210, 20, {40, 9}, true}, {224, 6, {}, true},
        // never mirrored: plain boxes, crosses, rings, stars, slanted bars, the
        // hexagram, the closing fan, the test looks
        {36, 8, {}, false}, {40, 8, {}, false}, {41, 12, {}, false}, {49, 6, {}, false},
        {94, 11, {}, false}, {102, 6, {}, false}, {110, 3, {}, false}, {126, 12, {}, false},
        {142, 4, {}, false}, {157, 4, {}, false}, {182, 4, {}, false}, {184, 4, {}, false},
        {198, 6, {}, false}, {201, 5, {}, false}, {201, 15, {}, false}, {201, 25, {}, false},
        {235, 0, {}, false}, {236, 0, {}, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        Place(c.kind, c.age, 1, 3200, 2400, c.params);
        SeedGameRandom(3);  // the test looks draw random corners
        std::vector<DrawnQuad> right = DrawnQuads();
        Place(c.kind, c.age, -1, 3200, 2400, c.params);
        SeedGameRandom(3);
        std::vector<DrawnQuad> left = DrawnQuads();
        ASSERT_EQ(left.size(), right.size()) << c.kind;
        ASSERT_FALSE(left.empty()) << c.kind;
        for (size_t i = 0; i < left.size(); ++i) {
            Corners expected = CornersOf(right[i]);
            if (c.mirrored) {
                for (int32_t& x : expected.x) x = 2 * 320 - x;
            }
            EXPECT_EQ(Show(CornersOf(left[i])), Show(expected)) << "kind " << c.kind << " quad " << i;
        }
    }
}

TEST_F(Effects, DustKindsStayInsideTheirPictureStrips) {
    struct Case {
        int32_t kind, first, last, lifetime;
    };
    const Case cases[] = {{1, 19, 24, 30}, {2, 25, 33, 45}, {3, 34, 37, 20}, {4, 38, 44, 35}, {5, 45, 52, 40}};
    for (const Case& c : cases) {
        for (int32_t age = 0; age < c.lifetime; ++age) {
            Place(c.kind, age);
            std::vector<DrawnQuad> quads = DrawnQuads();
            ASSERT_EQ(quads.size(), 1u);
            EXPECT_GE(quads[0].pic, c.first) << c.kind << " at " << age;
            EXPECT_LE(quads[0].pic, c.last) << c.kind << " at " << age;
            if (age == c.lifetime - 1) {
                EXPECT_EQ(quads[0].pic, c.last) << "the whole strip is shown";
            }
        }
    }
}

struct Rgb {
    int32_t r, g, b;
};
const Rgb MAIN_TINTS[8] = {{255, 255, 0},   {255, 0, 0},   {0, 255, 255}, {0, 255, 0},
                           {128, 128, 128}, {255, 0, 255}, {255, 0, 0},   {0, 0, 255}};

std::string ShowTint(const DrawnQuad& q) {
    return std::to_string(q.r) + "," + std::to_string(q.g) + "," + std::to_string(q.b);
}
std::string ShowTint(Rgb c) { return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b); }

// Odd spikes are white and even spikes carry the variant's colour, except
// the solid variants 6 and 7.
TEST_F(Effects, VariantTintsOfTheSpikes) {
    for (int32_t v = 0; v < 8; ++v) {
        Place(94 + v, 3);
        std::vector<DrawnQuad> ring = DrawnQuads();
        Place(126 + v, 6);
        std::vector<DrawnQuad> big = DrawnQuads();
        ASSERT_EQ(ring.size(), 24u);
        ASSERT_EQ(big.size(), 62u);
        EXPECT_EQ(ShowTint(big[0]), ShowTint(MAIN_TINTS[v])) << "big ring glow, variant " << v;
        for (int32_t j = 0; j < 60; ++j) {
            Rgb expected = j % 2 == 1 && v < 6 ? Rgb{255, 255, 255} : MAIN_TINTS[v];
            if (j < 24) {
                EXPECT_EQ(ShowTint(ring[j]), ShowTint(expected)) << "ring spike " << j << ", variant " << v;
            }
            EXPECT_EQ(ShowTint(big[2 + j]), ShowTint(expected)) << "big ring spike " << j << ", variant " << v;
        }
        // Streak sparks: the main colour, then a white core, red for variant 6.
        Place(58 + 4 * v, 5, 1, 3200, 2400, {90});
        std::vector<DrawnQuad> streak = DrawnQuads();
        ASSERT_EQ(streak.size(), 2u);
        EXPECT_EQ(ShowTint(streak[0]), ShowTint(MAIN_TINTS[v]));
        EXPECT_EQ(ShowTint(streak[1]), v == 6 ? "255,0,0" : "255,255,255") << "variant " << v;
    }
}

TEST_F(Effects, TheFlickeringBurstIsRedWithoutWhiteOnItsRedFrames) {
    for (int32_t age = 1; age < 15; ++age) {
        bool red = age == 5 || age == 6 || age == 9 || age == 10;
        Place(180, age);
        std::vector<DrawnQuad> quads = DrawnQuads();
        size_t boxes = red ? 1 : 2;
        ASSERT_EQ(quads.size(), boxes + 30) << age;
        EXPECT_EQ(ShowTint(quads[0]), red ? "255,0,0" : "255,255,0") << age;
        if (!red) {
            EXPECT_EQ(ShowTint(quads[1]), "255,255,255") << age;
        }
        EXPECT_EQ(quads[0].pic, age <= 10 ? 5 : 9) << age;
        for (size_t j = 0; j < 30; ++j) {
            std::string expected = red ? "255,0,0" : (j % 2 == 1 ? "255,255,255" : "255,255,0");
            EXPECT_EQ(ShowTint(quads[boxes + j]), expected) << age << " spike " << j;
        }
    }
    Place(180, 0);
    EXPECT_TRUE(DrawnQuads().empty());
}

// Quads per look: a missing or extra spike loop changes the count.
TEST_F(Effects, QuadsPerLook) {
    struct Case {
        int32_t kind, age;
        std::vector<int32_t> params;
        int32_t quads, texts;
    };
    const Case cases[] = {
        {94, 3, {}, 24, 0},          // ring of 24
        {94, 15, {}, 0, 0},          // nothing from age 15
        {102, 3, {}, 2 + 30, 0},     // flash and ring of 30
        {102, 10, {}, 30, 0},        // flash over at 10
        {110, 3, {}, 2 + 35, 0},     // flash and cluster of 35
        {176, 3, {}, 35, 0},         // the clusters alone
        {118, 3, {}, 15, 0},         // fan of 15
        {126, 3, {}, 2 + 60, 0},     // big ring
        {35, 3, {}, 2 * 36, 0},      // defence ring: blue and white per spike
        {40, 3, {}, 36, 0},          // closing fan
        {41, 3, {}, 2 + 2 * 12, 0},  // guard star
        {44, 3, {}, 2 + 2 * 12, 0},
        {49, 3, {}, 2 + 2 * 24, 0},  // magenta star
        {58, 3, {80}, 2, 0},         // streak spark
        {218, 49, {}, 1 + 30, 0},    // super flash
        {218, 50, {}, 1, 0},         // its spikes gone
        {219, 3, {}, 1 + 15, 0},     // every other spike
        {224, 3, {}, 16, 0},         // shards
        {232, 3, {}, 16, 0},
        {16, 5, {}, 5 * 3, 0},     // blobs 0..4 under way
        {16, 12, {}, 8 * 3, 0},    // blobs 0 and 1 done
        {201, 5, {}, 1, 0},        // hexagram: glow,
        {201, 15, {}, 12, 0},      // six triangles in two layers,
        {201, 25, {}, 13, 0},      // and one more
        {206, 15, {}, 4 + 3, 0},   // two of three bars under way
        {198, 5, {}, 6 + 2, 0},    // three slanted bars in two layers
        {210, 20, {40, 9}, 4, 0},  // circle in two layers, two hands
        {220, 20, {}, 12 + 2, 0},  // twelve rays
        {221, 20, {}, 6 + 1, 0},   // six rays
        {174, 3, {}, 6, 0},        // three bars twice
        {182, 3, {}, 3, 0},        // cross and a white screen
        {195, 5, {}, 3, 0},
        {15, 5, {0, 0, 10, 3}, 0, 0},  // still waiting
        {15, 5, {0, 0, 10, 0}, 2, 0},
        {193, 5, {2}, 0, 0},  // still waiting
        {193, 5, {0}, 2, 0},
        {185, 12, {0, 0, 4}, 2, 0},  // the pause: a small glow
        {233, 3, {}, 0, 0},          // markers
        {234, 3, {}, 0, 0},
        {235, 0, {}, 30, 30},  // test looks print their corners
        {236, 0, {}, 3, 3},
        {237, 0, {}, 0, 0},  // past the last kind
        {-1, 0, {}, 0, 0},
    };
    for (const Case& c : cases) {
        Place(c.kind, c.age, 1, 3200, 2400, c.params);
        std::vector<DrawCall> calls = RecordPass();
        EXPECT_EQ(CountCalls(calls, CALL_QUAD), c.quads) << "kind " << c.kind << " at " << c.age;
        EXPECT_EQ(CountCalls(calls, CALL_TEXT), c.texts) << "kind " << c.kind << " at " << c.age;
    }
}

TEST_F(Effects, TestLookPrintsItsTurnedCorners) {
    Place(235, 0);
    SeedGameRandom(11);
    int q = 10 + GameRandom() % 20;
    int e = GameRandom() % 30;
    SeedGameRandom(11);
    std::vector<DrawCall> calls = RecordPass();
    const DrawCall* text = nullptr;
    const DrawCall* quad = nullptr;
    for (const DrawCall& c : calls) {
        if (c.kind == CALL_TEXT && !text) text = &c;
        if (c.kind == CALL_QUAD && !quad) quad = &c;
    }
    ASSERT_TRUE(text && quad);
    // Spike 0 is not turned: its corners relative to the anchor.
    char expected[128];
    std::snprintf(expected, sizeof expected, "%4d,%4d  %4d,%4d  %4d,%4d  %4d,%4d  %4d", 0, -q - 30 - e, 4, -q, 0,
                  -q + 10, -4, -q, 0);
    EXPECT_EQ(text->text, expected);
    EXPECT_EQ(text->a, 0);
    EXPECT_EQ(text->b, 0);
    EXPECT_EQ(quad->y[0], 240 - q - 30 - e);
}

TEST_F(Effects, KindOneEightyThreeAtAgeZeroIsDrawnAsAtAgeOne) {
    Place(183, 1, -1, 3200, 2400, {70, -55});
    std::vector<DrawCall> at_one = RecordPass();
    Place(183, 0, -1, 3200, 2400, {70, -55});
    std::vector<DrawCall> at_zero = RecordPass();
    ASSERT_EQ(CountCalls(at_zero, CALL_QUAD), 1);
    std::vector<DrawnQuad> a = QuadsOf(at_one), b = QuadsOf(at_zero);
    EXPECT_EQ(Show(CornersOf(b[0])), Show(CornersOf(a[0])));
    EXPECT_EQ(b[0].value, a[0].value);
}

TEST_F(Effects, DrawingChangesNoEffect) {
    Place(55, 4, -1, 3200, 2400, {3, 5, 10});
    Effect before = Battle.effects[0];
    DrawEffects(&Battle);
    EXPECT_EQ(std::memcmp(&before, &Battle.effects[0], sizeof before), 0);
}

}  // namespace
