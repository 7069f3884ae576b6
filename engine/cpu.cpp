/*
 * Produces the input lines for computer-controlled sides each frame. RunCpuPlayers handles each
 * side whose player is marked cpu. It saves last frame's held lines, clears the raw lines and
 * every command's ready value, and lets the training dummy, the learning table or the dispatched
 * CPU routine drive the side. It then rebuilds the derived lines. The helpers take back and
 * forward as INPUT_LEFT and INPUT_RIGHT, mirror them when the opponent is on the left, and use
 * held_prev to tell a new press from a held line.
 */
#include "engine/cpu.h"

#include <cstdint>

#include "engine/dispatch.h"
#include "engine/gauges.h"
#include "engine/input_sampling.h"
#include "engine/learning.h"
#include "engine/state_machine.h"
#include "shell/draw.h"  // Sign
#include "shell/game_state.h"
#include "shell/random.h"

namespace {

// Lines 2 and 3 of the helpers are back and forward; the arrays hold left and right.
int32_t ToScreenLine(const Fighter* f, int32_t line) {
    // An opponent_side of -1 puts forward on screen left, so the two horizontal lines swap; any
    // other value leaves the line as given.
    if (f->opponent_side == -1) {
        if (line == INPUT_LEFT) return INPUT_RIGHT;
        if (line == INPUT_RIGHT) return INPUT_LEFT;
    }
    return line;
}

bool IsValidLine(int32_t line) { return line >= 0 && line < INPUT_LINE_COUNT; }

// Declared but inert attack flags: none, the no-strike marker and 515.
bool IsNonThreat(uint32_t flags) { return flags == 0 || flags == ATTACK_FLAGS_MARKER || flags == 515; }

// Back and forward by the helpers' convention.
constexpr int32_t CPU_BACK = INPUT_LEFT;
constexpr int32_t CPU_FORWARD = INPUT_RIGHT;

void DeriveCpuLines(BattleWorld* battle, Fighter* f) {
    // While round_call is not 0xffff, the lines from INPUT_A to INPUT_SPARE are cleared again
    // after the drivers ran, so nothing they set there reaches the fighter.
    if (battle->round_call != 0xffff) {
        for (int j = INPUT_A; j <= INPUT_SPARE; ++j) {
            f->held[j] = 0;
            f->pressed[j] = 0;
        }
    }
    // The lines from INPUT_FORWARD to INPUT_BC start from zero each frame, with their press
    // timers, before being set below.
    for (int j = INPUT_FORWARD; j <= INPUT_BC; ++j) {
        f->held[j] = 0;
        f->pressed[j] = 0;
        f->press_timer5[j] = 0;
        f->press_timer3[j] = 0;
    }
    int forward = f->opponent_side == 1 ? INPUT_RIGHT : INPUT_LEFT;
    int back = f->opponent_side == 1 ? INPUT_LEFT : INPUT_RIGHT;
    // With opponent_side neither 1 nor -1, the forward and back lines stay unset.
    if (f->opponent_side == 1 || f->opponent_side == -1) {
        if (f->held[forward] == 1) f->held[INPUT_FORWARD] = 1;
        if (f->held[back] == 1) f->held[INPUT_BACK] = 1;
        if (f->pressed[forward] == 1) f->pressed[INPUT_FORWARD] = 1;
        if (f->pressed[back] == 1) f->pressed[INPUT_BACK] = 1;
    }
    if (f->held[INPUT_UP] == 0 && f->held[INPUT_DOWN] == 0 && f->held[INPUT_LEFT] == 0 && f->held[INPUT_RIGHT] == 0)
        f->held[INPUT_NEUTRAL] = 1;
    if (f->pressed[INPUT_UP] == 0 && f->pressed[INPUT_DOWN] == 0 && f->pressed[INPUT_LEFT] == 0 &&
        f->pressed[INPUT_RIGHT] == 0)
        f->pressed[INPUT_NEUTRAL] = 1;
    if (f->held[INPUT_B] == 1 && f->held[INPUT_C] == 1) f->held[INPUT_BC] = 1;
    // The computer presses B+C as one press and gives up the single B and C
    // presses of that frame.
    if ((f->pressed[INPUT_B] == 1 && f->held[INPUT_C] == 1) || (f->held[INPUT_B] == 1 && f->pressed[INPUT_C] == 1)) {
        f->pressed[INPUT_B] = 0;
        f->pressed[INPUT_C] = 0;
        f->pressed[INPUT_BC] = 1;
        f->press_timer3[INPUT_BC] = 1;
        f->press_timer5[INPUT_BC] = 1;
    } else {
        f->pressed[INPUT_BC] = 0;
    }
}

void RunCpuSide(BattleWorld* battle, Fighter* f) {
    // held_prev has to be saved before the lines are cleared, because the helpers compare against
    // it to find new presses.
    for (int j = 0; j < INPUT_LINE_COUNT; ++j) f->held_prev[j] = f->held[j];
    for (int j = 0; j <= INPUT_SPARE; ++j) {
        f->held[j] = 0;
        f->pressed[j] = 0;
    }
    // Only the drivers below make a computer side's commands ready.
    for (int c = 0; c < COMMAND_COUNT; ++c) f->commands[c].ready = 0;

    // Drivers run only while round_result is 255; otherwise the raw lines stay cleared and only
    // the derived lines are rebuilt.
    if (battle->round_result == 255) {
        if (Game.game_mode == MODE_TRAINING && Game.dummy_cpu == 0) {
            RunTrainingDummy(f);
        } else if (PlayLearningTable(f) == 0) {
            DispatchRunCpu(f);
        }
    }
    DeriveCpuLines(battle, f);
}

}  // namespace

