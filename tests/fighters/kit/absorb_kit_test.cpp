// What the fighter kit gives the absorb fighters and the later roster: the
// move check with the absorb stance and a sliding back dash, the absorb
// reversal, the leap to the middle of the view and the defence of a state
// entered under a hardening power-up.

#include <gtest/gtest.h>

#include "engine/battle.h"
#include "engine/declare.h"
#include "engine/motion.h"
#include "engine/transitions.h"
#include "fighters/check_fixture.h"
#include "fighters/kit/fighter_kit.h"
#include "harness/harness.h"

namespace {

using namespace check_test;

// Each test starts from a fresh round with side 0 standing and facing side 1. The opponent has no
// attack flags and no active attack, so a back input walks instead of guarding. The guard cases
// set both fields themselves.
class AbsorbKit : public ::testing::Test {
protected:
    void SetUp() override {
        HarnessStartRound();
        f = F0();
        f->state.current = STATE_STAND;
        f->facing = f->opponent_side = 1;
        Battle.decision_frames = 0xffff;
        F1()->attack.flags = ATTACK_FLAGS_NONE;
        F1()->attack.active = 0;
    }

    // Every command's ready count is cleared before the check, so nothing left over from an
    // earlier case can fire. Only `command`, when it is not -1, is readied with 5. The fighter's
    // state, held inputs and facing are the only other inputs to CheckAbsorbGroundMove here.
    Expect Move(int32_t current, uint32_t held, int command = -1) {
        f->state.current = current;
        SetInputs(f, held, 0);
        for (CommandState& c : f->commands) c.ready = 0;
        if (command >= 0) f->commands[command].ready = 5;
        TransitionResult r = {0, 0, 0};
        CheckAbsorbGroundMove(f, &r);
        return {r.state_a, r.state_b, r.flags};
    }

