/*
 * Declares esc's state runners and action checks, the ids of its special states and objects, and
 * the step table builder its row builders share. esc_RunState switches on a record's current id
 * and calls the runner declared here; esc_CheckAction does the same with action kinds and the
 * checks. The special states take ids 103..120 in threes (weak, strong, EX), with the supers at
 * 130 and 131. EscSteps fills a StepTable row by row from frame and sprite arrays of the same
 * length, giving each step its own counted box frame or one shared box.
 */
#pragma once
// esc's own state functions, each taking the fighter and its state record;
// esc_RunState reaches them by state id. Also esc's special states and
// object kinds by name.

#include "engine/battle.h"
#include "fighters/kit/fighter_kit.h"

// Specials and supers.
enum EscState : int32_t {
    // Each move takes three consecutive ids, weak, strong then EX, and each id has its own case in
    // esc_RunState.
    ESC_COMMAND_THROW_WEAK = 103,
    ESC_COMMAND_THROW_STRONG = 104,
    ESC_COMMAND_THROW_EX = 105,
    ESC_PROJECTILE_WEAK = 106,
    ESC_PROJECTILE_STRONG = 107,
    ESC_PROJECTILE_EX = 108,
    ESC_LAUNCHER_WEAK = 109,
    ESC_LAUNCHER_STRONG = 110,
    ESC_LAUNCHER_EX = 111,
    ESC_AIR_LAUNCHER_WEAK = 112,
    ESC_AIR_LAUNCHER_STRONG = 113,
    ESC_AIR_LAUNCHER_EX = 114,
    // Ground counters 115..117 and air counters 118..120 each share one runner, told apart by an
    // index of 0, 1 or 2.
    ESC_COUNTER_WEAK = 115,
    ESC_COUNTER_STRONG = 116,
    ESC_COUNTER_EX = 117,
    ESC_AIR_COUNTER_WEAK = 118,
    ESC_AIR_COUNTER_STRONG = 119,
    ESC_AIR_COUNTER_EX = 120,
    // The supers come after 121..129, ids that have no script.
    ESC_SUPER = 130,      // STATE_SUPER_1
    ESC_AIR_SUPER = 131,  // STATE_SUPER_2
};

// Objects.
enum EscObject : int32_t {
    // Object kinds, numbered apart from the state ids.
    ESC_OBJ_SHOT_WEAK = 237,    // thrown by 106
    ESC_OBJ_SHOT_STRONG = 238,  // by 107
    ESC_OBJ_SHOT_EX = 239,      // by 108, steering to the opponent's height
    ESC_OBJ_BURST = 240,        // the supers' burst
};

// The power-up mode that quickens esc's moves.
constexpr int32_t ESC_QUICK_MODE = POWER_UP_COST_3000;

// Basic moves
void esc_RunIntro(Fighter* fighter, StateRecord* state);        // 1
// The number after each declaration is the state id that esc_RunState dispatches to it.
void esc_RunStand(Fighter* fighter, StateRecord* state);        // 2
void esc_RunTurn(Fighter* fighter, StateRecord* state);         // 3
void esc_RunWalkForward(Fighter* fighter, StateRecord* state);  // 4
void esc_RunWalkBack(Fighter* fighter, StateRecord* state);     // 5
void esc_RunCrouchDown(Fighter* fighter, StateRecord* state);   // 6
void esc_RunCrouch(Fighter* fighter, StateRecord* state);       // 7
void esc_RunStandUp(Fighter* fighter, StateRecord* state);      // 8
void esc_RunCrouchTurn(Fighter* fighter, StateRecord* state);   // 9
// A runner listed with several ids serves all of them, each dispatched with its own record.
void esc_RunJump(Fighter* fighter, StateRecord* state);         // 10, 11, 12
void esc_RunAirJump(Fighter* fighter, StateRecord* state);      // 13..17
void esc_RunSuperJump(Fighter* fighter, StateRecord* state);    // 18, 19, 20
void esc_RunFall(Fighter* fighter, StateRecord* state);         // 21
void esc_RunLand(Fighter* fighter, StateRecord* state);         // 22
void esc_RunDash(Fighter* fighter, StateRecord* state);         // 23
void esc_RunDashStop(Fighter* fighter, StateRecord* state);     // 24
void esc_RunBackDash(Fighter* fighter, StateRecord* state);     // 25
void esc_RunAirDash(Fighter* fighter, StateRecord* state);      // 26, 27
void esc_RunWin(Fighter* fighter, StateRecord* state);          // 136

