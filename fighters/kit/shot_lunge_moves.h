#pragma once
// The states of the shot-and-lunge fighters (mik and lit) run as one: every
// fighter of the family hands its rows (basic moves, normals, throws, D moves,
// specials and the super) to RunShotLungeState, which picks the row by state
// id. The basic moves and the D moves of the family are built here from a few
// numbers; the normals, specials and super are each fighter's own rows.

#include <cstdint>

#include "engine/battle.h"
#include "fighters/kit/basic.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/kit/shot_lunge.h"

// ---- basic moves ----

// Rows of states 1..25 and 136.
struct ShotLungeBasic {
    MoveRow intro;
    MoveRow stand;
    MoveRow turn;
    MoveRow walk_forward;
    MoveRow walk_back;
    MoveRow crouch_down;
    MoveRow crouch;
    MoveRow stand_up;
    MoveRow crouch_turn;
    JumpRow jump;        // 10..12, and the air jumps 13..17
    JumpRow super_jump;  // 18..20
    FallRow fall;
    MoveRow land;
    DashRow dash;
    MoveRow dash_stop;
    DashRow back_dash;
    MoveRow win;
};

// Touching down, after a fall or an air normal.
constexpr Picture SHOT_LUNGE_LANDING = {88, 73};

// The take-off and air-jump pictures by jump variant.
constexpr Picture SHOT_LUNGE_LIFT_OFF[JUMP_VARIANTS] = {{79, 64}, {90, 75}, {97, 84}, {79, 64}, {79, 64}};

// A fall by vertical speed over nine columns: from vy 50 down two pictures
// take turns every 5 frames (column 8 is never chosen by speed); variants 0,
// 3 and 4 read picture row 0, the forward and back jumps rows 1 and 2.
constexpr FallRow FallBySpeed(Picture landing, const int16_t (&sprites)[3][9], const int16_t (&boxes)[3][9]) {
    FallRow row = {
        .move = FallMove(landing),
        .columns = 9,
        //          column:  0    1    2    3   4   5   6     7      (8: never)
        .vy_top =         {-70, -50, -30, -10, 9, 29, 49, 32767},
        .picture_row = {0, 1, 2, 0, 0},
        .guard_needs_air_normal = 0,
        .alternating = 1u << 7,
    };
    SetFallPictures(&row, sprites, boxes);
    return row;
}

// What sets one fighter's basic moves apart from the other's.
struct ShotLungeBasicNumbers {
    uint8_t air_dashes;       // 0 or 1 in a jump
    int16_t second_extra_vy;  // the super jump's second extra air jump rises this much
};

namespace shot_lunge_basic {

constexpr Picture CROUCHED = {78, 63};  // before a jump

// The take-off frame offers the jump, the three buttons and the specials.
constexpr uint32_t TAKE_OFF_WINDOWS =
    KindBit(ACTION_KIND_JUMP) | KindRange(ACTION_KIND_A, ACTION_KIND_C) | WINDOWS_SPECIALS;

// clang-format off
// 1 round intro: forty steps of 5 frames on box frame 188.
constexpr int16_t INTRO_SPRITES[] = {0, 1, 2, 3, 4, 5, 2, 3, 4, 5, 6, 7, 8, 9, 8, 9, 2, 3, 4, 5,
                                     2, 3, 10, 11, 12, 13, 2, 3, 4, 5, 10, 11, 12, 13, 2, 3, 4, 5, 1, 0};
constexpr uint16_t WALK_FRAMES[] = {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
constexpr int16_t FALL_SPRITES[3][9] = {{79, 80, 81, 82, 83, 84, 85, 86, 87},
                                        {90, 90, 91, 92, 93, 94, 94, 90, 95},
                                        {97, 97, 94, 93, 92, 91, 91, 90, 95}};
constexpr int16_t FALL_BOXES[3][9] = {{64, 65, 66, 67, 68, 69, 70, 71, 72},
                                      {75, 75, 76, 77, 78, 79, 79, 80, 81},
                                      {84, 84, 85, 86, 87, 88, 88, 89, 90}};
// clang-format on

constexpr StepTable IntroSteps() {
    StepTable steps = {40, NO_LOOP, LAYER_KEEP, {}};
    for (int i = 0; i < 40; ++i) steps.rows[i] = {5, INTRO_SPRITES[i], 188};
    return steps;
}

// 136 victory pose: nine steps of 10 frames, the last held until the round ends.
constexpr StepTable WinSteps() {
    StepTable steps = {10, NO_LOOP, LAYER_KEEP, {}};
    for (int i = 0; i < 10; ++i) steps.rows[i] = {(uint16_t)(i == 9 ? 65535 : 10), (int16_t)(354 + i), 189};
    return steps;
}

// Arcs by variant, {vx forward, vy, gravity}: 0 up, 1 forward, 2 back, 3 and 4
// the extra air jumps.
constexpr JumpRow Jump(uint8_t crouch_frames, int16_t vy, int16_t gravity, int16_t second_extra_vy,
                       uint8_t jumps, uint8_t air_dashes) {
    const Picture* lift = SHOT_LUNGE_LIFT_OFF;
    return {
        .move = JumpMove(CROUCHED, crouch_frames, TAKE_OFF_WINDOWS),
        .arcs = {{0, vy, gravity}, {41, vy, gravity}, {-41, vy, gravity}, {0, 0, gravity},
                 {0, second_extra_vy, gravity}},
        .lift_off = {lift[0], lift[1], lift[2], lift[3], lift[4]},
        .enabled = {jumps, air_dashes, 1, 1},
        .counts = {jumps, air_dashes, 1, 1},
    };
}

}  // namespace shot_lunge_basic

// clang-format off
constexpr ShotLungeBasic ShotLungeBasicMoves(ShotLungeBasicNumbers numbers) {
    using namespace shot_lunge_basic;
    ShotLungeBasic rows = {
        .intro = PresentationMove(IntroSteps(), {.voice = 0, .choices = 2, .priority = 1, .step = 1}, STATE_STAND),
        // 2 stand: twelve steps of 5 frames, looping.
        .stand = UnguardedNeutralMove(CountingSteps(LAYER_KEEP, 0, 14, 0,
            {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}), POSTURE_STANDING, STATE_NONE),
        // 3 turn, 9 crouch turn: 6 frames.
        .turn = UnguardedNeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{6, 26, 104}}), POSTURE_STANDING, STATE_STAND),
        // 4 walk forward, 5 walk back: eighteen steps of 5 frames each.
        .walk_forward = UnguardedNeutralMove(CountingSteps(LAYER_KEEP, 0, 27, 12, WALK_FRAMES),
            POSTURE_STANDING, STATE_NONE, MoveOn(0, TO_LAST_STEP, 30, 0, 1, 0, MOTION_STEP)),
        .walk_back = UnguardedNeutralMove(CountingSteps(LAYER_KEEP, 0, 45, 30, WALK_FRAMES),
            POSTURE_STANDING, STATE_NONE, MoveOn(0, TO_LAST_STEP, -30, 0, 1, 0, MOTION_STEP)),
        // 6 crouch down, 7 crouch, 8 stand up (standing already).
        .crouch_down = UnguardedNeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{3, 63, 48}, {3, 64, 49}}),
            POSTURE_CROUCHING, STATE_CROUCH),
        .crouch = UnguardedNeutralMove(CountingSteps(LAYER_KEEP, 0, 65, 50,
            {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}), POSTURE_CROUCHING, STATE_NONE),
        .stand_up = UnguardedNeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{3, 64, 49}, {3, 63, 48}}),
            POSTURE_STANDING, STATE_STAND),
        .crouch_turn = UnguardedNeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{6, 77, 105}}),
            POSTURE_CROUCHING, STATE_CROUCH),
        // 10..12, and 13..17 on the same arcs: one air jump, the air dashes,
        // one air normal, one air special.
        .jump = Jump(2, -128, 5, 0, 1, numbers.air_dashes),
        // 18..20: higher, leaving after-images; no air jump after it.
        .super_jump = Jump(4, -148, 6, numbers.second_extra_vy, 0, 0),
        // 21: the picture by vertical speed.
        .fall = FallBySpeed(SHOT_LUNGE_LANDING, FALL_SPRITES, FALL_BOXES),
        // 22: five frames; walking and jumping come back on the fourth.
        .land = LandingMove(SHOT_LUNGE_LANDING, 5),
        // 23 and 25: six pictures of 3 frames, cycling every 18 frames.
        .dash = ForwardDash(CountingSteps(LAYER_KEEP, 0, 98, 92, {3, 3, 3, 3, 3, 3}), 90),
        // 24: 8 frames, every window shut until the last.
        .dash_stop = DashStopMove({63, 48}, 8),
        // The back dash's dust faces away, ahead of the fighter.
        .back_dash = {
            .move = DashMove(CountingSteps(LAYER_KEEP, 0, 104, 98, {3, 3, 3, 3, 3, 3}), -93),
            .dust = {.kind = 1, .dx = 640},
            .dust_sound = 1,
            .dust_every = 9,
            .windows = KindRange(ACTION_KIND_MOVE, ACTION_KIND_JUMP) | WINDOWS_SPECIALS,
            .dust_faces_back = 1,
        },
        // Not invulnerable in the victory pose.
        .win = PresentationMove(WinSteps(), {.voice = 2, .choices = 2, .priority = 1}, STATE_NONE,
                                GROUND_MOVE_INVULN),
    };
    rows.super_jump.after_image_frames = 30;
    return rows;
}
// clang-format on

