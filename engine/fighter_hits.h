#pragma once
// Fighter hit test and the defence systems of the hit chain.
//
// Every chain step takes: the attacking fighter (an object's owner), the
// object or nullptr, the contact point, the direction of the hit and the
// attack data (the fighter's or the object's). The defender is always the
// attacker's opponent.

#include <cstdint>

#include "engine/battle.h"
#include "engine/boxes.h"

extern const uint8_t DefenceSystemTable[FIGHTER_IDS];  // DefenceSystem by fighter id
extern const uint8_t KnockbackModeTable[FIGHTER_IDS];  // 1: knock-back from the hit; 0: away from the opponent

void ResolveFighterHits(BattleWorld* world);
int16_t ClampHitPoint(int16_t a, int16_t b, int16_t half_extent);

// HitResult: taken (3, 4, 7, 5) or HIT_RESULT_NONE.
int32_t TryTimedGuard(Fighter* attacker, GameObject* object, int16_t x, int16_t y, int8_t direction,
                      AttackData* attack);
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

// Reactions of one kind of guard for the three heights.
struct HeightReactions {
    int32_t stand;
    int32_t crouch;
    int32_t air;
};

// The case a guard takes the attack with and its reaction: in the air
// (`airborne` 1) the air case when `air`; elsewhere the stand case when
// `stand`, else the crouch case when `crouch`. nullptr when none applies.
HitCase* PickGuardCase(AttackData* attack, uint8_t airborne, bool air, bool stand, bool crouch,
                       const HeightReactions& reactions, int32_t* reaction);

// A contact and its point in tenths of a pixel.
struct Contact {
    bool found;
    int16_t x;
    int16_t y;
};

// The first touching pair of a's boxes a_first..a_first + 3 and b's boxes
// b_first..b_first + 3 (FindTouchingBoxes); the point is the centre of a's box
// moved into b's box on each axis (ClampHitPoint).
Contact FindContact(const PlacedFrame& a, int32_t a_first, const PlacedFrame& b, int32_t b_first, bool auto_hit);

// A contact used the attack up: its active phase ends, one hit is spent and
// the result is kept for the owner's state functions.
void EndAttack(AttackData* attack, int32_t result);

// The whole chain for one contact: the defender's defence-system handler,
// then TryGuard, then ApplyCleanHit (with `trade`). Returns the final
// HitResult, HIT_RESULT_NONE when nothing took the contact.
int32_t RunHitChain(Fighter* attacker, GameObject* object, int16_t x, int16_t y, int8_t direction, AttackData* attack,
                    uint8_t trade);

// ResolveFighterHits against the defender's boxes first_box..first_box + 3:
// 5 the vulnerable boxes, 9 the clash boxes (ResolveClashBoxHits).
void ResolveFighterBoxHits(BattleWorld* world, int32_t first_box);
