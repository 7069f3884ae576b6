// Timed-guard, parry and push-guard timers, invulnerability expiry, and how
// each behaves through a hit stop.
#include "engine/defence_timers.h"

#include <gtest/gtest.h>

#include "engine/declare.h"
#include "engine/state_machine.h"
#include "harness/harness.h"

namespace {

class DefenceTimers : public ::testing::Test {
protected:
    void SetUp() override {
        HarnessStartRound();
        HarnessStepFight();
    }
};

TEST_F(DefenceTimers, TimedGuardWindowAndCooldown) {
    Fighter* f = F0();
    // Opened by the input hook in frame 0 (after this frame's timer pass).
    OpenTimedGuard(f, 7, 1);
    int open_frames = 1;  // open at frame 0's hit tests
    int frame = 0;
    while (f->timed_guard_window != 255 && frame < 30) {
        ++frame;
        UpdateTimedGuard(&Battle);
        if (f->timed_guard_window != 0 && f->timed_guard_window != 255) ++open_frames;
    }
    EXPECT_EQ(open_frames, 7);
    EXPECT_EQ(frame, 11);  // idle again, ready for a new window, 11 frames after opening
    EXPECT_EQ(f->timed_guard_kind, 0);
    EXPECT_EQ(f->timed_guard_cooldown, 255);
}

TEST_F(DefenceTimers, TimedGuardResetAndInputs) {
    Fighter* f = F0();
    OpenTimedGuard(f, 7, 3);
    SetTimedGuardInputs(f, 1, 1);
    f->timed_guard_reset = 1;
    UpdateTimedGuard(&Battle);
    EXPECT_EQ(f->timed_guard_reset, 0);
    EXPECT_EQ(f->timed_guard_window, 255);
    EXPECT_EQ(f->timed_guard_kind, 0);
    EXPECT_EQ(f->timed_guard_down, 0);
    EXPECT_EQ(f->timed_guard_back, 0);
}

TEST_F(DefenceTimers, ParryStartByContext) {
    struct Case {
        int32_t state, type;
        int32_t context;
        uint8_t window;
    } cases[] = {
        {STATE_STAND, 5, 1, 5},
        {STATE_CROUCH, 6, 1, 4},
        {STATE_FALL, 7, 1, 6},
        {STATE_STAND_PARRY, 5, 2, 5},
        {STATE_AIR_PARRY, 7, 2, 6},
        {STATE_STAND_GUARD_STUN, 5, 3, 3},
        {STATE_AIR_GUARD_IMPACT, 7, 3, 3},
    };
    for (const Case& c : cases) {
        Fighter* f = F0();
        f->state.current = c.state;
        f->parry_window = 255;
        StartParry(f, c.type);
        EXPECT_EQ(f->parry_type, c.type);
        EXPECT_EQ(f->parry_context, c.context) << c.state;
        EXPECT_EQ(f->parry_window, c.window) << c.state;
        EXPECT_EQ(f->parry_second_input, 0);
        EXPECT_EQ(f->parry_cooldown, 24);
    }
    F0()->state.current = STATE_STAND;
    F0()->parry_window = 9;
    StartParry(F0(), 8);  // another type leaves the window
    EXPECT_EQ(F0()->parry_window, 9);
}

TEST_F(DefenceTimers, ParrySecondInput) {
    Fighter* f = F0();
    struct Case {
        int32_t type;
        uint8_t opponent_airborne;
        uint8_t window;
    } cases[] = {{5, 0, 5}, {5, 1, 2}, {5, POSTURE_UNSET, 2}, {6, 1, 4}, {7, 0, 6}};
    for (const Case& c : cases) {
        f->state.current = STATE_STAND;
        StartParry(f, c.type);
        f->parry_window = 1;
        F1()->airborne = c.opponent_airborne;
        ContinueParry(f);
        EXPECT_EQ(f->parry_second_input, 1);
        EXPECT_EQ(f->parry_window, c.window);
        f->parry_window = 1;
        ContinueParry(f);  // only once
        EXPECT_EQ(f->parry_window, 1);
    }
    f->state.current = STATE_STAND_GUARD_STUN;
    StartParry(f, 5);
    ContinueParry(f);  // not from guard stun
    EXPECT_EQ(f->parry_second_input, 0);
    f->state.current = STATE_STAND;
    StartParry(f, 5);
    f->parry_window = 0;
    ContinueParry(f);  // not once the window closed
    EXPECT_EQ(f->parry_second_input, 0);
}

TEST_F(DefenceTimers, ParryRunsOutAndTheMarkOutlivesIt) {
    Fighter* f = F0();
    f->state.current = STATE_STAND_GUARD_STUN;
    StartParry(f, 5);
    f->parry_mark = 1;
    for (int i = 0; i < 24; ++i) UpdateParry(&Battle);
    EXPECT_EQ(f->parry_type, 255);
    EXPECT_EQ(f->parry_window, 255);
    EXPECT_EQ(f->parry_cooldown, 255);
    f->state.current = STATE_STAND;
    UpdateParry(&Battle);
    EXPECT_EQ(f->parry_mark, 1);  // no parry running: the mark stays
    StartParry(f, 5);
    UpdateParry(&Battle);
    EXPECT_EQ(f->parry_mark, 255);  // a running parry outside guard stun drops it
}

TEST_F(DefenceTimers, PushGuardRequestLastsOneFrameAndLocksOut) {
    Fighter* f = F0();
    RequestPushGuard(f, 1);
    SetPushGuardInputs(f, 1, 0);
    EXPECT_EQ(f->push_guard_request, 1);
    UpdatePushGuard(&Battle);
    EXPECT_EQ(f->push_guard_request, 255);
    EXPECT_EQ(f->push_guard_free, 255);
    EXPECT_EQ(f->push_guard_down, 0);
    EXPECT_EQ(f->push_guard_lockout, 5);
    for (int i = 0; i < 5; ++i) UpdatePushGuard(&Battle);
    EXPECT_EQ(f->push_guard_lockout, 255);
    f->push_guard_lockout = 0;  // a lockout of 0 also ends
    UpdatePushGuard(&Battle);
    EXPECT_EQ(f->push_guard_lockout, 255);
}

TEST_F(DefenceTimers, TimersAcrossAHitStop) {
    Fighter* f = F0();
    OpenTimedGuard(f, 7, 1);
    f->state.current = STATE_STAND;
    StartParry(f, 5);
    RequestPushGuard(f, 1);
    f->strike_invuln = 5;
    f->counter_window = 5;
    f->freeze = 3;
    for (int i = 0; i < 3; ++i) {
        UpdateTimedGuard(&Battle);
        UpdateParry(&Battle);
        UpdatePushGuard(&Battle);
        CountDownDefence(&Battle);
    }
    EXPECT_EQ(f->timed_guard_window, 4);  // runs through the freeze
    EXPECT_EQ(f->timed_guard_cooldown, 8);
    EXPECT_EQ(f->push_guard_lockout, 3);  // runs through the freeze
    EXPECT_EQ(f->parry_window, 5);        // waits
    EXPECT_EQ(f->parry_cooldown, 24);
    EXPECT_EQ(f->strike_invuln, 5);  // waits
    EXPECT_EQ(f->counter_window, 5);
    f->parry_reset = 1;  // a reset is taken even while frozen
    UpdateParry(&Battle);
    EXPECT_EQ(f->parry_type, 255);
    EXPECT_EQ(f->parry_mark, 255);
}

TEST_F(DefenceTimers, InvulnerabilityExpiresToAMarkerThatStaysUntilDeclared) {
    Fighter* f = F0();
    f->strike_invuln = 2;
    f->ground_throw_invuln = 1;
    f->air_throw_invuln = 0;
    f->counter_window = 1;
    CountDownDefence(&Battle);
    EXPECT_EQ(f->strike_invuln, 1);
    EXPECT_EQ(f->ground_throw_invuln, 0xffff);
    EXPECT_EQ(f->air_throw_invuln, 0);
    EXPECT_EQ((uint16_t)f->counter_window, 0xffff);
    CountDownDefence(&Battle);
    EXPECT_EQ(f->strike_invuln, 0xffff);
    CountDownDefence(&Battle);
    EXPECT_EQ(f->strike_invuln, 0xffff);  // the expired marker stays in force
    SetDefenceState(f, 0, 5, 0, 0, 0);
    EXPECT_EQ(f->strike_invuln, 0);
    EXPECT_EQ(f->ground_throw_invuln, 5);
}

TEST_F(DefenceTimers, StandInDeclaresEveryFrameSoExpiryIsShortLived) {
    // Through the stepper: a stand-in's state declares 0 every frame, so a
    // strike invulnerability of 3 reads 2, 1, then 0 once it has expired.
    F0()->strike_invuln = 3;
    HarnessStepFight();
    EXPECT_EQ(F0()->strike_invuln, 2);
    HarnessStepFight();
    EXPECT_EQ(F0()->strike_invuln, 1);
    HarnessStepFight();
    EXPECT_EQ(F0()->strike_invuln, 0);
}

}  // namespace