// ---- normals ----

// Which guards stop an attack.
constexpr uint32_t SHOT_LUNGE_MID = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;    // 3
constexpr uint32_t SHOT_LUNGE_LOW = ATTACK_GUARD_CROUCH;                         // 2: crouching only
constexpr uint32_t SHOT_LUNGE_OVERHEAD = ATTACK_GUARD_STAND;                     // 1: standing only
constexpr uint32_t SHOT_LUNGE_AIR_HIGH = ATTACK_GUARD_STAND | ATTACK_GUARD_AIR;  // 5

// The attacks a landed ground normal opens, and an air normal, by kind.
constexpr uint32_t SHOT_LUNGE_CANCELS = KindRange(12, 20);
constexpr uint32_t SHOT_LUNGE_AIR_CANCELS = KindRange(15, 20);

// Attacks are drawn on the attack layer and run once.
template <size_t N>
consteval StepTable ShotLungeAttackSteps(int16_t sprite, int16_t box, const uint16_t (&frames)[N]) {
    return CountingSteps(LAYER_ATTACK, NO_LOOP, sprite, box, frames);
}

// The air normals end on the air windows with the command normals (which
// give nothing) and test for touching down from their first frame.
constexpr MoveRow ShotLungeAirNormal(const MoveRow& row) { return AirNormalMove(row, 0, SHOT_LUNGE_LANDING); }

// The first of several hits gains power; the others do not.
constexpr AttackRow FirstHitWithPower(AttackRow hit, uint16_t power) {
    hit.power = power;
    return hit;
}

// Stand B strikes six times, air B four, each hit armed anew on its step.
constexpr StepMask SHOT_LUNGE_STAND_B_ARMED = StepBit(5) | StepBit(8) | StepBit(11) | StepBit(14) | StepBit(17);
constexpr StepMask SHOT_LUNGE_STAND_B_ACTIVE = StepRange(2, 3) | StepRange(5, 6) | StepRange(8, 9) |
                                               StepRange(11, 12) | StepRange(14, 15) | StepRange(17, 18);
constexpr StepMask SHOT_LUNGE_AIR_B_ARMED = StepBit(4) | StepBit(7) | StepBit(10);
constexpr StepMask SHOT_LUNGE_AIR_B_ACTIVE = StepRange(1, 2) | StepRange(4, 5) | StepRange(7, 8) | StepRange(10, 11);

// Rows of states 80..93; stand C is also the throw attempt 83, air C the air
// throw attempt 90.
struct ShotLungeNormals {
    MoveRow stand_a;
    MoveRow stand_b;
    AttackRow stand_b_hit;  // armed again for each of stand B's later hits
    MoveRow stand_c;
    MoveRow crouch_a;
    MoveRow crouch_b;
    MoveRow crouch_c;
    MoveRow air_a;
    MoveRow air_b;
    AttackRow air_b_hit;
    MoveRow air_c;
    MoveRow dash_a;
    MoveRow dash_b;
    MoveRow dash_c;
};

// What sets one fighter's normals apart from the other's. Hit-case rows:
// {cases, reaction type, stun, knock-back, launch, recovery}.
struct ShotLungeNormalNumbers {
    int32_t spark_variant;  // of every strike but dash A's and dash C's
    // Stand B: its steps but the last this long, the slide keeping keep_percent
    // a frame; each of its six hits.
    uint16_t stand_b_frames;
    int16_t stand_b_keep_percent;
    uint16_t stand_b_damage;
    HitCaseRow stand_b_cases;
    // Stand C and air C: their steps, damage and reactions (then the counter
    // hit's); the jump they open on a hit, or not.
    uint16_t stand_c_frames[10];
    uint16_t stand_c_damage;
    HitCaseRow stand_c_cases[2];
    uint32_t c_opens_jump;  // KindBit(ACTION_KIND_JUMP) or 0
    uint8_t stand_c_cue_step;  // its voice and sound
    uint8_t stand_c_cue_frame;
    uint16_t crouch_b_frames[6];
    uint16_t crouch_b_damage;
    // Crouch C: its own steps (the last few drawn from other pictures).
    StepTable crouch_c_steps;
    uint16_t crouch_c_damage;
    HitCaseRow crouch_c_cases[3];  // the repeat case among them, from its third hit
    uint8_t crouch_c_combo_percent;
    // Air B: its first step, then its steps but the last; each of its four hits.
    uint16_t air_b_first_frames;
    uint16_t air_b_frames;
    uint16_t air_b_damage;
    HitCaseRow air_b_cases;
    uint16_t air_c_frames[9];
    uint16_t air_c_damage;
    HitCaseRow air_c_cases[2];
    uint8_t dash_b_combo_percent;
    uint16_t dash_c_damage;
};

