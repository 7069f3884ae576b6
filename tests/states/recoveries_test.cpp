// Air and ground recoveries: the choice made in a launch reaches its state,
// and each recovery moves, protects and ends as its row says.

#include <gtest/gtest.h>

#include "engine/motion.h"
#include "harness/standin_actions.h"
#include "states/effect_spawns.h"
#include "states/shared_states.h"
#include "tests/states/shared_fixture.h"

namespace {

// Only stun, launch and recovery vary between tests; knockback is fixed at 1 and the direction at
// -1.
HitParams Launch(int32_t stun, int32_t launch, int32_t recovery) {
    HitParams h;
    h.stun = stun;
    h.knockback = 1;
    h.launch = launch;
    h.recovery = recovery;
    h.dir = -1;
    return h;
}

// A timer of 0 and a timer of 0xffff both count as no invulnerability.
bool Vulnerable(uint16_t timer) { return timer == 0 || timer == 0xffff; }

struct ChoiceCase {
    int32_t choice;
    int32_t target;
};

TEST(RecoveryChoice, AirChoicesAreTakenWhenTheCountRunsOut) {
    // Pairs of choice and the state it leads to: 16 to 71, 17 to 72, 18 to 70 and 19 to 73.
    const ChoiceCase cases[] = {{16, 71}, {17, 72}, {18, 70}, {19, 73}};
    for (const ChoiceCase& c : cases) {
        StartWith(0, 1);
        React(F0(), 19, Launch(2, 8, 2));  // count 11
        F0()->state.locals[0] = c.choice;  // as the system check writes it
        RunWhileIn(F0(), STATE_LAUNCHED);
        std::vector<Snap> run = SnapsIn(0, STATE_LAUNCHED);
        ASSERT_EQ(run.size(), 11u) << c.choice;
        // The choice waits for the count to run out: every frame before the last leaves pending_a
        // at 0, and only the 11th queues the target and marks the combo as ended.
        for (size_t i = 0; i + 1 < run.size(); ++i) EXPECT_EQ(run[i].pending_a, 0);
        EXPECT_EQ(run.back().pending_a, c.target);
        EXPECT_EQ(run.back().combo_end, 1);
        EXPECT_EQ(F0()->state.current, c.target);
    }
}

TEST(RecoveryChoice, ButtonDWithUpThroughTheSystemCheck) {
    StartWith(0, 1);
    StandInActionsInstall(0);
    StandInScript[0].after_state = RecordSnap;
    React(F0(), 19, Launch(2, 8, 2));
    HarnessPad[0] = PAD_UP | PAD_D;  // pressed on the launch's first frame
    HarnessStepFight();
    HarnessPad[0] = 0;
    RunWhileIn(F0(), STATE_LAUNCHED);
    EXPECT_EQ(SnapsIn(0, STATE_LAUNCHED).size(), 11u);
    EXPECT_EQ(F0()->state.current, STATE_AIR_RECOVERY_UP);
    HarnessStepFight();
    EXPECT_EQ(F0()->state.current, STATE_FALL);
}

TEST(RecoveryChoice, AirChoiceNeedsRecoveryTwoAndHeightForNeutral) {
    StartWith(0, 1);
    // Recovery 1 is below the 2 that air choices need, so choice 18 is ignored and the fighter
    // ends down.
    React(F0(), 19, Launch(2, 8, 1));
    F0()->state.locals[0] = 18;
    RunWhileIn(F0(), STATE_LAUNCHED);
    EXPECT_EQ(F0()->state.current, STATE_DOWN);

    for (int16_t y : {7000, 6900}) {
        StartWith(0, 1);
        React(F0(), 19, Launch(0, 8, 2));
        StateRecord* s = &F0()->state;
        // Starting at step 1 with the reaction count at 1 lets a single RunLaunched call bring the
        // count to 0 and make the choice on that call.
        s->step = 1;
        s->reaction_locals[0] = 1;  // reaches 0 on this run
        s->locals[0] = 19;
        SetMotion(F0(), -11, 40, 0, 5, MOTION_GRAVITY_PUSH);
        F0()->pos_y = y;
        RunLaunched(F0(), s);
        // The neutral recovery is expected at y 6900 but not at 7000; the test splits the two
        // heights at 6960.
        EXPECT_EQ(s->pending_a, y < 6960 ? STATE_AIR_RECOVERY_NEUTRAL : 0) << y;
    }
}

TEST(RecoveryChoice, GroundChoicesAreTakenOnLanding) {
    // Ground choices map 13 to 74, 14 to 75 and 15 to 76, and take effect on the landing frame.
    const ChoiceCase cases[] = {{13, 74}, {14, 75}, {15, 76}};
    for (const ChoiceCase& c : cases) {
        StartWith(0, 1);
        React(F0(), 19, Launch(0, 3, 3));
        F0()->state.locals[0] = c.choice;
        RunWhileIn(F0(), STATE_LAUNCHED);
        EXPECT_EQ(F0()->state.current, c.target) << c.choice;
        std::vector<Snap> run = SnapsIn(0, STATE_LAUNCHED);
        const Snap& landing = run.back();
        EXPECT_EQ(landing.pending_a, c.target);
        EXPECT_EQ(landing.combo_end, 1);
        EXPECT_EQ(landing.down, 1);
    }
    // recovery 4, or a count still running at the landing: the fighter bounces.
    for (HitParams h : {Launch(0, 3, 4), Launch(9, 2, 1)}) {
        StartWith(0, 1);
        React(F0(), 19, h);
        F0()->state.locals[0] = 14;
        RunWhileIn(F0(), STATE_LAUNCHED);
        EXPECT_EQ(F0()->state.current, STATE_DOWN);
    }
}

TEST(AirRecovery, GivesBackAirMovesRiseAndInvulnerability) {
    struct Case {
        int32_t id;
        int32_t state;
        int16_t vx;
        int16_t vy;
        int16_t g;
        uint8_t jumps;
        uint8_t dashes;
    };
    const Case cases[] = {
        {0, 70, 0, -111, 6, 1, 0},
        {FIGHTER_ZOV, 71, 71, -129, 8, 2, 0},  // zov gets two air jumps
        {11, 72, -39, -193, 10, 1, 1},
    };
    for (const Case& c : cases) {
        StartWith(c.id, 1);
        F0()->air_move_counts[0] = 0;
        RequestStateA(c.state, F0());
        HarnessStepFight();
        std::vector<Snap> run = SnapsIn(0, c.state);
        ASSERT_EQ(run.size(), 1u);
        const Snap& n = run[0];
        EXPECT_EQ(n.motion.mode, MOTION_GRAVITY);
        EXPECT_EQ(n.motion.vx, c.vx);
        EXPECT_EQ(n.motion.vy, c.vy);
        EXPECT_EQ(n.motion.p2, c.g);
        EXPECT_EQ(n.pending_b, STATE_FALL);
        EXPECT_GE(n.strike, 15);
        EXPECT_EQ(n.layer, 1);
        EXPECT_TRUE(NoWindowOpen(n));
        // The refill is checked from a jump count of 0: zov gets 2 air jumps, the other rows get
        // 1, and only the third row also gets an air dash with its flag set.
        EXPECT_EQ(F0()->air_move_counts[0], c.jumps);
        EXPECT_EQ(F0()->air_move_counts[1], c.dashes);
        EXPECT_EQ(F0()->air_move_flags[1], c.dashes > 0 ? 1 : 0);
        // Each air recovery is expected to spawn ten of effect 56 and push popup 5.
        EXPECT_EQ(CountEffects(56), 10);
        EXPECT_TRUE(PopupPushed(F0(), 5));
        // The current state is the request's offset from 70 added to STATE_AIR_RECOVERY_UP, and
        // the fall on the next frame takes that same offset as its variant.
        EXPECT_EQ(F0()->state.current, STATE_AIR_RECOVERY_UP + (c.state - 70));
        HarnessStepFight();
        EXPECT_EQ(F0()->state.current, STATE_FALL);
        EXPECT_EQ(F0()->state.variant, c.state - 70);
    }
}

TEST(AirRecovery, NeutralKeepsTheLaunchMotion) {
    StartWith(0, 1);
    F0()->pos_y = 5000;
    SetMotion(F0(), -33, -40, 1, 5, MOTION_GRAVITY_PUSH);
    RequestStateA(STATE_AIR_RECOVERY_NEUTRAL, F0());
    HarnessStepFight();
    std::vector<Snap> run = SnapsIn(0, STATE_AIR_RECOVERY_NEUTRAL);
    ASSERT_EQ(run.size(), 1u);
    const Snap& n = run[0];
    // The neutral recovery keeps the gravity push motion that was already set, including its -33
    // horizontal speed, instead of starting a rise of its own.
    EXPECT_EQ(n.motion.mode, MOTION_GRAVITY_PUSH);
    EXPECT_EQ(n.motion.vx, -33);
}

TEST(GroundRecovery, ForwardRollPassesThroughAndIsStrikeInvulnerableFiveFrames) {
    for (int32_t id : {0, 6}) {
        StartWith(id, 1);
        // With the opponent at x 7600 the roll starts close enough to end on its far side.
        F1()->pos_x = 7600;  // close: the roll goes through
        int16_t start = F0()->pos_x;
        RequestStateA(STATE_GROUND_RECOVERY_FORWARD, F0());
        HarnessStepFight();
        RunWhileIn(F0(), STATE_GROUND_RECOVERY_FORWARD);
        std::vector<Snap> run = SnapsIn(0, STATE_GROUND_RECOVERY_FORWARD);
        ASSERT_EQ(run.size(), 24u) << id;
        for (size_t i = 0; i < run.size(); ++i) {
            EXPECT_EQ(run[i].pushable, 0);
            EXPECT_EQ(run[i].crouching, 1);
            EXPECT_EQ(run[i].motion.vx, 105);
            EXPECT_EQ(run[i].motion.mode, MOTION_STEP);
            EXPECT_EQ(run[i].ground_throw == 0 || run[i].ground_throw == 0xffff, true);
            // Strike invulnerability covers only the first five frames (0 to 4); from frame 5 on
            // the roller can be hit.
            if (i < 5) { EXPECT_GE(run[i].strike, 1) << i; }
            else EXPECT_TRUE(Vulnerable(run[i].strike)) << i;
        }
        EXPECT_TRUE(RecoveryWindowsOpen(run.back()));
        EXPECT_EQ(run.back().pending_a, STATE_STAND);
        // 24 frames at a speed of 105 each give 24 * 105 = 2520 units of travel.
        EXPECT_EQ(F0()->pos_x - start, 2520);
        EXPECT_GT(F0()->pos_x, F1()->pos_x);
        EXPECT_EQ(CountEffects(57), 10);
    }
    StartWith(6, 1);  // mar rolls through three pictures of eight frames
    RequestStateA(STATE_GROUND_RECOVERY_FORWARD, F0());
    HarnessStepFight();
    RunWhileIn(F0(), STATE_GROUND_RECOVERY_FORWARD);
    std::vector<Snap> mar = SnapsIn(0, STATE_GROUND_RECOVERY_FORWARD);
    // Pictures change every eight frames, so frame 7 is the last of one picture and frame 8 the
    // first of the next.
    EXPECT_EQ(mar[7].sprite, 58);
    EXPECT_EQ(mar[8].sprite, 59);
    EXPECT_EQ(mar[23].box, 74);
}

TEST(GroundRecovery, InPlaceHopIsInvulnerableThroughoutAndLandsOnFrame21) {
    for (int32_t id : {0, 3}) {
        StartWith(id, 1);
        RequestStateA(STATE_GROUND_RECOVERY_IN_PLACE, F0());
        HarnessStepFight();
        RunWhileIn(F0(), STATE_GROUND_RECOVERY_IN_PLACE);
        std::vector<Snap> run = SnapsIn(0, STATE_GROUND_RECOVERY_IN_PLACE);
        // Of the 31 frames, the first 21 (0 to 20) are airborne; frame 21 stops the motion, and
        // strike invulnerability holds on all of them.
        ASSERT_EQ(run.size(), 31u) << id;
        EXPECT_EQ(run[0].motion.vx, -19);
        EXPECT_EQ(run[0].motion.vy, -53);
        for (size_t i = 0; i < run.size(); ++i) {
            EXPECT_GE(run[i].strike, 1) << i;
            EXPECT_EQ(run[i].airborne, i < 21 ? 1 : 0) << i;
        }
        // The last airborne frame must still have y below 7599.
        EXPECT_EQ(run[20].y < 7599, true);
        EXPECT_EQ(run[21].motion.mode, MOTION_STOP);
        EXPECT_EQ(run.back().pending_a, STATE_STAND);
        EXPECT_EQ(CountEffects(3), 1);  // landing dust on the first floor frame
    }
}

TEST(GroundRecovery, BackHopsOrRollsSeventeenFrames) {
    struct Case {
        int32_t id;
        bool roll;
    };
    // Id 0 hops under gravity and lands with one effect 3; ids 5 and 6 roll on the ground with a
    // frame-stepped motion and spawn none.
    for (const Case& c : {Case{0, false}, Case{5, true}, Case{6, true}}) {
        StartWith(c.id, 1);
        RequestStateA(STATE_GROUND_RECOVERY_BACK, F0());
        HarnessStepFight();
        RunWhileIn(F0(), STATE_GROUND_RECOVERY_BACK);
        std::vector<Snap> run = SnapsIn(0, STATE_GROUND_RECOVERY_BACK);
        ASSERT_EQ(run.size(), 22u) << c.id;
        EXPECT_EQ(run[0].motion.vx, -79);
        EXPECT_EQ(run[0].motion.mode, c.roll ? MOTION_STEP_FRAMES : MOTION_GRAVITY);
        for (size_t i = 0; i < run.size(); ++i) {
            // The first 17 of the 22 frames move with strike invulnerability; the last 5 stand
            // still with a stopped motion.
            bool moving = i < 17;
            EXPECT_EQ(run[i].airborne, (!c.roll && moving) ? 1 : 0) << i;
            if (moving) {
                EXPECT_GE(run[i].strike, 1) << i;
            }
            if (!moving) {
                EXPECT_EQ(run[i].motion.mode, MOTION_STOP);
            }
        }
        // By frame 18 strike invulnerability has run out.
        EXPECT_TRUE(Vulnerable(run[18].strike));
        EXPECT_EQ(run.back().pending_a, STATE_STAND);
        EXPECT_EQ(CountEffects(3), c.roll ? 0 : 1);
    }
}

TEST(RecoveryVoice, PicksAmongTheFightersVoices) {
    for (int32_t id : {0, 2}) {
        bool seen[3] = {false, false, false};
        // Each seed from 1 to 39 starts a fresh round, so the voice choice can differ between
        // runs.
        for (uint32_t seed = 1; seed < 40; ++seed) {
            HarnessSetup setup;
            setup.seed = seed;
            setup.fighter_id[0] = id;
            HarnessStartRound(setup);
            HarnessStepFight();
            // The shared states are switched on only after the round's first step, before the
            // recovery is requested.
            StandInSharedStatesOn = true;
            RequestStateA(STATE_GROUND_RECOVERY_IN_PLACE, F0());
            HarnessStepFight();
            int32_t first = RecoveryVoiceTable[id].first;
            int32_t v = F0()->voice_request - first;
            // The requested voice, taken relative to the fighter's first recovery voice, must fall
            // within its table count; seen marks which ones came up.
            ASSERT_TRUE(v >= 0 && v < RecoveryVoiceTable[id].count) << F0()->voice_request;
            seen[v] = true;
        }
        EXPECT_TRUE(seen[0]);
        if (id == 2) {
            EXPECT_TRUE(seen[1] && seen[2]);  // pat chooses among three
        }
    }
}

}  // namespace
