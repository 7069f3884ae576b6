// hat's normal moves and throws through the fight frame: the throw attempts,
// air normals touching down at once, crouch C's three hits, the air command
// normal's repeat case, dash A's power, the throw escape and the ground
// throw's widening bounds.

#include <vector>

#include "hat_fixture.h"

namespace {

using namespace hat_test;

constexpr uint8_t OPPONENT_FORWARD = PAD_LEFT;  // side 1 faces left

class HatNormals : public HatFight {
protected:
    // The opponent's state as its reaction left it this frame.
    static int32_t VictimState() { return F1()->state.pending_a != 0 ? F1()->state.pending_a : F1()->state.current; }

    // Side 0 grabs the standing opponent from close by: forward + C.
    void Grab() {
        Hold(0, 2);
        Close(80);
        Hold(FWD | PAD_C);
        ASSERT_EQ(F0()->state.current, STATE_THROW);
        ASSERT_EQ(F1()->state.current, STATE_HELD_BY_OPPONENT);
    }
};

TEST_F(HatNormals, ThrowAttemptArmsOnlyOutOfANonNormalState) {
    struct Case {
        const char* what;
        int32_t from;
        int32_t attempt;
        bool armed;
    };
    const Case cases[] = {
        {"83 from standing", STATE_STAND, STATE_THROW_ATTEMPT, true},
        {"83 out of stand B", STATE_STAND_B, STATE_THROW_ATTEMPT, false},
        {"82", STATE_STAND, STATE_STAND_C, false},
        {"90 from falling", STATE_FALL, STATE_AIR_THROW_ATTEMPT, true},
        {"90 out of air B", STATE_AIR_B, STATE_AIR_THROW_ATTEMPT, false},
    };
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        const bool air = c.attempt == STATE_AIR_THROW_ATTEMPT;
        if (air) Hang();
        Fighter* f = F0();
        f->state.current = c.from;
        Enter(c.attempt, air);
        Hold(0);  // far from the opponent: nothing is caught
        ASSERT_EQ(f->state.current, c.attempt) << c.what;
        EXPECT_EQ(f->throw_reaction, c.armed ? (air ? REACTION_AIR_THROW : REACTION_THROW) : 0) << c.what;
    }
}

TEST_F(HatNormals, AnAirNormalTouchingDownOnItsFirstFrameOnlyLands) {
    for (int32_t state : {STATE_AIR_A, STATE_AIR_B, STATE_AIR_C, STATE_COMMAND_NORMAL_1, STATE_COMMAND_NORMAL_2}) {
        Start();
        Hold(0, 2);
        Fighter* f = F0();
        f->power = 100;
        f->voice_request = -1;
        SetAirMoveFlags(f, 1, 1, 1, 1);
        Enter(state, true);
        f->motion = MotionRecord{};  // the jump's motion has just ended on the floor
        Hold(0);
        ASSERT_EQ(f->state.current, state);
        EXPECT_EQ(f->power, 100) << state << ": no power gain";
        EXPECT_EQ(f->attack.flags, ATTACK_FLAGS_NONE) << state;
        EXPECT_EQ(f->voice_request, -1) << state;
        EXPECT_EQ(f->state.pending_a, STATE_LAND) << state;
        EXPECT_EQ(f->sprite, 29);
        EXPECT_EQ(f->air_move_flags[0], 1) << state << ": 95's first-frame work did not run";
    }
}

TEST_F(HatNormals, CrouchCHitsThreeTimesAndTheThirdLaunches) {
    Hold(0, 2);
    Enter(STATE_CROUCH_C);
    std::vector<int32_t> reactions;
    for (int i = 0; i < 120 && F0()->state.current != STATE_CROUCH; ++i) {
        F1()->pos_x = (int16_t)(F0()->pos_x + 800);
        F1()->pos_y = 7599;
        const int hits = F0()->combo_hits;
        Hold(0);
        if (F0()->combo_hits > hits) reactions.push_back(VictimState());
    }
    EXPECT_EQ(reactions, (std::vector<int32_t>{STATE_HIT_STUN, STATE_HIT_STUN, STATE_LAUNCHED}));
}

