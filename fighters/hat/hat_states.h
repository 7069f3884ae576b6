#pragma once
// hat's own state functions, each taking the fighter and its state record;
// hat_RunState reaches them by state id.

#include "engine/battle.h"
#include "fighters/kit/fighter_kit.h"

// Basic moves
void hat_RunIntro(Fighter* fighter, StateRecord* state);        // 1
void hat_RunStand(Fighter* fighter, StateRecord* state);        // 2
void hat_RunTurn(Fighter* fighter, StateRecord* state);         // 3
void hat_RunWalkForward(Fighter* fighter, StateRecord* state);  // 4
void hat_RunWalkBack(Fighter* fighter, StateRecord* state);     // 5
void hat_RunCrouchDown(Fighter* fighter, StateRecord* state);   // 6
void hat_RunCrouch(Fighter* fighter, StateRecord* state);       // 7
void hat_RunStandUp(Fighter* fighter, StateRecord* state);      // 8
void hat_RunCrouchTurn(Fighter* fighter, StateRecord* state);   // 9
void hat_RunJump(Fighter* fighter, StateRecord* state);         // 10, 11, 12
void hat_RunAirJump(Fighter* fighter, StateRecord* state);      // 13..17
void hat_RunSuperJump(Fighter* fighter, StateRecord* state);    // 18, 19, 20
void hat_RunFall(Fighter* fighter, StateRecord* state);         // 21, and the glide after an air dash
void hat_RunLand(Fighter* fighter, StateRecord* state);         // 22
void hat_RunDash(Fighter* fighter, StateRecord* state);         // 23
void hat_RunDashStop(Fighter* fighter, StateRecord* state);     // 24
void hat_RunBackDash(Fighter* fighter, StateRecord* state);     // 25
void hat_RunAirDash(Fighter* fighter, StateRecord* state);      // 26, 27
void hat_RunAirDashFall(Fighter* fighter, StateRecord* state);  // 28
void hat_RunWin(Fighter* fighter, StateRecord* state);          // 136

// Normal moves
void hat_RunStandA(Fighter* fighter, StateRecord* state);          // 80
void hat_RunStandB(Fighter* fighter, StateRecord* state);          // 81
void hat_RunStandC(Fighter* fighter, StateRecord* state);          // 82, and the throw attempt 83
void hat_RunCrouchA(Fighter* fighter, StateRecord* state);         // 84
void hat_RunCrouchB(Fighter* fighter, StateRecord* state);         // 85
void hat_RunCrouchC(Fighter* fighter, StateRecord* state);         // 86
void hat_RunAirA(Fighter* fighter, StateRecord* state);            // 87
void hat_RunAirB(Fighter* fighter, StateRecord* state);            // 88
void hat_RunAirC(Fighter* fighter, StateRecord* state);            // 89, and the air throw attempt 90
void hat_RunDashA(Fighter* fighter, StateRecord* state);           // 91
void hat_RunDashB(Fighter* fighter, StateRecord* state);           // 92
void hat_RunDashC(Fighter* fighter, StateRecord* state);           // 93
void hat_RunCommandNormal1(Fighter* fighter, StateRecord* state);  // 94 air B, B again
void hat_RunCommandNormal2(Fighter* fighter, StateRecord* state);  // 95 air down-forward + C
void hat_RunCommandNormal3(Fighter* fighter, StateRecord* state);  // 96, empty

// Throws
void hat_RunThrow(Fighter* fighter, StateRecord* state);     // 98
void hat_RunAirThrow(Fighter* fighter, StateRecord* state);  // 99

// D-button moves
void hat_RunHeal(Fighter* fighter, StateRecord* state);     // 100
void hat_RunHealEnd(Fighter* fighter, StateRecord* state);  // 101
void hat_RunPowerUp(Fighter* fighter, StateRecord* state);  // 102

