// tad's own action checks. Each tries its rules in order; the first that holds
// fills the transition result, and a check that fills nothing lets the scan go
// on to the next lower open kind. While an aimed rush flies, its button
// steers it instead of starting anything, a limited number of times; a
// summon may not be called again while its latch is set, and a move is
// refused while its object is out.

#include "engine/gauges.h"
#include "engine/transitions.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/tad/tad.h"
#include "shell/input.h"

namespace {

constexpr uint16_t EX_COST = 1000;
constexpr uint16_t SUPER_COST = 3000;

constexpr int32_t M = CHECK_SAVE_TURN;
constexpr int32_t S = CHECK_STOP_TURN;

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
    {30, TAD_CHARGE_WEAK,          M, {0, 0}},                                                            //  1
    {31, TAD_CHARGE_STRONG,        M, {0, 0}},                                                            //  2
    {32, TAD_CHARGE_STRONG,        M, {0, 0}},                                                            //  3
    {24, TAD_SUMMON_WEAK,          M, {0, 0}, TAD_OBJ_SUMMON_WEAK, 0, 0, WEAK_LATCH},                     //  4
    {25, TAD_SUMMON_STRONG,        M, {0, 0}, TAD_OBJ_SUMMON_STRONG, 0, 0, STRONG_LATCH},                 //  5
    {26, TAD_SUMMON_STRONG,        M, {0, 0}, TAD_OBJ_SUMMON_STRONG, 0, 0, STRONG_LATCH},                 //  6
    {16, TAD_AIMED_WEAK,           M, {0, 0}},                                                            //  7
    {17, TAD_AIMED_STRONG,         M, {0, 0}},                                                            //  8
    {18, TAD_AIMED_STRONG,         M, {0, 0}},                                                            //  9
    {27, TAD_RISING_SHOT_WEAK,     M, {0, 0}, TAD_OBJ_RISING_SHOT_WEAK},                                  // 10
    {28, TAD_RISING_SHOT_STRONG,   M, {0, 0}, TAD_OBJ_RISING_SHOT_STRONG},                                // 11
    {29, TAD_RISING_SHOT_STRONG,   M, {0, 0}, TAD_OBJ_RISING_SHOT_STRONG},                                // 12
    {20, TAD_SHOT_WEAK,            M, {0, 0}, TAD_OBJ_SHOT_WEAK},                                         // 13
    {21, TAD_SHOT_STRONG,          M, {0, 0}, TAD_OBJ_SHOT_STRONG_FIRST, 0, TAD_OBJ_SHOT_STRONG_LAST},    // 14
    {22, TAD_SHOT_STRONG,          M, {0, 0}, TAD_OBJ_SHOT_STRONG_FIRST, 0, TAD_OBJ_SHOT_STRONG_LAST},    // 15
};
constexpr CommandRule AIR_SPECIALS[] = {
    {16, TAD_AIR_AIMED_WEAK,   S, {0, 0}},                                                                // 1
    {17, TAD_AIR_AIMED_STRONG, S, {0, 0}},                                                                // 2
    {18, TAD_AIR_AIMED_STRONG, S, {0, 0}},                                                                // 3
    {20, TAD_AIR_SHOT_WEAK,    S, {0, 0}, TAD_OBJ_SHOT_WEAK},                                             // 4
    {21, TAD_AIR_SHOT_STRONG,  S, {0, 0}, TAD_OBJ_SHOT_STRONG_FIRST, 0, TAD_OBJ_SHOT_STRONG_LAST},        // 5
    {22, TAD_AIR_SHOT_STRONG,  S, {0, 0}, TAD_OBJ_SHOT_STRONG_FIRST, 0, TAD_OBJ_SHOT_STRONG_LAST},        // 6
};
// The EX states spend the power themselves; the check only asks for it.
constexpr CommandRule GROUND_EX_SPECIALS[] = {
    {32, TAD_CHARGE_EX,      M, {TAD_CHARGE_EX, 0}},                                                                    // 1
    {26, TAD_SUMMON_EX,      M, {TAD_SUMMON_EX, 0}, TAD_OBJ_SUMMON_EX, 0, 0, EX_LATCH},                                 // 2
    {18, TAD_AIMED_EX,       M, {TAD_AIMED_EX, 0}},                                                                     // 3
    {29, TAD_RISING_SHOT_EX, M, {TAD_RISING_SHOT_EX, 0}, TAD_OBJ_EX_RISING_SHOT_FIRST, 0, TAD_OBJ_EX_RISING_SHOT_LAST},  // 4
    {22, TAD_SHOT_EX,        M, {TAD_SHOT_EX, 0}, TAD_OBJ_EX_SHOT_FIRST, 0, TAD_OBJ_EX_SHOT_LAST},                     // 5
};
constexpr CommandRule AIR_EX_SPECIALS[] = {
    {18, TAD_AIR_AIMED_EX, S, {0, 0}},                                                                      // 1
    {22, TAD_AIR_SHOT_EX,  S, {TAD_AIR_SHOT_EX, 0}, TAD_OBJ_EX_SHOT_FIRST, 0, TAD_OBJ_EX_SHOT_LAST},       // 2
};
// clang-format on