// Normal moves and throws
void esc_RunStandA(Fighter* fighter, StateRecord* state);       // 80
void esc_RunStandB(Fighter* fighter, StateRecord* state);       // 81
// 83 and 90, the throw attempts, share the runner of the normal they come from.
void esc_RunStandC(Fighter* fighter, StateRecord* state);       // 82, and the throw attempt 83
void esc_RunCrouchA(Fighter* fighter, StateRecord* state);      // 84
void esc_RunCrouchB(Fighter* fighter, StateRecord* state);      // 85
void esc_RunCrouchC(Fighter* fighter, StateRecord* state);      // 86
void esc_RunAirA(Fighter* fighter, StateRecord* state);         // 87
void esc_RunAirB(Fighter* fighter, StateRecord* state);         // 88
void esc_RunAirC(Fighter* fighter, StateRecord* state);         // 89, and the air throw attempt 90
void esc_RunDashA(Fighter* fighter, StateRecord* state);        // 91
void esc_RunDashB(Fighter* fighter, StateRecord* state);        // 92
void esc_RunDashC(Fighter* fighter, StateRecord* state);        // 93
void esc_RunForwardA(Fighter* fighter, StateRecord* state);     // 94
void esc_RunForwardB(Fighter* fighter, StateRecord* state);     // 95
void esc_RunAirForwardB(Fighter* fighter, StateRecord* state);  // 96
void esc_RunThrow(Fighter* fighter, StateRecord* state);        // 98
void esc_RunAirThrow(Fighter* fighter, StateRecord* state);     // 99

// D-button moves
void esc_RunHeal(Fighter* fighter, StateRecord* state);     // 100
// These run on the fighter kit's heal and power-up rows, and the quicker heal row is picked by
// ESC_QUICK_MODE.
void esc_RunHealEnd(Fighter* fighter, StateRecord* state);  // 101
void esc_RunPowerUp(Fighter* fighter, StateRecord* state);  // 102

// Command throws, projectiles, launchers, counters and supers
void esc_RunCommandThrowWeak(Fighter* fighter, StateRecord* state);    // 103
void esc_RunCommandThrowStrong(Fighter* fighter, StateRecord* state);  // 104
void esc_RunCommandThrowEx(Fighter* fighter, StateRecord* state);      // 105
void esc_RunProjectileWeak(Fighter* fighter, StateRecord* state);      // 106
void esc_RunProjectileStrong(Fighter* fighter, StateRecord* state);    // 107
void esc_RunProjectileEx(Fighter* fighter, StateRecord* state);        // 108
void esc_RunLauncherWeak(Fighter* fighter, StateRecord* state);        // 109
void esc_RunLauncherStrong(Fighter* fighter, StateRecord* state);      // 110
void esc_RunLauncherEx(Fighter* fighter, StateRecord* state);          // 111
void esc_RunAirLauncherWeak(Fighter* fighter, StateRecord* state);     // 112
void esc_RunAirLauncherStrong(Fighter* fighter, StateRecord* state);   // 113
void esc_RunAirLauncherEx(Fighter* fighter, StateRecord* state);       // 114
void esc_RunCounterWeak(Fighter* fighter, StateRecord* state);         // 115
void esc_RunCounterStrong(Fighter* fighter, StateRecord* state);       // 116
void esc_RunCounterEx(Fighter* fighter, StateRecord* state);           // 117
void esc_RunAirCounterWeak(Fighter* fighter, StateRecord* state);      // 118
void esc_RunAirCounterStrong(Fighter* fighter, StateRecord* state);    // 119
void esc_RunAirCounterEx(Fighter* fighter, StateRecord* state);        // 120
void esc_RunSuper(Fighter* fighter, StateRecord* state);               // 130
void esc_RunAirSuper(Fighter* fighter, StateRecord* state);            // 131

// Action checks
void esc_CheckGroundMove(Fighter* fighter, TransitionResult* result);   // kind 0
// The number after each check is the action kind that esc_CheckAction sends to it; kinds not
// listed go to the shared checks.
void esc_CheckJump(Fighter* fighter, TransitionResult* result);         // kind 1
void esc_CheckForwardA(Fighter* fighter, TransitionResult* result);     // kind 8
void esc_CheckForwardB(Fighter* fighter, TransitionResult* result);     // kind 9
void esc_CheckAirForwardB(Fighter* fighter, TransitionResult* result);  // kind 10
void esc_CheckPowerUp(Fighter* fighter, TransitionResult* result);      // kind 16
void esc_CheckSpecial(Fighter* fighter, TransitionResult* result);      // kind 17
void esc_CheckExSpecial(Fighter* fighter, TransitionResult* result);    // kind 18
void esc_CheckSuper(Fighter* fighter, TransitionResult* result);        // kind 19

// A step table built inside a row builder of esc's own: the frames, the
// sprites, and the box frames counting up from first_box (or the one box
// frame `box` on every step when first_box is negative).
template <size_t N>
constexpr StepTable EscSteps(uint8_t layer, const uint16_t (&frames)[N], const int16_t (&sprites)[N], int16_t first_box,
                             int16_t box = 0) {
    // Rejects at compile time a table with no steps, or with more steps than a StepTable holds.
    static_assert(N >= 1 && N <= MAX_MOVE_STEPS, "a step table holds 1 to MAX_MOVE_STEPS steps");
    // The table never loops and uses one layer for every step.
    StepTable table = {(uint8_t)N, NO_LOOP, layer, {}};
    for (size_t i = 0; i < N; ++i) {
        // With first_box 443, step i gets box frame 443 + i. A negative first_box gives every step
        // the box argument instead, which is 0 unless passed.
        table.rows[i] = {frames[i], sprites[i], first_box < 0 ? box : (int16_t)(first_box + i)};
    }
    return table;
}
