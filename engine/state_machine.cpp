#include "engine/state_machine.h"

#include "engine/declare.h"
#include "engine/dispatch.h"

int32_t StateClassOf(int32_t state) {
    if (state >= 29 && state <= 79) return STATE_CLASS_REACTION;
    if (state >= 80 && state <= 99) return STATE_CLASS_NORMAL;
    if (state >= 103 && state <= 129) return STATE_CLASS_SPECIAL;
    if ((state >= 100 && state <= 102) || (state >= 130 && state <= 136)) return STATE_CLASS_SUPER;
    return STATE_CLASS_BASIC;  // 0-28 and anything outside the plan
}

static void ClearEntryGroup(StateRecord* s) {
    s->variant = 0;
    for (int32_t& v : s->locals) v = 0;
    ClearStepGroup(s);
    s->knockback_dir = 0;
    s->stun = 0;
    s->knockback = 0;
    s->launch = 0;
    s->recovery = 0;
    s->hit_by_object = 0;
    s->ko_hit = 0;
    for (int32_t& v : s->reaction_locals) v = 0;
}

void ClearStepGroup(StateRecord* s) {
    s->step = 0;
    for (int32_t& v : s->step_locals) v = 0;
    s->step_frame = 0;
    for (int32_t& v : s->frame_locals) v = 0;
}

void RequestStateA(int32_t state, Fighter* fighter) {
    StateRecord* s = &fighter->state;
    s->pending_a = state;
    s->pending_b = 0;
    s->left_class = StateClassOf(s->current);
    s->entry_power_up = 1;
}

void RequestStateB(int32_t state, Fighter* fighter) {
    StateRecord* s = &fighter->state;
    s->pending_a = 0;
    s->pending_b = state;
    s->left_class = StateClassOf(s->current);
    s->entry_power_up = 1;
}

void SetStateNow(int32_t state, Fighter* fighter) {
    StateRecord* s = &fighter->state;
    s->current = state;
    s->pending_a = 0;
    s->pending_b = 0;
    ClearStepGroup(s);
}

// Enters the state a pass has pending; a fresh entry (A) clears the whole entry
// group, a follow-up (B) only the step group, so variant, locals and reaction
// parameters survive it. Frozen fighters keep their request for later.
static void ApplyPending(BattleWorld* world, bool fresh) {
    for (Fighter& f : world->fighters) {
        StateRecord* s = &f.state;
        int32_t* pending = fresh ? &s->pending_a : &s->pending_b;
        if (IsFighterFrozen(&f) || *pending == 0) continue;
        s->current = *pending;
        *pending = 0;
        s->entry_power_up = f.power_up_mode;
        ResetAttackOnStateEntry(&f.attack);
        if (fresh) {
            ClearEntryGroup(s);
            DispatchEnterState(&f);
        } else {
            ClearStepGroup(s);
            DispatchEnterStateB(&f);
        }
    }
}

void ApplyPendingStateA(BattleWorld* world) { ApplyPending(world, true); }

void ApplyPendingStateB(BattleWorld* world) { ApplyPending(world, false); }

void RunFighterStates(BattleWorld* world) {
    for (Fighter& f : world->fighters) {
        if (!IsFighterFrozen(&f)) DispatchRunState(&f);
    }
}

uint8_t WasInReaction(Fighter* fighter) {
    // clang-format off
    switch (fighter->state.previous) {
    case 30: case 32: case 34: case 35: case 36: case 37: case 39: case 41: case 43:
    case 46: case 49: case 54: case 55: case 56: case 57: case 60: case 63: case 66:
    case 67: case 69:
        return 1;
    default:
        return 0;
    }
    // clang-format on
}

uint8_t WasInTimedGuardImpact(Fighter* fighter) {
    int32_t p = fighter->state.previous;
    return (p == 29 || p == 31 || p == 33) ? 1 : 0;
}

uint8_t WasInAbsorbImpact(Fighter* fighter) {
    int32_t p = fighter->state.previous;
    return (p == 45 || p == 48) ? 1 : 0;
}

bool IsGuardImpactOrStunState(int32_t state) {
    switch (state) {
    case STATE_STAND_GUARD_IMPACT:
    case STATE_STAND_GUARD_STUN:
    case STATE_CROUCH_GUARD_IMPACT:
    case STATE_CROUCH_GUARD_STUN:
    case STATE_AIR_GUARD_IMPACT:
    case STATE_AIR_GUARD_STUN: return true;
    default: return false;
    }
}
