// fan's super through the fight frame: the rush's flash and slide, the catch,
// and a real hit of its strike running fan_Connect63, which moves fan beyond
// the opponent and picks the finish by fan's life at that moment.

#include "engine/declare.h"
#include "engine/motion.h"
#include "fan_fixture.h"
#include "shell/input.h"

namespace {

using namespace fan_test;

constexpr int32_t RUSH = 0;
constexpr int32_t FINISH_FULL = 1;
constexpr int32_t FINISH_LOW = 2;
constexpr int32_t SLIDE_STEP = 10;
constexpr int32_t STRIKE_STEP = 12;
constexpr int32_t BEYOND = 2000;
constexpr uint16_t THIRD_OF_LIFE = 10000 / 3;  // 3333: below it fan is low on life

class FanSuper : public FanFight {
protected:
    // Side 0 starts the super standing with 3000 power, the opponent `dx`
    // units ahead of it (behind for a negative dx); returns after the first frame.
    void StartSuper(int16_t dx, uint16_t life = 10000) {
        Hold(0, 2);
        F0()->life = life;
        F0()->power = 3000;
        F1()->pos_x = (int16_t)(F0()->pos_x + dx);
        Enter(STATE_SUPER_1);
        Hold(0);
        ASSERT_EQ(F0()->state.current, STATE_SUPER_1);
    }

    // Frames until side 0 reaches `step` of the rush; -1 if it never does.
    int RunToStep(int32_t step, int limit = 200) {
        for (int i = 1; i <= limit; ++i) {
            Hold(0);
            if (F0()->state.step == step && F0()->state.variant == RUSH) return i;
        }
        return -1;
    }

    // Runs until the strike's connect has restarted the state; false if it never did.
    bool RunToConnect() {
        for (int i = 0; i < 200 && F0()->state.current == STATE_SUPER_1; ++i) {
            Hold(0);
            if (F0()->state.variant != RUSH) return true;
        }
        return false;
    }