// A table whose sprite and box frame both count up from a base, the frames
// known only when the fighter's row is built.
template <size_t N>
constexpr StepTable ShotLungeCountingSteps(int16_t sprite, int16_t box, const uint16_t (&frames)[N]) {
    StepTable table = {(uint8_t)N, NO_LOOP, LAYER_ATTACK, {}};
    for (size_t i = 0; i < N; ++i) table.rows[i] = {frames[i], (int16_t)(sprite + i), (int16_t)(box + i)};
    return table;
}

// clang-format off
// Voices with two choices are voice + rand() % 2.
constexpr ShotLungeNormals ShotLungeNormalRows(const ShotLungeNormalNumbers& n) {
    const int32_t sv = n.spark_variant;
    const AttackRow stand_b_hit = {
        .flags = SHOT_LUNGE_MID, .damage = n.stand_b_damage, .strength = 4, .spark = 17,
        .cases = {n.stand_b_cases},
        .spark_variant = sv,
        .on_hit = KindBit(1) | KindRange(6, 7) | SHOT_LUNGE_CANCELS,
        .active_first = 2, .active_last = 18, .counter_until = 19, .recovery_step = 19};
    StepTable stand_b_steps = StepColumns(LAYER_ATTACK, NO_LOOP,
        {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 10},
        {158, 159, 160, 161, 162, 163, 164, 165, 166, 167, 168, 169, 170, 165, 166, 167, 168, 169, 170, 165, 166, 171},
        {199, 200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 206, 207, 208, 209, 210, 211, 212, 213, 214});
    for (int i = 0; i < stand_b_steps.count - 1; ++i) stand_b_steps.rows[i].frames = n.stand_b_frames;
    const AttackRow air_b_hit = {
        .flags = SHOT_LUNGE_AIR_HIGH, .damage = n.air_b_damage, .strength = 4, .spark = 17,
        .cases = {n.air_b_cases},
        .spark_variant = sv,
        .on_hit = KindBit(1) | KindBit(4) | SHOT_LUNGE_AIR_CANCELS,
        .active_first = 1, .active_last = 11, .counter_until = 12, .recovery_step = 12};
    StepTable air_b_steps = StepColumns(LAYER_ATTACK, NO_LOOP, {7, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 10},
        {218, 213, 214, 215, 216, 217, 218, 213, 214, 215, 216, 217, 218, 219},
        {280, 281, 282, 283, 284, 285, 286, 281, 282, 283, 284, 285, 286, 287});
    air_b_steps.rows[0].frames = n.air_b_first_frames;
    for (int i = 1; i < air_b_steps.count - 1; ++i) air_b_steps.rows[i].frames = n.air_b_frames;
    const HitCaseRow* cc = n.crouch_c_cases;
    return {
        // 80 stand A
        .stand_a = GroundNormalMove(MoveRow{
            .steps = ShotLungeAttackSteps(149, 190, {2, 2, 2, 2, 1, 2, 2, 2, 4}),
            .posture = POSTURE_STANDING,
            .motion = {STOP_EVERY_FRAME},
            .attack = {.flags = SHOT_LUNGE_MID, .damage = 350, .strength = 2, .spark = 16, .power = 2,
                       .spark_variant = sv,
                       .on_hit = KindBit(1) | KindBit(3) | KindRange(5, 7) | SHOT_LUNGE_CANCELS,
                       .active_first = 3, .active_last = 5, .counter_until = 6, .recovery_step = 6},
            .voice = {.voice = 4, .choices = 2, .chance = 50},
            .sounds = {{.sound = 16, .step = 3}},
        }, STATE_STAND),
        // 81 stand B: six hits, each armed anew on its step, sliding in from
        // the first frame until the slide runs out, still from step 6.
        .stand_b = GroundNormalMove(MoveRow{
            .steps = stand_b_steps,
            .posture = POSTURE_STANDING,
            .motion = {StartAt(0, 100, 0, n.stand_b_keep_percent, 0, MOTION_SLIDE), StopOn(6, TO_LAST_STEP)},
            .attack = FirstHitWithPower(stand_b_hit, 8),
            .voice = {.voice = 6, .choices = 2, .chance = 50},
            .sounds = {{.sound = 17, .step = 2}, {.sound = 17, .step = 5}, {.sound = 17, .step = 8},
                       {.sound = 17, .step = 11}, {.sound = 17, .step = 14}, {.sound = 17, .step = 17}},
        }, STATE_STAND),
        .stand_b_hit = stand_b_hit,
        // 82 stand C, and 83, the throw attempt that strikes like it.
        .stand_c = GroundNormalMove(MoveRow{
            .steps = ShotLungeCountingSteps(172, 215, n.stand_c_frames),
            .posture = POSTURE_STANDING,
            .motion = {STOP_EVERY_FRAME},
            .attack = {.flags = SHOT_LUNGE_MID, .damage = n.stand_c_damage, .strength = 6, .spark = 18, .power = 16,
                       .cases = {n.stand_c_cases[0], n.stand_c_cases[1]},
                       .spark_variant = sv,
                       .on_hit = n.c_opens_jump | KindBit(7) | SHOT_LUNGE_CANCELS,
                       .active_first = 4, .active_last = 5, .counter_until = 6, .recovery_step = 6},
            .voice = {.voice = 8, .choices = 2, .chance = 50, .step = n.stand_c_cue_step,
                      .frame = n.stand_c_cue_frame},
            .sounds = {{.sound = 18, .step = n.stand_c_cue_step, .frame = n.stand_c_cue_frame}},
        }, STATE_STAND),
        // 84 crouch A
        .crouch_a = GroundNormalMove(MoveRow{
            .steps = ShotLungeAttackSteps(182, 225, {3, 3, 2, 3, 3, 3, 3}),
            .posture = POSTURE_CROUCHING,
            .motion = {STOP_EVERY_FRAME},
            .attack = {.flags = SHOT_LUNGE_LOW, .damage = 320, .strength = 2, .spark = 16, .power = 2,
                       .cases = {{HIT_CASE_STAND, 9, 2, 2, 0, 1}},
                       .spark_variant = sv,
                       .on_hit = KindBit(1) | KindRange(3, 4) | KindRange(6, 7) | SHOT_LUNGE_CANCELS,
                       .active_first = 2, .active_last = 3, .counter_until = 4, .recovery_step = 4},
            .voice = {.voice = 10, .chance = 50},
            .sounds = {{.sound = 16, .step = 2}},
        }, STATE_CROUCH),
        // 85 crouch B
        .crouch_b = GroundNormalMove(MoveRow{
            .steps = ShotLungeCountingSteps(189, 232, n.crouch_b_frames),
            .posture = POSTURE_CROUCHING,
            .motion = {STOP_EVERY_FRAME},
            .attack = {.flags = SHOT_LUNGE_MID, .damage = n.crouch_b_damage, .strength = 4, .spark = 17, .power = 8,
                       .cases = {{HIT_CASE_STAND, 9, 4, 4, 0, 1}},
                       .spark_variant = sv,
                       .on_hit = KindBit(1) | KindBit(7) | SHOT_LUNGE_CANCELS,
                       .active_first = 1, .active_last = 2, .counter_until = 3, .recovery_step = 3},
            .voice = {.voice = 11, .choices = 2, .chance = 50},
            .sounds = {{.sound = 17, .step = 1}},
        }, STATE_CROUCH),
        // 86 crouch C: from its third hit in one combo the repeat case.
        .crouch_c = GroundNormalMove(MoveRow{
            .steps = n.crouch_c_steps,
            .posture = POSTURE_CROUCHING,
            .motion = {STOP_EVERY_FRAME},
            .attack = {.flags = SHOT_LUNGE_MID, .damage = n.crouch_c_damage, .strength = 6, .spark = 18,
                       .power = 16,
                       .cases = {cc[0], cc[1], cc[2]},
                       .repeat_limit = 2,
                       .combo_percent = n.crouch_c_combo_percent,
                       .spark_variant = sv,
                       .on_hit = KindBit(1) | SHOT_LUNGE_CANCELS,
                       .active_first = 3, .active_last = 6, .counter_until = 7, .recovery_step = 7},
            .voice = {.voice = 13, .choices = 2, .chance = 50},
            .sounds = {{.sound = 18, .step = 3}},
        }, STATE_CROUCH),
        // 87 air A
        .air_a = ShotLungeAirNormal(MoveRow{
            .steps = ShotLungeAttackSteps(205, 272, {6, 3, 3, 3, 3, 3, 3, 8}),
            .attack = {.flags = SHOT_LUNGE_AIR_HIGH, .damage = 300, .strength = 2, .spark = 16, .power = 2,
                       .spark_variant = sv,
                       .on_hit = KindBit(1) | KindRange(3, 4) | SHOT_LUNGE_AIR_CANCELS,
                       .active_first = 1, .active_last = 5, .counter_until = 6, .recovery_step = 6},
            .voice = {.voice = 15, .chance = 50},
            .sounds = {{.sound = 16, .step = 1}},
        }),
        // 88 air B: four hits, armed anew on their steps.
        .air_b = ShotLungeAirNormal(MoveRow{
            .steps = air_b_steps,
            .attack = FirstHitWithPower(air_b_hit, 8),
            .voice = {.voice = 16, .choices = 2, .chance = 50},
            .sounds = {{.sound = 17, .step = 1}, {.sound = 17, .step = 4}, {.sound = 17, .step = 7},
                       {.sound = 17, .step = 10}},
        }),
        .air_b_hit = air_b_hit,
        // 89 air C, and 90, the air throw attempt that strikes like it.
        .air_c = ShotLungeAirNormal(MoveRow{
            .steps = ShotLungeCountingSteps(220, 288, n.air_c_frames),
            .attack = {.flags = SHOT_LUNGE_AIR_HIGH, .damage = n.air_c_damage, .strength = 6, .spark = 18,
                       .power = 16,
                       .cases = {n.air_c_cases[0], n.air_c_cases[1]},
                       .spark_variant = sv,
                       .on_hit = n.c_opens_jump | SHOT_LUNGE_AIR_CANCELS,
                       .active_first = 4, .active_last = 5, .counter_until = 6, .recovery_step = 6},
            .voice = {.voice = 18, .choices = 2, .chance = 50},
            .sounds = {{.sound = 18, .step = 3}},
        }),
        // 91 dash A: stepping in over its first three steps.
        .dash_a = GroundNormalMove(MoveRow{
            .steps = ShotLungeAttackSteps(229, 248, {8, 2, 3, 10}),
            .posture = POSTURE_STANDING,
            .motion = {MoveOn(0, 2, 20, 0, 1, 0, MOTION_STEP), StopOn(3, TO_LAST_STEP)},
            .attack = {.flags = SHOT_LUNGE_MID, .damage = 400, .strength = 4, .spark = 17, .power = 2,
                       .on_hit = KindBit(1) | SHOT_LUNGE_AIR_CANCELS,
                       .active_first = 1, .active_last = 2, .counter_until = 3, .recovery_step = 3},
            .voice = {.voice = 20},
            .sounds = {{.sound = 16, .step = 1}},
        }, STATE_STAND),
        // 92 dash B: an overhead that knocks down.
        .dash_b = GroundNormalMove(MoveRow{
            .steps = ShotLungeAttackSteps(233, 252, {8, 12, 3, 3, 3, 3, 3, 3, 3, 3, 3, 10, 5, 5}),
            .posture = POSTURE_STANDING,
            .motion = {MoveOn(0, 1, 50, 0, 1, 0, MOTION_STEP), StopOn(2, TO_LAST_STEP)},
            .attack = {.flags = SHOT_LUNGE_OVERHEAD, .damage = 700, .strength = 4, .spark = 17, .power = 8,
                       .cases = {{HIT_CASES_ALL_HEIGHTS, 21, 4, 4, -4, 4}, {HIT_CASE_COUNTER, 22, 4, 4, -8, 3}},
                       .combo_percent = n.dash_b_combo_percent,
                       .spark_variant = sv,
                       .on_hit = KindRange(17, 20),
                       .active_first = 2, .active_last = 4, .counter_until = 11, .recovery_step = 5},
            .voice = {.voice = 21, .choices = 2},
            .sounds = {{.sound = 17}},
        }, STATE_STAND),
        // 93 dash C: on the dash's run pictures, stepping on throughout.
        .dash_c = GroundNormalMove(MoveRow{
            .steps = StepColumns(LAYER_ATTACK, NO_LOOP, {5, 5, 5, 5, 5, 5}, {98, 99, 100, 101, 102, 103},
                                 {266, 267, 268, 269, 270, 271}),
            .posture = POSTURE_STANDING,
            .motion = {MoveOn(0, TO_LAST_STEP, 80, 0, 1, 0, MOTION_STEP)},
            .attack = {.flags = SHOT_LUNGE_MID, .damage = n.dash_c_damage, .strength = 6, .spark = 18, .power = 16,
                       .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 6, 4, 4, 2}, {HIT_CASE_COUNTER, 16, 6, 8, 4, 3}},
                       .on_hit = KindBit(1) | KindRange(17, 20),
                       .active_first = 2, .active_last = 2, .counter_until = 3, .recovery_step = 3},
            .voice = {.voice = 23, .choices = 2},
        }, STATE_STAND),
    };
}
// clang-format on

