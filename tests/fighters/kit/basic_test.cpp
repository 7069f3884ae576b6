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

// The column is the first one whose upper bound is at or above the speed, and a bound is
// inclusive. With bounds -50, -1 and 30, a speed of -50 stays in column 0, -49 moves to 1, and
// anything past 30 lands in the last column, 3.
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

// A marked column takes turns with the next column's picture, alternate_every frames a turn. A vy
// of -100 picks column 0 (25) and shows 28 on frames 3 to 5. With alternate_early 1 the first turn
// is a frame short, so column 1 (28) shows 29 from frame 2. A vy of 0 picks column 1, whose bit is
// unset, so it never alternates.
TEST_F(FighterKit, FallMarkedColumnsTakeTurnsWithTheNextColumnsPicture) {
    // Columns 0 and 1 by speed; column 2 holds a picture no speed chooses.
    // Each box frame is its sprite less 4.
    struct Case {
        const char* what;
        uint32_t alternating;
        uint8_t early;
        int16_t vy;
        int16_t sprites[7];  // frames 0..6 of the fall, 3 frames a turn
    };
    const Case cases[] = {
        {"column 0 with 1, from the first frame", 1u << 0, 0, -100, {25, 25, 25, 28, 28, 28, 25}},
        {"the last column with the one past it, a frame early", 1u << 1, 1, 0, {28, 28, 29, 29, 29, 28, 28}},
        {"a column without its bit never", 1u << 0, 0, 0, {28, 28, 28, 28, 28, 28, 28}},
    };
    for (const Case& c : cases) {
        SetUp();
        FallRow row = {.move = FallMove({22, 46}), .columns = 2, .vy_top = {-75}, .picture_row = {0, 0, 0, 0, 0}};
        const int16_t sprites[] = {25, 28, 29};
        for (int column = 0; column < 3; ++column) {
            row.sprites[0][column] = sprites[column];
            row.boxes[0][column] = (int16_t)(sprites[column] - 4);
        }
        row.alternating = c.alternating;
        row.alternate_every = 3;
        row.alternate_early = c.early;
        // The vertical speed is set anew each frame, so every frame picks its column from the same
        // speed. The box frame must follow the chosen picture, alternate or not.
        f->motion.mode = MOTION_GRAVITY;
        for (int frame = 0; frame < 7; ++frame) {
            f->motion.vy = c.vy;
            Reset();
            RunFallRow(f, &s, &row);
            EXPECT_EQ(f->sprite, c.sprites[frame]) << c.what << ", frame " << frame;
            EXPECT_EQ(f->box_frame, c.sprites[frame] - 4) << c.what << ", frame " << frame;
        }
    }
}

// With dust_every at 0 the dust is raised only on the first frame, which shows as a single step of
// the effect write index. The move window opens from late_from, frame 2 on. The jump window is
// open every frame, and the speed is 100 in the facing direction throughout.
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

