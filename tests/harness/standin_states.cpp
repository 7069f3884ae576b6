// The stand-in fighter runs the shared states through the same routing the
// fighters' own state dispatchers use.

#include "harness/standin.h"
#include "states/common.h"

bool StandInSharedState(Fighter* fighter, StateRecord* state) { return RunSharedState(fighter, state) != 0; }
