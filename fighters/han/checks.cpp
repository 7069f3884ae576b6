// han's own action checks. Each tries its rules in order; the first that holds
// fills the transition result, and a check that fills nothing lets the scan go
// on to the next lower open kind. While an aimed rush flies, its button steers
// it instead of starting anything; a summon may not be called again while its
// latch is set, and a move is refused while its object is out.

#include "engine/action_checks.h"
#include "engine/commands.h"
#include "engine/gauges.h"
#include "engine/objects.h"
#include "engine/transitions.h"
#include "fighters/han/han.h"
#include "fighters/kit/fighter_kit.h"
#include "shell/input.h"

namespace {

constexpr uint16_t EX_COST = 1000;
constexpr uint16_t SUPER_COST = 3000;
// Under the free power-up no air jump is given this high up (y 3800 or less).
constexpr int16_t FREE_AIR_JUMP_TOP_Y = 3800;

// Motion commands han reads (directions toward the opponent).
constexpr int32_t CMD_DASH = 0;       // forward, neutral, forward
constexpr int32_t CMD_BACK_DASH = 5;  // back, neutral, back
constexpr int32_t CMD_SUPER = 65;     // back, down-back, down, down-forward, forward + C

constexpr int32_t M = CHECK_SAVE_TURN;
constexpr int32_t S = CHECK_STOP_TURN;
constexpr int32_t T = CHECK_TURN;
constexpr int32_t P = CHECK_STOP;
constexpr int32_t V = CHECK_VALID;

constexpr uint8_t WEAK_LATCH = FIGHTER_FLAG_SUMMON_LATCH_FIRST;
constexpr uint8_t STRONG_LATCH = FIGHTER_FLAG_SUMMON_LATCH_STRONG;
constexpr uint8_t EX_LATCH = FIGHTER_FLAG_SUMMON_LATCH_EX;

// clang-format off
// Commands, with A, B, C: 16..18 down, down-forward, forward; 20..22 down,
// down-back, back; 24..26 forward, down, then any direction with forward;
// 27..29 back, down, then any direction with back; 30..32 back charged 30
// frames, then forward.
// {command, state A, flags, {not in states}, blocking object, power, last blocking object, latch}
constexpr CommandRule GROUND_SPECIALS[] = {
    {30, HAN_CHARGE_WEAK,     M, {0, 0}},                                                            //  1
    {31, HAN_CHARGE_STRONG,   M, {0, 0}},                                                            //  2
    {32, HAN_CHARGE_STRONG,   M, {0, 0}},                                                            //  3
    {24, HAN_SUMMON_WEAK,     M, {0, 0}, HAN_OBJ_SUMMON_WEAK, 0, 0, WEAK_LATCH},                     //  4
    {25, HAN_SUMMON_STRONG,   M, {0, 0}, HAN_OBJ_SUMMON_STRONG, 0, 0, STRONG_LATCH},                 //  5
    {26, HAN_SUMMON_STRONG,   M, {0, 0}, HAN_OBJ_SUMMON_STRONG, 0, 0, STRONG_LATCH},                 //  6
    {16, HAN_AIMED_WEAK,      M, {0, 0}},                                                            //  7
    {17, HAN_AIMED_STRONG,    M, {0, 0}},                                                            //  8
    {18, HAN_AIMED_STRONG,    M, {0, 0}},                                                            //  9
    {27, HAN_ANTI_AIR_WEAK,   M, {0, 0}, HAN_OBJ_ANTI_AIR_WEAK},                                     // 10
    {28, HAN_ANTI_AIR_STRONG, M, {0, 0}, HAN_OBJ_ANTI_AIR_STRONG},                                   // 11
    {29, HAN_ANTI_AIR_STRONG, M, {0, 0}, HAN_OBJ_ANTI_AIR_STRONG},                                   // 12
    {20, HAN_SHOT_WEAK,       M, {0, 0}, HAN_OBJ_SHOT_WEAK},                                         // 13
    {21, HAN_SHOT_STRONG,     M, {0, 0}, HAN_OBJ_SHOT_STRONG_FIRST, 0, HAN_OBJ_SHOT_STRONG_LAST},    // 14
    {22, HAN_SHOT_STRONG,     M, {0, 0}, HAN_OBJ_SHOT_STRONG_FIRST, 0, HAN_OBJ_SHOT_STRONG_LAST},    // 15
};
constexpr CommandRule AIR_SPECIALS[] = {
    {16, HAN_AIR_AIMED_WEAK,   S, {0, 0}},  // 1
    {17, HAN_AIR_AIMED_STRONG, S, {0, 0}},  // 2
    {18, HAN_AIR_AIMED_STRONG, S, {0, 0}},  // 3
};
// The EX states spend the power themselves; the check only asks for it.
constexpr CommandRule GROUND_EX_SPECIALS[] = {
    {32, HAN_CHARGE_EX,   M, {HAN_CHARGE_EX, 0}},                                                           // 1
    {26, HAN_SUMMON_EX,   M, {HAN_SUMMON_EX, 0}, HAN_OBJ_SUMMON_EX, 0, 0, EX_LATCH},                       // 2
    {18, HAN_AIMED_EX,    M, {HAN_AIMED_EX, 0}},                                                            // 3
    {29, HAN_ANTI_AIR_EX, M, {HAN_ANTI_AIR_EX, 0}, HAN_OBJ_EX_ANTI_AIR_FIRST, 0, HAN_OBJ_EX_ANTI_AIR_LAST},  // 4
    {22, HAN_SHOT_EX,     M, {HAN_SHOT_EX, 0}, HAN_OBJ_EX_SHOT_FIRST, 0, HAN_OBJ_EX_SHOT_LAST},            // 5
};
constexpr CommandRule AIR_EX_SPECIALS[] = {
    {18, HAN_AIR_AIMED_EX, S, {HAN_AIR_AIMED_EX, 0}},  // 1
};
// clang-format on

bool OnGround(const Fighter* f) { return f->airborne == 0; }
bool InAir(const Fighter* f) { return f->airborne == 1; }
bool FacingOpponent(const Fighter* f) { return f->facing == f->opponent_side; }
bool High(const Fighter* f) { return f->pos_y < AIR_JUMP_CEILING_Y; }

bool AirSpecialAllowed(Fighter* f) { return InAir(f) && f->pos_y < AIR_ATTACK_CEILING_Y && CanAirMove(f, 0, 0, 0, 1); }

// Fills the result unless the current state already is the one asked for.
void RequestUnlessIn(Fighter* f, TransitionResult* result, int32_t state) {
    if (f->state.current != state) SetTransitionResult(result, state, 0, M);
}

void Fire(Fighter* f, TransitionResult* result, int32_t state, int32_t flags, int32_t command) {
    SetTransitionResult(result, state, 0, flags);
    ResetCommandGroup(f, command);
}

// Down held: the dash stops, guarding low under threat, crouching, turning crouched.
void CheckDown(Fighter* f, TransitionResult* result) {
    const int32_t current = f->state.current;
    if (current == STATE_DASH) {
        SetTransitionResult(result, STATE_DASH_STOP, 0, M);
    } else if (Held(f, INPUT_BACK) && IsUnderThreat(f)) {
        RequestUnlessIn(f, result, STATE_CROUCH_GUARD);
    } else if (current != STATE_CROUCH_DOWN && current != STATE_CROUCH && current != STATE_CROUCH_TURN) {
        SetTransitionResult(result, STATE_CROUCH_DOWN, 0, M);
    } else if (current == STATE_CROUCH && !FacingOpponent(f)) {
        SetTransitionResult(result, STATE_CROUCH_TURN, 0, M);
    }
}

// No direction held: standing, turning about, or out of a dash or crouch.
void CheckNeutral(Fighter* f, TransitionResult* result) {
    const int32_t current = f->state.current;
    if (current == STATE_STAND || current == STATE_TURN || current == STATE_STAND_UP || current == STATE_LAND) {
        if (current == STATE_STAND && !FacingOpponent(f)) SetTransitionResult(result, STATE_TURN, 0, M);
        return;
    }
    int32_t next = STATE_STAND;
    if (current == STATE_DASH) next = STATE_DASH_STOP;
    else if (current == STATE_CROUCH) next = STATE_STAND_UP;
    SetTransitionResult(result, next, 0, M);
}

bool InAny(int32_t current, int32_t a, int32_t b) { return current == a || current == b; }

}  // namespace

