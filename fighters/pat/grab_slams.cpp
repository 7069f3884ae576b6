// pat's grab-slams (109, 110, 111), the command throws on a full turn of the
// stick. The attempt (variant 0) declares a throw on one frame; its success
// runs pat's connect routine, which brings pat back here in variant 1 holding
// the opponent. The throw then counts on three levels: `step` is the phase
// (0 the lift, 1 the jump, 2 the spin, 3 the slam), frame_locals[0] the
// sub-step within phases 0 to 2, and step_frame the frames of the sub-step
// (of the whole slam in phase 3).

#include <array>

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/poses.h"
#include "engine/sparks.h"
#include "engine/state_machine.h"
#include "engine/transitions.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/pat/pat.h"
#include "fighters/pat/pat_states.h"
#include "shell/random.h"
#include "states/common.h"

namespace {

// The lifts hit through anything without a reaction and cannot knock out;
// the slam can.
constexpr uint32_t HELD_HIT = ATTACK_IGNORE_INVULN | ATTACK_NO_REACTION | ATTACK_AUTO_HIT | ATTACK_NO_KO;  // 0x3900
constexpr uint32_t SLAM_HIT = ATTACK_IGNORE_INVULN | ATTACK_AUTO_HIT;                                      // 0x1100

constexpr int32_t POSE_STRUCK = 0;
constexpr int32_t POSE_GRABBED = 2;
constexpr int32_t POSE_HELD_LOW = 7;
constexpr int32_t POSE_TOSSED = 8;
constexpr uint16_t BACK = 150;
constexpr uint16_t EX_FRONT = 950;
constexpr uint8_t WHOLE = HELD_WHOLE_PHASE;
constexpr uint8_t NOT_HELD = 0;
constexpr int16_t HOLD_BOX = 324;  // the box frame of every lift and jump picture
constexpr int16_t SLAM_BOX = 244;
constexpr int16_t SLAM_SPRITE = 227;
constexpr int16_t FLOOR_Y = 7599;
constexpr int32_t CAMERA_ON_PAT = 3;
constexpr int32_t SPARK = 18;

enum Phase : int32_t { LIFT = 0, JUMP = 1, SPIN = 2, SLAM = 3 };
constexpr int32_t SUB_STEP_LOCAL = 0;  // frame_locals[0]

// Hold rows: {frames, sprite, front margin, back margin, dx, dy, pose, held frames, turn}.
// clang-format off
constexpr int32_t LIFT_STEPS = 11;
constexpr std::array<HoldPhase, LIFT_STEPS> WEAK_LIFT = {{
    {5, 211, 1050, BACK, 900, 0, POSE_GRABBED, WHOLE, 0},     //  0
    {5, 212, 1450, BACK, 1300, 0, POSE_GRABBED, WHOLE, 0},    //  1
    {5, 213, 1550, BACK, 1400, 0, POSE_GRABBED, WHOLE, 0},    //  2
    {5, 214, 1050, BACK, 900, 0, POSE_GRABBED, WHOLE, 0},     //  3
    {5, 215, 850, BACK, 700, 0, POSE_GRABBED, WHOLE, 0},      //  4
    {5, 216, 850, BACK, 700, 0, POSE_GRABBED, WHOLE, 0},      //  5
    {3, 217, 850, BACK, 700, 0, POSE_GRABBED, WHOLE, 0},      //  6
    {3, 218, 850, BACK, 700, 0, POSE_GRABBED, WHOLE, 0},      //  7
    {3, 219, 850, BACK, 700, 0, POSE_GRABBED, WHOLE, 0},      //  8
    {5, 220, NO_MARGIN, 0, 0, 0, POSE_TOSSED, NOT_HELD, 0},   //  9 the lift's hit; thrown up
    {4, 221, NO_MARGIN, 0, 0, 0, POSE_TOSSED, NOT_HELD, 0},   // 10
}};
// clang-format on
// 110 lifts the same way with a longer heave before the throw.
constexpr std::array<HoldPhase, LIFT_STEPS> StrongLift() {
    std::array<HoldPhase, LIFT_STEPS> lift = WEAK_LIFT;
    lift[5].frames = 10;
    lift[6].frames = lift[7].frames = lift[8].frames = 2;
    return lift;
}
constexpr std::array<HoldPhase, LIFT_STEPS> STRONG_LIFT = StrongLift();
// clang-format off
// 111: three lifts, each with a hit (sub-steps 9, 21 and 30).
constexpr HoldPhase EX_LIFT[] = {
    {3, 211, EX_FRONT, BACK, 800, 0, POSE_GRABBED, WHOLE, 0},       //  0
    {3, 171, EX_FRONT, BACK, 1000, -100, POSE_GRABBED, WHOLE, 0},   //  1
    {3, 172, EX_FRONT, BACK, 700, -400, POSE_GRABBED, WHOLE, 0},    //  2
    {3, 173, EX_FRONT, BACK, 700, -400, POSE_GRABBED, WHOLE, 0},    //  3
    {3, 174, EX_FRONT, BACK, 700, -400, POSE_GRABBED, WHOLE, 0},    //  4
    {3, 175, EX_FRONT, BACK, 800, -400, POSE_GRABBED, WHOLE, 0},    //  5
    {3, 176, EX_FRONT, BACK, 1000, -700, POSE_GRABBED, WHOLE, 0},   //  6
    {3, 177, EX_FRONT, BACK, 1000, -700, POSE_GRABBED, WHOLE, 0},   //  7
    {3, 178, EX_FRONT, BACK, 800, -400, POSE_GRABBED, WHOLE, 0},    //  8
    {3, 179, EX_FRONT, BACK, 800, -100, POSE_STRUCK, WHOLE, 0},     //  9 first hit
    {3, 180, EX_FRONT, BACK, 800, -100, POSE_GRABBED, WHOLE, 0},    // 10
    {3, 181, EX_FRONT, BACK, 800, -100, POSE_GRABBED, WHOLE, 0},    // 11
    {3, 182, EX_FRONT, BACK, 800, -100, POSE_GRABBED, WHOLE, 0},    // 12
    {3, 171, EX_FRONT, BACK, 1000, -100, POSE_GRABBED, WHOLE, 0},   // 13
    {3, 172, EX_FRONT, BACK, 700, -400, POSE_GRABBED, WHOLE, 0},    // 14
    {3, 173, EX_FRONT, BACK, 700, -400, POSE_GRABBED, WHOLE, 0},    // 15
    {3, 174, EX_FRONT, BACK, 700, -400, POSE_GRABBED, WHOLE, 0},    // 16
    {3, 175, EX_FRONT, BACK, 800, -400, POSE_GRABBED, WHOLE, 0},    // 17
    {3, 176, EX_FRONT, BACK, 1000, -700, POSE_GRABBED, WHOLE, 0},   // 18
    {3, 177, EX_FRONT, BACK, 1000, -700, POSE_GRABBED, WHOLE, 0},   // 19
    {3, 178, EX_FRONT, BACK, 800, -400, POSE_GRABBED, WHOLE, 0},    // 20
    {3, 179, EX_FRONT, BACK, 800, -100, POSE_STRUCK, WHOLE, 0},     // 21 second hit
    {3, 180, EX_FRONT, BACK, 800, -100, POSE_GRABBED, WHOLE, 0},    // 22
    {3, 181, EX_FRONT, BACK, 800, -100, POSE_GRABBED, WHOLE, 0},    // 23
    {3, 182, EX_FRONT, BACK, 800, -100, POSE_GRABBED, WHOLE, 0},    // 24
    {5, 215, EX_FRONT, BACK, 800, -400, POSE_GRABBED, WHOLE, 0},    // 25
    {15, 216, EX_FRONT, BACK, 600, -400, POSE_GRABBED, WHOLE, 0},   // 26
    {1, 217, EX_FRONT, BACK, 800, -400, POSE_GRABBED, WHOLE, 0},    // 27
    {1, 218, EX_FRONT, BACK, 800, -400, POSE_GRABBED, WHOLE, 0},    // 28
    {1, 219, EX_FRONT, BACK, 800, -400, POSE_GRABBED, WHOLE, 0},    // 29
    {5, 220, EX_FRONT, BACK, 0, 0, POSE_TOSSED, NOT_HELD, 0},       // 30 third hit; thrown up
    {4, 221, EX_FRONT, BACK, 0, 0, POSE_TOSSED, NOT_HELD, 0},       // 31
};
// The jump: the opponent rides its own toss.
constexpr HoldPhase JUMP_STEPS[] = {
    {5, 26, NO_MARGIN, 0, 0, 0, POSE_TOSSED, NOT_HELD, 0},    // 0 pat jumps
    {5, 27, NO_MARGIN, 0, 0, 0, POSE_TOSSED, NOT_HELD, 0},    // 1
    {5, 28, NO_MARGIN, 0, 0, 0, POSE_TOSSED, NOT_HELD, 0},    // 2
    {4, 222, NO_MARGIN, 0, 0, 0, POSE_TOSSED, NOT_HELD, 0},   // 3
};
// clang-format on

// A hit of the lift: on frame 0 of its sub-step, with the attack defined anew
// or not (the attempt's own), and a toss when the opponent leaves pat's hands.
struct LiftHit {
    int32_t sub_step;
    AttackRow attack;  // flags 0: the attempt's attack
    int16_t toss_vy;   // 0: no toss
    int16_t voice;     // -1: none
};
constexpr int32_t LIFT_HITS = 3;
constexpr int32_t NO_HIT = 0;  // an empty row: no lift hits on its first sub-step

struct GrabSlamRow {
    MoveRow attempt;
    uint8_t ex;
    uint8_t throw_frame;  // of step 0
    uint8_t priority;
    int16_t reach;
    int16_t powered_reach;
    int32_t reaction;
    int16_t lift_voice;  // -1 none
    const HoldPhase* lift;
    int32_t lift_count;
    LiftHit hits[LIFT_HITS];
    int16_t lift_spark_dx;
    int16_t lift_spark_dy;
    int16_t jump_vy;
    AttackRow slam;
    int16_t hop_vy;
    uint8_t half_cancel;  // the slam's frame 3
};

constexpr AttackRow Attempt(int32_t attack_class, uint16_t power) {
    return {.flags = HELD_HIT, .attack_class = attack_class, .damage = 500, .strength = 6, .spark = 1, .power = power};
}

constexpr AttackRow Slam(int32_t attack_class, uint16_t damage, uint8_t strength, uint8_t stun, int8_t knockback,
                         int8_t launch) {
    return {.flags = SLAM_HIT,
            .attack_class = attack_class,
            .damage = damage,
            .strength = strength,
            .spark = 1,
            .cases = {{HIT_CASES_ALL_HEIGHTS, 22, stun, knockback, launch, 3}},
            .combo_percent = 50};
}

// clang-format off
constexpr StepTable ATTEMPT_STEPS = Steps(6, NO_LOOP, {{5, 211, 394}, {5, 212, 395}, {30, 213, 396}, {5, 212, 397},
                                                       {5, 211, 398}});
constexpr StepTable EX_ATTEMPT_STEPS = Steps(7, NO_LOOP, {{4, 211, 394}, {5, 212, 395}, {30, 213, 396},
                                                          {5, 212, 397}, {5, 211, 398}});
// clang-format on

constexpr MoveRow AttemptMove(const StepTable& steps, const AttackRow& attack, VoiceCue voice) {
    MoveRow row = SpecialMove(steps);
    row.posture = POSTURE_STANDING;
    row.motion[0] = STOP_EVERY_FRAME;
    row.attack = attack;
    row.voice = voice;
    return row;
}

// clang-format off
constexpr GrabSlamRow GRAB_SLAM_WEAK = {
    .attempt = AttemptMove(ATTEMPT_STEPS, Attempt(ATTACK_CLASS_SPECIAL, 64), {}),
    .ex = 0, .throw_frame = 0, .priority = 3, .reach = 1400, .powered_reach = 1600, .reaction = 42,
    .lift_voice = 23, .lift = WEAK_LIFT.data(), .lift_count = LIFT_STEPS,
    .hits = {{9, {}, -135, -1}},
    .lift_spark_dx = 700, .lift_spark_dy = -1200, .jump_vy = -155,
    .slam = Slam(ATTACK_CLASS_SPECIAL, 2000, 6, 6, 4, -12), .hop_vy = -113, .half_cancel = 0,
};
constexpr GrabSlamRow GRAB_SLAM_STRONG = {
    .attempt = AttemptMove(ATTEMPT_STEPS, Attempt(ATTACK_CLASS_SPECIAL, 64), {}),
    .ex = 0, .throw_frame = 0, .priority = 3, .reach = 920, .powered_reach = 1060, .reaction = 43,
    .lift_voice = 24, .lift = STRONG_LIFT.data(), .lift_count = LIFT_STEPS,
    .hits = {{9, {}, -175, -1}},
    .lift_spark_dx = 700, .lift_spark_dy = -1200, .jump_vy = -195,
    .slam = Slam(ATTACK_CLASS_SPECIAL, 2800, 6, 6, 5, -14), .hop_vy = -143, .half_cancel = 1,
};
constexpr GrabSlamRow GRAB_SLAM_EX = {
    .attempt = AttemptMove(EX_ATTEMPT_STEPS, Attempt(ATTACK_CLASS_EX, 0), {.voice = 17, .choices = 3, .priority = 4}),
    .ex = 1, .throw_frame = 3, .priority = 4, .reach = 1700, .powered_reach = 2000, .reaction = 44,
    .lift_voice = -1, .lift = EX_LIFT, .lift_count = 32,
    .hits = {{9, {}, 0, -1},
             {21, {.flags = HELD_HIT, .attack_class = ATTACK_CLASS_EX, .damage = 500, .strength = 6, .spark = 1}, 0, -1},
             {30, {.flags = HELD_HIT, .attack_class = ATTACK_CLASS_EX, .damage = 700, .strength = 6, .spark = 1}, -185,
              25}},
    .lift_spark_dx = 800, .lift_spark_dy = -1500, .jump_vy = -215,
    .slam = Slam(ATTACK_CLASS_EX, 3600, 8, 8, 6, -16), .hop_vy = -123, .half_cancel = 0,
};
// clang-format on

constexpr int32_t EX_FLASH_FRAME = 2;  // the throw comes on the first frame after the freeze
constexpr uint8_t ATTEMPT_COUNTER_UNTIL = 3;
constexpr int32_t GRAB_VOICE_STEP = 1;

void RunAttempt(Fighter* f, StateRecord* s, const GrabSlamRow* g) {
    const int32_t step = s->step;
    const int32_t frame = s->step_frame;
    if (step == 0 && frame == 0) {
        pat_UseStock(f);
        if (g->ex) SetAfterImage(f, 5, 255);
        AnnounceReversal(f);
    }
    if (g->ex && step == 0 && frame == EX_FLASH_FRAME) {
        // The opponent stays frozen a frame longer than pat.
        FlashCue flash = PAT_EX_FLASH;
        flash.freeze = 0;
        Flash(f, &flash);
        RequestFreeze(f, 60, 60, 61, 61, 61, 61);
    }
    if (step == GRAB_VOICE_STEP && frame == 0) RequestVoice(f, g->ex ? 4 : 3, 20 + GameRandom() % 3, 100);
    const MoveFrame k = RunMove(f, s, &g->attempt);
    if (At(k, 0, g->throw_frame)) {
        const int16_t reach = pat_IsStockPowered(f) ? g->powered_reach : g->reach;
        SetThrow(f, g->priority, f->pos_x, f->pos_y, reach, 0, g->reaction);
    }
    SetAttackActive(f, 0);
    const uint16_t opening = g->ex && k.step == 0 ? 1 : 0;
    SetDefenceState(f, opening, opening, 1, k.step < ATTEMPT_COUNTER_UNTIL ? 1 : 0, 0);
    if (k.last && g->ex) SetAfterImage(f, 0, 255);
}

// Posed and out of reach, placed or riding a toss.
void HoldOpponent(Fighter* f, const HoldPhase* p) {
    if (p->held_frames != NOT_HELD) {
        PlaceHeldOpponent(f, p->opponent_dx, p->opponent_dy, p->opponent_pose, 1);
    } else {
        PoseHeldOpponent(f, p->opponent_pose, 1);
    }
    ShieldHeldOpponent(f, WINDOWS_SHUT);
}

// Counts a sub-step frame; the last sub-step of a phase lasts one frame less
// than its length. True when the phase ended.
bool AdvanceSubStep(StateRecord* s, uint16_t frames, bool last_sub_step) {
    int32_t* sub = &s->frame_locals[SUB_STEP_LOCAL];
    s->step_frame += 1;
    if (last_sub_step && s->step_frame == frames - 1) {
        s->step += 1;
        s->step_frame = 0;
        *sub = 0;
        return true;
    }
    if (s->step_frame >= frames) {
        s->step_frame = 0;
        *sub += 1;
    }
    return false;
}

void DeclareHolder(Fighter* f, const HoldPhase* p, uint8_t layer, uint8_t airborne) {
    SetCameraMode(f, CAMERA_ON_PAT);
    // Declared 0, not shut: a window already open runs on.
    DeclareHoldPhase(f, p, 0, layer, HOLD_BOX, airborne, WINDOWS_NONE);
}

void RunLift(Fighter* f, StateRecord* s, const GrabSlamRow* g) {
    int32_t sub = s->frame_locals[SUB_STEP_LOCAL];
    if (sub >= g->lift_count) sub = g->lift_count - 1;
    const HoldPhase* p = &g->lift[sub];
    const uint8_t layer = g->attempt.steps.layer;
    StopMotion(f);
    DeclareHolder(f, p, layer, 0);
    HoldOpponent(f, p);
    if (s->step_frame == 0) {
        if (sub == 0 && g->lift_voice >= 0) RequestVoice(f, 3, g->lift_voice, 100);
        for (const LiftHit& h : g->hits) {
            if (h.sub_step != sub || h.sub_step == NO_HIT) continue;
            if (h.attack.flags != 0) DefineAttack(f, &h.attack);
            if (h.voice >= 0) RequestVoice(f, 4, h.voice, 100);
            SetAttackActive(f, 1);
            SpawnHitSpark(f->attack.strength, SPARK, 1, f->facing, (int16_t)(f->pos_x + f->facing * g->lift_spark_dx),
                          (int16_t)(f->pos_y + g->lift_spark_dy));
            if (h.toss_vy != 0) SetMotion(f->opponent, 0, h.toss_vy, 0, 4, MOTION_GRAVITY);
        }
    }
    AdvanceSubStep(s, p->frames, sub == g->lift_count - 1);
}

void RunJump(Fighter* f, StateRecord* s, const GrabSlamRow* g) {
    int32_t sub = s->frame_locals[SUB_STEP_LOCAL];
    if (sub > 3) sub = 3;
    const HoldPhase* p = &JUMP_STEPS[sub];
    const uint8_t layer = g->attempt.steps.layer;
    if (sub == 0 && s->step_frame == 0) SetMotion(f, 0, g->jump_vy, 0, 4, MOTION_GRAVITY);
    DeclareHolder(f, p, layer, 1);
    HoldOpponent(f, p);
    AdvanceSubStep(s, p->frames, sub == 3);
}

void RunSpin(Fighter* f, StateRecord* s, const GrabSlamRow* g) {
    int32_t* sub = &s->frame_locals[SUB_STEP_LOCAL];
    const uint8_t layer = g->attempt.steps.layer;
    if (f->motion.mode == MOTION_CLEARED) SetMotion(f, 0, -1, 0, 1, MOTION_GRAVITY);
    SetCameraMode(f, CAMERA_ON_PAT);
    pat_SpinOpponent(f, *sub, layer);
    SetBoundMargins(f, 600, 600);
    pat_AdvanceSpin(s, sub);
}

void Impact(Fighter* f, const GrabSlamRow* g) {
    if (g->ex) {
        pat_Impact(f);
        return;
    }
    SetScreenShakeY(10);
    SpawnHitSpark(f->attack.strength, SPARK, 1, f->facing, (int16_t)(f->pos_x + f->facing * 100), f->pos_y);
}

constexpr int32_t SLAM_HIT_FRAME = 2;
constexpr int32_t SLAM_HOP_FRAME = 4;
constexpr int32_t HOP_FALL_VARIANT = 2;

void RunSlam(Fighter* f, StateRecord* s, const GrabSlamRow* g) {
    const int32_t frame = s->step_frame;
    const uint8_t layer = g->attempt.steps.layer;
    SetBoundMargins(f, 600, BACK);
    SetPosture(f, frame == SLAM_HOP_FRAME ? 1 : 0, 0, 0);
    SetSprite(f, SLAM_SPRITE, layer, SLAM_BOX);
    DeclareWindows(f, WINDOWS_NONE);
    SetAttackActive(f, 0);
    SetDefenceState(f, 1, 1, 1, 0, 0);
    if (frame <= SLAM_HIT_FRAME) {
        SetCameraMode(f, CAMERA_ON_PAT);
        PlaceHeldOpponent(f, 450, 0, POSE_HELD_LOW, 1);
        ShieldHeldOpponent(f, WINDOWS_SHUT);
    }
    if (frame == SLAM_HIT_FRAME) {
        DefineAttack(f, &g->slam);
        Impact(f, g);
        SetAttackActive(f, 1);
    }
    if (g->half_cancel && frame == SLAM_HIT_FRAME + 1) OpenPowerCancelWindows(f, 0, 3);
    if (frame != SLAM_HOP_FRAME) {
        StopMotion(f);
        s->step_frame = frame + 1;
        return;
    }
    SetMotion(f, (int16_t)(f->facing * -60), g->hop_vy, 0, 4, MOTION_GRAVITY);
    SetAirMoveFlags(f, 0, 0, 0, 0);
    s->variant = HOP_FALL_VARIANT;
    RequestStateB(STATE_FALL, f);
}

void RunThrow(Fighter* f, StateRecord* s, const GrabSlamRow* g) {
    switch (s->step) {
    case LIFT: RunLift(f, s, g); break;
    case JUMP: RunJump(f, s, g); break;
    case SPIN:
        // The spin frame that finds pat on the floor still runs (its landing
        // motion cleared, it sets the hover motion); the slam follows it.
        RunSpin(f, s, g);
        if (f->pos_y == FLOOR_Y) {
            s->step = SLAM;
            s->step_frame = 0;
        }
        break;
    default: RunSlam(f, s, g); break;
    }
}

void RunGrabSlam(Fighter* f, StateRecord* s, const GrabSlamRow* g) {
    if (s->variant == 0) RunAttempt(f, s, g);
    else RunThrow(f, s, g);
}

}  // namespace

void pat_RunGrabSlamWeak(Fighter* f, StateRecord* s) { RunGrabSlam(f, s, &GRAB_SLAM_WEAK); }
void pat_RunGrabSlamStrong(Fighter* f, StateRecord* s) { RunGrabSlam(f, s, &GRAB_SLAM_STRONG); }
void pat_RunGrabSlamEx(Fighter* f, StateRecord* s) { RunGrabSlam(f, s, &GRAB_SLAM_EX); }
