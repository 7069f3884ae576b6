// see's basic moves: round intro, standing, walking, crouching and turning,
// jumps, falling and landing, dashes and the victory pose, all on the basic
// moves' plan of the fighter kit.

#include "fighters/kit/basic.h"

#include "engine/gauges.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/see/see.h"
#include "fighters/see/see_states.h"

namespace {

// Steps: {frames, sprite, box frame}.
constexpr Picture CROUCHED = {21, 20};  // before a jump
constexpr Picture LANDING = {22, 46};

// clang-format off
// 2 stand
constexpr MoveRow STAND = UnguardedNeutralMove(Steps(LAYER_KEEP, 0, {
    {8, 8, 1}, {8, 9, 2}, {8, 10, 3}, {8, 11, 4}, {8, 12, 5}, {8, 9, 6},
}), POSTURE_STANDING, STATE_NONE);

// 3 turn
constexpr MoveRow TURN = UnguardedNeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{5, 14, 7}}), POSTURE_STANDING, STATE_STAND);

// 4 walk forward, 5 walk back: six steps of 6 frames, cycling.
constexpr MoveRow WALK_FORWARD = UnguardedNeutralMove(Steps(LAYER_KEEP, 0, {
    {6, 15, 8}, {6, 16, 9}, {6, 17, 10}, {6, 18, 11}, {6, 19, 12}, {6, 20, 13},
}), POSTURE_STANDING, STATE_NONE, MoveOn(0, TO_LAST_STEP, 43, 0, 1, 0, MOTION_STEP));

constexpr MoveRow WALK_BACK = UnguardedNeutralMove(Steps(LAYER_KEEP, 0, {
    {6, 20, 13}, {6, 19, 12}, {6, 18, 11}, {6, 17, 10}, {6, 16, 9}, {6, 15, 8},
}), POSTURE_STANDING, STATE_NONE, MoveOn(0, TO_LAST_STEP, -40, 0, 1, 0, MOTION_STEP));

// 6 crouch down, 7 crouch, 8 stand up (crouching to its end), 9 crouch turn
constexpr MoveRow CROUCH_DOWN = UnguardedNeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{3, 21, 14}, {3, 22, 15}}),
                                            POSTURE_CROUCHING, STATE_CROUCH);
constexpr MoveRow CROUCH = UnguardedNeutralMove(Steps(LAYER_KEEP, 0, {{1, 23, 16}}), POSTURE_CROUCHING, STATE_NONE);
constexpr MoveRow STAND_UP = UnguardedNeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{3, 22, 17}, {3, 21, 18}}),
                                         POSTURE_CROUCHING, STATE_STAND);
constexpr MoveRow CROUCH_TURN = UnguardedNeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{5, 24, 19}}), POSTURE_CROUCHING, STATE_CROUCH);
// clang-format on

// ---- round intro, by the opponent; box frame 0 throughout ----

constexpr int32_t INTRO_SHORT_HOLD = 95;  // the shorter intro's hold on sprite 6

// Sprites 0..4, then 5 and 6 by turns, then 7 on the last step; every step
// 5 frames but the one before the last, which lasts `hold` frames when given.
consteval StepTable IntroSteps(uint8_t count, uint16_t hold) {
    StepTable steps = {count, NO_LOOP, LAYER_KEEP, {}};
    for (uint8_t i = 0; i < count; ++i) {
        int16_t sprite = i < 5 ? (int16_t)i : (int16_t)(i % 2 == 1 ? 5 : 6);
        if (i == count - 1) sprite = 7;
        const uint16_t frames = (hold != 0 && i == count - 2) ? hold : 5;
        steps.rows[i] = {frames, sprite, 0};
    }
    return steps;
}

constexpr MoveRow IntroMove(const StepTable& steps, int16_t voice) {
    return PresentationMove(steps, {.voice = voice, .priority = 1}, STATE_STAND);
}

constexpr MoveRow INTRO_AGAINST_FAN = IntroMove(IntroSteps(37, 0), 0);                   // 185 frames
constexpr MoveRow INTRO_AGAINST_PEERS = IntroMove(IntroSteps(18, INTRO_SHORT_HOLD), 1);  // 180 frames
constexpr MoveRow INTRO_AGAINST_OTHERS = IntroMove(IntroSteps(37, 0), 2);                // 185 frames

const MoveRow* IntroAgainst(int32_t opponent_id) {
    switch (opponent_id) {
    case FIGHTER_FAN: return &INTRO_AGAINST_FAN;
    case FIGHTER_RAN:
    case FIGHTER_PAT:
    case FIGHTER_SEE:
    case FIGHTER_HAN:
    case FIGHTER_TIG:
    case FIGHTER_MAK:
    case FIGHTER_DEM:
    case FIGHTER_TAD: return &INTRO_AGAINST_PEERS;
    default: return &INTRO_AGAINST_OTHERS;
    }
}

