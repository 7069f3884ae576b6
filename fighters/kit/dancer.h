#pragma once
// The dancers (fan and nal): two fighters whose normals, basic moves, throws,
// heal and special checks run alike and differ in their pictures, a few
// frames, sparks, sounds and cancels. Each row is built here from a dancer's
// own numbers; the states that do more than run their row run here too. A
// dancer's folder keeps its numbers and the moves that are its own.

#include <cstddef>
#include <cstdint>

#include "engine/battle.h"
#include "fighters/kit/basic.h"
#include "fighters/kit/fighter_kit.h"

// ---- normals (80..96) ----

// Which guards stop a dancer's attack.
constexpr uint32_t DANCER_MID = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;                           // 3
constexpr uint32_t DANCER_LOW = ATTACK_GUARD_CROUCH;                                                // 2: crouching only
constexpr uint32_t DANCER_OVERHEAD = ATTACK_GUARD_STAND;                                            // 1: standing only
constexpr uint32_t DANCER_AIR_HIGH = ATTACK_GUARD_STAND | ATTACK_GUARD_AIR;                         // 5
constexpr uint32_t DANCER_ANY_GUARD = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH | ATTACK_GUARD_AIR;  // 7

// The normals' steps are drawn on the attack layer and run once; box frames
// count up from `box`, the sprites are the dancer's (one a step, or one for all).
template <size_t N>
consteval StepTable DancerStrikeSteps(int16_t box, const uint16_t (&frames)[N], const int16_t (&sprites)[N]) {
    return StepsFromBox(LAYER_ATTACK, NO_LOOP, frames, sprites, box);
}
template <size_t N>
consteval StepTable DancerStrikePicture(int16_t sprite, int16_t box, const uint16_t (&frames)[N]) {
    int16_t sprites[N] = {};
    for (size_t i = 0; i < N; ++i) sprites[i] = sprite;
    return StepsFromBox(LAYER_ATTACK, NO_LOOP, frames, sprites, box);
}

// Hit-case rows: {cases, reaction type, stun, knock-back, launch, recovery}.
// Voices with two choices are voice + rand() % 2. Each builder takes the
// dancer's steps and what differs between the dancers.

// clang-format off
// 80 stand A
constexpr MoveRow DancerStandA(const StepTable& steps, int32_t spark, int32_t spark_variant, uint32_t on_hit,
                               SoundCue sound) {
    return GroundNormalMove(MoveRow{
        .steps = steps,
        .posture = POSTURE_STANDING,
        .motion = {STOP_EVERY_FRAME},
        .attack = {.flags = DANCER_MID, .damage = 181, .strength = 2, .spark = spark, .power = 2,
                   .spark_variant = spark_variant, .on_hit = on_hit,
                   .active_first = 1, .active_last = 1, .counter_until = 2, .recovery_step = 2},
        .voice = {.voice = 20, .choices = 2, .chance = 25},
        .sounds = {sound},
    }, STATE_STAND);
}

// 81 stand B
constexpr MoveRow DancerStandB(const StepTable& steps, int32_t spark_variant) {
    return GroundNormalMove(MoveRow{
        .steps = steps,
        .posture = POSTURE_STANDING,
        .motion = {STOP_EVERY_FRAME},
        .attack = {.flags = DANCER_MID, .damage = 636, .strength = 4, .spark = 13, .power = 8,
                   .spark_variant = spark_variant,
                   .on_hit = KindBit(1) | KindBit(4) | KindRange(6, 9) | KindRange(12, 20),
                   .active_first = 3, .active_last = 3, .counter_until = 5, .recovery_step = 5},
        .voice = {.voice = 22, .choices = 2, .chance = 50, .step = 2},
        .sounds = {{.sound = 14, .step = 2}},
    }, STATE_STAND);
}

// 82 stand C, and 83, the throw attempt that strikes like it.
constexpr MoveRow DancerStandC(const StepTable& steps, int32_t spark_variant) {
    return GroundNormalMove(MoveRow{
        .steps = steps,
        .posture = POSTURE_STANDING,
        .motion = {STOP_EVERY_FRAME},
        .attack = {.flags = DANCER_MID, .damage = 840, .strength = 5, .spark = 13, .power = 16,
                   .spark_variant = spark_variant,
                   .on_hit = KindBit(7) | KindRange(12, 20),
                   .active_first = 4, .active_last = 6, .counter_until = 7, .recovery_step = 7},
        .voice = {.voice = 24, .choices = 2, .step = 2},
        .sounds = {{.sound = 15, .step = 3}},
    }, STATE_STAND);
}

