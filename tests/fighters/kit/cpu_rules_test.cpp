// The rule-row computer opponent on small rows of its own: which row decides,
// when chances are drawn, how a row's steps branch, and the guard.

#include "fighters/kit/cpu_rules.h"

#include <gtest/gtest.h>

#include <vector>

#include "fighters/kit/basic.h"  // FighterBit
#include "fighters/kit/fighter_kit.h"
#include "harness/harness.h"
#include "shell/game_state.h"
#include "shell/random.h"
#include "shell/save_files.h"
#include "shell/scripted_random.h"

namespace {

// At this difficulty every chance but chance(0) fails, without a draw.
constexpr uint8_t NO_CHANCE_DIFFICULTY = 3;
// At difficulty 2 chance(1) always holds (rand() % 1), with a draw.
constexpr uint8_t SURE_DIFFICULTY = 2;

// Fixture for the rule-row tests. Each test starts from a fresh round with side 0 standing and the
// opponent not attacking, 3000 ahead. The difficulty is 2, so chance(1) holds but still takes a
// draw, and a changed random state shows that a draw was taken.
class CpuRules : public ::testing::Test {
protected:
    void SetUp() override {
        // This must run first, so that F0() and F1() point at this round's fighters before any of
        // their fields are set.
        HarnessStartRound();
        f = F0();
        Game.settings.values[SETTING_DIFFICULTY] = SURE_DIFFICULTY;
        f->state.current = STATE_STAND;
        // With no flags and no active attack the opponent poses no threat, so a row with
        // threatened = 1 cannot hold unless a test sets an attack.
        F1()->attack.flags = ATTACK_FLAGS_NONE;
        F1()->attack.active = 0;
        // 3000 lies in the middle band (2000 through 3999 give TAP_B in the first test), so rows
        // testing the near or far band fail by default.
        Apart(3000);
    }

    // The opponent `d` ahead of side 0, both on the floor.
    void Apart(int16_t d) {
        // Both fighters share y 7599, so they start level. opponent_side 1 puts the opponent to
        // the right, which maps forward to INPUT_RIGHT. With a negative d the opponent is to the
        // left, but opponent_side stays 1.
        f->pos_x = 5000;
        // 5000 plus the largest d used here (4000) is 9000, which still fits in int16_t.
        F1()->pos_x = (int16_t)(5000 + d);
        f->opponent_side = 1;
        f->pos_y = F1()->pos_y = 7599;
    }

    // Runs the rows on cleared inputs; what they held and tapped, as CPU_ lines.
    uint8_t Run(const CpuRule* rules, int count) {
        // held_prev is cleared too, so every tap counts as a fresh press. Without this, one case's
        // inputs would carry into the next case, because cases share the fixture.
        for (int line = 0; line < FIGHTER_INPUT_LINES; ++line)
            f->held[line] = f->pressed[line] = f->held_prev[line] = 0;
        // Commands are cleared here so that a later check of commands[k].ready sees only what this
        // run set.
        for (CommandState& c : f->commands) c.ready = 0;
        RunCpuRules(f, rules, count);
        uint8_t lines = 0;
        for (int line = 0; line < 4; ++line) lines |= f->held[line] ? 1u << line : 0;
        for (int line = 4; line < 8; ++line) lines |= f->pressed[line] ? 1u << line : 0;
        return lines;
    }

