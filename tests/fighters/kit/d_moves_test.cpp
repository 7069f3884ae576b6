// The heal pair and the power-up on rows of the kit's own: the life a heal
// gives, the frames that offer D, a power-up paid on a later frame, and moves
// without a companion.

#include <gtest/gtest.h>

#include "engine/gauges.h"
#include "kit_fixture.h"

namespace {

using namespace kit_test;

// clang-format off
constexpr StepTable HEAL_STEPS = Steps(LAYER_KEEP, NO_LOOP, {{10, 1, 1}, {4, 2, 2}, {4, 3, 3}});
// clang-format on

// Life on every frame of steps first..last, or once on the first frame of first.
struct Life {
    uint16_t amount;
    uint8_t first;
    uint8_t last;
    uint8_t once;
};

HealRow Heal(Life life) {
    MoveRow heal = Row(HEAL_STEPS, STATE_STAND, 0);
    heal.windows = WINDOWS_OWN;
    return {.heal = heal,
            .heal_end = Row(THREE_STEPS, STATE_STAND, 0),
            .d_step = 0,
            .spawn_step = NO_STEP,
            .end_effect = {.kind = -1},
            .life_per_frame = life.amount,
            .life_first_step = life.first,
            .life_last_step = life.last,
            .life_once = life.once,
            .d_first_frame = 5,
            .d_last_frame = 7};
}

int LiveObjects() {
    int n = 0;
    for (const GameObject& o : Battle.objects) n += o.type != 0 ? 1 : 0;
    return n;
}

TEST_F(FighterKit, HealGivesItsLifeOnEveryFrameOfItsStepsOrOnce) {
    struct Case {
        const char* what;
        Life life;
        int first_gain;  // frame
        uint16_t total;
    };
    const Case cases[] = {
        {"every frame of steps 1..2", {25, 1, 2, 0}, 10, 8 * 25},
        {"once, on step 2", {2000, 2, 2, 1}, 14, 2000},
    };
    for (const Case& c : cases) {
        SetUp();
        const HealRow row = Heal(c.life);
        f->life = 1000;
        int first_gain = -1;
        for (int frame = 0; frame < 18; ++frame) {
            Reset();
            const uint16_t before = f->life;
            const MoveFrame k = RunHeal(f, &s, &row);
            if (first_gain < 0 && f->life != before) first_gain = frame;
            // D alone on frames 5..7 of step 0; the standard windows on the last frame.
            const bool d = frame >= 5 && frame <= 7;
            EXPECT_EQ(f->action_windows[ACTION_KIND_D], (d || k.last) ? 1 : 0) << c.what << " " << frame;
            EXPECT_EQ(f->action_windows[ACTION_KIND_A], k.last ? 1 : 0) << c.what << " " << frame;
        }
        EXPECT_EQ(first_gain, c.first_gain) << c.what;
        EXPECT_EQ(f->life, 1000 + c.total) << c.what;
        EXPECT_EQ(f->state.pending_a, STATE_STAND);
        EXPECT_EQ(LiveObjects(), 0) << "no companion comes out";
    }
}

TEST_F(FighterKit, HealDWindowCountedFromItsStartSpansSteps) {
    // Frames 9..11 straddle steps 0 and 1; d_step plays no part.
    HealRow row = Heal({0, NO_STEP, NO_STEP, 0});
    row.d_step = 2;
    row.d_first_frame = 9;
    row.d_last_frame = 11;
    row.d_frames_from_start = 1;
    for (int frame = 0; frame < 18; ++frame) {
        Reset();
        const MoveFrame k = RunHeal(f, &s, &row);
        const bool d = frame >= 9 && frame <= 11;
        EXPECT_EQ(f->action_windows[ACTION_KIND_D], (d || k.last) ? 1 : 0) << frame;
    }
}

TEST_F(FighterKit, HealEndWithoutAnEffectSpawnsNothing) {
    const HealRow row = Heal({0, NO_STEP, NO_STEP, 0});
    const uint8_t before = Battle.effect_write_index;
    Reset();
    RunHealEnd(f, &s, &row);
    EXPECT_EQ(Battle.effect_write_index, before);
    EXPECT_EQ(s.step_frame, 1) << "the first frame is still marked";
}

TEST_F(FighterKit, PowerUpPaidOnItsStartFrameWithoutACompanion) {
    PowerUpRow row = ThreeStepPowerUp(2, POWER_UP_COST_1000, 1000, 600, 300);
    row.start_frame = 2;
    f->power = 1500;
    for (int frame = 0; frame < 6; ++frame) {
        Reset();
        RunPowerUp(f, &s, &row);
        const bool started = frame == 5;  // step 2, frame 2: the last frame
        EXPECT_EQ(f->power, started ? 500 : 1500) << frame;
        EXPECT_EQ(f->power_up_mode, started ? POWER_UP_COST_1000 : POWER_UP_NONE) << frame;
    }
    EXPECT_EQ(LiveObjects(), 0);
}

}  // namespace