bool InAny(int32_t current, int32_t a, int32_t b) { return current == a || current == b; }

bool AirSpecialAllowed(Fighter* f) {
    return f->airborne == 1 && f->pos_y < AIR_ATTACK_CEILING_Y && CanAirMove(f, 0, 0, 0, 1);
}

// A flying rush steered by its button: a press while re-aims are left
// (knockback_dir) and none is queued (the queued aim in locals[0] is still the
// one it flies, `variant`) queues the stick's aim, or `neutral_aim` for a stick
// with none, and uses up a re-aim. No transition: the rush flies on.
void ReaimCountedRush(Fighter* f, int32_t button, int32_t neutral_aim) {
    StateRecord* s = &f->state;
    if (!Pressed(f, button) || s->knockback_dir <= 0 || s->variant != s->locals[RUSH_AIM_LOCAL]) return;
    int32_t aim = neutral_aim;
    AimOfStick(f, &aim);  // leaves neutral_aim for a stick with no aim
    s->knockback_dir -= 1;
    s->locals[RUSH_AIM_LOCAL] = aim;
}

}  // namespace

void tad_CheckGroundMove(Fighter* f, TransitionResult* result) { CheckAbsorbMoveWithBackDashAgain(f, result); }

void tad_CheckJump(Fighter* f, TransitionResult* result) { CheckAbsorbJumpWithAirDashes(f, result); }

void tad_CheckCommandNormal1(Fighter* f, TransitionResult* result) { CheckDownForwardCNormal(f, result); }

void tad_CheckCommandNormal2(Fighter* f, TransitionResult* result) { CheckDiveNormal(f, result); }

void tad_CheckSpecial(Fighter* f, TransitionResult* result) {
    const int32_t current = f->state.current;
    if (InAny(current, TAD_AIMED_WEAK, TAD_AIR_AIMED_WEAK)) {
        ReaimCountedRush(f, INPUT_A, AIM_FORWARD);
    } else if (InAny(current, TAD_AIMED_STRONG, TAD_AIR_AIMED_STRONG)) {
        ReaimCountedRush(f, INPUT_B, AIM_UP_FORWARD);
    } else if (f->airborne == 0) {
        TryCommandRules(f, result, GROUND_SPECIALS);
    } else if (AirSpecialAllowed(f)) {
        TryCommandRules(f, result, AIR_SPECIALS);
    }
}

void tad_CheckExSpecial(Fighter* f, TransitionResult* result) {
    if (InAny(f->state.current, TAD_AIMED_EX, TAD_AIR_AIMED_EX)) {
        ReaimCountedRush(f, INPUT_C, AIM_FORWARD);
        return;
    }
    if (f->power < EX_COST) return;
    if (f->airborne == 0) TryCommandRules(f, result, GROUND_EX_SPECIALS);
    else if (AirSpecialAllowed(f)) TryCommandRules(f, result, AIR_EX_SPECIALS);
}

void tad_CheckSuper(Fighter* f, TransitionResult* result) {
    CheckRouletteSuper(f, result, TAD_OBJ_ROULETTE, TAD_ROULETTE_SPINNING, SUPER_COST);
}
