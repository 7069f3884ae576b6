#pragma once
// The fighter kit's runner called directly on side 0 of a started round, with
// a state record of the test's own.

#include <gtest/gtest.h>

#include "fighters/kit/fighter_kit.h"
#include "harness/harness.h"

namespace kit_test {

// clang-format off
constexpr StepTable THREE_STEPS = Steps(LAYER_KEEP, NO_LOOP, {{2, 10, 20}, {1, 11, 21}, {3, 12, 22}});
// clang-format on

class FighterKit : public ::testing::Test {
protected:
    void SetUp() override {
        HarnessStartRound();
        f = F0();
        s = StateRecord{};
        s.current = STATE_STAND;
    }

    // A frame's worth of the engine's resets around a direct call of the runner.
    void Reset() {
        for (uint8_t& w : f->action_windows) w = w == 0 ? 255 : w;
        f->state.pending_a = f->state.pending_b = 0;
    }

    MoveFrame Frame(const MoveRow* row) {
        Reset();
        return RunMove(f, &s, row);
    }

    Fighter* f = nullptr;
    StateRecord s = {};
};

inline MoveRow Row(const StepTable& steps, int32_t next, uint8_t keeps_variant) {
    MoveRow row = {.steps = steps};
    row.next = next;
    row.next_keeps_variant = keeps_variant;
    return row;
}

// A power-up over the three steps, back to standing, started on `start_step`.
inline PowerUpRow ThreeStepPowerUp(uint8_t start_step, int32_t mode, uint16_t cost, uint16_t frames,
                                   uint16_t after_frames) {
    return {.move = Row(THREE_STEPS, STATE_STAND, 0),
            .start_step = start_step,
            .mode = mode,
            .cost = cost,
            .frames = frames,
            .after_frames = after_frames};
}

}  // namespace kit_test
