// The fighter kit's heal row with a framed D window and an offset companion
// that no flag marks, and the dodge inputs of the action checks.

#include <gtest/gtest.h>

#include "engine/gauges.h"
#include "engine/objects.h"
#include "fighters/kit/basic.h"
#include "fighters/kit/fighter_kit.h"
#include "harness/harness.h"
#include "shell/input.h"

namespace {

// Step 0 runs 12 frames and step 1 runs 4, so the heal lasts 16 frames, frames 0 to 15; the test
// below finds its last frame at 15 from these two counts.
constexpr StepTable HEAL_STEPS = Steps(LAYER_KEEP, NO_LOOP, {{12, 10, 20}, {4, 11, 21}});
constexpr StepTable HEAL_END_STEPS = Steps(LAYER_KEEP, NO_LOOP, {{12, 10, 20}});

// Each heal row returns to STATE_STAND when it ends; only the step table and the window set differ
// between the heal and its end.
constexpr MoveRow HealMove(const StepTable& steps, uint32_t windows) {
    MoveRow row = {.steps = steps};
    row.windows = windows;
    row.next = STATE_STAND;
    return row;
}

// D on frames 3..5 of step 0; the companion 1800 ahead and 2100 up.
constexpr HealRow HEAL = {
    .heal = HealMove(HEAL_STEPS, WINDOWS_OWN),
    .heal_end = HealMove(HEAL_END_STEPS, WINDOWS_SHUT),
    .d_step = 0,
    .spawn_step = 0,
    .companion = {53, 3, 1800, -2100},
    .companion_flag = NO_COMPANION_FLAG,
    .end_effect = {},
    .d_first_frame = 3,
    .d_last_frame = 5,
};

// Each test starts a fresh round and puts side 0 into STATE_HEAL with an empty state record, so
// frame and step counters begin at zero.
class KitAdditions : public ::testing::Test {
protected:
    void SetUp() override {
        HarnessStartRound();
        f = F0();
        f->state = StateRecord{};
        f->state.current = STATE_HEAL;
    }

    // Every input line is cleared before the listed ones are set, so held or pressed lines from an
    // earlier case cannot carry into the next one.
    void Inputs(std::initializer_list<int> held, std::initializer_list<int> pressed) {
        for (int line = 0; line < FIGHTER_INPUT_LINES; ++line) f->held[line] = f->pressed[line] = 0;
        for (int line : held) f->held[line] = 1;
        for (int line : pressed) f->pressed[line] = 1;
    }

