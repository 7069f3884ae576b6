// tig's ground throw (98) and air throw (99): a hold (step 0, counted in
// step_frame) in which the opponent may escape, then the throw itself (its
// steps counted in frame_locals[0] and their frames in step_frame), carrying
// the opponent until the hit that lets it go.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/tig/tig.h"
#include "fighters/tig/tig_states.h"

namespace {

constexpr int32_t THROW_STEP_LOCAL = 0;  // frame_locals[0]: the throw's step once the hold is over
constexpr uint16_t MARGIN_BACK = 150;
constexpr int32_t FALL_STRAIGHT_DOWN = 3;  // the fall's variant after the air throw

// clang-format off
// Hit-case rows: {cases, reaction type, stun, knock-back, launch, recovery}.
// The air hold drops only when the held opponent's mark is set, which the
// grab always leaves (1 or 2) and an escape makes 3.
constexpr ThrowHoldRow AirHold() {
    ThrowHoldRow row = ThrowHold(1, {174, 236}, AttackRow{
        .flags = AUTO_THROW_HIT_FLAGS, .damage = 1000, .strength = 6, .spark = 1,
        .cases = {{HIT_CASES_ALL_HEIGHTS, 21, 6, 4, -8, 4}}, .freeze_kind = 1,
    });
    row.drop_needs_mark = 1;
    return row;
}
constexpr ThrowHoldRow AIR_HOLD = AirHold();

// 98: the hit on step 1, carried 600 ahead until then.
constexpr CarryThrowRow THROW = {
    .hold = ThrowHold(0, {169, 235}, AttackRow{
        .flags = AUTO_THROW_HIT_FLAGS, .damage = 1200, .strength = 6, .spark = 1,
        .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 10, 6, 6, 2}}, .combo_percent = 30,
        .on_hit = KindBit(ACTION_KIND_POWER_CANCEL),
    }),
    .move = {
        .steps = Steps(LAYER_ATTACK, NO_LOOP, {{15, 170, 235}, {3, 171, 235}, {30, 172, 235}, {5, 173, 235}}),
        .invuln = FULL_INVULN,
        .clear_attack = CLEAR_ATTACK_NEVER,  // the hold defined the hit
        .motion = {STOP_EVERY_FRAME},
        .voice = {.voice = 33, .choices = 2, .step = 1},
        .end_windows = WINDOWS_STANDARD,
        .next = STATE_STAND,
    },
    .hit_step = 1,
    .margin_front = 750,
    .carry_dx = 600,
    .spark = 18,
    .spark_dx = 600,
    .spark_dy = -1050,
};

// 99: up with the opponent, the hit on step 2, then falling straight down.
constexpr MoveRow AIR_THROW = {
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{8, 175, 236}, {3, 176, 236}, {3, 177, 236}, {3, 178, 236}}),
    .posture = POSTURE_OWN,
    .invuln = FULL_INVULN,
    .clear_attack = CLEAR_ATTACK_NEVER,
    .motion = {StartAt(1, 10, -26, 0, 3, MOTION_GRAVITY)},
    .voice = {.voice = 35, .choices = 2, .step = 1},
    .end_windows = WINDOWS_AIR_PLAIN,
    .next = STATE_FALL,
    .next_keeps_variant = 1,
};
constexpr int32_t AIR_THROW_HIT_STEP = 2;

// Where the air throw carries the opponent, and the stage margin ahead of
// tig, step by step up to the hit.
struct AirCarry {
    int16_t dx;
    int16_t dy;
    uint16_t margin_front;
};
constexpr AirCarry AIR_CARRY[] = {{50, -1250, 200}, {300, -1050, 450}, {450, -250, 600}};
// clang-format on

}  // namespace

void tig_RunThrow(Fighter* f, StateRecord* s) { RunCarryThrow(f, s, &THROW); }

void tig_RunAirThrow(Fighter* f, StateRecord* s) {
    if (RunUsualThrowHold(f, s, &AIR_HOLD)) return;
    const MoveFrame k = RunMoveOn(f, &AIR_THROW, &s->frame_locals[THROW_STEP_LOCAL], &s->step_frame);
    SetPosture(f, 1, 0, 0);
    if (k.step < AIR_THROW_HIT_STEP || At(k, AIR_THROW_HIT_STEP, 0)) {
        const AirCarry* carry = &AIR_CARRY[k.step];
        SetBoundMargins(f, carry->margin_front, MARGIN_BACK);
        PlaceHeldOpponent(f, carry->dx, carry->dy, HELD_POSE_AIR_GRABBED, 1);
        ShieldHeldOpponent(f, WINDOWS_SHUT);
    }
    if (At(k, AIR_THROW_HIT_STEP, 0)) SetAttackActive(f, 1);
    if (At(k, AIR_THROW_HIT_STEP + 1, 0)) ClearAttack(f);
    if (k.last) {
        SetAirMoveFlags(f, 0, 0, 0, 0);
        s->variant = FALL_STRAIGHT_DOWN;
    }
}
