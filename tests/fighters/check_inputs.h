#pragma once
// What the fighters' action-check tests share: input lines as bit masks, the
// result a check is expected to give, and setting a fighter's lines.

#include <gtest/gtest.h>

#include "engine/battle.h"
#include "shell/input.h"

namespace check_test {

constexpr uint32_t Line(int32_t line) { return 1u << line; }
constexpr uint32_t UP = Line(INPUT_UP);
constexpr uint32_t DOWN = Line(INPUT_DOWN);
constexpr uint32_t LEFT = Line(INPUT_LEFT);
constexpr uint32_t FWD = Line(INPUT_FORWARD);
constexpr uint32_t BACK = Line(INPUT_BACK);
constexpr uint32_t NEUTRAL = Line(INPUT_NEUTRAL);
constexpr uint32_t B = Line(INPUT_B);
constexpr uint32_t C = Line(INPUT_C);
constexpr uint32_t D = Line(INPUT_D);

constexpr uint8_t GROUND = 0;
constexpr uint8_t AIR = 1;

// The transition result a check should fill: state A, state B, flags.
struct Expect {
    int32_t a;
    int32_t b;
    int32_t flags;
};
constexpr Expect NOTHING = {0, 0, 0};

// Held and pressed lines of the fighter, one bit per line.
inline void SetInputs(Fighter* f, uint32_t held, uint32_t pressed) {
    for (int line = 0; line < FIGHTER_INPUT_LINES; ++line) {
        f->held[line] = (held >> line) & 1;
        f->pressed[line] = (pressed >> line) & 1;
    }
}

inline void ExpectResult(const TransitionResult& r, const Expect& e, const char* what) {
    EXPECT_EQ(r.state_a, e.a) << what;
    EXPECT_EQ(r.state_b, e.b) << what;
    EXPECT_EQ(r.flags, e.flags) << what;
}

}  // namespace check_test
