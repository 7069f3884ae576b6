#pragma once
// One frame of a fighter's own computer opponent on cleared inputs, with the
// generator scripted (or set to give chosen outcomes): what it held or
// tapped, the commands it marked and how many numbers its path drew (the generator is shared with the rest of the
// game, so the draws are behaviour). A rule row of the computer is a table
// row: where both fighters stand, the numbers the generator gives, and what
// the frame does.
// At difficulty 2 chance n is `draw % n == 0`, at difficulty 0 `draw % 6n == 0`:
// a draw of 0 always succeeds, 1 fails every chance above 1.

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "engine/battle.h"
#include "engine/dispatch.h"
#include "harness/harness.h"
#include "shell/game_state.h"
#include "shell/input.h"
#include "shell/random.h"
#include "shell/save_files.h"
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

constexpr uint32_t DIRECTIONS = UP | DOWN | BACK | FORWARD;
constexpr uint32_t BUTTONS = A | B | C | D;
constexpr int NO_COMMAND = -1;

struct CpuFrame {
    uint32_t held;    // bit j: line j held this frame (taps hold it too)
    uint32_t tapped;  // bit j: line j pressed this frame
    std::vector<int> commands;
    int drawn;
};

// One frame of the fighter's computer opponent on cleared lines and commands,
// the previous frame's held lines as they are (a tap needs them).
inline CpuFrame RunCpu(Fighter* f) {
    for (int line = 0; line < FIGHTER_INPUT_LINES; ++line) f->held[line] = f->pressed[line] = 0;
    for (CommandState& command : f->commands) command.ready = 0;
    DispatchRunCpu(f);
    CpuFrame frame = {0, 0, {}, 0};
    for (int line = INPUT_UP; line <= INPUT_D; ++line) {
        frame.held |= f->held[line] != 0 ? 1u << line : 0;
        frame.tapped |= f->pressed[line] != 0 ? 1u << line : 0;
    }
    for (int k = 0; k < COMMAND_COUNT; ++k) {
        if (f->commands[k].ready != 0) frame.commands.push_back(k);
    }
    return frame;
}

// The same after a frame that held nothing, on scripted draws.
inline CpuFrame RunCpuFrame(Fighter* f, const std::vector<int>& draws) {
    for (int line = 0; line < FIGHTER_INPUT_LINES; ++line) f->held_prev[line] = 0;
    ScriptRandom(draws);
    CpuFrame frame = RunCpu(f);
    frame.drawn = ScriptedDraws();
    StopScriptingRandom();
    return frame;
}

// What the frame held of the directions and tapped of the buttons.
inline uint32_t HeldAndTapped(const CpuFrame& frame) { return (frame.held & DIRECTIONS) | (frame.tapped & BUTTONS); }

inline int FirstCommand(const CpuFrame& frame) { return frame.commands.empty() ? NO_COMMAND : frame.commands[0]; }

// A draw that `rand() % n == 0` is true (or false) for.
struct Draw {
    int n;
    bool zero;
};

// Sets the game's own generator so that its next draws come out as listed;
// false when no state in reach gives them.
inline bool ScriptDraws(std::initializer_list<Draw> draws) {
    for (uint32_t state = 1; state < 1000000; ++state) {
        SetGameRandomState(state);
        bool fits = true;
        for (const Draw& d : draws) fits = fits && ((GameRandom() % d.n == 0) == d.zero);
        if (fits) {
            SetGameRandomState(state);
            return true;
        }
    }
    return false;
}

// Side 0 in own_state `apart` from the opponent in opponent_state, both on
// the floor, no threat, no power, at difficulty 2.
inline Fighter* PrepareCpu(int16_t apart, int32_t own_state, int32_t opponent_state) {
    Fighter* f = F0();
    f->pos_x = 4000;
    f->pos_y = F1()->pos_y = 7599;
    F1()->pos_x = (int16_t)(4000 + apart);
    f->opponent_side = 1;
    f->state.current = own_state;
    F1()->state.current = opponent_state;
    F1()->attack.flags = ATTACK_FLAGS_NONE;
    F1()->attack.active = 0;
    f->power = 0;
    Game.settings.values[SETTING_DIFFICULTY] = 2;
    return f;
}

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

// The two sides of a freshly started round set for one computer frame of
// side 0: the difficulty, the opponent `distance` ahead, both states, side
// 0's power and the opponent's active attack flags.
inline void PlaceForCpuFrame(uint8_t difficulty, int32_t distance, int32_t own, int32_t opponent, uint16_t power,
                             uint32_t threat) {
    Fighter* f = F0();
    Fighter* o = F1();
    Game.settings.values[SETTING_DIFFICULTY] = difficulty;
    o->pos_x = (int16_t)(f->pos_x + distance);
    f->opponent_side = 1;
    f->state.current = own;
    f->power = power;
    o->state.current = opponent;
    o->attack.active = threat != NO_THREAT ? 1 : 0;
    o->attack.flags = threat;
}

// One computer frame on side 0 of a freshly started round, set up as the
// case says, the opponent playing `opponent_id`; with `open_parry` a parry's
// window is already open.
inline void CheckCpuCase(const CpuCase& c, int32_t opponent_id, uint8_t open_parry = 0, int32_t recovery = 0) {
    Fighter* f = F0();
    PlaceForCpuFrame(c.difficulty, c.distance, c.own, c.opponent, c.power, c.threat);
    f->state.recovery = recovery;
    F1()->player->fighter_id = opponent_id;
    if (open_parry) {
        f->parry_type = 5;
        f->parry_window = 4;
    }
    const CpuFrame frame = RunCpuFrame(f, c.draws);
    EXPECT_EQ(frame.held, c.held) << c.what;
    EXPECT_EQ(frame.commands, c.commands) << c.what;
    EXPECT_EQ(frame.drawn, c.drawn) << c.what;
    if (!open_parry) {
        EXPECT_EQ(f->parry_type, c.parry) << c.what;
    }
}

// Where most computer tables stand: inside the near band, in the middle one
// and far off (the bands split at 2000 and 4000).
constexpr int NEAR = 1500;
constexpr int MIDDLE = 3000;
constexpr int FAR = 5000;

// What a case sets up beyond its row.
struct CpuSetUp {
    int32_t recovery = 0;       // the fighter's recovery choice
    uint8_t open_parry = 0;     // a parry waiting with its window open
    int16_t opponent_y = 7599;  // 7599: on the floor
    int32_t opponent = -1;      // who the opponent plays; -1: the fixture's choice
};

// A fighter's computer table on its own fight fixture: each case on a freshly
// started round, the opponent playing OPPONENT (-1: as the round started it).
template <class Fight, int32_t OPPONENT = -1>
class CpuRows : public Fight {
protected:
    void Run(const CpuCase& c, const CpuSetUp& set_up = {}) {
        this->Start();
        F1()->pos_y = set_up.opponent_y;
        const int32_t fallback = OPPONENT < 0 ? this->opponent_id : OPPONENT;
        CheckCpuCase(c, set_up.opponent < 0 ? fallback : set_up.opponent, set_up.open_parry, set_up.recovery);
    }
};

// A fighter's computer on a fighter set up by hand (`PrepareCpu`): one frame,
// what it held of the directions and tapped of the buttons, and the first
// command it marked.
template <class Fight>
class PreparedCpu : public Fight {
protected:
    uint32_t Run() {
        last = RunCpu(f);
        return HeldAndTapped(last);
    }

    int Command() const { return FirstCommand(last); }

    Fighter* f = nullptr;
    CpuFrame last = {};
};

}  // namespace cpu_test