TEST_F(HatNormals, AirDownForwardCTakesItsRepeatCaseOnceTheComboReachesItsLimit) {
    // 95's own case is stun 8, its repeat case stun 4, its repeat limit 2;
    // the engine counts the hit being made, so the second and third hits of
    // the combo take the repeat case. The opponent is kept in reach and in
    // the air, so the combo goes on.
    Hold(0, 2);
    for (BoxFrame& frame : F1()->box_frames) frame.boxes[5].half_height = 400;
    std::vector<int32_t> stuns;
    for (int hit = 0; hit < 3; ++hit) {
        Enter(STATE_COMMAND_NORMAL_2, true);
        Hang();
        F1()->state.stun = 0;
        int i = 0;
        for (; i < 60 && F1()->state.stun == 0; ++i) {
            F0()->motion = MotionRecord{0, -1, 0, 1, 0, MOTION_GRAVITY};
            F0()->pos_y = 5000;
            F1()->pos_x = (int16_t)(F0()->pos_x + 800);
            F1()->pos_y = 5000;
            Hold(0);
        }
        ASSERT_LT(i, 60) << "hit " << hit;
        stuns.push_back(F1()->state.stun);
        while (IsFighterFrozen(F0())) Hold(0);
    }
    EXPECT_EQ(F0()->combo_hits, 3);
    EXPECT_EQ(stuns, (std::vector<int32_t>{8, 4, 4}));
}

TEST_F(HatNormals, DashAGainsTwoPowerOnEachOfItsFirstThreeFramesAndNeverStrikes) {
    Hold(0, 2);
    F0()->power = 0;
    Enter(STATE_DASH_A);
    std::vector<int16_t> power;
    for (int frame = 0; frame < 15; ++frame) {
        Hold(0);
        power.push_back(F0()->power);
        EXPECT_EQ(F0()->attack.flags, ATTACK_FLAGS_NONE) << frame;
        EXPECT_EQ(F0()->counter_window, 1) << frame;
    }
    EXPECT_EQ(power, (std::vector<int16_t>{2, 4, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6}));
    EXPECT_EQ(F0()->state.pending_b, STATE_FALL);
    Hold(0);
    EXPECT_EQ(F0()->state.variant, 1);
    EXPECT_EQ(F0()->air_move_counts[0], 0) << "no air jump after the hop";
    EXPECT_EQ(F0()->air_move_counts[2], 1) << "one air attack";
}

TEST_F(HatNormals, AnEscapeOnTheSixthFrameLeavesHatThrowInvulnerableFor50Frames) {
    Grab();
    HarnessPad[1] = OPPONENT_FORWARD | PAD_C;
    Hold(0);  // hold frame 0: the escape is marked
    HarnessPad[1] = 0;
    Hold(0, 4);
    EXPECT_EQ(F0()->state.current, STATE_THROW);
    Hold(0);  // hold frame 5: let go
    EXPECT_EQ(F0()->ground_throw_invuln, 50);
    EXPECT_EQ(F0()->air_throw_invuln, 50);
    EXPECT_EQ(F0()->state.pending_a, STATE_STAND);
    EXPECT_EQ(F1()->state.pending_a, STATE_THROW_CLASH);
    EXPECT_EQ(F0()->action_windows[ACTION_KIND_A], 1);
}

TEST_F(HatNormals, GroundThrowWidensItsFrontBoundBy15AFrameUntilTheHit) {
    Grab();
    Hold(0, 15 + 5 + 1);  // the hold, the lift and the toss
    ASSERT_EQ(F0()->state.step, 3);
    const int16_t life = F1()->life;
    int frame = 0;
    for (; frame < 60 && F1()->life == life; ++frame) {
        Hold(0);
        EXPECT_EQ(F0()->bound_margin_front, 630 + 15 * frame) << frame;
    }
    EXPECT_EQ(frame, 54) << "the hit on the 54th frame of the strike";
    EXPECT_EQ(F1()->state.current, STATE_LAUNCHED);
    EXPECT_NE(RunUntil(STATE_STAND, 90), -1) << "the throw ends standing";
}

}  // namespace
