// Absorb states under mar's (and mak's) id against a nal attacker: the stance
// with its absorb window and counter-hit tail, the impact and recoil on the
// ground and in the air, and the air stance's landings.
#include <gtest/gtest.h>

#include "engine/motion.h"
#include "engine/state_machine.h"
#include "harness/harness.h"
#include "harness/standin_states2.h"
#include "states/effect_spawns.h"

namespace {

// Compares only the current state, whatever its step or variant, so as a StepUntil predicate it
// turns true on the first stepped frame in which that state is entered.
bool DefenderIn(int32_t state) { return F1()->state.current == state; }

// Scans every queued popup entry and returns on the first match, so duplicates count once and an
// empty list gives false.
bool HasPopup(const Fighter* f, int32_t text) {
    for (const PopupText& p : f->popup_messages) {
        if (p.text == text) return true;
    }
    return false;
}

// Counts live effects of kind 3. Tests take it before and after a landing and compare the two, so
// only the difference matters.
int DustCount() { return CountEffects(3); }

// Frames 0 to 56 of the stance carry guard flags 0x83 and no counter window. Frames 57 to 81 have
// the flags cleared and the counter window open. That makes the absorb window 57 frames and the
// open tail 25.
TEST(Absorb, StanceAbsorbsFor57FramesThenIsOpenToCounterHitsUntilFrame82) {
    StartDefenceRound(FIGHTER_NAL, FIGHTER_MAR);
    RequestStateA(STATE_ABSORB_STANCE, F1());
    // The stance has to hand back to STATE_STAND within 100 frames, which leaves room for its 82.
    // Only then is its logged run complete enough to count.
    ASSERT_GT(StepUntil([] { return DefenderIn(STATE_STAND); }, 100), 0);
    ASSERT_EQ(CountFramesIn(STATE_ABSORB_STANCE), 82);
    // first indexes DefenderLog, so first + i walks the stance one logged frame at a time.
    int first = FirstFrameIn(STATE_ABSORB_STANCE);
    for (int i = 0; i < 82; ++i) {
        const DefenderFrame& r = DefenderLog[first + i];
        if (i < 57) {
            EXPECT_EQ(r.guard_flags, 0x83u) << i;
            EXPECT_EQ(r.counter_window, 0) << i;
        } else {
            EXPECT_EQ(r.guard_flags, 0u) << i;
            EXPECT_NE(r.counter_window, 0) << i;
        }
        EXPECT_EQ(r.ground_throw_invuln, 0) << "can be thrown throughout";
        // The A window stays shut on every frame but the last. Frame 81 is checked separately
        // below, where the window opens with STATE_STAND pending.
        if (i < 81) {
            EXPECT_EQ(r.windows[ACTION_KIND_A], 0) << i;
        }
    }
    // The first two frames show pictures 35 and 36. The last frame shows 20, the picture the
    // stance ends on while it queues the stand.
    EXPECT_EQ(DefenderLog[first].sprite, 35);
    EXPECT_EQ(DefenderLog[first + 1].sprite, 36);
    EXPECT_EQ(DefenderLog[first + 81].sprite, 20);
    EXPECT_EQ(DefenderLog[first + 81].pending_a, STATE_STAND);
    EXPECT_EQ(DefenderLog[first + 81].windows[ACTION_KIND_A], 1);
}

// Every absorb fighter's ground stance adds up to 82 frames, 57 of them
// absorbing, whatever its steps.
class AbsorbStanceLength : public ::testing::TestWithParam<int32_t> {};

// Only frames 56 and 57 are probed. The flags must still be set on the last absorbing frame and
// cleared on the first frame after it, wherever each fighter's step table puts its boundaries.
TEST_P(AbsorbStanceLength, EveryAbsorbFighterStands82FramesIn) {
    StartDefenceRound(FIGHTER_NAL, GetParam());
    RequestStateA(STATE_ABSORB_STANCE, F1());
    ASSERT_GT(StepUntil([] { return DefenderIn(STATE_STAND); }, 100), 0);
    ASSERT_EQ(CountFramesIn(STATE_ABSORB_STANCE), 82);
    int first = FirstFrameIn(STATE_ABSORB_STANCE);
    EXPECT_EQ(DefenderLog[first + 56].guard_flags, 0x83u);
    EXPECT_EQ(DefenderLog[first + 57].guard_flags, 0u);
    EXPECT_GE(DefenderLog[first].sprite, 0) << "the fighter has stance pictures";
}

INSTANTIATE_TEST_SUITE_P(MarMikHanMakLitTad, AbsorbStanceLength, ::testing::Values(6, 9, 11, 15, 19, 20));

// Taken out of a guard impact the stance is a guard cancel (text 14);
// taken by the fighter's own command it shows 22.
TEST(Absorb, StancePopupTellsAGuardCancelFromAnOwnCommand) {
    // Each row pairs a starting state with the popup text it must produce. For the STATE_STAND row
    // no state is forced, so the stance is taken from the round's own state, as an own command.
    const int32_t from[][2] = {{STATE_STAND_GUARD_IMPACT, 14}, {STATE_AIR_GUARD_IMPACT, 14}, {STATE_STAND, 22}};
    for (const auto& c : from) {
        StartDefenceRound(FIGHTER_NAL, FIGHTER_MAR);
        if (c[0] != STATE_STAND) SetStateNow(c[0], F1());
        RequestStateA(STATE_ABSORB_STANCE, F1());
        // A single stepped frame after the request is enough for the popup to be queued.
        HarnessStepFight();
        EXPECT_TRUE(HasPopup(F1(), c[1])) << c[0];
        // The other text must be absent, so one stance never shows both texts.
        EXPECT_FALSE(HasPopup(F1(), c[1] == 14 ? 22 : 14)) << c[0];
    }
}

// The strike lands `delay` frames into the stance.
void StrikeIntoTheStance(int delay) {
    RequestStateA(STATE_ABSORB_STANCE, F1());
    HarnessRunFights(delay);
    // The strike is pressed only after the run, so its timing counts from the stance's first
    // frame. Tests pass 10 to land inside the 57 absorbing frames and 60 to land in the tail after
    // them.
    PressStrike();
}

TEST(Absorb, EvenAnUnguardableHitIsAbsorbedThenTheFighterRecoils) {
    StartDefenceRound(FIGHTER_NAL, FIGHTER_MAR);
    // An unguardable strike is still absorbed, so the absorb does not depend on whether the attack
    // can be guarded.
    AttackerChanges.extra_flags = ATTACK_UNGUARDABLE;
    StrikeIntoTheStance(10);
    ASSERT_GT(StepUntil([] { return DefenderIn(STATE_ABSORB_IMPACT); }, 10), 0);
    // The absorb is recorded in F0()'s attack result, and the defender's state shows it
    // separately.
    EXPECT_EQ(F0()->attack.result, HIT_RESULT_ABSORB);
    // Life is sampled once the impact has begun and compared after the stand returns, so neither
    // the impact nor the recoil may take any life.
    uint16_t life = F1()->life;
    ASSERT_GT(StepUntil([] { return DefenderIn(STATE_STAND); }, 100), 0);
    EXPECT_EQ(F1()->life, life);

    // The recoil lasts 26 frames. The five pictures 37 to 41 share those frames through k * 5 /
    // 26: k 0 to 5 show 37, 6 to 10 show 38, 11 to 15 show 39, 16 to 20 show 40, and 21 to 25 show
    // 41.
    ASSERT_EQ(CountFramesIn(STATE_ABSORB_RECOIL), 26);
    int first = FirstFrameIn(STATE_ABSORB_RECOIL);
    const DefenderFrame& slide = DefenderLog[first];
    EXPECT_EQ(slide.motion.mode, MOTION_FRICTION_PUSH);
    EXPECT_EQ(slide.motion.vx, 60);
    EXPECT_EQ(slide.motion.p1, 95);
    EXPECT_EQ(slide.motion.p2, 1);
    const int32_t sprites[5] = {37, 38, 39, 40, 41};
    for (int k = 0; k < 26; ++k) {
        const DefenderFrame& r = DefenderLog[first + k];
        EXPECT_EQ(r.sprite, sprites[k * 5 / 26]) << k;
        // Unlike the stance's tail, the recoil keeps the guard flags set on every one of its
        // frames.
        EXPECT_EQ(r.guard_flags, 0x83u) << k;
    }
    EXPECT_EQ(DefenderLog[first + 25].pending_a, STATE_STAND);
    // The recoil ends at a larger pos_x than it started from, and the test reads that as sliding
    // back.
    EXPECT_GT(DefenderLog[first + 25].pos_x, DefenderLog[first].pos_x) << "slid back";
}

TEST(Absorb, ASecondHitDuringTheRecoilIsAbsorbedAgain) {
    StartDefenceRound(FIGHTER_NAL, FIGHTER_MAR);
    // With rearms set, a second hit reaches the defender while it is still in the recoil.
    AttackerChanges.rearms = 1;
    StrikeIntoTheStance(10);
    ASSERT_GT(StepUntil([] { return DefenderIn(STATE_ABSORB_IMPACT); }, 10), 0);
    ASSERT_GT(StepUntil([] { return DefenderIn(STATE_STAND); }, 200), 0);
    // The second absorb restarts the recoil. Its total therefore lies strictly between one run of
    // 26 frames and two full runs of 52, and the defender never enters hit stun.
    int recoil = CountFramesIn(STATE_ABSORB_RECOIL);
    EXPECT_GT(recoil, 26);
    EXPECT_LT(recoil, 52);
    EXPECT_EQ(FirstFrameIn(STATE_HIT_STUN), -1);
}

TEST(Absorb, AHitAfterTheAbsorbWindowLandsAsACounterHit) {
    StartDefenceRound(FIGHTER_NAL, FIGHTER_MAR);
    // Sixty frames in is past frame 57, where the guard flags clear, so the hit lands in the
    // counter-hit tail.
    StrikeIntoTheStance(60);
    // The wait is for any change of state, not for a named one, so a wrong branch still shows up
    // in the checks below.
    ASSERT_GT(StepUntil([] { return F1()->state.current != STATE_ABSORB_STANCE; }, 20), 0);
    EXPECT_EQ(F1()->state.current, STATE_HIT_STUN);
    EXPECT_EQ(F0()->attack.result, HIT_RESULT_HIT);
    EXPECT_EQ(CountFramesIn(STATE_ABSORB_RECOIL), 0);
}

// As the fighter's own air check does: out of a fall, its motion running.
void EnterAirStance(int16_t height) {
    // Larger heights are nearer the floor. From 7300 the air recoil lands within 26 frames; from
    // 6300 it is still airborne when they end.
    HoldDefenderInAir(height);
    RequestStateA(STATE_AIR_ABSORB_STANCE, F1());
}

// From 7300 the stance lands before its 82 frames are up and carries on through the ground table,
// ending on ground picture 20.
TEST(Absorb, AirStanceLandingEarlyGoesOnOnTheGroundTable) {
    StartDefenceRound(FIGHTER_NAL, FIGHTER_MAR);
    EnterAirStance(7300);
    int dust = DustCount();
    ASSERT_GT(StepUntil([] { return DefenderIn(STATE_STAND); }, 120), 0);
    EXPECT_EQ(CountFramesIn(STATE_AIR_ABSORB_STANCE), 82);
    EXPECT_EQ(DustCount(), dust + 1) << "the landing shows the dust once";
    int first = FirstFrameIn(STATE_AIR_ABSORB_STANCE);
    EXPECT_EQ(DefenderLog[first].sprite, 42) << "air picture";
    // A negative vy is upward here, so the stance opens with a hop.
    EXPECT_EQ(DefenderLog[first].motion.vy, -22) << "a small hop";
    EXPECT_EQ(DefenderLog[first].airborne, 1);
    EXPECT_EQ(DefenderLog[first + 81].airborne, 0);
    EXPECT_EQ(DefenderLog[first + 81].sprite, 20) << "last ground picture";
}

// Keeps the air stance hanging until `until` frames of it have run, then
// drops it onto the floor.
int32_t g_hang_until;
void HangThenDrop(Fighter* f, StateRecord* s) {
    // The hook does nothing outside the air stance, and nothing once frame_locals[1] is 1.
    if (s->current != STATE_AIR_ABSORB_STANCE || s->frame_locals[1] == 1) return;
    // frame_locals[0] counts the stance's frames. Before g_hang_until the motion is set again on
    // every frame to vy -1 under gravity, which keeps the fighter hanging. On exactly that frame
    // vy 100 drops it to the floor.
    if (s->frame_locals[0] < g_hang_until) {
        SetMotion(f, 0, -1, 0, 1, MOTION_GRAVITY);
    } else if (s->frame_locals[0] == g_hang_until) {
        // The drop is set on that single frame only, so later frames keep falling instead of being
        // set back.
        SetMotion(f, 0, 100, 0, 5, MOTION_GRAVITY);
    }
}

struct LandingCase {
    int32_t id;
    int32_t hang;       // frames of the stance before the drop
    int after_landing;  // frames of the stance from the landing on
};

class AbsorbLateLanding : public ::testing::TestWithParam<LandingCase> {};

// landed is the first stance frame logged on the ground. The frames from it to the end must match
// after_landing. The frame just before the landing keeps the 0x83 flags only if the drop came
// before frame 57.
TEST_P(AbsorbLateLanding, PlaysTheLastTwoGroundStepsThenStands) {
    const LandingCase& c = GetParam();
    StartDefenceRound(FIGHTER_NAL, c.id);
    g_hang_until = c.hang;
    DefenderDeclares.after_state = HangThenDrop;
    EnterAirStance(7550);
    // A 400-frame limit covers a hang of 100 plus the ground steps, so a stance stuck in the air
    // fails here.
    ASSERT_GT(StepUntil([] { return DefenderIn(STATE_STAND); }, 400), 0) << "the stance must end";
    int first = FirstFrameIn(STATE_AIR_ABSORB_STANCE);
    int total = CountFramesIn(STATE_AIR_ABSORB_STANCE);
    int landed = -1;
    for (int i = 0; i < total; ++i) {
        if (landed < 0 && DefenderLog[first + i].airborne == 0) landed = i;
    }
    ASSERT_GE(landed, 0);
    EXPECT_EQ(total - landed, c.after_landing);
    // Both hangs listed, 100 and 68, come after frame 57, so every case here expects the flags
    // cleared on the last air frame.
    EXPECT_EQ(DefenderLog[first + landed - 1].guard_flags, c.hang < 57 ? 0x83u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, AbsorbLateLanding,
                         ::testing::Values(LandingCase{FIGHTER_MAR, 100, 20},  // in the hold step: 10 + 10
                                           LandingCase{FIGHTER_HAN, 100, 20},  // 5 + 15
                                           LandingCase{FIGHTER_MAK, 100, 25},  // 5 + 20
                                           LandingCase{FIGHTER_MIK, 100, 20},  // mik, as mar
                                           LandingCase{FIGHTER_LIT, 100, 20},  // lit, as mar
                                           LandingCase{FIGHTER_TAD, 100, 20},  // tad, as han
                                           // mak's last timed air step has no ground step: it lands
                                           // as in the hold step rather than hanging for ever
                                           LandingCase{FIGHTER_MAK, 68, 25}));

// Puts the defender in the air stance at `height` and strikes it there.
void StrikeTheAirStance(int16_t height) {
    HoldDefenderInAir(height);
    // Here the strike is pressed before the stance is requested, whereas the ground helper runs
    // frames in between.
    PressStrike();
    RequestStateA(STATE_AIR_ABSORB_STANCE, F1());
}

// From 7300 the air recoil reaches the floor before its 26 frames are up. It goes straight to
// STATE_STAND with one dust effect, and its last frame has at least 16 of ground-throw
// invulnerability.
TEST(Absorb, AirRecoilReachingTheFloorEndsInStandWithDust) {
    StartDefenceRound(FIGHTER_NAL, FIGHTER_MAR);
    StrikeTheAirStance(7300);
    ASSERT_GT(StepUntil([] { return DefenderIn(STATE_AIR_ABSORB_IMPACT); }, 10), 0);
    int dust = DustCount();
    ASSERT_GT(
        StepUntil([] { return !DefenderIn(STATE_AIR_ABSORB_IMPACT) && !DefenderIn(STATE_AIR_ABSORB_RECOIL); }, 60), 0);
    EXPECT_EQ(F1()->state.current, STATE_STAND) << "stand, not the landing state";
    int n = CountFramesIn(STATE_AIR_ABSORB_RECOIL);
    EXPECT_LT(n, 26);
    EXPECT_EQ(DustCount(), dust + 1);
    int first = FirstFrameIn(STATE_AIR_ABSORB_RECOIL);
    // The air recoil opens with a gravity push of vx 40 and vy -22, against the ground recoil's
    // friction push of 60.
    EXPECT_EQ(DefenderLog[first].motion.mode, MOTION_GRAVITY_PUSH);
    EXPECT_EQ(DefenderLog[first].motion.vx, 40);
    EXPECT_EQ(DefenderLog[first].motion.vy, -22);
    EXPECT_EQ(DefenderLog[first + n - 1].airborne, 0);
    EXPECT_GE(DefenderLog[first + n - 1].ground_throw_invuln, 16);
}

// From 6300 all 26 recoil frames pass in the air. The last one queues STATE_FALL variant 2 through
// the B window, and crouch B stays shut.
TEST(Absorb, AirRecoilStillAirborneAfter26FramesFalls) {
    StartDefenceRound(FIGHTER_NAL, FIGHTER_MAR);
    StrikeTheAirStance(6300);
    ASSERT_GT(StepUntil([] { return DefenderIn(STATE_AIR_ABSORB_IMPACT); }, 10), 0);
    ASSERT_GT(
        StepUntil([] { return !DefenderIn(STATE_AIR_ABSORB_IMPACT) && !DefenderIn(STATE_AIR_ABSORB_RECOIL); }, 60), 0);
    EXPECT_EQ(F1()->state.current, STATE_FALL);
    EXPECT_EQ(F1()->state.variant, 2);
    EXPECT_EQ(CountFramesIn(STATE_AIR_ABSORB_RECOIL), 26);
    const DefenderFrame& last = DefenderLog[FirstFrameIn(STATE_AIR_ABSORB_RECOIL) + 25];
    EXPECT_EQ(last.pending_b, STATE_FALL);
    EXPECT_EQ(last.windows[ACTION_KIND_B], 1);
    EXPECT_EQ(last.windows[ACTION_KIND_CROUCH_B], 0);
    const int32_t sprites[5] = {37, 38, 39, 40, 41};
    // The pictures follow the same k * 5 / 26 mapping onto 37 to 41 as the ground recoil.
    for (int k = 0; k < 26; ++k)
        EXPECT_EQ(DefenderLog[FirstFrameIn(STATE_AIR_ABSORB_RECOIL) + k].sprite, sprites[k * 5 / 26]);
}

}  // namespace

namespace {

// The whole reward of an absorb: a special put in during the impact's hit
// stop starts when it ends, and knows where it came from.
TEST(Absorb, SpecialPutInDuringTheImpactFreezeReplacesTheRecoil) {
    StartDefenceRound(FIGHTER_NAL, FIGHTER_MAR);
    StrikeIntoTheStance(10);
    ASSERT_GT(StepUntil([] { return DefenderIn(STATE_ABSORB_IMPACT); }, 10), 0);
    // The special is put in through WasInAbsorbImpact and must be accepted with 1. After that no
    // recoil frame is logged at all.
    EXPECT_EQ(PutSpecialIntoImpact(WasInAbsorbImpact), 1);
    EXPECT_EQ(CountFramesIn(STATE_ABSORB_RECOIL), 0);
}

}  // namespace
