// Push-guard states under shi's id against a nal attacker: the defender stays
// put through the stun and shoves the attacker away; plus the three stances
// that nothing enters, run by requesting them directly.
#include <gtest/gtest.h>

#include "engine/motion.h"
#include "engine/state_machine.h"
#include "harness/harness.h"
#include "harness/standin_states2.h"

namespace {

// The defender is always fighter slot 1 in these tests, so its current state is read from F1.
bool DefenderIn(int32_t state) { return F1()->state.current == state; }

// Back (right for the defender) and D held as the strike starts.
void PushGuardTheStrike() {
    // The 1000 power gives a known starting value, so the 100 spent on the push guard shows up as
    // 900.
    F1()->power = 1000;
    PressStrike();
    // The buttons stay held after this returns; each caller releases them once the stun state is
    // reached, so the input counts only at the strike.
    HarnessPad[1] = PAD_RIGHT | PAD_D;
}

// One row per hit strength; total and push_frame follow the formulas beside them, for example stun
// 6 gives 4 * 6 + 2 = 26 frames and a push on frame 6 / 2 = 3.
struct StunCase {
    int32_t strength;  // the hit case's stun
    int total;         // 4 * stun + 2
    int push_frame;    // stun / 2
};

class PushGuardStand : public ::testing::TestWithParam<StunCase> {};

TEST_P(PushGuardStand, DefenderStaysWhileTheAttackerIsPushedAway) {
    const StunCase& c = GetParam();
    StartDefenceRound(FIGHTER_NAL, FIGHTER_SHI);
    AttackerChanges.strength = c.strength;
    PushGuardTheStrike();
    ASSERT_GT(StepUntil([] { return DefenderIn(STATE_STAND_PUSH_GUARD_STUN); }, 10), 0);
    EXPECT_EQ(F1()->power, 900) << "a paid push guard";
    HarnessPad[1] = 0;
    int16_t defender_x = F1()->pos_x;
    int16_t attacker_x = F0()->pos_x;
    // The counter is static so the capture-free callback can reach it, and it is reset on each run
    // because its value would otherwise carry over into the next parameter.
    static int pushed_on;
    pushed_on = -1;
    DefenderDeclares.after_state = [](Fighter* f, StateRecord* s) {
        // The counter records how many stun frames had passed when the opponent's push motion
        // first turned into a friction push; later frames are skipped once it is set.
        if (pushed_on < 0 && f->opponent->push_motion.mode == MOTION_FRICTION_PUSH) {
            pushed_on = CountFramesIn(STATE_STAND_PUSH_GUARD_STUN);
            EXPECT_EQ(f->opponent->push_motion.vx, -125);
            EXPECT_EQ(f->opponent->push_motion.p1, 90);
            EXPECT_EQ(f->opponent->push_motion.p2, 1);
        }
    };
    ASSERT_GT(StepUntil([] { return DefenderIn(STATE_STAND); }, 100), 0);

    // For stun 3 this is 4 * 3 + 2 = 14 frames; for stun 0 it is just 2.
    ASSERT_EQ(CountFramesIn(STATE_STAND_PUSH_GUARD_STUN), c.total);
    EXPECT_EQ(pushed_on, c.push_frame);
    EXPECT_EQ(F1()->pos_x, defender_x) << "no push-back of its own";
    // The attacker must end more than 300 units left of where it stood when the stun began.
    EXPECT_LT(F0()->pos_x, attacker_x - 300) << "the attacker slid away to the left";
    int first = FirstFrameIn(STATE_STAND_PUSH_GUARD_STUN);
    // On every stun frame the defender keeps the same guard flags, does not move or vibrate, and
    // is drawn on layer 4.
    for (int i = 0; i < c.total; ++i) {
        const DefenderFrame& r = DefenderLog[first + i];
        EXPECT_EQ(r.guard_flags, 0x45u);
        EXPECT_EQ(r.motion.mode, MOTION_STOP);
        EXPECT_EQ(r.vibrate, 0);
        EXPECT_EQ(r.draw_layer, 4);
    }
    const DefenderFrame& last = DefenderLog[first + c.total - 1];
    EXPECT_EQ(last.pending_a, STATE_STAND);
    EXPECT_EQ(last.windows[ACTION_KIND_SPECIAL], 1);
    EXPECT_GE(last.air_throw_invuln, 16);
}

// The rows check both formulas: stun 0 gives 2 frames with a push on frame 0, stun 3 gives 14 and
// frame 1, stun 6 gives 26 and frame 3.
INSTANTIATE_TEST_SUITE_P(ByStun, PushGuardStand,
                         ::testing::Values(StunCase{0, 2, 0}, StunCase{3, 14, 1}, StunCase{6, 26, 3}));

TEST(PushGuard, APushGuardedProjectilePushesNobody) {
    StartDefenceRound(FIGHTER_NAL, FIGHTER_SHI);
    PushGuardTheStrike();
    ASSERT_GT(StepUntil([] { return DefenderIn(STATE_STAND_PUSH_GUARD_STUN); }, 10), 0);
    HarnessPad[1] = 0;
    F1()->state.hit_by_object = 1;  // as the chain leaves it for an object's attack
    int16_t attacker_x = F0()->pos_x;
    ASSERT_GT(StepUntil([] { return DefenderIn(STATE_STAND); }, 100), 0);
    // A stun of 3 gives 14 frames under 4 * stun + 2, the same length as the stand rows, but the
    // attacker's x must stay exactly where it was.
    EXPECT_EQ(CountFramesIn(STATE_STAND_PUSH_GUARD_STUN), 14);
    EXPECT_EQ(F0()->pos_x, attacker_x);
}

TEST(PushGuard, PressingDownMidStunCrouchesWithoutRestartingTheCount) {
    StartDefenceRound(FIGHTER_NAL, FIGHTER_SHI);
    AttackerChanges.strength = 6;  // 26 frames
    PushGuardTheStrike();
    ASSERT_GT(StepUntil([] { return DefenderIn(STATE_STAND_PUSH_GUARD_STUN); }, 10), 0);
    HarnessPad[1] = 0;
    // Twenty frames cover the freeze and only part of the 26-frame stun, so Down arrives while the
    // stand stun is still counting.
    HarnessRunFights(20);  // the freeze, then part of the stun
    HarnessPad[1] = PAD_DOWN;
    ASSERT_GT(StepUntil([] { return DefenderIn(STATE_CROUCH); }, 100), 0);
    int stand = CountFramesIn(STATE_STAND_PUSH_GUARD_STUN);
    int crouch = CountFramesIn(STATE_CROUCH_PUSH_GUARD_STUN);
    EXPECT_GT(stand, 0);
    EXPECT_GT(crouch, 0);
    // The two states together last the 26 frames of a single stun, so switching to the crouch stun
    // carries the count over instead of starting it again.
    EXPECT_EQ(stand + crouch, 26);
    const DefenderFrame& r = DefenderLog[FirstFrameIn(STATE_CROUCH_PUSH_GUARD_STUN)];
    EXPECT_EQ(r.crouching, 1);
    EXPECT_EQ(r.guard_flags, 0x46u);
    // The crouch stun's first frame may show any picture from 57 to 59.
    EXPECT_GE(r.sprite, 57);
    EXPECT_LE(r.sprite, 59);
}

struct AirCase {
    int32_t strength;
    int16_t height;
    int32_t ends_in;
};

class PushGuardAir : public ::testing::TestWithParam<AirCase> {};

TEST_P(PushGuardAir, HangsThenRisesStraightUpWhileTheAttackerIsPushed) {
    const AirCase& c = GetParam();
    StartDefenceRound(FIGHTER_NAL, FIGHTER_SHI);
    HoldDefenderInAir(c.height);
    AttackerChanges.strength = c.strength;
    PushGuardTheStrike();
    ASSERT_GT(StepUntil([] { return DefenderIn(STATE_AIR_PUSH_GUARD_STUN); }, 10), 0);
    HarnessPad[1] = 0;
    int16_t attacker_x = F0()->pos_x;
    ASSERT_GT(StepUntil([] { return !DefenderIn(STATE_AIR_PUSH_GUARD_STUN); }, 100), 0);
    EXPECT_EQ(F1()->state.current, c.ends_in);

    int first = FirstFrameIn(STATE_AIR_PUSH_GUARD_STUN);
    int n = CountFramesIn(STATE_AIR_PUSH_GUARD_STUN);
    int stun = c.strength;
    // The rise frame sits at stun / 2 into the state: frame 1 for stun 3, frame 4 for stun 9. It
    // must rise straight up at -74 under gravity with no sideways speed.
    const DefenderFrame& rise = DefenderLog[first + stun / 2];
    EXPECT_EQ(rise.motion.mode, MOTION_GRAVITY);
    EXPECT_EQ(rise.motion.vx, 0) << "no drift";
    EXPECT_EQ(rise.motion.vy, -74);
    EXPECT_EQ(rise.guard_flags, 0x47u);
    EXPECT_LT(F0()->pos_x, attacker_x);
    const DefenderFrame& last = DefenderLog[first + n - 1];
    // A landing cuts the state short, so it lasts fewer than 4 * stun + 2 frames (38 for stun 9).
    // It queues the land state without spawning the landing effect that the air stance below does
    // spawn.
    if (c.ends_in == STATE_LAND) {
        EXPECT_LT(n, 4 * stun + 2);
        EXPECT_EQ(last.pending_a, STATE_LAND);
        EXPECT_GE(last.ground_throw_invuln, 16);
        EXPECT_FALSE(EffectSpawned(3, last.pos_x, last.pos_y)) << "no landing dust";
    } else {
        // Without a landing the state runs the full 4 * stun + 2 frames (14 for stun 3), then
        // queues the fall with variant 1.
        EXPECT_EQ(n, 4 * stun + 2);
        EXPECT_EQ(last.pending_b, STATE_FALL);
        EXPECT_EQ(F1()->state.variant, 1);
        EXPECT_EQ(last.windows[ACTION_KIND_COMMAND_NORMAL_1], 1);
        EXPECT_EQ(last.windows[ACTION_KIND_DASH_A], 0);
    }
}

// Stun 3 at height 7300 runs out in the air and falls, while stun 9 at height 7500 lands before
// its count ends.
INSTANTIATE_TEST_SUITE_P(ByStun, PushGuardAir,
                         ::testing::Values(AirCase{3, 7300, STATE_FALL}, AirCase{9, 7500, STATE_LAND}));

// The stances: no check enters them, so they are requested here.
TEST(PushGuardStance, StandStanceCyclesItsStepsAndNeverEndsByItself) {
    StartDefenceRound(FIGHTER_NAL, FIGHTER_SHI);
    // The stance is requested directly on the defender, with no strike involved.
    RequestStateA(STATE_STAND_PUSH_GUARD, F1());
    HarnessRunFights(300);
    int first = FirstFrameIn(STATE_STAND_PUSH_GUARD);
    ASSERT_GE(first, 0);
    // After 300 frames the stance has still not left by itself.
    EXPECT_EQ(F1()->state.current, STATE_STAND_PUSH_GUARD);
    // 5 + 5 + 255 frames, then back to the first step.
    const int32_t at[][2] = {{0, 54}, {4, 54}, {5, 55}, {10, 56}, {264, 56}, {265, 54}, {270, 55}};
    for (const auto& p : at) EXPECT_EQ(DefenderLog[first + p[0]].sprite, p[1]) << p[0];
    const DefenderFrame& r = DefenderLog[first];
    EXPECT_EQ(r.guard_flags, 0x45u);
    EXPECT_EQ(r.windows[ACTION_KIND_A], 1);
    // The stance protects against air throws from its first frame but not against ground throws.
    EXPECT_EQ(r.air_throw_invuln, 1);
    EXPECT_EQ(r.ground_throw_invuln, 0);
}

TEST(PushGuardStance, AirStanceLandsWithDustOnItsLandingPicture) {
    StartDefenceRound(FIGHTER_NAL, 10);  // men
    F1()->pos_y = 7400;
    SetMotion(F1(), 0, 0, 0, 5, MOTION_GRAVITY);
    RequestStateA(STATE_AIR_PUSH_GUARD, F1());
    // Stepping stops as soon as a landing is queued, so the last logged frame is the landing frame
    // that the checks below read.
    ASSERT_GT(StepUntil([] { return F1()->state.pending_a == STATE_LAND; }, 60), 0);
    const DefenderFrame& air = DefenderLog[FirstFrameIn(STATE_AIR_PUSH_GUARD)];
    EXPECT_EQ(air.sprite, 48);
    EXPECT_EQ(air.guard_flags, 0x47u);
    const DefenderFrame& landing = DefenderLog.back();
    EXPECT_EQ(landing.sprite, 21);
    EXPECT_EQ(landing.box_frame, 23);
    EXPECT_EQ(landing.guard_flags, 0u);
    EXPECT_EQ(landing.windows[ACTION_KIND_MOVE], 0);
    EXPECT_EQ(landing.windows[ACTION_KIND_D], 1);
    // The landing spawns effect 3 at the landing position, the same one the air push-guard stun
    // must not spawn when it lands.
    EXPECT_TRUE(EffectSpawned(3, landing.pos_x, landing.pos_y));
}

// Every fighter of the system (shi, men, esc) has pictures in its states.
TEST(PushGuard, EveryFighterOfTheSystemHasPictures) {
    // All six push-guard states are checked for each of the three ids in a single call.
    EXPECT_EQ(MissingPictures({FIGHTER_SHI, FIGHTER_MEN, FIGHTER_ESC},
                              {STATE_STAND_PUSH_GUARD_STUN, STATE_CROUCH_PUSH_GUARD_STUN, STATE_AIR_PUSH_GUARD_STUN,
                               STATE_STAND_PUSH_GUARD, STATE_CROUCH_PUSH_GUARD, STATE_AIR_PUSH_GUARD}),
              "");
}

}  // namespace
