// mar's basic moves: round intro, standing, walking, crouching and turning,
// jumps, falling and its glide, landing, the dashes on the ground and in the
// air, and the victory pose, on the basic moves' plan of the fighter kit.
// Only landing lets mar guard on its own; no other basic move allows it.

#include "fighters/kit/basic.h"

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/mar/mar.h"
#include "fighters/mar/mar_states.h"

namespace {

constexpr Picture CROUCHED = {20, 33};  // before a jump
constexpr Picture LANDING = {20, 37};
constexpr Picture FALL_LANDING = {20, 30};
constexpr int16_t LANDING_SOUND = 5;

// mar's neutral states do not guard by themselves (UnguardedNeutralMove).

// clang-format off
// Steps: {frames, sprite, box frame}.
// 2 stand: a 300-frame cycle.
constexpr MoveRow STAND = UnguardedNeutralMove(Steps(LAYER_KEEP, 0, {
    {10, 4, 0}, {10, 3, 1}, {10, 4, 2}, {10, 5, 3}, {10, 6, 4}, {10, 5, 5},           //  0..5
    {10, 4, 0}, {10, 3, 1}, {10, 4, 2}, {10, 5, 3}, {10, 6, 4}, {10, 5, 5},           //  6..11
    {10, 4, 6}, {10, 3, 7}, {10, 9, 8}, {10, 10, 9}, {10, 11, 10}, {10, 12, 11},      // 12..17
    {10, 11, 12}, {10, 7, 13}, {10, 8, 14}, {10, 7, 15}, {10, 11, 16}, {10, 12, 17},  // 18..23
    {10, 11, 18}, {10, 10, 19}, {10, 9, 20}, {10, 10, 21}, {10, 11, 21}, {10, 12, 22},  // 24..29
}), POSTURE_STANDING, STATE_NONE);

// 3 turn, 9 crouch turn: 6 frames.
constexpr MoveRow TURN = UnguardedNeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{6, 13, 46}}), POSTURE_STANDING, STATE_STAND);
constexpr MoveRow CROUCH_TURN =
    UnguardedNeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{6, 23, 47}}), POSTURE_CROUCHING, STATE_CROUCH);

// 4 walk forward, 5 walk back (the forward walk's pictures in reverse).
constexpr MoveRow WALK_FORWARD = UnguardedNeutralMove(Steps(LAYER_KEEP, 0, {
    {8, 14, 24}, {8, 15, 25}, {8, 16, 26}, {8, 17, 27}, {8, 18, 28}, {8, 19, 29},
}), POSTURE_STANDING, STATE_NONE, MoveOn(0, TO_LAST_STEP, 30, 0, 1, 0, MOTION_STEP));
constexpr MoveRow WALK_BACK = UnguardedNeutralMove(Steps(LAYER_KEEP, 0, {
    {10, 19, 29}, {10, 18, 28}, {10, 17, 27}, {10, 16, 26}, {10, 15, 25}, {10, 14, 24},
}), POSTURE_STANDING, STATE_NONE, MoveOn(0, TO_LAST_STEP, -26, 0, 1, 0, MOTION_STEP));

// 6 crouch down, 7 crouch, 8 stand up (standing already): 9 frames each way.
constexpr MoveRow CROUCH_DOWN = UnguardedNeutralMove(Steps(LAYER_KEEP, NO_LOOP, {
    {3, 20, 30}, {3, 21, 31}, {3, 22, 32},
}), POSTURE_CROUCHING, STATE_CROUCH);
constexpr MoveRow CROUCH = UnguardedNeutralMove(Steps(LAYER_KEEP, 0, {{1, 22, 32}}), POSTURE_CROUCHING, STATE_NONE);
constexpr MoveRow STAND_UP = UnguardedNeutralMove(Steps(LAYER_KEEP, NO_LOOP, {
    {3, 21, 31}, {3, 20, 30}, {3, 19, 29},
}), POSTURE_STANDING, STATE_STAND);

