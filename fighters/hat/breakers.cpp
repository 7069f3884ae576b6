// hat's breakers (109, 110, 111). The weak and strong ones are one strike no
// guard stops; the EX one leaps at the opponent and ends in a command throw
// (variant 0), which, when it takes, holds the opponent for an eight-hit
// throw (variant 1, entered from hat's connect routine).

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/sparks.h"
#include "fighters/hat/hat.h"
#include "fighters/hat/hat_states.h"
#include "fighters/kit/fighter_kit.h"

namespace {

constexpr uint32_t CANCELS = KindRange(ACTION_KIND_EX_SPECIAL, ACTION_KIND_POWER_CANCEL);

// ---- 109, 110: the unguardable strike ----

constexpr int32_t BREAKER_HEAL_STEP = 6;  // the strike's last chance was step 5

constexpr AttackRow Breaker(int8_t knockback) {
    return {.flags = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH | ATTACK_UNGUARDABLE,
            .attack_class = ATTACK_CLASS_SPECIAL,
            .damage = 880,
            .strength = 6,
            .spark = 18,
            .power = 64,
            .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 6, knockback, 4, 3}},
            .on_hit = CANCELS};
}

// Standing still; the strike is active on step 5 and cleared on the heal
// step; a hit taken before step 9 is a counter hit.
constexpr SpecialRow BreakerRow(const StepTable& steps, int8_t knockback) {
    SpecialRow row = {.move = SpecialMove(steps)};
    row.move.voice = {.voice = 45, .choices = 3, .priority = 3};
    row.move.sounds[0] = {.sound = 15, .step = 2};
    row.masks = {.air_throw = EVERY_STEP, .counter = StepRange(0, 8)};
    row.active = StepBit(5);
    row.attacks[0] = {0, 0, Breaker(knockback)};
    row.clear_step = BREAKER_HEAL_STEP;
    row.motions[0] = STOP_EVERY_FRAME;
    return row;
}

// Steps: {frames, sprite, box frame}.
// clang-format off
// 109 pushes the opponent away, 110 pulls it in.
constexpr SpecialRow BREAKER_WEAK = BreakerRow(Steps(HAT_LAYER_SPECIAL, NO_LOOP, {
    {15, 119, 276}, {5, 244, 277}, {4, 245, 278}, {4, 246, 279}, {6, 247, 280}, {2, 248, 281},
    {3, 249, 282}, {3, 250, 283}, {3, 251, 284}, {5, 252, 285}, {5, 253, 286}, {5, 119, 287},
}), 4);
constexpr SpecialRow BREAKER_STRONG = BreakerRow(Steps(HAT_LAYER_SPECIAL, NO_LOOP, {
    {15, 119, 288}, {5, 244, 289}, {4, 254, 290}, {4, 255, 291}, {6, 256, 292}, {2, 257, 293},
    {3, 258, 294}, {3, 259, 295}, {3, 260, 296}, {5, 252, 297}, {5, 253, 298}, {5, 119, 299},
}), -4);
// clang-format on

void RunBreaker(Fighter* f, StateRecord* s, const SpecialRow* row) {
    if (s->step == BREAKER_HEAL_STEP && s->step_frame == 0) hat_HealOnCleanHit(f, s);
    const MoveFrame k = RunSpecial(f, s, row);
    if (k.last) hat_EndSpecial(f);
}

// ---- 111: the leap and its command throw ----

constexpr uint16_t EX_BREAKER_COST = 2000;
constexpr int32_t LOW_LIFE_MARK = 1;  // knockback_dir: the heavier version, chosen on entry
constexpr int16_t LOW_LIFE_DAMAGE = 450;
constexpr int16_t DAMAGE = 400;

// No screen effect and no freeze: the leap is the show.
constexpr FlashCue LEAP_FLASH = {
    .cost = EX_BREAKER_COST, .screen_effect = 0, .freeze = 0, .effect = 221, .dy = -960, .sound = 61, .popup = 6};

constexpr int32_t LEAP_AFTER_IMAGE = 5;
constexpr uint8_t LEAP_FLASH_FRAME = 4;
constexpr int32_t LEAP_FIRST_AIR_STEP = 1;
constexpr int32_t LEAP_LAST_AIR_STEP = 5;
constexpr int16_t LEAP_VY = -150;
constexpr int16_t LEAP_GRAVITY = 10;
constexpr int32_t LEAP_FRAMES_TO_TARGET = 30;
constexpr int32_t THROW_STEP = 8;  // the one frame the throw reaches
constexpr int16_t THROW_REACH = 500;
constexpr int32_t COUNTER_STEPS = 9;

constexpr uint32_t HELD_HIT = ATTACK_IGNORE_INVULN | ATTACK_NO_REACTION | ATTACK_AUTO_HIT | ATTACK_NO_KO;
constexpr uint32_t LAST_HIT = ATTACK_IGNORE_INVULN | ATTACK_AUTO_HIT;

