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

bool PopupPushed(const Fighter* fighter, int32_t text) {
    for (const PopupText& p : fighter->popup_messages)
        if (p.timer != 0 && p.text == text) return true;
    return false;
}
