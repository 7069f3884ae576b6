/*
 * Holds each fighter's per-frame defence records. State code opens a timed-guard window, starts or
 * continues a parry, or requests a push guard, and the world passes then age or wipe those records
 * once per frame. 255, and 0xffff for 16-bit timers, marks a field as idle, and no countdown here
 * goes below 0. Timed-guard and push-guard records age even for frozen fighters, while the parry,
 * attack-active, throw and defence passes skip fighters that IsFighterFrozen reports, so those
 * declarations outlast a freeze.
 */
#include "engine/defence_timers.h"

#include "engine/state_machine.h"

// UpdateTimedGuard idles window, kind and cooldown when the cooldown of 11 reaches 0, so a window
// of 15 is cut off with 4 still left.
void OpenTimedGuard(Fighter* fighter, uint8_t window, int32_t kind) {
    fighter->timed_guard_window = window;
    fighter->timed_guard_kind = kind;
    fighter->timed_guard_cooldown = 11;
}

// Both inputs are zeroed at the end of every UpdateTimedGuard pass, so they hold for one frame.
void SetTimedGuardInputs(Fighter* fighter, uint8_t down, uint8_t back) {
    fighter->timed_guard_down = down;
    fighter->timed_guard_back = back;
}

// A guard-impact or stun state gives context 3 and a fixed window of 3, and ContinueParry ignores
// context 3. Otherwise context is 2 inside a parry state and 1 elsewhere, and a type other than 5,
// 6 or 7 leaves the window unchanged.
void StartParry(Fighter* fighter, int32_t type) {
    int32_t current = fighter->state.current;
    fighter->parry_type = type;
    if (IsGuardImpactOrStunState(current)) {
        fighter->parry_context = 3;
        fighter->parry_second_input = 0;
        fighter->parry_window = 3;
    } else {
        fighter->parry_context = (current >= STATE_STAND_PARRY && current <= STATE_AIR_PARRY) ? 2 : 1;
        fighter->parry_second_input = 0;
        if (type == 5) fighter->parry_window = 5;
        else if (type == 6) fighter->parry_window = 4;
        else if (type == 7) fighter->parry_window = 6;
    }
    fighter->parry_cooldown = 24;
}

// Acts once per parry, because setting parry_second_input to 1 makes later calls return early.
// Calls on an idle parry (second input 255), a context-3 parry or a spent window also return
// early.
void ContinueParry(Fighter* fighter) {
    if (fighter->parry_second_input != 0 || fighter->parry_context == 3 || fighter->parry_window == 0) return;
    fighter->parry_second_input = 1;
    switch (fighter->parry_type) {
    case 5:
        // An undeclared posture (255) counts as airborne.
        fighter->parry_window = (fighter->opponent->airborne == 0) ? 5 : 2;
        break;
    case 6: fighter->parry_window = 4; break;
    case 7: fighter->parry_window = 6; break;
    default: break;
    }
}

void RequestPushGuard(Fighter* fighter, uint8_t free) {
    fighter->push_guard_request = 1;
    fighter->push_guard_free = free;
    fighter->push_guard_lockout = 6;
}

void SetPushGuardInputs(Fighter* fighter, uint8_t down, uint8_t back) {
    fighter->push_guard_down = down;
    fighter->push_guard_back = back;
}

// Runs for frozen fighters too, so a window keeps closing through a hit stop.
void UpdateTimedGuard(BattleWorld* world) {
    for (Fighter& f : world->fighters) {
        if (f.timed_guard_reset == 1) {
            f.timed_guard_reset = 0;
            f.timed_guard_window = 255;
            f.timed_guard_kind = 0;
            f.timed_guard_cooldown = 255;
        }
        if (f.timed_guard_window != 0 && f.timed_guard_window != 255) f.timed_guard_window -= 1;
        // Reaching 0 idles the whole record in the same pass, so the cooldown never stays at 0
        // after counting.
        if (f.timed_guard_cooldown != 0 && f.timed_guard_cooldown != 255) {
            f.timed_guard_cooldown -= 1;
            if (f.timed_guard_cooldown == 0) {
                f.timed_guard_window = 255;
                f.timed_guard_kind = 0;
                f.timed_guard_cooldown = 255;
            }
        }
        f.timed_guard_down = 0;
        f.timed_guard_back = 0;
    }
}