    // This is the side-0 fighter the rows drive; SetUp assigns it.
    Fighter* f = nullptr;
};

// Rows are tried in order. The expected results show that 1999 is near, 2000 and 3999 are middle,
// and 4000 is far. At -1999, with the opponent behind, the result is still near, so the band
// follows the size of the gap. A launched fighter takes row 0 even at 4000.
TEST_F(CpuRules, TheFirstRowThatHoldsDecidesByBand) {
    // clang-format off
    const CpuRule rules[] = {
        {.own_state = STATE_LAUNCHED, .steps = {{.lines = CPU_TAP_D}}},
        {.band = CPU_NEAR, .steps = {{.lines = CPU_TAP_A}}},
        {.band = CPU_MIDDLE, .steps = {{.lines = CPU_TAP_B}}},
        {.band = CPU_FAR, .steps = {{.lines = CPU_TAP_C}}},
    };
    // clang-format on
    struct Case {
        int16_t apart;
        int32_t state;
        uint8_t lines;
    };
    const Case cases[] = {
        {1999, STATE_STAND, CPU_TAP_A}, {2000, STATE_STAND, CPU_TAP_B},  {3999, STATE_STAND, CPU_TAP_B},
        {4000, STATE_STAND, CPU_TAP_C}, {-1999, STATE_STAND, CPU_TAP_A}, {4000, STATE_LAUNCHED, CPU_TAP_D},
    };
    // SetUp does not run between cases; each case overwrites both the distance and the state it
    // reads.
    for (const Case& c : cases) {
        Apart(c.apart);
        f->state.current = c.state;
        EXPECT_EQ(Run(rules, 4), c.lines) << c.apart << " " << c.state;
    }
}

TEST_F(CpuRules, AHeldRowEndsTheFrameEvenWhenItsStepsGiveNothing) {
    // The first row holds (its own chance is in its steps) and its step fails.
    const CpuRule rules[] = {
        {.own_state = STATE_STAND, .steps = {{.gate = CPU_CHANCE, .value = 4, .lines = CPU_TAP_A}}},
        {.steps = {{.lines = CPU_TAP_B}}},
    };
    // At difficulty 3, the chance(4) in the step fails without a draw. Row 0's own condition (own
    // state STAND) still holds, so row 1 never runs and the result is 0.
    Game.settings.values[SETTING_DIFFICULTY] = NO_CHANCE_DIFFICULTY;
    EXPECT_EQ(Run(rules, 2), 0);
    // A row whose own chance fails passes on.
    const CpuRule chance_rules[] = {
        {.own_state = STATE_STAND, .chance = 4, .steps = {{.lines = CPU_TAP_A}}},
        {.steps = {{.lines = CPU_TAP_B}}},
    };
    // The difficulty is still 3, so the row's own chance(4) fails. The row then does not hold, and
    // evaluation moves to the unconditioned second row.
    EXPECT_EQ(Run(chance_rules, 2), CPU_TAP_B);
}

// Each case fails exactly one part of the row's condition while keeping chance 1. The test expects
// the random state to change only in the last case, where everything else holds.
TEST_F(CpuRules, AChanceIsDrawnOnlyWhenTheRestOfTheConditionHolds) {
    struct Case {
        const char* what;
        CpuRule rule;
        bool draws;
    };
    // These fail as follows: "not threatened" because SetUp leaves no attack, "not close enough"
    // because the opponent is 3000 away, and "other previous state" because the range is the
    // single state 103.
    const Case cases[] = {
        {"own state differs", {.own_state = STATE_LAUNCHED, .chance = 1}, false},
        {"opponent's state differs", {.opponent_state = STATE_HIT_STUN, .chance = 1}, false},
        {"opponent's state in no place of the set", {.opponent_states = CpuStates(7, 63), .chance = 1}, false},
        {"other fighter id", {.opponent_fighter = FIGHTER_HAT, .chance = 1}, false},
        {"not threatened", {.threatened = 1, .chance = 1}, false},
        {"not close enough", {.closer_than = 1000, .chance = 1}, false},
        {"other previous state", {.own_previous_from = 103, .own_previous_to = 103, .chance = 1}, false},
        {"everything holds", {.own_state = STATE_STAND, .chance = 1}, true},
    };
    for (const Case& c : cases) {
        // After reseeding with the same value, GameRandomState() returns to the seeded state. So
        // "after" differs from it only if Run advanced the generator.
        SeedGameRandom(7);
        Run(&c.rule, 1);
        const uint32_t after = GameRandomState();
        SeedGameRandom(7);
        EXPECT_EQ(after != GameRandomState(), c.draws) << c.what;
    }
}

// Step 0: if crouching, TAP_B and nothing more; otherwise step 1. Step 1: if life is under 5000,
// power is at least 1000 and no power-up runs, ready command 19 and go to step 3; otherwise step
// 2. Step 2: UP, then step 3. Step 3 always adds TAP_A. For example, life 4999 with power 1000
// readies 19 and gives only TAP_A.
TEST_F(CpuRules, StepsBranchOnTheirGates) {
    // clang-format off
    const CpuRule rule = {.steps = {
        {.gate = CPU_OWN_STATE, .value = STATE_CROUCH, .lines = CPU_TAP_B, .other = 1},      // 0
        {.gate = CPU_LOW_LIFE_READY, .value = 5000, .min_power = 1000, .command = 19,
         .then = 3, .other = 2},                                                            // 1
        {.lines = CPU_UP, .then = 3},                                                        // 2
        {.gate = CPU_CHANCE, .value = 0, .lines = CPU_TAP_A},                                // 3 chance(0) always
    }};
    // clang-format on
    struct Case {
        const char* what;
        int32_t state;
        int16_t life;
        int16_t power;
        int32_t power_up;
        uint8_t lines;
        bool command;
    };
    const Case cases[] = {
        {"crouching", STATE_CROUCH, 9000, 0, POWER_UP_NONE, CPU_TAP_B, false},
        {"low life, power", STATE_STAND, 4999, 1000, POWER_UP_NONE, CPU_TAP_A, true},
        {"life at 5000", STATE_STAND, 5000, 1000, POWER_UP_NONE, CPU_UP | CPU_TAP_A, false},
        {"999 power", STATE_STAND, 4999, 999, POWER_UP_NONE, CPU_UP | CPU_TAP_A, false},
        {"power-up running", STATE_STAND, 4999, 1000, POWER_UP_AFTER, CPU_UP | CPU_TAP_A, false},
    };
    // All four fields the gates read are set in every case, because the fixture is shared across
    // cases.
    for (const Case& c : cases) {
        f->state.current = c.state;
        f->life = c.life;
        f->power = c.power;
        f->power_up_mode = c.power_up;
        EXPECT_EQ(Run(&rule, 1), c.lines) << c.what;
        // The readiness of command 19 shows whether step 1's gate passed: life strictly below
        // 5000, power of at least 1000, and mode POWER_UP_NONE.
        EXPECT_EQ(f->commands[19].ready != 0, c.command) << c.what;
    }
}

// Step 0 passes for either STAND_A or CROUCH_A and then ends. Step 1 readies command 84 with no
// lines when the height gap is within 200 and power is at least 3000; otherwise step 2 holds BACK.
// An own y of 7400 is 199 from the floor and passes; 7399 is 200 from it and fails.
TEST_F(CpuRules, EitherOfTwoStatesAndALevelOpponent) {
    // clang-format off
    const CpuRule rule = {.steps = {
        {.gate = CPU_OWN_STATE_OR, .value = STATE_STAND_A, .value2 = STATE_CROUCH_A, .lines = CPU_TAP_B,
         .other = 1},                                                                              // 0
        {.gate = CPU_LEVEL_WITHIN, .value = 200, .min_power = 3000, .command = 84, .other = 2},    // 1
        {.lines = CPU_BACK},                                                                       // 2
    }};
    // clang-format on
    struct Case {
        const char* what;
        int32_t state;
        int16_t own_y;  // the opponent stands on the floor, 7599
        uint16_t power;
        uint8_t lines;
        bool command;
    };
    const Case cases[] = {
        {"the first state", STATE_STAND_A, 7599, 3000, CPU_TAP_B, false},
        {"the second state", STATE_CROUCH_A, 7599, 3000, CPU_TAP_B, false},
        {"neither: level, with the power", STATE_STAND_B, 7599, 3000, 0, true},
        {"199 above", STATE_STAND, 7400, 3000, 0, true},
        {"200 above", STATE_STAND, 7399, 3000, CPU_BACK, false},
        {"level, 2999 power", STATE_STAND, 7599, 2999, CPU_BACK, false},
    };
    for (const Case& c : cases) {
        f->state.current = c.state;
        f->pos_y = c.own_y;
        f->power = c.power;
        EXPECT_EQ(Run(&rule, 1), c.lines) << c.what;
        // When command 84 is ready the lines are 0, since step 1 carries no lines and does not go
        // on to step 2.
        EXPECT_EQ(f->commands[84].ready != 0, c.command) << c.what;
    }
}

// Step 0 only moves on to step 1, where WriteJumpThenCommands writes the wander with commands 16,
// 17 and 0. Each case scripts the exact draws its path takes: three zeros give a back jump and
// command 16, and six draws give a plain jump with no command.
TEST_F(CpuRules, TheWanderJumpsOrStepsThenTriesItsCommandsInTurn) {
    // Written after a first step of the rule's own, as a fighter with a test
    // of its own before the wander has it.
    constexpr CpuRule RULE = [] {
        CpuRule rule = {.steps = {{.then = 1}}};
        // Step 0 moves on to step 1, so the wander must begin at step 1 or the row would skip part
        // of it.
        WriteJumpThenCommands(rule.steps, 1, 16, 17, 0);
        return rule;
    }();
    struct Case {
        const char* what;
        std::vector<int> draws;  // chance 3 holds on 0, chance 5 and chance 2 on 0
        uint8_t lines;
        int command;  // -1 none
    };
    const Case cases[] = {
        {"a jump back, the first command", {0, 0, 0}, CPU_UP | CPU_BACK, 16},
        {"a jump forward, the second", {0, 1, 0, 1, 0}, CPU_UP | CPU_FORWARD, 17},
        {"a step forward, the third", {1, 0, 1, 1, 0}, CPU_FORWARD, 0},
        {"a plain jump, no command", {0, 1, 1, 1, 1, 1}, CPU_UP, -1},
    };
    for (const Case& c : cases) {
        ScriptRandom(c.draws);
        EXPECT_EQ(Run(&RULE, 1), c.lines) << c.what;
        // The number of scripted draws taken must equal the list's length, so a path taking one
        // draw more or fewer fails here.
        EXPECT_EQ(ScriptedDraws(), (int)c.draws.size()) << c.what;
        StopScriptingRandom();
        // The -1 of the plain-jump case matches none of 0, 16 and 17, so all three commands must
        // be unready.
        for (int k : {0, 16, 17}) EXPECT_EQ(f->commands[k].ready != 0, k == c.command) << c.what << " " << k;
    }
}

// Row 0 holds only for previous state 102, since from and to give a one-state range. Otherwise row
// 1 taps B when the previous state is 103, and A otherwise. In the 80 case, both the row range and
// the step gate fail.
TEST_F(CpuRules, ThePreviousStateChoosesARowAndAStep) {
    // clang-format off
    const CpuRule rules[] = {
        {.own_previous_from = 102, .own_previous_to = 102, .steps = {{.lines = CPU_TAP_C}}},
        {.steps = {{.gate = CPU_OWN_PREVIOUS, .value = 103, .lines = CPU_TAP_B, .other = 1}, {.lines = CPU_TAP_A}}},
    };
    // clang-format on
    const int32_t previous[] = {102, 103, 80};
    const uint8_t lines[] = {CPU_TAP_C, CPU_TAP_B, CPU_TAP_A};
    for (int i = 0; i < 3; ++i) {
        // Only the previous state changes between cases; the current state stays STAND from SetUp.
        f->state.previous = previous[i];
        EXPECT_EQ(Run(rules, 2), lines[i]) << previous[i];
    }
}

// CPU_GUARD holds BACK alone against a stand-only attack and DOWN|BACK otherwise.
// CPU_GUARD_DOWN_OR_BACK holds BACK against a stand-only attack and DOWN alone otherwise. With no
// flags the row's threatened condition fails, giving 0.
TEST_F(CpuRules, GuardStandsOnlyAgainstAnAttackGuardedStandingOnly) {
    // The one-line guard holds down alone, or back alone when it must stand.
    struct Case {
        uint8_t guard;
        uint32_t flags;
        uint8_t lines;
    };
    const Case cases[] = {
        {CPU_GUARD, ATTACK_GUARD_STAND, CPU_BACK},
        {CPU_GUARD, ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH, CPU_DOWN | CPU_BACK},
        {CPU_GUARD, ATTACK_GUARD_CROUCH, CPU_DOWN | CPU_BACK},
        {CPU_GUARD, ATTACK_FLAGS_NONE, 0},  // no threat: the row does not hold
        {CPU_GUARD_DOWN_OR_BACK, ATTACK_GUARD_STAND, CPU_BACK},
        {CPU_GUARD_DOWN_OR_BACK, ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH, CPU_DOWN},
        {CPU_GUARD_DOWN_OR_BACK, ATTACK_GUARD_CROUCH, CPU_DOWN},
        {CPU_GUARD_DOWN_OR_BACK, ATTACK_FLAGS_NONE, 0},
    };
    for (const Case& c : cases) {
        const CpuRule rule = {.threatened = 1, .steps = {{.guard = c.guard}}};
        F1()->attack.flags = c.flags;
        // active follows the flags, so the no-flags cases also have no active attack.
        F1()->attack.active = c.flags != 0 ? 1 : 0;
        EXPECT_EQ(Run(&rule, 1), c.lines) << (int)c.guard << " " << c.flags;
    }
}

// The expected results show the height gap must be under 500 on either side (499 holds, 500 fails)
// and power at least 1000. The random-state check shows the chance is drawn only when both hold.
TEST_F(CpuRules, HeightAndPowerAreTestedBeforeTheChance) {
    const CpuRule rule = {.height_below = 500, .min_power = 1000, .chance = 1, .steps = {{.lines = CPU_TAP_A}}};
    struct Case {
        int16_t opponent_y;
        int16_t power;
        bool holds;
    };
    const Case cases[] = {
        {7599 - 499, 1000, true},  {7599 - 500, 1000, false}, {7599 + 499, 1000, true},
        {7599 + 500, 1000, false}, {7599, 999, false},
    };
    for (const Case& c : cases) {
        F1()->pos_y = c.opponent_y;
        f->power = c.power;
        SeedGameRandom(7);
        EXPECT_EQ(Run(&rule, 1), c.holds ? CPU_TAP_A : 0) << c.opponent_y << " " << c.power;
        const uint32_t after = GameRandomState();
        SeedGameRandom(7);
        EXPECT_EQ(after != GameRandomState(), c.holds) << "drawn only when the rest holds";
    }
}

TEST_F(CpuRules, HeldButtonsStayHeldFromOneFrameToTheNext) {
    // A tap is not pressed again while held the frame before; a held button is held on.
    const CpuRule rule = {.steps = {{.guard = 1, .hold_buttons = CPU_TAP_D}}};
    F1()->attack.flags = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;
    F1()->attack.active = 1;
    // On the first frame nothing was held before, so D is both held and newly pressed, and Run
    // reports it among the pressed lines.
    EXPECT_EQ(Run(&rule, 1), CPU_DOWN | CPU_BACK | CPU_TAP_D);
    // D now counts as held on the frame before. The next run calls RunCpuRules directly, because
    // Run would clear held_prev.
    f->held_prev[INPUT_D] = 1;
    // This clears command readiness and the D line as Run would, leaving held_prev in place.
    for (CommandState& c : f->commands) c.ready = 0;
    f->held[INPUT_D] = f->pressed[INPUT_D] = 0;
    RunCpuRules(f, &rule, 1);
    EXPECT_EQ(f->held[INPUT_D], 1);
    EXPECT_EQ(f->pressed[INPUT_D], 0);
}

// A pick takes one draw and holds picks[draw % 3] along with the step's own lines. The expected
// index comes from the same seed, and reseeding makes Run's draw equal to it.
TEST_F(CpuRules, APickHoldsOneOfItsChoicesOnOneDraw) {
    const CpuRule rule = {.steps = {{.lines = CPU_TAP_D, .pick_count = 3, .picks = {CPU_UP, CPU_DOWN, CPU_BACK}}}};
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        SeedGameRandom(seed);
        const int expected = GameRandom() % 3;
        SeedGameRandom(seed);
        const uint8_t picks[] = {CPU_UP, CPU_DOWN, CPU_BACK};
        EXPECT_EQ(Run(&rule, 1), picks[expected] | CPU_TAP_D) << seed;
    }
}