// 84 crouch A
constexpr MoveRow DancerCrouchA(const StepTable& steps) {
    return GroundNormalMove(MoveRow{
        .steps = steps,
        .posture = POSTURE_CROUCHING,
        .motion = {STOP_EVERY_FRAME},
        .attack = {.flags = DANCER_LOW, .damage = 181, .strength = 2, .spark = 16, .power = 2,
                   .cases = {{HIT_CASE_STAND, 9, 2, 2, 0, 1}},
                   .on_hit = KindRange(1, 9) | KindRange(12, 20),
                   .active_first = 1, .active_last = 1, .counter_until = 2, .recovery_step = 2},
        .voice = {.voice = 20, .choices = 2, .chance = 25},
        .sounds = {{.sound = 16, .step = 1}},
    }, STATE_CROUCH);
}

// 85 crouch B
constexpr MoveRow DancerCrouchB(const StepTable& steps) {
    return GroundNormalMove(MoveRow{
        .steps = steps,
        .posture = POSTURE_CROUCHING,
        .motion = {STOP_EVERY_FRAME},
        .attack = {.flags = DANCER_LOW, .damage = 568, .strength = 4, .spark = 12, .power = 8,
                   .cases = {{HIT_CASE_STAND, 9, 4, 4, 0, 1}},
                   .on_hit = KindBit(1) | KindBit(4) | KindRange(7, 9) | KindRange(12, 20),
                   .active_first = 4, .active_last = 4, .counter_until = 6, .recovery_step = 6},
        .voice = {.voice = 22, .choices = 2, .chance = 50, .step = 2},
        .sounds = {{.sound = 14, .step = 2}},
    }, STATE_CROUCH);
}

// 86 crouch C: a low hit, then one that launches, three times a combo at most.
inline constexpr AttackRow DANCER_CROUCH_C_LAUNCH = {
    .flags = DANCER_LOW, .damage = 681, .strength = 4, .spark = 12,
    .cases = {{HIT_CASE_STAND | HIT_CASE_CROUCH, 12, 4, 3, 3, 4}, {HIT_CASE_AIR, 11, 4, 4, 4, 2},
              {HIT_CASE_REPEAT, 11, 4, 4, 4, 2}},
    .repeat_limit = 3,
    .on_hit = KindBit(1) | KindRange(12, 20),
    .active_first = 5, .active_last = 5};
constexpr MoveRow DancerCrouchC(const StepTable& steps) {
    return GroundNormalMove(MoveRow{
        .steps = steps,
        .posture = POSTURE_CROUCHING,
        .motion = {STOP_EVERY_FRAME},
        .attack = {.flags = DANCER_LOW, .damage = 68, .strength = 4, .spark = 17, .power = 16,
                   .cases = {{HIT_CASE_STAND, 9, 4, 4, 0, 1}},
                   .on_hit = KindBit(1) | KindRange(12, 20),
                   .active_first = 2, .active_last = 2, .counter_until = 9, .recovery_step = 9},
        .more_hits = {{4, 4, &DANCER_CROUCH_C_LAUNCH}},
        .voice = {.voice = 24, .choices = 2, .step = 1},
        .sounds = {{.sound = 17, .step = 1}, {.sound = 14, .step = 4}},
    }, STATE_CROUCH);
}

// The air normals end on the plain air windows: no command normal follows in the air.
constexpr MoveRow DancerAirNormal(const MoveRow& row, Picture landing) {
    MoveRow air = AirNormalMove(row, 0, landing);
    air.end_windows = WINDOWS_AIR_PLAIN;
    return air;
}

// 87 air A
constexpr MoveRow DancerAirA(const StepTable& steps, Picture landing) {
    return DancerAirNormal(MoveRow{
        .steps = steps,
        .attack = {.flags = DANCER_AIR_HIGH, .damage = 272, .strength = 2, .spark = 16, .power = 2,
                   .on_hit = KindRange(1, 4) | KindRange(17, 18) | KindBit(20),
                   .active_first = 2, .active_last = 2, .counter_until = 3, .recovery_step = 3},
        .voice = {.voice = 20, .choices = 2, .chance = 25, .step = 1},
        .sounds = {{.sound = 16, .step = 1}},
    }, landing);
}

