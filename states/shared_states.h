#pragma once
// State functions every fighter shares: guard, stuns, launch, down, held,
// recoveries, throw clash, power cancels and the five defence systems.
// Each takes the fighter and its own state record.

#include <cstdint>

#include "engine/battle.h"

// Timed guard, 29..34
void RunStandTimedGuardImpact(Fighter* fighter, StateRecord* state);
void RunStandTimedGuardStun(Fighter* fighter, StateRecord* state);
void RunCrouchTimedGuardImpact(Fighter* fighter, StateRecord* state);
void RunCrouchTimedGuardStun(Fighter* fighter, StateRecord* state);
void RunAirTimedGuardImpact(Fighter* fighter, StateRecord* state);
void RunAirTimedGuardStun(Fighter* fighter, StateRecord* state);
// Parry, 35..37
void RunStandParry(Fighter* fighter, StateRecord* state);
void RunCrouchParry(Fighter* fighter, StateRecord* state);
void RunAirParry(Fighter* fighter, StateRecord* state);
// Push guard, 38..43
void RunStandPushGuard(Fighter* fighter, StateRecord* state);
void RunStandPushGuardStun(Fighter* fighter, StateRecord* state);
void RunCrouchPushGuard(Fighter* fighter, StateRecord* state);
void RunCrouchPushGuardStun(Fighter* fighter, StateRecord* state);
void RunAirPushGuard(Fighter* fighter, StateRecord* state);
void RunAirPushGuardStun(Fighter* fighter, StateRecord* state);
// Absorb, 44..49
void RunAbsorbStance(Fighter* fighter, StateRecord* state);
void RunAbsorbImpact(Fighter* fighter, StateRecord* state);
void RunAbsorbRecoil(Fighter* fighter, StateRecord* state);
void RunAirAbsorbStance(Fighter* fighter, StateRecord* state);
void RunAirAbsorbImpact(Fighter* fighter, StateRecord* state);
void RunAirAbsorbRecoil(Fighter* fighter, StateRecord* state);
// Dodge, 50..57
void RunDodgeForward(Fighter* fighter, StateRecord* state);
void RunDodgeBack(Fighter* fighter, StateRecord* state);
void RunAirDodgeForward(Fighter* fighter, StateRecord* state);
void RunAirDodgeBack(Fighter* fighter, StateRecord* state);
void RunGuardCancelDodgeForward(Fighter* fighter, StateRecord* state);
void RunGuardCancelDodgeBack(Fighter* fighter, StateRecord* state);
void RunAirGuardCancelDodgeForward(Fighter* fighter, StateRecord* state);
void RunAirGuardCancelDodgeBack(Fighter* fighter, StateRecord* state);
// Guard, 58..66
void RunStandGuard(Fighter* fighter, StateRecord* state);
void RunStandGuardImpact(Fighter* fighter, StateRecord* state);
void RunStandGuardStun(Fighter* fighter, StateRecord* state);
void RunCrouchGuard(Fighter* fighter, StateRecord* state);
void RunCrouchGuardImpact(Fighter* fighter, StateRecord* state);
void RunCrouchGuardStun(Fighter* fighter, StateRecord* state);
void RunAirGuard(Fighter* fighter, StateRecord* state);
void RunAirGuardImpact(Fighter* fighter, StateRecord* state);
void RunAirGuardStun(Fighter* fighter, StateRecord* state);
// 67..69, 77
void RunHitStun(Fighter* fighter, StateRecord* state);
void RunLaunched(Fighter* fighter, StateRecord* state);
void RunDown(Fighter* fighter, StateRecord* state);
void RunHeldByOpponent(Fighter* fighter, StateRecord* state);
// Recoveries, 70..76
void RunAirRecovery(Fighter* fighter, StateRecord* state);  // 70..73 by variant
void RunGroundRecoveryForward(Fighter* fighter, StateRecord* state);
void RunGroundRecoveryInPlace(Fighter* fighter, StateRecord* state);
void RunGroundRecoveryBack(Fighter* fighter, StateRecord* state);
// Throw clash, 78..79
void RunThrowClash(Fighter* fighter, StateRecord* state);
void RunAirThrowClash(Fighter* fighter, StateRecord* state);
// Power cancels, 132..135
void RunPowerCancel(Fighter* fighter, StateRecord* state);
void RunAirPowerCancel(Fighter* fighter, StateRecord* state);
void RunHalfPowerCancel(Fighter* fighter, StateRecord* state);
void RunAirHalfPowerCancel(Fighter* fighter, StateRecord* state);
// The half power cancel (air 0: 134, 1: 135) at a cost of the fighter's own:
// a fighter whose power-up waives the price runs its cancels through this.
void RunHalfPowerCancelCosting(Fighter* fighter, StateRecord* state, uint8_t air, uint16_t cost);

// Percent by which the launch speed is divided, by fighter id.
extern const uint8_t WeightTable[FIGHTER_IDS];

struct RecoveryVoiceRow {
    uint16_t first;  // voice first + rand() % count
    uint16_t count;
};
// Also used by the throw-clash states.
extern const RecoveryVoiceRow RecoveryVoiceTable[FIGHTER_IDS];

struct AirRecoveryRow {
    uint8_t air_moves[4];  // air jumps, air dashes, air normals, air specials given back
    int16_t h;             // horizontal speed of variants 0..2
    int16_t v;             // rising speed
    int16_t g;             // gravity
};
extern const AirRecoveryRow AirRecoveryTable[FIGHTER_IDS];
