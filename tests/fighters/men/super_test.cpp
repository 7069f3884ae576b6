// men's supers through the fight frame: the dive's aim worked out by hand,
// the follow-up choice, the ends of a dive (no bounce without a strike, a
// guard, the fifth dive's limit) and the price, waived in men's power-up.

#include <cmath>

#include "men_fixture.h"

namespace {

using namespace men_test;
using fight_test::TakeVulnerableBoxes;

constexpr int32_t PHASE_DIVE = 3;
constexpr int32_t PHASE_CONTACT = 4;
constexpr int32_t PHASE_FINISH = 6;

class MenSuper : public MenFight {
protected:
    // Side 0 begins the super from the ground `apart` from the opponent.
    void Begin(uint16_t power, int apart = 300, bool powered_up = false) {
        Start();
        Hold(0, 2);
        Close(apart);
        F0()->power = power;
        if (powered_up) {
            F0()->power_up_mode = POWER_UP_COST_5000;
            F0()->power_up_frames = 1000;
        }
        Enter(STATE_SUPER_1);
        Hold(0);
        ASSERT_EQ(F0()->state.current, STATE_SUPER_1);
    }

    // Runs up to the frame before the next dive's first.
    void ToDive() {
        const StateRecord* s = &F0()->state;
        for (int i = 0; i < 300 && !(s->variant == PHASE_DIVE && s->step_frame == 0); ++i) Hold(0);
        ASSERT_EQ(s->variant, PHASE_DIVE);
        ASSERT_EQ(s->step_frame, 0);
    }

