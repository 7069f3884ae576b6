#pragma once
// The roulette fighters (han and tad): the basic moves, the normals, the
// throws and the D-button moves that they run alike, on the kit's plans, fed
// by each fighter's own numbers (RouletteNumbers); their action checks on
// each fighter's command rows. The dash B and C, the specials, the objects
// and the super stay each fighter's own.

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
    // The normals' frames and strikes that differ.
    uint16_t stand_b_recovery_frames;  // its step 6
    uint16_t stand_c_last_frames;
    HitCaseRow stand_c_case;            // both hits' first hit-case row ({}: none)
    const AttackRow* stand_c_second;    // RouletteStandCSecond with the same row
    uint16_t crouch_b_recovery_frames;  // its step 4
    uint16_t crouch_c_windup_frames;    // each of the sliding crouch C's first three steps
    int16_t crouch_c_slide;             // its slide's speed; down-forward + C slides at 160
    uint16_t air_b_last_frames;
    uint16_t air_c_last_frames;
    uint16_t dive_last_frames;  // the dive's last step, until it touches down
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
    JumpRow jump;           // 10..12 and the air jumps 13..17
    JumpRow super_jump;     // 18..20
    FallRow fall;           // 21
    MoveRow land;           // 22
    MoveRow dash;           // 23
    MoveRow dash_stop;      // 24
    MoveRow back_dash;      // 25
    MoveRow air_dash;       // 26, 27
    MoveRow air_dash_fall;  // 28
    LevelDashFlight air_dash_flight;
    MoveRow win_fresh;  // 136, chosen by the life left
    MoveRow win_worn;
    MoveRow stand_a;         // 80
    MoveRow stand_b;         // 81
    MoveRow stand_c;         // 82, and the throw attempt 83 that strikes like it
    MoveRow crouch_a;        // 84
    MoveRow crouch_b;        // 85
    MoveRow crouch_c;        // 86
    MoveRow air_a;           // 87
    MoveRow air_b;           // 88
    MoveRow air_c;           // 89, and the air throw attempt 90 that strikes like it
    MoveRow dash_a;          // 91
    MoveRow command_normal;  // 94 down-forward + C
    MoveRow dive;            // 95 down + C in the air
    MoveRow dive_landing;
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

// Which guards stop an attack.
constexpr uint32_t MID = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;    // 3
constexpr uint32_t LOW = ATTACK_GUARD_CROUCH;                         // 2: crouching only
constexpr uint32_t AIR_HIGH = ATTACK_GUARD_STAND | ATTACK_GUARD_AIR;  // 5

// 86 crouch C and 94 down-forward + C: a sliding low kick, crouching, in two
// versions that differ in length, reactions and slide.
constexpr uint8_t SLIDE_FIRST_STEP = 3;
constexpr uint8_t SLIDE_LAST_STEP = 4;
constexpr uint8_t SLIDE_RUNS_ON_FRAMES = 4;  // step 5 sets no motion on its first 4 frames
// clang-format off
consteval MoveRow SlidingKick(const uint16_t (&frames)[7], int16_t slide, const HitCaseRow (&cases)[2]) {
    return GroundNormalMove(MoveRow{
        .steps = StepsFromBox(LAYER_ATTACK, NO_LOOP, frames, {109, 110, 111, 112, 113, 110, 109}, 191),
        .posture = POSTURE_CROUCHING,
        .motion = {StopOn(0, 2), MoveOn(SLIDE_FIRST_STEP, SLIDE_LAST_STEP, slide, 0, 50, 0, MOTION_SLIDE),
                   MoveOnFrames(5, SLIDE_RUNS_ON_FRAMES, 255, 0, 0, 0, 0, MOTION_STOP), StopOn(6, 6)},
        .attack = {.flags = LOW, .damage = 800, .strength = 6, .spark = 18, .power = 16,
                   .cases = {cases[0], cases[1]},
                   .on_hit = KindBit(1) | KindRange(12, 14) | KindRange(17, 20),
                   .active_first = 3, .active_last = 4, .counter_until = 5, .recovery_step = 5},
        .voice = {.voice = 12, .chance = 50},
        .sounds = {{.sound = 18, .step = 2}},
    }, STATE_CROUCH);
}
// clang-format on

