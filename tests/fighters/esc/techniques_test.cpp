// esc's specials, supers and objects through the fight frame: the command
// throw's hold reached by its strike and by its throw, the hold's hits, the
// strong rush, the counter stances, the supers' price and the shots' flight.

#include <gtest/gtest.h>

#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/state_machine.h"
#include "fighters/esc/esc_fixture.h"

namespace {

using namespace esc_test;

class EscSpecials : public EscFight {
protected:
    // Side 0 in `state`, run until the opponent is held or the state ends;
    // true when it was held.
    bool GrabsOpponent(int32_t state) {
        Enter(state);
        for (int i = 0; i < 200; ++i) {
            Hold(0);
            if (F1()->state.current == STATE_HELD_BY_OPPONENT) return true;
            if (i > 2 && F0()->state.current != state) return false;
        }
        return false;
    }
};

TEST_F(EscSpecials, TheCommandThrowHoldsByItsStrikeOrByItsThrow) {
    struct Case {
        int32_t state;
        int distance;  // the strike reaches close by, the throw 3200 ahead
        const char* what;
    };
    const Case cases[] = {
        {ESC_COMMAND_THROW_WEAK, 800, "weak, by the strike"},
        {ESC_COMMAND_THROW_WEAK, 3200, "weak, by the throw"},
        {ESC_COMMAND_THROW_STRONG, 800, "strong, by the strike"},
        {ESC_COMMAND_THROW_STRONG, 3200, "strong, by the throw"},
        {ESC_COMMAND_THROW_EX, 800, "EX, by the strike"},
        {ESC_COMMAND_THROW_EX, 3200, "EX, by the throw"},
    };
    for (const Case& c : cases) {
        Start();
        OpponentAt(c.distance);
        F0()->power = 1000;
        ASSERT_TRUE(GrabsOpponent(c.state)) << c.what;
        EXPECT_EQ(F0()->state.current, c.state) << c.what;
        EXPECT_EQ(F0()->state.variant, 1) << c.what;
        Hold(0);
        EXPECT_EQ(F1()->pos_x - F0()->pos_x, 3200) << c.what << ": pinned 3200 ahead";
    }
}

TEST_F(EscSpecials, TheHeldOpponentCannotEscapeAndOnlyTheLastHitKnocksOut) {
    Start();
    OpponentAt(3200);
    ASSERT_TRUE(GrabsOpponent(ESC_COMMAND_THROW_WEAK));
    F1()->life = 100;  // less than one hit
    // Through the small hits the opponent, pressing its throw escape, stays
    // held and the round goes on although its life runs out.
    for (int i = 0; i < 60 && F0()->state.step <= 3; ++i) {
        HarnessPad[1] = PAD_LEFT | PAD_C;  // the opponent's forward + C
        Hold(0);
        if (F0()->state.step > 3) break;
        EXPECT_EQ(F1()->state.current, STATE_HELD_BY_OPPONENT) << "frame " << i;
        EXPECT_EQ(Battle.round_result, ROUND_UNDECIDED) << "frame " << i;
    }
    HarnessPad[1] = 0;
    EXPECT_EQ(F1()->life, 0);
    EXPECT_NE(F1()->state.current, STATE_HELD_BY_OPPONENT) << "the last hit launches it";
    for (int i = 0; i < 200 && Battle.round_result == ROUND_UNDECIDED; ++i) Hold(0);
    EXPECT_EQ(Battle.round_result, 0) << "the last hit knocked out";
}

TEST_F(EscSpecials, AGuardedGrabStartsNoHold) {
    Start(FIGHTER_RAN);
    OpponentAt(800);
    HarnessPad[1] = PAD_RIGHT;  // the opponent's back: it guards the grab
    EXPECT_FALSE(GrabsOpponent(ESC_COMMAND_THROW_WEAK));
    HarnessPad[1] = 0;
    EXPECT_EQ(F1()->life, MaxLifeTable[FIGHTER_RAN]);
}

TEST_F(EscSpecials, TheStrongRushRunsOnUntilTheOpponentIsNear) {
    EnterAlone(ESC_LAUNCHER_STRONG);
    int rush_frames = 0;
    for (int i = 0; i < 60; ++i) {
        Hold(0);
        if (F0()->state.step <= 2) {
            ++rush_frames;
            continue;
        }
        EXPECT_LT(F1()->pos_x - F0()->pos_x, 960 + 230) << "struck once within 960";
        break;
    }
    EXPECT_GT(rush_frames, 13) << "the two rush steps repeated";
}

TEST_F(EscSpecials, ACounterStanceAnswersTheLifeLostWithItsFactor) {
    struct Case {
        int32_t state;
        int damage;
    };
    const Case cases[] = {{ESC_COUNTER_WEAK, 1750}, {ESC_COUNTER_EX, 2500}, {ESC_AIR_COUNTER_WEAK, 1750}};
    for (const Case& c : cases) {
        if (c.state == ESC_AIR_COUNTER_WEAK) {
            Start();
            Hanging();
        } else {
            EnterAlone(STATE_STAND);
            Hold(0);
        }
        F0()->power = 1000;
        Enter(c.state);
        Hold(0, 7);
        ASSERT_EQ(F0()->state.current, c.state);
        // A hit taken on the stance, by a fighter or an object alike: life lost.
        F0()->life = (uint16_t)(F0()->life - 1000);
        int declared = -1;
        for (int i = 0; i < 60 && F0()->state.current == c.state; ++i) {
            Hold(0);
            if (F0()->attack.stand_case.damage != 0) declared = F0()->attack.stand_case.damage;
            if (declared > 0) break;
        }
        EXPECT_EQ(declared, c.damage) << c.state;
    }
}

TEST_F(EscSpecials, AnUnhitGroundStanceEndsOnTheThirdFrameOfItsLastStanceStep) {
    struct Case {
        int32_t mode;
        int frames;
    };
    // 3+3+3+3+7+7+7, then 3 of step 7's 20; quick 2+2+2+2+4+4+4, then 2.
    const Case cases[] = {{POWER_UP_NONE, 36}, {POWER_UP_COST_3000, 22}};
    for (const Case& c : cases) {
        EnterAlone(STATE_STAND);
        Hold(0);
        if (c.mode != POWER_UP_NONE) StartPowerUp(F0(), c.mode, 600, 300);
        Enter(ESC_COUNTER_WEAK);
        Hold(0);
        int frames = 0;
        int counter_frames = 0;
        Measure(ESC_COUNTER_WEAK, &frames, &counter_frames);
        EXPECT_EQ(frames + 1, c.frames) << c.mode;
    }
}

TEST_F(EscSpecials, ASuperWithEverySlotTakenStillPaysAndPlays) {
    EnterAlone(STATE_STAND);
    Hold(0);
    int taken = 0;
    while (SpawnObject(F1(), 999, 0, 0, 8000, 7000, 1) != nullptr) ++taken;
    ASSERT_GT(taken, 0);
    F0()->power = 3000;
    Enter(ESC_SUPER);
    Hold(0);
    ASSERT_EQ(F0()->state.current, ESC_SUPER);
    int frames = 0;
    while (F0()->state.current != STATE_STAND && frames < 300) {
        Hold(0);
        ++frames;
    }
    EXPECT_EQ(F0()->power, 0);
    EXPECT_EQ(F0()->state.current, STATE_STAND);
    EXPECT_EQ(ObjectsOf(ESC_OBJ_BURST), 0);
}

TEST_F(EscSpecials, AShotIsHarmlessForThreeFramesAndEndsTheFrameAfterATouch) {
    EnterAlone(STATE_STAND);
    Hold(0);
    GameObject* shot = SpawnObject(F0(), ESC_OBJ_SHOT_WEAK, 3, 1, 6000, 6000, 1);
    ASSERT_NE(shot, nullptr);
    for (int age = 0; age < 5; ++age) {
        Hold(0);
        EXPECT_EQ(shot->attack.active, age >= 3 ? 1 : 0) << "age " << age;
    }
    shot->attack.result = HIT_RESULT_GUARD;
    Hold(0);
    EXPECT_EQ(shot->locals[2], 150) << "a touch ages it to the end";
    Hold(0);
    EXPECT_EQ(shot->locals[1], 3) << "the end plays";
    EXPECT_EQ(shot->attack.active, 0);
}

TEST_F(EscSpecials, TheExShotStepsFiftyTowardAboveTheOpponentAndPast) {
    struct Case {
        int16_t from_y;
        int16_t to_y;
    };
    // The opponent stands on the floor (7599): the aim is 6599.
    const Case cases[] = {{6000, 6050}, {6590, 6640}, {7000, 6950}};
    for (const Case& c : cases) {
        EnterAlone(STATE_STAND);
        Hold(0);
        GameObject* shot = SpawnObject(F0(), ESC_OBJ_SHOT_EX, 3, 1, 6000, c.from_y, 1);
        ASSERT_NE(shot, nullptr);
        Hold(0);
        EXPECT_EQ(shot->pos_y, c.to_y) << c.from_y;
        EXPECT_EQ(shot->pos_x, 6075);
    }
}

}  // namespace
