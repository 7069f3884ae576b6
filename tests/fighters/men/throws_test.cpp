// men's throws through the fight frame: the one strike of each throw, the
// air throw's spin that turns until men is back on the floor, and skipped by
// a throw begun there (the escape window is a row of throw_rows_test.cpp).

#include "men_fixture.h"

namespace {

using namespace men_test;

constexpr int HOLD_FRAMES = 15;
constexpr int THROW_FRAMES = 5 + 5 + 15 + 5 + 5 + 5 + 12 + 12 + 5;
constexpr int AIR_THROW_LANDED_FRAMES = 5 + 5 + 15 + 5 + 5 + 5 + 12 + 12 + 5;  // steps 4..12
// Counted up to the frame men stands again: the slam's hit stop holds it one
// frame, and the frame it leaves counts too.
constexpr int SLAM_STOP_AND_LEAVING = 2;
// 1040 at full life in a fresh combo against men's defence of 100.
constexpr int THROW_DAMAGE = 1040;

class MenThrows : public MenFight {};

TEST_F(MenThrows, GroundThrowStrikesOnceAndLetsGo) {
    Grab();
    int frames = 0;
    EXPECT_EQ(HitsUntilOut(STATE_THROW, &frames), std::vector<int>{THROW_DAMAGE});
    EXPECT_GE(frames, HOLD_FRAMES + THROW_FRAMES - 1);
    // The strike sends the opponent back over men's head: men stands, or
    // turns about to face it.
    EXPECT_TRUE(F0()->state.current == STATE_STAND || F0()->state.current == STATE_TURN) << F0()->state.current;
    EXPECT_NE(F1()->state.current, STATE_HELD_BY_OPPONENT) << "the strike let go";
    EXPECT_EQ(F0()->opponent_side, -1) << "the opponent landed behind men, who faced right";
}

TEST_F(MenThrows, AirThrowSpinsUntilMenIsOnTheFloorThenSlams) {
    AirGrab();
    Hold(0, HOLD_FRAMES);
    ASSERT_EQ(F0()->state.step, 1) << "the hold is over";
    int spins = 0;
    int frames = 0;
    std::vector<int> hits;
    uint16_t life = F1()->life;
    while (F0()->state.current == STATE_AIR_THROW && frames < 400) {
        const bool turn_begins = F0()->state.frame_locals[0] == 0 && F0()->state.step_frame == 0;
        Hold(0);
        ++frames;
        if (turn_begins && F0()->state.frame_locals[0] <= 3) ++spins;
        if (F1()->life != life) hits.push_back(life - F1()->life);
        life = F1()->life;
    }
    EXPECT_GE(spins, 1);
    EXPECT_EQ(hits, std::vector<int>{THROW_DAMAGE});
    EXPECT_EQ(frames, spins * 20 + AIR_THROW_LANDED_FRAMES + SLAM_STOP_AND_LEAVING)
        << "whole turns of 20 frames, then the rest";
    EXPECT_TRUE(F0()->state.current == STATE_STAND || F0()->state.current == STATE_TURN) << F0()->state.current;
    EXPECT_EQ(F0()->pos_y, 7599);
}

TEST_F(MenThrows, AirThrowBegunOnTheFloorSkipsTheSpin) {
    AirGrab();
    Hold(0, HOLD_FRAMES);
    ASSERT_EQ(F0()->state.step, 1);
    // As if the hold had ended with men's motion run out on the floor.
    F0()->pos_y = 7599;
    F0()->motion = MotionRecord{};
    Hold(0);
    EXPECT_EQ(F0()->state.frame_locals[0], 4) << "straight to the landing part";
    EXPECT_EQ(F0()->sprite, 175);
    int frames = 1;
    while (F0()->state.current == STATE_AIR_THROW && frames < 200) {
        Hold(0);
        ++frames;
    }
    EXPECT_EQ(frames, AIR_THROW_LANDED_FRAMES + SLAM_STOP_AND_LEAVING);
    EXPECT_EQ(F1()->life, 9600 - THROW_DAMAGE);
}

}  // namespace
