// lit's basic moves: the shot-and-lunge fighters' own with one air dash in a
// jump, and the air dashes themselves with the fall that follows them. Only
// landing lets lit guard on its own; the absorb stance is its defence.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "fighters/lit/lit.h"
#include "fighters/lit/lit_states.h"

constexpr ShotLungeBasic LIT_BASIC = ShotLungeBasicMoves({.air_dashes = 1, .second_extra_vy = -20});

namespace {

// 26, 27: one frame on the jump's arc, {vx forward, vy, gravity} by variant
// (0 toward the opponent, 1 away); the fall after it offers nothing for its
// first 20 frames.
constexpr MoveRow AIR_DASH = AirDashMove(STATE_FALL);
constexpr JumpArc AIR_DASH_ARCS[2] = {{81, -64, 5}, {-71, -64, 5}};
constexpr int32_t AIR_DASH_FALL_FIRST = 5;  // the fall's variant after 26 (6 after 27)
constexpr int32_t AIR_DASH_FALL_SHUT_FRAMES = 20;

constexpr FallRow ShutFall() {
    FallRow row = LIT_BASIC.fall;
    row.move.windows = WINDOWS_NONE;
    return row;
}
constexpr FallRow SHUT_FALL = ShutFall();

}  // namespace

void lit_RunFall(Fighter* f, StateRecord* s) {
    const int32_t variant = s->variant;
    if (variant < AIR_DASH_FALL_FIRST) {
        RunFallRow(f, s, &LIT_BASIC.fall);
        return;
    }
    // After an air dash: the forward or back pictures, shut for a while.
    s->variant = variant - AIR_DASH_FALL_FIRST + 1;
    RunFallRow(f, s, s->step_frame < AIR_DASH_FALL_SHUT_FRAMES ? &SHUT_FALL : &LIT_BASIC.fall);
    s->variant = variant;
}

void lit_RunAirDash(Fighter* f, StateRecord* s) {
    const int32_t variant = s->variant == 1 ? 1 : 0;
    UseAirMoves(f, 0, 1, 0, 0);
    RunMove(f, s, &AIR_DASH);
    StartJumpArc(f, &AIR_DASH_ARCS[variant]);
    const Picture lift_off = SHOT_LUNGE_LIFT_OFF[variant + 1];
    SetSprite(f, lift_off.sprite, LAYER_KEEP, lift_off.box);
    s->variant = variant + AIR_DASH_FALL_FIRST;
}