    Fighter* f = nullptr;
};

// These are the flag values the table expects: S for the plain dash, and M for every other
// transition it lists.
constexpr int32_t S = 0xB;
constexpr int32_t M = 0xD;

TEST_F(AbsorbKit, TheMoveCheckOfAnAbsorbFighter) {
    struct Case {
        const char* what;
        int32_t current;
        uint32_t held;
        int command;
        bool away;  // facing away from the opponent
        Expect expect;
    };
    const Case cases[] = {
        {"dash", STATE_STAND, 0, 0, false, {STATE_DASH, 0, S}},
        {"dash again while dashing", STATE_DASH, FWD, 0, false, NOTHING},
        {"back dash again while back dashing", STATE_BACK_DASH, BACK, 5, false, NOTHING},
        {"absorb from the dash", STATE_DASH, FWD, 23, false, {STATE_ABSORB_STANCE, 0, M}},
        {"down stops the back dash", STATE_BACK_DASH, DOWN, -1, false, {STATE_DASH_STOP, 0, M}},
        {"back keeps the back dash", STATE_BACK_DASH, BACK, -1, false, NOTHING},
        {"forward out of a back dash facing the opponent", STATE_BACK_DASH, FWD, -1, false, {STATE_WALK_FORWARD, 0, M}},
        {"forward out of a back dash facing away", STATE_BACK_DASH, FWD, -1, true, NOTHING},
        {"nothing held stops the back dash", STATE_BACK_DASH, 0, -1, false, {STATE_DASH_STOP, 0, M}},
        {"back walks", STATE_STAND, BACK, -1, false, {STATE_WALK_BACK, 0, M}},
        {"crouch turn", STATE_CROUCH, DOWN, -1, true, {STATE_CROUCH_TURN, 0, M}},
    };
    // The fixture is not reset between cases. Move sets the state, inputs and commands anew each
    // time, and facing is set here. Only the A state and the flags are compared; state B is not.
    for (const Case& c : cases) {
        f->facing = c.away ? -1 : 1;
        const Expect e = Move(c.current, c.held, c.command);
        EXPECT_EQ(e.a, c.expect.a) << c.what;
        EXPECT_EQ(e.flags, c.expect.flags) << c.what;
    }
    // Under threat back guards, standing or crouched.
    F1()->attack.flags = ATTACK_GUARD_STAND;
    F1()->attack.active = 1;
    f->facing = 1;
    EXPECT_EQ(Move(STATE_STAND, BACK).a, STATE_STAND_GUARD);
    EXPECT_EQ(Move(STATE_STAND, BACK | DOWN).a, STATE_CROUCH_GUARD);
    EXPECT_EQ(Move(STATE_CROUCH_GUARD, BACK | DOWN).a, 0) << "already guarding low";
}

// An empty pop-up slot holds 255.
constexpr int32_t NO_TEXT = 255;

// An impact reversal is announced only when the previous state is an impact of its own kind.
// Absorb needs an absorb impact; the timed guard needs a timed-guard impact. A move with its own
// after-image still gets the text but leaves the after-image mode at 0.
TEST_F(AbsorbKit, TheImpactReversalSaysSoAndLeavesAfterImagesUnlessTheMoveHasItsOwn) {
    struct Case {
        uint8_t impact;
        int32_t previous;
        bool own_after_image;
        int32_t text;  // NO_TEXT: none
        int32_t after_image;
    };
    const Case cases[] = {
        {REVERSAL_OUT_OF_ABSORB, STATE_ABSORB_IMPACT, false, 23, 3},
        {REVERSAL_OUT_OF_ABSORB, STATE_AIR_ABSORB_IMPACT, true, 23, 0},
        {REVERSAL_OUT_OF_ABSORB, STATE_ABSORB_RECOIL, false, NO_TEXT, 0},
        {REVERSAL_OUT_OF_ABSORB, STATE_STAND_TIMED_GUARD_IMPACT, false, NO_TEXT, 0},
        {REVERSAL_OUT_OF_TIMED_GUARD, STATE_STAND_TIMED_GUARD_IMPACT, false, 16, 2},
        {REVERSAL_OUT_OF_TIMED_GUARD, STATE_AIR_TIMED_GUARD_IMPACT, true, 16, 0},
        {REVERSAL_OUT_OF_TIMED_GUARD, STATE_ABSORB_IMPACT, false, NO_TEXT, 0},
    };
    for (const Case& c : cases) {
        // SetUp runs again so a pop-up or after-image mode left by the previous case cannot pass
        // as this case's result.
        SetUp();
        f->state.previous = c.previous;
        AnnounceImpactReversal(f, c.impact, c.own_after_image);
        EXPECT_EQ(f->popup_messages[0].text, c.text) << (int)c.impact << " " << c.previous;
        EXPECT_EQ(f->after_image_mode, c.after_image) << (int)c.impact << " " << c.previous;
    }
}

// The middle is camera times 10 plus 3200 across and plus 2400 down. Camera x 959 gives 12790, but
// 1200 would give 15200 and is held at 12800.
TEST_F(AbsorbKit, TheLeapAimsAtTheViewsMiddleKeptOffTheStageEnds) {
    struct Case {
        int16_t camera_x;
        int16_t camera_y;
        int32_t x;
        int32_t y;
    };
    // The camera in pixels; the middle 320 by 240 pixels further in tenths.
    const Case cases[] = {{0, 0, 3200, 2400}, {300, 100, 6200, 3400}, {959, 319, 12790, 5590}, {1200, 0, 12800, 2400}};
    for (const Case& c : cases) {
        FighterWorld(f)->camera.x = c.camera_x;
        FighterWorld(f)->camera.y = c.camera_y;
        const ViewPoint p = ViewMiddle(f);
        EXPECT_EQ(p.x, c.x) << c.camera_x;
        EXPECT_EQ(p.y, c.y) << c.camera_x;
        // The start point is the same for every case, so only the target changes the speeds. For
        // camera 0 the speeds are vx (3200-4000)/20 = -40 and vy -5199/20 = -259 plus 10 = -249.
        f->pos_x = 4000;
        f->pos_y = 7599;
        LeapToViewMiddle(f);
        // 20 frames to the middle, a little higher (gravity 1 brings it down); truncated.
        EXPECT_EQ(f->motion.vx, (c.x - 4000) / 20) << c.camera_x;
        EXPECT_EQ(f->motion.vy, (c.y - 7599) / 20 + 10) << c.camera_x;
        EXPECT_EQ(f->motion.p2, 1);
        EXPECT_EQ(f->motion.mode, MOTION_GRAVITY);
    }
}

// The defence comes from the mode stored when the state was entered, not from the mode running
// now. Only an entry under POWER_UP_COST_2000 gets the declared 300; any other entry falls back to
// the fighter's table value.
TEST_F(AbsorbKit, PowerUpDefenceFollowsTheModeTheStateWasEnteredIn) {
    struct Case {
        int32_t entered_in;
        uint16_t defence;
    };
    // mik's table value is 95.
    const Case cases[] = {{POWER_UP_COST_2000, 300}, {POWER_UP_AFTER, 95}, {POWER_UP_NONE, 95}};
    // With the fighter set to mik, the fallback value is read from mik's row of the table.
    f->player->fighter_id = FIGHTER_MIK;
    for (const Case& c : cases) {
        f->state.entry_power_up = c.entered_in;
        f->power_up_mode = POWER_UP_COST_2000;  // what runs now plays no part
        DeclarePowerUpDefence(f, POWER_UP_COST_2000, 300);
        EXPECT_EQ(f->defence, c.defence) << c.entered_in;
    }
}

}  // namespace
