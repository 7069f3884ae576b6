// Dodge states under hat's (and ray's) id against a nal attacker: the roll
// through the opponent, the back hop, the air dives with their landing and
// repeat rule, and the guard-cancel editions taken out of a guarded hit.
#include <gtest/gtest.h>

#include "engine/state_machine.h"
#include "harness/harness.h"
#include "harness/standin_states2.h"

namespace {

bool DefenderIn(int32_t state) { return F1()->state.current == state; }

// Frames of one run of a state, from its first logged frame.
std::vector<DefenderFrame> RunOf(int32_t state) {
    // Collection starts at the first logged frame of state and stops at the first frame in any
    // other state. Only the first run is returned, and the vector is empty when the state never
    // ran.
    std::vector<DefenderFrame> out;
    int first = FirstFrameIn(state);
    // first >= 0 covers the -1 that FirstFrameIn gives for a state that never ran.
    for (int i = first; first >= 0 && i < (int)DefenderLog.size() && DefenderLog[i].current == state; ++i) {
        out.push_back(DefenderLog[i]);
    }
    return out;
}

// strike_invuln_on_last_step is set for the guard-cancel roll, which stays strike invulnerable
// through step 5 as well.
struct RollCase {
    int32_t state;
    bool strike_invuln_on_last_step;
};

class DodgeRoll : public ::testing::TestWithParam<RollCase> {};

TEST_P(DodgeRoll, RollsThroughTheOpponentFor31Frames) {
    const RollCase& c = GetParam();
    StartDefenceRound(FIGHTER_NAL, FIGHTER_HAT);
    F1()->power = 9000;
    int16_t start = F1()->pos_x;
    int16_t opponent = F0()->pos_x;
    RequestStateA(c.state, F1());
    ASSERT_GT(StepUntil([] { return DefenderIn(STATE_STAND); }, 60), 0);
    std::vector<DefenderFrame> roll = RunOf(c.state);
    ASSERT_EQ(roll.size(), 31u);
    // x drops by exactly 1800, so the roll moves toward lower x and ends beyond the opponent, as
    // the next check asserts.
    EXPECT_EQ(F1()->pos_x, start - 1800) << "180 pixels toward and past the opponent";
    EXPECT_LT(F1()->pos_x, opponent);
    EXPECT_EQ(F0()->pos_x, opponent) << "the opponent was not pushed aside";

    // There are six steps, one picture each. starts holds the first frame of each step, which
    // gives lengths of 3, 5, 5, 5, 5 and 8, 31 frames in all.
    const int32_t sprites[6] = {29, 63, 64, 65, 64, 63};
    const int starts[7] = {0, 3, 8, 13, 18, 23, 31};
    for (int step = 0; step < 6; ++step) {
        for (int i = starts[step]; i < starts[step + 1]; ++i) {
            const DefenderFrame& r = roll[i];
            EXPECT_EQ(r.sprite, sprites[step]) << i;
            EXPECT_EQ(r.draw_layer, 1);
            // The fighter is pushable only on the first and last steps, so on the steps between
            // the two fighters pass through each other.
            EXPECT_EQ(r.pushable, step == 0 || step == 5 ? 1 : 0) << i;
            // Steps 0 to 4 are strike invulnerable for both rolls. Step 5, frames 23 to 30, is
            // invulnerable only for the guard-cancel roll.
            bool strike = step < 5 || c.strike_invuln_on_last_step;
            EXPECT_EQ(r.strike_invuln != 0, strike) << i;
            EXPECT_EQ(r.ground_throw_invuln, 0) << "no immunity to ground throws, frame " << i;
            EXPECT_NE(r.air_throw_invuln, 0) << i;
            EXPECT_EQ(r.guard_flags, 0u);
            // The move window stays shut on frames 0 to 29. Frame 30 is the one that queues the
            // stand.
            if (i < 30) {
                EXPECT_EQ(r.windows[ACTION_KIND_MOVE], 0) << i;
            }
        }
    }
    // Afterimages are on from the first frame and off again by the last.
    EXPECT_EQ(roll[0].after_image_mode, 1);
    EXPECT_EQ(roll[30].after_image_mode, 0);
    EXPECT_EQ(roll[30].pending_a, STATE_STAND);
    // The last frame opens the super window but keeps the system, guard-cancel and power-cancel
    // windows shut.
    EXPECT_EQ(roll[30].windows[ACTION_KIND_SUPER], 1);
    EXPECT_EQ(roll[30].windows[ACTION_KIND_SYSTEM], 0);
    EXPECT_EQ(roll[30].windows[ACTION_KIND_GUARD_CANCEL], 0);
    EXPECT_EQ(roll[30].windows[ACTION_KIND_POWER_CANCEL], 0);
}

INSTANTIATE_TEST_SUITE_P(PlainAndGuardCancel, DodgeRoll,
                         ::testing::Values(RollCase{STATE_DODGE_FORWARD, false},
                                           RollCase{STATE_GUARD_CANCEL_DODGE_FORWARD, true}));

TEST(Dodge, BackHopLandsOnItsLastAirFrameAndShowsTheDustNext) {
    StartDefenceRound(FIGHTER_NAL, FIGHTER_HAT);
    int16_t start = F1()->pos_x;
    RequestStateA(STATE_DODGE_BACK, F1());
    ASSERT_GT(StepUntil([] { return DefenderIn(STATE_STAND); }, 60), 0);
    std::vector<DefenderFrame> hop = RunOf(STATE_DODGE_BACK);
    ASSERT_EQ(hop.size(), 31u);
    EXPECT_EQ(F1()->pos_x, start + 1580) << "158 pixels away from the opponent";
    for (int i = 0; i < 31; ++i) {
        // The hop is airborne on frames 3 to 22, 20 frames in all. It is ground-throw invulnerable
        // exactly then and air-throw invulnerable on the other frames.
        bool air = i >= 3 && i < 23;
        EXPECT_EQ(hop[i].airborne, air ? 1 : 0) << i;
        EXPECT_EQ(hop[i].ground_throw_invuln != 0, air) << i;
        EXPECT_EQ(hop[i].air_throw_invuln != 0, !air) << i;
        EXPECT_EQ(hop[i].strike_invuln != 0, i < 23) << i;
    }
    // Positions are logged before the frame's move: the move of frame 22,
    // the last of step 4, touches down.
    EXPECT_LT(hop[22].pos_y, 7599);
    // 7599 is the floor y. Frame 23 is the first frame logged on it, and the dust spawns at that
    // spot.
    EXPECT_EQ(hop[23].pos_y, 7599);
    EXPECT_TRUE(EffectSpawned(3, hop[23].pos_x, 7599)) << "dust on the first frame of step 5";
}

TEST(Dodge, RaySecondFormShowsTheAlternatePicturesWithTheSameTiming) {
    StartDefenceRound(FIGHTER_NAL, FIGHTER_RAY);
    F1()->fighter_flags[FIGHTER_FLAG_RAY_FORM] = 1;
    RequestStateA(STATE_DODGE_FORWARD, F1());
    ASSERT_GT(StepUntil([] { return DefenderIn(STATE_STAND); }, 60), 0);
    std::vector<DefenderFrame> roll = RunOf(STATE_DODGE_FORWARD);
    ASSERT_EQ(roll.size(), 31u);
    // With the form flag set, the pictures change and the timing does not. Frames 0 to 2 show 164,
    // frame 3 shows 77 with box frame 86, and the last frame shows 79.
    EXPECT_EQ(roll[0].sprite, 164);
    EXPECT_EQ(roll[2].sprite, 164);
    EXPECT_EQ(roll[3].sprite, 77);
    EXPECT_EQ(roll[3].box_frame, 86);
    EXPECT_EQ(roll[30].sprite, 79);
}

// repeats says whether the dive goes round its steps again before landing. roll_speed is checked
// both as the dive's vx and as the ground roll's.
struct AirCase {
    int32_t state;
    int16_t height;
    bool repeats;
    int16_t roll_speed;  // per frame along the ground after touching down, facing left
};

class DodgeAir : public ::testing::TestWithParam<AirCase> {};

TEST_P(DodgeAir, DivesAndRollsOnOrRepeatsUntilItLands) {
    const AirCase& c = GetParam();
    StartDefenceRound(FIGHTER_NAL, FIGHTER_HAT);
    HoldDefenderInAir(c.height);
    RequestStateA(c.state, F1());
    ASSERT_GT(StepUntil([] { return DefenderIn(STATE_STAND); }, 200), 0);
    std::vector<DefenderFrame> dive = RunOf(c.state);
    // The test treats a state as a guard-cancel edition by its number alone. That works only if
    // the plain air dodges are numbered below STATE_GUARD_CANCEL_DODGE_FORWARD.
    bool guard_cancel = c.state >= STATE_GUARD_CANCEL_DODGE_FORWARD;

    EXPECT_EQ(dive[0].motion.vy, -1) << "one frame in place";
    EXPECT_EQ(dive[1].motion.vy, 20) << "the dive starts downward";
    EXPECT_EQ(dive[1].motion.vx, c.roll_speed);
    // landed is the first frame after frame 0 that runs under variant 1, the variant of the ground
    // roll.
    int landed = -1;
    for (size_t i = 1; i < dive.size(); ++i) {
        if (landed < 0 && dive[i].variant == 1) landed = (int)i;
    }
    ASSERT_GT(landed, 0);
    // A dive from 7300 lands on its first pass, before frame 24, and runs exactly 33 frames. A
    // dive from 3000 goes round again, lands after frame 25 and runs longer.
    if (!c.repeats) {
        EXPECT_EQ(dive.size(), 33u);
        EXPECT_LT(landed, 24);
    } else {
        EXPECT_GT(dive.size(), 33u);
        EXPECT_GT(landed, 25);
    }
    for (size_t i = 0; i < dive.size(); ++i) {
        const DefenderFrame& r = dive[i];
        // The loop flag in force is the one the previous frame left.
        bool repeating = i > 0 && dive[i - 1].frame_local0 == 1;
        // The plain dive loses its strike invulnerability once it repeats. The guard-cancel
        // edition keeps it on every frame.
        EXPECT_EQ(r.strike_invuln != 0, guard_cancel || !repeating) << i;
        EXPECT_EQ(r.ground_throw_invuln != 0, r.variant == 0) << i;
        EXPECT_EQ(r.air_throw_invuln != 0, r.variant == 1) << i;
        // Ground frames before step 9 roll with a step motion at the case's roll speed, and none
        // of them is airborne.
        if (r.variant == 1 && r.step != 9) {
            EXPECT_EQ(r.motion.mode, MOTION_STEP) << i;
            EXPECT_EQ(r.motion.vx, c.roll_speed) << i;
            EXPECT_EQ(r.airborne, 0);
        }
    }
    const DefenderFrame& last = dive.back();
    EXPECT_EQ(last.step, 9);
    EXPECT_EQ(last.sprite, 29);
    EXPECT_EQ(last.pushable, 1);
    EXPECT_EQ(last.pending_a, STATE_STAND);
    // dive.size() - 9 is the frame just before the last eight. In the 36-frame dive tested below
    // that is frame 27, the last roll frame before step 9 starts at frame 28.
    EXPECT_EQ(c.repeats, dive[dive.size() - 9].frame_local0 == 1);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(F1()->air_move_flags[k], 0) << "air moves stay spent";
}

// 7300 is close above the floor and 3000 far above it. The forward dives move at -90 per frame and
// the back dive at 79.
INSTANTIATE_TEST_SUITE_P(LowAndHigh, DodgeAir,
                         ::testing::Values(AirCase{STATE_AIR_DODGE_FORWARD, 7300, false, -90},
                                           AirCase{STATE_AIR_DODGE_BACK, 7300, false, 79},
                                           AirCase{STATE_AIR_DODGE_FORWARD, 3000, true, -90},
                                           AirCase{STATE_AIR_GUARD_CANCEL_DODGE_FORWARD, 3000, true, -90}));

TEST(Dodge, BackDiveShowsTheDivePicturesInReverse) {
    StartDefenceRound(FIGHTER_NAL, FIGHTER_HAT);
    HoldDefenderInAir(7300);
    RequestStateA(STATE_AIR_DODGE_BACK, F1());
    ASSERT_GT(StepUntil([] { return DefenderIn(STATE_STAND); }, 100), 0);
    std::vector<DefenderFrame> dive = RunOf(STATE_AIR_DODGE_BACK);
    // The back dive plays the dive pictures from the other end: frame 0 shows 33, step 1 shows
    // 109, and frame 4 shows 108.
    EXPECT_EQ(dive[0].sprite, 33);
    EXPECT_EQ(dive[1].sprite, 109) << "step 1 shows step 8's picture";
    EXPECT_EQ(dive[4].sprite, 108);
}

// A guarded strike opens the guard-cancel window for one frame; D with back
// held then starts the guard-cancel back hop.
TEST(Dodge, GuardCancelHopPaysFreezesBothFightersAndIsStrikeInvulnerable) {
    StartDefenceRound(FIGHTER_NAL, FIGHTER_HAT);
    // The defender guards, so the strike ends in a stand guard impact, and that is where the
    // guard-cancel window opens.
    DefenderDeclares.guards = true;
    F1()->power = 500;
    PressStrike();
    HarnessPad[1] = PAD_RIGHT;  // back: guard
    ASSERT_GT(StepUntil([] { return DefenderIn(STATE_STAND_GUARD_IMPACT); }, 10), 0);
    // D is added for a single stepped frame and then dropped again, which fits the one-frame
    // window.
    HarnessPad[1] = PAD_RIGHT | PAD_D;
    HarnessStepFight();
    HarnessPad[1] = PAD_RIGHT;
    EXPECT_EQ(F1()->state.pending_a, STATE_GUARD_CANCEL_DODGE_BACK);
    F1()->power = 500;  // exactly the price (the guard itself added some)
    ASSERT_GT(StepUntil([] { return DefenderIn(STATE_GUARD_CANCEL_DODGE_BACK); }, 40), 0);
    // Power falls from 500 to 0 on the hop's first frame, so the hop costs exactly 500.
    EXPECT_EQ(F1()->power, 0) << "paid on its first frame";
    // Text 13 is accepted in either of the first two popup slots.
    EXPECT_EQ(F1()->popup_messages[0].text == 13 || F1()->popup_messages[1].text == 13, true);
    EXPECT_TRUE(EffectSpawned(39, F1()->pos_x, (int16_t)(F1()->pos_y - 500)));

    // F0()'s step frame and the log length are taken before the eight frames. Both unchanged
    // afterwards shows that neither fighter advanced while frozen.
    int32_t attacker_frame = F0()->state.step_frame;
    size_t logged = DefenderLog.size();
    for (int i = 0; i < 8; ++i) {
        HarnessStepFight();
        EXPECT_NE(F1()->freeze, 0) << i;
        EXPECT_NE(F0()->freeze, 0) << i;
    }
    EXPECT_EQ(DefenderLog.size(), logged) << "nothing of the hop ran during the freeze";
    EXPECT_EQ(F0()->state.step_frame, attacker_frame);
    HarnessPad[1] = 0;
    ASSERT_GT(StepUntil([] { return DefenderIn(STATE_STAND); }, 60), 0);
    std::vector<DefenderFrame> hop = RunOf(STATE_GUARD_CANCEL_DODGE_BACK);
    ASSERT_EQ(hop.size(), 31u);
    // The guard-cancel hop is strike invulnerable on all 31 frames, including the landing frames
    // the plain hop leaves open.
    for (const DefenderFrame& r : hop) EXPECT_NE(r.strike_invuln, 0);
}

}  // namespace