// Row 0 holds when the previous state is in the parry range from STAND_PARRY to AIR_PARRY. Row 1,
// for STAND_A, taps A at variant 1 or less and B at 3 or less; at variant 4 it gives nothing yet
// ends the frame. Row 2 starts a parry, and its guard step passes only while no parry is under
// way.
TEST_F(CpuRules, PreviousStateVariantAndParryGates) {
    // clang-format off
    const CpuRule rules[] = {
        {.own_previous_from = STATE_STAND_PARRY, .own_previous_to = STATE_AIR_PARRY,
         .steps = {{.lines = CPU_TAP_D}}},
        {.own_state = STATE_STAND_A,
         .steps = {{.gate = CPU_OWN_VARIANT_AT_MOST, .value = 1, .lines = CPU_TAP_A, .other = 1},
                   {.gate = CPU_OWN_VARIANT_AT_MOST, .value = 3, .lines = CPU_TAP_B}}},
        {.threatened = 1,
         .steps = {{.parry = 1}, {.gate = CPU_PARRY_IDLE, .guard = 1}}},
    };
    // clang-format on
    struct Case {
        const char* what;
        int32_t previous;
        int32_t state;
        int32_t variant;
        uint8_t parry_type;  // before the frame
        uint8_t lines;
    };
    const Case cases[] = {
        {"a stand parry just ended", STATE_STAND_PARRY, STATE_STAND, 0, 255, CPU_TAP_D},
        {"an air parry just ended", STATE_AIR_PARRY, STATE_STAND, 0, 255, CPU_TAP_D},
        {"one past the range", STATE_AIR_PARRY + 1, STATE_STAND_A, 1, 255, CPU_TAP_A},
        {"variant 3", STATE_STAND, STATE_STAND_A, 3, 255, CPU_TAP_B},
        {"variant 4: nothing", STATE_STAND, STATE_STAND_A, 4, 255, 0},
        // The parry starts on this frame: no guard with it.
        {"threatened, no parry yet", STATE_STAND, STATE_STAND, 0, 255, 0},
    };
    for (const Case& c : cases) {
        f->state.previous = c.previous;
        f->state.current = c.state;
        f->state.variant = c.variant;
        f->parry_type = c.parry_type;
        // The threat is set in every case, so row 2 decides whenever rows 0 and 1 fail.
        F1()->attack.flags = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;
        F1()->attack.active = 1;
        EXPECT_EQ(Run(rules, 3), c.lines) << c.what;
    }
    // This reads the last case's result: with parry_type 255 going in, the parry step changed it
    // on that frame, and the parry-idle guard then gave no lines.
    EXPECT_NE(f->parry_type, 255) << "the parry started";
}

}  // namespace

