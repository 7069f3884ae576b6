// ray's own action checks. Each tries its rules in order; the first that holds
// fills the transition result, and a check that fills nothing lets the scan
// go on to the next lower open kind. The form splits the specials into two
// sets, and in the second form the air dive and the air specials are refused.

#include "engine/action_checks.h"
#include "engine/commands.h"
#include "engine/gauges.h"
#include "engine/objects.h"
#include "engine/transitions.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/ray/ray.h"
#include "shell/input.h"

namespace {

constexpr uint16_t EX_COST = 1000;
constexpr uint16_t EX_COST_DOUBLE = 2000;  // the EX of the half-circle back
constexpr uint16_t SUPER_COST = 3000;

// Motion commands ray reads besides the dashes and super jumps.
constexpr int32_t CMD_BACK_DASH = 5;
constexpr int32_t CMD_POWER_UP = 19;  // down, down-forward, forward + D
constexpr int32_t CMD_SUPER = 84;     // down, down-forward, forward, twice, + C

// clang-format off
// {command, state A, flags, {not in states}, object that must be gone, power}
// Ground specials of the second form, in the order they are tried.
constexpr CommandRule SECOND_FORM_SPECIALS[] = {
    {24, 103, CHECK_SAVE_TURN},  // 1 leap weak           forward, down, down-forward + A
    {25, 104, CHECK_SAVE_TURN},  // 2 leap strong         + B
    {26, 104, CHECK_SAVE_TURN},  // 3                     + C
    {16, 115, CHECK_SAVE_TURN},  // 4 dash strike weak    down, down-forward, forward + A
    {17, 116, CHECK_SAVE_TURN},  // 5 dash strike strong  + B
    {18, 116, CHECK_SAVE_TURN},  // 6                     + C
};

// Ground specials of the first form.
constexpr CommandRule FIRST_FORM_SPECIALS[] = {
    {63, 103, CHECK_SAVE_TURN},                                  //  1 leap weak           back, down-back, down, down-forward, forward + A
    {64, 104, CHECK_SAVE_TURN},                                  //  2 leap strong         + B
    {65, 104, CHECK_SAVE_TURN},                                  //  3                     + C
    {24, 112, CHECK_SAVE_TURN, {}, RAY_OBJ_GROUND_TOSS_WEAK},    //  4 ground toss weak    forward, down, down-forward + A
    {25, 113, CHECK_SAVE_TURN, {}, RAY_OBJ_GROUND_TOSS_STRONG},  //  5 ground toss strong  + B
    {26, 113, CHECK_SAVE_TURN, {}, RAY_OBJ_GROUND_TOSS_STRONG},  //  6                     + C
    {16, 109, CHECK_SAVE_TURN, {}, RAY_OBJ_JUMP_TOSS_WEAK},      //  7 jump toss weak      down, down-forward, forward + A
    {17, 110, CHECK_SAVE_TURN, {}, RAY_OBJ_JUMP_TOSS_STRONG},    //  8 jump toss strong    + B
    {18, 110, CHECK_SAVE_TURN, {}, RAY_OBJ_JUMP_TOSS_STRONG},    //  9                     + C
    {20, 106, CHECK_SAVE_TURN},                                  // 10 slide weak          down, down-back, back + A
    {21, 107, CHECK_SAVE_TURN},                                  // 11 slide strong        + B
    {22, 107, CHECK_SAVE_TURN},                                  // 12                     + C
};

// Air specials, first form only: the air tosses.
constexpr CommandRule AIR_SPECIALS[] = {
    {16, 118, CHECK_TURN, {}, RAY_OBJ_JUMP_TOSS_WEAK},    // 1 air toss weak
    {17, 119, CHECK_TURN, {}, RAY_OBJ_JUMP_TOSS_STRONG},  // 2 air toss strong
    {18, 119, CHECK_TURN, {}, RAY_OBJ_JUMP_TOSS_STRONG},  // 3
};

// EX specials; each is refused while ray is in it already.
constexpr CommandRule SECOND_FORM_EX[] = {
    {26, 105, CHECK_SAVE_TURN, {105, 0}, 0, EX_COST},  // 1 leaping grab EX
    {18, 117, CHECK_SAVE_TURN, {117, 0}, 0, EX_COST},  // 2 dash strike EX
};
constexpr CommandRule FIRST_FORM_EX[] = {
    {65, 105, CHECK_SAVE_TURN, {105, 0}, 0, EX_COST},                       // 1 leap EX
    {26, 114, CHECK_SAVE_TURN, {114, 0}, RAY_OBJ_GROUND_TOSS_EX, EX_COST},  // 2 ground toss EX
    {18, 111, CHECK_SAVE_TURN, {111, 0}, RAY_OBJ_JUMP_TOSS_EX, EX_COST},    // 3 jump toss EX
    {22, 108, CHECK_SAVE_TURN, {108, 0}, 0, EX_COST_DOUBLE},                // 4 slide EX, for double the power
};
constexpr CommandRule AIR_EX = {18, 120, CHECK_TURN, {120, 0}, RAY_OBJ_JUMP_TOSS_EX, EX_COST};  // air toss EX
// clang-format on

bool FirstForm(const Fighter* f) { return RayFormOf(f) == RAY_FIRST_FORM; }

// Air specials: first form, high enough, with the jump's air special left.
bool AirSpecialAllowed(Fighter* f) {
    return f->pos_y < AIR_ATTACK_CEILING_Y && CanAirMove(f, 0, 0, 0, 1) && FirstForm(f);
}

}  // namespace