// 1 round intro, one form for every opponent: 170 frames.
constexpr StepTable INTRO_STEPS = Steps(LAYER_KEEP, NO_LOOP, {
    {90, 78, 116}, {5, 0, 117}, {5, 1, 118}, {5, 2, 119},
    {10, 78, 116}, {5, 0, 117}, {5, 1, 118}, {5, 2, 119},
    {10, 78, 120}, {10, 21, 121}, {10, 20, 122}, {10, 3, 123},
});
// 136 victory pose: the last step holds until the round ends.
constexpr StepTable WIN_STEPS = Steps(LAYER_KEEP, NO_LOOP, {{10, 63, 130}, {10, 156, 131}, {65535, 157, 132}});
// clang-format on

constexpr MoveRow IntroMove() {
    MoveRow row = PresentationMove(INTRO_STEPS, {.voice = 0, .choices = 2, .priority = 1}, STATE_STAND);
    row.sounds[0] = {.sound = 0, .step = 1};
    row.sounds[1] = {.sound = 0, .step = 5};
    return row;
}
constexpr MoveRow INTRO = IntroMove();
// Not invulnerable in the victory pose.
constexpr MoveRow WIN =
    PresentationMove(WIN_STEPS, {.voice = 2, .choices = 3, .priority = 1}, STATE_NONE, GROUND_MOVE_INVULN);

// ---- jumps ----

// The take-off frame offers the jump, the three buttons and the specials.
constexpr uint32_t TAKE_OFF_WINDOWS =
    KindBit(ACTION_KIND_JUMP) | KindRange(ACTION_KIND_A, ACTION_KIND_C) | WINDOWS_SPECIALS;
constexpr Picture LIFT_OFF = {24, 34};

// clang-format off
// Arcs by variant, {vx forward, vy, gravity}: 0 up, 1 forward, 2 back, 3 and 4
// the extra air jumps. The air jump takes the jump's.
// 10..12: one air jump, one air dash, one air normal and one air special.
constexpr JumpRow JUMP = {
    .move = JumpMove(CROUCHED, 4, TAKE_OFF_WINDOWS),
    .arcs = {{0, -113, 4}, {30, -113, 4}, {-30, -113, 4}, {0, 0, 4}, {0, 56, 4}},
    .lift_off = {LIFT_OFF, LIFT_OFF, LIFT_OFF, LIFT_OFF, LIFT_OFF},
    .enabled = {1, 1, 1, 1},
    .counts = {1, 1, 1, 1},
};

// 18..20: higher, leaving after-images; neither air jump nor air dash after it.
constexpr JumpRow SUPER_JUMP = {
    .move = JumpMove(CROUCHED, 8, TAKE_OFF_WINDOWS),
    .arcs = {{0, -133, 5}, {30, -133, 5}, {-30, -133, 5}, {0, 0, 5}, {0, 36, 5}},
    .lift_off = {LIFT_OFF, LIFT_OFF, LIFT_OFF, LIFT_OFF, LIFT_OFF},
    .enabled = {0, 0, 1, 1},
    .counts = {0, 0, 1, 1},
    .after_image_frames = 30,
};
// clang-format on

// ---- falling, gliding and landing ----

constexpr MoveRow FallRowOfMar() {
    MoveRow row = FallMove(FALL_LANDING);
    row.landing_sound = LANDING_SOUND;
    return row;
}
constexpr MoveRow FALL = FallRowOfMar();

// 26, 27 and the fall after them (variants 5 and 6): a level glide of 21
// frames, the specials offered from its 11th, then a drop as variant 3.
constexpr AirDashRow AIR_DASH = {
    .glides = {{85, 30, {31, 42}}, {-70, -30, {33, 44}}},
    .glide_frames = 21,
    .drop_gravity = 4,
    .drop_variant = 3,
    .specials_from = 10,
};

// 22: nine frames; walking and jumping come back on the fourth.
constexpr MoveRow LAND = LandingMove(LANDING, 9);

// ---- dashes ----

