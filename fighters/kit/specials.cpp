// Pieces of the special moves more than one fighter writes with.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/state_machine.h"
#include "fighters/kit/fighter_kit.h"

namespace {

// Gives 1 only when step lies in 0..31 and its bit is set in mask; any other step gives 0 without
// calling StepBit.
uint8_t On(uint32_t mask, int32_t step) { return (step >= 0 && step < 32 && (mask & StepBit(step)) != 0) ? 1 : 0; }

constexpr int32_t REVERSAL_TEXT = 18;

}  // namespace

void DeclareStepMasks(Fighter* fighter, int32_t step, const StepMasks* masks) {
    // The unpushable bit is inverted: a set bit passes 0 as the last posture argument, a clear bit
    // passes 1.
    SetPosture(fighter, On(masks->airborne, step), On(masks->crouching, step), On(masks->unpushable, step) ? 0 : 1);
    SetDefenceState(fighter, On(masks->strike, step), On(masks->ground_throw, step), On(masks->air_throw, step),
                    On(masks->counter, step), 0);
}

void AnnounceReversal(Fighter* fighter) {
    if (WasInReaction(fighter)) PushPopupText(fighter, REVERSAL_TEXT);
}

void Flash(Fighter* fighter, const FlashCue* flash) {
    SpendPower(fighter, flash->cost);
    if (flash->screen_effect != 0) StartScreenEffect(fighter, flash->screen_effect);
    const uint8_t n = flash->freeze;
    // The one freeze count fills all six frame slots.
    if (n != 0) RequestFreeze(fighter, n, n, n, n, n, n);
    // dx is mirrored by facing: pos_x 500, facing -1, dx 20 places the effect at x 480.
    SpawnEffect(flash->effect, fighter->facing, (int16_t)(fighter->pos_x + fighter->facing * flash->dx),
                (int16_t)(fighter->pos_y + flash->dy));
    PlayEffectSound(flash->sound);
    PushPopupText(fighter, flash->popup);
}

// True for exactly the five listed results, whether guarded, absorbed or hit; any other result
// gives false.
bool IsReboundContact(int32_t result) {
    switch (result) {
    case HIT_RESULT_TIMED_GUARD:
    case HIT_RESULT_ABSORB:
    case HIT_RESULT_PUSH_GUARD:
    case HIT_RESULT_GUARD:
    case HIT_RESULT_HIT: return true;
    default: return false;
    }
}
