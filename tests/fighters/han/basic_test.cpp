// han's basic moves through the fight frame: the take-off frames that only
// the specials may cancel, the air moves a jump leaves, the fall's pictures
// by speed and its landing, the dashes' invulnerable steps, the air dash's
// flight in the direction of its variant (the victory pose: roulette_rows_test).

#include "engine/gauges.h"
#include "engine/motion.h"
#include "han_fixture.h"

namespace {

using namespace han_test;

// Adds nothing to HanFight; the tests below use its fixture helpers as they are.
class HanBasic : public HanFight {};

// Watches up to ten frames of each jump entered from standing. While airborne is still 0 (crouched
// before take-off), every window kind from move through power-up must be shut and special through
// super open. The take-off frame instead opens jump and C and requests the fall through pending
// state B. The crouched frames must number 2 for the forward jump and 4 for the super jump.
TEST_F(HanBasic, OnlyTheSpecialsMayCancelTheTakeOff) {
    struct Case {
        int32_t state;
        int take_off_frames;
    };
    const Case cases[] = {{STATE_JUMP_FORWARD, 2}, {STATE_SUPER_JUMP_UP, 4}};
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        Enter(c.state);
        int crouched = 0;
        for (int i = 0; i < 10; ++i) {
            Hold(0);
            if (F0()->state.current != c.state) break;
            const uint8_t* w = F0()->action_windows;
            if (F0()->airborne == 0) {
                ++crouched;
                for (int kind = ACTION_KIND_MOVE; kind <= ACTION_KIND_POWER_UP; ++kind) {
                    EXPECT_EQ(w[kind], 0) << c.state << " kind " << kind << " frame " << i;
                }
                for (int kind = ACTION_KIND_SPECIAL; kind <= ACTION_KIND_SUPER; ++kind) EXPECT_EQ(w[kind], 1);
            } else {
                // The take-off frame: up and away, the jump and the buttons open.
                EXPECT_EQ(w[ACTION_KIND_JUMP], 1) << c.state;
                EXPECT_EQ(w[ACTION_KIND_C], 1) << c.state;
                EXPECT_EQ(F0()->state.pending_b, STATE_FALL) << c.state;
            }
        }
        EXPECT_EQ(crouched, c.take_off_frames) << c.state;
    }
}

TEST_F(HanBasic, AJumpLeavesTwoAirDashesASuperJumpNone) {
    struct Case {
        int32_t state;
        uint8_t counts[4];
    };
    // Counts are air jump, air dash, air attack and air special, the order SetAirMoveCounts takes
    // them in. They are read after the entry frame: a jump up leaves 1, 2, 1, 1, and a super jump
    // only the attack and the special.
    const Case cases[] = {{STATE_JUMP_UP, {1, 2, 1, 1}}, {STATE_SUPER_JUMP_UP, {0, 0, 1, 1}}};
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        Enter(c.state);
        Hold(0);
        for (int k = 0; k < 4; ++k) EXPECT_EQ(F0()->air_move_counts[k], c.counts[k]) << c.state << " move " << k;
    }
}

TEST_F(HanBasic, AirJumpUsesItsAirJumpUnlessTheFreePowerUpRuns) {
    // Hanging leaves one air jump. With the free power-up running for 100 more frames the count
    // stays 1; with none it drops to 0.
    for (int32_t mode : {POWER_UP_NONE, POWER_UP_FREE}) {
        Start();
        Hanging();
        F0()->power_up_mode = mode;
        F0()->power_up_frames = 100;
        Enter(STATE_AIR_JUMP_UP);
        Hold(0);
        ASSERT_EQ(F0()->state.current, STATE_AIR_JUMP_UP);
        EXPECT_EQ(F0()->air_move_counts[0], mode == POWER_UP_FREE ? 1 : 0) << mode;
        EXPECT_EQ(F0()->motion.vy, -258 + 10) << "the first frame up: vy + gravity";
    }
}

TEST_F(HanBasic, FallPictureFollowsTheVerticalSpeed) {
    struct Case {
        int16_t vy;
        int32_t variant;
        int32_t sprite;
        int32_t box;
    };
    // The pairs -70/-69, 9/10 and 49/50 pin the speeds where the picture changes, and -30/-29
    // shows the variant changing it too. FallWith holds vy with no gravity, so each case is read
    // after one fall frame.
    const Case cases[] = {
        {-70, 1, 24, 26}, {-69, 1, 25, 27}, {9, 1, 33, 30},   {10, 1, 34, 31},
        {49, 4, 35, 32},  {50, 4, 29, 33},  {-30, 2, 36, 39}, {-29, 0, 26, 19},
    };
    for (const Case& c : cases) {
        FallWith(c.vy, c.variant);
        EXPECT_EQ(F0()->sprite, c.sprite) << "vy " << c.vy << " variant " << c.variant;
        EXPECT_EQ(F0()->box_frame, c.box) << "vy " << c.vy;
    }
    // Falling fast, the last two pictures take turns every 5 frames.
    FallWith(50, 0);
    // The first fall frame showed 29; four more frames keep it, and the next shows 30.
    Hold(0, 4);
    EXPECT_EQ(F0()->sprite, 29);
    Hold(0);
    EXPECT_EQ(F0()->sprite, 30);
}

