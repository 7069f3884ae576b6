// The camera and the shake as the stage picture shows them (its top-left
// corner is at shake - camera), and the stage particles by stage, hidden
// under reduced effects and behind a super move.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/services.h"
#include "battle/world_fixture.h"

namespace {

class Stage : public WorldDraw {
protected:
    void SetUp() override {
        WorldDraw::SetUp();
        Battle.stage_image = Picture(0, 9);
    }

    // Where the stage picture's top-left corner was drawn.
    static std::pair<int32_t, int32_t> StageCorner() {
        std::vector<DrawnQuad> quads = Drawn([] { DrawStage(&Battle); });
        EXPECT_EQ(quads.size(), 1u);
        if (quads.empty()) return {0, 0};
        EXPECT_EQ(quads[0].image, Battle.stage_image);
        return {quads[0].x[0], quads[0].y[0]};
    }

    // Quads of both particle passes.
    static size_t ParticleQuads() {
        return Drawn([] {
                   DrawParticlesBehind(&Battle);
                   DrawParticlesInFront(&Battle);
               })
            .size();
    }
};

TEST_F(Stage, ThePictureCoversTheStageUnderTheCamera) {
    Battle.camera = Camera{100, 40, 0, 0};
    std::vector<DrawnQuad> quads = Drawn([] { DrawStage(&Battle); });
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(CornersOf(quads[0]), "(-100, -40) (1947, -40) (1947, 983) (-100, 983)");  // 2048 x 1024
}

// The camera at the start of a round: x 490 is already the target of the two
// start positions; y starts far below and is clamped to 319 on the first
// update (target 455).
TEST_F(Stage, CameraStartsBetweenTheFightersAtTheBottomOfItsTravel) {
    InitCameraAndParticles(&Battle);
    for (int frame = 1; frame <= 3; ++frame) {
        UpdateCamera(&Battle);
        EXPECT_EQ(StageCorner(), std::make_pair(-490, -319)) << frame;
    }
}

TEST_F(Stage, CameraFollowsItsTargetAtMostFifteenPixelsAFrame) {
    struct Case {
        const char* what;
        int16_t camera_x, camera_y;
        int32_t mode0, mode1;
        int16_t x0, y0, x1, y1;
        int32_t to_x, to_y;  // camera after one update
    };
    // clang-format off
    const Case cases[] = {
        // what                         camera     modes  fighter 0    fighter 1     camera after
        // between them: (200 + 300) / 2 - 320 = -70, far: 15 left; y: 759 - 304 = 455, far: 15 down
        {"centred between them",        400, 200,  1, 1,  2000, 7599,  3000, 7599,  385, 215},
        // target 420 - 400 = 20: half of it
        {"half the gap",                400, 200,  1, 1,  7000, 7599,  7800, 7599,  410, 215},
        // the higher fighter weighs two thirds: (4000 * 2 / 3) / 10 + (6000 / 3) / 10 - 304 = 162,
        // half of 162 - 170 (the other way round it would be 229)
        {"fighter 0 higher",            400, 170,  1, 1,  7000, 4000,  7800, 6000,  410, 166},
        {"fighter 1 higher",            400, 170,  1, 1,  7000, 6000,  7800, 4000,  410, 166},
        {"hold beats centring",         400, 200,  3, 2,  2000, 7599, 12000, 7599,  400, 200},
        {"hold from fighter 0",         400, 200,  2, 3,  2000, 7599, 12000, 7599,  400, 200},
        // fighter 0 at 200 - 320 = -120 pulls left; fighter 1 would pull right
        {"both centred: fighter 0",     400, 200,  3, 3,  2000, 7599, 12000, 7599,  385, 215},
        {"opponent of fighter 1",       400, 200,  1, 4,  2000, 7599, 12000, 7599,  385, 215},
        {"fighter 1 centred",           400, 200,  1, 3,  2000, 7599, 12000, 7599,  415, 215},
        {"opponent of fighter 0",       400, 200,  4, 1,  2000, 7599, 12000, 7599,  415, 215},
        {"clamped left and top",          5,   5,  1, 1,   600,  100,   700,  100,    0,   0},
        {"clamped right and bottom",    955, 315,  1, 1, 15400, 7599, 15499, 7599,  959, 319},
        {"a far jump is still 15",      100, 100,  1, 1, 32000, 32000, 32000, 32000, 115, 115},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Battle.camera = Camera{c.camera_x, c.camera_y, 0, 0};
        Side(0)->camera_mode = c.mode0;
        Side(1)->camera_mode = c.mode1;
        Side(0)->pos_x = c.x0;
        Side(0)->pos_y = c.y0;
        Side(1)->pos_x = c.x1;
        Side(1)->pos_y = c.y1;
        UpdateCamera(&Battle);
        EXPECT_EQ(StageCorner(), std::make_pair(-c.to_x, -c.to_y));
    }
}

TEST_F(Stage, ShakeSwingsBackAndDiesAway) {
    struct Case {
        const char* what;
        int8_t start;
        int8_t restart_at;  // after this many updates SetScreenShakeX(restart); -1 never
        int8_t restart;
        std::vector<int> swings;  // the stage's x offset before the first update and after each
    };
    const Case cases[] = {
        {"from 20", 20, -1, 0, {20, -16, 12, -9, 7, -5, 4, -3, 2, -1, 0, 0}},
        {"from -1", -1, -1, 0, {-1, 0, 0}},
        {"a new shake replaces the old", 40, 2, 5, {40, -32, 5, -4, 3, -2, 1, 0}},
        {"however small", 40, 1, 1, {40, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Battle.camera = Camera{10, 20, 0, 0};
        SetScreenShakeX(c.start);
        SetScreenShakeY((int8_t)-c.start);
        for (size_t i = 0; i < c.swings.size(); ++i) {
            if ((int)i == c.restart_at) {
                SetScreenShakeX(c.restart);
                SetScreenShakeY((int8_t)-c.restart);
            }
            EXPECT_EQ(StageCorner(), std::make_pair(c.swings[i] - 10, -c.swings[i] - 20)) << "update " << i;
            UpdateShakeAndParticles(&Battle);
        }
    }
}

TEST_F(Stage, ParticlesByStageWinsAndRounds) {
    struct Case {
        const char* what;
        uint8_t stage, rounds, wins0, wins1;
        size_t quads;  // drawn by both passes after 26 updates, on the flare's 26th frame
    };
    const Case cases[] = {
        {"snow when both can win the match", 2, 1, 1, 1, 200},
        {"no snow before that", 2, 1, 1, 0, 0},
        {"snow every round with one to win", 2, 0, 0, 0, 200},
        {"mist", 5, 1, 0, 0, 150},  // 50 streaks of three diamonds
        {"mist too", 18, 1, 1, 1, 150},
        {"a flare in the first round", 14, 1, 0, 0, 1},
        {"and on its twin stage", 15, 1, 0, 0, 1},
        {"no flare later", 15, 1, 0, 1, 0},
        {"nothing", 9, 1, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game.stage = c.stage;
        Game.rounds = c.rounds;
        Side(0)->round_wins = c.wins0;
        Side(1)->round_wins = c.wins1;
        InitCameraAndParticles(&Battle);
        for (int i = 0; i < 26; ++i) UpdateShakeAndParticles(&Battle);
        EXPECT_EQ(ParticleQuads(), c.quads);
    }
}

// Under reduced effects or a running super-move background nothing is
// drawn, but the particles move on: the flare is over after 60 frames.
TEST_F(Stage, ParticlesHideButMoveOn) {
    Game.stage = 14;
    InitCameraAndParticles(&Battle);
    for (int i = 0; i < 26; ++i) UpdateShakeAndParticles(&Battle);
    EXPECT_EQ(ParticleQuads(), 1u);
    Game.settings.values[SETTING_REDUCED_EFFECTS] = 1;
    EXPECT_EQ(ParticleQuads(), 0u);
    Game.settings.values[SETTING_REDUCED_EFFECTS] = 0;
    Side(1)->screen_effect = SCREEN_EFFECT_CANCELLED;
    EXPECT_EQ(ParticleQuads(), 0u);
    Side(1)->screen_effect = SCREEN_EFFECT_NONE;
    for (int i = 26; i < 59; ++i) UpdateShakeAndParticles(&Battle);
    EXPECT_GT(ParticleQuads(), 0u);  // frame 59
    UpdateShakeAndParticles(&Battle);
    EXPECT_EQ(ParticleQuads(), 0u);
}

TEST_F(Stage, ParticleLooks) {
    struct Case {
        const char* what;
        StageParticle particle;
        bool front;
        size_t quad;  // which quad of the pass
        int32_t blend, value, r, g, b, pic;
        std::string corners;
    };
    // clang-format off
    const Case cases[] = {
        // at (100, 200) less the camera (0, 50): half size 7 / 3 + 2 = 4
        {"fast flake in front", {PARTICLE_FLAKE, {7}, 1000, 2500}, true, 0,
         KIT_BLEND_ADD, 128, 255, 255, 255, 4, "(96, 196) (104, 196) (104, 204) (96, 204)"},
        {"slow flake behind", {PARTICLE_FLAKE, {2}, 1000, 2500}, false, 0,
         KIT_BLEND_ADD, 128, 255, 255, 255, 4, "(98, 198) (102, 198) (102, 202) (98, 202)"},
        // fading: 128 - 4 * 10
        {"landed flake", {PARTICLE_FLAKE_LANDED, {9, 10}, 1000, 2500}, true, 0,
         KIT_BLEND_ADD, 88, 255, 255, 255, 4, "(95, 195) (105, 195) (105, 205) (95, 205)"},
        // upper diamond of a streak at (500, 250): left (500 + 5 - 120, 235), top (505, 215) ...
        {"mist, upper diamond", {PARTICLE_MIST, {5, 120, 200, -3, 150}, 5000, 3000}, true, 0,
         KIT_BLEND_ADD, 64, 128, 128, 255, 6, "(385, 235) (505, 215) (625, 235) (505, 255)"},
        {"mist, lower diamond", {PARTICLE_MIST, {5, 120, 200, -3, 150}, 5000, 3000}, true, 2,
         KIT_BLEND_ADD, 64, 128, 128, 255, 6, "(347, 265) (497, 245) (647, 265) (497, 285)"},
        // frame 28 whitens the screen: 50 * 3 + 5
        {"flare whitening", {PARTICLE_FLARE, {28}}, true, 0,
         KIT_BLEND_ALPHA, 155, 255, 255, 255, 0, "(0, 0) (639, 0) (639, 479) (0, 479)"},
        // frame 36: e = 6, glare 128 - 24 at the corner
        {"flare glare", {PARTICLE_FLARE, {36}}, true, 1,
         KIT_BLEND_ADD, 104, 255, 255, 255, 5, "(-6, -6) (6, -6) (6, 6) (-6, 6)"},
        // the third diamond: c = 72, a = 106, b = 53
        {"flare diamond", {PARTICLE_FLARE, {36}}, true, 6,
         KIT_BLEND_ADD, 104, 255, 255, 255, 0, "(-34, -34) (125, 19) (178, 178) (19, 125)"},
    };
    // clang-format on
    Battle.camera = Camera{0, 50, 0, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (StageParticle& p : Battle.stage_particles) p = StageParticle{PARTICLE_INERT, {}, 0, 0};
        Battle.stage_particles[3] = c.particle;
        std::vector<DrawnQuad> other = Drawn([&c] {
            if (c.front) DrawParticlesBehind(&Battle);
            else DrawParticlesInFront(&Battle);
        });
        EXPECT_EQ(other.size(), 0u);
        std::vector<DrawnQuad> quads = Drawn([&c] {
            if (c.front) DrawParticlesInFront(&Battle);
            else DrawParticlesBehind(&Battle);
        });
        ASSERT_GT(quads.size(), c.quad);
        const DrawnQuad& q = quads[c.quad];
        EXPECT_EQ(q.blend, c.blend);
        EXPECT_EQ(q.value, c.value);
        EXPECT_EQ(q.r, c.r);
        EXPECT_EQ(q.g, c.g);
        EXPECT_EQ(q.b, c.b);
        EXPECT_EQ(q.pic, c.pic);
        EXPECT_EQ(CornersOf(q), c.corners);
    }
}

}  // namespace
