// ran's computer opponent: the kit's summoner table, shared with dem, with
// ran's own ids.

#include "fighters/kit/basic.h"  // FighterBit
#include "fighters/kit/summoner_cpu.h"
#include "fighters/ran/ran.h"

namespace {

// The throwers a held ran escapes from often: ran, pat, see and han.
constexpr SummonerCpu RAN_IDS = {
    .easy_escape_from =
        FighterBit(FIGHTER_RAN) | FighterBit(FIGHTER_PAT) | FighterBit(FIGHTER_SEE) | FighterBit(FIGHTER_HAN),
    .power_up_command = 13,
    .sweep_weak_state = RAN_HOP_SWEEP_WEAK,
    .summon_first = RAN_CALL_WEAK,
    .summon_last = RAN_CALL_EX,
};

constexpr auto RAN_CPU = SummonerCpuRules(RAN_IDS);

}  // namespace

void ran_RunCpu(Fighter* fighter) { RunCpuRules(fighter, RAN_CPU.data(), (int)RAN_CPU.size()); }
