// hat's ground throw (98) and air throw (99). Each starts with the hold of
// every throw (step 0, counted in step_frame), then plays its phases by
// step; inside a phase the first frame local holds the sub-step and
// step_frame the frame inside it, and the second frame local counts the
// frames of the phase.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/sparks.h"
#include "engine/state_machine.h"
#include "engine/transitions.h"
#include "fighters/hat/hat.h"
#include "fighters/hat/hat_states.h"
#include "fighters/kit/fighter_kit.h"
#include "states/common.h"

namespace {

constexpr int32_t SUB_STEP_LOCAL = 0;     // frame_locals[0]
constexpr int32_t PHASE_FRAME_LOCAL = 1;  // frame_locals[1]
constexpr int32_t HELD_POSE_GRABBED = 2;
constexpr int32_t HELD_POSE_AIR_GRABBED = 8;
constexpr int16_t GROUND_BOX = 375;
constexpr int16_t AIR_BOX = 376;
constexpr uint16_t MARGIN_BACK = 150;

// clang-format off
constexpr ThrowHoldRow GROUND_HOLD = {
    .air = 0,
    .hold = {174, GROUND_BOX},
    .opponent_dx = 450,
    .opponent_pose = HELD_POSE_GRABBED,
    .frames = 15,
    .escape_frames = 4,
    .escape_at = 6,
    .escape_state = STATE_THROW_CLASH,
    .attack = {.flags = ATTACK_IGNORE_INVULN | ATTACK_AUTO_HIT, .damage = 1260, .strength = 6, .spark = 1,
               .cases = {{HIT_CASES_ALL_HEIGHTS, 17, 6, 8, 4, 3}},
               .combo_percent = 30,
               .on_hit = KindBit(ACTION_KIND_POWER_CANCEL)},
};

constexpr ThrowHoldRow AIR_HOLD = {
    .air = 1,
    .hold = {183, AIR_BOX},
    .opponent_dx = 450,
    .opponent_pose = HELD_POSE_AIR_GRABBED,
    .frames = 15,
    .escape_frames = 4,
    .escape_at = 6,
    .escape_state = STATE_AIR_THROW_CLASH,
    .attack = {.flags = ATTACK_IGNORE_INVULN | ATTACK_AUTO_HIT, .damage = 880, .strength = 6, .spark = 1,
               .cases = {{HIT_CASES_ALL_HEIGHTS, 21, 6, -6, -8, 4}},
               .combo_percent = 30, .freeze_kind = 1},
};
// clang-format on

// ---- the ground throw ----

enum GroundPhase : int32_t {
    PHASE_HOLD = 0,   // 15 frames, the escape window
    PHASE_LIFT = 1,   // 5 frames
    PHASE_TOSS = 2,   // 1 frame: the opponent is thrown up
    PHASE_STRIKE = 3  // 90 frames in sub-steps; the hit on the first frame of sub-step 5
};
constexpr int32_t LIFT_FRAMES = 5;
constexpr int16_t LIFT_SPRITE = 175;
constexpr int16_t TOSS_SPRITE = 176;
constexpr uint16_t LIFT_MARGIN_FRONT = 600;
constexpr uint16_t TOSS_MARGIN_FRONT = 615;
constexpr uint16_t STRIKE_MARGIN_FRONT = 630;  // growing 15 a frame until the hit
constexpr uint16_t STRIKE_MARGIN_GROWTH = 15;
constexpr int32_t HELD_POSE_TOSSED = 8;
constexpr int16_t TOSS_VX = 15;  // times facing
constexpr int16_t TOSS_VY = -60;
constexpr int16_t TOSS_GRAVITY = 2;

// clang-format off
// Phase 3: sub-steps {frames, sprite, box frame}; the hit lands on sub-step 5's first frame.
constexpr MoveRow STRIKE = {
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {
        {5, 176, GROUND_BOX}, {5, 181, GROUND_BOX}, {35, 182, GROUND_BOX}, {5, 153, GROUND_BOX},
        {3, 154, GROUND_BOX}, {3, 177, GROUND_BOX}, {3, 178, GROUND_BOX}, {3, 179, GROUND_BOX},
        {3, 180, GROUND_BOX}, {20, 159, GROUND_BOX}, {5, 118, GROUND_BOX},
    }),
    .invuln = FULL_INVULN,
    .clear_attack = CLEAR_ATTACK_NEVER,  // the hold defined the hit
    .motion = {STOP_EVERY_FRAME},
    .windows = WINDOWS_SHUT,
    .next = STATE_STAND,
};
// clang-format on
constexpr int32_t STRIKE_HIT_SUB_STEP = 5;
constexpr int32_t STRIKE_CLEAR_SUB_STEP = 6;
constexpr int32_t STRIKE_SPARK = 14;
constexpr int16_t STRIKE_SPARK_DX = 1500;
constexpr int16_t STRIKE_SPARK_DY = -1000;

