// Launched (68), down (69) and held (77).

#include <gtest/gtest.h>

#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/poses.h"
#include "states/effect_spawns.h"
#include "states/shared_states.h"
#include "tests/states/shared_fixture.h"

namespace {

// Counts objects of the given type in Battle.objects, so a test can tell whether a state spawned
// one.
int CountObjects(int32_t kind) {
    int n = 0;
    for (const GameObject& o : Battle.objects) n += o.type == kind ? 1 : 0;
    return n;
}

// Builds hit parameters for a launch reaction. dir is fixed at -1, so positive knock-back gives a
// negative vx. recovery defaults to 2.
HitParams Launch(int32_t stun, int32_t knockback, int32_t launch, int32_t recovery = 2) {
    HitParams h;
    h.stun = stun;
    h.knockback = knockback;
    h.launch = launch;
    h.recovery = recovery;
    h.dir = -1;
    return h;
}

// Runs until the fighter has left the launch, its down state and the stand
// that follows, or the limit.
void RunLaunch(Fighter* f, int limit = 400) { RunWhileAny(f, {STATE_LAUNCHED, STATE_DOWN}, limit); }

// Reaction 19 with knock-back 3 and launch 4 runs on fighters 2, 0, 1 and 8. vx is -33 for each,
// while vy differs by fighter. Stun 0 means no hang, so the very first frame is already in step 1
// with gravity 5.
TEST(Launched, LaunchSpeedIsDividedByWeight) {
    struct Case {
        int32_t id;
        int16_t vy;
    };
    const Case cases[] = {{2, -83}, {0, -87}, {1, -92}, {8, -96}};
    for (const Case& c : cases) {
        StartWith(c.id, 3);
        React(F0(), 19, Launch(0, 3, 4));
        HarnessStepFight();
        // g_snaps[0] holds fighter 0's snaps in order. at(0) is the first frame the reaction ran.
        const Snap& first = g_snaps[0].at(0);
        EXPECT_EQ(first.motion.mode, MOTION_GRAVITY_PUSH) << c.id;
        EXPECT_EQ(first.motion.vy, c.vy) << c.id;
        EXPECT_EQ(first.motion.vx, -33) << c.id;  // dir * 11 * knockback
        EXPECT_EQ(first.motion.p2, 5) << c.id;
        EXPECT_EQ(first.step, 1) << c.id;
    }
}

// The hang is stun/2 = 3 frames for reaction 19, 3*6 = 18 shaking frames for 28, and 2/2 = 1 for
// 22. During the hang, motion is plain gravity and the system window is open. The frame after it
// switches to the gravity push with the case's gravity.
TEST(Launched, HangLengthByStunAndVariant) {
    struct Case {
        int32_t reaction;
        int32_t stun;
        int hang;
        bool shakes;
        int16_t gravity;
    };
    const Case cases[] = {
        {19, 6, 3, false, 5},  // stun/2
        {28, 6, 18, true, 5},  // variant 9: 3*stun, shaking
        {22, 2, 1, false, 1},  // variant 3 launches with gravity 1
    };
    for (const Case& c : cases) {
        StartWith(0, 1);
        React(F0(), c.reaction, Launch(c.stun, 2, 4));
        // hang + 1 steps cover the hang frames plus the launch frame, matching the snap count
        // asserted next.
        for (int i = 0; i <= c.hang; ++i) HarnessStepFight();
        ASSERT_EQ(g_snaps[0].size(), static_cast<size_t>(c.hang + 1));
        for (int i = 0; i < c.hang; ++i) {
            EXPECT_EQ(g_snaps[0][i].step, 0);
            EXPECT_EQ(g_snaps[0][i].motion.mode, MOTION_GRAVITY) << i;
            EXPECT_EQ(g_snaps[0][i].vibrate, c.shakes ? 1 : 0);
            EXPECT_EQ(g_snaps[0][i].windows[ACTION_KIND_SYSTEM], 1);
        }
        const Snap& launch = g_snaps[0][c.hang];
        EXPECT_EQ(launch.motion.mode, MOTION_GRAVITY_PUSH);
        EXPECT_EQ(launch.motion.p2, c.gravity);
    }
}

TEST(Launched, DownwardLaunchShowsTheFlatPoseWhileHanging) {
    for (int32_t launch : {-2, 3}) {
        StartWith(0, 1);
        React(F0(), 19, Launch(4, 1, launch));
        HarnessStepFight();
        // While hanging, a negative launch shows pose 13 and a positive one pose 8, looked up for
        // this fighter through GetPoseSprite.
        EXPECT_EQ(g_snaps[0][0].sprite, GetPoseSprite(F0(), launch < 0 ? 13 : 8));
    }
}

// With recovery 1 the fighter bounces (step 2) and lies in step 5. Step 5 lasts 14 frames, not
// counting the landing frame that enters it. The down state then runs 20 frames before the stand.
TEST(Launched, PlainLaunchBouncesLiesAndGetsUp) {
    StartWith(0, 1);
    React(F0(), 19, Launch(2, 2, 4, 1));
    RunWhileIn(F0(), STATE_LAUNCHED);
    // down is already set once the launched state has ended, before the down state runs.
    EXPECT_EQ(F0()->down, 1);
    RunLaunch(F0());
    EXPECT_EQ(F0()->state.current, STATE_STAND);
    std::vector<Snap> launched = SnapsIn(0, STATE_LAUNCHED);
    int bounce = 0, lying = 0;
    for (const Snap& n : launched) {
        bounce += n.step == 2 ? 1 : 0;
        lying += n.step == 5 && n.step_frame > 0 ? 1 : 0;  // not the landing frame that enters it
    }
    EXPECT_GT(bounce, 0);
    EXPECT_EQ(lying, 14);
    EXPECT_EQ(SnapsIn(0, STATE_DOWN).size(), 20u);
    EXPECT_GE(CountEffects(8), 2);  // landing and bounce dust
}

// Reaction 20 never reaches step 2, so there is no bounce, and the launch ends straight in the
// down state.
TEST(Launched, VariantOneGoesStraightDown) {
    StartWith(0, 1);
    React(F0(), 20, Launch(2, 2, 4));
    RunWhileIn(F0(), STATE_LAUNCHED);
    EXPECT_EQ(F0()->state.current, STATE_DOWN);
    for (const Snap& n : SnapsIn(0, STATE_LAUNCHED)) EXPECT_LT(n.step, 2);
}

// The count is 4*9 + 3 = 39 launched frames. The last one is on the feet in step 4, asks to stand,
// and has down cleared.
TEST(Launched, VariantEightLandsOnItsFeetAndStandsWhenTheCountEnds) {
    StartWith(0, 1);
    React(F0(), 27, Launch(9, 1, 2));  // count 39, a short hop
    RunWhileIn(F0(), STATE_LAUNCHED);
    std::vector<Snap> run = SnapsIn(0, STATE_LAUNCHED);
    EXPECT_EQ(static_cast<int>(run.size()), 39);
    const Snap& last = run.back();
    EXPECT_EQ(last.step, 4);
    EXPECT_EQ(last.airborne, 0);
    EXPECT_EQ(last.pending_a, STATE_STAND);
    EXPECT_TRUE(RecoveryWindowsOpen(last));
    EXPECT_EQ(F0()->down, 0);
}

TEST(Launched, VariantFourSlidesAlongTheFloor) {
    StartWith(0, 1);
    React(F0(), 23, Launch(0, 5, 3));
    RunWhileIn(F0(), STATE_LAUNCHED);
    std::vector<Snap> run = SnapsIn(0, STATE_LAUNCHED);
    size_t landing = 0;
    while (landing < run.size() && run[landing].step != 3) ++landing;
    // Starting from the first step-3 frame, the next 30 frames form the slide. Step 3 holds
    // through slide[28] and step 5 begins at slide[29].
    ASSERT_LE(landing + 31, run.size());
    std::vector<Snap> slide(run.begin() + landing + 1, run.begin() + landing + 31);
    EXPECT_EQ(slide[28].step, 3);
    EXPECT_EQ(slide[29].step, 5);
    // -55 * (30 - f) / 30 from f = 0: -55, -53, ... down to -1.
    EXPECT_EQ(slide[0].motion.vx, -55);
    // f = 1 gives -55*29/30 = -53.2, truncated to -53. f = 29 gives -55/30, truncated to -1.
    EXPECT_EQ(slide[1].motion.vx, -53);
    EXPECT_EQ(slide[29].motion.vx, -1);
    EXPECT_EQ(CountEffects(1), 5);  // frames 0, 6, 12, 18, 24
}

TEST(Launched, FloorBouncesOfVariantsElevenAndTen) {
    StartWith(0, 1);
    React(F0(), 30, Launch(0, 1, 4));
    RunWhileIn(F0(), STATE_LAUNCHED);
    std::vector<Snap> run = SnapsIn(0, STATE_LAUNCHED);
    // The first landing turns it into variant 0 with a bounce of half the launch speed.
    size_t bounce = 0;
    while (bounce < run.size() && run[bounce].variant == 10) ++bounce;
    while (bounce < run.size() && run[bounce].variant != 0) ++bounce;
    // The loops skip the frames still in variant 10, then any frames in other variants, to the
    // first frame in variant 0, the bounce.
    ASSERT_LT(bounce, run.size());
    EXPECT_EQ(run[bounce].motion.vy, -46);
    EXPECT_EQ(run[bounce].motion.mode, MOTION_GRAVITY);
    EXPECT_EQ(run[bounce].step, 1);

    StartWith(0, 1);
    React(F0(), 29, Launch(0, 1, 4));
    RunWhileIn(F0(), STATE_LAUNCHED);
    bool seen = false;
    for (const Snap& n : SnapsIn(0, STATE_LAUNCHED)) {
        if (n.step == 2 && !seen) {
            // -92/8 = -11.5, truncated toward zero.
            EXPECT_EQ(n.motion.vy, -11);  // 4 * -23 / 8
            seen = true;
        }
    }
    EXPECT_TRUE(seen);
}

// Each case sets step 1 and the motion by hand, then calls RunLaunched once directly without
// stepping the fight, so a single run of the state is checked.
TEST(Launched, WallAndTopBounces) {
    // Variant 5 exactly at a screen edge: 1/16 of its speed back, continuing as variant 0.
    StartWith(0, 1);
    React(F0(), 24, Launch(0, 8, 4));
    StateRecord* s = &F0()->state;
    s->step = 1;
    SetMotion(F0(), -88, -60, 1, 5, MOTION_GRAVITY_PUSH);
    // Camera x 0 with pos_x 500 puts the fighter at the screen edge, which the ASSERT confirms
    // before the run.
    Battle.camera.x = 0;
    F0()->pos_x = 500;
    F0()->pos_y = 5000;
    ASSERT_EQ(IsAtScreenEdge(F0()), 1);
    RunLaunched(F0(), s);
    EXPECT_EQ(s->variant, 0);
    EXPECT_EQ(F0()->motion.vx, 5);  // -(H / 16) with H = -88
    EXPECT_EQ(F0()->motion.vy, -92);
    EXPECT_EQ(F0()->motion.mode, MOTION_GRAVITY);

    // Variant 6 turns into variant 2 at half speed.
    StartWith(0, 1);
    React(F0(), 25, Launch(0, 8, 4));
    s = &F0()->state;
    s->step = 1;
    SetMotion(F0(), -88, -60, 1, 5, MOTION_GRAVITY_PUSH);
    Battle.camera.x = 0;
    F0()->pos_x = 500;
    RunLaunched(F0(), s);
    EXPECT_EQ(s->variant, 2);
    // Half the speed, reversed: -88 becomes 44.
    EXPECT_EQ(F0()->motion.vx, 44);

    // Away from the edge nothing happens.
    StartWith(0, 1);
    React(F0(), 25, Launch(0, 8, 4));
    s = &F0()->state;
    s->step = 1;
    SetMotion(F0(), -88, -60, 1, 5, MOTION_GRAVITY_PUSH);
    // With the camera and the fighter left where they were, the fighter is not at an edge and the
    // variant stays 6.
    RunLaunched(F0(), s);
    EXPECT_EQ(s->variant, 6);

    // Variant 12 near the top of the view: launch becomes -launch/4.
    StartWith(0, 1);
    React(F0(), 31, Launch(0, 2, 8));
    s = &F0()->state;
    s->step = 1;
    SetMotion(F0(), -22, -60, 1, 5, MOTION_GRAVITY_PUSH);
    // pos_y is placed relative to camera.y times 10, near the view's top. Launch 8 becomes -8/4 =
    // -2, the vertical speed turns positive, and vx is left at -22.
    F0()->pos_y = static_cast<int16_t>(Battle.camera.y * 10 + 800);
    RunLaunched(F0(), s);
    EXPECT_EQ(s->variant, 0);
    EXPECT_EQ(s->launch, -2);
    EXPECT_EQ(F0()->motion.vy, 46);
    EXPECT_EQ(F0()->motion.vx, -22);
}

// A knocked-out fighter's first launched frame requests the freeze and object freeze on both
// fighters, but no action freeze. Over the next ten frames the opponent records only five snaps.
// The fighter still bounces, then stays in the down state at step 0 for 100 frames rather than
// getting up.
TEST(Launched, KnockedOutFallsAtHalfSpeedAndStaysDown) {
    StartWith(0, 1);
    F0()->ko = 1;
    React(F0(), 20, Launch(1, 2, 3));  // variant 1 takes the ordinary landing when knocked out
    HarnessStepFight();
    EXPECT_GE(F0()->freeze_request, 1);
    EXPECT_GE(F0()->object_freeze_request, 1);
    EXPECT_GE(F1()->freeze_request, 1);
    EXPECT_GE(F1()->object_freeze_request, 1);
    EXPECT_EQ(F0()->action_freeze_request, 0);
    // The opponent advances only every other frame meanwhile.
    int opponent_runs_before = static_cast<int>(g_snaps[1].size());
    for (int i = 0; i < 10; ++i) HarnessStepFight();
    EXPECT_EQ(static_cast<int>(g_snaps[1].size()) - opponent_runs_before, 5);
    RunWhileIn(F0(), STATE_LAUNCHED, 1000);
    bool bounced = false;
    for (const Snap& n : SnapsIn(0, STATE_LAUNCHED)) bounced = bounced || n.step == 2;
    EXPECT_TRUE(bounced);
    ASSERT_EQ(F0()->state.current, STATE_DOWN);
    for (int i = 0; i < 100; ++i) HarnessStepFight();
    EXPECT_EQ(F0()->state.current, STATE_DOWN);
    EXPECT_EQ(F0()->state.step, 0);
}

// Power is raised so that SumFighterState lands on the chosen remainder mod 32, and the ASSERT
// checks it. For example, a sum of 37 gets (32 - 5) % 32 = 27 added for remainder 0. Remainder 0
// moves ray into his second form and spawns one object of type 51; remainder 5 does neither.
TEST(Launched, KnockedOutRayMayPassIntoHisSecondForm) {
    for (int32_t remainder : {0, 5}) {
        StartWith(4, 0);
        F0()->ko = 1;
        React(F0(), 19, Launch(4, 2, 3));
        StateRecord* s = &F0()->state;
        int32_t sum = SumFighterState(F0());
        F0()->power = static_cast<uint16_t>(F0()->power + ((32 - sum % 32) % 32 + remainder));
        ASSERT_EQ(SumFighterState(F0()) % 32, remainder);
        RunLaunched(F0(), s);
        EXPECT_EQ(F0()->fighter_flags[FIGHTER_FLAG_RAY_FORM], remainder == 0 ? 1 : 0);
        EXPECT_EQ(CountObjects(51), remainder == 0 ? 1 : 0);
        if (remainder == 0) {
            // From then on the alternate rows; a second pass spawns nothing more.
            EXPECT_EQ(F0()->sprite, 112);
            // A second run after the form is taken leaves the object count at 1.
            RunLaunched(F0(), s);
            EXPECT_EQ(CountObjects(51), 1);
        }
    }
    // Nobody else changes form.
    StartWith(0, 4);
    F0()->ko = 1;
    React(F0(), 19, Launch(4, 2, 3));
    int32_t sum = SumFighterState(F0());
    F0()->power = static_cast<uint16_t>(F0()->power + (32 - sum % 32) % 32);
    RunLaunched(F0(), &F0()->state);
    EXPECT_EQ(F0()->fighter_flags[FIGHTER_FLAG_RAY_FORM], 0);
    EXPECT_EQ(CountObjects(51), 0);
}

// The down state runs 20 frames for fighters 0 and 2 and 16 for fighter 12. Every frame is
// struck-invulnerable, the first four are airborne, and no window opens before the last frame.
// Frame 3 ends the combo. The last frame opens the recovery windows and asks to stand.
TEST(Down, GetsUpAfterItsStepsInvulnerable) {
    struct Case {
        int32_t id;
        size_t frames;
    };
    for (const Case& c : {Case{0, 20}, Case{12, 16}, Case{2, 20}}) {
        StartWith(c.id, 1);
        EnterNow(F0(), STATE_DOWN);
        RunWhileIn(F0(), STATE_DOWN);
        std::vector<Snap> run = SnapsIn(0, STATE_DOWN);
        ASSERT_EQ(run.size(), c.frames) << c.id;
        for (size_t i = 0; i < run.size(); ++i) {
            EXPECT_GE(run[i].strike, 1);
            EXPECT_EQ(run[i].airborne, i < 4 ? 1 : 0);
            if (i + 1 < run.size()) {
                EXPECT_TRUE(NoWindowOpen(run[i]));
            }
        }
        EXPECT_EQ(run[3].combo_end, 1);  // the step that starts getting up
        EXPECT_TRUE(RecoveryWindowsOpen(run.back()));
        EXPECT_GE(run.back().ground_throw, 16);
        EXPECT_EQ(run.back().pending_a, STATE_STAND);
    }
    // ran's pictures; ray's second form has its own row.
    StartWith(0, 1);
    EnterNow(F0(), STATE_DOWN);
    RunWhileIn(F0(), STATE_DOWN);
    EXPECT_EQ(SnapsIn(0, STATE_DOWN)[0].sprite, 97);
    EXPECT_EQ(SnapsIn(0, STATE_DOWN)[19].box, 97);
    StartWith(4, 1);
    F0()->fighter_flags[FIGHTER_FLAG_RAY_FORM] = 1;
    EnterNow(F0(), STATE_DOWN);
    RunWhileIn(F0(), STATE_DOWN);
    std::vector<Snap> ray = SnapsIn(0, STATE_DOWN);
    ASSERT_EQ(ray.size(), 20u);
    EXPECT_EQ(ray[0].sprite, 118);
    EXPECT_EQ(ray[19].box, 72);
}

// The held state sets no sprite (-1) and no posture on its second frame, and over two steps it
// never ends by itself.
TEST(Held, DeclaresNothingOfItsOwn) {
    StartWith(0, 1);
    EnterNow(F0(), STATE_HELD_BY_OPPONENT);
    HarnessStepFight();
    HarnessStepFight();
    std::vector<Snap> run = SnapsIn(0, STATE_HELD_BY_OPPONENT);
    ASSERT_EQ(run.size(), 2u);
    EXPECT_EQ(run[1].sprite, -1);
    EXPECT_EQ(run[1].airborne, POSTURE_UNSET);
    EXPECT_EQ(F0()->state.current, STATE_HELD_BY_OPPONENT);
}

}  // namespace