static void IdleParry(Fighter* f) {
    f->parry_type = 255;
    f->parry_context = 0;
    f->parry_second_input = 255;
    f->parry_window = 255;
    f->parry_cooldown = 255;
}

// Frozen fighters and idle parries (type 255) are skipped, so the parry's frames stand still
// through a freeze.
void UpdateParry(BattleWorld* world) {
    for (Fighter& f : world->fighters) {
        if (f.parry_reset == 1) {
            f.parry_reset = 0;
            IdleParry(&f);
            f.parry_mark = 255;
        }
        if (IsFighterFrozen(&f) || f.parry_type == 255) continue;
        if (f.parry_window != 0) f.parry_window -= 1;
        if (f.parry_cooldown != 0) {
            f.parry_cooldown -= 1;
            if (f.parry_cooldown == 0) IdleParry(&f);
        }
        if (f.parry_mark == 1 && !IsGuardImpactOrStunState(f.state.current)) f.parry_mark = 255;
    }
}

void UpdatePushGuard(BattleWorld* world) {
    for (Fighter& f : world->fighters) {
        if (f.push_guard_reset == 1) {
            f.push_guard_reset = 0;
            f.push_guard_request = 255;
            f.push_guard_free = 255;
            f.push_guard_lockout = 255;
        }
        f.push_guard_request = 255;  // a request lasts one frame
        f.push_guard_free = 255;
        // A lockout of 6 counts down to 0 over six passes and turns into 255 in that same pass. A
        // lockout set to 0 becomes 255 on the next pass.
        if (f.push_guard_lockout != 255) {
            if (f.push_guard_lockout != 0) f.push_guard_lockout -= 1;
            if (f.push_guard_lockout == 0) f.push_guard_lockout = 255;
        }
        f.push_guard_down = 0;
        f.push_guard_back = 0;
    }
}

void ClearAttackActive(BattleWorld* world) {
    for (Fighter& f : world->fighters) {
        if (!IsFighterFrozen(&f)) f.attack.active = 0;
    }
}

// Priority 255 and -1 for position and reach mean no throw is declared.
void ClearThrow(BattleWorld* world) {
    for (Fighter& f : world->fighters) {
        if (IsFighterFrozen(&f)) continue;
        f.throw_priority = 255;
        f.throw_x = -1;
        f.throw_y = -1;
        f.throw_reach_x = -1;
        f.throw_reach_y = -1;
        f.throw_reaction = 0;
    }
}

// 0 and 0xffff stay; a timer that runs out becomes 0xffff (expired).
static uint16_t CountDownTimer(uint16_t value) {
    // For example, 2 becomes 1, and then 1 becomes 0xffff instead of 0, so an expired timer
    // differs from one that was 0 all along.
    if (value == 0 || value == 0xffff) return value;
    value -= 1;
    return value == 0 ? 0xffff : value;
}

void CountDownDefence(BattleWorld* world) {
    for (Fighter& f : world->fighters) {
        if (IsFighterFrozen(&f)) continue;
        f.strike_invuln = CountDownTimer(f.strike_invuln);
        f.ground_throw_invuln = CountDownTimer(f.ground_throw_invuln);
        f.air_throw_invuln = CountDownTimer(f.air_throw_invuln);
        // The signed window is passed through uint16_t, so -1 reads as 0xffff and stays put.
        // guard_flags and defence_allowed are wiped on every unfrozen pass and hold only until
        // they are declared again.
        f.counter_window = (int16_t)CountDownTimer((uint16_t)f.counter_window);
        f.guard_flags = 255;
        f.defence_allowed = 0;
    }
}
