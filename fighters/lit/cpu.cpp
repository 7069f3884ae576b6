// lit's computer opponent: the table mik, mak and lit share (the fighter
// kit's RunShotAndLungeCpu). It only makes this frame's inputs; lit's action
// checks turn them into moves as for a player.

#include "fighters/kit/cpu_rules.h"
#include "fighters/lit/lit.h"

void lit_RunCpu(Fighter* fighter) { RunShotAndLungeCpu(fighter); }
