// ran's ground throw (98) and air throw (99): from the grab until ran stands
// again, ran moves, poses and shields both fighters on every frame. Each has
// a hold (step 0, counted in step_frame) and the throw itself (step 1, its
// steps counted in a state local and their frames in step_frame).

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/sparks.h"
#include "engine/state_machine.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/ran/ran.h"
#include "fighters/ran/ran_states.h"

namespace {

constexpr int32_t THROW_STEP_LOCAL = 0;  // locals[0]: the throw's step once the hold is over
constexpr int32_t HELD_POSE_GRABBED = 2;
constexpr int32_t HELD_POSE_AIR_GRABBED = 8;

// Both throws hit the same way, once, on a frame the opponent cannot avoid.
constexpr AttackRow THROW_HIT = {
    .flags = ATTACK_IGNORE_INVULN | ATTACK_AUTO_HIT,
    .damage = 1200,
    .strength = 6,
    .spark = 1,
    .cases = {{HIT_CASES_ALL_HEIGHTS, 18, 6, 4, 4, 4}},
    .combo_percent = 30,
    .on_hit = 0,  // nothing opens on hit
};

constexpr ThrowHoldRow GROUND_HOLD = {
    .air = 0,
    .hold = {191, 184},
    .opponent_dx = 450,
    .opponent_pose = HELD_POSE_GRABBED,
    .frames = 15,
    .escape_frames = 4,
    .escape_at = 6,
    .escape_state = STATE_THROW_CLASH,
    .attack = THROW_HIT,
};

constexpr ThrowHoldRow AIR_HOLD = {
    .air = 1,
    .hold = {199, 184},
    .opponent_dx = 450,
    .opponent_pose = HELD_POSE_AIR_GRABBED,
    .frames = 15,
    .escape_frames = 4,
    .escape_at = 6,
    .escape_state = STATE_AIR_THROW_CLASH,
    .attack = THROW_HIT,
};

// Where ran carries the opponent on each step of the throw, and how far the
// stage bounds close in around them, on the step's first `carried` frames.
struct CarryRow {
    uint8_t carried;  // 255 the whole step, 0 the opponent is let go
    uint16_t margin_front;
    int16_t dx;  // times facing
    int16_t dy;
    int32_t pose;
};
constexpr uint16_t CARRY_MARGIN_BACK = 150;
constexpr uint8_t WHOLE_STEP = 255;

// The throw itself: everything but the carrying and the hit is the row.
constexpr MoveRow ThrowMove(const StepTable& steps, MotionRow m0, MotionRow m1, MotionRow m2) {
    MoveRow row = {.steps = steps};
    row.invuln = FULL_INVULN;
    row.clear_attack = CLEAR_ATTACK_NEVER;  // the hold defined the hit
    row.motion[0] = m0;
    row.motion[1] = m1;
    row.motion[2] = m2;
    row.voice = {.voice = 50};
    row.sounds[0] = {.sound = 18, .step = 1};
    row.next = STATE_STAND;
    return row;
}

// clang-format off
// 98: ran swings the opponent over its head and slams it down behind.
constexpr MoveRow THROW = ThrowMove(Steps(LAYER_ATTACK, NO_LOOP, {
    {9, 192, 184}, {4, 193, 184}, {4, 194, 184}, {4, 195, 184}, {28, 196, 184}, {5, 197, 184}, {5, 198, 184},
}), STOP_EVERY_FRAME, {}, {});
constexpr CarryRow THROW_CARRY[] = {
    {WHOLE_STEP, 250, 150, -150, 2},   // 0 lifted
    {WHOLE_STEP, 250, 150, -900, 6},   // 1 overhead
    {WHOLE_STEP, 700, 600, -500, 6},   // 2
    {WHOLE_STEP, 1450, 1350, -400, 7}, // 3
    {9, 1600, 1500, 0, 7},             // 4 slammed; the hit lands on frame 8
    {0, 0, 0, 0, 0},                   // 5
    {0, 0, 0, 0, 0},                   // 6
};
constexpr int32_t THROW_HIT_STEP = 4;
constexpr int32_t THROW_HIT_FRAME = 8;

// 99: ran leaps back with the opponent, loops steps 2 and 3 until it lands,
// then slams it down.
constexpr MoveRow AIR_THROW = ThrowMove(Steps(LAYER_ATTACK, NO_LOOP, {
    {5, 200, 184}, {6, 201, 184}, {5, 202, 184}, {5, 203, 184}, {4, 204, 184},
    {4, 205, 184}, {4, 206, 184}, {20, 207, 184}, {5, 208, 184}, {5, 209, 184},
}), MoveOn(0, 0, 0, -1, 0, 1, MOTION_GRAVITY), StartAt(1, -30, -88, 0, 10, MOTION_GRAVITY), StopOn(4, TO_LAST_STEP));
constexpr CarryRow AIR_THROW_CARRY[] = {
    {WHOLE_STEP, 400, 300, -150, 2},   // 0 hovering
    {WHOLE_STEP, 400, 300, -900, 6},   // 1 the leap
    {WHOLE_STEP, 700, 600, -900, 7},   // 2 falling, looped with 3
    {WHOLE_STEP, 700, 600, -900, 7},   // 3
    {WHOLE_STEP, 1450, 1350, -400, 7}, // 4 landed
    {1, 1600, 1500, 0, 7},             // 5 slammed; the hit lands on frame 0
    {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0},
};
// clang-format on
constexpr int32_t AIR_THROW_HIT_STEP = 5;
constexpr int32_t AIR_THROW_HIT_FRAME = 0;
constexpr int32_t AIR_THROW_FALL_FIRST = 2;  // steps 2 and 3 loop until ran lands
constexpr int32_t AIR_THROW_FALL_LAST = 3;
constexpr int32_t AIR_THROW_LANDED = 4;
constexpr int32_t AIR_THROW_AIRBORNE_UNTIL = 4;  // airborne on the steps before

constexpr int8_t SLAM_SHAKE = 20;
constexpr int16_t SLAM_SPARK_DX = 1000;
constexpr int32_t SLAM_SPARK = 18;

// The carrying of one frame of the throw, the slam's hit and its cleanup.
template <int N>
void CarryAndSlam(Fighter* f, const MoveFrame& k, const CarryRow (&carry)[N], int32_t hit_step, int32_t hit_frame) {
    const CarryRow* row = &carry[k.step < N ? k.step : N - 1];
    if (k.frame < row->carried) {
        SetBoundMargins(f, row->margin_front, CARRY_MARGIN_BACK);
        PlaceHeldOpponent(f, row->dx, row->dy, row->pose, 1);
        ShieldHeldOpponent(f, WINDOWS_SHUT);
    }
    if (At(k, hit_step, hit_frame)) {
        SetAttackActive(f, 1);
        SetScreenShakeY(SLAM_SHAKE);
        SpawnHitSpark(f->attack.strength, SLAM_SPARK, 1, f->facing, (int16_t)(f->pos_x + f->facing * SLAM_SPARK_DX),
                      f->pos_y);
    }
    if (At(k, hit_step, hit_frame + 1)) ClearAttack(f);
    // Turned about after the lift: the opponent lands on ran's former back side.
    if (k.step == 1 && k.step_end) RequestTurn(f);
}

// The throw's step local starts at 0 whatever the grab left in it.
void StartThrow(StateRecord* s) { s->locals[THROW_STEP_LOCAL] = 0; }

}  // namespace

