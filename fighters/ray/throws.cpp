// ray's ground throw (98) and air throw (99): from the grab until ray stands
// or falls again, ray moves, poses and shields both fighters on every frame.
// Each begins with the kit's hold (step 0), during which the opponent may
// escape; steps 1 on are the throw itself, and the opponent is carried on the
// frames its carry row gives.

#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/sparks.h"
#include "engine/state_machine.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/ray/ray.h"
#include "fighters/ray/ray_states.h"

namespace {

constexpr int FORMS = 2;
constexpr int32_t POSE_GRABBED = 2;
constexpr int32_t POSE_AIR_GRABBED = 8;
constexpr int32_t HOLD_FRAMES = 15;
constexpr uint32_t AUTO_HIT = ATTACK_AUTO_HIT | ATTACK_IGNORE_INVULN;            // 0x1100
constexpr uint32_t HOLDING_BLOW = AUTO_HIT | ATTACK_NO_REACTION | ATTACK_NO_KO;  // 0x3900: the opponent stays held
constexpr uint16_t CARRY_MARGIN_BACK = 150;

constexpr AttackRow THROW_HIT[FORMS] = {
    {.flags = AUTO_HIT,
     .damage = 1440,
     .strength = 6,
     .spark = 1,
     .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 6, 6, 4, 2}},
     .combo_percent = 30,
     .freeze_kind = 1},
    {.flags = HOLDING_BLOW, .damage = 600, .strength = 4, .spark = 1, .cases = {{HIT_CASE_STAND, 9, 4, 4, 0, 2}}},
};
// The second form's second blow, which lets go.
constexpr AttackRow THROW_LAST_HIT = {.flags = AUTO_HIT,
                                      .damage = 700,
                                      .strength = 4,
                                      .spark = 1,
                                      .cases = {{HIT_CASES_ALL_HEIGHTS, 16, 6, 8, 4, 3}},
                                      .combo_percent = 30,
                                      .on_hit = KindBit(20)};
constexpr AttackRow AIR_THROW_HIT = {.flags = AUTO_HIT,
                                     .damage = 780,
                                     .strength = 6,
                                     .spark = 1,
                                     .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 2, 6, 6, 4}},
                                     .combo_percent = 30,
                                     .freeze_kind = 1};

constexpr ThrowHoldRow GroundHold(Picture hold, const AttackRow& attack) {
    return {.air = 0,
            .hold = hold,
            .opponent_dx = 450,
            .opponent_pose = POSE_GRABBED,
            .frames = HOLD_FRAMES,
            .escape_frames = 4,
            .escape_at = 6,
            .escape_state = STATE_THROW_CLASH,
            .attack = attack};
}
constexpr ThrowHoldRow AirHold(Picture hold) {
    return {.air = 1,
            .hold = hold,
            .opponent_dx = 450,
            .opponent_pose = POSE_AIR_GRABBED,
            .frames = HOLD_FRAMES,
            .escape_frames = 4,
            .escape_at = 6,
            .escape_state = STATE_AIR_THROW_CLASH,
            .attack = AIR_THROW_HIT};
}
constexpr ThrowHoldRow GROUND_HOLD[FORMS] = {GroundHold({147, 446}, THROW_HIT[0]),
                                             GroundHold({231, 159}, THROW_HIT[1])};
constexpr ThrowHoldRow AIR_HOLD[FORMS] = {AirHold({234, 617}), AirHold({241, 617})};
constexpr int32_t ESCAPE_FRAME = 5;  // the hold frame on which an escape lets go

// The throw after the hold: its step 0 stands for the hold, so the steps
// count as in the throw's own table.
constexpr MoveRow ThrowMove(const StepTable& steps) {
    MoveRow row = {.steps = steps};
    row.invuln = FULL_INVULN;
    row.clear_attack = CLEAR_ATTACK_NEVER;  // the hold defined the hit
    row.voice = {.voice = 23, .choices = 2, .step = 1};
    row.next = STATE_STAND;
    return row;
}
// The air throw ends falling (through pending state B).
constexpr MoveRow AirThrowMove(const StepTable& steps) {
    MoveRow row = ThrowMove(steps);
    row.end_windows = WINDOWS_AIR_PLAIN;
    row.next = STATE_FALL;
    row.next_keeps_variant = 1;
    return row;
}