void ray_CheckMove(Fighter* f, TransitionResult* result) {
    // The win pose and the dash come first, then the back dash, then the
    // dodges; the rest is the shared ground movement.
    if (!RoundDecidedLongAgo() && !CommandReady(f, 0)) {
        if (CommandReady(f, CMD_BACK_DASH)) {
            SetTransitionResult(result, STATE_BACK_DASH, 0, CHECK_STOP_TURN);
            ResetCommandGroup(f, CMD_BACK_DASH);
            return;
        }
        if (CheckGroundDodge(f, result)) return;
    }
    CheckStandingMove(f, result);
}

void ray_CheckJump(Fighter* f, TransitionResult* result) {
    if (CheckAirDodge(f, result)) return;
    CheckJump(f, result);
}

void ray_CheckCommandNormal1(Fighter* f, TransitionResult* result) {
    if (Held(f, INPUT_DOWN) && !Held(f, INPUT_LEFT) && !Held(f, INPUT_RIGHT) && Pressed(f, INPUT_C) &&
        f->airborne == 1 && CanAirMove(f, 0, 0, 1, 0) && FirstForm(f) && f->pos_y < AIR_ATTACK_CEILING_Y) {
        SetTransitionResult(result, 0, STATE_COMMAND_NORMAL_1, CHECK_STOP_TURN);
    }
}

void ray_CheckButtonD(Fighter* f, TransitionResult* result) {
    if (f->airborne == 0) {
        CheckButtonD(f, result);
        return;
    }
    // In the air only the second form reaches for its object; the fall's
    // motion goes on.
    if (Held(f, INPUT_NEUTRAL) && Pressed(f, INPUT_D) && !FirstForm(f)) {
        SetTransitionResult(result, STATE_HEAL, 0, CHECK_TURN);
    }
}

void ray_CheckPowerUp(Fighter* f, TransitionResult* result) {
    if (CommandReady(f, CMD_POWER_UP) && f->power_up_mode == POWER_UP_NONE && f->airborne == 0 &&
        f->power >= RAY_POWER_UP_COST) {
        SetTransitionResult(result, STATE_POWER_UP, 0, CHECK_STOP_TURN);
        ResetCommandGroup(f, CMD_POWER_UP);
    }
}

void ray_CheckSpecial(Fighter* f, TransitionResult* result) {
    if (f->airborne == 0) {
        if (FirstForm(f)) TryCommandRules(f, result, FIRST_FORM_SPECIALS);
        else TryCommandRules(f, result, SECOND_FORM_SPECIALS);
    } else if (AirSpecialAllowed(f)) {
        TryCommandRules(f, result, AIR_SPECIALS);
    }
}

void ray_CheckExSpecial(Fighter* f, TransitionResult* result) {
    if (f->airborne == 0) {
        if (FirstForm(f)) TryCommandRules(f, result, FIRST_FORM_EX);
        else TryCommandRules(f, result, SECOND_FORM_EX);
    } else if (AirSpecialAllowed(f)) {
        TryCommandRule(f, result, &AIR_EX);
    }
}

void ray_CheckSuper(Fighter* f, TransitionResult* result) {
    if (f->airborne != 0) return;
    if (f->state.current == STATE_SUPER_1) {
        // Inside the super C presses are counted, not turned into moves; the
        // count is a byte that the super resets before counting begins.
        if (Pressed(f, INPUT_C)) f->fighter_flags[RAY_FLAG_C_COUNT] += 1;
        return;
    }
    if (f->power >= SUPER_COST && CommandReady(f, CMD_SUPER)) {
        SetTransitionResult(result, STATE_SUPER_1, 0, CHECK_SAVE_TURN);
        ResetCommandGroup(f, CMD_SUPER);
    }
}
