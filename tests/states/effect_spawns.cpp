#include "states/effect_spawns.h"

#include "harness/harness.h"

namespace {

constexpr int32_t KINDS = 256;
uint32_t Spawned[KINDS];
uint32_t SerialOfLog;  // the round the counts belong to

void StartAfreshOnNewRound() {
    if (SerialOfLog == HarnessRoundSerial) return;
    SerialOfLog = HarnessRoundSerial;
    for (uint32_t& n : Spawned) n = 0;
}

}  // namespace

// The linker routes SpawnEffect here (see the test program's link options);
// __real_ is the game's own.
extern "C" {
void __real__Z11SpawnEffectiass(int32_t kind, int8_t direction, int16_t x, int16_t y);

void __wrap__Z11SpawnEffectiass(int32_t kind, int8_t direction, int16_t x, int16_t y) {
    StartAfreshOnNewRound();
    if (kind >= 0 && kind < KINDS) ++Spawned[kind];
    __real__Z11SpawnEffectiass(kind, direction, x, y);
}
}

int CountEffects(int32_t kind) {
    StartAfreshOnNewRound();
    return kind >= 0 && kind < KINDS ? static_cast<int>(Spawned[kind]) : 0;
}
