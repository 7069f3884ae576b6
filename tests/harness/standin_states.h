#pragma once
// The stand-in runs the shared state routines (guard, stuns, launch, recoveries,
// throw clash, power cancels, defence systems) through the fighters' routing,
// as every real fighter's dispatcher does. A test written for the bare
// stand-in, whose reaction states do nothing, can switch this off; every test
// starts with it on again.

#include <cstdint>

#include "engine/battle.h"

extern bool StandInSharedStatesOn;

// Whether a pop-up text waits in a fighter's queue.
bool PopupPushed(const Fighter* fighter, int32_t text);
