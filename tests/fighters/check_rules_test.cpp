// Action checks that several fighters build alike from the kit, called
// directly: one table per behaviour, each row naming the fighters it holds
// for. What only one fighter does stays in that fighter's own checks test.

#include "engine/gauges.h"
#include "engine/objects.h"
#include "fighters/check_fixture.h"
#include "fighters/dem/dem.h"
#include "fighters/esc/esc_states.h"
#include "fighters/fan/fan.h"
#include "fighters/han/han.h"
#include "fighters/hat/hat.h"
#include "fighters/kit/basic.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/lit/lit.h"
#include "fighters/mak/mak.h"
#include "fighters/mar/mar.h"
#include "fighters/men/men.h"
#include "fighters/mik/mik.h"
#include "fighters/nal/nal.h"
#include "fighters/pat/pat.h"
#include "fighters/ran/ran.h"
#include "fighters/roster.h"
#include "fighters/sat/sat.h"
#include "fighters/see/see.h"
#include "fighters/shi/shi.h"
#include "fighters/tad/tad.h"
#include "fighters/tig/tig.h"
#include "fighters/zov/zov.h"

namespace {

using namespace check_test;

// The fighter's own check of action kind 0.
Check MoveCheckOf(int32_t fighter) {
    // Maps a fighter id to the kind-0 check that the movement table calls directly, not through
    // the fight's dispatch; fighters absent from this switch get nullptr, and every row of
    // MoveRules names only fighters that appear here.
    switch (fighter) {
    case FIGHTER_RAN: return ran_CheckMove;
    case FIGHTER_ZOV: return zov_CheckMove;
    case FIGHTER_PAT: return pat_CheckMove;
    case FIGHTER_SEE: return see_CheckMove;
    case FIGHTER_TIG: return tig_CheckMove;
    case FIGHTER_HAN: return han_CheckMove;
    // For these fighters the kind-0 check offered is their ground move function; the table holds
    // them to the same rows as the fighters whose function is a plain move check.
    case FIGHTER_TAD: return tad_CheckGroundMove;
    case FIGHTER_MAK: return mak_CheckGroundMove;
    case FIGHTER_MAR: return mar_CheckMove;
    case FIGHTER_MEN: return men_CheckMove;
    case FIGHTER_SAT: return sat_CheckMove;
    case FIGHTER_HAT: return hat_CheckMove;
    case FIGHTER_MIK: return mik_CheckMove;
    case FIGHTER_LIT: return lit_CheckGroundMove;
    case FIGHTER_DEM: return dem_CheckGroundMove;
    case FIGHTER_FAN: return fan_CheckMove;
    case FIGHTER_NAL: return nal_CheckGroundMove;
    case FIGHTER_ESC: return esc_CheckGroundMove;
    // Shi and Ray are among the fighters that end up here, so neither appears in any row of the
    // movement table.
    default: return nullptr;
    }
}

// The fighter's own check of action kind 16.
Check PowerUpCheckOf(int32_t fighter) {
    // Only the eleven fighters listed have a power-up check here, and each of them is named by at
    // least one row of the power-up table; any other fighter gets nullptr.
    switch (fighter) {
    case FIGHTER_ZOV: return zov_CheckPowerUp;
    case FIGHTER_SEE: return see_CheckPowerUp;
    case FIGHTER_MAK: return mak_CheckPowerUp;
    case FIGHTER_MAR: return mar_CheckPowerUp;
    case FIGHTER_MEN: return men_CheckPowerUp;
    case FIGHTER_SAT: return sat_CheckPowerUp;
    case FIGHTER_FAN: return fan_CheckPowerUp;
    case FIGHTER_LIT: return lit_CheckPowerUp;
    case FIGHTER_SHI: return shi_CheckPowerUp;
    case FIGHTER_HAT: return hat_CheckPowerUp;
    case FIGHTER_MIK: return mik_CheckPowerUp;
    default: return nullptr;
    }
}

// The fighter's own check of action kind 1.
Check JumpCheckOf(int32_t fighter) {
    // Only Han, Tad and Mar have a jump check offered here, which is why every row of the air
    // table names some of these three and no other fighter.
    switch (fighter) {
    case FIGHTER_HAN: return han_CheckJump;
    case FIGHTER_TAD: return tad_CheckJump;
    case FIGHTER_MAR: return mar_CheckJump;
    default: return nullptr;
    }
}

// The fixture is built as Ran, but every row calls As, which reruns SetUp with the row's fighter
// on both sides, so the constructor's fighter only shapes the setup gtest runs before the body.
class FighterChecks : public CheckFight {
protected:
    FighterChecks() : CheckFight(FIGHTER_RAN) {}
};

// ---- movement (kind 0) ----

TEST_F(FighterChecks, MoveRules) {
    // One movement case: the fighters it holds for, side 0's state and lines, at most one ready
    // command, the threat and facing, and how long ago the round was decided.
    struct Case {
        uint32_t fighters;
        const char* what;
        int32_t current;
        uint32_t held;     // exactly these lines; a released stick is NEUTRAL
        uint32_t pressed;
        int command;  // ready command, -1 none
        // When true, Threatened sets the opponent's attack flags to the standing and crouching
        // guard flags; when false, SetUp's ATTACK_FLAGS_NONE stays, which reads as no threat.
        bool threat;
        bool facing_away;
        Expect expect;
        // A row that leaves this out runs with the round undecided; the loop turns this one value
        // into both Battle.decision_frames and Battle.round_result.
        uint16_t decided = DECISION_NOT_YET;  // frames since the round was decided
    };
    // Worked example from the first two rows: Ran, holding forward with the dash command ready,
    // gets STATE_WIN with S when the round was decided 301 frames ago, yet at 300 frames with no
    // command the same stick walks forward with M. So the win pose needs more than 300 frames and
    // then comes before the dash. Rows with the same description but other fighters can expect
    // different results, as the back dash while back dashing does for Ran and for Zov.
    const Case cases[] = {
        {RAN | ZOV | PAT | SEE | TIG | HAT, "decided 301 frames ago", STATE_STAND, FWD, 0, 0, false, false, {STATE_WIN, 0, S}, 301},
        {RAN | ZOV | PAT | SEE | TIG | HAN | TAD, "decided 300 frames ago", STATE_STAND, FWD, 0, -1, false, false, {STATE_WALK_FORWARD, 0, M}, 300},
        {RAN | PAT | HAN | TAD | MAR | MEN, "dash command", STATE_STAND, FWD, 0, 0, false, false, {STATE_DASH, 0, S}},
        {RAN | ZOV | PAT | TIG | HAN | TAD | MAR | MEN | DEM, "dash command while dashing", STATE_DASH, FWD, 0, 0, false, false, NOTHING},
        {RAN | ZOV | SEE | MEN, "back dash command", STATE_WALK_BACK, BACK, 0, 5, false, false, {STATE_BACK_DASH, 0, S}},
        {RAN | PAT | SEE, "back dash command while back dashing", STATE_BACK_DASH, NEUTRAL, 0, 5, false, false, NOTHING},
        {RAN | PAT | SEE | TIG | HAN | TAD | MAK | MAR | MEN | SAT | NAL, "down in a dash", STATE_DASH, DOWN, 0, -1, false, false, {STATE_DASH_STOP, 0, M}},
        {RAN | ZOV | PAT | TIG | HAN | TAD | MAK | MAR | SAT, "down-back under threat", STATE_STAND, DOWN | BACK, 0, -1, true, false, {STATE_CROUCH_GUARD, 0, M}},
        {RAN | ZOV | TIG | HAN | TAD | MAK | MAR | SAT, "down-back under threat, guarding", STATE_CROUCH_GUARD, DOWN | BACK, 0, -1, true, false, NOTHING},
        {RAN | MAK | MAR, "down standing", STATE_STAND, DOWN, 0, -1, false, false, {STATE_CROUCH_DOWN, 0, M}},
        {RAN | SEE | HAN | TAD | MAK | MAR, "down crouching, facing away", STATE_CROUCH, DOWN, 0, -1, false, true, {STATE_CROUCH_TURN, 0, M}},
        {RAN | HAN | MAK, "down crouching", STATE_CROUCH, DOWN, 0, -1, false, false, NOTHING},
        {RAN | HAN | TAD | MAK, "forward", STATE_STAND, FWD, 0, -1, false, false, {STATE_WALK_FORWARD, 0, M}},
        {RAN | MAR, "forward walking", STATE_WALK_FORWARD, FWD, 0, -1, false, false, NOTHING},
        {RAN | HAN | TAD | MAK | MEN | SAT, "forward dashing", STATE_DASH, FWD, 0, -1, false, false, NOTHING},
        {RAN | TIG | HAN | TAD | MAK | MAR | DEM | ESC, "back dashing, facing away", STATE_DASH, BACK, 0, -1, false, true, NOTHING},
        {RAN | SEE | HAN | TAD | MAK | MAR | SAT, "back under threat", STATE_STAND, BACK, 0, -1, true, false, {STATE_STAND_GUARD, 0, M}},
        {RAN | MAK | MAR | SAT, "back", STATE_STAND, BACK, 0, -1, false, false, {STATE_WALK_BACK, 0, M}},
        {RAN, "back walking back", STATE_WALK_BACK, BACK, 0, -1, false, false, NOTHING},
        {RAN | ZOV | TIG | HAN | TAD | MAK | SAT, "released in a dash", STATE_DASH, NEUTRAL, 0, -1, false, false, {STATE_DASH_STOP, 0, M}},
        {RAN | PAT | TIG | HAN | TAD | MAK | MAR | SAT, "released crouching", STATE_CROUCH, NEUTRAL, 0, -1, false, false, {STATE_STAND_UP, 0, M}},
        {RAN | MAK, "released walking", STATE_WALK_FORWARD, NEUTRAL, 0, -1, false, false, {STATE_STAND, 0, M}},
        {RAN | ZOV | PAT | SEE | TIG | HAN | TAD | MAK | MAR | FAN, "standing, facing away", STATE_STAND, NEUTRAL, 0, -1, false, true, {STATE_TURN, 0, M}},
        {RAN | ZOV | PAT | TIG | HAN | TAD | MAK | MAR | FAN, "turning, facing away", STATE_TURN, NEUTRAL, 0, -1, false, true, NOTHING},
        {RAN | PAT | SEE | MAK | MAR, "landing", STATE_LAND, NEUTRAL, 0, -1, false, false, NOTHING},
        {RAN, "standing up", STATE_STAND_UP, NEUTRAL, 0, -1, false, false, NOTHING},
        {ZOV | TIG, "back dash command while back dashing", STATE_BACK_DASH, NEUTRAL, 0, 5, false, false, {STATE_BACK_DASH, 0, S}},
        {ZOV | PAT | SAT, "down-back without a threat", STATE_STAND, DOWN | BACK, 0, -1, false, false, {STATE_CROUCH_DOWN, 0, M}},
        {PAT, "down-back crouched, no threat", STATE_CROUCH, DOWN | BACK, 0, -1, false, false, NOTHING},
        {PAT, "down-back crouched facing away", STATE_CROUCH, DOWN | BACK, 0, -1, false, true, {STATE_CROUCH_TURN, 0, M}},
        {PAT, "back under threat", STATE_WALK_BACK, BACK, 0, -1, true, false, {STATE_STAND_GUARD, 0, M}},
        {SEE, "turning, neutral", STATE_TURN, NEUTRAL, 0, -1, false, false, {STATE_STAND, 0, M}},
        {SEE, "turning, neutral, facing away", STATE_TURN, NEUTRAL, 0, -1, false, true, {STATE_STAND, 0, M}},
        {SEE, "turning, forward", STATE_TURN, FWD, 0, -1, false, false, {STATE_WALK_FORWARD, 0, M}},
        {SEE, "crouch turn, neutral", STATE_CROUCH_TURN, NEUTRAL, 0, -1, false, false, NOTHING},
        {SEE, "crouch turn, down", STATE_CROUCH_TURN, DOWN, 0, -1, false, false, NOTHING},
        {SEE, "dash, back, crossed up", STATE_DASH, BACK, 0, -1, true, true, NOTHING},
        {TIG, "down-back in a dash, under threat", STATE_DASH, DOWN | BACK, 0, -1, true, false, {STATE_DASH_STOP, 0, M}},
        {TIG | HAN | TAD | MAK | DEM | ESC, "back in a dash, facing the opponent", STATE_DASH, BACK, 0, -1, false, false, {STATE_WALK_BACK, 0, M}},
        {TIG, "back under threat, guarding", STATE_STAND_GUARD, BACK, 0, -1, true, false, NOTHING},
        {TIG, "landing, facing away", STATE_LAND, NEUTRAL, 0, -1, false, true, NOTHING},
        {HAN | TAD, "back dash, even from the back dash", STATE_BACK_DASH, BACK, 0, 5, false, false, {STATE_BACK_DASH, 0, S}},
        {HAN | TAD, "absorb stance before crouching", STATE_STAND, DOWN | BACK, 0, 23, false, false, {STATE_ABSORB_STANCE, 0, M}},
        {HAN | TAD, "down in a back dash crouches", STATE_BACK_DASH, DOWN, 0, -1, false, false, {STATE_CROUCH_DOWN, 0, M}},
        {HAN | TAD | SAT, "released in a back dash", STATE_BACK_DASH, NEUTRAL, 0, -1, false, false, {STATE_STAND, 0, M}},
        {MAK, "dash", STATE_STAND, NEUTRAL, 0, 0, false, false, {STATE_DASH, 0, S}},
        {MAK | NAL, "dash command while dashing, down held", STATE_DASH, DOWN, 0, 0, false, false, NOTHING},
        {MAK, "back dash", STATE_STAND, NEUTRAL, 0, 5, false, false, {STATE_BACK_DASH, 0, S}},
        {MAK, "back dash command while back dashing", STATE_BACK_DASH, DOWN, 0, 5, false, false, NOTHING},
        {MAK, "absorb stance over a direction", STATE_CROUCH, DOWN | BACK, 0, 23, true, false, {STATE_ABSORB_STANCE, 0, M}},
        {MAK, "absorb stance from the stance", STATE_ABSORB_STANCE, NEUTRAL, 0, 23, false, false, {STATE_ABSORB_STANCE, 0, M}},
        {MAK | MAR | SAT, "down in a back dash", STATE_BACK_DASH, DOWN, 0, -1, false, false, {STATE_DASH_STOP, 0, M}},
        {MAK | MAR, "forward in a back dash facing away", STATE_BACK_DASH, FWD, 0, -1, false, true, NOTHING},
        {MAK | MAR, "back in a back dash", STATE_BACK_DASH, BACK, 0, -1, false, false, NOTHING},
        {MAR | MEN | DEM, "back dash command while back dashing", STATE_BACK_DASH, BACK, 0, 5, false, false, NOTHING},
        {MAR, "absorb stance", STATE_STAND, BACK, 0, 23, false, false, {STATE_ABSORB_STANCE, 0, M}},
        {MAR, "absorb stance again from the stance", STATE_ABSORB_STANCE, BACK, 0, 23, false, false, {STATE_ABSORB_STANCE, 0, M}},
        {MAR, "forward in a back dash facing the opponent", STATE_BACK_DASH, FWD, 0, -1, false, false, {STATE_WALK_FORWARD, 0, M}},
        {MAR, "released in a back dash", STATE_BACK_DASH, NEUTRAL, 0, -1, false, false, {STATE_DASH_STOP, 0, M}},
        {HAN | TAD, "decided 301 frames ago, forward held", STATE_STAND, FWD, 0, -1, false, false, {STATE_WIN, 0, S}, 301},
        {MAK, "decided 300 frames ago, released", STATE_STAND, NEUTRAL, 0, -1, false, false, NOTHING, 300},
        {MAK, "decided 301 frames ago, released", STATE_STAND, NEUTRAL, 0, -1, false, false, {STATE_WIN, 0, S}, 301},
        {MAK, "undecided, released", STATE_STAND, NEUTRAL, 0, -1, false, false, NOTHING},
        {MEN, "300 frames after the decision", STATE_STAND, 0, 0, -1, false, false, NOTHING, 300},
        {MEN, "301 frames after the decision", STATE_STAND, 0, 0, -1, false, false, {STATE_WIN, 0, S}, 301},
        {MEN, "undecided", STATE_WALK_FORWARD, 0, 0, -1, false, false, {STATE_STAND, 0, M}},
        {MEN, "neutral in the dash", STATE_DASH, 0, 0, -1, false, false, {STATE_DASH_STOP, 0, M}},
        {MEN, "neutral in the crouch", STATE_CROUCH, 0, 0, -1, false, false, {STATE_STAND_UP, 0, M}},
        {SAT, "D with forward", STATE_STAND, FWD, D, -1, false, false, {STATE_DODGE_FORWARD, 0, M}},
        {SAT, "D with back", STATE_STAND, BACK, D, -1, false, false, {STATE_DODGE_BACK, 0, M}},
        {SAT, "D with down-forward", STATE_CROUCH, DOWN | FWD, D, -1, false, false, {STATE_DODGE_FORWARD, 0, M}},
        {SAT, "D alone is the heal's", STATE_WALK_FORWARD, NEUTRAL, D, -1, false, false, NOTHING},
        {SAT, "D with down only", STATE_STAND, DOWN, D, -1, false, false, NOTHING},
        {SAT, "dash command while dashing, down-forward and D", STATE_DASH, DOWN | FWD, D, 0, false, false, NOTHING},
        {SAT, "dash command standing, down-forward and D", STATE_STAND, DOWN | FWD, D, 0, false, false, {STATE_DASH, 0, S}},
        {SAT, "back dash command while back-dashing, down-forward and D", STATE_BACK_DASH, DOWN | FWD, D, 5, false, false, NOTHING},
        {SAT, "back dash command standing, down-forward and D", STATE_STAND, DOWN | FWD, D, 5, false, false, {STATE_BACK_DASH, 0, S}},
        {SAT, "decided 301 frames ago, D pressed", STATE_STAND, FWD, D, -1, false, false, {STATE_WIN, 0, S}, 301},
        {SAT, "decided 300 frames ago, D pressed", STATE_STAND, FWD, D, -1, false, false, {STATE_DODGE_FORWARD, 0, M}, 300},
        {FAN, "released crouching, facing away", STATE_CROUCH, NEUTRAL, 0, -1, false, true, {STATE_STAND_UP, 0, M}},
        // mik and lit: the win pose before any command, and only after 300 frames
        {MIK, "decided 300 frames ago, the absorb command ready", STATE_STAND, FWD, 0, 23, false, false, {STATE_ABSORB_STANCE, 0, M}, 300},
        {MIK, "decided 301 frames ago, the absorb command ready", STATE_STAND, FWD, 0, 23, false, false, {STATE_WIN, 0, S}, 301},
        {MIK, "undecided, the absorb command ready", STATE_STAND, FWD, 0, 23, false, false, {STATE_ABSORB_STANCE, 0, M}},
        {LIT, "decided 300 frames ago, the dash command ready", STATE_STAND, 0, 0, 0, false, false, {STATE_DASH, 0, S}, 300},
        {LIT, "decided 301 frames ago, the dash command ready", STATE_STAND, 0, 0, 0, false, false, {STATE_WIN, 0, S}, 301},
        {LIT, "undecided, the dash command ready", STATE_STAND, 0, 0, 0, false, false, {STATE_DASH, 0, S}},
        // mik: the absorb command from any ground move state
        {MIK, "absorb command standing", STATE_STAND, DOWN | BACK, D, 23, false, false, {STATE_ABSORB_STANCE, 0, M}},
        {MIK, "absorb command walking", STATE_WALK_FORWARD, DOWN | BACK, D, 23, false, false, {STATE_ABSORB_STANCE, 0, M}},
        {MIK, "absorb command crouching", STATE_CROUCH, DOWN | BACK, D, 23, false, false, {STATE_ABSORB_STANCE, 0, M}},
        {MIK, "absorb command dashing", STATE_DASH, DOWN | BACK, D, 23, false, false, {STATE_ABSORB_STANCE, 0, M}},
        {MIK, "absorb command landing", STATE_LAND, DOWN | BACK, D, 23, false, false, {STATE_ABSORB_STANCE, 0, M}},
        // hat, in the order its rules are tried
        // 2., 3. dashes; a dash command in the dash gives nothing at all
        {HAT, "dash command", STATE_STAND, NEUTRAL, 0, 0, false, false, {STATE_DASH, 0, S}},
        {HAT, "dash command while dashing, no direction", STATE_DASH, NEUTRAL, 0, 0, false, false, NOTHING},
        {HAT, "dash command while dashing, down", STATE_DASH, DOWN, 0, 0, false, false, NOTHING},
        {HAT, "back dash command", STATE_WALK_BACK, BACK, 0, 5, false, false, {STATE_BACK_DASH, 0, S}},
        {HAT, "back dash command while back dashing", STATE_BACK_DASH, NEUTRAL, 0, 5, false, false, NOTHING},
        // 4. dodges: D with a direction, forward first
        {HAT, "D forward", STATE_STAND, FWD, D, -1, false, false, {STATE_DODGE_FORWARD, 0, M}},
        {HAT, "D down-forward", STATE_STAND, DOWN | FWD, D, -1, false, false, {STATE_DODGE_FORWARD, 0, M}},
        {HAT, "D back", STATE_WALK_BACK, BACK, D, -1, false, false, {STATE_DODGE_BACK, 0, M}},
        {HAT, "D alone", STATE_WALK_FORWARD, NEUTRAL, D, -1, false, false, NOTHING},
        {HAT, "D down", STATE_STAND, DOWN, D, -1, false, false, NOTHING},
        // 5. down
        {HAT, "down in the back dash", STATE_BACK_DASH, DOWN, 0, -1, false, false, {STATE_DASH_STOP, 0, M}},
        {HAT, "down-back under threat", STATE_STAND, DOWN | BACK, 0, -1, true, false, {STATE_CROUCH_GUARD, 0, M}},
        {HAT, "down-back under threat, guarding", STATE_CROUCH_GUARD, DOWN | BACK, 0, -1, true, false, NOTHING},
        {HAT, "down-back, no threat", STATE_STAND, DOWN | BACK, 0, -1, false, false, {STATE_CROUCH_DOWN, 0, M}},
        {HAT, "down-back, no threat, crouching", STATE_CROUCH, DOWN | BACK, 0, -1, false, false, NOTHING},
        {HAT, "down crouching, facing away", STATE_CROUCH, DOWN, 0, -1, false, true, {STATE_CROUCH_TURN, 0, M}},
        // 6. forward
        {HAT, "forward", STATE_STAND, FWD, 0, -1, false, false, {STATE_WALK_FORWARD, 0, M}},
        {HAT, "forward dashing", STATE_DASH, FWD, 0, -1, false, false, NOTHING},
        {HAT, "forward back dashing, facing away", STATE_BACK_DASH, FWD, 0, -1, false, true, NOTHING},
        {HAT, "forward back dashing", STATE_BACK_DASH, FWD, 0, -1, false, false, {STATE_WALK_FORWARD, 0, M}},
        // 7. back
        {HAT, "back back dashing", STATE_BACK_DASH, BACK, 0, -1, false, false, NOTHING},
        {HAT, "back dashing, facing away", STATE_DASH, BACK, 0, -1, false, true, NOTHING},
        {HAT, "back under threat", STATE_STAND, BACK, 0, -1, true, false, {STATE_STAND_GUARD, 0, M}},
        {HAT, "back", STATE_STAND, BACK, 0, -1, false, false, {STATE_WALK_BACK, 0, M}},
        // 8. no direction
        {HAT, "standing, facing the opponent", STATE_STAND, NEUTRAL, 0, -1, false, false, NOTHING},
        {HAT, "standing, facing away", STATE_STAND, NEUTRAL, 0, -1, false, true, {STATE_TURN, 0, M}},
        {HAT, "landing, facing away", STATE_LAND, NEUTRAL, 0, -1, false, true, NOTHING},
        {HAT, "released in the back dash", STATE_BACK_DASH, NEUTRAL, 0, -1, false, false, {STATE_DASH_STOP, 0, M}},
        {HAT, "released crouching", STATE_CROUCH, NEUTRAL, 0, -1, false, false, {STATE_STAND_UP, 0, M}},
        {HAT, "released walking", STATE_WALK_BACK, NEUTRAL, 0, -1, false, false, {STATE_STAND, 0, M}},
    };
    // Each case runs once for each fighter of its set, and As resets side 0 before anything of the
    // case is applied, so nothing set for an earlier case or fighter carries over.
    for (const Case& c : cases) {
        ForEachFighter(c.fighters, [&](int32_t fighter) {
            As(fighter);
            f->state.current = c.current;
            Inputs(c.held, c.pressed);
            // Readiness 5 marks the command as entered; per the rows' descriptions, command 0 is
            // the dash, 5 the back dash and 23 the absorb command.
            if (c.command >= 0) f->commands[c.command].ready = 5;
            if (c.threat) Threatened();
            if (c.facing_away) FaceAway();
            // Battle is global state that the check reads, so the decision age is written on every
            // run instead of being left over from the last case.
            Battle.decision_frames = c.decided;
            // A decided round reads as round_result 0 and an undecided one as ROUND_UNDECIDED;
            // setting both from one field keeps them in agreement, whichever one the check reads.
            Battle.round_result = c.decided == DECISION_NOT_YET ? ROUND_UNDECIDED : 0;
            // Offer zeroes the result before the call, so an expected NOTHING means the check
            // wrote no field at all.
            ExpectResult(Offer(MoveCheckOf(fighter), f), c.expect, c.what);
            // The reset is asserted only when the absorb stance was actually entered; Mik's
            // 301-frame row with command 23 ready expects STATE_WIN, so its readiness is not
            // checked there.
            if (c.command == 23 && c.expect.a == STATE_ABSORB_STANCE) {
                EXPECT_EQ(f->commands[23].ready, 0) << c.what << ": the command's group is reset";
            }
        });
    }
    // Battle outlives this test, so its decision age goes back to not-yet for the tests that run
    // after it.
    Battle.decision_frames = DECISION_NOT_YET;
}

// ---- jump (kind 1) ----

TEST_F(FighterChecks, AirRulesByCommandStateAndHeight) {
    // One air case: side 0 is put in `current` at height y with every air move of a jump, then
    // given the command, lines, facing and threat before the jump check runs.
    struct Case {
        uint32_t fighters;
        const char* what;
        int32_t current;
        int command;  // -1 none
        uint32_t held;
        uint32_t pressed;
        // Height decides several rows: the dash, the absorb and the air jump fill at 6959 but not
        // at 6960, while the air guard rows still fill at 7000.
        int16_t y;
        bool facing_away;
        bool threat;
        Expect expect;
    };
    // Worked example of the height rule: Tad with the dash command ready at 6960 gets no dash, so
    // the later rules run; holding back under threat, it fills {0, STATE_AIR_GUARD, V}, writing
    // only state B. Facing away swaps the two dashes for Mar and Han: the dash command gives
    // STATE_AIR_BACK_DASH and the back dash command gives STATE_AIR_DASH.
    const Case cases[] = {
        {HAN | TAD | MAR, "dash command in the fall", STATE_FALL, 0, 0, 0, 6959, false, false, {STATE_AIR_DASH, 0, P}},
        {MAR, "dash command facing away", STATE_FALL, 0, 0, 0, 6959, true, false, {STATE_AIR_BACK_DASH, 0, P}},
        {MAR, "back dash command in the air guard", STATE_AIR_GUARD, 5, 0, 0, 6000, false, false,
         {STATE_AIR_BACK_DASH, 0, P}},
        {MAR, "back dash command in the fall facing away", STATE_FALL, 5, 0, 0, 6000, true, false,
         {STATE_AIR_DASH, 0, P}},
        {HAN | TAD, "dash command in the air guard", STATE_AIR_GUARD, 0, 0, 0, 6000, false, false, {STATE_AIR_DASH, 0, P}},
        {HAN, "dash command facing away", STATE_FALL, 0, 0, 0, 6000, true, false, {STATE_AIR_BACK_DASH, 0, P}},
        {HAN | TAD, "back dash command", STATE_FALL, 5, 0, 0, 6000, false, false, {STATE_AIR_BACK_DASH, 0, P}},
        {HAN, "back dash command facing away", STATE_AIR_GUARD, 5, 0, 0, 6000, true, false, {STATE_AIR_DASH, 0, P}},
        {HAN | MAR, "dash command at 6960", STATE_FALL, 0, UP, UP, 6960, false, false, NOTHING},
        {HAN, "dash command in the dash's flight ends the check", STATE_AIR_DASH_FALL, 0, UP, UP, 6000, false, false,
         NOTHING},
        {TAD | MAR, "dash command in an air normal ends the check", STATE_AIR_A, 0, UP, UP, 6000, false, false, NOTHING},
        // Too low for the dash: the rules after it still run.
        {TAD, "dash command at 6960, air guard", STATE_FALL, 0, BACK, 0, 6960, false, true, {0, STATE_AIR_GUARD, V}},
        {TAD, "back dash command at 6960, out of the guard", STATE_AIR_GUARD, 5, 0, 0, 6960, false, false,
         {0, STATE_FALL, V}},
        {HAN | TAD, "air absorb", STATE_AIR_GUARD, 23, 0, 0, 6959, false, false, {STATE_AIR_ABSORB_STANCE, 0, T}},
        {MAR, "air absorb from the fall", STATE_FALL, 23, 0, 0, 6959, false, false, {STATE_AIR_ABSORB_STANCE, 0, T}},
        {MAR, "air absorb from the air guard", STATE_AIR_GUARD, 23, 0, 0, 6000, false, false,
         {STATE_AIR_ABSORB_STANCE, 0, T}},
        {MAR, "air absorb at 6960", STATE_FALL, 23, 0, 0, 6960, false, false, NOTHING},
        {MAR, "air absorb from an air jump", STATE_AIR_JUMP_UP, 23, UP, UP, 6000, false, false, NOTHING},
        {HAN, "air jump forward", STATE_FALL, -1, UP | FWD, UP, 6959, false, false, {STATE_AIR_JUMP_FORWARD, 0, T}},
        {TAD | MAR, "air jump back", STATE_FALL, -1, UP | BACK, UP, 6959, false, false, {STATE_AIR_JUMP_BACK, 0, T}},
        {HAN, "air jump at 6960", STATE_FALL, -1, UP, UP, 6960, false, false, NOTHING},
        {HAN | TAD | MAR, "air guard out of the fall", STATE_FALL, -1, BACK, 0, 7000, false, true,
         {0, STATE_AIR_GUARD, V}},
        {HAN, "air guard out of the dash's flight", STATE_AIR_DASH_FALL, -1, BACK, 0, 7000, false, true,
         {0, STATE_AIR_GUARD, V}},
        {HAN | TAD | MAR, "out of the air guard", STATE_AIR_GUARD, -1, 0, 0, 7000, false, false, {0, STATE_FALL, V}},
    };
    for (const Case& c : cases) {
        ForEachFighter(c.fighters, [&](int32_t fighter) {
            As(fighter);
            // Unlike InTheAir, which gives a dash only to fighters that have air dashes, this
            // always sets every air move flag and gives the fighter's own dash count: two for Han
            // and Tad, one for Mar.
            InTheAirWithDashes(c.y, c.current, AirDashesOf(fighter));  // every air move of a jump
            Inputs(c.held, c.pressed);
            // With -1, every command stays as SetUp left it; otherwise the one command is marked
            // entered with readiness 5.
            if (c.command >= 0) f->commands[c.command].ready = 5;
            if (c.facing_away) FaceAway();
            if (c.threat) Threatened();
            // The expected flags are P for the dashes and T for the absorb stance and the air
            // jumps. V alone marks the rows that set only state B, entering the guard or leaving
            // it for the fall.
            ExpectResult(Offer(JumpCheckOf(fighter), f), c.expect, c.what);
        });
    }
}

// ---- power-up (kind 16) ----

TEST_F(FighterChecks, PowerUpHasItsPriceItsCommandAndNoneRunning) {
    // ON_GROUND keeps SetUp's standing fighter. AIRBORNE only raises the airborne flag and leaves
    // STATE_STAND and the height alone. FALLING calls InTheAir(6000), which also sets STATE_FALL
    // and the air move flags and counts.
    enum Where : uint8_t { ON_GROUND, AIRBORNE, FALLING };  // FALLING: at 6000 with its air moves
    struct Case {
        uint32_t fighters;
        const char* what;
        int command;  // the one ready
        // This is written straight into f->power, so the row's value is exactly the gauge the
        // check compares against its price.
        uint16_t power;
        int32_t mode;
        Where where;
        Expect expect;
    };
    // Each fighter's price is shown by a pair of rows one apart. Zov fires at 2000 and not at
    // 1999, and Fan and Hat fire at 1000. Through command 13, Mar fires at 1000, Mak, Lit and Mik
    // at 2000, Men at 5000 and Sat at 3000. See and Shi fire at 500 through command 19. The 9000
    // rows have power to spare, so only the mode, the air or the command can be what blocks them.
    const Case cases[] = {
        {ZOV, "2000 power", 19, 2000, POWER_UP_NONE, ON_GROUND, {STATE_POWER_UP, 0, S}},
        {ZOV, "1999 power", 19, 1999, POWER_UP_NONE, ON_GROUND, NOTHING},
        {ZOV | FAN | HAT, "in the after-phase", 19, 9000, POWER_UP_AFTER, ON_GROUND, NOTHING},
        {ZOV | FAN, "in the air", 19, 9000, POWER_UP_NONE, AIRBORNE, NOTHING},
        {FAN | HAT, "1000 power", 19, 1000, POWER_UP_NONE, ON_GROUND, {STATE_POWER_UP, 0, S}},
        {FAN | HAT, "999 power", 19, 999, POWER_UP_NONE, ON_GROUND, NOTHING},
        {MAR, "1000 power", 13, 1000, POWER_UP_NONE, ON_GROUND, {STATE_POWER_UP, 0, S}},
        {MAR, "999 power", 13, 999, POWER_UP_NONE, ON_GROUND, NOTHING},
        {MAR, "power-up running", 13, 9000, POWER_UP_COST_1000, ON_GROUND, NOTHING},
        {MAR | MAK, "in the air", 13, 9000, POWER_UP_NONE, AIRBORNE, NOTHING},
        {MAK | LIT | MIK, "command 13 at 2000", 13, 2000, POWER_UP_NONE, ON_GROUND, {STATE_POWER_UP, 0, S}},
        {MAK | LIT | MIK, "at 1999", 13, 1999, POWER_UP_NONE, ON_GROUND, NOTHING},
        {MAK | MIK, "the other power-up command", 19, 9000, POWER_UP_NONE, ON_GROUND, NOTHING},
        {MAK, "running", 13, 9000, POWER_UP_COST_2000, ON_GROUND, NOTHING},
        {MAK | LIT | MEN | SAT | MIK, "in its after-phase", 13, 9000, POWER_UP_AFTER, ON_GROUND, NOTHING},
        {SEE | SHI, "500, none running", 19, 500, POWER_UP_NONE, ON_GROUND, {STATE_POWER_UP, 0, S}},
        {SEE | SHI, "499", 19, 499, POWER_UP_NONE, ON_GROUND, NOTHING},
        {SEE, "running", 19, 9000, POWER_UP_COST_500, ON_GROUND, NOTHING},
        {SEE | SHI, "its after-phase", 19, 9000, POWER_UP_AFTER, ON_GROUND, NOTHING},
        {SEE, "in the air", 19, 9000, POWER_UP_NONE, FALLING, NOTHING},
        {MEN, "5000", 13, 5000, POWER_UP_NONE, ON_GROUND, {STATE_POWER_UP, 0, S}},
        {MEN, "4999", 13, 4999, POWER_UP_NONE, ON_GROUND, NOTHING},
        {MEN, "its own mode running", 13, 9000, POWER_UP_COST_5000, ON_GROUND, NOTHING},
        {MEN | SAT, "the quarter circle is not theirs", 19, 9000, POWER_UP_NONE, ON_GROUND, NOTHING},
        {SAT, "command 13 with 3000", 13, 3000, POWER_UP_NONE, ON_GROUND, {STATE_POWER_UP, 0, S}},
        {SAT, "command 13 with 2999", 13, 2999, POWER_UP_NONE, ON_GROUND, NOTHING},
        {HAT, "falling", 19, 5000, POWER_UP_NONE, FALLING, NOTHING},
    };
    for (const Case& c : cases) {
        ForEachFighter(c.fighters, [&](int32_t fighter) {
            As(fighter);
            if (c.where == FALLING) InTheAir(6000);
            if (c.where == AIRBORNE) f->airborne = AIR;
            f->power = c.power;
            f->power_up_mode = c.mode;
            // Only this one command is ready, so a row with the other command shows that it does
            // not fire for that fighter.
            f->commands[c.command].ready = 5;
            ExpectResult(Offer(PowerUpCheckOf(fighter), f), c.expect, c.what);
            // The gauge must read the same after the call even in rows that fire: the check
            // compares the power against its price and leaves it as it was.
            EXPECT_EQ(f->power, c.power) << c.what << ": the check spends nothing";
            // Only Zov and Shi are held to the reset here: for them the ready command reads 0
            // exactly when the check fired and stays 5 when it did not. The other fighters'
            // readiness is not checked.
            if (InFighterSet(ZOV | SHI, fighter)) {
                EXPECT_EQ(f->commands[c.command].ready == 0, c.expect.flags != 0)
                    << c.what << ": the special group is reset when it fires";
            }
        });
    }
}

// ---- summons and the roulette super (kinds 17, 19) ----

TEST_F(FighterChecks, SummonLatchSkipsItsCommandWhileALiveObjectEndsTheCheck) {
    // One summon case: the latch flag, at most one object out, and up to three commands readied
    // together, so the order in which the check passes over them shows.
    struct Case {
        uint32_t fighters;
        const char* what;
        uint8_t latch;   // fighter_flags[FIGHTER_FLAG_SUMMON_LATCH_FIRST]
        int32_t object;  // out on the field, 0 none
        int ready[3];    // commands ready together, 0 padding
        Expect expect;
    };
    // Worked example for Han with 24, 25 and 16 ready: with nothing out, 24 gives the weak summon;
    // with the latch set, 24 is skipped and 25 gives the strong one; with the weak summon object
    // out, nothing fires, not even 16. Tad has no 25, so with the latch set it passes from 24 to
    // 16 and fills its aimed weak special.
    const Case cases[] = {
        {HAN, "nothing out", 0, 0, {24, 25, 16}, {HAN_SUMMON_WEAK, 0, M}},
        {HAN, "latch set, no object: 24 skipped, 25 fires", 1, 0, {24, 25, 16}, {HAN_SUMMON_STRONG, 0, M}},
        {HAN, "object 171 out: nothing, not even 16", 0, HAN_OBJ_SUMMON_WEAK, {24, 25, 16}, NOTHING},
        {TAD, "nothing out", 0, 0, {24, 16}, {TAD_SUMMON_WEAK, 0, M}},
        {TAD, "latch set, no object: 24 passed over, 16 fires", 1, 0, {24, 16}, {TAD_AIMED_WEAK, 0, M}},
        {TAD, "object 281 out: nothing, not even 16", 0, TAD_OBJ_SUMMON_WEAK, {24, 16}, NOTHING},
    };
    for (const Case& c : cases) {
        ForEachFighter(c.fighters, [&](int32_t fighter) {
            As(fighter);
            // This is written after As, so each case starts from the fighter's fresh flags with
            // only the latch changed.
            f->fighter_flags[FIGHTER_FLAG_SUMMON_LATCH_FIRST] = c.latch;
            if (c.object != 0) Spawn(c.object);
            Ready(c.ready);
            // The two fighters' special checks are called directly, not through the fight's
            // dispatch; any fighter other than Han gets Tad's check, and the cases name only these
            // two.
            ExpectResult(Offer(fighter == FIGHTER_HAN ? han_CheckSpecial : tad_CheckSpecial, f), c.expect, c.what);
            // When nothing fires, the special group must stay as it was readied, so command 16
            // still reads nonzero; a check that reset the group before giving up would fail here.
            if (c.expect.flags == 0) {
                EXPECT_NE(f->commands[16].ready, 0) << c.what << ": the group is not spent";
            }
        });
    }
}

// Each case runs for both Han and Tad, whose supers share these rules: 3000 power starts the first
// super state, and C during the roulette's spinning variant sets the stop flag instead of filling
// a transition.
TEST_F(FighterChecks, SuperStartsWithThePowerAndCStopsTheRoulette) {
    // When a case's variant equals this, the line that sets the variant turns it into
    // HAN_ROULETTE_SPINNING or TAD_ROULETTE_SPINNING for the fighter running it, so one row serves
    // both.
    constexpr int32_t SPINNING = -1;  // the fighter's roulette-spinning variant
    struct Case {
        const char* what;
        int32_t current;
        int32_t variant;
        uint16_t power;
        bool roulette_out;
        Expect expect;
        // This is read after the check in every case: only the row with C during the spinning
        // variant expects 1, and every other row expects 255.
        uint8_t stop;  // fighter_flags[FIGHTER_FLAG_ROULETTE_STOP] afterwards
    };
    // The roulette object out blocks the super even with 9000 power. C during a different variant
    // of STATE_SUPER_1 neither transitions nor changes the stop flag.
    const Case cases[] = {
        {"super", STATE_STAND, 0, 3000, false, {STATE_SUPER_1, 0, M}, 255},
        {"too little power", STATE_STAND, 0, 2999, false, NOTHING, 255},
        {"its object still out", STATE_STAND, 0, 9000, true, NOTHING, 255},
        {"C while the roulette spins", STATE_SUPER_1, SPINNING, 9000, false, NOTHING, 1},
        {"C in another phase of the super", STATE_SUPER_1, 1, 9000, false, NOTHING, 255},
    };
    for (const Case& c : cases) {
        ForEachFighter(HAN | TAD, [&](int32_t fighter) {
            const bool han = fighter == FIGHTER_HAN;
            As(fighter);
            f->state.current = c.current;
            f->state.variant = c.variant != SPINNING ? c.variant : han ? HAN_ROULETTE_SPINNING : TAD_ROULETTE_SPINNING;
            f->power = c.power;
            // Both constants are cast, so the conditional has one type across the two fighters'
            // object kinds; Spawn puts the object on the field as side 0's.
            if (c.roulette_out) Spawn(han ? (int32_t)HAN_OBJ_ROULETTE : (int32_t)TAD_OBJ_ROULETTE);
            // C is both held and pressed in every case, and command 65 is the only one readied, so
            // the super check and the roulette stop see the same input in each row.
            Inputs(C, C);
            Ready({65});
            ExpectResult(Offer(han ? han_CheckSuper : tad_CheckSuper, f), c.expect, c.what);
            EXPECT_EQ(f->fighter_flags[FIGHTER_FLAG_ROULETTE_STOP], c.stop) << c.what;
        });
    }
}

// ---- the shot and lunge fighters' specials (kind 17) and command normals ----

TEST_F(FighterChecks, ALiveShotStopsItsCommandAndEveryLaterOne) {
    // One shot or lunge case: at most one of side 0's objects already on the field, and two
    // commands readied together, the second showing what a live object stops besides the first.
    struct Case {
        uint32_t fighters;
        const char* what;
        int32_t owned;  // out on the field, 0 none
        int ready[2];
        Expect expect;
    };
    // Worked example for Lit: with the weak shot out, readying 16 and 17 gives nothing, because
    // the live shot stops 16 and every command after it, but 17 readied alone gives the strong
    // shot. The rows with nothing out show the order tried: 63 before 24, 26 before 16, and 22
    // alone gives the strong strike. Mik follows the same rules, and its weak shot's flash object
    // blocks like the shot itself.
    const Case cases[] = {
        {LIT, "weak shot", 0, {16, 20}, {LIT_SHOT_WEAK, 0, M}},
        {LIT, "weak spark out: not the strike", LIT_OBJ_SPARK_WEAK, {16, 20}, NOTHING},
        {LIT, "weak shot out: not the strong one", LIT_OBJ_SHOT_WEAK, {16, 17}, NOTHING},
        {LIT, "weak shot out, 17 alone", LIT_OBJ_SHOT_WEAK, {17, 0}, {LIT_SHOT_STRONG, 0, M}},
        {LIT, "strong shot out", LIT_OBJ_SHOT_STRONG, {18, 21}, NOTHING},
        {LIT, "pillars first", 0, {63, 24}, {LIT_PILLAR_WEAK, 0, M}},
        {LIT, "rush before shot", 0, {26, 16}, {LIT_RUSH_STRONG, 0, M}},
        {LIT, "strike last", 0, {22, 0}, {LIT_STRIKE_STRONG, 0, M}},
        {MIK, "weak shot", 0, {16, 0}, {MIK_SHOT_WEAK, 0, M}},
        {MIK, "weak shot's flash out", MIK_OBJ_SHOT_WEAK_FLASH, {16, 17}, NOTHING},
        {MIK, "weak shot out", MIK_OBJ_SHOT_WEAK, {16, 17}, NOTHING},
        {MIK, "weak shot out, 17 alone", MIK_OBJ_SHOT_WEAK, {17, 0}, {MIK_SHOT_STRONG, 0, M}},
        {MIK, "strong shot out", MIK_OBJ_SHOT_STRONG, {18, 20}, NOTHING},
        {MIK, "C reaches the strong shot", 0, {18, 0}, {MIK_SHOT_STRONG, 0, M}},
        {MIK, "scatter first", 0, {63, 24}, {MIK_SCATTER_WEAK, 0, M}},
        {MIK, "lunge before shot", 0, {26, 16}, {MIK_LUNGE_STRONG, 0, M}},
        {MIK, "strike last", 0, {22, 0}, {MIK_STRIKE_STRONG, 0, M}},
    };
    for (const Case& c : cases) {
        ForEachFighter(c.fighters, [&](int32_t fighter) {
            As(fighter);
            if (c.owned != 0) {
                // The object is spawned with its own arguments rather than through the fixture's
                // Spawn; an ASSERT failing inside the lambda ends only this fighter's run, not the
                // rest of the table.
                ASSERT_NE(SpawnObject(f, c.owned, 3, 0, 8000, 7000, 1), nullptr) << c.owned;
            }
            Ready(c.ready);
            // Only Lit and Mik appear in this table, so any fighter other than Lit is offered
            // Mik's special check.
            ExpectResult(Offer(fighter == FIGHTER_LIT ? lit_CheckSpecial : mik_CheckSpecial, f), c.expect, c.what);
        });
    }
}

}  // namespace
