// The kit's pieces for specials, objects and computer opponents on small rows
// of their own: a special's per-step declarations and events, an object
// script's steps and loop, the computer's recovery choice. ran's tests show
// the same pieces at work on a real fighter.

#include <gtest/gtest.h>

#include "battle/services.h"
#include "engine/objects.h"
#include "fighters/kit/kit_fixture.h"
#include "shell/input.h"

namespace {

// clang-format off
// Steps of 2, 1 and 3 frames on layer 6.
constexpr StepTable THREE_STEPS = Steps(6, NO_LOOP, {{2, 10, 20}, {1, 11, 21}, {3, 12, 22}});
// clang-format on

constexpr AttackRow STRIKE = {
    .flags = ATTACK_GUARD_STAND, .attack_class = ATTACK_CLASS_EX, .damage = 500, .strength = 4, .spark = 12};

SpecialRow Special() {
    SpecialRow row = {.move = SpecialMove(THREE_STEPS)};
    row.open = {.power = 64, .after_image = 5, .air_moves = AIR_MOVES_ONE_SPECIAL};
    row.masks = {.airborne = StepBit(1), .strike = StepBit(0), .air_throw = EVERY_STEP, .counter = StepRange(0, 1)};
    row.active = StepBit(1);
    row.attacks[0] = {0, 0, MARKER_ATTACK};
    row.attacks[1] = {0, 1, STRIKE};  // the strike replaces the marker on the second frame
    row.clear_step = 2;
    row.motions[0] = StopOn(0, 0);
    row.motions[1] = MoveOnFrames(2, 1, 1, 30, 0, 1, 0, MOTION_STEP);  // the last step's middle frame only
    row.flash = {.cost = 1000, .screen_effect = 3, .freeze = 60, .effect = 218, .sound = 61, .popup = 6};
    row.flash_step = 0;
    row.flash_frame = 1;
    row.flash_voice = {.voice = 8, .priority = 4};
    row.cancel = {.step = 2, .frame = 1, .half_power_cancel = 3};
    return row;
}

// The kit fixture's side 0 in a special's state, with power to spend.
class SpecialRunner : public kit_test::FighterKit {
protected:
    void SetUp() override {
        FighterKit::SetUp();
        s.current = STATE_SPECIAL_FIRST;
        f->power = 2000;
    }