    // The finish's four hits strike behind fan, where the opponent is now,
    // while fan slides on away from it.
    static void ReachBehind(Fighter* f) {
        for (int frame = 547; frame <= 550; ++frame)
            fight_test::SetBox(&f->box_frames[frame].boxes[1], -170, -45, 80, 200);
    }
};

TEST_F(FanSuper, PowerIsSpentAtTheFlashAndFanRunsOnThroughTheFreeze) {
    StartSuper(800);
    Hold(0, 2);
    EXPECT_EQ(F0()->power, 3000) << "not on entry";
    Hold(0);  // step 1, the flash
    EXPECT_EQ(F0()->power, 0);
    Hold(0);  // the freeze is latched on the next frame
    EXPECT_TRUE(IsFighterFrozen(F1()));
    EXPECT_FALSE(IsFighterFrozen(F0()));
    const int32_t step = F0()->state.step;
    Hold(0, 20);
    EXPECT_GT(F0()->state.step, step) << "fan's own freeze is waived";
    EXPECT_TRUE(IsFighterFrozen(F1()));
}

TEST_F(FanSuper, TheSlideStrikesWhenItReachesAnOpponentStillAhead) {
    struct Case {
        const char* name;
        int16_t dx;
        int slide_frames;  // frames of steps 10 and 11 before the strike
        int32_t caught;
    };
    // The slide is declared on step 10, while the flash's freeze still holds
    // fan's body (only its state runs on): it starts on the sixth frame of
    // steps 10 and 11 with 950, then 902, and 3000 ahead is in reach after that.
    const Case cases[] = {
        {"in reach at once", 800, 1, 1},
        {"reached once the slide has run two frames", 3000, 6, 1},
        {"already behind fan", -800, 11, 0},
    };
    for (const Case& c : cases) {
        Start();
        StartSuper(c.dx);
        ASSERT_GT(RunToStep(SLIDE_STEP), 0) << c.name;
        const int frames = RunToStep(STRIKE_STEP);
        EXPECT_EQ(frames, c.slide_frames) << c.name;
        EXPECT_EQ(F0()->state.frame_locals[0], c.caught) << c.name;
    }
}

TEST_F(FanSuper, AWhiffedRushStandsAfterItsFullLength) {
    StartSuper(-800);
    // Counted from the second frame, to the first out of it.
    EXPECT_EQ(FramesIn(STATE_SUPER_1, 200), 104);
    EXPECT_EQ(F0()->state.current, STATE_TURN) << "stood, and turned to the opponent behind";
    EXPECT_EQ(F0()->after_image_mode, 0);
    EXPECT_EQ(F1()->life, 10000);
}

TEST_F(FanSuper, TheStrikesHitPicksTheFinishByLifeWhenItLands) {
    struct Case {
        const char* name;
        uint16_t life_at_entry;
        uint16_t life_at_strike;
        int8_t launch;  // of the rush's strike, chosen on entry
        int32_t finish;
        int finish_hits;
    };
    const Case cases[] = {
        {"full life", 10000, 10000, 2, FINISH_FULL, 0},
        {"a third exactly is not low", THIRD_OF_LIFE, THIRD_OF_LIFE, 2, FINISH_FULL, 0},
        {"just below a third", THIRD_OF_LIFE - 1, THIRD_OF_LIFE - 1, 6, FINISH_LOW, 4},
        {"fell below a third during the rush", 10000, THIRD_OF_LIFE - 1, 2, FINISH_LOW, 4},
        {"rose above a third during the rush", THIRD_OF_LIFE - 1, 10000, 6, FINISH_FULL, 0},
    };
    for (const Case& c : cases) {
        Start();
        ReachBehind(F0());
        StartSuper(800, c.life_at_entry);
        EXPECT_EQ(F0()->attack.stand_case.launch, c.launch) << c.name;
        ASSERT_GT(RunToStep(SLIDE_STEP), 0) << c.name;
        F0()->life = c.life_at_strike;
        const uint16_t before = F1()->life;
        ASSERT_TRUE(RunToConnect()) << c.name;

        // On the frame of the hit: fan 2000 beyond the opponent, the finish
        // set to start, the opponent in its ordinary reaction to the strike.
        EXPECT_EQ(F0()->state.variant, c.finish) << c.name;
        EXPECT_EQ(F0()->state.step, 0) << c.name;
        EXPECT_EQ(F0()->pos_x, F1()->pos_x + BEYOND) << c.name;
        EXPECT_LT(F1()->life, before) << c.name;
        EXPECT_NE(F1()->state.pending_a, STATE_HELD_BY_OPPONENT) << c.name;
        EXPECT_EQ(F0()->state.pending_a, 0) << c.name;

        int hits = 0;
        uint16_t life = F1()->life;
        for (int i = 0; i < 200 && F0()->state.current == STATE_SUPER_1; ++i) {
            Hold(0);
            hits += F1()->life != life ? 1 : 0;
            life = F1()->life;
        }
        EXPECT_EQ(hits, c.finish_hits) << c.name;
        EXPECT_EQ(F0()->state.current, STATE_TURN) << c.name << ": stood, and turned to the opponent behind";
    }
}

TEST_F(FanSuper, NearTheStageEndTheBoundsHoldFanShortOfTheMark) {
    // 2000 beyond an opponent near the right end is past the stage's bound.
    Battle.camera.x = 940;  // the view at the stage's right end
    F0()->pos_x = 14300;
    F1()->pos_x = 15100;
    StartSuper(800);
    ASSERT_TRUE(RunToConnect());
    const int16_t x = F0()->pos_x;
    EXPECT_GT(x, F1()->pos_x) << "past the opponent all the same";
    EXPECT_LT(x, F1()->pos_x + BEYOND);
    EXPECT_EQ(MoveFighterX(F0(), 10, 0), 1) << "at the bound";
    EXPECT_EQ(F0()->pos_x, x);
}

TEST_F(FanSuper, UnderThePowerUpTheHalfPowerCancelOpensAsTheStrikeEnds) {
    struct Case {
        const char* name;
        bool powered;
        int16_t dx;
        uint8_t opponent_pad;
        uint8_t window;
    };
    const Case cases[] = {
        {"powered, missed", true, -800, 0, 3},
        {"powered, guarded", true, 800, PAD_RIGHT, 3},  // the opponent's back is to the right
        {"not powered", false, -800, 0, 0},
    };
    for (const Case& c : cases) {
        Start();
        if (c.powered) StartPowerUp(F0(), POWER_UP_COST_1000, 600, 300);
        StartSuper(c.dx);
        HarnessPad[1] = c.opponent_pad;
        for (int i = 0; i < 200 && !(F0()->state.step == 13 && F0()->state.step_frame == 0); ++i) Hold(0);
        ASSERT_EQ(F0()->state.variant, RUSH) << c.name;
        Hold(0);
        EXPECT_EQ(F0()->action_windows[ACTION_KIND_HALF_POWER_CANCEL], c.window) << c.name;
        HarnessPad[1] = 0;
    }
}

}  // namespace
