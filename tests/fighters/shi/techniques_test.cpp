// shi's specials and super through the fight frame: when the EX versions pay
// and how long they cannot be struck, when the blasts are set and where, the
// air burst shots' fall, the one-object rule lifted by the power-up, the
// unguardable strike against a guard, and the super's exemption from its own
// freeze.

#include <vector>

#include "engine/commands.h"
#include "engine/gauges.h"
#include "engine/objects.h"
#include "shi_fixture.h"

namespace {

using namespace shi_test;

class ShiSpecials : public ShiFight {
protected:
    // In `state` from the next frame on with plenty of power and nobody to
    // hit; `air` starts it high in the air, hovering.
    void Begin(int32_t state, bool air = false) {
        // 9000 covers any one opening here: an EX opening takes 1000 and the super 3000.
        F0()->power = 9000;
        fight_test::TakeVulnerableBoxes(F1());
        // In the air, the state is entered after Airborne and one frame runs so it is current. A
        // failed ASSERT_EQ ends only Begin, and the calling test goes on.
        if (air) {
            Airborne();
            Enter(state);
            Hold(0);
            ASSERT_EQ(F0()->state.current, state);
            return;
        }
        EnterNow(state);
    }

    // Frames from the entry frame (1) until `kind` is out; -1 when it never comes.
    int FramesUntilObject(int32_t kind, int limit = 200) {
        // Frame 1 is checked before any update, so an object already out on entry gives 1. Each
        // miss runs one more frame.
        for (int frame = 1; frame <= limit; ++frame) {
            if (FindObject(kind) != nullptr) return frame;
            Hold(0);
        }
        return -1;
    }
};

TEST_F(ShiSpecials, EXOpeningsPayOnFrameFiveAndCannotBeStruckThroughStepZero) {
    struct Case {
        int32_t state;
        bool air;
        bool freezes;
    };
    const Case cases[] = {
        {SHI_BURST_SHOT_EX, false, true},       {SHI_DELAYED_BLAST_EX, false, true},
        {SHI_BARRIER_EX, false, true},          {SHI_AIR_BURST_SHOT_EX, true, true},
        {SHI_LONG_BLAST_EX, false, true},       {SHI_AIR_LONG_BLAST_EX, true, true},
        {SHI_AIR_DELAYED_BLAST_EX, true, true}, {SHI_UNGUARDABLE_STRIKE_EX, false, false},
    };
    for (const Case& c : cases) {
        Start();
        Begin(c.state, c.air);
        Fighter* f = F0();
        // For frames 1 to 5 no power is paid, step 0 holds, and strike invulnerability is on.
        for (int frame = 1; frame <= 5; ++frame) {
            EXPECT_EQ(f->power, 9000) << c.state << " frame " << frame;
            EXPECT_NE(f->strike_invuln, 0) << c.state << " frame " << frame;
            EXPECT_EQ(f->state.step, 0) << c.state;
            Hold(0);
        }
        // Frame 5 of step 0 has run: paid, and the freeze comes with it or not.
        EXPECT_EQ(f->power, 8000) << c.state;
        EXPECT_NE(f->strike_invuln, 0) << c.state << " the last frame of step 0";
        // The freeze and the screen effect are read one frame later. Of the listed openings, only
        // the unguardable strike EX sets neither.
        Hold(0);
        EXPECT_EQ(F1()->freeze > 0, c.freezes) << c.state;
        EXPECT_EQ(f->screen_effect != 0, c.freezes) << c.state;
    }
}

TEST_F(ShiSpecials, GroundBlastsAreSetOnStepThree) {
    struct Case {
        int32_t state;
        int32_t kind;
        int frame;  // from the entry frame
        int count;
    };
    const Case cases[] = {
        {SHI_DELAYED_BLAST_WEAK, SHI_OBJ_DELAYED_BLAST_WEAK, 16, 1},
        {SHI_DELAYED_BLAST_STRONG, SHI_OBJ_DELAYED_BLAST_STRONG, 16, 1},
        {SHI_LONG_BLAST_WEAK, SHI_OBJ_LONG_BLAST_WEAK, 16, 1},
        // 12 frames and the 60 of the EX opening's freeze
        {SHI_DELAYED_BLAST_EX, SHI_OBJ_DELAYED_BLAST_EX, 13 + 60, 3},
        {SHI_LONG_BLAST_EX, SHI_OBJ_LONG_BLAST_EX, 13 + 60, 3},
    };
    for (const Case& c : cases) {
        Start();
        Begin(c.state);
        // The count checks that the EX versions set 3 blasts at once and the others 1.
        EXPECT_EQ(FramesUntilObject(c.kind), c.frame) << c.state;
        EXPECT_EQ(CountObjects(c.kind), c.count) << c.state;
    }
}

TEST_F(ShiSpecials, AirBlastsStayWhereTheyWereSetEvenBelowTheFloor) {
    struct Case {
        int32_t state;
        int32_t kind;
        int16_t dx;
    };
    const Case cases[] = {
        {SHI_AIR_DELAYED_BLAST_WEAK, SHI_OBJ_DELAYED_BLAST_WEAK, 2000},
        {SHI_AIR_DELAYED_BLAST_STRONG, SHI_OBJ_DELAYED_BLAST_STRONG, 4000},
        {SHI_AIR_LONG_BLAST_WEAK, SHI_OBJ_LONG_BLAST_WEAK, 2000},
    };
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        // Airborne starts from y 7000, which puts a blast set 1000 below shi past 7599, the depth
        // the test treats as under the floor.
        Airborne(7000);
        Enter(c.state);
        ASSERT_GT(FramesUntilObject(c.kind), 0) << c.state;
        GameObject* blast = FindObject(c.kind);
        const int16_t x = blast->pos_x;
        const int16_t y = blast->pos_y;
        EXPECT_EQ(x, F0()->pos_x + c.dx) << c.state;
        // A difference of 2 is allowed because shi keeps falling under the gravity motion Airborne
        // gave it.
        EXPECT_NEAR(y, F0()->pos_y + 1000, 2) << c.state << ": 1000 below shi, under the floor";
        EXPECT_GT(y, 7599) << c.state;
        // Thirty updates later the blast is still waiting at the same x and y, even below the
        // floor.
        Hold(0, 30);
        EXPECT_EQ(blast->type, c.kind) << "still waiting";
        EXPECT_EQ(blast->pos_y, y);
        EXPECT_EQ(blast->pos_x, x);
    }
}