// Where the opponent is carried on a step, and how far the stage bounds open
// in front of ray.
struct CarryRow {
    uint8_t carried;  // frames of the step the opponent is declared on: 0 none, 255 all
    uint16_t margin;  // front bound margin on the whole step; 0 none
    int16_t dx;       // times facing
    int16_t dy;
    int32_t pose;
};
constexpr uint8_t WHOLE = 255;

// clang-format off
// 98, steps 1.. (step 0 is the hold).
constexpr MoveRow THROW[FORMS] = {
    ThrowMove(Steps(LAYER_ATTACK, NO_LOOP, {
        {HOLD_FRAMES, 147, 446}, {3, 148, 447}, {3, 149, 448}, {5, 150, 449}, {8, 151, 450}, {8, 152, 451},
    })),
    ThrowMove(Steps(LAYER_ATTACK, NO_LOOP, {
        {HOLD_FRAMES, 231, 159}, {3, 164, 160}, {3, 232, 161}, {5, 233, 162}, {10, 168, 163}, {3, 154, 164},
        {5, 155, 165}, {5, 156, 166}, {5, 157, 167},
    })),
};
constexpr CarryRow THROW_CARRY[FORMS][9] = {
    {
        {0, 0, 0, 0, 0},                        // 0 the hold
        {WHOLE, 1600, 1500, -150, POSE_GRABBED},   // 1 lifted
        {1, 1850, 1750, -300, POSE_AIR_GRABBED},   // 2 swung over and let go with the blow
        {}, {}, {}, {}, {}, {},
    },
    {
        {0, 0, 0, 0, 0},                        // 0 the hold
        {WHOLE, 0, 450, 0, POSE_GRABBED},       // 1
        {WHOLE, 1100, 1000, 0, POSE_GRABBED},   // 2
        {WHOLE, 0, 1000, 0, POSE_GRABBED},      // 3 the first blow, which holds on
        {WHOLE, 0, 1000, 0, POSE_GRABBED},      // 4
        {WHOLE, 0, 1000, 0, POSE_GRABBED},      // 5
        {1, 0, 1000, 0, POSE_GRABBED},          // 6 the second blow lets go
        {}, {},
    },
};
constexpr int32_t THROW_BLOW_STEP[FORMS] = {2, 3};
constexpr int32_t THROW_LAST_BLOW_STEP = 6;  // second form
constexpr int16_t BLOW_SPARK_DX = 1000;
constexpr int16_t BLOW_SPARK_DY = -750;
constexpr int32_t BLOW_SPARK = 17;

