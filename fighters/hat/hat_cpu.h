#pragma once
// hat's computer opponent as rule rows (fighters/hat/cpu.cpp). sat's computer
// opponent runs the same rows: what their commands give each fighter is up to
// that fighter's own checks.

#include "engine/battle.h"

// One frame of hat's rows for `fighter`.
void RunHatCpuRules(Fighter* fighter);
