// Timed-guard states under see's id against a nal attacker: the impact held
// through the hit stop, the shortened stun with its push-back, the switch
// between standing and crouching, the air stun and a special cancelling the
// impact.
#include <gtest/gtest.h>

#include "engine/state_machine.h"
#include "harness/harness.h"
#include "harness/standin_states2.h"

namespace {

// The attacker strikes and the defender presses back as the strike starts,
// so the timed-guard window is open when it lands.
void TimedGuardAStrike(uint8_t defender_pad) {
    // The attacker's strike and the defender's back input start on the same frame; PAD_RIGHT is
    // back because the defender stands on the right.
    PressStrike();
    HarnessPad[1] = defender_pad;
}

bool DefenderIn(int32_t state) { return F1()->state.current == state; }

// There is one row per strength, with total = 4 * (strength - 2) + 2, so strength 8 gives stun 6
// and 26 frames; speed and friction are the slide the stun starts on frame `still`.
struct GroundCase {
    int32_t strength;
    int total;  // frames of the stun: 4 * (strength - 2) + 2
    int still;  // frames before the slide
    int16_t speed;
    int16_t friction;
};

class TimedGuardGround : public ::testing::TestWithParam<GroundCase> {};

TEST_P(TimedGuardGround, ImpactHoldsThroughTheHitStopThenTheStunSlidesAndStands) {
    const GroundCase& c = GetParam();
    StartDefenceRound(FIGHTER_NAL, FIGHTER_SEE);
    AttackerChanges.strength = c.strength;
    TimedGuardAStrike(PAD_RIGHT);  // back for the defender on the right
    ASSERT_GT(StepUntil([] { return DefenderIn(STATE_STAND_TIMED_GUARD_IMPACT); }, 20), 0);
    // This is the log length when the impact is reached; the stun's first logged frame must be
    // this very index, so no impact frame was logged in between.
    int hit = (int)DefenderLog.size();
    // Releasing back leaves no input that could switch the stun to crouching.
    HarnessPad[1] = 0;
    ASSERT_GT(StepUntil([] { return DefenderIn(STATE_STAND); }, 200), 0);

    // The impact's own routine never ran: the hit stop ends straight into the stun.
    EXPECT_EQ(CountFramesIn(STATE_STAND_TIMED_GUARD_IMPACT), 0);
    ASSERT_EQ(CountFramesIn(STATE_STAND_TIMED_GUARD_STUN), c.total);
    int first = FirstFrameIn(STATE_STAND_TIMED_GUARD_STUN);
    EXPECT_EQ(first, hit);
    for (int i = 0; i < c.total; ++i) {
        const DefenderFrame& r = DefenderLog[first + i];
        EXPECT_EQ(r.sprite, 44);
        EXPECT_EQ(r.box_frame, 61);
        EXPECT_EQ(r.draw_layer, 4);
        EXPECT_EQ(r.guard_flags, (uint32_t)GUARD_STAND);
        EXPECT_EQ(r.vibrate, 0) << "a timed-guard stun does not shake";
        // Frames before `still` stand in place; frame `still` starts the friction slide with the
        // row's speed and friction.
        if (i < c.still) {
            EXPECT_EQ(r.motion.mode, MOTION_STOP) << i;
        }
        if (i == c.still) {
            EXPECT_EQ(r.motion.mode, MOTION_FRICTION_PUSH);
            EXPECT_EQ(r.motion.vx, c.speed) << "pushed away from the attacker on the left";
            EXPECT_EQ(r.motion.p1, c.friction);
            EXPECT_EQ(r.motion.p2, 1);
        }
        // Every frame but the last keeps only the system window open; the last frame instead opens
        // move, dash and super, pends a stand and grants at least 16 frames of throw
        // invulnerability.
        if (i + 1 < c.total) {
            EXPECT_EQ(r.windows[ACTION_KIND_SYSTEM], 1) << "only the stand/crouch switch is open";
            EXPECT_EQ(r.windows[ACTION_KIND_A], 0);
            EXPECT_EQ(r.windows[ACTION_KIND_SPECIAL], 0);
        }
    }
    const DefenderFrame& last = DefenderLog[first + c.total - 1];
    EXPECT_EQ(last.pending_a, STATE_STAND);
    EXPECT_EQ(last.windows[ACTION_KIND_MOVE], 1);
    EXPECT_EQ(last.windows[ACTION_KIND_DASH_C], 1);
    EXPECT_EQ(last.windows[ACTION_KIND_SUPER], 1);
    EXPECT_EQ(last.windows[ACTION_KIND_POWER_CANCEL], 0);
    EXPECT_EQ(last.windows[ACTION_KIND_SYSTEM], 0);
    EXPECT_GE(last.ground_throw_invuln, 16);
    EXPECT_GE(last.air_throw_invuln, 16);
}

// Strength 14 is past the table: it reuses strength 11's speed and friction (317, 89), while its
// length still follows the formula, 4 * 12 + 2 = 50.
INSTANTIATE_TEST_SUITE_P(ByStrength, TimedGuardGround,
                         ::testing::Values(GroundCase{2, 2, 0, 74, 62},     // stun 0
                                           GroundCase{3, 6, 0, 85, 71},     // stun 1
                                           GroundCase{8, 26, 3, 144, 90},   // stun 6
                                           GroundCase{11, 38, 4, 317, 89},  // stun 9
                                           // beyond the table: its last row, full length
                                           GroundCase{14, 50, 6, 317, 89}));

TEST(TimedGuard, PressingDownMidStunSwitchesToCrouchingWithoutRestartingTheCount) {
    StartDefenceRound(FIGHTER_NAL, FIGHTER_SEE);
    AttackerChanges.strength = 11;  // stun 9: 38 frames
    TimedGuardAStrike(PAD_RIGHT);
    ASSERT_GT(StepUntil([] { return DefenderIn(STATE_STAND_TIMED_GUARD_STUN); }, 40), 0);
    HarnessPad[1] = 0;
    // Eleven frames of no input keep the standing stun running before down is pressed.
    HarnessRunFights(11);
    HarnessPad[1] = PAD_DOWN;
    ASSERT_GT(StepUntil([] { return DefenderIn(STATE_CROUCH); }, 100), 0);

    int stand = CountFramesIn(STATE_STAND_TIMED_GUARD_STUN);
    int crouch = CountFramesIn(STATE_CROUCH_TIMED_GUARD_STUN);
    EXPECT_GT(stand, 10);
    EXPECT_GT(crouch, 10);
    // The crouching stun carries on the count: the two stuns together make strength 11's 38
    // frames, and each got more than 10 of them.
    EXPECT_EQ(stand + crouch, 38);
    const DefenderFrame& switched = DefenderLog[FirstFrameIn(STATE_CROUCH_TIMED_GUARD_STUN)];
    EXPECT_EQ(switched.crouching, 1);
    EXPECT_EQ(switched.sprite, 46);
    EXPECT_EQ(switched.guard_flags, (uint32_t)GUARD_CROUCH);
    // The crouching stun's last frame pends a crouch rather than a stand.
    EXPECT_EQ(DefenderLog[FirstFrameIn(STATE_CROUCH_TIMED_GUARD_STUN) + crouch - 1].pending_a, STATE_CROUCH);
}

// fan's rows change picture with the column c * 10 / T.
TEST(TimedGuard, FanShowsItsColumnsAcrossTheStun) {
    // Fighter 8 at strength 4 gets stun 2, so 4 * 2 + 2 = 10 frames, and the expected sprites rise
    // from 69 to 72 over them.
    StartDefenceRound(FIGHTER_NAL, 8);
    AttackerChanges.strength = 4;  // stun 2: 10 frames, one column each
    TimedGuardAStrike(PAD_RIGHT);
    ASSERT_GT(StepUntil([] { return DefenderIn(STATE_STAND_TIMED_GUARD_IMPACT); }, 20), 0);
    HarnessPad[1] = 0;
    ASSERT_GT(StepUntil([] { return DefenderIn(STATE_STAND); }, 80), 0);
    const int32_t sprites[10] = {69, 70, 70, 70, 71, 71, 71, 72, 72, 72};
    int first = FirstFrameIn(STATE_STAND_TIMED_GUARD_STUN);
    ASSERT_EQ(CountFramesIn(STATE_STAND_TIMED_GUARD_STUN), 10);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(DefenderLog[first + i].sprite, sprites[i]) << i;
}

TEST(TimedGuard, SpecialPutInDuringTheImpactFreezeReplacesTheStun) {
    StartDefenceRound(FIGHTER_NAL, FIGHTER_SEE);
    TimedGuardAStrike(PAD_RIGHT);
    ASSERT_GT(StepUntil([] { return DefenderIn(STATE_STAND_TIMED_GUARD_IMPACT); }, 20), 0);
    // PutSpecialIntoImpact must report one special taken while the defender is held in the impact.
    EXPECT_EQ(PutSpecialIntoImpact(WasInTimedGuardImpact), 1);
    EXPECT_EQ(CountFramesIn(STATE_STAND_TIMED_GUARD_STUN), 0) << "the queued stun was dropped";
}

struct AirCase {
    int32_t strength;
    // This is the state the defender is in once it has left both the air impact and the air stun.
    int32_t ends_in;
};

class TimedGuardAir : public ::testing::TestWithParam<AirCase> {};

TEST_P(TimedGuardAir, HangsThenHopsUpAndAway) {
    const AirCase& c = GetParam();
    StartDefenceRound(FIGHTER_NAL, FIGHTER_SEE);
    // The defender is put in the air, so the strike lands on the air timed guard.
    HoldDefenderInAir(7300);
    AttackerChanges.strength = c.strength;
    TimedGuardAStrike(PAD_RIGHT);
    ASSERT_GT(StepUntil([] { return DefenderIn(STATE_AIR_TIMED_GUARD_IMPACT); }, 20), 0);
    HarnessPad[1] = 0;
    ASSERT_GT(StepUntil(
                  [] {
                      return F1()->state.current != STATE_AIR_TIMED_GUARD_IMPACT &&
                             F1()->state.current != STATE_AIR_TIMED_GUARD_STUN;
                  },
                  100),
              0);
    EXPECT_EQ(F1()->state.current, c.ends_in);

    // Here stun = strength - 2; the first stun / 2 frames hang under gravity with no sideways
    // speed and no shake, and frame stun / 2 hops. At strength 11 that is stun 9, frames 0 to 3
    // hang and frame 4 hops; at strength 3 it is stun 1, the hop is frame 0 and nothing hangs.
    int32_t stun = c.strength - 2;
    int first = FirstFrameIn(STATE_AIR_TIMED_GUARD_STUN);
    ASSERT_GE(first, 0);
    for (int i = 0; i < stun / 2; ++i) {
        EXPECT_EQ(DefenderLog[first + i].motion.mode, MOTION_GRAVITY_PUSH);
        EXPECT_EQ(DefenderLog[first + i].motion.vx, 0);
        EXPECT_EQ(DefenderLog[first + i].vibrate, 0);
    }
    const DefenderFrame& hop = DefenderLog[first + stun / 2];
    EXPECT_EQ(hop.motion.mode, MOTION_GRAVITY_PUSH);
    EXPECT_EQ(hop.motion.vx, 48) << "away from the attacker on the left";
    EXPECT_EQ(hop.motion.vy, -37);
    EXPECT_EQ(hop.sprite, 47);
    EXPECT_EQ(hop.airborne, 1);

    const DefenderFrame& last = DefenderLog[first + CountFramesIn(STATE_AIR_TIMED_GUARD_STUN) - 1];
    // A landing cuts the stun short of its full 4 * stun + 2 frames (38 at strength 11); otherwise
    // the full length runs and the fighter is still airborne when it leaves.
    if (c.ends_in == STATE_LAND) {
        // Landed early: dust, 16 frames of throw invulnerability, defence allowed.
        EXPECT_LT(CountFramesIn(STATE_AIR_TIMED_GUARD_STUN), 4 * stun + 2);
        EXPECT_EQ(last.pending_a, STATE_LAND);
        EXPECT_EQ(last.airborne, 0);
        EXPECT_GE(last.ground_throw_invuln, 16);
        EXPECT_EQ(last.defence_allowed, 1);
        // The landing spawns effect kind 3 at the fighter's x on its last stun frame.
        EXPECT_TRUE(EffectSpawned(3, last.pos_x, 7599));
    } else {
        EXPECT_EQ(CountFramesIn(STATE_AIR_TIMED_GUARD_STUN), 4 * stun + 2);
        EXPECT_EQ(F1()->state.variant, 2);
        EXPECT_EQ(F1()->airborne, 1) << "the hop runs on into the fall";
        // Leaving in the air opens jump and C but not crouch-A or move.
        EXPECT_EQ(last.windows[ACTION_KIND_JUMP], 1);
        EXPECT_EQ(last.windows[ACTION_KIND_C], 1);
        EXPECT_EQ(last.windows[ACTION_KIND_CROUCH_A], 0);
        EXPECT_EQ(last.windows[ACTION_KIND_MOVE], 0);
    }
}

INSTANTIATE_TEST_SUITE_P(ByStrength, TimedGuardAir,
                         ::testing::Values(AirCase{3, STATE_FALL},     // 6 frames: still rising
                                           AirCase{11, STATE_LAND}));  // 38 frames: lands first

}  // namespace