// ---- victory pose: the last step holds until the round ends; box frame 436 ----

// clang-format off
constexpr StepTable WIN_FRESH_STEPS = Steps(LAYER_KEEP, NO_LOOP, {
    {5, 285, 436}, {5, 286, 436}, {60, 287, 436}, {5, 288, 436}, {5, 289, 436}, {5, 290, 436},
    {5, 291, 436}, {5, 292, 436}, {65535, 293, 436},
});
constexpr StepTable WIN_WORN_STEPS = Steps(LAYER_KEEP, NO_LOOP, {
    {5, 294, 436}, {5, 295, 436}, {5, 296, 436}, {5, 297, 436}, {5, 296, 436}, {5, 298, 436},
    {5, 296, 436}, {5, 298, 436}, {5, 296, 436}, {5, 298, 436}, {5, 296, 436}, {5, 298, 436},
    {5, 296, 436}, {5, 298, 436}, {5, 296, 436}, {65535, 299, 436},
});
// clang-format on

constexpr MoveRow WIN_FRESH = PresentationMove(WIN_FRESH_STEPS, {.voice = 47, .priority = 1}, STATE_NONE);
constexpr MoveRow WIN_WORN = PresentationMove(WIN_WORN_STEPS, {.voice = 46, .priority = 1, .step = 3}, STATE_NONE);

// ---- jumps ----

// clang-format off
// Arcs by variant, {vx forward, vy, gravity}: 0 up, 1 forward, 2 back; 3 and
// 4 belong to states nothing of see's enters.
// 10..12: one air jump, no air dash, one air normal and one air special.
constexpr JumpRow JUMP = {
    .move = JumpMove(CROUCHED, 3, WINDOWS_AIR_PLAIN),
    .arcs = {{0, -163, 6}, {38, -163, 6}, {-38, -163, 6}, {0, 0, 6}, {0, 0, 6}},
    .lift_off = {{25, 21}, {25, 28}, {25, 37}, {25, 21}, {25, 21}},
    .enabled = {1, 0, 1, 1},
    .counts = {1, 0, 1, 1},
};

// 13..17: the air jump rises less.
constexpr JumpRow AIR_JUMP = {
    .move = JUMP.move,
    .arcs = {{0, -122, 6}, {38, -122, 6}, {-38, -122, 6}, {0, 0, 6}, {0, 0, 6}},
    .lift_off = {{25, 21}, {25, 28}, {25, 37}, {25, 21}, {25, 21}},
};

// 18..20: a longer take-off, and no air jump after it.
constexpr JumpRow SUPER_JUMP = {
    .move = JumpMove(CROUCHED, 6, WINDOWS_AIR_PLAIN),
    .arcs = {{0, -163, 6}, {38, -163, 6}, {-38, -163, 6}, {0, 0, 6}, {0, 0, 6}},
    .lift_off = {{25, 21}, {25, 28}, {25, 37}, {25, 21}, {25, 21}},
    .enabled = {0, 0, 1, 1},
    .counts = {0, 0, 1, 1},
};
// clang-format on

// ---- falling and landing ----

// clang-format off
// The fastest rise (0) and the fastest fall (7) show two pictures by turns, 3
// frames each; no speed chooses 1 or 8 itself.
constexpr FallRow FALL = {
    .move = FallMove(LANDING),
    .columns = 9,
    //          column:  0     1     2     3    4   5   6   7      (8: never)
    .vy_top =         {-75,  -75,  -45,  -15,  14, 44, 74, 32767},
    .picture_row = {0, 1, 2, 0, 0},  // variants 0, 3, 4 read row 0
    .sprites = {{25, 26, 27, 27, 28, 27, 27, 25, 26},
                {25, 26, 29, 30, 31, 32, 33, 25, 26},
                {25, 26, 33, 32, 31, 30, 29, 25, 26}},
    .boxes =   {{21, 22, 23, 23, 24, 25, 25, 26, 27},
                {28, 29, 30, 31, 32, 33, 34, 35, 36},
                {37, 38, 39, 40, 41, 42, 43, 44, 45}},
    .guard_needs_air_normal = 0,
    .alternating = (1u << 0) | (1u << 7),
    .alternate_every = 3,
};
// clang-format on

// 22: walking and jumping come back with the second step.
constexpr MoveRow LandMove() {
    MoveRow row = LandingMove(LANDING, 3);
    row.steps = Steps(LAYER_KEEP, NO_LOOP, {{3, 22, 46}, {3, 21, 47}});
    return row;
}
constexpr MoveRow LAND = LandMove();

