#pragma once
// The stand-in runs the shared state routines (guard, stuns, launch, recoveries,
// throw clash, power cancels, defence systems) through the fighters' routing
// while this is on. Every test starts with it off, so tests written for the
// bare stand-in keep a stand-in that does nothing in those states.
extern bool StandInSharedStatesOn;