    static int32_t Vx() { return F0()->state.frame_locals[1]; }
    static int32_t Vy() { return F0()->state.frame_locals[2]; }
    static int32_t Class() { return F0()->state.frame_locals[3]; }
};

TEST(MenDiveAim, FiveHundredTowardThePointEachPartTruncatedTowardZero) {
    struct Case {
        int32_t dx, dy;
        int32_t vx, vy;
        int32_t dive_class;
    };
    // clang-format off
    const Case cases[] = {
        {1000, 0, 500, 0, MEN_DIVE_LEVEL},
        {0, 1000, 0, 500, MEN_DIVE_STRAIGHT_DOWN},    // cos(pi/2) * 500 is 3e-14: 0
        {0, -1000, 0, -500, MEN_DIVE_STRAIGHT_UP},
        {0, 0, 500, 0, MEN_DIVE_LEVEL},               // atan2(0, 0) is 0
        {1000, 1000, 353, 353, MEN_DIVE_DOWN},        // 500 / sqrt(2) = 353.55
        {-1000, 1000, -353, 353, MEN_DIVE_DOWN},
        {-3000, -1000, -474, -158, MEN_DIVE_UP},      // 500 * 3 / sqrt(10) = 474.34, 500 / sqrt(10) = 158.11
        {1000, -2000, 223, -447, MEN_DIVE_UP},        // 500 / sqrt(5) = 223.61, 1000 / sqrt(5) = 447.21
        {-4000, 1000, -485, 121, MEN_DIVE_LEVEL},     // 2000 / sqrt(17) = 485.07, 500 / sqrt(17) = 121.27
        {1000, -3500, 137, -480, MEN_DIVE_STRAIGHT_UP},  // 500 / sqrt(13.25) = 137.36, 480.77
    };
    // clang-format on
    for (const Case& c : cases) {
        int32_t vx = 0;
        int32_t vy = 0;
        men_AimDive(c.dx, c.dy, &vx, &vy);
        EXPECT_EQ(vx, c.vx) << c.dx << ", " << c.dy;
        EXPECT_EQ(vy, c.vy) << c.dx << ", " << c.dy;
        EXPECT_EQ(men_DiveClass(vx, vy), c.dive_class) << c.dx << ", " << c.dy;
    }
    // The class boundaries: 150 is no longer straight, nor level.
    EXPECT_EQ(men_DiveClass(149, 400), MEN_DIVE_STRAIGHT_DOWN);
    EXPECT_EQ(men_DiveClass(150, 400), MEN_DIVE_DOWN);
    EXPECT_EQ(men_DiveClass(400, -149), MEN_DIVE_LEVEL);
    EXPECT_EQ(men_DiveClass(400, -150), MEN_DIVE_UP);
}

TEST_F(MenSuper, TheFirstDiveFollowsTheChoiceOrElseFliesAtTheOpponent) {
    struct Case {
        int32_t choice;
        int32_t vx, vy;  // times facing; 0, 0: at the opponent
    };
    const Case cases[] = {{MEN_SUPER_CHOICE_NONE, 0, 0},
                          {MEN_SUPER_CHOICE_A, 464, 184},
                          {MEN_SUPER_CHOICE_B, 500, 0},
                          {MEN_SUPER_CHOICE_C, 464, -184}};
    for (const Case& c : cases) {
        Begin(3000);
        F0()->state.knockback_dir = c.choice;
        ToDive();
        const Fighter* f = F0();
        int32_t vx = f->facing * c.vx;
        int32_t vy = c.vy;
        if (c.choice == MEN_SUPER_CHOICE_NONE) men_AimDive(F1()->pos_x - f->pos_x, F1()->pos_y - f->pos_y, &vx, &vy);
        Hold(0);
        EXPECT_EQ(Vx(), vx) << c.choice;
        EXPECT_EQ(Vy(), vy) << c.choice;
        EXPECT_EQ(Class(), men_DiveClass(vx, vy)) << c.choice;
    }
}

TEST_F(MenSuper, ADiveThatStruckNothingEndsTheSuperAtTheFirstBoundary) {
    Begin(3000);
    TakeVulnerableBoxes(F1());
    F0()->state.knockback_dir = MEN_SUPER_CHOICE_B;  // level, above the opponent's head
    ToDive();
    StateRecord* s = &F0()->state;
    int frames = 0;
    while (s->variant == PHASE_DIVE && frames < 100) {
        Hold(0);
        ++frames;
    }
    EXPECT_EQ(s->variant, PHASE_FINISH);
    EXPECT_TRUE(IsAtScreenEdge(F0()) || F0()->pos_y == 7599) << frames;
    Hold(0);
    EXPECT_EQ(s->pending_b, STATE_FALL);
    EXPECT_EQ(s->variant, MEN_FALL_BACK_JUMP);
}

TEST_F(MenSuper, AGuardedDiveEndsTheSuperWhateverItsCount) {
    for (int32_t dives : {0, 2, 4}) {
        Begin(3000);
        ToDive();
        F0()->state.frame_locals[4] = dives;
        Hold(0, 2);
        ASSERT_EQ(F0()->state.variant, PHASE_DIVE) << dives;
        F0()->attack.result = HIT_RESULT_GUARD;
        Hold(0);
        EXPECT_EQ(F0()->state.variant, PHASE_FINISH) << dives;
    }
}

TEST_F(MenSuper, TheFifthDiveNeverBouncesAndEndsAfterSixteenFrames) {
    Begin(3000);
    TakeVulnerableBoxes(F1());
    ToDive();
    StateRecord* s = &F0()->state;
    s->frame_locals[4] = 4;
    int frames = 0;
    bool contact = false;
    while (s->variant == PHASE_DIVE && frames < 100) {
        // A strike that landed would end it at once; this one only ever
        // counts as having struck, which makes earlier dives bounce.
        F0()->attack.result = HIT_RESULT_NONE;
        Hold(0);
        ++frames;
        contact = contact || s->variant == PHASE_CONTACT;
    }
    EXPECT_FALSE(contact);
    EXPECT_EQ(frames, 16);
    EXPECT_EQ(s->variant, PHASE_FINISH);
}

TEST_F(MenSuper, TheFifthDiveThrowsTheOpponentByItsDirection) {
    struct Case {
        int16_t dx, dy;  // the opponent from men when the dive starts
        int32_t dive_class;
        int32_t type;
        int8_t knockback;
        int8_t launch;
    };
    const Case cases[] = {{0, -3000, MEN_DIVE_STRAIGHT_UP, 11, 2, 8},
                          {0, 3000, MEN_DIVE_STRAIGHT_DOWN, 22, 2, -8},
                          {3000, 0, MEN_DIVE_LEVEL, 17, 8, 2},
                          {3000, 3000, MEN_DIVE_DOWN, 17, 8, -4}};
    for (const Case& c : cases) {
        Begin(3000);
        ToDive();
        F0()->state.frame_locals[4] = 4;
        F1()->pos_x = (int16_t)(F0()->pos_x + c.dx);
        F1()->pos_y = (int16_t)(F0()->pos_y + c.dy);
        Hold(0);
        EXPECT_EQ(Class(), c.dive_class) << c.dx << ", " << c.dy;
        const AttackData* a = &F0()->attack;
        EXPECT_EQ(a->combo_percent, 50);
        EXPECT_EQ(a->stand_case.damage, 850);
        EXPECT_EQ(a->stand_case.type, c.type) << c.dx << ", " << c.dy;
        EXPECT_EQ(a->stand_case.knockback, c.knockback) << c.dx << ", " << c.dy;
        EXPECT_EQ(a->stand_case.launch, c.launch) << c.dx << ", " << c.dy;
    }
}

TEST_F(MenSuper, AStrikingDiveBouncesOffTheBoundaryItMeets) {
    Begin(3000);
    TakeVulnerableBoxes(F1());
    F0()->state.knockback_dir = MEN_SUPER_CHOICE_B;
    ToDive();
    StateRecord* s = &F0()->state;
    int frames = 0;
    while (s->variant == PHASE_DIVE && frames < 100) {
        F0()->attack.result = HIT_RESULT_HIT;  // as after a hit earlier in the dive
        Hold(0);
        ++frames;
    }
    EXPECT_EQ(s->variant, PHASE_CONTACT);
    EXPECT_EQ(Class(), MEN_DIVE_SIDE);
    EXPECT_EQ(Vx(), 0);  // not from a rebound
    EXPECT_EQ(Vy(), 0);
    Hold(0, 5);
    // Then at once the next dive, or first a rebound, by the sum's parity.
    EXPECT_TRUE(s->variant == PHASE_DIVE || s->variant == 5) << s->variant;
    EXPECT_EQ(s->frame_locals[4], s->variant == PHASE_DIVE ? 1 : 0);
}

TEST_F(MenSuper, FromTheAirTheStartUpIsThreeFramesOfItsOwnPose) {
    struct Case {
        int32_t state;
        bool air;
        int start_frames;
        int16_t sprite;
    };
    const Case cases[] = {{STATE_SUPER_1, false, 5, 288}, {STATE_SUPER_2, true, 3, 30}};
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        if (c.air) Airborne(3000);
        F0()->power = 3000;
        Enter(c.state);
        int frames = 0;
        while (frames < 20) {
            Hold(0);
            if (F0()->state.variant != 0) break;
            EXPECT_EQ(F0()->sprite, c.sprite) << c.state;
            ++frames;
        }
        // The start-up's last frame already counts into the spin.
        EXPECT_EQ(frames + 1, c.start_frames) << c.state;
        EXPECT_EQ(F0()->state.variant, 1) << c.state;
    }
}

TEST_F(MenSuper, TheSuperCostsThreeThousandOrEndsThePowerUpsFreePhase) {
    struct Case {
        bool powered_up;
        uint16_t power;
        uint16_t after;
        int32_t mode;
    };
    const Case cases[] = {{false, 3500, 500, POWER_UP_NONE}, {true, 700, 700, POWER_UP_AFTER}};
    for (const Case& c : cases) {
        Begin(c.power, 300, c.powered_up);
        ToDive();
        EXPECT_EQ(F0()->power, c.after) << c.powered_up;
        EXPECT_EQ(F0()->power_up_mode, c.mode) << c.powered_up;
        // The after-phase of 600 frames, counted down by the engine since the flash.
        if (c.powered_up) {
            EXPECT_LE(F0()->power_up_end_frames, 600);
            EXPECT_GT(F0()->power_up_end_frames, 590);
        }
    }
}

}  // namespace