namespace {

// Each case scripts a 0 for the row's chance(1), then a second draw for chance(10): 0 starts a
// parry and no guard is given. Two draws are taken even while a parry is already open, and then
// nothing is held.
TEST_F(CpuRules, GuardWithParryWaitsWhileAStartedParryIsOpen) {
    // At difficulty 2 the row's chance(1) takes a draw, then chance(10) one:
    // 0 starts the parry.
    const CpuRule rules[] = {CpuParryGuardRule(CPU_ANY)};
    struct Case {
        const char* what;
        int draw;
        uint8_t running_parry;  // a parry already started, window open
        uint32_t threat;
        uint8_t lines;
    };
    const Case cases[] = {
        {"no parry, mid attack", 1, 0, ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH, CPU_DOWN | CPU_BACK},
        {"no parry, standing only", 1, 0, ATTACK_GUARD_STAND, CPU_BACK},
        {"parry started now", 0, 0, ATTACK_GUARD_STAND, 0},
        {"parry already waiting", 1, 1, ATTACK_GUARD_CROUCH, 0},
    };
    for (const Case& c : cases) {
        // Calling SetUp again restarts the round, so parry state and inputs from the previous case
        // are gone.
        SetUp();
        // In these tests, 255 marks no parry. Type 5 with a window of 12 stands for a parry
        // already started and still open.
        f->parry_type = c.running_parry ? 5 : 255;
        f->parry_window = c.running_parry ? 12 : 0;
        f->parry_cooldown = 0;
        F1()->attack.flags = c.threat;
        F1()->attack.active = 1;
        ScriptRandom({0, c.draw});
        EXPECT_EQ(Run(rules, 1), c.lines) << c.what;
        EXPECT_EQ(ScriptedDraws(), 2) << c.what;
        StopScriptingRandom();
        // The parry is under way afterwards only when this frame's draw of 0 started it or one was
        // already running.
        EXPECT_EQ(f->parry_type != 255, c.draw == 0 || c.running_parry) << c.what;
    }
}

}  // namespace

