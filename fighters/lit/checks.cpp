// lit's own action checks. Each tries its rules in order; the first that holds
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
#include "fighters/lit/lit.h"
#include "shell/input.h"

namespace {

// The kit's rows name the states by the family's numbers.
static_assert(LIT_SHOT_WEAK == SHOT_LUNGE_SHOT && LIT_RUSH_WEAK == SHOT_LUNGE_LUNGE && LIT_STRIKE_WEAK == SHOT_LUNGE_STRIKE &&
              LIT_PILLAR_WEAK == SHOT_LUNGE_PILLARS && LIT_AIR_RUSH_WEAK == SHOT_LUNGE_AIR_LUNGE &&
              LIT_AIR_RUSH_EX == SHOT_LUNGE_AIR_LUNGE + SHOT_LUNGE_EX);

constexpr ShotLungeCommands COMMANDS = ShotLungeCommandRows({
    LIT_OBJ_SPARK_WEAK, LIT_OBJ_SHOT_WEAK, LIT_OBJ_SPARK_STRONG,
    LIT_OBJ_SHOT_STRONG, LIT_OBJ_SPARK_EX, LIT_OBJ_SHOT_EX,
});
constexpr ShotLungeChecks CHECKS = ShotLungeChecksOf(COMMANDS, LIT_SUPER_COST);

}  // namespace

void lit_CheckGroundMove(Fighter* f, TransitionResult* result) { CheckAbsorbGroundMove(f, result); }

void lit_CheckJump(Fighter* f, TransitionResult* result) { CheckAbsorbJump(f, result); }

void lit_CheckPowerUp(Fighter* f, TransitionResult* result) {
    // The power is paid by the power-up state itself, on its sixth frame.
    CheckPowerUpCommand(f, result, POWER_UP_COMMAND_DOWN, LIT_POWER_UP_COST);
}

void lit_CheckSpecial(Fighter* f, TransitionResult* result) { CheckShotLungeSpecial(f, result, &CHECKS); }
void lit_CheckExSpecial(Fighter* f, TransitionResult* result) { CheckShotLungeExSpecial(f, result, &CHECKS); }
void lit_CheckSuper(Fighter* f, TransitionResult* result) { CheckShotLungeSuper(f, result, &CHECKS); }
