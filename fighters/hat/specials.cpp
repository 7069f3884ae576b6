// What hat's specials share: the heal under the power-up and the ending.

#include "battle/services.h"
#include "engine/gauges.h"
#include "fighters/hat/hat_states.h"

void hat_HealOnCleanHit(Fighter* f, const StateRecord* s) {
    if (s->entry_power_up == POWER_UP_COST_1000 && f->attack.result == HIT_RESULT_HIT) {
        AddLife(f, (uint16_t)(f->attack.stand_case.damage / 2));
    }
}

void hat_EndSpecial(Fighter* f) { SetAfterImage(f, 0, 255); }