namespace {

// State 0 goes to the third row and never to the first two, so unused places in a short set must
// not match it. 61 and 3 are in no set and fall to the last row.
TEST_F(CpuRules, AnOpponentStateSetAcceptsItsStatesOnly) {
    // A short set must not accept state 0 through its unused places.
    // clang-format off
    const CpuRule rules[] = {
        {.opponent_states = CpuStates(2, 58, 60), .steps = {{.lines = CPU_TAP_A}}},
        {.opponent_states = CpuStates(7, 63), .steps = {{.lines = CPU_TAP_B}}},
        {.opponent_states = CpuStates(0), .steps = {{.lines = CPU_TAP_C}}},
        {.steps = {{.lines = CPU_TAP_D}}},
    };
    // clang-format on
    const struct {
        int32_t opponent_state;
        uint8_t lines;
    } cases[] = {{2, CPU_TAP_A}, {58, CPU_TAP_A}, {60, CPU_TAP_A}, {7, CPU_TAP_B},
                 {63, CPU_TAP_B}, {0, CPU_TAP_C}, {61, CPU_TAP_D}, {3, CPU_TAP_D}};
    for (const auto& c : cases) {
        F1()->state.current = c.opponent_state;
        EXPECT_EQ(Run(rules, 4), c.lines) << "opponent in " << c.opponent_state;
    }
}

// The guard is withheld only when a parry is set (parry_type not 255) and its window is still
// nonzero. A parry with window 0, in its cooldown, guards again.
TEST_F(CpuRules, TheOpenParryGateGuardsUnlessAParryWaitsWithItsWindowOpen) {
    const CpuRule rule = {.threatened = 1, .steps = {{.gate = CPU_NO_OPEN_PARRY, .guard = 1}}};
    const struct {
        const char* what;
        uint8_t parry_type;
        uint8_t window;
        uint8_t lines;
    } cases[] = {
        {"no parry", 255, 0, CPU_DOWN | CPU_BACK},
        {"a parry waiting, window open", 5, 12, 0},
        {"a parry past its window, in its cooldown", 5, 0, CPU_DOWN | CPU_BACK},
    };
    for (const auto& c : cases) {
        f->parry_type = c.parry_type;
        f->parry_window = c.window;
        F1()->attack.flags = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;
        F1()->attack.active = 1;
        EXPECT_EQ(Run(&rule, 1), c.lines) << c.what;
    }
}

// FighterBit ids form a mask, so ids 0, 13 and 20 take row 0. The neighbours 1, 18 and 21 fall to
// the second row.
TEST_F(CpuRules, AnOpponentFighterSetChoosesTheRow) {
    // clang-format off
    const CpuRule rules[] = {
        {.opponent_fighters = FighterBit(0) | FighterBit(13) | FighterBit(20), .steps = {{.lines = CPU_TAP_A}}},
        {.steps = {{.lines = CPU_TAP_B}}},
    };
    // clang-format on
    const struct {
        int32_t id;
        uint8_t lines;
    } cases[] = {{0, CPU_TAP_A}, {13, CPU_TAP_A}, {20, CPU_TAP_A}, {1, CPU_TAP_B}, {18, CPU_TAP_B}, {21, CPU_TAP_B}};
    for (const auto& c : cases) {
        // The fighter id is read from the opponent's player, not from the fighter itself.
        F1()->player->fighter_id = c.id;
        EXPECT_EQ(Run(rules, 2), c.lines) << "opponent id " << c.id;
    }
}

// A tapped direction is held and also pressed, but pressed only when the line was not held on the
// frame before.
TEST_F(CpuRules, TappedDirectionsPressOnlyFromReleased) {
    const CpuRule rule = {.steps = {{.tap_directions = CPU_UP | CPU_FORWARD}}};
    // Forward is the right line while the opponent is to the right.
    EXPECT_EQ(Run(&rule, 1), CPU_UP | CPU_FORWARD);
    EXPECT_TRUE(f->pressed[INPUT_UP]);
    // Forward became INPUT_RIGHT because opponent_side is 1 from Apart.
    EXPECT_TRUE(f->pressed[INPUT_RIGHT]);
    // Still down from the frame before: no new press.
    f->held_prev[INPUT_UP] = 1;
    f->pressed[INPUT_UP] = 0;
    RunCpuRules(f, &rule, 1);
    EXPECT_FALSE(f->pressed[INPUT_UP]);
}

// The gate passes only with mode POWER_UP_NONE and power of at least 2000. It then readies command
// 19 and ends with no lines; otherwise step 1 taps C. COST_2000 and AFTER fail even with 3000
// power.
TEST_F(CpuRules, TheNoPowerUpGateReadsTheModeThenThePower) {
    const CpuRule rule = {.steps = {{.gate = CPU_NO_POWER_UP, .min_power = 2000, .command = 19, .other = 1},
                                    {.lines = CPU_TAP_C}}};
    const struct {
        int32_t mode;
        uint16_t power;
        bool command;
    } cases[] = {{POWER_UP_NONE, 2000, true}, {POWER_UP_NONE, 1999, false}, {POWER_UP_COST_2000, 3000, false},
                 {POWER_UP_AFTER, 3000, false}};
    for (const auto& c : cases) {
        f->power_up_mode = c.mode;
        f->power = c.power;
        const uint8_t lines = Run(&rule, 1);
        EXPECT_EQ(f->commands[19].ready != 0, c.command) << c.mode << " " << c.power;
        EXPECT_EQ(lines, c.command ? 0 : CPU_TAP_C) << c.mode << " " << c.power;
    }
}

}  // namespace