void RunCpuPlayers(BattleWorld* battle) {
    for (int side = 0; side < 2; ++side) {
        Fighter* f = &battle->fighters[side];
        if (f->player == nullptr || f->player->cpu != 1) continue;
        RunCpuSide(battle, f);
    }
}

// Invalid lines are ignored. A line held on consecutive calls is pressed only on the first one,
// which also sets press_timer3 to 5.
void HoldCpuInput(Fighter* f, int32_t line) {
    if (!IsValidLine(line)) return;
    line = ToScreenLine(f, line);
    f->held[line] = 1;
    if (f->held_prev[line] == 0) {
        f->pressed[line] = 1;
        f->press_timer3[line] = 5;
    } else {
        f->pressed[line] = 0;
    }
}

// Unlike HoldCpuInput, this never holds a line that was held the frame before. Tapping every frame
// therefore gives press, release, press on alternate frames.
void TapCpuInput(Fighter* f, int32_t line) {
    if (!IsValidLine(line)) return;
    line = ToScreenLine(f, line);
    if (f->held_prev[line] == 0) {
        f->held[line] = 1;
        f->pressed[line] = 1;
        f->press_timer3[line] = 5;
    } else {
        f->pressed[line] = 0;
    }
}

// Leaves the row as RecognizeCommands does after a finished pattern, with ready at 1. RunCpuSide
// zeroes every ready value at its start, so this lasts at most until the side's next run.
void TriggerCpuCommand(Fighter* f, int32_t command) {
    if (command < 0 || command >= COMMAND_COUNT) return;
    CommandState* c = &f->commands[command];
    c->step = 0;
    c->step_timer = 1;
    c->complete = 0;
    c->ready = 1;
}

void StartCpuParry(Fighter* f) {
    // Does nothing while a parry_type other than 255 is set. The type is chosen by airborne first,
    // then by whether the opponent's attack carries ATTACK_GUARD_STAND.
    if (f->parry_type != 255) return;
    if (f->airborne == 1) {
        f->parry_type = 7;
    } else if (f->opponent != nullptr && (f->opponent->attack.flags & ATTACK_GUARD_STAND) != 0) {
        f->parry_type = 5;
    } else {
        f->parry_type = 6;
    }
    const int32_t state = f->state.current;
    // A guard impact or stun state gets a window of 1; parry states and every other state get 30.
    if (IsGuardImpactOrStunState(state)) {
        f->parry_context = 3;
        f->parry_window = 1;
    } else if (state == STATE_STAND_PARRY || state == STATE_CROUCH_PARRY || state == STATE_AIR_PARRY) {
        f->parry_context = 2;
        f->parry_window = 30;
    } else {
        f->parry_context = 1;
        f->parry_window = 30;
    }
    f->parry_second_input = 0;
    f->parry_cooldown = 30;
}

