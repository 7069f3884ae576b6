// The frame every special of mar's runs: the kit's special runner with the
// absorb stance's reversal announced before it.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/state_machine.h"
#include "fighters/mar/mar_techniques.h"

namespace {

constexpr uint32_t GUARD_POINT = GUARD_STAND | GUARD_AIR_ANY | GUARD_NO_STUN;  // 0x405

uint8_t On(StepMask mask, int32_t step) { return (step >= 0 && step < 64 && (mask & StepBit(step)) != 0) ? 1 : 0; }

}  // namespace

MoveFrame mar_RunSpecialFrame(Fighter* f, StateRecord* s, const SpecialRow* row) {
    return RunAbsorbSpecial(f, s, row);
}

void mar_DeclareGuardPoint(Fighter* f, const StateRecord* s, const StepMasks* m, int32_t step, int32_t below) {
    if (s->entry_power_up != POWER_UP_COST_1000 || step >= below) return;
    SetDefenceState(f, On(m->strike, step), On(m->ground_throw, step), On(m->air_throw, step), On(m->counter, step),
                    GUARD_POINT);
}
