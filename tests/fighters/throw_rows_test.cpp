// Throws through the fight frame as several fighters build them from the
// kit: the escape window of the hold, the throws that strike once, the
// escaped air throw's fall and the box frame a throw keeps. One table per
// behaviour with each fighter's rows; each fighter's own throws (their hits,
// their lengths, where both end up) stay in its own throws test.

#include <vector>

#include "engine/gauges.h"
#include "engine/motion.h"
#include "fighters/fight_fixture.h"
#include "fighters/roster.h"

namespace {

using fight_test::OPPONENT_FORWARD;

class FighterThrows : public fight_test::FighterFight {
protected:
    FighterThrows() : FighterFight(FIGHTER_SEE) {}
};

TEST_F(FighterThrows, EscapeInsideTheWindowLetsGoOnTheSixthHoldFrame) {
    // Press frame k: the opponent's forward + C reaches the transition pass
    // after hold frame k; the system window is declared on hold frames 0..3.
    struct Profile {
        int32_t fighter;
        uint16_t life;           // the opponent's, unhurt
        bool marks_the_escape;   // the held opponent's knockback_dir: 3 escaping, 2 held
        bool air_invulnerable;   // the escape gives 50 frames against air throws too
        bool windows;            // the thrower's move window open as it lets go
        bool air_variant;        // an escaped air throw falls straight down (variant 3)
        bool both_states;        // where both are once the escape is through
        uint8_t no_air_move_left;  // after an escaped air throw: NO_AIR_NORMAL, NO_AIR_SPECIAL
        // Nothing pending before the sixth hold frame, which runs (for a press
        // before it) before the outcome is read.
        bool looks_at_sixth = false;
    };
    constexpr uint8_t NO_AIR_NORMAL = 1;
    constexpr uint8_t NO_AIR_SPECIAL = 2;
    const Profile profiles[] = {
        {FIGHTER_SEE, 10000, true, false, false, false, true, false},
        {FIGHTER_ZOV, 10000, true, true, true, false, true, false},
        {FIGHTER_MAR, 10000, false, true, false, true, false, false},
        {FIGHTER_MAK, 10500, false, false, false, false, false, false},
        {FIGHTER_HAN, 10000, false, false, false, true, true, true},
        {FIGHTER_TAD, 20000, false, true, false, true, true, true},
        {FIGHTER_FAN, 10000, false, true, false, true, true, NO_AIR_NORMAL, true},
        {FIGHTER_MEN, 9600, false, false, false, true, true, NO_AIR_NORMAL, true},
        {FIGHTER_SAT, 10000, false, false, false, true, true, NO_AIR_SPECIAL, true},
    };
    struct Case {
        int32_t fighter;
        bool air;
        int press;  // hold frame on which the opponent presses C
        bool escapes;
    };
    const Case cases[] = {
        {FIGHTER_SEE, false, 0, true},  {FIGHTER_SEE, false, 3, true},  {FIGHTER_SEE, false, 4, false},
        {FIGHTER_SEE, false, 6, false}, {FIGHTER_ZOV, false, 0, true},  {FIGHTER_ZOV, false, 3, true},
        {FIGHTER_ZOV, false, 4, false}, {FIGHTER_ZOV, false, 6, false}, {FIGHTER_MAR, false, 0, true},
        {FIGHTER_MAR, false, 3, true},  {FIGHTER_MAR, false, 4, false}, {FIGHTER_MAR, true, 0, true},
        {FIGHTER_MAR, true, 4, false},  {FIGHTER_MAK, false, 0, true},  {FIGHTER_MAK, false, 3, true},
        {FIGHTER_MAK, false, 4, false}, {FIGHTER_MAK, false, 6, false}, {FIGHTER_MAK, true, 0, true},
        {FIGHTER_MAK, true, 5, false},  {FIGHTER_HAN, false, 0, true},  {FIGHTER_HAN, false, 3, true},
        {FIGHTER_HAN, false, 4, false}, {FIGHTER_HAN, true, 1, true},   {FIGHTER_HAN, true, 4, false},
        {FIGHTER_TAD, false, 0, true},  {FIGHTER_TAD, true, 0, true},   {FIGHTER_FAN, false, 0, true},
        {FIGHTER_FAN, false, 3, true},  {FIGHTER_FAN, false, 4, false}, {FIGHTER_FAN, true, 0, true},
        {FIGHTER_FAN, true, 4, false},  {FIGHTER_MEN, false, 0, true},  {FIGHTER_MEN, false, 3, true},
        {FIGHTER_MEN, false, 4, false}, {FIGHTER_MEN, false, 6, false}, {FIGHTER_MEN, true, 0, true},
        {FIGHTER_MEN, true, 4, false},  {FIGHTER_SAT, false, 0, true},  {FIGHTER_SAT, false, 3, true},
        {FIGHTER_SAT, false, 4, false}, {FIGHTER_SAT, true, 0, true},   {FIGHTER_SAT, true, 3, true},
        {FIGHTER_SAT, true, 4, false},
    };
    for (const Case& c : cases) {
        const Profile* p = nullptr;
        for (const Profile& each : profiles) p = each.fighter == c.fighter ? &each : p;
        ASSERT_NE(p, nullptr) << c.fighter;
        SCOPED_TRACE(FighterCodeTable[c.fighter]);
        As(c.fighter);
        if (c.air) AirGrab();
        else Grab();
        OpponentHolds(OPPONENT_FORWARD);  // hold frame 0
        for (int k = 0; k < c.press; ++k) OpponentHolds(OPPONENT_FORWARD);
        OpponentHolds(OPPONENT_FORWARD | PAD_C);
        if (p->marks_the_escape) {
            EXPECT_EQ(F1()->state.knockback_dir, c.escapes ? 3 : 2) << c.press;
        }
        if (p->looks_at_sixth) {
            for (int frame = 2 + c.press; frame <= 4; ++frame) OpponentHolds(OPPONENT_FORWARD);
            EXPECT_EQ(F1()->state.pending_a, 0) << "not before the sixth frame";
            if (c.press < 5) OpponentHolds(OPPONENT_FORWARD);  // hold frame 5, the sixth
        } else {
            for (int frame = 2 + c.press; frame <= 5; ++frame) OpponentHolds(OPPONENT_FORWARD);
        }
        if (c.escapes) {
            EXPECT_EQ(c.air ? F0()->state.pending_b : F0()->state.pending_a, c.air ? STATE_FALL : STATE_STAND)
                << c.press;
            EXPECT_EQ(F1()->state.pending_a, c.air ? STATE_AIR_THROW_CLASH : STATE_THROW_CLASH) << c.press;
            EXPECT_EQ(F0()->ground_throw_invuln, 50);
            if (p->air_invulnerable) {
                EXPECT_EQ(F0()->air_throw_invuln, 50);
            }
            if (p->windows) {
                EXPECT_EQ(F0()->action_windows[ACTION_KIND_MOVE], 1);
            }
            OpponentHolds(0);
            if (p->both_states) {
                EXPECT_EQ(F0()->state.current, c.air ? STATE_FALL : STATE_STAND);
                EXPECT_EQ(F1()->state.current, c.air ? STATE_AIR_THROW_CLASH : STATE_THROW_CLASH);
            }
            EXPECT_EQ(F1()->life, p->life) << "escaped unhurt";
            if (c.air && p->air_variant) {
                EXPECT_EQ(F0()->state.variant, 3);
            }
            if (c.air && (p->no_air_move_left & NO_AIR_NORMAL) != 0) {
                EXPECT_EQ(CanAirMove(F0(), 0, 0, 1, 0), 0) << "no air move left";
            }
            if (c.air && (p->no_air_move_left & NO_AIR_SPECIAL) != 0) {
                EXPECT_FALSE(CanAirMove(F0(), 0, 0, 0, 1)) << "no air move left";
            }
        } else {
            OpponentHolds(0);
            EXPECT_EQ(F0()->state.current, c.air ? STATE_AIR_THROW : STATE_THROW) << c.press;
            EXPECT_EQ(F1()->state.current, STATE_HELD_BY_OPPONENT) << c.press;
        }
    }
}

TEST_F(FighterThrows, ThrowsStrikeOnce) {
    struct Case {
        int32_t fighter;
        bool air;
        int32_t state;
        int damage;  // the opponent's life lost
        int32_t after;
        int min_frames = 0;         // the grab's state lasts at least this long: the hold and the throw
        bool lets_go = false;       // the opponent no longer held, looked at
        int32_t fall_variant = -1;  // the fall's variant after an air throw; -1 not looked at
        uint8_t air_moves_left = 0;  // NO_AIR_NORMAL: none, by CanAirMove; NO_AIR_MOVES: no flag set
    };
    constexpr uint8_t NO_AIR_NORMAL = 1;
    constexpr uint8_t NO_AIR_MOVES = 2;
    constexpr int HOLD_FRAMES = 15;
    const Case cases[] = {
        // At han's defence percent 90: damage x 100 / 90.
        {FIGHTER_HAN, false, STATE_THROW, 300 * 100 / 90, STATE_STAND},
        {FIGHTER_HAN, true, STATE_AIR_THROW, 780 * 100 / 90, STATE_FALL},
        // At tad's defence percent 120: damage x 100 / 120.
        {FIGHTER_TAD, false, STATE_THROW, 300 * 100 / 120, STATE_STAND},
        {FIGHTER_TAD, true, STATE_AIR_THROW, 780 * 100 / 120, STATE_FALL},
        // 1250 at full life and a fresh combo, taken at fan's defence percent 97.
        {FIGHTER_FAN, false, STATE_THROW, 1250 * 100 / 97, STATE_STAND, HOLD_FRAMES + 10 + 5 + 11 + 1 + 5 * 6 + 3 + 3,
         true},
        {FIGHTER_FAN, true, STATE_AIR_THROW, 1250 * 100 / 97, STATE_FALL, HOLD_FRAMES + 6 * 5, false, 2, NO_AIR_NORMAL},
        // 700 at sat's defence percent 91.
        {FIGHTER_SAT, true, STATE_AIR_THROW, 700 * 100 / 91, STATE_FALL, HOLD_FRAMES + 43, false, 2, NO_AIR_MOVES},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FighterCodeTable[c.fighter]);
        As(c.fighter);
        if (c.air) AirGrab();
        else Grab();
        int frames = 0;
        const std::vector<int> hits = HitsUntilOut(c.state, &frames);
        EXPECT_EQ(hits, std::vector<int>{c.damage}) << c.state;
        EXPECT_EQ(F0()->state.current, c.after) << c.state;
        EXPECT_GE(frames, c.min_frames) << c.state;
        if (c.lets_go) {
            EXPECT_NE(F1()->state.current, STATE_HELD_BY_OPPONENT) << "the hit let go";
        }
        if (c.fall_variant >= 0) {
            EXPECT_EQ(F0()->state.variant, c.fall_variant);
        }
        if ((c.air_moves_left & NO_AIR_NORMAL) != 0) {
            EXPECT_EQ(CanAirMove(F0(), 0, 0, 1, 0), 0);
        }
        if ((c.air_moves_left & NO_AIR_MOVES) != 0) {
            for (int move = 0; move < 4; ++move) EXPECT_EQ(F0()->air_move_flags[move], 0) << move;
        }
    }
}

