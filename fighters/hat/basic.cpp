// hat's basic moves: round intro, standing, walking, crouching and turning,
// jumps, falling (with the glide after an air dash) and landing, the dashes,
// the air dashes and the victory pose.

#include "fighters/kit/basic.h"

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "fighters/hat/hat.h"
#include "fighters/hat/hat_states.h"
#include "states/common.h"

namespace {

// Steps: {frames, sprite, box frame}.
constexpr Picture LANDING = {29, 37};  // touching down; also the jumps' take-off sprite

// hat's neutral states are dodge-system states: they never arm the guard
// timing of the other defence systems (UnguardedNeutralMove).

// clang-format off
// 2 stand: sixteen steps of 10 frames, looping.
constexpr MoveRow STAND = UnguardedNeutralMove(Steps(LAYER_KEEP, 0, {
    {10, 7, 0}, {10, 8, 1}, {10, 9, 2}, {10, 10, 3}, {10, 11, 4}, {10, 8, 5}, {10, 7, 0}, {10, 8, 1},
    {10, 9, 2}, {10, 10, 3}, {10, 11, 4}, {10, 8, 5}, {10, 9, 6}, {10, 10, 7}, {10, 11, 8}, {10, 8, 9},
}), POSTURE_STANDING, STATE_NONE);

// 3 turn
constexpr MoveRow TURN = UnguardedNeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{5, 12, 82}}), POSTURE_STANDING, STATE_STAND);

// 4 walk forward, 5 walk back: eight steps of 6 frames, cycling.
constexpr MoveRow WALK_FORWARD = UnguardedNeutralMove(CountingSteps(LAYER_KEEP, 0, 13, 10, {6, 6, 6, 6, 6, 6, 6, 6}),
    POSTURE_STANDING, STATE_NONE, MoveOn(0, TO_LAST_STEP, 30, 0, 1, 0, MOTION_STEP));
constexpr MoveRow WALK_BACK = UnguardedNeutralMove(CountingSteps(LAYER_KEEP, 0, 21, 18, {6, 6, 6, 6, 6, 6, 6, 6}),
    POSTURE_STANDING, STATE_NONE, MoveOn(0, TO_LAST_STEP, -23, 0, 1, 0, MOTION_STEP));

// 6 crouch down, 7 crouch, 8 stand up, 9 crouch turn
constexpr MoveRow CROUCH_DOWN = UnguardedNeutralMove(CountingSteps(LAYER_KEEP, NO_LOOP, 29, 26, {3, 3, 3}),
    POSTURE_CROUCHING, STATE_CROUCH);
constexpr MoveRow CROUCH = UnguardedNeutralMove(Steps(LAYER_KEEP, 0, {{1, 31, 28}}), POSTURE_CROUCHING, STATE_NONE);
constexpr MoveRow STAND_UP = UnguardedNeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{3, 31, 28}, {3, 30, 27}, {3, 29, 26}}),
    POSTURE_CROUCHING, STATE_STAND);
constexpr MoveRow CROUCH_TURN = UnguardedNeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{5, 32, 83}}), POSTURE_CROUCHING,
    STATE_CROUCH);

// 1 round intro: sprites 0..3 eight times, then 4, 5, 7, 6; box frame 0 throughout.
constexpr StepTable INTRO_STEPS = Steps(LAYER_KEEP, NO_LOOP, {
    {5, 0, 0}, {5, 1, 0}, {5, 2, 0}, {5, 3, 0}, {5, 0, 0}, {5, 1, 0}, {5, 2, 0}, {5, 3, 0},
    {5, 0, 0}, {5, 1, 0}, {5, 2, 0}, {5, 3, 0}, {5, 0, 0}, {5, 1, 0}, {5, 2, 0}, {5, 3, 0},
    {5, 0, 0}, {5, 1, 0}, {5, 2, 0}, {5, 3, 0}, {5, 0, 0}, {5, 1, 0}, {5, 2, 0}, {5, 3, 0},
    {5, 0, 0}, {5, 1, 0}, {5, 2, 0}, {5, 3, 0}, {5, 0, 0}, {5, 1, 0}, {5, 2, 0}, {5, 3, 0},
    {5, 4, 0}, {5, 5, 0}, {5, 7, 0}, {5, 6, 0},
});

