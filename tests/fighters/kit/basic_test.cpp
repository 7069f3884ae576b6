// The basic moves' plan on rows of the kit's own, for what zov's rows do not
// show: falling columns at their bounds, a dash that raises dust only as it
// starts, and the command rules.

#include "fighters/kit/basic.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/commands.h"
#include "engine/motion.h"
#include "engine/objects.h"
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

TEST_F(FighterKit, CommandRuleRefusedByARangeOfObjectsEndsTheList) {
    // clang-format off
    const CommandRule rules[] = {
        {16, 109, CHECK_SAVE_TURN, {0, 0}, 127, 0, 128},  // refused while 127 or 128 is out
        {66, 121, CHECK_SAVE_TURN, {0, 0}},
    };
    // clang-format on
    struct Case {
        const char* what;
        int32_t object;  // kind spawned, 0 none
        uint8_t opponents;
        int32_t state;
    };
    const Case cases[] = {
        {"no object", 0, 0, 109},
        {"the last kind of the range", 128, 0, 0},
        {"a kind past the range", 129, 0, 109},
        {"the opponent's object of the kind", 127, 1, 109},
    };
    for (const Case& c : cases) {
        SetUp();
        f->commands[16].ready = 5;
        f->commands[66].ready = 5;
        if (c.object != 0) {
            ASSERT_NE(SpawnObject(c.opponents ? F1() : f, c.object, 3, 0, 8000, 7599, 1), nullptr);
        }
        TransitionResult r = {0, 0, 0};
        EXPECT_EQ(TryCommandRules(f, &r, rules), c.state != 0 ? RULE_FIRED : RULE_STOP) << c.what;
        EXPECT_EQ(r.state_a, c.state) << c.what << ": a refused rule does not pass on to the next";
        if (c.state == 0) {
            EXPECT_NE(f->commands[16].ready, 0) << c.what << ": nothing reset";
        }
    }
}

TEST_F(FighterKit, FallColumnMarkedAlternatingFlickersWithTheNextEveryFiveFrames) {
    FallRow row = {.move = FallMove({7, 8}), .columns = 3};
    row.vy_top[0] = -100;
    row.vy_top[1] = -100;  // column 1 is only ever column 0's second picture
    row.sprites[0][0] = 40;
    row.sprites[0][1] = 41;
    row.sprites[0][2] = 42;
    row.alternating = 1u << 0;
    SetMotion(f, 0, -200, 0, 0, MOTION_GRAVITY);
    std::vector<int32_t> sprites;
    for (int frame = 0; frame < 12; ++frame) {
        Reset();
        RunFallRow(f, &s, &row);
        sprites.push_back(f->sprite);
    }
    EXPECT_EQ(sprites, (std::vector<int32_t>{40, 40, 40, 40, 40, 41, 41, 41, 41, 41, 40, 40}));
    f->motion.vy = 0;
    Reset();
    RunFallRow(f, &s, &row);
    EXPECT_EQ(f->sprite, 42) << "an unmarked column does not alternate, whatever the frame";
}

TEST_F(FighterKit, LandingOfTwoStepsLocksWalkingByFramesSinceItsStart) {
    MoveRow row = LandingMove({30, 64}, 3);
    row.steps = Steps(LAYER_KEEP, NO_LOOP, {{3, 31, 64}, {3, 30, 65}});
    std::vector<int> walking;
    for (int frame = 0; frame < 5; ++frame) {
        for (uint8_t& w : f->action_windows) w = 0;
        RunLanding(f, &s, &row);
        walking.push_back(f->action_windows[ACTION_KIND_MOVE]);
        EXPECT_EQ(f->action_windows[ACTION_KIND_A], 1) << frame;
    }
    EXPECT_EQ(walking, (std::vector<int>{0, 0, 0, 1, 1}));
}

TEST_F(FighterKit, PowerUpCommandNeedsTheCostOnTheGroundWithNoPowerUpRunning) {
    struct Case {
        const char* what;
        uint16_t power;
        int32_t mode;
        uint8_t airborne;
        bool fires;
    };
    const Case cases[] = {
        {"the cost", 1000, POWER_UP_NONE, 0, true},
        {"one short", 999, POWER_UP_NONE, 0, false},
        {"in the after-phase", 9000, POWER_UP_AFTER, 0, false},
        {"in the air", 9000, POWER_UP_NONE, 1, false},
        {"posture undeclared", 9000, POWER_UP_NONE, 255, false},
    };
    for (const Case& c : cases) {
        SetUp();
        f->power = c.power;
        f->power_up_mode = c.mode;
        f->airborne = c.airborne;
        f->commands[19].ready = 5;
        f->commands[16].ready = 5;
        TransitionResult r = {0, 0, 0};
        EXPECT_EQ(CheckPowerUpCommand(f, &r, 1000), c.fires) << c.what;
        EXPECT_EQ(r.state_a, c.fires ? STATE_POWER_UP : 0) << c.what;
        EXPECT_EQ(r.flags, c.fires ? CHECK_STOP_TURN : 0) << c.what;
        EXPECT_EQ(f->commands[16].ready == 0, c.fires) << c.what << ": the special group is reset";
        EXPECT_EQ(f->power, c.power) << c.what << ": the state pays";
    }
}

}  // namespace