// Both directions are run. Each pass starts from SetUp, and its variant is set as entering the
// state would set it. The glide row is chosen by direction: index 0 toward the opponent, 1 away.
TEST_F(FighterKit, AirDashGlidesLevelThenDropsWithItsVariant) {
    const AirDashRow row = {.glides = {{80, 20, {30, 40}}, {-60, -20, {32, 42}}},
                            .glide_frames = 6,
                            .drop_gravity = 5,
                            .drop_variant = 3,
                            .specials_from = 2};
    for (int32_t state : {STATE_AIR_DASH, STATE_AIR_BACK_DASH}) {
        SetUp();
        const bool toward = state == STATE_AIR_DASH;
        const GlideRow* g = &row.glides[toward ? 0 : 1];
        s.current = state;
        s.variant = toward ? 0 : 1;  // as entering the state sets it
        // One air dash is left before the state runs, so spending it shows as 0. Sound 6 is
        // cleared so the check sees this dash's own sound.
        f->air_move_counts[1] = 1;
        Battle.effect_sound_played[6] = 0;
        Reset();
        RunAirDashRow(f, &s, &row);
        EXPECT_EQ(f->air_move_counts[1], 0) << "one air dash used";
        EXPECT_EQ(Battle.effect_sound_played[6], 1) << "the air dash's sound";
        EXPECT_EQ(s.variant, toward ? GLIDE_FORWARD : GLIDE_BACK);
        EXPECT_EQ(f->state.pending_b, STATE_FALL) << "keeps the variant";
        EXPECT_EQ(f->sprite, g->first.sprite);
        // The glide then runs as the fall state from its first step and frame, keeping the variant
        // the air dash set. For five frames it keeps vx with gravity 1. On frame 5, the sixth of
        // glide_frames, it takes drop_vx with gravity 5 and turns to the next picture (first
        // sprite plus 5/5). Afterwards the variant is drop_variant, 3, and the step frame is back
        // to 0.
        s.current = STATE_FALL;
        s.step = s.step_frame = 0;
        for (int frame = 0; frame < 6; ++frame) {
            ASSERT_TRUE(Gliding(&s)) << frame;
            Reset();
            RunGlideRow(f, &s, &row);
            const bool dropping = frame == 5;
            EXPECT_EQ(f->motion.vx, (dropping ? g->drop_vx : g->vx) * f->facing) << frame;
            EXPECT_EQ(f->motion.p2, dropping ? 5 : 1) << frame;
            EXPECT_EQ(f->sprite, g->first.sprite + frame / 5) << frame;
            EXPECT_EQ(f->action_windows[ACTION_KIND_SPECIAL], frame >= 2 ? 1 : 0) << frame;
        }
        EXPECT_EQ(s.variant, 3);
        EXPECT_EQ(s.step_frame, 0);
    }
}

// A cleared motion counts as touching down. RunMove then reports a landing, asks for STATE_LAND
// and plays only the row's own landing sound. Both sounds are cleared first so that playing the
// wrong one would show.
TEST_F(FighterKit, LandingFrameSoundsTheRowsOwnLandingSound) {
    for (int16_t sound : {4, 5}) {
        SetUp();
        MoveRow row = FallMove({20, 30});
        row.landing_sound = sound;
        f->motion.mode = MOTION_CLEARED;
        Battle.effect_sound_played[4] = Battle.effect_sound_played[5] = 0;
        Reset();
        EXPECT_TRUE(RunMove(f, &s, &row).landed);
        EXPECT_EQ(Battle.effect_sound_played[sound], 1) << sound;
        EXPECT_EQ(Battle.effect_sound_played[sound == 4 ? 5 : 4], 0) << sound;
        EXPECT_EQ(f->state.pending_a, STATE_LAND);
    }
}

// The rules are tried in order. The first rule whose command is ready fires, unless the current
// state is in its excluded pair; then the next ready rule is tried. With 64 and 16 ready, rule 64
// gives 110. From state 111, which rule 64 excludes, rule 16 gives 103 with its own flags. From
// 109, rule 63 is excluded and nothing else is ready.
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
        // Firing clears command 16's ready count even when rule 64 fired, so the two share a
        // group.
        if (c.state != 0) {
            EXPECT_EQ(f->commands[16].ready, 0) << c.what << ": the fired command's group is reset";
        }
    }
}

// The crouch steps last 2, 2 and 1 frames. On frames 0 to 3 the fighter stays grounded with its
// motion stopped. On frame 4, the last step, it takes off with gravity, using variant 1's arc (vx
// 30 in the facing direction) and lift-off picture 41. The fall follows as state B.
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

