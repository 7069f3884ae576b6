// shi's own action checks. Each tries its rules in order; the first that holds
// fills the transition result, and a check that fills nothing lets the scan go
// on to the next lower open kind.
//
// Most of shi's moves throw objects, and a move is refused while an object it
// names is still out, unless shi's own power-up is running.

#include "engine/action_checks.h"
#include "engine/commands.h"
#include "engine/gauges.h"
#include "engine/objects.h"
#include "engine/transitions.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/shi/shi.h"
#include "shell/input.h"

namespace {

constexpr uint16_t EX_COST = 1000;
constexpr uint16_t SUPER_COST = 3000;

// Motion commands shi reads (directions toward the opponent).
constexpr int32_t CMD_DASH = 0;       // forward, neutral, forward
constexpr int32_t CMD_BACK_DASH = 5;  // back, neutral, back
constexpr int32_t CMD_SUPER = 84;     // down, down-forward, forward twice + C

constexpr int32_t M = CHECK_SAVE_TURN;  // the motion runs on into the special
constexpr int32_t S = CHECK_STOP_TURN;

constexpr int OBJECT_NAMES = 5;

// A command rule with the objects that refuse it: command ready, the current
// state not `not_in` (0: no test), no object of `objects` out -> state A.
struct ObjectRule {
    int32_t command;
    int32_t not_in;
    int32_t objects[OBJECT_NAMES];  // 0 ends the list
    int32_t state;
};

// clang-format off
// Commands, with A, B, C: 16..18 down, down-forward, forward; 20..22 down,
// down-back, back; 24..26 forward, down, forward; 27..29 back, down, back;
// 63..65 back to forward through down.
// Objects: 80, 81 the weak burst and its shard; 82..86 the strong burst and its
// shards; 87, 88 the EX burst and its shard; 89/95, 90/96, 91/97 the weak,
// strong and EX delayed and long blasts; 92..94 the barriers.
// {command, not in state, {refused while out}, state A}
constexpr ObjectRule GROUND_SPECIALS[] = {
    {63, 0, {},                      SHI_UNGUARDABLE_STRIKE_WEAK},    //  1
    {64, 0, {},                      SHI_UNGUARDABLE_STRIKE_STRONG},  //  2
    {65, 0, {},                      SHI_UNGUARDABLE_STRIKE_STRONG},  //  3
    {24, 0, {89, 95},                SHI_DELAYED_BLAST_WEAK},         //  4
    {25, 0, {90, 96},                SHI_DELAYED_BLAST_STRONG},       //  5
    {26, 0, {90, 96},                SHI_DELAYED_BLAST_STRONG},       //  6
    {16, 0, {80, 81},                SHI_BURST_SHOT_WEAK},            //  7
    {17, 0, {82, 83, 84, 85, 86},    SHI_BURST_SHOT_STRONG},          //  8
    {18, 0, {82, 83, 84, 85, 86},    SHI_BURST_SHOT_STRONG},          //  9
    {27, 0, {89, 95},                SHI_LONG_BLAST_WEAK},            // 10
    {28, 0, {90, 96},                SHI_LONG_BLAST_STRONG},          // 11
    {29, 0, {90, 96},                SHI_LONG_BLAST_STRONG},          // 12
    {20, 0, {92},                    SHI_BARRIER_WEAK},               // 13
    {21, 0, {93},                    SHI_BARRIER_STRONG},             // 14
    {22, 0, {93},                    SHI_BARRIER_STRONG},             // 15
};
constexpr ObjectRule AIR_SPECIALS[] = {
    {24, 0, {89, 95},                SHI_AIR_DELAYED_BLAST_WEAK},     // 1
    {25, 0, {90, 96},                SHI_AIR_DELAYED_BLAST_STRONG},   // 2
    {26, 0, {90, 96},                SHI_AIR_DELAYED_BLAST_STRONG},   // 3
    {16, 0, {80, 81},                SHI_AIR_BURST_SHOT_WEAK},        // 4
    {17, 0, {82, 83, 84, 85, 86},    SHI_AIR_BURST_SHOT_STRONG},      // 5
    {18, 0, {82, 83, 84, 85, 86},    SHI_AIR_BURST_SHOT_STRONG},      // 6
    {27, 0, {89, 95},                SHI_AIR_LONG_BLAST_WEAK},        // 7
    {28, 0, {90, 96},                SHI_AIR_LONG_BLAST_STRONG},      // 8
    {29, 0, {90, 96},                SHI_AIR_LONG_BLAST_STRONG},      // 9
};
constexpr ObjectRule GROUND_EX_SPECIALS[] = {
    {65, SHI_UNGUARDABLE_STRIKE_EX, {},       SHI_UNGUARDABLE_STRIKE_EX},  // 1
    {26, SHI_DELAYED_BLAST_EX,      {91, 97}, SHI_DELAYED_BLAST_EX},       // 2
    {18, SHI_BURST_SHOT_EX,         {87, 88}, SHI_BURST_SHOT_EX},          // 3
    {29, SHI_LONG_BLAST_EX,         {91, 97}, SHI_LONG_BLAST_EX},          // 4
    {22, SHI_BARRIER_EX,            {94},     SHI_BARRIER_EX},             // 5
};
constexpr ObjectRule AIR_EX_SPECIALS[] = {
    {26, SHI_AIR_DELAYED_BLAST_EX,  {91, 97}, SHI_AIR_DELAYED_BLAST_EX},   // 1
    {18, SHI_AIR_BURST_SHOT_EX,     {87, 88}, SHI_AIR_BURST_SHOT_EX},      // 2
    {29, SHI_AIR_LONG_BLAST_EX,     {91, 97}, SHI_AIR_LONG_BLAST_EX},      // 3
};
// clang-format on

constexpr int32_t SHOTS_ON_GROUND[OBJECT_NAMES] = {SHI_OBJ_THROWN_SHOT, SHI_OBJ_SHOT_BREAK};
constexpr int32_t SHOTS_IN_AIR[OBJECT_NAMES] = {SHI_OBJ_DIVE_SHOT, SHI_OBJ_HOVER_SHOT};
constexpr int32_t SUPER_ZONE[OBJECT_NAMES] = {SHI_OBJ_SUPER_ZONE};

// True when one of the named objects is still out and shi's power-up, which
// lifts the rule, is not running.
bool RefusedByObjects(Fighter* f, const int32_t (&objects)[OBJECT_NAMES]) {
    if (f->power_up_mode == POWER_UP_COST_500) return false;
    for (int32_t kind : objects) {
        if (kind != 0 && HasObjectOfKind(f, kind)) return true;
    }
    return false;
}

// The first rule whose command is ready (and whose state is not the current
// one) decides: it fires, or its objects refuse it and the check ends.
template <size_t N>
void TryObjectRules(Fighter* f, TransitionResult* result, const ObjectRule (&rules)[N], int32_t flags) {
    for (const ObjectRule& rule : rules) {
        if (!CommandReady(f, rule.command)) continue;
        if (rule.not_in != 0 && f->state.current == rule.not_in) continue;
        if (RefusedByObjects(f, rule.objects)) return;
        SetTransitionResult(result, rule.state, 0, flags);
        ResetCommandGroup(f, rule.command);
        return;
    }
}

bool OnGround(const Fighter* f) { return f->airborne == 0; }
bool InAir(const Fighter* f) { return f->airborne == 1; }
bool InState(const Fighter* f, int32_t a, int32_t b) { return f->state.current == a || f->state.current == b; }

bool AirAttackAllowed(Fighter* f) { return InAir(f) && CanAirMove(f, 0, 0, 1, 0) && f->pos_y < AIR_ATTACK_CEILING_Y; }
bool AirSpecialAllowed(Fighter* f) { return InAir(f) && f->pos_y < AIR_ATTACK_CEILING_Y && CanAirMove(f, 0, 0, 0, 1); }

// An air dash by command, out of a fall or the air guard, while one is left.
void AirDash(Fighter* f, TransitionResult* result, int32_t command, int32_t state) {
    if (InState(f, STATE_FALL, STATE_AIR_GUARD) && CanAirMove(f, 0, 1, 0, 0)) {
        SetTransitionResult(result, state, 0, CHECK_STOP);
        ResetCommandGroup(f, command);
    }
}

// The fall's variants from 5 on are not falls an air guard may interrupt.
constexpr int32_t AIR_GUARD_VARIANT_LIMIT = 5;

}  // namespace

