// fan's super (130). Variant 0 is the rush: a long flash, then a fast slide
// that strikes for one frame when it reaches the opponent. The strike carries
// connect 63: when it lands cleanly fan_Connect63 puts fan beyond the
// opponent and starts the state over as a finish, a recovery pose (variant 1)
// or, while fan is low on life, four more hits (variant 2). The opponent only
// takes the strike's own hit reaction.

#include <cstdlib>

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/state_machine.h"
#include "engine/transitions.h"
#include "fighters/fan/fan.h"
#include "fighters/fan/fan_states.h"
#include "fighters/kit/fighter_kit.h"

namespace {

constexpr uint8_t LAYER_SUPER = 8;
constexpr int32_t SUPER_AFTER_IMAGE = 7;
constexpr uint32_t MID = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;
constexpr int32_t LOW_LIFE_PART = 3;  // below a third of the maximum life

constexpr int32_t RUSH = 0;
constexpr int32_t FINISH_FULL = 1;
constexpr int32_t FINISH_LOW = 2;

bool LowLife(const Fighter* f) { return f->life < MaxLifeTable[FighterIdRow(f)] / LOW_LIFE_PART; }

// ---- variant 0: the rush ----

constexpr uint8_t FLASH_STEP = 1;
constexpr uint8_t FREEZE_FRAMES = 65;  // the flash freezes both fighters; fan runs on through it
constexpr uint8_t OVERLAY_LAST_STEP = 5;
constexpr int32_t OVERLAY_SPRITE = 389;  // + step
constexpr int32_t OVERLAY_BLEND_ALPHA = 1;
constexpr uint8_t OVERLAY_ALPHA = 192;
constexpr uint8_t SLIDE_STEP = 10;
constexpr uint8_t CATCH_LAST_STEP = 11;
constexpr uint8_t STRIKE_STEP = 12;
constexpr uint8_t CLEAR_STEP = 13;
constexpr uint8_t INVULN_UNTIL_STEP = 11;  // strike and ground-throw invulnerable before it, and on its first frame
constexpr int16_t SLIDE_KEEP = 95;
constexpr int16_t CAUGHT_SLIDE_VX = 100;
constexpr uint8_t HALF_CANCEL_FRAMES = 3;
constexpr int32_t TIMED_GUARD_TEXT = 16;

// The catch: the opponent within reach and still ahead of fan.
constexpr int32_t CATCH_REACH_X = 1280;
constexpr int32_t CATCH_REACH_Y = 640;
// frame_locals[0]: 1 once the slide has caught the opponent.
int32_t* Caught(StateRecord* s) { return &s->frame_locals[0]; }

// Hit-case rows: {cases, reaction type, stun, knock-back, launch, recovery}.
constexpr AttackRow RushStrike(int32_t spark, HitCaseRow cases, HitCaseRow repeat, uint8_t repeat_limit,
                               int32_t freeze_kind, int32_t spark_variant) {
    return {.flags = MID,
            .attack_class = ATTACK_CLASS_SUPER,
            .damage = 3318,
            .strength = 6,
            .spark = spark,
            .cases = {cases, repeat},
            .repeat_limit = repeat_limit,
            .freeze_kind = freeze_kind,
            .spark_variant = spark_variant,
            .on_hit = KindBit(ACTION_KIND_POWER_CANCEL),
            .connect = 63};
}
// At full strength the strike launches higher and carries a repeat case.
constexpr AttackRow RUSH_STRIKE_FULL =
    RushStrike(35, {HIT_CASES_ALL_HEIGHTS, 11, 6, 0, 2, 4}, {HIT_CASE_REPEAT, 11, 6, 4, 4, 2}, 2, 4, 0);
constexpr AttackRow RUSH_STRIKE_LOW = RushStrike(12, {HIT_CASES_ALL_HEIGHTS, 11, 6, 0, 6, 4}, {}, 255, 0, 9);

// clang-format off
constexpr uint16_t RUSH_FRAMES[] = {3, 5, 5, 5, 5, 5, 35, 1, 1, 1, 1, 10, 1, 1, 1, 1, 17, 3, 3};
constexpr int16_t RUSH_SPRITES[] = {275, 276, 277, 278, 279, 279, 279, 280, 281, 282,
                                    283, 284, 285, 286, 287, 288, 289, 290, 209};
// clang-format on

constexpr MoveRow RushMove() {
    MoveRow row = SpecialMove(StepsFromBox(LAYER_SUPER, NO_LOOP, RUSH_FRAMES, RUSH_SPRITES, 528));
    row.voice = {.voice = 46, .choices = 2, .chance = 100, .priority = 5, .step = SLIDE_STEP};
    row.effects[0] = {.kind = 5, .dx = -640, .dy = -320, .step = SLIDE_STEP};
    row.sounds[0] = {.sound = 8, .step = SLIDE_STEP};
    row.sounds[1] = {.sound = 15, .step = STRIKE_STEP};
    return row;
}

constexpr SpecialRow Rush(const AttackRow& strike) {
    return {
        .move = RushMove(),
        .open = {.after_image = SUPER_AFTER_IMAGE},
        .masks = {.strike = StepRange(0, INVULN_UNTIL_STEP - 1),
                  .ground_throw = StepRange(0, INVULN_UNTIL_STEP - 1),
                  .air_throw = EVERY_STEP,
                  .counter = StepRange(0, CLEAR_STEP - 1)},
        .active = StepBit(STRIKE_STEP),
        .attacks = {{0, 0, strike}},
        .clear_step = CLEAR_STEP,
        .motions = {StopOn(0, SLIDE_STEP - 1), StartAt(SLIDE_STEP, 1000, 0, SLIDE_KEEP, 0, MOTION_SLIDE)},
        .flash = {.cost = 3000,
                  .screen_effect = 5,
                  .freeze = FREEZE_FRAMES,
                  .effect = 222,
                  .dy = -960,
                  .sound = 62,
                  .popup = 20},
        .flash_step = FLASH_STEP,
    };
}
// The life that picks the strike is fan's on entry: the rows differ only in
// the attack defined on the first frame.
constexpr SpecialRow RUSH_FULL = Rush(RUSH_STRIKE_FULL);
constexpr SpecialRow RUSH_LOW = Rush(RUSH_STRIKE_LOW);

bool CatchesOpponent(const Fighter* f) {
    const Fighter* o = f->opponent;
    return std::abs(f->pos_x - o->pos_x) < CATCH_REACH_X && std::abs(f->pos_y - o->pos_y) < CATCH_REACH_Y &&
           f->opponent_side == f->facing;
}

void RunRush(Fighter* f, StateRecord* s) {
    if (s->step == 0 && s->step_frame == 0 && WasInTimedGuardImpact(f)) PushPopupText(f, TIMED_GUARD_TEXT);
    const MoveFrame k = RunSpecial(f, s, LowLife(f) ? &RUSH_LOW : &RUSH_FULL);
    if (At(k, FLASH_STEP, 0)) RequestFreezeExempt(f, FREEZE_FRAMES);
    if (k.step <= OVERLAY_LAST_STEP) {
        SetOverlaySprite(f, OVERLAY_SPRITE + k.step, f->pos_x, f->pos_y, OVERLAY_BLEND_ALPHA, OVERLAY_ALPHA);
    }
    if (*Caught(s) == 1) SetMotion(f, (int16_t)(f->facing * CAUGHT_SLIDE_VX), 0, SLIDE_KEEP, 0, MOTION_SLIDE);
    if (At(k, INVULN_UNTIL_STEP, 0)) SetDefenceState(f, 1, 1, 1, 1, 0);
    if (At(k, CLEAR_STEP, 0) && s->entry_power_up == POWER_UP_COST_1000) {
        OpenPowerCancelWindows(f, 0, HALF_CANCEL_FRAMES);
    }
    // The catch takes the place of the step advance: the strike comes next frame.
    if ((k.step == SLIDE_STEP || k.step == CATCH_LAST_STEP) && CatchesOpponent(f)) {
        s->step = STRIKE_STEP;
        s->step_frame = 0;
        *Caught(s) = 1;
    }
}

// ---- variants 1 and 2: the finishes, started by fan_Connect63 ----

constexpr int16_t FINISH_SPRITE = 285;
constexpr int16_t FINISH_BOX = 541;

// clang-format off
constexpr uint16_t FULL_FRAMES[] = {1, 1, 1, 1, 17, 3, 3};
constexpr int16_t FULL_SPRITES[] = {285, 286, 287, 288, 289, 290, 209};
constexpr int16_t FULL_BOXES[] = {541, 541, 542, 543, 544, 545, 546};
constexpr uint16_t LOW_FRAMES[] = {1, 1, 1, 1, 7, 4, 4, 10, 2, 3, 3};
constexpr int16_t LOW_SPRITES[] = {285, 286, 287, 288, 289, 289, 289, 289, 289, 290, 209};
constexpr int16_t LOW_BOXES[] = {541, 541, 542, 543, 544, 547, 548, 549, 550, 545, 546};
// clang-format on

constexpr MotionRow FINISH_SLIDE = StartAt(0, 100, 0, SLIDE_KEEP, 0, MOTION_SLIDE);
// The rush's opening ran already; its after-image goes off with the finish.
constexpr SpecialOpen FINISH_OPEN = {.after_image = SUPER_AFTER_IMAGE, .later_phase = 1};

constexpr SpecialRow FULL_FINISH = {
    .move = SpecialMove(StepColumns(LAYER_SUPER, NO_LOOP, FULL_FRAMES, FULL_SPRITES, FULL_BOXES)),
    .open = FINISH_OPEN,
    .masks = {.air_throw = EVERY_STEP},
    .motions = {FINISH_SLIDE},
};

// No connect: the finish's hits never run fan_Connect63 again.
constexpr AttackRow FinishHit(uint16_t damage, int32_t spark, int32_t freeze_kind, int32_t spark_variant,
                              HitCaseRow repeat, uint8_t repeat_limit) {
    return {.flags = MID,
            .attack_class = ATTACK_CLASS_SUPER,
            .damage = damage,
            .strength = 6,
            .spark = spark,
            .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 6, 0, 4, 4}, repeat},
            .repeat_limit = repeat_limit,
            .freeze_kind = freeze_kind,
            .spark_variant = spark_variant};
}
constexpr AttackRow FINISH_HIT = FinishHit(106, 12, 2, 9, {}, 255);
constexpr AttackRow FINISH_LAST_HIT = FinishHit(318, 35, 4, 0, {HIT_CASE_REPEAT, 11, 6, 4, 4, 2}, 6);

