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
