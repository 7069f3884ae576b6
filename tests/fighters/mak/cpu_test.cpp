// The computer opponent mak shares with mik and lit, as mak plays it: one
// computer frame on scripted numbers, then mak's own action checks on what
// it held, tapped and marked, each kind as its window would ask.

#include "fighters/cpu_frame.h"
#include "fighters/mak/mak.h"
#include "mak_fixture.h"

namespace {

using namespace mak_test;
using namespace cpu_test;
// mak_test has a pad bit of this name: this is the line the computer held.
using cpu_test::BACK;

constexpr int NEAR = 900;
constexpr int MIDDLE = 3000;
constexpr int FAR = 5000;
constexpr int32_t NOTHING = 0;

struct MakCpuCase {
    CpuCase cpu;
    uint8_t kind;    // the action kind that takes the input
    int32_t starts;  // the state it asks for; NOTHING: none
    int16_t opponent_y = 7599;
    uint8_t airborne = 0;  // mak high in the air with its air special left
};

class MakCpu : public MakFight {
protected:
    // The computer's frame as the case says, then mak's check of `kind` on
    // it, with forward and back derived as the battle's input pass does for
    // a fighter on the left.
    int32_t Play(const MakCpuCase& c) {
        Start();
        Fighter* f = F0();
        F1()->pos_y = c.opponent_y;
        if (c.airborne) {
            f->airborne = 1;
            f->pos_y = 5000;
            SetAirMoveFlags(f, 1, 0, 1, 1);
            SetAirMoveCounts(f, 1, 0, 1, 1);
        }
        CheckCpuCase(c.cpu, FIGHTER_MAK);
        f->held[INPUT_FORWARD] = f->held[INPUT_RIGHT];
        f->held[INPUT_BACK] = f->held[INPUT_LEFT];
        f->pressed[INPUT_FORWARD] = f->pressed[INPUT_RIGHT];
        f->pressed[INPUT_BACK] = f->pressed[INPUT_LEFT];
        TransitionResult r = {0, 0, 0};
        mak_CheckAction(f, c.kind, &r);
        return r.state_a != 0 ? r.state_a : r.state_b;
    }
    void Check(const MakCpuCase& c) { EXPECT_EQ(Play(c), c.starts) << c.cpu.what; }
};

TEST_F(MakCpu, TheThrowOnlyAgainstAnOpponentOnTheFloor) {
    // clang-format off
    const MakCpuCase cases[] = {
        {{"on the floor: forward C, the throw attempt", 2, STATE_STAND, 0, STATE_STAND, NEAR, NO_THREAT, {0},
          FORWARD | C, {}, 1}, ACTION_KIND_C, STATE_THROW_ATTEMPT},
        // One above the floor the throw row passes and the last near row draws: nothing.
        {{"one above it: nothing", 2, STATE_STAND, 0, STATE_STAND, NEAR, NO_THREAT, {1}, NONE, {}, 1},
         ACTION_KIND_C, NOTHING, 7598},
    };
    // clang-format on
    for (const MakCpuCase& c : cases) Check(c);
}

TEST_F(MakCpu, ThreatenedWithPowerItAnswersWithTheExMovesMakHas) {
    // Chance 1 and then chance 100 both hold on draws of 0 at difficulty 2.
    // clang-format off
    const MakCpuCase cases[] = {
        {{"near: command 26, the EX leaping strike", 2, STATE_STAND, 1000, STATE_STAND_B, 1500, MID_THREAT, {0, 0},
          NONE, {26}, 2}, ACTION_KIND_EX_SPECIAL, MAK_LEAP_STRIKE_EX},
        // Already in 114 the EX check refuses it; the special check takes the command as 113.
        {{"near in 114: no second EX", 2, MAK_LEAP_STRIKE_EX, 1000, STATE_STAND_B, 1500, MID_THREAT, {0, 0}, NONE,
          {26}, 2}, ACTION_KIND_EX_SPECIAL, NOTHING},
        {{"near in 114: 113 instead", 2, MAK_LEAP_STRIKE_EX, 1000, STATE_STAND_B, 1500, MID_THREAT, {0, 0}, NONE,
          {26}, 2}, ACTION_KIND_SPECIAL, MAK_LEAP_STRIKE_STRONG},
        {{"middle: command 18, the EX dash", 2, STATE_STAND, 1000, STATE_STAND_B, MIDDLE, MID_THREAT, {0, 0}, NONE,
          {18}, 2}, ACTION_KIND_EX_SPECIAL, MAK_SPECIAL_DASH_EX},
        {{"middle in 105: the strong dash instead", 2, MAK_SPECIAL_DASH_EX, 1000, STATE_STAND_B, MIDDLE, MID_THREAT,
          {0, 0}, NONE, {18}, 2}, ACTION_KIND_SPECIAL, MAK_SPECIAL_DASH_STRONG},
    };
    // clang-format on
    for (const MakCpuCase& c : cases) Check(c);
}

TEST_F(MakCpu, CommandsStartMaksDashesAndLeapingStrikes) {
    // clang-format off
    const MakCpuCase cases[] = {
        {{"near after crouching B: command 24, the weak leaping strike", 2, STATE_CROUCH_B, 0, STATE_HIT_STUN, NEAR,
          NO_THREAT, {0}, NONE, {24}, 1}, ACTION_KIND_SPECIAL, MAK_LEAP_STRIKE_WEAK},
        {{"middle, the opponent reeling: command 17, the strong dash", 2, STATE_STAND, 0, STATE_HIT_STUN, MIDDLE,
          NO_THREAT, {0}, NONE, {17}, 1}, ACTION_KIND_SPECIAL, MAK_SPECIAL_DASH_STRONG},
        {{"far, the opponent reeling: command 16, the weak dash", 2, STATE_STAND, 0, STATE_HIT_STUN, FAR, NO_THREAT,
          {0}, NONE, {16}, 1}, ACTION_KIND_SPECIAL, MAK_SPECIAL_DASH_WEAK},
        {{"far in the air: the weak air dash", 2, STATE_FALL, 0, STATE_HIT_STUN, FAR, NO_THREAT, {0}, NONE, {16}, 1},
         ACTION_KIND_SPECIAL, MAK_AIR_SPECIAL_DASH_WEAK, 7599, 1},
    };
    // clang-format on
    for (const MakCpuCase& c : cases) Check(c);
}

TEST_F(MakCpu, AJumpAndASpecialOnOneFarFrame) {
    // Far, nothing else to do: up and back, then command 17; the jump check
    // and the special check each see their part of the frame.
    const CpuCase far = {"far: a jump back and command 17",
                         2,
                         STATE_STAND,
                         0,
                         STATE_STAND,
                         FAR,
                         NO_THREAT,
                         {0, 0, 0, 0},
                         UP | BACK,
                         {17},
                         4};
    EXPECT_EQ(Play({far, ACTION_KIND_JUMP, STATE_JUMP_BACK}), STATE_JUMP_BACK);
    EXPECT_EQ(Play({far, ACTION_KIND_SPECIAL, MAK_SPECIAL_DASH_STRONG}), MAK_SPECIAL_DASH_STRONG);
}

}  // namespace
