#pragma once
// Guard, clean hit and damage: the last steps of the hit chain (same
// arguments as the steps in fighter_hits.h).

#include <cstdint>

#include "engine/battle.h"

extern const uint8_t DefencePercentTable[FIGHTER_IDS];
extern const uint8_t AttackerGutsTable[FIGHTER_IDS][11];  // by the attacker's lost-life decile
extern const uint8_t DefenderGutsTable[FIGHTER_IDS][11];  // by the defender's lost-life decile
extern const uint8_t GuardDamageTable[FIGHTER_IDS][11];   // by the attacker's guarded_hits, 10 = 10 or more
extern const uint16_t ComboFloorTable[FIGHTER_IDS];

int32_t TryGuard(Fighter* attacker, GameObject* object, int16_t x, int16_t y, int8_t direction, AttackData* attack);
void ApplyGuard(Fighter* attacker, GameObject* object, int16_t x, int16_t y, int8_t direction, AttackData* attack,
                HitCase* hit_case, int32_t reaction);
uint8_t ApplyChipDamage(Fighter* attacker, uint16_t chip_damage, uint32_t flags);  // 1 if it knocked out
void ApplyGuardGaugeDamage(Fighter* attacker, uint16_t guard_damage);
// trade: the defender's own attack also made contact this frame. Always HIT_RESULT_HIT.
int32_t ApplyCleanHit(Fighter* attacker, GameObject* object, int16_t x, int16_t y, int8_t direction, AttackData* attack,
                      uint8_t trade);
uint8_t IsRepeatLimitReached(Fighter* attacker, GameObject* object);
uint8_t ApplyHitDamage(Fighter* attacker, uint16_t damage, uint32_t flags);  // 1 if it knocked out

void SetGuardFreeze(Fighter* attacker, uint8_t strength, int32_t freeze_kind);
void SetChipKoFreeze(Fighter* attacker, uint8_t strength, int32_t freeze_kind);
void SetHitFreeze(Fighter* attacker, uint8_t strength, int32_t freeze_kind);
void SetKoFreeze(Fighter* attacker, uint8_t strength, int32_t freeze_kind);