// ---- specials ----

constexpr uint32_t SHOT_LUNGE_ANY_GUARD = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH | ATTACK_GUARD_AIR;  // 7

// A table of three columns whose numbers are not known until the fighter's
// row is built.
template <size_t N>
constexpr StepTable ShotLungeColumns(uint8_t layer, const uint16_t (&frames)[N], const int16_t (&sprites)[N],
                                     const int16_t (&boxes)[N]) {
    static_assert(N >= 1 && N <= MAX_MOVE_STEPS, "a step table holds 1 to MAX_MOVE_STEPS steps");
    StepTable table = {(uint8_t)N, NO_LOOP, layer, {}};
    for (size_t i = 0; i < N; ++i) table.rows[i] = {frames[i], sprites[i], boxes[i]};
    return table;
}

constexpr VoiceCue ShotLungeVoice(int16_t voice) { return {.voice = voice, .choices = 2, .chance = 100}; }

// Hit-case rows: {cases, reaction type, stun, knock-back, launch, recovery}.
constexpr AttackRow WithCases(AttackRow a, HitCaseRow cases) {
    a.cases[0] = cases;
    return a;
}

// A blow of a weak or strong lunge on its step.
struct LungeBlow {
    uint8_t step;
    AttackRow attack;
};

// A weak or strong lunge: its blows, striking and sliding `speed` forward on
// steps 1..last; thrown in the air on any step if `air_throwable`.
template <size_t N>
constexpr ShotLungeSpecial SlideLungeSpecial(const StepTable& steps, VoiceCue voice, const LungeBlow (&blows)[N],
                                             uint8_t last, int16_t speed, bool air_throwable) {
    ShotLungeSpecial row = {.special = {.move = SpecialMove(steps)}};
    SpecialRow& s = row.special;
    s.move.voice = voice;
    for (size_t i = 0; i < N; ++i) s.attacks[i] = {.step = blows[i].step, .attack = blows[i].attack};
    s.clear_step = (uint8_t)(last + 1);
    s.active = StepRange(1, last);
    s.motions[0] = StopOn(0, 0);
    s.motions[1] = MoveOn(1, last, speed, 0, 90, 0, MOTION_SLIDE);
    if (air_throwable) s.masks.air_throw = EVERY_STEP;
    s.masks.counter = StepRange(0, last);
    OpenShotLungeSpecial(&row, false, 0, 0);
    return row;
}