// Up to four hits: the step-0 attack strikes on step 5, those of steps 6, 7
// and 8 on their own steps.
constexpr SpecialRow LOW_FINISH = {
    .move = SpecialMove(StepColumns(LAYER_SUPER, NO_LOOP, LOW_FRAMES, LOW_SPRITES, LOW_BOXES)),
    .open = FINISH_OPEN,
    .masks = {.air_throw = EVERY_STEP, .counter = StepRange(0, 8)},
    .active = StepRange(5, 8),
    .attacks = {{0, 0, FINISH_HIT}, {6, 0, FINISH_HIT}, {7, 0, FINISH_HIT}, {8, 0, FINISH_LAST_HIT}},
    .clear_step = 9,
    .motions = {FINISH_SLIDE, StopOn(9, TO_LAST_STEP)},
};

}  // namespace

void fan_RunSuper(Fighter* f, StateRecord* s) {
    switch (s->variant) {
    case RUSH: RunRush(f, s); break;
    case FINISH_FULL: RunSpecial(f, s, &FULL_FINISH); break;
    case FINISH_LOW: RunSpecial(f, s, &LOW_FINISH); break;
    default: break;  // no such variant: nothing runs
    }
}

void fan_Connect63(Fighter* f) {
    constexpr int16_t BEYOND = 2000;
    // The hit resolution applies this motion right away: fan is there on the
    // frame of the hit, as far as the stage bounds allow.
    SetMotion(f, (int16_t)(f->opponent->pos_x + f->facing * BEYOND), f->pos_y, 0, 0, MOTION_TO_POSITION);
    SetPosture(f, 0, 0, 0);
    SetSprite(f, FINISH_SPRITE, LAYER_SUPER, FINISH_BOX);
    CloseActionWindows(f->action_windows);
    SetAttackActive(f, 0);
    SetDefenceState(f, 1, 1, 1, 0, 0);
    // The life is read now, when the strike lands, not when the rush began.
    f->state.variant = LowLife(f) ? FINISH_LOW : FINISH_FULL;
    SetStateNow(STATE_SUPER_1, f);
}