// clang-format off
// 88 air B's second hit, defined on step 6.
constexpr uint32_t AIR_B_ON_HIT = KindBit(1) | KindBit(4) | KindBit(9) | KindRange(15, 20);
constexpr AttackRow AIR_B_SECOND = {.flags = AIR_HIGH, .damage = 400, .strength = 4, .spark = 12,
                                    .on_hit = AIR_B_ON_HIT, .active_first = 6, .active_last = 7};
constexpr uint32_t STAND_C_ON_HIT = KindBit(1) | KindRange(7, 8) | KindRange(12, 20);
// clang-format on

}  // namespace roulette_rows

// clang-format off
// 82 stand C's second hit, on step 9, its first hit-case row `first_case`.
constexpr AttackRow RouletteStandCSecond(HitCaseRow first_case) {
    return {.flags = roulette_rows::MID, .damage = 800, .strength = 6, .spark = 18, .cases = {first_case},
            .spark_variant = 5, .on_hit = roulette_rows::STAND_C_ON_HIT, .active_first = 9, .active_last = 10};
}

// 91 dash A: struck again after each contact, four hits at most.
constexpr uint8_t ROULETTE_DASH_A_REARM_FIRST = 2;
constexpr uint8_t ROULETTE_DASH_A_REARM_LAST = 6;
constexpr int32_t ROULETTE_DASH_A_REARMS = 3;
constexpr AttackRow ROULETTE_DASH_A_HIT = {.flags = roulette_rows::MID, .damage = 200, .strength = 2, .spark = 16,
                                           .cases = {{HIT_CASE_STAND, 9, 2, 2, 0, 1}},
                                           .on_hit = KindBit(1) | KindRange(13, 20)};
// clang-format on

