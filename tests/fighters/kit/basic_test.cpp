// The basic moves' plan on rows of the kit's own, for what zov's rows do not
// show: falling columns at their bounds, a dash that raises dust only as it
// starts, and the command rules.

#include "fighters/kit/basic.h"

#include <gtest/gtest.h>

#include "engine/commands.h"
#include "kit_fixture.h"

namespace {

using namespace kit_test;

TEST(FighterKitBasic, FallColumnByVerticalSpeed) {
    FallRow row = {};
    row.columns = 4;
    row.vy_top[0] = -50;
    row.vy_top[1] = -1;
    row.vy_top[2] = 30;
    const struct {
        int16_t vy;
        int32_t column;
    } cases[] = {{-200, 0}, {-50, 0}, {-49, 1}, {-1, 1}, {0, 2}, {30, 2}, {31, 3}, {300, 3}};
    for (const auto& c : cases) EXPECT_EQ(FallColumn(&row, c.vy), c.column) << c.vy;
}

TEST_F(FighterKit, FallLastColumnAlternatesWithTheNextEveryFewFrames) {
    FallRow row = {.move = FallMove({1, 2}), .columns = 2, .vy_top = {0}};
    row.sprites[0][0] = 40;
    row.sprites[0][1] = 41;
    row.sprites[0][2] = 42;
    row.alternate_every = 3;
    f->motion.mode = MOTION_GRAVITY;
    f->motion.vy = 20;  // the last column
    // The fall's count grows first: frames 1, 2 in the column, 3..5 the next, 6.. back.
    const int32_t expected[] = {41, 41, 42, 42, 42, 41, 41};
    for (int32_t sprite : expected) {
        Reset();
        RunFallRow(f, &s, &row);
        EXPECT_EQ(f->sprite, sprite) << s.step_frame;
    }
    f->motion.vy = -5;  // an earlier column never alternates
    Reset();
    RunFallRow(f, &s, &row);
    EXPECT_EQ(f->sprite, 40);
}

TEST_F(FighterKit, DashWithoutARepeatRaisesDustOnItsFirstFrameOnly) {
    const DashRow row = {.move = DashMove(Steps(LAYER_KEEP, 0, {{4, 50, 60}}), 100),
                         .dust = {.kind = 1, .dx = -640},
                         .dust_sound = 6,
                         .dust_every = 0,
                         .windows = KindBit(ACTION_KIND_JUMP),
                         .late_windows = KindBit(ACTION_KIND_MOVE),
                         .late_from = 2};
    for (int frame = 0; frame < 6; ++frame) {
        Reset();
        const uint8_t before = Battle.effect_write_index;
        RunDashRow(f, &s, &row);
        EXPECT_EQ(Battle.effect_write_index - before, frame == 0 ? 1 : 0) << frame;
        EXPECT_EQ(f->action_windows[ACTION_KIND_MOVE], frame >= 2 ? 1 : 0) << frame;
        EXPECT_EQ(f->action_windows[ACTION_KIND_JUMP], 1);
        EXPECT_EQ(f->motion.vx, 100 * f->facing);
    }
}

TEST_F(FighterKit, CommandRulesFireInOrderAndSkipTheirExcludedStates) {
    // clang-format off
    const CommandRule rules[] = {
        {63, 109, CHECK_SAVE_TURN, {109, 0}},
        {64, 110, CHECK_SAVE_TURN, {110, 111}},
        {16, 103, CHECK_STOP_TURN, {0, 0}},
    };
    // clang-format on
    struct Case {
        const char* what;
        int32_t current;
        int ready[2];
        int32_t state;  // 0: nothing
        int32_t flags;
    };
    const Case cases[] = {
        {"first ready rule", STATE_STAND, {64, 16}, 110, CHECK_SAVE_TURN},
        {"its state excluded: the next", 111, {64, 16}, 103, CHECK_STOP_TURN},
        {"own state excluded, nothing after", 109, {63, 0}, 0, 0},
        {"nothing ready", STATE_STAND, {0, 0}, 0, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        f->state.current = c.current;
        for (int command : c.ready) {
            if (command != 0) f->commands[command].ready = 5;
        }
        TransitionResult r = {0, 0, 0};
        EXPECT_EQ(TryCommandRules(f, &r, rules), c.state != 0) << c.what;
        EXPECT_EQ(r.state_a, c.state) << c.what;
        EXPECT_EQ(r.flags, c.flags) << c.what;
        if (c.state != 0) {
            EXPECT_EQ(f->commands[16].ready, 0) << c.what << ": the fired command's group is reset";
        }
    }
}

TEST_F(FighterKit, JumpStaysOnTheGroundUntilItsLastStepHoweverLongTheCrouch) {
    JumpRow row = {.move = JumpMove({40, 31}, 2, WINDOWS_AIR_PLAIN),
                   .arcs = {{0, -150, 6}, {30, -150, 6}, {-30, -150, 6}, {0, 0, 6}, {0, 0, 6}},
                   .lift_off = {{41, 32}, {41, 33}, {41, 34}, {41, 35}, {41, 36}},
                   .enabled = {1, 0, 1, 1},
                   .counts = {1, 0, 1, 1}};
    row.move.steps = Steps(LAYER_KEEP, NO_LOOP, {{2, 40, 31}, {2, 42, 37}, {1, OWN_PICTURE, 0}});
    row.move.motion[0] = StopOn(0, 1);
    s.variant = 1;
    for (int frame = 0; frame < 5; ++frame) {
        Reset();
        RunJumpRow(f, &s, &row);
        const bool take_off = frame == 4;
        EXPECT_EQ(f->airborne, take_off ? 1 : 0) << frame;
        EXPECT_EQ(f->motion.mode, take_off ? MOTION_GRAVITY : MOTION_STOP) << frame;
        if (take_off) {
            EXPECT_EQ(f->motion.vx, 30 * f->facing);
            EXPECT_EQ(f->sprite, 41);
        }
    }
    EXPECT_EQ(f->state.pending_b, STATE_FALL);
}

}  // namespace