// ---- dashes ----

// clang-format off
// 23: dust every 11 frames; walking out of it from its 11th frame.
constexpr DashRow DASH = {
    .move = DashMove(Steps(LAYER_KEEP, 0, {
        {6, 34, 48}, {6, 35, 49}, {6, 36, 50}, {6, 37, 51}, {6, 38, 52}, {6, 39, 53},
    }), 129),
    .dust = {.kind = 1, .dx = -640},
    .dust_sound = 1,
    .dust_every = 11,
    .windows = KindBit(ACTION_KIND_JUMP) | KindRange(ACTION_KIND_DASH_A, ACTION_KIND_DASH_C) | WINDOWS_SPECIALS,
    .late_windows = KindBit(ACTION_KIND_MOVE),
    .late_from = 10,
};
// clang-format on

// 24: 12 frames; the dash attacks only on the first four, then every attack.
constexpr MoveRow DashStop() {
    MoveRow row = DashStopMove({21, 54}, 12);
    row.windows = WINDOWS_OWN;
    return row;
}
constexpr MoveRow DASH_STOP = DashStop();
constexpr int32_t DASH_STOP_DASH_ATTACK_FRAMES = 4;
constexpr uint32_t DASH_ATTACK_WINDOWS = KindRange(ACTION_KIND_DASH_A, ACTION_KIND_DASH_C) | WINDOWS_SPECIALS;

// 25: hovering on step 0, a hop back from step 1, landing dust on step 4;
// out of reach of strikes and ground throws until it lands.
constexpr MoveRow BackHop() {
    MoveRow row =
        BackHopMove(Steps(LAYER_KEEP, NO_LOOP, {{1, 40, 55}, {5, 41, 56}, {5, 42, 57}, {4, 41, 58}, {8, 40, 59}}), 1, 4,
                    {-88, -36, 5});
    row.motion[0] = MoveOn(0, 0, 0, -1, 0, 1, MOTION_GRAVITY);
    return row;
}
constexpr BackDashRow BACK_DASH = {
    .move = BackHop(),
    .airborne_first = 0,
    .airborne_last = 3,
    .air_move_first = 0,
    .air_move_last = 3,
    .strikes_miss_hop = 1,
};

}  // namespace

void see_RunIntro(Fighter* f, StateRecord* s) { RunMove(f, s, IntroAgainst(f->opponent->player->fighter_id)); }

void see_RunStand(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND); }
void see_RunTurn(Fighter* f, StateRecord* s) { RunMove(f, s, &TURN); }
void see_RunWalkForward(Fighter* f, StateRecord* s) { RunMove(f, s, &WALK_FORWARD); }
void see_RunWalkBack(Fighter* f, StateRecord* s) { RunMove(f, s, &WALK_BACK); }
void see_RunCrouchDown(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_DOWN); }
void see_RunCrouch(Fighter* f) { RunMove(f, &f->state, &CROUCH); }
void see_RunStandUp(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND_UP); }
void see_RunCrouchTurn(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_TURN); }
void see_RunJump(Fighter* f, StateRecord* s) { RunJumpRow(f, s, &JUMP); }
void see_RunAirJump(Fighter* f, StateRecord* s) { RunAirJumpRow(f, s, &AIR_JUMP); }
void see_RunSuperJump(Fighter* f, StateRecord* s) { RunJumpRow(f, s, &SUPER_JUMP); }
void see_RunFall(Fighter* f, StateRecord* s) { RunFallRow(f, s, &FALL); }

void see_RunLand(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunMove(f, s, &LAND);
    if (!k.last) DeclareWindows(f, k.step == 0 ? WINDOWS_LANDING : WINDOWS_STANDARD);
}

void see_RunDash(Fighter* f, StateRecord* s) { RunDashRow(f, s, &DASH); }

void see_RunDashStop(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunMove(f, s, &DASH_STOP);
    if (!k.last) DeclareWindows(f, k.frame < DASH_STOP_DASH_ATTACK_FRAMES ? DASH_ATTACK_WINDOWS : WINDOWS_LANDING);
}

void see_RunBackDash(Fighter* f, StateRecord* s) { RunBackDashRow(f, s, &BACK_DASH); }

void see_RunWin(Fighter* f, StateRecord* s) {
    // Chosen again on every frame: above three quarters of the maximum life
    // the shorter pose and its voice.
    const bool fresh = f->life > MaxLifeTable[FIGHTER_SEE] * 3 / 4;
    RunMove(f, s, fresh ? &WIN_FRESH : &WIN_WORN);
}
