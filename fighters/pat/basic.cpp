// pat's basic moves: round intro, standing, walking, crouching and turning,
// jumps, falling and landing, dashes and the victory pose, on the basic
// moves' plan of the fighter kit.

#include "fighters/kit/basic.h"

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/transitions.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/pat/pat.h"
#include "fighters/pat/pat_states.h"
#include "shell/random.h"

namespace {

// Steps: {frames, sprite, box frame}.
constexpr Picture LANDING = {22, 27};  // also the back dash's landing

// clang-format off
// 2 stand: five steps of 10 frames, looping.
constexpr MoveRow STAND = NeutralMove(Steps(LAYER_KEEP, 0, {
    {10, 4, 0}, {10, 5, 1}, {10, 6, 2}, {10, 7, 3}, {10, 8, 4},
}), POSTURE_STANDING, STATE_NONE);

// 3 turn
constexpr MoveRow TURN = NeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{5, 9, 57}}), POSTURE_STANDING, STATE_STAND);

// 4 walk forward, 5 walk back: six steps of 8 frames, cycling.
constexpr MoveRow WALK_FORWARD = NeutralMove(Steps(LAYER_KEEP, 0, {
    {8, 10, 5}, {8, 11, 6}, {8, 12, 7}, {8, 13, 8}, {8, 14, 9}, {8, 15, 10},
}), POSTURE_STANDING, STATE_NONE, MoveOn(0, TO_LAST_STEP, 30, 0, 1, 0, MOTION_STEP));

constexpr MoveRow WALK_BACK = NeutralMove(Steps(LAYER_KEEP, 0, {
    {8, 16, 11}, {8, 17, 12}, {8, 18, 13}, {8, 19, 14}, {8, 20, 15}, {8, 21, 16},
}), POSTURE_STANDING, STATE_NONE, MoveOn(0, TO_LAST_STEP, -26, 0, 1, 0, MOTION_STEP));

// 6 crouch down, 7 crouch, 8 stand up (crouching to its end), 9 crouch turn
constexpr MoveRow CROUCH_DOWN = NeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{3, 22, 17}, {3, 23, 18}}),
                                            POSTURE_CROUCHING, STATE_CROUCH);
constexpr MoveRow CROUCH = NeutralMove(Steps(LAYER_KEEP, 0, {{1, 24, 19}}), POSTURE_CROUCHING, STATE_NONE);
constexpr MoveRow STAND_UP = NeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{3, 23, 18}, {3, 22, 17}}),
                                         POSTURE_CROUCHING, STATE_STAND);
constexpr MoveRow CROUCH_TURN = NeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{5, 25, 58}}), POSTURE_CROUCHING, STATE_CROUCH);

// 1 round intro: 34 steps of 5 frames on box frame 125.
constexpr MoveRow INTRO = PresentationMove(Steps(LAYER_KEEP, NO_LOOP, {
    {5, 286, 125}, {5, 287, 125}, {5, 288, 125}, {5, 289, 125}, {5, 290, 125}, {5, 291, 125},  //  0..5
    {5, 292, 125}, {5, 293, 125}, {5, 289, 125}, {5, 290, 125}, {5, 291, 125}, {5, 292, 125},  //  6..11
    {5, 293, 125}, {5, 289, 125}, {5, 290, 125}, {5, 291, 125}, {5, 292, 125}, {5, 293, 125},  // 12..17
    {5, 288, 125}, {5, 287, 125}, {5, 286, 125}, {5, 0, 125},   {5, 1, 125},   {5, 2, 125},    // 18..23
    {5, 3, 125},   {5, 0, 125},   {5, 1, 125},   {5, 2, 125},   {5, 3, 125},   {5, 0, 125},    // 24..29
    {5, 1, 125},   {5, 2, 125},   {5, 3, 125},   {5, 51, 125},                                 // 30..33
}), {.voice = 48, .choices = 2, .priority = 1}, STATE_STAND, FULL_INVULN, WINDOWS_NONE);

// 136 victory pose, two forms. Worn out: the last step holds until the round
// ends. Fresh: steps 11 and 12 alternate until then.
constexpr VoiceCue WIN_VOICE = {.voice = 50, .choices = 2, .priority = 1};
constexpr MoveRow WIN_WORN = PresentationMove(Steps(LAYER_KEEP, NO_LOOP, {
    {5, 294, 143}, {5, 295, 143}, {5, 296, 143}, {5, 297, 143}, {5, 298, 143}, {5, 299, 143}, {65535, 300, 143},
}), WIN_VOICE, STATE_NONE);
constexpr MoveRow WIN_FRESH = PresentationMove(Steps(LAYER_KEEP, 11, {
    {5, 115, 130}, {5, 100, 130}, {5, 101, 130}, {5, 102, 130}, {5, 103, 130}, {5, 104, 130}, {5, 105, 130},
    {5, 106, 130}, {5, 107, 130}, {5, 46, 130},  {5, 47, 130},  {5, 48, 130},  {5, 49, 130},
}), WIN_VOICE, STATE_NONE);
// clang-format on

