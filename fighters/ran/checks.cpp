// ran's own action checks. Each tries its rules in order; the first that holds
// fills the transition result, and a check that fills nothing lets the scan
// go on to the next lower open kind.

#include "engine/action_checks.h"
#include "engine/commands.h"
#include "engine/gauges.h"
#include "engine/objects.h"
#include "engine/transitions.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/ran/ran.h"
#include "shell/input.h"

namespace {

constexpr uint16_t EX_COST = 1000;
constexpr uint16_t SUPER_COST = 3000;

// Motion commands ran reads.
constexpr int32_t CMD_POWER_UP = 13;  // down, neutral, down + D
constexpr int32_t CMD_SUPER = 68;     // forward, down-forward, down, down-back, back + C

// Which companion shots a special orders: its flash and shot objects must be
// gone before it is asked again.
enum CompanionOrder : uint8_t {
    ORDER_NONE = 0,
    ORDER_WEAK = 1,
    ORDER_STRONG = 2,
    ORDER_EX = 3,
};

// One rule of a special check: command ready -> state.
struct CommandRule {
    int32_t command;
    int32_t state;
    uint8_t order;         // CompanionOrder of a companion special
    int32_t not_in_state;  // the rule is skipped while this is the current state; 0 never
};

// clang-format off
// Ground specials, in the order they are tried.
constexpr CommandRule GROUND_SPECIALS[] = {
    {24, 106, ORDER_NONE, 0},    //  1 rising rush weak    forward, down, forward + A
    {25, 107, ORDER_NONE, 0},    //  2 rising rush strong  + B
    {26, 107, ORDER_NONE, 0},    //  3                     + C
    {16, 103, ORDER_WEAK, 0},    //  4 call weak           down, down-forward, forward + A
    {17, 104, ORDER_STRONG, 0},  //  5 call strong         + B
    {18, 104, ORDER_STRONG, 0},  //  6                     + C
    {27, 115, ORDER_NONE, 0},    //  7 hop sweep weak      back, down, back + A
    {28, 116, ORDER_NONE, 0},    //  8 hop sweep strong    + B
    {29, 116, ORDER_NONE, 0},    //  9                     + C
    {20, 109, ORDER_NONE, 0},    // 10 hop smash weak      down, down-back, back + A
    {21, 110, ORDER_NONE, 0},    // 11 hop smash strong    + B
    {22, 110, ORDER_NONE, 0},    // 12                     + C
};

// Air specials: the calls only.
constexpr CommandRule AIR_SPECIALS[] = {
    {16, 112, ORDER_WEAK, 0},    // 1 air call weak
    {17, 113, ORDER_STRONG, 0},  // 2 air call strong
    {18, 113, ORDER_STRONG, 0},  // 3
};

// Ground EX specials (C versions of the specials, 1000 power).
constexpr CommandRule GROUND_EX_SPECIALS[] = {
    {26, 108, ORDER_NONE, 108},  // 1 rising rush EX
    {18, 105, ORDER_EX, 105},    // 2 call EX
    {29, 117, ORDER_NONE, 117},  // 3 hop sweep EX
    {22, 111, ORDER_NONE, 111},  // 4 hop smash EX
};

constexpr CommandRule AIR_EX_SPECIAL = {18, 114, ORDER_EX, 114};  // air call EX
// clang-format on

// A companion special needs the companion free to come, or ran's own power-up
// running, under which it may be called while out.
bool CompanionFree(const Fighter* f) {
    return f->fighter_flags[RAN_FLAG_COMPANION] == 0 || f->power_up_mode == POWER_UP_COST_2000;
}

// The companion's flash or shot of that strength still on the field.
bool OrderStillOut(Fighter* f, uint8_t order) {
    switch (order) {
    case ORDER_WEAK: return HasObjectOfKind(f, RAN_OBJ_FLASH_WEAK) || HasObjectOfKind(f, RAN_OBJ_SHOT_WEAK);
    case ORDER_STRONG: return HasObjectOfKind(f, RAN_OBJ_FLASH_STRONG) || HasObjectOfKind(f, RAN_OBJ_SHOT_STRONG);
    case ORDER_EX: return HasObjectOfKind(f, RAN_OBJ_FLASH_EX) || HasObjectOfKind(f, RAN_OBJ_SHOT_EX);
    default: return false;
    }
}

enum RuleOutcome : uint8_t {
    RULE_PASS = 0,   // not this rule: try the next
    RULE_FIRED = 1,  // the result is filled
    RULE_STOP = 2,   // the check ends with nothing
};

RuleOutcome TryRule(Fighter* f, TransitionResult* result, const CommandRule* rule, int32_t flags) {
    if (!CommandReady(f, rule->command)) return RULE_PASS;
    if (rule->not_in_state != 0 && f->state.current == rule->not_in_state) return RULE_PASS;
    if (rule->order != ORDER_NONE) {
        if (!CompanionFree(f)) return RULE_PASS;
        // The last order is still being carried out: no later rule either.
        if (OrderStillOut(f, rule->order)) return RULE_STOP;
    }
    SetTransitionResult(result, rule->state, 0, flags);
    ResetCommandGroup(f, rule->command);
    return RULE_FIRED;
}

void TryRules(Fighter* f, TransitionResult* result, const CommandRule* rules, int count, int32_t flags) {
    for (int i = 0; i < count; ++i) {
        if (TryRule(f, result, &rules[i], flags) != RULE_PASS) return;
    }
}

bool HighEnoughForAirSpecial(Fighter* f) { return f->pos_y < AIR_ATTACK_CEILING_Y && CanAirMove(f, 0, 0, 0, 1); }

}  // namespace

