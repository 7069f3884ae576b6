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

struct RushRow {
    MoveRow move;  // its attack is the first strike
    AttackRow strike;
    AttackRow last_strike;
    uint8_t strikes;
    uint8_t last_active;  // the last strike is active from this step
    int16_t last_sound;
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

constexpr MoveRow RushMove(const StepTable& steps, AttackRow first, uint8_t last_moving, uint8_t counter_until,
                           uint8_t clear_step, VoiceCue voice) {
    MoveRow row = {.steps = steps};
    row.posture = POSTURE_STANDING;
    row.invuln = GROUND_MOVE_INVULN;
    row.motion[0] = StopOn(0, 0);
    row.motion[1] = MoveOn(1, last_moving, RUSH_STEP_VX, 0, 1, 0, MOTION_STEP);
    row.motion[2] = StopOn((uint8_t)(last_moving + 1), TO_LAST_STEP);
    row.attack = first;
    row.attack.counter_until = counter_until;
    row.attack.recovery_step = clear_step;
    row.voice = voice;
    row.sounds[0] = {.sound = STRIKE_SOUND, .step = 1};
    row.windows = WINDOWS_NONE;
    row.next = STATE_STAND;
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

constexpr RushRow RUSH_WEAK = {
    .move = RushMove(RUSH_WEAK_STEPS, Strike(ATTACK_CLASS_SPECIAL, 300, 64), 11, 12, 12,
                     {.voice = 36, .choices = 2, .priority = 3}),
    .strike = WEAK_STRIKE,
    .last_strike = WithSpark(WEAK_STRIKE, SPARK_SECOND),
    .strikes = 4,
    .last_active = 10,
    .last_sound = STRIKE_SOUND,
    .ex = 0,
};

constexpr RushRow RUSH_STRONG = {
    .move = RushMove(RUSH_STRONG_STEPS, Strike(ATTACK_CLASS_SPECIAL, 300, 64), 17, 18, 18,
                     {.voice = 36, .choices = 2, .priority = 3}),
    .strike = WEAK_STRIKE,
    .last_strike = Finisher(WEAK_STRIKE, 300, 4, 6),
    .strikes = 6,
    .last_active = 16,
    .last_sound = STRIKE_SOUND,
    .ex = 0,
};

constexpr RushRow RUSH_EX = {
    .move = RushMove(RUSH_EX_STEPS, EX_STRIKE, 36, 42, 40, {.voice = 38, .priority = 3}),
    .strike = EX_STRIKE,
    .last_strike = Finisher(EX_STRIKE, 400, 6, 8),
    .strikes = 13,
    .last_active = 38,
    .last_sound = 15,
    .ex = 1,
};

constexpr int32_t EX_STRIKE_INVULN_STEPS = 4;  // through the flash and the first strike
constexpr int32_t EX_FLASH_FRAME = 4;

// Strike i is defined on frame 0 of this step.
int32_t DefiningStep(int32_t i) { return i == 0 ? 0 : 3 * i + 1; }

// Strike i is active on this step and the next.
int32_t FirstActiveStep(const RushRow* r, int32_t i) {
    if (i == 0) return 1;
    if (i == r->strikes - 1) return r->last_active;
    return 3 * i + 1;
}

bool IsActive(const RushRow* r, int32_t step) {
    for (int32_t i = 0; i < r->strikes; ++i) {
        const int32_t first = FirstActiveStep(r, i);
        if (step == first || step == first + 1) return true;
    }
    return false;
}

bool IsHealStep(const RushRow* r, int32_t step) {
    for (int32_t i = 0; i < r->strikes; ++i) {
        if (step == FirstActiveStep(r, i) + 2) return true;
    }
    return false;
}

void RunRush(Fighter* f, StateRecord* s, const RushRow* r) {
    if (s->step_frame == 0 && IsHealStep(r, s->step)) hat_HealOnCleanHit(f, s);
    const MoveFrame k = RunMove(f, s, &r->move);
    if (k.first) {
        AnnounceReversal(f);
        if (r->ex) SetAfterImage(f, 5, 255);
    }
    if (r->ex && At(k, 0, EX_FLASH_FRAME)) Flash(f, &HAT_EX_FLASH);
    if (k.frame == 0) {
        for (int32_t i = 1; i < r->strikes; ++i) {
            if (k.step != DefiningStep(i)) continue;
            const bool last = i == r->strikes - 1;
            const AttackRow strike =
                last ? r->last_strike : WithSpark(r->strike, i % 2 == 1 ? SPARK_SECOND : SPARK_FIRST);
            DefineAttack(f, &strike);
            PlayEffectSound(last ? r->last_sound : STRIKE_SOUND);
        }
    }
    SetAttackActive(f, IsActive(r, k.step) ? 1 : 0);
    if (r->ex) {
        const int16_t counter = k.step < r->move.attack.counter_until ? 1 : 0;
        SetDefenceState(f, k.step < EX_STRIKE_INVULN_STEPS ? 1 : 0, k.step == 0 ? 1 : 0, 1, counter, 0);
    }
    if (k.last) hat_EndSpecial(f);
}

}  // namespace

void hat_RunRushWeak(Fighter* f, StateRecord* s) { RunRush(f, s, &RUSH_WEAK); }
void hat_RunRushStrong(Fighter* f, StateRecord* s) { RunRush(f, s, &RUSH_STRONG); }
void hat_RunRushEx(Fighter* f, StateRecord* s) { RunRush(f, s, &RUSH_EX); }
