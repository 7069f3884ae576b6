// ray's super (130) and the two connect routines. The super opens with a
// flash in which ray takes the second form, then a throw attempt; when the
// throw connects, ray holds and lifts the opponent, and finishes it hard if it
// stands where its released object lies, counting C presses for the damage.

#include <cstdlib>

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/poses.h"
#include "engine/sparks.h"
#include "engine/state_machine.h"
#include "engine/transitions.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/ray/ray.h"
#include "fighters/ray/ray_techniques.h"

namespace {

constexpr uint8_t LAYER_SUPER = 8;
constexpr uint8_t LAYER_HELD = 2;
constexpr uint32_t WINDOWS_SUPER_ONLY = KindBit(ACTION_KIND_SUPER);    // C presses counted, nothing else
constexpr uint32_t AUTO_HIT = ATTACK_IGNORE_INVULN | ATTACK_AUTO_HIT;  // 0x1100
constexpr int32_t POSE_GRABBED = 2;
constexpr int32_t POSE_RISING = 8;
constexpr int32_t POSE_FALLING = 11;

// ---- the opening (variant 0) ----

// clang-format off
constexpr MoveRow Opening(const StepTable& steps) {
    MoveRow row = {.steps = steps};
    row.posture = POSTURE_STANDING;
    row.motion[0] = STOP_EVERY_FRAME;
    row.voice = {.voice = 57, .chance = 100, .priority = 5};
    row.windows = WINDOWS_NONE;
    row.next = STATE_STAND;
    return row;
}
constexpr MoveRow OPENING[2] = {
    Opening(Steps(LAYER_SUPER, NO_LOOP, {{5, 316, 586}, {5, 317, 586}, {5, 318, 586}, {51, 319, 586}, {7, 334, 615}, {7, 335, 616}})),
    Opening(Steps(LAYER_SUPER, NO_LOOP, {{5, 319, 583}, {5, 319, 584}, {5, 319, 585}, {51, 319, 586}, {7, 334, 615}, {7, 335, 616}})),
};
// clang-format on
constexpr FlashCue SUPER_FLASH = {3000, 5, 61, 222, 0, -960, 62, 20};
constexpr uint8_t SUPER_FREEZE_EXEMPT = 61;  // ray runs on through its own flash
constexpr int32_t OPENING_STEP_LOCAL = 0;    // frame_locals[0]
constexpr int32_t RELEASE_STEP = 3;
constexpr int32_t THROW_FRAME = 50;       // the last frame of step 3
constexpr int32_t LAST_GUARDED_STEP = 4;  // invulnerable up to here
constexpr uint8_t FLASH_STEP = 0;
constexpr uint8_t FLASH_FRAME = 4;
constexpr SpecialRow OpeningSpecial(const MoveRow& move) {
    SpecialRow row = {.move = move};
    row.open.after_image = 7;
    row.masks = {.strike = StepRange(0, LAST_GUARDED_STEP),
                 .ground_throw = StepRange(0, LAST_GUARDED_STEP),
                 .air_throw = EVERY_STEP,
                 .counter = StepRange(0, LAST_GUARDED_STEP)};
    row.flash = SUPER_FLASH;
    row.flash_step = FLASH_STEP;
    row.flash_frame = FLASH_FRAME;
    return row;
}
constexpr SpecialRow OPENING_SPECIAL[2] = {OpeningSpecial(OPENING[0]), OpeningSpecial(OPENING[1])};

void RunOpening(Fighter* f, StateRecord* s) {
    int32_t* step = &s->frame_locals[OPENING_STEP_LOCAL];
    if (*step == RELEASE_STEP && s->step_frame == 0 && RayFormOf(f) == RAY_FIRST_FORM) {
        PlayEffectSound(15);
        ReleaseObject(f, RAY_OBJ_SUPER_DROP, 5, -500, -1000);  // behind ray
    }
    // The row of the form ray is in now: the release switches it.
    const MoveFrame k = RunSpecialOn(f, s, &OPENING_SPECIAL[RayFormOf(f)], step, &s->step_frame);
    if (At(k, FLASH_STEP, FLASH_FRAME)) RequestFreezeExempt(f, SUPER_FREEZE_EXEMPT);
    if (At(k, RELEASE_STEP, THROW_FRAME)) {
        f->fighter_flags[RAY_FLAG_C_COUNT] = 0;
        SetThrow(f, 3, f->pos_x, f->pos_y, 800, 0, REACTION_CONNECT_SUPER);
    }
}

// ---- the hold (variant 1) ----

enum HoldPhase : int32_t {
    HOLD_GRAB = 0,
    HOLD_LIFT = 1,
    HOLD_WAIT = 2,
    HOLD_FINISH = 3,
};
constexpr int32_t GRAB_FRAMES = 5;
constexpr int32_t SUB_STEP_FRAMES = 5;
constexpr int32_t LIFT_SUB_STEPS = 9;
constexpr int32_t WAIT_HOVER_CALLS = 66;
constexpr int32_t WAIT_TEST_CALL = 10;
constexpr int32_t WAIT_SMALL_FINISH_CALL = 63;
constexpr int32_t WAIT_END_CALL = 80;
constexpr int16_t AT_OBJECT_X = 640;  // ray stands at its object within these
constexpr int16_t AT_OBJECT_Y = 1280;
constexpr int32_t SUB_STEP_LOCAL = 0;  // frame_locals[0]

// clang-format off
constexpr int16_t LIFT_SPRITES[LIFT_SUB_STEPS] = {321, 322, 323, 324, 325, 326, 327, 37, 36};
constexpr int FINISH_SUB_STEPS = 18;
constexpr uint8_t FINISH_FRAMES[FINISH_SUB_STEPS] = {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 35, 10};
constexpr int16_t FINISH_SPRITES[FINISH_SUB_STEPS] = {329, 330, 330, 274, 275, 274, 276, 277, 278, 279, 277, 278, 279, 277, 332, 333, 151, 152};
// clang-format on
constexpr int32_t FINISH_FLASH_SUB_STEP = 4;
constexpr int32_t FINISH_STRIKE_SUB_STEP = 10;
constexpr int32_t FINISH_WALK_SUB_STEP = 7;  // steps in, windows shut

// The finishing strike by the C presses counted: the attack, and the spark
// shown as it strikes.
struct Finish {
    uint8_t from_presses;
    AttackRow attack;
    int32_t spark;
};
constexpr AttackRow FinishStrike(uint16_t damage, uint8_t strength, uint8_t stun, int8_t launch, int32_t freeze_kind) {
    return {.flags = AUTO_HIT,
            .attack_class = ATTACK_CLASS_SUPER,
            .damage = damage,
            .strength = strength,
            .spark = 1,
            .cases = {{HIT_CASES_ALL_HEIGHTS, 11, stun, 6, launch, 4}},
            .freeze_kind = freeze_kind,
            .on_hit = KindBit(ACTION_KIND_POWER_CANCEL)};
}
// clang-format off
constexpr Finish FINISHES[] = {
    //  presses  damage strength stun launch freeze  spark
    {0,  FinishStrike(2000, 6, 6, 4, 0),  12},
    {13, FinishStrike(3500, 6, 6, 4, 0),  12},
    {20, FinishStrike(5000, 6, 6, 8, 0),  12},
    {26, FinishStrike(7500, 6, 6, 10, 4), 33},  // exactly 26 presses
    {27, FinishStrike(1000, 4, 4, 2, 0),  12},  // pressed too often
};
// clang-format on
// Too late at the released object: a small strike as ray lets go.
constexpr AttackRow SMALL_FINISH = {.flags = AUTO_HIT,
                                    .attack_class = ATTACK_CLASS_SUPER,
                                    .damage = 1500,
                                    .strength = 6,
                                    .spark = 1,
                                    .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 6, 4, 4, 3}},
                                    .freeze_kind = 1};

