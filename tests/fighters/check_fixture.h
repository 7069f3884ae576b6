#pragma once
// Action checks called directly on side 0 of a fight (fight_fixture.h): the
// inputs, ready commands and threat a case sets, and the result it expects.
// The input masks, Expect and the free helpers serve check tests with a
// fixture of their own too.

#include "engine/objects.h"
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

// The transition flags a check fills.
constexpr int32_t S = 0xB;  // valid, motion stopped, turned to the opponent
constexpr int32_t M = 0xD;  // valid, motion saved, turned
constexpr int32_t P = 0x3;  // valid, motion stopped
constexpr int32_t T = 0x9;  // valid, turned
constexpr int32_t V = 0x1;  // valid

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

    // Side 0 becomes `fighter` (against the same fighter), set up afresh:
    // for tables whose rows serve several fighters.
    void As(int32_t fighter) {
        own_id = opponent_id = fighter;
        SetUp();
    }

    // Falling (or in `current`) at height y with an air jump, air attack and
    // air special left.
    void InTheAir(int16_t y, int32_t current = STATE_FALL) {
        f->airborne = AIR;
        f->pos_y = y;
        f->state.current = current;
        SetAirMoveFlags(f, 1, 0, 1, 1);
        SetAirMoveCounts(f, 1, 0, 1, 1);
    }

    // The same with every air move of a jump left, `dashes` air dashes among them.
    void InTheAirWithDashes(int16_t y, int32_t current, uint8_t dashes) {
        InTheAir(y, current);
        SetAirMoveFlags(f, 1, 1, 1, 1);
        SetAirMoveCounts(f, 1, dashes, 1, 1);
    }

    // An object of side 0's on the field, standing where the ground is.
    void Spawn(int32_t kind) { ASSERT_NE(SpawnObject(f, kind, 1, 0, 4000, 7599, 1), nullptr) << kind; }

    void Threatened() { F1()->attack.flags = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH; }

    void FaceAway() {
        f->facing = -1;
        f->opponent_side = 1;
    }

    Fighter* f = nullptr;
};

}  // namespace check_test
