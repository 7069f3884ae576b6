// mar's command throws (115 weak, 116 strong, 117 EX). Variant 0 is the
// attempt: a wind-up, then a throw reaching further out on each of a few
// steps, and a recovery when it catches nothing. A throw that takes runs mar's
// connect routine (48, 49, 50), which brings mar back into the same state in
// variant 1 holding the opponent in front of it; mar walks it in and strikes
// it with auto hits. The weak throw's first four blows neither knock out nor
// react, so only the last one lets go of the opponent.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/motion.h"
#include "engine/sparks.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/mar/mar.h"
#include "fighters/mar/mar_states.h"
#include "fighters/mar/mar_techniques.h"

namespace {

constexpr int32_t ATTEMPT = 0;
constexpr int32_t THROW = 1;

constexpr uint8_t LAYER_SPECIAL = 6;
constexpr uint8_t LAYER_EX = 7;

// The weak throw's pinning blows hit the held opponent without a reaction and
// cannot knock out; the last blows of every throw can.
constexpr uint32_t PIN = ATTACK_IGNORE_INVULN | ATTACK_NO_REACTION | ATTACK_AUTO_HIT | ATTACK_NO_KO;  // 0x3900
constexpr uint32_t FINISH = ATTACK_IGNORE_INVULN | ATTACK_AUTO_HIT;                                   // 0x1100
constexpr int32_t THROW_SPARK = 1;
constexpr int32_t THROW_FREEZE_KIND = 1;
constexpr uint32_t ON_HIT_POWER_CANCEL = KindBit(ACTION_KIND_POWER_CANCEL);

constexpr uint8_t THROW_PRIORITY = 3;
constexpr int16_t THROW_REACH_X = 300;  // around the throw point, which moves out step by step
// The stage bounds stay this far beyond the held opponent, and behind mar.
constexpr uint16_t MARGIN_BEYOND_HELD = 150;
constexpr uint16_t MARGIN_BACK = 150;
constexpr int32_t HELD_POSE = HELD_POSE_GRABBED;
constexpr int32_t STRUCK_POSE = HELD_POSE_AIR_GRABBED;  // on the frame of the blow that lets go
constexpr int32_t BLOW_SPARK_VARIANT = 1;
// The weak throw's overlay: a blended picture ahead of mar.
constexpr int16_t OVERLAY_DX = 2000;
constexpr int32_t OVERLAY_BLEND = 2;
constexpr uint8_t OVERLAY_ALPHA = 128;
constexpr int16_t NO_OVERLAY = -1;

// Hit-case rows: {cases, reaction type, stun, knock-back, launch, recovery}.
constexpr AttackRow WEAK_PIN = {.flags = PIN,
                                .attack_class = ATTACK_CLASS_SPECIAL,
                                .damage = 320,
                                .strength = 4,
                                .spark = THROW_SPARK,
                                .freeze_kind = THROW_FREEZE_KIND};
constexpr AttackRow WEAK_FINISH = {.flags = FINISH,
                                   .attack_class = ATTACK_CLASS_SPECIAL,
                                   .damage = 320,
                                   .strength = 6,
                                   .spark = THROW_SPARK,
                                   .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 6, 0, 6, 2}},
                                   .freeze_kind = THROW_FREEZE_KIND};
constexpr AttackRow STRONG_FINISH = {.flags = FINISH,
                                     .attack_class = ATTACK_CLASS_SPECIAL,
                                     .damage = 1600,
                                     .strength = 6,
                                     .spark = THROW_SPARK,
                                     .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 6, 4, 6, 3}},
                                     .combo_percent = 50,
                                     .on_hit = ON_HIT_POWER_CANCEL};
constexpr AttackRow EX_FINISH = {.flags = FINISH,
                                 .attack_class = ATTACK_CLASS_EX,
                                 .damage = 600,
                                 .strength = 6,
                                 .spark = THROW_SPARK,
                                 .cases = {{HIT_CASES_ALL_HEIGHTS, 20, 18, 0, 2, 2}},
                                 .combo_percent = 70,
                                 .spark_variant = 6,
                                 .on_hit = ON_HIT_POWER_CANCEL};

// The EX attempt pays on its fifth frame, with neither a screen effect nor a freeze.
constexpr FlashCue EX_THROW_FLASH = {
    .cost = 1000, .screen_effect = 0, .freeze = 0, .effect = 219, .dx = 0, .dy = -960, .sound = 61, .popup = 6};