// 88 air B
constexpr MoveRow DancerAirB(const StepTable& steps, Picture landing) {
    return DancerAirNormal(MoveRow{
        .steps = steps,
        .attack = {.flags = DANCER_AIR_HIGH, .damage = 590, .strength = 4, .spark = 12, .power = 8,
                   .on_hit = KindRange(1, 2) | KindBit(4) | KindRange(17, 18) | KindBit(20),
                   .active_first = 3, .active_last = 3, .counter_until = 6, .recovery_step = 6},
        .voice = {.voice = 22, .choices = 2, .chance = 50, .step = 2},
        .sounds = {{.sound = 14, .step = 2}},
    }, landing);
}

// 89 air C, and 90, the air throw attempt that strikes like it.
constexpr MoveRow DancerAirC(const StepTable& steps, Picture landing) {
    return DancerAirNormal(MoveRow{
        .steps = steps,
        .attack = {.flags = DANCER_AIR_HIGH, .damage = 863, .strength = 4, .spark = 14, .power = 16,
                   .on_hit = KindBit(1) | KindRange(17, 18) | KindBit(20),
                   .active_first = 4, .active_last = 5, .counter_until = 7, .recovery_step = 7},
        .voice = {.voice = 24, .choices = 2, .step = 3},
        .sounds = {{.sound = 14, .step = 3}},
    }, landing);
}

// 91 dash A: two steps forward, then the strike.
constexpr MoveRow DancerDashA(const StepTable& steps) {
    return GroundNormalMove(MoveRow{
        .steps = steps,
        .posture = POSTURE_STANDING,
        .motion = {MoveOn(0, 1, 40, 0, 1, 0, MOTION_STEP), StopOn(2, TO_LAST_STEP)},
        .attack = {.flags = DANCER_MID, .damage = 568, .strength = 4, .spark = 17, .power = 2,
                   .cases = {{HIT_CASE_STAND, 9, 4, 4, 0, 2}},
                   .on_hit = KindRange(17, 20),
                   .active_first = 2, .active_last = 2, .counter_until = 3, .recovery_step = 3},
        .voice = {.voice = 26, .chance = 25, .step = 1},
        .sounds = {{.sound = 17, .step = 1}},
    }, STATE_STAND);
}

// 92 dash B: stepping in, a hit on step 4 and the same again on step 9 (its
// second attack, `second`, a DancerDashBSecond of the dancer's), which
// RunDancerDashB clears on step 10.
constexpr AttackRow DancerDashBSecond(uint32_t on_hit) {
    return {.flags = DANCER_MID, .damage = 454, .strength = 4, .spark = 12,
            .on_hit = on_hit, .active_first = 9, .active_last = 9};
}
constexpr MoveRow DancerDashB(const StepTable& steps, uint32_t on_hit, const AttackRow* second) {
    return GroundNormalMove(MoveRow{
        .steps = steps,
        .posture = POSTURE_STANDING,
        .motion = {MoveOn(0, 10, 55, 0, 1, 0, MOTION_STEP), StopOn(11, TO_LAST_STEP)},
        .attack = {.flags = DANCER_MID, .damage = 454, .strength = 4, .spark = 12, .power = 8,
                   .on_hit = on_hit,
                   .active_first = 4, .active_last = 4, .counter_until = 11, .recovery_step = 5},
        .more_hits = {{8, 8, second}},
        .voice = {.voice = 27, .chance = 50, .step = 3},
        .sounds = {{.sound = 14, .step = 3}, {.sound = 14, .step = 8}},
    }, STATE_STAND);
}

// 93 dash C: a leap that strikes, twice a combo, on the dancer's pictures
// (one a step); after it one air special only (RunDancerDashC).
constexpr int DANCER_DASH_C_STEPS = 11;
constexpr MoveRow DancerDashC(const int16_t (&sprites)[DANCER_DASH_C_STEPS]) {
    constexpr uint16_t FRAMES[DANCER_DASH_C_STEPS] = {5, 5, 5, 5, 3, 3, 3, 3, 5, 8, 5};
    constexpr int16_t BOXES[DANCER_DASH_C_STEPS] = {257, 248, 249, 250, 251, 252, 253, 254, 255, 256, 257};
    StepTable steps = {DANCER_DASH_C_STEPS, NO_LOOP, LAYER_ATTACK, {}};
    for (int i = 0; i < DANCER_DASH_C_STEPS; ++i) steps.rows[i] = {FRAMES[i], sprites[i], BOXES[i]};
    return GroundNormalMove(MoveRow{
        .steps = steps,
        .motion = {StopOn(0, 0), StartAt(1, 65, -81, 0, 4, MOTION_GRAVITY), StopOn(10, 10)},
        .attack = {.flags = DANCER_ANY_GUARD, .damage = 681, .strength = 6, .spark = 14, .power = 16,
                   .cases = {{HIT_CASES_ALL_HEIGHTS, 16, 6, 12, 5, 3}, {HIT_CASE_REPEAT, 11, 6, 4, 4, 2}},
                   .repeat_limit = 2, .combo_percent = 80,
                   .on_hit = KindBit(20),
                   .active_first = 5, .active_last = 6, .counter_until = 7, .recovery_step = 7},
        .voice = {.voice = 28, .step = 4},
        .sounds = {{.sound = 3, .step = 1}, {.sound = 15, .step = 4}},
        .effects = {{.kind = 2, .dx = -140, .step = 1}},  // dust behind the feet
    }, STATE_STAND, Invulnerability{});
}

