// pat's rising strikes (106, 107, 108): an upward strike while jumping, a
// launching anti-air hit. The EX version is an armoured stance (variant 0)
// that answers only a drop of pat's life with a higher rising strike
// (variant 1).

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/motion.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/pat/pat.h"
#include "fighters/pat/pat_states.h"

namespace {

// Runs pat's three rising strikes from tables built at compile time. The weak and strong rows come
// from RisingStrike: the attack is defined at step 0, active on steps 1..4 and cleared at step 5,
// and a gravity jump starts at step 2. Each frame, RunSpecial advances the row and Declare sets
// defence from the step and the stock. The EX state keeps its phase in state->variant. RunStance
// records pat's life and, on a drop before step 16, resets step and frame and sets variant 1.
// RunCounterStrike then plays the counter using the attack the stance defined.
constexpr uint32_t HIGH = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH | ATTACK_GUARD_AIR;
// This is the on_hit cancel mask shared by all three strike rows.
constexpr uint32_t CANCELS = KindRange(ACTION_KIND_EX_SPECIAL, ACTION_KIND_POWER_CANCEL);
constexpr uint8_t LAYER_SPECIAL = 6;
constexpr uint8_t LAYER_EX = 7;
constexpr uint8_t JUMP_STEP = 2;
// Declare passes 1 in SetDefenceState's fourth slot on steps 0..5 and 0 from step 6 on.
constexpr uint8_t COUNTER_UNTIL = 6;
constexpr uint8_t ARMOUR_UNTIL = 5;  // powered: armoured during the rise only

constexpr int16_t RISE_SPRITES[] = {204, 114, 205, 206, 207, 208, 209, 210, 209, 210, 204, 204};
constexpr int16_t STRONG_SPRITES[] = {204, 114, 205, 206, 207, 208, 209, 210, 209, 210, 201, 204};
// Each table has twelve entries, one per step, matching the sprite tables. The weak strike lasts
// 53 frames and the strong one 78. The two sprite tables differ only at step 10 (204 against 201).
constexpr uint16_t WEAK_FRAMES[] = {3, 4, 4, 4, 4, 9, 5, 5, 5, 5, 3, 2};
constexpr uint16_t STRONG_FRAMES[] = {3, 5, 7, 7, 7, 15, 7, 7, 7, 7, 3, 3};

// Hit-case rows: {cases, reaction type, stun, knock-back, launch, recovery}.
constexpr AttackRow Rise(uint16_t damage, uint8_t stun) {
    // Only damage and stun vary: the weak row uses 1280 and 12, the strong row 1580 and 16.
    return {.flags = HIGH,
            .attack_class = ATTACK_CLASS_SPECIAL,
            .damage = damage,
            .strength = 4,
            .spark = 17,
            .power = 64,
            .cases = {{HIT_CASES_ALL_HEIGHTS, 11, stun, 2, 8, 2}},
            .on_hit = CANCELS};
}

// The jump velocity is the only motion argument that varies: 15, -83 for the weak strike and 30,
// -133 for the strong one.
constexpr SpecialRow RisingStrike(const StepTable& steps, const AttackRow& strike, int16_t voice, int16_t jump_vx,
                                  int16_t jump_vy) {
    SpecialRow row = {.move = SpecialMove(steps)};
    row.move.voice = {.voice = voice, .priority = 3};
    row.move.sounds[0] = {.sound = 17, .step = 1};
    row.attacks[0] = {.step = 0, .frame = 0, .attack = strike};
    row.active = StepRange(1, 4);
    row.clear_step = 5;
    row.motions[0] = StartAt(JUMP_STEP, jump_vx, jump_vy, 0, 4, MOTION_GRAVITY);
    return row;
}

// 106: a short hop from a little slide; airborne on steps 2..9 whatever its height.
constexpr SpecialRow WeakRow() {
    SpecialRow row =
        RisingStrike(StepsFromBox(LAYER_SPECIAL, NO_LOOP, WEAK_FRAMES, RISE_SPRITES, 279), Rise(1280, 12), 12, 15, -83);
    row.motions[1] = StartAt(0, 45, 0, 90, 0, MOTION_SLIDE);
    row.motions[2] = StopOn(10, 11);
    // The weak strike fixes its airborne and ground-throw masks to steps 2..9 and its air-throw
    // mask to every other step. The strong strike instead derives these each frame from Jumping.
    row.masks.airborne = StepRange(2, 9);
    row.masks.ground_throw = StepRange(2, 9);
    row.masks.air_throw = EVERY_STEP & ~StepRange(2, 9);
    return row;
}
constexpr SpecialRow RISING_WEAK = WeakRow();
// 107: higher, strike-invulnerable as it starts; posture and throw defence
// follow the jump's motion.
constexpr SpecialRow RISING_STRONG = RisingStrike(
    StepsFromBox(LAYER_SPECIAL, NO_LOOP, STRONG_FRAMES, STRONG_SPRITES, 291), Rise(1580, 16), 13, 30, -133);

// Standing again from the frame the jump's motion ends.
bool Jumping(const Fighter* f) { return f->motion.mode == MOTION_GRAVITY; }
// Only MOTION_CLEARED is stopped; a motion still under gravity keeps running. Callers call this
// before Jumping, so the frame the jump ends already reads as grounded.
void StopOnceLanded(Fighter* f) {
    if (f->motion.mode == MOTION_CLEARED) StopMotion(f);
}

// Armour needs both the powered stock and a step below 5. For example, a powered strike is
// armoured on step 4 but not on step 5, yet it still gets the fourth-slot 1 on step 5 through
// COUNTER_UNTIL.
void Declare(Fighter* f, const MoveFrame& k, uint16_t strike, uint16_t ground, uint16_t air) {
    const bool armoured = pat_IsStockPowered(f) && k.step < ARMOUR_UNTIL;
    SetDefenceState(f, strike, ground, air, k.step < COUNTER_UNTIL ? 1 : 0, pat_Armour(armoured));
    if (k.last) SetAfterImage(f, 0, 255);
}

// ---- 108: the stance (variant 0) and the counter strike (variant 1) ----

constexpr int32_t LIFE_LOCAL = 0;  // frame_locals[0]: life when the stance began
// This is the variant value that makes pat_RunRisingStrikeEx call RunCounterStrike.
constexpr int32_t COUNTER_PHASE = 1;
constexpr int32_t STANCE_LAST_STEP = 16;  // a hit on it no longer answers
// Steps 0 and 1 of the stance pass 1 in both the strike and the ground-throw slots.
constexpr int32_t STANCE_INVULN_UNTIL = 2;
constexpr int32_t STRIKE_INVULN_UNTIL = 8;

// clang-format off
constexpr AttackRow STANCE_STRIKE = {.flags = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH,
                                     .attack_class = ATTACK_CLASS_EX, .damage = 4000, .strength = 6, .spark = 18,
                                     .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 6, 2, 8, 3}}, .on_hit = CANCELS};