const Finish* FinishFor(uint8_t presses) {
    const Finish* chosen = &FINISHES[0];
    for (const Finish& row : FINISHES) {
        if (presses >= row.from_presses) chosen = &row;
    }
    return chosen;
}

// The held opponent's picture and shield.
void OpponentPose(Fighter* f, int32_t pose) {
    Fighter* o = f->opponent;
    SetSprite(o, GetPoseSprite(o, pose), LAYER_HELD, GetPoseBoxFrame(o, pose));
    ShieldHeldOpponent(f, WINDOWS_SHUT);
}

// Up in the air above ray: rising or falling by its own speed.
void OpponentAloft(Fighter* f) {
    SetPosture(f->opponent, 1, 0, 1);
    OpponentPose(f, f->opponent->motion.vy < 0 ? POSE_RISING : POSE_FALLING);
}

void OnlyC(Fighter* f) { DeclareWindows(f, WINDOWS_SUPER_ONLY); }

void Exit(Fighter* f) {
    SetAfterImage(f, 0, 255);
    DeclareWindows(f, WINDOWS_STANDARD);
    RequestStateA(STATE_STAND, f);
}

void NextPhase(StateRecord* s, int32_t phase) {
    s->step = phase;
    s->step_frame = 0;
    s->frame_locals[SUB_STEP_LOCAL] = 0;
}

