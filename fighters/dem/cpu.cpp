// dem's computer opponent: the kit's summoner table, shared with ran, with
// dem's own ids. Up close it answers a threat with a rising strike or a parry
// and chains its normals onto a hit, in the middle it leaps at a crouching
// opponent, and from afar it summons and dashes in behind its figures.

#include "engine/cpu.h"

#include "fighters/dem/dem.h"
#include "fighters/kit/basic.h"
#include "fighters/kit/summoner_cpu.h"

namespace {

// The table's powers are dem's costs.
static_assert(DEM_EX_COST == SUMMONER_EX_POWER && DEM_POWER_UP_COST == SUMMONER_POWER_UP_POWER &&
              DEM_SUPER_COST == SUMMONER_SUPER_POWER);
// The three summons follow one another, so one previous-state range covers them.
static_assert(DEM_SUMMON_STRONG == DEM_SUMMON_WEAK + 1 && DEM_SUMMON_EX == DEM_SUMMON_WEAK + 2);

// The opponents against whom a held dem tries hard to escape.
constexpr SummonerCpu DEM_IDS = {
    .easy_escape_from = FighterBit(FIGHTER_RAN) | FighterBit(FIGHTER_PAT) | FighterBit(FIGHTER_SEE) |
                        FighterBit(FIGHTER_HAN) | FighterBit(FIGHTER_TIG) | FighterBit(FIGHTER_MAK) |
                        FighterBit(FIGHTER_DEM) | FighterBit(FIGHTER_TAD),
    .power_up_command = 19,
    .sweep_weak_state = DEM_PHANTOM_WEAK,
    .summon_first = DEM_SUMMON_WEAK,
    .summon_last = DEM_SUMMON_EX,
};

constexpr auto RULES = SummonerCpuRules(DEM_IDS);

}  // namespace

void dem_RunCpu(Fighter* fighter) { RunCpuRules(fighter, RULES.data(), (int)RULES.size()); }
