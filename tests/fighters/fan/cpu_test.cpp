// fan's computer opponent under a scripted generator: which rule acts, what
// it holds, taps and enters, and how many numbers each path draws.

#include "fan_fixture.h"
#include "fighters/cpu_frame.h"

namespace {

using namespace cpu_test;
using FanCpu = CpuRows<fan_test::FanFight>;

// Heights of 0 and 199 still bring command 84 with nothing held. At 200 the row falls through to a
// rule that holds back and down and enters nothing, so 200 is the first height at which the super
// is refused.
TEST_F(FanCpu, TheSuperOnlyAgainstAnOpponentLevelWithFan) {
    struct Case {
        int16_t above;  // fan's height over the opponent's
        std::vector<int> commands;
        uint32_t held;
    };
    const Case cases[] = {{0, {84}, NONE}, {199, {84}, NONE}, {200, {}, BACK | DOWN}};
    for (const Case& c : cases) {
        // Each height starts from a fresh fight, so no earlier row's state carries into the next.
        Start();
        // Y grows downward (the floor lies near 7600 in these tests), so subtracting `above` puts
        // fan that many units higher than the opponent.
        F0()->pos_y = (int16_t)(F1()->pos_y - c.above);
        CheckCpuCase({"level", 2, STATE_STAND, 3000, STATE_STAND_B, NEAR, MID_THREAT, {0, 0}, c.held, c.commands, 2},
                     FIGHTER_FAN);
    }
}

// Against an opponent in hit stun, fan's A normals chain into B, its B normals into C, and its C
// normals into command 17. The air shots enter command 16 near and 17 at middle distance. Plain
// standing gives A near and command 17 at middle distance.
TEST_F(FanCpu, AnOpponentInHitStunIsChainedByFansOwnMove) {
    struct Case {
        int32_t own;
        uint32_t near_held;
        std::vector<int> near_commands;
        uint32_t middle_held;
        std::vector<int> middle_commands;
    };
    // clang-format off
    const Case cases[] = {
        {STATE_STAND_A, B, {}, B, {}},
        {STATE_CROUCH_A, B, {}, B, {}},
        {STATE_STAND_B, C, {}, C, {}},
        {STATE_CROUCH_B, C, {}, C, {}},
        {STATE_STAND_C, NONE, {17}, NONE, {17}},
        {STATE_CROUCH_C, NONE, {17}, NONE, {17}},
        {STATE_AIR_A, B, {}, B, {}},
        {STATE_AIR_B, C, {}, C, {}},
        {FAN_AIR_SHOT_WEAK, NONE, {16}, NONE, {17}},
        {FAN_AIR_SHOT_STRONG, NONE, {16}, NONE, {17}},
        {STATE_STAND, A, {}, NONE, {17}},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Each case runs its near, middle and far rows in turn, and each row expects a single
        // draw.
        Run({"near", 2, c.own, 0, STATE_HIT_STUN, NEAR, NO_THREAT, {0}, c.near_held, c.near_commands, 1});
        Run({"middle", 2, c.own, 0, STATE_HIT_STUN, MIDDLE, NO_THREAT, {0}, c.middle_held, c.middle_commands, 1});
        // The far row is the same whatever fan is doing: nothing held, command 21.
        Run({"far: the strong shot", 2, c.own, 0, STATE_HIT_STUN, FAR, NO_THREAT, {0}, NONE, {21}, 1});
    }
}

// The held rows show the escape's chance taken or lost on one draw. At difficulty 0 a draw of 60
// still escapes, while a draw of 1 at difficulty 2 leaves nothing held. The single draw proves no
// later rule is tried.
TEST_F(FanCpu, HeldOrLaunchedItsOwnRulesEndTheCall) {
    // clang-format off
    const CpuCase cases[] = {
        {"held: the escape", 2, STATE_HELD_BY_OPPONENT, 0, STATE_THROW, 500, MID_THREAT, {0}, FORWARD | C, {},
         1},
        {"held at difficulty 0: chance 10 is one in 60", 0, STATE_HELD_BY_OPPONENT, 0, STATE_THROW, 500, MID_THREAT,
         {60}, FORWARD | C, {}, 1},
        {"held: its chance fails, nothing else is tried", 2, STATE_HELD_BY_OPPONENT, 0, STATE_THROW, 500, MID_THREAT,
         {1}, NONE, {}, 1},
        {"launched, no air recovery: down and back", 2, STATE_LAUNCHED, 0, STATE_STAND_A, NEAR, MID_THREAT, {2},
         DOWN | BACK | D, {}, 1},
    };
    // clang-format on
    for (const CpuCase& c : cases) Run(c);
    // This is the launched row of the table again, with only the recovery option set to 2. That
    // option turns down and back with D into forward with D.
    Run({"launched, air recovery: forward",
         2,
         STATE_LAUNCHED,
         0,
         STATE_STAND_A,
         NEAR,
         MID_THREAT,
         {2},
         FORWARD | D,
         {},
         1},
        {.recovery = 2});
}

// The last rule of each distance spends several draws to pick its branch. For example, near with
// draws 0, 0, 0, 0 gives up, forward and B, while 0, 1, 1, 0 gives down and A. A far dash draws
// nothing at all.
TEST_F(FanCpu, RulesByDistance) {
    // clang-format off
    const CpuCase cases[] = {
        // A falling opponent near draws the back dash only under a threat
        // (once the threat's own rule has let it pass: difficulty 0, draw 1).
        {"near, falling, threat", 0, STATE_STAND, 0, STATE_FALL, NEAR, MID_THREAT, {1, 0}, NONE, {5}, 2},
        {"near, falling, no threat: the last rule", 2, STATE_STAND, 0, STATE_FALL, NEAR, NO_THREAT, {1}, NONE, {},
         1},
        {"middle, falling, no threat", 2, STATE_STAND, 0, STATE_FALL, MIDDLE, NO_THREAT, {0}, NONE, {5}, 1},
        {"close to a standing opponent: forward C", 2, STATE_STAND, 0, STATE_STAND, 900, NO_THREAT, {0},
         FORWARD | C, {}, 1},
        {"near, crouching opponent", 2, STATE_STAND, 0, STATE_CROUCH, NEAR, NO_THREAT, {0}, FORWARD | C, {}, 1},
        {"near, air B: A", 2, STATE_AIR_B, 0, STATE_STAND, NEAR, NO_THREAT, {0, 0}, A, {}, 2},
        {"near, last rule: up, forward, B", 2, STATE_STAND, 0, STATE_STAND, NEAR, NO_THREAT, {0, 0, 0, 0},
         UP | FORWARD | B, {}, 4},
        {"near, last rule: down, A", 2, STATE_STAND, 0, STATE_STAND, NEAR, NO_THREAT, {0, 1, 1, 0}, DOWN | A, {},
         4},
        {"middle, launched opponent: the weak shot", 2, STATE_STAND, 0, STATE_LAUNCHED, MIDDLE, NO_THREAT, {0},
         NONE, {20}, 1},
        {"middle, standing opponent: down C", 2, STATE_STAND, 0, STATE_STAND, MIDDLE, NO_THREAT, {0},
         DOWN | C, {}, 1},
        {"middle, falling: up", 2, STATE_FALL, 0, STATE_STAND_A, MIDDLE, NO_THREAT, {0, 1, 0}, UP, {}, 3},
        {"middle, last rule: B", 2, STATE_WALK_BACK, 0, STATE_WALK_FORWARD, MIDDLE, NO_THREAT, {0, 1, 1, 1}, B, {},
         4},
        {"far, falling: the dash", 2, STATE_FALL, 0, STATE_STAND, FAR, NO_THREAT, {0}, NONE, {0}, 1},
        {"far, dashing: forward, nothing drawn", 2, STATE_DASH, 0, STATE_STAND, FAR, NO_THREAT, {}, FORWARD, {}, 0},
        {"far, last rule: up, back, the strong blast", 2, STATE_STAND, 0, STATE_STAND, FAR, NO_THREAT, {0, 0, 0, 0},
         UP | BACK, {17}, 4},
        {"far, last rule: forward, the dash", 2, STATE_STAND, 0, STATE_STAND, FAR, NO_THREAT, {0, 1, 0, 1, 1, 0},
         FORWARD, {0}, 6},
    };
    // clang-format on
    for (const CpuCase& c : cases) Run(c);
}

}  // namespace