void ran_CheckMove(Fighter* fighter, TransitionResult* result) { CheckStandingMove(fighter, result); }

void ran_CheckJump(Fighter* fighter, TransitionResult* result) { CheckJumpAndAirGuard(fighter, result); }

void ran_CheckCommandNormal1(Fighter* f, TransitionResult* result) {
    if (Pressed(f, INPUT_B) && f->airborne == 0 && f->held[INPUT_FORWARD] == 1 && !Held(f, INPUT_UP) &&
        !Held(f, INPUT_DOWN)) {
        SetTransitionResult(result, STATE_COMMAND_NORMAL_1, 0, CHECK_SAVE_TURN);
    }
}

void ran_CheckCommandNormal2(Fighter* f, TransitionResult* result) {
    if (Pressed(f, INPUT_B) && f->airborne == 0 && f->held[INPUT_FORWARD] == 1 && f->held[INPUT_DOWN] == 1 &&
        !Held(f, INPUT_UP)) {
        SetTransitionResult(result, STATE_COMMAND_NORMAL_2, 0, CHECK_SAVE_TURN);
    }
}

void ran_CheckCommandNormal3(Fighter* f, TransitionResult* result) {
    if (Pressed(f, INPUT_C) && f->airborne == 1 && CanAirMove(f, 0, 0, 1, 0) && f->pos_y < AIR_ATTACK_CEILING_Y &&
        !Held(f, INPUT_FORWARD) && !Held(f, INPUT_BACK) && f->held[INPUT_DOWN] == 1) {
        SetTransitionResult(result, STATE_COMMAND_NORMAL_3, 0, CHECK_STOP);
    }
}

void ran_CheckButtonD(Fighter* fighter, TransitionResult* result) {
    // The heal end (D again during the heal) is always there; a new heal
    // needs no power-up running and the companion off the field.
    const bool heal_allowed =
        fighter->power_up_mode == POWER_UP_NONE && fighter->fighter_flags[RAN_FLAG_COMPANION] == 0;
    if (fighter->state.current != STATE_HEAL && !heal_allowed) return;
    CheckButtonD(fighter, result);
}

void ran_CheckPowerUp(Fighter* f, TransitionResult* result) {
    if (CommandReady(f, CMD_POWER_UP) && f->power_up_mode == POWER_UP_NONE && f->airborne == 0 &&
        f->fighter_flags[RAN_FLAG_COMPANION] == 0 && f->power >= RAN_POWER_UP_COST) {
        SetTransitionResult(result, STATE_POWER_UP, 0, CHECK_STOP_TURN);
        ResetCommandGroup(f, CMD_POWER_UP);
    }
}

void ran_CheckSpecial(Fighter* f, TransitionResult* result) {
    if (f->airborne == 0) {
        TryRules(f, result, GROUND_SPECIALS, sizeof GROUND_SPECIALS / sizeof GROUND_SPECIALS[0], CHECK_SAVE_TURN);
    } else if (f->airborne == 1 && HighEnoughForAirSpecial(f)) {
        TryRules(f, result, AIR_SPECIALS, sizeof AIR_SPECIALS / sizeof AIR_SPECIALS[0], CHECK_TURN);
    }
}

void ran_CheckExSpecial(Fighter* f, TransitionResult* result) {
    if (f->power < EX_COST) return;
    if (f->airborne == 0) {
        TryRules(f, result, GROUND_EX_SPECIALS, sizeof GROUND_EX_SPECIALS / sizeof GROUND_EX_SPECIALS[0],
                 CHECK_SAVE_TURN);
    } else if (f->airborne == 1 && HighEnoughForAirSpecial(f)) {
        TryRules(f, result, &AIR_EX_SPECIAL, 1, CHECK_TURN);
    }
}

void ran_CheckSuper(Fighter* f, TransitionResult* result) {
    if (f->airborne == 0 && f->power >= SUPER_COST && CommandReady(f, CMD_SUPER) && f->state.current != STATE_SUPER_1) {
        SetTransitionResult(result, STATE_SUPER_1, 0, CHECK_SAVE_TURN);
        ResetCommandGroup(f, CMD_SUPER);
    }
}