// The stance has seventeen steps and lasts 82 frames: four picture cycles on steps 0..15, then
// step 16 on its own, which is STANCE_LAST_STEP.
constexpr MoveRow StanceRow() {
    MoveRow row = SpecialMove(StepColumns(LAYER_EX, NO_LOOP,
        {5, 2, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5},
        {0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 51},
        {303, 304, 305, 306, 303, 304, 305, 306, 303, 304, 305, 306, 303, 304, 305, 306, 307}));
    row.posture = POSTURE_STANDING;
    row.motion[0] = STOP_EVERY_FRAME;
    row.voice = {.voice = 14, .choices = 2, .priority = 4};
    return row;
}
constexpr MoveRow STANCE = StanceRow();
// The counter has sixteen steps and lasts 97 frames. Its jump starts at step 2 with vy -173,
// higher than the strong strike's -133.
constexpr SpecialRow CounterStrikeRow() {
    SpecialRow row = {.move = SpecialMove(StepColumns(LAYER_EX, NO_LOOP,
        {2, 5, 9, 9, 9, 18, 5, 5, 5, 5, 5, 5, 5, 5, 3, 2},
        {204, 114, 205, 206, 207, 208, 209, 210, 209, 210, 209, 210, 209, 210, 201, 204},
        {308, 309, 310, 311, 312, 313, 314, 315, 316, 317, 318, 319, 320, 321, 322, 323}))};
    row.move.voice = {.voice = 16, .priority = 4};
    row.move.sounds[0] = {.sound = 18, .step = 1};
    row.active = StepRange(1, 4);
    row.clear_step = 5;
    row.motions[0] = StartAt(JUMP_STEP, 30, -173, 0, 4, MOTION_GRAVITY);
    return row;
}
// clang-format on
constexpr SpecialRow COUNTER_STRIKE = CounterStrikeRow();

