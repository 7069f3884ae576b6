#pragma once
// The roulette fighters (han and tad): the basic moves, the throws and the
// D-button moves that they run alike, on the kit's plans, fed by each
// fighter's own numbers (RouletteNumbers); their action checks on each
// fighter's command rows. The normals, specials, objects and the super stay
// each fighter's own.

#include <cstdint>

#include "engine/battle.h"
#include "fighters/kit/basic.h"
#include "fighters/kit/fighter_kit.h"

// ---- what tells one roulette fighter from the other ----

struct RouletteNumbers {
    int32_t fighter_id;           // whose maximum life chooses the victory pose
    int16_t super_jump_extra_vy;  // the super jump's arc of variant 4, an extra air jump no check asks for
    uint16_t landing_frames;      // 22; walking and jumping come back on the fourth frame
    int16_t dash_speed;           // the dashes' run and the air dash's flight; the flight drops at half of it
    // The dash's windows: the row's on every frame, then declared by step
    // before its run, on it and after it (WINDOWS_OWN: the row's stand).
    uint32_t dash_windows;
    uint32_t dash_start_windows;
    uint32_t dash_run_windows;
    uint32_t dash_end_windows;
    // The air thrower's windows after an escape (WINDOWS_OWN: the let-go's alone).
    uint32_t air_throw_escaped_windows;
};

// The rows of the basic moves, built from the numbers (RouletteMovesOf).
struct RouletteMoves {
    RouletteNumbers numbers;
    MoveRow intro;  // 1
    MoveRow stand;  // 2
    MoveRow turn;   // 3, and 9 crouching
    MoveRow crouch_turn;
    MoveRow walk_forward;  // 4, 5
    MoveRow walk_back;
    MoveRow crouch_down;  // 6, 7, 8
    MoveRow crouch;
    MoveRow stand_up;
    JumpRow jump;  // 10..12 and the air jumps 13..17
    JumpRow super_jump;  // 18..20
    FallRow fall;        // 21
    MoveRow land;        // 22
    MoveRow dash;        // 23
    MoveRow dash_stop;   // 24
    MoveRow back_dash;   // 25
    MoveRow air_dash;    // 26, 27
    MoveRow air_dash_fall;  // 28
    LevelDashFlight air_dash_flight;
    MoveRow win_fresh;  // 136, chosen by the life left
    MoveRow win_worn;
};

// The dash's twelve steps of 3 frames: on steps 2..9 it moves (and the air
// dash's fall flies), cannot be struck and is not pushed.
constexpr uint8_t ROULETTE_DASH_MOVING_FIRST = 2;
constexpr uint8_t ROULETTE_DASH_MOVING_LAST = 9;

namespace roulette_rows {

constexpr Picture CROUCHED = {22, 16};  // before a jump
constexpr Picture LANDING = {22, 24};

// The take-off frame offers the jump, the three buttons and the specials.
constexpr uint32_t TAKE_OFF_WINDOWS =
    KindBit(ACTION_KIND_JUMP) | KindRange(ACTION_KIND_A, ACTION_KIND_C) | WINDOWS_SPECIALS;

constexpr MoveRow DashOf(MotionRow moving, uint32_t windows) {
    MoveRow row = {.steps = StepsFromBox(LAYER_KEEP, NO_LOOP, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3},
                                         {12, 13, 41, 42, 43, 44, 44, 43, 42, 41, 13, 12}, 47)};
    row.motion[0] = StopOn(0, ROULETTE_DASH_MOVING_FIRST - 1);
    row.motion[1] = moving;
    row.motion[2] = StopOn(ROULETTE_DASH_MOVING_LAST + 1, TO_LAST_STEP);
    row.voice = {.voice = 24, .choices = 2, .priority = 1};
    row.windows = windows;
    row.next = STATE_STAND;
    return row;
}

// 26, 27: one frame hanging where it is, then the flight (28) with the
// variant kept: 0 toward the opponent, 1 away. It starts silently.
constexpr MoveRow SilentAirDash() {
    MoveRow row = AirDashMove(STATE_AIR_DASH_FALL);
    row.sounds[0] = {};
    return row;
}

}  // namespace roulette_rows