    MoveFrame Frame(const SpecialRow* row) {
        Reset();
        f->strike_invuln = f->ground_throw_invuln = f->air_throw_invuln = 0;
        f->voice_request = -1;
        return RunSpecial(f, &s, row);
    }
};

TEST_F(SpecialRunner, EachFrameDeclaresItsStepsMasksEventsAndWindows) {
    const SpecialRow row = Special();
    struct Expect {
        uint8_t airborne;
        uint16_t strike;
        int16_t counter;
        uint8_t active;
        uint32_t flags;  // of the attack
        uint16_t power;
        int32_t motion;
        int32_t voice;
        uint8_t half_cancel;
        int32_t pending;
    };
    // clang-format off
    const Expect frames[] = {
        // step 0: opened (64 power), the marker
        {0, 1, 1, 0, ATTACK_FLAGS_MARKER, 2064, MOTION_STOP, -1, 0, 0},
        // step 0 frame 1: the strike, the flash (1000 power) and its voice
        {0, 1, 1, 0, ATTACK_GUARD_STAND, 1064, MOTION_STOP, 8, 0, 0},
        // step 1: airborne, striking
        {1, 0, 1, 1, ATTACK_GUARD_STAND, 1064, MOTION_STOP, -1, 0, 0},
        // step 2: cleared; the step motion and the half power cancel on its middle frame
        {0, 0, 0, 0, ATTACK_FLAGS_NONE, 1064, MOTION_STOP, -1, 0, 0},
        {0, 0, 0, 0, ATTACK_FLAGS_NONE, 1064, MOTION_STEP, -1, 3, 0},
        // (the engine counts the window down; the end windows never shorten it)
        {0, 0, 0, 0, ATTACK_FLAGS_NONE, 1064, MOTION_STEP, -1, 3, STATE_STAND},
    };
    // clang-format on
    f->motion.mode = MOTION_STOP;
    for (int i = 0; i < 6; ++i) {
        const Expect& e = frames[i];
        Frame(&row);
        EXPECT_EQ(f->airborne, e.airborne) << i;
        EXPECT_EQ(f->strike_invuln, e.strike) << i;
        EXPECT_EQ(f->air_throw_invuln, 1) << i;
        EXPECT_EQ(f->counter_window, e.counter) << i;
        EXPECT_EQ(f->attack.active, e.active) << i;
        EXPECT_EQ(f->attack.flags, e.flags) << i;
        EXPECT_EQ(f->power, e.power) << i;
        EXPECT_EQ(f->motion.mode, e.motion) << i;
        EXPECT_EQ(f->voice_request, e.voice) << i;
        EXPECT_EQ(f->action_windows[ACTION_KIND_HALF_POWER_CANCEL], e.half_cancel) << i;
        EXPECT_EQ(f->state.pending_a, e.pending) << i;
        EXPECT_EQ(f->sprite, i < 2 ? 10 : (i < 3 ? 11 : 12)) << i;
        EXPECT_EQ(f->draw_layer, 6) << i;
    }
    EXPECT_EQ(f->screen_effect, 3);
    EXPECT_EQ(f->freeze_request, 60) << "both fighters freeze for the flash";
    EXPECT_EQ(F1()->freeze_request, 60);
    EXPECT_EQ(f->air_move_flags[3], 1);
    EXPECT_EQ(f->air_move_counts[3], 1);
    EXPECT_EQ(f->after_image_mode, 0) << "switched off on the last frame";
    // The last frame offers the standard windows.
    EXPECT_EQ(f->action_windows[ACTION_KIND_MOVE], 1);
    EXPECT_EQ(f->action_windows[ACTION_KIND_SUPER], 1);
}

TEST_F(SpecialRunner, AGlowSpendsAndShowsWithoutScreenEffectOrFreeze) {
    SpecialRow row = Special();
    row.flash.screen_effect = 0;
    row.flash.freeze = 0;
    Frame(&row);
    Frame(&row);
    EXPECT_EQ(f->power, 1064);
    EXPECT_EQ(f->screen_effect, 0);
    EXPECT_EQ(f->freeze_request, 0);
    EXPECT_EQ(F1()->freeze_request, 0);
}

TEST_F(SpecialRunner, AMoveBegunInItsFreeModeFlashesTheFreeFlash) {
    SpecialRow row = Special();
    row.free_mode = POWER_UP_COST_5000;
    row.free_flash = {.cost = 0, .screen_effect = 0, .freeze = 0, .effect = 219, .sound = 61, .popup = 6};
    struct Case {
        int32_t entry;
        uint16_t power;
        int32_t screen_effect;
        uint8_t freeze;
    };
    // Only the mode the state was entered in counts, not the one running now.
    const Case cases[] = {
        {POWER_UP_COST_5000, 2064, 0, 0}, {POWER_UP_NONE, 1064, 3, 60}, {POWER_UP_COST_1000, 1064, 3, 60}};
    for (const Case& c : cases) {
        SetUp();
        s.entry_power_up = c.entry;
        f->power_up_mode = POWER_UP_COST_5000;
        Frame(&row);
        Frame(&row);
        EXPECT_EQ(f->power, c.power) << c.entry;
        EXPECT_EQ(f->screen_effect, c.screen_effect) << c.entry;
        EXPECT_EQ(f->freeze_request, c.freeze) << c.entry;
    }
}

// ---- object scripts ----

// clang-format off
// Steps 0..3 of 2, 1, 1 and 2 frames; after step 2 comes step 1 again.
constexpr ObjectScript LOOPING = Script(2, 1, {{2, 40, 50}, {1, 41, 51}, {1, 42, 52}, {2, 43, 53}});
// clang-format on
constexpr ObjectLook LOOK = {1, 0, 2, 128};

TEST_F(SpecialRunner, ALaterPhaseOpensNothingAgainButEndsItsAfterImage) {
    // A move begun out of hit stun, its after-image on, starts its second phase.
    SpecialRow row = Special();
    row.open.later_phase = 1;
    row.flash_step = NO_STEP;
    f->state.previous = STATE_HIT_STUN;
    SetAfterImage(f, 5, 255);
    f->after_images[0].x = 1234;  // a trail already drawn
    const int32_t power = f->power;
    const uint16_t counts = f->air_move_counts[3];
    Frame(&row);
    EXPECT_EQ(f->power, power);
    EXPECT_EQ(f->air_move_counts[3], counts);
    EXPECT_EQ(f->after_images[0].x, 1234) << "the trail runs on";
    for (const PopupText& p : f->popup_messages) EXPECT_NE(p.text, 18) << "no second reversal pop-up";
    while (f->state.pending_a == 0 && s.step < 3) Frame(&row);
    EXPECT_EQ(f->state.pending_a, STATE_STAND);
    EXPECT_EQ(f->after_image_mode, 0);
}

TEST(ObjectScripts, StepsAdvanceLoopAndShowTheirPictures) {
    HarnessStartRound();
    GameObject* o = SpawnObject(F0(), 30, 3, 0, 1000, 7599, 1);
    ASSERT_NE(o, nullptr);
    // frame by frame: sprite shown, whether the step advanced
    const int32_t sprites[] = {40, 40, 41, 42, 41, 42, 41};
    const bool advanced[] = {false, true, true, true, true, true, true};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(StepObject(o, &LOOPING, &LOOK), advanced[i]) << i;
        EXPECT_EQ(o->sprite, sprites[i]) << i;
        EXPECT_EQ(o->box_frame, sprites[i] + 10) << i;
        EXPECT_EQ(o->layer, 1);
        EXPECT_EQ(o->draw_mode, 2);
        EXPECT_EQ(o->alpha, 128);
    }
    // A step set past the script shows its last step; a new kind starts its script afresh.
    SetObjectStep(o, 9);
    StepObject(o, &LOOPING, &LOOK);
    EXPECT_EQ(o->sprite, 43);
    o->locals[2] = 7;
    ChangeObjectKind(o, 31);
    EXPECT_EQ(o->type, 31);
    EXPECT_EQ(ObjectStep(o), 0);
    EXPECT_EQ(ObjectFrame(o), 0);
    EXPECT_EQ(o->locals[2], 7) << "the other locals stay";
    EXPECT_TRUE(ObjectAt(o, 0));
}

}  // namespace

namespace {

TEST(SpecialWindowSpan, BothEndsAreInsideAndNoStepMeansNever) {
    const FrameSpan span = {2, 3, 4, 1};  // from frame 3 of step 2 to frame 1 of step 4
    struct Case {
        int32_t step;
        int32_t frame;
        bool inside;
    };
    const Case cases[] = {{2, 2, false}, {2, 3, true}, {3, 0, true}, {3, 40, true},
                          {4, 1, true},  {4, 2, false}, {1, 9, false}, {5, 0, false}};
    for (const Case& c : cases) {
        const MoveFrame k = {c.step, c.frame, false, false, false, false};
        EXPECT_EQ(InSpan(&span, k), c.inside) << c.step << "/" << c.frame;
    }
    const FrameSpan none = {};
    EXPECT_FALSE(InSpan(&none, {0, 0, true, false, false, false}));
}

}  // namespace