// clang-format off
consteval RouletteMoves RouletteMovesOf(const RouletteNumbers& n) {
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

    // ---- normals ----
    // Hit-case rows: {cases, reaction type, stun, knock-back, launch, recovery}.
    // 80 stand A
    m.stand_a = GroundNormalMove(MoveRow{
        .steps = CountingSteps(LAYER_ATTACK, NO_LOOP, 81, 155, {4, 5, 5}),
        .posture = POSTURE_STANDING,
        .motion = {STOP_EVERY_FRAME},
        .attack = {.flags = MID, .damage = 400, .strength = 2, .spark = 16, .power = 2,
                   .on_hit = KindBit(1) | KindRange(3, 4) | KindRange(6, 8) | KindRange(12, 20),
                   .active_first = 1, .active_last = 1, .counter_until = 2, .recovery_step = 2},
        .voice = {.voice = 3, .choices = 2, .chance = 50},
        .sounds = {{.sound = 16, .step = 1}},
    }, STATE_STAND);
    // 81 stand B
    m.stand_b = GroundNormalMove(MoveRow{
        .steps = CountingSteps(LAYER_ATTACK, NO_LOOP, 84, 158, {2, 2, 3, 3, 3, 3, n.stand_b_recovery_frames, 5}),
        .posture = POSTURE_STANDING,
        .motion = {STOP_EVERY_FRAME},
        .attack = {.flags = MID, .damage = 700, .strength = 4, .spark = 17, .power = 8, .spark_variant = 6,
                   .on_hit = KindBit(1) | KindBit(4) | KindRange(6, 8) | KindRange(12, 20),
                   .active_first = 4, .active_last = 5, .counter_until = 6, .recovery_step = 6},
        .voice = {.voice = 5, .choices = 2, .chance = 50},
        .sounds = {{.sound = 17}},
    }, STATE_STAND);
    // 82 stand C, and 83: two hits.
    m.stand_c = GroundNormalMove(MoveRow{
        .steps = StepsFromBox(LAYER_ATTACK, NO_LOOP, {2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, n.stand_c_last_frames},
                              {84, 85, 92, 93, 94, 95, 96, 97, 93, 94, 95, 96, 98, 99, 100}, 167),
        .posture = POSTURE_STANDING,
        .motion = {STOP_EVERY_FRAME},
        .attack = {.flags = MID, .damage = 800, .strength = 4, .spark = 17, .power = 16,
                   .cases = {n.stand_c_case}, .spark_variant = 5,
                   .on_hit = STAND_C_ON_HIT,
                   .active_first = 4, .active_last = 5, .counter_until = 14, .recovery_step = 11},
        .more_hits = {{9, 9, n.stand_c_second}},
        .voice = {.voice = 7, .choices = 2, .chance = 50},
        .sounds = {{.sound = 26, .step = 4, .frame = 1}, {.sound = 26, .step = 9, .frame = 1}},
    }, STATE_STAND);
    // 84 crouch A
    m.crouch_a = GroundNormalMove(MoveRow{
        .steps = CountingSteps(LAYER_ATTACK, NO_LOOP, 101, 182, {4, 5, 5}),
        .posture = POSTURE_CROUCHING,
        .motion = {STOP_EVERY_FRAME},
        .attack = {.flags = LOW, .damage = 320, .strength = 2, .spark = 16, .power = 2,
                   .cases = {{HIT_CASE_STAND, 9, 2, 2, 0, 1}},
                   .on_hit = KindRange(1, 8) | KindRange(12, 20),
                   .active_first = 1, .active_last = 1, .counter_until = 2, .recovery_step = 2},
        .voice = {.voice = 9, .choices = 2, .chance = 50},
        .sounds = {{.sound = 16, .step = 1}},
    }, STATE_CROUCH);
    // 85 crouch B
    m.crouch_b = GroundNormalMove(MoveRow{
        .steps = StepsFromBox(LAYER_ATTACK, NO_LOOP, {8, 3, 3, 3, n.crouch_b_recovery_frames, 5},
                              {104, 105, 106, 107, 108, 104}, 185),
        .posture = POSTURE_CROUCHING,
        .motion = {STOP_EVERY_FRAME},
        .attack = {.flags = LOW, .damage = 700, .strength = 4, .spark = 17, .power = 8,
                   .cases = {{HIT_CASE_STAND, 9, 2, 2, 0, 1}}, .spark_variant = 6,
                   .on_hit = KindBit(1) | KindBit(4) | KindRange(7, 8) | KindRange(12, 20),
                   .active_first = 1, .active_last = 2, .counter_until = 4, .recovery_step = 3},
        .voice = {.voice = 11, .chance = 50},
        .sounds = {{.sound = 17, .step = 1}},
    }, STATE_CROUCH);
    // 86 crouch C, 94 down-forward + C
    const uint16_t w = n.crouch_c_windup_frames;
    m.crouch_c = SlidingKick({w, w, w, 20, 10, 7, 7}, n.crouch_c_slide,
        {{HIT_CASE_STAND | HIT_CASE_CROUCH, 12, 6, 3, 3, 4}, {HIT_CASE_AIR, 11, 6, 4, 4, 2}});
    m.command_normal = SlidingKick({5, 5, 5, 30, 10, 7, 7}, 160, {{HIT_CASES_ALL_HEIGHTS, 11, 6, 4, 4, 3}, {}});
    // Air normals land with the landing's picture, or fall on with the jump's variant.
    // 87 air A
    m.air_a = AirNormalMove(MoveRow{
        .steps = CountingSteps(LAYER_ATTACK, NO_LOOP, 114, 215, {5, 5, 11}),
        .attack = {.flags = AIR_HIGH, .damage = 320, .strength = 2, .spark = 16, .power = 2,
                   .on_hit = KindBit(1) | KindRange(3, 4) | KindBit(9) | KindRange(15, 20),
                   .active_first = 1, .active_last = 1, .counter_until = 2, .recovery_step = 2},
        .voice = {.voice = 13, .chance = 50},
        .sounds = {{.sound = 16, .step = 1}},
    }, 0, LANDING);
    // 88 air B: two hits.
    m.air_b = AirNormalMove(MoveRow{
        .steps = StepsFromBox(LAYER_ATTACK, NO_LOOP, {4, 3, 3, 3, 3, 3, 3, 3, 3, n.air_b_last_frames},
                              {117, 118, 119, 120, 121, 118, 119, 120, 122, 123}, 218),
        .attack = {.flags = AIR_HIGH, .damage = 400, .strength = 4, .spark = 12, .power = 8,
                   .on_hit = AIR_B_ON_HIT,
                   .active_first = 2, .active_last = 4, .counter_until = 9, .recovery_step = 8},
        .more_hits = {{6, 6, &AIR_B_SECOND}},
        .voice = {.voice = 14, .choices = 2, .chance = 50},
        .sounds = {{.sound = 17, .step = 2}, {.sound = 17, .step = 6}},
    }, 0, LANDING);
    // 89 air C, and 90.
    m.air_c = AirNormalMove(MoveRow{
        .steps = StepsFromBox(LAYER_ATTACK, NO_LOOP, {3, 3, 2, 2, 2, 2, 4, 4, 4, 4, n.air_c_last_frames},
                              {85, 84, 124, 125, 126, 127, 128, 129, 130, 131, 116}, 228),
        .attack = {.flags = AIR_HIGH, .damage = 1200, .strength = 6, .spark = 18, .power = 16, .spark_variant = 5,
                   .on_hit = KindBit(1) | KindBit(9) | KindRange(15, 20),
                   .active_first = 6, .active_last = 6, .counter_until = 10, .recovery_step = 7},
        .voice = {.voice = 16, .choices = 2, .chance = 50},
        .sounds = {{.sound = 26, .step = 3}},
    }, 0, LANDING);
    // 91 dash A: stepping forward.
    m.dash_a = GroundNormalMove(MoveRow{
        .steps = CountingSteps(LAYER_ATTACK, NO_LOOP, 73, 198, {5, 5, 5, 5, 5, 5, 5, 5}),
        .posture = POSTURE_STANDING,
        .motion = {StopOn(0, 0), MoveOn(1, 6, 50, 0, 1, 0, MOTION_STEP), StopOn(7, 7)},
        .attack = {.flags = MID, .damage = 200, .strength = 2, .spark = 16, .power = 2,
                   .cases = {{HIT_CASE_STAND, 9, 2, 2, 0, 1}},
                   .on_hit = KindBit(1) | KindRange(13, 20),
                   .active_first = 1, .active_last = 6, .counter_until = 7, .recovery_step = 7},
        .voice = {.voice = 18},
        .sounds = {{.sound = 16}},
    }, STATE_STAND);
    // 95 the dive: steps 1..3 until it touches down (never before its first
    // step is over); then a landing of its own, counted on the first two
    // frame locals, that crouches.
    m.dive = MoveRow{
        .steps = Steps(LAYER_ATTACK, 1, {{2, 142, 239}, {13, 142, 239}, {5, 143, 240}, {n.dive_last_frames, 144, 241}}),
        .posture = POSTURE_AIRBORNE,
        .invuln = AIR_MOVE_INVULN,
        .motion = {StartAt(0, 0, -40, 0, 10, MOTION_GRAVITY)},
        .attack = {.flags = AIR_HIGH, .damage = 1700, .strength = 6, .spark = 18, .power = 16,
                   .cases = {{HIT_CASES_ALL_HEIGHTS, 21, 6, 2, -8, 3}},
                   .on_hit = KindBit(20),
                   .active_first = 2, .active_last = 3, .counter_until = NO_STEP},  // open to counter hits throughout
        .sounds = {{.sound = 18}},
        .windows = WINDOWS_NONE,
    };
    m.dive_landing = MoveRow{
        .steps = Steps(LAYER_ATTACK, NO_LOOP, {{3, 145, 242}, {3, 146, 243}, {3, 147, 244}, {3, 15, 245}}),
        .posture = POSTURE_STANDING,
        .invuln = GROUND_MOVE_INVULN,
        .motion = {STOP_EVERY_FRAME},
        .sounds = {{.sound = 10}},
        .effects = {{.kind = 8}},
        .windows = WINDOWS_NONE,
        .end_windows = WINDOWS_STANDARD,
        .next = STATE_CROUCH,
    };
    return m;
}
// clang-format on

