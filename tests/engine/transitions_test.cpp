#include "engine/transitions.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/battle.h"
#include "engine/commands.h"
#include "engine/fighter_hits.h"
#include "engine/input_sampling.h"
#include "harness/harness.h"
#include "harness/standin.h"
#include "harness/standin_actions.h"

namespace {

// ---- window declarations and the per-frame passes ----

class Windows : public ::testing::Test {
protected:
    // Every Windows test works on the first fighter of the global Battle, which SetUp zeroes
    // before each test, so all windows start at 0 and no freeze is set.
    Fighter* f = &Battle.fighters[0];
    void SetUp() override { std::memset(&Battle, 0, sizeof Battle); }
    // A window reads 255 when nothing has declared it since the count-down, 0 when closed, and any
    // other value is the count left.
    uint8_t W(int kind) const { return f->action_windows[kind]; }
};

// Traces one declaration over two frames: the count-down turns every 0 into 255, the basic
// declaration sets MOVE to 1, and the expiry closes the other 255s. On the next count-down MOVE
// reads 255, not 0, so without a new declaration it closes at the following expiry.
TEST_F(Windows, DeclaredOnceMeansOfferedOnTheNextPassOnly) {
    CountDownActionWindows(&Battle);
    for (int k = 0; k < ACTION_KIND_COUNT; k++) EXPECT_EQ(W(k), 255) << k;  // undeclared
    OpenBasicActionWindows(f, 1, 0, 0, 0, 0);
    ExpireActionWindows(&Battle);
    EXPECT_EQ(W(ACTION_KIND_MOVE), 1);
    for (int k = 1; k < ACTION_KIND_COUNT; k++) EXPECT_EQ(W(k), 0) << k;

    // Next frame: nothing declares it again.
    CountDownActionWindows(&Battle);
    EXPECT_EQ(W(ACTION_KIND_MOVE), 255);
    ExpireActionWindows(&Battle);
    EXPECT_EQ(W(ACTION_KIND_MOVE), 0);
}

// A declaration takes the larger of the old and declared counts, except on an undeclared (255)
// window, where it writes the declared value as is, even 0.
TEST_F(Windows, OpenRuleNeverShortensAndZeroClosesOnlyUndeclared) {
    struct Case {
        uint8_t before;
        uint8_t declared;
        uint8_t after;
    };
    // For example, before 3 and declared 1 stays 3, before 3 and declared 5 becomes 5, and before
    // 255 and declared 0 becomes 0.
    const Case cases[] = {
        {0, 0, 0}, {0, 1, 1}, {0, 5, 5}, {3, 0, 3}, {3, 1, 3}, {3, 5, 5}, {255, 0, 0}, {255, 1, 1}, {255, 5, 5},
    };
    for (const Case& c : cases) {
        f->action_windows[ACTION_KIND_SPECIAL] = c.before;
        OpenSpecialActionWindows(f, c.declared, 0, 0, 0, 0);
        EXPECT_EQ(W(ACTION_KIND_SPECIAL), c.after) << int(c.before) << " " << int(c.declared);
    }
}

// Shows which kinds each declaration writes: the five basic arguments go to kinds 0, 1, 15, 16 and
// 22, the thirteen attack arguments to kinds 2 to 14, the five special arguments to kinds 17 to
// 21, and the guard cancel to kind 23.
TEST_F(Windows, EachDeclarationWritesItsOwnKinds) {
    CountDownActionWindows(&Battle);
    OpenBasicActionWindows(f, 1, 2, 3, 4, 5);
    OpenAttackActionWindows(f, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18);
    OpenSpecialActionWindows(f, 19, 20, 21, 22, 23);
    OpenGuardCancelWindow(f, 24);
    const uint8_t expected[ACTION_KIND_COUNT] = {1,  2,  6,  7, 8, 9,  10, 11, 12, 13, 14, 15,
                                                 16, 17, 18, 3, 4, 19, 20, 21, 22, 23, 5,  24};
    for (int k = 0; k < ACTION_KIND_COUNT; k++) EXPECT_EQ(W(k), expected[k]) << k;
    // The power cancel takes the 30. The half power cancel keeps the 23 it already held from the
    // special declaration instead of taking the 1.
    OpenPowerCancelWindows(f, 30, 1);
    EXPECT_EQ(W(ACTION_KIND_POWER_CANCEL), 30);
    EXPECT_EQ(W(ACTION_KIND_HALF_POWER_CANCEL), 23);
}

// The basic declaration closes the guard cancel even though it held 9, so the guard cancel stays
// open only if it is declared after the basic declaration.
TEST_F(Windows, BasicDeclarationClosesTheGuardCancel) {
    OpenGuardCancelWindow(f, 9);
    OpenBasicActionWindows(f, 0, 0, 0, 0, 0);
    EXPECT_EQ(W(ACTION_KIND_GUARD_CANCEL), 0);
    OpenGuardCancelWindow(f, 1);
    EXPECT_EQ(W(ACTION_KIND_GUARD_CANCEL), 1);
    // CloseActionWindows sets every kind to 0 at once.
    CloseActionWindows(f->action_windows);
    for (int k = 0; k < ACTION_KIND_COUNT; k++) EXPECT_EQ(W(k), 0);
}

// While freeze is set, open windows still count down (3 to 2) but closed ones stay 0 rather than
// becoming 255. freeze_exempt brings back the normal 0-to-255 marking, and action_freeze keeps
// every window as it is.
TEST_F(Windows, FrozenFighterKeepsClosedWindowsClosedAndActionFreezeHoldsAll) {
    f->action_windows[2] = 3;
    f->freeze = 4;
    CountDownActionWindows(&Battle);
    EXPECT_EQ(W(2), 2);
    EXPECT_EQ(W(3), 0);  // not undeclared: no state function will run to declare it
    f->freeze_exempt = 1;
    CountDownActionWindows(&Battle);
    EXPECT_EQ(W(2), 1);
    EXPECT_EQ(W(3), 255);

    f->action_windows[3] = 0;
    f->action_freeze = 2;
    CountDownActionWindows(&Battle);
    EXPECT_EQ(W(2), 1);
    EXPECT_EQ(W(3), 0);
}

// The 23 flag arguments cover kinds 0 to 22. Only the 18th to 20th, the special, EX and super
// kinds, are set, and the guard cancel flag, kind 23, is checked to stay 0.
TEST_F(Windows, LandedHitOpensItsFlaggedKinds) {
    // Only the specials flagged: everything else shuts, the three stay open
    // for 15 passes although the state declares them with 0.
    for (int k = 0; k < ACTION_KIND_COUNT; k++) f->action_windows[k] = 7;
    SetHitActionFlags(f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0);
    EXPECT_EQ(f->attack.hit_action_flags[ACTION_KIND_GUARD_CANCEL], 0);
    OpenHitActionWindows(f);
    for (int k = 0; k < ACTION_KIND_COUNT; k++) {
        const bool special = k >= ACTION_KIND_SPECIAL && k <= ACTION_KIND_SUPER;
        EXPECT_EQ(W(k), special ? 15 : 0) << k;
    }
    // Next frame: the count-down takes 15 to 14 and the 0 special declaration cannot shorten it.
    // MOVE and the power cancel, already 0, become 255 and then close again.
    CountDownActionWindows(&Battle);
    OpenSpecialActionWindows(f, 0, 0, 0, 0, 0);
    OpenBasicActionWindows(f, 0, 0, 0, 0, 0);
    ExpireActionWindows(&Battle);
    EXPECT_EQ(W(ACTION_KIND_SPECIAL), 14);
    EXPECT_EQ(W(ACTION_KIND_POWER_CANCEL), 0);
    EXPECT_EQ(W(ACTION_KIND_MOVE), 0);
}

// A flag of 255 counts as undeclared. The special through power-cancel kinds open for 15, MOVE,
// the half power cancel and the guard cancel keep their 9, and every other kind gets 5.
TEST_F(Windows, UndeclaredHitFlagsOpenEveryKindThatCanOpenOnHit) {
    for (int k = 0; k < ACTION_KIND_COUNT; k++) {
        f->attack.hit_action_flags[k] = 255;
        f->action_windows[k] = 9;
    }
    OpenHitActionWindows(f);
    for (int k = 0; k < ACTION_KIND_COUNT; k++) {
        uint8_t expected = 5;
        if (k >= ACTION_KIND_SPECIAL && k <= ACTION_KIND_POWER_CANCEL) expected = 15;
        if (k == ACTION_KIND_MOVE || k == ACTION_KIND_HALF_POWER_CANCEL || k == ACTION_KIND_GUARD_CANCEL) expected = 9;
        EXPECT_EQ(W(k), expected) << k;
    }
}

// Taken together, the cases give 3 for a lone press this frame, 2 for a press still inside
// press_timer3, and 1 for one seen only in press_timer5. Two of A, B and C inside the window give
// 0; for example, A now with C four frames ago gives 0.
TEST_F(Windows, MashLevelFromPressesOfABC) {
    struct Case {
        const char* name;
        int16_t pressed[3];
        int16_t timer3[3];
        int16_t timer5[3];
        int32_t level;
    };
    const Case cases[] = {
        {"A alone this frame", {1, 0, 0}, {3, 0, 0}, {5, 0, 0}, 3},
        {"A two frames ago", {0, 0, 0}, {1, 0, 0}, {3, 0, 0}, 2},
        {"B four frames ago", {0, 0, 0}, {0, 0, 0}, {0, 1, 0}, 1},
        {"A and B together", {1, 1, 0}, {3, 3, 0}, {5, 5, 0}, 0},
        {"A now, C four frames ago", {1, 0, 0}, {3, 0, 0}, {5, 0, 1}, 0},
        {"C three frames ago", {0, 0, 0}, {0, 0, 0}, {0, 0, 2}, 1},
        {"nothing", {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, 0},
    };
    // All three buttons' pressed and timer fields are written for every case, so no case inherits
    // values from the one before.
    for (const Case& c : cases) {
        for (int i = 0; i < 3; i++) {
            f->pressed[INPUT_A + i] = c.pressed[i];
            f->press_timer3[INPUT_A + i] = c.timer3[i];
            f->press_timer5[INPUT_A + i] = c.timer5[i];
        }
        UpdateMashLevel(f);
        EXPECT_EQ(f->mash_level, c.level) << c.name;
    }
}

// ---- the transition pass ----

std::vector<int> g_offered;
// Kinds for which RecordingCheck fills the result; -1 matches no kind.
int g_fire_kind_a = -1;
int g_fire_kind_b = -1;
TransitionResult g_fire_result;

void RecordingCheck(Fighter*, uint8_t kind, TransitionResult* result) {
    g_offered.push_back(kind);
    if (kind == g_fire_kind_a || kind == g_fire_kind_b) *result = g_fire_result;
}

class Transitions : public ::testing::Test {
protected:
    Fighter* f;
    void SetUp() override {
        HarnessStartRound();
        StandInActionsInstall(0);
        StandInScript[0].check_action = RecordingCheck;
        g_offered.clear();
        g_fire_kind_a = g_fire_kind_b = -1;
        f = F0();
        f->state.current = STATE_STAND;
        f->state.pending_a = 0;
    }
    // The result is copied into the global, and RecordingCheck hands it out for either kind.
    void Fire(int kind_a, int kind_b, TransitionResult result) {
        g_fire_kind_a = kind_a;
        g_fire_kind_b = kind_b;
        g_fire_result = result;
    }
};

// Open kinds 23, 22, 17, 2 and 0 are offered in falling order whatever their counts (4 or 1), and
// closed kinds are skipped. With no result filled, both pending slots stay 0.
TEST_F(Transitions, OpenKindsAreOfferedFromTheHighestDown) {
    f->action_windows[2] = 1;
    f->action_windows[17] = 4;
    f->action_windows[22] = 1;
    f->action_windows[23] = 1;
    f->action_windows[0] = 2;
    RunTransitions(f);
    EXPECT_EQ(g_offered, (std::vector<int>{23, 22, 17, 2, 0}));
    EXPECT_EQ(f->state.pending_a, 0);
    EXPECT_EQ(f->state.pending_b, 0);
    EXPECT_EQ(StandInActions.after_actions[0], 1);  // the hook runs without a transition too
}

// Both kinds would fire, but kind 17 is offered first and its result ends the pass, so kind 2 is
// never offered.
TEST_F(Transitions, HigherKindWinsAndStopsTheOffers) {
    f->action_windows[ACTION_KIND_A] = 1;
    f->action_windows[ACTION_KIND_SPECIAL] = 1;
    Fire(ACTION_KIND_A, ACTION_KIND_SPECIAL, {103, 0, 0xD});
    RunTransitions(f);
    EXPECT_EQ(g_offered, (std::vector<int>{17}));
    EXPECT_EQ(f->state.pending_a, 103);
    EXPECT_EQ(StandInActions.after_actions[0], 1);
}

// The cases show each flag's effect. 0x8 gives a turn request, 0x2 ends both motion records, 0x4
// without 0x2 gives the saved record the step mode and ends the own record, and 0x10 keeps the
// windows, which are otherwise all cleared. A non-zero pending_a drops pending_b.
TEST_F(Transitions, FlagsDecideTurnMotionAndWindows) {
    struct Case {
        TransitionResult result;
        int32_t pending_a;
        int32_t pending_b;
        bool turned;
        int32_t motion_mode;
        int32_t saved_mode;
        bool windows_kept;
    };
    // Motion: own record a step, saved record a gravity arc.
    const Case cases[] = {
        {{80, 0, 0xD}, 80, 0, true, MOTION_ENDED, MOTION_STEP, false},
        {{100, 0, 0xB}, 100, 0, true, MOTION_ENDED, MOTION_ENDED, false},
        {{0, 101, 0x3}, 0, 101, false, MOTION_ENDED, MOTION_ENDED, false},
        {{0, 32, 0x11}, 0, 32, false, MOTION_STEP, MOTION_GRAVITY, true},
        {{132, 0, 0x9}, 132, 0, true, MOTION_STEP, MOTION_GRAVITY, false},
        {{0, 87, 0x1}, 0, 87, false, MOTION_STEP, MOTION_GRAVITY, false},
        {{61, 44, 0x1}, 61, 0, false, MOTION_STEP, MOTION_GRAVITY, false},  // A wins over B
    };
    for (const Case& c : cases) {
        // Restarts the round for every case, since each RunTransitions changes motion, windows and
        // the turn request.
        SetUp();
        f->facing = -1;  // facing away from the opponent on the right
        f->opponent_side = 1;
        f->motion = MotionRecord{30, 0, 0, 0, 0, MOTION_STEP};
        f->saved_motion = MotionRecord{0, -50, 0, 3, 0, MOTION_GRAVITY};
        for (int k = 0; k < ACTION_KIND_COUNT; k++) f->action_windows[k] = 2;
        Fire(ACTION_KIND_B, -1, c.result);
        RunTransitions(f);
        SCOPED_TRACE(c.result.flags);
        EXPECT_EQ(f->state.pending_a, c.pending_a);
        EXPECT_EQ(f->state.pending_b, c.pending_b);
        EXPECT_EQ(f->turn_request, c.turned ? 1 : 0);
        EXPECT_EQ(f->motion.mode, c.motion_mode);
        EXPECT_EQ(f->saved_motion.mode, c.saved_mode);
        // All windows were set to 2, so a kept set still reads 2 and a cleared set reads 0.
        for (int k = 0; k < ACTION_KIND_COUNT; k++) EXPECT_EQ(f->action_windows[k], c.windows_kept ? 2 : 0) << k;
    }
}

// SetUp opens no window, so the check is never called.
TEST_F(Transitions, ClosedKindsAreNotOffered) {
    RunTransitions(f);
    EXPECT_TRUE(g_offered.empty());
}

TEST_F(Transitions, FighterWithoutCodeNeverChangesState) {
    HarnessSetup setup;
    setup.fighter_id[0] = FIGHTER_QIV;
    setup.stand_in[0] = false;
    HarnessStartRound(setup);
    Fighter* g = F0();
    g->state.pending_a = 0;
    for (int k = 0; k < ACTION_KIND_COUNT; k++) g->action_windows[k] = 5;
    g->pressed[INPUT_A] = g->held[INPUT_A] = 1;
    g->press_timer3[INPUT_BC] = 3;
    g->power = 9000;
    RunTransitions(g);
    EXPECT_EQ(g->state.pending_a, 0);
    EXPECT_EQ(g->state.pending_b, 0);
    EXPECT_EQ(g->action_windows[ACTION_KIND_A], 5);
}

// ---- the stand-in driven by scripted pads through the whole fight frame ----

class StandInMoves : public ::testing::Test {
protected:
    // Two fight frames let the fighter enter stand and declare its windows before any pad is held.
    void SetUp() override {
        HarnessStartRound();
        StandInActionsInstall(0);
        HarnessRunFights(2);  // enter stand and declare its windows
        ASSERT_EQ(F0()->state.current, STATE_STAND);
    }
    // Each call step writes the pad for fighter 0 and runs one full fight frame, so the state can
    // be read after every Hold.
    void Hold(uint8_t pad, int frames) {
        for (int i = 0; i < frames; i++) {
            HarnessPad[0] = pad;
            HarnessStepFight();
        }
    }
};

// Walks for ten frames, stops, jumps forward, waits up to 200 frames to land, then strikes. Each
// state change is seen on the frame of its input.
TEST_F(StandInMoves, WalksJumpsAndStrikesOnTheFrameOfTheInput) {
    const int16_t x = F0()->pos_x;
    Hold(PAD_RIGHT, 1);
    EXPECT_EQ(F0()->state.current, STATE_WALK_FORWARD);  // same frame: the transition pass, not the state
    Hold(PAD_RIGHT, 9);
    EXPECT_GT(F0()->pos_x, x);
    Hold(0, 1);
    EXPECT_EQ(F0()->state.current, STATE_STAND);

    Hold(PAD_UP | PAD_RIGHT, 1);
    EXPECT_EQ(F0()->state.current, STATE_JUMP_FORWARD);
    for (int i = 0; i < 200 && F0()->state.current != STATE_STAND; i++) Hold(0, 1);
    EXPECT_EQ(F0()->state.current, STATE_STAND);
    // After the jump the fighter is back on the ground at 7599.
    EXPECT_EQ(F0()->pos_y, 7599);

    Hold(PAD_A, 1);
    EXPECT_EQ(F0()->state.current, STATE_STAND_A);
    EXPECT_EQ(F0()->sprite, STANDIN_SPRITE_STRIKE);
}

// The quarter circle is down, then down-right, then right with A; the state stays STAND_A until
// the final input.
TEST_F(StandInMoves, StrikeCancelsIntoTheSpecialOnAQuarterCircle) {
    Hold(PAD_A, 1);
    ASSERT_EQ(F0()->state.current, STATE_STAND_A);
    Hold(PAD_DOWN, 1);
    Hold(PAD_DOWN | PAD_RIGHT, 1);
    EXPECT_EQ(F0()->state.current, STATE_STAND_A);
    Hold(PAD_RIGHT | PAD_A, 1);
    EXPECT_EQ(F0()->state.current, STANDIN_SPECIAL);
    // The special group was reset by the check that fired it.
    EXPECT_EQ(F0()->commands[16].ready, 0);
    Hold(0, STANDIN_SPECIAL_FRAMES + 2);
    EXPECT_EQ(F0()->state.current, STATE_STAND);
}

// Ten idle frames after the strike pass its cancel frames, so the same quarter circle no longer
// changes state.
TEST_F(StandInMoves, QuarterCircleTooLateForTheStrikeWindowsDoesNothing) {
    Hold(PAD_A, 1);
    Hold(0, 10);  // past the strike's cancel frames
    Hold(PAD_DOWN, 1);
    Hold(PAD_DOWN | PAD_RIGHT, 1);
    Hold(PAD_RIGHT | PAD_A, 1);
    EXPECT_EQ(F0()->state.current, STATE_STAND_A);
}

// With 3000 power, B and C pressed four frames before the special ends give the half power cancel.
TEST_F(StandInMoves, SpecialsAreSuperCancelledAndPowerCancelled) {
    F0()->power = 3000;
    Hold(PAD_DOWN, 1);
    Hold(PAD_DOWN | PAD_RIGHT, 1);
    Hold(PAD_RIGHT | PAD_A, 1);
    ASSERT_EQ(F0()->state.current, STANDIN_SPECIAL);
    // Its last frames open both power cancels; B and C pressed together
    // satisfy both checks, and the half cancel, offered first, wins.
    Hold(0, STANDIN_SPECIAL_FRAMES - 4);
    Hold(PAD_B | PAD_C, 1);
    EXPECT_EQ(F0()->state.current, STATE_HALF_POWER_CANCEL);

    // Restarts the round so the super is tried from stand with only 1000 power.
    SetUp();
    F0()->power = 1000;
    // Two quarter circles, the second ending with C.
    const uint8_t pads[] = {PAD_DOWN, PAD_DOWN | PAD_RIGHT, PAD_RIGHT,
                            PAD_DOWN, PAD_DOWN | PAD_RIGHT, PAD_RIGHT | PAD_C};
    for (uint8_t pad : pads) Hold(pad, 1);
    EXPECT_EQ(F0()->state.current, STANDIN_SUPER);
}

// The opponent is placed at 7200 so the strike's box reaches it.
TEST_F(StandInMoves, LandedStrikeOpensItsHitWindowsForTheCancel) {
    F1()->pos_x = 7200;  // within reach of the strike's attack box
    Hold(PAD_A, 1);
    // The strike hits on its active frames; the hit tests run after the drawing.
    for (int i = 0; i < 8 && F1()->state.current != STATE_HIT_STUN; i++) {
        Hold(0, 1);
        ResolveFighterHits(&Battle);
    }
    ASSERT_EQ(F1()->state.current, STATE_HIT_STUN);
    // After the hit the special window holds 15, A holds 5 and MOVE is closed.
    EXPECT_EQ(F0()->action_windows[ACTION_KIND_SPECIAL], 15);
    EXPECT_EQ(F0()->action_windows[ACTION_KIND_A], 5);
    EXPECT_EQ(F0()->action_windows[ACTION_KIND_MOVE], 0);
    // Well after the strike's own cancel frames the hit windows still take the special.
    Hold(0, 4);
    Hold(PAD_DOWN, 1);
    Hold(PAD_DOWN | PAD_RIGHT, 1);
    Hold(PAD_RIGHT | PAD_B, 1);
    // Requested at once; entered when the hit stop lets the attacker go.
    EXPECT_EQ(F0()->state.pending_a, STANDIN_SPECIAL);
    // Waits up to 30 frames for the attacker's freeze to end; the frame after that enters the
    // pending special.
    for (int i = 0; i < 30 && F0()->freeze != 0; i++) Hold(0, 1);
    Hold(0, 1);
    EXPECT_EQ(F0()->state.current, STANDIN_SPECIAL);
}

}  // namespace
