// Throw resolution: reach, priority, clashes, refusals and protection.

#include "engine/throws.h"

#include "contact_fixture.h"

namespace {

class ThrowsTest : public ContactTest {
protected:
    // A typical ground throw: from the thrower's own position, reach 500 by 0.
    static void DeclareThrow(Fighter* f, uint8_t priority, int32_t reaction = REACTION_THROW, int16_t reach_x = 500,
                             int16_t reach_y = 0) {
        // The throw point is the thrower's current position; priority, reach and reaction pass
        // through unchanged.
        SetThrow(f, priority, f->pos_x, f->pos_y, reach_x, reach_y, reaction);
    }
};

TEST_F(ThrowsTest, HigherPriorityThrows) {
    DeclareThrow(f0, 3);
    DeclareThrow(f1, 4);
    // f1's priority 4 beats 3, so f1 throws; sound slot 21 marks the throw and slot 22 stays
    // clear.
    ResolveThrows(&Battle);
    EXPECT_EQ(f1->state.current, STATE_THROW);
    EXPECT_EQ(f0->state.current, STATE_HELD_BY_OPPONENT);
    EXPECT_EQ(Battle.effect_sound_played[21], 1);
    EXPECT_EQ(Battle.effect_sound_played[22], 0);
    // The held fighter's after-image is set to mode 0 with 255 frames.
    EXPECT_EQ(f0->after_image_mode, 0);
    EXPECT_EQ(f0->after_image_frames, 255);
}

TEST_F(ThrowsTest, EqualPrioritiesClash) {
    // A grounded attempt never catches an airborne fighter, so the air clash
    // needs both in the air.
    struct Case {
        uint8_t air0, air1;
        int32_t state;
    } cases[] = {
        {0, 0, STATE_THROW_CLASH},
        {1, 1, STATE_AIR_THROW_CLASH},
    };
    for (const Case& c : cases) {
        Setup(FIGHTER_RAN, FIGHTER_SHI);
        f0->airborne = c.air0;
        f1->airborne = c.air1;
        // Reach y of 200 on both, so the airborne pair still reach each other vertically.
        DeclareThrow(f0, 3, c.air0 ? REACTION_AIR_THROW : REACTION_THROW, 500, 200);
        DeclareThrow(f1, 3, c.air1 ? REACTION_AIR_THROW : REACTION_THROW, 500, 200);
        // A walk-in motion must not be applied by a clash.
        f0->motion = MotionRecord{50, 0, 0, 0, 0, MOTION_STEP};
        ResolveThrows(&Battle);
        EXPECT_EQ(f0->state.current, c.state);
        EXPECT_EQ(f1->state.current, c.state);
        EXPECT_EQ(Battle.effect_sound_played[22], 1);
        EXPECT_EQ(Battle.effect_sound_played[21], 0);
        // f0's step motion of 50 was not applied: it stays at 7000 and its saved motion is ended.
        EXPECT_EQ(f0->pos_x, 7000);
        EXPECT_EQ(f0->saved_motion.mode, MOTION_ENDED);
    }
}

TEST_F(ThrowsTest, RefusedAttempts) {
    struct Case {
        const char* name;
        int32_t reaction;
        int16_t victim_x;
        int8_t facing;
        uint8_t thrower_air, victim_air;
        uint16_t ground_invuln, air_invuln;
        bool thrown;
    } cases[] = {
        {"inside reach", REACTION_THROW, 7600, 1, 0, 0, 0, 0, true},
        {"reaction 1 never throws", 1, 7600, 1, 0, 0, 0, 0, false},
        {"reaction 0 never throws", 0, 7600, 1, 0, 0, 0, 0, false},
        {"same position", REACTION_THROW, 7000, 1, 0, 0, 0, 0, false},
        {"facing away", REACTION_THROW, 7600, -1, 0, 0, 0, 0, false},
        {"out of reach", REACTION_THROW, 8200, 1, 0, 0, 0, 0, false},
        {"grounded thrower, jumping victim", REACTION_THROW, 7600, 1, 0, 1, 0, 0, false},
        {"ground-throw protection", REACTION_THROW, 7600, 1, 0, 0, 3, 0, false},
        {"expired ground-throw protection still protects", REACTION_THROW, 7600, 1, 0, 0, 0xffff, 0, false},
        {"air thrower ignores ground protection", REACTION_AIR_THROW, 7600, 1, 1, 0, 3, 0, true},
        {"air-throw protection", REACTION_AIR_THROW, 7600, 1, 1, 0, 0, 2, false},
        {"undeclared posture", REACTION_THROW, 7600, 1, 255, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        // Each case restarts the fixture so fields changed by the previous case do not carry over.
        Setup(FIGHTER_RAN, FIGHTER_SHI);
        f1->pos_x = c.victim_x;
        f0->facing = c.facing;
        f0->airborne = c.thrower_air;
        f1->airborne = c.victim_air;
        // Any nonzero ground protection refuses a ground throw, 0xffff included; only 0 lets it
        // through.
        f1->ground_throw_invuln = c.ground_invuln;
        f1->air_throw_invuln = c.air_invuln;
        DeclareThrow(f0, 3, c.reaction, 500, 20);
        if (c.thrower_air) f0->throw_y = 7599 - 400;  // a jumping thrower just above the victim
        ResolveThrows(&Battle);
        // Only whether the victim ends up held is checked; the reason for a refusal is not
        // distinguished.
        EXPECT_EQ(f1->state.current == STATE_HELD_BY_OPPONENT, c.thrown) << c.name;
    }
}

TEST_F(ThrowsTest, HorizontalReachCountsInSpritePixels) {
    // Victim body centre 760 - 0, half width 15; thrower point 700, reach 500 / 20 = 25:
    // |700 - c| / 2 <= 40 reaches up to c = 781.
    DeclareThrow(f0, 3);
    // Centre 781 is the last one within reach, so the victim is still thrown.
    f1->pos_x = 7810;
    ResolveThrows(&Battle);
    EXPECT_EQ(f1->state.current, STATE_HELD_BY_OPPONENT);

    Setup(FIGHTER_RAN, FIGHTER_SHI);
    DeclareThrow(f0, 3);
    // Centre 782 is one pixel beyond, so f1 is left standing.
    f1->pos_x = 7820;
    ResolveThrows(&Battle);
    EXPECT_EQ(f1->state.current, STATE_STAND);
}

TEST_F(ThrowsTest, AirThrowNeedsVerticalReach) {
    f0->airborne = 1;
    f0->pos_y = 6000;
    DeclareThrow(f0, 3, REACTION_AIR_THROW, 500, 20);
    // Body centre y 759 - 80 = 679, half height 40; point 600: |600 - 679| / 2 = 39 <= 40 + 1.
    ResolveThrows(&Battle);
    EXPECT_EQ(f1->state.current, STATE_HELD_BY_OPPONENT);

    Setup(FIGHTER_RAN, FIGHTER_SHI);
    f0->airborne = 1;
    // Point 400: |400 - 679| / 2 = 139, far beyond 41, so the air throw misses.
    f0->pos_y = 4000;
    DeclareThrow(f0, 3, REACTION_AIR_THROW, 500, 20);
    ResolveThrows(&Battle);
    EXPECT_EQ(f1->state.current, STATE_STAND);
}

// Priority only decides between two reaching attempts; a lone reaching attempt wins even at
// priority 1 against 9.
TEST_F(ThrowsTest, OnlyOneReachingAttemptThrowsWhateverItsPriority) {
    DeclareThrow(f0, 1);
    DeclareThrow(f1, 9);
    f1->facing = 1;  // f1 faces away, so its attempt misses
    ResolveThrows(&Battle);
    EXPECT_EQ(f0->state.current, STATE_THROW);
    EXPECT_EQ(f1->state.current, STATE_HELD_BY_OPPONENT);
}

TEST_F(ThrowsTest, ReactionMotionActsInTheSameFrame) {
    DeclareThrow(f0, 3);
    // Both victim motions are armed so the test can see the throw end them.
    f1->saved_motion = MotionRecord{1, 1, 1, 1, 1, MOTION_GRAVITY};
    f1->push_motion = MotionRecord{1, 1, 1, 1, 1, MOTION_FRICTION_PUSH};
    ResolveThrows(&Battle);
    // The throw carries the victim 450 units in front of the thrower at once.
    EXPECT_EQ(f1->pos_x, 7000 + 450);
    EXPECT_EQ(f0->pos_x, 7000);
    // The throw ends the victim's saved and push motions in the same frame.
    EXPECT_EQ(f1->saved_motion.mode, MOTION_ENDED);
    EXPECT_EQ(f1->push_motion.mode, MOTION_ENDED);
}

}  // namespace