// ---- objects ----

// clang-format off
// The weak and the strong summon's scripts, {frames, sprite, box frame}; the
// strong one goes from step 9 back to step 6 until it has risen out of sight.
constexpr ObjectScript ROULETTE_SUMMON_WEAK = Script(NO_LOOP, 0, {
    {5, 294, 298}, {5, 295, 299}, {5, 296, 300}, {5, 297, 301}, {5, 298, 302}, {5, 299, 303}, {5, 300, 304},
    {5, 299, 303}, {5, 300, 304}, {5, 301, 305}, {5, 298, 306}, {5, 297, 307}, {5, 296, 308}, {5, 295, 309},
    {5, 294, 309}});
constexpr ObjectScript ROULETTE_SUMMON_STRONG = Script(9, 6, {
    {5, 294, 310}, {5, 295, 311}, {5, 296, 312}, {5, 297, 313}, {5, 298, 314}, {5, 301, 315}, {5, 302, 316},
    {5, 303, 315}, {5, 304, 316}, {5, 305, 317}});
// clang-format on

// ---- the action checks ----

constexpr uint16_t ROULETTE_EX_COST = 1000;
constexpr uint16_t ROULETTE_SUPER_COST = 3000;
// The latches of the summons: a summon is not called again while its latch is set.
constexpr uint8_t ROULETTE_WEAK_LATCH = FIGHTER_FLAG_SUMMON_LATCH_FIRST;
constexpr uint8_t ROULETTE_STRONG_LATCH = FIGHTER_FLAG_SUMMON_LATCH_STRONG;
constexpr uint8_t ROULETTE_EX_LATCH = FIGHTER_FLAG_SUMMON_LATCH_EX;

