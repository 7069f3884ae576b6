#pragma once
// One frame of a fighter's own computer opponent on cleared inputs, with the
// generator scripted: what it held or tapped, the commands it marked and how
// many numbers its path drew.

#include <vector>

#include "engine/battle.h"
#include "engine/dispatch.h"
#include "shell/input.h"
#include "shell/scripted_random.h"

namespace cpu_test {

// What a frame held, by input line; back and forward as the computer helpers
// read them, with the opponent to the right.
constexpr uint32_t UP = 1u << INPUT_UP;
constexpr uint32_t DOWN = 1u << INPUT_DOWN;
constexpr uint32_t BACK = 1u << INPUT_LEFT;
constexpr uint32_t FORWARD = 1u << INPUT_RIGHT;
constexpr uint32_t A = 1u << INPUT_A;
constexpr uint32_t B = 1u << INPUT_B;
constexpr uint32_t C = 1u << INPUT_C;
constexpr uint32_t D = 1u << INPUT_D;
constexpr uint32_t NONE = 0;

// The opponent's active attack flags.
constexpr uint32_t NO_THREAT = 0;
constexpr uint32_t MID_THREAT = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;
constexpr uint32_t OVERHEAD_THREAT = ATTACK_GUARD_STAND;

struct CpuFrame {
    uint32_t held;  // bit j: line j held this frame (taps hold it too)
    std::vector<int> commands;
    int drawn;
};

inline CpuFrame RunCpuFrame(Fighter* f, const std::vector<int>& draws) {
    for (int line = 0; line < FIGHTER_INPUT_LINES; ++line) f->held[line] = f->pressed[line] = f->held_prev[line] = 0;
    for (CommandState& command : f->commands) command.ready = 0;
    ScriptRandom(draws);
    DispatchRunCpu(f);
    CpuFrame frame = {0, {}, ScriptedDraws()};
    StopScriptingRandom();
    for (int line = INPUT_UP; line <= INPUT_D; ++line) frame.held |= f->held[line] != 0 ? 1u << line : 0;
    for (int k = 0; k < COMMAND_COUNT; ++k) {
        if (f->commands[k].ready != 0) frame.commands.push_back(k);
    }
    return frame;
}

}  // namespace cpu_test