namespace {

// A row with continues = 1 adds its inputs and lets later rows run. The next row that holds ends
// the frame, so the third row is not reached.
TEST_F(CpuRules, AContinuingRowGivesItsInputsAndLetsTheLaterRowsRun) {
    // clang-format off
    const CpuRule rules[] = {
        {.own_state = STATE_HELD_BY_OPPONENT, .steps = {{.lines = CPU_FORWARD | CPU_TAP_C}}, .continues = 1},
        {.own_state = STATE_HELD_BY_OPPONENT, .steps = {{.lines = CPU_TAP_A}}},
        {.steps = {{.lines = CPU_TAP_B}}},
    };
    const CpuRule stopping[] = {
        {.own_state = STATE_HELD_BY_OPPONENT, .steps = {{.lines = CPU_FORWARD | CPU_TAP_C}}},
        {.steps = {{.lines = CPU_TAP_B}}},
    };
    // clang-format on
    f->state.current = STATE_HELD_BY_OPPONENT;
    // The lines from the continuing row and row 1 are combined into one frame's input.
    EXPECT_EQ(Run(rules, 3), CPU_FORWARD | CPU_TAP_C | CPU_TAP_A) << "the next row that holds ends the frame";
    EXPECT_EQ(Run(stopping, 2), CPU_FORWARD | CPU_TAP_C) << "without it the first row ends the frame";
    f->state.current = STATE_STAND;
    // In STAND neither held-state row holds, so only the unconditioned row's TAP_B remains.
    EXPECT_EQ(Run(rules, 3), CPU_TAP_B) << "a continuing row that does not hold gives nothing";
}

// The gate needs recovery equal to 2; 0, 1 and 3 all take the other step.
TEST_F(CpuRules, TheRecoveryGateChoosesAStep) {
    const CpuRule rule = {.steps = {{.gate = CPU_OWN_RECOVERY, .value = 2, .lines = CPU_UP, .other = 1},
                                    {.lines = CPU_DOWN}}};
    for (int32_t recovery : {0, 1, 2, 3}) {
        f->state.recovery = recovery;
        EXPECT_EQ(Run(&rule, 1), recovery == 2 ? CPU_UP : CPU_DOWN) << "recovery " << recovery;
    }
}

// With y at 5000, an opponent_below of -1 means the opponent is 1 higher, which takes row 0. Level
// is not higher. Row 1 taps A under 1000 apart, otherwise B while the opponent is less than 2000
// below, otherwise C. At -999 the opponent is behind and still counts as close.
TEST_F(CpuRules, TheOpponentHigherAndTheDistanceAndHeightGates) {
    // clang-format off
    const CpuRule rules[] = {
        {.opponent_higher = 1, .steps = {{.lines = CPU_TAP_D}}},
        {.steps = {{.gate = CPU_CLOSER_THAN, .value = 1000, .lines = CPU_TAP_A, .other = 1},
                   {.gate = CPU_OPPONENT_NOT_FAR_BELOW, .value = 2000, .lines = CPU_TAP_B, .other = 2},
                   {.lines = CPU_TAP_C}}},
    };
    // clang-format on
    const struct {
        const char* what;
        int16_t apart;
        int16_t opponent_below;  // the opponent's y over the own
        uint8_t lines;
    } cases[] = {
        {"the opponent 1 higher", 3000, -1, CPU_TAP_D},
        {"level is not higher; 999 apart", 999, 0, CPU_TAP_A},
        {"1000 apart, the opponent level", 1000, 0, CPU_TAP_B},
        {"the opponent 1999 below", 1000, 1999, CPU_TAP_B},
        {"the opponent 2000 below", 1000, 2000, CPU_TAP_C},
        {"the opponent behind, 999 apart", -999, 2000, CPU_TAP_A},
    };
    for (const auto& c : cases) {
        Apart(c.apart);
        f->pos_y = 5000;
        F1()->pos_y = (int16_t)(5000 + c.opponent_below);
        EXPECT_EQ(Run(rules, 2), c.lines) << c.what;
    }
}

}  // namespace