// 94 forward + A: the dancer's own spark, hit cases, repeat limit, spark
// variant and cancels come from `own`.
constexpr MoveRow DancerForwardA(const StepTable& steps, const AttackRow& own, SoundCue sound) {
    AttackRow attack = {.flags = DANCER_MID, .damage = 681, .strength = 4, .spark = own.spark, .power = 2,
                        .repeat_limit = own.repeat_limit, .spark_variant = own.spark_variant, .on_hit = own.on_hit,
                        .active_first = 3, .active_last = 3, .counter_until = 4, .recovery_step = 4};
    for (int i = 0; i < HIT_CASE_ROWS; ++i) attack.cases[i] = own.cases[i];
    return GroundNormalMove(MoveRow{
        .steps = steps,
        .posture = POSTURE_STANDING,
        .motion = {STOP_EVERY_FRAME},
        .attack = attack,
        .voice = {.voice = 26, .chance = 25, .step = 2},
        .sounds = {sound},
    }, STATE_STAND);
}

// 95 forward + C out of the dash stop, and 96 the same overhead from anywhere
// else, which also throws (RunDancerForwardCThrow); `counter` its counter-hit case.
constexpr MoveRow DancerForwardC(const StepTable& steps, HitCaseRow counter) {
    return GroundNormalMove(MoveRow{
        .steps = steps,
        .posture = POSTURE_STANDING,
        .motion = {STOP_EVERY_FRAME},
        .attack = {.flags = DANCER_OVERHEAD, .damage = 1250, .strength = 6, .spark = 14, .power = 16,
                   .cases = {counter},
                   .on_hit = KindBit(20),
                   .active_first = 4, .active_last = 4, .counter_until = 6, .recovery_step = 6},
        .voice = {.voice = 28, .step = 4},
        .sounds = {{.sound = 15, .step = 4}},
    }, STATE_STAND);
}
// clang-format on

// An air normal that runs to its end out of an air dash falls on as the
// dash's fall; the air throw attempt (90) reaches `air_throw_reach` ahead.
void RunDancerAirNormal(Fighter* fighter, StateRecord* state, const MoveRow* row, int16_t air_throw_reach);
void RunDancerDashB(Fighter* fighter, StateRecord* state, const MoveRow* row);
void RunDancerDashC(Fighter* fighter, StateRecord* state, const MoveRow* row);
// 96: not out of a normal, the overhead also throws.
void RunDancerForwardCThrow(Fighter* fighter, StateRecord* state, const MoveRow* row);

// ---- basic moves ----

// 1 round intro, the long one against the opponents of `long_opponents`
// (FighterBit), on the dancer's pictures; box frame 0 throughout.
constexpr int DANCER_INTRO_LONG_STEPS = 10;
constexpr int DANCER_INTRO_SHORT_STEPS = 3;
constexpr MoveRow DancerIntroLong(const int16_t (&sprites)[DANCER_INTRO_LONG_STEPS]) {
    constexpr uint16_t FRAMES[DANCER_INTRO_LONG_STEPS] = {120, 5, 5, 5, 5, 5, 5, 5, 25, 5};
    StepTable steps = {DANCER_INTRO_LONG_STEPS, NO_LOOP, LAYER_KEEP, {}};
    for (int i = 0; i < DANCER_INTRO_LONG_STEPS; ++i) steps.rows[i] = {FRAMES[i], sprites[i], 0};
    return PresentationMove(steps, {.voice = 2, .priority = 1}, STATE_STAND);
}
constexpr MoveRow DancerIntroShort(const int16_t (&sprites)[DANCER_INTRO_SHORT_STEPS]) {
    constexpr uint16_t FRAMES[DANCER_INTRO_SHORT_STEPS] = {170, 10, 10};
    StepTable steps = {DANCER_INTRO_SHORT_STEPS, NO_LOOP, LAYER_KEEP, {}};
    for (int i = 0; i < DANCER_INTRO_SHORT_STEPS; ++i) steps.rows[i] = {FRAMES[i], sprites[i], 0};
    return PresentationMove(steps, {.voice = 0, .choices = 2, .priority = 1}, STATE_STAND);
}
void RunDancerIntro(Fighter* fighter, StateRecord* state, uint32_t long_opponents, const MoveRow* long_intro,
                    const MoveRow* short_intro);

