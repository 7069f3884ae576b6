// tig's computer opponent under a scripted generator: which rule acts, what
// it holds, taps and triggers, and how many numbers each path draws.

#include "fighters/cpu_frame.h"
#include "tig_fixture.h"

namespace {

using namespace cpu_test;
using TigCpu = CpuRows<tig_test::TigFight>;

// Each row pairs a CpuCase with the recovery option handed to Run. With recovery 2 the
// air-recovery direction comes from rand() % 4. With recovery 0 the down directions come from
// rand() % 3, so a roll of 3 becomes 3 % 3 = 0, down-forward. A held fighter answers with forward
// C, and each of these rows draws a single number.
TEST_F(TigCpu, LaunchedOrHeldItsOwnRowsEndTheFrame) {
    // clang-format off
    const struct {
        CpuCase c;
        // Forwarded as Run's recovery option; the rows use 2 for a fighter with air recovery and 0
        // for one without.
        int32_t recovery;
    } cases[] = {
        // rand() % 4: 0 up, 1 back, 2 forward, 3 no direction.
        {{"air recovery, a roll of 3: neutral", 2, STATE_LAUNCHED, 0, STATE_STAND_A, NEAR, MID_THREAT, {3}, D, {}, 1}, 2},
        {{"air recovery, a roll of 0: up", 2, STATE_LAUNCHED, 0, STATE_STAND_A, NEAR, MID_THREAT, {0}, UP | D, {}, 1}, 2},
        // rand() % 3: 0 down-forward, 1 down, 2 down-back.
        {{"no air recovery, a roll of 3 (0 of 3): down-forward", 2, STATE_LAUNCHED, 0, STATE_STAND_A, NEAR, MID_THREAT, {3}, DOWN | FORWARD | D, {}, 1}, 0},
        {{"held: forward C", 2, STATE_HELD_BY_OPPONENT, 0, STATE_THROW, 500, NO_THREAT, {0}, FORWARD | C, {}, 1}, 0},
        {{"held at difficulty 0: chance 20 is one in 120", 0, STATE_HELD_BY_OPPONENT, 0, STATE_THROW, 500, NO_THREAT,
          {119}, NONE, {}, 1}, 0},
    };
    // clang-format on
    for (const auto& k : cases) Run(k.c, {.recovery = k.recovery});
}

// The rolls are consumed in the order chance 1, chance 50, then the coin, and the last number of
// each row is how many were drawn. The far orb row stops after two because 1000 power is enough.
// With 999 power, the middle and far rows fall through to the crouching guard, BACK | DOWN. An
// overhead threat is guarded standing, BACK alone. No row triggers an EX close, whatever the
// power.
TEST_F(TigCpu, AThreatIsAnsweredByDistanceNeverWithAnExClose) {
    // clang-format off
    const CpuCase cases[] = {
        // Chance 1 always holds at difficulty 2; then chance 50, then the coin.
        {"near: the weak burst", 2, STATE_STAND, 3000, STATE_STAND_B, NEAR, MID_THREAT, {0, 0, 0}, NONE, {33}, 3},
        {"near: the strong burst, not its EX", 2, STATE_STAND, 3000, STATE_STAND_B, NEAR, MID_THREAT, {0, 0, 1}, NONE,
         {34}, 3},
        {"middle: the dive C", 2, STATE_STAND, 1000, STATE_STAND_B, MIDDLE, MID_THREAT, {0, 0, 0}, NONE, {18}, 3},
        {"middle: the burst C", 2, STATE_STAND, 1000, STATE_STAND_B, MIDDLE, MID_THREAT, {0, 0, 1}, NONE, {35}, 3},
        {"middle, 999 power: the guard", 2, STATE_STAND, 999, STATE_STAND_B, MIDDLE, MID_THREAT, {0, 0, 1},
         BACK | DOWN, {}, 3},
        {"far: the orb C with 1000 power", 2, STATE_STAND, 1000, STATE_STAND_B, FAR, MID_THREAT, {0, 0}, NONE, {29}, 2},
        {"far, 999 power: the guard", 2, STATE_STAND, 999, STATE_STAND_B, FAR, MID_THREAT, {0, 0, 1}, BACK | DOWN, {},
         3},
        {"far: guarded standing only", 2, STATE_STAND, 0, STATE_STAND_B, FAR, OVERHEAD_THREAT, {0, 1, 1}, BACK, {}, 3},
    };
    // clang-format on
    for (const CpuCase& c : cases) Run(c);
}

// The rolls go chance 1, then chance 50 lost, then the parry's chance 10 lost. All three are
// drawn, yet nothing is held or triggered, because the open parry keeps the guard from being held.
TEST_F(TigCpu, AParryWaitingWithItsWindowOpenHoldsTheGuardBack) {
    // Chance 1, chance 50 lost, the parry's chance 10 lost.
    const CpuCase waiting = {"window open", 2, STATE_STAND, 0, STATE_STAND_B, NEAR, MID_THREAT, {0, 1, 1}, NONE, {}, 3};
    // open_parry = 1 is Run's option for a parry whose window is still open.
    Run(waiting, {.open_parry = 1});

    // Past its window, in its cooldown: the parry does not count.
    Start();
    Fighter* f = PrepareCpu(NEAR, STATE_STAND, STATE_STAND_B);
    // An active attack flagged MID_THREAT puts the threat rules in play for this frame.
    F1()->attack.active = 1;
    F1()->attack.flags = MID_THREAT;
    // A parry type with a zero window is the cooldown case, so the parry no longer holds the guard
    // back.
    f->parry_type = 5;
    f->parry_window = 0;
    // These are the same three rolls as the waiting case, but this time they end in the crouching
    // guard. All three numbers are still drawn.
    const CpuFrame frame = RunCpuFrame(f, {0, 1, 1});
    EXPECT_EQ(frame.held, BACK | DOWN);
    EXPECT_EQ(frame.drawn, 3);
}

// Each row names the distance and the two fighters' states that choose a rule. The dashing row
// draws nothing and only holds forward. The far last-rule rows draw four or five numbers: one
// triggers command 21, the other commands 0 and 4 in turn.
TEST_F(TigCpu, RulesByDistance) {
    // clang-format off
    const CpuCase cases[] = {
        {"far, dashing: forward, nothing drawn", 2, STATE_DASH, 0, STATE_STAND, FAR, NO_THREAT, {}, FORWARD, {}, 0},
        {"far, back-dashing opponent: the dash", 2, STATE_STAND, 0, STATE_BACK_DASH, FAR, NO_THREAT, {0}, NONE, {0}, 1},
        {"far, last rule: up, back, the strong chain", 2, STATE_STAND, 0, STATE_STAND, FAR, NO_THREAT, {0, 0, 0, 0},
         UP | BACK, {21}, 4},
        {"far, last rule: the dash C, then the dash", 2, STATE_STAND, 0, STATE_STAND, FAR, NO_THREAT,
         {0, 1, 0, 1, 0}, NONE, {0, 4}, 5},
        {"near, hit stun after stand C: the strong dive", 2, STATE_STAND_C, 0, STATE_HIT_STUN, NEAR, NO_THREAT, {0},
         NONE, {17}, 1},
        {"near, hit stun after forward A: forward B", 2, STATE_COMMAND_NORMAL_1, 0, STATE_HIT_STUN, NEAR, NO_THREAT,
         {0}, FORWARD | B, {}, 1},
        {"middle, hit stun after stand C with power: the EX chain", 2, STATE_STAND_C, 1000, STATE_HIT_STUN, MIDDLE,
         NO_THREAT, {0, 0}, NONE, {22}, 2},
        {"middle, launched after air C: up forward", 2, STATE_AIR_C, 0, STATE_LAUNCHED, MIDDLE, NO_THREAT, {0, 0},
         UP | FORWARD, {}, 2},
        {"middle, opponent down: the power-up", 2, STATE_STAND, 0, STATE_DOWN, MIDDLE, NO_THREAT, {0}, NONE, {19}, 1},
        {"middle, standing opponent: down, the strong dive", 2, STATE_STAND, 0, STATE_STAND, MIDDLE, NO_THREAT, {0, 0},
         DOWN, {17}, 2},
        {"near, on the floor close by: forward C", 2, STATE_STAND, 0, STATE_STAND, 900, NO_THREAT, {0}, FORWARD | C,
         {}, 1},
        {"near, last rule: up forward, A", 2, STATE_STAND, 0, STATE_WALK_FORWARD, NEAR, NO_THREAT, {0, 0, 0, 0},
         UP | FORWARD | A, {}, 4},
    };
    // clang-format on
    for (const CpuCase& c : cases) Run(c);
}

}  // namespace