namespace {

// While held, one draw decides the escape. The first row matches only the hat thrower and escapes
// when draw % 2 is 0. The second escapes other throwers when draw % 150 is 0. A failed escape
// still ends the frame with 0, so the TAP_A row is never reached while held.
TEST_F(CpuRules, AThrowEscapeRowEndsTheFrameWhetherOrNotItIsDrawn) {
    // Two escape rows by thrower, as a fighter that escapes some throwers
    // more easily has; a row after them must never be reached while held.
    // clang-format off
    const CpuRule rules[] = {
        CpuThrowEscapeRule(2, FighterBit(FIGHTER_HAT)),
        CpuThrowEscapeRule(150),
        {.steps = {{.lines = CPU_TAP_A}}},
    };
    // clang-format on
    const struct {
        const char* what;
        int32_t thrower;
        int draw;  // at difficulty 2: rand() % chance == 0 escapes
        uint8_t lines;
    } cases[] = {
        {"hat, 2 divides the draw", FIGHTER_HAT, 4, CPU_FORWARD | CPU_TAP_C},
        {"hat, 2 does not", FIGHTER_HAT, 3, 0},
        {"ran: 150 does not divide 4", FIGHTER_RAN, 4, 0},
        {"ran: 150 divides 300", FIGHTER_RAN, 300, CPU_FORWARD | CPU_TAP_C},
    };
    for (const auto& c : cases) {
        f->state.current = STATE_HELD_BY_OPPONENT;
        F1()->player->fighter_id = c.thrower;
        // Each case scripts exactly one draw, so a ran thrower never draws for the hat row, which
        // must fail before its chance.
        ScriptRandom({c.draw});
        EXPECT_EQ(Run(rules, 3), c.lines) << c.what;
        EXPECT_EQ(ScriptedDraws(), 1) << c.what;
        StopScriptingRandom();
    }
    f->state.current = STATE_STAND;
    // No draw is scripted here, because a row that is not held must pass before any chance.
    EXPECT_EQ(Run(rules, 3), CPU_TAP_A) << "not held: the escape rows pass";
}

// The expected draws show the path. With power of at least 1000, chance 10 is drawn; on 0, chance
// 2 then picks command 29 or 22, and on 1 the first special 27 is tried. Below 1000 the EX draw is
// skipped. When command 27 and then 20 both fail, the last step's FORWARD|TAP_B is held.
TEST_F(CpuRules, AnExOrSpecialLooksAtThePowerBeforeItsChance) {
    constexpr CpuRule RULE = [] {
        CpuRule rule = {};
        WriteExOrSpecial(rule.steps, 0, 1000, 29, 22, 27, 20, {.lines = CPU_FORWARD | CPU_TAP_B});
        return rule;
    }();
    // Draws at difficulty 2: 0 passes every chance, 1 fails those above 1.
    const struct {
        const char* what;
        uint16_t power;
        std::vector<int> draws;
        int command;  // -1 none
        uint8_t lines;
    } cases[] = {
        {"the power, chance 10, chance 2: the first EX", 1000, {0, 0}, 29, 0},
        {"the power, chance 10, not 2: the second EX", 1000, {0, 1}, 22, 0},
        {"the power, not chance 10: the first special", 1000, {1, 0}, 27, 0},
        {"999 power: no draw for the EX", 999, {0}, 27, 0},
        {"999 power, then the second special", 999, {1, 0}, 20, 0},
        {"both specials fail: the last step", 999, {1, 1}, -1, CPU_FORWARD | CPU_TAP_B},
    };
    for (const auto& c : cases) {
        f->power = c.power;
        ScriptRandom(c.draws);
        EXPECT_EQ(Run(&RULE, 1), c.lines) << c.what;
        EXPECT_EQ(ScriptedDraws(), (int)c.draws.size()) << c.what;
        StopScriptingRandom();
        // Only the one expected command may be ready; -1 means none of them.
        for (int k : {20, 22, 27, 29}) EXPECT_EQ(f->commands[k].ready != 0, k == c.command) << c.what << " " << k;
    }
}

// The draws go the row's chance(1), then the reversal's chance(20). With that chance passed and
// power of at least 3000, command 68 is readied with no lines and no third draw. Otherwise a third
// draw goes to the parry's chance(10); a 1 fails it, and the guard holds DOWN|BACK.
TEST_F(CpuRules, AReversalIsDrawnBeforeItsPowerIsLookedAt) {
    const CpuRule rules[] = {CpuReversalOrParryGuardRule(CPU_ANY, 20, 3000, 68)};
    // The row's chance(1), the reversal's chance(20), then the parry's chance(10).
    const struct {
        const char* what;
        uint16_t power;
        std::vector<int> draws;
        bool reversal;
        uint8_t lines;
    } cases[] = {
        {"drawn, with the power", 3000, {0, 0}, true, 0},
        {"drawn, 2999 power: the guard", 2999, {0, 0, 1}, false, CPU_DOWN | CPU_BACK},
        {"not drawn: the guard", 3000, {0, 1, 1}, false, CPU_DOWN | CPU_BACK},
    };
    for (const auto& c : cases) {
        f->power = c.power;
        // Setting 255 here makes every case start with no parry, since the fixture is not reset
        // between cases.
        f->parry_type = 255;
        F1()->attack.flags = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;
        F1()->attack.active = 1;
        ScriptRandom(c.draws);
        EXPECT_EQ(Run(rules, 1), c.lines) << c.what;
        EXPECT_EQ(ScriptedDraws(), (int)c.draws.size()) << c.what;
        StopScriptingRandom();
        EXPECT_EQ(f->commands[68].ready != 0, c.reversal) << c.what;
    }
}

}  // namespace