// ---- jumps ----

// clang-format off
// Arcs by variant, {vx forward, vy, gravity}: 0 up, 1 forward, 2 back, 3 and
// 4 the extra air jumps. The air jump takes the jump's.
// 10..12: one air jump, no air dash, one air normal and one air special.
constexpr JumpRow JUMP = {
    .move = JumpMove({22, 20}, 4, WINDOWS_AIR_PLAIN),
    .arcs = {{0, -138, 5}, {39, -138, 5}, {-39, -138, 5}, {0, 0, 5}, {0, 69, 5}},
    .lift_off = {{26, 21}, {26, 29}, {26, 39}, {29, 23}, {29, 23}},
    .enabled = {1, 0, 1, 1},
    .counts = {1, 0, 1, 1},
};
// clang-format on

// 18..20: a longer crouch in three steps, then the take-off, higher, leaving
// after-images, and no air jump after it.
constexpr MoveRow SuperJumpMove() {
    MoveRow row = JumpMove({23, 21}, 4, WINDOWS_AIR_PLAIN);
    row.steps = Steps(LAYER_KEEP, NO_LOOP, {{4, 23, 21}, {4, 24, 22}, {4, 23, 21}, {1, OWN_PICTURE, 0}});
    row.motion[0] = StopOn(0, 2);
    row.sounds[0].step = 3;
    row.effects[0].step = 3;
    return row;
}

// clang-format off
constexpr JumpRow SUPER_JUMP = {
    .move = SuperJumpMove(),
    .arcs = {{0, -172, 6}, {48, -172, 6}, {-48, -172, 6}, {0, 0, 6}, {0, 86, 6}},
    .lift_off = {{26, 21}, {26, 29}, {26, 39}, {29, 23}, {29, 23}},
    .enabled = {0, 0, 1, 1},
    .counts = {0, 0, 1, 1},
    .after_image_frames = 30,
};
// clang-format on

// ---- falling and landing ----

// clang-format off
// The rising and the falling columns (0 and 5) alternate with a second
// picture on odd frames.
constexpr FallRow FALL = {
    .move = FallMove(LANDING),
    .columns = 6,
    //          column: 0    1    2   3   4   (5: the rest)
    .vy_top =        {-40, -20,  -1, 19, 39},
    .picture_row = {0, 1, 2, 0, 1},  // variant 3 falls like 0, 4 like 1
    .sprites = {{26, 26, 27, 28, 29, 30}, {27, 32, 89, 33, 34, 35}, {27, 34, 33, 89, 32, 35}},
    .boxes =   {{21, 22, 23, 24, 25, 26}, {29, 30, 31, 32, 33, 34}, {39, 40, 41, 42, 43, 44}},
    .guard_needs_air_normal = 1,
};
constexpr int16_t FALL_ODD_SPRITES[FALL_PICTURE_ROWS][2] = {{26, 31}, {27, 36}, {27, 36}};
// clang-format on
constexpr int32_t FALL_RISING_COLUMN = 0;
constexpr int32_t FALL_DROPPING_COLUMN = 5;

// 22: nine frames; walking and jumping come back on the fourth.
constexpr MoveRow LAND = LandingMove(LANDING, 9);

// ---- dashes ----

// clang-format off
// 23: six steps of 7 frames, cycling; dust every 16 frames; released into a
// stop only from its 11th frame.
constexpr DashRow DASH = {
    .move = DashMove(Steps(LAYER_KEEP, 0, {
        {7, 37, 48}, {7, 38, 49}, {7, 39, 50}, {7, 40, 51}, {7, 41, 52}, {7, 42, 53},
    }), 111),
    .dust = {.kind = 1, .dx = -640},
    .dust_sound = 1,
    .dust_every = 16,
    .windows = KindBit(ACTION_KIND_JUMP) | KindRange(ACTION_KIND_DASH_A, ACTION_KIND_DASH_C) | WINDOWS_SPECIALS,
    .late_windows = KindBit(ACTION_KIND_MOVE),
    .late_from = 10,
};
// clang-format on
constexpr int32_t DASH_FRAMES_LOCAL = 1;  // frame_locals[1], counted by the kit's dash
constexpr VoiceCue DASH_VOICE = {.voice = 32, .choices = 2, .chance = 50, .priority = 1};

constexpr MoveRow DASH_STOP = DashStopMove({22, 17}, 8);

