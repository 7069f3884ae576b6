// hat's rushes (103, 104, 105): hat walks in at a steady pace striking every
// few frames, then recovers standing. The strikes come every third step after
// the first; each lands at most once and is looked at for the heal on the
// step after it.

#include "battle/services.h"
#include "engine/declare.h"
#include "fighters/hat/hat.h"
#include "fighters/hat/hat_states.h"
#include "fighters/kit/fighter_kit.h"

namespace {

constexpr uint32_t MID = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;
constexpr uint32_t CANCELS = KindRange(ACTION_KIND_EX_SPECIAL, ACTION_KIND_POWER_CANCEL);
constexpr int32_t SPARK_FIRST = 30;  // the sparks alternate, 30 on the first strike
constexpr int32_t SPARK_SECOND = 29;
constexpr int16_t STRIKE_SOUND = 14;
constexpr int16_t RUSH_STEP_VX = 98;  // forward every frame, whiff, guard or hit alike

struct RushPlan {
    StepTable steps;
    AttackRow first;  // the first strike, defined on the first frame
    AttackRow strike;
    AttackRow last_strike;
    uint8_t strikes;
    uint8_t last_active;  // the last strike is active from this step
    uint8_t last_moving;  // the walk in runs from step 1 to this one
    uint8_t counter_until;
    uint8_t clear_step;
    VoiceCue voice;
    int16_t last_sound;  // the last strike's; the others sound STRIKE_SOUND
    uint8_t ex;  // 1: after-image, flash, an invulnerable start
};

constexpr AttackRow Strike(int32_t attack_class, uint16_t damage, uint16_t power) {
    return {.flags = MID,
            .attack_class = attack_class,
            .damage = damage,
            .strength = 4,
            .spark = SPARK_FIRST,
            .power = power,
            .on_hit = CANCELS};
}

constexpr AttackRow WithSpark(AttackRow strike, int32_t spark) {
    strike.spark = spark;
    return strike;
}

constexpr AttackRow Finisher(AttackRow strike, uint16_t damage, uint8_t strength, int8_t knockback) {
    strike.damage = damage;
    strike.strength = strength;
    strike.spark = SPARK_SECOND;
    strike.cases[0] = {HIT_CASES_ALL_HEIGHTS, 11, 6, knockback, 4, 2};
    return strike;
}

constexpr int32_t EX_STRIKE_INVULN_STEPS = 4;  // through the flash and the first strike
constexpr uint8_t EX_FLASH_FRAME = 4;
constexpr int32_t EX_AFTER_IMAGE = 5;

// Strike i is defined on frame 0 of this step.
constexpr int32_t DefiningStep(int32_t i) { return i == 0 ? 0 : 3 * i + 1; }

// Strike i is active on this step and the next.
constexpr int32_t FirstActiveStep(const RushPlan* r, int32_t i) {
    if (i == 0) return 1;
    if (i == r->strikes - 1) return r->last_active;
    return 3 * i + 1;
}

// Each strike is looked at for the heal on the step after its last active one.
bool IsHealStep(const RushPlan* r, int32_t step) {
    for (int32_t i = 0; i < r->strikes; ++i) {
        if (step == FirstActiveStep(r, i) + 2) return true;
    }
    return false;
}

constexpr SpecialRow RushRow(const RushPlan& r) {
    SpecialRow row = {.move = SpecialMove(r.steps)};
    row.move.voice = r.voice;
    row.move.sounds[0] = {.sound = STRIKE_SOUND, .step = 1};
    if (r.ex) {
        row.open.after_image = EX_AFTER_IMAGE;
        row.flash = HAT_EX_FLASH;
        row.flash_step = 0;
        row.flash_frame = EX_FLASH_FRAME;
        row.masks.strike = StepRange(0, EX_STRIKE_INVULN_STEPS - 1);
        row.masks.ground_throw = StepBit(0);
    }
    row.masks.air_throw = EVERY_STEP;
    row.masks.counter = StepRange(0, r.counter_until - 1);
    row.motions[0] = StopOn(0, 0);
    row.motions[1] = MoveOn(1, r.last_moving, RUSH_STEP_VX, 0, 1, 0, MOTION_STEP);
    row.motions[2] = StopOn((uint8_t)(r.last_moving + 1), TO_LAST_STEP);
    for (int32_t i = 0; i < r.strikes; ++i) {
        const bool last = i == r.strikes - 1;
        AttackRow strike = r.first;
        if (i > 0) strike = last ? r.last_strike : WithSpark(r.strike, i % 2 == 1 ? SPARK_SECOND : SPARK_FIRST);
        row.attacks[i] = {(uint8_t)DefiningStep(i), 0, strike};
        row.active |= StepRange(FirstActiveStep(&r, i), FirstActiveStep(&r, i) + 1);
    }
    row.clear_step = r.clear_step;
    return row;
}

// Steps: {frames, sprite, box frame}.
// clang-format off
// 103 weak rush: four strikes.
constexpr StepTable RUSH_WEAK_STEPS = Steps(HAT_LAYER_SPECIAL, NO_LOOP, {
    {7, 113, 209}, {2, 190, 210}, {2, 191, 211}, {2, 192, 212}, {2, 193, 213}, {2, 194, 214},
    {2, 195, 215}, {2, 190, 216}, {2, 191, 217}, {2, 192, 218}, {2, 193, 219}, {2, 194, 220},
    {16, 196, 221},
});
// 104 strong rush: six strikes.
constexpr StepTable RUSH_STRONG_STEPS = Steps(HAT_LAYER_SPECIAL, NO_LOOP, {
    {8, 113, 222}, {2, 190, 223}, {2, 191, 224}, {2, 192, 225}, {2, 193, 226}, {2, 194, 227},
    {2, 195, 228}, {2, 190, 223}, {2, 191, 224}, {2, 192, 225}, {2, 193, 226}, {2, 194, 227},
    {2, 195, 228}, {2, 190, 229}, {2, 191, 230}, {2, 192, 231}, {2, 193, 232}, {2, 194, 233},
    {31, 196, 234},
});
// 105 EX rush: thirteen strikes, the last a step late.
constexpr StepTable RUSH_EX_STEPS = Steps(HAT_LAYER_EX, NO_LOOP, {
    {5, 197, 235}, {2, 190, 236}, {2, 191, 237}, {2, 192, 238}, {2, 193, 239}, {2, 194, 240},
    {2, 195, 241}, {2, 190, 236}, {2, 191, 237}, {2, 192, 238}, {2, 193, 239}, {2, 194, 240},
    {2, 195, 241}, {2, 190, 236}, {2, 191, 237}, {2, 192, 238}, {2, 193, 239}, {2, 194, 240},
    {2, 195, 241}, {2, 190, 236}, {2, 191, 237}, {2, 192, 238}, {2, 193, 239}, {2, 194, 240},
    {2, 195, 241}, {2, 190, 236}, {2, 191, 237}, {2, 192, 238}, {2, 193, 239}, {2, 194, 240},
    {2, 195, 241}, {2, 190, 236}, {2, 191, 237}, {2, 192, 238}, {2, 193, 239}, {2, 194, 240},
    {2, 195, 241}, {3, 154, 242}, {3, 155, 243}, {3, 156, 244}, {3, 157, 245}, {3, 158, 246},
    {25, 159, 247}, {5, 118, 248},
});
// clang-format on

constexpr AttackRow WEAK_STRIKE = Strike(ATTACK_CLASS_SPECIAL, 300, 0);
constexpr AttackRow EX_STRIKE = Strike(ATTACK_CLASS_EX, 200, 0);

// clang-format off
constexpr RushPlan RUSH_WEAK_PLAN = {
    .steps = RUSH_WEAK_STEPS,
    .first = Strike(ATTACK_CLASS_SPECIAL, 300, 64),
    .strike = WEAK_STRIKE,
    .last_strike = WithSpark(WEAK_STRIKE, SPARK_SECOND),
    .strikes = 4,
    .last_active = 10,
    .last_moving = 11,
    .counter_until = 12,
    .clear_step = 12,
    .voice = {.voice = 36, .choices = 2, .priority = 3},
    .last_sound = STRIKE_SOUND,
    .ex = 0,
};
constexpr RushPlan RUSH_STRONG_PLAN = {
    .steps = RUSH_STRONG_STEPS,
    .first = Strike(ATTACK_CLASS_SPECIAL, 300, 64),
    .strike = WEAK_STRIKE,
    .last_strike = Finisher(WEAK_STRIKE, 300, 4, 6),
    .strikes = 6,
    .last_active = 16,
    .last_moving = 17,
    .counter_until = 18,
    .clear_step = 18,
    .voice = {.voice = 36, .choices = 2, .priority = 3},
    .last_sound = STRIKE_SOUND,
    .ex = 0,
};
constexpr RushPlan RUSH_EX_PLAN = {
    .steps = RUSH_EX_STEPS,
    .first = EX_STRIKE,
    .strike = EX_STRIKE,
    .last_strike = Finisher(EX_STRIKE, 400, 6, 8),
    .strikes = 13,
    .last_active = 38,
    .last_moving = 36,
    .counter_until = 42,
    .clear_step = 40,
    .voice = {.voice = 38, .priority = 3},
    .last_sound = 15,
    .ex = 1,
};
// clang-format on
constexpr SpecialRow RUSH_WEAK = RushRow(RUSH_WEAK_PLAN);
constexpr SpecialRow RUSH_STRONG = RushRow(RUSH_STRONG_PLAN);
constexpr SpecialRow RUSH_EX = RushRow(RUSH_EX_PLAN);

// The heal looks at the strike before anything redefines it; each strike
// after the first sounds as it is defined, the last with its own sound.
void RunRush(Fighter* f, StateRecord* s, const RushPlan* r, const SpecialRow* row) {
    if (s->step_frame == 0 && IsHealStep(r, s->step)) hat_HealOnCleanHit(f, s);
    const MoveFrame k = RunSpecial(f, s, row);
    if (k.frame == 0) {
        for (int32_t i = 1; i < r->strikes; ++i) {
            if (k.step != DefiningStep(i)) continue;
            PlayEffectSound(i == r->strikes - 1 ? r->last_sound : STRIKE_SOUND);
        }
    }
    if (k.last) hat_EndSpecial(f);
}

}  // namespace

void hat_RunRushWeak(Fighter* f, StateRecord* s) { RunRush(f, s, &RUSH_WEAK_PLAN, &RUSH_WEAK); }
void hat_RunRushStrong(Fighter* f, StateRecord* s) { RunRush(f, s, &RUSH_STRONG_PLAN, &RUSH_STRONG); }
void hat_RunRushEx(Fighter* f, StateRecord* s) { RunRush(f, s, &RUSH_EX_PLAN, &RUSH_EX); }