// Each rule here also carries an object kind and a power cost. Short of the cost, a rule is passed
// over, even when its object is out. With the power there and its own object out, the check stops
// with RULE_STOP, and later rules are not tried. A rule whose command is not ready is skipped
// whatever is out.
TEST_F(FighterKit, CommandRulesPassOnShortOfPowerAndStopAtTheirObject) {
    // clang-format off
    const CommandRule rules[] = {
        {26, 108, CHECK_SAVE_TURN, {108, 0}, 0, 1000},
        {38, 123, CHECK_SAVE_TURN, {123, 0}, 33, 1000},
        {16, 109, CHECK_SAVE_TURN, {0, 0}, 0, 0},
    };
    // clang-format on
    struct Case {
        const char* what;
        uint16_t power;
        bool object_out;  // an object of kind 33 of side 0 is on the field
        int ready[2];
        RuleOutcome outcome;
        int32_t state;  // 0: nothing
    };
    const Case cases[] = {
        {"power enough", 1000, false, {26, 16}, RULE_FIRED, 108},
        {"short of power: the next rule", 999, false, {26, 16}, RULE_FIRED, 109},
        {"its object out: nothing, not even a later rule", 1000, true, {38, 16}, RULE_STOP, 0},
        {"short of power with its object out: the next rule", 500, true, {38, 16}, RULE_FIRED, 109},
        {"object out, its command not ready", 1000, true, {16, 0}, RULE_FIRED, 109},
    };
    for (const Case& c : cases) {
        HarnessStartRound();
        f = F0();
        f->power = c.power;
        if (c.object_out) {
            ASSERT_NE(SpawnObject(f, 33, 0, 0, f->pos_x, f->pos_y, f->facing), nullptr);
        }
        for (int command : c.ready) {
            if (command != 0) f->commands[command].ready = 5;
        }
        TransitionResult r = {0, 0, 0};
        EXPECT_EQ(TryCommandRules(f, &r, rules), c.outcome) << c.what;
        EXPECT_EQ(r.state_a, c.state) << c.what;
        // After a refusal, command 38 stays ready. When rule 16 fires, 38 is cleared along with
        // it.
        EXPECT_EQ(f->commands[38].ready != 0, c.outcome == RULE_STOP) << c.what << ": a refusal resets nothing";
    }
}

// The hop covers the first three frames (steps of 1 and 2) and is ground-throw invulnerable on
// each of them. Strikes miss only when strikes_miss_hop is set. The invulnerabilities are zeroed
// every frame, so each frame shows only what that frame set.
TEST_F(FighterKit, BackHopStrikeInvulnerableOnlyWhereAsked) {
    BackDashRow row = {
        .move = BackHopMove(Steps(LAYER_KEEP, NO_LOOP, {{1, 40, 55}, {2, 41, 56}, {2, 40, 57}}), 1, 2, {-88, -36, 5}),
        .airborne_first = 1,
        .airborne_last = 1,
        .air_move_first = 0,
        .air_move_last = 1};
    for (uint8_t strikes_miss : {0, 1}) {
        SetUp();
        row.strikes_miss_hop = strikes_miss;
        for (int frame = 0; frame < 5; ++frame) {
            f->strike_invuln = 0;
            f->ground_throw_invuln = 0;
            Reset();
            RunBackDashRow(f, &s, &row);
            const bool hop = frame < 3;
            EXPECT_EQ(f->strike_invuln != 0, strikes_miss && hop) << frame;
            EXPECT_EQ(f->ground_throw_invuln != 0, hop) << frame;
        }
    }
}

