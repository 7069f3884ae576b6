// ray's ground rushes: the slides of the first form (106, 107, 108), which
// brake by friction and strike once, twice or five times, and the dash
// strikes of the second form (115, 116, 117), which pass through the
// opponent, turn and strike from behind.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/state_machine.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/ray/ray.h"
#include "fighters/ray/ray_techniques.h"
#include "shell/draw.h"

namespace {

constexpr uint8_t LAYER_SPECIAL = 6;
constexpr uint8_t LAYER_EX = 7;
// Both guard flags combined; every strike defined in this file uses this as its flags.
constexpr uint32_t MID = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;  // 3
// The kind range from EX special to power cancel, set as the on-hit kinds of every strike here.
constexpr uint32_t SPECIAL_ON_HIT = KindRange(ACTION_KIND_EX_SPECIAL, ACTION_KIND_POWER_CANCEL);

// A push forward on frame 0 of a step, braking by `friction`, with its sound.
struct StepSlide {
    uint8_t step;
    int16_t vx;
    int16_t friction;
    // A negative sound marks an empty slot (see NO_SLIDE), which RushRow skips.
    int16_t sound;
};
// Each rush has at most three pushes; push i always goes into motion slot i and sound slot i.
constexpr int MAX_SLIDES = 3;

// A slide's special row: the steps, the voice, and each push as a motion of
// the row with its sound a cue of the move.
constexpr SpecialRow RushRow(const StepTable& steps, VoiceCue voice, const StepSlide (&slides)[MAX_SLIDES]) {
    SpecialRow row = {.move = SpecialMove(steps)};
    row.move.voice = voice;
    // Slot index i is kept even when a slide is skipped, so an empty slot leaves its motion and
    // sound at their defaults.
    for (int i = 0; i < MAX_SLIDES; ++i) {
        const StepSlide& slide = slides[i];
        if (slide.sound < 0) continue;
        // For example, the weak slide's {2, 200, 80, 15} starts a slide of speed 200 with friction
        // 80 on frame 0 of step 2, and plays sound 15 at step 2.
        row.motions[i] = StartAt(slide.step, slide.vx, 0, slide.friction, 0, MOTION_SLIDE);
        row.move.sounds[i] = {.sound = slide.sound, .step = slide.step};
    }
    return row;
}
constexpr StepSlide NO_SLIDE = {0, 0, 0, -1};

// Every strike built here shares the MID flags, spark 12 and SPECIAL_ON_HIT; the second and third
// hit cases default to empty rows.
constexpr AttackRow Strike(int32_t attack_class, uint16_t damage, uint8_t strength, HitCaseRow a, HitCaseRow b = {},
                           HitCaseRow c = {}) {
    AttackRow row = {.flags = MID,
                     .attack_class = attack_class,
                     .damage = damage,
                     .strength = strength,
                     .spark = 12,
                     .on_hit = SPECIAL_ON_HIT};
    row.cases[0] = a;
    row.cases[1] = b;
    row.cases[2] = c;
    return row;
}
// One hit case covering every height, with the given type, stun, knockback, launch and recovery.
constexpr HitCaseRow ALL(int32_t type, uint8_t stun, int8_t kb, int8_t launch, int32_t recovery) {
    return {HIT_CASES_ALL_HEIGHTS, type, stun, kb, launch, recovery};
}

// clang-format off
constexpr uint16_t SLIDE_WEAK_FRAMES[] = {1, 5, 5, 5, 5, 6, 4};
// Each sprite array pairs index by index with the frames array before it, so each pair must keep
// the same length: 7, 11 and 17 entries.
constexpr int16_t SLIDE_WEAK_SPRITES[] = {271, 273, 264, 265, 266, 272, 271};
constexpr uint16_t SLIDE_STRONG_FRAMES[] = {3, 3, 8, 5, 5, 5, 5, 5, 5, 10, 10};
constexpr int16_t SLIDE_STRONG_SPRITES[] = {271, 273, 274, 267, 268, 269, 270, 268, 269, 272, 271};
constexpr uint16_t SLIDE_EX_FRAMES[] = {1, 2, 2, 1, 1, 1, 1, 5, 5, 5, 5, 5, 5, 5, 5, 8, 16};
constexpr int16_t SLIDE_EX_SPRITES[] = {271, 272, 273, 274, 275, 274, 276, 277, 278, 279, 277, 278, 279, 277, 278, 272, 271};

// Standing or crouching opponents get type 12; airborne ones get type 11 with a higher knockback
// and launch (4, 4) and a shorter recovery (2).
constexpr AttackRow SlideWeakStrike() {
    AttackRow row = Strike(ATTACK_CLASS_SPECIAL, 1120, 5, {HIT_CASE_STAND | HIT_CASE_CROUCH, 12, 5, 3, 3, 4},
                           {HIT_CASE_AIR, 11, 5, 4, 4, 2});
    row.power = 64;
    return row;
}
constexpr AttackRow SlideStrongFirst() {
    AttackRow row = Strike(ATTACK_CLASS_SPECIAL, 820, 6, {});
    row.power = 64;
    return row;
}
// A repeat case takes over for repeated hits, up to a repeat limit of 3, with a combo percent of
// 50.
constexpr AttackRow SlideStrongSecond() {
    AttackRow row = Strike(ATTACK_CLASS_SPECIAL, 840, 6, ALL(16, 12, 8, 4, 2), {HIT_CASE_REPEAT, 11, 6, 4, 4, 2});
    row.repeat_limit = 3;
    row.combo_percent = 50;
    return row;
}
// The EX slide's strikes differ only in damage, which SlideEx passes in.
constexpr AttackRow ExSlideStrike(uint16_t damage) { return Strike(ATTACK_CLASS_EX, damage, 6, ALL(11, 6, 4, 2, 2)); }

// One push on step 2, attack active on steps 3 to 4, counter mask on steps 0 to 4, and clear_step
// 5.
constexpr SpecialRow SlideWeak() {
    SpecialRow row = RushRow(StepsFromBox(LAYER_SPECIAL, NO_LOOP, SLIDE_WEAK_FRAMES, SLIDE_WEAK_SPRITES, 548),
                             {.voice = 44, .choices = 3, .chance = 100, .priority = 3},
                             {{2, 200, 80, 15}, NO_SLIDE, NO_SLIDE});
    row.masks = {.air_throw = EVERY_STEP, .counter = StepRange(0, 4)};
    row.active = StepRange(3, 4);
    row.attacks[0] = {.step = 0, .attack = SlideWeakStrike()};
    row.clear_step = 5;
    return row;
}
// Two pushes, on steps 3 and 6, each with sound 14; the second attack is keyed to step 6, where
// the second push begins.
constexpr SpecialRow SlideStrong() {
    SpecialRow row = RushRow(StepsFromBox(LAYER_SPECIAL, NO_LOOP, SLIDE_STRONG_FRAMES, SLIDE_STRONG_SPRITES, 555),
                             {.voice = 47, .choices = 2, .chance = 100, .priority = 3},
                             {{3, 200, 80, 14}, {6, 200, 80, 14}, NO_SLIDE});
    row.masks = {.air_throw = EVERY_STEP, .counter = StepRange(0, 8)};
    row.active = StepRange(4, 8);
    row.attacks[0] = {.step = 0, .attack = SlideStrongFirst()};
    row.attacks[1] = {.step = 6, .attack = SlideStrongSecond()};
    row.clear_step = 9;
    return row;
}
constexpr FlashCue SLIDE_EX_FLASH = {2000, 4, 60, 220, 640, -960, 61, 6};
// Three pushes on steps 6, 9 and 12; the last one is faster (300 instead of 200). It has an
// after-image and a flash on step 3, and is strike and ground-throw invulnerable on steps 0 to 8.
constexpr SpecialRow SlideEx() {
    SpecialRow row = RushRow(StepsFromBox(LAYER_EX, NO_LOOP, SLIDE_EX_FRAMES, SLIDE_EX_SPRITES, 566),
                             {.voice = 49, .choices = 2, .chance = 100, .priority = 4},
                             {{6, 200, 80, 14}, {9, 200, 80, 14}, {12, 300, 80, 15}});
    row.open.after_image = 6;
    row.masks = {.strike = StepRange(0, 8), .ground_throw = StepRange(0, 8), .air_throw = EVERY_STEP,
                 .counter = StepRange(0, 13)};
    row.active = StepRange(7, 14);
    // Four strikes alternating 1000 and 1500 damage; with the fifth strike at step 13, the five
    // total 6500.
    constexpr uint8_t STRIKE_STEPS[4] = {0, 9, 10, 12};
    constexpr uint16_t STRIKE_DAMAGE[4] = {1000, 1500, 1000, 1500};
    for (int i = 0; i < 4; ++i) row.attacks[i] = {.step = STRIKE_STEPS[i], .attack = ExSlideStrike(STRIKE_DAMAGE[i])};
    // The fifth strike at step 13 uses higher knockback and launch (10, 5) and recovery 4.
    row.attacks[4] = {.step = 13, .attack = Strike(ATTACK_CLASS_EX, 1500, 6, ALL(15, 6, 10, 5, 4))};
    row.clear_step = 15;
    row.flash = SLIDE_EX_FLASH;
    row.flash_step = 3;
    return row;
}
// clang-format on
constexpr SpecialRow SLIDE_WEAK = SlideWeak();
constexpr SpecialRow SLIDE_STRONG = SlideStrong();
constexpr SpecialRow SLIDE_EX = SlideEx();

// All three slides run through here; the row alone selects weak, strong or EX.
void RunRush(Fighter* f, StateRecord* s, const SpecialRow* row) {
    RunSpecial(f, s, row);
    // Once the last slide has run out, ray stands still.
    if (f->motion.mode == MOTION_CLEARED) StopMotion(f);
}

// ---- dash strikes (second form) ----

// clang-format off
constexpr MoveRow DashStrike(const StepTable& steps, uint8_t stop_from) {
    MoveRow row = {.steps = steps};
    row.clear_attack = CLEAR_ATTACK_NEVER;
    row.motion[0] = StopOn(0, 0);
    row.motion[1] = MoveOn(1, 4, 150, 0, 80, 0, MOTION_SLIDE);  // the dash keeps its speed
    row.motion[2] = StartAt(6, 250, 0, 90, 0, MOTION_SLIDE);    // the glide decays
    // The stop holds from stop_from to the last step: 9 for the weak table and 7 for the strong
    // table.
    row.motion[3] = StopOn(stop_from, TO_LAST_STEP);
    row.voice = {.voice = 51, .choices = 2, .chance = 100, .priority = 3, .step = 7};
    row.sounds[0] = {.sound = 18, .step = 7};
    // No action windows during the dash; the state returns to standing when it ends.
    row.windows = WINDOWS_NONE;
    row.next = STATE_STAND;
    return row;
}
// The strong table's dash steps last 5 frames each instead of 3, and its step 9 lasts 28 frames
// instead of 18. Both tables have 11 steps.
constexpr MoveRow DASH_STRIKE_MOVES[2] = {
    DashStrike(Steps(LAYER_SPECIAL, NO_LOOP, {
        {5, 164, 654}, {3, 135, 655}, {3, 136, 656}, {3, 137, 655}, {3, 138, 656}, {3, 139, 657}, {3, 310, 658},
        {3, 311, 659}, {3, 312, 660}, {18, 313, 661}, {5, 314, 662},
    }), 9),
    DashStrike(Steps(LAYER_SPECIAL, NO_LOOP, {
        {5, 164, 663}, {5, 77, 664}, {5, 78, 665}, {5, 77, 664}, {5, 78, 665}, {5, 79, 666}, {3, 310, 667},
        {3, 311, 668}, {3, 312, 669}, {28, 313, 670}, {5, 314, 671},
    }), 7),
};
// clang-format on
// One strike as the glide ends, from behind once ray has turned.
constexpr SpecialRow DashStrikeRow(const MoveRow& move, int8_t launch, StepMask strike_invulnerable) {
    SpecialRow row = {.move = move};
    // Unpushable on steps 1 to 4, the dash steps.
    row.masks = {.unpushable = StepRange(1, 4),
                 .strike = strike_invulnerable,
                 .air_throw = EVERY_STEP,
                 .counter = StepRange(0, 8)};
    // Only step 8 is active, so the single strike lands at the end of the glide.
    row.active = StepBit(8);
    AttackRow strike = {.flags = MID,
                        .attack_class = ATTACK_CLASS_SPECIAL,
                        .damage = 1000,
                        .strength = 6,
                        .spark = 18,
                        .power = 64,
                        .on_hit = SPECIAL_ON_HIT};
    strike.cases[0] = ALL(16, 6, 8, launch, 3);
    row.attacks[0] = {.step = 0, .attack = strike};
    row.clear_step = 9;
    return row;
}
// The weak dash has no strike invulnerability (mask 0). The strong dash has it on steps 1 to 4 and
// a higher launch (3 instead of 2).
constexpr SpecialRow DASH_STRIKE_ROWS[2] = {DashStrikeRow(DASH_STRIKE_MOVES[0], 2, 0),
                                            DashStrikeRow(DASH_STRIKE_MOVES[1], 3, StepRange(1, 4))};
// RunDashStrike requests the turn on frame 2 of this step.
constexpr int32_t DASH_STRIKE_TURN_STEP = 5;
constexpr int32_t TURN_FRAME = 2;

// 117: the dash (steps 1, 2) repeats until ray is past the opponent.
constexpr uint16_t DASH_EX_FRAMES[] = {5, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 10, 5};
// 19 entries, matching DASH_EX_FRAMES index by index.
constexpr int16_t DASH_EX_SPRITES[] = {164, 77,  78,  79,  310, 311, 312, 313, 314, 321,
                                       322, 323, 315, 324, 325, 326, 327, 37,  36};
// Compared with DashStrike, the dash here is only steps 1 to 2, the glide starts at step 4, and
// the stop holds from step 7. The voice and sound both come at step 5.
constexpr MoveRow DashStrikeEx() {
    MoveRow row = {.steps = StepsFromBox(LAYER_EX, NO_LOOP, DASH_EX_FRAMES, DASH_EX_SPRITES, 672)};
    row.clear_attack = CLEAR_ATTACK_NEVER;
    row.motion[0] = StopOn(0, 0);
    row.motion[1] = MoveOn(1, 2, 150, 0, 80, 0, MOTION_SLIDE);
    row.motion[2] = StartAt(4, 250, 0, 90, 0, MOTION_SLIDE);
    row.motion[3] = StopOn(7, TO_LAST_STEP);
    row.voice = {.voice = 51, .choices = 2, .chance = 100, .priority = 4, .step = 5};
    row.sounds[0] = {.sound = 18, .step = 5};
    row.windows = WINDOWS_NONE;
    row.next = STATE_STAND;
    return row;
}
// A light first hit (400 damage) whose repeat case allows up to 3 repeats.
constexpr AttackRow DASH_EX_FIRST = {.flags = MID,
                                     .attack_class = ATTACK_CLASS_EX,
                                     .damage = 400,
                                     .strength = 6,
                                     .spark = 18,
                                     .cases = {ALL(20, 12, 4, 4, 2), {HIT_CASE_REPEAT, 11, 6, 4, 4, 2}},
                                     .repeat_limit = 3,
                                     .on_hit = SPECIAL_ON_HIT};
// Negative knockback (-2) with launch 6; allows up to 4 repeats and has a combo percent of 50.
constexpr AttackRow DASH_EX_SECOND = {.flags = MID,
                                      .attack_class = ATTACK_CLASS_EX,
                                      .damage = 1000,
                                      .strength = 6,
                                      .spark = 18,
                                      .cases = {ALL(11, 6, -2, 6, 3), {HIT_CASE_REPEAT, 11, 6, 4, 4, 2}},
                                      .repeat_limit = 4,
                                      .combo_percent = 50,
                                      .on_hit = SPECIAL_ON_HIT};
constexpr int32_t DASH_EX_TURN_STEP = 3;
// The EX's price, paid on the last frame of step 0: a flash without the
// background or the freeze.
constexpr FlashCue DASH_EX_FLASH = {1000, 0, 0, 219, 0, -640, 61, 6};
// Active on steps 6 and 12, with attacks keyed to steps 0 and 7. Throw masks: ground throws on
// step 0 only, air throws on every step.
constexpr SpecialRow DashStrikeExRow() {
    SpecialRow row = {.move = DashStrikeEx()};
    row.open.after_image = 5;
    row.masks = {.unpushable = StepRange(1, 2),
                 .strike = StepRange(0, 2),
                 .ground_throw = StepBit(0),
                 .air_throw = EVERY_STEP,
                 .counter = StepRange(0, 12)};
    row.active = StepBit(6) | StepBit(12);
    row.attacks[0] = {.step = 0, .attack = DASH_EX_FIRST};
    row.attacks[1] = {.step = 7, .attack = DASH_EX_SECOND};
    row.clear_step = 13;
    row.flash = DASH_EX_FLASH;
    row.flash_step = 0;
    // Step 0 lasts DASH_EX_FRAMES[0] = 5 frames, so frame 4 is its last.
    row.flash_frame = 4;
    return row;
}
constexpr SpecialRow DASH_STRIKE_EX = DashStrikeExRow();
// The counter caps the extra dash passes at DASH_REPEATS, so ray dashes at most 1 + 5 times.
constexpr int32_t DASH_REPEATS_LOCAL = 0;  // step_locals[0]: dashes run again
constexpr int32_t DASH_REPEATS = 5;

// which selects the row: 0 for weak, 1 for strong. The after-image is reset on the move's last
// frame.
void RunDashStrike(Fighter* f, StateRecord* s, int which) {
    const MoveFrame k = RunSpecial(f, s, &DASH_STRIKE_ROWS[which]);
    if (At(k, DASH_STRIKE_TURN_STEP, TURN_FRAME)) RequestTurnToOpponent(f);
    if (k.last) SetAfterImage(f, 0, 255);
}

}  // namespace

