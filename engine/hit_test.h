#pragma once
// Fighter hit test and the defence systems of the hit chain.
//
// Every chain step takes: the attacking fighter (an object's owner), the
// object or nullptr, the contact point, the direction of the hit and the
// attack data (the fighter's or the object's). The defender is always the
// attacker's opponent.

#include <cstdint>

#include "engine/battle.h"

extern const uint8_t DefenceSystemTable[FIGHTER_IDS];  // DefenceSystem by fighter id
extern const uint8_t KnockbackModeTable[FIGHTER_IDS];  // 1: knock-back from the hit; 0: away from the opponent

void ResolveFighterHits(BattleWorld* world);
int16_t ClampHitPoint(int16_t a, int16_t b, int16_t half_extent);

// HitResult: taken (3, 4, 7, 5) or HIT_RESULT_NONE.
int32_t TryTimedGuard(Fighter* attacker, GameObject* object, int16_t x, int16_t y, int8_t direction, AttackData* attack);
int32_t TryParry(Fighter* attacker, GameObject* object, int16_t x, int16_t y, int8_t direction, AttackData* attack);
int32_t TryPushGuard(Fighter* attacker, GameObject* object, int16_t x, int16_t y, int8_t direction, AttackData* attack);
int32_t TryAbsorb(Fighter* attacker, GameObject* object, int16_t x, int16_t y, int8_t direction, AttackData* attack);

void ApplyTimedGuard(Fighter* attacker, GameObject* object, int16_t x, int16_t y, int8_t direction, AttackData* attack,
                     HitCase* hit_case, int32_t reaction);
void ApplyPushGuard(Fighter* attacker, GameObject* object, int16_t x, int16_t y, int8_t direction, AttackData* attack,
                    HitCase* hit_case, int32_t reaction);
void SetPushGuardFreeze(Fighter* attacker, uint8_t strength, int32_t freeze_kind);
void SetReactionParams(Fighter* defender, int8_t direction, HitCase* hit_case, GameObject* object);
void SetHitFlash(Fighter* defender, int32_t spark_variant);

// Row of a fighter's per-fighter tables: its fighter id, or the last row
// (an id without code) when the id read from the player slot is out of range.
int32_t FighterTableRow(const Fighter* fighter);

// The whole chain for one contact: the defender's defence-system handler,
// then TryGuard, then ApplyCleanHit (with `trade`). Returns the final
// HitResult, HIT_RESULT_NONE when nothing took the contact.
int32_t RunHitChain(Fighter* attacker, GameObject* object, int16_t x, int16_t y, int8_t direction, AttackData* attack,
                    uint8_t trade);

// ResolveFighterHits against the defender's boxes first_box..first_box + 3:
// 5 the vulnerable boxes, 9 the clash boxes (ResolveClashBoxHits).
void ResolveFighterBoxHits(BattleWorld* world, int32_t first_box);
