// shi's basic moves: round intro, standing, walking, crouching and turning,
// jumps, falling and landing, dashes, air dashes and the victory pose, on the
// basic moves' plan of the fighter kit. The intro, the stand, the walks, the
// crouch and the stand-up advance their step first; shi's neutral states
// offer no guard of their own (it guards by its check of kind 0).

#include "fighters/kit/basic.h"

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/shi/shi.h"
#include "fighters/shi/shi_states.h"
#include "shell/random.h"
#include "states/common.h"

namespace {

constexpr Picture CROUCHED = {25, 21};  // before a jump
constexpr Picture LANDING = {25, 29};

// A neutral state of shi's: no guard allowed by the state, and the step
// advance first where the plan says so.
constexpr MoveRow Neutral(const StepTable& steps, uint8_t posture, int32_t next, uint8_t advance_first,
                          MotionRow motion = STOP_EVERY_FRAME) {
    MoveRow row = UnguardedNeutralMove(steps, posture, next, motion);
    row.advance_first = advance_first;
    return row;
}

// clang-format off
// Steps: {frames, sprite, box frame}.
// 2 stand: steps 0 and 1 once, then 2..5 looping; the long pose of step 5 is
// shortened by a value both sides' situation feeds.
constexpr MoveRow STAND = Neutral(Steps(LAYER_KEEP, 2, {
    {10, 7, 0}, {10, 8, 1}, {10, 9, 2}, {10, 10, 3}, {10, 11, 4}, {180, 8, 5},
}), POSTURE_STANDING, STATE_NONE, 1);
constexpr int32_t STAND_LONG_POSE = 5;
constexpr int32_t STAND_POSE_SPREAD = 120;  // the long pose lasts 61..180 frames

// 3 turn, 9 crouch turn: the count grows first and ends on 5.
constexpr MoveRow TURN = Neutral(Steps(LAYER_KEEP, NO_LOOP, {{6, 12, 72}}), POSTURE_STANDING, STATE_STAND, 1);
constexpr MoveRow CROUCH_TURN = Neutral(Steps(LAYER_KEEP, NO_LOOP, {{6, 28, 73}}), POSTURE_CROUCHING, STATE_CROUCH, 1);

// 4 walk forward, 5 walk back: six steps of 8 frames, cycling.
constexpr MoveRow WALK_FORWARD = Neutral(Steps(LAYER_KEEP, 0, {
    {8, 13, 6}, {8, 14, 7}, {8, 15, 8}, {8, 16, 9}, {8, 17, 10}, {8, 18, 11},
}), POSTURE_STANDING, STATE_NONE, 1, MoveOn(0, TO_LAST_STEP, 41, 0, 1, 0, MOTION_STEP));
constexpr MoveRow WALK_BACK = Neutral(Steps(LAYER_KEEP, 0, {
    {8, 19, 12}, {8, 20, 13}, {8, 21, 14}, {8, 22, 15}, {8, 23, 16}, {8, 24, 17},
}), POSTURE_STANDING, STATE_NONE, 1, MoveOn(0, TO_LAST_STEP, -33, 0, 1, 0, MOTION_STEP));

// 6 crouch down and 8 stand up: 5 frames each (2 on the first picture, 3 on the second).
constexpr MoveRow CROUCH_DOWN = Neutral(Steps(LAYER_KEEP, NO_LOOP, {{3, 25, 18}, {3, 26, 19}}),
                                        POSTURE_CROUCHING, STATE_CROUCH, 1);
constexpr MoveRow CROUCH = Neutral(Steps(LAYER_KEEP, 0, {{1, 27, 20}}), POSTURE_CROUCHING, STATE_NONE, 0);
constexpr MoveRow STAND_UP = Neutral(Steps(LAYER_KEEP, NO_LOOP, {{3, 26, 19}, {3, 25, 18}}),
                                     POSTURE_STANDING, STATE_STAND, 1);

// 1 round intro: 179 frames, box frame 150 + step.
constexpr MoveRow IntroMove() {
    MoveRow row = PresentationMove(Steps(LAYER_KEEP, NO_LOOP, {
        {130, 0, 150}, {5, 1, 151}, {20, 2, 152}, {5, 0, 153}, {5, 3, 154}, {5, 4, 155}, {5, 5, 156}, {5, 6, 157},
    }), VoiceCue{}, STATE_STAND);
    row.advance_first = 1;
    return row;
}
constexpr MoveRow INTRO = IntroMove();
constexpr int32_t INTRO_VOICE_STEP = 3;

// 136 victory pose by life: above three quarters of the maximum the short
// form; the last step holds until the round ends.
constexpr VoiceCue WIN_VOICE = {.voice = 3, .priority = 1};
constexpr MoveRow WIN_FRESH = PresentationMove(Steps(LAYER_KEEP, NO_LOOP, {
    {10, 295, 164}, {10, 296, 164}, {10, 297, 164}, {10, 298, 164}, {65535, 299, 164},
}), WIN_VOICE, STATE_NONE, GROUND_MOVE_INVULN);
constexpr MoveRow WIN_WORN = PresentationMove(Steps(LAYER_KEEP, NO_LOOP, {
    {10, 289, 158}, {10, 290, 159}, {10, 291, 160}, {10, 292, 161}, {20, 293, 162}, {65535, 294, 163},
}), WIN_VOICE, STATE_NONE, GROUND_MOVE_INVULN);

// ---- jumps ----

// Arcs by variant, {vx forward, vy, gravity}: 0 up, 1 forward, 2 back, 3 and 4
// the extra air jumps. The air jump takes the jump's. One picture for every take-off.
constexpr Picture LIFT_OFF = {29, 22};
// 10..12: one of each air move.
constexpr JumpRow JUMP = {
    .move = JumpMove(CROUCHED, 2, WINDOWS_AIR_PLAIN),
    .arcs = {{0, -148, 5}, {41, -148, 5}, {-41, -148, 5}, {0, 0, 5}, {0, 0, 5}},
    .lift_off = {LIFT_OFF, LIFT_OFF, LIFT_OFF, LIFT_OFF, LIFT_OFF},
    .enabled = {1, 1, 1, 1},
    .counts = {1, 1, 1, 1},
};
// 18..20: higher, leaving after-images; no air jump or air dash after it.
constexpr JumpRow SUPER_JUMP = {
    .move = JumpMove(CROUCHED, 4, WINDOWS_AIR_PLAIN),
    .arcs = {{0, -185, 6}, {41, -185, 6}, {-41, -185, 6}, {0, 0, 6}, {0, 0, 6}},
    .lift_off = {LIFT_OFF, LIFT_OFF, LIFT_OFF, LIFT_OFF, LIFT_OFF},
    .enabled = {0, 0, 1, 1},
    .counts = {0, 0, 1, 1},
    .after_image_frames = 30,
};

// ---- falling and landing ----

// From vy 50 on, columns 7 and 8 take turns every 5 frames.
constexpr FallRow FALL = {
    .move = FallMove(LANDING),
    .columns = 8,
    //          column:  0    1    2    3   4   5   6   (7: the rest)
    .vy_top =         {-70, -50, -30, -10,  9, 29, 49},
    .picture_row = {0, 1, 2, 0, 0},  // variants 0, 3, 4 read row 0
    .sprites = {{29, 30, 31, 31, 32, 33, 33, 34, 35}, {29, 30, 36, 37, 38, 39, 40, 34, 35},
                {29, 30, 41, 42, 43, 44, 45, 34, 35}},
    .boxes =   {{22, 23, 24, 24, 25, 26, 26, 27, 28}, {31, 32, 33, 34, 35, 36, 37, 38, 39},
                {42, 43, 44, 45, 46, 47, 48, 49, 50}},
    .guard_needs_air_normal = 0,
    .alternating = 1u << 7,  // with 8, every 5 frames
    .alternate_early = 1,
};
// clang-format on

constexpr MoveRow LAND = LandingMove(LANDING, 5);

// ---- dashes ----

// clang-format off
// 23: sprite 46 for 6 frames, then 47..49 repeating; dust on entry only;
// walking out of it from its 11th frame.
constexpr DashRow DASH = {
    .move = DashMove(Steps(LAYER_KEEP, 1, {{6, 46, 52}, {6, 47, 53}, {6, 48, 54}, {6, 49, 55}}), 123),
    .dust = {.kind = 1, .dx = -640},
    .dust_sound = 6,
    .dust_every = 0,
    .windows = KindBit(ACTION_KIND_JUMP) | KindRange(ACTION_KIND_DASH_A, ACTION_KIND_DASH_C) | WINDOWS_SPECIALS,
    .late_windows = KindBit(ACTION_KIND_MOVE),
    .late_from = 10,
};
// clang-format on

constexpr MoveRow DASH_STOP = DashStopMove({46, 56}, 8);

// 25: a hop back that lasts as long as its arc, then 5 landed frames.
constexpr JumpArc BACK_HOP = {-93, -40, 5};
constexpr MoveRow BACK_DASH_AIR = {
    .steps = Steps(LAYER_KEEP, NO_LOOP, {{65535, OWN_PICTURE, 0}}),
    .posture = POSTURE_AIRBORNE,
    .invuln = AIR_MOVE_INVULN,
};
constexpr MoveRow BACK_DASH_LANDED = {
    .steps = Steps(LAYER_KEEP, NO_LOOP, {{5, 50, 61}}),
    .posture = POSTURE_STANDING,
    .invuln = GROUND_MOVE_INVULN,
    .motion = {STOP_EVERY_FRAME},
    .sounds = {{.sound = 4}},
    .effects = {{.kind = 3}},
    .next = STATE_STAND,
};
constexpr int32_t BACK_HOP_PICTURES = 3;  // 51..53, 3 frames each
constexpr int32_t BACK_HOP_FRAMES = 3;
constexpr Picture BACK_HOP_FIRST = {51, 58};
constexpr int32_t LANDED_STEP_LOCAL = 0;  // frame_locals[0], [1]: the landed frames
constexpr int32_t LANDED_FRAME_LOCAL = 1;

// 26, 27: one frame that starts the arc of the fall after an air dash.
struct AirDashLaunch {
    int16_t vx;  // forward
    Picture picture;
};
constexpr AirDashLaunch AIR_DASHES[2] = {{123, {46, 52}}, {-98, {50, 41}}};  // by variant: 26 on, 27 back
constexpr int16_t AIR_DASH_GRAVITY = 3;
constexpr MoveRow AIR_DASH = AirDashMove(STATE_AIR_DASH_FALL);

// 28: pictures cycle every 6 frames by the dash's direction; nothing may be
// done for its first 10 frames, and no air jump at all.
constexpr MoveRow AirDashFallMove() {
    MoveRow row = FallMove(LANDING);
    row.windows = WINDOWS_OWN;
    return row;
}
constexpr MoveRow AIR_DASH_FALL = AirDashFallMove();
constexpr int32_t AIR_DASH_FALL_LOCKED = 10;
constexpr int32_t AIR_DASH_FALL_FRAMES = 6;
constexpr int32_t AIR_DASH_FALL_PICTURES = 3;
constexpr Picture AIR_DASH_FALL_ON = {47, 63};    // variant 1: after the dash on
constexpr Picture AIR_DASH_FALL_BACK = {51, 68};  // after the dash back
constexpr uint32_t AIR_DASH_FALL_WINDOWS = WINDOWS_AIR & ~KindBit(ACTION_KIND_JUMP);

// The opponent against whom the intro has its own line.
constexpr int32_t INTRO_VOICE_OPPONENT = FIGHTER_RAN;

}  // namespace

