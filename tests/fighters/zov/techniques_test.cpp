// zov's hop and air strikes, super and impact flashes through the fight
// frame: the on-hit windows under zov's power-up, the EX air strike's glow,
// the super's second phase after a clean hit only, and a flash's lifetime.

#include "battle/draw_world.h"
#include "engine/declare.h"
#include "engine/objects.h"
#include "zov_fixture.h"

namespace {

using namespace zov_test;

class ZovSpecials : public ZovFight {
protected:
    // Side 0 enters `state` (in the air for the air strikes) with power to
    // spend; returns after its first frame.
    void EnterSpecial(int32_t state) {
        Hold(0, 2);
        if (state >= ZOV_AIR_STRIKE_WEAK) Hanging();
        F0()->power = 4000;
        Enter(state);
        Hold(0);
        ASSERT_EQ(F0()->state.current, state);
    }
};

TEST_F(ZovSpecials, UnderThePowerUpTheHopStrikesOpenTheSpecialWindowOnHitAndTheAirStrikesDoNot) {
    struct Case {
        int32_t state;
        uint8_t special_on_hit;
    };
    const Case cases[] = {
        {ZOV_HOP_STRIKE_WEAK, 1}, {ZOV_HOP_STRIKE_STRONG, 1}, {ZOV_HOP_STRIKE_EX, 1},
        {ZOV_AIR_STRIKE_WEAK, 0}, {ZOV_AIR_STRIKE_STRONG, 0}, {ZOV_AIR_STRIKE_EX, 0},
    };
    for (const Case& c : cases) {
        Start();
        StartPowerUp(F0(), POWER_UP_COST_2000, 600, 300);
        EnterSpecial(c.state);
        const uint8_t* flags = F0()->attack.hit_action_flags;
        EXPECT_EQ(flags[ACTION_KIND_SPECIAL], c.special_on_hit) << c.state;
        EXPECT_EQ(flags[ACTION_KIND_EX_SPECIAL], 1) << c.state;
        EXPECT_EQ(flags[ACTION_KIND_POWER_CANCEL], 1) << c.state;
        // Without the power-up, no special window on hit.
        Start();
        EnterSpecial(c.state);
        EXPECT_EQ(F0()->attack.hit_action_flags[ACTION_KIND_SPECIAL], 0) << c.state;
    }
}

TEST_F(ZovSpecials, ASpecialEnteredAsThePowerUpEndsKeepsItsWindowsToItsEnd) {
    // The power-up's next to last frame is the special's first; the EX hop
    // strike defines its attacks again on steps 8, 16 and 28.
    StartPowerUp(F0(), POWER_UP_COST_2000, 4, 300);
    EnterSpecial(ZOV_HOP_STRIKE_EX);  // two frames standing first
    ASSERT_EQ(F0()->state.entry_power_up, POWER_UP_COST_2000);
    Hold(0);
    EXPECT_EQ(F0()->power_up_mode, POWER_UP_AFTER);
    while (F0()->state.current == ZOV_HOP_STRIKE_EX && F0()->state.step < 17) Hold(0);
    EXPECT_NE(F0()->power_up_mode, POWER_UP_COST_2000);
    EXPECT_EQ(F0()->attack.hit_action_flags[ACTION_KIND_SPECIAL], 1);
}

TEST_F(ZovSpecials, TheExAirStrikeSpendsWithoutAFreeze) {
    EnterSpecial(ZOV_AIR_STRIKE_EX);
    Hold(0);
    EXPECT_EQ(F0()->power, 4000);
    Hold(0);  // frame 2 of step 0
    EXPECT_EQ(F0()->power, 3000);
    Hold(0);
    EXPECT_EQ(F1()->freeze, 0);
    EXPECT_EQ(F0()->freeze, 0);
    EXPECT_EQ(F0()->state.step, 1) << "zov runs straight on";
}

TEST_F(ZovSpecials, TheSuperFinishesOnlyAfterACleanHit) {
    struct Case {
        const char* what;
        int pixels;     // the opponent this far ahead
        uint8_t guard;  // the opponent holds back (its forward is left)
        int32_t variant_after;
    };
    const Case cases[] = {
        {"clean hit", 80, 0, 1},
        {"guarded", 80, PAD_RIGHT, 0},
        {"whiff", 400, 0, 0},
    };
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        Close(c.pixels);
        F0()->power = 3500;
        Enter(STATE_SUPER_1);
        int frames = 0;
        bool left = false;
        for (; frames < 200; ++frames) {
            HarnessPad[1] = c.guard;
            Hold(0);
            if (frames == 3) { EXPECT_EQ(F0()->power, 3500) << c.what << ": paid on frame 4, not on entry"; }
            if (frames == 4) { EXPECT_EQ(F0()->power, 500) << c.what; }
            if (F0()->state.variant == 1 || F0()->state.pending_a != 0) {
                left = true;
                break;
            }
        }
        ASSERT_TRUE(left) << c.what;
        EXPECT_EQ(F0()->state.variant, c.variant_after) << c.what;
        if (c.variant_after == 1) {
            EXPECT_EQ(F0()->state.step, 0) << c.what;
            EXPECT_EQ(F0()->state.step_frame, 0) << c.what;
            EXPECT_EQ(F0()->state.pending_a, 0) << c.what;
        } else {
            EXPECT_EQ(F0()->state.pending_a, STATE_STAND) << c.what;
            EXPECT_EQ(F0()->after_image_mode, 0) << c.what;
        }
    }
}

