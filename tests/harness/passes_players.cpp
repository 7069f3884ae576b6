// Stepper hooks of input sampling, the learning-table recorder and the
// computer player, and a small computer opponent for the stand-in.
#include "engine/cpu.h"
#include "engine/input_sampling.h"
#include "engine/learning.h"
#include "harness/harness.h"
#include "harness/players.h"

// The stepper marks its scripted sides as computer sides so that nothing else
// fills their inputs; sampling, the learning recorder and the computer player
// would take them over, so those three run only in tests that ask for them.
bool HarnessPlayersOn = false;

void HarnessPass_SampleInputs(BattleWorld* world) {
    if (HarnessPlayersOn) SampleInputs(world);
}

void HarnessPass_RecordLearningTable(BattleWorld* world) {
    if (!HarnessPlayersOn) return;
    RecordLearningTable(&world->fighters[0]);
    RecordLearningTable(&world->fighters[1]);
}

void HarnessPass_RunCpuPlayers(BattleWorld* world) {
    if (HarnessPlayersOn) RunCpuPlayers(world);
}

// The clears are what every fight and intro frame does, scripted sides or not.
void HarnessPass_ClearInputs(BattleWorld* world) { ClearInputs(world); }
void HarnessPass_ClearButtonsDuringCall(BattleWorld* world) { ClearButtonsDuringCall(world); }
void HarnessPass_ClearInputsAfterDecision(BattleWorld* world) { ClearInputsAfterDecision(world); }

// Walks in, strikes at close range now and then, and backs off from threats,
// all through the computer helpers.
void StandInRunCpu(Fighter* f) {
    if (GetCpuThreat(f) != 0 && RollCpuChance(2)) {
        HoldCpuInput(f, INPUT_LEFT);  // back
        return;
    }
    int distance = f->opponent->pos_x - f->pos_x;
    if (distance < 0) distance = -distance;
    if (distance > 1500) {
        HoldCpuInput(f, INPUT_RIGHT);  // forward
    } else if (RollCpuChance(3)) {
        TapCpuInput(f, INPUT_A);
    }
}