// 136 victory pose by the life left; the last step holds until the round ends.
constexpr StepTable WIN_HIGH_STEPS = Steps(LAYER_KEEP, NO_LOOP, {{10, 354, 0}, {65535, 355, 0}});
constexpr StepTable WIN_LOW_STEPS = Steps(LAYER_KEEP, NO_LOOP, {
    {10, 356, 0}, {10, 357, 0}, {10, 358, 0}, {10, 359, 0}, {65535, 360, 0},
});
constexpr StepTable WIN_MIDDLE_STEPS = Steps(LAYER_KEEP, NO_LOOP, {{10, 351, 0}, {10, 352, 0}, {65535, 353, 0}});
// clang-format on

constexpr MoveRow INTRO =
    PresentationMove(INTRO_STEPS, {.voice = 0, .choices = 2, .priority = 1}, STATE_STAND, FULL_INVULN);
constexpr MoveRow WIN_HIGH =
    PresentationMove(WIN_HIGH_STEPS, {.voice = 2, .priority = 1}, STATE_NONE, GROUND_MOVE_INVULN);
constexpr MoveRow WIN_LOW =
    PresentationMove(WIN_LOW_STEPS, {.voice = 3, .priority = 1}, STATE_NONE, GROUND_MOVE_INVULN);
constexpr MoveRow WIN_MIDDLE =
    PresentationMove(WIN_MIDDLE_STEPS, {.voice = 4, .priority = 1}, STATE_NONE, GROUND_MOVE_INVULN);

// ---- jumps ----

// By variant (the kit's JumpArc): 0 up, 1 forward, 2 back, 3 straight drop, 4 high forward.
// clang-format off
constexpr JumpArc JUMP_MOTIONS[JUMP_VARIANTS] = {
    {0, -178, 6},     // 0 up
    {38, -178, 6},    // 1 forward
    {-38, -178, 6},   // 2 back
    {0, 0, 6},        // 3 (air jump only)
    {38, -231, 6},    // 4 (air jump only)
};
constexpr JumpArc SUPER_JUMP_MOTIONS[JUMP_VARIANTS] = {
    {0, -205, 7},     // 0 up
    {38, -205, 7},    // 1 forward
    {-38, -205, 7},   // 2 back
    {0, 0, 7},        // 3 not entered
    {38, -205, 7},    // 4 not entered
};
// clang-format on
constexpr Picture LIFT_OFF = {33, 30};

// Two take-off frames on the ground with only the specials open, then one
// lift-off frame that starts the arc and hands over to falling (through
// pending state B, keeping the variant).
constexpr MoveRow JUMP = {
    .steps = Steps(LAYER_KEEP, NO_LOOP, {{2, LANDING.sprite, 29}, {1, LIFT_OFF.sprite, LIFT_OFF.box}}),
    .invuln = AIR_MOVE_INVULN,
    .clear_attack = CLEAR_ATTACK_FIRST_FRAME,
    .motion = {StopOn(0, 0)},
    .sounds = {{.sound = 3, .step = 1}},
    .effects = {{.kind = 2, .dx = -140, .step = 1}},  // dust behind the feet
    .windows = WINDOWS_SPECIALS,
    .end_windows = WINDOWS_AIR,
    .next = STATE_FALL,
    .next_keeps_variant = 1,
};

// 13..17: one frame that restarts the arc.
constexpr MoveRow AIR_JUMP = {
    .steps = Steps(LAYER_KEEP, NO_LOOP, {{1, LIFT_OFF.sprite, LIFT_OFF.box}}),
    .posture = POSTURE_AIRBORNE,
    .invuln = AIR_MOVE_INVULN,
    .end_windows = WINDOWS_SHUT,
    .next = STATE_FALL,
    .next_keeps_variant = 1,
};