// 136 victory pose, fresh or worn by the life left; the last step holds
// until the round ends; one box frame throughout.
constexpr int DANCER_WIN_FRESH_STEPS = 10;
constexpr int DANCER_WIN_WORN_STEPS = 3;
constexpr MoveRow DancerWinFresh(const int16_t (&sprites)[DANCER_WIN_FRESH_STEPS], int16_t box) {
    constexpr uint16_t FRAMES[DANCER_WIN_FRESH_STEPS] = {5, 5, 20, 8, 8, 8, 8, 8, 8, 65535};
    StepTable steps = {DANCER_WIN_FRESH_STEPS, NO_LOOP, LAYER_KEEP, {}};
    for (int i = 0; i < DANCER_WIN_FRESH_STEPS; ++i) steps.rows[i] = {FRAMES[i], sprites[i], box};
    return PresentationMove(steps, {.voice = 50, .priority = 1, .step = 3}, STATE_NONE);
}
constexpr MoveRow DancerWinWorn(const int16_t (&sprites)[DANCER_WIN_WORN_STEPS], int16_t box) {
    constexpr uint16_t FRAMES[DANCER_WIN_WORN_STEPS] = {10, 10, 65535};
    StepTable steps = {DANCER_WIN_WORN_STEPS, NO_LOOP, LAYER_KEEP, {}};
    for (int i = 0; i < DANCER_WIN_WORN_STEPS; ++i) steps.rows[i] = {FRAMES[i], sprites[i], box};
    return PresentationMove(steps, {.voice = 49, .priority = 1}, STATE_NONE);
}

// 3 turn, 7 crouch and 9 crouch turn on one picture each.
constexpr MoveRow DancerTurn(int16_t sprite) {
    return UnguardedNeutralMove({1, NO_LOOP, LAYER_KEEP, {{4, sprite, 19}}}, POSTURE_STANDING, STATE_STAND);
}
constexpr MoveRow DancerCrouch(int16_t sprite) {
    return UnguardedNeutralMove({1, 0, LAYER_KEEP, {{1, sprite, 34}}}, POSTURE_CROUCHING, STATE_NONE);
}
constexpr MoveRow DancerCrouchTurn(int16_t sprite) {
    return UnguardedNeutralMove({1, NO_LOOP, LAYER_KEEP, {{4, sprite, 35}}}, POSTURE_CROUCHING, STATE_CROUCH);
}

// The jumps by variant: 0 up, 1 forward (vx), 2 back (-vx), 3 and 4 the
// extra air jumps (straight up from where the fighter is).
constexpr JumpRow DancerJumpArcs(JumpRow row, int16_t vx, int16_t vy, int16_t gravity) {
    row.arcs[0] = {0, vy, gravity};
    row.arcs[1] = {vx, vy, gravity};
    row.arcs[2] = {(int16_t)-vx, vy, gravity};
    row.arcs[3] = {0, 0, gravity};
    row.arcs[4] = {0, 0, gravity};
    return row;
}
// 10..12: one of each air move.
constexpr JumpRow DancerJump(Picture crouched, const Picture (&lift_off)[JUMP_VARIANTS], int16_t vx, int16_t vy,
                             int16_t gravity) {
    JumpRow row = {.move = JumpMove(crouched, 2, WINDOWS_AIR_PLAIN), .enabled = {1, 1, 1, 1}, .counts = {1, 1, 1, 1}};
    for (int v = 0; v < JUMP_VARIANTS; ++v) row.lift_off[v] = lift_off[v];
    return DancerJumpArcs(row, vx, vy, gravity);
}
// 13..17: the jump's take-off on a lower arc of its own.
constexpr JumpRow DancerAirJump(const JumpRow& jump, int16_t vx, int16_t vy, int16_t gravity) {
    JumpRow row = {.move = jump.move};
    for (int v = 0; v < JUMP_VARIANTS; ++v) row.lift_off[v] = jump.lift_off[v];
    return DancerJumpArcs(row, vx, vy, gravity);
}
// 18..20: the high jump leaves after-images and keeps its air dash, not the air jump.
constexpr JumpRow DancerHighJump(const JumpRow& jump, Picture crouched, int16_t vx, int16_t vy, int16_t gravity) {
    JumpRow row = {.move = JumpMove(crouched, 4, WINDOWS_AIR_PLAIN),
                   .enabled = {0, 1, 1, 1},
                   .counts = {0, 1, 1, 1},
                   .after_image_frames = 30};
    for (int v = 0; v < JUMP_VARIANTS; ++v) row.lift_off[v] = jump.lift_off[v];
    return DancerJumpArcs(row, vx, vy, gravity);
}

