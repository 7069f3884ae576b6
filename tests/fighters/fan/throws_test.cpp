// fan's throws through the fight frame: the escape taken at the end of the
// hold's sixth frame, the single hit of each throw and where fan ends up.

#include "engine/gauges.h"
#include "fan_fixture.h"

namespace {

using namespace fan_test;

constexpr int HOLD_FRAMES = 15;
constexpr int THROW_FRAMES = 10 + 5 + 11 + 1 + 5 * 6 + 3 + 3;
constexpr int AIR_THROW_FRAMES = 6 * 5;

class FanThrows : public FanFight {
protected:
    // Opponent's life lost at each hit until side 0 leaves `state`.
    std::vector<int> HitsUntilOut(int32_t state, int* frames) {
        std::vector<int> hits;
        *frames = 0;
        uint16_t life = F1()->life;
        while (F0()->state.current == state && *frames < 300) {
            Hold(0);
            ++*frames;
            if (F1()->life != life) hits.push_back(life - F1()->life);
            life = F1()->life;
        }
        return hits;
    }
};

TEST_F(FanThrows, EscapeInsideTheWindowLetsGoAtTheEndOfTheSixthHoldFrame) {
    // Press frame k: the opponent's forward + C reaches the transition pass
    // after hold frame k; the system window is declared on hold frames 0..3.
    struct Case {
        bool air;
        int press;
        bool escapes;
    };
    const Case cases[] = {{false, 0, true}, {false, 3, true}, {false, 4, false}, {true, 0, true}, {true, 4, false}};
    for (const Case& c : cases) {
        Start();
        if (c.air) AirGrab();
        else Grab();
        OpponentHolds(OPPONENT_FORWARD);  // hold frame 0
        for (int k = 0; k < c.press; ++k) OpponentHolds(OPPONENT_FORWARD);
        OpponentHolds(OPPONENT_FORWARD | PAD_C);
        for (int frame = 2 + c.press; frame <= 4; ++frame) OpponentHolds(OPPONENT_FORWARD);
        EXPECT_EQ(F1()->state.pending_a, 0) << "not before the sixth frame";
        OpponentHolds(OPPONENT_FORWARD);  // hold frame 5, the sixth
        if (!c.escapes) {
            OpponentHolds(0);
            EXPECT_EQ(F1()->state.current, STATE_HELD_BY_OPPONENT) << c.press;
            continue;
        }
        EXPECT_EQ(F1()->state.pending_a, c.air ? STATE_AIR_THROW_CLASH : STATE_THROW_CLASH) << c.press;
        EXPECT_EQ(F0()->ground_throw_invuln, 50);
        EXPECT_EQ(F0()->air_throw_invuln, 50);
        OpponentHolds(0);
        EXPECT_EQ(F0()->state.current, c.air ? STATE_FALL : STATE_STAND) << c.air;
        if (c.air) {
            EXPECT_EQ(F0()->state.variant, 3);
            EXPECT_EQ(CanAirMove(F0(), 0, 0, 1, 0), 0) << "no air move left";
        }
        EXPECT_EQ(F1()->life, 10000);
    }
}

TEST_F(FanThrows, GroundThrowStrikesOnceInTheAir) {
    Grab();
    int frames = 0;
    const std::vector<int> hits = HitsUntilOut(STATE_THROW, &frames);
    // 1250 at full life and a fresh combo, taken at fan's defence percent 97: 1250 x 100 / 97.
    EXPECT_EQ(hits, std::vector<int>{1250 * 100 / 97});
    EXPECT_GE(frames, HOLD_FRAMES + THROW_FRAMES);
    EXPECT_EQ(F0()->state.current, STATE_STAND);
    EXPECT_NE(F1()->state.current, STATE_HELD_BY_OPPONENT) << "the hit let go";
}

TEST_F(FanThrows, AirThrowStrikesOnceThenFallsWithNoAirMoveLeft) {
    AirGrab();
    int frames = 0;
    const std::vector<int> hits = HitsUntilOut(STATE_AIR_THROW, &frames);
    EXPECT_EQ(hits, std::vector<int>{1250 * 100 / 97});
    EXPECT_GE(frames, HOLD_FRAMES + AIR_THROW_FRAMES);
    EXPECT_EQ(F0()->state.current, STATE_FALL);
    EXPECT_EQ(F0()->state.variant, 2);
    EXPECT_EQ(CanAirMove(F0(), 0, 0, 1, 0), 0);
}

}  // namespace
