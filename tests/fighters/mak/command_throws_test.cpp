// mak's command throws and the connect routines of all its grabs, through
// the fight frame: a real grab holds the opponent whatever it was doing and
// restarts mak's move in its connected form; the attempt's blow is the
// throw's damage; what makes an attempt miss; the clash; the windows a
// landed throw opens; the EX throw's figure and its pictures by life.

#include "engine/gauges.h"
#include "engine/objects.h"
#include "engine/state_machine.h"
#include "fighters/kit/fighter_kit.h"
#include "mak_fixture.h"

namespace {

using namespace mak_test;

constexpr int WHIFF_FRAMES = 53;

class MakCommandThrows : public MakFight {
protected:
    // Side 0 starts `state` with the opponent `pixels` ahead, standing still
    // or entered into `opponent_state` the frame before, and mak a little
    // above the floor for an air grab.
    void StartMove(int32_t state, int pixels, int32_t opponent_state = STATE_STAND, int16_t mak_y = 7599) {
        Start();
        Hold(0, 2);
        if (opponent_state != STATE_STAND) {
            CloseActionWindows(F1()->action_windows);
            RequestStateA(opponent_state, F1());
            Hold(0);
        }
        Close(pixels);
        F0()->pos_y = mak_y;
        Enter(state);
    }

    // Frames until the opponent is held, or -1; on the frame it is, mak's
    // move has started over.
    int UntilHeld(int limit) {
        for (int i = 1; i <= limit; ++i) {
            Hold(0);
            if (F1()->state.current == STATE_HELD_BY_OPPONENT) return i;
        }
        return -1;
    }

