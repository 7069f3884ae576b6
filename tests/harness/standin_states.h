#pragma once
// The stand-in runs the shared state routines (guard, stuns, launch, recoveries,
// throw clash, power cancels, defence systems) through the fighters' routing,
// as every real fighter's dispatcher does. A test written for the bare
// stand-in, whose reaction states do nothing, can switch this off; every test
// starts with it on again.

#include <cstdint>

#include "engine/battle.h"

extern bool StandInSharedStatesOn;

// What the shared states leave in the battle world for a test to look at:
// effects of one kind in the effect ring, a pop-up text waiting in a fighter's queue.
int CountEffects(int32_t kind);
bool PopupPushed(const Fighter* fighter, int32_t text);
