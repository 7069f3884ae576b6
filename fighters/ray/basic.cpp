// ray's basic moves: round intro, standing, walking, crouching and turning,
// jumps, falling and landing, dashes and the win poses. Every state but the
// intro has a row for each form, indexed by RayFormOf.

#include "fighters/kit/basic.h"

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "fighters/ray/ray.h"
#include "fighters/ray/ray_states.h"
#include "shell/game_state.h"
#include "states/common.h"

namespace {

constexpr int FORMS = 2;

// Crouching down and the dash stop show this; so do landings.
constexpr Picture LANDING[FORMS] = {{34, 219}, {36, 12}};

// Steps: {frames, sprite, box frame}.
// clang-format off
// 1 round intro, the same in both forms. The intro shows the picture of the
// frame after the one it runs and ends a frame early (189 frames in all), so
// its first step is one frame short; box frame 351 throughout.
constexpr StepTable INTRO_STEPS = Steps(LAYER_KEEP, NO_LOOP, {
    {4, 0, 351}, {5, 1, 351}, {5, 0, 351}, {5, 1, 351}, {5, 0, 351}, {5, 1, 351}, {5, 0, 351}, {5, 1, 351},
    {5, 0, 351}, {5, 1, 351}, {5, 0, 351}, {5, 1, 351}, {5, 0, 351}, {5, 1, 351}, {5, 0, 351}, {5, 1, 351},
    {5, 2, 351}, {5, 3, 351}, {5, 2, 351}, {5, 3, 351}, {5, 2, 351}, {5, 3, 351},
    {30, 4, 351}, {30, 5, 351}, {5, 6, 351}, {5, 7, 351}, {10, 147, 351},
});
constexpr MoveRow INTRO = PresentationMove(INTRO_STEPS, {.voice = 0, .choices = 3, .chance = 100, .priority = 1},
                                           STATE_STAND);

// 2 stand: six poses three times over; the third time pose 4 differs.
constexpr MoveRow STAND[FORMS] = {
    UnguardedNeutralMove(Steps(LAYER_KEEP, 0, {
        {10, 8, 207}, {10, 9, 208}, {10, 10, 209}, {10, 11, 210}, {10, 12, 211}, {10, 11, 212},
        {10, 8, 207}, {10, 9, 208}, {10, 10, 209}, {10, 11, 210}, {10, 12, 211}, {10, 11, 212},
        {10, 8, 207}, {10, 9, 208}, {10, 10, 209}, {10, 11, 210}, {10, 13, 211}, {10, 11, 212},
    }), POSTURE_STANDING, STATE_NONE),
    UnguardedNeutralMove(Steps(LAYER_KEEP, 0, {
        {10, 14, 0}, {10, 15, 1}, {10, 16, 2}, {10, 17, 3}, {10, 18, 4}, {10, 17, 5},
        {10, 14, 0}, {10, 15, 1}, {10, 16, 2}, {10, 17, 3}, {10, 18, 4}, {10, 17, 5},
        {10, 14, 0}, {10, 15, 1}, {10, 16, 2}, {10, 17, 3}, {10, 19, 4}, {10, 17, 5},
    }), POSTURE_STANDING, STATE_NONE),
};

// 3 turn
constexpr MoveRow TURN[FORMS] = {
    UnguardedNeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{5, 20, 252}}), POSTURE_STANDING, STATE_STAND),
    UnguardedNeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{5, 21, 44}}), POSTURE_STANDING, STATE_STAND),
};