// A step of the attempt on which the throw reaches `reach` ahead.
struct Reach {
    uint8_t step = NO_STEP;
    int16_t reach = 0;
};
constexpr int REACH_STEPS = 3;

// A step of the throw: where the held opponent is, and the overlay.
struct HeldStep {
    uint16_t frames;
    int16_t sprite;
    int16_t dx;  // the held opponent ahead of mar, and above (negative) its feet
    int16_t dy;
    int16_t overlay = NO_OVERLAY;
};
constexpr int MAX_THROW_STEPS = 13;

// A blow: the attack defined anew (null: the attempt's carries on) and its spark.
struct Blow {
    uint8_t step = NO_STEP;
    uint8_t frame = 0;
    const AttackRow* attack = nullptr;
    int32_t spark = 0;
    int16_t dx = 0;
    int16_t dy = 0;
};
constexpr int MAX_BLOWS = 5;

struct CommandThrow {
    SpecialRow attempt;
    Reach reaches[REACH_STEPS];
    int32_t connect;
    uint8_t guard_point_below;
    // The throw, with the box frame and layer of every step.
    HeldStep steps[MAX_THROW_STEPS];
    uint8_t step_count;
    int16_t box;
    uint8_t layer;
    int16_t sound;  // on the first frame of step 4; -1 none
    Blow blows[MAX_BLOWS];
    // The opponent is held up to and including frame release_frame of
    // release_step, struck by the last blow on that frame; the attack is
    // active on frames active_first..active_last of steps from..to.
    uint8_t release_step;
    uint8_t release_frame;
    uint8_t active_from;
    uint8_t active_to;
    uint8_t active_first_frame;
    uint8_t active_last_frame;
    uint8_t clear_step;  // ClearAttack on clear_frame of it
    uint8_t clear_frame;
    MoveRow hold = {};  // the throw's MoveRow, built from the steps by WithHold
};

constexpr uint8_t THROW_SOUND_STEP = 4;

// The throw holds one box frame throughout, still, out of reach, and keeps
// the attack the attempt defined for its first blow.
constexpr CommandThrow WithHold(CommandThrow t) {
    MoveRow& row = t.hold;
    row.steps = {t.step_count, NO_LOOP, t.layer, {}};
    for (int i = 0; i < t.step_count; ++i) row.steps.rows[i] = {t.steps[i].frames, t.steps[i].sprite, t.box};
    row.invuln = FULL_INVULN;
    row.clear_attack = CLEAR_ATTACK_NEVER;
    row.motion[0] = STOP_EVERY_FRAME;
    if (t.sound >= 0) row.sounds[0] = {.sound = t.sound, .step = THROW_SOUND_STEP};
    row.windows = WINDOWS_NONE;
    row.next = STATE_STAND;
    return t;
}

// The attempts: standing still, not air-throwable, a counter hit until the
// throw has passed; the strike invulnerable steps and the flash are the EX's.
constexpr SpecialRow Attempt(const StepTable& steps, SpecialOpen open, const AttackRow& attack, uint8_t clear_step,
                             StepMask strike_invuln) {
    SpecialRow r = {.move = SpecialMove(steps), .open = open};
    r.move.sounds[0] = {.sound = 20, .step = 3};
    r.masks = {.strike = strike_invuln,
               .ground_throw = strike_invuln,
               .air_throw = EVERY_STEP,
               .counter = StepRange(0, clear_step - 1)};
    r.attacks[0] = {0, 0, attack};
    r.clear_step = clear_step;
    r.motions[0] = STOP_EVERY_FRAME;
    return r;
}

constexpr SpecialOpen OPEN = {.power = 64};

constexpr SpecialRow ExAttempt(const StepTable& steps) {
    SpecialRow r = Attempt(steps, {.after_image = MAR_EX_AFTER_IMAGE}, EX_FINISH, 7, StepBit(0));
    r.flash = EX_THROW_FLASH;
    r.flash_step = 0;
    r.flash_frame = 4;
    return r;
}

// clang-format off
constexpr uint16_t WEAK_ATTEMPT_FRAMES[] = {6, 2, 2, 3, 3, 3, 3, 3, 3, 25};
constexpr int16_t WEAK_ATTEMPT_SPRITES[] = {43, 133, 134, 135, 136, 137, 138, 139, 140, 141};
constexpr uint16_t STRONG_ATTEMPT_FRAMES[] = {12, 2, 2, 3, 3, 3, 3, 3, 3, 3, 35};
constexpr uint16_t EX_ATTEMPT_FRAMES[] = {5, 2, 2, 3, 3, 3, 3, 3, 3, 3, 35};
constexpr int16_t STRONG_ATTEMPT_SPRITES[] = {43, 133, 134, 135, 142, 143, 144, 145, 146, 140, 141};

