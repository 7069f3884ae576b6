// Parry recovery states under ran's (and pat's) id against a nal attacker:
// a fixed recovery whatever the attack, run while the parry freeze holds the
// attacker, and only an invulnerability-ignoring attack reaching it.
#include <gtest/gtest.h>

#include "harness/harness.h"
#include "harness/standin_states2.h"

namespace {

bool DefenderIn(int32_t state) { return F1()->state.current == state; }

// The defender taps forward (left, toward the attacker) from neutral as the
// strike starts, then lets go: the parry window opens and is extended once.
void ParryTheStrike(uint8_t tap = PAD_LEFT) {
    PressStrike();
    HarnessPad[1] = tap;
    HarnessStepFight();
    HarnessPad[1] = 0;
}

TEST(Parry, StandParryRecoversIn17FramesWhileTheAttackerIsFrozen) {
    StartDefenceRound(FIGHTER_NAL, FIGHTER_RAN);
    ParryTheStrike();
    ASSERT_GT(StepUntil([] { return DefenderIn(STATE_STAND_PARRY); }, 10), 0);
    size_t hit = DefenderLog.size();
    ASSERT_GT(StepUntil([] { return DefenderIn(STATE_STAND); }, 40), 0);

    ASSERT_EQ(CountFramesIn(STATE_STAND_PARRY), 17);
    EXPECT_EQ((size_t)FirstFrameIn(STATE_STAND_PARRY), hit) << "runs on the first frame after the parry";
    for (int i = 0; i < 17; ++i) {
        const DefenderFrame& r = DefenderLog[hit + i];
        EXPECT_EQ(r.sprite, 76);
        EXPECT_EQ(r.box_frame, 72);
        EXPECT_EQ(r.draw_layer, 9) << "drawn in front of the opponent";
        EXPECT_EQ(r.motion.mode, MOTION_STOP);
        EXPECT_NE(r.strike_invuln, 0);
        EXPECT_EQ(r.guard_flags, 0u);
        EXPECT_EQ(r.defence_allowed, 1);
        if (i < 16) {
            EXPECT_EQ(r.pending_a, 0);
            for (int k = 0; k < ACTION_KIND_COUNT; ++k) EXPECT_EQ(r.windows[k], 0) << "kind " << k << " frame " << i;
        }
    }
    const DefenderFrame& last = DefenderLog[hit + 16];
    EXPECT_EQ(last.pending_a, STATE_STAND);
    EXPECT_EQ(last.windows[ACTION_KIND_A], 1);
    EXPECT_EQ(last.windows[ACTION_KIND_SUPER], 1);
    EXPECT_EQ(last.windows[ACTION_KIND_HALF_POWER_CANCEL], 0);
    EXPECT_GE(last.ground_throw_invuln, 16);
    EXPECT_EQ(F0()->state.current, STATE_STAND_A) << "the attacker's strike went on after its freeze";
}

TEST(Parry, PatsStandParryStepsThroughItsPictures) {
    StartDefenceRound(FIGHTER_NAL, 2);
    ParryTheStrike();
    ASSERT_GT(StepUntil([] { return DefenderIn(STATE_STAND_PARRY); }, 10), 0);
    ASSERT_GT(StepUntil([] { return DefenderIn(STATE_STAND); }, 40), 0);
    int first = FirstFrameIn(STATE_STAND_PARRY);
    ASSERT_GE(first, 0);
    ASSERT_EQ(CountFramesIn(STATE_STAND_PARRY), 17);
    for (int i = 0; i < 17; ++i) {
        int32_t want = i < 5 ? 47 : i < 10 ? 48 : 49;
        EXPECT_EQ(DefenderLog[first + i].sprite, want) << i;
    }
}

TEST(Parry, AParriedObjectRecoversIn9Frames) {
    StartDefenceRound(FIGHTER_NAL, FIGHTER_RAN);
    ParryTheStrike();
    ASSERT_GT(StepUntil([] { return DefenderIn(STATE_STAND_PARRY); }, 10), 0);
    F1()->state.hit_by_object = 1;  // as the hit chain leaves it for an object's attack
    ASSERT_GT(StepUntil([] { return DefenderIn(STATE_STAND); }, 40), 0);
    EXPECT_EQ(CountFramesIn(STATE_STAND_PARRY), 9);
}

TEST(Parry, CrouchParryStaysCrouchedAndEndsCrouching) {
    StartDefenceRound(FIGHTER_NAL, FIGHTER_RAN);
    ParryTheStrike(PAD_DOWN);
    ASSERT_GT(StepUntil([] { return DefenderIn(STATE_CROUCH_PARRY); }, 10), 0);
    HarnessPad[1] = PAD_DOWN;  // keep crouching once it may act
    ASSERT_GT(StepUntil([] { return DefenderIn(STATE_CROUCH); }, 40), 0);
    ASSERT_EQ(CountFramesIn(STATE_CROUCH_PARRY), 17);
    const DefenderFrame& r = DefenderLog[FirstFrameIn(STATE_CROUCH_PARRY)];
    EXPECT_EQ(r.crouching, 1);
    EXPECT_EQ(r.sprite, 78);
}

TEST(Parry, AirParryHangsAtItsHeightThenFallsFromRest) {
    StartDefenceRound(FIGHTER_NAL, FIGHTER_RAN);
    HoldDefenderInAir(7300);
    ParryTheStrike();
    ASSERT_GT(StepUntil([] { return DefenderIn(STATE_AIR_PARRY); }, 10), 0);
    ASSERT_GT(StepUntil([] { return !DefenderIn(STATE_AIR_PARRY); }, 40), 0);
    EXPECT_EQ(F1()->state.current, STATE_FALL);
    EXPECT_EQ(F1()->state.variant, 0);
    ASSERT_EQ(CountFramesIn(STATE_AIR_PARRY), 17);
    int first = FirstFrameIn(STATE_AIR_PARRY);
    for (int i = 0; i < 17; ++i) {
        const DefenderFrame& r = DefenderLog[first + i];
        EXPECT_EQ(r.pos_y, DefenderLog[first].pos_y) << "hangs at its height, frame " << i;
        EXPECT_EQ(r.airborne, 1);
        EXPECT_EQ(r.sprite, 80);
    }
    const DefenderFrame& last = DefenderLog[first + 16];
    EXPECT_EQ(last.pending_b, STATE_FALL);
    EXPECT_EQ(last.windows[ACTION_KIND_AIR_COMMAND_NORMAL], 1);
    EXPECT_EQ(last.windows[ACTION_KIND_CROUCH_A], 0);
    EXPECT_EQ(last.windows[ACTION_KIND_MOVE], 0);
    EXPECT_EQ(last.windows[ACTION_KIND_JUMP], 1);
}

// After the attacker's 16-frame freeze its strike is active again while the
// defender is on its last recovery frame.
struct RehitCase {
    const char* name;
    uint32_t extra_flags;
    bool parries_again;
    int recovery_frames;  // frames in the stand parry, all entries
    int hit_at;           // frames from the parry to the hit stun, -1 none
};

class ParryRehit : public ::testing::TestWithParam<RehitCase> {};

TEST_P(ParryRehit, OnlyAnInvulnerabilityIgnoringAttackReachesTheRecovery) {
    const RehitCase& c = GetParam();
    StartDefenceRound(FIGHTER_NAL, FIGHTER_RAN);
    AttackerChanges.rearms = 1;
    AttackerChanges.extra_flags = c.extra_flags;
    ParryTheStrike();
    ASSERT_GT(StepUntil([] { return DefenderIn(STATE_STAND_PARRY); }, 10), 0);
    HarnessRunFights(11);
    if (c.parries_again) {
        HarnessPad[1] = PAD_LEFT;
        HarnessStepFight();
        HarnessPad[1] = 0;
    }
    HarnessRunFights(30);
    EXPECT_EQ(CountFramesIn(STATE_STAND_PARRY), c.recovery_frames);
    int first = FirstFrameIn(STATE_STAND_PARRY);
    int hit = FirstFrameIn(STATE_HIT_STUN);
    EXPECT_EQ(hit < 0 ? -1 : hit - first, c.hit_at);
}

INSTANTIATE_TEST_SUITE_P(Cases, ParryRehit,
                         // A plain strike passes through the recovery and lands on the frame after
                         // it; one that ignores invulnerability lands on the last recovery frame,
                         // unless a parry started meanwhile takes it and the count starts again.
                         ::testing::Values(RehitCase{"plain", 0, false, 17, 18},
                                           RehitCase{"ignores_invuln_unparried", ATTACK_IGNORE_INVULN, false, 17, 17},
                                           RehitCase{"ignores_invuln_parried", ATTACK_IGNORE_INVULN, true, 17 + 17,
                                                     -1}),
                         [](const ::testing::TestParamInfo<RehitCase>& info) { return std::string(info.param.name); });

// Every fighter of the system (ran, pat, zov, tig, dem) has pictures in its states.
TEST(Parry, EveryFighterOfTheSystemHasPictures) {
    EXPECT_EQ(MissingPictures({FIGHTER_RAN, FIGHTER_PAT, FIGHTER_ZOV, FIGHTER_TIG, FIGHTER_DEM},
                              {STATE_STAND_PARRY, STATE_CROUCH_PARRY, STATE_AIR_PARRY}),
              "");
}

}  // namespace
