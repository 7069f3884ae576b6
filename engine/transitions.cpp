/*
 * Manages the action windows that let a fighter leave its state for a new action, and turns a
 * granted action into a pending state request. State functions declare windows through the Open
 * functions. RunTransitions checks open windows from the highest kind down and stops at the first
 * one the dispatcher accepts. It then requests state A or B and applies the turn, motion and
 * window-closing flags. CountDownActionWindows ticks the windows down and marks those reaching
 * zero as undeclared (255), and ExpireActionWindows closes any marks still undeclared.
 */
#include "engine/transitions.h"

#include "engine/dispatch.h"
#include "engine/gauges.h"
#include "engine/input_sampling.h"
#include "engine/motion.h"
#include "engine/state_machine.h"

namespace {

constexpr uint8_t WINDOW_UNDECLARED = 255;

// A window takes a new count only when that lengthens it, or when nothing was
// declared yet this frame; declaring 0 therefore closes only undeclared windows.
void OpenWindow(Fighter* fighter, int kind, uint8_t frames) {
    uint8_t* window = &fighter->action_windows[kind];
    // Example: a window of 3 declared with 5 becomes 5, but declaring 2 leaves it at 3; a 255 mark
    // takes any count, 0 included.
    if (*window < frames || *window == WINDOW_UNDECLARED) *window = frames;
}

int CountNonZero(int16_t a, int16_t b, int16_t c) { return (a != 0 ? 1 : 0) + (b != 0 ? 1 : 0) + (c != 0 ? 1 : 0); }

}  // namespace

void SetTransitionResult(TransitionResult* result, int32_t state_a, int32_t state_b, int32_t flags) {
    result->state_a = state_a;
    result->state_b = state_b;
    result->flags = flags;
}

void UpdateMashLevel(Fighter* fighter) {
    // now counts the A, B and C buttons whose pressed value is exactly 1. within3 and within5
    // count the buttons whose press_timer3 and press_timer5 entries are non-zero.
    const int now = (fighter->pressed[INPUT_A] == 1 ? 1 : 0) + (fighter->pressed[INPUT_B] == 1 ? 1 : 0) +
                    (fighter->pressed[INPUT_C] == 1 ? 1 : 0);
    const int within3 =
        CountNonZero(fighter->press_timer3[INPUT_A], fighter->press_timer3[INPUT_B], fighter->press_timer3[INPUT_C]);
    const int within5 =
        CountNonZero(fighter->press_timer5[INPUT_A], fighter->press_timer5[INPUT_B], fighter->press_timer5[INPUT_C]);
    // Each test asks for exactly one button, so two buttons active in the timers give level 0
    // rather than a higher level.
    if (now == 1 && within3 == 1 && within5 == 1) {
        fighter->mash_level = 3;
    } else if (within3 == 1 && within5 == 1) {
        fighter->mash_level = 2;
    } else if (within5 == 1) {
        fighter->mash_level = 1;
    } else {
        fighter->mash_level = 0;
    }
}

void RunTransitions(Fighter* fighter) {
    UpdateMashLevel(fighter);

    TransitionResult result = {0, 0, 0};
    // Highest kind first: a guard cancel beats a system input beats cancels,
    // supers, specials, normals and movement.
    for (int kind = ACTION_KIND_COUNT - 1; kind >= 0 && result.flags == 0; kind--) {
        // A taken action sets non-zero flags, which ends the loop. A window of 0 is skipped, but
        // an undeclared 255 still counts as open.
        if (fighter->action_windows[kind] != 0) DispatchCheckAction(fighter, (uint8_t)kind, &result);
    }

    if (result.flags != 0) {
        // A non-zero state_a takes precedence, so a result that carries both states is entered as
        // a fresh entry.
        if (result.state_a != 0) {
            RequestStateA(result.state_a, fighter);
        } else {
            RequestStateB(result.state_b, fighter);
        }
        if ((result.flags & TRANSITION_TURN) != 0) RequestTurnToOpponent(fighter);
        // Stop takes precedence when both motion flags are set. The save branch saves before it
        // clears, so the motion is stored before it is lost.
        if ((result.flags & TRANSITION_STOP_MOTION) != 0) {
            ClearMotion(fighter);
            ClearSavedMotion(fighter);
        } else if ((result.flags & TRANSITION_SAVE_MOTION) != 0) {
            SaveMotion(fighter);
            ClearMotion(fighter);
        }
        // Without keep-windows, every window drops to 0 and stays closed until the countdown marks
        // it undeclared and a state declares it again.
        if ((result.flags & TRANSITION_KEEP_WINDOWS) == 0) CloseActionWindows(fighter->action_windows);
    }

    // Runs whether or not an action was taken.
    DispatchAfterAction(fighter);
}

void OpenBasicActionWindows(Fighter* fighter, uint8_t move, uint8_t jump, uint8_t d, uint8_t power_up, uint8_t system) {
    OpenWindow(fighter, ACTION_KIND_MOVE, move);
    OpenWindow(fighter, ACTION_KIND_JUMP, jump);
    OpenWindow(fighter, ACTION_KIND_D, d);
    OpenWindow(fighter, ACTION_KIND_POWER_UP, power_up);
    OpenWindow(fighter, ACTION_KIND_SYSTEM, system);
    // The basic declaration always shuts the guard cancel; a state that wants
    // it declares it afterwards.
    fighter->action_windows[ACTION_KIND_GUARD_CANCEL] = 0;
}

