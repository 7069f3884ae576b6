// Round call, round result and pushing the fighters apart.

#include "engine/round.h"

#include "contact_fixture.h"
#include "engine/boxes.h"

namespace {

class RoundTest : public ContactTest {
protected:
    // Frames until the call ends, counting from the intro's hand-over at 0.
    int CallLength() {
        Battle.round_call = 0;
        int frames = 0;
        while (Battle.round_call != 0xffff && frames < 1000) {
            UpdateRoundCall(&Battle);
            ++frames;
        }
        return frames;
    }
};

TEST_F(RoundTest, CallLengths) {
    EXPECT_EQ(CallLength(), 186);
    f1->round_wins = 1;
    EXPECT_EQ(CallLength(), 123);
    f1->round_wins = 0;
    f0->round_wins = 2;
    EXPECT_EQ(CallLength(), 123);
}

TEST_F(RoundTest, CallHoldsWhileAFighterPlaysItsIntro) {
    Battle.round_call = 0;
    f1->state.current = STATE_INTRO;
    for (int i = 0; i < 10; ++i) UpdateRoundCall(&Battle);
    EXPECT_EQ(Battle.round_call, 0);
    f1->state.current = STATE_STAND;
    UpdateRoundCall(&Battle);
    EXPECT_EQ(Battle.round_call, 1);
}

TEST_F(RoundTest, TrainingCallEndsOnTheFirstFightFrame) {
    Battle.round_call = 185;
    UpdateRoundCall(&Battle);
    EXPECT_EQ(Battle.round_call, 0xffff);
    UpdateRoundCall(&Battle);  // a running fight stays running
    EXPECT_EQ(Battle.round_call, 0xffff);
}

TEST_F(RoundTest, KnockOutDecidesTheRoundAndCountsTheWinAt300) {
    for (int i = 0; i < 5; ++i) UpdateRoundResult(&Battle);
    EXPECT_EQ(Battle.round_result, 255);
    EXPECT_EQ(Battle.decision_frames, 0xffff);

    f1->ko = 1;
    UpdateRoundResult(&Battle);
    EXPECT_EQ(Battle.round_result, 0);
    EXPECT_EQ(Battle.decision_frames, 1);
    // A later knock-out of the winner changes nothing.
    f0->ko = 1;
    for (int frame = 2; frame < 300; ++frame) UpdateRoundResult(&Battle);
    EXPECT_EQ(Battle.decision_frames, 299);
    EXPECT_EQ(f0->round_wins, 0);
    UpdateRoundResult(&Battle);
    EXPECT_EQ(Battle.decision_frames, 300);
    EXPECT_EQ(f0->round_wins, 1);
    EXPECT_EQ(f1->round_wins, 0);
    UpdateRoundResult(&Battle);
    EXPECT_EQ(f0->round_wins, 1);
    EXPECT_EQ(Battle.round_result, 0);
}

TEST_F(RoundTest, DoubleKnockOutGivesNoRoundWinAndKeepsAFirstRoundCall) {
    f0->ko = 1;
    f1->ko = 1;
    for (int frame = 0; frame < 400; ++frame) UpdateRoundResult(&Battle);
    EXPECT_EQ(Battle.round_result, 2);
    EXPECT_EQ(Battle.decision_frames, 400);
    EXPECT_EQ(f0->round_wins, 0);
    EXPECT_EQ(f1->round_wins, 0);
    EXPECT_EQ(CallLength(), 186);
}

TEST_F(RoundTest, SideZeroKnockedOutMeansSideOneWins) {
    f0->ko = 1;
    for (int frame = 0; frame < 300; ++frame) UpdateRoundResult(&Battle);
    EXPECT_EQ(Battle.round_result, 1);
    EXPECT_EQ(f1->round_wins, 1);
}

class PushApartTest : public ContactTest {
protected:
    bool BodiesOverlap() {
        return PlacedBoxesOverlap(f0->pos_x, f0->pos_y, f0->facing, &f0->box_frames[TEST_FRAME].boxes[0], f1->pos_x,
                                  f1->pos_y, f1->facing, &f1->box_frames[TEST_FRAME].boxes[0]);
    }
};

TEST_F(PushApartTest, OverlappingBodiesPartByTheSmallestSteps) {
    // Bodies 30 + 30 sprite pixels: they part once the centres are 62 pixels apart.
    f0->pos_x = 7400;
    f1->pos_x = 7600;
    PushFightersApart(&Battle);
    EXPECT_FALSE(BodiesOverlap());
    EXPECT_EQ(f1->pos_x - f0->pos_x, 620);
    EXPECT_EQ(f0->pos_x, 7400 - 210);
    EXPECT_EQ(f1->pos_x, 7600 + 210);
}

TEST_F(PushApartTest, NothingMovesUnlessBothArePushable) {
    f0->pos_x = 7500;
    f1->pos_x = 7600;
    for (uint8_t pushable : {0, 2, 255}) {
        f1->pushable = pushable;
        PushFightersApart(&Battle);
        EXPECT_EQ(f0->pos_x, 7500);
        EXPECT_EQ(f1->pos_x, 7600);
    }
}

TEST_F(PushApartTest, FighterAtTheWallStaysAndTheOtherMovesOut) {
    f0->pos_x = 500;
    f1->pos_x = 520;
    PushFightersApart(&Battle);
    EXPECT_EQ(f0->pos_x, 500);
    EXPECT_FALSE(BodiesOverlap());
    // It moved out exactly as far as needed: one unit less still overlaps.
    f1->pos_x -= 1;
    EXPECT_TRUE(BodiesOverlap());

    Setup(FIGHTER_RAN, FIGHTER_SHI);
    f1->pos_x = 15499;
    f0->pos_x = 15400;
    PushFightersApart(&Battle);
    EXPECT_EQ(f1->pos_x, 15499);
    EXPECT_FALSE(BodiesOverlap());
}

TEST_F(PushApartTest, CrossedFightersSettleSidesBeforePushing) {
    // After a jump over: both believe the opponent lies to the right, same facing.
    f0->pos_x = 7600;
    f1->pos_x = 7500;
    f0->opponent_side = 1;
    f1->opponent_side = 1;
    f0->facing = 1;
    f1->facing = 1;
    f1->pos_y = 7000;  // fighter 1 still higher
    PushFightersApart(&Battle);
    EXPECT_EQ(f0->opponent_side, 1);
    EXPECT_EQ(f1->opponent_side, -1);
    // f0 steps left and f1 right: they pass through each other and part.
    EXPECT_FALSE(BodiesOverlap());
    EXPECT_LT(f0->pos_x, f1->pos_x);

    // Different facings: each side takes its facing.
    Setup(FIGHTER_RAN, FIGHTER_SHI);
    f0->pos_x = 7550;
    f1->pos_x = 7500;
    f0->opponent_side = -1;
    f1->opponent_side = -1;
    f0->facing = -1;
    f1->facing = 1;
    PushFightersApart(&Battle);
    EXPECT_EQ(f0->opponent_side, -1);
    EXPECT_EQ(f1->opponent_side, 1);
    EXPECT_GT(f0->pos_x, f1->pos_x);
    EXPECT_FALSE(BodiesOverlap());
}

TEST_F(PushApartTest, SameHeightTieBreakReversesOneSide) {
    f0->pos_x = 7550;
    f1->pos_x = 7500;
    f0->opponent_side = 1;
    f1->opponent_side = 1;
    PushFightersApart(&Battle);
    EXPECT_NE(f0->opponent_side, f1->opponent_side);
    EXPECT_FALSE(BodiesOverlap());
}

TEST_F(PushApartTest, DamagedBoxesCannotHangTheFrame) {
    // Bodies wider than the stage never part; the pass count is bounded and
    // both fighters stay on the stage.
    f0->box_frames[TEST_FRAME].boxes[0] = Box{0, 0, 30000, 30000};
    f0->pos_x = 7500;
    f1->pos_x = 7600;
    PushFightersApart(&Battle);
    EXPECT_EQ(f0->pos_x, PUSH_MIN_X);
    EXPECT_EQ(f1->pos_x, PUSH_MAX_X);

    // Sides and facings of 0 (a zeroed record) give no direction at all.
    Setup(FIGHTER_RAN, FIGHTER_SHI);
    f0->opponent_side = f1->opponent_side = 0;
    f0->facing = f1->facing = 0;
    f1->pos_x = 7500;
    f0->pos_x = 7500;
    PushFightersApart(&Battle);
    EXPECT_EQ(f0->pos_x, 7500);
    EXPECT_EQ(f1->pos_x, 7500);
}

TEST_F(PushApartTest, BoxGeometryMirrorsOffsetsByFacing) {
    Box b{10, -20, 5, 5};
    EXPECT_EQ(BoxCentreX(7000, &b, 1), 720);
    EXPECT_EQ(BoxCentreX(7000, &b, -1), 680);
    EXPECT_EQ(BoxCentreY(-15, &b), -41);  // -15 / 10 truncates to -1
    EXPECT_EQ(GetBoxFrame(nullptr, 0)->boxes[0].half_width, 0);
    EXPECT_EQ(GetBoxFrame(f0, BOX_FRAMES)->boxes[0].half_width, 0);
    EXPECT_EQ(GetBoxFrame(f0, -1)->boxes[0].half_width, 0);
    EXPECT_EQ(GetBoxFrame(f0, TEST_FRAME), &f0->box_frames[TEST_FRAME]);
}

}  // namespace
