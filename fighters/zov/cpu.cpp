// zov's computer opponent. It only makes this frame's inputs: lines held or
// tapped and commands marked as entered; zov's action checks turn them into
// moves as for a player. The rules are tried in order and the first that
// holds acts and ends the call. The generator is shared with the rest of the
// game, so the order of the chance rolls is part of the behaviour: a rule
// rolls only once the conditions written before the roll hold.

#include "engine/cpu.h"

#include <cstdlib>
#include <initializer_list>

#include "fighters/kit/cpu_input.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/zov/zov.h"
#include "shell/input.h"

namespace {

using namespace cpu_input;

// Commands the rules raise (what zov's checks make of them in brackets).
constexpr int32_t CMD_DASH = 0;            // (23)
constexpr int32_t CMD_DASH_A = 2;          // (91)
constexpr int32_t CMD_DASH_B = 3;          // (92)
constexpr int32_t CMD_CHARGE_WEAK = 16;    // (103)
constexpr int32_t CMD_CHARGE_STRONG = 17;  // (104)
constexpr int32_t CMD_CHARGE_C = 18;       // (105 with 1000 power, else 104)
constexpr int32_t CMD_HOP_WEAK = 20;       // (115, 118 in the air)
constexpr int32_t CMD_HOP_STRONG = 21;     // (116, 119)
constexpr int32_t CMD_HOP_C = 22;          // (117, 120 with 1000 power, else 116, 119)
constexpr int32_t CMD_THROW_WEAK = 63;     // (109)
constexpr int32_t CMD_THROW_STRONG = 64;   // (110)

constexpr int32_t NEAR = 2000;
constexpr int32_t MIDDLE = 4000;
constexpr int32_t THROW_RANGE = 1000;
constexpr int16_t FLOOR_Y = 7599;
constexpr uint16_t EX_POWER = 1000;

bool Charging(int32_t state) { return OneOf(state, ZOV_CHARGE_STRIKE_WEAK, ZOV_CHARGE_STRIKE_STRONG); }

// A or B: in a wall dive, where the dive lands.
void TapAOrB(Fighter* f) { Tap(f, Chance(2) ? A : B); }

void RunNear(Fighter* f, int32_t d, uint32_t threat) {
    const int32_t own = f->state.current;
    const Fighter* o = f->opponent;
    // N1: guard, or parry.
    if (threat != 0 && Chance(1)) {
        GuardWithParry(f, threat);
        return;
    }
    // N2: the opponent is reeling: go on with the combo.
    if (o->state.current == STATE_HIT_STUN && Chance(1)) {
        if (OneOf(own, STATE_STAND_A, STATE_CROUCH_A)) Tap(f, B);
        else if (own == STATE_STAND_B) Tap(f, C);
        else if (own == STATE_STAND_C) Command(f, CMD_CHARGE_WEAK);
        else if (!Charging(own)) Tap(f, A);
        return;
    }
    // N3: a throw on the floor, a command throw now and then.
    if (d < THROW_RANGE && o->pos_y == FLOOR_Y && Chance(20)) {
        if (Chance(3)) {
            Command(f, CMD_THROW_STRONG);
        } else if (Chance(3)) {
            Command(f, CMD_THROW_WEAK);
        } else {
            Hold(f, FORWARD);
            Tap(f, C);
        }
        return;
    }
    // N4: against a crouching opponent.
    if (o->state.current == STATE_CROUCH && Chance(10)) {
        if (Chance(2)) {
            Command(f, CMD_DASH_A);
        } else {
            Hold(f, FORWARD);
            Tap(f, B);
        }
        return;
    }
    // N5..N7: air attacks on the way down.
    if (own == STATE_FALL && Chance(50)) {
        Tap(f, Chance(2) ? C : A);
        return;
    }
    if (own == STATE_AIR_A && Chance(10)) {
        Tap(f, B);
        return;
    }
    if (own == STATE_AIR_B && Chance(10)) {
        Tap(f, C);
        return;
    }
    // N8: otherwise, now and then a jump, then a normal.
    if (!Chance(5)) return;
    if (Chance(5)) {
        Hold(f, UP);
        if (Chance(2)) Hold(f, FORWARD);
    }
    if (Chance(3)) {
        Hold(f, FORWARD);
        Tap(f, B);
    } else if (Chance(5)) {
        Hold(f, FORWARD);
        Tap(f, A);
    } else if (Chance(2)) {
        Tap(f, A);
    }
}

void RunMiddle(Fighter* f, uint32_t threat) {
    const int32_t own = f->state.current;
    const int32_t opp = f->opponent->state.current;
    // M1: the EX hop strike as a reversal, else guard or parry.
    if (threat != 0 && Chance(1)) {
        if (Chance(50) && f->power >= EX_POWER) Command(f, CMD_HOP_C);
        else GuardWithParry(f, threat);
        return;
    }
    // M2: the opponent is reeling.
    if (opp == STATE_HIT_STUN && Chance(1)) {
        if (OneOf(own, STATE_STAND_B, STATE_CROUCH_B)) Tap(f, C);
        else if (!Charging(own)) Command(f, CMD_CHARGE_STRONG);
        return;
    }
    // M3, M4: dash attacks and hops against a standing or crouching opponent.
    if (opp == STATE_STAND && Chance(10)) {
        Command(f, CMD_DASH_A);
        return;
    }
    if (opp == STATE_CROUCH && Chance(10)) {
        Command(f, Chance(2) ? CMD_HOP_STRONG : CMD_DASH_B);
        return;
    }
    // M5: against a falling opponent, a low C.
    if (opp == STATE_FALL && Chance(20)) {
        Hold(f, DOWN);
        Hold(f, FORWARD);
        Tap(f, C);
        return;
    }
    // M6, M7: air attacks.
    if (own == STATE_FALL && Chance(10)) {
        Tap(f, Chance(2) ? B : C);
        return;
    }
    if (own == STATE_AIR_B && Chance(10)) {
        Tap(f, C);
        return;
    }
    // M8, M9: a wall dive's landing spot.
    if (own == ZOV_WALL_DIVE_WEAK && Chance(10)) {
        TapAOrB(f);
        return;
    }
    if (own == ZOV_WALL_DIVE_STRONG && Chance(10)) {
        TapAOrB(f);
        return;
    }
    // M10: otherwise, now and then a jump in, a crouch, or a special.
    if (!Chance(5)) return;
    if (Chance(3)) {
        Hold(f, UP);
        Hold(f, FORWARD);
    } else if (Chance(3)) {
        Hold(f, DOWN);
    } else if (Chance(2)) {
        Command(f, CMD_CHARGE_STRONG);
    } else if (Chance(2)) {
        Command(f, CMD_HOP_STRONG);
    } else if (Chance(2)) {
        Command(f, CMD_HOP_WEAK);
    } else {
        Tap(f, B);
    }
}

void RunFar(Fighter* f, uint32_t threat) {
    const int32_t own = f->state.current;
    const int32_t opp = f->opponent->state.current;
    // F1: the EX charge strike as a reversal, else guard or parry.
    if (threat != 0 && Chance(1)) {
        if (Chance(20) && f->power >= EX_POWER) Command(f, CMD_CHARGE_C);
        else GuardWithParry(f, threat);
        return;
    }
    // F2..F5: punish from afar, or close in.
    if (opp == STATE_HIT_STUN && Chance(1)) {
        Command(f, CMD_CHARGE_STRONG);
        return;
    }
    if (opp == STATE_FALL && Chance(10)) {
        Tap(f, C);
        return;
    }
    if (opp == STATE_BACK_DASH && Chance(10)) {
        Command(f, CMD_DASH);
        return;
    }
    if (own == STATE_FALL && Chance(20)) {
        Tap(f, C);
        return;
    }
    // F6: a dash keeps going.
    if (own == STATE_DASH && Chance(0)) {
        Hold(f, FORWARD);
        return;
    }
    // F7: the wall dives' landing spot, each dive its own rule.
    for (int32_t dive : {ZOV_WALL_DIVE_WEAK, ZOV_WALL_DIVE_STRONG, ZOV_WALL_DIVE_EX}) {
        if (own == dive && Chance(10)) {
            TapAOrB(f);
            return;
        }
    }
    // F8: otherwise, now and then a jump or a crouch, then a hop or a dash.
    if (!Chance(15)) return;
    if (Chance(3)) {
        Hold(f, UP);
        if (Chance(3)) Hold(f, BACK);
        else if (Chance(3)) Hold(f, FORWARD);
    } else if (Chance(3)) {
        Hold(f, DOWN);
    }
    if (Chance(5)) Command(f, CMD_HOP_STRONG);
    else if (Chance(2)) Command(f, CMD_DASH);
}

}  // namespace

void zov_RunCpu(Fighter* f) {
    const int32_t own = f->state.current;
    // 1: launched: ask for a recovery.
    if (own == STATE_LAUNCHED) {
        ChooseCpuRecovery(f);
        return;
    }
    // 2: held: try to break free, and nothing else.
    if (own == STATE_HELD_BY_OPPONENT) {
        if (Chance(20)) {
            Hold(f, FORWARD);
            Tap(f, C);
        }
        return;
    }
    const int32_t d = std::abs((int32_t)f->pos_x - (int32_t)f->opponent->pos_x);
    const uint32_t threat = GetCpuThreat(f);
    if (d < NEAR) RunNear(f, d, threat);
    else if (d < MIDDLE) RunMiddle(f, threat);
    else RunFar(f, threat);
}