// Specials and super
void hat_RunRushWeak(Fighter* fighter, StateRecord* state);       // 103
void hat_RunRushStrong(Fighter* fighter, StateRecord* state);     // 104
void hat_RunRushEx(Fighter* fighter, StateRecord* state);         // 105
void hat_RunGrabWeak(Fighter* fighter, StateRecord* state);       // 106
void hat_RunGrabStrong(Fighter* fighter, StateRecord* state);     // 107
void hat_RunGrabEx(Fighter* fighter, StateRecord* state);         // 108
void hat_RunBreakerWeak(Fighter* fighter, StateRecord* state);    // 109
void hat_RunBreakerStrong(Fighter* fighter, StateRecord* state);  // 110
void hat_RunBreakerEx(Fighter* fighter, StateRecord* state);      // 111
void hat_RunBurstA(Fighter* fighter, StateRecord* state);         // 112
void hat_RunBurstB(Fighter* fighter, StateRecord* state);         // 113
void hat_RunBurstC(Fighter* fighter, StateRecord* state);         // 114
void hat_RunAirBurstA(Fighter* fighter, StateRecord* state);      // 115
void hat_RunAirBurstB(Fighter* fighter, StateRecord* state);      // 116
void hat_RunAirBurstC(Fighter* fighter, StateRecord* state);      // 117
void hat_RunAirGrabWeak(Fighter* fighter, StateRecord* state);    // 118
void hat_RunAirGrabStrong(Fighter* fighter, StateRecord* state);  // 119
void hat_RunAirGrabEx(Fighter* fighter, StateRecord* state);      // 120
void hat_RunSuper(Fighter* fighter, StateRecord* state);          // 130

// What hat's specials share.

// Draw layers: specials in front of the opponent, EX moves and the super further still.
constexpr uint8_t HAT_LAYER_SPECIAL = 6;
constexpr uint8_t HAT_LAYER_EX = 7;
constexpr uint8_t HAT_LAYER_SUPER = 8;

// Under the timed power-up a special heals hat by half of each clean hit's
// damage. The move looks at the mode it was entered in, so a power-up that
// starts during the move does not count, and at the attack's last result,
// so a guarded or missed strike gives nothing. Run on the frame after the
// strike's last chance to land, before anything redefines the attack.
void hat_HealOnCleanHit(Fighter* fighter, const StateRecord* state);

// Every special switches the after-image trail off as it ends.
void hat_EndSpecial(Fighter* fighter);

// The flash of hat's EX moves: 1000 power, screen effect 3, a 60-frame
// freeze, effect 218 over hat's head.
constexpr FlashCue HAT_EX_FLASH = {
    .cost = 1000, .screen_effect = 3, .freeze = 60, .effect = 218, .dy = -960, .sound = 61, .popup = 6};

// A hit of a throw on a held opponent: an auto hit of strength 6 that lands
// through invulnerability with the shortest hit stop.
constexpr AttackRow hat_HeldHit(uint32_t flags, int32_t attack_class, uint16_t damage, int32_t spark) {
    return {.flags = flags,
            .attack_class = attack_class,
            .damage = damage,
            .strength = 6,
            .spark = spark,
            .freeze_kind = FREEZE_MINIMAL};
}

// The reach of a grab: no damage, strength 6; its clean hit runs the connect
// routine `connect`.
constexpr AttackRow hat_GrabReach(uint32_t flags, int32_t attack_class, int32_t connect, uint16_t power) {
    return {.flags = flags,
            .attack_class = attack_class,
            .damage = 0,
            .strength = 6,
            .spark = 21,
            .power = power,
            .connect = connect};
}

// An air special that touches down before its end stands out the rest of its
// steps on the landing picture, its strike gone.
constexpr MoveRow hat_TouchdownMove(StepTable steps) {
    for (int i = 0; i < steps.count; ++i) steps.rows[i] = {steps.rows[i].frames, 29, 37};
    return DMove(steps, CLEAR_ATTACK_EVERY_FRAME, WINDOWS_NONE);
}
// One such frame: dust and the landing sound on the first, once.
void hat_RunTouchedDown(Fighter* fighter, StateRecord* state, const MoveRow* touchdown);

// The first frame of a leap: only one air special stays allowed, the
// after-image trail starts, a reversal says so.
void hat_StartLeap(Fighter* fighter, int32_t after_image_mode);