// 115
constexpr CommandThrow WEAK = WithHold(CommandThrow{
    .attempt = Attempt(StepsFromBox(LAYER_SPECIAL, NO_LOOP, WEAK_ATTEMPT_FRAMES, WEAK_ATTEMPT_SPRITES, 330), OPEN,
                       WEAK_PIN, 6, 0),
    .reaches = {{5, 2500}},
    .connect = 48,
    .guard_point_below = 2,
    // {frames, sprite, held dx, dy, overlay}
    .steps = {
        {10, 138, 2600, -500},      //  0
        {3, 139, 1800, -500},       //  1
        {3, 140, 1500, -500},       //  2
        {3, 141, 1000, -200},       //  3
        {3, 78, 1000, 0, 158},      //  4
        {3, 78, 1200, 0, 159},      //  5 first blow
        {3, 78, 1400, 0, 160},      //  6
        {3, 78, 1600, 0, 159},      //  7
        {3, 78, 1800, 0, 160},      //  8
        {3, 78, 2000, 0, 159},      //  9 last blow
        {3, 78, 0, 0, 160},         // 10
        {3, 78, 0, 0, 161},         // 11
        {15, 78, 0, 0},             // 12
    },
    .step_count = 13,
    .box = 340,
    .layer = LAYER_SPECIAL,
    .sound = 25,
    .blows = {
        {5, 0, nullptr, 22, 1200, -700},
        {6, 0, &WEAK_PIN, 22, 1400, -700},
        {7, 0, &WEAK_PIN, 22, 1600, -700},
        {8, 0, &WEAK_PIN, 22, 1800, -700},
        {9, 0, &WEAK_FINISH, 22, 2000, -700},
    },
    .release_step = 9, .release_frame = 0,
    .active_from = 5, .active_to = 9, .active_first_frame = 0, .active_last_frame = 255,
    .clear_step = 10, .clear_frame = 0,
});

// 116
constexpr CommandThrow STRONG = WithHold(CommandThrow{
    .attempt = Attempt(StepsFromBox(LAYER_SPECIAL, NO_LOOP, STRONG_ATTEMPT_FRAMES, STRONG_ATTEMPT_SPRITES, 341), OPEN,
                       STRONG_FINISH, 7, 0),
    .reaches = {{5, 3600}, {6, 4600}},
    .connect = 49,
    .guard_point_below = 2,
    .steps = {
        {10, 145, 4600, -500},      //  0
        {3, 146, 3400, -500},       //  1
        {3, 140, 1500, -500},       //  2
        {3, 141, 1000, -200},       //  3
        {8, 71, 1000, -200},        //  4
        {3, 72, 1000, -200},        //  5 the blow
        {3, 73, 0, 0},              //  6
        {8, 74, 0, 0},              //  7
        {8, 75, 0, 0},              //  8
        {8, 71, 0, 0},              //  9
        {16, 63, 0, 0},             // 10
    },
    .step_count = 11,
    .box = 352,
    .layer = LAYER_SPECIAL,
    .sound = 15,
    .blows = {{5, 0, nullptr, 13, 1000, -700}},
    .release_step = 5, .release_frame = 0,
    .active_from = 5, .active_to = 5, .active_first_frame = 0, .active_last_frame = 255,
    .clear_step = 6, .clear_frame = 0,
});

// 117
constexpr CommandThrow EX = WithHold(CommandThrow{
    .attempt = ExAttempt(StepsFromBox(LAYER_EX, NO_LOOP, EX_ATTEMPT_FRAMES, STRONG_ATTEMPT_SPRITES, 353)),
    .reaches = {{4, 2600}, {5, 3600}, {6, 4600}},
    .connect = 50,
    .guard_point_below = 3,
    .steps = {
        {10, 145, 4600, -500},      //  0
        {3, 146, 3400, -500},       //  1
        {3, 140, 1500, -500},       //  2
        {40, 141, 1000, -200},      //  3 the blow on frame 30
    },
    .step_count = 4,
    .box = 364,
    .layer = LAYER_EX,
    .sound = -1,
    .blows = {{3, 30, nullptr, 24, 1000, -1500}},
    .release_step = 3, .release_frame = 30,
    .active_from = 3, .active_to = 3, .active_first_frame = 30, .active_last_frame = 30,
    .clear_step = 3, .clear_frame = 31,
});

