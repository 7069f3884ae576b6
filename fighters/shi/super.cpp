// shi's unguardable strike (112..114), its one special with a strike of its
// own, and its super (130), which holds a zone object in front of shi while
// shi alone runs through the freeze.

#include "battle/services.h"
#include "engine/gauges.h"
#include "engine/objects.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/shi/shi.h"
#include "fighters/shi/shi_states.h"

namespace {

constexpr uint8_t LAYER_SPECIAL = 6;
constexpr uint8_t LAYER_EX = 7;
constexpr uint8_t LAYER_SUPER = 8;

// ---- the unguardable strike ----

constexpr uint32_t UNGUARDABLE = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH | ATTACK_UNGUARDABLE;  // 0x203
// A landed strike may be followed by an EX special, the super or a power cancel.
constexpr uint32_t STRIKE_ON_HIT = KindRange(ACTION_KIND_EX_SPECIAL, ACTION_KIND_POWER_CANCEL);

// Builds one strike row. Every strike shares the unguardable flags, a repeat limit of 2 and the
// same on-hit follow-ups. Callers vary only the class, damage, strength, spark and the two hit
// cases: cases[0] takes the given case and cases[1] the repeat case.
constexpr AttackRow Strike(int32_t attack_class, uint16_t damage, uint8_t strength, int32_t spark, HitCaseRow cases,
                           HitCaseRow repeat) {
    AttackRow row = {.flags = UNGUARDABLE,
                     .attack_class = attack_class,
                     .damage = damage,
                     .strength = strength,
                     .spark = spark,
                     .repeat_limit = 2,
                     .on_hit = STRIKE_ON_HIT};
    row.cases[0] = cases;
    row.cases[1] = repeat;
    return row;
}
constexpr HitCaseRow AllHeights(int32_t type, uint8_t stun, int8_t knockback, int8_t launch, int32_t recovery) {
    return {HIT_CASES_ALL_HEIGHTS, type, stun, knockback, launch, recovery};
}
// Same field order as AllHeights: type 11, stun 2, knockback 4, launch 4 and recovery 2, under the
// repeat tag. Every strike here uses it as its second case.
constexpr HitCaseRow REPEAT = {HIT_CASE_REPEAT, 11, 2, 4, 4, 2};

// clang-format off
constexpr uint16_t STRIKE_FRAMES[] = {5, 8, 8, 3, 3, 3, 3, 3, 3, 3, 3, 3, 10};
// Weak and strong share their sprites except in steps 6 to 11, and each array needs one entry per
// STRIKE_FRAMES step, 13 in all.
constexpr int16_t STRIKE_WEAK_SPRITES[] = {241, 242, 243, 244, 245, 246, 247, 248, 249, 250, 251, 252, 253};
constexpr int16_t STRIKE_STRONG_SPRITES[] = {241, 242, 243, 244, 245, 246, 254, 255, 256, 257, 258, 259, 253};
// clang-format on
constexpr uint8_t STRIKE_ACTIVE = 8;

// With STRIKE_FRAMES the move lasts 58 frames. Active step 8 starts on frame 36 (5 + 8 + 8 + 5 ×
// 3) and lasts 3 frames. The strong table's 374 is the weak one's 361 plus its 13 steps.
constexpr StepTable STRIKE_WEAK_STEPS = StepsFromBox(LAYER_SPECIAL, NO_LOOP, STRIKE_FRAMES, STRIKE_WEAK_SPRITES, 361);
constexpr StepTable STRIKE_STRONG_STEPS =
    StepsFromBox(LAYER_SPECIAL, NO_LOOP, STRIKE_FRAMES, STRIKE_STRONG_SPRITES, 374);

// The weak and strong rows differ only in step table and stun (12 and 14). The counter mask is
// StepRange(0, 8), the active mask holds step 8 alone, and clear_step is 9, the step right after
// the blow.
constexpr SpecialRow StrikeRow(const StepTable& steps, uint8_t stun) {
    SpecialRow row = {.move = SpecialMove(steps)};
    row.move.voice = {.voice = 52, .priority = 3};
    row.open = {.power = 64};
    row.masks = {.air_throw = EVERY_STEP, .counter = StepRange(0, STRIKE_ACTIVE)};
    row.active = StepBit(STRIKE_ACTIVE);
    row.attacks[0] = {0, 0, Strike(ATTACK_CLASS_SPECIAL, 10, 2, 16, AllHeights(20, stun, 4, 4, 2), REPEAT)};
    row.clear_step = STRIKE_ACTIVE + 1;
    row.motions[0] = STOP_EVERY_FRAME;
    return row;
}
constexpr SpecialRow STRIKE_WEAK = StrikeRow(STRIKE_WEAK_STEPS, 12);
constexpr SpecialRow STRIKE_STRONG = StrikeRow(STRIKE_STRONG_STEPS, 14);

// The EX strike: a glow without a freeze or a screen effect, and the shock
// drawn ahead of shi while the blow comes down.
constexpr uint8_t EX_STRIKE_ACTIVE = 5;
constexpr uint8_t OVERLAY_FIRST = 3;
constexpr uint8_t OVERLAY_LAST = 6;
constexpr int32_t OVERLAY_SPRITE = 348;
constexpr int16_t OVERLAY_AHEAD = 2700;
constexpr int32_t OVERLAY_BLEND_ALPHA = 1;
constexpr uint8_t OVERLAY_ALPHA = 192;
constexpr int8_t EX_STRIKE_SHAKE = 20;

// The EX strike runs 59 frames over 10 steps. Its blow is step 5, from frame 33 (6 + 18 + 3 × 3),
// lasting 3 frames. The 1000-power flash falls on frame 5 of step 0, that 6-frame step's last
// frame, and only step 0 is in the strike and ground-throw masks.
constexpr SpecialRow StrikeExRow() {
    constexpr uint16_t frames[] = {6, 18, 3, 3, 3, 3, 3, 5, 10, 5};
    constexpr int16_t sprites[] = {260, 261, 262, 263, 264, 265, 266, 267, 268, 269};
    SpecialRow row = {.move = SpecialMove(StepsFromBox(LAYER_EX, NO_LOOP, frames, sprites, 387))};
    row.move.voice = {.voice = 54, .choices = 2, .priority = 4};
    row.move.sounds[0] = {.sound = 60, .step = EX_STRIKE_ACTIVE};
    row.open = {.after_image = 5};
    row.masks = {.strike = StepBit(0),
                 .ground_throw = StepBit(0),
                 .air_throw = EVERY_STEP,
                 .counter = StepRange(0, EX_STRIKE_ACTIVE)};
    row.active = StepBit(EX_STRIKE_ACTIVE);
    row.attacks[0] = {0, 0, Strike(ATTACK_CLASS_EX, 1000, 6, 18, AllHeights(12, 6, 0, 6, 4), REPEAT)};
    row.clear_step = EX_STRIKE_ACTIVE + 1;
    row.motions[0] = STOP_EVERY_FRAME;
    row.flash = {.cost = 1000, .effect = 219, .dy = -960, .sound = 61, .popup = 6};
    row.flash_step = 0;
    row.flash_frame = 5;
    return row;
}
constexpr SpecialRow STRIKE_EX = StrikeExRow();

// ---- the super ----

constexpr uint8_t FLASH_STEP = 1;
// One constant feeds both the flash's freeze and shi's exemption, so changing it keeps the two
// equal in length.
constexpr uint8_t FREEZE_FRAMES = 60;
constexpr uint8_t ZONE_STEP = 9;
constexpr uint8_t ZONE_ARG = 4;
constexpr int32_t ZONE_PARAM = 5;
constexpr int16_t ZONE_AHEAD = 500;
constexpr uint8_t SLIDE_STEP = 8;
constexpr uint8_t SLIDE_OUT = 12;  // the slide runs out through this step; shi is out of reach till then

// 36 steps, 222 frames: the flash, the wind-up, the zone held for 24 steps, the end.
constexpr StepTable SuperSteps() {
    // Steps 0 to 9 take their lengths from head, with second and third values 275 + i and 467 + i.
    // Steps 10 to 33 cycle three pairs, so step 13 gets (13 − 10) % 3 = 0, which is 285 and 477.
    // The frames total 72 + 24 × 5 + 30 = 222.
    StepTable t = {36, NO_LOOP, LAYER_SUPER, {}};
    constexpr uint16_t head[] = {5, 25, 6, 6, 6, 6, 6, 6, 3, 3};
    for (int i = 0; i < 10; ++i) t.rows[i] = {head[i], (int16_t)(275 + i), (int16_t)(467 + i)};
    for (int i = 10; i < 34; ++i) t.rows[i] = {5, (int16_t)(285 + (i - 10) % 3), (int16_t)(477 + (i - 10) % 3)};
    t.rows[34] = {25, 288, 480};
    t.rows[35] = {5, 117, 481};
    return t;
}

constexpr SpecialRow SuperRow() {
    SpecialRow row = {.move = SpecialMove(SuperSteps())};
    row.move.voice = {.voice = 56, .choices = 3, .priority = 5};
    row.move.effects[0] = {.kind = 26, .dx = ZONE_AHEAD, .dy = -1000, .step = ZONE_STEP};
    row.move.sounds[0] = {.sound = 29, .step = ZONE_STEP};
    row.open = {.after_image = 7};
    row.masks = {.strike = StepRange(0, SLIDE_OUT),
                 .ground_throw = StepRange(0, SLIDE_OUT),
                 .air_throw = EVERY_STEP,
                 .counter = StepRange(0, ZONE_STEP)};
    row.attacks[0] = {0, 0, MARKER_ATTACK};  // the zone does the hitting
    row.clear_step = ZONE_STEP + 1;
    // Three motion rows: stopped through step 7, a slide of -300 from step 8, then stopped again
    // from step 13 to the last step.
    row.motions[0] = StopOn(0, SLIDE_STEP - 1);
    row.motions[1] = StartAt(SLIDE_STEP, -300, 0, 90, 0, MOTION_SLIDE);  // backwards
    row.motions[2] = StopOn(SLIDE_OUT + 1, TO_LAST_STEP);
    row.flash = {
        .cost = 3000, .screen_effect = 5, .freeze = FREEZE_FRAMES, .effect = 222, .dy = -960, .sound = 62, .popup = 20};
    row.flash_step = FLASH_STEP;
    return row;
}
constexpr SpecialRow SUPER = SuperRow();

}  // namespace