// An n of 0 always succeeds. Otherwise the chance is 1 in 6n, 3n or n for difficulty 0, 1 or 2, so
// n = 4 at difficulty 1 succeeds when GameRandom() % 12 is 0. Any other difficulty never succeeds.
uint8_t RollCpuChance(int32_t n) {
    if (n == 0) return 1;
    // 64-bit so a large n cannot overflow the scaled divisor.
    int64_t divisor;
    switch (Game.settings.values[SETTING_DIFFICULTY]) {
    case 0: divisor = int64_t{6} * n; break;
    case 1: divisor = int64_t{3} * n; break;
    case 2: divisor = n; break;
    default: return 0;
    }
    return GameRandom() % divisor == 0 ? 1 : 0;
}

uint32_t GetCpuThreat(Fighter* f) {
    const Fighter* opp = f->opponent;
    if (opp != nullptr) {
        // The opponent's flags win whenever its attack is active, or otherwise whenever they are
        // not inert; only then are objects checked.
        if (opp->attack.active == 1) return opp->attack.flags;
        if (!IsNonThreat(opp->attack.flags)) return opp->attack.flags;
    }
    const int side = f->player != nullptr ? f->player->side : -1;
    for (int i = 0; i < OBJECT_SLOTS; ++i) {
        const GameObject* o = &FighterWorld(f)->objects[i];
        // The scan stops at the first slot whose type is 0, so objects after it are not seen.
        if (o->type == 0) break;
        if (o->owner == side) continue;
        uint32_t flags = o->attack.flags;
        if (flags == ATTACK_FLAGS_UNDECLARED || IsNonThreat(flags)) continue;
        int dx = o->pos_x - f->pos_x;
        // An object on the opponent's side counts at any distance unless its direction equals
        // opponent_side; anything closer than 2048 counts either way. With opponent_side 1, an
        // object at dx = -3000 fails both tests and is skipped.
        if (Sign(dx) == f->opponent_side && o->direction != f->opponent_side) return flags;
        if ((dx < 0 ? -dx : dx) < 2048) return flags;
    }
    return 0;
}

void RunTrainingDummy(Fighter* f) {
    // When launched, the first recovery setting applies only if recovery is 2, otherwise the
    // second one does. D is tapped in either case, and the function returns without guarding.
    if (f->state.current == STATE_LAUNCHED) {
        if (Game.dummy_recover_a > 0 && f->state.recovery == 2) {
            switch (Game.dummy_recover_a) {
            case 1: HoldCpuInput(f, INPUT_UP); break;
            case 2: HoldCpuInput(f, CPU_FORWARD); break;
            case 4: HoldCpuInput(f, CPU_BACK); break;
            default: break;  // 3: recover with no direction
            }
            TapCpuInput(f, INPUT_D);
        } else if (Game.dummy_recover_b > 0) {
            switch (Game.dummy_recover_b) {
            case 1:
                HoldCpuInput(f, INPUT_DOWN);
                HoldCpuInput(f, CPU_FORWARD);
                break;
            case 2: HoldCpuInput(f, INPUT_DOWN); break;
            case 3:
                HoldCpuInput(f, INPUT_DOWN);
                HoldCpuInput(f, CPU_BACK);
                break;
            default: break;
            }
            TapCpuInput(f, INPUT_D);
        }
        return;
    }
    if (Game.dummy_defend == 1 && f->state.current == STATE_HELD_BY_OPPONENT) {
        HoldCpuInput(f, CPU_FORWARD);
        TapCpuInput(f, INPUT_C);
        return;
    }
    if (Game.dummy_defend == 1 && IsUnderThreat(f) != 0) {
        // Stance 0 guards crouching except against attacks that can only be
        // guarded standing (low guard bits 1).
        if (Game.dummy_stance == 0 && (GetCpuThreat(f) & 3) != 1) HoldCpuInput(f, INPUT_DOWN);
        HoldCpuInput(f, CPU_BACK);
    }
    // Stances 2 and 3 add down or up on every call, on top of any guard held above.
    if (Game.dummy_stance == 2) HoldCpuInput(f, INPUT_DOWN);
    if (Game.dummy_stance == 3) HoldCpuInput(f, INPUT_UP);
}
