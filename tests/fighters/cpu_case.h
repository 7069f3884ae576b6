#pragma once
// A computer opponent's one frame under a scripted generator, as a table
// row: where both fighters stand, the numbers the generator gives, and what
// the frame held, tapped and entered and how many numbers it drew (the
// generator is shared with the rest of the game, so the draws are behaviour).
// At difficulty 2 chance n is `draw % n == 0`, at difficulty 0 `draw % 6n == 0`:
// a draw of 0 always succeeds, 1 fails every chance above 1.

#include <gtest/gtest.h>

#include <vector>

#include "harness/harness.h"
#include "shell/game_state.h"
#include "shell/input.h"
#include "shell/scripted_random.h"

namespace fight_test {

constexpr uint32_t CPU_UP = 1u << INPUT_UP;
constexpr uint32_t CPU_DOWN = 1u << INPUT_DOWN;
constexpr uint32_t CPU_BACK = 1u << INPUT_LEFT;  // the opponent is to the right
constexpr uint32_t CPU_FORWARD = 1u << INPUT_RIGHT;
constexpr uint32_t CPU_A = 1u << INPUT_A;
constexpr uint32_t CPU_B = 1u << INPUT_B;
constexpr uint32_t CPU_C = 1u << INPUT_C;
constexpr uint32_t CPU_D = 1u << INPUT_D;
constexpr uint32_t CPU_NONE = 0;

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
    int32_t parry = 255;
};

// One frame of `run_cpu` on side 0 of a freshly started round, set up as the
// case says, the opponent playing `opponent_id`; with `open_parry` a parry's
// window is already open.
inline void CheckCpuCase(const CpuCase& c, void (*run_cpu)(Fighter*), int32_t opponent_id, uint8_t open_parry = 0,
                         int32_t recovery = 0) {
    Fighter* f = F0();
    Fighter* o = F1();
    Game.settings.values[SETTING_DIFFICULTY] = c.difficulty;
    o->pos_x = (int16_t)(f->pos_x + c.distance);
    f->opponent_side = 1;
    f->state.current = c.own;
    f->state.recovery = recovery;
    f->power = c.power;
    o->state.current = c.opponent;
    o->player->fighter_id = opponent_id;
    o->attack.active = c.threat != NO_THREAT ? 1 : 0;
    o->attack.flags = c.threat;
    if (open_parry) {
        f->parry_type = 5;
        f->parry_window = 4;
    }
    for (int line = 0; line < FIGHTER_INPUT_LINES; ++line) f->held[line] = f->pressed[line] = f->held_prev[line] = 0;
    for (CommandState& command : f->commands) command.ready = 0;

    ScriptRandom(c.draws);
    run_cpu(f);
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
    if (!open_parry) {
        EXPECT_EQ(f->parry_type, c.parry) << c.what;
    }
}

}  // namespace fight_test
