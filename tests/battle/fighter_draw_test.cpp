// What the fighter and object passes hand the kit: placement by geometry and
// facing, draw order, shadows, the vibrate ghost, flashes, overlays,
// after-image trails, and objects scaled and turned.
//
// ran's pictures here: sprite 0 is 128 x 128 at (-68, -118), sprite 5 is
// 128 x 256 at (-68, -188), sprite 7 is 128 x 128 at (-68, -128) (its bottom
// edge on the origin); sprites are drawn at twice their size.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/services.h"
#include "battle/world_fixture.h"
#include "shell/draw.h"

namespace {

using FighterDraw = WorldDraw;

bool IsShadow(const DrawnQuad& q) { return q.r == 0 && q.g == 0 && q.b == 0 && q.blend == KIT_BLEND_ALPHA; }

std::vector<DrawnQuad> Bodies(const std::vector<DrawnQuad>& quads) {
    std::vector<DrawnQuad> out;
    for (const DrawnQuad& q : quads) {
        if (!IsShadow(q)) out.push_back(q);
    }
    return out;
}

TEST_F(FighterDraw, SpritesArePlacedByGeometryAtTwiceTheirSizeAndMirroredByFacing) {
    struct Case {
        const char* what;
        int32_t sprite;
        int16_t x, y;
        int8_t facing;
        int16_t camera_x, camera_y;
        std::string corners;
    };
    const Case cases[] = {
        // X = 660 - 136 = 524, Y = 759 - 236 = 523; 256 wide and high
        {"facing right", 0, 6600, 7599, 1, 0, 0, "(524, 523) (780, 523) (780, 779) (524, 779)"},
        // X = 660 + 136 = 796: the corners run leftwards
        {"facing left", 0, 6600, 7599, -1, 0, 0, "(796, 523) (540, 523) (540, 779) (796, 779)"},
        // Y = 759 - 376 = 383, 512 high
        {"tall sprite", 5, 6600, 7599, 1, 0, 0, "(524, 383) (780, 383) (780, 895) (524, 895)"},
        // X = 660 - 400 - 136 = 124, Y = 759 - 300 - 236 = 223
        {"camera", 0, 6600, 7599, 1, 400, 300, "(124, 223) (380, 223) (380, 479) (124, 479)"},
        // -15 / 10 is -1, not -2: X = -1 - 136, Y = -2 - 236
        {"negative position", 0, -15, -25, 1, 0, 0, "(-137, -238) (119, -238) (119, 18) (-137, 18)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pose(0, c.sprite, c.x, c.y, c.facing);
        Battle.camera = Camera{c.camera_x, c.camera_y, 0, 0};
        std::vector<DrawnQuad> bodies = Bodies(Drawn([] { DrawFighters(&Battle, 0); }));
        ASSERT_EQ(bodies.size(), 1u);
        EXPECT_EQ(CornersOf(bodies[0]), c.corners);
        EXPECT_EQ(bodies[0].image, Picture(0, c.sprite));
        EXPECT_EQ(bodies[0].blend, KIT_BLEND_NONE);
        EXPECT_EQ(bodies[0].r + bodies[0].g + bodies[0].b, 3 * 255);
    }
}

// A sprite without a picture draws nothing, and its flash still counts.
TEST_F(FighterDraw, SpritesWithoutAPictureAreNotDrawn) {
    struct Case {
        const char* what;
        int32_t sprite;
    };
    const Case cases[] = {
        {"undeclared", -1},
        {"an empty geometry entry", 360},
        {"the cut-in portrait", CutInPortraitTable[FIGHTER_RAN]},
        {"past the geometry array", 450},
        {"past the images", FIGHTER_IMAGES},
        {"far out", 1 << 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fighter* f = Side(0);
        f->sprite = c.sprite;
        f->overlay_sprite = c.sprite;
        f->after_images[5] = AfterImage{6600, 7599, 1, c.sprite, 1};
        SetFlash(f, 3);
        EXPECT_EQ(Drawn([] { DrawFighters(&Battle, 0); }).size(), 0u);
        EXPECT_EQ(Drawn([] { DrawAfterImages(&Battle); }).size(), 0u);
        EXPECT_EQ(f->flash_timer, 1);
    }
}

TEST_F(FighterDraw, ShadowsComeFirstThenBodiesInDrawOrder) {
    struct Case {
        int32_t layer0, layer1;
        int first;  // the side drawn first, behind the other
    };
    const Case cases[] = {
        {3, 3, 1},  // equal layers: fighter 0 in front
        {5, 3, 1},
        {2, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.layer0 << " against " << c.layer1);
        Side(0)->sprite = 0;
        Side(1)->sprite = 1;
        Side(0)->draw_layer = c.layer0;
        Side(1)->draw_layer = c.layer1;
        std::vector<DrawnQuad> quads = Drawn([] { DrawFighters(&Battle, 0); });
        ASSERT_EQ(quads.size(), 4u);
        const int second = 1 - c.first;
        EXPECT_TRUE(IsShadow(quads[0]) && IsShadow(quads[1]));
        EXPECT_EQ(quads[0].image, Picture(c.first, c.first));
        EXPECT_EQ(quads[1].image, Picture(second, second));
        EXPECT_EQ(quads[2].image, Picture(c.first, c.first));
        EXPECT_EQ(quads[3].image, Picture(second, second));
    }
}

// The shadow is the picture upside down at half height on the floor, its
// head towards the viewer, leaning away from the stage centre by a third of
// the distance, sinking and fading as the fighter rises.
TEST_F(FighterDraw, ShadowLeansAwayFromTheCentreAndFadesWithHeight) {
    struct Case {
        const char* what;
        int32_t sprite;
        int16_t x, y;
        int8_t facing;
        int32_t alpha;  // -1: no shadow
        std::string corners;
    };
    const Case cases[] = {
        // X0 = 800 - 136 = 664; Y = 759 + 128 + 0 - 5 = 882: head row at 882, feet at 754
        {"at the centre", 7, 8000, 7599, 1, 128, "(664, 882) (920, 882) (920, 754) (664, 754)"},
        // s = 300 / 3 = 100 = A: the head 100 pixels right of the feet
        {"300 px right", 7, 11000, 7599, 1, 128, "(1064, 882) (1320, 882) (1220, 754) (964, 754)"},
        {"300 px left", 7, 5000, 7599, 1, 128, "(264, 882) (520, 882) (620, 754) (364, 754)"},
        // mirrored: X0 = 1100 + 136, the width runs leftwards
        {"300 px right facing left", 7, 11000, 7599, -1, 128, "(1336, 882) (1080, 882) (980, 754) (1236, 754)"},
        // A = 100 * 118 / 128 = 92, B = 100 * 10 / 128 = 7; Y = 759 + 118 - 5 = 872
        {"a sprite above its origin", 0, 11000, 7599, 1, 128, "(1056, 872) (1312, 872) (1213, 744) (957, 744)"},
        // 383 px up: k = 383 / 3 = 127, alpha 1; Y = 376 + 128 + (3831 * 8 / 10) / 7 - 5 = 936
        {"383 px up", 7, 8000, 3769, 1, 1, "(664, 936) (920, 936) (920, 808) (664, 808)"},
        {"384 px up", 7, 8000, 3760, 1, -1, ""},
        {"far up", 7, 8000, -20000, 1, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pose(0, c.sprite, c.x, c.y, c.facing);
        std::vector<DrawnQuad> quads = Drawn([] { DrawFighters(&Battle, 0); });
        if (c.alpha < 0) {
            ASSERT_EQ(quads.size(), 1u);
            EXPECT_FALSE(IsShadow(quads[0]));
            continue;
        }
        ASSERT_EQ(quads.size(), 2u);
        EXPECT_TRUE(IsShadow(quads[0]));
        EXPECT_EQ(quads[0].value, c.alpha);
        EXPECT_EQ(quads[0].image, Picture(0, c.sprite));
        EXPECT_EQ(CornersOf(quads[0]), c.corners);
        EXPECT_FALSE(IsShadow(quads[1]));
    }
}

// The ghost stays where the fighter is; the solid sprite jumps 3 pixels left
// on even frames and right on odd ones.
TEST_F(FighterDraw, VibrateDrawsAHalfTransparentGhostAndShiftsTheSprite) {
    Fighter* f = Side(0);
    f->sprite = 0;
    for (int32_t frame : {10, 11}) {
        SCOPED_TRACE(frame);
        f->vibrate = 1;
        std::vector<DrawnQuad> bodies = Bodies(Drawn([frame] { DrawFighters(&Battle, frame); }));
        ASSERT_EQ(bodies.size(), 2u);
        EXPECT_EQ(bodies[0].blend, KIT_BLEND_ALPHA);
        EXPECT_EQ(bodies[0].value, 128);
        EXPECT_EQ(bodies[0].x[0], 524);
        EXPECT_EQ(bodies[1].blend, KIT_BLEND_NONE);
        EXPECT_EQ(bodies[1].x[0], frame % 2 == 0 ? 521 : 527);
    }
    f->vibrate = 0;
    EXPECT_EQ(Bodies(Drawn([] { DrawFighters(&Battle, 3); })).size(), 1u);
}

TEST_F(FighterDraw, FlashKindTwoFadesOverEightFramesAndEnds) {
    Fighter* f = Side(0);
    f->sprite = 0;
    f->vibrate = 1;  // the flash is drawn where the solid sprite is
    SetFlash(f, 2);
    for (int frame = 1; frame <= 9; ++frame) {
        SCOPED_TRACE(frame);
        std::vector<DrawnQuad> bodies = Bodies(Drawn([] { DrawFighters(&Battle, 1); }));
        if (frame == 9) {
            EXPECT_EQ(bodies.size(), 2u);  // the frame the timer reaches 9 is drawn without it
            EXPECT_EQ(f->flash_kind, FLASH_NONE);
            continue;
        }
        ASSERT_EQ(bodies.size(), 3u);
        const DrawnQuad& flash = bodies[2];
        EXPECT_EQ(flash.blend, KIT_BLEND_ADD);
        EXPECT_EQ(flash.value, 255 - 28 * (frame - 1));  // 255, 227, ..., 59
        EXPECT_EQ(flash.r, 0);
        EXPECT_EQ(flash.g, 255);
        EXPECT_EQ(flash.b, 128);
        EXPECT_EQ(flash.x[0], bodies[1].x[0]);
        EXPECT_EQ(flash.image, Picture(0, 0));
    }
    // Nothing after it: blend none and white tint for what comes next.
    EXPECT_EQ(Bodies(Drawn([] { DrawFighters(&Battle, 1); })).size(), 2u);
}

TEST_F(FighterDraw, FlashKindsByTheirTable) {
    struct Case {
        int32_t kind;
        int32_t t;  // frames already drawn
        int32_t blend, value, r, g, b;
        int32_t frames_left;  // drawn frames from t on; 0 for a kind taken as none
    };
    const Case cases[] = {
        {3, 0, KIT_BLEND_ADD, 128, 0, 128, 255, 15},
        {4, 0, KIT_BLEND_ADD, 250, 255, 0, 0, 239},  // 50 * |0 - 5|
        {4, 16, KIT_BLEND_ADD, 0, 255, 0, 0, 223},   // 16 mod 11 = 5
        {5, 0, KIT_BLEND_ADD, 255, 128, 255, 255, 239},
        {6, 13, KIT_BLEND_ADD, 150, 0, 255, 0, 226},     // 50 * |2 - 5|
        {7, 9, KIT_BLEND_ADD, 200, 255, 255, 255, 230},  // 50 * |9 - 5|
        {8, 0, KIT_BLEND_ALPHA, 125, 128, 0, 128, 239},  // 25 * 5
        {9, 238, KIT_BLEND_ADD, 255, 0, 0, 255, 1},
        {1, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0, 0, 0},
        {10, 0, 0, 0, 0, 0, 0, 0},
        {-7, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " at " << c.t);
        Fighter* f = Side(0);
        f->sprite = 0;
        f->flash_kind = c.kind;
        f->flash_timer = c.t;
        int32_t drawn = 0;
        for (int frame = 0; frame < 260; ++frame) {
            std::vector<DrawnQuad> bodies = Bodies(Drawn([] { DrawFighters(&Battle, 0); }));
            if (bodies.size() < 2) continue;
            if (drawn == 0) {
                EXPECT_EQ(bodies[1].blend, c.blend);
                EXPECT_EQ(bodies[1].value, c.value);
                EXPECT_EQ(bodies[1].r, c.r);
                EXPECT_EQ(bodies[1].g, c.g);
                EXPECT_EQ(bodies[1].b, c.b);
            }
            drawn += 1;
        }
        EXPECT_EQ(drawn, c.frames_left);
    }
}

TEST_F(FighterDraw, OverlayIsDrawnAtItsOwnPositionWithTheFightersFacing) {
    Fighter* f = Side(1);  // hat, facing left
    SetSprite(f, 0, 3, 0);
    SetOverlaySprite(f, 7, 7000, 7599, BLEND_ALPHA, 192);
    std::vector<DrawnQuad> bodies = Bodies(Drawn([] { DrawFighters(&Battle, 0); }));
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[0].image, Picture(1, 0));
    const DrawnQuad& overlay = bodies[1];
    EXPECT_EQ(overlay.image, Picture(1, 7));
    EXPECT_EQ(overlay.blend, KIT_BLEND_ALPHA);
    EXPECT_EQ(overlay.value, 192);
    // X = 700 + 136, Y = 759 - 256
    EXPECT_EQ(CornersOf(overlay), "(836, 503) (580, 503) (580, 759) (836, 759)");
}

// After SetAfterImage the trail shows the history entries 15, 10 and 5; a
// timed mode of 20 frames ends on the 20th recording pass, having recorded
// 19 poses, and the trail empties as empty entries move down.
TEST_F(FighterDraw, AfterImageTrailAppearsAndDisappearsAlongTheHistory) {
    Fighter* f = Side(0);
    f->sprite = 0;
    SetAfterImage(f, 1, 20);
    struct Step {
        int from, to;  // recording passes
        size_t shown;
    };
    const Step steps[] = {{1, 5, 0}, {6, 10, 1}, {11, 15, 2}, {16, 24, 3}, {25, 29, 2}, {30, 34, 1}, {35, 40, 0}};
    int pass = 0;
    for (const Step& s : steps) {
        for (; pass < s.to;) {
            ++pass;
            SCOPED_TRACE(pass);
            f->pos_x = (int16_t)(6000 + 100 * pass);  // 10 pixels further each pass
            RecordAfterImages(&Battle);
            std::vector<DrawnQuad> quads = Drawn([] { DrawAfterImages(&Battle); });
            ASSERT_EQ(quads.size(), s.shown);
            // Oldest first; an entry `age` passes old shows while that pass
            // was one of the 19 recorded.
            std::vector<int> ages;
            for (int age : {15, 10, 5}) {
                if (pass - age >= 1 && pass - age <= 19) ages.push_back(age);
            }
            ASSERT_EQ(ages.size(), quads.size());
            for (size_t i = 0; i < quads.size(); ++i) {
                EXPECT_EQ(quads[i].x[0], 600 + 10 * (pass - ages[i]) - 136);
                EXPECT_EQ(quads[i].blend, KIT_BLEND_ALPHA);
                EXPECT_EQ(quads[i].value, 128);
            }
        }
    }
}

TEST_F(FighterDraw, AfterImageModesByTheirTable) {
    struct Case {
        int32_t mode;
        int32_t blend, value, r, g, b;  // blend -1: nothing recorded
    };
    const Case cases[] = {
        {1, KIT_BLEND_ALPHA, 128, 255, 255, 255},
        {2, KIT_BLEND_ALPHA, 128, 128, 128, 128},
        {3, KIT_BLEND_ALPHA, 128, 64, 64, 64},
        {4, KIT_BLEND_ADD, 64, 255, 255, 255},
        {5, KIT_BLEND_ALPHA, 64, 0, 0, 255},
        {6, KIT_BLEND_ALPHA, 64, 0, 255, 0},
        {7, KIT_BLEND_ADD, 192, 255, 255, 0},
        {8, KIT_BLEND_ALPHA, 64, 0, 128, 255},
        {9, KIT_BLEND_ALPHA, 64, 255, 128, 0},
        {0, -1, 0, 0, 0, 0},
        {10, -1, 0, 0, 0, 0},
        {-2, -1, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Fighter* f = Side(1);
        f->sprite = 5;
        SetAfterImage(f, c.mode, 255);
        for (int i = 0; i < 6; ++i) RecordAfterImages(&Battle);
        std::vector<DrawnQuad> quads = Drawn([] { DrawAfterImages(&Battle); });
        if (c.blend < 0) {
            EXPECT_EQ(quads.size(), 0u);
            continue;
        }
        ASSERT_EQ(quads.size(), 1u);
        EXPECT_EQ(quads[0].image, Picture(1, 5));
        EXPECT_EQ(CornersOf(quads[0]), "(1096, 383) (840, 383) (840, 895) (1096, 895)");  // facing left
        EXPECT_EQ(quads[0].blend, c.blend);
        EXPECT_EQ(quads[0].value, c.value);
        EXPECT_EQ(quads[0].r, c.r);
        EXPECT_EQ(quads[0].g, c.g);
        EXPECT_EQ(quads[0].b, c.b);
    }
}

TEST_F(FighterDraw, AfterImagesFollowTheDrawOrderAndHideUnderReducedEffects) {
    for (int side = 0; side < 2; ++side) {
        Side(side)->sprite = side;
        SetAfterImage(Side(side), 1, 255);
    }
    for (int i = 0; i < 6; ++i) RecordAfterImages(&Battle);
    std::vector<DrawnQuad> quads = Drawn([] { DrawAfterImages(&Battle); });
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].image, Picture(1, 1));  // equal layers: fighter 0's trail in front
    EXPECT_EQ(quads[1].image, Picture(0, 0));
    Game.settings.values[SETTING_REDUCED_EFFECTS] = 1;
    EXPECT_EQ(Drawn([] { DrawAfterImages(&Battle); }).size(), 0u);
}

// ---- objects ----

GameObject* PlaceObject(int slot, int32_t sprite, uint8_t layer, uint8_t owner_slot = 0) {
    GameObject* o = &Battle.objects[slot];
    *o = GameObject{};
    o->owner = owner_slot;
    o->type = 2;
    o->owner_slot = owner_slot;
    o->pos_x = 3000;
    o->pos_y = 4000;
    o->direction = 1;
    o->sprite = sprite;
    o->layer = layer;
    o->draw_mode = BLEND_NONE;
    o->alpha = 255;
    o->scale_x = 100;
    o->scale_y = 100;
    return o;
}

TEST_F(FighterDraw, ObjectsBehindAndInFrontByLayer) {
    struct Case {
        const char* what;
        int32_t type, sprite;
        uint8_t layer, owner_slot;
        size_t behind, front;
    };
    const Case cases[] = {
        {"layer 0", 2, 0, 0, 0, 1, 0},
        {"layer 1", 2, 0, 1, 0, 0, 1},
        {"any other layer is in front", 2, 0, 7, 0, 0, 1},
        {"free slot", 0, 0, 0, 0, 0, 0},
        {"no sprite yet", 2, -1, 1, 0, 0, 0},
        {"empty geometry entry", 2, 360, 1, 0, 0, 0},
        {"no such side", 2, 0, 0, 2, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* o = PlaceObject(40, c.sprite, c.layer, c.owner_slot);
        o->type = c.type;
        EXPECT_EQ(Drawn([] { DrawObjectsBehind(&Battle); }).size(), c.behind);
        EXPECT_EQ(Drawn([] { DrawObjectsInFront(&Battle); }).size(), c.front);
    }
}

TEST_F(FighterDraw, ObjectsUseTheirOwnersPicturesScaledAndBlended) {
    struct Case {
        const char* what;
        uint8_t owner_slot;
        int8_t direction;
        int16_t scale_x, scale_y;
        int32_t draw_mode, alpha;
        std::string corners;
    };
    const Case cases[] = {
        // at (300, 400): P1 = (-136, -236), P3 = (120, 20)
        {"unscaled", 0, 1, 100, 100, BLEND_NONE, 255, "(164, 164) (420, 164) (420, 420) (164, 420)"},
        {"scale 0 is unscaled", 0, 1, 0, 0, BLEND_NONE, 255, "(164, 164) (420, 164) (420, 420) (164, 420)"},
        {"mirrored", 1, -1, 100, 100, BLEND_NONE, 255, "(436, 164) (180, 164) (180, 420) (436, 420)"},
        // x: -136 / 2 = -68, 120 / 2 = 60; y: -236 * 2, 20 * 2
        {"scaled", 0, 1, 50, 200, BLEND_ADD, 100, "(232, -72) (360, -72) (360, 440) (232, 440)"},
        {"blended", 0, 1, 100, 100, BLEND_ALPHA, 64, "(164, 164) (420, 164) (420, 420) (164, 420)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* o = PlaceObject(3, 0, 1, c.owner_slot);
        o->direction = c.direction;
        o->scale_x = c.scale_x;
        o->scale_y = c.scale_y;
        o->draw_mode = c.draw_mode;
        o->alpha = (uint8_t)c.alpha;
        std::vector<DrawnQuad> quads = Drawn([] { DrawObjectsInFront(&Battle); });
        ASSERT_EQ(quads.size(), 1u);
        EXPECT_EQ(CornersOf(quads[0]), c.corners);
        EXPECT_EQ(quads[0].image, Picture(c.owner_slot, 0));
        EXPECT_EQ(quads[0].blend, c.draw_mode);
        EXPECT_EQ(quads[0].value, c.draw_mode == BLEND_NONE ? 255 : c.alpha);
    }
}

// Turns about x, then y, then z: a quarter turn about x lays the picture
// flat (every corner on the object's row), a quarter turn about y stands it
// edge-on (every corner on its column), and the order decides which.
TEST_F(FighterDraw, ObjectsTurnAboutXThenYThenZ) {
    struct Case {
        int16_t x, y, z;
        bool flat_row;  // every corner at the object's y; otherwise at its x
    };
    const Case cases[] = {
        {90, 0, 0, true},    {0, 90, 0, false},
        {90, 90, 0, true},    // y turns the flat picture about its row: still flat
        {90, 90, 90, false},  // then z stands the row up
        {0, 90, 90, true},    // edge-on, turned about z: lies along the row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << ", " << c.z);
        GameObject* o = PlaceObject(0, 0, 0);
        o->rotation_x = c.x;
        o->rotation_y = c.y;
        o->rotation_z = c.z;
        std::vector<DrawnQuad> quads = Drawn([] { DrawObjectsBehind(&Battle); });
        ASSERT_EQ(quads.size(), 1u);
        for (int i = 0; i < 4; ++i) {
            if (c.flat_row) { EXPECT_EQ(quads[0].y[i], 400) << CornersOf(quads[0]); }
            else EXPECT_EQ(quads[0].x[i], 300) << CornersOf(quads[0]);
        }
    }
}

TEST_F(FighterDraw, ObjectShadowsArePlacedByTheScaledOffsetsAtFullSize) {
    struct Case {
        const char* what;
        int16_t scale;
        std::string corners;
    };
    const Case cases[] = {
        // at (800, 759): X0 = 800 - 136 = 664; Y = 759 + 236 / 2 - 5 = 872
        {"unscaled", 100, "(664, 872) (920, 872) (920, 744) (664, 744)"},
        {"scale 0 is unscaled", 0, "(664, 872) (920, 872) (920, 744) (664, 744)"},
        // X0 = 800 - 68; Y = 759 + 118 / 2 - 5 = 813; the shadow keeps its size
        {"half size", 50, "(732, 813) (988, 813) (988, 685) (732, 685)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* o = PlaceObject(0, 0, 0);
        o->pos_x = 8000;
        o->pos_y = 7599;
        o->shadow = 1;
        o->scale_x = c.scale;
        o->scale_y = c.scale;
        std::vector<DrawnQuad> quads = Drawn([] { DrawObjectsBehind(&Battle); });
        ASSERT_EQ(quads.size(), 2u);
        EXPECT_TRUE(IsShadow(quads[0]));
        EXPECT_EQ(quads[0].value, 128);
        EXPECT_EQ(CornersOf(quads[0]), c.corners);
        EXPECT_FALSE(IsShadow(quads[1]));
    }
}

}  // namespace
