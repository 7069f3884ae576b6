// hat's D-button moves and dodges through the fight frame: the heal and its
// early end, the power-up, and the dodges reached through hat's own checks.

#include <algorithm>

#include "hat_fixture.h"
#include "states/effect_spawns.h"

namespace {

using namespace hat_test;

// The heal's whole length, 65 + 55 + 10 = 130 frames; the heal test's loop breaks on the first
// frame out of the heal, so it must stop with frame at exactly 130.
constexpr int HEAL_FRAMES = 13 * 5 + 55 + 2 * 5;  // 130
constexpr int HEAL_FIRST_LIFE_FRAME = 10;         // step 2
constexpr int HEAL_D_FIRST = 5;                   // step 1
constexpr int HEAL_D_LAST = 9;
// At 34 a frame from 5000 life, 110 gaining frames give 5000 + 3740 = 8740.
constexpr int HEAL_LIFE_FRAMES = 110;  // steps 2..13

// True once at least one effect of that kind has been spawned, whenever it was.
bool SpawnedEffect(int32_t kind) { return CountEffects(kind) > 0; }

class HatDMoves : public HatFight {
protected:
    // Two idle frames, then D enters the heal on its first frame; a failed ASSERT here returns
    // only from this helper, not from the test.
    void StartHeal() {
        Hold(0, 2);
        Hold(PAD_D);
        ASSERT_EQ(F0()->state.current, STATE_HEAL);
    }
};

TEST_F(HatDMoves, HealGives34LifeAFrameFor110FramesCapped) {
    struct Case {
        int16_t life;
        int16_t after;
    };
    // Near full life the gain is cut to what is left: from 9990 the first gain is 10, and every
    // later frame adds nothing.
    const Case cases[] = {{5000, 5000 + 34 * 110}, {9990, 10000}};
    for (const Case& c : cases) {
        Start();
        F0()->life = c.life;
        StartHeal();
        int gained_frames = 0;
        // The heal's first frame ran in StartHeal; frame counts the heal's frames.
        int frame = 1;
        for (; frame < 200; ++frame) {
            const int16_t before = F0()->life;
            Hold(0);
            if (F0()->state.current != STATE_HEAL) break;
            if (F0()->life > before) {
                // Each gain is the smaller of 34 and the room under 10000, so the frame count of
                // gains is checked only for the 5000 case.
                EXPECT_EQ(F0()->life - before, std::min(34, 10000 - before)) << frame;
                EXPECT_GE(frame, HEAL_FIRST_LIFE_FRAME) << frame;
                ++gained_frames;
            }
            // Only D is open, and only on step 1, until the last frame.
            const bool d_open = (frame >= HEAL_D_FIRST && frame <= HEAL_D_LAST) || frame == HEAL_FRAMES - 1;
            // On frame 129 both D and A open together, the heal's last frame.
            EXPECT_EQ(F0()->action_windows[ACTION_KIND_D], d_open ? 1 : 0) << frame;
            EXPECT_EQ(F0()->action_windows[ACTION_KIND_A], frame == HEAL_FRAMES - 1 ? 1 : 0) << frame;
        }
        EXPECT_EQ(F0()->life, c.after);
        if (c.life == 5000) {
            EXPECT_EQ(gained_frames, HEAL_LIFE_FRAMES);
        }
        EXPECT_EQ(frame, HEAL_FRAMES);
        EXPECT_EQ(F0()->state.current, STATE_STAND);
        EXPECT_TRUE(SpawnedEffect(233));
    }
}

TEST_F(HatDMoves, HealStruckBeforeItsThirdStepGainsNothing) {
    // ran jabs on the frame hat starts to heal; its stand A lands on hat's step 1.
    Hold(0, 2);
    Close(80);
    HarnessPad[1] = PAD_A;
    Hold(PAD_D);
    HarnessPad[1] = 0;
    ASSERT_EQ(F0()->state.current, STATE_HEAL);
    int16_t life = F0()->life;
    // Life may only fall while struck: any rise would mean the heal still paid out.
    for (int frame = 0; frame < 40; ++frame) {
        Hold(0);
        EXPECT_LE(F0()->life, life) << frame;
        life = F0()->life;
    }
    EXPECT_LT(F0()->life, MaxLifeTable[FIGHTER_HAT]) << "struck";
    EXPECT_NE(F0()->state.current, STATE_HEAL);
    EXPECT_FALSE(SpawnedEffect(233)) << "no heal effect before step 2";
    EXPECT_FALSE(Battle.effect_sound_played[65]);
}

// Frames 1 to 5 pass idle, so this D falls on frame 6, inside step 1's D window of frames 5 to 9.
TEST_F(HatDMoves, DAgainOnStepOneEndsTheHealWithinTenFrames) {
    StartHeal();
    Hold(0, 5);
    Hold(PAD_D);
    ASSERT_EQ(F0()->state.current, STATE_HEAL_END);
    EXPECT_TRUE(SpawnedEffect(234));
    EXPECT_LE(FramesIn(STATE_HEAL_END, 20), 10);
    EXPECT_EQ(F0()->state.current, STATE_STAND);
    EXPECT_FALSE(SpawnedEffect(233));
}

TEST_F(HatDMoves, AHealEndCarryingAStepPastItsTableEndsAtOnce) {
    // D on the heal's last frame reaches the heal end with step 16.
    StartHeal();
    // The step is carried into the heal end through state.stun.
    F0()->state.stun = 16;
    F0()->state.knockback_dir = 0;
    Enter(STATE_HEAL_END, true);
    Hold(0);
    ASSERT_EQ(F0()->state.current, STATE_HEAL_END);
    // Past its table the heal end queues stand and opens the move window on its first frame, and
    // is standing on the next.
    EXPECT_EQ(F0()->state.pending_a, STATE_STAND);
    EXPECT_EQ(F0()->action_windows[ACTION_KIND_MOVE], 1);
    Hold(0);
    EXPECT_EQ(F0()->state.current, STATE_STAND);
}

// Down, down-forward, then forward with D is the power-up's motion; 1000 is the whole cost, so
// nothing is left.
TEST_F(HatDMoves, PowerUpAtExactly1000PowerLeavesNothing) {
    Hold(0, 2);
    F0()->power = 1000;
    Hold(PAD_DOWN);
    Hold(PAD_DOWN | FWD);
    Hold(FWD | PAD_D);
    ASSERT_EQ(F0()->state.current, STATE_POWER_UP);
    EXPECT_EQ(F0()->power, 0);
    EXPECT_EQ(F0()->power_up_mode, POWER_UP_COST_1000);
    EXPECT_EQ(F0()->power_up_frames, 600);
    EXPECT_EQ(F0()->power_up_end_frames, 300);
    EXPECT_EQ(FramesIn(STATE_POWER_UP, 30), 16);
    EXPECT_EQ(F0()->state.current, STATE_STAND);
}

// ---- dodges through hat's own checks ----

TEST_F(HatDMoves, GroundAndAirDodges) {
    struct Case {
        const char* what;
        bool air;
        uint8_t pad;
        int32_t state;
        int frames;
    };
    // A frame count of 0 leaves the air dodges' length unchecked.
    const Case cases[] = {
        {"D forward", false, FWD | PAD_D, STATE_DODGE_FORWARD, 31},
        {"D back", false, BACK | PAD_D, STATE_DODGE_BACK, 31},
        {"D in the air", true, PAD_D, STATE_AIR_DODGE_FORWARD, 0},
        {"D back in the air", true, BACK | PAD_D, STATE_AIR_DODGE_BACK, 0},
    };
    for (const Case& c : cases) {
        Start();
        if (c.air) {
            JumpAndFall(PAD_UP, 6);
        } else {
            Hold(0, 2);
        }
        Hold(c.pad);
        ASSERT_EQ(F0()->state.current, c.state) << c.what;
        if (c.frames > 0) {
            EXPECT_EQ(FramesIn(c.state, 60), c.frames) << c.what;
        }
        // RunUntil gives -1 when standing is not reached within 120 frames.
        EXPECT_NE(RunUntil(STATE_STAND, 120), -1) << c.what;
    }
}

TEST_F(HatDMoves, GuardCancelDodgeOutOfGuardStun) {
    Hold(0, 2);
    Close(80);
    // 600 covers the dodge's 500 cost and leaves 100.
    F0()->power = 600;
    HarnessPad[1] = PAD_A;
    int i = 0;
    // ran's A is pressed on the first frame only, while hat holds back to guard until the jab
    // lands.
    for (; i < 30 && F0()->state.current != STATE_STAND_GUARD_IMPACT; ++i) {
        Hold(BACK);
        HarnessPad[1] = 0;
    }
    ASSERT_EQ(F0()->state.current, STATE_STAND_GUARD_IMPACT) << "ran's jab was guarded";
    // The guard's hit stop freezes both; the dodge starts when it ends.
    Hold(PAD_D);
    // During the guard's hit stop the D only queues the dodge in pending_a.
    EXPECT_EQ(F0()->state.pending_a, STATE_GUARD_CANCEL_DODGE_FORWARD);
    const int16_t power = F0()->power;
    ASSERT_NE(RunUntil(STATE_GUARD_CANCEL_DODGE_FORWARD, 40), -1);
    // The cost is taken when the dodge starts, not when D queues it.
    EXPECT_EQ(F0()->power, power - 500) << "paid on its first frame";
}

}  // namespace
