// Presentation setters and their per-frame wipes, the camera, and the effect
// ring the engine calls. Voices and effect sounds: battle_sound_test.cpp.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "battle/services.h"
#include "engine/gauges.h"
#include "harness/harness.h"
#include "kit/kit_test_support.h"
#include "shell/game_state.h"
#include "shell/random.h"

namespace {

// Each test starts from HarnessStartRound, so fighters and camera begin at their round-start
// values.
class Presentation : public ::testing::Test {
protected:
    void SetUp() override { HarnessStartRound(); }
};

// A layer of 3 keeps the layer already set, and the box frame keeps only its low 16 bits (0x10005
// gives 5, -1 gives 0xffff). Each SetSprite resets the overlay to sprite -1, x -1, blend 0 and
// alpha 255.
TEST_F(Presentation, SetSpriteKeepsLayerThreeAndClearsTheOverlay) {
    Fighter* f = F0();
    SetSprite(f, 12, 5, 40);
    EXPECT_EQ(f->draw_layer, 5);
    SetOverlaySprite(f, 30, 100, 200, 1, 192);
    SetSprite(f, 13, 3, 0x10005);  // layer kept; box frame kept to 16 bits
    EXPECT_EQ(f->sprite, 13);
    EXPECT_EQ(f->draw_layer, 5);
    EXPECT_EQ(f->box_frame, 5);
    EXPECT_EQ(f->overlay_sprite, -1);  // an overlay set before SetSprite is lost
    EXPECT_EQ(f->overlay_x, -1);
    EXPECT_EQ(f->overlay_blend, 0);
    EXPECT_EQ(f->overlay_alpha, 255);
    SetSprite(f, 13, 3, -1);
    EXPECT_EQ(f->box_frame, 0xffff);
}

// ClearSprites and ClearVibrate skip a fighter with freeze set unless freeze_exempt is set. A
// cleared fighter gets sprite -1, box_frame -1 and vibrate 0, and DefaultUnsetSprites then turns
// sprite -1 into 0 while leaving box_frame at -1.
TEST_F(Presentation, WipesSkipFrozenFightersAndUnsetSpritesDefault) {
    for (Fighter* f : {F0(), F1()}) {
        SetSprite(f, 7, 3, 9);
        SetVibrate(f, 1);
    }
    F1()->freeze = 3;  // hit stop: keeps sprite, box frame and vibrate
    ClearSprites(&Battle);
    ClearVibrate(&Battle);
    EXPECT_EQ(F0()->sprite, -1);
    EXPECT_EQ(F0()->box_frame, -1);
    EXPECT_EQ(F0()->vibrate, 0);
    EXPECT_EQ(F1()->sprite, 7);
    EXPECT_EQ(F1()->box_frame, 9);
    EXPECT_EQ(F1()->vibrate, 1);
    DefaultUnsetSprites(&Battle);
    EXPECT_EQ(F0()->sprite, 0);
    EXPECT_EQ(F0()->box_frame, -1);
    F1()->freeze_exempt = 1;
    ClearSprites(&Battle);
    EXPECT_EQ(F1()->sprite, -1);
}

// PopupText holds timer then text. A second push of text 3 while slot 0 still has timer 0 writes
// nothing. A new entry goes after the highest used slot, and when all five slots are full the
// entries shift down one, dropping slot 0's, and the new one gets timer 1.
TEST_F(Presentation, PopupQueue) {
    Fighter* f = F0();
    PushPopupText(f, 3);
    PushPopupText(f, 3);  // still waiting unseen: ignored
    EXPECT_EQ(f->popup_messages[1].timer, 0);
    f->popup_messages[0].timer = 2;  // shown once
    PushPopupText(f, 3);
    EXPECT_EQ(f->popup_messages[1].text, 3);

    ClearPopupTexts(f);
    f->popup_messages[2] = PopupText{40, 9};
    PushPopupText(f, 4);  // after the highest used slot; empty slots below stay empty
    EXPECT_EQ(f->popup_messages[3].text, 4);
    EXPECT_EQ(f->popup_messages[0].timer, 0);

    for (int i = 0; i < POPUP_SLOTS; ++i) f->popup_messages[i] = PopupText{5, 10 + i};
    PushPopupText(f, 20);
    EXPECT_EQ(f->popup_messages[0].text, 11);  // the oldest is dropped
    EXPECT_EQ(f->popup_messages[3].text, 14);
    EXPECT_EQ(f->popup_messages[4].text, 20);
    EXPECT_EQ(f->popup_messages[4].timer, 1);
}

// SetAfterImage stores mode and frame count and empties the entries (entry 4 here) to sprite -1
// and x 0 while keeping each entry's own mode. SetFlash stores the kind and restarts flash_timer
// at 0.
TEST_F(Presentation, AfterImageAndFlash) {
    Fighter* f = F0();
    f->after_images[4] = AfterImage{100, 200, 1, 33, 7};
    SetAfterImage(f, 8, 60);
    EXPECT_EQ(f->after_image_mode, 8);
    EXPECT_EQ(f->after_image_frames, 60);
    EXPECT_EQ(f->after_images[4].sprite, -1);
    EXPECT_EQ(f->after_images[4].x, 0);
    EXPECT_EQ(f->after_images[4].mode, 7);  // the mode is left as it was
    f->flash_timer = 12;
    SetFlash(f, 4);
    EXPECT_EQ(f->flash_kind, 4);
    EXPECT_EQ(f->flash_timer, 0);
}

TEST_F(Presentation, ScreenShakeReplaces) {
    // Each setter replaces the stored shake: 40 then 4 leaves 4, not 44.
    SetScreenShakeY(40);
    SetScreenShakeY(4);
    SetScreenShakeX(-5);
    EXPECT_EQ(Battle.camera.shake_y, 4);
    EXPECT_EQ(Battle.camera.shake_x, -5);
}

TEST_F(Presentation, EffectRingOverwritesInTurn) {
    // Writing at 199 wraps the index to 0, and the entry overwritten there has its params zeroed.
    Battle.effect_write_index = 199;
    Battle.effects[0].params[2] = 9;
    SpawnEffect(56, -1, 100, 200);
    SpawnEffect(57, 1, -5, -6);
    EXPECT_EQ(Battle.effects[199].kind, 56);
    EXPECT_EQ(Battle.effects[199].direction, -1);
    EXPECT_EQ(Battle.effects[0].kind, 57);
    EXPECT_EQ(Battle.effects[0].pos_y, -6);
    EXPECT_EQ(Battle.effects[0].params[2], 0);
    EXPECT_EQ(Battle.effect_write_index, 1);
}

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override { HarnessStartRound(); }
};