// Returns whether this was the lift-off frame.
bool RunJumpOf(Fighter* f, StateRecord* s, const JumpArc* motions) {
    const int32_t variant = JumpVariant(s);
    if (IsFirstFrame(s)) {
        // One air jump, air dash, air attack and air special per jump.
        SetAirMoveFlags(f, 1, 1, 1, 1);
        SetAirMoveCounts(f, 1, 1, 1, 1);
    }
    const MoveFrame k = RunMove(f, s, &JUMP);
    if (k.step == 0) {
        SetPosture(f, 0, 0, 1);
        return false;
    }
    SetPosture(f, 1, 0, 1);
    StartJumpArc(f, &motions[variant]);
    return true;
}

// ---- falling, the glide and landing ----

constexpr int FALL_ENTRIES = 9;

struct FallPictures {
    int16_t sprites[FALL_ENTRIES];
    int16_t boxes[FALL_ENTRIES];
};

// clang-format off
// Entries by vertical speed: 0 vy <= -120, 1 -119..-60, 2 -59..-30, 3 -29..-1,
// 4 0..29, 5 30..59, 6 60..119, 7 and 8 vy >= 120, alternating every 5 frames.
constexpr FallPictures FALL_UP =       // variants 0, 3 and 4
    {{33, 34, 35, 35, 36, 37, 37, 38, 39}, {30, 31, 32, 32, 33, 34, 34, 35, 36}};
constexpr FallPictures FALL_FORWARD =  // variant 1
    {{33, 34, 40, 41, 42, 43, 44, 38, 39}, {39, 40, 41, 42, 43, 44, 45, 46, 47}};
constexpr FallPictures FALL_BACK =     // variant 2
    {{33, 34, 44, 43, 42, 41, 40, 38, 39}, {51, 52, 53, 54, 55, 56, 57, 58, 59}};
// clang-format on

int32_t FallEntry(int16_t vy, int32_t frame) {
    if (vy <= -120) return 0;
    if (vy <= -60) return 1;
    if (vy <= -30) return 2;
    if (vy < 0) return 3;
    if (vy < 30) return 4;
    if (vy < 60) return 5;
    if (vy < 120) return 6;
    return 7 + (frame / 5) % 2;
}

const FallPictures* FallPicturesOf(int32_t variant) {
    switch (variant) {
    case 1: return &FALL_FORWARD;
    case 2: return &FALL_BACK;
    default: return &FALL_UP;
    }
}

// The fall keeps whatever motion started it and ends only on touching down.
constexpr MoveRow FALL = FallMove(LANDING);

// 26, 27 and the glide of the fall after them (variants 5 forward and 6
// back): 11 level frames, then the straight fall's pictures (variant 3).
constexpr AirDashRow AIR_DASH = {
    .glides = {{165, 38, {59, 78}}, {-155, -38, {61, 80}}},
    .glide_frames = 11,
    .drop_gravity = 6,
    .drop_variant = 3,
};

// 22: five frames; walking and jumping come back on the fourth.
constexpr MoveRow LAND = LandingMove(LANDING, 5);

// ---- dashes ----

constexpr int32_t RUN_COUNT_LOCAL = 1;  // frame_locals[1]: frames since the dash began
constexpr int32_t DASH_DUST_EVERY = 8;
constexpr int16_t DASH_DUST_BEHIND = -640;
constexpr int32_t DASH_FIRST_FRAMES = 10;  // no walking out of the first frames

// Seven steps of 3 frames; after the first pass steps 1..6 loop.
constexpr MoveRow DashRow(const StepTable& steps, int16_t vx) {
    MoveRow row = {.steps = steps};
    row.posture = POSTURE_STANDING;
    row.invuln = GROUND_MOVE_INVULN;
    row.motion[0] = MoveOn(0, TO_LAST_STEP, vx, 0, 80, 0, MOTION_SLIDE);
    row.windows = WINDOWS_OWN;
    return row;
}
constexpr MoveRow DASH = DashRow(CountingSteps(LAYER_KEEP, 1, 45, 62, {3, 3, 3, 3, 3, 3, 3}), 135);
constexpr MoveRow BACK_DASH = DashRow(CountingSteps(LAYER_KEEP, 1, 52, 70, {3, 3, 3, 3, 3, 3, 3}), -113);

constexpr MoveRow DASH_STOP = {
    .steps = Steps(LAYER_KEEP, NO_LOOP, {{8, 45, 69}}),
    .posture = POSTURE_STANDING,
    .invuln = GROUND_MOVE_INVULN,
    .motion = {STOP_EVERY_FRAME},
    .next = STATE_STAND,
};