bool LowLife(const StateRecord* s) { return s->knockback_dir == LOW_LIFE_MARK; }

// The leap: airborne on steps 1..5, strike- and ground-throw-invulnerable
// until the throw's step. The throw's first hit is defined as it begins and
// waits in the attack data; the version (its damage) is chosen on entry.
// clang-format off
constexpr SpecialRow Leap(uint16_t damage) {
    SpecialRow row = {.move = SpecialMove(Steps(HAT_LAYER_EX, NO_LOOP, {
        {5, 63, 300}, {6, 40, 301}, {6, 41, 302}, {6, 42, 303}, {6, 43, 304}, {6, 261, 305},
        {4, 197, 306}, {4, 262, 307}, {4, 174, 308}, {8, 276, 309}, {8, 277, 310}, {8, 278, 311},
    }))};
    row.move.voice = {.voice = 48, .priority = 3};
    row.move.sounds[0] = {.sound = 3, .step = 1};
    row.move.sounds[1] = {.sound = 4, .step = 6};
    row.move.effects[0] = {.kind = 2, .step = 1};  // take-off and landing dust
    row.move.effects[1] = {.kind = 3, .step = 6};
    row.open = {.after_image = LEAP_AFTER_IMAGE, .air_moves = AIR_MOVES_ONE_SPECIAL};
    row.masks = {.airborne = StepRange(LEAP_FIRST_AIR_STEP, LEAP_LAST_AIR_STEP),
                 .strike = StepRange(0, THROW_STEP - 1),
                 .ground_throw = StepRange(0, THROW_STEP - 1),
                 .air_throw = EVERY_STEP,
                 .counter = StepRange(0, COUNTER_STEPS - 1)};
    row.attacks[0] = {0, 0, hat_HeldHit(HELD_HIT, ATTACK_CLASS_EX, damage, 1)};
    row.motions[0] = StopOn(0, 0);
    row.motions[1] = StopOn(6, TO_LAST_STEP);
    row.flash = LEAP_FLASH;
    row.flash_step = 0;
    row.flash_frame = LEAP_FLASH_FRAME;
    return row;
}
// clang-format on
constexpr SpecialRow LEAP = Leap(DAMAGE);
constexpr SpecialRow LEAP_LOW_LIFE = Leap(LOW_LIFE_DAMAGE);

void RunLeap(Fighter* f, StateRecord* s) {
    // Decided once: a life change during the move keeps the version.
    const bool entry = s->step == 0 && s->step_frame == 0;
    if (entry && f->life < MaxLifeTable[FIGHTER_HAT] / 3) s->knockback_dir = LOW_LIFE_MARK;
    const MoveFrame k = RunSpecial(f, s, LowLife(s) ? &LEAP_LOW_LIFE : &LEAP);
    if (At(k, LEAP_FIRST_AIR_STEP, 0)) {
        // A jump aimed at where the opponent stands now.
        const int16_t vx = (int16_t)((f->opponent->pos_x - f->pos_x) / LEAP_FRAMES_TO_TARGET);
        SetMotion(f, vx, LEAP_VY, 0, LEAP_GRAVITY, MOTION_GRAVITY);
    }
    if (At(k, THROW_STEP, 0)) SetThrow(f, 3, f->pos_x, f->pos_y, THROW_REACH, 0, 44);
    if (k.last) hat_EndSpecial(f);
}

constexpr int32_t HITS_STEP = 11;
constexpr int32_t HITS = 8;
constexpr int32_t RELEASE_STEP = 12;

// The hits after the first, one a frame on step HITS_STEP (the first was
// defined as the leap began).
constexpr AttackRow ThrowHit(uint16_t damage, bool last) {
    AttackRow hit = hat_HeldHit(last ? LAST_HIT : HELD_HIT, ATTACK_CLASS_EX, damage, 1);
    if (last) {
        hit.freeze_kind = 0;  // the last hit keeps SetAttack's freeze
        hit.cases[0] = {HIT_CASES_ALL_HEIGHTS, 11, 6, 4, 4, 3};
        hit.on_hit = KindBit(ACTION_KIND_POWER_CANCEL);
    }
    return hit;
}

