// dem's specials and super: the summons (103-105, a figure called in from
// beyond the screen edge behind dem), the rising strikes from the ground
// (106-108) and from the air (112-114), the leap strikes (109-111) and the
// super (130), both ending in a blow that must be guarded standing, and the
// phantom dashes (115-117), which pass through the opponent.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/objects.h"
#include "fighters/dem/dem.h"
#include "fighters/dem/dem_states.h"
#include "fighters/kit/fighter_kit.h"

namespace {

// Guard flags ORed into each Strike's flags: the rising hits take S | C | A, the slide hits and
// finishers S | C, and the leap and super strikes S alone.
constexpr uint32_t S = ATTACK_GUARD_STAND;
constexpr uint32_t C = ATTACK_GUARD_CROUCH;
constexpr uint32_t A = ATTACK_GUARD_AIR;
// Spark variant handed to Strike as its last argument; rows that leave it out keep variant 0, as
// the first slide hits do.
constexpr int32_t SV = 8;
// Draw layers stored in each step table: 6 for weak and strong specials, 7 for EX versions, 8 for
// the super alone.
constexpr uint8_t LAYER_SPECIAL = 6;
constexpr uint8_t LAYER_EX = 7;
constexpr uint8_t LAYER_SUPER = 8;
constexpr uint16_t SPECIAL_POWER = 64;  // what a weak or strong special gains on entry
// After-image count opened by every EX row; the super opens 7 instead.
constexpr int32_t EX_AFTER_IMAGE = 5;
// Every strike of a special opens these when it lands: EX special, super, power cancel.
constexpr uint32_t SPECIAL_CANCELS = KindRange(ACTION_KIND_EX_SPECIAL, ACTION_KIND_POWER_CANCEL);

// Shared EX flash: the EX summon copies it with dy raised to -1280 and the EX rising strikes use
// it unchanged, while the EX leap and EX phantom dash build their own cues.
constexpr FlashCue EX_FLASH = {
    .cost = DEM_EX_COST, .screen_effect = 3, .freeze = 60, .effect = 218, .dx = 0, .dy = -960, .sound = 61, .popup = 6};

// Builds a voice cue that always fires (chance 100); choices and priority come from the caller and
// step defaults to 0, the move's first step.
constexpr VoiceCue Voice(int16_t voice, uint8_t choices, uint8_t priority, uint8_t step = 0) {
    return {.voice = voice, .choices = choices, .chance = 100, .priority = priority, .step = step};
}

// Hit-case rows: {type, stun, knock-back, launch, recovery} for all three heights.
constexpr AttackRow Strike(uint32_t flags, int32_t attack_class, uint16_t damage, uint8_t strength, int32_t spark,
                           HitCaseRow cases, int32_t spark_variant = 0) {
    // Only cases[0] is filled. The first brace value of the passed row lands in its cases field
    // and is overwritten below, which is why every call passes 0 there: {0, 11, 6, 2, 5, 2} gives
    // type 11, stun 6, knock-back 2, launch 5, recovery 2.
    AttackRow a = {
        .flags = flags, .attack_class = attack_class, .damage = damage, .strength = strength, .spark = spark};
    cases.cases = HIT_CASES_ALL_HEIGHTS;
    a.cases[0] = cases;
    a.spark_variant = spark_variant;
    // Every strike gets SPECIAL_CANCELS as its on-hit set; the super replaces it with the power
    // cancel alone.
    a.on_hit = SPECIAL_CANCELS;
    return a;
}

// ---- summons ----

constexpr int16_t SUMMON_BEHIND = 4000;  // from the view's middle: 800 beyond its edge
// Subtracted from dem's pos_y to place the figure's spawn height.
constexpr int16_t SUMMON_ABOVE = 2400;
// Passed to SpawnObject as the figure's arg.
constexpr uint8_t FIGURE_ARG = 3;
constexpr int32_t FIGURE_PARAM = 4;  // the opponent's attacks can hit it

// A summon's special row, the step whose frame 0 calls the figure, and the object kind to spawn.
struct Summon {
    SpecialRow special;
    uint8_t summon_step;
    int32_t figure;
};

// Fills the parts every summon shares; the caller supplies the step table, the spawn step and the
// figure kind, and the ex flag picks between the flashing EX version and the power-gaining one.
constexpr Summon SummonRow(const StepTable& steps, uint8_t summon_step, int32_t figure, bool ex) {
    Summon row = {.special = {.move = SpecialMove(steps)}, .summon_step = summon_step, .figure = figure};
    SpecialRow& s = row.special;
    s.move.steps.layer = ex ? LAYER_EX : LAYER_SPECIAL;
    s.attacks[0] = {.step = 0, .attack = MARKER_ATTACK};
    // Clearing falls on the last step: 2 for the three-step weak and strong tables, 3 for the
    // four-step EX table.
    s.clear_step = (uint8_t)(steps.count - 1);
    s.motions[0] = STOP_EVERY_FRAME;
    s.move.sounds[0] = {.sound = 16, .step = summon_step};
    // The EX version shows its flash on step 1, its one-frame step, sets the strike and
    // ground-throw masks over steps 0-1 and widens the counter mask to step 2.
    if (ex) {
        s.open.after_image = EX_AFTER_IMAGE;
        s.masks.strike = StepRange(0, 1);
        s.masks.ground_throw = StepRange(0, 1);
        s.masks.counter = StepRange(0, 2);
        s.flash = EX_FLASH;
        s.flash.dy = -1280;
        s.flash_step = 1;
        s.flash_voice = Voice(1, 1, 3);
        // The summon sound moves from the spawn step, 2 in the EX table, to step 1, the flash
        // step.
        s.move.sounds[0].step = 1;
    } else {
        // Weak and strong gain SPECIAL_POWER and say their voice on the spawn step, having no
        // flash to carry it.
        s.open.power = SPECIAL_POWER;
        s.masks.counter = StepRange(0, 1);
        s.move.voice = Voice(0, 1, 3, summon_step);
    }
    // Set after both branches, so every summon has the air-throw mask on all steps.
    s.masks.air_throw = EVERY_STEP;
    return row;
}

// Only the weak summon opens a cancel: from frame 10 of its 15-frame step 1, with half power
// cancel set to 3; the strong one's step 1 runs 34 frames with no cancel.
constexpr Summon SummonWeak() {
    Summon row =
        SummonRow(StepColumns(0, NO_LOOP, {5, 15, 5}, {220, 221, 220}, {239, 240, 239}), 1, DEM_OBJ_FIGURE_WEAK, false);
    row.special.cancel = {.step = 1, .frame = 10, .power_cancel = 0, .half_power_cancel = 3};
    return row;
}
constexpr Summon SUMMON_WEAK = SummonWeak();
constexpr Summon SUMMON_STRONG =
    SummonRow(StepColumns(0, NO_LOOP, {5, 34, 5}, {220, 221, 220}, {271, 272, 271}), 1, DEM_OBJ_FIGURE_STRONG, false);
// Four steps: the one-frame step 1 holds the flash and the figure arrives on step 2.
constexpr Summon SUMMON_EX = SummonRow(
    StepColumns(0, NO_LOOP, {5, 1, 14, 5}, {220, 221, 221, 220}, {309, 310, 310, 309}), 2, DEM_OBJ_FIGURE_EX, true);

// Runs the special first, then spawns at most one figure: only on frame 0 of summon_step and only
// while DEM_FLAG_FIGURE is clear; this routine only ever sets the flag.
void RunSummon(Fighter* f, StateRecord* s, const Summon* row) {
    const MoveFrame k = RunSpecial(f, s, &row->special);
    if (!At(k, row->summon_step, 0) || DemFlag(f, DEM_FLAG_FIGURE) != 0) return;
    // The figure dives in from beyond the view's edge behind dem, whatever dem's
    // own position. The latch is set only when a slot was free, so a full
    // object table does not lock the summon for the round.
    const int32_t x = ViewMiddle(f).x - f->facing * SUMMON_BEHIND;
    // With facing 1 and the view's middle at x 5000, x is 1000; facing -1 gives 9000. Both
    // coordinates are narrowed to int16_t and the figure takes dem's facing.
    if (SpawnObject(f, row->figure, FIGURE_ARG, FIGURE_PARAM, (int16_t)x, (int16_t)(f->pos_y - SUMMON_ABOVE),
                    f->facing) != nullptr) {
        SetDemFlag(f, DEM_FLAG_FIGURE, 1);
    }
}

// ---- rising strikes ----

// A ground or air rising strike: the row, and for the air versions the
// waiting step held until dem lands and the grounded step after it.
struct Rising {
    SpecialRow special;
    uint8_t wait_step;  // NO_STEP: a ground strike
    // The grounded step RunRising jumps to on landing, and where AirRising stops motion and ends
    // the airborne mask; NO_STEP for ground strikes.
    uint8_t final_step;
};

// Settings shared by the six rising rows: one air special opened, then either the EX after-image
// and flash on frame 4 of step 0 or a SPECIAL_POWER gain; the layer follows the same flag.
constexpr void OpenRising(SpecialRow* s, bool ex) {
    s->open.air_moves = AIR_MOVES_ONE_SPECIAL;
    if (ex) {
        s->open.after_image = EX_AFTER_IMAGE;
        s->flash = EX_FLASH;
        s->flash_step = 0;
        s->flash_frame = 4;
        s->flash_voice = Voice(8, 2, 4);
    } else {
        s->open.power = SPECIAL_POWER;
    }
    s->move.steps.layer = ex ? LAYER_EX : LAYER_SPECIAL;
}

// 106: a slide with one hit, then a jump through three more.
constexpr Rising RisingWeak() {
    // Seventeen steps: a slide from step 1, gravity from step 5, and step 16, the last, grounded.
    Rising row = {.special = {.move = SpecialMove(StepColumns(
                                  0, NO_LOOP, {3, 3, 3, 3, 3, 3, 3, 5, 5, 5, 3, 5, 5, 5, 5, 4, 5},
                                  {222, 223, 224, 225, 226, 227, 228, 229, 230, 229, 231, 62, 63, 63, 63, 63, 50},
                                  {333, 334, 335, 336, 337, 338, 339, 340, 341, 340, 342, 41, 42, 42, 42, 42, 43}))},
                  .wait_step = NO_STEP,
                  .final_step = NO_STEP};
    SpecialRow& s = row.special;
    OpenRising(&s, false);
    // One row serves the rising hits on steps 5, 7 and 9; unlike the step 0 hit it adds A, with
    // strength 4 and spark 14 in the SV variant.
    const AttackRow rise = Strike(S | C | A, ATTACK_CLASS_SPECIAL, 300, 4, 14, {0, 11, 4, 4, 4, 2}, SV);
    s.attacks[0] = {.step = 0, .attack = Strike(S | C, ATTACK_CLASS_SPECIAL, 300, 6, 18, {0, 11, 6, 2, 5, 2})};
    s.attacks[1] = {.step = 5, .attack = rise};
    s.attacks[2] = {.step = 7, .attack = rise};
    s.attacks[3] = {.step = 9, .attack = rise};
    s.move.voice = Voice(6, 2, 3, 1);
    s.move.sounds[0] = {.sound = 18};
    s.move.sounds[1] = {.sound = 15, .step = 5};
    // Motion stops on step 0, slides from step 1, rises from step 5 with vy -120 under gravity and
    // stops on step 16; the airborne mask covers 5-15 in between.
    s.motions[0] = StopOn(0, 0);
    s.motions[1] = StartAt(1, 100, 0, 85, 0, MOTION_SLIDE);
    s.motions[2] = StartAt(5, 20, -120, 0, 5, MOTION_GRAVITY);
    s.motions[3] = StopOn(16, 16);
    s.masks.airborne = StepRange(5, 15);
    // Active on step 1 and steps 5-9; clearing comes on step 10, just after the last rising hit's
    // step.
    s.active = StepBit(1) | StepRange(5, 9);
    s.clear_step = 10;
    s.masks.strike = StepBit(0);
    s.masks.ground_throw = StepRange(5, 15);
    s.masks.air_throw = StepRange(0, 4) | StepBit(16);
    s.masks.counter = StepRange(0, 11);
    return row;
}

// 107: the same rise, higher and with a fourth rising hit.
constexpr Rising RisingStrong() {
    // Twenty-three steps; the rise starts with vy -200 instead of -120 and stops on step 22, and
    // the extra hit on step 11 has knock-back 12 against 8 for the others.
    Rising row = {.special = {.move = SpecialMove(StepColumns(
                                  0, NO_LOOP, {3, 3, 3, 3, 3, 3, 3, 5, 5, 5, 5, 5, 5, 4, 5, 5, 5, 5, 5, 5, 5, 5, 5},
                                  {222, 223, 224, 225, 226, 227, 228, 229, 230, 229, 230, 229,
                                   230, 231, 62,  63,  63,  63,  63,  63,  63,  63,  50},
                                  {343, 344, 345, 346, 347, 348, 349, 350, 351, 350, 351, 350,
                                   351, 352, 41,  42,  42,  42,  42,  42,  42,  42,  43}))},
                  .wait_step = NO_STEP,
                  .final_step = NO_STEP};
    SpecialRow& s = row.special;
    OpenRising(&s, false);
    const AttackRow rise = Strike(S | C | A, ATTACK_CLASS_SPECIAL, 300, 4, 14, {0, 11, 8, 4, 4, 2}, SV);
    s.attacks[0] = {.step = 0, .attack = Strike(S | C, ATTACK_CLASS_SPECIAL, 300, 6, 18, {0, 11, 6, 2, 7, 2})};
    s.attacks[1] = {.step = 5, .attack = rise};
    s.attacks[2] = {.step = 7, .attack = rise};
    s.attacks[3] = {.step = 9, .attack = rise};
    s.attacks[4] = {.step = 11,
                    .attack = Strike(S | C | A, ATTACK_CLASS_SPECIAL, 300, 4, 14, {0, 11, 12, 4, 4, 2}, SV)};
    s.move.voice = Voice(6, 2, 3, 1);
    s.move.sounds[0] = {.sound = 18};
    s.move.sounds[1] = {.sound = 15, .step = 5};
    s.motions[0] = StopOn(0, 0);
    s.motions[1] = StartAt(1, 100, 0, 85, 0, MOTION_SLIDE);
    s.motions[2] = StartAt(5, 20, -200, 0, 5, MOTION_GRAVITY);
    s.motions[3] = StopOn(22, 22);
    s.masks.airborne = StepRange(5, 21);
    // Active through step 12 to cover the fourth rising hit; clearing moves to step 13.
    s.active = StepBit(1) | StepRange(5, 12);
    s.clear_step = 13;
    s.masks.strike = StepRange(0, 4);
    // Unlike the weak strike, the ground-throw mask starts at step 0 and the strike mask spans
    // 0-4.
    s.masks.ground_throw = StepRange(0, 21);
    s.masks.air_throw = StepRange(0, 4) | StepBit(22);
    s.masks.counter = StepRange(0, 12);
    return row;
}

// 108: three slides with a hit each, a rise of four hits and a finisher.
constexpr Rising RisingEx() {
    // Thirty-six steps: three slides with speed 200 from steps 1, 6 and 11, a rise from step 15
    // with vy -200, the finisher on step 26 and step 35 grounded.
    Rising row = {
        .special = {.move = SpecialMove(StepColumns(
                        0, NO_LOOP, {5, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 5,
                                     5, 5, 5, 5, 5, 3, 3, 3, 3, 3, 3, 3, 3, 5, 5, 5, 5, 5},
                        {222, 223, 224, 225, 226, 222, 223, 224, 225, 226, 222, 223, 224, 225, 226, 227, 228, 229,
                         230, 229, 230, 229, 230, 231, 172, 173, 174, 175, 176, 177, 178, 62,  63,  63,  63,  50},
                        {353, 354, 355, 356, 357, 353, 354, 355, 356, 357, 353, 354, 355, 356, 357, 358, 359, 360,
                         361, 360, 361, 360, 361, 362, 363, 364, 365, 366, 367, 368, 369, 41,  42,  42,  42,  43}))},
        .wait_step = NO_STEP,
        .final_step = NO_STEP};
    SpecialRow& s = row.special;
    OpenRising(&s, true);
    // EX rising hits deal 100 each; the finisher deals 2000 and alone sets combo_percent, to 50.
    const AttackRow rise = Strike(S | C | A, ATTACK_CLASS_EX, 100, 4, 14, {0, 11, 8, 4, 4, 2}, SV);
    AttackRow finisher = Strike(S | C, ATTACK_CLASS_EX, 2000, 6, 14, {0, 11, 12, 2, 8, 2}, SV);
    finisher.combo_percent = 50;
    s.attacks[0] = {.step = 0, .attack = Strike(S | C, ATTACK_CLASS_EX, 300, 6, 18, {0, 11, 6, 4, 2, 3})};
    s.attacks[1] = {.step = 5, .attack = Strike(S | C, ATTACK_CLASS_EX, 100, 6, 18, {0, 11, 6, 4, 2, 3})};
    s.attacks[2] = {.step = 10, .attack = Strike(S | C, ATTACK_CLASS_EX, 100, 6, 18, {0, 11, 6, 2, 8, 2})};
    s.attacks[3] = {.step = 15, .attack = rise};
    s.attacks[4] = {.step = 17, .attack = rise};
    s.attacks[5] = {.step = 19, .attack = rise};
    s.attacks[6] = {.step = 21, .attack = rise};
    s.attacks[7] = {.step = 26, .attack = finisher};
    // The voice waits for the finisher on step 26, where the second rise sound also plays.
    s.move.voice = Voice(42, 1, 4, 26);
    s.move.sounds[0] = {.sound = 18, .step = 1};
    s.move.sounds[1] = {.sound = 18, .step = 5};
    s.move.sounds[2] = {.sound = 18, .step = 10};
    s.move.sounds[3] = {.sound = 15, .step = 15};
    s.move.sounds[4] = {.sound = 15, .step = 26};
    s.motions[0] = StopOn(0, 0);
    s.motions[1] = StartAt(1, 200, 0, 90, 0, MOTION_SLIDE);
    s.motions[2] = StartAt(6, 200, 0, 90, 0, MOTION_SLIDE);
    s.motions[3] = StartAt(11, 200, 0, 90, 0, MOTION_SLIDE);
    s.motions[4] = StartAt(15, 20, -200, 0, 5, MOTION_GRAVITY);
    s.motions[5] = StopOn(35, 35);
    s.masks.airborne = StepRange(15, 34);
    // Active on steps 1, 6 and 11, one after each slide hit's step, on 15-22 for the rise and on
    // 26-27 for the finisher.
    s.active = StepBit(1) | StepBit(6) | StepBit(11) | StepRange(15, 22) | StepRange(26, 27);
    s.clear_step = 28;
    s.masks.strike = StepRange(0, 4);
    s.masks.ground_throw = StepRange(0, 34);
    s.masks.air_throw = StepRange(0, 4) | StepBit(35);
    s.masks.counter = StepRange(0, 27);
    return row;
}

// The air versions hover on step 0, rise from step 1 and wait on wait_step
// until they land.
constexpr void AirRising(Rising* row, int16_t rise_vy) {
    // Overwrites motions 0-2 and the airborne mask, and reads row->final_step, so the row must
    // hold it first. Example: final_step 9 gives the airborne mask over steps 0-8, the wait step
    // included.
    SpecialRow& s = row->special;
    s.motions[0] = MoveOn(0, 0, 0, -5, 0, 5, MOTION_GRAVITY);
    s.motions[1] = StartAt(1, 20, rise_vy, 0, 5, MOTION_GRAVITY);
    s.motions[2] = StopOn(row->final_step, row->final_step);
    s.masks.airborne = StepRange(0, row->final_step - 1);
}

// 112
constexpr Rising AirRisingWeak() {
    // Ten steps; wait step 8 is listed at 255 frames, and RunRising holds dem on it until the
    // motion clears.
    Rising row = {.special = {.move = SpecialMove(StepColumns(0, NO_LOOP, {3, 3, 3, 5, 5, 5, 3, 5, 255, 5},
                                                              {246, 227, 228, 229, 230, 229, 231, 62, 63, 50},
                                                              {427, 428, 429, 430, 431, 430, 432, 41, 42, 43}))},
                  .wait_step = 8,
                  .final_step = 9};
    SpecialRow& s = row.special;
    OpenRising(&s, false);
    // Hits on steps 0, 3 and 5 share one row at 400 damage, against 300 for the ground rises.
    const AttackRow hit = Strike(S | C | A, ATTACK_CLASS_SPECIAL, 400, 4, 14, {0, 11, 4, 4, 4, 2}, SV);
    s.attacks[0] = {.step = 0, .attack = hit};
    s.attacks[1] = {.step = 3, .attack = hit};
    s.attacks[2] = {.step = 5, .attack = hit};
    s.move.voice = Voice(6, 2, 3, 1);
    s.move.sounds[0] = {.sound = 14, .step = 1};
    // The weak air rise uses vy -120, the strong and EX ones -200.
    AirRising(&row, -120);
    s.active = StepRange(1, 5);
    s.clear_step = 6;
    s.masks.strike = StepBit(0);
    s.masks.ground_throw = StepRange(0, 8);
    s.masks.air_throw = StepBit(0) | StepBit(9);
    s.masks.counter = StepRange(0, 5);
    return row;
}

// 113
constexpr Rising AirRisingStrong() {
    // Thirteen steps with wait step 11; the fourth hit, on step 7, raises knock-back from 8 to 12.
    Rising row = {
        .special = {.move = SpecialMove(StepColumns(0, NO_LOOP, {3, 3, 3, 5, 5, 5, 5, 5, 5, 3, 5, 5, 5},
                                                    {246, 227, 228, 229, 230, 229, 230, 229, 230, 231, 62, 63, 50},
                                                    {433, 434, 435, 436, 437, 436, 437, 436, 437, 438, 41, 42, 43}))},
        .wait_step = 11,
        .final_step = 12};
    SpecialRow& s = row.special;
    OpenRising(&s, false);
    const AttackRow hit = Strike(S | C | A, ATTACK_CLASS_SPECIAL, 400, 4, 14, {0, 11, 8, 4, 4, 2}, SV);
    s.attacks[0] = {.step = 0, .attack = hit};
    s.attacks[1] = {.step = 3, .attack = hit};
    s.attacks[2] = {.step = 5, .attack = hit};
    s.attacks[3] = {.step = 7, .attack = Strike(S | C | A, ATTACK_CLASS_SPECIAL, 400, 4, 14, {0, 11, 12, 4, 4, 2}, SV)};
    s.move.voice = Voice(6, 2, 3, 1);
    s.move.sounds[0] = {.sound = 15, .step = 1};
    AirRising(&row, -200);
    s.active = StepRange(1, 8);
    s.clear_step = 9;
    s.masks.strike = StepRange(0, 1);
    s.masks.ground_throw = StepRange(0, 11);
    s.masks.air_throw = StepRange(0, 1) | StepBit(12);
    s.masks.counter = StepRange(0, 8);
    return row;
}

// 114
constexpr Rising AirRisingEx() {
    // Twenty steps: four rising hits on steps 0-7, the finisher on step 12 and wait step 18 before
    // the grounded step 19.
    Rising row = {.special = {.move = SpecialMove(
                                  StepColumns(0, NO_LOOP, {5, 3, 3, 5, 5, 5, 5, 5, 5, 3, 3, 3, 3, 3, 3, 3, 3, 5, 5, 5},
                                              {246, 227, 228, 229, 230, 229, 230, 229, 230, 231,
                                               172, 173, 174, 175, 176, 177, 178, 62,  63,  50},
                                              {439, 440, 441, 442, 443, 442, 443, 442, 443, 444,
                                               445, 446, 447, 448, 449, 450, 451, 41,  42,  43}))},
                  .wait_step = 18,
                  .final_step = 19};
    SpecialRow& s = row.special;
    OpenRising(&s, true);
    const AttackRow hit = Strike(S | C | A, ATTACK_CLASS_EX, 100, 4, 14, {0, 11, 8, 4, 4, 2}, SV);
    AttackRow finisher = Strike(S | C, ATTACK_CLASS_EX, 2000, 6, 14, {0, 11, 12, 2, 8, 2}, SV);
    finisher.combo_percent = 50;
    s.attacks[0] = {.step = 0, .attack = hit};
    s.attacks[1] = {.step = 3, .attack = hit};
    s.attacks[2] = {.step = 5, .attack = hit};
    s.attacks[3] = {.step = 7, .attack = hit};
    s.attacks[4] = {.step = 12, .attack = finisher};
    s.move.voice = Voice(42, 1, 4, 12);
    s.move.sounds[0] = {.sound = 15, .step = 1};
    s.move.sounds[1] = {.sound = 15, .step = 12};
    AirRising(&row, -200);
    // Active over the rise 1-8 and the finisher's steps 12-13; clearing on 14.
    s.active = StepRange(1, 8) | StepRange(12, 13);
    s.clear_step = 14;
    s.masks.strike = StepRange(0, 3);
    s.masks.ground_throw = StepRange(0, 18);
    s.masks.air_throw = StepRange(0, 3) | StepBit(19);
    s.masks.counter = StepRange(0, 13);
    return row;
}

constexpr Rising RISING_WEAK = RisingWeak();
constexpr Rising RISING_STRONG = RisingStrong();
constexpr Rising RISING_EX = RisingEx();
constexpr Rising AIR_RISING_WEAK = AirRisingWeak();
constexpr Rising AIR_RISING_STRONG = AirRisingStrong();
constexpr Rising AIR_RISING_EX = AirRisingEx();

// Ground rows go straight to RunSpecial. Air rows wrap it: before the call a cleared motion on the
// wait step skips to final_step at frame 0, so the grounded step starts on this same call; after
// it, the step is pulled back if RunSpecial moved past the wait step.
void RunRising(Fighter* f, StateRecord* s, const Rising* row) {
    const bool air = row->wait_step != NO_STEP;
    // Touching down ends the wait: straight to the grounded last step.
    if (air && s->step == row->wait_step && f->motion.mode == MOTION_CLEARED) {
        s->step = row->final_step;
        s->step_frame = 0;
    }
    const MoveFrame k = RunSpecial(f, s, &row->special);
    // Not landed yet: the waiting step starts over.
    if (air && k.step == row->wait_step && s->step != row->wait_step) s->step = row->wait_step;
}

// ---- leap strikes and the super ----

struct Leap {
    SpecialRow special;
    uint8_t blast_step;  // NO_STEP: no blast
    // Object kind spawned on blast_step.
    int32_t blast;
    // Arg passed to SpawnObject with the blast: 4 for the EX leap, 5 for the super.
    uint8_t blast_arg;
};

// The blast spawns this far ahead of dem along its facing, at dem's height.
constexpr int16_t BLAST_AHEAD = 800;
constexpr int32_t BLAST_PARAM = 5;  // fighters' attacks pass through it

// What the leaps share: the hop on step 1 with its dust, stopped on step 0
// and once down; ground-throw invulnerable in the air, air-throw on the ground.
constexpr void OpenLeap(SpecialRow* s, int16_t v, int16_t vy, uint8_t airborne_last, uint8_t counter_last) {
    // Example: airborne_last 5, as in the weak and strong leaps, gives airborne and ground-throw
    // masks over 1-5, stopped motion from step 6 to the end, and an air-throw mask on every step
    // but 1-5. Sound and effect slot 0 are filled here, so callers fill slots from 1.
    s->open.air_moves = AIR_MOVES_ONE_SPECIAL;
    s->motions[0] = StopOn(0, 0);
    s->motions[1] = StartAt(1, v, vy, 0, 6, MOTION_GRAVITY);
    s->motions[2] = StopOn((uint8_t)(airborne_last + 1), TO_LAST_STEP);
    s->move.effects[0] = {.kind = 2, .dx = -140, .step = 1};
    s->move.sounds[0] = {.sound = 3, .step = 1};
    s->masks.airborne = StepRange(1, airborne_last);
    s->masks.ground_throw = StepRange(1, airborne_last);
    s->masks.air_throw = ~StepRange(1, airborne_last);
    s->masks.counter = StepRange(0, counter_last);
}

// The weak and strong leaps: an overhead on the way down and a crash of
// stones where dem lands.
constexpr Leap LeapPlain(uint8_t first_frames, int16_t box0, int16_t first_box, AttackRow attack, int16_t v, int16_t vy,
                         int16_t land_sound) {
    // Step 0 lasts 5 frames with sprite 52 and box box0; step i from 1 to 14 takes sprite 231 + i
    // and box first_box - 1 + i. For the weak leap, steps 1-14 run over boxes 370-383, and box0
    // 383 reuses step 14's box.
    StepTable steps = {15, NO_LOOP, LAYER_SPECIAL, {}};
    steps.rows[0] = {5, 52, box0};
    for (int i = 1; i < 15; ++i) {
        steps.rows[i] = {(uint16_t)(i == 1 ? first_frames : 3), (int16_t)(231 + i), (int16_t)(first_box - 1 + i)};
    }
    Leap row = {};
    row.special.move = SpecialMove(steps);
    // Set explicitly: the plain leaps spawn no blast, and a zeroed row would name step 0.
    row.blast_step = NO_STEP;
    SpecialRow& s = row.special;
    s.open.power = SPECIAL_POWER;
    OpenLeap(&s, v, vy, 5, 6);
    // The overhead strike sits on step 0, active on 3-6 while dem comes down; clearing on 7.
    s.attacks[0] = {.step = 0, .attack = attack};
    s.active = StepRange(3, 6);
    s.clear_step = 7;
    s.move.voice = Voice(10, 3, 3, 1);
    // The landing sound goes on step 2, and step 6, the first after the airborne range, gets the
    // crash sound and two effects 1280 ahead.
    s.move.sounds[1] = {.sound = land_sound, .step = 2};
    s.move.sounds[2] = {.sound = 12, .step = 6};
    s.move.effects[1] = {.kind = 10, .dx = 1280, .step = 6};
    s.move.effects[2] = {.kind = 12, .dx = 1280, .count = 20, .step = 6};
    return row;
}

// Adds a second hit case, marked HIT_CASE_REPEAT, after the all-heights row Strike writes, and
// caps repeats at 2.
constexpr AttackRow LeapAttack(uint16_t damage, uint8_t strength, HitCaseRow cases, HitCaseRow repeat) {
    AttackRow a = Strike(S, ATTACK_CLASS_SPECIAL, damage, strength, 13, cases, SV);
    a.cases[1] = repeat;
    a.cases[1].cases = HIT_CASE_REPEAT;
    a.repeat_limit = 2;
    return a;
}

// 109: 5, 11, then 3 x 8 and 2 x 5.
constexpr Leap LeapWeak() {
    // Damage 800, strength 4, hop v 30 and vy -70, landing sound 14; the first case is type 22
    // with launch -4, the repeat case type 11.
    Leap row = LeapPlain(11, 383, 370, LeapAttack(800, 4, {0, 22, 4, 2, -4, 3}, {0, 11, 4, 4, 4, 2}), 30, -70, 14);
    for (int i = 10; i < 15; ++i) row.special.move.steps.rows[i].frames = 2;
    return row;
}
// 110: 5, 16, 3 x 12, 6; half power cancel open for 3 frames from step 12.
constexpr Leap LeapStrong() {
    // Damage doubles to 1600 with strength 6, the hop is v 40 and vy -85, and the landing sound is
    // 15.
    Leap row = LeapPlain(16, 397, 384, LeapAttack(1600, 6, {0, 22, 6, 2, -6, 3}, {0, 11, 6, 4, 4, 2}), 40, -85, 15);
    row.special.move.steps.rows[14].frames = 6;
    row.special.cancel = {.step = 12, .frame = 0, .power_cancel = 0, .half_power_cancel = 3};
    return row;
}

// 111 and 130: a high leap that comes down in a blast.
constexpr Leap LeapBlast(uint8_t steps_count, const uint16_t* frames, int16_t box_base, int32_t alternate_box_from,
                         uint8_t layer) {
    // Frames must hold steps_count entries, and steps_count may not pass 27, the size of each
    // buffer here. Sprites: the ten head sprites, then 257 and 258 by turns, then 259-261 on the
    // last three steps. Boxes: box_base + i up to alternate_box_from, then box_base + 12 and + 13
    // by turns, then box_base + 14 to + 16 on the last three.
    uint16_t f[27] = {};
    int16_t sprites[27] = {};
    int16_t boxes[27] = {};
    const int16_t head[] = {256, 68, 69, 70, 71, 232, 233, 234, 235, 236};
    for (int i = 0; i < steps_count; ++i) {
        f[i] = frames[i];
        if (i < 10) sprites[i] = head[i];
        else if (i < steps_count - 3) sprites[i] = (int16_t)((i - 10) % 2 == 0 ? 257 : 258);
        else sprites[i] = (int16_t)(259 + i - (steps_count - 3));
        if (i < alternate_box_from) boxes[i] = (int16_t)(box_base + i);
        else if (i < steps_count - 3) boxes[i] = (int16_t)(box_base + 12 + (i - alternate_box_from) % 2);
        else boxes[i] = (int16_t)(box_base + 14 + i - (steps_count - 3));
    }
    StepTable steps = {steps_count, NO_LOOP, layer, {}};
    for (int i = 0; i < steps_count; ++i) steps.rows[i] = {f[i], sprites[i], boxes[i]};
    // Everything but the step table is zeroed, blast_step included, so both callers set the blast
    // fields themselves.
    Leap row = {};
    row.special.move = SpecialMove(steps);
    return row;
}

// Twenty-seven steps: with box_base 398 and alternation from 14, steps 0-13 take boxes 398-411,
// steps 14-23 alternate 410 and 411, and 24-26 take 412-414.
constexpr uint16_t LEAP_EX_FRAMES[27] = {5, 5, 5, 5, 5, 10, 3, 3, 3, 3, 3, 5, 5, 5,
                                         5, 5, 5, 5, 5, 5,  5, 5, 5, 5, 5, 5, 5};
// Twenty-three steps: with box_base 503, steps 0-13 take 503-516, 14-19 alternate 515 and 516, and
// 20-22 take 517-519.
constexpr uint16_t SUPER_FRAMES[23] = {5, 3, 3, 3, 3, 9, 3, 3, 3, 3, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5};

constexpr Leap LeapEx() {
    Leap row = LeapBlast(27, LEAP_EX_FRAMES, 398, 14, LAYER_EX);
    SpecialRow& s = row.special;
    s.open.after_image = EX_AFTER_IMAGE;
    // Airborne through step 9, motion stopped from 10, counter mask 0-10; the hop is v 50, vy
    // -100.
    OpenLeap(&s, 50, -100, 9, 10);
    s.attacks[0] = {.step = 0, .attack = Strike(S, ATTACK_CLASS_EX, 700, 6, 13, {}, SV)};
    s.attacks[0].attack.cases[0] = {};  // the cases SetAttack gives
    // Its own flash rather than EX_FLASH: cost 2000, screen effect 4 and effect 220, shown on
    // frame 4 of step 0.
    s.flash = {
        .cost = 2000, .screen_effect = 4, .freeze = 60, .effect = 220, .dx = 0, .dy = -1280, .sound = 61, .popup = 6};
    s.flash_step = 0;
    s.flash_frame = 4;
    s.flash_voice = Voice(13, 2, 4);
    // Active on steps 9-10, the end of the fall and the step where the blast spawns with arg 4.
    s.active = StepRange(9, 10);
    s.clear_step = 11;
    s.masks.strike = StepBit(0);
    s.move.sounds[1] = {.sound = 15, .step = 7};
    s.move.sounds[2] = {.sound = 12, .step = 10};
    s.move.effects[1] = {.kind = 8, .dx = 1280, .step = 10};
    row.blast_step = 10;
    row.blast = DEM_OBJ_BLAST_EX;
    row.blast_arg = 4;
    return row;
}

constexpr Leap Super() {
    // The same blast leap with a shorter table: v 70, vy -100, airborne 1-9 and counter mask 0-11.
    Leap row = LeapBlast(23, SUPER_FRAMES, 503, 14, LAYER_SUPER);
    SpecialRow& s = row.special;
    s.open.after_image = 7;
    OpenLeap(&s, 70, -100, 9, 11);
    AttackRow a = Strike(S, ATTACK_CLASS_SUPER, 600, 6, 13, {});
    // Its only case row is the repeat case, up to 4 repeats, and a hit opens just the power cancel
    // rather than SPECIAL_CANCELS.
    a.cases[0] = {.cases = HIT_CASE_REPEAT, .type = 11, .stun = 6, .knockback = 4, .launch = 4, .recovery = 2};
    a.repeat_limit = 4;
    a.on_hit = KindBit(ACTION_KIND_POWER_CANCEL);
    s.attacks[0] = {.step = 0, .attack = a};
    s.flash = {.cost = DEM_SUPER_COST,
               .screen_effect = 5,
               .freeze = 60,
               .effect = 222,
               .dx = 0,
               .dy = -1280,
               .sound = 62,
               .popup = 20};
    s.flash_step = 0;
    s.flash_frame = 4;
    s.flash_voice = Voice(15, 1, 5);
    // Active only on step 11, the step after the blast spawns on 10; clearing on 12.
    s.active = StepBit(11);
    s.clear_step = 12;
    // These override OpenLeap: the strike and ground-throw masks cover 0-9, and the air-throw mask
    // every step instead of all but 1-9.
    s.masks.strike = StepRange(0, 9);
    s.masks.ground_throw = StepRange(0, 9);
    s.masks.air_throw = EVERY_STEP;
    s.move.sounds[1] = {.sound = 15, .step = 6};
    s.move.sounds[2] = {.sound = 12, .step = 10};
    s.move.effects[1] = {.kind = 8, .dx = 1280, .step = 10};
    row.blast_step = 10;
    row.blast = DEM_OBJ_BLAST_SUPER;
    row.blast_arg = 5;
    return row;
}

constexpr Leap LEAP_WEAK = LeapWeak();
constexpr Leap LEAP_STRONG = LeapStrong();
constexpr Leap LEAP_EX = LeapEx();
constexpr Leap SUPER = Super();

// Runs the special, then on frame 0 of blast_step spawns the blast 800 ahead; facing -1 at pos_x
// 3000 puts it at 2200. Rows with NO_STEP, the weak and strong leaps, skip the spawn.
void RunLeap(Fighter* f, StateRecord* s, const Leap* row) {
    const MoveFrame k = RunSpecial(f, s, &row->special);
    if (row->blast_step != NO_STEP && At(k, row->blast_step, 0)) {
        // A full object table loses the blast; the strike of the move still comes.
        SpawnObject(f, row->blast, row->blast_arg, BLAST_PARAM, (int16_t)(f->pos_x + f->facing * BLAST_AHEAD), f->pos_y,
                    f->facing);
    }
}

// ---- phantom dashes ----

constexpr uint16_t PHANTOM_FRAMES[17] = {3, 2, 2, 2, 2, 1, 1, 1, 5, 1, 1, 1, 2, 2, 2, 10, 5};
// Sprites climb from 247 to 255 at the run step and fall back to 247, one per step, mirrored
// around step 8.
constexpr int16_t PHANTOM_SPRITES[17] = {247, 248, 249, 250, 251, 252, 253, 254, 255,
                                         254, 253, 252, 251, 250, 249, 248, 247};
// Step 8, sprite 255 for 5 frames, is the only step on which dem moves.
constexpr uint8_t PHANTOM_RUN_STEP = 8;

// Step i takes PHANTOM_FRAMES[i], PHANTOM_SPRITES[i] and box first_box + i; the EX version
// lengthens step 0 from 3 to 5 frames. Motion stops on steps 0-7, moves at v on step 8 and stops
// again from 9 to the end.
constexpr SpecialRow Phantom(int16_t first_box, int16_t v, bool ex) {
    StepTable steps = {17, NO_LOOP, ex ? LAYER_EX : LAYER_SPECIAL, {}};
    for (int i = 0; i < 17; ++i) steps.rows[i] = {PHANTOM_FRAMES[i], PHANTOM_SPRITES[i], (int16_t)(first_box + i)};
    if (ex) steps.rows[0].frames = 5;
    SpecialRow s = {.move = SpecialMove(steps)};
    s.clear_step = 0;
    s.motions[0] = StopOn(0, PHANTOM_RUN_STEP - 1);
    s.motions[1] = MoveOn(PHANTOM_RUN_STEP, PHANTOM_RUN_STEP, v, 0, 1, 0, MOTION_STEP);
    s.motions[2] = StopOn(PHANTOM_RUN_STEP + 1, TO_LAST_STEP);
    // Not pushable through the middle: dem passes through the opponent.
    s.masks.unpushable = StepRange(4, 12);
    // The strike mask covers steps 0-14 of 17, leaving the last two.
    s.masks.strike = StepRange(0, 14);
    s.masks.air_throw = EVERY_STEP;
    if (ex) {
        s.open.after_image = EX_AFTER_IMAGE;
        s.open.air_moves = AIR_MOVES_ONE_SPECIAL;
        // Its own flash with no screen effect and no freeze, effect 219 at cost DEM_EX_COST.
        s.flash = {.cost = DEM_EX_COST,
                   .screen_effect = 0,
                   .freeze = 0,
                   .effect = 219,
                   .dx = 0,
                   .dy = -960,
                   .sound = 61,
                   .popup = 6};
        s.flash_step = 0;
        s.flash_frame = 4;
        s.flash_voice = Voice(13, 2, 4);
    } else {
        // Weak and strong gain power and speak on step 1; only the EX dash opens an air special.
        s.open.power = SPECIAL_POWER;
        s.move.voice = Voice(10, 3, 3, 1);
    }
    return s;
}

// The weak dash uses boxes 452-468 and speed 500, the strong one boxes 469-485 and speed 1000; the
// EX dash reuses the weak boxes and speed.
constexpr SpecialRow PHANTOM_WEAK = Phantom(452, 500, false);
constexpr SpecialRow PHANTOM_STRONG = Phantom(469, 1000, false);
constexpr SpecialRow PHANTOM_EX = Phantom(452, 500, true);

}  // namespace