// The EX lunge's pictures, on the ground (108) and in the air (117): the
// lunge's flurry, then the dash B swing.
// clang-format off
constexpr int EX_LUNGE_STEPS = 33;
constexpr int16_t SHOT_LUNGE_EX_LUNGE_SPRITES[EX_LUNGE_STEPS] = {
    271, 272, 273, 274, 275, 276, 277, 272, 273, 274, 275, 276, 277, 272, 273, 274, 275, 276, 277,
    233, 234, 235, 236, 237, 238, 239, 240, 241, 242, 243, 244, 245, 246};
constexpr int16_t SHOT_LUNGE_EX_LUNGE_BOXES[EX_LUNGE_STEPS] = {
    381, 382, 383, 384, 385, 386, 387, 382, 383, 384, 385, 386, 387, 382, 383, 384, 385, 386, 387,
    388, 389, 390, 391, 392, 393, 394, 395, 396, 397, 398, 399, 400, 401};
// clang-format on
constexpr StepTable ExLungeSteps(const uint16_t (&frames)[EX_LUNGE_STEPS]) {
    return ShotLungeColumns(LAYER_ATTACK, frames, SHOT_LUNGE_EX_LUNGE_SPRITES, SHOT_LUNGE_EX_LUNGE_BOXES);
}

// The EX flurry's burst on step 21, its finisher on step 19.
constexpr uint8_t EX_LUNGE_BURST_STEP = 21;
constexpr uint8_t EX_LUNGE_FINISHER_STEP = 19;
constexpr void ExLungeBurst(SpecialRow* s) {
    s->move.voice = ShotLungeVoice(60);
    s->move.effects[0] = {.kind = 10, .dx = 640, .step = EX_LUNGE_BURST_STEP};
    s->move.effects[1] = {.kind = 12, .dx = 640, .count = 20, .step = EX_LUNGE_BURST_STEP};
    s->move.sounds[0] = {.sound = 12, .step = EX_LUNGE_BURST_STEP};
    s->clear_step = 24;
    s->active = StepRange(1, 18) | StepRange(21, 23);
    s->masks.strike = StepBit(0);
    s->masks.ground_throw = StepBit(0);
}

// 108: a long flurry stepping in, the finisher on step 19, the burst on 21.
// The first blow keeps the default spark variant; the flurry's are `blow`.
constexpr ShotLungeSpecial ExLungeSpecial(const uint16_t (&frames)[EX_LUNGE_STEPS], const AttackRow& blow,
                                          const AttackRow& finisher, bool air_throwable) {
    ShotLungeSpecial row = {.special = {.move = SpecialMove(ExLungeSteps(frames))}};
    SpecialRow& s = row.special;
    ExLungeBurst(&s);
    AttackRow first = blow;
    first.spark_variant = 0;
    s.attacks[0] = {.step = 0, .attack = first};
    s.attacks[1] = {.step = EX_LUNGE_FINISHER_STEP, .attack = finisher};
    row.rearm = StepBit(3) | StepBit(5) | StepBit(7) | StepBit(9) | StepBit(11) | StepBit(13) | StepBit(15) |
                StepBit(17);
    row.rearm_attack = blow;
    s.motions[0] = StopOn(0, 0);
    s.motions[1] = MoveOn(1, 20, 100, 0, 1, 0, MOTION_STEP);
    s.motions[2] = StopOn(21, TO_LAST_STEP);
    if (air_throwable) s.masks.air_throw = EVERY_STEP;
    s.masks.counter = StepRange(0, 23);
    OpenShotLungeSpecial(&row, true, 0, 5);
    return row;
}

// 117 on the EX lunge's pictures, from a jump: the flurry's blows (strength
// 4) are guarded in the air up to the eleventh step only.
constexpr AirLungeRow AirExLungeSpecial(const uint16_t (&frames)[EX_LUNGE_STEPS], uint16_t finisher_damage,
                                        int32_t spark_variant) {
    AirLungeRow lunge = {.row = {.special = {.move = SpecialMove(ExLungeSteps(frames))}},
                         .moving_last = 20,
                         .counter_until = 24};
    ShotLungeSpecial& row = lunge.row;
    SpecialRow& s = row.special;
    s.move.next = STATE_NONE;
    ExLungeBurst(&s);
    s.open.air_moves = AIR_MOVES_SPECIAL_ONLY;
    const AttackRow blow = SpecialStrike(SHOT_LUNGE_ANY_GUARD, ATTACK_CLASS_EX, 320, 4, 17, spark_variant);
    s.attacks[0] = {.step = 0, .attack = blow};
    s.attacks[1] = {.step = EX_LUNGE_FINISHER_STEP,
                    .attack = WithCases(SpecialStrike(SHOT_LUNGE_AIR_HIGH, ATTACK_CLASS_EX, finisher_damage, 6, 18,
                                                      spark_variant),
                                        {HIT_CASES_ALL_HEIGHTS, 22, 6, 2, -10, 4})};
    row.rearm = StepBit(3) | StepBit(5) | StepBit(7) | StepBit(9);
    row.rearm_attack = blow;
    row.rearm_second = StepBit(11) | StepBit(13) | StepBit(15) | StepBit(17);
    row.rearm_second_attack = SpecialStrike(SHOT_LUNGE_MID, ATTACK_CLASS_EX, 320, 4, 17, spark_variant);
    s.masks.air_throw = StepBit(0);
    OpenShotLungeSpecial(&row, true, 0, 5);
    return lunge;
}

