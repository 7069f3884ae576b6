// tad's roulette super through the real fight frame: the grab's connect, the
// hold, the roulette's cursor and its stop, and the prize of each class and
// position.

#include "engine/gauges.h"
#include "engine/objects.h"
#include "fighters/kit/fighter_kit.h"
#include "shell/input.h"
#include "tad_fixture.h"

namespace {

using namespace tad_test;
using fight_test::ObjectsOf;

// The three values that state.variant takes while tad stays in STATE_SUPER_1: HOLD after the
// catch, SPIN while the roulette runs, and FINISH once C has stopped it.
constexpr int32_t HOLD = 1;
constexpr int32_t SPIN = 2;
constexpr int32_t FINISH = 3;

class TadSuper : public TadFight {
protected:
    // Side 0 starts the super 80 pixels from the standing opponent and runs
    // until its grab has caught it; the frames that took.
    int Catch() {
        Start();
        Hold(0, 2);
        Close(80);
        // Power is set before Enter so the super can be paid. The loop then returns the first
        // frame on which the opponent is held, or -1 if 150 frames pass without a catch.
        F0()->power = 9000;
        Enter(STATE_SUPER_1);
        for (int i = 1; i <= 150; ++i) {
            Hold(0);
            if (F1()->state.current == STATE_HELD_BY_OPPONENT) return i;
        }
        return -1;
    }

    // From the catch to the roulette's first frame.
    void ToRoulette() {
        ASSERT_GT(Catch(), 0);
        while (F0()->state.variant == HOLD) Hold(0);
        ASSERT_EQ(F0()->state.variant, SPIN);
    }

