#pragma once
// The computer player: its frame pass, the input and decision helpers the
// fighters' computer opponents use, and the training dummy.
//
// Line convention of the helpers: line 2 (INPUT_LEFT) means back, away from
// the opponent, and line 3 (INPUT_RIGHT) forward; they are swapped when the
// opponent stands to the left.

#include <cstdint>

#include "engine/battle.h"

// Once per fight frame: the inputs and ready commands of every computer side.
void RunCpuPlayers(BattleWorld* battle);

// Holds a line this frame; a line not held last frame is also pressed.
void HoldCpuInput(Fighter* fighter, int32_t line);

// Presses a line only when it was not held last frame, so calling it every
// frame presses on every second frame.
void TapCpuInput(Fighter* fighter, int32_t line);

// Marks a command as entered this frame (ready 1).
void TriggerCpuCommand(Fighter* fighter, int32_t command);

// Starts a parry for a computer fighter unless one is running.
void StartCpuParry(Fighter* fighter);

// 1 with a chance of about 1 in n scaled by the difficulty setting (n 0:
// always), else 0.
uint8_t RollCpuChance(int32_t n);

// Attack flags of the most pressing threat to the fighter, or 0.
uint32_t GetCpuThreat(Fighter* fighter);

// The scripted dummy of training mode, steered by the pause-menu options.
void RunTrainingDummy(Fighter* fighter);
