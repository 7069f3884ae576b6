#pragma once
// Action checks called directly on side 0 of a fight (fight_fixture.h): the
// inputs, ready commands and threat a case sets, and the result it expects.
// The input masks, Expect and the free helpers serve check tests with a
// fixture of their own too.

#include "fighters/fight_fixture.h"
#include "shell/input.h"

namespace check_test {

constexpr uint32_t Line(int32_t line) { return 1u << line; }
constexpr uint32_t UP = Line(INPUT_UP);
constexpr uint32_t DOWN = Line(INPUT_DOWN);
constexpr uint32_t LEFT = Line(INPUT_LEFT);
constexpr uint32_t FWD = Line(INPUT_FORWARD);
constexpr uint32_t BACK = Line(INPUT_BACK);
constexpr uint32_t NEUTRAL = Line(INPUT_NEUTRAL);
constexpr uint32_t A = Line(INPUT_A);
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

using Check = void (*)(Fighter*, TransitionResult*);

inline TransitionResult Offer(Check check, Fighter* fighter) {
    TransitionResult r = {0, 0, 0};
    check(fighter, &r);
    return r;
}

class CheckFight : public fight_test::FighterFight {
protected:
    explicit CheckFight(int32_t own) : FighterFight(own) {}

    void SetUp() override {
        FighterFight::SetUp();
        f = F0();
        f->state.current = STATE_STAND;
        f->airborne = GROUND;
        F1()->attack.flags = ATTACK_FLAGS_NONE;  // as a standing opponent declares it: no threat
    }

    void Inputs(uint32_t held, uint32_t pressed) { SetInputs(f, held, pressed); }

    // Commands that read as entered; 0 entries are padding (command 0, the
    // dash, plays no part in the special checks).
    template <size_t N>
    void Ready(const int (&commands)[N]) {
        for (int c : commands) {
            if (c != 0) f->commands[c].ready = 5;
        }
    }

    void Threatened() { F1()->attack.flags = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH; }

    void FaceAway() {
        f->facing = -1;
        f->opponent_side = 1;
    }

    Fighter* f = nullptr;
};

}  // namespace check_test