// clang-format off
// 23: sliding on, two pictures of 6 frames; walking out of it from its 11th
// frame. mar's power-up guards its first 5 frames.
constexpr DashRow DASH = {
    .move = DashMove(Steps(LAYER_KEEP, 0, {{6, 27, 38}, {6, 28, 39}}), 102),
    .dust = {.kind = -1},
    .dust_sound = 2,
    .dust_every = 0,
    .windows = KindBit(ACTION_KIND_JUMP) | KindRange(ACTION_KIND_DASH_A, ACTION_KIND_DASH_C) | WINDOWS_SPECIALS,
    .late_windows = KindBit(ACTION_KIND_MOVE),
    .late_from = 10,
};
// clang-format on
constexpr int32_t DASH_FRAMES_LOCAL = 1;  // the dash row's frame count
constexpr int32_t DASH_GUARD_FRAMES = 5;
constexpr uint32_t DASH_GUARD = GUARD_STAND | GUARD_AIR_ANY | GUARD_NO_STUN;  // 0x405

constexpr MoveRow DASH_STOP = DashStopMove(FALL_LANDING, 9);

// 25: a dash backwards, sliding on the ground until a move or jump ends it.
constexpr DashRow BACK_DASH = {
    .move = DashMove(Steps(LAYER_KEEP, 0, {{6, 29, 40}, {6, 30, 41}}), -102),
    .dust = {.kind = -1},
    .dust_sound = 2,
    .dust_every = 0,
    .windows = KindRange(ACTION_KIND_MOVE, ACTION_KIND_JUMP) | WINDOWS_SPECIALS,
};

}  // namespace

void mar_RunIntro(Fighter* f, StateRecord* s) { RunMove(f, s, &INTRO); }
void mar_RunStand(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND); }
void mar_RunTurn(Fighter* f, StateRecord* s) { RunMove(f, s, &TURN); }
void mar_RunWalkForward(Fighter* f, StateRecord* s) { RunMove(f, s, &WALK_FORWARD); }
void mar_RunWalkBack(Fighter* f, StateRecord* s) { RunMove(f, s, &WALK_BACK); }
void mar_RunCrouchDown(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_DOWN); }
void mar_RunCrouch(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH); }
void mar_RunStandUp(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND_UP); }
void mar_RunCrouchTurn(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_TURN); }
void mar_RunJump(Fighter* f, StateRecord* s) { RunJumpRow(f, s, &JUMP); }
void mar_RunAirJump(Fighter* f, StateRecord* s) { RunAirJumpRow(f, s, &JUMP); }
void mar_RunSuperJump(Fighter* f, StateRecord* s) { RunJumpRow(f, s, &SUPER_JUMP); }

void mar_RunFall(Fighter* f, StateRecord* s) {
    MoveFrame k = {};
    if (!RunFallOrGlide(f, s, &FALL, &AIR_DASH, &k)) return;
    // Three pictures in turn, 5 frames each, whatever the speed.
    const int16_t column = (int16_t)((k.frame / 5) % 3);
    SetSprite(f, LIFT_OFF.sprite + column, LAYER_KEEP, (uint16_t)(LIFT_OFF.box + column));
}

void mar_RunLand(Fighter* f, StateRecord* s) { RunLanding(f, s, &LAND); }

void mar_RunDash(Fighter* f, StateRecord* s) {
    const int32_t frames = s->frame_locals[DASH_FRAMES_LOCAL];
    RunDashRow(f, s, &DASH);
    if (s->entry_power_up == POWER_UP_COST_1000 && frames < DASH_GUARD_FRAMES) {
        SetDefenceState(f, 0, 0, 1, 0, DASH_GUARD);
    }
}

void mar_RunDashStop(Fighter* f, StateRecord* s) { RunMove(f, s, &DASH_STOP); }
void mar_RunBackDash(Fighter* f, StateRecord* s) { RunDashRow(f, s, &BACK_DASH); }

void mar_RunAirDash(Fighter* f, StateRecord* s) { RunAirDashRow(f, s, &AIR_DASH); }

void mar_RunWin(Fighter* f, StateRecord* s) { RunMove(f, s, &WIN); }