// 4 walk forward, 5 walk back: six poses of 6 frames, back in reverse order.
constexpr MoveRow WALK_FORWARD[FORMS] = {
    UnguardedNeutralMove(Steps(LAYER_KEEP, 0, {
        {6, 22, 213}, {6, 23, 214}, {6, 24, 215}, {6, 25, 216}, {6, 26, 217}, {6, 27, 218},
    }), POSTURE_STANDING, STATE_NONE, MoveOn(0, TO_LAST_STEP, 51, 0, 1, 0, MOTION_STEP)),
    UnguardedNeutralMove(Steps(LAYER_KEEP, 0, {
        {6, 28, 6}, {6, 29, 7}, {6, 30, 8}, {6, 31, 9}, {6, 32, 10}, {6, 33, 11},
    }), POSTURE_STANDING, STATE_NONE, MoveOn(0, TO_LAST_STEP, 53, 0, 1, 0, MOTION_STEP)),
};
constexpr MoveRow WALK_BACK[FORMS] = {
    UnguardedNeutralMove(Steps(LAYER_KEEP, 0, {
        {6, 27, 218}, {6, 26, 217}, {6, 25, 216}, {6, 24, 215}, {6, 23, 214}, {6, 22, 213},
    }), POSTURE_STANDING, STATE_NONE, MoveOn(0, TO_LAST_STEP, -33, 0, 1, 0, MOTION_STEP)),
    UnguardedNeutralMove(Steps(LAYER_KEEP, 0, {
        {6, 33, 11}, {6, 32, 10}, {6, 31, 9}, {6, 30, 8}, {6, 29, 7}, {6, 28, 6},
    }), POSTURE_STANDING, STATE_NONE, MoveOn(0, TO_LAST_STEP, -34, 0, 1, 0, MOTION_STEP)),
};

// 6 crouch down, 7 crouch, 8 stand up, 9 crouch turn
constexpr MoveRow CROUCH_DOWN[FORMS] = {
    UnguardedNeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{3, 34, 219}, {3, 35, 220}}), POSTURE_CROUCHING, STATE_CROUCH),
    UnguardedNeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{3, 36, 12}, {3, 37, 13}}), POSTURE_CROUCHING, STATE_CROUCH),
};
constexpr MoveRow CROUCH[FORMS] = {
    UnguardedNeutralMove(Steps(LAYER_KEEP, 0, {{1, 38, 221}}), POSTURE_CROUCHING, STATE_NONE),
    UnguardedNeutralMove(Steps(LAYER_KEEP, 0, {{1, 39, 14}}), POSTURE_CROUCHING, STATE_NONE),
};
constexpr MoveRow STAND_UP[FORMS] = {
    UnguardedNeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{3, 35, 220}, {3, 34, 219}}), POSTURE_STANDING, STATE_STAND),
    UnguardedNeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{3, 37, 13}, {3, 36, 12}}), POSTURE_STANDING, STATE_STAND),
};
constexpr MoveRow CROUCH_TURN[FORMS] = {
    UnguardedNeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{5, 40, 253}}), POSTURE_CROUCHING, STATE_CROUCH),
    UnguardedNeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{5, 41, 45}}), POSTURE_CROUCHING, STATE_CROUCH),
};

// ---- jumps ----

