// pat's basic moves through the fight frame: the jumps' take-off, the dashes'
// windows, and the victory pose's two forms.

#include "engine/gauges.h"
#include "engine/motion.h"
#include "pat_fixture.h"

namespace {

using namespace pat_test;

class PatBasic : public PatFight {
protected:
    // The dash by its command, forward, neutral, forward; the frames run.
    void Dash() {
        Hold(0, 2);
        Hold(FWD);
        Hold(0);
        Hold(FWD);
        ASSERT_EQ(F0()->state.current, STATE_DASH);
    }

    // The victory pose entered at `life` from standing.
    void Win(uint16_t life) {
        Start();
        Hold(0, 2);
        F0()->life = life;
        Enter(STATE_WIN);
        Hold(0);
        ASSERT_EQ(F0()->state.current, STATE_WIN);
    }
};

TEST_F(PatBasic, JumpsTakeOffOnTheirLastStepAndFallWithTheirVariant) {
    struct Case {
        uint8_t pad;
        int ground_frames;  // frames in the jump state on the ground
        int32_t variant;
    };
    const Case cases[] = {{PAD_UP, 4, 0}, {PAD_UP | FWD, 4, 1}};
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        Hold(c.pad);
        const int32_t jump = F0()->state.current;
        ASSERT_TRUE(jump == STATE_JUMP_UP || jump == STATE_JUMP_FORWARD) << jump;
        int ground = 0;
        while (F0()->state.current == jump && ground < 10) {
            // Only the specials may cut the crouch short; the take-off frame
            // leaves the floor with the air windows.
            const bool take_off = ground == c.ground_frames;
            EXPECT_EQ(F0()->airborne, take_off ? 1 : 0) << ground;
            EXPECT_EQ(F0()->action_windows[ACTION_KIND_SPECIAL], 1);
            EXPECT_EQ(F0()->action_windows[ACTION_KIND_A], take_off ? 1 : 0) << ground;
            Hold(0);
            ++ground;
        }
        EXPECT_EQ(ground, c.ground_frames + 1) << "the take-off frame too";
        EXPECT_EQ(F0()->state.current, STATE_FALL);
        EXPECT_EQ(F0()->state.variant, c.variant);
        EXPECT_EQ(F0()->air_move_counts[0], 1) << "one air jump";
    }
    // The super jump by its command (neutral, down, up-forward): twelve frames
    // on the ground, no air jump after it.
    Start();
    Hold(0, 2);
    Hold(PAD_DOWN);
    Hold(PAD_UP | FWD);
    ASSERT_EQ(F0()->state.current, STATE_SUPER_JUMP_FORWARD);
    EXPECT_EQ(FramesIn(STATE_SUPER_JUMP_FORWARD, 30), 13);
    EXPECT_EQ(F0()->state.current, STATE_FALL);
    EXPECT_EQ(F0()->state.variant, 1);
    EXPECT_EQ(F0()->air_move_counts[0], 0);
    EXPECT_LT(F0()->pos_y, 7599);
}

TEST_F(PatBasic, ASpecialCommandDuringTheTakeOffStartsFromTheGround) {
    // On the jump's third frame the special window is open and pat is still
    // on the floor: the special check asks for the ground special.
    Hold(0, 2);
    Hold(PAD_UP);
    Hold(0, 2);
    Fighter* f = F0();
    ASSERT_EQ(f->state.current, STATE_JUMP_UP);
    EXPECT_EQ(f->action_windows[ACTION_KIND_SPECIAL], 1);
    EXPECT_EQ(f->airborne, 0);
    f->commands[16].ready = 5;
    TransitionResult r = {0, 0, 0};
    pat_CheckSpecial(f, &r);
    EXPECT_EQ(r.state_a, PAT_LUNGE_WEAK);
    EXPECT_EQ(r.flags, 0xD);
}

TEST_F(PatBasic, TheDashCannotBeStoppedInItsFirstTenFrames) {
    struct Case {
        int release;     // dash frames with forward held before letting go
        int stop_after;  // frames in the dash, the one that leaves it included
    };
    // Kind 0 is declared from the dash's 11th frame, seen on its 12th.
    const Case cases[] = {{1, 12}, {10, 12}, {11, 12}, {12, 13}, {20, 21}};
    for (const Case& c : cases) {
        Start();
        Dash();
        Hold(FWD, c.release - 1);
        const int rest = FramesIn(STATE_DASH, 60);
        EXPECT_EQ(c.release + rest, c.stop_after) << c.release;
        EXPECT_EQ(F0()->state.current, STATE_DASH_STOP) << c.release;
    }
}

TEST_F(PatBasic, TheBackDashCannotBeCancelledBeforeItsFifthLandingFrame) {
    Hold(0, 2);
    Hold(BACK);
    Hold(0);
    Hold(BACK);
    ASSERT_EQ(F0()->state.current, STATE_BACK_DASH);
    // A pressed on every other frame all the way: nothing cuts the hop or
    // the landing short before the landing's last frame opens every window.
    int airborne = 0, landed = 0;
    for (int i = 0; i < 80 && F0()->state.current == STATE_BACK_DASH; ++i) {
        if (F0()->airborne == 1) ++airborne;
        else ++landed;
        Hold(i % 2 == 0 ? PAD_A : 0);
    }
    EXPECT_GT(airborne, 10);
    EXPECT_EQ(landed, 5);
    EXPECT_NE(F0()->state.current, STATE_BACK_DASH);
}

TEST_F(PatBasic, TheVictoryPoseFormIsFixedByLifeOnEntry) {
    struct Case {
        uint16_t life;
        int16_t first_sprite;
    };
    const Case cases[] = {{3749, 294}, {3750, 115}};
    for (const Case& c : cases) {
        Win(c.life);
        EXPECT_EQ(F0()->sprite, c.first_sprite) << c.life;
    }
    // Fresh, run into its alternating steps 11 and 12, then worn out: the
    // fresh pose goes on alternating.
    Win(15000);
    Hold(0, 70);
    F0()->life = 100;
    for (int i = 0; i < 40; ++i) {
        Hold(0);
        EXPECT_TRUE(F0()->sprite == 48 || F0()->sprite == 49) << F0()->sprite;
        EXPECT_LE(F0()->state.step, 12);
    }
    // Worn out and holding its last step, then healed: still worn out.
    Win(3000);
    Hold(0, 40);
    F0()->life = 15000;
    Hold(0, 5);
    EXPECT_EQ(F0()->sprite, 300);
    EXPECT_EQ(F0()->state.step, 6);
}

TEST_F(PatBasic, TheVictoryPoseComesOnceTheRoundIsLongDecided) {
    Hold(0, 2);
    Battle.round_result = 0;
    Battle.decision_frames = 301;
    Hold(0);
    EXPECT_EQ(F0()->state.current, STATE_WIN);
}

}  // namespace
