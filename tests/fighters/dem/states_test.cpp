// dem's states through the fight frame: the intro by the opponent's id, the
// fall's pictures for an unknown variant, the throw attempt out of a normal,
// stand A's cancels, the heal and the power-up's timing, the specials' hits,
// waits and distances, and what the EX moves pay.

#include "dem_fixture.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "fighters/kit/fighter_kit.h"

namespace {

using namespace dem_test;

class DemStates : public DemFight {};

TEST_F(DemStates, IntroLengthFollowsTheOpponentsId) {
    const struct {
        int32_t opponent;
        int frames;
    } cases[] = {{FIGHTER_RAN, 210}, {FIGHTER_DEM, 210}, {FIGHTER_HAT, 205}, {FIGHTER_MIK, 205}};
    // ran and dem get a 210-frame intro and hat and mik 205. FramesIn stops at 400, so a stuck
    // intro shows as a wrong count rather than a hang.
    for (const auto& c : cases) {
        Start(c.opponent, STATE_INTRO);
        Hold(0);  // the set-up's request applied, the intro's first frame
        ASSERT_EQ(F0()->state.current, STATE_INTRO);
        // Counted to the frame that applies the stand the intro requested.
        EXPECT_EQ(FramesIn(STATE_INTRO, 400), c.frames) << "against " << c.opponent;
        EXPECT_EQ(F0()->state.current, STATE_STAND);
    }
}

TEST_F(DemStates, FallWithAnUnknownVariantReadsTheStraightRow) {
    // vy 10 is column 4: the straight row's 61 / 40, the forward row's 70 / 49.
    const struct {
        int32_t variant;
        int16_t sprite;
        int16_t box;
    } cases[] = {{0, 61, 40}, {3, 61, 40}, {1, 70, 49}, {4, 70, 49}, {2, 69, 59}, {7, 61, 40}};
    // Variants 0 and 3 read the straight row and 1 and 4 the forward row. Variant 2 has its own 69
    // / 59, and the unknown 7 falls back to the straight row's 61 / 40.
    for (const auto& c : cases) {
        FallWith(10, c.variant);
        EXPECT_EQ(F0()->state.current, STATE_FALL) << c.variant;
        EXPECT_EQ(F0()->sprite, c.sprite) << c.variant;
        EXPECT_EQ(F0()->box_frame, c.box) << c.variant;
    }
}

TEST_F(DemStates, TheAirDashDriftLandsWhenItsMotionTouchesDown) {
    // Variants 5 and 6 are the air dash's drifts. At the ground 7599, with a cleared motion and
    // zero speeds, a single frame must request the landing and show picture 50.
    for (int32_t variant : {5, 6}) {
        Start();
        Hold(0, 2);
        Enter(STATE_FALL, true);
        F0()->state.variant = variant;
        F0()->pos_y = 7599;
        SetMotion(F0(), 0, 0, 0, 0, MOTION_CLEARED);
        Hold(0);
        // pending_a is checked rather than current, because this frame only requests the land.
        EXPECT_EQ(F0()->state.pending_a, STATE_LAND) << variant;
        EXPECT_EQ(F0()->sprite, 50) << variant;
    }
}

TEST_F(DemStates, AThrowAttemptOutOfANormalOnlyStrikes) {
    for (bool out_of_normal : {false, true}) {
        Start();
        Hold(0, 2);
        Close(80);
        if (out_of_normal) {
            Enter(STATE_STAND_A);
            Hold(0);
            ASSERT_EQ(F0()->state.current, STATE_STAND_A);
        }
        // The throw attempt is entered on the frame after stand A became current, so it starts out
        // of a normal. From standing, twelve frames are long enough for the opponent to be held.
        Enter(STATE_THROW_ATTEMPT);
        bool held = false;
        for (int i = 0; i < 12; ++i) {
            Hold(0);
            held = held || F1()->state.current == STATE_HELD_BY_OPPONENT;
        }
        EXPECT_EQ(held, !out_of_normal) << (out_of_normal ? "out of stand A" : "from standing");
    }
}

TEST_F(DemStates, StandAOnHitOpensEverythingButASecondStandA) {
    Hold(0, 2);
    Close(80);
    const uint16_t life = F1()->life;
    Hold(PAD_A);
    ASSERT_EQ(F0()->state.current, STATE_STAND_A);
    // Stand A gets up to 12 frames to connect, and the windows are read on the first frame the
    // opponent's life drops.
    for (int i = 0; i < 12 && F1()->life == life; ++i) Hold(0);
    ASSERT_LT(F1()->life, life);
    // action_windows is indexed by action kind. Only the kinds listed below are required open; the
    // others are not checked.
    const uint8_t* w = F0()->action_windows;
    EXPECT_EQ(w[ACTION_KIND_A], 0);
    for (int kind : {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 17, 18, 19, 20}) {
        EXPECT_GT(w[kind], 0) << "kind " << kind;
    }
}

TEST_F(DemStates, HealGivesItsLifeFromTheSixteenthFrameToTheHundredAndFiftieth) {
    StartHeal(10000);
    int first = 0, last = 0;
    uint16_t life = F0()->life;
    const int gained_on_entry = life - 10000;
    // Counting starts at 2 because StartHeal has already run the heal's first frame. The loop ends
    // with the heal or at frame 170.
    for (int frame = 2; frame <= 170 && F0()->state.current == STATE_HEAL; ++frame) {
        Hold(0);
        if (F0()->life != life) {
            if (first == 0) first = frame;
            last = frame;
        }
        life = F0()->life;
    }
    EXPECT_EQ(gained_on_entry, 0);
    EXPECT_EQ(first, 16);
    EXPECT_EQ(last, 150);
    // Whatever the gain on each frame, the gains from frame 16 to 150 add up to 3375.
    EXPECT_EQ(F0()->life, 10000 + 3375);
}

TEST_F(DemStates, DEndsTheHealOnlyOnItsSeventhToEleventhFrame) {
    for (int press = 5; press <= 13; ++press) {
        Start();
        StartHeal(10000);
        // Presses from 5 to 13 test two frames on each side of the 7 to 11 window. The empty frame
        // after D lets a requested end apply before it is read.
        for (int frame = 2; frame < press; ++frame) Hold(0);
        Hold(PAD_D);  // the heal's frame `press`
        Hold(0);
        const bool ended = F0()->state.current == STATE_HEAL_END;
        EXPECT_EQ(ended, press >= 7 && press <= 11) << "D on frame " << press;
    }
}

TEST_F(DemStates, PowerUpPaysOnItsFifthFrame) {
    Hold(0, 2);
    F0()->power = 3000;
    // The loop counts frames until power first changes. Paying on frame 5 takes 3000 to 1000, and
    // the mode records the 2000 cost.
    StartQuarterCirclePowerUp();
    int frame = 1;
    while (F0()->power == 3000 && frame < 30) {
        Hold(0);
        ++frame;
    }
    EXPECT_EQ(frame, 5);
    EXPECT_EQ(F0()->power, 1000);
    EXPECT_EQ(F0()->power_up_mode, POWER_UP_COST_2000);
}

TEST_F(DemStates, WeakRisingStrikeLandsFourHitsAtMost) { EXPECT_EQ(HitsOn(DEM_RISING_WEAK), 4); }

TEST_F(DemStates, AnAirRisingStrikeWaitsUntilItLands) {
    for (int32_t state : {DEM_AIR_RISING_WEAK, DEM_AIR_RISING_STRONG}) {
        Start();
        Hanging();
        // At -8000, far above the ground 7599, the fall lasts over 100 frames. The 400-frame cap
        // stops a strike that never lands.
        F0()->pos_y = -8000;  // very high: the fall takes long
        Enter(state);
        int frames = 0;
        bool waited = false;
        // frames == 0 lets the first frame run even before the entered state has become current.
        while (F0()->state.current == state || frames == 0) {
            Hold(0);
            ++frames;
            if (frames > 400) break;
            // Picture 63 while airborne is taken as the wait.
            if (F0()->airborne == 1 && F0()->sprite == 63) waited = true;
        }
        EXPECT_TRUE(waited) << state;
        EXPECT_GT(frames, 100) << state;
        EXPECT_LT(frames, 400) << state;
        EXPECT_EQ(F0()->pos_y, 7599) << state;
        EXPECT_EQ(F0()->state.current, STATE_STAND) << state;
    }
}

TEST_F(DemStates, LeapStrikesBeatACrouchingGuardNotAStandingOne) {
    for (int32_t state : {DEM_LEAP_WEAK, DEM_LEAP_STRONG}) {
        for (bool crouch : {true, false}) {
            Start();
            Hold(0, 2);
            Close(120);
            Enter(state);
            const uint16_t life = F1()->life;
            // Side 1 faces left: back is right.
            for (int i = 0; i < 70; ++i) {
                // Side 1 holds back for 70 frames, and down as well for the crouching guard.
                // Against a crouch the leap must take more than 500 life; against a stand, less.
                HarnessPad[1] = (uint8_t)(PAD_RIGHT | (crouch ? PAD_DOWN : 0));
                Hold(0);
            }
            HarnessPad[1] = 0;
            if (crouch) { EXPECT_LT(F1()->life, life - 500) << state << " against a crouching guard"; }
            else EXPECT_GT(F1()->life, life - 500) << state << " against a standing guard";
        }
    }
}

TEST_F(DemStates, SuperStrikesOnceAfterItsBlast) {
    Hold(0, 2);
    Close(120);
    F0()->power = 3000;
    Enter(STATE_SUPER_1);
    bool blast_seen = false;
    int strike_step = -1;
    // i < 2 keeps the loop going over the first frames, before STATE_SUPER_1 is current.
    for (int i = 0; i < 200 && (F0()->state.current == STATE_SUPER_1 || i < 2); ++i) {
        Hold(0);
        if (ObjectsOf(DEM_OBJ_BLAST_SUPER) > 0) {
            if (!blast_seen) { EXPECT_EQ(F0()->state.step, 10) << "the blast comes on step 10"; }
            blast_seen = true;
            const GameObject* b = FirstObject(DEM_OBJ_BLAST_SUPER);
            EXPECT_EQ(b->attack.stand_case.damage, 15000);
        }
        // dem's own strike must begin on step 11, one after the blast, and by the end the super
        // has spent all 3000 power.
        if (F0()->attack.active == 1 && strike_step < 0) strike_step = F0()->state.step;
    }
    EXPECT_TRUE(blast_seen);
    EXPECT_EQ(strike_step, 11);
    EXPECT_EQ(F0()->power, 0);
}

TEST_F(DemStates, EveryExMovePaysOnItsFlashTheExLeapTwoThousand) {
    const struct {
        int32_t state;
        uint16_t power;
        uint16_t left;
        int pay_frame;  // the state's frame that pays
    } cases[] = {
        {DEM_LEAP_EX, 1500, 0, 5},     {DEM_LEAP_EX, 3000, 1000, 5},   {DEM_SUMMON_EX, 1500, 500, 6},
        {DEM_RISING_EX, 1500, 500, 5}, {DEM_PHANTOM_EX, 1500, 500, 5},
    };
    for (const auto& c : cases) {
        // The EX leap takes up to 2000: from 1500 it takes everything and leaves 0, and from 3000
        // it leaves 1000. The other EX moves take 1000, the summon on frame 6 and the rest on
        // frame 5.
        EnterAlone(c.state);
        F0()->power = c.power;
        int frame = 0;
        // The count stops on the frame the power first changes, capped at 20.
        while (F0()->power == c.power && frame < 20) {
            Hold(0);
            ++frame;
        }
        EXPECT_EQ(frame, c.pay_frame) << c.state;
        EXPECT_EQ(F0()->power, c.left) << c.state;
    }
}

TEST_F(DemStates, PhantomDashesGoTheirDistanceAndAreStruckOnlyAtTheEnd) {
    const struct {
        int32_t state;
        int distance;
    } cases[] = {{DEM_PHANTOM_WEAK, 2500}, {DEM_PHANTOM_STRONG, 5000}, {DEM_PHANTOM_EX, 2500}};
    for (const auto& c : cases) {
        EnterAlone(c.state);
        const int16_t x = F0()->pos_x;
        std::vector<int> strike_steps;
        int run = 0;  // how far the run of step 8 went
        for (int i = 0; i < 80 && (F0()->state.current == c.state || i == 0); ++i) {
            Hold(0);
            // The first frame at step 9 gives how far step 8 carried dem: 5000 for the strong dash
            // and 2500 for the others.
            if (F0()->state.step == 9 && run == 0) run = F0()->pos_x - x;
            // A strike_invuln of 0 means dem can be struck, and every such frame inside the state
            // must fall at step 15 or later.
            if (F0()->state.current == c.state && F0()->strike_invuln == 0) strike_steps.push_back(F0()->state.step);
        }
        EXPECT_EQ(run, c.distance) << c.state;
        ASSERT_FALSE(strike_steps.empty()) << c.state;
        for (int step : strike_steps) EXPECT_GE(step, 15) << c.state;
    }
}

}  // namespace
