// mak's command throws (109 weak, 110 strong, 111 EX). Variant 0 is the
// attempt: it defines the throw's blow and tries the throw on one frame; a
// miss plays the whiff and stands. A throw that takes runs mak's connect
// routine (42, 43, 44), which brings mak back into the same state in variant
// 1 holding the opponent; the blow the attempt defined is still there and
// lands without contact on the hit step. The EX attempt leaves a figure
// behind mak before it tries.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/objects.h"
#include "engine/sparks.h"
#include "engine/state_machine.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/mak/mak.h"
#include "fighters/mak/mak_states.h"

namespace {

constexpr int32_t ATTEMPT = 0;
constexpr int32_t THROW = 1;

constexpr uint8_t LAYER_SPECIAL = 6;
constexpr uint8_t LAYER_EX = 7;

// The throw's blow lands without box contact and through invulnerability.
constexpr uint32_t THROW_BLOW = ATTACK_IGNORE_INVULN | ATTACK_AUTO_HIT;  // 0x1100
constexpr int32_t THROW_SPARK = 1;
constexpr uint8_t THROW_COMBO_PERCENT = 50;
constexpr uint8_t THROW_PRIORITY = 3;
constexpr int16_t SWING_SOUND = 18;
constexpr uint16_t SPECIAL_POWER = 64;
constexpr int32_t EX_AFTER_IMAGE = 5;
constexpr int16_t SPARK_DY = -1500;
constexpr int32_t SPARK_VARIANT = 1;

// {flags, class, damage, strength, spark, power, {hit case}, ..., combo percent, ..., on-hit kinds}
constexpr AttackRow ThrowBlow(int32_t attack_class, uint16_t damage, uint8_t strength, HitCaseRow reaction) {
    return {.flags = THROW_BLOW,
            .attack_class = attack_class,
            .damage = damage,
            .strength = strength,
            .spark = THROW_SPARK,
            .cases = {reaction},
            .combo_percent = THROW_COMBO_PERCENT,
            .on_hit = KindBit(ACTION_KIND_POWER_CANCEL)};
}

// The attempt: still, never air-throwable, a counter hit while it reaches.
constexpr SpecialRow Attempt(const StepTable& steps, const AttackRow& blow, StepMask counter) {
    SpecialRow r = {.move = SpecialMove(steps)};
    r.attacks[0] = {.step = 0, .frame = 0, .attack = blow};
    r.clear_step = 1;  // the whiff: the throw did not take
    r.motions[0] = STOP_EVERY_FRAME;
    r.masks.air_throw = EVERY_STEP;
    r.masks.counter = counter;
    return r;
}

constexpr SpecialRow WeakOrStrongAttempt(const StepTable& steps, const AttackRow& blow) {
    SpecialRow r = Attempt(steps, blow, StepRange(0, 1));
    r.open.power = SPECIAL_POWER;
    r.move.sounds[0] = {.sound = SWING_SOUND, .step = 1};
    return r;
}

// The EX attempt pays on its fifth frame; mak stands still through the
// freeze and tries on the frame after it, out of reach until then.
constexpr SpecialRow ExAttempt(const StepTable& steps, const AttackRow& blow) {
    SpecialRow r = Attempt(steps, blow, StepBit(0));
    r.open.after_image = EX_AFTER_IMAGE;
    r.move.voice = {.voice = 62, .choices = 2, .chance = 100, .priority = 4};
    r.masks.strike = StepBit(0);
    r.masks.ground_throw = StepBit(0);
    return r;
}
constexpr uint8_t EX_FLASH_FRAME = 4;
constexpr FlashCue EX_FLASH = {
    .cost = 1000, .screen_effect = 3, .freeze = 0, .effect = 218, .dx = 0, .dy = -960, .sound = 61, .popup = 6};
// mak's windows stand still a frame less than the rest.
constexpr uint8_t EX_FREEZE_WINDOWS = 60;
constexpr uint8_t EX_FREEZE = 61;
constexpr int16_t FIGURE_DX = 4100;
constexpr uint8_t FIGURE_ARG = 3;
constexpr int32_t FIGURE_PARAM = 7;

// How the held opponent is kept on a step of the throw.
constexpr int16_t KEPT_IN_PLACE = -1;  // where the last placement left it
constexpr uint8_t NONE = 0;
constexpr uint8_t FIRST_FRAME = 1;
constexpr uint8_t WHOLE_STEP = 255;

struct ThrowStep {
    uint16_t frames;
    int16_t sprite;
    int16_t low_life_sprite;  // below a third of the maximum life (the EX throw)
    int16_t speed;            // forward per frame; 0 still
    uint16_t margin_front;    // bound margins (front, 150) on margin_frames of the step
    uint8_t margin_frames;
    int16_t held_dx;  // the opponent ahead of mak, or KEPT_IN_PLACE, on held_frames of the step
    uint8_t held_frames;
};
constexpr int MAX_THROW_STEPS = 12;

struct CommandThrow {
    SpecialRow attempt;
    uint8_t attempt_frame;  // of step 0
    int16_t throw_x;        // the throw point ahead of mak
    int16_t reach_x;
    int32_t connect;
    ThrowStep steps[MAX_THROW_STEPS];
    uint8_t step_count;
    int16_t box;
    uint8_t layer;
    uint8_t hit_step;  // the blow's step; the swing sound on the step before, ClearAttack on the next
    int32_t spark;
    int16_t spark_dx[2];  // 0: no second spark
};

constexpr uint16_t MARGIN_BACK = 150;

// clang-format off
// Throw steps: {frames, sprite, low-life sprite, speed, margin front, its frames, held dx, its frames}.
// 109
constexpr CommandThrow WEAK = {
    .attempt = WeakOrStrongAttempt(StepsFromBox(LAYER_SPECIAL, NO_LOOP, {5, 5, 33, 10}, {205, 206, 207, 213}, 295),
                                   ThrowBlow(ATTACK_CLASS_SPECIAL, 2000, 6, {HIT_CASES_ALL_HEIGHTS, 11, 6, 8, 3, 3})),
    .attempt_frame = 0, .throw_x = 0, .reach_x = 700, .connect = 42,
    .steps = {
        {10, 206, 206, 0, 0,   NONE,       450, WHOLE_STEP},   // 0
        {10, 207, 207, 0, 0,   NONE,       450, WHOLE_STEP},   // 1
        {3,  208, 208, 0, 0,   NONE,       450, WHOLE_STEP},   // 2 swing
        {5,  209, 209, 0, 600, WHOLE_STEP, 450, FIRST_FRAME},  // 3 the blow
        {5,  210, 210, 0, 0,   NONE,       0,   NONE},         // 4
        {5,  211, 211, 0, 0,   NONE,       0,   NONE},         // 5
        {30, 212, 212, 0, 0,   NONE,       0,   NONE},         // 6
        {5,  213, 213, 0, 0,   NONE,       0,   NONE},         // 7
    },
    .step_count = 8, .box = 299, .layer = LAYER_SPECIAL, .hit_step = 3, .spark = 18, .spark_dx = {500, 0},
};

// 110: the opponent is carried on ahead, then pulled in for the blow.
constexpr CommandThrow STRONG = {
    .attempt = WeakOrStrongAttempt(StepsFromBox(LAYER_SPECIAL, NO_LOOP, {5, 5, 33, 10}, {205, 206, 207, 213}, 300),
                                   ThrowBlow(ATTACK_CLASS_SPECIAL, 2000, 6, {HIT_CASES_ALL_HEIGHTS, 15, 6, 8, 4, 4})),
    .attempt_frame = 0, .throw_x = 1100, .reach_x = 100, .connect = 43,
    .steps = {
        {10, 206, 206, 0,  1200, WHOLE_STEP,  1050,          WHOLE_STEP},   // 0
        {10, 207, 207, 0,  1200, WHOLE_STEP,  1050,          WHOLE_STEP},   // 1
        {5,  214, 214, 60, 600,  WHOLE_STEP,  KEPT_IN_PLACE, WHOLE_STEP},   // 2
        {5,  215, 215, 60, 600,  WHOLE_STEP,  KEPT_IN_PLACE, WHOLE_STEP},   // 3
        {3,  208, 208, 0,  600,  WHOLE_STEP,  450,           WHOLE_STEP},   // 4 swing
        {5,  209, 209, 0,  600,  FIRST_FRAME, 450,           FIRST_FRAME},  // 5 the blow
        {5,  210, 210, 0,  0,    NONE,        0,             NONE},         // 6
        {5,  211, 211, 0,  0,    NONE,        0,             NONE},         // 7
        {30, 212, 212, 0,  0,    NONE,        0,             NONE},         // 8
        {5,  213, 213, 0,  0,    NONE,        0,             NONE},         // 9
    },
    .step_count = 10, .box = 304, .layer = LAYER_SPECIAL, .hit_step = 5, .spark = 18, .spark_dx = {500, 0},
};

// 111: mak rushes in on the opponent held far ahead; worn down below a
// third of its life it throws with other pictures.
constexpr CommandThrow EX = {
    .attempt = ExAttempt(StepsFromBox(LAYER_EX, NO_LOOP, {10, 43}, {205, 213}, 305),
                         ThrowBlow(ATTACK_CLASS_EX, 3000, 8, {HIT_CASES_ALL_HEIGHTS, 11, 6, 0, 6, 4})),
    .attempt_frame = 5, .throw_x = 2200, .reach_x = 100, .connect = 44,
    .steps = {
        {10, 216, 205, 0,   2200, WHOLE_STEP,  2050,          WHOLE_STEP},   //  0
        {3,  217, 222, 0,   2200, WHOLE_STEP,  2050,          WHOLE_STEP},   //  1
        {3,  218, 223, 0,   2200, WHOLE_STEP,  2050,          WHOLE_STEP},   //  2
        {3,  219, 224, 0,   2200, WHOLE_STEP,  2050,          WHOLE_STEP},   //  3
        {3,  220, 225, 0,   2200, WHOLE_STEP,  2050,          WHOLE_STEP},   //  4
        {5,  221, 226, 160, 600,  WHOLE_STEP,  KEPT_IN_PLACE, WHOLE_STEP},   //  5
        {5,  208, 208, 160, 600,  WHOLE_STEP,  KEPT_IN_PLACE, WHOLE_STEP},   //  6 swing
        {5,  209, 209, 0,   600,  FIRST_FRAME, 450,           FIRST_FRAME},  //  7 the blow
        {5,  210, 210, 0,   0,    NONE,        0,             NONE},         //  8
        {5,  211, 211, 0,   0,    NONE,        0,             NONE},         //  9
        {50, 212, 212, 0,   0,    NONE,        0,             NONE},         // 10
        {5,  213, 213, 0,   0,    NONE,        0,             NONE},         // 11
    },
    .step_count = 12, .box = 304, .layer = LAYER_EX, .hit_step = 7, .spark = 20, .spark_dx = {400, 600},
};

// {state, hover, front margin, airborne, picture, layer, opponent stays, dx, dy, pose, variant, opponent airborne}
constexpr ConnectRow CONNECT_42 = {MAK_COMMAND_THROW_WEAK,   0, 600,  0, {206, 299}, LAYER_SPECIAL, 0, 450,  0, HELD_POSE_GRABBED};
constexpr ConnectRow CONNECT_43 = {MAK_COMMAND_THROW_STRONG, 0, 1200, 0, {206, 304}, LAYER_SPECIAL, 0, 1050, 0, HELD_POSE_GRABBED};
constexpr ConnectRow CONNECT_44 = {MAK_COMMAND_THROW_EX,     0, 2200, 0, {205, 308}, LAYER_EX,      0, 2050, 0, HELD_POSE_GRABBED};
// clang-format on

bool OnFrames(uint8_t frames, int32_t frame) { return frames == WHOLE_STEP || frame < frames; }

// Below a third of its maximum life.
bool WornDown(const Fighter* f) { return f->life < MaxLifeTable[FighterIdRow(f)] / 3; }

void ExFlash(Fighter* f) {
    Flash(f, &EX_FLASH);
    RequestFreeze(f, EX_FREEZE_WINDOWS, EX_FREEZE, EX_FREEZE, EX_FREEZE, EX_FREEZE, EX_FREEZE);
    // Out before the throw is tried: it stays whether the throw takes or not.
    const int32_t kind = WornDown(f) ? MAK_OBJ_FIGURE_HELD : MAK_OBJ_FIGURE;
    SpawnObject(f, kind, FIGURE_ARG, FIGURE_PARAM, (int16_t)(f->pos_x + f->facing * FIGURE_DX), f->pos_y, f->facing);
}

void RunAttempt(Fighter* f, StateRecord* s, const CommandThrow* t) {
    const bool ex = t == &EX;
    if (ex && s->step == 0 && s->step_frame == EX_FLASH_FRAME) ExFlash(f);
    const bool attempt_now = s->step == 0 && s->step_frame == t->attempt_frame;
    RunAbsorbSpecial(f, s, &t->attempt);
    SetAttackActive(f, 0);
    if (attempt_now) {
        SetThrow(f, THROW_PRIORITY, (int16_t)(f->pos_x + f->facing * t->throw_x), f->pos_y, t->reach_x, 0, t->connect);
    }
}

// The throw, on the state's step and step_frame, started at 0 by the connect.
void RunThrow(Fighter* f, StateRecord* s, const CommandThrow* t) {
    if (s->step >= t->step_count) return;
    const int32_t step = s->step;
    const int32_t frame = s->step_frame;
    const ThrowStep* row = &t->steps[step];
    const bool last = step == t->step_count - 1 && frame == row->frames - 1;

    if (frame == 0 && step == t->hit_step - 1) PlayEffectSound(SWING_SOUND);
    if (frame == 0 && step == t->hit_step + 1) ClearAttack(f);
    if (frame == 0 && step == t->hit_step) {
        for (int16_t dx : t->spark_dx) {
            if (dx == 0) continue;
            SpawnHitSpark(f->attack.strength, t->spark, SPARK_VARIANT, f->facing, (int16_t)(f->pos_x + f->facing * dx),
                          (int16_t)(f->pos_y + SPARK_DY));
        }
    }

    if (row->speed != 0) SetMotion(f, (int16_t)(f->facing * row->speed), 0, 1, 0, MOTION_STEP);
    else StopMotion(f);
    // The EX throw's pictures follow mak's life as it is now.
    const int16_t sprite = WornDown(f) ? row->low_life_sprite : row->sprite;
    SetSprite(f, sprite, t->layer, t->box);
    SetPosture(f, 0, 0, 0);
    SetDefenceState(f, 1, 1, 1, 0, 0);
    if (row->margin_frames != NONE && OnFrames(row->margin_frames, frame)) {
        SetBoundMargins(f, row->margin_front, MARGIN_BACK);
    }
    SetAttackActive(f, step == t->hit_step ? 1 : 0);

    if (row->held_frames != NONE && OnFrames(row->held_frames, frame)) {
        if (row->held_dx == KEPT_IN_PLACE) {
            HoldInPlace(f->opponent);
            PoseHeldOpponent(f, HELD_POSE_GRABBED, 1);
        } else {
            PlaceHeldOpponent(f, row->held_dx, 0, HELD_POSE_GRABBED, 1);
        }
        ShieldHeldOpponent(f, WINDOWS_SHUT);
    }

    if (last) {
        SetAfterImage(f, 0, 255);
        DeclareWindows(f, WINDOWS_STANDARD);
        RequestStateA(STATE_STAND, f);
    } else {
        DeclareWindows(f, WINDOWS_NONE);
    }
    s->step_frame = frame + 1;
    if (s->step_frame >= row->frames) {
        s->step = step + 1;
        s->step_frame = 0;
    }
}

void RunCommandThrow(Fighter* f, StateRecord* s, const CommandThrow* t) {
    switch (s->variant) {
    case ATTEMPT: RunAttempt(f, s, t); break;
    case THROW: RunThrow(f, s, t); break;
    default: break;  // no such variant: nothing runs
    }
}

}  // namespace

void mak_RunCommandThrowWeak(Fighter* f, StateRecord* s) { RunCommandThrow(f, s, &WEAK); }
void mak_RunCommandThrowStrong(Fighter* f, StateRecord* s) { RunCommandThrow(f, s, &STRONG); }
void mak_RunCommandThrowEx(Fighter* f, StateRecord* s) { RunCommandThrow(f, s, &EX); }

void mak_Connect42(Fighter* fighter) { HoldOnConnect(fighter, &CONNECT_42); }
void mak_Connect43(Fighter* fighter) { HoldOnConnect(fighter, &CONNECT_43); }
void mak_Connect44(Fighter* fighter) { HoldOnConnect(fighter, &CONNECT_44); }
