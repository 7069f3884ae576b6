#include "fighters/dem/dem.h"
void dem_RunCpu(Fighter* fighter) {}