// A blow of the weak or strong air lunge: from its repeat_limit-th hit in one
// combo the repeat case.
constexpr AttackRow AirLungeBlow(uint16_t damage, uint8_t strength, int32_t spark, HitCaseRow cases,
                                 uint8_t repeat_limit, int32_t spark_variant) {
    AttackRow a = SpecialStrike(SHOT_LUNGE_ANY_GUARD, ATTACK_CLASS_SPECIAL, damage, strength, spark, spark_variant);
    a.cases[0] = cases;
    a.cases[1] = {HIT_CASE_REPEAT, 11, 3, 4, 4, 2};
    a.repeat_limit = repeat_limit;
    return a;
}

// 115, 116 by `which` (0 weak, 1 strong): a light first blow and the
// fighter's own second one. Eight steps of `frames` each.
constexpr AirLungeRow TwoBlowAirLunge(const uint16_t (&frames)[8], uint8_t which, const AttackRow& second,
                                      int32_t spark_variant) {
    return AirLungeSpecial(ShotLungeCountingSteps(271, (int16_t)(495 + 8 * which), frames),
                           ShotLungeVoice((int16_t)(56 + 2 * which)),
                           AirLungeBlow(320, 3, 17, {HIT_CASES_ALL_HEIGHTS, 21, 3, 2, -4, 2}, 2, spark_variant),
                           second);
}

// 109..111 by `which` (0 weak, 1 strong, 2 EX): one blow over steps 1..6
// that launches, out of reach on the first `invuln_steps`; the EX flash on
// frame 4. Nine steps of `frames` each.
constexpr ShotLungeSpecial LaunchStrikeSpecial(const uint16_t (&frames)[9], uint8_t which, uint16_t damage,
                                               int8_t launch, uint8_t invuln_steps, int32_t spark_variant) {
    const bool ex = which == 2;
    return StrikeSpecial(ShotLungeCountingSteps(279, (int16_t)(402 + 9 * which), frames), ex, 4, ShotLungeVoice(62),
                         WithCases(SpecialStrike(SHOT_LUNGE_MID, ex ? ATTACK_CLASS_EX : ATTACK_CLASS_SPECIAL, damage,
                                                 6, 18, spark_variant),
                                   {HIT_CASES_ALL_HEIGHTS, 11, 6, 6, launch, 2}),
                         invuln_steps);
}

// 112..114 by `which` (0 weak, 1 strong, 2 EX): a row of pillars, the weak
// three from 640 behind, the strong three from 320 behind, the EX five from
// the fighter's own place. Only the weak row may be cut short by the half
// power cancel; the EX one is out of reach on the ground on steps 0..6.
// Eleven steps of `frames` each.
constexpr ShotLungeSpecial PillarRowSpecial(const uint16_t (&frames)[11], uint8_t which, int32_t kind) {
    const bool ex = which == 2;
    const int16_t first_dx = ex ? 0 : which == 0 ? -640 : -320;
    ShotLungeSpecial row = PillarSpecial(ShotLungeCountingSteps(288, (int16_t)(429 + 11 * which), frames), ex,
                                         (int16_t)(which == 0 ? 17 : 18),
                                         {.kind = kind, .arg = (uint8_t)(ex ? 4 : 3), .param = 1, .dx = first_dx},
                                         (uint8_t)(ex ? 5 : 3), (uint8_t)(ex ? 9 : 8));
    if (which == 0) row.special.cancel = {.step = 8, .frame = 0, .power_cancel = 0, .half_power_cancel = 3};
    if (ex) {
        row.special.masks.strike = StepRange(0, 6);
        row.special.masks.ground_throw = StepRange(0, 6);
    }
    return row;
}

// ---- the super ----

// 130: the leap to the view's middle on step 3 (`leap_frames` long), the flash
// and the strike of `strike_kind` on step 4, hovering, then the drop.
namespace shot_lunge_super {

constexpr uint8_t LAYER_SUPER = 8;
constexpr uint8_t LEAP_STEP = 3;
constexpr uint8_t FLASH_STEP = 4;
constexpr uint8_t CAMERA_HELD_STEPS = 34;  // steps 0..33
constexpr uint8_t DROP_STEP = 34;
constexpr uint8_t FALL_LOOP_FIRST = 35;  // steps 35 and 36 repeat until the fighter lands
constexpr uint8_t LANDED_STEP = 37;

// clang-format off
constexpr uint16_t FRAMES[] = {3, 3, 3, 20, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                               3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,
                               5, 5, 5, 2, 3, 40, 3};
constexpr int16_t SPRITES[] = {299, 300, 301, 302, 303, 304, 305, 306, 307, 308, 309, 310, 311, 312, 313, 314,
                               315, 316, 317, 318, 319, 316, 317, 318, 319, 316, 317, 318, 319,
                               320, 321, 322, 323, 324, 325, 326, 325, 326, 327, 328, 329};
constexpr int16_t BOXES[] = {532, 533, 534, 535, 536, 537, 538, 539, 540, 541, 542, 543, 544, 545, 546, 547,
                             548, 549, 550, 551, 552, 549, 550, 551, 552, 549, 550, 551, 552,
                             553, 554, 555, 556, 557, 558, 559, 558, 559, 560, 561, 562};
// clang-format on

// Never active itself (the object strikes), with the reversal pop-ups of its opening.
// Hit-case rows: {cases, reaction type, stun, knock-back, launch, recovery}.
constexpr AttackRow ATTACK = {.flags = SHOT_LUNGE_ANY_GUARD,
                              .attack_class = ATTACK_CLASS_SUPER,
                              .damage = 800,
                              .strength = 6,
                              .spark = 18,
                              .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 6, 6, 10, 4}},
                              .freeze_kind = 2};

}  // namespace shot_lunge_super