void ray_RunSlideWeak(Fighter* f, StateRecord* s) { RunRush(f, s, &SLIDE_WEAK); }
void ray_RunSlideStrong(Fighter* f, StateRecord* s) { RunRush(f, s, &SLIDE_STRONG); }

void ray_RunSlideEx(Fighter* f, StateRecord* s) { RunRush(f, s, &SLIDE_EX); }

void ray_RunDashStrikeWeak(Fighter* f, StateRecord* s) { RunDashStrike(f, s, 0); }
void ray_RunDashStrikeStrong(Fighter* f, StateRecord* s) { RunDashStrike(f, s, 1); }

// Step 3 is both the turn step and the point where a repeat is tested. The repeat test runs after
// RunSpecial, on the first frame of step 3.
void ray_RunDashStrikeEx(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunSpecial(f, s, &DASH_STRIKE_EX);
    if (At(k, DASH_EX_TURN_STEP, TURN_FRAME)) RequestTurnToOpponent(f);
    // The dash just ended: again while ray is not yet past the opponent.
    if (s->step == DASH_EX_TURN_STEP && s->step_frame == 0 && s->step_locals[DASH_REPEATS_LOCAL] < DASH_REPEATS &&
        Sign(f->pos_x - f->opponent->pos_x) != f->facing) {
        // Jumping back to step 1 skips step 3 frame 2, so the turn is requested only once ray is
        // past the opponent or the repeats are used up. For example, facing 1 with ray at 1000 and
        // the opponent at 3000 gives Sign(-2000) = -1, which differs from 1, so the dash runs
        // again.
        s->step = 1;
        s->step_locals[DASH_REPEATS_LOCAL] += 1;
    }
}
