#pragma once
// Action windows and the transition pass.

#include <cstdint>

#include "engine/battle.h"

void SetTransitionResult(TransitionResult* result, int32_t state_a, int32_t state_b, int32_t flags);
void RunTransitions(Fighter* fighter);
void UpdateMashLevel(Fighter* fighter);

// Window declarations: 1 opens a kind for the next pass, 0 leaves it closed.
void OpenBasicActionWindows(Fighter* fighter, uint8_t move, uint8_t jump, uint8_t d, uint8_t power_up, uint8_t system);
// Kinds 2..14 in order.
void OpenAttackActionWindows(Fighter* fighter, uint8_t a, uint8_t b, uint8_t c, uint8_t crouch_a, uint8_t crouch_b,
                             uint8_t crouch_c, uint8_t command_normal_1, uint8_t command_normal_2,
                             uint8_t command_normal_3, uint8_t air_command_normal, uint8_t dash_a, uint8_t dash_b,
                             uint8_t dash_c);
// Kinds 17..21 in order.
void OpenSpecialActionWindows(Fighter* fighter, uint8_t special, uint8_t ex_special, uint8_t super,
                              uint8_t power_cancel, uint8_t half_power_cancel);
void OpenPowerCancelWindows(Fighter* fighter, uint8_t power_cancel, uint8_t half_power_cancel);
void OpenGuardCancelWindow(Fighter* fighter, uint8_t frames);
void CloseActionWindows(ActionWindows windows);  // takes the array, not the fighter
// Kinds 0..22 in order; kind 23 is set to 0.
void SetHitActionFlags(Fighter* fighter, uint8_t k0, uint8_t k1, uint8_t k2, uint8_t k3, uint8_t k4, uint8_t k5,
                       uint8_t k6, uint8_t k7, uint8_t k8, uint8_t k9, uint8_t k10, uint8_t k11, uint8_t k12,
                       uint8_t k13, uint8_t k14, uint8_t k15, uint8_t k16, uint8_t k17, uint8_t k18, uint8_t k19,
                       uint8_t k20, uint8_t k21, uint8_t k22);
void OpenHitActionWindows(Fighter* fighter);  // on the attacker when its attack lands or clashes

void CountDownActionWindows(BattleWorld* world);
void ExpireActionWindows(BattleWorld* world);