// 130: the leap to the view's middle on step 3 (`leap_frames` long, rising
// leap_lift more a frame), the flash at `cost` and the strike of `strike_kind`
// on step 4, hovering, then the drop.
constexpr LeapSuperRow ShotLungeSuper(uint16_t leap_frames, int16_t leap_lift, uint16_t cost, int32_t strike_kind) {
    using namespace shot_lunge_super;
    MoveRow move = SpecialMove(ShotLungeColumns(LAYER_SUPER, FRAMES, SPRITES, BOXES));
    move.steps.rows[LEAP_STEP].frames = leap_frames;
    move.voice = {.voice = 64, .choices = 2, .chance = 100, .priority = 5};
    move.effects[0] = {.kind = 2, .step = LEAP_STEP};
    move.sounds[0] = {.sound = 3, .step = LEAP_STEP};
    return {
        .super = {
            .move = move,
            .open = {.after_image = 7, .air_moves = AIR_MOVES_ONE_SPECIAL},
            .masks = {.airborne = StepRange(3, 36),
                      .unpushable = StepRange(3, 37),
                      .strike = StepRange(0, 14),
                      .ground_throw = StepRange(0, 36),
                      .air_throw = StepRange(0, 14) | StepRange(37, 40),
                      .counter = StepRange(0, 4)},
            .attacks = {{0, 0, ATTACK}},
            .clear_step = 5,
            .motions = {StopOn(0, 2), MoveOn(5, 33, 0, -1, 0, 1, MOTION_GRAVITY),
                        StartAt(DROP_STEP, 0, 50, 0, 6, MOTION_GRAVITY), StopOn(LANDED_STEP, TO_LAST_STEP)},
            .flash = {.cost = cost, .screen_effect = 5, .freeze = 60, .effect = 222, .dy = -960, .sound = 62,
                      .popup = 20},
            .flash_step = FLASH_STEP,
            .cancel = {.step = 5, .frame = 0, .power_cancel = 0, .half_power_cancel = 3},
        },
        .leap_step = LEAP_STEP,
        .leap_frames = leap_frames,
        .leap_lift = leap_lift,
        .flash_step = FLASH_STEP,
        .camera_held_steps = CAMERA_HELD_STEPS,
        .fall_loop_first = FALL_LOOP_FIRST,
        .landed_step = LANDED_STEP,
        // Out of reach of fighters' attacks, turned over by nothing.
        .strike = {.kind = strike_kind, .arg = 5, .param = 5, .dx = 10, .dy = -1000},
    };
}

// ---- D moves ----

// The heal (100, 101) and the power-up (102): the power-up's glow and its cost.
struct ShotLungeDMoves {
    HealRow heal;
    PowerUpRow power_up;
};

// clang-format off
// 100: steps 0, 1 (D again ends it early), 2 (the voice), then 10-frame steps;
// from step 12 (the glow) to the end 63 life a frame, 150 frames.
constexpr StepTable SHOT_LUNGE_HEAL_STEPS = StepColumns(LAYER_KEEP, NO_LOOP,
    {5, 5, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10},
    {330, 331, 332, 333, 334, 335, 336, 337, 338, 339, 340, 341, 342, 343, 344, 345, 346,
     345, 346, 345, 346, 345, 346, 345, 346, 345, 346},
    {162, 163, 164, 165, 166, 167, 168, 169, 170, 171, 172, 173, 174, 175, 176, 177, 178,
     177, 178, 177, 178, 177, 178, 177, 178, 177, 178});
// 101: the heal's first steps on the end's own durations; entered on step 1 it
// plays the rest of it and an 11-frame close.
constexpr StepTable SHOT_LUNGE_HEAL_END_STEPS =
    Steps(LAYER_KEEP, NO_LOOP, {{5, 330, 162}, {5, 331, 163}, {11, 330, 162}});
// 102: power spent and the power-up started on step 1's first frame.
constexpr StepTable SHOT_LUNGE_POWER_UP_STEPS = CountingSteps(LAYER_KEEP, NO_LOOP, 347, 181, {5, 5, 5, 5, 5, 5, 5});
// clang-format on
constexpr uint8_t SHOT_LUNGE_GLOW_STEP = 12;

constexpr ShotLungeDMoves ShotLungeDMoveRows(int16_t power_up_effect, uint16_t power_up_cost) {
    return {
        .heal = GlowHeal(SHOT_LUNGE_HEAL_STEPS, SHOT_LUNGE_HEAL_END_STEPS,
                         {.voice = 48, .choices = 2, .priority = 1, .step = 2}, SHOT_LUNGE_GLOW_STEP, 63,
                         SHOT_LUNGE_GLOW_STEP, 26),
        // Paid on its sixth frame: a hit before that costs nothing.
        .power_up = GlowPowerUp(SHOT_LUNGE_POWER_UP_STEPS, 1, power_up_effect, power_up_cost),
    };
}

// ---- throws ----

struct ShotLungeThrows {
    TossThrowRow ground;  // 98
    HangAirThrowRow air;  // 99
};

// The usual hold (step 0, counted in step_frame) in which the opponent may
// escape, then the throw itself, its steps counted in frame_locals[0] and
// their frames in step_frame. The hit lands without box contact on one frame:
// `cases` the reaction of both throws, the first step of each this long.
struct ShotLungeThrowNumbers {
    HitCaseRow cases;
    uint16_t ground_first_frames;
    uint16_t air_first_frames;
};

namespace shot_lunge_throws {

constexpr uint16_t MARGIN_BACK = 150;
constexpr uint32_t HIT_FLAGS = ATTACK_AUTO_HIT | ATTACK_IGNORE_INVULN;  // 0x1100

constexpr AttackRow Hit(uint16_t damage, HitCaseRow cases) {
    return {.flags = HIT_FLAGS, .damage = damage, .strength = 6, .spark = 1, .cases = {cases},
            .combo_percent = 30, .freeze_kind = 1};
}

}  // namespace shot_lunge_throws

// clang-format off
constexpr ShotLungeThrows ShotLungeThrowRows(ShotLungeThrowNumbers n) {
    using namespace shot_lunge_throws;
    ThrowHoldRow air_hold = ThrowHold(1, {253, 299}, Hit(900, n.cases));
    air_hold.drop_gravity = 5;
    // 98: the hit on the first frame, the opponent tossed up and ahead with it.
    MoveRow ground = {
        .steps = Steps(LAYER_ATTACK, NO_LOOP, {
            {5, 248, 298}, {5, 249, 298}, {5, 250, 298}, {5, 251, 298}, {5, 252, 298}, {5, 247, 298},
        }),
        .invuln = FULL_INVULN,
        .clear_attack = CLEAR_ATTACK_NEVER,  // the hold defined the hit
        .motion = {STOP_EVERY_FRAME},
        .voice = {.voice = 25, .choices = 2},
        .end_windows = WINDOWS_STANDARD,
        .next = STATE_STAND,
    };
    ground.steps.rows[0].frames = n.ground_first_frames;
    // 99: hanging in the air; the hit on the second step's first frame, then
    // down into the fall with no air move left.
    MoveRow air = {
        .steps = Steps(LAYER_ATTACK, NO_LOOP, {
            {5, 254, 299}, {3, 255, 299}, {3, 256, 299}, {3, 257, 299}, {3, 258, 299}, {3, 259, 299}, {3, 260, 299},
        }),
        .invuln = FULL_INVULN,
        .clear_attack = CLEAR_ATTACK_NEVER,
        .motion = {MoveOn(0, TO_LAST_STEP, 0, -1, 0, 1, MOTION_GRAVITY)},
        .end_windows = WINDOWS_AIR_PLAIN,
        .next = STATE_FALL,
        .next_keeps_variant = 1,
    };
    air.steps.rows[0].frames = n.air_first_frames;
    constexpr uint16_t GROUND_MARGIN_FRONT = 750;
    constexpr int16_t TOSS_DX = 600;
    constexpr int16_t TOSS_DY = -200;
    constexpr uint16_t AIR_MARGIN_FRONT = 600;
    constexpr uint8_t AIR_HIT_STEP = 1;
    constexpr int16_t AIR_HOLD_DX = 450;
    constexpr uint8_t AIR_DROP_GRAVITY = 5;
    return {
        .ground = {ThrowHold(0, {247, 298}, Hit(1200, n.cases)), ground, GROUND_MARGIN_FRONT, MARGIN_BACK, TOSS_DX,
                   TOSS_DY},
        .air = {air_hold, air, AIR_MARGIN_FRONT, MARGIN_BACK, AIR_HIT_STEP, AIR_HOLD_DX, AIR_DROP_GRAVITY},
    };
}
// clang-format on