void han_CheckMove(Fighter* f, TransitionResult* result) {
    const int32_t current = f->state.current;
    if (RoundDecidedLongAgo()) {
        // A han that can still move takes the win pose.
        SetTransitionResult(result, STATE_WIN, 0, S);
    } else if (CommandReady(f, CMD_DASH)) {
        if (current != STATE_DASH) Fire(f, result, STATE_DASH, S, CMD_DASH);
    } else if (CommandReady(f, CMD_BACK_DASH)) {
        Fire(f, result, STATE_BACK_DASH, S, CMD_BACK_DASH);
    } else if (CheckAbsorbCommand(f, result)) {
    } else if (Held(f, INPUT_DOWN)) {
        CheckDown(f, result);
    } else if (Held(f, INPUT_FORWARD)) {
        if (current != STATE_WALK_FORWARD && current != STATE_DASH) {
            SetTransitionResult(result, STATE_WALK_FORWARD, 0, M);
        }
    } else if (Held(f, INPUT_BACK)) {
        if (current == STATE_DASH && !FacingOpponent(f)) return;
        RequestUnlessIn(f, result, IsUnderThreat(f) ? STATE_STAND_GUARD : STATE_WALK_BACK);
    } else {
        CheckNeutral(f, result);
    }
}

void han_CheckJump(Fighter* f, TransitionResult* result) {
    if (Held(f, INPUT_UP) && OnGround(f)) {
        SetTransitionResult(result, JumpByDirection(f, STATE_JUMP_UP, STATE_JUMP_FORWARD, STATE_JUMP_BACK), 0, M);
        return;
    }
    if (!InAir(f)) return;
    if (CommandReady(f, CMD_DASH) && High(f)) {
        CheckAirDashCommand(f, result, CMD_DASH, true);
    } else if (CommandReady(f, CMD_BACK_DASH) && High(f)) {
        CheckAirDashCommand(f, result, CMD_BACK_DASH, false);
    } else if (CheckAirAbsorbCommand(f, result)) {
    } else if (Pressed(f, INPUT_UP) && CanAirMove(f, 1, 0, 0, 0) && High(f)) {
        if (f->power_up_mode == POWER_UP_FREE && f->pos_y <= FREE_AIR_JUMP_TOP_Y) return;
        SetTransitionResult(result, JumpByDirection(f, STATE_AIR_JUMP_UP, STATE_AIR_JUMP_FORWARD, STATE_AIR_JUMP_BACK),
                            0, T);
    } else {
        CheckAirGuardWithDashFall(f, result);
    }
}

