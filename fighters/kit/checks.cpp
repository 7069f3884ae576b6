// Action checks more than one fighter has word for word.

#include "engine/action_checks.h"
#include "engine/commands.h"
#include "engine/gauges.h"
#include "engine/objects.h"
#include "engine/transitions.h"
#include "fighters/kit/fighter_kit.h"
#include "shell/input.h"

namespace {

bool OwnsObjectIn(Fighter* fighter, int32_t first, int32_t last) {
    if (first == 0) return false;
    for (int32_t kind = first; kind <= last; ++kind) {
        if (HasObjectOfKind(fighter, kind)) return true;
    }
    return false;
}

}  // namespace

bool TryCommandRules(Fighter* fighter, TransitionResult* result, const CommandRule* rules, int count) {
    const int32_t current = fighter->state.current;
    for (int i = 0; i < count; ++i) {
        const CommandRule* rule = &rules[i];
        if (!CommandReady(fighter, rule->command)) continue;
        if ((rule->not_in[0] != 0 && current == rule->not_in[0]) ||
            (rule->not_in[1] != 0 && current == rule->not_in[1])) {
            continue;
        }
        if (OwnsObjectIn(fighter, rule->objects_first, rule->objects_last)) return false;
        SetTransitionResult(result, rule->state, 0, rule->flags);
        ResetCommandGroup(fighter, rule->command);
        return true;
    }
    return false;
}

void CheckJumpAndAirGuard(Fighter* f, TransitionResult* result) {
    if (Held(f, INPUT_UP) && f->airborne == 0) {
        int32_t jump = STATE_JUMP_UP;
        if (Held(f, INPUT_FORWARD)) jump = STATE_JUMP_FORWARD;
        else if (Held(f, INPUT_BACK)) jump = STATE_JUMP_BACK;
        SetTransitionResult(result, jump, 0, CHECK_SAVE_TURN);
        return;
    }
    if (f->airborne != 1) return;
    if (Pressed(f, INPUT_UP) && CanAirMove(f, 1, 0, 0, 0) && f->pos_y < AIR_JUMP_CEILING_Y) {
        int32_t jump = STATE_AIR_JUMP_UP;
        if (Held(f, INPUT_FORWARD)) jump = STATE_AIR_JUMP_FORWARD;
        else if (Held(f, INPUT_BACK)) jump = STATE_AIR_JUMP_BACK;
        SetTransitionResult(result, jump, 0, CHECK_TURN);
    } else if (Held(f, INPUT_BACK) && IsUnderThreat(f)) {
        // Air guard through pending state B keeps the fall's variant.
        if (f->state.current == STATE_FALL && CanAirMove(f, 0, 0, 1, 0)) {
            SetTransitionResult(result, 0, STATE_AIR_GUARD, CHECK_VALID);
        }
    } else if (f->state.current == STATE_AIR_GUARD) {
        SetTransitionResult(result, 0, STATE_FALL, CHECK_VALID);
    }
}

bool CheckPowerUpCommand(Fighter* f, TransitionResult* result, uint16_t cost) {
    constexpr int32_t CMD_POWER_UP = 19;  // down, down-forward, forward + D
    if (!CommandReady(f, CMD_POWER_UP) || f->power_up_mode != POWER_UP_NONE || f->airborne != 0 || f->power < cost) {
        return false;
    }
    SetTransitionResult(result, STATE_POWER_UP, 0, CHECK_STOP_TURN);
    ResetCommandGroup(f, CMD_POWER_UP);
    return true;
}

void CheckSharedAction(Fighter* fighter, uint8_t kind, TransitionResult* result) {
    switch (kind) {
    case ACTION_KIND_A: CheckButtonA(fighter, result); break;
    case ACTION_KIND_B: CheckButtonB(fighter, result); break;
    case ACTION_KIND_C: CheckButtonC(fighter, result); break;
    case ACTION_KIND_CROUCH_A: CheckCrouchA(fighter, result); break;
    case ACTION_KIND_CROUCH_B: CheckCrouchB(fighter, result); break;
    case ACTION_KIND_CROUCH_C: CheckCrouchC(fighter, result); break;
    case ACTION_KIND_DASH_A: CheckDashAttackA(fighter, result); break;
    case ACTION_KIND_DASH_B: CheckDashAttackB(fighter, result); break;
    case ACTION_KIND_DASH_C: CheckDashAttackC(fighter, result); break;
    case ACTION_KIND_D: CheckButtonD(fighter, result); break;
    case ACTION_KIND_POWER_CANCEL: CheckPowerCancel(fighter, result); break;
    case ACTION_KIND_HALF_POWER_CANCEL: CheckHalfPowerCancel(fighter, result); break;
    case ACTION_KIND_SYSTEM: CheckSystemInput(fighter, result); break;
    case ACTION_KIND_GUARD_CANCEL: CheckGuardCancel(fighter, result); break;
    default: break;  // a fighter's own kind, or none at all
    }
}