namespace {

// Out of an air guard the guard cancel is the dive, paid and frozen the same way.
TEST(Dodge, AirGuardCancelDiveTakenOutOfAnAirGuard) {
    StartDefenceRound(FIGHTER_NAL, FIGHTER_HAT);
    DefenderDeclares.guards = true;
    // ATTACK_GUARD_AIR lets the strike be guarded in the air, so the defender reaches the air
    // guard impact.
    AttackerChanges.extra_flags = ATTACK_GUARD_AIR;
    HoldDefenderInAir(7300);
    F1()->power = 500;
    PressStrike();
    HarnessPad[1] = PAD_RIGHT;
    ASSERT_GT(StepUntil([] { return DefenderIn(STATE_AIR_GUARD_IMPACT); }, 10), 0);
    HarnessPad[1] = PAD_LEFT | PAD_D;  // forward
    HarnessStepFight();
    HarnessPad[1] = 0;
    EXPECT_EQ(F1()->state.pending_a, STATE_AIR_GUARD_CANCEL_DODGE_FORWARD);
    F1()->power = 500;  // exactly the price (the guard itself added some)
    ASSERT_GT(StepUntil([] { return DefenderIn(STATE_STAND); }, 80), 0);
    std::vector<DefenderFrame> dive = RunOf(STATE_AIR_GUARD_CANCEL_DODGE_FORWARD);
    ASSERT_EQ(dive.size(), 33u) << "a low dive lands in its first pass";
    // Power left at 0 shows the dive took exactly 500, the same as the hop on the ground.
    EXPECT_EQ(F1()->power, 0);
    for (const DefenderFrame& r : dive) EXPECT_NE(r.strike_invuln, 0);
    EXPECT_EQ(dive[1].motion.vx, -90) << "forward, toward the attacker on the left";
    for (int k = 0; k < 4; ++k) EXPECT_EQ(F1()->air_move_flags[k], 0);
}

}  // namespace