// clang-format off
// 21: the fall on the dancer's pictures, without command normals. Columns 0
// and 8 flicker with 1 and 9; no column is ever chosen as 1 or 9 itself.
constexpr FallRow DancerFall(Picture landing, const int16_t (&sprites)[FALL_PICTURE_ROWS][FALL_COLUMNS]) {
    FallRow row = {
        .move = FallMove(landing),
        .columns = 10,
        //          column:  0     1     2    3    4   5   6    7    8      (9: never)
        .vy_top =         {-135, -135, -50, -25, -1, 24, 49, 134, 32767},
        .picture_row = {0, 1, 2, 0, 0},  // variants 0, 3, 4 read row 0
        .sprites = {},
        .boxes =   {{37, 38, 39, 39, 40, 40, 41, 41, 42, 43},
                    {44, 45, 46, 47, 48, 49, 50, 51, 52, 53},
                    {54, 55, 56, 57, 58, 59, 60, 61, 62, 63}},
        .guard_needs_air_normal = 0,
        .alternating = (1u << 0) | (1u << 8),
    };
    row.move.windows = WINDOWS_AIR_PLAIN;
    for (int r = 0; r < FALL_PICTURE_ROWS; ++r) {
        for (int c = 0; c < FALL_COLUMNS; ++c) row.sprites[r][c] = sprites[r][c];
    }
    return row;
}
// clang-format on

// 22: two steps of 3 frames; walking and jumping come back with the second.
constexpr MoveRow DancerLand(Picture landing, int16_t first_sprite, int16_t second_sprite) {
    MoveRow row = LandingMove(landing, 3);
    row.steps = {2, NO_LOOP, LAYER_KEEP, {{3, first_sprite, 64}, {3, second_sprite, 65}}};
    return row;
}

// 23: the dash; walking and the attacks (not the dash attacks, open from the
// start) from its 11th frame.
constexpr DashRow DancerDash(const StepTable& steps, int16_t speed, EffectCue dust, int16_t dust_sound,
                             uint8_t dust_every) {
    return {
        .move = DashMove(steps, speed),
        .dust = dust,
        .dust_sound = dust_sound,
        .dust_every = dust_every,
        .windows = KindBit(ACTION_KIND_JUMP) | KindRange(ACTION_KIND_DASH_A, ACTION_KIND_DASH_C) | WINDOWS_SPECIALS,
        .late_windows = KindBit(ACTION_KIND_MOVE) | KindRange(ACTION_KIND_A, ACTION_KIND_AIR_COMMAND_NORMAL),
        .late_from = 10,
    };
}

// 24: 12 frames in which the normals, the command normals and the specials may cancel it.
constexpr MoveRow DancerDashStop(Picture pose) {
    MoveRow row = DashStopMove(pose, 12);
    row.windows = KindRange(ACTION_KIND_A, ACTION_KIND_COMMAND_NORMAL_2) | WINDOWS_SPECIALS;
    return row;
}

// 25: a hop back from step 1 (step 0 holds the height), landing dust on step
// 5, on the dancer's pictures (one a step) and going back `vx` a frame.
constexpr int DANCER_BACK_DASH_STEPS = 6;
constexpr uint8_t DANCER_BACK_DASH_LAND_STEP = 5;
constexpr BackDashRow DancerBackDash(const int16_t (&sprites)[DANCER_BACK_DASH_STEPS], int16_t vx) {
    constexpr uint16_t FRAMES[DANCER_BACK_DASH_STEPS] = {1, 5, 5, 5, 2, 2};
    constexpr int16_t BOXES[DANCER_BACK_DASH_STEPS] = {73, 74, 75, 74, 75, 76};
    StepTable steps = {DANCER_BACK_DASH_STEPS, NO_LOOP, LAYER_KEEP, {}};
    for (int i = 0; i < DANCER_BACK_DASH_STEPS; ++i) steps.rows[i] = {FRAMES[i], sprites[i], BOXES[i]};
    MoveRow move = BackHopMove(steps, 1, DANCER_BACK_DASH_LAND_STEP, {vx, -43, 5});
    move.motion[0] = MoveOn(0, 0, 0, -1, 0, 1, MOTION_GRAVITY);
    return {
        .move = move,
        .airborne_first = 0,
        .airborne_last = DANCER_BACK_DASH_LAND_STEP - 1,
        .air_move_first = 0,
        .air_move_last = DANCER_BACK_DASH_LAND_STEP - 1,
    };
}
// Strike-proof on its first three steps (11 frames).
void RunDancerBackDash(Fighter* fighter, StateRecord* state, const BackDashRow* row);

