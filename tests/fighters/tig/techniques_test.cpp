// tig's specials and super through the fight frame: damage grown by the
// power-up count of the entry, the dive's landing out of its fall on any
// frame, each dive member's own box frames, the super's charge while C is held and its push after a clean hit,
// and which moves offer the half power cancel.

#include <vector>

#include "engine/gauges.h"
#include "engine/motion.h"
#include "tig_fixture.h"

namespace {

using namespace tig_test;

class TigSpecials : public TigFight {
protected:
    // tig in the free power-up with `count` stacked on it.
    static void PowerUp(uint8_t count) {
        Fighter* f = F0();
        f->power_up_mode = POWER_UP_FREE;
        f->power_up_frames = 1000;
        f->fighter_flags[FIGHTER_FLAG_TIG] = count;
    }
    static void NoPowerUp() {
        Fighter* f = F0();
        f->power_up_mode = POWER_UP_NONE;
        f->power_up_frames = 0xffff;
        f->fighter_flags[FIGHTER_FLAG_TIG] = 0;
    }
    // Runs frames (freezes included) until side 0 has run the first frame of
    // `step` of its current state; false when it never did.
    bool RunPastFirstFrameOf(int32_t step, int limit = 300) {
        for (int i = 0; i < limit; ++i) {
            Hold(0);
            if (F0()->state.step == step && F0()->state.step_frame >= 1) return true;
        }
        return false;
    }
    void Far() {
        F1()->pos_x = (int16_t)(F0()->pos_x + 6000);
        F0()->opponent_side = 1;
    }
};

TEST_F(TigSpecials, DamageGrowsWithTheCountOfTheModeTheStateWasEnteredIn) {
    struct Case {
        const char* what;
        int32_t state;
        int32_t step;  // the attack defined on its first frame
        bool powered_at_entry;
        bool powered_later;
        uint8_t count;
        uint16_t damage;
    };
    const Case cases[] = {
        {"EX dive's second hit, count 10", TIG_DIVE_EX, 6, true, true, 10, 2400},  // 1600 x 30 / 20
        {"EX dive's second hit, count 0", TIG_DIVE_EX, 6, true, true, 0, 1600},    // 1600 x 20 / 20
        {"entered before the power-up", TIG_DIVE_EX, 6, false, true, 10, 1600},
        {"weak dive's first hit, count 5", TIG_DIVE_WEAK, 0, true, true, 5, 500},     // 400 x 25 / 20
        {"strong chain's opener, count 3", TIG_CHAIN_STRONG, 0, true, true, 3, 230},  // 200 x 23 / 20
    };
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        Far();
        F0()->power = 3000;
        if (c.powered_at_entry) PowerUp(c.count);
        Enter(c.state);
        Hold(0);
        ASSERT_EQ(F0()->state.current, c.state) << c.what;
        if (c.powered_later) PowerUp(c.count);
        if (c.step > 0) {
            ASSERT_TRUE(RunPastFirstFrameOf(c.step)) << c.what;
        }
        EXPECT_EQ(F0()->attack.stand_case.damage, c.damage) << c.what;
    }
}

TEST_F(TigSpecials, TheDiveLandsOnAnyFrameOfItsFallAndRunsTheLandingStepAtOnce) {
    struct Case {
        int32_t state;
        int32_t step;
        int32_t frame;
        bool half_cancel;  // only the weak air dive offers it as it lands
    };
    const Case cases[] = {{TIG_DIVE_WEAK, 7, 0, false},       {TIG_DIVE_WEAK, 7, 2, false},
                          {TIG_DIVE_STRONG, 8, 1, false},     {TIG_DIVE_EX, 8, 2, false},
                          {TIG_AIR_DIVE_WEAK, 7, 1, true},    {TIG_AIR_DIVE_WEAK, 8, 0, true},
                          {TIG_AIR_DIVE_STRONG, 7, 0, false}, {TIG_AIR_DIVE_EX, 8, 2, false}};
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        Far();
        F0()->power = 3000;
        Enter(c.state);
        Hold(0);
        Fighter* f = F0();
        // Falling from high up: steps 7 and 8 take turns for as long as it lasts.
        bool reached = false;
        for (int i = 0; i < 200 && !reached; ++i) {
            if (f->state.step >= 6) f->pos_y = 2000;
            Hold(0);
            reached = f->state.step == c.step && f->state.step_frame == c.frame && !IsFighterFrozen(f);
        }
        ASSERT_TRUE(reached) << c.state;
        for (int i = 0; i < 20; ++i) {
            f->pos_y = 2000;
            Hold(0);
            ASSERT_TRUE(f->state.step == 7 || f->state.step == 8) << c.state << " frame " << i;
        }
        while (f->state.step != c.step || f->state.step_frame != c.frame) {
            f->pos_y = 2000;
            Hold(0);
        }
        // The motion has touched down: this very frame is the landing step's first.
        f->motion.mode = MOTION_CLEARED;
        Hold(0);
        EXPECT_EQ(f->state.step, 9) << c.state;
        EXPECT_EQ(f->state.step_frame, 1) << c.state;
        EXPECT_EQ(f->action_windows[ACTION_KIND_HALF_POWER_CANCEL] != 0, c.half_cancel) << c.state;
    }
}

