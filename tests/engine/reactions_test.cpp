#include "engine/reactions.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/battle.h"
#include "engine/declare.h"
#include "engine/fighter_hits.h"
#include "engine/gauges.h"
#include "harness/harness.h"
#include "harness/standin.h"
#include "harness/standin_actions.h"
#include "shell/game_state.h"

namespace {

class Reactions : public ::testing::Test {
protected:
    // Restarting replaces the whole round, so a test can switch fighters partway through.
    void Start(int32_t id0, int32_t id1) {
        HarnessSetup setup;
        setup.fighter_id[0] = id0;
        setup.fighter_id[1] = id1;
        HarnessStartRound(setup);
        StandInActionsInstall(0);
        HarnessRunFights(2);
    }
    void SetUp() override { Start(FIGHTER_RAN, FIGHTER_RAN); }
    uint8_t W(const Fighter* f, int kind) const { return f->action_windows[kind]; }
};

// One row of expected first-frame results. A layer of 3 means the reaction leaves draw_layer
// alone: the check then expects the 7 written beforehand.
struct ReactionCase {
    int32_t reaction;
    int32_t fighter_id;
    int32_t state;
    int32_t follow_up;
    uint8_t airborne, crouching;
    int32_t sprite, box_frame, layer;
    uint32_t guard_flags;
    int32_t motion_mode;
    uint8_t system_window, special_window, guard_cancel_window;
};

TEST_F(Reactions, EachIdEntersItsStateAtOnceWithItsFirstFrameDeclared) {
    const ReactionCase cases[] = {
        {2, FIGHTER_SEE, 29, 30, 0, 0, 44, 61, 4, 0x13, MOTION_FRICTION_PUSH, 1, 1, 0},
        {3, FIGHTER_SEE, 31, 32, 0, 1, 46, 63, 4, 0x13, MOTION_FRICTION_PUSH, 1, 1, 0},
        {4, FIGHTER_SEE, 33, 34, 1, 0, 47, 64, 4, 0x13, MOTION_GRAVITY_PUSH, 0, 1, 0},
        {5, FIGHTER_RAN, 35, 0, 0, 0, 76, 72, 9, 0x23, MOTION_STOP, 0, 0, 0},
        {6, FIGHTER_RAN, 36, 0, 0, 1, 78, 74, 9, 0x23, MOTION_STOP, 0, 0, 0},
        {7, FIGHTER_RAN, 37, 0, 1, 0, 80, 76, 9, 0x23, MOTION_GRAVITY, 0, 0, 0},
        {8, FIGHTER_SHI, 39, 0, 0, 0, 54, 129, 4, 0x45, MOTION_STOP, 1, 0, 0},
        {9, FIGHTER_SHI, 41, 0, 0, 1, 57, 132, 4, 0x46, MOTION_STOP, 1, 0, 0},
        {10, FIGHTER_SHI, 43, 0, 1, 0, 60, 135, 4, 0x47, MOTION_GRAVITY, 0, 0, 0},
        {11, FIGHTER_MAR, 45, 46, 0, 0, 37, 83, 4, 0x83, MOTION_STOP, 0, 1, 0},
        {12, FIGHTER_MAR, 48, 49, 1, 0, 37, 83, 4, 0x83, MOTION_GRAVITY, 0, 1, 0},
        {13, FIGHTER_RAN, 59, 60, 0, 0, 81, 77, 4, 0x1, MOTION_STOP, 1, 0, 1},
        {14, FIGHTER_RAN, 62, 63, 0, 1, 83, 79, 4, 0x2, MOTION_STOP, 1, 0, 1},
        {15, FIGHTER_RAN, 65, 66, 1, 0, 85, 81, 4, 0x3, MOTION_GRAVITY, 0, 0, 1},
        {16, FIGHTER_RAN, 67, 0, 0, 0, 87, 83, 2, 0, MOTION_STOP, 0, 0, 0},
        {17, FIGHTER_RAN, 67, 0, 0, 0, 89, 85, 2, 0, MOTION_STOP, 0, 0, 0},
        {18, FIGHTER_RAN, 67, 0, 0, 1, 91, 87, 2, 0, MOTION_STOP, 0, 0, 0},
        {19, FIGHTER_RAN, 68, 0, 1, 0, 93, 89, 2, 0, MOTION_GRAVITY, 1, 0, 0},
        {20, FIGHTER_RAN, 68, 0, 1, 0, 89, 85, 2, 0, MOTION_GRAVITY, 1, 0, 0},
        {26, FIGHTER_RAN, 68, 0, 1, 0, 103, 99, 2, 0, MOTION_GRAVITY, 1, 0, 0},
        {27, FIGHTER_RAN, 68, 0, 1, 0, 87, 83, 2, 0, MOTION_GRAVITY, 1, 0, 0},
        {34, FIGHTER_RAN, 78, 0, 1, 0, 65, 63, 3, 0, MOTION_STOP, 0, 0, 0},
        {35, FIGHTER_RAN, 79, 0, 1, 0, 51, 51, 3, 0, MOTION_GRAVITY, 0, 0, 0},
    };
    for (const ReactionCase& c : cases) {
        SCOPED_TRACE(c.reaction);
        Start(FIGHTER_RAN, c.fighter_id);
        Fighter* f = F1();
        // Every field the reaction should set or clear is first given a value it would not
        // produce: layer 7, all windows 9, an active attack with flags 0x3, and defence not
        // allowed.
        f->draw_layer = 7;
        f->state.stun = 3;
        f->state.knockback_dir = -1;
        for (int k = 0; k < ACTION_KIND_COUNT; k++) f->action_windows[k] = 9;
        f->attack.flags = 0x3;
        f->attack.active = 1;
        f->defence_allowed = 0;
        ApplyReaction(f, c.reaction);
        EXPECT_EQ(f->state.current, c.state);
        EXPECT_EQ(f->state.pending_a, 0);
        EXPECT_EQ(f->state.pending_b, c.follow_up);
        EXPECT_EQ(f->airborne, c.airborne);
        EXPECT_EQ(f->crouching, c.crouching);
        EXPECT_EQ(f->pushable, 1);
        EXPECT_EQ(f->sprite, c.sprite);
        EXPECT_EQ(f->box_frame, c.box_frame);
        // A row layer of 3 expects the primed 7 to survive.
        EXPECT_EQ(f->draw_layer, c.layer == 3 ? 7 : c.layer);
        EXPECT_EQ(f->guard_flags, c.guard_flags);
        EXPECT_EQ(f->motion.mode, c.motion_mode);
        EXPECT_EQ(f->attack.active, 0);
        EXPECT_EQ(f->ground_throw_invuln, 1);
        EXPECT_EQ(f->air_throw_invuln, 1);
        // Only a parry lets its defence system act again in this frame.
        EXPECT_EQ(f->defence_allowed, c.reaction >= 5 && c.reaction <= 7 ? 1 : 0);
        EXPECT_EQ(W(f, ACTION_KIND_SYSTEM), c.system_window);
        for (int k = ACTION_KIND_SPECIAL; k <= ACTION_KIND_SUPER; k++) EXPECT_EQ(W(f, k), c.special_window) << k;
        EXPECT_EQ(W(f, ACTION_KIND_GUARD_CANCEL), c.guard_cancel_window);
        // The windows below special and the power-cancel window are closed after every reaction in
        // the table.
        for (int k = 0; k < ACTION_KIND_SPECIAL; k++) EXPECT_EQ(W(f, k), 0) << k;
        EXPECT_EQ(W(f, ACTION_KIND_POWER_CANCEL), 0);
        // Only the throw clashes clear the attack; the others only stop it.
        EXPECT_EQ(f->attack.flags, c.reaction >= 34 ? 0u : 0x3u);
    }
}

TEST_F(Reactions, IdsOutsideTheTableChangeNothing) {
    for (int32_t id : {0, 1, 64, 65, -1, -36, 1000}) {
        Fighter before;
        // The whole Fighter is compared byte for byte, so no field may change.
        std::memcpy(&before, F1(), sizeof before);
        ApplyReaction(F1(), id);
        EXPECT_EQ(std::memcmp(&before, F1(), sizeof before), 0) << id;
    }
}

TEST_F(Reactions, ImpactHoldsThroughTheHitStopThenTheFollowUpTakesOver) {
    ApplyReaction(F1(), 13);
    // An 8-frame freeze on the fighter, applied right after the reaction.
    RequestFreeze(F1(), 8, 8, 8, 0, 0, 0);
    for (int frame = 0; frame < 8; frame++) {
        HarnessStepFight();
        ASSERT_EQ(F1()->state.current, STATE_STAND_GUARD_IMPACT) << frame;
        // The guard flags declared by the reaction stay in force while frozen.
        EXPECT_EQ(F1()->guard_flags, 0x1u) << frame;
    }
    HarnessStepFight();
    // The step after the freeze ends moves into the follow-up state and clears pending_b.
    EXPECT_EQ(F1()->state.current, STATE_STAND_GUARD_STUN);
    EXPECT_EQ(F1()->state.pending_b, 0);
}

TEST_F(Reactions, ReactionWithoutFollowUpRunsFromItsFirstFrame) {
    F1()->state.step_frame = 9;
    // Reactions 16 and 18 share state 67. Both restart it at frame 0, discarding the primed
    // step_frame of 9, but they differ in variant: 0 and 2.
    ApplyReaction(F1(), 16);
    EXPECT_EQ(F1()->state.current, STATE_HIT_STUN);
    EXPECT_EQ(F1()->state.step_frame, 0);
    EXPECT_EQ(F1()->state.variant, 0);
    ApplyReaction(F1(), 18);
    EXPECT_EQ(F1()->state.variant, 2);
}

TEST_F(Reactions, TimedGuardSlidesByItsStun) {
    Start(FIGHTER_RAN, FIGHTER_SEE);
    struct Case {
        int32_t stun;
        int32_t dir;
        int16_t hit_by_object;
        int16_t vx, p1, p2;
    };
    const Case cases[] = {
        {0, 1, 0, 25, 81, 1},
        {4, -1, 0, -84, 89, 1},
        {9, 1, 1, 105, 94, 0},
        // Beyond the table the slide keeps the last row instead of reading past it.
        {12, 1, 0, 105, 94, 1},
    };
    for (const Case& c : cases) {
        F1()->state.stun = c.stun;
        F1()->state.knockback_dir = c.dir;
        F1()->state.hit_by_object = c.hit_by_object;
        // Reaction 2 is the standing guard for this fighter. vx takes its sign from knockback_dir
        // (-84 for -1), and p2 is 0 when the hit came from an object.
        ApplyReaction(F1(), 2);
        EXPECT_EQ(F1()->motion.vx, c.vx) << c.stun;
        EXPECT_EQ(F1()->motion.p1, c.p1) << c.stun;
        EXPECT_EQ(F1()->motion.p2, c.p2) << c.stun;
    }
}

TEST_F(Reactions, LaunchOpensTheRecoveryChoiceOnlyForAStandingFighter) {
    F1()->state.stun = 5;
    F1()->state.locals[0] = 17;
    // Stun 5 gives variant 0 and reaction_locals[0] of 23, clears locals[0] and opens the system
    // window.
    ApplyReaction(F1(), 19);
    EXPECT_EQ(F1()->state.variant, 0);
    EXPECT_EQ(F1()->state.reaction_locals[0], 23);
    EXPECT_EQ(F1()->state.locals[0], 0);
    EXPECT_EQ(W(F1(), ACTION_KIND_SYSTEM), 1);

    F1()->ko = 1;
    // With ko set, reaction 31 takes variant 12 and opens no window at all.
    ApplyReaction(F1(), 31);
    EXPECT_EQ(F1()->state.variant, 12);
    for (int k = 0; k < ACTION_KIND_COUNT; k++) EXPECT_EQ(W(F1(), k), 0) << k;

    // A backward launch shows pose 11, a forward one pose 8.
    F1()->state.launch = -2;
    ApplyReaction(F1(), 23);
    EXPECT_EQ(F1()->sprite, 95);
    F1()->state.launch = 2;
    ApplyReaction(F1(), 23);
    EXPECT_EQ(F1()->sprite, 93);
}

TEST_F(Reactions, KnockOutVoiceMarksTheMatchPoint) {
    Start(FIGHTER_RAN, FIGHTER_SEE);
    Game.rounds = 1;
    F1()->state.ko_hit = 1;
    F1()->ko = 1;
    F0()->round_wins = 0;
    // Game.rounds is 1 and the opponent has no round wins, so priority 10 and voice 12 are chosen.
    ApplyReaction(F1(), 19);
    EXPECT_EQ(F1()->voice_request_priority, 10);
    EXPECT_EQ(F1()->voice_request, 12);  // fifth pair: one voice

    F0()->round_wins = 1;  // this knock-out wins the opponent the match
    for (int i = 0; i < 20; i++) {
        // The voice is drawn at random, so 20 draws check that it stays within 13 to 14.
        ApplyReaction(F1(), 19);
        EXPECT_GE(F1()->voice_request, 13);
        EXPECT_LE(F1()->voice_request, 14);
    }
}

TEST_F(Reactions, HitVoiceByStunAndNoneForAStunOfZero) {
    Start(FIGHTER_RAN, FIGHTER_SEE);
    F1()->voice_request = -1;
    // A stun of 0 requests no voice, so the -1 written above survives.
    F1()->state.stun = 0;
    ApplyReaction(F1(), 16);
    EXPECT_EQ(F1()->voice_request, -1);
    F1()->state.stun = 9;  // chance 90: taken on every draw (100 / 90 = 1)
    ApplyReaction(F1(), 16);
    EXPECT_EQ(F1()->voice_request_priority, 9);
    EXPECT_GE(F1()->voice_request, 9);  // fourth pair of see: 9, 10
    EXPECT_LE(F1()->voice_request, 10);
}

TEST_F(Reactions, ThrowHoldsTheVictimInFrontOfTheThrower) {
    F1()->state.current = STATE_STAND;
    // Reaction 32 is applied to the thrower but changes both fighters. The thrower gets margins of
    // 600 front and 150 back plus strike invulnerability. The victim is held and pulled at 450
    // times the thrower's facing.
    ApplyReaction(F0(), 32);
    EXPECT_EQ(F0()->state.current, STATE_THROW);
    EXPECT_EQ(F0()->sprite, 191);
    EXPECT_EQ(F0()->box_frame, 184);
    EXPECT_EQ(F0()->draw_layer, 5);
    EXPECT_EQ(F0()->pushable, 0);
    EXPECT_EQ(F0()->bound_margin_front, 600);
    EXPECT_EQ(F0()->bound_margin_back, 150);
    EXPECT_EQ(F0()->strike_invuln, 1);
    EXPECT_EQ(F1()->state.current, STATE_HELD_BY_OPPONENT);
    EXPECT_EQ(F1()->state.knockback_dir, 2);  // may try to escape
    EXPECT_EQ(F1()->motion.mode, MOTION_TO_OPPONENT);
    EXPECT_EQ(F1()->motion.vx, 450 * F0()->facing);
    EXPECT_EQ(F1()->sprite, 89);  // pose 2
    EXPECT_EQ(F1()->attack.flags, 0u);
    EXPECT_EQ(W(F1(), ACTION_KIND_SYSTEM), 1);

    // Caught in the middle of an attack: no escape.
    SetUp();
    F1()->state.current = STATE_STAND_A;
    ApplyReaction(F0(), 33);
    EXPECT_EQ(F0()->state.current, STATE_AIR_THROW);
    EXPECT_EQ(F0()->airborne, 1);
    EXPECT_EQ(F0()->sprite, 199);
    EXPECT_EQ(F1()->state.knockback_dir, 1);
    EXPECT_EQ(F1()->sprite, 93);  // pose 8
    EXPECT_EQ(F1()->airborne, 1);
}

TEST_F(Reactions, RayInHisSecondFormGetsTheAlternatePictures) {
    Start(FIGHTER_RAY, FIGHTER_RAY);
    struct Case {
        int32_t reaction;
        Fighter* f;
        int32_t first_sprite, second_sprite, second_box;
    };
    // Form 1 is set on both sides. F0 is the thrower for 32 and 33, and F1 takes the rest.
    F0()->fighter_flags[FIGHTER_FLAG_RAY_FORM] = 1;
    F1()->fighter_flags[FIGHTER_FLAG_RAY_FORM] = 1;
    const Case cases[] = {
        {13, F1(), 81, 83, 47}, {14, F1(), 85, 87, 49},    {15, F1(), 88, 89, 50},   {34, F1(), 70, 72, 40},
        {35, F1(), 42, 46, 16}, {32, F0(), 147, 231, 159}, {33, F0(), 234, 72, 159},
    };
    for (const Case& c : cases) {
        c.f->fighter_flags[FIGHTER_FLAG_RAY_FORM] = 1;
        ApplyReaction(c.f, c.reaction);
        EXPECT_EQ(c.f->sprite, c.second_sprite) << c.reaction;
        EXPECT_EQ(c.f->box_frame, c.second_box) << c.reaction;
        c.f->fighter_flags[FIGHTER_FLAG_RAY_FORM] = 0;
        // The same reaction in the first form gives the first sprite.
        ApplyReaction(c.f, c.reaction);
        EXPECT_EQ(c.f->sprite, c.first_sprite) << c.reaction;
    }
}

TEST_F(Reactions, ConnectIdsReachTheAttackersOwnRoutine) {
    // The stand-in runs side 0 only: its connect routine sees every id.
    for (int32_t id = 36; id <= 63; id++) {
        // A fresh round for each id, so one connect's state change cannot carry over to the next.
        SetUp();
        ApplyReaction(F0(), id);
        EXPECT_EQ(StandInActions.last_connect, id);
        EXPECT_EQ(StandInActions.last_connect_fighter, F0());
        EXPECT_EQ(F0()->state.current, STANDIN_SPECIAL);
        EXPECT_EQ(F0()->state.variant, 1);
    }
}

TEST_F(Reactions, ConnectOnAnAttackerWithoutThatRoutineDoesNothing) {
    HarnessSetup setup;
    setup.stand_in[1] = false;
    setup.fighter_id[1] = FIGHTER_SAT;  // connect routines for 48 to 50 only
    HarnessStartRound(setup);
    HarnessRunFights(2);
    for (int32_t id : {36, 44, 54, 62, 63}) {
        Fighter before;
        std::memcpy(&before, F1(), sizeof before);
        ApplyReaction(F1(), id);
        EXPECT_EQ(std::memcmp(&before, F1(), sizeof before), 0) << id;
    }
}

TEST_F(Reactions, LandedAttackRunsTheConnectOnTheAttacker) {
    F1()->pos_x = 7200;  // within reach of the strike
    HarnessPad[0] = PAD_A;
    HarnessStepFight();
    HarnessPad[0] = 0;
    ASSERT_EQ(F0()->state.current, STATE_STAND_A);
    SetHitConnect(F0(), 45);
    for (int i = 0; i < 8 && StandInActions.connects == 0; i++) {
        HarnessStepFight();
        ResolveFighterHits(&Battle);
    }
    EXPECT_EQ(StandInActions.connects, 1);
    EXPECT_EQ(StandInActions.last_connect, 45);
    EXPECT_EQ(StandInActions.last_connect_fighter, F0());
    // The connect runs on the attacker while the victim still takes the hit.
    EXPECT_EQ(F1()->state.current, STATE_HIT_STUN);
}

}  // namespace