TEST_F(ZovSpecials, TheSuperFlashHoldsTheOpponent64Frames) {
    Hold(0, 2);
    Close(400);
    F0()->power = 3000;
    Enter(STATE_SUPER_1);
    Hold(0, 5);  // frame 4 of step 0: the flash
    int opponent_frozen = 0;
    for (int i = 0; i < 100 && (F1()->freeze != 0 || opponent_frozen == 0); ++i) {
        if (F1()->freeze != 0) ++opponent_frozen;
        Hold(0);
    }
    EXPECT_EQ(opponent_frozen, 64);
}

TEST_F(ZovSpecials, AThrowFlashShowsItsPicturesAndFreesItsSlotElevenFramesOn) {
    Hold(0, 2);
    // Spawned between frames: frame n is the next one.
    GameObject* o = SpawnObject(F0(), ZOV_OBJ_THROW_FLASH_1, 3, 7, F0()->pos_x, F0()->pos_y, F0()->facing);
    ASSERT_NE(o, nullptr);
    const int slot = (int)(o - Battle.objects);
    // Two frames a picture, 326 to 331; the last picture's second frame is
    // the call that deletes it.
    const int32_t sprites[] = {326, 326, 327, 327, 328, 328, 329, 329, 330, 330, 331};
    for (int32_t sprite : sprites) {
        Hold(0);
        ASSERT_EQ(Battle.objects[slot].type, ZOV_OBJ_THROW_FLASH_1);
        EXPECT_EQ(Battle.objects[slot].sprite, sprite);
    }
    Hold(0);  // frame n + 11
    EXPECT_EQ(Battle.objects[slot].type, 0);
}

TEST(ZovPictures, EveryFlashPictureIsDrawnCentredAndThePortraitHasNoPlace) {
    for (int32_t sprite = 314; sprite <= 360; ++sprite) {
        const SpriteGeometry* g = FindSpriteGeometry(FIGHTER_ZOV, sprite);
        ASSERT_NE(g, nullptr) << sprite;
        EXPECT_EQ(g->x_offset * 2, -g->width) << sprite;
        EXPECT_EQ(g->y_offset * 2, -g->height) << sprite;
    }
    EXPECT_NE(FindSpriteGeometry(FIGHTER_ZOV, 313), nullptr) << "the last move picture";
    EXPECT_EQ(FindSpriteGeometry(FIGHTER_ZOV, CutInPortraitTable[FIGHTER_ZOV]), nullptr);
}

}  // namespace
