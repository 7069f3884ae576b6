#pragma once
// The contact passes outside the stepper, for tests and benchmarks that run
// them on a world they set up by hand.

#include "engine/battle.h"

// The six hit resolvers of a fight frame, in the frame's order.
void HarnessResolveHits(BattleWorld* world);