    // Frames that ran mak's state (frozen frames not counted) until it left it.
    int RunningFramesIn(int32_t state) {
        int frames = 0;
        for (int i = 0; i < 400 && F0()->state.current == state; ++i) {
            frames += IsFighterFrozen(F0()) ? 0 : 1;
            Hold(0);
        }
        return frames;
    }
};

TEST_F(MakCommandThrows, EveryGrabHoldsTheOpponentAndStartsItsMoveOverInVariantOne) {
    struct Case {
        int32_t state;
        int pixels;
        int32_t opponent_state;  // what the opponent was doing
        int16_t mak_y;
    };
    const Case cases[] = {
        {MAK_COMMAND_THROW_WEAK, 80, STATE_STAND},     // 42
        {MAK_COMMAND_THROW_WEAK, 80, STATE_STAND_A},   // 42, out of an attack
        {MAK_COMMAND_THROW_STRONG, 80, STATE_CROUCH},  // 43
        {MAK_COMMAND_THROW_EX, 220, STATE_WALK_BACK},  // 44
        {MAK_LEAP_GRAB_WEAK, 90, STATE_STAND},         // 48
        {MAK_LEAP_GRAB_STRONG, 90, STATE_CROUCH},      // 49
        {MAK_AIR_GRAB_WEAK, 90, STATE_STAND, 7400},    // 51
        {MAK_AIR_GRAB_STRONG, 90, STATE_STAND, 7400},  // 52
    };
    for (const Case& c : cases) {
        StartMove(c.state, c.pixels, c.opponent_state, c.mak_y == 0 ? 7599 : c.mak_y);
        ASSERT_NE(UntilHeld(200), -1) << c.state;
        const StateRecord* s = &F0()->state;
        EXPECT_EQ(s->current, c.state);
        EXPECT_EQ(s->variant, 1) << c.state;
        EXPECT_EQ(s->step, 0) << c.state;
        EXPECT_EQ(s->step_frame, 0) << c.state;
        // The connected form runs on from its first frame (after the grab
        // strike's hit stop), the opponent held.
        for (int i = 0; i < 30 && s->step_frame == 0; ++i) Hold(0);
        EXPECT_EQ(s->step_frame, 1) << c.state;
        EXPECT_EQ(F1()->state.current, STATE_HELD_BY_OPPONENT) << c.state;
    }
}

TEST_F(MakCommandThrows, TheAttemptsBlowIsTheThrowsDamageDealtOnce) {
    struct Case {
        int32_t state;
        int pixels;
        uint16_t damage;
        int32_t attack_class;
    };
    const Case cases[] = {{MAK_COMMAND_THROW_WEAK, 80, 2000, ATTACK_CLASS_SPECIAL},
                          {MAK_COMMAND_THROW_STRONG, 80, 2000, ATTACK_CLASS_SPECIAL},
                          {MAK_COMMAND_THROW_EX, 220, 3000, ATTACK_CLASS_EX}};
    for (const Case& c : cases) {
        StartMove(c.state, c.pixels);
        ASSERT_NE(UntilHeld(100), -1) << c.state;
        EXPECT_EQ(F0()->attack.stand_case.damage, c.damage) << c.state << ": the attempt's, kept through the connect";
        EXPECT_EQ(F0()->attack.attack_class, c.attack_class) << c.state;
        int frames = 0;
        const std::vector<int> hits = HitsUntilOut(c.state, &frames);
        ASSERT_EQ(hits.size(), 1u) << c.state;
        EXPECT_GT(hits[0], 0);
        EXPECT_EQ(F1()->state.current, STATE_LAUNCHED) << c.state << ": the blow launches";
    }
}

TEST_F(MakCommandThrows, AnAttemptOnAnOpponentInTheAirBehindOrOutOfReachWhiffs) {
    enum Why { AIRBORNE, BEHIND, INVULNERABLE };
    struct Case {
        int32_t state;
        int pixels;
        Why why;
    };
    const Case cases[] = {
        {MAK_COMMAND_THROW_WEAK, 80, AIRBORNE},     {MAK_COMMAND_THROW_WEAK, 80, BEHIND},
        {MAK_COMMAND_THROW_WEAK, 80, INVULNERABLE}, {MAK_COMMAND_THROW_STRONG, 80, AIRBORNE},
        {MAK_COMMAND_THROW_EX, 220, BEHIND},        {MAK_COMMAND_THROW_EX, 220, INVULNERABLE},
    };
    for (const Case& c : cases) {
        if (c.why == AIRBORNE) {
            Start();
            Hold(0, 2);
            HarnessPad[1] = PAD_UP;
            Hold(0, 4);
            HarnessPad[1] = 0;
            ASSERT_EQ(F1()->airborne, 1);
            Close(c.pixels);
            Enter(c.state);
        } else {
            StartMove(c.state, c.pixels);
        }
        if (c.why == BEHIND) F1()->pos_x = (int16_t)(F0()->pos_x - c.pixels * 10);
        int frames = 0;
        for (int i = 0; i < 400 && (frames == 0 || F0()->state.current == c.state); ++i) {
            if (c.why == INVULNERABLE) F1()->ground_throw_invuln = 2;
            if (c.why == BEHIND) F1()->pos_x = (int16_t)(F0()->pos_x - c.pixels * 10);
            const bool runs = F0()->state.current == c.state && !IsFighterFrozen(F0());
            Hold(0);
            frames += runs ? 1 : 0;
            ASSERT_NE(F1()->state.current, STATE_HELD_BY_OPPONENT) << c.state << " " << c.why;
        }
        EXPECT_EQ(frames, WHIFF_FRAMES) << c.state << " " << c.why;
        EXPECT_EQ(F1()->life, 10500);
    }
}

TEST_F(MakCommandThrows, AnEqualThrowOnTheSameFrameClashes) {
    for (int32_t state : {MAK_COMMAND_THROW_WEAK, MAK_COMMAND_THROW_STRONG}) {
        StartMove(state, 80);
        CloseActionWindows(F1()->action_windows);
        RequestStateA(state, F1());  // the other mak's throw of priority 3, on the same frame
        Hold(0, 2);
        EXPECT_EQ(F0()->state.current, STATE_THROW_CLASH) << state;
        EXPECT_EQ(F1()->state.current, STATE_THROW_CLASH) << state;
    }
}

TEST_F(MakCommandThrows, ALandedThrowOpensOnlyThePowerCancelForFifteenFrames) {
    StartMove(MAK_COMMAND_THROW_WEAK, 80);
    ASSERT_NE(UntilHeld(10), -1);
    const uint16_t life = F1()->life;
    for (int i = 0; i < 100 && F1()->life == life; ++i) Hold(0);
    ASSERT_LT(F1()->life, life);
    const uint8_t* w = F0()->action_windows;
    for (int kind = 0; kind < ACTION_KIND_COUNT; ++kind) {
        if (kind == ACTION_KIND_POWER_CANCEL) { EXPECT_EQ(w[kind], 15) << kind; }
        else EXPECT_EQ(w[kind], 0) << kind;
    }
}

TEST_F(MakCommandThrows, TheExFigureComesOutBeforeTheThrowAndHoldsTheExBack) {
    for (bool reaches : {true, false}) {
        StartMove(MAK_COMMAND_THROW_EX, reaches ? 220 : 500);
        F0()->power = 1000;
        Hold(0, 6);  // the state from the next frame, the flash on its fifth
        ASSERT_EQ(ObjectsOf(MAK_OBJ_FIGURE), 1) << "out before the throw is tried";
        EXPECT_EQ(F0()->power, 0);
        const int held = UntilHeld(70);  // past the freeze, not past the figure
        EXPECT_EQ(held != -1, reaches);
        EXPECT_EQ(ObjectsOf(MAK_OBJ_FIGURE), 1) << reaches;
        // While it is out the EX check does not start the throw again.
        Fighter* f = F0();
        f->power = 3000;
        f->state.current = STATE_STAND;
        f->airborne = 0;
        f->commands[68].ready = 5;
        TransitionResult r = {0, 0, 0};
        mak_CheckAction(f, ACTION_KIND_EX_SPECIAL, &r);
        EXPECT_EQ(r.state_a, 0) << reaches;
    }
}

TEST_F(MakCommandThrows, TheExThrowsPicturesFollowMaksLifeFrameByFrame) {
    StartMove(MAK_COMMAND_THROW_EX, 220);
    F0()->power = 1000;
    ASSERT_NE(UntilHeld(100), -1);
    Hold(0, 11);  // into step 1
    EXPECT_EQ(F0()->sprite, 217);
    // The maximum life is 10500: a third is 3500.
    F0()->life = 3500;
    Hold(0);
    EXPECT_EQ(F0()->sprite, 217) << "a third is not below it";
    F0()->life = 3499;
    Hold(0);
    EXPECT_EQ(F0()->sprite, 222) << "below a third, from this frame";
}

TEST_F(MakCommandThrows, AnUnknownVariantRunsNothing) {
    StartMove(MAK_COMMAND_THROW_STRONG, 400);
    Hold(0, 3);
    ExpectUnknownVariantRunsNothing(2);
}

}  // namespace