// 10..12 jump, 18..20 super jump: take-off, then the lift-off frame; one air
// jump, no air dash, one air normal and air special, none of the air jump
// after a super jump. By variant: 0 up, 1 forward, 2 back, 3 and 4 (entered
// by nothing of ray's).
constexpr Picture LIFT_OFF[FORMS] = {{42, 223}, {46, 16}};
constexpr Picture TAKE_OFF[FORMS] = {{34, 222}, {36, 15}};
constexpr JumpRow JUMP[FORMS] = {
    {
        .move = JumpMove(TAKE_OFF[0], 2, WINDOWS_AIR),
        .arcs = {{0, -198, 8}, {41, -198, 8}, {-41, -198, 8}, {0, 0, 8}, {0, 98, 8}},
        .lift_off = {LIFT_OFF[0], LIFT_OFF[0], LIFT_OFF[0], LIFT_OFF[0], LIFT_OFF[0]},
        .enabled = {1, 0, 1, 1},
        .counts = {1, 0, 1, 1},
    },
    {
        .move = JumpMove(TAKE_OFF[1], 2, WINDOWS_AIR),
        .arcs = {{0, -215, 8}, {46, -215, 8}, {-46, -215, 8}, {0, 0, 8}, {5, 98, 8}},
        .lift_off = {LIFT_OFF[1], LIFT_OFF[1], LIFT_OFF[1], LIFT_OFF[1], LIFT_OFF[1]},
        .enabled = {1, 0, 1, 1},
        .counts = {1, 0, 1, 1},
    },
};
constexpr JumpRow SUPER_JUMP[FORMS] = {
    {
        .move = JumpMove(TAKE_OFF[0], 4, WINDOWS_AIR),
        .arcs = {{0, -198, 8}, {82, -198, 8}, {-82, -198, 8}, {0, -198, 8}, {0, -198, 8}},
        .lift_off = {LIFT_OFF[0], LIFT_OFF[0], LIFT_OFF[0], LIFT_OFF[0], LIFT_OFF[0]},
        .enabled = {0, 0, 1, 1},
        .counts = {0, 0, 1, 1},
        .after_image_frames = 30,
    },
    {
        .move = JumpMove(TAKE_OFF[1], 4, WINDOWS_AIR),
        .arcs = {{0, -225, 9}, {92, -225, 9}, {-92, -225, 9}, {0, -225, 9}, {0, -225, 9}},
        .lift_off = {LIFT_OFF[1], LIFT_OFF[1], LIFT_OFF[1], LIFT_OFF[1], LIFT_OFF[1]},
        .enabled = {0, 0, 1, 1},
        .counts = {0, 0, 1, 1},
        .after_image_frames = 30,
    },
};
// 13..17 air jump: the first form's arcs are its jump's; the second form's
// pull down harder than its ground jump.
constexpr JumpRow AirJumpOf(JumpRow row, int16_t gravity) {
    for (JumpArc& arc : row.arcs) arc.gravity = gravity;
    return row;
}
constexpr JumpRow AIR_JUMP[FORMS] = {JUMP[0], AirJumpOf(JUMP[1], 9)};

// ---- falling ----

// 21: the picture by vertical speed and variant (row 0 up, and variants 3
// and 4; row 1 forward; row 2 back); from vy 60 down two pictures take turns
// every 5 frames of the fall (column 6 is never chosen by speed).
constexpr int FALL_PICTURES = 7;
struct FallPictures {
    int16_t sprites[FALL_PICTURE_ROWS][FALL_PICTURES];
    int16_t boxes[FALL_PICTURE_ROWS][FALL_PICTURES];
};
constexpr FallRow FallOf(Picture landing, const FallPictures& pictures) {
    FallRow row = {
        .move = FallMove(landing),
        .columns = FALL_PICTURES,
        //          column:  0    1    2   3   4      5   (6: never)
        .vy_top =         {-60, -30, -1, 29, 59, 32767},
        .picture_row = {0, 1, 2, 0, 0},
        .guard_needs_air_normal = 0,
        .alternating = 1u << 5,
    };
    for (int r = 0; r < FALL_PICTURE_ROWS; ++r) {
        for (int c = 0; c < FALL_PICTURES; ++c) {
            row.sprites[r][c] = pictures.sprites[r][c];
            row.boxes[r][c] = pictures.boxes[r][c];
        }
    }
    return row;
}
//                 vy <= -60, -59..-30, -29..-1, 0..29, 30..59, >= 60 (two)
constexpr FallRow FALL[FORMS] = {
    FallOf(LANDING[0], {{{43, 44, 45, 45, 44, 43, 42},            // up
                         {43, 50, 51, 52, 53, 43, 42},            // forward
                         {43, 53, 52, 51, 50, 43, 42}},           // back
                        {{224, 225, 226, 226, 227, 228, 229},
                         {233, 234, 235, 236, 237, 238, 239},
                         {233, 237, 236, 235, 234, 238, 239}}}),
    FallOf(LANDING[1], {{{47, 48, 49, 49, 48, 47, 46},
                         {47, 54, 55, 56, 57, 47, 46},
                         {47, 57, 56, 55, 54, 47, 46}},
                        {{17, 18, 19, 19, 20, 21, 22},
                         {26, 27, 28, 29, 30, 31, 32},
                         {26, 30, 29, 28, 27, 31, 32}}}),
};
// clang-format on