TEST_F(TigSpecials, EachDiveShowsSeventeenBoxFramesOfItsOwn) {
    // Nineteen steps: step 3 comes back to step 1's picture and step 8, in
    // the fall, to step 6's, each with its box frame; every other step shows
    // the next one of the member's seventeen, and none shows another member's.
    struct Case {
        int32_t state;
        std::vector<int32_t> boxes;
    };
    const Case cases[] = {
        {TIG_DIVE_WEAK, {237, 238, 239, 238, 240, 241, 242, 243, 242, 244, 245, 246, 247, 248, 249, 250, 251, 252, 253}},
        {TIG_DIVE_STRONG, {254, 255, 256, 255, 257, 258, 259, 260, 259, 261, 262, 263, 264, 265, 266, 267, 268, 269, 270}},
        {TIG_DIVE_EX, {271, 272, 273, 272, 274, 275, 276, 277, 276, 278, 279, 280, 281, 282, 283, 284, 285, 286, 287}},
        {TIG_AIR_DIVE_WEAK, {288, 289, 290, 289, 291, 292, 293, 294, 293, 295, 296, 297, 298, 299, 300, 301, 302, 303, 304}},
        {TIG_AIR_DIVE_STRONG, {305, 306, 307, 306, 308, 309, 310, 311, 310, 312, 313, 314, 315, 316, 317, 318, 319, 320, 321}},
        {TIG_AIR_DIVE_EX, {322, 323, 324, 323, 325, 326, 327, 328, 327, 329, 330, 331, 332, 333, 334, 335, 336, 337, 338}},
    };
    for (const Case& c : cases) {
        AsAlone(FIGHTER_TIG);
        F0()->power = 3000;
        EXPECT_EQ(BoxFramesOfSteps(c.state), c.boxes) << c.state;
    }
}

TEST_F(TigSpecials, TheSuperChargesOnceWhenCIsLetGoAndTwentyTimesWhenHeld) {
    for (const bool held : {false, true}) {
        Start();
        Hold(0, 2);
        Far();
        F0()->power = 3000;
        Enter(TIG_SUPER);
        Hold(held ? PAD_C : 0);
        ASSERT_EQ(F0()->state.current, TIG_SUPER);
        int passes = 0;
        int32_t last_step = F0()->state.step;
        for (int i = 0; i < 1000 && F0()->state.current == TIG_SUPER; ++i) {
            Hold(held ? PAD_C : 0);
            const int32_t step = F0()->state.step;
            if (step == 4 && last_step == 3) ++passes;
            last_step = step;
        }
        EXPECT_EQ(passes, held ? 20 : 1) << held;
        EXPECT_EQ(F0()->state.current, STATE_STAND) << held;
    }
}

TEST_F(TigSpecials, TheSuperStopsPushingOnlyAfterACleanHit) {
    for (const bool hits : {true, false}) {
        Start();
        Hold(0, 2);
        Close(200);
        if (!hits) TakeVulnerableBoxes(F1());
        F0()->power = 3000;
        Enter(TIG_SUPER);
        Hold(0);
        ASSERT_EQ(F0()->state.current, TIG_SUPER);
        bool unpushed = false;
        bool rushed = false;
        for (int i = 0; i < 600 && F0()->state.current != STATE_STAND; ++i) {
            Hold(0);
            const int32_t step = F0()->state.step;
            // The step just run, as the frame declared it.
            const int32_t ran = F0()->state.step_frame == 0 ? step - 1 : step;
            if (F0()->state.current == TIG_SUPER && ran >= 14 && ran <= 18) {
                rushed = true;
                unpushed = unpushed || F0()->pushable == 0;
            }
        }
        EXPECT_TRUE(rushed);
        EXPECT_EQ(unpushed, hits) << hits;
        EXPECT_EQ(F1()->life < MaxLifeTable[FIGHTER_TIG], hits) << hits;
    }
}

TEST_F(TigSpecials, OnlyTheWeakAirDiveAndTheStrongBurstAndOrbOfferTheHalfPowerCancel) {
    struct Case {
        int32_t state;
        bool air;
        int openings;
    };
    const Case cases[] = {
        {TIG_DIVE_WEAK, false, 0},    {TIG_DIVE_STRONG, false, 0},    {TIG_DIVE_EX, false, 0},
        {TIG_AIR_DIVE_WEAK, true, 1}, {TIG_AIR_DIVE_STRONG, true, 0}, {TIG_AIR_DIVE_EX, true, 0},
        {TIG_BURST_WEAK, false, 0},   {TIG_BURST_STRONG, false, 1},   {TIG_BURST_EX, false, 0},
        {TIG_ORB_WEAK, false, 0},     {TIG_ORB_STRONG, false, 1},     {TIG_ORB_EX, false, 0},
    };
    for (const Case& c : cases) {
        Start();
        if (c.air) Hanging();
        else Hold(0, 2);
        Far();
        F0()->power = 3000;
        Enter(c.state);
        Hold(0);
        ASSERT_EQ(F0()->state.current, c.state);
        int openings = 0;
        uint8_t last = 0;
        for (int i = 0; i < 400 && F0()->state.current != STATE_STAND; ++i) {
            Hold(0);
            const uint8_t now = F0()->action_windows[ACTION_KIND_HALF_POWER_CANCEL];
            if (now != 0 && last == 0) ++openings;
            last = now;
        }
        EXPECT_EQ(F0()->state.current, STATE_STAND) << c.state;
        EXPECT_EQ(openings, c.openings) << c.state;
    }
}

}  // namespace
