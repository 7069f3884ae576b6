#pragma once
// Attack, throw, defence and power-up declarations made by state functions.

#include <cstdint>

#include "engine/battle.h"

void SetAttack(Fighter* fighter, uint32_t flags, int32_t attack_class, uint16_t damage, uint8_t strength,
               int32_t spark_kind);
// 255 / 0xffff / 0 keep the stored value.
void ModifyAttack(Fighter* fighter, uint8_t hits_left, uint16_t chip_damage, uint8_t combo_percent, int32_t freeze_kind,
                  int32_t spark_variant);
// 0xffff keeps the stored value.
void SetAttackGuardGauge(Fighter* fighter, uint16_t guard_damage, uint16_t crush_scale, uint16_t guard_regen_delay,
                         uint16_t guard_regen_rate);
// Stand, crouch and air cases at once.
void SetHitReactions(Fighter* fighter, int32_t type, uint8_t stun, int8_t knockback, int8_t launch, int32_t recovery);
void SetStandHitReaction(Fighter* fighter, int32_t type, uint8_t stun, int8_t knockback, int8_t launch,
                         int32_t recovery);
void SetCrouchHitReaction(Fighter* fighter, int32_t type, uint8_t stun, int8_t knockback, int8_t launch,
                          int32_t recovery);
void SetAirHitReaction(Fighter* fighter, int32_t type, uint8_t stun, int8_t knockback, int8_t launch, int32_t recovery);
void SetDownHitReaction(Fighter* fighter, int32_t type, uint8_t stun, int8_t knockback, int8_t launch,
                        int32_t recovery);
void SetCounterHitReaction(Fighter* fighter, int32_t type, uint8_t stun, int8_t knockback, int8_t launch,
                           int32_t recovery);
void SetRepeatHitReaction(Fighter* fighter, uint8_t limit, int32_t type, uint8_t stun, int8_t knockback, int8_t launch,
                          int32_t recovery);
void SetHitConnect(Fighter* fighter, int32_t reaction);
void SetAttackActive(Fighter* fighter, uint8_t value);
void ClearAttack(Fighter* fighter);
void SetAttackMarker(Fighter* fighter);  // a move without a strike of its own (flags 11)
void SetThrow(Fighter* fighter, uint8_t priority, int16_t x, int16_t y, int16_t reach_x, int16_t reach_y,
              int32_t reaction);
void SetDefenceState(Fighter* fighter, uint16_t strike_invuln, uint16_t ground_throw_invuln, uint16_t air_throw_invuln,
                     int16_t counter_window, uint32_t guard_flags);
void SetDefenceAllowed(Fighter* fighter, uint8_t value);
void StartPowerUp(Fighter* fighter, int32_t mode, uint16_t phase1_frames, uint16_t phase2_frames);
void UpdatePowerUp(BattleWorld* world);

// The same setters on a bare AttackData, shared by fighters and objects (one
// layout for both). Objects differ only in the freeze kind they pass.
void SetAttackRecord(AttackData* attack, uint32_t flags, int32_t attack_class, uint16_t damage, uint8_t strength,
                     int32_t spark_kind, int32_t freeze_kind);
void ModifyAttackRecord(AttackData* attack, uint8_t hits_left, uint16_t chip_damage, uint8_t combo_percent,
                        int32_t freeze_kind, int32_t spark_variant);
void SetAttackRecordGuardGauge(AttackData* attack, uint16_t guard_damage, uint16_t crush_scale,
                               uint16_t guard_regen_delay, uint16_t guard_regen_rate);
// Writes a case's reaction and leaves its damage; with zero_type_keeps a type of 0 keeps the stored type.
void SetCaseReaction(HitCase* hit_case, int32_t type, uint8_t stun, int8_t knockback, int8_t launch, int32_t recovery,
                     bool zero_type_keeps);
void SetAttackRecordHitReactions(AttackData* attack, int32_t type, uint8_t stun, int8_t knockback, int8_t launch,
                                 int32_t recovery);
void SetAttackRecordRepeatReaction(AttackData* attack, uint8_t limit, int32_t type, uint8_t stun, int8_t knockback,
                                   int8_t launch, int32_t recovery);
// ClearAttack's values with the given flags; active and the on-hit action flags are left alone.
void ClearAttackRecord(AttackData* attack, uint32_t flags);

// The attack a state change leaves: ClearAttack's values with active 0, flags 255
// (undeclared) and every on-hit action flag 255.
void ResetAttackOnStateEntry(AttackData* attack);
