#pragma once
// Life, power, guard gauge, freezes, air-move allowances and per-frame upkeep.

#include <cstdint>

#include "engine/battle.h"

extern const uint16_t MaxLifeTable[FIGHTER_IDS];

void AddLife(Fighter* fighter, uint16_t amount);
void AddPower(Fighter* fighter, uint16_t amount);
void SpendPower(Fighter* fighter, uint16_t amount);
void SetPowerRate(Fighter* fighter, uint16_t frames, uint16_t percent);
void SetAirMoveFlags(Fighter* fighter, uint8_t air_jump, uint8_t air_dash, uint8_t air_normal, uint8_t air_special);
void SetAirMoveCounts(Fighter* fighter, uint8_t air_jump, uint8_t air_dash, uint8_t air_normal, uint8_t air_special);
// 1 when every non-zero argument k matches air_move_flags[k] and its count is left.
uint8_t CanAirMove(Fighter* fighter, uint8_t air_jump, uint8_t air_dash, uint8_t air_normal, uint8_t air_special);
void UseAirMoves(Fighter* fighter, uint8_t air_jump, uint8_t air_dash, uint8_t air_normal, uint8_t air_special);
void SetComboEndFlag(Fighter* fighter, uint8_t value);
void RequestTurnToOpponent(Fighter* fighter);
void RequestTurn(Fighter* fighter);
// Raises own action/fighter/object freeze requests to a, b, c and the opponent's to d, e, f.
void RequestFreeze(Fighter* fighter, uint8_t a, uint8_t b, uint8_t c, uint8_t d, uint8_t e, uint8_t f);
void RequestFreezeExempt(Fighter* fighter, uint8_t frames);
void StartScreenEffect(Fighter* fighter, int32_t kind);
void MarkPowerCancelUsed(Fighter* fighter);
void MarkHalfPowerCancelUsed(Fighter* fighter);
uint8_t IsUnderThreat(Fighter* fighter);
int32_t SumFighterState(Fighter* fighter);  // push-apart tie-break
void ResetFighterFlags(Fighter* fighter);

void UpdateBattleStats(BattleWorld* world);
void CountDownFreeze(BattleWorld* world);
void LatchFreezeRequests(BattleWorld* world);
void UpdateGaugesAndState(BattleWorld* world);
void RegenGuardGauge(BattleWorld* world);
void ApplyTurn(BattleWorld* world);
// Passes that visit both fighters and do nothing; kept in the frame order.
void RunEmptyPass1(BattleWorld* world);
void RunEmptyPass2(BattleWorld* world);
void RunEmptyPass3(BattleWorld* world);
void RunEmptyPass4(BattleWorld* world);
void RunEmptyPass5(BattleWorld* world);
void RunEmptyPass6(BattleWorld* world);