void han_CheckCommandNormal(Fighter* f, TransitionResult* result) {
    if (Pressed(f, INPUT_C) && OnGround(f) && Held(f, INPUT_FORWARD) && !Held(f, INPUT_UP) && Held(f, INPUT_DOWN)) {
        SetTransitionResult(result, STATE_COMMAND_NORMAL_1, 0, M);
    }
}

// The dive: down + C in the air, the stick neither forward nor back.
void han_CheckAirCommandNormal(Fighter* f, TransitionResult* result) {
    if (Pressed(f, INPUT_C) && InAir(f) && CanAirMove(f, 0, 0, 1, 0) && f->pos_y < AIR_ATTACK_CEILING_Y &&
        !Held(f, INPUT_FORWARD) && !Held(f, INPUT_BACK) && Held(f, INPUT_DOWN)) {
        SetTransitionResult(result, 0, STATE_COMMAND_NORMAL_2, P);
    }
}

void han_CheckSpecial(Fighter* f, TransitionResult* result) {
    const int32_t current = f->state.current;
    if (InAny(current, HAN_AIMED_WEAK, HAN_AIR_AIMED_WEAK)) {
        ReaimRush(f, INPUT_A);
    } else if (InAny(current, HAN_AIMED_STRONG, HAN_AIR_AIMED_STRONG)) {
        ReaimRush(f, INPUT_B);
    } else if (OnGround(f)) {
        TryCommandRules(f, result, GROUND_SPECIALS);
    } else if (AirSpecialAllowed(f)) {
        TryCommandRules(f, result, AIR_SPECIALS);
    }
}

void han_CheckExSpecial(Fighter* f, TransitionResult* result) {
    if (InAny(f->state.current, HAN_AIMED_EX, HAN_AIR_AIMED_EX)) {
        ReaimRush(f, INPUT_C);
        return;
    }
    if (f->power < EX_COST) return;
    if (OnGround(f)) TryCommandRules(f, result, GROUND_EX_SPECIALS);
    else if (AirSpecialAllowed(f)) TryCommandRules(f, result, AIR_EX_SPECIALS);
}

void han_CheckSuper(Fighter* f, TransitionResult* result) {
    if (f->state.current == STATE_SUPER_1) {
        // C stops the spinning roulette; the super itself goes on.
        if (f->state.variant == HAN_ROULETTE_SPINNING && Pressed(f, INPUT_C)) {
            f->fighter_flags[FIGHTER_FLAG_ROULETTE_STOP] = 1;
        }
        return;
    }
    if (OnGround(f) && f->power >= SUPER_COST && CommandReady(f, CMD_SUPER) && !HasObjectOfKind(f, HAN_OBJ_ROULETTE)) {
        Fire(f, result, STATE_SUPER_1, M, CMD_SUPER);
    }
}