namespace {

// nal routes the timed-guard block but has no defence system: the same input
// leaves it to be hit.
TEST(TimedGuard, NalWithTheSameInputIsHitInstead) {
    // With the same fighter on both sides and the same strike and back input, the defender must
    // reach hit stun instead.
    StartDefenceRound(FIGHTER_NAL, FIGHTER_NAL);
    PressStrike();
    HarnessPad[1] = PAD_RIGHT;
    ASSERT_GT(StepUntil([] { return F1()->state.current == STATE_HIT_STUN; }, 20), 0);
    for (const DefenderFrame& r : DefenderLog) {
        // The range covers every state id from the standing impact to the air stun, so no logged
        // frame may be in any of them.
        EXPECT_FALSE(r.current >= STATE_STAND_TIMED_GUARD_IMPACT && r.current <= STATE_AIR_TIMED_GUARD_STUN);
    }
}

// Every fighter of the system (see, fan) has pictures in its states.
TEST(TimedGuard, EveryFighterOfTheSystemHasPictures) {
    // Only the three stun states are checked, for the two fighters named; an empty report means
    // none of them lacks a picture.
    EXPECT_EQ(MissingPictures({FIGHTER_SEE, FIGHTER_FAN}, {STATE_STAND_TIMED_GUARD_STUN, STATE_CROUCH_TIMED_GUARD_STUN,
                                                           STATE_AIR_TIMED_GUARD_STUN}),
              "");
}

}  // namespace