// 99, steps 1..6 (step 0 is the hold): ray leaps with the opponent and
// slams it down, still in the air.
constexpr MoveRow AIR_THROW[FORMS] = {
    AirThrowMove(Steps(LAYER_ATTACK, NO_LOOP, {
        {HOLD_FRAMES, 234, 617}, {3, 235, 617}, {3, 236, 617}, {5, 237, 617}, {3, 238, 617}, {3, 239, 617},
        {20, 240, 617},
    })),
    AirThrowMove(Steps(LAYER_ATTACK, NO_LOOP, {
        {HOLD_FRAMES, 241, 617}, {3, 242, 617}, {3, 243, 617}, {5, 244, 617}, {10, 245, 617}, {3, 246, 617},
        {20, 247, 617},
    })),
};
constexpr CarryRow AIR_THROW_CARRY[FORMS][7] = {
    {
        {0, 0, 0, 0, 0},
        {WHOLE, 1100, -1100, 350, POSE_AIR_GRABBED},
        {WHOLE, 1200, -1100, 350, POSE_AIR_GRABBED},
        {WHOLE, 1200, -1100, 350, POSE_AIR_GRABBED},
        {WHOLE, 1200, -1100, 350, POSE_AIR_GRABBED},
        {WHOLE, 1200, 1100, -900, POSE_AIR_GRABBED},
        {1, 0, 1100, -900, POSE_AIR_GRABBED},   // the slam lets go
    },
    {
        {0, 0, 0, 0, 0},
        {WHOLE, 600, -450, -350, POSE_AIR_GRABBED},
        {WHOLE, 850, -750, 350, POSE_AIR_GRABBED},
        {WHOLE, 850, -650, 350, POSE_AIR_GRABBED},
        {WHOLE, 850, -550, 350, POSE_AIR_GRABBED},
        {WHOLE, 650, 550, -600, POSE_AIR_GRABBED},
        {1, 0, 550, -600, POSE_AIR_GRABBED},
    },
};
// clang-format on
constexpr int32_t AIR_THROW_SLAM_STEP = 6;
// The opponent on this step and frame, and the stage bounds.
void Carry(Fighter* f, const MoveFrame& k, const CarryRow* row, uint8_t airborne) {
    if (row->margin != 0) SetBoundMargins(f, row->margin, CARRY_MARGIN_BACK);
    if (k.frame < row->carried) {
        PlaceHeldOpponent(f, row->dx, row->dy, row->pose, airborne);
        ShieldHeldOpponent(f, WINDOWS_SHUT);
    }
}

// ray hovers through a throw in the air: one unit up and one of gravity.
void Hover(Fighter* f) { HoldInPlace(f); }
void Drop(Fighter* f) { SetMotion(f, 0, 0, 0, 8, MOTION_GRAVITY); }

void SparkAhead(Fighter* f) {
    SpawnHitSpark(f->attack.strength, BLOW_SPARK, 1, f->facing, (int16_t)(f->pos_x + f->facing * BLOW_SPARK_DX),
                  (int16_t)(f->pos_y + BLOW_SPARK_DY));
}

}  // namespace

void ray_RunThrow(Fighter* f, StateRecord* s) {
    const int32_t form = RayFormOf(f);
    if (s->step == 0) {
        if (RunThrowHold(f, s, &GROUND_HOLD[form]) == THROW_ESCAPED) LetGoAfterEscape(f, s, 0);
        return;
    }
    const MoveFrame k = RunMove(f, s, &THROW[form]);
    StopMotion(f);
    SetPosture(f, 0, 0, 0);
    Carry(f, k, &THROW_CARRY[form][k.step], 1);
    SetAttackActive(f, 0);
    if (k.step == THROW_BLOW_STEP[form] || (form == RAY_SECOND_FORM && k.step == THROW_LAST_BLOW_STEP)) {
        if (k.frame == 0) {
            if (k.step == THROW_LAST_BLOW_STEP) DefineAttack(f, &THROW_LAST_HIT);
            SetAttackActive(f, 1);
            if (form == RAY_SECOND_FORM) SparkAhead(f);
        } else {
            ClearAttack(f);
        }
    }
}

void ray_RunAirThrow(Fighter* f, StateRecord* s) {
    const int32_t form = RayFormOf(f);
    if (s->step == 0) {
        const int32_t frame = s->step_frame;
        if (RunThrowHold(f, s, &AIR_HOLD[form]) == THROW_ESCAPED) LetGoAfterEscape(f, s, 1);
        // Only a marked opponent makes ray let go of the hover on the escape frame.
        if (frame == ESCAPE_FRAME && f->opponent->state.knockback_dir != 0) Drop(f);
        else Hover(f);
        return;
    }
    const MoveFrame k = RunMove(f, s, &AIR_THROW[form]);
    SetPosture(f, 1, 0, 0);
    Carry(f, k, &AIR_THROW_CARRY[form][k.step], 1);
    SetAttackActive(f, k.step == AIR_THROW_SLAM_STEP && k.frame == 0 ? 1 : 0);
    if (k.last) {
        Drop(f);
        SetAirMoveFlags(f, 0, 0, 0, 0);
        s->variant = 0;
    } else {
        Hover(f);
    }
}