// A rule's object kind counts only when side 0 owns it. With kind 69 out, rule 24 stops the whole
// check with nothing, and rules 16 and 20 are never tried. Kind 66 belongs to a later rule, so
// rule 24 still fires 118. The opponent's 69 blocks nothing. Command 24 is cleared only when a
// rule fires.
TEST_F(FighterKit, CommandRuleWhoseObjectIsOutEndsTheCheckWithNothing) {
    // clang-format off
    const CommandRule rules[] = {
        {24, 118, CHECK_SAVE_TURN, {0, 0}, 69},
        {16, 103, CHECK_SAVE_TURN, {0, 0}, 66},
        {20, 109, CHECK_SAVE_TURN, {0, 0}},
    };
    // clang-format on
    struct Case {
        const char* what;
        int32_t object;        // kind out on the field, 0 none
        uint8_t object_owner;  // side owning it
        int32_t state;         // 0: nothing
    };
    const Case cases[] = {
        {"no object", 0, 0, 118},
        {"its object out: nothing, later rules untried", 69, 0, 0},
        {"another rule's object out", 66, 0, 118},
        {"the opponent's object of that kind", 69, 1, 118},
    };
    for (const Case& c : cases) {
        SetUp();
        for (int command : {24, 16, 20}) f->commands[command].ready = 5;
        if (c.object != 0) {
            GameObject* o = SpawnObject(c.object_owner == 0 ? f : F1(), c.object, 1, 0, 8000, 7599, 1);
            ASSERT_NE(o, nullptr);
        }
        TransitionResult r = {0, 0, 0};
        EXPECT_EQ(TryCommandRules(f, &r, rules), c.state != 0 ? RULE_FIRED : RULE_STOP) << c.what;
        EXPECT_EQ(r.state_a, c.state) << c.what;
        EXPECT_EQ(f->commands[24].ready != 0, c.state == 0) << c.what << ": reset only when one fired";
    }
}

// The first rule is refused while any own object of kind 127 through 128 is out; its cost is 0.
// The refusal ends the list, so rule 66 does not fire even though its command is ready. Kind 129
// is outside the range, and the opponent's 127 does not count.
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

// With alternate_every left unset, the marked column 0 shows its own 40 for five frames, then
// column 1's 41 for five, then 40 again. Column 1 shares column 0's bound of -100, so no speed
// ever reaches it. A speed of 0 then picks the unmarked column 2, which shows 42 on frame 12.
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

// All windows are cleared each frame, so each entry records only what that frame opened. Walking
// stays shut for frames 0 to 2 and opens from frame 3, the second step. The A window is open on
// every frame.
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

// The check fires only on the ground, with power at or above the cost and no power-up mode
// running. Both an airborne 1 and the undeclared 255 refuse it. It returns STATE_POWER_UP with
// CHECK_STOP_TURN and leaves the power untouched.
TEST_F(FighterKit, PowerUpCommandNeedsTheCostOnTheGroundWithNoPowerUpRunning) {
    struct Case {
        const char* what;
        int32_t command;  // the fighter's power-up command
        uint16_t power;
        int32_t mode;
        uint8_t airborne;
        bool fires;
    };
    const Case cases[] = {
        {"the cost", POWER_UP_COMMAND, 1000, POWER_UP_NONE, 0, true},
        {"the cost, command 13", POWER_UP_COMMAND_DOWN, 1000, POWER_UP_NONE, 0, true},
        {"one short", POWER_UP_COMMAND, 999, POWER_UP_NONE, 0, false},
        {"in the after-phase", POWER_UP_COMMAND, 9000, POWER_UP_AFTER, 0, false},
        {"in the air", POWER_UP_COMMAND, 9000, POWER_UP_NONE, 1, false},
        {"posture undeclared", POWER_UP_COMMAND, 9000, POWER_UP_NONE, 255, false},
    };
    for (const Case& c : cases) {
        SetUp();
        f->power = c.power;
        f->power_up_mode = c.mode;
        f->airborne = c.airborne;
        f->commands[c.command].ready = 5;
        f->commands[16].ready = 5;
        TransitionResult r = {0, 0, 0};
        EXPECT_EQ(CheckPowerUpCommand(f, &r, c.command, 1000), c.fires) << c.what;
        EXPECT_EQ(r.state_a, c.fires ? STATE_POWER_UP : 0) << c.what;
        EXPECT_EQ(r.flags, c.fires ? CHECK_STOP_TURN : 0) << c.what;
        // 19 is a special command and resets its group; 13 runs down its own time.
        EXPECT_EQ(f->commands[16].ready == 0, c.fires && c.command == POWER_UP_COMMAND)
            << c.what << ": the special group is reset";
        EXPECT_EQ(f->power, c.power) << c.what << ": the state pays";
    }
    // The other command does nothing: 13 ready is not 19.
    SetUp();
    f->power = 9000;
    f->commands[POWER_UP_COMMAND_DOWN].ready = 5;
    TransitionResult r = {0, 0, 0};
    EXPECT_FALSE(CheckPowerUpCommand(f, &r, POWER_UP_COMMAND, 1000));
    EXPECT_EQ(r.state_a, 0);
}

