// What every EX move and super does to announce itself.

#include "battle/services.h"
#include "engine/gauges.h"
#include "engine/state_machine.h"
#include "fighters/kit/fighter_kit.h"

namespace {

constexpr int32_t POPUP_REVERSAL = 18;

}  // namespace

// Spends the row's cost first; the screen effect and freeze run only for nonzero values, while the
// effect, sound and popup run every time.
void StartFlash(Fighter* f, const FlashRow* row) {
    SpendPower(f, row->cost);
    if (row->screen_effect != 0) StartScreenEffect(f, row->screen_effect);
    if (row->freeze != 0) {
        // One freeze length fills all six durations.
        RequestFreeze(f, row->freeze, row->freeze, row->freeze, row->freeze, row->freeze, row->freeze);
    }
    SpawnEffect(row->effect, f->facing, f->pos_x, (int16_t)(f->pos_y + row->effect_dy));
    PlayEffectSound(row->sound);
    PushPopupText(f, row->popup);
}

void AnnounceReversal(Fighter* f) {
    // The popup is pushed only while WasInReaction holds for the fighter.
    if (WasInReaction(f)) PushPopupText(f, POPUP_REVERSAL);
}