TEST_F(HanBasic, FallEnteredOnTheFloorLandsOnItsFirstFrame) {
    Hold(0, 2);
    Enter(STATE_FALL, true);
    F0()->motion = MotionRecord{};  // cleared: already on the floor
    // With no speed, the first frame shows the landing picture (sprite 22, box 24), allows defence
    // and requests the landing through pending state A. The state changes only on the following
    // frame.
    Hold(0);
    EXPECT_EQ(F0()->state.current, STATE_FALL);
    EXPECT_EQ(F0()->sprite, 22);
    EXPECT_EQ(F0()->box_frame, 24);
    EXPECT_EQ(F0()->state.pending_a, STATE_LAND);
    EXPECT_EQ(F0()->defence_allowed, 1);
    Hold(0);
    EXPECT_EQ(F0()->state.current, STATE_LAND);
}

TEST_F(HanBasic, DashesAreStrikeProofAndUnpushableOnFramesSevenToThirty) {
    for (int32_t state : {STATE_DASH, STATE_BACK_DASH}) {
        Start();
        Hold(0, 2);
        Enter(state);
        std::vector<int> proof;
        // Strike invulnerability and being unpushable must coincide on every frame. Getting 24
        // such frames with the first at 7 and the last at 30 means all of 7 to 30 (30 - 7 + 1 =
        // 24). The 37th frame stands.
        for (int frame = 1; frame <= 36; ++frame) {
            Hold(0);
            ASSERT_EQ(F0()->state.current, state) << frame;
            const bool strike_proof = F0()->strike_invuln != 0;
            EXPECT_EQ(strike_proof, F0()->pushable == 0) << state << " frame " << frame;
            if (strike_proof) proof.push_back(frame);
        }
        ASSERT_EQ(proof.size(), 24u) << state;
        EXPECT_EQ(proof.front(), 7) << state;
        EXPECT_EQ(proof.back(), 30) << state;
        Hold(0);
        EXPECT_EQ(F0()->state.current, STATE_STAND) << state;
    }
}

TEST_F(HanBasic, AirDashFliesTheWayOfItsVariantThenFalls) {
    struct Case {
        int32_t state;
        int direction;  // of x, side 0 facing right
    };
    const Case cases[] = {{STATE_AIR_DASH, 1}, {STATE_AIR_BACK_DASH, -1}};
    for (const Case& c : cases) {
        Start();
        Hanging();
        // Two air dashes, so the entry leaves one and shows it was spent.
        SetAirMoveCounts(F0(), 1, 2, 1, 1);
        Enter(c.state);
        Hold(0);
        ASSERT_EQ(F0()->state.current, c.state);
        EXPECT_EQ(F0()->air_move_counts[1], 1) << "one air dash used";
        Hold(0);
        ASSERT_EQ(F0()->state.current, STATE_AIR_DASH_FALL);
        EXPECT_EQ(F0()->state.variant, c.state == STATE_AIR_DASH ? 0 : 1) << "kept through pending state B";
        const int16_t x = F0()->pos_x;
        const int16_t y = F0()->pos_y;
        // The fall's first frame has run, so these 34 bring it to its 35th frame.
        Hold(0, 34);
        // Eight steps of 3 frames at 98 tenths of a pixel a frame, level.
        EXPECT_EQ((F0()->pos_x - x) * c.direction, 24 * 98) << c.state;
        EXPECT_EQ(F0()->pos_y, y) << c.state;
        Hold(0);  // its 36th and last frame
        ASSERT_EQ(F0()->state.current, STATE_AIR_DASH_FALL);
        EXPECT_EQ(F0()->state.pending_b, STATE_FALL);
        // The fall it hands over to carries variant 3 and keeps 49 tenths of a pixel a frame in
        // the dash's direction.
        Hold(0);
        EXPECT_EQ(F0()->state.current, STATE_FALL);
        EXPECT_EQ(F0()->state.variant, 3);
        EXPECT_EQ(F0()->motion.vx, 49 * c.direction) << "the drop carries on the dash's way";
    }
}

}  // namespace