void shi_RunIntro(Fighter* f, StateRecord* s) {
    if (s->step == INTRO_VOICE_STEP && s->step_frame == 0) {
        const int32_t voice = f->opponent->player->fighter_id == INTRO_VOICE_OPPONENT ? 2 : GameRandom() % 2;
        RequestVoice(f, 1, voice, 100);
    }
    RunMove(f, s, &INTRO);
}

void shi_RunStand(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunMove(f, s, &STAND);
    if (k.step == STAND_LONG_POSE && k.frame == 0) {
        // Never negative, or the pose would run past its step and never end.
        int32_t skip = SumFighterState(f) % STAND_POSE_SPREAD;
        if (skip < 0) skip += STAND_POSE_SPREAD;
        s->step_frame = skip;
    }
}

void shi_RunTurn(Fighter* f, StateRecord* s) { RunMove(f, s, &TURN); }
void shi_RunWalkForward(Fighter* f, StateRecord* s) { RunMove(f, s, &WALK_FORWARD); }
void shi_RunWalkBack(Fighter* f, StateRecord* s) { RunMove(f, s, &WALK_BACK); }
void shi_RunCrouchDown(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_DOWN); }
void shi_RunCrouch(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH); }
void shi_RunStandUp(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND_UP); }
void shi_RunCrouchTurn(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_TURN); }
void shi_RunJump(Fighter* f, StateRecord* s) { RunJumpRow(f, s, &JUMP); }
void shi_RunAirJump(Fighter* f, StateRecord* s) { RunAirJumpRow(f, s, &JUMP); }
void shi_RunSuperJump(Fighter* f, StateRecord* s) { RunJumpRow(f, s, &SUPER_JUMP); }
void shi_RunFall(Fighter* f, StateRecord* s) { RunFallRow(f, s, &FALL); }
void shi_RunLand(Fighter* f, StateRecord* s) { RunLanding(f, s, &LAND); }
void shi_RunDash(Fighter* f, StateRecord* s) { RunDashRow(f, s, &DASH); }
void shi_RunDashStop(Fighter* f, StateRecord* s) { RunMove(f, s, &DASH_STOP); }