// The specials' states, the same for both, each weak, strong and EX in a row.
constexpr int32_t ROULETTE_AIMED = 103;  // the aimed rushes
constexpr int32_t ROULETTE_SUMMON = 106;
constexpr int32_t ROULETTE_SHOT = 109;
constexpr int32_t ROULETTE_AIR_AIMED = 112;
constexpr int32_t ROULETTE_THIRD = 115;   // han's anti-air shot, tad's rising shot
constexpr int32_t ROULETTE_CHARGE = 118;  // the charge strikes
// The object kinds that the command rows name, counted from the fighter's
// first kind: the summons (weak, strong, EX, each followed by its knocked-out
// kind), the shots (weak, two strong, eight EX), the third specials' (weak,
// strong, four EX).
constexpr int32_t ROULETTE_OBJ_SUMMON = 0;
constexpr int32_t ROULETTE_OBJ_SHOT = 6;
constexpr int32_t ROULETTE_OBJ_THIRD = 17;
constexpr int32_t ROULETTE_OBJ_AFTER_THIRD = 23;  // the first kind past them

// A fighter's weak states and object kinds laid out as above (a fighter
// asserts it where its rows rely on it).
constexpr bool RouletteLayoutHolds(const int32_t (&weak_states)[6], int32_t first_object, int32_t shot_object,
                                   int32_t third_object, int32_t after_third) {
    return weak_states[0] == ROULETTE_AIMED && weak_states[1] == ROULETTE_SUMMON && weak_states[2] == ROULETTE_SHOT &&
           weak_states[3] == ROULETTE_AIR_AIMED && weak_states[4] == ROULETTE_THIRD &&
           weak_states[5] == ROULETTE_CHARGE && shot_object == first_object + ROULETTE_OBJ_SHOT &&
           third_object == first_object + ROULETTE_OBJ_THIRD && after_third == first_object + ROULETTE_OBJ_AFTER_THIRD;
}

constexpr int ROULETTE_GROUND_RULES = 15;
constexpr int ROULETTE_GROUND_EX_RULES = 5;
struct RouletteGroundRules {
    CommandRule specials[ROULETTE_GROUND_RULES];
    CommandRule ex_specials[ROULETTE_GROUND_EX_RULES];  // the EX states spend the power themselves
};

