// lit's specials, objects and super through the fight frame: the EX flash's
// price, the shots, pillars and blast, the strikes' reach and the blast's
// strikes. What lit shares with mik (the shots' flash, windows and burst, the
// pillars' strike, the air rush's two endings, the super's leap, payment and
// object) is in shot_lunge_rows_test.cpp.

#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/transitions.h"
#include "fighters/kit/fighter_kit.h"
#include "lit_fixture.h"

namespace {

using namespace lit_test;

// Each test enters lit's states or spawns its objects alone, then steps the fight frame by frame.
class LitSpecials : public LitFight {};

// Weak and strong specials end their first frame 64 power up, 8000 to 8064. EX specials stay at
// 8000 until their flash frame and drop to 7000 from it on. For example, LIT_PILLAR_EX pays on
// frame 8.
TEST_F(LitSpecials, WeakAndStrongSpecialsGainPowerAndExOnesPayOnTheirFlashFrame) {
    struct Case {
        int32_t state;
        bool air;
        int flash;  // frames from entry; -1 none
    };
    const Case cases[] = {{LIT_SHOT_WEAK, false, -1}, {LIT_RUSH_STRONG, false, -1}, {LIT_SHOT_EX, false, 4},
                          {LIT_RUSH_EX, false, 5},    {LIT_STRIKE_EX, false, 4},    {LIT_PILLAR_EX, false, 8},
                          {LIT_AIR_RUSH_EX, true, 5}};
    for (const Case& c : cases) {
        EnterAlone(c.state, c.air);
        F0()->power = 8000;
        for (int frame = 0; frame <= 9; ++frame) {
            // The air cases re-apply the gravity motion before every frame.
            if (c.air) SetMotion(F0(), 0, -1, 0, 1, MOTION_GRAVITY);
            Hold(0);
            // Lifting the freeze after each frame keeps the ten frames counted from entry even
            // across the flash.
            LiftFreeze();
            ASSERT_EQ(F0()->state.current, c.state);
            const int expected = c.flash < 0 ? 8064 : frame < c.flash ? 8000 : 7000;
            EXPECT_EQ(F0()->power, expected) << c.state << " frame " << frame;
        }
    }
}

TEST_F(LitSpecials, AShotThatMeetsNothingTravelsThirtyFrames) {
    struct Case {
        int32_t kind;
        int16_t speed;
        int distance;
    };
    const Case cases[] = {{LIT_OBJ_SHOT_WEAK, 100, 3000}, {LIT_OBJ_SHOT_STRONG, 50, 1500}};
    for (const Case& c : cases) {
        GameObject* o = Alone(c.kind);
        const int16_t x = o->pos_x;
        int frames = 0;
        int16_t last_x = x;
        // The loop ends when the object's type changes, with a cap of 40 frames so a shot that
        // never ends still stops the test.
        while (o->type == c.kind && frames < 40) {
            Hold(0);
            ++frames;
            if (o->type == c.kind) {
                last_x = o->pos_x;
                // The strike is live only from frame 3 through frame 23 of the flight.
                EXPECT_EQ(o->attack.active, (frames >= 3 && frames <= 23) ? 1 : 0) << c.kind << " frame " << frames;
            }
        }
        EXPECT_EQ(frames, 30) << c.kind;
        // Moving on each of its 30 frames: the last seen is that of its 29th.
        EXPECT_EQ(last_x - x, c.distance - c.speed) << c.kind;
    }
}

TEST_F(LitSpecials, TheExShotsFiveContactsCountItsFlightLoops) {
    GameObject* o = Alone(LIT_OBJ_SHOT_EX, 4);
    Hold(0, 24);
    // After 24 frames, the loop counter in locals[2] already holds 2.
    EXPECT_EQ(o->locals[2], 2) << "two 12-frame loops";
    // Three contacts are left: each pauses it 3 frames, the third bursts it.
    for (int contact = 3; contact <= 5; ++contact) {
        // Each contact raises locals[2] by one. Contacts 3 and 4 refresh hits_left to 1 and pause
        // the shot, which is why 3 frames are held. Contact 5 moves it to step 4 or later.
        Contact(o, HIT_RESULT_HIT);
        Hold(0);
        EXPECT_EQ(o->locals[2], contact);
        EXPECT_EQ(ObjectStep(o) >= 4, contact == 5) << contact;
        if (contact < 5) {
            EXPECT_EQ(o->attack.hits_left, 1) << "a fresh hit";
            Hold(0, 3);
        }
    }
}

TEST_F(LitSpecials, PillarsRiseBehindAroundOrAheadAndOnlyTheWeakOnesOfferTheHalfPowerCancel) {
    struct Case {
        int32_t state;
        int32_t kind;
        std::vector<int> offsets;  // from lit, facing its way
        bool half_cancel;
    };
    const Case cases[] = {{LIT_PILLAR_WEAK, LIT_OBJ_PILLAR_WEAK, {-640, -320, 0}, true},
                          {LIT_PILLAR_STRONG, LIT_OBJ_PILLAR_STRONG, {-320, 0, 320}, false},
                          {LIT_PILLAR_EX, LIT_OBJ_PILLAR_EX, {0, 320, 640, 960, 1280}, false}};
    for (const Case& c : cases) {
        EnterAlone(c.state);
        std::vector<int> offsets;
        // Marking each slot as seen records every pillar once, at the first frame it appears.
        // Multiplying by facing makes a negative offset mean behind lit.
        bool seen[OBJECT_SLOTS] = {};
        bool half_cancel = false;
        // Frame 0 is exempt from the STATE_STAND test so the loop can start. After that it runs
        // until lit stands again, capped at 100 frames.
        for (int frame = 0; frame < 100 && (frame == 0 || F0()->state.current != STATE_STAND); ++frame) {
            Hold(0);
            LiftFreeze();
            // 3 is the window value a special's half-power cancel declares.
            if (F0()->action_windows[ACTION_KIND_HALF_POWER_CANCEL] == 3) half_cancel = true;
            for (int i = 0; i < OBJECT_SLOTS; ++i) {
                const GameObject* o = &Battle.objects[i];
                if (o->type != c.kind || seen[i]) continue;
                seen[i] = true;
                offsets.push_back((o->pos_x - F0()->pos_x) * F0()->facing);
            }
        }
        EXPECT_EQ(offsets, c.offsets) << c.state;
        EXPECT_EQ(half_cancel, c.half_cancel) << c.state;
    }
}

TEST_F(LitSpecials, TheExStrikeIsOutOfReachFifteenFramesTheOthersFive) {
    struct Case {
        int32_t state;
        int frames;
    };
    const Case cases[] = {{LIT_STRIKE_WEAK, 5}, {LIT_STRIKE_STRONG, 5}, {LIT_STRIKE_EX, 15}};
    for (const Case& c : cases) {
        EnterAlone(c.state);
        int invulnerable = 0;
        for (int frame = 0; frame < 60 && (frame == 0 || F0()->state.current == c.state); ++frame) {
            Hold(0);
            LiftFreeze();
            // A frame counts only when strike and ground-throw invulnerability are both set.
            if (F0()->strike_invuln != 0 && F0()->ground_throw_invuln != 0) ++invulnerable;
        }
        EXPECT_EQ(invulnerable, c.frames) << c.state;
    }
}

TEST_F(LitSpecials, TheAirRushBlowsTakeTheirRepeatCaseAfterTwoAndThreeHits) {
    EnterAlone(LIT_AIR_RUSH_WEAK, true);
    std::vector<int> limits;
    for (int frame = 0; frame < 30; ++frame) {
        // Step and step_frame are read before Hold, and frame 0 stands for entry. A blow is
        // therefore sampled on the frame after one that opened step 0 or step 3.
        const int32_t step = frame == 0 ? 0 : F0()->state.step;
        const int32_t at = frame == 0 ? 0 : F0()->state.step_frame;
        SetMotion(F0(), 0, -1, 0, 1, MOTION_GRAVITY);
        Hold(0);
        if (at == 0 && (step == 0 || step == 3)) {
            limits.push_back(F0()->attack.repeat_limit);
            EXPECT_EQ(F0()->attack.repeat_case.stun, 3);
            EXPECT_EQ(F0()->attack.repeat_case.knockback, 4);
        }
    }
    EXPECT_EQ(limits, (std::vector<int>{2, 3}));
}

TEST_F(LitSpecials, TheBlastStrikesFromFrameSixtySixAndFinishesOnOneTwentyNine) {
    GameObject* o = Alone(LIT_OBJ_BLAST, 5);
    // The freeze request is lifted by nothing here, so the timing below includes it.
    RequestFreeze(F0(), 60, 60, 60, 60, 60, 60);
    int first_active = -1;
    for (int frame = 0; frame < 140 && o->type == LIT_OBJ_BLAST; ++frame) {
        Hold(0);
        if (first_active < 0 && o->attack.active) first_active = frame;
        // Damage is 1000 on frame 128 and jumps to 10000 on frame 129, the finishing strike.
        if (frame == 128) { EXPECT_EQ(o->attack.stand_case.damage, 1000) << frame; }
        if (frame == 129) { EXPECT_EQ(o->attack.stand_case.damage, 10000) << frame; }
    }
    // The first frame with an active strike is 66.
    EXPECT_EQ(first_active, 66);
}

}  // namespace