TEST_F(ShiSpecials, AirBurstShotsFallWithVariantThreeAndNoAirMoveLeft) {
    struct Case {
        int32_t state;
        int frames;  // running frames
        int frozen;
    };
    const Case cases[] = {
        {SHI_AIR_BURST_SHOT_WEAK, 68, 0},
        {SHI_AIR_BURST_SHOT_STRONG, 68, 0},
        {SHI_AIR_BURST_SHOT_EX, 71, 60},
    };
    for (const Case& c : cases) {
        Start();
        Begin(c.state, true);
        // The entry frame ran in Begin; FramesIn counts the frame that leaves.
        EXPECT_EQ(FramesIn(c.state, 300), c.frames + c.frozen) << c.state;
        Fighter* f = F0();
        EXPECT_EQ(f->state.current, STATE_FALL) << c.state;
        EXPECT_EQ(f->state.variant, 3) << c.state;
        // Each call asks for one of the four air moves. None may be left after the shot.
        EXPECT_FALSE(CanAirMove(f, 1, 0, 0, 0) || CanAirMove(f, 0, 1, 0, 0) || CanAirMove(f, 0, 0, 1, 0) ||
                     CanAirMove(f, 0, 0, 0, 1))
            << c.state;
    }
}

TEST_F(ShiSpecials, ThePowerUpLetsTwoStrongBlastsBeOutAtOnce) {
    struct Case {
        int32_t power_up;
        int32_t state_after;
    };
    const Case cases[] = {
        {POWER_UP_NONE, STATE_NONE},
        {POWER_UP_COST_500, SHI_DELAYED_BLAST_STRONG},
    };
    for (const Case& c : cases) {
        Start();
        Begin(SHI_DELAYED_BLAST_STRONG);
        // The first strong blast must be out before the check, since that is the object the
        // one-object rule counts.
        ASSERT_GT(FramesUntilObject(SHI_OBJ_DELAYED_BLAST_STRONG), 0);
        Fighter* f = F0();
        f->power_up_mode = c.power_up;
        // The command is marked ready directly, so shi_CheckSpecial sees the input without a pad
        // motion.
        f->commands[25].ready = 1;  // forward, down, forward + B
        // r is zeroed so that only what shi_CheckSpecial writes is read.
        TransitionResult r = {0, 0, 0};
        shi_CheckSpecial(f, &r);
        // Without the power-up the check picks no state while a blast is out. With
        // POWER_UP_COST_500 it picks the strong blast again.
        EXPECT_EQ(r.state_a, c.state_after) << c.power_up;
        if (c.state_after == STATE_NONE) continue;
        // After 30 frames the second blast is entered. Twenty frames later there must be two
        // strong blasts on the field.
        Hold(0, 30);
        Enter(SHI_DELAYED_BLAST_STRONG);
        Hold(0, 20);
        EXPECT_EQ(CountObjects(SHI_OBJ_DELAYED_BLAST_STRONG), 2);
    }
}

