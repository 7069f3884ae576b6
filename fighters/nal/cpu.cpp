// nal's computer opponent: fan's rule rows, run unchanged. The commands they
// raise for specials and the super (16, 17, 20..22, 84) start nothing for
// nal, whose action dispatcher offers no special check; the dash commands,
// buttons and directions play as for fan.

#include "fighters/fan/fan_cpu.h"
#include "fighters/nal/nal.h"

void nal_RunCpu(Fighter* fighter) { RunFanCpuRules(fighter); }