void shi_CheckMove(Fighter* fighter, TransitionResult* result) { CheckStandingMove(fighter, result); }

void shi_CheckJump(Fighter* f, TransitionResult* result) {
    if (Held(f, INPUT_UP) && OnGround(f)) {
        SetTransitionResult(result, JumpByDirection(f, STATE_JUMP_UP, STATE_JUMP_FORWARD, STATE_JUMP_BACK), 0,
                            CHECK_SAVE_TURN);
        return;
    }
    if (!InAir(f)) return;
    const bool high = f->pos_y < AIR_JUMP_CEILING_Y;
    // The dash command toward the way shi faces dashes on; away from it, back.
    const bool facing_opponent = f->facing == f->opponent_side;
    if (CommandReady(f, CMD_DASH) && high) {
        AirDash(f, result, CMD_DASH, facing_opponent ? STATE_AIR_DASH : STATE_AIR_BACK_DASH);
    } else if (CommandReady(f, CMD_BACK_DASH) && high) {
        AirDash(f, result, CMD_BACK_DASH, facing_opponent ? STATE_AIR_BACK_DASH : STATE_AIR_DASH);
    } else if (Pressed(f, INPUT_UP) && CanAirMove(f, 1, 0, 0, 0) && high) {
        const int32_t jump = JumpByDirection(f, STATE_AIR_JUMP_UP, STATE_AIR_JUMP_FORWARD, STATE_AIR_JUMP_BACK);
        SetTransitionResult(result, jump, 0, CHECK_TURN);
    } else if (Held(f, INPUT_BACK) && IsUnderThreat(f)) {
        // Through pending state B, which keeps the fall's variant.
        if (InState(f, STATE_FALL, STATE_AIR_DASH_FALL) && CanAirMove(f, 0, 0, 1, 0) &&
            f->state.variant < AIR_GUARD_VARIANT_LIMIT) {
            SetTransitionResult(result, 0, STATE_AIR_GUARD, CHECK_VALID);
        }
    } else if (f->state.current == STATE_AIR_GUARD) {
        const int32_t fall = f->motion.mode == MOTION_DASH_FALL ? STATE_AIR_DASH_FALL : STATE_FALL;
        SetTransitionResult(result, 0, fall, CHECK_VALID);
    }
}