TEST_F(CameraTest, StartPositionsAimAtTheMiddleAndTheFloorClamp) {
    // Round start leaves the camera at (490, 7295); the first update clamps y.
    UpdateCamera(&Battle);
    // x stays 490 while y drops from 7295 to 319, the value the other camera tests start from.
    EXPECT_EQ(Battle.camera.x, 490);
    EXPECT_EQ(Battle.camera.y, 319);
}

TEST_F(CameraTest, MovesHalfTheGapAtMost15PixelsPerFrame) {
    Battle.camera.y = 319;
    F0()->pos_x = 12000;
    F1()->pos_x = 14000;  // target x 980
    // A fighter's target x is pos_x / 10 - 320, and the camera aims at the midpoint: (1200 + 1400)
    // / 2 - 320 = 980. The step is half the gap capped at 15, so 490 moves to 505.
    UpdateCamera(&Battle);
    EXPECT_EQ(Battle.camera.x, 505);
    Battle.camera.x = 970;
    UpdateCamera(&Battle);
    // Camera x stops at 959 even though 970 is 10 short of the 980 target.
    EXPECT_EQ(Battle.camera.x, 959);    // clamped
    Battle.camera.x = 960 - 41;         // gap 41 -> 30 -> 15
    F0()->pos_x = F1()->pos_x = 12800;  // target 960
    UpdateCamera(&Battle);
    EXPECT_EQ(Battle.camera.x, 934);
    Battle.camera.x = 955;  // gap 5 -> 2
    UpdateCamera(&Battle);
    EXPECT_EQ(Battle.camera.x, 957);
}

TEST_F(CameraTest, HigherFighterWeighsTwoThirds) {
    // y moves by at most 15 like x: target 149, gap -51, half -25, capped to -15.
    Battle.camera.y = 200;
    F0()->pos_y = 7599;
    F1()->pos_y = 3000;
    // (7599 / 3) / 10 + (3000 * 2 / 3) / 10 - 304 = 253 + 200 - 304 = 149
    UpdateCamera(&Battle);
    EXPECT_EQ(Battle.camera.y, 200 - 15);
    Battle.camera.y = 150;
    UpdateCamera(&Battle);
    EXPECT_EQ(Battle.camera.y, 150);  // gap -1: half of it truncates to 0
}

