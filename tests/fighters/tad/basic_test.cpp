// tad's basic moves through the fight frame: the walk's cycle, the air moves
// a jump leaves and what spends them, the fall's alternating pictures, the
// dash's windows and the air dash's level flight into the straight fall (the
// victory pose: roulette_rows_test).

#include <vector>

#include "engine/gauges.h"
#include "engine/motion.h"
#include "tad_fixture.h"

namespace {

using namespace tad_test;

class TadBasic : public TadFight {
protected:
    // tad in the air after a jump straight up, its take-off frames over.
    void Jumped() {
        Start();
        Hold(0, 2);
        Hold(PAD_UP);
        ASSERT_GT(RunUntil(STATE_FALL, 10), 0);
    }
};

TEST_F(TadBasic, WalksNeverReturnToTheirFirstStep) {
    struct Case {
        uint8_t pad;
        std::vector<int32_t> sprites;  // each held 5 frames
    };
    const Case cases[] = {{FWD, {16, 17, 18, 17, 18, 17}}, {BACK, {19, 20, 21, 20, 21, 20}}};
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        Hold(c.pad);
        std::vector<int32_t> sprites;
        for (int frame = 0; frame < 30; ++frame) {
            if (frame % 5 == 0) sprites.push_back(F0()->sprite);
            else EXPECT_EQ(F0()->sprite, sprites.back()) << frame;
            Hold(c.pad);
        }
        EXPECT_EQ(sprites, c.sprites);
    }
}

TEST_F(TadBasic, JumpLeavesOneAirJumpTwoAirDashesOneNormalOneSpecial) {
    Jumped();
    for (int move = 0; move < 4; ++move) EXPECT_EQ(F0()->air_move_flags[move], 1) << move;
    const uint8_t counts[] = {1, 2, 1, 1};
    for (int move = 0; move < 4; ++move) EXPECT_EQ(F0()->air_move_counts[move], counts[move]) << move;
    // Each air move spends its own count and gives none back.
    struct Case {
        int32_t state;
        int move;
    };
    const Case cases[] = {{STATE_AIR_JUMP_UP, 0}, {STATE_AIR_DASH, 1}, {STATE_AIR_BACK_DASH, 1}};
    uint8_t left[] = {1, 2, 1, 1};
    for (const Case& c : cases) {
        Enter(c.state);
        Hold(0);
        ASSERT_EQ(F0()->state.current, c.state);
        --left[c.move];
        for (int move = 0; move < 4; ++move) EXPECT_EQ(F0()->air_move_counts[move], left[move]) << c.state;
    }
    EXPECT_EQ(CanAirMove(F0(), 0, 1, 0, 0), 0) << "no third air dash";
    EXPECT_EQ(CanAirMove(F0(), 1, 0, 0, 0), 0) << "no second air jump";
}

TEST_F(TadBasic, FastFallTakesTurnsBetweenItsLastTwoPictures) {
    struct Case {
        int16_t vy;
        int32_t variant;
        int32_t sprite;
        int32_t box;
    };
    const Case cases[] = {{-70, 0, 24, 17}, {-69, 1, 25, 27}, {49, 1, 35, 32}, {50, 2, 29, 44}, {9, 3, 27, 20}};
    for (const Case& c : cases) {
        FallWith(c.vy, c.variant);
        EXPECT_EQ(F0()->sprite, c.sprite) << "vy " << c.vy << " variant " << c.variant;
        EXPECT_EQ(F0()->box_frame, c.box) << "vy " << c.vy;
    }
    FallWith(50, 0);
    std::vector<int32_t> sprites = {F0()->sprite};
    for (int i = 0; i < 14; ++i) {
        Hold(0);
        sprites.push_back(F0()->sprite);
    }
    const std::vector<int32_t> expected = {29, 29, 29, 29, 29, 30, 30, 30, 30, 30, 29, 29, 29, 29, 29};
    EXPECT_EQ(sprites, expected);
}

