#pragma once
// Effects spawned since the harness last started a round, by kind. The ring
// itself ages and frees its effects, so it cannot tell what a state spawned
// some frames ago; the test program routes SpawnEffect through this log.
#include <cstdint>

int CountEffects(int32_t kind);
