// han's roulette super: the outcome class and the bands, and the whole
// super through a real hit of its reach: the hold, the spinning counter,
// the stop by C and the finishing blow.

#include "han_fixture.h"

namespace {

using namespace han_test;

constexpr int32_t ROULETTE = STATE_SUPER_1;

TEST(HanRoulette, TheOutcomeClassOfEveryRemainderAndOfANegativeSum) {
    // r 0..2 class 0, 3..5 class 1, 6..8 class 2, 9 class 3, 10 class 4.
    const int32_t classes[11] = {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 4};
    for (int32_t r = 0; r < 11; ++r) {
        EXPECT_EQ(han_OutcomeClass(r), classes[r]) << r;
        EXPECT_EQ(han_OutcomeClass(r + 11 * 37), classes[r]) << r + 11 * 37;
    }
    // A negative sum still gives a class: -1 leaves the remainder 10.
    EXPECT_EQ(han_OutcomeClass(-1), 4);
    EXPECT_EQ(han_OutcomeClass(-11), 0);
    EXPECT_EQ(han_OutcomeClass(-13), 3) << "remainder 9";
}

TEST(HanRoulette, TheBandsOfEachClass) {
    struct Case {
        int32_t outcome_class;
        int32_t counter;
        uint16_t damage;
    };
    const Case cases[] = {
        {0, 62, 100},   {0, 64, 4800},  {0, 108, 4800}, {0, 110, 6000}, {0, 118, 6000}, {0, 120, 9000},
        {0, 122, 4800}, {0, 142, 4800}, {0, 144, 100},  {1, 48, 4800},  {1, 58, 6000},  {1, 128, 9000},
        {1, 126, 100},  {2, 144, 9000}, {2, 112, 6000}, {2, 90, 4800},  {3, 126, 9000}, {3, 124, 4800},
        {3, 128, 4800}, {3, 108, 100},  {4, 72, 100},   {4, 160, 100},  {0, 0, 100},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(han_RouletteDamage(c.outcome_class, c.counter), c.damage)
            << "class " << c.outcome_class << " counter " << c.counter;
    }
    // Class 4 wins 9000 on every counter value from 74 to 158; class 3 has no 6000.
    for (int32_t counter = 0; counter < 180; counter += 2) {
        EXPECT_EQ(han_RouletteDamage(4, counter), counter >= 74 && counter <= 158 ? 9000 : 100) << counter;
        EXPECT_NE(han_RouletteDamage(3, counter), 6000) << counter;
    }
    // The first frame's counter misses in every class.
    for (int32_t outcome_class = 0; outcome_class < HAN_OUTCOME_CLASSES; ++outcome_class) {
        EXPECT_EQ(han_RouletteDamage(outcome_class, 0), 100) << outcome_class;
    }
}

class HanSuper : public HanFight {
protected:
    // han reaches for the opponent 80 pixels ahead with the power for it,
    // until the reach lands and the opponent is held.
    void Connect() {
        Start();
        Hold(0, 2);
        Close(80);
        F0()->power = 3000;
        for (uint8_t& b : F0()->fighter_flags) b = 255;
        Enter(ROULETTE);
        for (int i = 0; i < 200 && F1()->state.current != STATE_HELD_BY_OPPONENT; ++i) Hold(0);
        ASSERT_EQ(F1()->state.current, STATE_HELD_BY_OPPONENT);
        ASSERT_EQ(F0()->state.current, ROULETTE);
        ASSERT_EQ(F0()->state.variant, 1);
    }

    // From the hold, the frames until the roulette spins.
    void ToSpin() {
        for (int i = 0; i < 200 && F0()->state.variant == 1; ++i) Hold(0);
        ASSERT_EQ(F0()->state.variant, HAN_ROULETTE_SPINNING);
    }

