// mak's charged projectiles (121 weak, 122 strong, 123 EX) and its super
// (130). Each state only animates mak, strikes close by with its own body
// and lets its objects out; the objects do the rest (objects.cpp). The EX
// lets ten bursts out in four waves, each spawned on its own, so a nearly
// full object table loses only the ones it has no room for.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/objects.h"
#include "engine/state_machine.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/mak/mak.h"
#include "fighters/mak/mak_techniques.h"
#include "fighters/mak/mak_states.h"

namespace {

constexpr uint32_t MID = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;  // 3: not in the air
constexpr uint8_t LAYER_SUPER = 8;
constexpr uint8_t BURST_ARG = 3;
constexpr uint8_t EX_BURST_ARG = 4;
constexpr uint8_t SUPER_ARG = 5;
constexpr int32_t OBJECT_PARAM = 5;
constexpr int16_t RELEASE_SOUND = 18;
constexpr uint32_t SPECIAL_CANCELS = KindRange(ACTION_KIND_EX_SPECIAL, ACTION_KIND_POWER_CANCEL);  // 18, 19, 20

constexpr AttackRow BodyStrike(int32_t attack_class, uint16_t damage, HitCaseRow reaction, uint32_t on_hit) {
    return {.flags = MID,
            .attack_class = attack_class,
            .damage = damage,
            .strength = 6,
            .spark = 18,
            .cases = {reaction},
            .on_hit = on_hit};
}

// Still, never air-throwable, out of reach on the first steps.
consteval SpecialRow Release(const StepTable& steps, const AttackRow& strike, uint8_t active_step, uint8_t clear_step,
                             uint8_t invuln_last, uint8_t counter_last) {
    SpecialRow r = {.move = SpecialMove(steps)};
    r.move.voice = {};
    r.attacks[0] = {.step = 0, .attack = strike};
    r.active = StepBit(active_step);
    r.clear_step = clear_step;
    r.motions[0] = STOP_EVERY_FRAME;
    r.masks.strike = StepRange(0, invuln_last);
    r.masks.ground_throw = StepRange(0, invuln_last);
    r.masks.air_throw = EVERY_STEP;
    r.masks.counter = StepRange(0, counter_last);
    return r;
}

// clang-format off
constexpr uint16_t BURST_WEAK_FRAMES[] = {3, 3, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 8, 5};
constexpr uint16_t BURST_STRONG_FRAMES[] = {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 8, 5};
constexpr int16_t BURST_SPRITES[] = {263, 264, 265, 266, 265, 266, 265, 266, 265, 266, 265, 267, 268, 269};
constexpr int16_t BURST_WEAK_BOXES[] = {418, 419, 420, 421, 422, 421, 422, 421, 422, 421, 422, 423, 424, 425};
constexpr int16_t BURST_STRONG_BOXES[] = {435, 436, 437, 438, 439, 438, 439, 438, 439, 438, 439, 440, 441, 442};
constexpr uint16_t BURST_EX_FRAMES[] = {3, 3, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 13, 5};
constexpr int16_t BURST_EX_SPRITES[] = {263, 264, 270, 271, 270, 271, 270, 271, 270, 271, 270, 271, 270, 271, 270,
                                        272, 273, 269};
constexpr int16_t BURST_EX_BOXES[] = {452, 453, 454, 455, 456, 455, 456, 455, 456, 455, 456, 455, 456, 455, 456,
                                      457, 458, 459};
constexpr uint16_t SUPER_FRAMES[] = {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 50, 5};
constexpr int16_t SUPER_SPRITES[] = {274, 275, 276, 277, 278, 279, 280, 281, 282, 283, 284, 274};
// clang-format on

constexpr HitCaseRow BURST_REACTION = {HIT_CASES_ALL_HEIGHTS, 11, 6, 1, 4, 3};

// 121
constexpr SpecialRow PROJECTILE_WEAK = [] {
    SpecialRow r = Release(StepColumns(MAK_LAYER_SPECIAL, NO_LOOP, BURST_WEAK_FRAMES, BURST_SPRITES, BURST_WEAK_BOXES),
                           BodyStrike(ATTACK_CLASS_SPECIAL, 1000, BURST_REACTION, SPECIAL_CANCELS), 2, 3, 1, 2);
    r.open.power = MAK_SPECIAL_POWER;
    r.move.sounds[0] = {.sound = RELEASE_SOUND, .step = 2};
    return r;
}();
// 122: the half power cancel once the burst is out.
constexpr SpecialRow PROJECTILE_STRONG = [] {
    SpecialRow r =
        Release(StepColumns(MAK_LAYER_SPECIAL, NO_LOOP, BURST_STRONG_FRAMES, BURST_SPRITES, BURST_STRONG_BOXES),
                BodyStrike(ATTACK_CLASS_SPECIAL, 1500, BURST_REACTION, SPECIAL_CANCELS), 2, 3, 2, 2);
    r.open.power = MAK_SPECIAL_POWER;
    r.move.sounds[0] = {.sound = RELEASE_SOUND, .step = 2};
    r.cancel = {.step = 3, .frame = 0, .power_cancel = 0, .half_power_cancel = 3};
    return r;
}();
// 123
constexpr SpecialRow PROJECTILE_EX = [] {
    SpecialRow r = Release(StepColumns(MAK_LAYER_EX, NO_LOOP, BURST_EX_FRAMES, BURST_EX_SPRITES, BURST_EX_BOXES),
                           BodyStrike(ATTACK_CLASS_EX, 1500, BURST_REACTION, SPECIAL_CANCELS), 2, 9, 4, 8);
    r.open.after_image = MAK_EX_AFTER_IMAGE;
    r.open.air_moves = AIR_MOVES_SPECIAL_ONLY;
    r.move.voice = {.voice = 60, .choices = 2, .chance = 100, .priority = 4};
    r.flash = MAK_EX_FLASH;
    r.flash_step = 1;
    for (uint8_t i = 0; i < 4; ++i) r.move.sounds[i] = {.sound = RELEASE_SOUND, .step = (uint8_t)(2 + 2 * i)};
    return r;
}();
// 130: mak strikes on step 5 while the drop comes down from above on step 7.
constexpr SpecialRow SUPER = [] {
    SpecialRow r = Release(
        StepsFromBox(LAYER_SUPER, NO_LOOP, SUPER_FRAMES, SUPER_SPRITES, 469),
        BodyStrike(ATTACK_CLASS_SUPER, 500, {HIT_CASES_ALL_HEIGHTS, 11, 6, 6, 6, 4}, KindBit(ACTION_KIND_POWER_CANCEL)),
        5, 8, 6, 7);
    r.open.after_image = 7;
    r.move.voice = {.voice = 64, .choices = 2, .chance = 100, .priority = 5};
    r.flash = {
        .cost = 3000, .screen_effect = 5, .freeze = 60, .effect = 222, .dx = 0, .dy = -960, .sound = 62, .popup = 20};
    r.flash_step = 2;
    r.move.sounds[0] = {.sound = 18, .step = 3};
    r.move.sounds[1] = {.sound = 7, .step = 3};
    return r;
}();

constexpr uint8_t SUPER_DROP_STEP = 7;
constexpr int16_t SUPER_DROP_DX = 3200;
constexpr int16_t SUPER_DROP_DY = -12000;  // 1200 pixels above mak

// The EX's waves: on frame 0 of each step, out in this order ahead of mak.
constexpr int16_t NO_BURST = 0x7fff;
struct Wave {
    uint8_t step;
    int16_t dx[4];
};
constexpr Wave EX_WAVES[] = {
    {2, {0, NO_BURST, NO_BURST, NO_BURST}},
    {4, {1000, 0, -1000, NO_BURST}},
    {6, {500, -500, NO_BURST, NO_BURST}},
    {8, {1500, 500, -500, -1500}},
};

void SpawnAt(Fighter* f, int32_t kind, uint8_t arg, int16_t dx, int16_t dy) {
    // A full object table drops the object; the move goes on as it is.
    SpawnObject(f, kind, arg, OBJECT_PARAM, (int16_t)(f->pos_x + f->facing * dx), (int16_t)(f->pos_y + dy), f->facing);
}

void RunRelease(Fighter* f, StateRecord* s, const SpecialRow* row, int32_t kind) {
    const bool release_now = s->step == 2 && s->step_frame == 0;
    mak_RunSpecial(f, s, row, false);
    if (release_now) SpawnAt(f, kind, BURST_ARG, 0, 0);
}

}  // namespace

