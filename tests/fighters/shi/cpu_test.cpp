// shi's computer opponent under a scripted generator: which rule acts, what
// it holds, taps and triggers, and how many numbers each path draws (the
// generator is shared with the rest of the game, so the draws are behaviour).
// At difficulty 2 chance n is `draw % n == 0`, at difficulty 0 `draw % 6n == 0`.

#include <vector>

#include "shell/game_state.h"
#include "shell/input.h"
#include "shell/scripted_random.h"
#include "shi_fixture.h"

namespace {

using namespace shi_test;

constexpr uint32_t UP = 1u << INPUT_UP;
constexpr uint32_t DOWN = 1u << INPUT_DOWN;
constexpr uint32_t BACK_LINE = 1u << INPUT_LEFT;  // the opponent is to the right
constexpr uint32_t FORWARD = 1u << INPUT_RIGHT;
constexpr uint32_t A = 1u << INPUT_A;
constexpr uint32_t C = 1u << INPUT_C;
constexpr uint32_t D = 1u << INPUT_D;
constexpr uint32_t NONE = 0;

constexpr uint32_t NO_THREAT = 0;
constexpr uint32_t MID_THREAT = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;
constexpr uint32_t OVERHEAD_THREAT = ATTACK_GUARD_STAND;

struct CpuCase {
    const char* what;
    uint8_t difficulty;
    int32_t own;
    uint16_t power;
    int32_t opponent;  // its state
    int32_t distance;
    uint32_t threat;  // the opponent's active attack flags
    std::vector<int> draws;
    uint32_t held;  // lines held this frame
    std::vector<int> commands;
    int drawn;  // numbers the path takes
};

class ShiCpu : public ShiFight {
protected:
    void Run(const CpuCase& c, int32_t recovery = 0) {
        Start();
        Fighter* f = F0();
        Fighter* o = F1();
        Game.settings.values[SETTING_DIFFICULTY] = c.difficulty;
        o->pos_x = (int16_t)(f->pos_x + c.distance);
        f->opponent_side = 1;
        f->state.current = c.own;
        f->state.recovery = recovery;
        f->power = c.power;
        o->state.current = c.opponent;
        o->attack.active = c.threat != NO_THREAT ? 1 : 0;
        o->attack.flags = c.threat;
        for (int line = 0; line < FIGHTER_INPUT_LINES; ++line)
            f->held[line] = f->pressed[line] = f->held_prev[line] = 0;
        for (CommandState& command : f->commands) command.ready = 0;

        ScriptRandom(c.draws);
        shi_RunCpu(f);
        const int drawn = ScriptedDraws();
        StopScriptingRandom();

        uint32_t held = 0;
        for (int line = INPUT_UP; line <= INPUT_D; ++line) held |= f->held[line] != 0 ? 1u << line : 0;
        std::vector<int> commands;
        for (int k = 0; k < COMMAND_COUNT; ++k) {
            if (f->commands[k].ready != 0) commands.push_back(k);
        }
        EXPECT_EQ(held, c.held) << c.what;
        EXPECT_EQ(commands, c.commands) << c.what;
        EXPECT_EQ(drawn, c.drawn) << c.what;
    }
};

TEST_F(ShiCpu, ThreatenedCloseByItPushGuardsFartherAwayItGuards) {
    // clang-format off
    const CpuCase cases[] = {
        {"near: back, down and D", 2, STATE_STAND, 0, STATE_STAND_A, 1999, MID_THREAT, {0}, BACK_LINE | DOWN | D, {}, 1},
        {"near, an overhead: back and D", 2, STATE_STAND, 0, STATE_STAND_A, 1500, OVERHEAD_THREAT, {0},
         BACK_LINE | D, {}, 1},
        {"middle: back and down, no D", 2, STATE_STAND, 0, STATE_STAND_A, 2000, MID_THREAT, {0}, BACK_LINE | DOWN, {}, 1},
        {"far: back and down, no D", 2, STATE_STAND, 0, STATE_STAND_A, 4000, MID_THREAT, {0}, BACK_LINE | DOWN, {}, 1},
        {"difficulty 0, the chance fails: the next rows", 0, STATE_STAND, 0, STATE_STAND_A, 1500, MID_THREAT,
         {1, 1}, NONE, {}, 2},
    };
    // clang-format on
    for (const CpuCase& c : cases) Run(c);
}

TEST_F(ShiCpu, TheSuperOnlyOutOfTheLanding) {
    // clang-format off
    const CpuCase cases[] = {
        {"landing, middle band", 2, STATE_LAND, 3000, STATE_STAND, 3000, NO_THREAT, {0}, NONE, {84}, 1},
        {"landing, far band", 2, STATE_LAND, 3000, STATE_STAND, 5000, NO_THREAT, {0}, NONE, {84}, 1},
        {"landing without the power: no draw for it", 2, STATE_LAND, 2999, STATE_STAND, 5000, NO_THREAT,
         {1}, NONE, {}, 1},
        {"standing with the power: the idle roll, no super", 2, STATE_STAND, 9000, STATE_STAND, 5000, NO_THREAT,
         {0, 1, 1, 1, 1}, NONE, {}, 5},
        {"landing close by: no super", 2, STATE_LAND, 9000, STATE_STAND, 1500, NO_THREAT, {1}, NONE, {}, 1},
    };
    // clang-format on
    for (const CpuCase& c : cases) Run(c);
}

TEST_F(ShiCpu, LaunchedOpponentsDrawBarriersAndBlasts) {
    // clang-format off
    const CpuCase cases[] = {
        {"near, power and chance 2: the EX barrier", 2, STATE_STAND, 1000, STATE_LAUNCHED, 1500, NO_THREAT,
         {0, 0}, NONE, {22}, 2},
        {"near, power, the chance fails: the weak blast", 2, STATE_STAND, 1000, STATE_LAUNCHED, 1500, NO_THREAT,
         {0, 1}, NONE, {24}, 2},
        {"near without power: no draw for the barrier", 2, STATE_STAND, 999, STATE_LAUNCHED, 1500, NO_THREAT,
         {0}, NONE, {24}, 1},
        {"middle: the strong blast", 2, STATE_STAND, 0, STATE_LAUNCHED, 3000, NO_THREAT, {0}, NONE, {25}, 1},
        {"far: the strong blast", 2, STATE_STAND, 0, STATE_LAUNCHED, 6000, NO_THREAT, {0}, NONE, {25}, 1},
    };
    // clang-format on
    for (const CpuCase& c : cases) Run(c);
}

TEST_F(ShiCpu, HeldOrLaunchedItsOwnRulesEndTheCall) {
    // clang-format off
    const CpuCase cases[] = {
        {"held: the escape at chance 15", 2, STATE_HELD_BY_OPPONENT, 0, STATE_THROW, 500, MID_THREAT, {15},
         FORWARD | C, {}, 1},
        {"held, the chance fails: nothing else", 2, STATE_HELD_BY_OPPONENT, 0, STATE_THROW, 500, MID_THREAT, {14},
         NONE, {}, 1},
        {"launched, ground recovery", 2, STATE_LAUNCHED, 0, STATE_STAND_A, 1500, MID_THREAT, {0},
         DOWN | FORWARD | D, {}, 1},
        {"close and level: the throw", 2, STATE_STAND, 0, STATE_STAND, 999, NO_THREAT, {0}, FORWARD | C, {}, 1},
        {"falling close by: air A", 2, STATE_FALL, 0, STATE_STAND, 1500, NO_THREAT, {0}, A, {}, 1},
        {"middle, the idle roll: a jump forward", 2, STATE_STAND, 0, STATE_STAND, 3000, NO_THREAT, {0, 0, 1, 0},
         UP | FORWARD, {}, 4},
    };
    // clang-format on
    for (const CpuCase& c : cases) Run(c);
    Run({"launched, air recovery allowed",
         2,
         STATE_LAUNCHED,
         0,
         STATE_STAND_A,
         1500,
         MID_THREAT,
         {1},
         BACK_LINE | D,
         {},
         1},
        2);
}

}  // namespace
