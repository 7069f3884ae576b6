#pragma once
// Motion-command recogniser: 88 patterns advanced once per frame per fighter.

#include <cstdint>

#include "engine/battle.h"

// 255 in a condition field means no condition; a step with all four
// conditions 255 ends the pattern.
struct CommandStep {
    uint8_t exact_dirs;
    uint8_t required_dirs;
    uint8_t excluded_dirs;
    uint8_t held_buttons;
    uint8_t frames;  // loaded into the step timer when this step matches
};

constexpr int COMMAND_STEPS = 9;  // the longest pattern has 7 steps, so the end mark always fits

struct CommandDef {
    CommandStep steps[COMMAND_STEPS];
    uint16_t charge_frames;  // 0 = no charge
    uint8_t final_buttons;   // CMD_A..CMD_D bits pressed recently; 255 = none needed
    uint8_t ready_frames;
};

extern const CommandDef CommandTable[COMMAND_COUNT];

// The two groups ResetCommandGroup clears together.
constexpr int COMMAND_SPECIAL_FIRST = 16;
constexpr int COMMAND_SPECIAL_LAST = 81;
constexpr int COMMAND_SUPER_FIRST = 82;
constexpr int COMMAND_SUPER_LAST = 87;

void RecognizeCommands(Fighter* fighter);
void ResetCommandGroup(Fighter* fighter, int32_t command);  // after a check fires command n
// All 88 back to step 0, timer 1, not complete, not ready (round start).
void ResetCommandStates(Fighter* fighter);
void ClearCommandsDuringCall(BattleWorld* world);
void ClearCommandsAfterDecision(BattleWorld* world);
