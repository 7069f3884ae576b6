#pragma once
// fan's computer opponent as rule rows (fighters/fan/cpu.cpp). nal's computer
// opponent runs the same rows: what their commands give each fighter is up to
// that fighter's own checks.

#include "engine/battle.h"

// One frame of fan's rows for `fighter`.
void RunFanCpuRules(Fighter* fighter);
