// Stepper hooks of the command recogniser, the transition pass, the action
// windows and the object table.
#include "engine/commands.h"
#include "engine/objects.h"
#include "engine/transitions.h"

// The recogniser takes one fighter, so the hook runs it on fighter 0 and then fighter 1.
void HarnessPass_RecognizeCommands(BattleWorld* world) {
    RecognizeCommands(&world->fighters[0]);
    RecognizeCommands(&world->fighters[1]);
}

void HarnessPass_ClearCommandsDuringCall(BattleWorld* world) { ClearCommandsDuringCall(world); }
void HarnessPass_ClearCommandsAfterDecision(BattleWorld* world) { ClearCommandsAfterDecision(world); }

// Transitions also run per fighter, side 0 before side 1.
void HarnessPass_RunTransitions(BattleWorld* world) {
    RunTransitions(&world->fighters[0]);
    RunTransitions(&world->fighters[1]);
}

// These hooks pass the whole world on unchanged. The stepper decides when each one runs in a
// frame.
void HarnessPass_CompactObjects(BattleWorld* world) { CompactObjects(world); }
void HarnessPass_CountDownActionWindows(BattleWorld* world) { CountDownActionWindows(world); }
void HarnessPass_RunObjects(BattleWorld* world) { RunObjects(world); }
void HarnessPass_ExpireActionWindows(BattleWorld* world) { ExpireActionWindows(world); }
