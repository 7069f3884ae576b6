// zov's basic moves through the fight frame: the victory pose, the stand's
// loop, the jump families and their air moves, falling, the dash. The intro,
// the falling pictures by speed band and the short states' lengths are rows
// of intro_rows_test.cpp, fall_rows_test.cpp and short_state_rows_test.cpp.

#include "engine/gauges.h"
#include "engine/motion.h"
#include "zov_fixture.h"

namespace {

using namespace zov_test;

class ZovBasic : public ZovFight {};

// The expected list holds 18 opening frames (three sprites of 6) and then two passes of the
// 40-frame loop (7 + 3 + 3 + 3 + 3 + 7 + 7 + 7), so 98 sprites in all; the second pass shows that
// the loop starts over at sprite 11 and does not replay the opening.
TEST_F(ZovBasic, StandPlaysItsOpeningOnceThenLoopsForty) {
    // Sprites frame by frame: 19, 20, 19 for 6 frames each, then 11..18 for
    // 7, 3, 3, 3, 3, 7, 7, 7 frames, again and again.
    std::vector<int32_t> expected;
    for (int32_t sprite : {19, 20, 19}) expected.insert(expected.end(), 6, sprite);
    const int loop[8][2] = {{11, 7}, {12, 3}, {13, 3}, {14, 3}, {15, 3}, {16, 7}, {17, 7}, {18, 7}};
    for (int round = 0; round < 2; ++round) {
        for (const auto& step : loop) expected.insert(expected.end(), step[1], step[0]);
    }
    ASSERT_EQ(expected.size(), 18u + 2 * 40);
    // The first sample comes from the frame that entered the stand, so sprites lines up with
    // expected from its first entry.
    Hold(0, 1);  // the frame that entered the stand
    std::vector<int32_t> sprites = {F0()->sprite};
    while (sprites.size() < expected.size()) {
        Hold(0);
        sprites.push_back(F0()->sprite);
    }
    EXPECT_EQ(sprites, expected);
    EXPECT_EQ(F0()->defence_allowed, 1);
}

TEST_F(ZovBasic, JumpLeavesTwoAirJumpsAndSuperJumpNone) {
    struct Case {
        const char* what;
        int32_t state;
        int air_jumps;
        int16_t rise;  // the first frame up: vy + gravity
    };
    // The rise is the first frame's vertical speed plus gravity, so a jump's take-off puts pos_y
    // at 7599 - 173 + 8 = 7434 and a super jump's at 7599 - 216 + 9 = 7392.
    const Case cases[] = {{"jump", STATE_JUMP_UP, 2, -173 + 8}, {"super jump", STATE_SUPER_JUMP_UP, 0, -216 + 9}};
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        Enter(c.state);
        Hold(0, 2);  // two crouched frames
        EXPECT_EQ(F0()->airborne, 0) << c.what;
        // The write index is read before the take-off frame so that EffectsOfFrame returns only
        // the effects that frame wrote.
        const uint8_t effects = Battle.effect_write_index;
        Hold(0);  // take-off
        EXPECT_EQ(F0()->airborne, 1) << c.what;
        EXPECT_EQ(F0()->pos_y, 7599 + c.rise) << c.what;
        EXPECT_EQ(EffectsOfFrame(effects), std::vector<int32_t>{2}) << "take-off dust";
        EXPECT_EQ(F0()->after_image_mode, c.state == STATE_SUPER_JUMP_UP ? 1 : 0) << c.what;
        EXPECT_EQ(F0()->action_windows[ACTION_KIND_D], 1) << c.what;
        EXPECT_EQ(F0()->action_windows[ACTION_KIND_COMMAND_NORMAL_1], 0) << c.what;
        // Up again, again and again while rising: every air jump left is taken.
        int air_jumps = 0;
        // Up is held on even frames and let go on odd ones, giving six presses in twelve frames.
        // Each frame still in STATE_AIR_JUMP_UP adds to the count, so the expected counts of 2 and
        // 0 also show that each air jump shows up in that state on one sampled frame only.
        for (int i = 0; i < 12; ++i) {
            Hold(i % 2 == 0 ? PAD_UP : 0);
            if (F0()->state.current == STATE_AIR_JUMP_UP) ++air_jumps;
        }
        EXPECT_EQ(air_jumps, c.air_jumps) << c.what;
        EXPECT_EQ(F0()->air_move_counts[0], 0) << c.what;
        EXPECT_EQ(F0()->air_move_counts[2], 1) << c.what << ": one air normal";
    }
}

TEST_F(ZovBasic, FallVariantFourReadsTheStraightJumpsRow) {
    // Variant 4 is set up by the fixture's FallWith; sprite 44 is checked on the first frame the
    // fall runs.
    FallWith(0, 4);
    EXPECT_EQ(F0()->sprite, 44) << "variant 4 reads the straight jump's row";
}

