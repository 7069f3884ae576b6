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

// A special's command rule, and for a companion special the order it gives.
struct SpecialRule {
    CommandRule rule;
    uint8_t order;  // CompanionOrder
};

constexpr int32_t GROUND = CHECK_SAVE_TURN;
constexpr int32_t AIR = CHECK_TURN;

// clang-format off
// Ground specials, in the order they are tried.
constexpr SpecialRule GROUND_SPECIALS[] = {
    {{24, RAN_RISING_RUSH_WEAK, GROUND, {}}, ORDER_NONE},    //  1 rising rush weak    forward, down, forward + A
    {{25, RAN_RISING_RUSH_STRONG, GROUND, {}}, ORDER_NONE},  //  2 rising rush strong  + B
    {{26, RAN_RISING_RUSH_STRONG, GROUND, {}}, ORDER_NONE},  //  3                     + C
    {{16, RAN_CALL_WEAK, GROUND, {}}, ORDER_WEAK},           //  4 call weak           down, down-forward, forward + A
    {{17, RAN_CALL_STRONG, GROUND, {}}, ORDER_STRONG},       //  5 call strong         + B
    {{18, RAN_CALL_STRONG, GROUND, {}}, ORDER_STRONG},       //  6                     + C
    {{27, RAN_HOP_SWEEP_WEAK, GROUND, {}}, ORDER_NONE},      //  7 hop sweep weak      back, down, back + A
    {{28, RAN_HOP_SWEEP_STRONG, GROUND, {}}, ORDER_NONE},    //  8 hop sweep strong    + B
    {{29, RAN_HOP_SWEEP_STRONG, GROUND, {}}, ORDER_NONE},    //  9                     + C
    {{20, RAN_HOP_SMASH_WEAK, GROUND, {}}, ORDER_NONE},      // 10 hop smash weak      down, down-back, back + A
    {{21, RAN_HOP_SMASH_STRONG, GROUND, {}}, ORDER_NONE},    // 11 hop smash strong    + B
    {{22, RAN_HOP_SMASH_STRONG, GROUND, {}}, ORDER_NONE},    // 12                     + C
};

// Air specials: the calls only.
constexpr SpecialRule AIR_SPECIALS[] = {
    {{16, RAN_AIR_CALL_WEAK, AIR, {}}, ORDER_WEAK},      // 1 air call weak
    {{17, RAN_AIR_CALL_STRONG, AIR, {}}, ORDER_STRONG},  // 2 air call strong
    {{18, RAN_AIR_CALL_STRONG, AIR, {}}, ORDER_STRONG},  // 3
};

// Ground EX specials (C versions of the specials, 1000 power); none starts
// itself again.
constexpr SpecialRule GROUND_EX_SPECIALS[] = {
    {{26, RAN_RISING_RUSH_EX, GROUND, {RAN_RISING_RUSH_EX}}, ORDER_NONE},  // 1 rising rush EX
    {{18, RAN_CALL_EX, GROUND, {RAN_CALL_EX}}, ORDER_EX},                  // 2 call EX
    {{29, RAN_HOP_SWEEP_EX, GROUND, {RAN_HOP_SWEEP_EX}}, ORDER_NONE},      // 3 hop sweep EX
    {{22, RAN_HOP_SMASH_EX, GROUND, {RAN_HOP_SMASH_EX}}, ORDER_NONE},      // 4 hop smash EX
};

constexpr SpecialRule AIR_EX_SPECIALS[] = {
    {{18, RAN_AIR_CALL_EX, AIR, {RAN_AIR_CALL_EX}}, ORDER_EX},  // air call EX
};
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

RuleOutcome TryRule(Fighter* f, TransitionResult* result, const SpecialRule* special) {
    if (!CommandRuleHolds(f, &special->rule)) return RULE_PASS;
    if (special->order != ORDER_NONE) {
        if (!CompanionFree(f)) return RULE_PASS;
        // The last order is still being carried out: no later rule either.
        if (OrderStillOut(f, special->order)) return RULE_STOP;
    }
    FireCommandRule(f, result, &special->rule);
    return RULE_FIRED;
}

template <size_t N>
void TryRules(Fighter* f, TransitionResult* result, const SpecialRule (&rules)[N]) {
    for (const SpecialRule& rule : rules) {
        if (TryRule(f, result, &rule) != RULE_PASS) return;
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
    if (f->airborne == 0) TryRules(f, result, GROUND_SPECIALS);
    else if (f->airborne == 1 && HighEnoughForAirSpecial(f)) TryRules(f, result, AIR_SPECIALS);
}

void ran_CheckExSpecial(Fighter* f, TransitionResult* result) {
    if (f->power < EX_COST) return;
    if (f->airborne == 0) TryRules(f, result, GROUND_EX_SPECIALS);
    else if (f->airborne == 1 && HighEnoughForAirSpecial(f)) TryRules(f, result, AIR_EX_SPECIALS);
}

void ran_CheckSuper(Fighter* f, TransitionResult* result) {
    if (f->airborne == 0 && f->power >= SUPER_COST && CommandReady(f, CMD_SUPER) && f->state.current != RAN_SUPER) {
        SetTransitionResult(result, RAN_SUPER, 0, CHECK_SAVE_TURN);
        ResetCommandGroup(f, CMD_SUPER);
    }
}
