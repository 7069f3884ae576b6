// ray's computer opponent. The rules are tried in order and the first that
// holds acts and ends the call; the order of the chance rolls is part of the
// behaviour (the generator is shared), so each rule rolls only when its
// conditions before the roll hold.

#include "engine/cpu.h"

#include <cstdlib>

#include "fighters/kit/cpu_input.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/ray/ray.h"
#include "shell/input.h"

namespace {

using namespace cpu_input;

// Commands the rules raise.
constexpr int32_t CMD_DASH = 0;
constexpr int32_t CMD_DASH_A = 2;
constexpr int32_t CMD_DASH_B = 3;
constexpr int32_t CMD_DASH_C = 4;
constexpr int32_t CMD_SLIDE_WEAK = 20;    // down, down-back, back + A
constexpr int32_t CMD_SLIDE_STRONG = 21;  // + B
constexpr int32_t CMD_SLIDE_C = 22;       // + C; with 2000 power also the EX slide
constexpr int32_t CMD_TOSS_A = 24;        // forward, down, down-forward + A
constexpr int32_t CMD_TOSS_C = 26;        // + C; with 1000 power also the EX

constexpr int32_t NEAR = 2000;
constexpr int32_t FAR = 4000;
constexpr int32_t THROW_RANGE = 1000;
constexpr int16_t FLOOR_Y = 7599;

// Low unless the attack can only be guarded standing.
void Guard(Fighter* f) { Hold(f, (GetCpuThreat(f) & 3) == 1 ? BACK : DOWN); }

// Near band, rules 3 to 13; true when a rule acted.
bool RunNear(Fighter* f, int32_t state, int32_t opponent_state, int32_t d) {
    if (GetCpuThreat(f) != 0 && Chance(1)) {  // 3
        if (f->power >= 2000 && Chance(100)) Command(f, CMD_SLIDE_C);
        else if (Chance(50)) Command(f, CMD_TOSS_A);
        else Guard(f);
        return true;
    }
    if (opponent_state == STATE_HIT_STUN && Chance(1)) {  // 4: follow a hit up
        switch (state) {
        case STATE_STAND_A:
        case STATE_CROUCH_A:
            Hold(f, DOWN);
            Tap(f, INPUT_B);
            break;
        case STATE_CROUCH_B:
        case STATE_AIR_A:
            Hold(f, DOWN);
            Tap(f, INPUT_C);
            break;
        case STATE_CROUCH_C: Command(f, CMD_SLIDE_STRONG); break;
        default:
            Hold(f, DOWN);
            Tap(f, INPUT_A);
            break;
        }
        return true;
    }
    if (opponent_state == STATE_LAUNCHED && Chance(1)) {  // 5: juggle
        switch (state) {
        case STATE_CROUCH_B:
        case STATE_CROUCH_C: Command(f, CMD_SLIDE_STRONG); break;
        case STATE_AIR_A: Tap(f, INPUT_B); break;
        case STATE_AIR_B: Tap(f, INPUT_C); break;
        default: Tap(f, INPUT_A); break;
        }
        return true;
    }
    if (d < THROW_RANGE && f->opponent->pos_y == FLOOR_Y && Chance(50)) {  // 6: throw
        Hold(f, FORWARD);
        Tap(f, INPUT_C);
        return true;
    }
    if (opponent_state == STATE_CROUCH && Chance(20)) {  // 7
        Command(f, CMD_TOSS_A);
        return true;
    }
    if (opponent_state == STATE_FALL && Chance(10)) {  // 8
        if (Chance(2)) {
            Tap(f, INPUT_B);
        } else {
            Hold(f, FORWARD);
            Tap(f, INPUT_D);
        }
        return true;
    }
    if (state == STATE_FALL && Chance(10)) {  // 9
        Tap(f, Chance(2) ? INPUT_B : INPUT_A);
        return true;
    }
    if (state == STATE_CROUCH_C && Chance(10)) {  // 10
        Command(f, CMD_SLIDE_STRONG);
        return true;
    }
    if (state == STATE_DASH_C && Chance(10)) {  // 11
        Command(f, CMD_SLIDE_WEAK);
        return true;
    }
    if (state == 107 && f->power >= 1000 && Chance(20)) {  // 12
        Command(f, CMD_TOSS_C);
        return true;
    }
    if (Chance(5)) {  // 13: wander
        if (Chance(2)) {
            Hold(f, UP);
            if (Chance(2)) Hold(f, FORWARD);
        } else {
            Hold(f, DOWN);
        }
        if (Chance(5)) Tap(f, INPUT_B);
        else if (Chance(2)) Tap(f, INPUT_A);
        return true;
    }
    return false;
}

// Middle band, rules 14 to 23.
bool RunMiddle(Fighter* f, int32_t state, int32_t opponent_state) {
    if (GetCpuThreat(f) != 0 && Chance(1)) {  // 14
        Guard(f);
        return true;
    }
    if (opponent_state == STATE_HIT_STUN && Chance(1)) {  // 15
        if (state == STATE_CROUCH_B) {
            Hold(f, DOWN);
            Tap(f, INPUT_C);
        } else {
            Command(f, CMD_DASH_C);
        }
        return true;
    }
    if (opponent_state == STATE_STAND && Chance(20)) {  // 16
        Command(f, CMD_DASH_C);
        return true;
    }
    if (opponent_state == STATE_CROUCH && Chance(20)) {  // 17
        Command(f, CMD_DASH);
        return true;
    }
    if (opponent_state == STATE_FALL && Chance(10)) {  // 18
        if (f->power >= 1000 && Chance(20)) Command(f, CMD_TOSS_C);
        else if (Chance(2)) Command(f, CMD_DASH_A);
        else Command(f, CMD_DASH_B);
        return true;
    }
    if (state == STATE_FALL && Chance(10)) {  // 19
        Tap(f, Chance(2) ? INPUT_C : INPUT_A);
        return true;
    }
    if (state == STATE_DASH && Chance(0)) {  // 20: keep dashing
        Hold(f, FORWARD);
        return true;
    }
    if (state == STATE_CROUCH_C && Chance(10)) {  // 21
        Command(f, CMD_SLIDE_STRONG);
        return true;
    }
    if (state == STATE_DASH_C && Chance(10)) {  // 22
        Command(f, CMD_SLIDE_STRONG);
        return true;
    }
    if (Chance(10)) {  // 23
        if (Chance(3)) {
            Hold(f, UP);
            if (Chance(2)) Hold(f, FORWARD);
        } else if (Chance(3)) {
            Hold(f, DOWN);
        } else {
            Tap(f, Chance(2) ? INPUT_C : INPUT_B);
        }
        return true;
    }
    return false;
}

// Far band, rules 24 to 27.
void RunFar(Fighter* f, int32_t state) {
    if (GetCpuThreat(f) != 0 && Chance(1)) {  // 24
        Guard(f);
    } else if (state == STATE_FALL && Chance(20)) {  // 25
        Tap(f, INPUT_C);
    } else if (state == STATE_DASH) {  // 26
        Hold(f, FORWARD);
    } else if (Chance(10)) {  // 27
        Command(f, CMD_DASH);
    }
}

}  // namespace

void ray_RunCpu(Fighter* f) {
    const int32_t state = f->state.current;
    const int32_t opponent_state = f->opponent->state.current;
    if (state == STATE_LAUNCHED) {  // 1
        ChooseCpuRecovery(f);       // read by the system-input check
        return;
    }
    if (state == STATE_HELD_BY_OPPONENT) {  // 2: try to escape; the call ends either way
        if (Chance(5)) {
            Hold(f, FORWARD);
            Tap(f, INPUT_C);
        }
        return;
    }
    const int32_t d = std::abs(f->pos_x - f->opponent->pos_x);
    if (d < NEAR) RunNear(f, state, opponent_state, d);
    else if (d < FAR) RunMiddle(f, state, opponent_state);
    else RunFar(f, state);
}