    // The fighter_flags bytes that carry the roulette's class (OUTCOME), its cursor position
    // (COUNTER) and the STOP latch.
    uint8_t* Flags() { return F0()->fighter_flags; }
};

TEST_F(TadSuper, GrabConnectsAndCarriesTheOpponentAtTadsHeight) {
    ASSERT_GT(Catch(), 0);
    const Fighter* f = F0();
    const Fighter* o = F1();
    EXPECT_EQ(f->state.current, STATE_SUPER_1);
    EXPECT_EQ(f->state.variant, HOLD);
    EXPECT_EQ(f->state.step, 0);
    EXPECT_EQ(o->airborne, 1) << "caught on the ground, held in the air";
    // The hit's stop holds both a few frames before the hold begins.
    for (int i = 0; i < 30 && ObjectsOf(TAD_OBJ_PRIZE) == 0; ++i) Hold(0);
    EXPECT_EQ(ObjectsOf(TAD_OBJ_PRIZE), 1);
    EXPECT_EQ(o->pos_y, f->pos_y);
    // The held opponent is carried 450 units in front of tad, with the sign set by facing, so it
    // lands on the correct side whichever way tad faces.
    EXPECT_EQ(o->pos_x, f->pos_x + f->facing * 450);
    EXPECT_EQ(o->state.current, STATE_HELD_BY_OPPONENT);
}

TEST_F(TadSuper, MissedGrabStandsAfterItsSixteenSteps) {
    EnterAlone(STATE_SUPER_1);
    F0()->power = 9000;
    Hold(0);
    int frames = 1;
    // pending_a stays 0 until the move names its next state. The 200-frame cap keeps a move that
    // never ends from hanging the test.
    while (F0()->state.pending_a == 0 && frames < 200) {
        Hold(0);
        ++frames;
    }
    // 3 + 3 + 5 + 3 + 3 + 11 * 5 frames, and the flash's 60 frozen ones.
    EXPECT_EQ(frames, 72 + 60);
    EXPECT_EQ(F0()->state.pending_a, STATE_STAND);
    // 9000 minus 6000 means the super costs 3000 power.
    EXPECT_EQ(F0()->power, 6000) << "paid whether it caught or not";
}

TEST_F(TadSuper, CDoesNothingInTheHoldAndStopsTheRouletteAtOnce) {
    ASSERT_GT(Catch(), 0);
    // C is pressed on every odd frame of the hold. The STOP byte must stay 0 through all of them.
    for (int i = 0; i < 20; ++i) Hold((i & 1) ? PAD_C : 0);
    EXPECT_EQ(F0()->state.variant, HOLD);
    EXPECT_EQ(Flags()[FIGHTER_FLAG_ROULETTE_STOP], 0);
    while (F0()->state.variant == HOLD) Hold(0);
    // Three more frames give the board and cursor objects time to appear before the press that
    // should remove them.
    Hold(0, 3);
    ASSERT_EQ(ObjectsOf(TAD_OBJ_ROULETTE_BOARD), 1);
    ASSERT_EQ(ObjectsOf(TAD_OBJ_ROULETTE_CURSOR), 1);
    Hold(PAD_C);
    EXPECT_EQ(Flags()[FIGHTER_FLAG_ROULETTE_STOP], 1);
    EXPECT_EQ(F0()->state.variant, FINISH) << "stopped on the frame of the press";
    EXPECT_NE(F1()->state.current, STATE_HELD_BY_OPPONENT) << "the prize let it go";
    EXPECT_EQ(ObjectsOf(TAD_OBJ_ROULETTE_BOARD), 0);
    EXPECT_EQ(ObjectsOf(TAD_OBJ_ROULETTE_CURSOR), 0);
}

TEST_F(TadSuper, CursorCyclesEveryNinetyFrames) {
    ToRoulette();
    // A pointer rather than a copy, so each check reads the counter as it stands after that frame.
    const uint8_t* position = &Flags()[FIGHTER_FLAG_ROULETTE_COUNTER];
    EXPECT_EQ(*position, 0);
    Hold(0);  // the first roulette frame brings the board out and leaves the cursor
    int frames = 0;
    do {
        Hold(0);
        ++frames;
        ASSERT_EQ(*position % 2, 0);
        const GameObject* cursor = fight_test::FirstObject(TAD_OBJ_ROULETTE_CURSOR);
        ASSERT_NE(cursor, nullptr);
        // The cursor's height follows the counter. For example, position 4 puts it at 3200 + 80 =
        // 3280.
        EXPECT_EQ(cursor->pos_y, 3200 + 20 * *position);
    } while (*position != 0 && frames < 200);
    EXPECT_EQ(frames, 90);
    EXPECT_EQ(F0()->state.variant, SPIN) << "no time limit";
}

TEST_F(TadSuper, PrizeOfClassAndPositionLandsThroughTheHold) {
    struct Case {
        uint8_t roulette_class;
        uint8_t position;
        int prize;
    };
    const Case cases[] = {
        {4, 0, 100},      // a miss
        {2, 100, 8000},   // 90..110
        {1, 60, 10000},   // 57..63
        {0, 120, 20000},  // the top prize
    };
    for (const Case& c : cases) {
        ToRoulette();
        Hold(0);
        F1()->life = 20000;
        // The class and position are overwritten one frame into the roulette, so the C press that
        // follows stops on these values instead of the drawn ones.
        Flags()[FIGHTER_FLAG_ROULETTE_OUTCOME] = c.roulette_class;
        Flags()[FIGHTER_FLAG_ROULETTE_COUNTER] = c.position;
        Hold(PAD_C);
        // tad's defence takes a fifth off the blow.
        EXPECT_NEAR(20000 - F1()->life, c.prize * 4 / 5, 1) << (int)c.roulette_class << " at " << (int)c.position;
        EXPECT_NE(F1()->state.current, STATE_HELD_BY_OPPONENT);
    }
}

TEST_F(TadSuper, ClassIsDrawnOnTheFirstFrameFromBothFightersSum) {
    Start();
    Hold(0, 2);
    Close(300);
    F0()->power = 9000;
    Enter(STATE_SUPER_1);
    const Fighter* f = F0();
    const Fighter* o = F1();
    Hold(0);
    // The sum uses the values after the first frame, since the class is drawn on that frame.
    const int32_t sum = f->pos_x + o->pos_x + f->pos_y + o->pos_y + f->life + o->life;
    EXPECT_EQ(Flags()[FIGHTER_FLAG_ROULETTE_OUTCOME], RouletteClassOfSum(sum));
    EXPECT_EQ(Flags()[FIGHTER_FLAG_ROULETTE_COUNTER], 0);
    EXPECT_EQ(Flags()[FIGHTER_FLAG_ROULETTE_STOP], 0);
}

TEST(TadRoulette, ClassOfEachRemainderAndOfNegativeSums) {
    // The class for each remainder of the sum modulo 11: remainders 0–2 give class 0, 3–5 give 1,
    // 6–8 give 2, 9 gives 3 and 10 gives 4.
    const int32_t classes[11] = {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 4};
    for (int32_t r = 0; r < 11; ++r) {
        EXPECT_EQ(RouletteClassOfSum(r), classes[r]) << r;
        EXPECT_EQ(RouletteClassOfSum(11 * 4000 + r), classes[r]) << r;
        // A negative sum still gives a class: its remainder taken upwards.
        EXPECT_EQ(RouletteClassOfSum(r - 11 * 3), classes[r]) << r - 33;
    }
    // -1 rounds up to remainder 10, which gives class 4. -11 gives remainder 0, which gives class
    // 0.
    EXPECT_EQ(RouletteClassOfSum(-1), 4);
    EXPECT_EQ(RouletteClassOfSum(-11), 0);
}

TEST(TadRoulette, PrizeBandsOverTheCursorsPositions) {
    // The cursor stops on even positions only.
    int tops[ROULETTE_CLASSES] = {};
    int top_at[ROULETTE_CLASSES] = {};
    int middles[ROULETTE_CLASSES] = {};
    for (int32_t c = 0; c < ROULETTE_CLASSES; ++c) {
        // Only even positions are visited, to match the positions the cursor can actually stop on.
        for (int32_t p = 0; p < ROULETTE_POSITIONS; p += 2) {
            const RoulettePrize prize = RoulettePrizeAt(c, p);
            if (prize == ROULETTE_TOP) {
                ++tops[c];
                top_at[c] = p;
            }
            if (prize == ROULETTE_MIDDLE) ++middles[c];
        }
    }
    const int expected_top_at[4] = {120, 128, 144, 126};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(tops[c], 1) << c;
        EXPECT_EQ(top_at[c], expected_top_at[c]) << c;
    }
    // The even positions from 74 to 158 make (158 − 74) / 2 + 1 = 43 top prizes for class 4.
    EXPECT_EQ(tops[4], 43) << "73..158";
    EXPECT_EQ(middles[3], 0);
    EXPECT_EQ(middles[4], 0);
    EXPECT_EQ(RoulettePrizeAt(4, 72), ROULETTE_MISS);
    EXPECT_EQ(RoulettePrizeAt(0, 108), ROULETTE_SMALL);
    EXPECT_EQ(RoulettePrizeAt(1, 57), ROULETTE_MIDDLE);
    // Any class outside 0..4 always gives a miss.
    EXPECT_EQ(RoulettePrizeAt(255, 120), ROULETTE_MISS) << "a class outside the five";
}

}  // namespace
