#pragma once
// Action checks shared by the fighters' dispatchers, and the defence-input hooks.

#include "engine/battle.h"

void CheckButtonA(Fighter* fighter, TransitionResult* result);
void CheckButtonB(Fighter* fighter, TransitionResult* result);
void CheckButtonC(Fighter* fighter, TransitionResult* result);
void CheckCrouchA(Fighter* fighter, TransitionResult* result);
void CheckCrouchB(Fighter* fighter, TransitionResult* result);
void CheckCrouchC(Fighter* fighter, TransitionResult* result);
void CheckDashAttackA(Fighter* fighter, TransitionResult* result);
void CheckDashAttackB(Fighter* fighter, TransitionResult* result);
void CheckDashAttackC(Fighter* fighter, TransitionResult* result);
void CheckButtonD(Fighter* fighter, TransitionResult* result);
void CheckPowerCancel(Fighter* fighter, TransitionResult* result);
void CheckHalfPowerCancel(Fighter* fighter, TransitionResult* result);
void CheckSystemInput(Fighter* fighter, TransitionResult* result);  // guard switch, recovery choice, throw escape
void CheckGuardCancel(Fighter* fighter, TransitionResult* result);
// The jump of the direction held: forward, back, or straight up. Ground and
// air jumps choose alike.
int32_t JumpByDirection(const Fighter* fighter, int32_t up, int32_t forward, int32_t back);

// Kinds 0 and 1; every fighter has its own, nothing calls these.
void CheckGroundMove(Fighter* fighter, TransitionResult* result);
void CheckJump(Fighter* fighter, TransitionResult* result);

void ReadTimedGuardInput(Fighter* fighter);
void ReadParryInput(Fighter* fighter);
void ReadPushGuardInput(Fighter* fighter);