void shi_RunUnguardableStrikeWeak(Fighter* f, StateRecord* s) { RunSpecial(f, s, &STRIKE_WEAK); }
void shi_RunUnguardableStrikeStrong(Fighter* f, StateRecord* s) { RunSpecial(f, s, &STRIKE_STRONG); }

void shi_RunUnguardableStrikeEx(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunSpecial(f, s, &STRIKE_EX);
    if (At(k, EX_STRIKE_ACTIVE, 0)) SetScreenShakeY(EX_STRIKE_SHAKE);
    // Each call during steps 3 to 6 draws one overlay sprite, 348 plus the steps past 3, so step 3
    // shows 348 and step 6 shows 351; the window spans the blow on step 5.
    if (k.step >= OVERLAY_FIRST && k.step <= OVERLAY_LAST) {
        SetOverlaySprite(f, OVERLAY_SPRITE + k.step - OVERLAY_FIRST, (int16_t)(f->pos_x + f->facing * OVERLAY_AHEAD),
                         f->pos_y, OVERLAY_BLEND_ALPHA, OVERLAY_ALPHA);
    }
}

void shi_RunSuper(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunSpecial(f, s, &SUPER);
    // shi plays on through its own freeze while the opponent and the objects stand still.
    if (At(k, FLASH_STEP, 0)) RequestFreezeExempt(f, FREEZE_FRAMES);
    // On frame 0 of step 9, when the row's effect and sound also fire, the zone spawns 500 ahead
    // along facing, at shi's own height and facing the same way.
    if (At(k, ZONE_STEP, 0)) {
        SpawnObject(f, SHI_OBJ_SUPER_ZONE, ZONE_ARG, ZONE_PARAM, (int16_t)(f->pos_x + f->facing * ZONE_AHEAD), f->pos_y,
                    f->facing);
    }
}
