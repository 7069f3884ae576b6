// The frame every special of mar's runs: the kit's special runner with the
// absorb stance's reversal announced before it.

#include "battle/services.h"
#include "engine/state_machine.h"
#include "fighters/mar/mar_techniques.h"

namespace {

constexpr int32_t ABSORB_AFTER_IMAGE = 3;
constexpr int32_t ABSORB_REVERSAL_TEXT = 23;

void AnnounceAbsorbReversal(Fighter* f, const SpecialRow* row) {
    if (!WasInAbsorbImpact(f)) return;
    if (row->open.after_image == 0) SetAfterImage(f, ABSORB_AFTER_IMAGE, 255);
    PushPopupText(f, ABSORB_REVERSAL_TEXT);
}

}  // namespace

MoveFrame mar_RunSpecialFrame(Fighter* f, StateRecord* s, const SpecialRow* row) {
    if (s->step == 0 && s->step_frame == 0) AnnounceAbsorbReversal(f, row);
    const MoveFrame k = RunSpecial(f, s, row);
    if (k.last && row->open.after_image == 0) SetAfterImage(f, 0, 255);
    return k;
}
