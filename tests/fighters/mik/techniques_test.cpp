// mik's specials, objects and super through the fight frame: the reversal
// pop-ups, the EX flash's price, the shots, pillars and orb, the EX air
// lunge's guards. What mik shares with lit (the shots' flash, windows and
// burst, the pillars' strike, the air lunge's two endings, the super's leap,
// payment and object) is in shot_lunge_rows_test.cpp.

#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/transitions.h"
#include "fighters/kit/fighter_kit.h"
#include "mik_fixture.h"

namespace {

using namespace mik_test;

class MikSpecials : public MikFight {};

// Each special is entered with its state's current swapped for a reaction or absorb state, so its
// first frame sees that state as the one it came from; a plain stand gives text 255, and the lunge
// out of a recoil gets no after-image.
TEST_F(MikSpecials, ASpecialOutOfTheAbsorbImpactOrAReactionSaysSo) {
    struct Case {
        int32_t state;
        int32_t previous;
        int32_t text;
        int32_t after_image;  // while the move runs
    };
    const Case cases[] = {
        {MIK_SHOT_WEAK, STATE_ABSORB_IMPACT, 23, 3},  {MIK_STRIKE_STRONG, STATE_AIR_ABSORB_IMPACT, 23, 3},
        {MIK_SHOT_EX, STATE_ABSORB_IMPACT, 23, 5},  // the EX move's own
        {MIK_LUNGE_WEAK, STATE_ABSORB_RECOIL, 18, 0}, {MIK_LUNGE_WEAK, STATE_STAND, 255, 0},
    };
    for (const Case& c : cases) {
        EnterAlone(c.state);
        // Overwrites what EnterAlone set, so the special's entry logic reads `previous` as the
        // state it left.
        F0()->state.current = c.previous;  // the state the special is entered from
        Hold(0);
        ASSERT_EQ(F0()->state.current, c.state);
        EXPECT_EQ(F0()->popup_messages[0].text, c.text) << c.state << " from " << c.previous;
        EXPECT_EQ(F0()->after_image_mode, c.after_image) << c.state << " from " << c.previous;
    }
}

TEST_F(MikSpecials, ExMovesPayOnTheirFlashFrame) {
    struct Case {
        int32_t state;
        bool air;
        int flash;  // frames from entry
    };
    // `flash` counts Hold calls from 0, so the shot pays on the third frame it runs.
    const Case cases[] = {{MIK_SHOT_EX, false, 2},
                          {MIK_LUNGE_EX, false, 5},
                          {MIK_STRIKE_EX, false, 4},
                          {MIK_SCATTER_EX, false, 4},
                          {MIK_AIR_LUNGE_EX, true, 5}};
    for (const Case& c : cases) {
        EnterAlone(c.state, c.air);
        // Runs frames 0 to `flash` inclusive: the 9000 power EnterAlone leaves must hold on every
        // earlier frame and drop by 1000 exactly on the flash frame.
        for (int frame = 0; frame <= c.flash; ++frame) {
            Hold(0);
            ASSERT_EQ(F0()->state.current, c.state);
            EXPECT_EQ(F0()->power, frame < c.flash ? 9000 : 8000) << c.state << " frame " << frame;
        }
        // The EX popup stays in slot 0 once the flash has paid.
        EXPECT_EQ(F0()->popup_messages[0].text, 6) << c.state;
    }
}

TEST_F(MikSpecials, ShotsFadeFromAge23WhenTheyMeetNothing) {
    struct Case {
        int32_t kind;
        int16_t speed;
    };
    const Case cases[] = {{MIK_OBJ_SHOT_WEAK, 100}, {MIK_OBJ_SHOT_STRONG, 50}};
    for (const Case& c : cases) {
        // Untouched: active from age 2 to 22, fading from 23, gone after 30 frames.
        GameObject* o = Alone(c.kind);
        const int16_t x = o->pos_x;
        int age = 0;
        // `age` counts the Hold calls before this one; the loop breaks before incrementing once
        // the slot's type changes, so `age` ends as the frame the object was freed on.
        for (; age < 40 && o->type == c.kind; ++age) {
            Hold(0);
            if (o->type != c.kind) break;
            EXPECT_EQ(o->attack.active, (age >= 2 && age < 23) ? 1 : 0) << c.kind << " age " << age;
            // Past 22 the alpha loses 16 a frame: at age 25 it is 128 - 3 * 16 = 80.
            EXPECT_EQ(o->alpha, age <= 22 ? 128 : 128 - (age - 22) * 16) << c.kind << " age " << age;
            // The first Hold already moves it, so age 0 is one step of `speed` ahead of `x`.
            EXPECT_EQ(o->pos_x, x + (age + 1) * c.speed) << c.kind << " age " << age;
        }
        EXPECT_EQ(age, 29) << c.kind << ": freed after its 30th frame";
    }
}

TEST_F(MikSpecials, TheExShotPausesThreeFramesAfterAContactAndStrikesAgain) {
    GameObject* o = Alone(MIK_OBJ_SHOT_EX, 4);
    Hold(0, 5);
    Contact(o, HIT_RESULT_HIT);
    std::vector<int16_t> xs;
    for (int i = 0; i < 5; ++i) {
        Hold(0);
        xs.push_back(o->pos_x);
        // Read right after the contact frame: the hit count is renewed and locals[2] has counted
        // one contact.
        if (i == 0) {
            EXPECT_EQ(o->attack.hits_left, 1) << "a fresh hit";
            EXPECT_EQ(o->locals[2], 1) << "one contact";
        }
    }
    // The contact frame and three paused frames stay; then on at 60 a frame.
    EXPECT_EQ(xs[1], xs[0]);
    EXPECT_EQ(xs[2], xs[0]);
    EXPECT_EQ(xs[3], xs[0]);
    // After the contact frame and three paused frames, the fifth moves 60, not the shot's earlier
    // speed.
    EXPECT_EQ(xs[4], xs[0] + 60);
}

TEST_F(MikSpecials, OnlyTheWeakScatterOpensTheHalfPowerCancel) {
    struct Case {
        int32_t state;
        int pillars;
        bool half_cancel;
    };
    const Case cases[] = {{MIK_SCATTER_WEAK, 3, true}, {MIK_SCATTER_STRONG, 3, false}, {MIK_SCATTER_EX, 5, false}};
    for (const Case& c : cases) {
        EnterAlone(c.state);
        // Carries the state's offset from the weak scatter onto the pillar kinds, so the two
        // orders must match.
        const int32_t kind = c.state - MIK_SCATTER_WEAK + MIK_OBJ_PILLAR_WEAK;
        int most = 0;
        bool half_cancel = false;
        // Frame 0 always runs; after it the loop stops once side 0 is standing again, or at 100
        // frames.
        for (int frame = 0; frame < 100 && (frame == 0 || F0()->state.current != STATE_STAND); ++frame) {
            Hold(0);
            LiftFreeze();
            if (F0()->action_windows[ACTION_KIND_HALF_POWER_CANCEL] == 3) half_cancel = true;
            // `most` keeps the largest number of pillars alive at once, not the total spawned.
            if (ObjectsOf(kind) > most) most = ObjectsOf(kind);
        }
        EXPECT_EQ(most, c.pillars) << c.state;
        EXPECT_EQ(half_cancel, c.half_cancel) << c.state;
    }
}

TEST_F(MikSpecials, TheExAirLungesLaterHitsCannotBeGuardedInTheAir) {
    EnterAlone(MIK_AIR_LUNGE_EX, true);
    std::vector<uint32_t> flags;
    for (int frame = 0; frame < 120 && F0()->state.pending_b == 0; ++frame) {
        // Step and step frame are read before the Hold, so a flag is kept only from a frame that
        // began its step; frame 0 counts as step 0, frame 0.
        const int32_t step = frame == 0 ? 0 : F0()->state.step;
        const int32_t at = frame == 0 ? 0 : F0()->state.step_frame;
        Hold(0);
        LiftFreeze();
        if (at == 0 && (step == 9 || step == 11 || step == 17 || step == 19)) flags.push_back(F0()->attack.flags);
    }
    // The first of the four strikes declares different flags from the three after it.
    EXPECT_EQ(flags, (std::vector<uint32_t>{0x7, 0x3, 0x3, 0x5}));
}

TEST_F(MikSpecials, TheOrbShrinksInThroughTheFreeze) {
    GameObject* o = Alone(MIK_OBJ_ORB, 5);
    RequestFreeze(F0(), 60, 60, 60, 60, 60, 60);
    Hold(0, 10);
    // 300 - 5 * 9 = 255: ten frames under the freeze still take nine shrinking steps of 5.
    EXPECT_EQ(o->scale_x, 300 - 5 * 9);
}

}  // namespace