TEST_F(FighterThrows, EscapedAirThrowFallsWithFiftyFramesOfThrowInvulnerability) {
    struct Case {
        int32_t fighter;
        bool no_air_move_left;  // looked at
    };
    const Case cases[] = {{FIGHTER_SEE, false}, {FIGHTER_ZOV, true}, {FIGHTER_PAT, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(FighterCodeTable[c.fighter]);
        As(c.fighter);
        AirGrab();
        OpponentHolds(OPPONENT_FORWARD);
        OpponentHolds(OPPONENT_FORWARD | PAD_C);
        for (int i = 0; i < 4; ++i) OpponentHolds(0);
        EXPECT_EQ(F0()->state.pending_b, STATE_FALL);
        EXPECT_EQ(F1()->state.pending_a, STATE_AIR_THROW_CLASH);
        EXPECT_EQ(F0()->air_throw_invuln, 50);
        Hold(0);
        EXPECT_EQ(F0()->state.current, STATE_FALL);
        EXPECT_EQ(F0()->state.variant, 3);
        if (c.no_air_move_left) {
            EXPECT_EQ(CanAirMove(F0(), 0, 0, 1, 0), 0);
        }
    }
}

TEST_F(FighterThrows, AThrowIsEscapedOnlyWithMarkTwoAndLetsGoOnTheSixthFrame) {
    struct Case {
        int32_t mark;  // the held opponent's knockback_dir as the throw found it
        bool escapes;
    };
    const Case cases[] = {{2, true}, {1, false}};
    for (int32_t fighter : {FIGHTER_LIT, FIGHTER_MIK}) {
        As(fighter);
        for (const Case& c : cases) {
            Start();
            Grab();
            F1()->state.knockback_dir = c.mark;
            const uint16_t life = F1()->life;
            int frames = 0;
            while (frames < 30 && F0()->state.pending_a == 0) {
                // The opponent's escape: forward (toward side 0) and C.
                HarnessPad[1] = frames < 2 ? (uint8_t)(PAD_LEFT | PAD_C) : 0;
                Hold(0);
                ++frames;
            }
            HarnessPad[1] = 0;
            if (c.escapes) {
                EXPECT_EQ(frames, 6) << fighter << ": let go on the hold's sixth frame";
                EXPECT_EQ(F0()->state.pending_a, STATE_STAND) << fighter;
                EXPECT_EQ(F1()->state.pending_a, STATE_THROW_CLASH) << fighter;
                EXPECT_EQ(F1()->life, life) << fighter;
            } else {
                EXPECT_EQ(F1()->state.knockback_dir, 1) << fighter;
                EXPECT_LT(F1()->life, life) << fighter << ": the throw's hit";
            }
        }
    }
}

TEST_F(FighterThrows, AThrowShowsItsHoldBoxFrameThroughout) {
    // The throw's own steps change the pictures, never the box frame it
    // was grabbed with.
    struct Case {
        int32_t fighter;
        bool air;
        int32_t box;
    };
    const Case cases[] = {
        {FIGHTER_DEM, false, 237}, {FIGHTER_DEM, true, 238}, {FIGHTER_ESC, false, 269}, {FIGHTER_ESC, true, 270},
        {FIGHTER_TIG, false, 235}, {FIGHTER_TIG, true, 236}, {FIGHTER_RAN, false, 184}, {FIGHTER_RAN, true, 184},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FighterCodeTable[c.fighter]);
        As(c.fighter);
        Hold(0, 2);
        Close(80);
        if (c.air) BothJump();
        Hold(fight_test::FWD | PAD_C);
        // dem's ground attempt grabs only a step into its stand C.
        const int32_t state = c.air ? STATE_AIR_THROW : STATE_THROW;
        if (F0()->state.current != state) {
            ASSERT_GT(RunUntil(state, 10), 0);
        }
        ASSERT_EQ(F1()->state.current, STATE_HELD_BY_OPPONENT);
        int frames = 0;
        for (; frames < 200; ++frames) {
            Hold(0);
            if (F0()->state.current != state) break;
            EXPECT_EQ(F0()->box_frame, c.box) << state << " frame " << frames;
        }
        EXPECT_GT(frames, 15) << state << ": the throw ran on past its 15-frame hold";
    }
}

}  // namespace
