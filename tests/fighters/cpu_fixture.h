#pragma once
// A computer opponent run on a prepared fighter, with the generator set up to
// give the draws a case needs.

#include <initializer_list>

#include "engine/cpu.h"
#include "fighters/fight_fixture.h"
#include "shell/game_state.h"
#include "shell/random.h"
#include "shell/save_files.h"

namespace cpu_test {

// What the computer pressed, by the computer helpers' lines: 0 up, 1 down,
// 2 back, 3 forward held; 4..7 A..D pressed.
constexpr uint8_t UP = 1 << 0, DOWN = 1 << 1, AWAY = 1 << 2, TOWARD = 1 << 3;
constexpr uint8_t A = 1 << 4, B = 1 << 5, C = 1 << 6, D = 1 << 7;
constexpr int NO_COMMAND = -1;

// A draw that rand() % n == 0 is true (or false) for.
struct Draw {
    int n;
    bool zero;
};

// Sets the generator so that its next draws come out as listed; false when
// no state in reach gives them.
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

// One run of `cpu` on cleared inputs: what it held and tapped.
inline uint8_t RunCpuOnce(Fighter* f, void (*cpu)(Fighter*)) {
    for (int line = 0; line < FIGHTER_INPUT_LINES; ++line) f->held[line] = f->pressed[line] = 0;
    for (CommandState& c : f->commands) c.ready = 0;
    cpu(f);
    uint8_t lines = 0;
    for (int line = 0; line < 4; ++line) lines |= f->held[line] ? 1u << line : 0;
    for (int line = 4; line < 8; ++line) lines |= f->pressed[line] ? 1u << line : 0;
    return lines;
}

inline int ReadyCommand(const Fighter* f) {
    for (int c = 0; c < COMMAND_COUNT; ++c) {
        if (f->commands[c].ready) return c;
    }
    return NO_COMMAND;
}

}  // namespace cpu_test