void shi_CheckC(Fighter* f, TransitionResult* result) {
    if (!Pressed(f, INPUT_C)) return;
    if (InAir(f)) {
        if (!AirAttackAllowed(f) || RefusedByObjects(f, SHOTS_IN_AIR)) return;
        const bool grab = (Held(f, INPUT_FORWARD) || Held(f, INPUT_BACK)) && !Held(f, INPUT_UP) && !Held(f, INPUT_DOWN);
        SetTransitionResult(result, 0, grab ? STATE_AIR_THROW_ATTEMPT : STATE_AIR_C, CHECK_VALID);
        return;
    }
    // On the ground, or a posture not declared yet.
    if (Held(f, INPUT_DOWN) || RefusedByObjects(f, SHOTS_ON_GROUND)) return;
    // Out of the dash stop a direction still held gives the plain C.
    const bool grab =
        (Held(f, INPUT_FORWARD) || Held(f, INPUT_BACK)) && !Held(f, INPUT_UP) && f->state.current != STATE_DASH_STOP;
    SetTransitionResult(result, grab ? STATE_THROW_ATTEMPT : STATE_STAND_C, 0, CHECK_SAVE_TURN);
}

void shi_CheckCommandNormal1(Fighter* f, TransitionResult* result) {
    if (Pressed(f, INPUT_B) && Held(f, INPUT_FORWARD) && Held(f, INPUT_DOWN) && AirAttackAllowed(f) &&
        !RefusedByObjects(f, SHOTS_IN_AIR)) {
        SetTransitionResult(result, 0, STATE_COMMAND_NORMAL_1, CHECK_STOP);
    }
}

void shi_CheckCommandNormal2(Fighter* f, TransitionResult* result) {
    if (Pressed(f, INPUT_C) && Held(f, INPUT_FORWARD) && !Held(f, INPUT_UP) && !Held(f, INPUT_DOWN) &&
        AirAttackAllowed(f)) {
        SetTransitionResult(result, 0, STATE_COMMAND_NORMAL_2, CHECK_VALID);
    }
}

void shi_CheckPowerUp(Fighter* f, TransitionResult* result) {
    // The power is paid by the power-up state itself.
    CheckPowerUpCommand(f, result, POWER_UP_COMMAND, SHI_POWER_UP_COST);
}

// No test of the current state: a ready command restarts the special shi is in.
void shi_CheckSpecial(Fighter* f, TransitionResult* result) {
    if (OnGround(f)) TryObjectRules(f, result, GROUND_SPECIALS, M);
    else if (AirSpecialAllowed(f)) TryObjectRules(f, result, AIR_SPECIALS, S);
}

// The EX states spend the power themselves.
void shi_CheckExSpecial(Fighter* f, TransitionResult* result) {
    if (f->power < EX_COST) return;
    if (OnGround(f)) TryObjectRules(f, result, GROUND_EX_SPECIALS, M);
    else if (AirSpecialAllowed(f)) TryObjectRules(f, result, AIR_EX_SPECIALS, S);
}

void shi_CheckSuper(Fighter* f, TransitionResult* result) {
    if (OnGround(f) && f->power >= SUPER_COST && f->state.current != SHI_SUPER && CommandReady(f, CMD_SUPER) &&
        !RefusedByObjects(f, SUPER_ZONE)) {
        SetTransitionResult(result, SHI_SUPER, 0, CHECK_SAVE_TURN);
        ResetCommandGroup(f, CMD_SUPER);
    }
}