    Fighter* f = nullptr;
};

TEST_F(KitAdditions, HealOffersDOnItsFramesAndSpawnsWithoutAFlag) {
    // Side 0's flags are copied before the run so the end of the test can show the companion was
    // spawned without any flag changing.
    uint8_t flags[sizeof f->fighter_flags];
    for (size_t i = 0; i < sizeof flags; ++i) flags[i] = f->fighter_flags[i];
    for (int frame = 0; frame < 16; ++frame) {
        // 255 is written to every window before each frame, so a 0 or 1 read afterwards was
        // written by RunHeal on that frame.
        for (uint8_t& w : f->action_windows) w = 255;
        const MoveFrame k = RunHeal(f, &f->state, &HEAL);
        // Frames 3 to 5 come from d_first_frame and d_last_frame on step 0; frame 15 is the last
        // of the 12 + 4 frames.
        const bool d = (frame >= 3 && frame <= 5) || frame == 15;  // and the end's standard set
        EXPECT_EQ(f->action_windows[ACTION_KIND_D], d ? 1 : 0) << frame;
        EXPECT_EQ(k.last, frame == 15) << frame;
    }
    int spawned = 0;
    // Only type-53 objects are counted, and exactly one is expected across all 16 frames. It sits
    // 1800 along the facing and 2100 at lower y than the fighter.
    for (const GameObject& o : Battle.objects) {
        if (o.type != 53) continue;
        ++spawned;
        EXPECT_EQ(o.pos_x, f->pos_x + 1800 * f->facing);
        EXPECT_EQ(o.pos_y, f->pos_y - 2100);
    }
    EXPECT_EQ(spawned, 1);
    for (size_t i = 0; i < sizeof flags; ++i) EXPECT_EQ(f->fighter_flags[i], flags[i]) << "no flag marks it";
}

TEST_F(KitAdditions, GroundDodgeNeedsADirection) {
    struct Case {
        std::initializer_list<int> held;
        bool taken;
        int32_t state;
    };
    const Case cases[] = {
        {{INPUT_FORWARD}, true, STATE_DODGE_FORWARD},
        {{INPUT_BACK, INPUT_DOWN}, true, STATE_DODGE_BACK},
        {{INPUT_NEUTRAL}, false, 0},
    };
    for (const Case& c : cases) {
        Inputs(c.held, {INPUT_D});
        // The result is zeroed in every case, so a neutral input must leave state_a at 0.
        TransitionResult r = {0, 0, 0};
        EXPECT_EQ(CheckGroundDodge(f, &r), c.taken);
        EXPECT_EQ(r.state_a, c.state);
    }
}

TEST_F(KitAdditions, AirDodgeTakesDFromFallingAndAirGuardOnly) {
    struct Case {
        const char* what;
        int32_t state;
        int16_t y;
        uint8_t air_normal;  // the air-normal flag and count
        std::initializer_list<int> held;
        bool taken;
        int32_t dodge;
    };
    // Height 6959 takes the dodge and 6960 does not. An air-normal count of 0, or a state other
    // than fall or air guard, still consumes D but picks no dodge state.
    const Case cases[] = {
        {"falling", STATE_FALL, 6959, 1, {}, true, STATE_AIR_DODGE_FORWARD},
        {"air guard, back", STATE_AIR_GUARD, 6000, 1, {INPUT_BACK}, true, STATE_AIR_DODGE_BACK},
        {"air normal used up: D still taken", STATE_FALL, 6000, 0, {}, true, 0},
        {"another air state: D still taken", STATE_AIR_B, 6000, 1, {}, true, 0},
        {"too low", STATE_FALL, 6960, 1, {}, false, 0},
        {"down held", STATE_FALL, 6000, 1, {INPUT_DOWN}, false, 0},
    };
    for (const Case& c : cases) {
        f->state.current = c.state;
        f->airborne = 1;
        f->pos_y = c.y;
        // The same value sets both the air-normal flag and its count, so 0 marks the air normal as
        // used up.
        SetAirMoveFlags(f, 0, 0, c.air_normal, 0);
        SetAirMoveCounts(f, 0, 0, c.air_normal, 0);
        Inputs(c.held, {INPUT_D});
        TransitionResult r = {0, 0, 0};
        EXPECT_EQ(CheckAirDodge(f, &r), c.taken) << c.what;
        EXPECT_EQ(r.state_a, c.dodge) << c.what;
    }
}

}  // namespace