// Each entry point binds one fixed table to its runner. The phantom dashes call RunSpecial
// directly, as they spawn nothing and have no waiting step, and every return value is dropped.
void dem_RunSummonWeak(Fighter* f, StateRecord* s) { RunSummon(f, s, &SUMMON_WEAK); }
void dem_RunSummonStrong(Fighter* f, StateRecord* s) { RunSummon(f, s, &SUMMON_STRONG); }
void dem_RunSummonEx(Fighter* f, StateRecord* s) { RunSummon(f, s, &SUMMON_EX); }
void dem_RunRisingStrikeWeak(Fighter* f, StateRecord* s) { RunRising(f, s, &RISING_WEAK); }
void dem_RunRisingStrikeStrong(Fighter* f, StateRecord* s) { RunRising(f, s, &RISING_STRONG); }
void dem_RunRisingStrikeEx(Fighter* f, StateRecord* s) { RunRising(f, s, &RISING_EX); }
void dem_RunAirRisingStrikeWeak(Fighter* f, StateRecord* s) { RunRising(f, s, &AIR_RISING_WEAK); }
void dem_RunAirRisingStrikeStrong(Fighter* f, StateRecord* s) { RunRising(f, s, &AIR_RISING_STRONG); }
void dem_RunAirRisingStrikeEx(Fighter* f, StateRecord* s) { RunRising(f, s, &AIR_RISING_EX); }
void dem_RunLeapStrikeWeak(Fighter* f, StateRecord* s) { RunLeap(f, s, &LEAP_WEAK); }
void dem_RunLeapStrikeStrong(Fighter* f, StateRecord* s) { RunLeap(f, s, &LEAP_STRONG); }
void dem_RunLeapStrikeEx(Fighter* f, StateRecord* s) { RunLeap(f, s, &LEAP_EX); }
void dem_RunSuper(Fighter* f, StateRecord* s) { RunLeap(f, s, &SUPER); }
void dem_RunPhantomDashWeak(Fighter* f, StateRecord* s) { RunSpecial(f, s, &PHANTOM_WEAK); }
void dem_RunPhantomDashStrong(Fighter* f, StateRecord* s) { RunSpecial(f, s, &PHANTOM_STRONG); }
void dem_RunPhantomDashEx(Fighter* f, StateRecord* s) { RunSpecial(f, s, &PHANTOM_EX); }
