/*
 * Keeps each fighter's state record. RequestStateA or RequestStateB stores a pending state that
 * the matching apply pass enters later, while SetStateNow switches at once. A request records the
 * class of the state being left and sets entry_power_up to 1. The apply pass then takes the
 * fighter's power_up_mode, resets the fields for that kind of entry and calls the dispatcher's
 * enter function. RunFighterStates runs state functions for fighters not frozen, and the remaining
 * helpers classify a state or test the previous one.
 */
#include "engine/state_machine.h"

#include "engine/declare.h"
#include "engine/dispatch.h"

int32_t StateClassOf(int32_t state) {
    // The ranges are tested in this order, so a state that falls in the reaction range counts as a
    // reaction before any later range is checked.
    if (state >= STATE_STAND_TIMED_GUARD_IMPACT && state <= STATE_AIR_THROW_CLASH) return STATE_CLASS_REACTION;
    if (state >= STATE_STAND_A && state <= STATE_AIR_THROW) return STATE_CLASS_NORMAL;
    if (state >= STATE_SPECIAL_FIRST && state <= STATE_SPECIAL_LAST) return STATE_CLASS_SPECIAL;
    if ((state >= STATE_HEAL && state <= STATE_POWER_UP) || (state >= STATE_SUPER_1 && state <= STATE_WIN)) {
        return STATE_CLASS_SUPER;
    }
    return STATE_CLASS_BASIC;  // 0-28 and anything outside the plan
}

// Resets everything a fresh entry starts from. The step group is cleared through ClearStepGroup,
// so both kinds of entry share that part.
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
    // Requesting A drops any pending B, and requesting B drops any pending A, so the last request
    // made before an apply pass wins.
    s->pending_a = state;
    s->pending_b = 0;
    // left_class comes from the state current when the request is made, not when it is entered.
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
    // No entry group is cleared and no enter function runs here; entry_power_up and left_class
    // keep their values.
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
        // The pending slot is zeroed before the enter function runs, so a request made inside that
        // function survives for a later pass.
        s->current = *pending;
        *pending = 0;
        // Replaces the 1 written by the request with the fighter's own power_up_mode.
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
        // A frozen fighter skips its state function for this frame.
        if (!IsFighterFrozen(&f)) DispatchRunState(&f);
    }
}

uint8_t WasInReaction(Fighter* fighter) {
    // clang-format off
    switch (fighter->state.previous) {
    case STATE_STAND_TIMED_GUARD_STUN: case STATE_CROUCH_TIMED_GUARD_STUN: case STATE_AIR_TIMED_GUARD_STUN:
    case STATE_STAND_PARRY: case STATE_CROUCH_PARRY: case STATE_AIR_PARRY:
    case STATE_STAND_PUSH_GUARD_STUN: case STATE_CROUCH_PUSH_GUARD_STUN: case STATE_AIR_PUSH_GUARD_STUN:
    case STATE_ABSORB_RECOIL: case STATE_AIR_ABSORB_RECOIL:
    case STATE_GUARD_CANCEL_DODGE_FORWARD: case STATE_GUARD_CANCEL_DODGE_BACK:
    case STATE_AIR_GUARD_CANCEL_DODGE_FORWARD: case STATE_AIR_GUARD_CANCEL_DODGE_BACK:
    case STATE_STAND_GUARD_STUN: case STATE_CROUCH_GUARD_STUN: case STATE_AIR_GUARD_STUN:
    case STATE_HIT_STUN: case STATE_DOWN:
        return 1;
    default:
        return 0;
    }
    // clang-format on
}

uint8_t WasInTimedGuardImpact(Fighter* fighter) {
    int32_t p = fighter->state.previous;
    return (p == STATE_STAND_TIMED_GUARD_IMPACT || p == STATE_CROUCH_TIMED_GUARD_IMPACT ||
            p == STATE_AIR_TIMED_GUARD_IMPACT)
               ? 1
               : 0;
}

uint8_t WasInAbsorbImpact(Fighter* fighter) {
    int32_t p = fighter->state.previous;
    return (p == STATE_ABSORB_IMPACT || p == STATE_AIR_ABSORB_IMPACT) ? 1 : 0;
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