void OpenAttackActionWindows(Fighter* fighter, uint8_t a, uint8_t b, uint8_t c, uint8_t crouch_a, uint8_t crouch_b,
                             uint8_t crouch_c, uint8_t command_normal_1, uint8_t command_normal_2,
                             uint8_t command_normal_3, uint8_t air_command_normal, uint8_t dash_a, uint8_t dash_b,
                             uint8_t dash_c) {
    const uint8_t frames[13] = {a,
                                b,
                                c,
                                crouch_a,
                                crouch_b,
                                crouch_c,
                                command_normal_1,
                                command_normal_2,
                                command_normal_3,
                                air_command_normal,
                                dash_a,
                                dash_b,
                                dash_c};
    // The attack windows fill thirteen consecutive kinds from ACTION_KIND_A, in the order of the
    // arguments.
    for (int i = 0; i < 13; i++) OpenWindow(fighter, ACTION_KIND_A + i, frames[i]);
}

void OpenSpecialActionWindows(Fighter* fighter, uint8_t special, uint8_t ex_special, uint8_t super,
                              uint8_t power_cancel, uint8_t half_power_cancel) {
    OpenWindow(fighter, ACTION_KIND_SPECIAL, special);
    OpenWindow(fighter, ACTION_KIND_EX_SPECIAL, ex_special);
    OpenWindow(fighter, ACTION_KIND_SUPER, super);
    OpenWindow(fighter, ACTION_KIND_POWER_CANCEL, power_cancel);
    OpenWindow(fighter, ACTION_KIND_HALF_POWER_CANCEL, half_power_cancel);
}

void OpenPowerCancelWindows(Fighter* fighter, uint8_t power_cancel, uint8_t half_power_cancel) {
    OpenWindow(fighter, ACTION_KIND_POWER_CANCEL, power_cancel);
    OpenWindow(fighter, ACTION_KIND_HALF_POWER_CANCEL, half_power_cancel);
}

void OpenGuardCancelWindow(Fighter* fighter, uint8_t frames) { OpenWindow(fighter, ACTION_KIND_GUARD_CANCEL, frames); }

void CloseActionWindows(ActionWindows windows) {
    for (int kind = 0; kind < ACTION_KIND_COUNT; kind++) windows[kind] = 0;
}

void SetHitActionFlags(Fighter* fighter, uint8_t k0, uint8_t k1, uint8_t k2, uint8_t k3, uint8_t k4, uint8_t k5,
                       uint8_t k6, uint8_t k7, uint8_t k8, uint8_t k9, uint8_t k10, uint8_t k11, uint8_t k12,
                       uint8_t k13, uint8_t k14, uint8_t k15, uint8_t k16, uint8_t k17, uint8_t k18, uint8_t k19,
                       uint8_t k20, uint8_t k21, uint8_t k22) {
    // The array fills kinds 0 to ACTION_KIND_COUNT - 2. The guard cancel flag is then forced to 0,
    // so these flags never open that window.
    const uint8_t flags[ACTION_KIND_COUNT - 1] = {k0,  k1,  k2,  k3,  k4,  k5,  k6,  k7,  k8,  k9,  k10, k11,
                                                  k12, k13, k14, k15, k16, k17, k18, k19, k20, k21, k22};
    for (int kind = 0; kind < ACTION_KIND_COUNT - 1; kind++) fighter->attack.hit_action_flags[kind] = flags[kind];
    fighter->attack.hit_action_flags[ACTION_KIND_GUARD_CANCEL] = 0;
}

void OpenHitActionWindows(Fighter* fighter) {
    const uint8_t* flags = fighter->attack.hit_action_flags;
    for (int kind = 0; kind < ACTION_KIND_COUNT; kind++) {
        // Kinds without a hit flag are closed at once.
        if (flags[kind] == 0) fighter->action_windows[kind] = 0;
    }
    // Set outright: a landed hit may shorten a longer declared window too.
    for (int kind = 0; kind < ACTION_KIND_COUNT; kind++) {
        if (flags[kind] == 0) continue;
        // Flagged kinds from jump to power-up, and the system kind, get 5 frames; flagged kinds
        // from special to power cancel get 15. Any other flagged kind keeps its current window.
        if ((kind >= ACTION_KIND_JUMP && kind <= ACTION_KIND_POWER_UP) || kind == ACTION_KIND_SYSTEM) {
            fighter->action_windows[kind] = 5;
        } else if (kind >= ACTION_KIND_SPECIAL && kind <= ACTION_KIND_POWER_CANCEL) {
            fighter->action_windows[kind] = 15;
        }
    }
}

void CountDownActionWindows(BattleWorld* battle) {
    for (int side = 0; side < 2; side++) {
        Fighter* fighter = &battle->fighters[side];
        // The action freeze holds every window, so hit windows last through the hit stop.
        if (fighter->action_freeze != 0) continue;
        // A frozen fighter runs no state function to declare windows again, so
        // its closed windows stay closed instead of waiting undeclared.
        const bool declares = fighter->freeze == 0 || fighter->freeze_exempt != 0;
        for (int kind = 0; kind < ACTION_KIND_COUNT; kind++) {
            uint8_t* window = &fighter->action_windows[kind];
            // Example: a window at 1 ticks to 0 and, for a fighter that declares, becomes 255, so
            // the next declaration of any length reopens it.
            if (*window > 0) (*window)--;
            if (*window == 0 && declares) *window = WINDOW_UNDECLARED;
        }
    }
}

void ExpireActionWindows(BattleWorld* battle) {
    for (int side = 0; side < 2; side++) {
        uint8_t* windows = battle->fighters[side].action_windows;
        for (int kind = 0; kind < ACTION_KIND_COUNT; kind++) {
            // A 255 mark would read as open to RunTransitions, so any kind left undeclared is
            // closed here.
            if (windows[kind] == WINDOW_UNDECLARED) windows[kind] = 0;
        }
    }
}