namespace {

// One draw picks the direction, and TAP_D is always tapped. At recovery 2 the draws 0 to 3 give
// UP, BACK, FORWARD and none. At recovery 0 the draws 0 to 2 give DOWN|FORWARD, DOWN and
// DOWN|BACK.
TEST_F(CpuRules, TheRecoveryRowsChooseTheDirectionOnOneDrawAndTapD) {
    const CpuRule rules[] = {CPU_AIR_RECOVERY_RULE, CPU_GROUND_RECOVERY_RULE};
    const struct {
        int32_t recovery;
        int draw;
        uint8_t lines;
    } cases[] = {
        {2, 0, CPU_UP | CPU_TAP_D},
        {2, 1, CPU_BACK | CPU_TAP_D},
        {2, 2, CPU_FORWARD | CPU_TAP_D},
        {2, 3, CPU_TAP_D},
        {0, 0, CPU_DOWN | CPU_FORWARD | CPU_TAP_D},
        {0, 1, CPU_DOWN | CPU_TAP_D},
        {0, 2, CPU_DOWN | CPU_BACK | CPU_TAP_D},
    };
    for (const auto& c : cases) {
        // Both recovery rows are tried while launched; the recovery value alone decides which one
        // acts.
        f->state.current = STATE_LAUNCHED;
        f->state.recovery = c.recovery;
        ScriptRandom({c.draw});
        EXPECT_EQ(Run(rules, 2), c.lines) << c.recovery << " " << c.draw;
        EXPECT_EQ(ScriptedDraws(), 1) << c.recovery << " " << c.draw;
        StopScriptingRandom();
    }
}

}  // namespace