// 25: a low hop backwards, three poses of 3 frames cycling until it touches
// down, then five landing frames with every window shut until the last.
constexpr JumpArc BACK_HOP = {-59, -40, 5};
constexpr int16_t BACK_HOP_SPRITE = 43;  // + pose 0..2
constexpr int16_t BACK_HOP_BOX = 54;
constexpr int32_t BACK_HOP_POSES = 3;
constexpr int32_t BACK_HOP_POSE_FRAMES = 3;
constexpr MoveRow BackDashLandingMove() {
    MoveRow row = DashStopMove(LANDING, 5);
    row.sounds[0] = {.sound = 4};
    row.effects[0] = {.kind = 3};
    return row;
}
constexpr MoveRow BACK_DASH_LANDING = BackDashLandingMove();
constexpr int32_t BACK_DASH_LANDING_STEP = 0;  // frame_locals[0]: the landing row's step; its frames count in step

void VoiceOf(Fighter* f, const VoiceCue* v) {
    RequestVoice(f, v->priority, v->voice + GameRandom() % v->choices, v->chance);
}

}  // namespace

void pat_RunIntro(Fighter* f, StateRecord* s) { RunMove(f, s, &INTRO); }
void pat_RunStand(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND); }
void pat_RunTurn(Fighter* f, StateRecord* s) { RunMove(f, s, &TURN); }
void pat_RunWalkForward(Fighter* f, StateRecord* s) { RunMove(f, s, &WALK_FORWARD); }
void pat_RunWalkBack(Fighter* f, StateRecord* s) { RunMove(f, s, &WALK_BACK); }
void pat_RunCrouchDown(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_DOWN); }
void pat_RunCrouch(Fighter* f) { RunMove(f, &f->state, &CROUCH); }
void pat_RunStandUp(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND_UP); }
void pat_RunCrouchTurn(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_TURN); }
void pat_RunJump(Fighter* f, StateRecord* s) { RunJumpRow(f, s, &JUMP); }
void pat_RunAirJump(Fighter* f, StateRecord* s) { RunAirJumpRow(f, s, &JUMP); }
void pat_RunSuperJump(Fighter* f, StateRecord* s) { RunJumpRow(f, s, &SUPER_JUMP); }

void pat_RunFall(Fighter* f, StateRecord* s) {
    const bool landing = f->motion.mode == MOTION_CLEARED;
    const bool odd = (s->step_frame & 1) != 0;
    RunFallRow(f, s, &FALL);
    if (landing || !odd) return;
    const int32_t column = FallColumn(&FALL, f->motion.vy);
    if (column != FALL_RISING_COLUMN && column != FALL_DROPPING_COLUMN) return;
    const int32_t row = FALL.picture_row[JumpVariant(s)];
    const int16_t sprite = FALL_ODD_SPRITES[row][column == FALL_RISING_COLUMN ? 0 : 1];
    SetSprite(f, sprite, LAYER_KEEP, FALL.boxes[row][column]);
}

void pat_RunLand(Fighter* f, StateRecord* s) { RunLanding(f, s, &LAND); }

void pat_RunDash(Fighter* f, StateRecord* s) {
    if (s->frame_locals[DASH_FRAMES_LOCAL] == 0) VoiceOf(f, &DASH_VOICE);
    RunDashRow(f, s, &DASH);
}

void pat_RunDashStop(Fighter* f, StateRecord* s) { RunMove(f, s, &DASH_STOP); }

void pat_RunBackDash(Fighter* f, StateRecord* s) {
    if (s->step == 0 && s->step_frame == 0) {
        StartJumpArc(f, &BACK_HOP);
    }
    const bool hopping = f->motion.mode == MOTION_GRAVITY;
    if (hopping) {
        CloseActionWindows(f->action_windows);
        const int32_t pose = (s->step_frame / BACK_HOP_POSE_FRAMES) % BACK_HOP_POSES;
        SetSprite(f, BACK_HOP_SPRITE + pose, LAYER_KEEP, BACK_HOP_BOX + pose);
        SetDefenceState(f, 0, 1, 0, 0, 0);
        ClearAttack(f);
        SetAttackActive(f, 0);
    } else {
        // The landing's frames count in step, as its row's step_frame.
        RunMoveOn(f, &BACK_DASH_LANDING, &s->frame_locals[BACK_DASH_LANDING_STEP], &s->step);
    }
    s->step_frame += 1;
    SetPosture(f, hopping ? 1 : 0, 0, 1);
}

void pat_RunAirDash(Fighter* f, StateRecord* s) {}
void pat_RunAirDashFall(Fighter* f, StateRecord* s) {}

void pat_RunWin(Fighter* f, StateRecord* s) {
    // Below a quarter of the maximum life on entry, the worn form.
    RunChosenPose(f, s, f->life < MaxLifeTable[FIGHTER_PAT] / 4, &WIN_FRESH, &WIN_WORN);
}
