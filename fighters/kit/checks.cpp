// Action-check pieces more than one fighter builds its own checks from.

#include "engine/action_checks.h"
#include "engine/commands.h"
#include "engine/gauges.h"
#include "engine/objects.h"
#include "engine/transitions.h"
#include "fighters/kit/fighter_kit.h"
#include "shell/input.h"

bool RoundDecidedLongAgo() {
    const uint16_t decided = Battle.decision_frames;
    return decided > WIN_POSE_AFTER_FRAMES && decided != 0xffff;
}

void CheckStandingMove(Fighter* fighter, TransitionResult* result) {
    CheckGroundMove(fighter, result);
    if (result->state_a == STATE_TURN && fighter->state.current == STATE_TURN) SetTransitionResult(result, 0, 0, 0);
}

bool CheckGroundDodge(Fighter* fighter, TransitionResult* result) {
    if (!Pressed(fighter, INPUT_D)) return false;
    if (Held(fighter, INPUT_FORWARD)) {
        SetTransitionResult(result, STATE_DODGE_FORWARD, 0, CHECK_SAVE_TURN);
        return true;
    }
    if (Held(fighter, INPUT_BACK)) {
        SetTransitionResult(result, STATE_DODGE_BACK, 0, CHECK_SAVE_TURN);
        return true;
    }
    return false;
}

bool CheckAirDodge(Fighter* fighter, TransitionResult* result) {
    if (fighter->airborne != 1 || !Pressed(fighter, INPUT_D) || Held(fighter, INPUT_UP) || Held(fighter, INPUT_DOWN) ||
        fighter->pos_y >= AIR_JUMP_CEILING_Y) {
        return false;
    }
    const int32_t current = fighter->state.current;
    if ((current == STATE_FALL || current == STATE_AIR_GUARD) && CanAirMove(fighter, 0, 0, 1, 0)) {
        const int32_t dodge = Held(fighter, INPUT_BACK) ? STATE_AIR_DODGE_BACK : STATE_AIR_DODGE_FORWARD;
        SetTransitionResult(result, dodge, 0, CHECK_STOP_TURN);
    }
    return true;
}

RuleOutcome TryRule(Fighter* fighter, TransitionResult* result, const CommandRule* rule, int32_t flags) {
    if (!CommandReady(fighter, rule->command) || fighter->power < rule->power) return RULE_PASS;
    if (rule->not_in_state != 0 && fighter->state.current == rule->not_in_state) return RULE_PASS;
    if (rule->blocking_object != 0 && HasObjectOfKind(fighter, rule->blocking_object)) return RULE_STOP;
    SetTransitionResult(result, rule->state, 0, flags);
    ResetCommandGroup(fighter, rule->command);
    return RULE_FIRED;
}
