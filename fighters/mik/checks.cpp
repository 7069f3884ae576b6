// mik's own action checks. Each tries its rules in order; the first that holds
// fills the transition result, and a check that fills nothing lets the scan go
// on to the next lower open kind. A shot may not start again while its own
// objects are out.

#include "engine/action_checks.h"
#include "engine/commands.h"
#include "engine/gauges.h"
#include "engine/objects.h"
#include "engine/transitions.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/kit/shot_lunge.h"
#include "fighters/mik/mik.h"
#include "shell/input.h"

namespace {

// The kit's rows name the states by the family's numbers.
static_assert(MIK_SHOT_WEAK == SHOT_LUNGE_SHOT && MIK_LUNGE_WEAK == SHOT_LUNGE_LUNGE &&
              MIK_STRIKE_WEAK == SHOT_LUNGE_STRIKE && MIK_SCATTER_WEAK == SHOT_LUNGE_PILLARS && MIK_AIR_LUNGE_WEAK == SHOT_LUNGE_AIR_LUNGE &&
              MIK_AIR_LUNGE_EX == SHOT_LUNGE_AIR_LUNGE + SHOT_LUNGE_EX);

constexpr ShotLungeCommands COMMANDS = ShotLungeCommandRows({
    MIK_OBJ_SHOT_WEAK_FLASH, MIK_OBJ_SHOT_WEAK, MIK_OBJ_SHOT_STRONG_FLASH,
    MIK_OBJ_SHOT_STRONG, MIK_OBJ_SHOT_EX_FLASH, MIK_OBJ_SHOT_EX,
});
constexpr ShotLungeChecks CHECKS = ShotLungeChecksOf(COMMANDS, MIK_SUPER_COST);

}  // namespace

void mik_CheckMove(Fighter* f, TransitionResult* result) { CheckAbsorbGroundMove(f, result); }

void mik_CheckJump(Fighter* f, TransitionResult* result) { CheckAbsorbJump(f, result); }

void mik_CheckPowerUp(Fighter* f, TransitionResult* result) {
    // The power is paid by the power-up state itself, on its sixth frame.
    CheckPowerUpCommand(f, result, POWER_UP_COMMAND_DOWN, MIK_POWER_UP_COST);
}

void mik_CheckSpecial(Fighter* f, TransitionResult* result) { CheckShotLungeSpecial(f, result, &CHECKS); }
void mik_CheckExSpecial(Fighter* f, TransitionResult* result) { CheckShotLungeExSpecial(f, result, &CHECKS); }
void mik_CheckSuper(Fighter* f, TransitionResult* result) { CheckShotLungeSuper(f, result, &CHECKS); }
