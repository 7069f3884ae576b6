// esc's ground throw (98) and air throw (99): a hold (step 0, counted in
// step_frame) in which the opponent may escape, then the throw itself (step
// 1, its steps counted in frame_locals[0] and their frames in step_frame).
// Neither is quickened by the power-up.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/sparks.h"
#include "engine/state_machine.h"
#include "fighters/esc/esc.h"
#include "fighters/esc/esc_states.h"
#include "fighters/kit/fighter_kit.h"
#include "states/common.h"

namespace {

constexpr uint32_t THROW_HIT_FLAGS = ATTACK_AUTO_HIT | ATTACK_IGNORE_INVULN;  // 0x1100
constexpr int32_t HELD_POSE_TOSSED = 6;   // common pose of the opponent swung overhead
constexpr int32_t HELD_POSE_SLAMMED = 7;  // and thrown down behind esc
constexpr int16_t THROW_BOX = 269;
constexpr int16_t AIR_THROW_BOX = 270;
constexpr int32_t THROW_SPARK = 18;
constexpr int32_t THROW_SOUND = 18;
constexpr VoiceCue THROW_VOICE = {.voice = 26, .choices = 2, .chance = 100};
constexpr int32_t THROWN_STEP_LOCAL = 0;  // frame_locals[0]: the throw's phase after the hold

// clang-format off
// Hit-case rows: {cases, reaction type, stun, knock-back, launch, recovery}.
constexpr ThrowHoldRow GROUND_HOLD = ThrowHold(0, {210, THROW_BOX}, AttackRow{
    .flags = THROW_HIT_FLAGS, .damage = 1240, .strength = 6, .spark = 1,
    .cases = {{HIT_CASES_ALL_HEIGHTS, 18, 6, -4, 4, 3}}, .combo_percent = 30,
});
constexpr ThrowHoldRow AirHold() {
    ThrowHoldRow row = ThrowHold(1, {219, AIR_THROW_BOX}, AttackRow{
        .flags = THROW_HIT_FLAGS, .damage = 900, .strength = 6, .spark = 1,
        .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 6, 4, -8, 3}}, .combo_percent = 30,
        .on_hit = KindBit(ACTION_KIND_POWER_CANCEL),
    });
    row.drop_gravity = 5;
    row.drop_needs_mark = 1;  // it hovers on unless the opponent marked an escape
    return row;
}
constexpr ThrowHoldRow AIR_HOLD = AirHold();

// 98 after the hold: the opponent carried ahead, swung overhead and slammed
// down behind esc by the hit on frame 10 of phase 5; the stage margins end
// with the hit.
// {frames, sprite, front margin, back margin, dx, dy, pose, held frames, turn}
constexpr HoldPhase THROW_PHASES[] = {
    {5,  211, 1050, 150, 900,  0,    HELD_POSE_GRABBED, HELD_WHOLE_PHASE, 0},  // 0
    {25, 212, 1050, 150, 900,  0,    HELD_POSE_GRABBED, HELD_WHOLE_PHASE, 0},  // 1
    {5,  213, 1050, 150, 900,  0,    HELD_POSE_GRABBED, HELD_WHOLE_PHASE, 0},  // 2 sound and voice
    {5,  214, 550,  150, 400,  -700, HELD_POSE_TOSSED,  HELD_WHOLE_PHASE, 0},  // 3
    {5,  215, 150,  950, -800, 0,    HELD_POSE_SLAMMED, HELD_WHOLE_PHASE, 0},  // 4
    {11, 216, 150,  950, -800, 0,    HELD_POSE_SLAMMED, HELD_WHOLE_PHASE, 0},  // 5 the hit on its last frame
    {4,  216, NO_MARGIN, 0, 0, 0,    0,                 0,                0},  // 5, after the hit
    {5,  217, NO_MARGIN, 0, 0, 0,    0,                 0,                0},  // 6 attack cleared
    {5,  218, NO_MARGIN, 0, 0, 0,    0,                 0,                0},  // 7
    {5,  39,  NO_MARGIN, 0, 0, 0,    0,                 0,                0},  // 8
};
// clang-format on
constexpr int32_t THROW_PHASE_COUNT = sizeof(THROW_PHASES) / sizeof(THROW_PHASES[0]);
constexpr int32_t THROW_CRY_PHASE = 2;
constexpr int32_t THROW_HIT_PHASE = 5;
constexpr int32_t THROW_CLEAR_PHASE = 7;
constexpr int16_t THROW_SPARK_DX = -800;
constexpr int16_t THROW_SPARK_DY = -50;

