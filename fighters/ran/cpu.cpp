// ran's computer opponent. It only makes this frame's inputs: lines held or
// tapped and commands marked as entered; the action checks turn them into
// moves as for a player. The rules are tried in order and the first that
// holds acts and ends the call. The generator is shared with the rest of the
// game, so the order of the chance rolls is part of the behaviour: a rule
// rolls only once the conditions written before the roll hold, and a rule
// whose roll fails lets the next one be tried.

#include "engine/cpu.h"

#include "fighters/kit/cpu_input.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/ran/ran.h"
#include "shell/input.h"

namespace {

using namespace cpu_input;

// Commands the rules raise (the states they lead to in brackets).
constexpr int32_t CMD_DASH = 0;
constexpr int32_t CMD_DASH_A = 2;
constexpr int32_t CMD_DASH_B = 3;
constexpr int32_t CMD_DASH_C = 4;
constexpr int32_t CMD_BACK_DASH = 5;
constexpr int32_t CMD_POWER_UP = 13;
constexpr int32_t CMD_CALL_WEAK = 16;    // (103)
constexpr int32_t CMD_CALL_STRONG = 17;  // (104)
constexpr int32_t CMD_CALL_C = 18;       // (104, 105 with 1000 power)
constexpr int32_t CMD_SMASH_WEAK = 20;   // (109)
constexpr int32_t CMD_SMASH_C = 22;      // (110, 111)
constexpr int32_t CMD_RUSH_WEAK = 24;    // (106)
constexpr int32_t CMD_RUSH_STRONG = 25;  // (107)
constexpr int32_t CMD_RUSH_C = 26;       // (107, 108)
constexpr int32_t CMD_SWEEP_WEAK = 27;   // (115)
constexpr int32_t CMD_SWEEP_C = 29;      // (116, 117)
constexpr int32_t CMD_SUPER = 68;        // (130)

// Distance bands, tenths of a pixel.
constexpr int32_t NEAR = 2000;
constexpr int32_t MIDDLE = 4000;
constexpr int32_t THROW_RANGE = 1000;

constexpr uint16_t EX_POWER = 1000;
constexpr uint16_t POWER_UP_POWER = 2000;
constexpr uint16_t SUPER_POWER = 3000;

// Against a crouching opponent: a sweep or smash, EX now and then, else a low B.
// Only the last choice differs between the near and the middle band.
bool LowAttack(Fighter* f) {
    if (f->power >= EX_POWER && Chance(10)) {
        Command(f, Chance(2) ? CMD_SWEEP_C : CMD_SMASH_C);
    } else if (Chance(3)) {
        Command(f, CMD_SWEEP_WEAK);
    } else if (Chance(2)) {
        Command(f, CMD_SMASH_WEAK);
    } else {
        return false;
    }
    return true;
}

// ---- band A: near ----

void RunNear(Fighter* f, int32_t d, uint32_t threat) {
    const int32_t own = f->state.current;
    const int32_t opp = f->opponent->state.current;
    // A1: a reversal now and then, else parry or guard.
    if (threat != 0 && Chance(1)) {
        if (Chance(50)) Command(f, Chance(2) ? CMD_RUSH_WEAK : CMD_RUSH_STRONG);
        else GuardWithParry(f, threat);
        return;
    }
    // A2: the opponent is reeling: go on with the combo.
    if (opp == STATE_HIT_STUN && Chance(1)) {
        if (OneOf(own, STATE_STAND_A, STATE_CROUCH_A)) Tap(f, B);
        else if (own == STATE_STAND_B && f->power >= EX_POWER && Chance(4)) Command(f, CMD_RUSH_C);
        else if (own == STATE_STAND_B) Command(f, CMD_DASH_C);
        else if (own == STATE_AIR_B) Tap(f, C);
        else Tap(f, A);
        return;
    }
    // A3: the opponent is in the air: juggle.
    if (opp == STATE_LAUNCHED && Chance(1)) {
        if (own == STATE_AIR_A) {
            Tap(f, B);
        } else if (own == STATE_AIR_B) {
            Tap(f, C);
        } else if (own == STATE_AIR_C) {
            if (Chance(3)) {
                Command(f, CMD_CALL_WEAK);
            } else {
                Tap(f, UP);
                Tap(f, FORWARD);
            }
        } else if (own == STATE_DASH_C) {
            Tap(f, UP);
            Tap(f, FORWARD);
        } else if (own == RAN_HOP_SWEEP_WEAK && f->power >= EX_POWER) {
            Tap(f, B);
            Tap(f, C);
        } else {
            Tap(f, Chance(2) ? B : A);
        }
        return;
    }
    // A4: a throw attempt.
    if (d < THROW_RANGE && Chance(10)) {
        Hold(f, FORWARD);
        Tap(f, C);
        return;
    }
    // A5: against a crouching opponent.
    if (OneOf(opp, STATE_CROUCH, STATE_CROUCH_GUARD_STUN) && Chance(10)) {
        if (!LowAttack(f)) {
            Hold(f, FORWARD);
            Tap(f, B);
        }
        return;
    }
    // A6..A8: air attacks on the way down.
    if (own == STATE_FALL && Chance(10)) {
        Tap(f, Chance(2) ? B : A);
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
    // A9: a jump in or a crouch, and an attack.
    if (Chance(5)) {
        if (Chance(2)) {
            Hold(f, UP);
            Hold(f, FORWARD);
        } else {
            Hold(f, DOWN);
        }
        if (Chance(5)) Tap(f, B);
        else if (Chance(2)) Tap(f, A);
    }
}

// ---- band B: middle ----

void RunMiddle(Fighter* f, uint32_t threat) {
    const int32_t own = f->state.current;
    const Fighter* opponent = f->opponent;
    const int32_t opp = opponent->state.current;
    // B1: under the other ran's stand B, a crouching C.
    if (opponent->player->fighter_id == FIGHTER_RAN && opp == STATE_STAND_B && Chance(5)) {
        Hold(f, DOWN);
        Tap(f, C);
        return;
    }
    if (threat != 0 && Chance(1)) {  // B2
        GuardWithParry(f, threat);
        return;
    }
    if (opp == STATE_HIT_STUN && Chance(1)) {  // B3
        if (OneOf(own, STATE_STAND_B, STATE_CROUCH_B)) {
            Hold(f, DOWN);
            Tap(f, C);
        } else {
            Command(f, CMD_CALL_STRONG);
        }
        return;
    }
    if (opp == STATE_LAUNCHED && f->power >= POWER_UP_POWER && Chance(10)) {  // B4
        Command(f, CMD_POWER_UP);
        return;
    }
    if (opp == STATE_STAND && Chance(10)) {  // B5
        Command(f, CMD_DASH_A);
        return;
    }
    if (OneOf(opp, STATE_CROUCH, STATE_CROUCH_GUARD_STUN) && Chance(10)) {  // B6
        if (!LowAttack(f)) Command(f, CMD_DASH_B);
        return;
    }
    if (opp == STATE_FALL && Chance(10)) {  // B7
        Command(f, CMD_BACK_DASH);
        return;
    }
    if (own == STATE_FALL && Chance(10)) {  // B8
        Tap(f, C);
        return;
    }
    if (own == STATE_AIR_B && Chance(10)) {  // B9
        Tap(f, C);
        return;
    }
    if (Chance(5)) {  // B10
        if (Chance(2)) {
            Tap(f, B);
        } else if (Chance(3)) {
            Hold(f, UP);
            Hold(f, FORWARD);
        } else if (Chance(3)) {
            Hold(f, DOWN);
            Tap(f, B);
        } else if (Chance(2)) {
            Tap(f, C);
        } else if (Chance(2)) {
            Hold(f, DOWN);
            Tap(f, C);
        } else {
            Hold(f, UP);
        }
    }
}

// ---- band C: far ----

void RunFar(Fighter* f, uint32_t threat) {
    const int32_t own = f->state.current;
    const int32_t opp = f->opponent->state.current;
    if (threat != 0 && Chance(1)) {  // C1: the super through it now and then
        if (Chance(20) && f->power >= SUPER_POWER) Command(f, CMD_SUPER);
        else GuardWithParry(f, threat);
        return;
    }
    if (opp == STATE_HIT_STUN && Chance(10)) {  // C2
        Command(f, CMD_CALL_STRONG);
        return;
    }
    if (opp == STATE_LAUNCHED && f->power >= POWER_UP_POWER && Chance(10)) {  // C3
        Command(f, CMD_POWER_UP);
        return;
    }
    if (opp == STATE_FALL && Chance(10)) {  // C4
        Tap(f, C);
        return;
    }
    if (opp == STATE_BACK_DASH && Chance(10)) {  // C5
        Command(f, CMD_DASH);
        return;
    }
    if (own == STATE_FALL && Chance(20)) {  // C6
        Tap(f, C);
        return;
    }
    const int32_t previous = f->state.previous;
    if ((previous == RAN_CALL_WEAK || previous == RAN_CALL_STRONG || previous == RAN_CALL_EX) &&
        Chance(1)) {  // C7: follow the companion in
        Command(f, CMD_DASH);
        return;
    }
    if (own == STATE_DASH) {  // C8: keep dashing
        Hold(f, FORWARD);
        return;
    }
    if (Chance(15)) {  // C9
        if (Chance(2) && f->power_up_mode == POWER_UP_NONE && f->power >= POWER_UP_POWER) {
            Command(f, CMD_POWER_UP);
        } else if (Chance(2) && f->power >= EX_POWER) {
            Command(f, CMD_CALL_C);
        } else if (Chance(2)) {
            Command(f, CMD_CALL_STRONG);
        } else if (Chance(2)) {
            Command(f, CMD_CALL_WEAK);
        } else {
            Command(f, CMD_DASH);
        }
    }
}

}  // namespace

void ran_RunCpu(Fighter* f) {
    const Fighter* opponent = f->opponent;
    switch (f->state.current) {
    case STATE_LAUNCHED:  // rules 1 and 2
        ChooseCpuRecovery(f);
        return;
    case STATE_HELD_BY_OPPONENT: {  // rule 3: a throw escape, likelier against some throwers
        const int32_t thrower = opponent->player->fighter_id;
        const bool easy =
            thrower == FIGHTER_RAN || thrower == FIGHTER_PAT || thrower == FIGHTER_SEE || thrower == FIGHTER_HAN;
        if (Chance(easy ? 2 : 150)) {
            Hold(f, FORWARD);
            Tap(f, C);
        }
        return;
    }
    default: break;
    }
    const int32_t d = f->pos_x > opponent->pos_x ? f->pos_x - opponent->pos_x : opponent->pos_x - f->pos_x;
    const uint32_t threat = GetCpuThreat(f);
    if (d < NEAR) RunNear(f, d, threat);
    else if (d < MIDDLE) RunMiddle(f, threat);
    else RunFar(f, threat);
}
