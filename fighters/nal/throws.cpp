// nal's ground throw (98) and air throw (99) on the dancers' throw rows of
// the fighter kit, on nal's one throwing picture.

#include "fighters/kit/dancer.h"
#include "fighters/nal/nal.h"
#include "fighters/nal/nal_states.h"

namespace {

// The air hold lets go of an escaping opponent on a heavier frame.
constexpr ThrowHoldRow AirHold() {
    ThrowHoldRow row = DancerAirHold({0, 274});
    row.drop_gravity = 8;
    return row;
}

constexpr LeapThrowRow THROW = DancerThrow(DancerGroundHold({0, 273}), {40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40});
constexpr HangThrowRow AIR_THROW = DancerAirThrow(AirHold(), {40, 40, 40, 40, 40, 40});

}  // namespace

void nal_RunThrow(Fighter* f, StateRecord* s) {
    MoveFrame k;
    RunLeapThrow(f, s, &THROW, &k);
}

void nal_RunAirThrow(Fighter* f, StateRecord* s) { RunHangThrow(f, s, &AIR_THROW); }