// 99 after the hold: hanging, then springing back on phase 2's first frame,
// which strikes; turned about as phase 2 ends; falling on after phase 6.
constexpr MoveRow AIR_THROW_MOVE = {
    .steps = Steps(LAYER_ATTACK, NO_LOOP,
                   {
                       {5, 220, AIR_THROW_BOX},
                       {15, 221, AIR_THROW_BOX},
                       {5, 222, AIR_THROW_BOX},
                       {5, 51, AIR_THROW_BOX},
                       {5, 52, AIR_THROW_BOX},
                       {5, 53, AIR_THROW_BOX},
                       {5, 54, AIR_THROW_BOX},
                   }),
    .invuln = FULL_INVULN,
    .clear_attack = CLEAR_ATTACK_NEVER,  // the hold defined the hit
    .motion = {MoveOn(0, 1, 0, -1, 0, 1, MOTION_GRAVITY), StartAt(2, -44, -94, 0, 7, MOTION_GRAVITY)},
    .voice = {.voice = 26, .choices = 2, .step = 2},
    .sounds = {{.sound = THROW_SOUND, .step = 2}},
    .end_windows = WINDOWS_AIR_PLAIN,
    .next = STATE_FALL,
    .next_keeps_variant = 1,
};
constexpr HangThrowRow AIR_THROW = {
    .hold = AIR_HOLD,
    .move = AIR_THROW_MOVE,
    .hit_step = 2,
    .margin_front = 600,
    .carry_dx = 450,
    .carry_dy = 650,
    .fall_variant = 2,  // falls on with the backward pictures
};
constexpr int32_t AIR_THROW_TURN_STEP = 2;
constexpr int16_t AIR_THROW_SPARK_DX = 600;
constexpr int16_t AIR_THROW_SPARK_DY = -1050;

}  // namespace

void esc_RunThrow(Fighter* f, StateRecord* s) {
    if (RunUsualThrowHold(f, s, &GROUND_HOLD)) return;
    int32_t* phase_index = &s->frame_locals[THROWN_STEP_LOCAL];
    if (*phase_index >= THROW_PHASE_COUNT) *phase_index = THROW_PHASE_COUNT - 1;
    const HoldPhase* phase = &THROW_PHASES[*phase_index];
    const int32_t frame = s->step_frame;
    const bool phase_ends = frame + 1 >= phase->frames;
    const bool ends = phase_ends && *phase_index == THROW_PHASE_COUNT - 1;

    StopMotion(f);
    DeclareHoldPhase(f, phase, frame, LAYER_ATTACK, THROW_BOX, 0, ends ? WINDOWS_STANDARD : WINDOWS_SHUT);
    if (*phase_index == THROW_CRY_PHASE && frame == 0) {
        PlayEffectSound(THROW_SOUND);
        PlayVoiceCue(f, &THROW_VOICE);
    }
    if (*phase_index == THROW_HIT_PHASE && phase_ends) {
        // The throw's damage lands without box contact (ATTACK_AUTO_HIT).
        SetAttackActive(f, 1);
        SpawnHitSpark(f->attack.strength, THROW_SPARK, 1, f->facing, (int16_t)(f->pos_x + f->facing * THROW_SPARK_DX),
                      (int16_t)(f->pos_y + THROW_SPARK_DY));
    }
    if (*phase_index == THROW_CLEAR_PHASE && frame == 0) ClearAttack(f);

    if (ends) {
        RequestStateA(STATE_STAND, f);
        return;
    }
    s->step_frame = frame + 1;
    if (phase_ends) {
        *phase_index += 1;
        s->step_frame = 0;
    }
}

void esc_RunAirThrow(Fighter* f, StateRecord* s) {
    // Where the throw stands before this frame runs (the hold keeps step 0).
    const bool throwing = s->step == 1;
    const int32_t phase = s->frame_locals[THROWN_STEP_LOCAL];
    const int32_t frame = s->step_frame;
    RunHangThrow(f, s, &AIR_THROW);
    if (!throwing || phase != AIR_THROW_TURN_STEP) return;
    if (frame == 0) {
        SpawnHitSpark(f->attack.strength, THROW_SPARK, 1, f->facing,
                      (int16_t)(f->pos_x + f->facing * AIR_THROW_SPARK_DX), (int16_t)(f->pos_y + AIR_THROW_SPARK_DY));
    }
    if (frame == AIR_THROW_MOVE.steps.rows[AIR_THROW_TURN_STEP].frames - 1) RequestTurn(f);
}