void SmallFinish(Fighter* f) {
    const int16_t x = (int16_t)(f->pos_x + f->facing * 680);
    SpawnEffect(190, f->facing, x, f->pos_y);
    for (int i = 0; i < 20; ++i) SpawnEffect(191, f->facing, x, f->pos_y);
    PlayEffectSound(60);
    DefineAttack(f, &SMALL_FINISH);
    SetAttackActive(f, 1);
}

void FullFinish(Fighter* f) {
    const Finish* row = FinishFor(RayCCount(f));
    DefineAttack(f, &row->attack);
    SpawnHitSpark(f->attack.strength, row->spark, 1, f->facing, (int16_t)(f->pos_x + f->facing * 1000),
                  (int16_t)(f->pos_y - 640));
    SetAttackActive(f, 1);
}

bool AtReleasedObject(const Fighter* f) {
    return std::abs(f->pos_x - RayMarkerX(f)) < AT_OBJECT_X && std::abs(f->pos_y - RayMarkerY(f)) < AT_OBJECT_Y;
}

void RunGrab(Fighter* f, StateRecord* s) {
    StopMotion(f);
    SetBoundMargins(f, 600, 150);
    SetSprite(f, 320, LAYER_SUPER, 587);
    OnlyC(f);
    SetMotion(f->opponent, (int16_t)(f->facing * 450), 0, 0, 0, MOTION_TO_OPPONENT);
    SetPosture(f->opponent, 0, 0, 1);
    OpponentPose(f, POSE_GRABBED);
    if (++s->step_frame == GRAB_FRAMES) NextPhase(s, HOLD_LIFT);
}

void RunLift(Fighter* f, StateRecord* s) {
    int32_t* sub = &s->frame_locals[SUB_STEP_LOCAL];
    Fighter* o = f->opponent;
    SetMotion(f, (int16_t)(f->facing * -12), 0, 1, 0, MOTION_STEP);  // ray steps back
    SetSprite(f, LIFT_SPRITES[*sub], LAYER_SUPER, (int16_t)(588 + *sub));
    OnlyC(f);
    SetPosture(o, 1, 0, 1);
    if (*sub <= 2) {
        SetMotion(o, (int16_t)(f->facing * 450), -320, 0, 0, MOTION_TO_OPPONENT);
        OpponentPose(f, POSE_GRABBED);
    } else if (*sub == 3) {
        SetMotion(o, (int16_t)(f->facing * 450), -640, 0, 0, MOTION_TO_OPPONENT);
        OpponentPose(f, POSE_RISING);
    } else if (*sub == 4 && s->step_frame == 0) {
        SetMotion(o, 0, -345, 0, 8, MOTION_GRAVITY);  // thrown up
        OpponentPose(f, POSE_RISING);
    } else {
        if (o->motion.mode == MOTION_CLEARED) StopMotion(o);
        OpponentAloft(f);
    }
    if (++s->step_frame == SUB_STEP_FRAMES) {
        s->step_frame = 0;
        if (++*sub == LIFT_SUB_STEPS) NextPhase(s, HOLD_WAIT);
    }
}

void RunWait(Fighter* f, StateRecord* s) {
    const int32_t call = ++s->step_frame;  // 1 on the phase's first call
    StopMotion(f);
    SetSprite(f, 328, LAYER_SUPER, 597);
    OnlyC(f);
    if (call <= WAIT_HOVER_CALLS) {
        if (f->opponent->motion.mode == MOTION_CLEARED) HoldInPlace(f->opponent);
        OpponentAloft(f);
    }
    if (call == WAIT_TEST_CALL && AtReleasedObject(f)) {
        NextPhase(s, HOLD_FINISH);
        return;
    }
    if (call == WAIT_SMALL_FINISH_CALL) SmallFinish(f);
    if (call == WAIT_END_CALL) Exit(f);
}