void shi_RunBackDash(Fighter* f, StateRecord* s) {
    if (IsFirstFrame(s)) {
        SetMotion(f, (int16_t)(BACK_HOP.vx * f->facing), BACK_HOP.vy, 0, BACK_HOP.gravity, MOTION_GRAVITY);
    }
    // In the air for as long as the arc runs.
    if (f->motion.mode == MOTION_GRAVITY) {
        const MoveFrame k = RunMove(f, s, &BACK_DASH_AIR);
        const int32_t picture = (k.frame / BACK_HOP_FRAMES) % BACK_HOP_PICTURES;
        SetSprite(f, BACK_HOP_FIRST.sprite + picture, LAYER_KEEP, BACK_HOP_FIRST.box + picture);
        return;
    }
    RunMoveOn(f, &BACK_DASH_LANDED, &s->frame_locals[LANDED_STEP_LOCAL], &s->frame_locals[LANDED_FRAME_LOCAL]);
    s->step_frame += 1;
}

void shi_RunAirDash(Fighter* f, StateRecord* s) {
    const AirDashLaunch* dash = &AIR_DASHES[s->variant == 1 ? 1 : 0];
    UseAirMoves(f, 0, 1, 0, 0);
    RunMove(f, s, &AIR_DASH);
    SetMotion(f, (int16_t)(dash->vx * f->facing), 0, 0, AIR_DASH_GRAVITY, MOTION_GRAVITY);
    SetSprite(f, dash->picture.sprite, LAYER_KEEP, dash->picture.box);
    s->variant += 1;  // 1 after the dash on, 2 after the dash back
}

void shi_RunAirDashFall(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunMove(f, s, &AIR_DASH_FALL);
    if (k.landed) {
        SetDefenceAllowed(f, 1);
        return;
    }
    const Picture first = s->variant == 1 ? AIR_DASH_FALL_ON : AIR_DASH_FALL_BACK;
    const int32_t picture = (k.frame / AIR_DASH_FALL_FRAMES) % AIR_DASH_FALL_PICTURES;
    SetSprite(f, first.sprite + picture, LAYER_KEEP, first.box + picture);
    DeclareWindows(f, k.frame < AIR_DASH_FALL_LOCKED ? WINDOWS_SHUT : AIR_DASH_FALL_WINDOWS);
}

void shi_RunWin(Fighter* f, StateRecord* s) {
    const bool fresh = f->life > MaxLifeTable[FIGHTER_SHI] * 3 / 4;
    RunMove(f, s, fresh ? &WIN_FRESH : &WIN_WORN);
}