// 22: five frames; walking and jumping come back on the fourth.
constexpr MoveRow LAND[FORMS] = {LandingMove({34, 230}, 5), LandingMove({36, 23}, 5)};

// ---- dashes ----

// 23: dust and the dash sound every 10 frames from the first; walking (and so
// the dash stop) only from the 11th frame, so the dash lasts at least 10.
constexpr DashRow DashOf(const StepTable& steps, int16_t speed) {
    return {
        .move = DashMove(steps, speed),
        .dust = {.kind = 1, .dx = -640},
        .dust_sound = 1,
        .dust_every = 10,
        .windows = KindBit(ACTION_KIND_JUMP) | KindRange(ACTION_KIND_DASH_A, ACTION_KIND_DASH_C) | WINDOWS_SPECIALS,
        .late_windows = KindBit(ACTION_KIND_MOVE),
        .late_from = 10,
    };
}
// clang-format off
constexpr DashRow DASH[FORMS] = {
    DashOf(Steps(LAYER_KEEP, 0, {{6, 58, 242}, {6, 59, 243}, {6, 60, 244}, {6, 61, 245}, {6, 62, 246}, {6, 63, 247}}), 149),
    DashOf(Steps(LAYER_KEEP, 0, {{6, 64, 34}, {6, 65, 35}, {6, 66, 36}, {6, 67, 37}, {6, 68, 38}, {6, 69, 39}}), 161),
};

// 24: shut for 8 frames, the standard windows and standing on the ninth.
constexpr MoveRow DASH_STOP[FORMS] = {DashStopMove(LANDING[0], 9), DashStopMove(LANDING[1], 9)};

// 25 back dash, a hop: two pictures alternating every 3 frames in the air,
// then five landed frames.
constexpr MoveRow BACK_DASH_HOP[FORMS] = {
    {.steps = Steps(LAYER_KEEP, 0, {{3, 70, 249}, {3, 71, 250}}), .posture = POSTURE_AIRBORNE, .invuln = AIR_MOVE_INVULN},
    {.steps = Steps(LAYER_KEEP, 0, {{3, 72, 41}, {3, 73, 42}}), .posture = POSTURE_AIRBORNE, .invuln = AIR_MOVE_INVULN},
};
// clang-format on
constexpr MoveRow BackDashLanded(Picture picture) {
    MoveRow row = DashStopMove(picture, 5);
    row.sounds[0] = {.sound = 4};
    row.effects[0] = {.kind = 3};
    return row;
}
constexpr MoveRow BACK_DASH_LANDED[FORMS] = {BackDashLanded({147, 251}), BackDashLanded({164, 43})};
constexpr int16_t BACK_DASH_VX[FORMS] = {-94, -103};
constexpr int16_t BACK_DASH_VY = -37;
constexpr int16_t BACK_DASH_GRAVITY = 5;
// The hop keeps its landed step and frame in locals, and marks its start.
constexpr int32_t BACK_DASH_LANDED_STEP = 0;
constexpr int32_t BACK_DASH_LANDED_FRAME = 1;
constexpr int32_t BACK_DASH_STARTED = 2;

// ---- win poses ----