// clang-format off
// Commands, with A, B, C: 16..18 down, down-forward, forward; 20..22 down,
// down-back, back; 24..26 forward, down, then any direction with forward;
// 27..29 back, down, then any direction with back; 30..32 back charged 30
// frames, then forward.
// {command, state A, flags, {not in states}, blocking object, power, last blocking object, latch}
constexpr RouletteGroundRules RouletteGroundRulesOf(int32_t first_object) {
    constexpr int32_t M = CHECK_SAVE_TURN;
    const int32_t summon = first_object + ROULETTE_OBJ_SUMMON;
    const int32_t shot = first_object + ROULETTE_OBJ_SHOT;
    const int32_t third = first_object + ROULETTE_OBJ_THIRD;
    constexpr int32_t AIMED = ROULETTE_AIMED, SUMMON = ROULETTE_SUMMON, SHOT = ROULETTE_SHOT;
    constexpr int32_t THIRD = ROULETTE_THIRD, CHARGE = ROULETTE_CHARGE;
    return {
        .specials = {
            {30, CHARGE,     M, {0, 0}},                                                  //  1
            {31, CHARGE + 1, M, {0, 0}},                                                  //  2
            {32, CHARGE + 1, M, {0, 0}},                                                  //  3
            {24, SUMMON,     M, {0, 0}, summon, 0, 0, ROULETTE_WEAK_LATCH},               //  4
            {25, SUMMON + 1, M, {0, 0}, summon + 2, 0, 0, ROULETTE_STRONG_LATCH},         //  5
            {26, SUMMON + 1, M, {0, 0}, summon + 2, 0, 0, ROULETTE_STRONG_LATCH},         //  6
            {16, AIMED,      M, {0, 0}},                                                  //  7
            {17, AIMED + 1,  M, {0, 0}},                                                  //  8
            {18, AIMED + 1,  M, {0, 0}},                                                  //  9
            {27, THIRD,      M, {0, 0}, third},                                           // 10
            {28, THIRD + 1,  M, {0, 0}, third + 1},                                       // 11
            {29, THIRD + 1,  M, {0, 0}, third + 1},                                       // 12
            {20, SHOT,       M, {0, 0}, shot},                                            // 13
            {21, SHOT + 1,   M, {0, 0}, shot + 1, 0, shot + 2},                           // 14
            {22, SHOT + 1,   M, {0, 0}, shot + 1, 0, shot + 2},                           // 15
        },
        .ex_specials = {
            {32, CHARGE + 2, M, {CHARGE + 2, 0}},                                         // 1
            {26, SUMMON + 2, M, {SUMMON + 2, 0}, summon + 4, 0, 0, ROULETTE_EX_LATCH},    // 2
            {18, AIMED + 2,  M, {AIMED + 2, 0}},                                          // 3
            {29, THIRD + 2,  M, {THIRD + 2, 0}, third + 2, 0, third + 5},                 // 4
            {22, SHOT + 2,   M, {SHOT + 2, 0}, shot + 3, 0, shot + 10},                   // 5
        },
    };
}
// clang-format on

// Each fighter's command rows and the objects its checks read. While an
// aimed rush flies (ground or air), its button steers it instead of
// starting anything: freely (ReaimRush) or, with counted_reaims, a limited
// number of times (ReaimCountedRush), a stick with no aim taking the
// button's neutral aim.
struct RouletteChecks {
    RouletteGroundRules ground;  // RouletteGroundRulesOf
    const CommandRule* air;
    int air_count;
    const CommandRule* air_ex;  // the EX states spend the power themselves; the check only asks for it
    int air_ex_count;
    uint8_t counted_reaims;
    int32_t neutral_aim[3];    // counted_reaims only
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
// 136, the normals 80..91, 94 and 95, the throws 98 and 99, the D-button
// moves 100..102); false for any other state, which the fighter runs itself.
bool RunRouletteState(Fighter* fighter, StateRecord* state, const RouletteMoves* moves);