// hat standing still in a hold phase, out of reach, with its windows shut.
void HoldStill(Fighter* f, int16_t sprite, int16_t box, uint8_t airborne) {
    SetPosture(f, airborne, 0, 0);
    SetSprite(f, sprite, LAYER_ATTACK, box);
    SetAttackActive(f, 0);
    CloseActionWindows(f->action_windows);
    SetDefenceState(f, 1, 1, 1, 0, 0);
}

// Counts the phase: the next one starts at 0 when this one's frames are done.
void NextPhaseAfter(StateRecord* s, int32_t frames) {
    s->step_frame += 1;
    if (s->step_frame >= frames) {
        s->step += 1;
        s->step_frame = 0;
        s->frame_locals[SUB_STEP_LOCAL] = 0;
        s->frame_locals[PHASE_FRAME_LOCAL] = 0;
    }
}

void RunLift(Fighter* f, StateRecord* s) {
    if (s->step_frame == 0) RequestVoice(f, 2, 21, 100);
    StopMotion(f);
    SetBoundMargins(f, LIFT_MARGIN_FRONT, MARGIN_BACK);
    HoldStill(f, LIFT_SPRITE, GROUND_BOX, 0);
    PlaceHeldOpponent(f, GROUND_HOLD.opponent_dx, 0, HELD_POSE_GRABBED, 1);
    ShieldHeldOpponent(f, WINDOWS_SHUT);
    NextPhaseAfter(s, LIFT_FRAMES);
}

void RunToss(Fighter* f, StateRecord* s) {
    StopMotion(f);
    SetBoundMargins(f, TOSS_MARGIN_FRONT, MARGIN_BACK);
    HoldStill(f, TOSS_SPRITE, GROUND_BOX, 0);
    SetMotion(f->opponent, (int16_t)(TOSS_VX * f->facing), TOSS_VY, 0, TOSS_GRAVITY, MOTION_GRAVITY);
    PoseHeldOpponent(f, HELD_POSE_TOSSED, 1);
    ShieldHeldOpponent(f, WINDOWS_SHUT);
    NextPhaseAfter(s, 1);
}

void RunStrike(Fighter* f, StateRecord* s) {
    const int32_t phase_frame = s->frame_locals[PHASE_FRAME_LOCAL];
    const MoveFrame k = RunMoveOn(f, &STRIKE, &s->frame_locals[SUB_STEP_LOCAL], &s->step_frame);
    SetPosture(f, 0, 0, 0);
    // The opponent flies on its toss until the hit; the bounds open up behind it.
    const bool before_hit = k.step < STRIKE_HIT_SUB_STEP || At(k, STRIKE_HIT_SUB_STEP, 0);
    if (before_hit) {
        SetBoundMargins(f, (uint16_t)(STRIKE_MARGIN_FRONT + STRIKE_MARGIN_GROWTH * phase_frame), MARGIN_BACK);
        PoseHeldOpponent(f, HELD_POSE_TOSSED, 1);
        ShieldHeldOpponent(f, WINDOWS_SHUT);
    }
    if (At(k, STRIKE_HIT_SUB_STEP, 0)) {
        SpawnHitSpark(f->attack.strength, STRIKE_SPARK, 1, f->facing, (int16_t)(f->pos_x + f->facing * STRIKE_SPARK_DX),
                      (int16_t)(f->pos_y + STRIKE_SPARK_DY));
        SetAttackActive(f, 1);
    }
    if (At(k, STRIKE_CLEAR_SUB_STEP, 0)) ClearAttack(f);
    s->frame_locals[PHASE_FRAME_LOCAL] = phase_frame + 1;
}

// ---- the air throw ----