// clang-format off
constexpr VoiceCue MATCH_WIN_VOICE = {.voice = 4, .chance = 100, .priority = 1};
constexpr MoveRow WIN_SECOND_FORM = PresentationMove(Steps(LAYER_KEEP, NO_LOOP, {
    {10, 342, 101}, {10, 343, 102}, {90, 344, 103}, {65535, 345, 104},
}), MATCH_WIN_VOICE, STATE_NONE);
constexpr MoveRow WinRoundMove() {
    MoveRow row = PresentationMove(Steps(LAYER_KEEP, NO_LOOP, {
        {10, 147, 366}, {5, 316, 367}, {5, 317, 368}, {5, 318, 369}, {10, 340, 370}, {65535, 341, 371},
    }), {.voice = 3, .chance = 100, .priority = 1}, STATE_NONE);
    row.sounds[0] = {.sound = 31, .step = 4};
    return row;
}
constexpr MoveRow WIN_ROUND = WinRoundMove();
constexpr MoveRow WIN_MATCH = PresentationMove(Steps(LAYER_KEEP, NO_LOOP, {
    {10, 336, 362}, {10, 337, 363}, {90, 338, 364}, {65535, 339, 365},
}), MATCH_WIN_VOICE, STATE_NONE);
// clang-format on

}  // namespace

void ray_RunIntro(Fighter* f, StateRecord* s) { RunMove(f, s, &INTRO); }
void ray_RunStand(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND[RayFormOf(f)]); }
void ray_RunTurn(Fighter* f, StateRecord* s) { RunMove(f, s, &TURN[RayFormOf(f)]); }
void ray_RunWalkForward(Fighter* f, StateRecord* s) { RunMove(f, s, &WALK_FORWARD[RayFormOf(f)]); }
void ray_RunWalkBack(Fighter* f, StateRecord* s) { RunMove(f, s, &WALK_BACK[RayFormOf(f)]); }
void ray_RunCrouchDown(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_DOWN[RayFormOf(f)]); }
void ray_RunCrouch(Fighter* f) { RunMove(f, &f->state, &CROUCH[RayFormOf(f)]); }
void ray_RunStandUp(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND_UP[RayFormOf(f)]); }
void ray_RunCrouchTurn(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_TURN[RayFormOf(f)]); }

void ray_RunJump(Fighter* f, StateRecord* s) { RunJumpRow(f, s, &JUMP[RayFormOf(f)]); }
void ray_RunSuperJump(Fighter* f, StateRecord* s) { RunJumpRow(f, s, &SUPER_JUMP[RayFormOf(f)]); }
void ray_RunAirJump(Fighter* f, StateRecord* s) { RunAirJumpRow(f, s, &AIR_JUMP[RayFormOf(f)]); }

void ray_RunFall(Fighter* f, StateRecord* s) { RunFallRow(f, s, &FALL[RayFormOf(f)]); }

void ray_RunLand(Fighter* f, StateRecord* s) { RunLanding(f, s, &LAND[RayFormOf(f)]); }

void ray_RunDash(Fighter* f, StateRecord* s) { RunDashRow(f, s, &DASH[RayFormOf(f)]); }

void ray_RunDashStop(Fighter* f, StateRecord* s) { RunMove(f, s, &DASH_STOP[RayFormOf(f)]); }

void ray_RunBackDash(Fighter* f, StateRecord* s) {
    const int32_t form = RayFormOf(f);
    if (s->locals[BACK_DASH_STARTED] == 0) {
        s->locals[BACK_DASH_STARTED] = 1;
        SetMotion(f, (int16_t)(f->facing * BACK_DASH_VX[form]), BACK_DASH_VY, 0, BACK_DASH_GRAVITY, MOTION_GRAVITY);
    }
    if (f->motion.mode == MOTION_GRAVITY) {
        RunMove(f, s, &BACK_DASH_HOP[form]);
        return;
    }
    RunMoveOn(f, &BACK_DASH_LANDED[form], &s->locals[BACK_DASH_LANDED_STEP], &s->locals[BACK_DASH_LANDED_FRAME]);
}

void ray_RunWin(Fighter* f, StateRecord* s) {
    // Chosen again on every frame.
    const MoveRow* row = &WIN_MATCH;
    if (RayFormOf(f) == RAY_SECOND_FORM) row = &WIN_SECOND_FORM;
    else if (f->round_wins < Game.rounds + 1) row = &WIN_ROUND;
    RunMove(f, s, row);
}
