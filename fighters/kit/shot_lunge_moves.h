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
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 9; ++c) {
            row.sprites[r][c] = sprites[r][c];
            row.boxes[r][c] = boxes[r][c];
        }
    }
    return row;
}

// The forward dash: dust behind every 9 frames, walking out of it from its
// 11th frame, jumping, the dash attacks and the specials from the start.
constexpr DashRow ForwardDash(const StepTable& steps, int16_t speed) {
    return {
        .move = DashMove(steps, speed),
        .dust = {.kind = 1, .dx = -640},
        .dust_sound = 1,
        .dust_every = 9,
        .windows = KindBit(ACTION_KIND_JUMP) | KindRange(ACTION_KIND_DASH_A, ACTION_KIND_DASH_C) | WINDOWS_SPECIALS,
        .late_windows = KindBit(ACTION_KIND_MOVE),
        .late_from = 10,
    };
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