// Runs a dash with the attack kinds it offers; returns the run count of this frame.
int32_t RunDashOf(Fighter* f, StateRecord* s, const MoveRow* row, uint32_t attacks) {
    const int32_t count = s->frame_locals[RUN_COUNT_LOCAL];
    RunMove(f, s, row);
    if (count == 0) PlayEffectSound(1);
    const uint32_t walk = count < DASH_FIRST_FRAMES ? 0 : KindBit(ACTION_KIND_MOVE);
    DeclareWindows(f, walk | KindBit(ACTION_KIND_JUMP) | attacks | WINDOWS_SPECIALS);
    s->frame_locals[RUN_COUNT_LOCAL] = count + 1;
    return count;
}

}  // namespace

void hat_RunIntro(Fighter* f, StateRecord* s) { RunMove(f, s, &INTRO); }
void hat_RunStand(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND); }
void hat_RunTurn(Fighter* f, StateRecord* s) { RunMove(f, s, &TURN); }
void hat_RunWalkForward(Fighter* f, StateRecord* s) { RunMove(f, s, &WALK_FORWARD); }
void hat_RunWalkBack(Fighter* f, StateRecord* s) { RunMove(f, s, &WALK_BACK); }
void hat_RunCrouchDown(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_DOWN); }
void hat_RunCrouch(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH); }
void hat_RunStandUp(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND_UP); }
void hat_RunCrouchTurn(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_TURN); }

void hat_RunJump(Fighter* f, StateRecord* s) { RunJumpOf(f, s, JUMP_MOTIONS); }

// Built for the plan; no check of hat's requests it.
void hat_RunSuperJump(Fighter* f, StateRecord* s) {
    if (RunJumpOf(f, s, SUPER_JUMP_MOTIONS)) SetAfterImage(f, 1, 30);
}

void hat_RunAirJump(Fighter* f, StateRecord* s) {
    UseAirMoves(f, 1, 0, 0, 0);
    RunMove(f, s, &AIR_JUMP);
    StartJumpArc(f, &JUMP_MOTIONS[JumpVariant(s)]);
}

void hat_RunFall(Fighter* f, StateRecord* s) {
    // The glide does not look for the floor: it holds its height.
    MoveFrame k = {};
    if (!RunFallOrGlide(f, s, &FALL, &AIR_DASH, &k)) return;
    const FallPictures* pictures = FallPicturesOf(s->variant);
    const int32_t entry = FallEntry(f->motion.vy, k.frame + 1);
    SetSprite(f, pictures->sprites[entry], LAYER_KEEP, pictures->boxes[entry]);
}

void hat_RunLand(Fighter* f, StateRecord* s) { RunLanding(f, s, &LAND); }

void hat_RunDash(Fighter* f, StateRecord* s) {
    const int32_t count = RunDashOf(f, s, &DASH, KindRange(ACTION_KIND_DASH_A, ACTION_KIND_DASH_C));
    if (count % DASH_DUST_EVERY == 0) {
        SpawnEffect(1, f->facing, (int16_t)(f->pos_x + f->facing * DASH_DUST_BEHIND), f->pos_y);
    }
}

void hat_RunDashStop(Fighter* f, StateRecord* s) { RunMove(f, s, &DASH_STOP); }
void hat_RunBackDash(Fighter* f, StateRecord* s) { RunDashOf(f, s, &BACK_DASH, 0); }

void hat_RunAirDash(Fighter* f, StateRecord* s) { RunAirDashRow(f, s, &AIR_DASH); }

void hat_RunAirDashFall(Fighter* f, StateRecord* s) {}

void hat_RunWin(Fighter* f, StateRecord* s) {
    // Chosen again on every frame by the life left against the maximum.
    const int32_t max = MaxLifeTable[FIGHTER_HAT];
    const MoveRow* pose = &WIN_MIDDLE;
    if (f->life > max * 3 / 4) pose = &WIN_HIGH;
    else if (f->life < max / 4) pose = &WIN_LOW;
    RunMove(f, s, pose);
}
