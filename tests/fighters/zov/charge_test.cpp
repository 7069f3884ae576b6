// zov's charge strikes through the fight frame: the strike a release sends
// out by how long the button was held, D breaking the stance off, the held
// strike at the end of the stance, and the EX strike's flash and armour.

#include "zov_fixture.h"

namespace {

using namespace zov_test;

// Frames from entry to the first frame of stance step k: two wind-up steps
// of 3 frames, then 5 frames a step.
constexpr int StanceStepStarts(int k) { return 6 + 5 * (k - 2); }
constexpr int STRIKE_STEP = 82;
constexpr int BROKEN_FRAMES = 15;

class ZovCharge : public ZovFight {
protected:
    // Enters `state` from standing, holding `button` for the first `held`
    // frames (counted from the state's first frame) and then letting go; runs
    // until the strike or the break begins. The frames run.
    int ReleaseAfter(int32_t state, uint8_t button, int held, uint8_t then = 0) {
        Hold(0, 2);
        Enter(state);
        for (int i = 0; i < 500; ++i) {
            Hold(i < held ? button : then);
            if (F0()->state.step >= STRIKE_STEP) return i + 1;
        }
        return -1;
    }
};

TEST_F(ZovCharge, TheReleasedStrikeGrowsWithTheStepItWasLetGoIn) {
    // The release is read on the first frame A is no longer held; the window
    // that lets the check see it opens on the stance's second frame.
    struct Case {
        int32_t state;
        uint8_t button;
        int stance_step;  // the release falls on the first frame of this step
        uint16_t damage;
        int32_t stand_type;  // the hit case standing: 16 launches
    };
    const Case cases[] = {
        {ZOV_CHARGE_STRIKE_WEAK, PAD_A, 3, 1200, 0},  // steps 2..11: the entry's strike
        {ZOV_CHARGE_STRIKE_WEAK, PAD_A, 11, 1200, 0},
        {ZOV_CHARGE_STRIKE_WEAK, PAD_A, 12, 1700, 0},  // 12..38
        {ZOV_CHARGE_STRIKE_WEAK, PAD_A, 38, 1700, 0},
        {ZOV_CHARGE_STRIKE_WEAK, PAD_A, 39, 2200, 16},  // from 39, launching
        {ZOV_CHARGE_STRIKE_WEAK, PAD_A, 81, 2200, 16},
        {ZOV_CHARGE_STRIKE_STRONG, PAD_B, 11, 1400, 11},
        {ZOV_CHARGE_STRIKE_STRONG, PAD_B, 12, 2000, 11},
        {ZOV_CHARGE_STRIKE_STRONG, PAD_B, 39, 2600, 16},
    };
    for (const Case& c : cases) {
        Start();
        const int held = StanceStepStarts(c.stance_step);
        const int frames = ReleaseAfter(c.state, c.button, held);
        const Fighter* f = F0();
        // The strike's first step runs on the very frame the release is seen.
        EXPECT_EQ(frames, held + 1) << c.stance_step;
        EXPECT_EQ(f->state.step, STRIKE_STEP) << c.stance_step;
        EXPECT_EQ(f->attack.stand_case.damage, c.damage) << c.stance_step;
        if (c.stand_type != 0) {
            EXPECT_EQ(f->attack.stand_case.type, c.stand_type) << c.stance_step;
        }
    }
}

TEST_F(ZovCharge, AButtonLetGoInTheWindUpIsSeenOnceTheStanceHasBegun) {
    const int frames = ReleaseAfter(ZOV_CHARGE_STRIKE_WEAK, PAD_A, 2);
    EXPECT_EQ(frames, StanceStepStarts(2) + 2);
    EXPECT_EQ(F0()->attack.stand_case.damage, 1200);
}

TEST_F(ZovCharge, HeldToTheEndTheStrikeGoesOutWithTheEntrysAttack) {
    // The last stance step's advance brings the strike in: 6 + 80 x 5 frames.
    const int frames = ReleaseAfter(ZOV_CHARGE_STRIKE_WEAK, PAD_A, 1000, PAD_A);
    EXPECT_EQ(frames, 406);
    EXPECT_EQ(F0()->attack.stand_case.damage, 1200);
}

TEST_F(ZovCharge, DBreaksTheStanceOffButNotAReleasedStrike) {
    struct Case {
        const char* what;
        bool release_first;
        int frames_left;  // in the state from the D press on
    };
    // The weak strike's steps 82..90 last 27 frames, the first of them the release's.
    const Case cases[] = {{"D in the stance", false, BROKEN_FRAMES}, {"D after the release", true, 27 - 1}};
    for (const Case& c : cases) {
        Start();
        TakeVulnerableBoxes(F1());  // no hit stop
        Hold(0, 2);
        Enter(ZOV_CHARGE_STRIKE_WEAK);
        Hold(PAD_A, StanceStepStarts(10));
        if (c.release_first) Hold(0);
        int frames = 0;
        uint8_t pad = c.release_first ? PAD_D : PAD_A | PAD_D;
        // Up to the frame that asks for the stand.
        while (F0()->state.pending_a == 0 && frames < 100) {
            Hold(pad);
            pad = c.release_first ? 0 : PAD_A;
            ++frames;
        }
        EXPECT_EQ(frames, c.frames_left) << c.what;
        EXPECT_EQ(F0()->state.pending_a, STATE_STAND) << c.what;
    }
}

TEST_F(ZovCharge, TheStrongStrikeOpensTheHalfPowerCancelWhetherOrNotItHit) {
    for (bool far : {false, true}) {
        Start();
        if (far) Close(400);
        ReleaseAfter(ZOV_CHARGE_STRIKE_STRONG, PAD_B, StanceStepStarts(3));
        // Steps 82 and 83 last 5 and 6 frames; step 84 opens the window.
        int opened_at = -1;
        for (int i = 0; i < 30 && opened_at < 0; ++i) {
            Hold(0);
            if (F0()->action_windows[ACTION_KIND_HALF_POWER_CANCEL] == 3) opened_at = i;
        }
        EXPECT_EQ(opened_at, 4 + 6) << (far ? "whiffed" : "hit");
    }
}

TEST_F(ZovCharge, TheExStrikeSpendsOnItsFlashAndIsArmouredUntilItsStrikeEnds) {
    Hold(0, 2);
    TakeVulnerableBoxes(F1());  // nothing lands, so no hit stop
    F0()->power = 2500;
    Enter(ZOV_CHARGE_STRIKE_EX);
    for (int frame = 0; frame < 4; ++frame) Hold(0);
    EXPECT_EQ(F0()->power, 2500) << "not paid on entry";
    Hold(0);  // frame 4 of step 0: the flash
    EXPECT_EQ(F0()->power, 1500);
    int frames = 5;
    int armoured_until = -1;
    while (F0()->state.pending_a == 0 && frames < 400) {
        const int32_t step = F0()->state.step;
        Hold(0);
        ++frames;
        if (frames == 6) { EXPECT_GT(F1()->freeze, 0) << "the opponent waits"; }
        EXPECT_EQ(step < 15, F0()->guard_flags == GUARD_ARMOUR) << "step " << step;
        if (F0()->guard_flags == GUARD_ARMOUR) armoured_until = step;
    }
    // zov ran on through the flash: the whole move took its 136 frames.
    EXPECT_EQ(frames, 136);
    EXPECT_EQ(armoured_until, 14);
}

}  // namespace
