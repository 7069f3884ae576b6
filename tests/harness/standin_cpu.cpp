// The stand-in's computer opponent, for sides the computer player plays.
#include "engine/cpu.h"
#include "harness/harness.h"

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
