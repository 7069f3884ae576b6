#pragma once
// Round call, round result and push-apart: passes on the battle world.

#include <cstdint>

#include "engine/battle.h"

// Frames of the round-start call: the first round of a match, and later rounds.
constexpr uint16_t ROUND_CALL_FIRST_FRAMES = 186;
constexpr uint16_t ROUND_CALL_LATER_FRAMES = 123;
// decision_frames value at which the winner's round win is counted.
constexpr uint16_t ROUND_WIN_FRAME = 300;
// Fighters are kept inside these positions while being pushed apart.
constexpr int16_t PUSH_MIN_X = 500;
constexpr int16_t PUSH_MAX_X = 15499;
// Upper bound on push passes in one frame. Every pass moves the pair apart by
// at least one unit until a wall stops them, so any two boxes that can part on
// the stage have parted after one stage width of passes; the bound only stops
// damaged box data from hanging the frame.
constexpr int32_t PUSH_APART_MAX_PASSES = PUSH_MAX_X - PUSH_MIN_X + 1;

void UpdateRoundCall(BattleWorld* world);
void UpdateRoundResult(BattleWorld* world);
void PushFightersApart(BattleWorld* world);