void RunStance(Fighter* f, StateRecord* s) {
    // This setup runs once. The switch to variant 1 also resets step and step_frame to 0, but that
    // frame goes to RunCounterStrike, so the block never repeats.
    if (s->step == 0 && s->step_frame == 0) {
        pat_UseStock(f);
        SetAfterImage(f, 5, 255);
        AnnounceReversal(f);
        DefineAttack(f, &STANCE_STRIKE);
        // The life recorded here is the baseline for every later comparison; any drop below it
        // counts as a hit.
        s->frame_locals[LIFE_LOCAL] = f->life;
    }
    // The flash fires at the start of step 1, not step 0.
    if (s->step == 1 && s->step_frame == 0) Flash(f, &PAT_EX_FLASH);
    const MoveFrame k = RunMove(f, s, &STANCE);
    // The stance's strike stays inactive for the whole stance and only goes active on the
    // counter's steps 1..4.
    SetAttackActive(f, 0);
    const uint16_t opening = k.step < STANCE_INVULN_UNTIL ? 1 : 0;
    const bool answering = k.step < STANCE_LAST_STEP;
    // Steps 0..15 are always armoured and pass 1 in the fourth slot. On step 16 pat is armoured
    // only if powered.
    SetDefenceState(f, opening, opening, 1, answering ? 1 : 0, pat_Armour(answering || pat_IsStockPowered(f)));
    // Returning on the last frame skips the life check, so a drop on that frame does not start a
    // counter.
    if (k.last) {
        SetAfterImage(f, 0, 255);
        return;
    }
    // The variant switch happens after RunMove has already used this frame, so the counter's step
    // 0 plays from the next call.
    if (f->life < s->frame_locals[LIFE_LOCAL] && s->step < STANCE_LAST_STEP) {
        s->variant = COUNTER_PHASE;
        s->step = 0;
        s->step_frame = 0;
    }
}

void RunCounterStrike(Fighter* f, StateRecord* s) {
    // The stance's strike answers; OpenSpecial's pop-up and gain do not repeat.
    const MoveFrame k = RunMove(f, s, &COUNTER_STRIKE.move);
    // RunMove receives only the move part of COUNTER_STRIKE, so the step-5 clear and the motions
    // are applied here by hand.
    if (At(k, 5, 0)) ClearAttack(f);
    DeclareMotions(f, COUNTER_STRIKE.motions, SPECIAL_MOTIONS, k.step, k.frame);
    StopOnceLanded(f);
    const bool airborne = Jumping(f);
    SetPosture(f, airborne ? 1 : 0, 0, 1);
    SetAttackActive(f, k.step >= 1 && k.step <= 4 ? 1 : 0);
    // Air-throw stays 1 except when pat is airborne on step 2 or later. For example, step 3 in the
    // air gives 0, and step 1 on the ground gives 1.
    const uint16_t air_throw = k.step >= STRIKE_INVULN_UNTIL && airborne ? 0 : 1;
    SetDefenceState(f, k.step < STRIKE_INVULN_UNTIL ? 1 : 0, airborne ? 1 : 0, air_throw,
                    k.step < STRIKE_INVULN_UNTIL ? 1 : 0, pat_Armour(pat_IsStockPowered(f)));
    if (k.last) SetAfterImage(f, 0, 255);
}

}  // namespace

void pat_RunRisingStrikeWeak(Fighter* f, StateRecord* s) {
    if (s->step == 0 && s->step_frame == 0) pat_UseStock(f);
    const MoveFrame k = RunSpecial(f, s, &RISING_WEAK);
    // The weak strike passes 0 in all three slots, so its row masks and Declare's fourth slot and
    // armour set its defence.
    Declare(f, k, 0, 0, 0);
}

void pat_RunRisingStrikeStrong(Fighter* f, StateRecord* s) {
    if (s->step == 0 && s->step_frame == 0) pat_UseStock(f);
    const MoveFrame k = RunSpecial(f, s, &RISING_STRONG);
    StopOnceLanded(f);
    const bool airborne = Jumping(f);
    SetPosture(f, airborne ? 1 : 0, 0, 1);
    // Strike invulnerability holds on step 0 only. The ground-throw slot is 1 while airborne, and
    // the air-throw slot is 1 while grounded.
    Declare(f, k, k.step == 0 ? 1 : 0, airborne ? 1 : 0, airborne ? 0 : 1);
}

void pat_RunRisingStrikeEx(Fighter* f, StateRecord* s) {
    if (s->variant == 0) RunStance(f, s);
    else RunCounterStrike(f, s);
}