// ---- specials and the super ----

// 103..111: the shots, the lunges and the strikes, weak, strong and EX.
struct ShotLungeTechniques {
    ShotLungeSpecial rows[9];
};

// 112..114 the third ground special, 115..117 the air lunges, 130 the super.
struct ShotLungeSuperMoves {
    ShotLungeSpecial ground[3];
    AirLungeRow air[3];
    LeapSuperRow super;
};

// ---- objects ----

namespace shot_lunge_objects {

// clang-format off
// Steps: {frames, sprite, box frame}.
inline constexpr ObjectScript SPARK_WEAK = Script(NO_LOOP, 0, {
    {2, 364, 310}, {2, 365, 311}, {2, 366, 312}, {3, 367, 313}, {3, 368, 314}, {3, 369, 315}});
// Flight on steps 0..3 (cycling), the burst on 4 and 5.
inline constexpr ObjectScript SHOT_WEAK = Script(3, 0, {
    {3, 370, 316}, {3, 371, 317}, {3, 372, 318}, {3, 373, 319}, {5, 374, 320}, {5, 375, 321}});
inline constexpr ObjectScript SPARK_STRONG = Script(NO_LOOP, 0, {
    {7, 376, 332}, {7, 377, 333}, {8, 378, 334}, {8, 379, 335}});
inline constexpr ObjectScript SHOT_STRONG = Script(3, 0, {
    {3, 380, 338}, {3, 381, 339}, {3, 382, 340}, {3, 383, 341}, {5, 384, 340}, {5, 385, 341}});
inline constexpr ObjectScript SHOT_EX = Script(3, 0, {
    {3, 393, 359}, {3, 394, 360}, {3, 395, 361}, {3, 396, 362}, {5, 397, 363}, {5, 398, 364}});
// The super's strike: its last step alternates with the fourth's picture.
inline constexpr ObjectScript BLAST = Script(NO_LOOP, 0, {
    {60, 412, 563}, {3, 411, 563}, {3, 413, 563}, {3, 414, 563}, {80, 415, 563}});
// clang-format on

// The pillars strike on step 5 only (frames 5..7 of their life).
constexpr ObjectScript PillarScript(int16_t first_box) {
    ObjectScript script = {11, NO_LOOP, 0, {}};
    const uint16_t frames[11] = {1, 1, 1, 1, 1, 3, 2, 2, 2, 2, 2};
    for (int i = 0; i < 11; ++i) script.rows[i] = {frames[i], (int16_t)(399 + i), (int16_t)(first_box + i)};
    return script;
}
inline constexpr ObjectScript PILLARS[3] = {PillarScript(462), PillarScript(473), PillarScript(484)};

}  // namespace shot_lunge_objects

// What sets one fighter's objects apart from the other's.
struct ShotLungeObjectNumbers {
    int32_t first_kind;              // the weak shot's spark; the shots, pillars and the blast follow
    uint16_t spark_ex_frames;        // each of the EX spark's first six steps
    uint8_t strong_shot_combo_percent;
    uint16_t pillar_damage[3];       // weak, strong, EX
    uint8_t pillar_combo_percent;    // 255 keeps SetObjectAttack's
    uint16_t blast_damage;
    uint16_t blast_finisher_damage;
    int32_t spark_variant;
};

// Kinds first_kind on: the weak spark and shot, the strong spark and shot, the
// EX spark and shot, the weak, strong and EX pillars, the super's blast.
struct ShotLungeObjects {
    int32_t first_kind;
    ObjectScript spark_ex;
    ShotObjectRow weak_shot;
    ShotObjectRow strong_shot;
    PillarObjectRow pillars[3];
    BlastObjectRow blast;
};

constexpr ShotLungeObjects ShotLungeObjectRows(const ShotLungeObjectNumbers& n) {
    using namespace shot_lunge_objects;
    constexpr uint8_t KEEP = 255;
    constexpr uint32_t GUARD_ANY = SHOT_LUNGE_ANY_GUARD;
    ShotLungeObjects objects = {
        .first_kind = n.first_kind,
        .spark_ex = Script(NO_LOOP, 0, {{1, 386, 352}, {1, 387, 353}, {1, 388, 354}, {1, 389, 355}, {1, 390, 356},
                                        {1, 391, 357}, {3, 392, 358}}),
        // Hit-case rows: {cases, reaction type, stun, knock-back, launch, recovery}.
        // The strong shot is slower and weaker, but launches with a long stun.
        .weak_shot = {&SHOT_WEAK, 100, GUARD_ANY, 800, 22, KEEP, 4, {}},
        .strong_shot = {&SHOT_STRONG, 50, GUARD_ANY, 200, 23, n.strong_shot_combo_percent, 5,
                        {HIT_CASES_ALL_HEIGHTS, 19, 15, 2, 2, 4}},
        // Class 3 for the EX pillars too.
        .pillars = {{&PILLARS[0], n.pillar_damage[0], 4, 17, 2, n.pillar_combo_percent, n.spark_variant},
                    {&PILLARS[1], n.pillar_damage[1], 6, 18, 4, n.pillar_combo_percent, n.spark_variant},
                    {&PILLARS[2], n.pillar_damage[2], 6, 18, 6, n.pillar_combo_percent, n.spark_variant}},
        .blast = {&BLAST, n.blast_damage, n.blast_finisher_damage, n.spark_variant},
    };
    for (int i = 0; i < 6; ++i) objects.spark_ex.rows[i].frames = n.spark_ex_frames;
    return objects;
}

// Runs the object if it is one of the fighter's; a spawn that found the object
// table full is simply lost.
void RunShotLungeObject(Fighter* owner, GameObject* object, const ShotLungeObjects* objects);

// ---- the whole fighter ----

// Each part in the fighter's file of those moves.
struct ShotLungeMoves {
    const ShotLungeBasic* basic;
    const ShotLungeNormals* normals;
    const ShotLungeThrows* throws;
    const ShotLungeDMoves* d_moves;
    const ShotLungeTechniques* techniques;
    const ShotLungeSuperMoves* super_moves;
};

// Runs the state of the family's moves the state record holds (none: nothing
// to run); false when the state is none of them.
bool RunShotLungeState(Fighter* fighter, StateRecord* state, const ShotLungeMoves* moves);