// 26, 27: one frame that launches the dash; 28 flies level for 15 frames
// leaving the dancer's trail (`trail` with kind, strength argument, parameter
// and dy), then drops at a quarter of the speed with `gravity`.
struct DancerTrail {
    int32_t kind;
    uint8_t arg;
    int32_t param;
    int16_t dy;
    uint8_t every;
};
constexpr DashFallRow DancerAirDash(DashFlight toward, DashFlight away, int16_t gravity, Picture landing,
                                    DancerTrail trail) {
    return {
        .flights = {toward, away},
        .level_frames = 15,
        .gravity = gravity,
        .fall = DashFallMove(landing),
        .closed_frames = 5,
        .windows = WINDOWS_AIR_PLAIN,
        .trail_kind = trail.kind,
        .trail_arg = trail.arg,
        .trail_param = trail.param,
        .trail_dy = trail.dy,
        .trail_every = trail.every,
    };
}

// ---- throws (98, 99) ----

constexpr uint32_t DANCER_THROW_HIT_FLAGS = ATTACK_AUTO_HIT | ATTACK_IGNORE_INVULN;  // 0x1100
constexpr int32_t DANCER_HELD_POSE_LIFTED = 0;  // common pose of the opponent a dancer leaps with

// clang-format off
constexpr ThrowHoldRow DancerGroundHold(Picture hold) {
    return ThrowHold(0, hold, AttackRow{
        .flags = DANCER_THROW_HIT_FLAGS, .damage = 1250, .strength = 6, .spark = 1,
        .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 6, 4, 4, 4}}, .combo_percent = 30,
        .on_hit = KindBit(ACTION_KIND_POWER_CANCEL),
    });
}
constexpr ThrowHoldRow DancerAirHold(Picture hold) {
    return ThrowHold(1, hold, AttackRow{
        .flags = DANCER_THROW_HIT_FLAGS, .damage = 1250, .strength = 6, .spark = 1,
        .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 6, 2, 2, 4}}, .combo_percent = 30, .freeze_kind = 1,
    });
}

// 98: the dancer leaps with the opponent on step 1 and strikes it on step
// 4's first frame; landing dust on step 11. The dancer's pictures, one a step.
constexpr int DANCER_THROW_STEPS = 12;
constexpr int32_t DANCER_THROW_HIT_STEP = 4;
constexpr LeapThrowRow DancerThrow(const ThrowHoldRow& hold, const int16_t (&sprites)[DANCER_THROW_STEPS]) {
    constexpr uint16_t FRAMES[DANCER_THROW_STEPS] = {10, 5, 11, 1, 5, 5, 5, 5, 5, 5, 3, 3};
    StepTable steps = {DANCER_THROW_STEPS, NO_LOOP, LAYER_ATTACK, {}};
    for (int i = 0; i < DANCER_THROW_STEPS; ++i) steps.rows[i] = {FRAMES[i], sprites[i], 273};
    return {
        .hold = hold,
        .move = MoveRow{
            .steps = steps,
            .invuln = FULL_INVULN,
            .clear_attack = CLEAR_ATTACK_NEVER,  // the hold defined the hit
            .motion = {StopOn(0, 0), StartAt(1, 20, -50, 0, 2, MOTION_GRAVITY), StopOn(11, 11)},
            .voice = {.voice = 29, .step = 3},
            .sounds = {{.sound = 3, .step = 1}, {.sound = 4, .step = 11}},
            .effects = {{.kind = 3, .step = 11}},
            .end_windows = WINDOWS_STANDARD,
            .next = STATE_STAND,
        },
        .leap_first = 1,
        .leap_last = 10,
        .landed_step = 11,
        .hit_step = DANCER_THROW_HIT_STEP,
        .margin_front = 950,
        .carry_dx = 800,
        .carry_pose = DANCER_HELD_POSE_LIFTED,
    };
}