TEST_F(TadBasic, DashOpensOnlyItsCancelsAroundItsRun) {
    // Forward held: the move check leaves the dash alone.
    Hold(0, 2);
    Enter(STATE_DASH);
    std::vector<int> move_open, jump_open;
    for (int frame = 1; frame <= 36; ++frame) {
        Hold(FWD);
        ASSERT_EQ(F0()->state.current, STATE_DASH) << frame;
        const uint8_t* w = F0()->action_windows;
        if (w[ACTION_KIND_MOVE]) move_open.push_back(frame);
        if (w[ACTION_KIND_JUMP]) jump_open.push_back(frame);
        EXPECT_EQ(w[ACTION_KIND_SPECIAL], frame <= 6 || frame > 30 ? 1 : 0) << frame;
        EXPECT_EQ(w[ACTION_KIND_A], frame == 36 ? 1 : 0) << frame;
        EXPECT_EQ(F0()->strike_invuln != 0, frame > 6 && frame <= 30) << frame;
    }
    // The move check may stop the dash on its last two steps only.
    ASSERT_EQ(move_open.size(), 6u);
    EXPECT_EQ(move_open.front(), 31);
    EXPECT_EQ(jump_open.size(), 12u);
    // 24 frames at 128 tenths of a pixel, nobody in the way.
    Start();
    Hold(0, 2);
    F1()->pos_x = (int16_t)(F0()->pos_x + 5990);
    const int16_t x = F0()->pos_x;
    Enter(STATE_DASH);
    Hold(FWD, 36);
    EXPECT_EQ(F0()->pos_x - x, 24 * 128);
    // Let go, it stops as soon as the move check is offered.
    Start();
    Hold(0, 2);
    Enter(STATE_DASH);
    EXPECT_EQ(RunUntil(STATE_DASH_STOP, 40), 32);
}

TEST_F(TadBasic, AirDashFliesLevelThirtySixFramesThenFallsStraight) {
    struct Case {
        int32_t state;
        int direction;        // of x, side 0 facing right
        int16_t opponent_dx;  // the opponent out of the way
    };
    const Case cases[] = {{STATE_AIR_DASH, 1, 5990}, {STATE_AIR_BACK_DASH, -1, 1000}};
    for (const Case& c : cases) {
        Jumped();
        F1()->pos_x = (int16_t)(F0()->pos_x + c.opponent_dx);
        Hold(0, 3);
        Enter(c.state);
        Hold(0);
        ASSERT_EQ(F0()->state.current, c.state);
        const int16_t x = F0()->pos_x;
        const int16_t y = F0()->pos_y;
        // With the frame of 26 or 27, level for 36 frames; the drop starts on
        // the flight's last frame.
        int level = 0;
        Hold(0);
        while (F0()->state.current == STATE_AIR_DASH_FALL && F0()->pos_y == y && level < 60) {
            ++level;
            Hold(0);
        }
        EXPECT_EQ(level + 1, 36) << c.state;
        EXPECT_EQ(F0()->state.current, STATE_AIR_DASH_FALL) << c.state;
        Hold(0);
        ASSERT_EQ(F0()->state.current, STATE_FALL) << c.state;
        // 24 frames at 128, then the drop's 64 on the flight's last frame and the fall's first.
        EXPECT_EQ((F0()->pos_x - x) * c.direction, 24 * 128 + 2 * 64) << c.state;
        EXPECT_EQ(F0()->state.variant, 3) << c.state << ": the straight pictures";
        EXPECT_EQ(F0()->motion.vx, 64 * c.direction) << c.state;
        Hold(0, 6);
        ASSERT_EQ(F0()->state.current, STATE_FALL);
        EXPECT_TRUE(F0()->box_frame == 22 || F0()->box_frame == 23) << c.state << ": falling fast, straight";
    }
}

}  // namespace
