// Stepper hooks of the passes of the state machine, gauges, declarations,
// defence timers, motion, presentation and camera.
#include "battle/services.h"
#include "engine/declare.h"
#include "engine/defence_timers.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/state_machine.h"

// Defines HarnessPass_<name>, which calls the engine pass of the same name with the world pointer
// and drops any result.
#define QV_FORWARD(name) \
    void HarnessPass_##name(BattleWorld* world) { name(world); }

// Each line makes one hook. The order of these lines does not affect a frame, since the stepper
// calls the hooks by name.
QV_FORWARD(ClearEffectSoundFlags)
QV_FORWARD(UpdateBattleStats)
QV_FORWARD(CountDownFreeze)
QV_FORWARD(LatchFreezeRequests)
QV_FORWARD(UpdateGaugesAndState)
QV_FORWARD(UpdatePowerUp)
QV_FORWARD(UpdateTimedGuard)
QV_FORWARD(UpdateParry)
QV_FORWARD(UpdatePushGuard)
QV_FORWARD(UpdateOpponentSide)
QV_FORWARD(ClearVoiceRequests)
QV_FORWARD(RegenGuardGauge)
QV_FORWARD(ApplyTurn)
QV_FORWARD(ApplyPendingStateA)
QV_FORWARD(ApplyPendingStateB)
QV_FORWARD(ResetFrameMotion)
QV_FORWARD(ResetPosture)
QV_FORWARD(ClearSprites)
QV_FORWARD(ClearAttackActive)
QV_FORWARD(ClearThrow)
QV_FORWARD(CountDownDefence)
QV_FORWARD(ClearVibrate)
QV_FORWARD(RunFighterStates)
QV_FORWARD(UpdateCamera)
QV_FORWARD(ApplyMotions)
QV_FORWARD(RunEmptyPass7)
QV_FORWARD(RunEmptyPass8)
QV_FORWARD(DefaultUnsetSprites)
QV_FORWARD(RunEmptyPass1)
QV_FORWARD(RunEmptyPass2)
QV_FORWARD(RunEmptyPass3)
QV_FORWARD(RunEmptyPass4)
QV_FORWARD(RunEmptyPass5)
QV_FORWARD(RunEmptyPass6)
QV_FORWARD(RecordAfterImages)
QV_FORWARD(UpdateScreenEffects)