void ran_RunThrow(Fighter* f, StateRecord* s) {
    if (s->step == 0) {
        switch (RunThrowHold(f, s, &GROUND_HOLD)) {
        case THROW_ESCAPED: LetGoOnEscape(f, s, 0); break;
        case THROW_STARTS: StartThrow(s); break;
        default: break;
        }
        return;
    }
    const MoveFrame k = RunMoveOn(f, &THROW, &s->locals[THROW_STEP_LOCAL], &s->step_frame);
    SetPosture(f, 0, 0, 0);
    CarryAndSlam(f, k, THROW_CARRY, THROW_HIT_STEP, THROW_HIT_FRAME);
}

void ran_RunAirThrow(Fighter* f, StateRecord* s) {
    if (s->step == 0) {
        switch (RunThrowHold(f, s, &AIR_HOLD)) {
        case THROW_ESCAPED: LetGoOnEscape(f, s, 1); break;
        case THROW_STARTS: StartThrow(s); break;
        default: break;
        }
        return;
    }
    int32_t* step = &s->locals[THROW_STEP_LOCAL];
    // Touching down during the loop goes straight on to the slam.
    if (*step >= AIR_THROW_FALL_FIRST && *step <= AIR_THROW_FALL_LAST && f->motion.mode == MOTION_CLEARED) {
        *step = AIR_THROW_LANDED;
        s->step_frame = 0;
    }
    const MoveFrame k = RunMoveOn(f, &AIR_THROW, step, &s->step_frame);
    SetPosture(f, k.step < AIR_THROW_AIRBORNE_UNTIL ? 1 : 0, 0, 0);
    CarryAndSlam(f, k, AIR_THROW_CARRY, AIR_THROW_HIT_STEP, AIR_THROW_HIT_FRAME);
    // Still in the air: steps 2 and 3 again.
    if (k.step == AIR_THROW_FALL_LAST && *step == AIR_THROW_LANDED) *step = AIR_THROW_FALL_FIRST;
}
