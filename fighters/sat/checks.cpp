// sat's own action checks. Each tries its rules in order; the first that holds
// fills the transition result, and a check that fills nothing lets the scan go
// on to the next lower open kind.

#include "engine/action_checks.h"
#include "engine/commands.h"
#include "engine/gauges.h"
#include "engine/objects.h"
#include "engine/transitions.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/sat/sat.h"
#include "shell/input.h"

namespace {

constexpr uint16_t EX_COST = 1000;
constexpr uint16_t SUPER_COST = 3000;

// Motion commands sat reads (directions toward the opponent).
constexpr int32_t CMD_DASH = 0;       // not forward, forward, neutral, forward
constexpr int32_t CMD_BACK_DASH = 5;  // not back, back, neutral, back
constexpr int32_t CMD_SUPER = 84;     // down, down-forward, forward, twice, + C

constexpr int32_t M = CHECK_SAVE_TURN;  // the motion runs on into the special
constexpr int32_t T = CHECK_TURN;

// clang-format off
// Commands, with A, B, C: 16..18 down, down-forward, forward; 24..26 forward,
// down, down-forward; 27..29 back, down, down-back; 66..68 forward to back
// through down. A rule is refused (and the list ends) while sat owns the
// object it names.
// {command, state A, flags, {not in states}, blocking kind[, power]}
constexpr CommandRule GROUND_SPECIALS[] = {
    {24, SAT_BURST_ROW_WEAK,       M},                                        // 1
    {25, SAT_BURST_ROW_STRONG,     M},                                        // 2
    {26, SAT_BURST_ROW_STRONG,     M},                                        // 3 the strong one when the EX did not fire
    {16, SAT_HOMING_SHOT_WEAK,     M, {0, 0}, SAT_OBJ_HOMING_WEAK},           // 4
    {17, SAT_HOMING_SHOT_STRONG,   M, {0, 0}, SAT_OBJ_HOMING_STRONG},         // 5
    {18, SAT_HOMING_SHOT_STRONG,   M, {0, 0}, SAT_OBJ_HOMING_STRONG},         // 6
    {27, SAT_DELAYED_BURST_WEAK,   M, {0, 0}, SAT_OBJ_DELAYED_BURST_WEAK},    // 7
    {28, SAT_DELAYED_BURST_STRONG, M, {0, 0}, SAT_OBJ_DELAYED_BURST_STRONG},  // 8
    {29, SAT_DELAYED_BURST_STRONG, M, {0, 0}, SAT_OBJ_DELAYED_BURST_STRONG},  // 9
};
constexpr CommandRule AIR_SPECIALS[] = {
    {16, SAT_AIR_HOMING_SHOT_WEAK,   T, {0, 0}, SAT_OBJ_AIR_HOMING_WEAK},    // 1
    {17, SAT_AIR_HOMING_SHOT_STRONG, T, {0, 0}, SAT_OBJ_AIR_HOMING_STRONG},  // 2
    {18, SAT_AIR_HOMING_SHOT_STRONG, T, {0, 0}, SAT_OBJ_AIR_HOMING_STRONG},  // 3
};
// An EX whose state is current already passes on to the next command.
constexpr CommandRule GROUND_EX_SPECIALS[] = {
    {26, SAT_BURST_ROW_EX,       M, {SAT_BURST_ROW_EX, 0}},                                         // 1
    {18, SAT_HOMING_SHOT_EX,     M, {SAT_HOMING_SHOT_EX, 0}, SAT_OBJ_HOMING_EX},                    // 2
    {29, SAT_DELAYED_BURST_EX,   M, {SAT_DELAYED_BURST_EX, 0}, SAT_OBJ_DELAYED_BURST_EX_LAST},      // 3
};
constexpr CommandRule AIR_EX_SPECIAL = {18, SAT_AIR_HOMING_SHOT_EX, T, {0, 0}, SAT_OBJ_AIR_HOMING_EX};

// The command throws: while sat's marker of the throw's kind is on the
// opponent, the same command detonates it instead.
struct MarkRule {
    CommandRule rule;  // the throw
    int32_t marker;
    int32_t detonation;
};
constexpr MarkRule GROUND_MARKS[] = {
    {{66, SAT_MARK_THROW_WEAK,   M}, SAT_OBJ_MARKER_WEAK,   SAT_DETONATE_WEAK},    // 10
    {{67, SAT_MARK_THROW_STRONG, M}, SAT_OBJ_MARKER_STRONG, SAT_DETONATE_STRONG},  // 11
    {{68, SAT_MARK_THROW_STRONG, M}, SAT_OBJ_MARKER_STRONG, SAT_DETONATE_STRONG},  // 12
};
constexpr MarkRule EX_MARK =
    {{68, SAT_MARK_THROW_EX, M, {SAT_MARK_THROW_EX, 0}}, SAT_OBJ_MARKER_EX, SAT_DETONATE_EX};  // EX 4
// clang-format on

bool OnGround(const Fighter* f) { return f->airborne == 0; }
bool InAir(const Fighter* f) { return f->airborne == 1; }

bool TryMarkRule(Fighter* f, TransitionResult* result, const MarkRule* mark) {
    if (!CommandRuleHolds(f, &mark->rule)) return false;
    CommandRule rule = mark->rule;
    if (HasObjectOfKind(f, mark->marker)) rule.state = mark->detonation;
    FireCommandRule(f, result, &rule);
    return true;
}

// C pressed with neither up nor down and one direction held, in the air with
// an air normal left and above the air-attack ceiling, unless sat's object of
// that command normal is still out.
bool AirCommandNormal(Fighter* f, int32_t direction, int32_t object) {
    return Pressed(f, INPUT_C) && InAir(f) && CanAirMove(f, 0, 0, 1, 0) && f->pos_y < AIR_ATTACK_CEILING_Y &&
           !Held(f, INPUT_UP) && !Held(f, INPUT_DOWN) && Held(f, direction) && !HasObjectOfKind(f, object);
}

}  // namespace