// clang-format off
constexpr RouletteMoves RouletteMovesOf(const RouletteNumbers& n) {
    using namespace roulette_rows;
    // The neutral states do not guard by themselves (UnguardedNeutralMove).
    // Steps: {frames, sprite, box frame}.
    // 136 victory pose; box frame 154 throughout.
    constexpr StepTable WIN_FRESH_STEPS = Steps(LAYER_KEEP, 11, {
        {5, 286, 154}, {5, 279, 154}, {5, 280, 154}, {5, 84, 154}, {5, 191, 154}, {5, 192, 154}, {5, 193, 154},
        {5, 287, 154}, {5, 288, 154}, {5, 289, 154}, {5, 290, 154}, {5, 291, 154}, {5, 292, 154}, {5, 293, 154},
    });  // after step 13 back to 11
    constexpr StepTable WIN_WORN_STEPS = Steps(LAYER_KEEP, 2, {
        {5, 279, 154}, {5, 280, 154}, {5, 281, 154}, {5, 282, 154}, {5, 283, 154}, {5, 15, 154},
        {5, 284, 154}, {5, 285, 154}, {5, 280, 154},
    });  // after step 8 back to 2
    // The take-off and air-jump pictures by variant.
    constexpr Picture LIFT_OFF[JUMP_VARIANTS] = {{24, 17}, {24, 26}, {24, 37}, {24, 17}, {24, 26}};
    RouletteMoves m = {};
    m.numbers = n;
    // 1 round intro: 195 frames; box frame 153 throughout, the voice on step 1.
    m.intro = PresentationMove(Steps(LAYER_KEEP, NO_LOOP, {
                 {140, 44, 153}, {5, 0, 153}, {5, 1, 153}, {5, 2, 153}, {5, 3, 153}, {5, 4, 153},
                 {5, 5, 153}, {5, 6, 153}, {5, 7, 153}, {5, 8, 153}, {5, 9, 153}, {5, 15, 153},
             }), {.voice = 0, .priority = 1, .step = 1}, STATE_STAND);
    // 2 stand: five steps of 5 frames, looping.
    m.stand = UnguardedNeutralMove(CountingSteps(LAYER_KEEP, 0, 10, 0, {5, 5, 5, 5, 5}), POSTURE_STANDING,
                                  STATE_NONE);
    // 3 turn, 9 crouch turn: the standing turn's pose for 6 frames.
    m.turn = UnguardedNeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{6, 15, 71}}), POSTURE_STANDING, STATE_STAND);
    m.crouch_turn = UnguardedNeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{6, 15, 71}}), POSTURE_CROUCHING,
                                        STATE_CROUCH);
    // 4 walk forward, 5 walk back: steps 0, 1, 2, 1, 2, ... of 5 frames.
    m.walk_forward = UnguardedNeutralMove(CountingSteps(LAYER_KEEP, 1, 16, 5, {5, 5, 5}), POSTURE_STANDING,
                                         STATE_NONE, MoveOn(0, TO_LAST_STEP, 49, 0, 1, 0, MOTION_STEP));
    m.walk_back = UnguardedNeutralMove(CountingSteps(LAYER_KEEP, 1, 19, 9, {5, 5, 5}), POSTURE_STANDING,
                                      STATE_NONE, MoveOn(0, TO_LAST_STEP, -33, 0, 1, 0, MOTION_STEP));
    // 6 crouch down, 7 crouch, 8 stand up (standing already): one pose each.
    m.crouch_down = UnguardedNeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{6, 22, 13}}), POSTURE_CROUCHING,
                                        STATE_CROUCH);
    m.crouch = UnguardedNeutralMove(Steps(LAYER_KEEP, 0, {{1, 23, 14}}), POSTURE_CROUCHING, STATE_NONE);
    m.stand_up = UnguardedNeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{6, 22, 13}}), POSTURE_STANDING, STATE_STAND);
    // Arcs by variant, {vx forward, vy, gravity}: 0 up, 1 forward, 2 back;
    // 3 and 4 the extra air jumps (which no check asks for). 10..12 and
    // the air jumps 13..17: one air jump, two air dashes, one air normal
    // and one air special.
    m.jump = {
        .move = JumpMove(CROUCHED, 2, TAKE_OFF_WINDOWS),
        .arcs = {{0, -258, 10}, {39, -258, 10}, {-39, -258, 10}, {0, 0, 10}, {39, -335, 10}},
        .lift_off = {LIFT_OFF[0], LIFT_OFF[1], LIFT_OFF[2], LIFT_OFF[3], LIFT_OFF[4]},
        .enabled = {1, 1, 1, 1},
        .counts = {1, 2, 1, 1},
    };
    // 18..20: higher, leaving after-images; neither air jump nor air dash after it.
    m.super_jump = {
        .move = JumpMove(CROUCHED, 4, TAKE_OFF_WINDOWS),
        .arcs = {{0, -278, 11}, {78, -278, 11}, {-78, -278, 11}, {0, 0, 11}, {78, n.super_jump_extra_vy, 11}},
        .lift_off = {LIFT_OFF[0], LIFT_OFF[1], LIFT_OFF[2], LIFT_OFF[3], LIFT_OFF[4]},
        .enabled = {0, 0, 1, 1},
        .counts = {0, 0, 1, 1},
        .after_image_frames = 30,
    };
    // 21: the picture by vertical speed: rising fast (vy -70 and below) in
    // column 0, ..., falling at 50 and more in column 7, which takes turns
    // with column 8 every 5 frames. Row by variant: 0 and 3 straight, 1
    // and 4 forward, 2 back.
    m.fall = {
        .move = FallMove(LANDING),
        .columns = 8,
        //          column:  0    1    2    3   4   5   6   7      (8: with 7)
        .vy_top =         {-70, -50, -30, -10, 9, 29, 49, 32767},
        .picture_row = {0, 1, 2, 0, 1},
        .sprites = {{24, 25, 26, 26, 27, 28, 28, 29, 30},
                    {24, 25, 31, 32, 33, 34, 35, 29, 30},
                    {24, 25, 36, 37, 38, 39, 40, 29, 30}},
        .boxes =   {{17, 18, 19, 19, 20, 21, 21, 22, 23},
                    {26, 27, 28, 29, 30, 31, 32, 33, 34},
                    {37, 38, 39, 40, 41, 42, 43, 44, 45}},
        .guard_needs_air_normal = 0,
        .alternating = 1u << 7,
    };
    m.land = LandingMove(LANDING, n.landing_frames);
    // 23 dash, 25 back dash.
    m.dash = DashOf(MoveOn(ROULETTE_DASH_MOVING_FIRST, ROULETTE_DASH_MOVING_LAST, n.dash_speed, 0, 1, 0,
                          MOTION_STEP), n.dash_windows);
    // 24: 8 frames with every window shut.
    m.dash_stop = DashStopMove({22, 13}, 8);
    m.back_dash = DashOf(MoveOn(ROULETTE_DASH_MOVING_FIRST, ROULETTE_DASH_MOVING_LAST, (int16_t)-n.dash_speed, 0,
                               90, 0, MOTION_SLIDE), WINDOWS_SHUT);
    m.air_dash = SilentAirDash();
    // 28: the dash's steps on box frames 59..70, hovering; it flies on the
    // dash's moving steps, out of reach of strikes and not pushed, and
    // drops into the fall (variant 3, the straight pictures) after its last.
    constexpr StepTable AIR_DASH_FALL_STEPS = StepsFromBox(LAYER_KEEP, NO_LOOP, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3},
                                                           {12, 13, 41, 42, 43, 44, 44, 43, 42, 41, 13, 12}, 59);
    m.air_dash_fall = MoveRow{
        .steps = AIR_DASH_FALL_STEPS,
        .windows = WINDOWS_SHUT,
        .end_windows = WINDOWS_AIR,
        .next = STATE_FALL,
        .next_keeps_variant = 1,
    };
    m.air_dash_flight = {
        .first = ROULETTE_DASH_MOVING_FIRST,
        .last = ROULETTE_DASH_MOVING_LAST,
        .speed = n.dash_speed,
        .drop_vx = (int16_t)(n.dash_speed / 2),
        .drop_gravity = 10,
        .drop_variant = 3,
    };
    m.win_fresh = PresentationMove(WIN_FRESH_STEPS, {.voice = 1, .priority = 1}, STATE_NONE, GROUND_MOVE_INVULN);
    m.win_worn = PresentationMove(WIN_WORN_STEPS, {.voice = 2, .priority = 1}, STATE_NONE, GROUND_MOVE_INVULN);
    return m;
}
// clang-format on

