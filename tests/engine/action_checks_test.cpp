/*
 * Table-driven checks of the per-frame action checks and input readers for one fighter. The
 * fixture clears the global `Battle` and `Game`, links both fighters to their players and to each
 * other, and stands them on the ground. Each case then sets inputs and state on fighter 0 through
 * small helpers and calls one check. The test compares either the `TransitionResult` the check
 * writes or the fighter fields it changes. Loops call `SetUp()` again before each case because
 * gtest runs it only once per `TEST_F`.
 */
#include "engine/action_checks.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/battle.h"
#include "engine/input_sampling.h"
#include "shell/game_state.h"

namespace {

using Check = void (*)(Fighter*, TransitionResult*);
using Setup = void (*)(Fighter*);

// Every test drives fighter 0 through `f`, and fighter 1 serves only as its opponent.
class ActionChecks : public ::testing::Test {
protected:
    // `Battle` is a global, so this pointer stays valid across the memsets in `SetUp()`.
    Fighter* f = &Battle.fighters[0];

    // Case loops call this again between cases, so it must reset every field a previous case could
    // have touched.
    void SetUp() override {
        // Zeroing both globals gives each case a known baseline: no input held, no power, no
        // commands ready, fighter id 0, and every state local 0.
        std::memset(&Battle, 0, sizeof Battle);
        std::memset(&Game, 0, sizeof Game);
        // Links the two sides crosswise: fighter s gets player s and fighter 1 - s as its
        // opponent, so `opponent` of fighter 0 is fighter 1.
        for (int s = 0; s < 2; s++) {
            Game.players[s].side = (uint8_t)s;
            Battle.fighters[s].player = &Game.players[s];
            Battle.fighters[s].opponent = &Battle.fighters[1 - s];
            // The cases treat a smaller `pos_y` as higher. An air case at 7279 counts as above the
            // 7280 threshold, while 7280 does not, so 7599 leaves a grounded fighter below every
            // air threshold.
            Battle.fighters[s].pos_y = 7599;
            // Standing is the default state, so cases that need another state set `state.current`
            // themselves.
            Battle.fighters[s].state.current = STATE_STAND;
        }
        // The owner 255 lies outside the two sides 0 and 1, so no object slot belongs to either
        // fighter.
        for (GameObject& o : Battle.objects) o.owner = 255;
        Battle.decision_frames = 0xffff;
        // With facing 1 and opponent side 1, fighter 0 faces its opponent. The "turn facing the
        // opponent" case expects no result from this default, while facing -1 starts a turn.
        f->facing = 1;
        f->opponent_side = 1;
        // The value 255 means "none" for these fields: no parry started, no timed-guard window
        // open and no push-guard request. Zero would count as a running window, as the timed-guard
        // test shows.
        f->parry_type = 255;
        f->timed_guard_window = 255;
        f->push_guard_lockout = 255;
        f->push_guard_request = 255;
    }
};

// Presses set pressed and the press timers, as on the frame of the press.
void Press(Fighter* f, int line) {
    // A press also sets `held`, so a pressed line satisfies checks that look at held lines too.
    f->held[line] = 1;
    f->pressed[line] = 1;
    // The timers count down from the frame of the press. `press_timer3` is 3 on that frame and 1
    // two frames later, which the half-cancel case uses to stand for "C two frames ago".
    f->press_timer3[line] = 3;
    f->press_timer5[line] = 5;
}
// `Hold` sets no press or timer, so checks that need a fresh press ignore it, as in "A held but
// not pressed".
void Hold(Fighter* f, int line) { f->held[line] = 1; }
// Index 2 of the air move tables gates air normals. The "no air normal left" case zeroes
// `air_move_counts[2]`, and A no longer fires.
void AirNormalLeft(Fighter* f) {
    f->air_move_flags[2] = 1;
    f->air_move_counts[2] = 1;
}
// Marks the fighter airborne at height y and grants one air normal, so the air button cases can
// fire unless they take it away.
void Air(Fighter* f, int16_t y) {
    f->airborne = 1;
    f->pos_y = y;
    AirNormalLeft(f);
}

// One row of the shared table: a check function, the fighter id to run it as, the input setup and
// the result expected.
struct CheckCase {
    const char* name;
    Check check;
    int32_t id;
    Setup setup;
    TransitionResult expected;  // flags 0: the check must leave the result alone
};

// A result with flags 0 means the check must not write at all. Every firing row has nonzero flags,
// so flags alone separates the two outcomes.
TEST_F(ActionChecks, SharedChecksFireOrLeaveTheResult) {
    // clang-format off
    const CheckCase cases[] = {
        {"A on the ground", CheckButtonA, FIGHTER_RAN, [](Fighter* f) { Press(f, INPUT_A); }, {80, 0, 0xD}},
        {"A with down held", CheckButtonA, FIGHTER_RAN, [](Fighter* f) { Press(f, INPUT_A); Hold(f, INPUT_DOWN); }, {}},
        {"A held but not pressed", CheckButtonA, FIGHTER_RAN, [](Fighter* f) { Hold(f, INPUT_A); }, {}},
        {"A with posture undeclared", CheckButtonA, FIGHTER_RAN, [](Fighter* f) { Press(f, INPUT_A); f->airborne = 255; },
         {80, 0, 0xD}},
        {"A in the air above 7280", CheckButtonA, FIGHTER_RAN, [](Fighter* f) { Press(f, INPUT_A); Air(f, 7279); },
         {0, 87, 0x1}},
        {"A in the air at 7280", CheckButtonA, FIGHTER_RAN, [](Fighter* f) { Press(f, INPUT_A); Air(f, 7280); }, {}},
        {"A in the air with no air normal left", CheckButtonA, FIGHTER_RAN,
         [](Fighter* f) { Press(f, INPUT_A); Air(f, 6000); f->air_move_counts[2] = 0; }, {}},
        {"B on the ground", CheckButtonB, FIGHTER_RAN, [](Fighter* f) { Press(f, INPUT_B); }, {81, 0, 0xD}},
        {"B in the air", CheckButtonB, FIGHTER_RAN, [](Fighter* f) { Press(f, INPUT_B); Air(f, 6000); }, {0, 88, 0x1}},
        {"C with forward: throw attempt", CheckButtonC, FIGHTER_RAN, [](Fighter* f) { Press(f, INPUT_C); Hold(f, INPUT_FORWARD); },
         {83, 0, 0xD}},
        {"C with back: throw attempt", CheckButtonC, FIGHTER_RAN, [](Fighter* f) { Press(f, INPUT_C); Hold(f, INPUT_BACK); },
         {83, 0, 0xD}},
        {"C with forward out of a dash stop", CheckButtonC, FIGHTER_RAN,
         [](Fighter* f) { Press(f, INPUT_C); Hold(f, INPUT_FORWARD); f->state.current = STATE_DASH_STOP; },
         {82, 0, 0xD}},
        {"C with up-forward", CheckButtonC, FIGHTER_RAN,
         [](Fighter* f) { Press(f, INPUT_C); Hold(f, INPUT_FORWARD); Hold(f, INPUT_UP); }, {82, 0, 0xD}},
        {"C with down-forward", CheckButtonC, FIGHTER_RAN,
         [](Fighter* f) { Press(f, INPUT_C); Hold(f, INPUT_FORWARD); Hold(f, INPUT_DOWN); }, {}},
        {"C in the air with forward", CheckButtonC, FIGHTER_RAN,
         [](Fighter* f) { Press(f, INPUT_C); Hold(f, INPUT_FORWARD); Air(f, 6000); }, {0, 90, 0x1}},
        {"C in the air with back and down", CheckButtonC, FIGHTER_RAN,
         [](Fighter* f) { Press(f, INPUT_C); Hold(f, INPUT_BACK); Hold(f, INPUT_DOWN); Air(f, 6000); }, {0, 89, 0x1}},
        {"crouching A", CheckCrouchA, FIGHTER_RAN, [](Fighter* f) { Press(f, INPUT_A); Hold(f, INPUT_DOWN); }, {84, 0, 0xD}},
        {"crouching B", CheckCrouchB, FIGHTER_RAN, [](Fighter* f) { Press(f, INPUT_B); Hold(f, INPUT_DOWN); }, {85, 0, 0xD}},
        {"crouching C", CheckCrouchC, FIGHTER_RAN, [](Fighter* f) { Press(f, INPUT_C); Hold(f, INPUT_DOWN); }, {86, 0, 0xD}},
        {"crouching A with posture undeclared", CheckCrouchA, FIGHTER_RAN,
         [](Fighter* f) { Press(f, INPUT_A); Hold(f, INPUT_DOWN); f->airborne = 255; }, {}},
        {"dash attack on its command", CheckDashAttackA, FIGHTER_RAN, [](Fighter* f) { f->commands[2].ready = 3; },
         {91, 0, 0xD}},
        {"dash attack B from the dash", CheckDashAttackB, FIGHTER_RAN,
         [](Fighter* f) { Press(f, INPUT_B); Hold(f, INPUT_FORWARD); f->state.current = STATE_DASH; }, {92, 0, 0xD}},
        {"dash attack C from the dash holding up", CheckDashAttackC, FIGHTER_RAN,
         [](Fighter* f) { Press(f, INPUT_C); Hold(f, INPUT_FORWARD); Hold(f, INPUT_UP); f->state.current = STATE_DASH; },
         {}},
        {"dash attack with posture undeclared", CheckDashAttackA, FIGHTER_RAN,
         [](Fighter* f) { f->commands[2].ready = 3; f->airborne = 255; }, {}},
        {"D with a neutral stick", CheckButtonD, FIGHTER_RAN, [](Fighter* f) { Press(f, INPUT_D); Hold(f, INPUT_NEUTRAL); },
         {100, 0, 0xB}},
        {"D again in the heal", CheckButtonD, FIGHTER_RAN,
         [](Fighter* f) { Press(f, INPUT_D); Hold(f, INPUT_NEUTRAL); f->state.current = STATE_HEAL; }, {0, 101, 0x3}},
        {"D with a direction", CheckButtonD, FIGHTER_RAN, [](Fighter* f) { Press(f, INPUT_D); Hold(f, INPUT_FORWARD); }, {}},
        {"D with posture undeclared", CheckButtonD, FIGHTER_RAN,
         [](Fighter* f) { Press(f, INPUT_D); Hold(f, INPUT_NEUTRAL); f->airborne = 255; }, {}},
        {"power cancel", CheckPowerCancel, FIGHTER_RAN, [](Fighter* f) { f->press_timer3[INPUT_BC] = 1; f->power = 1000; },
         {132, 0, 0x9}},
        {"power cancel with posture undeclared", CheckPowerCancel, FIGHTER_RAN,
         [](Fighter* f) { f->press_timer3[INPUT_BC] = 1; f->power = 1000; f->airborne = 255; }, {132, 0, 0x9}},
        {"power cancel in the air", CheckPowerCancel, FIGHTER_RAN,
         [](Fighter* f) { f->press_timer3[INPUT_BC] = 2; f->power = 1000; Air(f, 7279); }, {133, 0, 0x9}},
        {"power cancel too low in the air", CheckPowerCancel, FIGHTER_RAN,
         [](Fighter* f) { f->press_timer3[INPUT_BC] = 2; f->power = 1000; Air(f, 7280); }, {}},
        {"power cancel short of power", CheckPowerCancel, FIGHTER_RAN,
         [](Fighter* f) { f->press_timer3[INPUT_BC] = 2; f->power = 999; }, {}},
        {"power cancel already used", CheckPowerCancel, FIGHTER_RAN,
         [](Fighter* f) { f->press_timer3[INPUT_BC] = 2; f->power = 9000; f->power_cancels_used = 1; }, {}},
        {"half cancel: B now, C two frames ago", CheckHalfPowerCancel, FIGHTER_RAN,
         [](Fighter* f) { Press(f, INPUT_B); f->press_timer3[INPUT_C] = 1; f->power = 500; }, {134, 0, 0x9}},
        {"half cancel: C now, B just before", CheckHalfPowerCancel, FIGHTER_RAN,
         [](Fighter* f) { Press(f, INPUT_C); f->press_timer3[INPUT_B] = 2; f->power = 500; Air(f, 7000); },
         {135, 0, 0x9}},
        {"half cancel: B now, C three frames ago", CheckHalfPowerCancel, FIGHTER_RAN,
         [](Fighter* f) { Press(f, INPUT_B); f->held[INPUT_C] = 1; f->power = 500; }, {}},
        {"half cancel short of power", CheckHalfPowerCancel, FIGHTER_RAN,
         [](Fighter* f) { Press(f, INPUT_B); f->press_timer3[INPUT_C] = 1; f->power = 499; }, {}},
        {"timed guard crouches", CheckSystemInput, FIGHTER_SEE,
         [](Fighter* f) { f->state.current = 29; Hold(f, INPUT_DOWN); }, {0, 32, 0x11}},
        {"timed guard stands", CheckSystemInput, FIGHTER_FAN, [](Fighter* f) { f->state.current = 32; }, {0, 30, 0x11}},
        {"timed guard switch needs its system", CheckSystemInput, FIGHTER_RAN,
         [](Fighter* f) { f->state.current = 29; Hold(f, INPUT_DOWN); }, {}},
        {"push-guard stun crouches", CheckSystemInput, FIGHTER_SHI,
         [](Fighter* f) { f->state.current = 39; Hold(f, INPUT_DOWN); }, {0, 41, 0x1}},
        {"push-guard stun stands", CheckSystemInput, FIGHTER_ESC, [](Fighter* f) { f->state.current = 41; }, {0, 39, 0x1}},
        {"guard crouches", CheckSystemInput, FIGHTER_RAN, [](Fighter* f) { f->state.current = 59; Hold(f, INPUT_DOWN); },
         {0, 63, 0x11}},
        {"guard stands", CheckSystemInput, FIGHTER_HAT, [](Fighter* f) { f->state.current = 62; }, {0, 60, 0x11}},
        {"standing guard stays", CheckSystemInput, FIGHTER_HAT, [](Fighter* f) { f->state.current = 60; }, {}},
        {"absorb out of guard stun", CheckGuardCancel, FIGHTER_MAR,
         [](Fighter* f) { f->state.current = 60; f->commands[23].ready = 4; }, {44, 0, 0xD}},
        {"absorb needs its system", CheckGuardCancel, FIGHTER_HAT,
         [](Fighter* f) { f->state.current = 60; f->commands[23].ready = 4; }, {}},
        {"air absorb out of air guard stun", CheckGuardCancel, FIGHTER_MAR,
         [](Fighter* f) { f->state.current = 66; f->commands[23].ready = 4; f->pos_y = 6959; }, {47, 0, 0x9}},
        {"air absorb too low", CheckGuardCancel, FIGHTER_MAR,
         [](Fighter* f) { f->state.current = 66; f->commands[23].ready = 4; f->pos_y = 6960; }, {}},
        {"dodge out of guard stun", CheckGuardCancel, FIGHTER_HAT,
         [](Fighter* f) { f->state.current = 63; f->power = 500; Press(f, INPUT_D); }, {54, 0, 0xB}},
        {"dodge back out of guard impact", CheckGuardCancel, FIGHTER_HAT,
         [](Fighter* f) { f->state.current = 59; f->power = 500; Press(f, INPUT_D); Hold(f, INPUT_BACK); },
         {55, 0, 0xB}},
        {"air dodge back", CheckGuardCancel, FIGHTER_HAT,
         [](Fighter* f) { f->state.current = 65; f->power = 500; Press(f, INPUT_D); Hold(f, INPUT_BACK); },
         {57, 0, 0xB}},
        {"dodge with 499 power", CheckGuardCancel, FIGHTER_HAT,
         [](Fighter* f) { f->state.current = 60; f->power = 499; Press(f, INPUT_D); }, {}},
        {"guard cancel outside guard stun", CheckGuardCancel, FIGHTER_HAT,
         [](Fighter* f) { f->state.current = STATE_STAND; f->power = 9000; Press(f, INPUT_D); }, {}},
        {"walk forward", CheckGroundMove, FIGHTER_RAN, [](Fighter* f) { Hold(f, INPUT_FORWARD); }, {4, 0, 0xD}},
        {"dash on its command", CheckGroundMove, FIGHTER_RAN, [](Fighter* f) { f->commands[0].ready = 2; }, {23, 0, 0xB}},
        {"crouch guard under threat", CheckGroundMove, FIGHTER_RAN,
         [](Fighter* f) { Hold(f, INPUT_DOWN); Hold(f, INPUT_BACK); f->opponent->attack.active = 1; }, {61, 0, 0xD}},
        {"stand up from crouch", CheckGroundMove, FIGHTER_RAN, [](Fighter* f) { f->state.current = STATE_CROUCH; },
         {8, 0, 0xD}},
        {"turn while standing facing away", CheckGroundMove, FIGHTER_RAN, [](Fighter* f) { f->facing = -1; }, {3, 0, 0xD}},
        {"turn again while still facing away", CheckGroundMove, FIGHTER_RAN,
         [](Fighter* f) { f->state.current = STATE_TURN; f->facing = -1; }, {3, 0, 0xD}},
        {"turn facing the opponent", CheckGroundMove, FIGHTER_RAN, [](Fighter* f) { f->state.current = STATE_TURN; }, {}},
        {"super jump forward", CheckJump, FIGHTER_RAN, [](Fighter* f) { Hold(f, INPUT_UP); f->commands[8].ready = 1; },
         {19, 0, 0xD}},
        {"jump back", CheckJump, FIGHTER_RAN, [](Fighter* f) { Hold(f, INPUT_UP); Hold(f, INPUT_BACK); }, {12, 0, 0xD}},
        {"air jump", CheckJump, FIGHTER_RAN,
         [](Fighter* f) {
             // The air jump needs a fresh press of UP, plus a flag and count at index 0 of the air
             // move tables. `Air` grants only index 2.
             Press(f, INPUT_UP);
             Air(f, 6000);
             f->air_move_flags[0] = 1;
             f->air_move_counts[0] = 1;
         },
         {13, 0, 0x9}},
    };
    // clang-format on
    for (const CheckCase& c : cases) {
        // Restores the baseline, because the previous row's setup changed `f` and the globals.
        SetUp();
        // Set before the row's setup because some checks depend on the fighter: the timed-guard
        // switch fires for `FIGHTER_SEE` but not for `FIGHTER_RAN`.
        Game.players[0].fighter_id = c.id;
        c.setup(f);
        // No row expects -7, so a check that writes nothing leaves all three fields at -7.
        TransitionResult r = {-7, -7, -7};
        c.check(f, &r);
        // Placed before the expectations so that any failure below is labelled with the row's
        // name.
        SCOPED_TRACE(c.name);
        // For rows expecting no write, all three fields must still hold the -7 sentinel. A partial
        // write fails just as a full one does.
        if (c.expected.flags == 0) {
            EXPECT_EQ(r.state_a, -7);
            EXPECT_EQ(r.state_b, -7);
            EXPECT_EQ(r.flags, -7);
        } else {
            EXPECT_EQ(r.state_a, c.expected.state_a);
            EXPECT_EQ(r.state_b, c.expected.state_b);
            EXPECT_EQ(r.flags, c.expected.flags);
        }
    }
}

// A successful absorb clears the ready counts of commands 23 and 16 but leaves command 0 at 4, so
// the reset covers only some commands.
TEST_F(ActionChecks, AbsorbResetsTheSpecialGroup) {
    Game.players[0].fighter_id = FIGHTER_MAR;
    f->state.current = 60;
    f->commands[23].ready = 4;
    f->commands[16].ready = 4;
    f->commands[0].ready = 4;
    // The result is zeroed rather than filled with -7 because only the command side effects are
    // checked here.
    TransitionResult r = {};
    CheckGuardCancel(f, &r);
    EXPECT_EQ(f->commands[23].ready, 0);
    EXPECT_EQ(f->commands[16].ready, 0);
    EXPECT_EQ(f->commands[0].ready, 4);
}

// In the launched state, D with a direction stores a recovery choice in `state.locals[0]` rather
// than in the result. Up-forward gives forward's 16, and D with no direction chooses 19 only above
// height 6960.
TEST_F(ActionChecks, RecoveryChoiceInTheLaunchedState) {
    struct Case {
        const char* name;
        int lines[2];
        int16_t y;
        int32_t choice;  // -1: nothing written
    };
    // clang-format off
    const Case cases[] = {
        {"down-forward", {INPUT_FORWARD, INPUT_DOWN}, 6000, 13},
        {"down-back", {INPUT_BACK, INPUT_DOWN}, 6000, 15},
        {"down", {INPUT_DOWN, -1}, 6000, 14},
        {"forward", {INPUT_FORWARD, -1}, 6000, 16},
        {"back", {INPUT_BACK, -1}, 6000, 17},
        {"up", {INPUT_UP, -1}, 6000, 18},
        {"up-forward", {INPUT_UP, INPUT_FORWARD}, 6000, 16},
        {"no direction high", {-1, -1}, 6959, 19},
        {"no direction at 6960", {-1, -1}, 6960, -1},
    };
    // clang-format on
    for (const Case& c : cases) {
        SetUp();
        f->state.current = STATE_LAUNCHED;
        // Presetting -1 lets "nothing chosen" rows expect -1. Otherwise the zero from `SetUp()`
        // would be read as nothing chosen.
        f->state.locals[0] = -1;
        f->pos_y = c.y;
        for (int line : c.lines) {
            if (line >= 0) Hold(f, line);
        }
        // D is pressed after the directions are held, so the check sees both on the same frame.
        Press(f, INPUT_D);
        TransitionResult r = {-7, -7, -7};
        CheckSystemInput(f, &r);
        EXPECT_EQ(f->state.locals[0], c.choice) << c.name;
        // The choice is a side effect only. The result stays untouched in every row.
        EXPECT_EQ(r.flags, -7) << c.name;
    }
    // Without D nothing is chosen.
    SetUp();
    // This part does not preset -1, so "nothing chosen" shows as the 0 left by `SetUp()`.
    f->state.current = STATE_LAUNCHED;
    Hold(f, INPUT_DOWN);
    TransitionResult r = {};
    CheckSystemInput(f, &r);
    EXPECT_EQ(f->state.locals[0], 0);
}

// Held by the opponent, a C press with forward or back alone turns a `knockback_dir` mark of 2
// into 3. Adding up, or holding no direction, leaves it at 2, and a mark of 1 stays 1 even with
// back held.
TEST_F(ActionChecks, ThrowEscapeMarksTheHeldFighter) {
    struct Case {
        int32_t mark;
        int lines[2];
        int32_t after;
    };
    // clang-format off
    const Case cases[] = {
        {2, {INPUT_FORWARD, -1}, 3},
        {2, {INPUT_BACK, -1}, 3},
        {2, {INPUT_FORWARD, INPUT_UP}, 2},
        {2, {-1, -1}, 2},
        {1, {INPUT_BACK, -1}, 1},
    };
    // clang-format on
    for (const Case& c : cases) {
        SetUp();
        f->state.current = STATE_HELD_BY_OPPONENT;
        f->state.knockback_dir = c.mark;
        for (int line : c.lines) {
            if (line >= 0) Hold(f, line);
        }
        Press(f, INPUT_C);
        TransitionResult r = {-7, -7, -7};
        CheckSystemInput(f, &r);
        EXPECT_EQ(f->state.knockback_dir, c.after);
        // Like the recovery choice, the escape writes only fighter state, never the result.
        EXPECT_EQ(r.flags, -7);
    }
}

// Back pressed with down held opens a timed-guard window whose length and kind depend on the
// state. For example, state 60 gives window 5 and kind 3, and state 29 gives window 6 and kind 2.
TEST_F(ActionChecks, TimedGuardInputOpensItsWindowByState) {
    struct Case {
        int32_t state;
        uint8_t window;
        int32_t kind;
    };
    // clang-format off
    const Case cases[] = {{STATE_STAND, 7, 1}, {60, 5, 3}, {66, 5, 3}, {29, 6, 2}, {34, 6, 2}, {67, 7, 1}};
    for (const Case& c : cases) {
        SetUp();
        f->state.current = c.state;
        Press(f, INPUT_BACK);
        Hold(f, INPUT_DOWN);
        ReadTimedGuardInput(f);
        EXPECT_EQ(f->timed_guard_window, c.window) << c.state;
        EXPECT_EQ(f->timed_guard_kind, c.kind) << c.state;
        // The down and back flags record the stick every time a window opens, whatever the state.
        EXPECT_EQ(f->timed_guard_down, 1);
        EXPECT_EQ(f->timed_guard_back, 1);
    }
    // A window already running (or cooling down) is left alone.
    SetUp();
    // A window of 0 counts as running, so the press opens no new one. Only back is pressed here,
    // so the flags still record back 1 and down 0.
    f->timed_guard_window = 0;
    Press(f, INPUT_BACK);
    ReadTimedGuardInput(f);
    EXPECT_EQ(f->timed_guard_window, 0);
    EXPECT_EQ(f->timed_guard_back, 1);
    EXPECT_EQ(f->timed_guard_down, 0);
}

// A parry starts on a fresh press after a neutral stick on the previous frame. Forward gives type
// 5 on the ground and 7 in the air, and an airborne value of 255 is treated as air. Down alone
// gives 6, while down with right or forward with up starts nothing.
TEST_F(ActionChecks, ParryInputPatterns) {
    struct Case {
        const char* name;
        uint8_t airborne;
        int pressed[2];
        bool neutral_before;
        int32_t type;  // 255: none started
    };
    // clang-format on
    // clang-format off
    const Case cases[] = {
        {"forward on the ground", 0, {INPUT_FORWARD, INPUT_RIGHT}, true, 5},
        {"forward in the air", 1, {INPUT_FORWARD, INPUT_RIGHT}, true, 7},
        {"forward with posture undeclared", 255, {INPUT_FORWARD, INPUT_RIGHT}, true, 7},
        {"down alone", 0, {INPUT_DOWN, -1}, true, 6},
        {"down-forward pressed together", 0, {INPUT_DOWN, INPUT_RIGHT}, true, 255},
        {"forward with up pressed too", 0, {INPUT_FORWARD, INPUT_UP}, true, 255},
        {"forward without a neutral frame before", 0, {INPUT_FORWARD, INPUT_RIGHT}, false, 255},
    };
    // clang-format on
    for (const Case& c : cases) {
        SetUp();
        f->airborne = c.airborne;
        // `held_prev` holds the previous frame's stick, which the check reads to require a neutral
        // frame before the press.
        f->held_prev[INPUT_NEUTRAL] = c.neutral_before ? 1 : 0;
        for (int line : c.pressed) {
            if (line >= 0) Press(f, line);
        }
        ReadParryInput(f);
        EXPECT_EQ(f->parry_type, c.type) << c.name;
    }
}

// In guard stun (state 63), a frozen fighter's parry input only sets `parry_mark`, and
// `parry_type` stays 255.
TEST_F(ActionChecks, ParryMarkInGuardStunAndNothingMoreWhileFrozen) {
    f->state.current = 63;
    f->held_prev[INPUT_NEUTRAL] = 1;
    Press(f, INPUT_DOWN);
    f->freeze = 5;
    ReadParryInput(f);
    EXPECT_EQ(f->parry_mark, 1);
    EXPECT_EQ(f->parry_type, 255);

    // `freeze` is still 5 here, so the exemption alone lets the same input through, now recording
    // type 6 and context 3.
    f->freeze_exempt = 1;
    ReadParryInput(f);
    EXPECT_EQ(f->parry_type, 6);
    EXPECT_EQ(f->parry_context, 3);

    // A running parry takes its second input on a neutral stick.
    SetUp();
    // This part starts from a fresh baseline, so the earlier mark and freeze do not carry over.
    f->held_prev[INPUT_NEUTRAL] = 1;
    Press(f, INPUT_FORWARD);
    ReadParryInput(f);
    ASSERT_EQ(f->parry_type, 5);
    EXPECT_EQ(f->parry_second_input, 0);
    // Releasing forward and holding neutral stands in for the next frame. The running parry reads
    // this as its second input.
    f->pressed[INPUT_FORWARD] = 0;
    f->held[INPUT_FORWARD] = 0;
    f->held[INPUT_NEUTRAL] = 1;
    ReadParryInput(f);
    EXPECT_EQ(f->parry_second_input, 1);
}

// A push-guard request costs 100 power, and 99 gives nothing even with D pressed. A fresh D press
// in guard stun (60) or push-guard stun (43) is free with no power. A lockout other than 255, or D
// only held, makes it paid. `push_guard_free` records 1 for free and 0 for paid.
TEST_F(ActionChecks, PushGuardRequests) {
    struct Case {
        const char* name;
        int32_t state;
        uint16_t power;
        bool d_pressed;
        uint8_t lockout;
        uint8_t request;
        uint8_t free;
    };
    // clang-format off
    const Case cases[] = {
        {"paid with 100 power", STATE_STAND, 100, false, 255, 1, 0},
        {"nothing with 99 power", STATE_STAND, 99, true, 255, 255, 255},
        {"free on the press in guard stun", 60, 0, true, 255, 1, 1},
        {"free on the press in push-guard stun", 43, 0, true, 255, 1, 1},
        {"paid while the free one is locked out", 60, 100, true, 3, 1, 0},
        {"paid while held in guard stun", 60, 100, false, 255, 1, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        SetUp();
        f->state.current = c.state;
        f->power = c.power;
        f->push_guard_lockout = c.lockout;
        // Presetting 255 shows whether the check wrote `push_guard_free` at all. The row with 99
        // power expects it left at 255.
        f->push_guard_free = 255;
        // Back is held in every row, so `push_guard_back` must read 1 even when no request is
        // made.
        Hold(f, INPUT_BACK);
        // Separates a fresh D press from D only held. The free request in guard stun needs the
        // press.
        if (c.d_pressed) {
            Press(f, INPUT_D);
        } else {
            Hold(f, INPUT_D);
        }
        ReadPushGuardInput(f);
        EXPECT_EQ(f->push_guard_request, c.request) << c.name;
        EXPECT_EQ(f->push_guard_free, c.free) << c.name;
        EXPECT_EQ(f->push_guard_back, 1) << c.name;
    }
}

}  // namespace