// On the ground, a ready command gives the stance with a saved turn, even from the stance itself.
// In the air it needs pos_y below 6960: 6959 is taken and 6960 refused. Rising in a jump, or with
// no air normal left, the command is taken but no state is given.
TEST_F(FighterKit, AbsorbCommandOnTheGroundAndAboveTheAirJumpCeiling) {
    struct Case {
        const char* what;
        bool air;  // the kind-1 check, else kind 0
        int32_t current;
        int16_t pos_y;
        uint8_t air_normals_used;  // 1: no air normal left
        bool ready;
        bool taken;  // the check says the command was there
        int32_t state_a;
        int32_t flags;
    };
    const Case cases[] = {
        {"ground, standing", false, STATE_STAND, 7599, 0, true, true, STATE_ABSORB_STANCE, CHECK_SAVE_TURN},
        {"ground, the stance again", false, STATE_ABSORB_STANCE, 7599, 0, true, true, STATE_ABSORB_STANCE,
         CHECK_SAVE_TURN},
        {"ground, not ready", false, STATE_STAND, 7599, 0, false, false, 0, 0},
        {"air, falling at 6959", true, STATE_FALL, 6959, 0, true, true, STATE_AIR_ABSORB_STANCE, CHECK_TURN},
        {"air, the air guard", true, STATE_AIR_GUARD, 6959, 0, true, true, STATE_AIR_ABSORB_STANCE, CHECK_TURN},
        {"air, at the ceiling 6960", true, STATE_FALL, 6960, 0, true, false, 0, 0},
        {"air, rising in a jump", true, STATE_JUMP_UP, 6000, 0, true, true, 0, 0},
        {"air, no air normal left", true, STATE_FALL, 6000, 1, true, true, 0, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        f->state.current = c.current;
        f->pos_y = c.pos_y;
        f->airborne = c.air ? 1 : 0;
        // With air_move_flags[2] set, air_move_counts[2] tells whether an air normal is left; a
        // count of 0 means none.
        f->air_move_flags[2] = 1;
        f->air_move_counts[2] = c.air_normals_used ? 0 : 1;
        f->commands[ABSORB_COMMAND].ready = c.ready ? 5 : 0;
        f->commands[20].ready = 5;  // same group: reset only when the stance is given
        TransitionResult r = {0, 0, 0};
        const bool taken = c.air ? CheckAirAbsorbCommand(f, &r) : CheckAbsorbCommand(f, &r);
        EXPECT_EQ(taken, c.taken) << c.what;
        EXPECT_EQ(r.state_a, c.state_a) << c.what;
        EXPECT_EQ(r.flags, c.flags) << c.what;
        EXPECT_EQ(f->commands[20].ready == 0, c.state_a != 0) << c.what;
    }
}

// On frame 0 the choice is true, and every frame then plays the second row: 2,2,3,3,4,4. The later
// flips in the choice are ignored, and a true choice on the first frame picks the second row.
TEST_F(FighterKit, ChosenPoseKeepsTheRowOfItsFirstFrame) {
    const MoveRow first = {.steps = Steps(LAYER_KEEP, NO_LOOP, {{10, 1, 1}})};
    const MoveRow second = {.steps = Steps(LAYER_KEEP, NO_LOOP, {{2, 2, 2}, {2, 3, 3}, {2, 4, 4}})};
    std::vector<int> sprites;
    for (int frame = 0; frame < 6; ++frame) {
        // The choice flips every frame; only the first counts.
        RunChosenPose(f, &s, frame % 2 == 0, &first, &second);
        sprites.push_back(f->sprite);
    }
    EXPECT_EQ(sprites, (std::vector<int>{2, 2, 3, 3, 4, 4}));
}

}  // namespace
