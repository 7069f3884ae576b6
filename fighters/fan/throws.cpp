// fan's ground throw (98) and air throw (99) on the dancers' throw rows of
// the fighter kit; fan's ground throw adds the spark of its hit.

#include "battle/services.h"
#include "engine/sparks.h"
#include "fighters/fan/fan.h"
#include "fighters/fan/fan_states.h"
#include "fighters/kit/dancer.h"

namespace {

constexpr LeapThrowRow THROW =
    DancerThrow(DancerGroundHold({210, 273}), {210, 211, 162, 163, 164, 162, 46, 39, 40, 39, 40, 31});
constexpr HangThrowRow AIR_THROW = DancerAirThrow(DancerAirHold({212, 274}), {213, 214, 49, 50, 51, 52});

constexpr int32_t THROW_SPARK = 18;
constexpr int16_t THROW_SPARK_DX = 1000;
constexpr int16_t THROW_SPARK_DY = -1000;

}  // namespace

void fan_RunThrow(Fighter* f, StateRecord* s) {
    MoveFrame k;
    if (!RunLeapThrow(f, s, &THROW, &k)) return;
    // The hit's spark: it lands without box contact.
    if (At(k, DANCER_THROW_HIT_STEP, 0)) {
        SpawnHitSpark(f->attack.strength, THROW_SPARK, 1, f->facing, (int16_t)(f->pos_x + f->facing * THROW_SPARK_DX),
                      (int16_t)(f->pos_y + THROW_SPARK_DY));
    }
}

void fan_RunAirThrow(Fighter* f, StateRecord* s) { RunHangThrow(f, s, &AIR_THROW); }