void RunFullFinish(Fighter* f, StateRecord* s) {
    int32_t* sub = &s->frame_locals[SUB_STEP_LOCAL];
    const int32_t frame = s->step_frame;
    if (*sub == 0 && frame == 0) SetRayForm(f, RAY_FIRST_FORM);  // the object is taken back
    if (*sub == FINISH_FLASH_SUB_STEP && frame == 0) {
        StartScreenEffect(f, 5);
        RequestFreeze(f, 60, 60, 60, 60, 60, 60);
        SpawnEffect(223, f->facing, f->pos_x, (int16_t)(f->pos_y - 960));
        PlayEffectSound(63);
        RequestVoice(f, 5, 58, 100);
        PlayEffectSound(15);
    }
    if (*sub == FINISH_STRIKE_SUB_STEP && frame == 0) FullFinish(f);
    if (*sub < FINISH_WALK_SUB_STEP) StopMotion(f);
    else SetMotion(f, (int16_t)(f->facing * 10), 0, 1, 0, MOTION_STEP);
    SetSprite(f, FINISH_SPRITES[*sub], LAYER_SUPER, (int16_t)(598 + (*sub < 16 ? *sub : 16)));
    const bool last = *sub == FINISH_SUB_STEPS - 1 && frame == FINISH_FRAMES[*sub] - 1;
    if (last) Exit(f);
    else if (*sub < FINISH_WALK_SUB_STEP) OnlyC(f);
    else CloseActionWindows(f->action_windows);
    if (*sub < FINISH_STRIKE_SUB_STEP || (*sub == FINISH_STRIKE_SUB_STEP && frame == 0)) {
        if (f->opponent->motion.mode == MOTION_CLEARED) StopMotion(f->opponent);
        OpponentAloft(f);
    }
    s->step_frame = frame + 1;
    if (s->step_frame == FINISH_FRAMES[*sub]) {
        s->step_frame = 0;
        *sub += 1;
    }
}

void RunHold(Fighter* f, StateRecord* s) {
    SetCameraMode(f, 2);
    SetPosture(f, 0, 0, 0);
    SetAttackActive(f, 0);
    SetDefenceState(f, 1, 1, 1, 0, 0);
    switch (s->step) {
    case HOLD_GRAB: RunGrab(f, s); break;
    case HOLD_LIFT: RunLift(f, s); break;
    case HOLD_WAIT: RunWait(f, s); break;
    default: RunFullFinish(f, s); break;
    }
}

// A grab's catch: the opponent held at (facing * dx, dy) from ray, shown in `pose`.
void CatchOpponent(Fighter* f, int16_t dx, int16_t dy, uint8_t airborne, int32_t pose) {
    Fighter* o = f->opponent;
    SetMotion(o, (int16_t)(f->facing * dx), dy, 0, 0, MOTION_TO_OPPONENT);
    SetPosture(o, airborne, 0, 1);
    SetSprite(o, GetPoseSprite(o, pose), LAYER_HELD, GetPoseBoxFrame(o, pose));
    CloseActionWindows(o->action_windows);
    ClearAttack(o);
    SetAttackActive(o, 0);
    SetDefenceState(o, 1, 1, 1, 0, 0);
    SetStateNow(STATE_HELD_BY_OPPONENT, o);
}

// ray itself at the catch: its follow-up state now, in variant 1.
void EnterFollowUp(Fighter* f, int32_t state) {
    CloseActionWindows(f->action_windows);
    SetAttackActive(f, 0);
    SetDefenceState(f, 1, 1, 1, 0, 0);
    f->state.variant = 1;
    SetStateNow(state, f);
}

}  // namespace

void ray_RunGraspSuper(Fighter* f, StateRecord* s) {
    if (s->variant == 0) RunOpening(f, s);
    else RunHold(f, s);
}

void ray_Connect38(Fighter* f) {
    SetMotion(f, (int16_t)(f->facing * 138), 0, 0, 8, MOTION_GRAVITY);  // drifts on under gravity
    SetBoundMargins(f, 1100, 150);
    SetPosture(f, 1, 0, 0);
    SetSprite(f, 261, 7, 185);
    EnterFollowUp(f, 105);
    // On the floor line 1000 ahead, wherever the catch happened.
    CatchOpponent(f, 1000, (int16_t)(7599 - f->pos_y), 1, POSE_RISING);
}

void ray_Connect63(Fighter* f) {
    StopMotion(f);
    SetBoundMargins(f, 600, 150);
    SetPosture(f, 0, 0, 0);
    SetSprite(f, 320, LAYER_SUPER, 587);
    EnterFollowUp(f, STATE_SUPER_1);
    CatchOpponent(f, 450, 0, 0, POSE_GRABBED);
}