// {state, hover, front margin, airborne, picture, layer, opponent stays, dx, dy, pose}
constexpr ConnectRow CONNECT_48 = {MAR_COMMAND_THROW_WEAK,   0, 2750, 0, {138, 340}, LAYER_SPECIAL, 0, 2600, -500, HELD_POSE};
constexpr ConnectRow CONNECT_49 = {MAR_COMMAND_THROW_STRONG, 0, 4750, 0, {145, 352}, LAYER_SPECIAL, 0, 4600, -500, HELD_POSE};
constexpr ConnectRow CONNECT_50 = {MAR_COMMAND_THROW_EX,     0, 4750, 0, {145, 364}, LAYER_EX,      0, 4600, -500, HELD_POSE};
// clang-format on

void RunAttempt(Fighter* f, StateRecord* s, const CommandThrow* t) {
    const MoveFrame k = mar_RunSpecialFrame(f, s, &t->attempt);
    mar_DeclareGuardPoint(f, s, &t->attempt.masks, k.step, t->guard_point_below);
    for (const Reach& r : t->reaches) {
        if (r.step == k.step) {
            SetThrow(f, THROW_PRIORITY, (int16_t)(f->pos_x + f->facing * r.reach), f->pos_y, THROW_REACH_X, 0,
                     t->connect);
        }
    }
}

// The throw, on the state's step and step_frame, started again at 0 by the connect.
void RunThrow(Fighter* f, StateRecord* s, const CommandThrow* t) {
    const int32_t step = s->step;
    const int32_t frame = s->step_frame;
    for (const Blow& b : t->blows) {
        if (b.step != step || b.frame != frame) continue;
        if (b.attack != nullptr) DefineAttack(f, b.attack);
        SpawnHitSpark(f->attack.strength, b.spark, BLOW_SPARK_VARIANT, f->facing,
                      (int16_t)(f->pos_x + f->facing * b.dx), (int16_t)(f->pos_y + b.dy));
    }
    if (step == t->clear_step && frame == t->clear_frame) ClearAttack(f);

    const MoveFrame k = RunMove(f, s, &t->hold);

    SetPosture(f, 0, 0, 0);
    const bool active_step = k.step >= t->active_from && k.step <= t->active_to;
    const bool active_frame = k.frame >= t->active_first_frame && k.frame <= t->active_last_frame;
    SetAttackActive(f, active_step && active_frame ? 1 : 0);
    const HeldStep* h = &t->steps[k.step < t->step_count ? k.step : t->step_count - 1];
    if (h->overlay != NO_OVERLAY) {
        SetOverlaySprite(f, h->overlay, (int16_t)(f->pos_x + f->facing * OVERLAY_DX), f->pos_y, OVERLAY_BLEND,
                         OVERLAY_ALPHA);
    }
    // Held up to the blow that lets go; from then on the blow's reaction moves the opponent.
    const bool releasing = k.step == t->release_step && k.frame == t->release_frame;
    if (k.step < t->release_step || (k.step == t->release_step && k.frame <= t->release_frame)) {
        SetBoundMargins(f, (uint16_t)(h->dx + MARGIN_BEYOND_HELD), MARGIN_BACK);
        PlaceHeldOpponent(f, h->dx, h->dy, releasing ? STRUCK_POSE : HELD_POSE, 1);
        ShieldHeldOpponent(f, WINDOWS_SHUT);
    }
    if (k.last) SetAfterImage(f, 0, 255);
}

void RunCommandThrow(Fighter* f, StateRecord* s, const CommandThrow* t) {
    switch (s->variant) {
    case ATTEMPT: RunAttempt(f, s, t); break;
    case THROW: RunThrow(f, s, t); break;
    default: break;  // no such variant: nothing runs
    }
}

}  // namespace

void mar_RunCommandThrowWeak(Fighter* f, StateRecord* s) { RunCommandThrow(f, s, &WEAK); }
void mar_RunCommandThrowStrong(Fighter* f, StateRecord* s) { RunCommandThrow(f, s, &STRONG); }
void mar_RunCommandThrowEx(Fighter* f, StateRecord* s) { RunCommandThrow(f, s, &EX); }

void mar_Connect48(Fighter* fighter) { HoldOnConnect(fighter, &CONNECT_48); }
void mar_Connect49(Fighter* fighter) { HoldOnConnect(fighter, &CONNECT_49); }
void mar_Connect50(Fighter* fighter) { HoldOnConnect(fighter, &CONNECT_50); }
