// Helpers hat's special moves call: the heal on a clean hit under the
// power-up, the close of a special, the touch-down after an air special and
// the start of a leap.

#include "battle/services.h"
#include "engine/gauges.h"
#include "fighters/hat/hat_states.h"
#include "fighters/kit/fighter_kit.h"

void hat_HealOnCleanHit(Fighter* f, const StateRecord* s) {
    if (s->entry_power_up == POWER_UP_COST_1000 && f->attack.result == HIT_RESULT_HIT) {
        AddLife(f, (uint16_t)(f->attack.stand_case.damage / 2));
    }
}

void hat_EndSpecial(Fighter* f) { SetAfterImage(f, 0, 255); }

void hat_RunTouchedDown(Fighter* f, StateRecord* s, const MoveRow* touchdown) {
    constexpr int32_t LANDED_LOCAL = 0;  // frame_locals[0]: the touch-down was marked
    if (s->frame_locals[LANDED_LOCAL] == 0) {
        s->frame_locals[LANDED_LOCAL] = 1;
        SpawnEffect(3, f->facing, f->pos_x, f->pos_y);
        PlayEffectSound(4);
    }
    const MoveFrame k = RunMove(f, s, touchdown);
    if (k.last) hat_EndSpecial(f);
}

void hat_StartLeap(Fighter* f, int32_t after_image_mode) {
    SetAirMoveFlags(f, 0, 0, 0, 1);
    SetAirMoveCounts(f, 0, 0, 0, 1);
    SetAfterImage(f, after_image_mode, 255);
    AnnounceReversal(f);
}