void mak_RunProjectileWeak(Fighter* f, StateRecord* s) { RunRelease(f, s, &PROJECTILE_WEAK, MAK_OBJ_BURST_WEAK); }
void mak_RunProjectileStrong(Fighter* f, StateRecord* s) { RunRelease(f, s, &PROJECTILE_STRONG, MAK_OBJ_BURST_STRONG); }

void mak_RunProjectileEx(Fighter* f, StateRecord* s) {
    const int32_t step = s->step;
    const bool first_frame = s->step_frame == 0;
    mak_RunSpecial(f, s, &PROJECTILE_EX, false);
    if (!first_frame) return;
    for (const Wave& w : EX_WAVES) {
        if (w.step != step) continue;
        for (int16_t dx : w.dx) {
            if (dx != NO_BURST) SpawnAt(f, MAK_OBJ_BURST_EX, EX_BURST_ARG, dx, 0);
        }
    }
}

void mak_RunSuper(Fighter* f, StateRecord* s) {
    const bool drop_now = s->step == SUPER_DROP_STEP && s->step_frame == 0;
    mak_RunSpecial(f, s, &SUPER, false);
    if (drop_now) SpawnAt(f, MAK_OBJ_SUPER, SUPER_ARG, SUPER_DROP_DX, SUPER_DROP_DY);
}