namespace {

TEST_F(KitAdditions, StepMasksDeclarePostureAndDefenceByStep) {
    const StepMasks masks = {.airborne = StepRange(2, 3),
                             .crouching = StepBit(5),
                             .unpushable = StepBit(2),
                             .strike = StepBit(0),
                             .ground_throw = StepRange(2, 3),
                             .air_throw = EVERY_STEP,
                             .counter = StepRange(0, 2)};
    struct Case {
        int32_t step;
        uint8_t airborne, crouching, pushable;
        uint16_t strike, ground_throw, air_throw;
        uint8_t counter;
    };
    const Case cases[] = {
        {0, 0, 0, 1, 1, 0, 1, 1},
        {2, 1, 0, 0, 0, 1, 1, 1},
        {3, 1, 0, 1, 0, 1, 1, 0},
        {5, 0, 1, 1, 0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        // The round is restarted for each step so that posture bits declared for the previous step
        // cannot carry into the next.
        HarnessStartRound();
        DeclareStepMasks(f, c.step, &masks);
        EXPECT_EQ(f->airborne, c.airborne) << c.step;
        EXPECT_EQ(f->crouching, c.crouching) << c.step;
        EXPECT_EQ(f->pushable, c.pushable) << c.step;
        // Both 0 and 0xffff count as no strike invulnerability, so only another value shows that
        // the step's strike bit was declared.
        EXPECT_EQ(f->strike_invuln != 0 && f->strike_invuln != 0xffff, c.strike != 0) << c.step;
        EXPECT_EQ(f->counter_window, c.counter) << c.step;
    }
}

TEST_F(KitAdditions, FlashSpendsFreezesAndAnnounces) {
    f->power = 2500;
    // The first field, 1000, is the cost taken from 2500, which leaves 1500; the last field, 6, is
    // the popup text looked for below.
    const FlashCue flash = {1000, 3, 60, 218, 640, -960, 61, 6};
    Flash(f, &flash);
    EXPECT_EQ(f->power, 1500);
    bool announced = false;
    // Every popup slot is scanned for one that is active, with a nonzero timer, and shows text 6.
    for (const PopupText& p : f->popup_messages) announced = announced || (p.timer != 0 && p.text == 6);
    EXPECT_TRUE(announced);
}

TEST_F(KitAdditions, ReboundContacts) {
    struct Case {
        int32_t result;
        bool rebounds;
    };
    const Case cases[] = {
        {HIT_RESULT_NONE, false},  {HIT_RESULT_CLASH, false}, {HIT_RESULT_TIMED_GUARD, true},
        {HIT_RESULT_PARRY, false}, {HIT_RESULT_ABSORB, true}, {HIT_RESULT_PUSH_GUARD, true},
        {HIT_RESULT_GUARD, true},  {HIT_RESULT_HIT, true},
    };
    // Only none, clash and parry fail to rebound; every other result listed rebounds.
    for (const Case& c : cases) EXPECT_EQ(IsReboundContact(c.result), c.rebounds) << c.result;
}

TEST_F(KitAdditions, StepsFromBoxRunTheBoxFramesOn) {
    constexpr uint16_t frames[] = {3, 4, 5};
    constexpr int16_t sprites[] = {10, 12, 11};
    constexpr StepTable table = StepsFromBox(LAYER_ATTACK, NO_LOOP, frames, sprites, 600);
    EXPECT_EQ(table.count, 3);
    EXPECT_EQ(table.rows[1].frames, 4);
    EXPECT_EQ(table.rows[2].sprite, 11);
    // Box numbers count up from 600 by row index, so row 2 gets 602; frames and sprites are copied
    // row by row from the arrays.
    EXPECT_EQ(table.rows[2].box, 602);
}

TEST(KitObjects, AnObjectLeavesTheFieldPastNineThousandFromTheCentre) {
    struct Case {
        int16_t x;
        bool left;
    };
    // The centre is at 8000. -1000 and 17000 lie exactly 9000 from it and stay on the field, while
    // -1001 and 17001 are past that distance and have left it.
    const Case cases[] = {{-1000, false}, {-1001, true}, {17000, false}, {17001, true}, {8000, false}};
    for (const Case& c : cases) {
        GameObject o{};
        o.pos_x = c.x;
        EXPECT_EQ(ObjectLeftField(&o), c.left) << c.x;
    }
}

}  // namespace

namespace {

TEST_F(KitAdditions, AirGuardOutOfAFallUpToTheFallVariantLimit) {
    struct Case {
        const char* what;
        int32_t variant;
        int32_t limit;  // ANY_FALL_VARIANT: none given
        int32_t guard;
    };
    const Case cases[] = {
        {"no limit, variant 6", 6, ANY_FALL_VARIANT, STATE_AIR_GUARD},
        {"limit 5, variant 4", 4, 5, STATE_AIR_GUARD},
        {"limit 5, variant 5", 5, 5, 0},
    };
    for (const Case& c : cases) {
        f->state.current = STATE_FALL;
        f->state.variant = c.variant;
        f->airborne = 1;
        f->pos_y = 5000;
        SetAirMoveFlags(f, 0, 0, 1, 0);
        SetAirMoveCounts(f, 0, 0, 1, 0);
        // An attack flag on side 1 is what makes the back input count as air guard.
        F1()->attack.flags = ATTACK_GUARD_STAND;  // a threat
        Inputs({INPUT_BACK}, {});
        TransitionResult r = {0, 0, 0};
        // ANY_FALL_VARIANT picks the overload without a limit. With a limit of 5, variant 4 guards
        // and variant 5 does not, so the variant must stay below the limit.
        if (c.limit == ANY_FALL_VARIANT) CheckJumpAndAirGuard(f, &r);
        else CheckJumpAndAirGuard(f, &r, c.limit);
        // The guard shows up in state_b, not state_a.
        EXPECT_EQ(r.state_b, c.guard) << c.what;
    }
}

TEST(KitFighterSets, OnlyIdsOfTheSetAreInIt) {
    constexpr uint32_t set = FighterBit(FIGHTER_RAN) | FighterBit(FIGHTER_MIK);
    EXPECT_TRUE(InFighterSet(set, FIGHTER_RAN));
    EXPECT_TRUE(InFighterSet(set, FIGHTER_MIK));
    EXPECT_FALSE(InFighterSet(set, FIGHTER_MEN));
    // Both -1 and 32 lie outside a 32-bit set, so neither is found in it, not even in one with
    // every bit set.
    EXPECT_FALSE(InFighterSet(set, -1)) << "an id out of range is in no set";
    EXPECT_FALSE(InFighterSet(~0u, 32));
}

}  // namespace