// 99: the dancer hangs, then springs back on step 1 and strikes on its first
// frame, falling on after step 5 with no air move left.
constexpr int DANCER_AIR_THROW_STEPS = 6;
constexpr HangThrowRow DancerAirThrow(const ThrowHoldRow& hold, const int16_t (&sprites)[DANCER_AIR_THROW_STEPS]) {
    StepTable steps = {DANCER_AIR_THROW_STEPS, NO_LOOP, LAYER_ATTACK, {}};
    for (int i = 0; i < DANCER_AIR_THROW_STEPS; ++i) steps.rows[i] = {5, sprites[i], 274};
    return {
        .hold = hold,
        .move = MoveRow{
            .steps = steps,
            .invuln = FULL_INVULN,
            .clear_attack = CLEAR_ATTACK_NEVER,
            .motion = {MoveOn(0, 0, 0, -1, 0, 1, MOTION_GRAVITY), StartAt(1, -36, -88, 0, 7, MOTION_GRAVITY)},
            .voice = {.voice = 30, .step = 1},
            .end_windows = WINDOWS_AIR_PLAIN,
            .next = STATE_FALL,
            .next_keeps_variant = 1,
        },
        .hit_step = 1,
        .margin_front = 600,
        .carry_dx = 450,
        .carry_dy = 650,
        .fall_variant = 2,  // falls on with the backward pictures
    };
}
// clang-format on

// ---- the heal (100, 101) ----

// Steps 0, 1 (D again ends it early), 2 (the voice), then sixteen of 5 frames
// (step 14, on frame 85, gives the life at once, up to the maximum life),
// 19..21; box frames from `first_box`. The heal end carries the heal's step
// and frame on: entered during step 1 it lasts 12 to 15 frames, on step 2's
// first frame 11.
constexpr int DANCER_HEAL_STEPS = 22;
constexpr int DANCER_HEAL_END_STEPS = 4;
constexpr HealRow DancerHeal(const int16_t (&sprites)[DANCER_HEAL_STEPS],
                             const int16_t (&end_sprites)[DANCER_HEAL_END_STEPS], int16_t first_box) {
    constexpr uint16_t FRAMES[DANCER_HEAL_STEPS] = {5, 5, 20, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 50, 5, 5};
    constexpr uint16_t END_FRAMES[DANCER_HEAL_END_STEPS] = {5, 5, 6, 5};
    const int16_t end_boxes[DANCER_HEAL_END_STEPS] = {first_box, (int16_t)(first_box + 1), (int16_t)(first_box + 1),
                                                      (int16_t)(first_box + 21)};
    StepTable steps = {DANCER_HEAL_STEPS, NO_LOOP, LAYER_KEEP, {}};
    for (int i = 0; i < DANCER_HEAL_STEPS; ++i) steps.rows[i] = {FRAMES[i], sprites[i], (int16_t)(first_box + i)};
    StepTable end_steps = {DANCER_HEAL_END_STEPS, NO_LOOP, LAYER_KEEP, {}};
    for (int i = 0; i < DANCER_HEAL_END_STEPS; ++i) end_steps.rows[i] = {END_FRAMES[i], end_sprites[i], end_boxes[i]};
    MoveRow heal = DMove(steps, CLEAR_ATTACK_EVERY_FRAME, WINDOWS_OWN);
    heal.voice = {.voice = 48, .priority = 1, .step = 2};
    heal.sounds[0] = {.sound = 65, .step = 14};
    heal.effects[0] = {.kind = 233, .dy = -960, .step = 14};  // above the dancer
    return {
        .heal = heal,
        .heal_end = DMove(end_steps, CLEAR_ATTACK_EVERY_FRAME, WINDOWS_SHUT),
        .d_step = 1,
        .end_effect = {.kind = -1},
        .life_per_frame = 3333,
        .life_first_step = 14,
        .life_last_step = 14,
        .life_once = 1,
    };
}

// ---- the special checks ----

// The specials and EX specials are the kit's CheckShotLungeSpecial and
// CheckShotLungeExSpecial (fighters/kit/shot_lunge.h), fed the dancer's rows;
// the super goes on the ground at DANCER_SUPER_COST power into `state`, with
// no test of the current state: it may start again during the super.
constexpr uint16_t DANCER_SUPER_COST = 3000;
constexpr int32_t DANCER_CMD_SUPER = 84;  // down, down-forward, forward twice + C
void CheckDancerSuper(Fighter* fighter, TransitionResult* result, int32_t state);