constexpr int16_t AIR_DROP_GRAVITY = 6;  // the hover lets go
constexpr int32_t AIR_HOLD_LET_GO_FRAME = 5;

// What hat may do while falling away: jump, D, power-up, A, B, C and the specials.
constexpr int32_t AIR_FALL_VARIANT = 3;  // the straight fall's pictures

// clang-format off
// Phase 1: over hat's head to the other side; the hit on sub-step 2's first frame.
constexpr MoveRow AIR_SWING = {
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {
        {9, 184, AIR_BOX}, {3, 185, AIR_BOX}, {3, 186, AIR_BOX}, {3, 187, AIR_BOX}, {3, 188, AIR_BOX},
        {9, 189, AIR_BOX},
    }),
    .invuln = FULL_INVULN,
    .clear_attack = CLEAR_ATTACK_NEVER,
    .motion = {MoveOn(0, TO_LAST_STEP, 0, -1, 0, 1, MOTION_GRAVITY)},  // hanging in the air
    .voice = {.voice = 21, .step = 1},
    .sounds = {{.sound = 15, .step = 1}},
    .windows = WINDOWS_SHUT,
    .end_windows = WINDOWS_AIR_PLAIN,
    .next = STATE_FALL,
    .next_keeps_variant = 1,
};

// Where the opponent is carried, sub-step by sub-step, and the bounds around the pair.
struct SwingRow {
    int16_t dx;  // times facing
    int16_t dy;
    uint16_t margin_front;  // 0xffff: none
    uint16_t margin_back;
};
constexpr SwingRow AIR_SWING_CARRY[] = {
    {450, -150, 600, 150},   // 0
    {150, 0, 300, 150},      // 1
    {-450, 150, 150, 600},   // 2, first frame: the hit
};
// clang-format on
constexpr int32_t AIR_SWING_HIT_SUB_STEP = 2;
constexpr int32_t AIR_SWING_CLEAR_SUB_STEP = 3;

void RunAirSwing(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunMoveOn(f, &AIR_SWING, &s->frame_locals[SUB_STEP_LOCAL], &s->step_frame);
    SetPosture(f, 1, 0, 0);
    if (k.step <= AIR_SWING_HIT_SUB_STEP) {
        const SwingRow* row = &AIR_SWING_CARRY[k.step];
        SetBoundMargins(f, row->margin_front, row->margin_back);
        if (k.step < AIR_SWING_HIT_SUB_STEP || k.frame == 0) {
            PlaceHeldOpponent(f, row->dx, row->dy, HELD_POSE_AIR_GRABBED, 1);
            ShieldHeldOpponent(f, WINDOWS_SHUT);
        }
    }
    if (At(k, AIR_SWING_HIT_SUB_STEP, 0)) SetAttackActive(f, 1);
    if (At(k, AIR_SWING_CLEAR_SUB_STEP, 0)) ClearAttack(f);
    if (k.last) {
        // Turned about over the opponent, falling straight without air moves.
        SetMotion(f, 0, 0, 0, AIR_DROP_GRAVITY, MOTION_GRAVITY);
        RequestTurn(f);
        SetAirMoveFlags(f, 0, 0, 0, 0);
        s->variant = AIR_FALL_VARIANT;
    }
}

}  // namespace

void hat_RunThrow(Fighter* f, StateRecord* s) {
    switch (s->step) {
    case PHASE_HOLD:
        if (RunThrowHold(f, s, &GROUND_HOLD) == THROW_ESCAPED) LetGoAfterEscape(f, s, 0);
        break;
    case PHASE_LIFT: RunLift(f, s); break;
    case PHASE_TOSS: RunToss(f, s); break;
    default: RunStrike(f, s); break;
    }
}

void hat_RunAirThrow(Fighter* f, StateRecord* s) {
    if (s->step != PHASE_HOLD) {
        RunAirSwing(f, s);
        return;
    }
    const int32_t frame = s->step_frame;
    const uint8_t held = RunThrowHold(f, s, &AIR_HOLD);
    // On the frame an escape may take effect the hover lets go.
    if (frame == AIR_HOLD_LET_GO_FRAME && f->opponent->state.knockback_dir != 0) {
        SetMotion(f, 0, 0, 0, AIR_DROP_GRAVITY, MOTION_GRAVITY);
    }
    if (held == THROW_ESCAPED) LetGoAfterEscape(f, s, 1);
}
