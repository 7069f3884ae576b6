// The stand-in fighter runs the shared states through the same routing the
// fighters' own state dispatchers use.

#include "harness/standin_states.h"

#include "harness/standin.h"
#include "states/common.h"

bool StandInSharedStatesOn = true;

bool StandInSharedState(Fighter* fighter, StateRecord* state) {
    if (!StandInSharedStatesOn) return false;
    return RunSharedState(fighter, state) != 0;
}