TEST_F(ShiSpecials, TheUnguardableStrikeHitsAGuardAndOpensTheFollowUps) {
    struct Case {
        int32_t state;
    };
    const Case cases[] = {{SHI_UNGUARDABLE_STRIKE_WEAK}, {SHI_UNGUARDABLE_STRIKE_STRONG}, {SHI_UNGUARDABLE_STRIKE_EX}};
    for (const Case& c : cases) {
        Start();
        const int16_t life = F1()->life;
        Hold(0, 2);
        Close(80);
        F0()->power = 9000;
        Enter(c.state);
        // The opponent holds back (right, for side 1) and guards as the blow comes.
        bool guarded = false;
        int hit_frame = -1;
        for (int i = 0; i < 200 && hit_frame < 0; ++i) {
            // The hold runs one frame at a time. guarded latches on any frame in stand guard, and
            // hit_frame records the first frame of hit stun or launched.
            OpponentHolds(PAD_RIGHT);
            guarded = guarded || F1()->state.current == STATE_STAND_GUARD;
            if (F1()->state.current == STATE_HIT_STUN || F1()->state.current == STATE_LAUNCHED) hit_frame = i;
        }
        EXPECT_TRUE(guarded) << c.state << ": the opponent was guarding";
        ASSERT_GE(hit_frame, 0) << c.state;
        EXPECT_LT(F1()->life, life) << c.state;
        Fighter* f = F0();
        // Only the kinds from EX special through power cancel may have an open window after the
        // hit. The super's window is 15.
        for (int kind = 0; kind < ACTION_KIND_COUNT; ++kind) {
            const bool follow_up = kind >= ACTION_KIND_EX_SPECIAL && kind <= ACTION_KIND_POWER_CANCEL;
            EXPECT_EQ(f->action_windows[kind] != 0, follow_up) << c.state << " kind " << kind;
        }
        EXPECT_EQ(f->action_windows[ACTION_KIND_SUPER], 15) << c.state;
    }
}

TEST_F(ShiSpecials, TheSuperRunsThroughItsOwnFreezeAndCannotBeStruckForEightySevenFrames) {
    Begin(SHI_SUPER);
    Fighter* f = F0();
    int frames = 1;
    int frozen_opponent = 0;
    // The loop counts frames from entry (1) until step 13 or the end of the super. Both strike and
    // ground-throw invulnerability are checked on every frame before it runs.
    while (f->state.current == SHI_SUPER && f->state.step < 13 && frames < 400) {
        EXPECT_NE(f->strike_invuln, 0) << frames;
        EXPECT_NE(f->ground_throw_invuln, 0) << frames;
        Hold(0);
        ++frames;
        frozen_opponent += F1()->freeze > 0 ? 1 : 0;
    }
    // Shi reaches step 13 after 87 frames even though the opponent spends 60 of them frozen.
    EXPECT_EQ(frames, 87) << "the freeze does not stop shi";
    EXPECT_EQ(frozen_opponent, 60);
    EXPECT_EQ(f->power, 6000);
    Hold(0);
    // One frame later strike invulnerability is gone, while air-throw invulnerability still holds.
    EXPECT_EQ(f->strike_invuln, 0);
    EXPECT_NE(f->air_throw_invuln, 0);
}

}  // namespace