void sat_CheckMove(Fighter* f, TransitionResult* result) {
    // The win pose and the dashes come first, then the dodges: D with forward
    // or back (before down, so down-forward still dodges). D with neither ends
    // the check: it is the heal's, offered at kind 15.
    if (!RoundDecidedLongAgo() && !CommandReady(f, CMD_DASH) && !CommandReady(f, CMD_BACK_DASH)) {
        if (CheckGroundDodge(f, result) || Pressed(f, INPUT_D)) return;
        // Down stops the back dash as it stops the dash.
        if (Held(f, INPUT_DOWN) && f->state.current == STATE_BACK_DASH) {
            SetTransitionResult(result, STATE_DASH_STOP, 0, CHECK_SAVE_TURN);
            return;
        }
    }
    CheckStandingMove(f, result);
}

void sat_CheckJump(Fighter* f, TransitionResult* result) {
    // The air dodge takes D before the air jump and the air guard look at up and back.
    if (CheckAirDodge(f, result)) return;
    CheckJumpAndAirGuard(f, result);
}

void sat_CheckCommandNormal1(Fighter* f, TransitionResult* result) {
    if (Pressed(f, INPUT_C) && OnGround(f) && !Held(f, INPUT_UP) && !Held(f, INPUT_DOWN) && Held(f, INPUT_FORWARD) &&
        !HasObjectOfKind(f, SAT_OBJ_SHOT)) {
        SetTransitionResult(result, STATE_COMMAND_NORMAL_1, 0, CHECK_SAVE_TURN);
    }
}

void sat_CheckCommandNormal2(Fighter* f, TransitionResult* result) {
    if (Pressed(f, INPUT_C) && OnGround(f) && !Held(f, INPUT_UP) && Held(f, INPUT_DOWN) && Held(f, INPUT_BACK) &&
        !HasObjectOfKind(f, SAT_OBJ_MINE)) {
        SetTransitionResult(result, STATE_COMMAND_NORMAL_2, 0, CHECK_SAVE_TURN);
    }
}

// The air command normals go on along the jump: pending state B.
void sat_CheckCommandNormal3(Fighter* f, TransitionResult* result) {
    if (AirCommandNormal(f, INPUT_FORWARD, SAT_OBJ_BOMB_FAST)) {
        SetTransitionResult(result, 0, STATE_COMMAND_NORMAL_3, CHECK_VALID);
    }
}

void sat_CheckAirCommandNormal(Fighter* f, TransitionResult* result) {
    if (AirCommandNormal(f, INPUT_BACK, SAT_OBJ_BOMB_SLOW)) {
        SetTransitionResult(result, 0, STATE_AIR_COMMAND_NORMAL, CHECK_VALID);
    }
}

// The power is paid by the power-up state itself.
void sat_CheckPowerUp(Fighter* f, TransitionResult* result) {
    CheckPowerUpCommand(f, result, POWER_UP_COMMAND_DOWN, SAT_POWER_UP_COST);
}

void sat_CheckSpecial(Fighter* f, TransitionResult* result) {
    if (!OnGround(f)) {
        TryCommandRules(f, result, AIR_SPECIALS);
        return;
    }
    if (TryCommandRules(f, result, GROUND_SPECIALS) != RULE_PASS) return;
    for (const MarkRule& mark : GROUND_MARKS) {
        if (TryMarkRule(f, result, &mark)) return;
    }
}

// The EX states spend the power themselves.
void sat_CheckExSpecial(Fighter* f, TransitionResult* result) {
    if (f->power < EX_COST) return;
    if (!OnGround(f)) {
        TryCommandRule(f, result, &AIR_EX_SPECIAL);
        return;
    }
    if (TryCommandRules(f, result, GROUND_EX_SPECIALS) != RULE_PASS) return;
    TryMarkRule(f, result, &EX_MARK);
}

void sat_CheckSuper(Fighter* f, TransitionResult* result) {
    if (OnGround(f) && f->power >= SUPER_COST && f->state.current != SAT_SUPER && CommandReady(f, CMD_SUPER)) {
        SetTransitionResult(result, SAT_SUPER, 0, CHECK_SAVE_TURN);
        ResetCommandGroup(f, CMD_SUPER);
    }
}