TEST_F(ZovBasic, FallEnteredWithItsMotionClearedLandsOnItsFirstFrame) {
    Hold(0, 2);
    // The second argument enters the fall with its motion already cleared, so there is no height
    // to fall from and the landing is asked for at once.
    Enter(STATE_FALL, true);
    Hold(0);
    ASSERT_EQ(F0()->state.previous, STATE_STAND);
    EXPECT_EQ(F0()->state.pending_a, STATE_LAND);
    EXPECT_EQ(F0()->sprite, 40);
    EXPECT_EQ(F0()->box_frame, 37);
    EXPECT_EQ(F0()->defence_allowed, 1);
    EXPECT_EQ(F0()->action_windows[ACTION_KIND_A], 1);
    EXPECT_EQ(F0()->action_windows[ACTION_KIND_MOVE], 0);
    // Five landing frames, walking back from the fourth.
    const int8_t move[] = {0, 0, 0, 1, 1};
    // Sampling after each Hold shows the move window stays shut on landing frames 0 to 2 and opens
    // on frames 3 and 4.
    for (int frame = 0; frame < 5; ++frame) {
        Hold(0);
        ASSERT_EQ(F0()->state.current, STATE_LAND) << frame;
        EXPECT_EQ(F0()->action_windows[ACTION_KIND_MOVE], move[frame]) << frame;
    }
    Hold(0);
    EXPECT_EQ(F0()->state.current, STATE_STAND);
}

TEST_F(ZovBasic, FallingAllowsGuardingOnlyWhileAnAirNormalIsLeft) {
    struct Case {
        uint8_t enabled;
        uint8_t left;
    };
    // The {0, 1} case shows a count left is not enough without the flag, and {1, 0} shows the flag
    // is not enough without a count.
    const Case cases[] = {{1, 1}, {1, 0}, {0, 1}};
    for (const Case& c : cases) {
        FallWith(0, 0);
        SetAirMoveFlags(F0(), 0, 0, c.enabled, 0);
        SetAirMoveCounts(F0(), 0, 0, c.left, 0);
        Hold(0);
        EXPECT_EQ(F0()->defence_allowed, c.enabled && c.left ? 1 : 0) << (int)c.enabled << (int)c.left;
    }
}

TEST_F(ZovBasic, DashRaisesDustEveryEightFramesAndOffersWalkingFromItsEleventh) {
    Hold(0, 2);
    // Forward, a neutral frame, then forward again on the loop's first frame: a double tap that
    // starts the dash.
    Hold(FWD);
    Hold(0);
    std::vector<int> dusts;
    int16_t xs[20] = {};
    for (int frame = 0; frame < 20; ++frame) {
        const uint8_t before = Battle.effect_write_index;
        Hold(FWD);
        xs[frame] = F0()->pos_x;
        ASSERT_EQ(F0()->state.current, STATE_DASH) << frame;
        if (!EffectsOfFrame(before).empty()) dusts.push_back(frame);
        const Fighter* f = F0();
        EXPECT_EQ(f->action_windows[ACTION_KIND_MOVE], frame < 10 ? 0 : 1) << frame;
        EXPECT_EQ(f->action_windows[ACTION_KIND_JUMP], 1);
        EXPECT_EQ(f->action_windows[ACTION_KIND_DASH_B], 1);
        EXPECT_EQ(f->action_windows[ACTION_KIND_A], 0);
        EXPECT_EQ(f->defence_allowed, 0);
    }
    // Dust at frames 0, 8 and 16 shows one effect every eight frames, counted from the dash's
    // first sampled frame.
    EXPECT_EQ(dusts, (std::vector<int>{0, 8, 16}));
    // With integer division, 149 x 90 / 100 = 13410 / 100 = 134.
    EXPECT_EQ(xs[2] - xs[1], 149 * 90 / 100) << "the slide moves 134 a frame";
}

TEST_F(ZovBasic, BackDashIsAirborneOnlyWhileItHops) {
    Hold(0, 2);
    const int16_t x = F0()->pos_x;
    Enter(STATE_BACK_DASH);
    for (int frame = 0; frame < 21; ++frame) {
        Hold(0);
        const Fighter* f = F0();
        // Frame 0 and frames 16 to 20 are grounded, and throw invulnerability flips between ground
        // and air along with them.
        const bool hopping = frame >= 1 && frame <= 15;
        EXPECT_EQ(f->airborne, hopping ? 1 : 0) << frame;
        EXPECT_EQ(f->ground_throw_invuln, hopping ? 1 : 0) << frame;
        EXPECT_EQ(f->air_throw_invuln, hopping ? 0 : 1) << frame;
    }
    // 15 hopping frames at 70 each move the fighter 1050 back; the grounded frames add nothing.
    EXPECT_EQ(F0()->pos_x, x - 15 * 70) << "70 back on each of the 15 hopping frames";
}

TEST_F(ZovBasic, VictoryPoseByLife) {
    struct Case {
        uint16_t life;
        int32_t sprites[5];
    };
    // A quarter of 10000 is 2500: below it the worn-out pose.
    const Case cases[] = {{2499, {5, 4, 0, 312, 313}}, {2500, {10, 9, 8, 7, 6}}};
    for (const Case& c : cases) {
        Start(-1, STATE_WIN);
        F0()->life = c.life;
        for (int step = 0; step < 5; ++step) {
            // Each pose lasts 5 frames, so the sample after each group of five shows that step's
            // sprite.
            Hold(0, 5);
            EXPECT_EQ(F0()->sprite, c.sprites[step]) << c.life << " step " << step;
        }
        // After 300 more frames the state has not moved on: the pose stays in STATE_WIN on its
        // last sprite.
        Hold(0, 300);
        EXPECT_EQ(F0()->state.current, STATE_WIN);
        EXPECT_EQ(F0()->sprite, c.sprites[4]) << "the last pose holds";
        EXPECT_EQ(F0()->strike_invuln, 1);
    }
}

}  // namespace
