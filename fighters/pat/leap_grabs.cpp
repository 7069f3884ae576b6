// pat's leap-grabs (112, 113, 114). The run (variant 0) goes on while the
// button stays held; the special or EX check marks its release in locals[0],
// and pat leaps (variant 1) with an air throw box. A catch runs pat's connect
// routine, which brings pat back here in variant 2: the carry, the slam and
// the hop back. The EX carry adds a second, higher jump with three spins and
// a second slam.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/sparks.h"
#include "engine/state_machine.h"
#include "engine/transitions.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/pat/pat.h"
#include "fighters/pat/pat_states.h"
#include "shell/random.h"
#include "states/common.h"

namespace {

// Layer of the weak and strong tables and of the EX ones; CarryStep holds no layer, so RunCarry
// picks between these two by the row's ex flag.
constexpr uint8_t LAYER_SPECIAL = 6;
constexpr uint8_t LAYER_EX = 7;
constexpr uint32_t SLAM_HIT = ATTACK_IGNORE_INVULN | ATTACK_AUTO_HIT;        // 0x1100
// The EX first slam uses this: the same auto-hit as SLAM_HIT but with no reaction and no
// knock-out, so only the EX second slam, built on SLAM_HIT, can finish the opponent.
constexpr uint32_t HELD_HIT = SLAM_HIT | ATTACK_NO_REACTION | ATTACK_NO_KO;  // 0x3900
// RunRun only reads this and clears it in the same frame it switches to the leap, so one release
// starts exactly one leap.
constexpr int32_t RELEASED_LOCAL = 0;  // locals[0]: the check saw the button let go
// Set when the run wraps from its last run step back to its first. It is reset to 0 on the switch
// to the leap. While it is 0, the EX run's running steps are strike-invulnerable.
constexpr int32_t CYCLE_LOCAL = 0;     // step_locals[0]: 1 on the run's second cycle
// Variants of the state; RunLeapGrab sends every variant other than 0 and LEAP to the carry.
constexpr int32_t LEAP = 1;
constexpr int32_t CARRY = 2;

constexpr int32_t POSE_HELD_HIGH = 6;
constexpr int32_t POSE_HELD_LOW = 7;
constexpr int32_t POSE_TOSSED = 8;
constexpr int32_t POSE_TURNED = 9;
constexpr int32_t POSE_SLAMMED = 13;
constexpr uint8_t HELD = 1;
constexpr uint8_t NOT_HELD = 0;
constexpr int32_t CAMERA_ON_PAT = 3;

// Steps: {frames, sprite, box frame} as three columns.
// clang-format off
constexpr StepTable WEAK_LEAP = StepColumns(LAYER_SPECIAL, NO_LOOP,
    {2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3},
    {22, 234, 235, 234, 235, 234, 235, 28, 29, 30, 31, 30, 31, 22},
    {530, 519, 520, 519, 520, 519, 520, 531, 532, 533, 534, 533, 534, 535});
// Each leap table's final column is that row's landing_step: 13, 17 and 21 for the weak, strong
// and EX tables.
constexpr StepTable STRONG_LEAP = StepColumns(LAYER_SPECIAL, NO_LOOP,
    {2, 3, 3, 3, 3, 3, 3, 3, 2, 3, 3, 3, 3, 3, 3, 3, 2, 3},
    {22, 234, 235, 234, 235, 234, 235, 234, 235, 28, 29, 30, 31, 30, 31, 30, 31, 22},
    {553, 542, 543, 542, 543, 542, 543, 542, 543, 554, 555, 556, 557, 556, 557, 556, 557, 558});
constexpr StepTable EX_LEAP = StepColumns(LAYER_EX, NO_LOOP,
    {2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 1, 3, 3, 3, 3, 3, 3, 3, 3, 3, 1, 5},
    {22, 234, 235, 234, 235, 234, 235, 234, 235, 234, 235, 28, 29, 30, 31, 30, 31, 30, 31, 30, 31, 22},
    {576, 565, 566, 565, 566, 565, 566, 565, 566, 565, 566, 577, 578, 579, 580, 579, 580, 579, 580, 579, 580, 581});
// Step 0 stands, steps 1 to 6 are the run pictures and step 7 is the end. Unreleased, the weak run
// lasts 2 + 2×30 + 10 = 72 frames before the return to standing.
constexpr StepTable WEAK_RUN = StepColumns(LAYER_SPECIAL, NO_LOOP,
    {2, 5, 5, 5, 5, 5, 5, 10},
    {22, 228, 229, 230, 231, 232, 233, 22},
    {530, 513, 514, 515, 516, 517, 518, 530});
constexpr StepTable STRONG_RUN = StepColumns(LAYER_SPECIAL, NO_LOOP,
    {2, 5, 5, 5, 5, 5, 5, 10},
    {22, 228, 229, 230, 231, 232, 233, 22},
    {553, 536, 537, 538, 539, 540, 541, 553});
// The one-frame step 1 is where RunRun plays the EX flash; running is steps 2 to 7.
constexpr StepTable EX_RUN = StepColumns(LAYER_EX, NO_LOOP,
    {4, 1, 5, 5, 5, 5, 5, 5, 10},
    {22, 228, 228, 229, 230, 231, 232, 233, 22},
    {576, 559, 559, 560, 561, 562, 563, 564, 576});
// clang-format on

// One step of a carry: the picture, the stage margins and where the opponent is held.
struct CarryStep {
    uint16_t frames;
    int16_t sprite;
    int16_t box;
    uint16_t margin_front;  // NO_MARGIN: none declared
    uint16_t margin_back;
    int16_t dx;  // times facing
    int16_t dy;
    int32_t pose;
    // HELD: RunCarry places and shields the opponent on every frame of the step; NOT_HELD: it
    // leaves the opponent alone.
    uint8_t held;
};

// Carry steps: {frames, sprite, box frame, front margin, back margin, dx, dy, pose, held}.
// clang-format off
constexpr CarryStep WEAK_CARRY[] = {
    {5, 236, 521, 600, 150, 450, -1000, POSE_TOSSED, HELD},  // 0
    {5, 237, 521, 600, 150, 0, -1300, POSE_TURNED, HELD},  // 1
    {5, 238, 521, 600, 150, 0, -1300, POSE_TURNED, HELD},  // 2
    {5, 239, 521, 600, 150, 0, -1300, POSE_TURNED, HELD},  // 3
    {5, 240, 521, 1050, 150, 900, 0, POSE_HELD_LOW, HELD},  // 4
    {5, 241, 521, 1050, 150, 900, 0, POSE_HELD_LOW, HELD},  // 5
    {1, 242, 521, 1050, 150, 900, 0, POSE_HELD_LOW, HELD},  // 6
    {4, 243, 522, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 7
    {3, 26, 523, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 8
    {3, 26, 524, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 9
    {3, 26, 523, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 10
    {3, 26, 524, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 11
    {3, 26, 523, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 12
    {3, 26, 524, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 13
    {3, 26, 523, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 14
    {3, 28, 525, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 15
    {3, 29, 526, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 16
    {3, 30, 527, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 17
    {3, 31, 528, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 18
    {3, 30, 527, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 19
    {3, 31, 528, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 20
    {3, 30, 527, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 21
    {3, 31, 528, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 22
    {3, 30, 527, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 23
    {3, 31, 528, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 24
    {1, 30, 527, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 25
    {5, 22, 529, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 26
};
// Same held steps 0 to 6 as the weak carry; the airborne tail after the hop (step 7 on) is four
// steps longer.
constexpr CarryStep STRONG_CARRY[] = {
    {5, 236, 544, 600, 150, 450, -1000, POSE_TOSSED, HELD},  // 0
    {5, 237, 544, 600, 150, 0, -1300, POSE_TURNED, HELD},  // 1
    {5, 238, 544, 600, 150, 0, -1300, POSE_TURNED, HELD},  // 2
    {5, 239, 544, 600, 150, 0, -1300, POSE_TURNED, HELD},  // 3
    {5, 240, 544, 1050, 150, 900, 0, POSE_HELD_LOW, HELD},  // 4
    {5, 241, 544, 1050, 150, 900, 0, POSE_HELD_LOW, HELD},  // 5
    {1, 242, 544, 1050, 150, 900, 0, POSE_HELD_LOW, HELD},  // 6
    {5, 243, 545, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 7
    {3, 26, 546, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 8
    {3, 26, 547, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 9
    {3, 26, 546, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 10
    {3, 26, 547, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 11
    {3, 26, 546, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 12
    {3, 26, 547, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 13
    {3, 26, 546, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 14
    {3, 26, 547, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 15
    {3, 26, 546, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 16
    {3, 28, 548, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 17
    {3, 29, 549, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 18
    {3, 30, 550, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 19
    {3, 31, 551, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 20
    {3, 30, 550, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 21
    {3, 31, 551, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 22
    {3, 30, 550, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 23
    {3, 31, 551, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 24
    {3, 30, 550, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 25
    {3, 31, 551, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 26
    {3, 30, 550, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 27
    {3, 31, 551, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 28
    {3, 30, 550, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 29
    {5, 22, 552, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 30
};
// Steps 7 to 15 keep the opponent tossed beside pat during the second jump. Steps 17, 21 and 25
// each start a four-picture spin cycle. Step 29 is the second slam and step 30 the hop back.
constexpr CarryStep EX_CARRY[] = {
    {5, 236, 567, 600, 150, 450, -1000, POSE_TOSSED, HELD},  // 0
    {5, 237, 567, 600, 150, 0, -1300, POSE_TURNED, HELD},  // 1
    {5, 238, 567, 600, 150, 0, -1300, POSE_TURNED, HELD},  // 2
    {5, 239, 567, 600, 150, 0, -1300, POSE_TURNED, HELD},  // 3
    {5, 240, 567, 1050, 150, 900, 0, POSE_HELD_LOW, HELD},  // 4
    {5, 241, 567, 1050, 150, 900, 0, POSE_HELD_LOW, HELD},  // 5
    {5, 242, 567, 1050, 150, 900, 0, POSE_HELD_LOW, HELD},  // 6
    {3, 244, 567, 600, 150, 450, 0, POSE_TOSSED, HELD},  // 7
    {3, 244, 567, 600, 150, 450, 0, POSE_TOSSED, HELD},  // 8
    {3, 244, 567, 600, 150, 450, 0, POSE_TOSSED, HELD},  // 9
    {3, 244, 567, 600, 150, 450, 0, POSE_TOSSED, HELD},  // 10
    {3, 244, 567, 600, 150, 450, 0, POSE_TOSSED, HELD},  // 11
    {3, 244, 567, 600, 150, 450, 0, POSE_TOSSED, HELD},  // 12
    {3, 244, 567, 600, 150, 450, 0, POSE_TOSSED, HELD},  // 13
    {3, 244, 567, 600, 150, 450, 0, POSE_TOSSED, HELD},  // 14
    {3, 244, 567, 600, 150, 450, 0, POSE_TOSSED, HELD},  // 15
    {3, 239, 567, 600, 150, 450, -1000, POSE_TOSSED, HELD},  // 16
    {3, 240, 567, 1050, 150, 900, 0, POSE_HELD_LOW, HELD},  // 17
    {3, 245, 567, 150, 150, 0, 300, POSE_HELD_HIGH, HELD},  // 18
    {3, 246, 567, 150, 850, -700, 0, POSE_TOSSED, HELD},  // 19
    {3, 247, 567, 150, 150, 0, -1300, POSE_SLAMMED, HELD},  // 20
    {3, 240, 567, 1050, 150, 900, 0, POSE_HELD_LOW, HELD},  // 21
    {3, 245, 567, 150, 150, 0, 300, POSE_HELD_HIGH, HELD},  // 22
    {3, 246, 567, 150, 850, -700, 0, POSE_TOSSED, HELD},  // 23
    {3, 247, 567, 150, 150, 0, -1300, POSE_SLAMMED, HELD},  // 24
    {3, 240, 567, 1050, 150, 900, 0, POSE_HELD_LOW, HELD},  // 25
    {3, 245, 567, 150, 150, 0, 300, POSE_HELD_HIGH, HELD},  // 26
    {3, 246, 567, 150, 850, -700, 0, POSE_TOSSED, HELD},  // 27
    {3, 247, 567, 150, 150, 0, -1300, POSE_SLAMMED, HELD},  // 28
    {1, 248, 567, 1050, 150, 900, 0, POSE_HELD_LOW, HELD},  // 29
    {5, 242, 568, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 30
    {3, 26, 569, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 31
    {3, 26, 569, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 32
    {3, 27, 570, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 33
    {3, 27, 570, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 34
    {3, 27, 570, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 35
    {3, 27, 570, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 36
    {3, 27, 570, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 37
    {3, 27, 570, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 38
    {3, 27, 570, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 39
    {3, 28, 571, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 40
    {3, 29, 572, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 41
    {3, 30, 573, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 42
    {3, 31, 574, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 43
    {3, 30, 573, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 44
    {3, 31, 574, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 45
    {3, 30, 573, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 46
    {3, 31, 574, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 47
    {3, 30, 573, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 48
    {3, 31, 574, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 49
    {3, 30, 573, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 50
    {3, 31, 574, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 51
    {3, 30, 573, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 52
    {5, 22, 575, NO_MARGIN, 0, 0, 0, 0, NOT_HELD},  // 53
};
// clang-format on

struct LeapGrabRow {
    // RunRun indexes this table directly; its final row is the end step whose last frame returns
    // pat to standing.
    StepTable run;
    // The run steps bound the part that slides forward, loops once and declares the release
    // window.
    uint8_t first_run_step;
    uint8_t last_run_step;
    // Dust is kicked up behind pat on frame 0 of these steps, on both passes of the run.
    uint8_t dust_steps[2];
    // Its kind bit is the only window declared during the running steps.
    int32_t release_kind;
    // Steps below this pass 1 as SetDefenceState's fourth flag: the whole run except the end step
    // (7 of 8, 8 of 9).
    uint8_t run_counter_until;
    // Defined on the run's first frame and left in place through the leap and the carry. The EX
    // carry swaps it for EX_SECOND_SLAM at HOP_STEP; the hop step clears it.
    AttackRow attack;  // the first slam's
    uint8_t ex;
    StepTable leap;
    // Vertical speed set on frame 0 of leap step 1, with 39 times facing forward and gravity.
    int16_t leap_vy;
    // The throw box is declared on every frame of leap steps throw_first to throw_last inclusive.
    uint8_t throw_first;
    uint8_t throw_last;
    uint8_t throw_priority;
    // Added to pat's y for the throw box, so a negative value raises it above pat: by 1000 for the
    // weak leap, by 2000 for the others.
    int16_t throw_dy;
    // Passed to SetThrow; the values 45 to 47 match the numbers of pat's leap-grab connect
    // routines.
    int32_t reaction;
    // The leap counts as grounded on this step and on step 0: motion stops, posture is standing
    // and dust rises on its frame 0.
    uint8_t landing_step;
    uint8_t leap_counter_until;
    // Armour applies on leap steps below this, and only while the stock power is active.
    uint8_t leap_armour_until;
    // Power-cancel windows open on frame 0 of this step; only the strong leap uses one, at step 9,
    // its first step after the leap pictures.
    uint8_t leap_half_cancel_step;  // NO_STEP: none
    // carry_count must equal the array's length. RunCarry clamps steps to count − 1 and treats
    // that step as the landing.
    const CarryStep* carry;
    int32_t carry_count;
    // Vertical speed of the hop back on the hop step, with −60 times facing, so pat moves away.
    int16_t hop_vy;
};

// Hit-case rows: {cases, reaction type, stun, knock-back, launch, recovery}.
// clang-format off
constexpr LeapGrabRow LEAP_GRAB_WEAK = {
    .run = WEAK_RUN, .first_run_step = 1, .last_run_step = 6, .dust_steps = {1, 4},
    .release_kind = ACTION_KIND_SPECIAL, .run_counter_until = 7,
    .attack = {.flags = SLAM_HIT, .attack_class = ATTACK_CLASS_SPECIAL, .damage = 1500, .strength = 6, .spark = 1,
               .power = 64, .cases = {{HIT_CASES_ALL_HEIGHTS, 22, 6, 4, -12, 3}}},
    .ex = 0, .leap = WEAK_LEAP, .leap_vy = -108, .throw_first = 2, .throw_last = 8, .throw_priority = 3,
    .throw_dy = -1000, .reaction = 45, .landing_step = 13, .leap_counter_until = 7, .leap_armour_until = 8,
    .leap_half_cancel_step = NO_STEP, .carry = WEAK_CARRY, .carry_count = 27, .hop_vy = -113,
};
// Against the weak row: more damage (2300) and knock-back (5), a higher leap, a throw box 2000 up,
// and a longer leap with a half cancel.
constexpr LeapGrabRow LEAP_GRAB_STRONG = {
    .run = STRONG_RUN, .first_run_step = 1, .last_run_step = 6, .dust_steps = {1, 4},
    .release_kind = ACTION_KIND_SPECIAL, .run_counter_until = 7,
    .attack = {.flags = SLAM_HIT, .attack_class = ATTACK_CLASS_SPECIAL, .damage = 2300, .strength = 6, .spark = 1,
               .power = 64, .cases = {{HIT_CASES_ALL_HEIGHTS, 22, 6, 5, -12, 3}}},
    .ex = 0, .leap = STRONG_LEAP, .leap_vy = -138, .throw_first = 2, .throw_last = 8, .throw_priority = 3,
    .throw_dy = -2000, .reaction = 46, .landing_step = 17, .leap_counter_until = 9, .leap_armour_until = 9,
    .leap_half_cancel_step = 9, .carry = STRONG_CARRY, .carry_count = 31, .hop_vy = -143,
};
// The first slam's attack leaves power and hit cases at their zero defaults and carries no
// reaction or knock-out. The run starts on step 2 because of the one-frame flash step.
constexpr LeapGrabRow LEAP_GRAB_EX = {
    .run = EX_RUN, .first_run_step = 2, .last_run_step = 7, .dust_steps = {2, 5},
    .release_kind = ACTION_KIND_EX_SPECIAL, .run_counter_until = 8,
    .attack = {.flags = HELD_HIT, .attack_class = ATTACK_CLASS_EX, .damage = 1000, .strength = 6, .spark = 1},
    .ex = 1, .leap = EX_LEAP, .leap_vy = -168, .throw_first = 2, .throw_last = 10, .throw_priority = 4,
    .throw_dy = -2000, .reaction = 47, .landing_step = 21, .leap_counter_until = 11, .leap_armour_until = 11,
    .leap_half_cancel_step = NO_STEP, .carry = EX_CARRY, .carry_count = 54, .hop_vy = -143,
};
// Defined on frame 0 of carry step 7 as the second jump begins; it is active only on step 29.
constexpr AttackRow EX_SECOND_SLAM = {.flags = SLAM_HIT, .attack_class = ATTACK_CLASS_EX, .damage = 3000,
                                      .strength = 6, .spark = 1, .cases = {{HIT_CASES_ALL_HEIGHTS, 22, 6, 6, -12, 3}}};
// clang-format on

// 114's steps 0 and 1: strike- and ground-throw-invulnerable; the flash without the freeze.
constexpr int32_t EX_OPENING_STEPS = 2;
// Its cost field is 1000. Played on frame 0 of EX run step 1; freeze 0 keeps both fighters moving.
constexpr FlashCue EX_RUN_FLASH = {
    .cost = 1000, .screen_effect = 0, .freeze = 0, .effect = 219, .dx = 0, .dy = -960, .sound = 61, .popup = 6};
// Forward speed times facing and the keep value, both set anew on every frame of the running steps
// as a slide.
constexpr int16_t RUN_VX = 110;
constexpr int16_t RUN_KEEP = 80;

// dx is scaled by facing, so a negative value lands behind pat; the effect sits at pat's floor
// height. The run uses kind 1 at −640, the landings kind 3 at 0.
void Dust(Fighter* f, int32_t kind, int16_t dx, int32_t sound) {
    SpawnEffect(kind, f->facing, (int16_t)(f->pos_x + f->facing * dx), f->pos_y);
    PlayEffectSound(sound);
}

// The steps run in order: first-frame setup, cues, motion, the exit check, then picture and
// defence, windows, the advance and finally the release check. Because the release check comes
// last, it overrides the advance just made.
void RunRun(Fighter* f, StateRecord* s, const LeapGrabRow* g) {
    const int32_t step = s->step;
    const int32_t frame = s->step_frame;
    const bool running = step >= g->first_run_step && step <= g->last_run_step;
    // Runs once per attempt: it uses a stock, starts the EX after-image and voice, announces the
    // reversal and defines the first slam for the whole move.
    if (step == 0 && frame == 0) {
        pat_UseStock(f);
        if (g->ex) {
            SetAfterImage(f, 5, 255);
            RequestVoice(f, 4, 17 + GameRandom() % 3, 100);
        }
        AnnounceReversal(f);
        DefineAttack(f, &g->attack);
    }
    if (g->ex && step == 1 && frame == 0) Flash(f, &EX_RUN_FLASH);
    if (frame == 0 && (step == g->dust_steps[0] || step == g->dust_steps[1])) Dust(f, 1, -640, 1);

    // Standing steps before the run hold pat still; each running frame renews the slide.
    if (step < g->first_run_step) StopMotion(f);
    else if (running) SetMotion(f, (int16_t)(f->facing * RUN_VX), 0, RUN_KEEP, 0, MOTION_SLIDE);
    const int32_t last = g->run.count - 1;
    // True on the last frame of the final row, e.g. weak step 7 with frame 9 of 10.
    const bool exit = step == last && frame + 1 == g->run.rows[last].frames;
    // Clamps the row so the picture never reads past the table.
    const StepRow* row = &g->run.rows[step < g->run.count ? step : last];
    SetPosture(f, 0, 0, 1);
    SetSprite(f, row->sprite, g->run.layer, row->box);
    SetAttackActive(f, 0);
    const bool first_cycle = s->step_locals[CYCLE_LOCAL] == 0;
    // EX only: steps 0 and 1 always, and running steps on the first pass only. The second pass of
    // the EX run can therefore be struck.
    const uint16_t strike = g->ex && (step < EX_OPENING_STEPS || (running && first_cycle)) ? 1 : 0;
    const uint16_t ground = g->ex && step < EX_OPENING_STEPS ? 1 : 0;
    // Armour comes from pat_Armour whether or not the stock power is active.
    SetDefenceState(f, strike, ground, 1, step < g->run_counter_until ? 1 : 0, pat_Armour(pat_IsStockPowered(f)));
    // Returns before the advance and the release check, so a release seen on the end step's last
    // frame no longer starts a leap.
    if (exit) {
        SetAfterImage(f, 0, 255);
        DeclareWindows(f, WINDOWS_STANDARD);
        RequestStateA(STATE_STAND, f);
        return;
    }
    DeclareWindows(f, running ? KindBit(g->release_kind) : WINDOWS_NONE);

    // The advance; the run plays twice at most.
    s->step_frame = frame + 1;
    // On the first pass the last run step wraps back to the first run step and marks the cycle. On
    // the second pass the run goes on to the end step. For example, weak step 6 → step 1, then
    // step 6 → step 7.
    if (s->step_frame >= row->frames) {
        s->step_frame = 0;
        s->step = step + 1;
        if (step == g->last_run_step && first_cycle) {
            s->step = g->first_run_step;
            s->step_locals[CYCLE_LOCAL] = 1;
        }
    }
    // On release the step, frame and cycle are reset, so RunLeap begins at step 0 frame 0 on the
    // next frame.
    if (s->locals[RELEASED_LOCAL] == 1) {
        s->step = 0;
        s->step_frame = 0;
        s->step_locals[CYCLE_LOCAL] = 0;
        s->variant = LEAP;
        s->locals[RELEASED_LOCAL] = 0;
    }
}

// Shared leap move: the state's own windows, plus a take-off sound and an effect 140 behind pat on
// step 1.
constexpr MoveRow LeapMove(const StepTable& steps) {
    MoveRow row = SpecialMove(steps);
    row.windows = WINDOWS_OWN;
    row.sounds[0] = {.sound = 3, .step = 1};
    row.effects[0] = {.kind = 2, .dx = -140, .step = 1};
    return row;
}
constexpr MoveRow WEAK_LEAP_MOVE = LeapMove(WEAK_LEAP);
constexpr MoveRow STRONG_LEAP_MOVE = LeapMove(STRONG_LEAP);
constexpr MoveRow EX_LEAP_MOVE = LeapMove(EX_LEAP);

// Picks by the ex flag, then by the row's address. Any other non-EX row gets the strong move, so a
// new row needs its own branch here.
const MoveRow* LeapMoveOf(const LeapGrabRow* g) {
    if (g->ex) return &EX_LEAP_MOVE;
    return g == &LEAP_GRAB_WEAK ? &WEAK_LEAP_MOVE : &STRONG_LEAP_MOVE;
}

void RunLeap(Fighter* f, StateRecord* s, const LeapGrabRow* g) {
    const MoveFrame k = RunMove(f, s, LeapMoveOf(g));
    // Take-off on step 1 frame 0; step 0 is the grounded crouch before it.
    if (At(k, 1, 0)) SetMotion(f, (int16_t)(f->facing * 39), g->leap_vy, 0, 6, MOTION_GRAVITY);
    if (At(k, g->landing_step, 0)) Dust(f, 3, 0, 4);
    const bool grounded = k.step == 0 || k.step == g->landing_step;
    if (grounded) StopMotion(f);
    // Centred on pat's x, raised by throw_dy, with reach 1100; it is declared on every frame of
    // the window.
    if (k.step >= g->throw_first && k.step <= g->throw_last) {
        SetThrow(f, g->throw_priority, f->pos_x, (int16_t)(f->pos_y + g->throw_dy), 1100, 20, g->reaction);
    }
    SetPosture(f, grounded ? 0 : 1, 0, 1);
    SetAttackActive(f, 0);
    const bool armoured = pat_IsStockPowered(f) && k.step < g->leap_armour_until;
    // Airborne steps set the second flag, grounded steps the third. The fourth holds until
    // leap_counter_until; armour needs both the stock power and a step before leap_armour_until.
    SetDefenceState(f, 0, grounded ? 0 : 1, grounded ? 1 : 0, k.step < g->leap_counter_until ? 1 : 0,
                    pat_Armour(armoured));
    // The last frame skips the WINDOWS_NONE declaration.
    if (k.last) {
        SetAfterImage(f, 0, 255);
        return;
    }
    DeclareWindows(f, WINDOWS_NONE);
    if (At(k, g->leap_half_cancel_step, 0)) OpenPowerCancelWindows(f, 0, 3);
}

// ---- the carry ----

constexpr int32_t LANDING_HELD_STEP = 5;  // held until pat lands
// Weak and strong carry step 6 (one frame) and EX step 6 (five frames): the slam whose attack was
// defined at the run's start.
constexpr int32_t FIRST_SLAM_STEP = 6;
// For weak and strong this is the hop back; in the EX carry it starts the second, higher jump.
constexpr int32_t HOP_STEP = 7;
constexpr int32_t EX_SECOND_SLAM_STEP = 29;
constexpr int32_t EX_HOP_STEP = 30;
// The first step of each of the EX carry's three spin cycles; each plays a sound.
constexpr int32_t EX_SPIN_SOUND_STEPS[] = {17, 21, 25};

// The spark strength is that of the attack defined at the time: the first slam at step 6,
// EX_SECOND_SLAM at step 29.
void Slam(Fighter* f) {
    SetScreenShakeY(10);
    SpawnHitSpark(f->attack.strength, 18, 1, f->facing, (int16_t)(f->pos_x + f->facing * 900), f->pos_y);
}

// Renewed on every frame of the steps that use it.
void HoverOn(Fighter* f) { SetMotion(f, 0, -1, 0, 1, MOTION_GRAVITY); }

void RunCarry(Fighter* f, StateRecord* s, const LeapGrabRow* g) {
    // Checked before the step is read, so the frame on which pat lands already plays step 6, the
    // slam.
    if (s->step == LANDING_HELD_STEP && f->motion.mode == MOTION_CLEARED) {
        s->step = LANDING_HELD_STEP + 1;
        s->step_frame = 0;
    }
    const int32_t last = g->carry_count - 1;
    const int32_t step = s->step < g->carry_count ? s->step : last;
    const int32_t frame = s->step_frame;
    const CarryStep* c = &g->carry[step];
    const int32_t hop_step = g->ex ? EX_HOP_STEP : HOP_STEP;

    if (frame == 0) {
        // Frame 0 of step 1 sets the small jump that lifts pat while the opponent is held above.
        if (step == 1) {
            PlayEffectSound(18);
            SetMotion(f, (int16_t)(f->facing * 20), -84, 0, 6, MOTION_GRAVITY);
        }
        if (step == FIRST_SLAM_STEP) Slam(f);
        // The EX second slam's attack is defined here, 22 steps before it becomes active, along
        // with the higher jump.
        if (g->ex && step == HOP_STEP) {
            DefineAttack(f, &EX_SECOND_SLAM);
            SetMotion(f, (int16_t)(f->facing * 10), -198, 0, 6, MOTION_GRAVITY);
        }
        for (int32_t sound_step : EX_SPIN_SOUND_STEPS) {
            if (g->ex && step == sound_step) PlayEffectSound(18);
        }
        if (g->ex && step == EX_SECOND_SLAM_STEP) {
            Slam(f);
            PlayEffectSound(12);
        }
        // Clearing the attack on the hop keeps the slam from hitting during the hop back.
        if (step == hop_step) {
            ClearAttack(f);
            SetMotion(f, (int16_t)(f->facing * -60), g->hop_vy, 0, 4, MOTION_GRAVITY);
        }
        if (step == last) Dust(f, 3, 0, 4);
    }
    // Hover on the catch step and on each slam step.
    if (step == 0 || step == FIRST_SLAM_STEP || (g->ex && step == EX_SECOND_SLAM_STEP)) HoverOn(f);
    if (step == last) StopMotion(f);

    // The camera follows pat until the hop; after that it is no longer set.
    if (step < hop_step) SetCameraMode(f, CAMERA_ON_PAT);
    if (c->margin_front != NO_MARGIN) SetBoundMargins(f, c->margin_front, c->margin_back);
    // Pat counts as airborne on every step but the landing.
    SetPosture(f, step < last ? 1 : 0, 0, 0);
    SetSprite(f, c->sprite, g->ex ? LAYER_EX : LAYER_SPECIAL, c->box);
    const bool slam = step == FIRST_SLAM_STEP || (g->ex && step == EX_SECOND_SLAM_STEP);
    SetAttackActive(f, slam ? 1 : 0);
    // The strike flag holds until the hop and the ground flag until the landing. The third flag
    // holds before the hop and again on the landing.
    SetDefenceState(f, step < hop_step ? 1 : 0, step < last ? 1 : 0, step < hop_step || step == last ? 1 : 0, 0,
                    pat_Armour(pat_IsStockPowered(f)));
    // Placed and shielded again on every HELD frame; NOT_HELD steps let the opponent go.
    if (c->held == HELD) {
        PlaceHeldOpponent(f, c->dx, c->dy, c->pose, 1);
        ShieldHeldOpponent(f, WINDOWS_SHUT);
    }

    // Ends on the landing step's last frame, returning before the advance.
    if (step == last && frame + 1 >= c->frames) {
        SetAfterImage(f, 0, 255);
        DeclareWindows(f, WINDOWS_STANDARD);
        RequestStateA(STATE_STAND, f);
        return;
    }
    DeclareWindows(f, WINDOWS_NONE);
    s->step_frame = frame + 1;
    if (s->step_frame >= c->frames) {
        s->step_frame = 0;
        // The hang before the landing starts again until pat is down.
        if (step != LANDING_HELD_STEP) s->step = step + 1;
    }
}

// Variant 0 is the run. The release makes it LEAP, and anything else, set by the connect routine,
// is the carry.
void RunLeapGrab(Fighter* f, StateRecord* s, const LeapGrabRow* g) {
    switch (s->variant) {
    case 0: RunRun(f, s, g); break;
    case LEAP: RunLeap(f, s, g); break;
    default: RunCarry(f, s, g); break;
    }
}

}  // namespace

// Entry points for states 112 to 114, each bound to its row.
void pat_RunLeapGrabWeak(Fighter* f, StateRecord* s) { RunLeapGrab(f, s, &LEAP_GRAB_WEAK); }
void pat_RunLeapGrabStrong(Fighter* f, StateRecord* s) { RunLeapGrab(f, s, &LEAP_GRAB_STRONG); }
void pat_RunLeapGrabEx(Fighter* f, StateRecord* s) { RunLeapGrab(f, s, &LEAP_GRAB_EX); }