TEST_F(CameraTest, Requests) {
    struct Case {
        int32_t m0, m1;
        int16_t expect_x;
    } cases[] = {
        {CAMERA_HOLD, CAMERA_ON_SELF, 575},     // a hold beats a centring
        {CAMERA_ON_SELF, CAMERA_ON_SELF, 560},  // both ask: fighter 0
        {CAMERA_FOLLOW, CAMERA_ON_OPPONENT, 560}, {CAMERA_ON_OPPONENT, CAMERA_FOLLOW, 590},
        {CAMERA_FOLLOW, CAMERA_ON_SELF, 590},     {CAMERA_FOLLOW, CAMERA_FOLLOW, 577},  // both: target 580
    };
    for (const Case& c : cases) {
        // Fighter 0 aims at -20 and fighter 1 at 1180, with a midpoint of 580; y stays at 319 so
        // only x moves. A hold keeps 575. Self and opponent requests move 15 toward one fighter's
        // target (560 toward -20, 590 toward 1180), and both following aim at 580 and step 2.
        Battle.camera.x = 575;
        Battle.camera.y = 319;
        F0()->pos_x = 3000;   // target -20
        F1()->pos_x = 15000;  // target 1180
        F0()->camera_mode = c.m0;
        F1()->camera_mode = c.m1;
        UpdateCamera(&Battle);
        EXPECT_EQ(Battle.camera.x, c.expect_x) << c.m0 << " " << c.m1;
    }
}

}  // namespace

namespace {

// Mode 1 with 3 frames leaves a sprite in entry 0 on only two of five calls, then the mode drops
// to 0 and frames to 255. Each call still shifts the entries down one after the end, so the poses
// from x 7000 and 7001 land at 4 and 3.
TEST_F(Presentation, TimedAfterImageRecordsOneEntryFewerThanItsFrames) {
    Fighter* f = F0();
    SetAfterImage(f, 1, 3);
    f->sprite = 9;
    int recorded = 0;
    for (int i = 0; i < 5; ++i) {
        f->pos_x = (int16_t)(7000 + i);
        RecordAfterImages(&Battle);
        // Counts the calls that left a pose in entry 0.
        recorded += f->after_images[0].sprite != -1;
    }
    EXPECT_EQ(recorded, 2);
    EXPECT_EQ(f->after_image_mode, 0);
    EXPECT_EQ(f->after_image_frames, 255);
    // entry 0 is now the newest (empty); the two recorded poses moved down
    EXPECT_EQ(f->after_images[3].x, 7001);
    EXPECT_EQ(f->after_images[4].x, 7000);
    EXPECT_EQ(f->after_images[4].mode, 1);

    SetAfterImage(f, 2, 255);  // until switched off
    // After 300 calls the mode is still 2, so a frame count of 255 does not run out.
    for (int i = 0; i < 300; ++i) RecordAfterImages(&Battle);
    EXPECT_EQ(f->after_image_mode, 2);
    f->freeze = 2;  // frozen: the trail stands still
    f->pos_x = 1234;
    RecordAfterImages(&Battle);
    EXPECT_NE(f->after_images[0].x, 1234);
}

// StartScreenEffect keeps the effect on for 60 updates and clears it on the 61st, leaving the
// timer at 61. Its 20 points lie in x 0 to 639, and its values stay below 100.
TEST_F(Presentation, ScreenEffectRunsSixtyFramesAndEndsOnTheNext) {
    Fighter* f = F0();
    StartScreenEffect(f, 4);
    int drawn = 0;
    for (int i = 0; i < 70 && f->screen_effect != 0; ++i) {
        UpdateScreenEffects(&Battle);
        if (f->screen_effect != 0) ++drawn;
    }
    EXPECT_EQ(drawn, 60);
    EXPECT_EQ(f->screen_effect_timer, 61);
    for (int i = 0; i < 20; ++i) {
        EXPECT_GE(f->screen_effect_points[i].x, 0);
        EXPECT_LT(f->screen_effect_points[i].x, 640);
        EXPECT_LT(f->screen_effect_values[i], 100);
    }
    // a cancelled effect keeps counting to its end
    F1()->screen_effect = 1;
    // From timer 59, the first update reaches 60 and the second reaches 61, where the effect is
    // cleared.
    F1()->screen_effect_timer = 59;
    UpdateScreenEffects(&Battle);
    UpdateScreenEffects(&Battle);
    EXPECT_EQ(F1()->screen_effect, 0);
}

}  // namespace
