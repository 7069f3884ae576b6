// Guard holds, guard stuns on the ground and in the air.

#include <gtest/gtest.h>

#include "engine/motion.h"
#include "harness/standin_actions.h"
#include "states/effect_spawns.h"
#include "tests/states/shared_fixture.h"

namespace {

// Requests the state through the A request, then steps one fight frame so the new state has
// already run once and SnapsIn holds its first frame when the caller goes on.
void Guard(Fighter* f, int32_t state) {
    RequestStateA(state, f);
    HarnessStepFight();
}

// The stand guard raises, then holds. Frames 0 to 4 show sprite 82 with box 77. Frame 5 moves to
// sprite 81 with box 78, and frame 299 still shows 81. Frame 10 is then checked for what a holding
// guard declares.
TEST(GuardHold, StandGuardRaisesThenHoldsTheLastStep) {
    StartWith(0, 1);
    Guard(F0(), STATE_STAND_GUARD);
    // Three hundred more frames outlast the 255-frame last step, so the run must hold at least 300
    // snaps in the state, as asserted next.
    for (int i = 0; i < 300; ++i) HarnessStepFight();
    std::vector<Snap> run = SnapsIn(0, STATE_STAND_GUARD);
    ASSERT_GE(run.size(), 300u);
    EXPECT_EQ(run[0].sprite, 82);
    EXPECT_EQ(run[0].box, 77);
    EXPECT_EQ(run[4].sprite, 82);
    EXPECT_EQ(run[5].sprite, 81);
    EXPECT_EQ(run[5].box, 78);
    EXPECT_EQ(run[299].sprite, 81);  // the 255-frame step re-enters itself
    const Snap& n = run[10];
    EXPECT_EQ(n.guard, static_cast<uint32_t>(GUARD_STAND));
    EXPECT_EQ(n.layer, 4);
    EXPECT_EQ(n.airborne, 0);
    EXPECT_EQ(n.crouching, 0);
    EXPECT_EQ(n.strike, 0);
    EXPECT_EQ(n.ground_throw, 0);  // a guarding fighter can be thrown
    EXPECT_GE(n.air_throw, 1);
    EXPECT_TRUE(RecoveryWindowsOpen(n));  // the move check keeps being offered
    EXPECT_EQ(n.windows[ACTION_KIND_GUARD_CANCEL], 0);
    EXPECT_EQ(n.motion.mode, MOTION_STOP);
}

TEST(GuardHold, LoopingHoldsCycleTheirSteps) {
    // shi cycles steps 1 and 2; fan cycles steps 2 to 7.
    StartWith(7, 0);
    Guard(F0(), STATE_STAND_GUARD);
    for (int i = 0; i < 40; ++i) HarnessStepFight();
    std::vector<Snap> shi = SnapsIn(0, STATE_STAND_GUARD);
    const int32_t shi_expected[] = {63, 64, 65, 64, 65, 64, 65};
    // shi is sampled every fifth frame, at frames 0, 5, ..., 30. The samples expect 63, then 64
    // and 65 alternating: one entry step, then five-frame steps 1 and 2 repeating.
    for (int k = 0; k < 7; ++k) EXPECT_EQ(shi[k * 5].sprite, shi_expected[k]) << k;

    StartWith(8, 0);
    Guard(F0(), STATE_STAND_GUARD);
    for (int i = 0; i < 80; ++i) HarnessStepFight();
    std::vector<Snap> fan = SnapsIn(0, STATE_STAND_GUARD);
    // fan's box goes 95, 96, 97 at frames 0, 2 and 4. Frame 4 starts step 2, so the six-step cycle
    // brings box 97 back at frame 40, while frame 39 still shows the last step's box 102.
    EXPECT_EQ(fan[0].box, 95);
    EXPECT_EQ(fan[2].box, 96);
    EXPECT_EQ(fan[4].box, 97);
    EXPECT_EQ(fan[4 + 36].box, 97);  // steps 2..7 last 36 frames
    EXPECT_EQ(fan[4 + 35].box, 102);
}

// tig's steps last 3, 3 and 255 frames. Frame 8 of the run therefore falls in step 2, the held
// step, where the crouch guard must declare GUARD_CROUCH and crouching.
TEST(GuardHold, CrouchGuardDeclaresCrouchingGuard) {
    StartWith(13, 0);  // tig: 3, 3, 255
    Guard(F0(), STATE_CROUCH_GUARD);
    for (int i = 0; i < 10; ++i) HarnessStepFight();
    std::vector<Snap> run = SnapsIn(0, STATE_CROUCH_GUARD);
    EXPECT_EQ(run[8].guard, static_cast<uint32_t>(GUARD_CROUCH));
    EXPECT_EQ(run[8].crouching, 1);
    EXPECT_EQ(run[8].step, 2);
}

// The stand guard skips its raise (sprite 82) and opens on the held sprite 81 when the state
// before it was the guard stun or the crouch guard. Only a guard started afresh shows 82 first.
TEST(GuardHold, BackFromGuardStunTheGuardIsAlreadyUp) {
    StartWith(0, 1);
    HitParams h;
    h.stun = 9;
    // The reaction with stun 9 puts fighter 0 into the guard impact. Two steps later the ASSERT
    // confirms it has reached the stand guard stun before the guard is requested over it.
    React(F0(), 13, h);
    HarnessStepFight();
    HarnessStepFight();
    ASSERT_EQ(F0()->state.current, STATE_STAND_GUARD_STUN);
    Guard(F0(), STATE_STAND_GUARD);
    std::vector<Snap> run = SnapsIn(0, STATE_STAND_GUARD);
    ASSERT_FALSE(run.empty());
    EXPECT_EQ(run[0].sprite, 81);

    // From standing the guard is raised again.
    StartWith(0, 1);
    Guard(F0(), STATE_CROUCH_GUARD);
    HarnessStepFight();
    Guard(F0(), STATE_STAND_GUARD);
    EXPECT_EQ(SnapsIn(0, STATE_STAND_GUARD)[0].sprite, 81);  // previous 61 counts as raised
    StartWith(0, 1);
    Guard(F0(), STATE_STAND_GUARD);
    // A fresh round with no guard before it shows the raise sprite 82, the control for the two
    // cases above.
    EXPECT_EQ(SnapsIn(0, STATE_STAND_GUARD)[0].sprite, 82);
}

// Fighter 0 starts high up at pos_y 6000 in a gravity fall, so the air guard runs several frames
// before landing. The state must keep the fall, declare both guard flags and open only the listed
// windows. It must finish with the landing request, sprite 47, and at least one effect of kind 3
// counted through the SpawnEffect log.
TEST(GuardHold, AirGuardLetsTheFallRunAndLands) {
    StartWith(0, 1);
    F0()->pos_y = 6000;
    SetMotion(F0(), 0, 0, 0, 5, MOTION_GRAVITY);
    RequestStateB(STATE_AIR_GUARD, F0());
    HarnessStepFight();
    RunWhileIn(F0(), STATE_AIR_GUARD);
    std::vector<Snap> run = SnapsIn(0, STATE_AIR_GUARD);
    ASSERT_GE(run.size(), 3u);
    // The second recorded frame is used, one after the frame that entered the state.
    const Snap& air = run[1];
    EXPECT_EQ(air.airborne, 1);
    EXPECT_EQ(air.guard, static_cast<uint32_t>(GUARD_STAND | GUARD_CROUCH));
    EXPECT_EQ(air.motion.mode, MOTION_GRAVITY);  // the fall was left alone
    EXPECT_EQ(air.windows[ACTION_KIND_MOVE], 0);
    EXPECT_EQ(air.windows[ACTION_KIND_JUMP], 1);
    EXPECT_EQ(air.windows[ACTION_KIND_A], 1);
    EXPECT_NE(air.windows[ACTION_KIND_CROUCH_A], 1);
    EXPECT_EQ(air.windows[ACTION_KIND_AIR_COMMAND_NORMAL], 1);
    EXPECT_NE(air.windows[ACTION_KIND_DASH_A], 1);
    EXPECT_GE(air.ground_throw, 1);
    const Snap& landing = run.back();
    EXPECT_EQ(landing.pending_a, STATE_LAND);
    EXPECT_EQ(landing.sprite, 47);
    EXPECT_EQ(landing.airborne, 0);
    EXPECT_EQ(landing.defence_allowed, 1);
    EXPECT_GT(CountEffects(3), 0);
}

// One row per stun value. frames is the stand guard stun's length and follows 4*stun + 2: 0 gives
// 2, 3 gives 14, 9 gives 38. shake is how many leading frames vibrate, stun/2 with integer
// division: 0, 1, 4. speed and friction are the slide's start.
struct GuardStunCase {
    int32_t stun;
    int frames;
    int shake;
    int16_t speed;
    int16_t friction;
};
const GuardStunCase kGuardStunCases[] = {
    {0, 2, 0, 255, 18},
    {3, 14, 1, 111, 84},
    {9, 38, 4, 128, 94},
};

// For each row hat is hit with direction -1. The slide starts on the first frame after the
// shaking, run[c.shake], so for stun 0 it starts on frame 0.
TEST(GuardStun, LengthShakeSlideAndRecovery) {
    for (const GuardStunCase& c : kGuardStunCases) {
        StartWith(1, 0);  // hat: not a parry fighter
        HitParams h;
        h.stun = c.stun;
        h.dir = -1;
        React(F0(), 13, h);
        EXPECT_EQ(F0()->state.current, STATE_STAND_GUARD_IMPACT);
        RunWhileAny(F0(), {STATE_STAND_GUARD_IMPACT, STATE_STAND_GUARD_STUN});
        EXPECT_TRUE(SnapsIn(0, STATE_STAND_GUARD_IMPACT).empty());  // replaced before it would run
        std::vector<Snap> run = SnapsIn(0, STATE_STAND_GUARD_STUN);
        ASSERT_EQ(static_cast<int>(run.size()), c.frames) << "stun " << c.stun;
        for (int i = 0; i < c.frames; ++i) {
            EXPECT_EQ(run[i].vibrate, i < c.shake ? 1 : 0);
            EXPECT_EQ(run[i].guard, static_cast<uint32_t>(GUARD_STAND));
            // The last frame is the recovery frame with its own windows, so the per-frame window
            // checks stop one short and the last frame is checked after the loop.
            if (i < c.frames - 1) {
                EXPECT_EQ(run[i].windows[ACTION_KIND_SYSTEM], 1);
                EXPECT_NE(run[i].windows[ACTION_KIND_MOVE], 1);
                EXPECT_EQ(run[i].windows[ACTION_KIND_GUARD_CANCEL], 0);
            }
        }
        EXPECT_EQ(run[c.shake].motion.mode, MOTION_FRICTION_PUSH);
        EXPECT_EQ(run[c.shake].motion.vx, -c.speed);
        EXPECT_EQ(run[c.shake].motion.p1, c.friction);
        // p2 is 1 for a fighter's hit. ObjectHitsDoNotPushAtTheEdge expects 0 when the hit came
        // from an object.
        EXPECT_EQ(run[c.shake].motion.p2, 1);
        const Snap& last = run.back();
        EXPECT_TRUE(RecoveryWindowsOpen(last));
        EXPECT_EQ(last.combo_end, 1);
        EXPECT_GE(last.ground_throw, 16);
        EXPECT_EQ(last.pending_a, STATE_STAND);
        EXPECT_EQ(last.defence_allowed, 0);
    }
}

// Stun 9 gives 38 frames. After the first frame and nine more, the count in reaction_locals[0]
// reads 10. Switching to the crouch stun keeps that count, so only 38 - 10 = 28 frames remain
// there, and the state then asks for the crouch.
TEST(GuardStun, SwitchingToCrouchKeepsTheCount) {
    StartWith(0, 1);
    HitParams h;
    h.stun = 9;
    React(F0(), 13, h);
    HarnessStepFight();  // the stun's first frame
    for (int i = 0; i < 9; ++i) HarnessStepFight();
    ASSERT_EQ(F0()->state.current, STATE_STAND_GUARD_STUN);
    EXPECT_EQ(F0()->state.reaction_locals[0], 10);
    RequestStateB(STATE_CROUCH_GUARD_STUN, F0());  // as the system check does when down is held
    RunWhileAny(F0(), {STATE_STAND_GUARD_STUN, STATE_CROUCH_GUARD_STUN});
    std::vector<Snap> run = SnapsIn(0, STATE_CROUCH_GUARD_STUN);
    EXPECT_EQ(run.size(), 28u);  // 38 frames in all
    EXPECT_EQ(run[0].crouching, 1);
    EXPECT_EQ(run[0].guard, static_cast<uint32_t>(GUARD_CROUCH));
    EXPECT_EQ(run.back().pending_a, STATE_CROUCH);
}

TEST(GuardStun, HoldingDownSwitchesThroughTheSystemCheck) {
    StartWith(1, 0);
    StandInActionsInstall(0);
    StandInScript[0].after_state = RecordSnap;
    HitParams h;
    h.stun = 5;  // 22 frames
    React(F0(), 13, h);
    for (int i = 0; i < 8; ++i) HarnessStepFight();
    HarnessPad[0] = PAD_DOWN;
    RunWhileAny(F0(), {STATE_STAND_GUARD_STUN, STATE_CROUCH_GUARD_STUN});
    size_t standing = SnapsIn(0, STATE_STAND_GUARD_STUN).size();
    size_t crouching = SnapsIn(0, STATE_CROUCH_GUARD_STUN).size();
    EXPECT_GT(crouching, 0u);
    EXPECT_EQ(standing + crouching, 22u);
    EXPECT_EQ(F0()->state.current, STATE_CROUCH);
}

// Each case runs fighters 0, 2, 5, 13, 18, 1 and 3 with parry_mark set. The first five are the
// parry fighters: their stun declares no guard and allows defence. Fighters 1 and 3 keep the
// case's guard flags and defence_allowed 0. Stun 2 gives 10 frames in every case.
TEST(GuardStun, ParryFighterWithItsMarkLeavesHitsToTheParry) {
    // The crouching stun and the air stun (high up, so it runs out in the air).
    struct Case {
        int32_t reaction;
        int32_t impact;
        int32_t stun_state;
        uint32_t flags;
    };
    const Case cases[] = {
        {14, STATE_CROUCH_GUARD_IMPACT, STATE_CROUCH_GUARD_STUN, GUARD_CROUCH},
        {15, STATE_AIR_GUARD_IMPACT, STATE_AIR_GUARD_STUN, GUARD_STAND | GUARD_CROUCH},
    };
    for (const Case& c : cases) {
        for (int32_t id : {0, 2, 5, 13, 18, 1, 3}) {
            StartWith(id, 1);
            if (c.reaction == 15) F0()->pos_y = 2000;
            F0()->parry_mark = 1;
            HitParams h;
            h.stun = 2;
            React(F0(), c.reaction, h);
            RunWhileAny(F0(), {c.impact, c.stun_state});
            std::vector<Snap> run = SnapsIn(0, c.stun_state);
            ASSERT_EQ(run.size(), 10u) << id;
            bool parry = id == 0 || id == 2 || id == 5 || id == 13 || id == 18;
            for (const Snap& n : run) {
                EXPECT_EQ(n.guard, parry ? 0u : c.flags) << id;
                EXPECT_EQ(n.defence_allowed, parry ? 1 : 0) << id;
            }
        }
    }
}

TEST(GuardStun, ObjectHitsDoNotPushAtTheEdge) {
    StartWith(0, 1);
    HitParams h;
    h.stun = 2;
    h.by_object = 1;
    React(F0(), 13, h);
    RunWhileAny(F0(), {STATE_STAND_GUARD_IMPACT, STATE_STAND_GUARD_STUN});
    // With by_object set, the slide's p2 is 0. run[1] is the slide frame because stun 2 shakes for
    // 2/2 = 1 frame.
    EXPECT_EQ(SnapsIn(0, STATE_STAND_GUARD_STUN)[1].motion.p2, 0);
}

TEST(AirGuardStun, LandingEarlyEndsOnTheFloor) {
    StartWith(0, 1);
    HitParams h;
    h.stun = 9;  // 38 frames; from the floor the knock-up lands well before
    h.dir = -1;
    React(F0(), 15, h);
    RunWhileAny(F0(), {STATE_AIR_GUARD_IMPACT, STATE_AIR_GUARD_STUN});
    std::vector<Snap> run = SnapsIn(0, STATE_AIR_GUARD_STUN);
    EXPECT_LT(run.size(), 38u);
    EXPECT_EQ(run[0].vibrate, 1);
    // run[4] is where the knock-up's gravity push and its speeds are checked for direction -1.
    EXPECT_EQ(run[4].motion.mode, MOTION_GRAVITY_PUSH);
    EXPECT_EQ(run[4].motion.vx, -48);
    EXPECT_EQ(run[4].motion.vy, -74);
    const Snap& landing = run.back();
    EXPECT_EQ(landing.pending_a, STATE_LAND);
    EXPECT_EQ(landing.combo_end, 1);
    EXPECT_EQ(landing.defence_allowed, 1);
    EXPECT_TRUE(RecoveryWindowsOpen(landing));
    EXPECT_GT(CountEffects(3), 0);
}

// Stun 2 gives 10 frames. From pos_y 2000 the fighter is still airborne when they run out, so the
// last frame asks for the fall as variant 2 through the B request, with the jump and C windows
// open.
TEST(AirGuardStun, RunningOutInTheAirContinuesAsFalling) {
    StartWith(0, 1);
    F0()->pos_y = 2000;
    HitParams h;
    h.stun = 2;  // 10 frames
    React(F0(), 15, h);
    RunWhileAny(F0(), {STATE_AIR_GUARD_IMPACT, STATE_AIR_GUARD_STUN});
    EXPECT_EQ(SnapsIn(0, STATE_AIR_GUARD_STUN).size(), 10u);
    std::vector<Snap> run = SnapsIn(0, STATE_AIR_GUARD_STUN);
    const Snap& last = run.back();
    EXPECT_EQ(last.pending_b, STATE_FALL);
    EXPECT_EQ(last.variant, 2);
    EXPECT_EQ(last.windows[ACTION_KIND_MOVE], 0);
    EXPECT_EQ(last.windows[ACTION_KIND_JUMP], 1);
    EXPECT_EQ(last.windows[ACTION_KIND_C], 1);
    EXPECT_NE(last.windows[ACTION_KIND_CROUCH_A], 1);
    EXPECT_EQ(last.combo_end, 1);
    EXPECT_EQ(F0()->state.current, STATE_FALL);
    EXPECT_EQ(F0()->state.variant, 2);
    EXPECT_EQ(F0()->motion.mode, MOTION_GRAVITY_PUSH);  // the knock-up keeps running
}

}  // namespace