namespace {

// 1900 above the floor the dive touches down in the move of the last frame of
// step 8: still airborne at the end of that step, it goes back to step 1 with
// the loop flag set, rolls for that step's 3 frames and then lands in step 9.
TEST(Dodge, AirDodgeTouchingDownOnTheLastDiveFrameRollsOneStepMore) {
    StartDefenceRound(FIGHTER_NAL, FIGHTER_HAT);
    // 7599 - 1900 puts the fighter 1900 above the floor y that the back hop lands on.
    HoldDefenderInAir(7599 - 1900);
    RequestStateA(STATE_AIR_DODGE_FORWARD, F1());
    ASSERT_GT(StepUntil([] { return DefenderIn(STATE_STAND); }, 100), 0);
    std::vector<DefenderFrame> dive = RunOf(STATE_AIR_DODGE_FORWARD);
    // The 36 frames are the 24 of the first pass, then frame 24 still airborne back in step 1,
    // then frames 25 to 27 rolling on the ground, then step 9 from frame 28 to frame 35.
    ASSERT_EQ(dive.size(), 36u);
    EXPECT_EQ(dive[24].variant, 0);
    EXPECT_EQ(dive[24].step, 1) << "back to step 1 after step 8";
    EXPECT_EQ(dive[24].frame_local0, 1);
    for (int i = 25; i < 28; ++i) {
        EXPECT_EQ(dive[i].variant, 1) << i;
        EXPECT_EQ(dive[i].motion.mode, MOTION_STEP) << i;
        EXPECT_EQ(dive[i].strike_invuln, 0) << "the plain dive is open from the repeat on, frame " << i;
    }
    EXPECT_EQ(dive[28].step, 9);
}

// Every fighter of the system (hat, ray, sat) has pictures in its states.
TEST(Dodge, EveryFighterOfTheSystemHasPictures) {
    // The result is compared with an empty string, so any text MissingPictures returns is printed
    // as the failure.
    EXPECT_EQ(MissingPictures({FIGHTER_HAT, FIGHTER_RAY, FIGHTER_SAT},
                              {STATE_DODGE_FORWARD, STATE_DODGE_BACK, STATE_AIR_DODGE_FORWARD, STATE_AIR_DODGE_BACK}),
              "");
}

}  // namespace