    uint8_t Flag(int byte) { return F0()->fighter_flags[byte]; }
};

TEST_F(HanSuper, TheReachHoldsTheOpponentAndTheHoldLasts50Frames) {
    Connect();
    EXPECT_LE(Flag(FIGHTER_FLAG_ROULETTE_OUTCOME), 4);
    EXPECT_EQ(Flag(FIGHTER_FLAG_ROULETTE_COUNTER), 0);
    EXPECT_EQ(Flag(FIGHTER_FLAG_ROULETTE_STOP), 0);
    // The frames the hold ran (the reach's hit stop first holds han still).
    int frames = 0;
    for (int i = 0; i < 200 && F0()->state.variant == 1; ++i) {
        const int32_t count = F0()->state.frame_locals[0];
        // C during the hold does nothing.
        Hold(i % 2 == 0 ? PAD_C : 0);
        frames += F0()->state.frame_locals[0] != count || F0()->state.variant != 1 ? 1 : 0;
        EXPECT_EQ(F1()->state.current, STATE_HELD_BY_OPPONENT);
    }
    EXPECT_EQ(frames, 50);
    EXPECT_EQ(Flag(FIGHTER_FLAG_ROULETTE_STOP), 0);
    EXPECT_EQ(fight_test::ObjectsOf(HAN_OBJ_ROULETTE_BANNER), 1);
}

TEST_F(HanSuper, APressOnTheFirstRouletteFrameMisses) {
    Connect();
    ToSpin();
    const uint16_t life = F1()->life;
    Hold(PAD_C);
    EXPECT_EQ(F0()->state.variant, 3) << "the finish";
    EXPECT_EQ(F0()->voice_request, 58) << "the miss's voice";
    EXPECT_EQ(F0()->attack.stand_case.damage, 100);
    EXPECT_EQ(F0()->attack.stand_case.knockback, 2);
    EXPECT_EQ(F0()->attack.stand_case.launch, 2);
    Hold(0, 3);
    EXPECT_LT(F1()->life, life) << "the miss still hits";
    EXPECT_NE(F1()->state.current, STATE_HELD_BY_OPPONENT) << "and lets go";
    // The finish plays out to standing.
    for (int i = 0; i < 60 && F0()->state.current == ROULETTE; ++i) Hold(0);
    EXPECT_EQ(F0()->state.current, STATE_STAND);
    EXPECT_EQ(fight_test::ObjectsOf(HAN_OBJ_ROULETTE_FACE), 0);
    EXPECT_EQ(fight_test::ObjectsOf(HAN_OBJ_ROULETTE_POINTER), 0);
}

TEST_F(HanSuper, TheCounterRunsBy2AndWrapsFrom178To0) {
    Connect();
    ToSpin();
    std::vector<int> seen;
    for (int i = 0; i < 92; ++i) {
        Hold(0);
        seen.push_back(Flag(FIGHTER_FLAG_ROULETTE_COUNTER));
    }
    // 0 on the first frame, then 2 more on each.
    EXPECT_EQ(seen[0], 0);
    EXPECT_EQ(seen[1], 2);
    EXPECT_EQ(seen[89], 178);
    EXPECT_EQ(seen[90], 0);
    EXPECT_EQ(seen[91], 2);
    EXPECT_EQ(F1()->state.current, STATE_HELD_BY_OPPONENT) << "no time limit";
}

TEST_F(HanSuper, TheStopReadsTheCounterTheGaugeShowedAndStrikesItsBand) {
    Connect();
    ToSpin();
    // Spin to counter c, then stop: the blow of the class's band at c.
    Hold(0, 40);
    const uint8_t counter = Flag(FIGHTER_FLAG_ROULETTE_COUNTER);
    Hold(PAD_C);
    const uint16_t damage = han_RouletteDamage(Flag(FIGHTER_FLAG_ROULETTE_OUTCOME), counter);
    // The blow read the counter before the stopping frame's own turn.
    EXPECT_EQ(Flag(FIGHTER_FLAG_ROULETTE_COUNTER), (counter + 2) % 180);
    EXPECT_EQ(F0()->attack.stand_case.damage, damage);
    EXPECT_EQ(F0()->state.variant, 3);
}

TEST_F(HanSuper, AMissedReachHasAlreadyWrittenItsBytes) {
    Start();
    Hold(0, 2);
    F1()->pos_x = (int16_t)(F0()->pos_x + 4000);
    fight_test::TakeVulnerableBoxes(F1());
    F0()->power = 3000;
    for (uint8_t& b : F0()->fighter_flags) b = 255;
    F0()->fighter_flags[FIGHTER_FLAG_ROULETTE_STOP] = 1;
    F0()->fighter_flags[FIGHTER_FLAG_ROULETTE_COUNTER] = 40;
    Enter(ROULETTE);
    Hold(0);
    EXPECT_LE(Flag(FIGHTER_FLAG_ROULETTE_OUTCOME), 4);
    EXPECT_EQ(Flag(FIGHTER_FLAG_ROULETTE_COUNTER), 0);
    EXPECT_EQ(Flag(FIGHTER_FLAG_ROULETTE_STOP), 0);
    EXPECT_EQ(F0()->power, 3000);
    int frames = 1;
    while (F0()->state.current == ROULETTE && frames < 300) {
        Hold(0);
        ++frames;
    }
    EXPECT_EQ(F0()->state.current, STATE_STAND);
    EXPECT_EQ(F0()->power, 0) << "paid at step 2";
}

}  // namespace