// ---- the action checks ----

constexpr uint16_t ROULETTE_EX_COST = 1000;
constexpr uint16_t ROULETTE_SUPER_COST = 3000;
// The latches of the summons: a summon is not called again while its latch is set.
constexpr uint8_t ROULETTE_WEAK_LATCH = FIGHTER_FLAG_SUMMON_LATCH_FIRST;
constexpr uint8_t ROULETTE_STRONG_LATCH = FIGHTER_FLAG_SUMMON_LATCH_STRONG;
constexpr uint8_t ROULETTE_EX_LATCH = FIGHTER_FLAG_SUMMON_LATCH_EX;

// Each fighter's command rows and the states and objects its checks read.
// While an aimed rush flies (ground or air), its button steers it instead of
// starting anything: freely (ReaimRush) or, with counted_reaims, a limited
// number of times (ReaimCountedRush), a stick with no aim taking the
// button's neutral aim.
struct RouletteChecks {
    const CommandRule* ground;
    int ground_count;
    const CommandRule* air;
    int air_count;
    const CommandRule* ground_ex;  // the EX states spend the power themselves; the check only asks for it
    int ground_ex_count;
    const CommandRule* air_ex;
    int air_ex_count;
    int32_t aimed[3];  // weak, strong, EX
    int32_t air_aimed[3];
    uint8_t counted_reaims;
    int32_t neutral_aim[3];  // counted_reaims only
    int32_t roulette_object;   // no second super while it is out
    int32_t spinning_variant;  // the super's variant in which C stops the roulette
};
void CheckRouletteSpecial(Fighter* fighter, TransitionResult* result, const RouletteChecks* checks);
void CheckRouletteExSpecial(Fighter* fighter, TransitionResult* result, const RouletteChecks* checks);
void CheckRouletteFighterSuper(Fighter* fighter, TransitionResult* result, const RouletteChecks* checks);

// A flying rush steered by its button: a press while re-aims are left
// (knockback_dir) and none is queued (the queued aim in locals[0] is still the
// one it flies, `variant`) queues the stick's aim, or `neutral_aim` for a stick
// with none, and uses up a re-aim. No transition: the rush flies on.
void ReaimCountedRush(Fighter* fighter, int32_t button, int32_t neutral_aim);

// Runs the states the roulette fighters share (the basic moves 1..28 and
// 136, the throws 98 and 99, the D-button moves 100..102); false for any
// other state, which the fighter runs itself.
bool RunRouletteState(Fighter* fighter, StateRecord* state, const RouletteMoves* moves);
