#pragma once
// Motion records, stage bounds and posture.

#include <cstdint>

#include "engine/battle.h"

void SetMotion(Fighter* fighter, int16_t vx, int16_t vy, int16_t p1, int16_t p2, int32_t mode);
void SaveMotion(Fighter* fighter);
void ClearMotion(Fighter* fighter);
void ClearSavedMotion(Fighter* fighter);
void ClearPushMotion(Fighter* fighter);
void PushOpponent(Fighter* fighter, int16_t vx, int16_t vy, int16_t p1, int16_t p2,
                  int32_t mode);  // writes the opponent's push_motion
void SetPosture(Fighter* fighter, uint8_t airborne, uint8_t crouching, uint8_t pushable);
void SetCameraMode(Fighter* fighter, int32_t mode);
void SetBoundMargins(Fighter* fighter, uint16_t front, uint16_t back);
void ApplyOwnMotion(Fighter* fighter);  // applies the own record at once, without the freeze test

uint8_t MoveFighterX(Fighter* fighter, int16_t dx, uint8_t push);  // 1 when a bound or the 6000 limit took effect
uint8_t MoveFighterY(Fighter* fighter, int16_t dy);                // 1 when the fighter landed
uint8_t IsAtScreenEdge(Fighter* fighter);
uint8_t IsNearScreenTop(Fighter* fighter);

void UpdateOpponentSide(BattleWorld* world);
void ResetFrameMotion(BattleWorld* world);
void ResetPosture(BattleWorld* world);
void ApplyMotions(BattleWorld* world);
void RunEmptyPass7(BattleWorld* world);
void RunEmptyPass8(BattleWorld* world);