// The throw, a later phase of the move (no opening): out of every reach and
// unpushable, the hits active through their step and cleared on the release.
// clang-format off
constexpr SpecialRow BreakerThrow(uint16_t damage) {
    SpecialRow row = {.move = SpecialMove(Steps(HAT_LAYER_EX, NO_LOOP, {
        {5, 174, 312}, {5, 263, 312}, {5, 264, 312}, {5, 265, 312}, {10, 266, 312}, {5, 267, 312},
        {5, 268, 312}, {35, 269, 312}, {3, 269, 312}, {3, 270, 312}, {3, 271, 312}, {8, 272, 312},
        {5, 273, 312}, {5, 274, 312}, {5, 275, 312}, {5, 353, 312}, {5, 351, 312},
    }))};
    row.move.voice = {.voice = 49, .priority = 4};
    row.move.sounds[0] = {.sound = 18, .step = 8};
    row.open.later_phase = 1;
    row.masks = {.unpushable = EVERY_STEP, .strike = EVERY_STEP, .ground_throw = EVERY_STEP, .air_throw = EVERY_STEP};
    row.active = StepBit(HITS_STEP);
    for (int32_t frame = 1; frame < HITS; ++frame) {
        row.attacks[frame - 1] = {HITS_STEP, (uint8_t)frame, ThrowHit(damage, frame == HITS - 1)};
    }
    row.clear_step = RELEASE_STEP;
    row.motions[0] = STOP_EVERY_FRAME;
    return row;
}
// clang-format on
constexpr SpecialRow THROW = BreakerThrow(DAMAGE);
constexpr SpecialRow THROW_LOW_LIFE = BreakerThrow(LOW_LIFE_DAMAGE);

// clang-format off
// The flurry drawn over hat, by step; -1 none.
constexpr int16_t THROW_OVERLAYS[] = {
    -1, 367, 368, 369, 370, 371, 372, 372, 373, 374, 375, 376, 377, 378, 379, -1, -1,
};
// Where each hit after the first sparks, by frame of step 11: {dx, dy above the feet}.
struct SparkPoint {
    int16_t dx;
    int16_t dy;
};
constexpr SparkPoint THROW_SPARKS[] = {
    {0, 0}, {1750, 2300}, {1350, 2400}, {600, 2000}, {1700, 1850}, {900, 2450}, {500, 2350}, {1300, 1650},
};
// clang-format on
static_assert(sizeof(THROW_OVERLAYS) / sizeof(THROW_OVERLAYS[0]) == 17);
constexpr uint16_t THROW_MARGIN_FRONT = 1050;
constexpr uint16_t THROW_MARGIN_BACK = 150;
constexpr int16_t HELD_DX = 900;
constexpr int32_t HELD_POSE = 2;
constexpr int16_t BURST_DX = 850;
constexpr int16_t BURST_DY = -1650;
constexpr int32_t BURST_LOW_LIFE = 116;
constexpr int32_t BURST = 110;
constexpr int32_t BURST_SPARKLES = 136;
constexpr int32_t SPARKLE_COUNT = 10;
constexpr int32_t HIT_SPARK = 18;

void RunBreakerThrow(Fighter* f, StateRecord* s) {
    // Each hit is looked at for the heal on the frame after it.
    const bool after_hit =
        (s->step == HITS_STEP && s->step_frame >= 1) || (s->step == RELEASE_STEP && s->step_frame == 0);
    if (after_hit) hat_HealOnCleanHit(f, s);
    const bool low_life = LowLife(s);
    const MoveFrame k = RunSpecial(f, s, low_life ? &THROW_LOW_LIFE : &THROW);
    SetBoundMargins(f, THROW_MARGIN_FRONT, THROW_MARGIN_BACK);
    const int16_t overlay = THROW_OVERLAYS[k.step < 17 ? k.step : 16];
    if (overlay >= 0) SetOverlaySprite(f, overlay, f->pos_x, f->pos_y, 0, 255);

    if (At(k, HITS_STEP, 0)) {
        const int16_t x = (int16_t)(f->pos_x + f->facing * BURST_DX);
        const int16_t y = (int16_t)(f->pos_y + BURST_DY);
        SpawnEffect(low_life ? BURST_LOW_LIFE : BURST, f->facing, x, y);
        for (int i = 0; i < SPARKLE_COUNT; ++i) SpawnEffect(BURST_SPARKLES, f->facing, x, y);
        PlayEffectSound(48);
    } else if (k.step == HITS_STEP && k.frame < HITS) {
        const SparkPoint* p = &THROW_SPARKS[k.frame];
        SpawnHitSpark(f->attack.strength, HIT_SPARK, low_life ? 9 : 1, f->facing,
                      (int16_t)(f->pos_x + f->facing * p->dx), (int16_t)(f->pos_y - p->dy));
    }
    if (k.step < RELEASE_STEP) {
        PlaceHeldOpponent(f, HELD_DX, 0, HELD_POSE, 1);
        ShieldHeldOpponent(f, WINDOWS_SHUT);
    }
    if (k.last) hat_EndSpecial(f);
}

}  // namespace

void hat_RunBreakerWeak(Fighter* f, StateRecord* s) { RunBreaker(f, s, &BREAKER_WEAK); }
void hat_RunBreakerStrong(Fighter* f, StateRecord* s) { RunBreaker(f, s, &BREAKER_STRONG); }

void hat_RunBreakerEx(Fighter* f, StateRecord* s) {
    if (s->variant == 0) RunLeap(f, s);
    else RunBreakerThrow(f, s);
}
