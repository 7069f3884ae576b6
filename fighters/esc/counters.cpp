// esc's counter stances on quarter circle back (115..117 on the ground,
// 118..120 in the air): armoured steps that take a hit without a reaction,
// answered by a strike of 175 % (EX 250 %) of the life lost. The life at
// entry is kept in knockback_dir; once esc is hit it holds the damage taken.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/state_machine.h"
#include "fighters/esc/esc.h"
#include "fighters/esc/esc_states.h"
#include "fighters/kit/fighter_kit.h"

namespace {

constexpr uint8_t LAYER_SPECIAL = 6;
constexpr uint8_t LAYER_EX = 7;
constexpr uint32_t MID = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;                           // 3
// The ground strike's guard flags: it can be guarded standing or crouching but not in the air. The
// air strike uses ANY_GUARD, which adds the air.
constexpr uint32_t ANY_GUARD = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH | ATTACK_GUARD_AIR;  // 7
// Action kinds from EX special through power cancel. Every counter attack row stores this as its
// on_hit field, the zero-damage placeholder and the real strike alike.
constexpr uint32_t COUNTER_ON_HIT = KindRange(ACTION_KIND_EX_SPECIAL, ACTION_KIND_POWER_CANCEL);
constexpr HitCaseRow COUNTER_CASES = {HIT_CASES_ALL_HEIGHTS, 15, 6, 8, 3, 4};
// Worked example: with 400 life lost, a weak or strong strike deals 400 * 175 / 100 = 700, and the
// EX deals 400 * 250 / 100 = 1000.
constexpr uint16_t WEAK_FACTOR = 175;  // percent of the damage taken
constexpr uint16_t EX_FACTOR = 250;
constexpr uint8_t COUNTER_COMBO_PERCENT = 50;
// The EX's glow: its power and look, without a freeze or a screen effect.
constexpr FlashCue EX_GLOW = {.cost = 1000, .effect = 219, .dy = -960, .sound = 61, .popup = 6};
// Sprite and box frame for the air counter's landed step. They are set on every frame of that
// step, always on LAYER_EX whatever the kind.
constexpr Picture LANDING = {39, 30};

// What tells the EX apart from the weak and strong counters: the attack class, the stance's
// opening and glow, the strike factor, and the guard flags of the strike.
struct CounterKind {
    bool ex;
    uint32_t flags;
};

// Builds a counter's attack row. Stance stores one with damage 0 as a placeholder, whose combo
// percent becomes 255; StrikeBack builds the real one from the life lost.
constexpr AttackRow Counter(const CounterKind& c, uint16_t damage) {
    return {.flags = c.flags,
            .attack_class = c.ex ? ATTACK_CLASS_EX : ATTACK_CLASS_SPECIAL,
            .damage = damage,
            .strength = 6,
            .spark = 31,
            .cases = {COUNTER_CASES},
            .combo_percent = (uint8_t)(damage == 0 ? 255 : COUNTER_COMBO_PERCENT),
            .on_hit = COUNTER_ON_HIT};
}

// The EX gets an after image, voice priority 4 and the glow on step 0 frame 4. The weak and strong
// rows instead open with power 64 and voice priority 3.
constexpr SpecialRow Stance(const CounterKind& c, const StepTable& steps) {
    SpecialRow row = {.move = SpecialMove(steps)};
    if (c.ex) {
        row.open = {.after_image = 5};
        row.move.voice = {.voice = 51, .choices = 2, .priority = 4};
        row.flash = EX_GLOW;
        row.flash_step = 0;
        row.flash_frame = 4;
    } else {
        row.open = {.power = 64};
        row.move.voice = {.voice = 51, .choices = 2, .priority = 3};
    }
    row.attacks[0] = {0, 0, Counter(c, 0)};
    return row;
}

// Life lost since the stored value: the stored value becomes the damage
// taken and the counter step begins.
void TestForHit(Fighter* f, StateRecord* s, int32_t last_stance_step, int32_t counter_step) {
    // Acts only while a stance step runs and only when life has fallen below the stored entry
    // life; equal life changes nothing. Example: entry life 5000 and life 4600 give knockback_dir
    // 400, and the step jumps to the counter.
    if (s->step > last_stance_step || f->life >= s->knockback_dir) return;
    // From here knockback_dir holds damage, not life. It is not read as life again, because the
    // step is now past the last stance step.
    s->knockback_dir -= f->life;
    s->step = counter_step;
    // Restarts the frame count so the counter step plays from its first frame.
    s->step_frame = 0;
}

void StrikeBack(Fighter* f, const StateRecord* s, const CounterKind& c) {
    const uint16_t factor = c.ex ? EX_FACTOR : WEAK_FACTOR;
    // Computed in 32 bits and clamped before it is stored in the 16-bit damage field. For example,
    // 40000 lost with the EX factor gives 100000, which is clamped to 65535.
    const int32_t damage = s->knockback_dir * factor / 100;
    const AttackRow strike = Counter(c, (uint16_t)(damage > 65535 ? 65535 : damage));
    DefineAttack(f, &strike);
}

// ---- on the ground ----

constexpr int32_t GROUND_LAST_STANCE = 7;
constexpr int32_t GROUND_COUNTER = 8;
constexpr int32_t GROUND_STRIKE = 12;
constexpr int32_t GROUND_END_STEP = 18;
// Armour covers stance steps 1..3 and every step from the counter through the strike; step 0 and
// steps 4..7 have none.
constexpr StepMask GROUND_ARMOUR = StepRange(1, 3) | StepRange(GROUND_COUNTER, GROUND_STRIKE);

constexpr CounterKind GROUND_WEAK = {false, MID};
constexpr CounterKind GROUND_EX = {true, MID};

template <size_t N>
constexpr SpecialRow Ground(const CounterKind& c, const uint16_t (&frames)[N], int16_t first_box) {
    constexpr int16_t sprites[] = {307, 308, 309, 310, 308, 309, 310, 311, 312, 313,
                                   314, 315, 316, 317, 318, 319, 320, 321, 322};
    // Box frames count up from first_box, one per step. The weak row's 443..461 end just before
    // the strong row's 462, and the strong row's 462..480 end just before the EX row's 481.
    SpecialRow row = Stance(c, EscSteps(c.ex ? LAYER_EX : LAYER_SPECIAL, frames, sprites, first_box));
    row.move.sounds[0] = {.sound = 15, .step = 11};
    // Only the strike step's attack is active, and clear_step is the step right after it.
    row.active = StepBit(GROUND_STRIKE);
    row.clear_step = GROUND_STRIKE + 1;
    row.motions[0] = STOP_EVERY_FRAME;
    return row;
}

// clang-format off
constexpr QuickPair<SpecialRow> GROUND_ROWS[3] = {
    {Ground(GROUND_WEAK, {3, 3, 3, 3, 7, 7, 7, 20, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, 443),
     Ground(GROUND_WEAK, {2, 2, 2, 2, 4, 4, 4, 10, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, 443)},
    {Ground(GROUND_WEAK, {3, 5, 5, 5, 7, 7, 7, 20, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, 462),
     Ground(GROUND_WEAK, {2, 3, 3, 3, 4, 4, 4, 10, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, 462)},
    {Ground(GROUND_EX, {5, 4, 4, 4, 7, 7, 7, 20, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, 481),
     Ground(GROUND_EX, {5, 2, 2, 2, 4, 4, 4, 10, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, 481)},
};
// clang-format on

void RunGroundCounter(Fighter* f, StateRecord* s, int32_t which) {
    // which is 0, 1 or 2 from the entry points below. Only 2 is the EX kind; 0 and 1 differ only
    // in timing, since the strong row's steps 1..3 are longer.
    const CounterKind& c = which == 2 ? GROUND_EX : GROUND_WEAK;
    // Runs before RunSpecial, so a hit seen on this frame moves the step to the counter before the
    // step is played.
    TestForHit(f, s, GROUND_LAST_STANCE, GROUND_COUNTER);
    // The second row of each pair is quicker, with most steps cut (step 7 from 20 frames to 10,
    // for instance). ByEntryPowerUp chooses between the two rows using ESC_QUICK_MODE.
    const SpecialRow* row = ByEntryPowerUp(s, ESC_QUICK_MODE, &GROUND_ROWS[which]);
    const MoveFrame k = RunSpecial(f, s, row);
    // The entry life is recorded on the first frame; TestForHit compares against it on later
    // frames.
    if (k.first) s->knockback_dir = f->life;
    if (At(k, GROUND_STRIKE, 0)) StrikeBack(f, s, c);
    SetPosture(f, 0, 0, 1);
    const uint16_t strike = c.ex && k.step == 0 ? 1 : 0;
    const int16_t counter = k.step <= 3 ? 1 : 0;
    // Shifts the armour mask by the step: step 9 has its bit set and gets GUARD_ARMOUR, while step
    // 5 does not and gets 0.
    SetDefenceState(f, strike, 0, 1, counter, (GROUND_ARMOUR >> k.step) & 1 ? (uint32_t)GUARD_ARMOUR : 0u);
    // A stance that took nothing ends as early into its last stance step as
    // the counter's recovery ends into its own.
    const int32_t end_frame = row->move.steps.rows[GROUND_END_STEP].frames - 1;
    // Example: step 18 lasts 3 frames normally and 2 when quick, so end_frame is 2 or 1. The 20-
    // or 10-frame step 7 is therefore cut after 3 or 2 frames.
    if (k.step == GROUND_LAST_STANCE && k.frame == end_frame) {
        // Only the EX row sets an after image, so only it has one to clear.
        if (row->open.after_image != 0) SetAfterImage(f, 0, 255);
        DeclareWindows(f, WINDOWS_STANDARD);
        RequestStateA(STATE_STAND, f);
    }
}

// ---- in the air ----

constexpr int32_t AIR_LAST_STANCE = 4;
constexpr int32_t AIR_COUNTER = 5;
constexpr int32_t AIR_STRIKE = 9;
constexpr int32_t AIR_DROP = 15;
constexpr int32_t AIR_FALL_FIRST = 16;  // after a stance that took nothing
constexpr int32_t AIR_FALL_LOOP = 17;   // 17 and 18 repeat until it lands
constexpr int32_t AIR_FALL_LAST = 18;
constexpr int32_t AIR_LANDED = 19;
// Set once the landing dust has played; from then on the landed step runs on its own branch.
constexpr int32_t LANDED_VARIANT = 1;
constexpr StepMask AIR_ARMOUR = StepRange(1, 3) | StepRange(AIR_COUNTER, AIR_STRIKE);

constexpr CounterKind AIR_WEAK = {false, ANY_GUARD};
constexpr CounterKind AIR_EX = {true, ANY_GUARD};

template <size_t N>
constexpr SpecialRow Air(const CounterKind& c, const uint16_t (&frames)[N], int16_t first_box) {
    constexpr int16_t sprites[] = {323, 324, 325, 326, 327, 328, 329, 330, 331, 332,
                                   333, 334, 335, 336, 337, 338, 48,  49,  48,  39};
    StepTable steps = EscSteps(c.ex ? LAYER_EX : LAYER_SPECIAL, frames, sprites, first_box);
    constexpr int16_t fall_boxes[] = {28, 29, 28, 30};
    // Steps 16..19 take fixed boxes, so only 16 counted boxes are used: 500..515 for the weak row.
    // The strong row then starts at 516 and the EX row at 532.
    for (int i = 0; i < 4; ++i) steps.rows[AIR_FALL_FIRST + i].box = fall_boxes[i];
    SpecialRow row = Stance(c, steps);
    row.open.air_moves = AIR_MOVES_SPECIAL_ONLY;
    row.move.sounds[0] = {.sound = 15, .step = 8};
    row.active = StepBit(AIR_STRIKE);
    row.clear_step = AIR_STRIKE + 1;
    // The airborne and ground_throw masks cover steps 0..18, air_throw covers only the landed
    // step, and counter covers steps 0..3.
    row.masks = {.airborne = StepRange(0, AIR_FALL_LAST),
                 .ground_throw = StepRange(0, AIR_FALL_LAST),
                 .air_throw = StepBit(AIR_LANDED),
                 .counter = StepRange(0, 3)};
    row.motions[0] = MoveOn(AIR_COUNTER, AIR_DROP - 1, 0, -1, 0, 1, MOTION_GRAVITY);  // hangs while it strikes back
    row.motions[1] = StartAt(AIR_DROP, 0, 0, 0, 5, MOTION_GRAVITY);
    row.motions[2] = StopOn(AIR_LANDED, AIR_LANDED);
    return row;
}

// clang-format off
constexpr QuickPair<SpecialRow> AIR_ROWS[3] = {
    {Air(AIR_WEAK, {3, 3, 3, 3, 7, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 5, 5, 5, 5}, 500),
     Air(AIR_WEAK, {2, 2, 2, 2, 4, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 5, 5, 5, 3}, 500)},
    {Air(AIR_WEAK, {3, 5, 5, 5, 7, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 5, 5, 5, 5}, 516),
     Air(AIR_WEAK, {2, 3, 3, 3, 4, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 5, 5, 5, 3}, 516)},
    {Air(AIR_EX, {5, 4, 4, 4, 7, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 5, 5, 5, 5}, 532),
     Air(AIR_EX, {5, 2, 2, 2, 4, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 5, 5, 5, 3}, 532)},
};
// clang-format on

void RunAirCounter(Fighter* f, StateRecord* s, int32_t which) {
    const CounterKind& c = which == 2 ? AIR_EX : AIR_WEAK;
    const SpecialRow* row = ByEntryPowerUp(s, ESC_QUICK_MODE, &AIR_ROWS[which]);
    // A fall step (16 or later) whose motion has cleared means esc has touched down. Dust, sound
    // and the landed variant are set once, and the step jumps to 19.
    if (s->variant != LANDED_VARIANT && s->step >= AIR_FALL_FIRST && f->motion.mode == MOTION_CLEARED) {
        SpawnEffect(3, f->facing, f->pos_x, f->pos_y);
        PlayEffectSound(4);
        s->variant = LANDED_VARIANT;
        s->step = AIR_LANDED;
        s->step_frame = 0;
    }
    // The landed branch skips the hit test and the defence state. It clears the attack and sets
    // the landing sprite on every frame.
    if (s->variant == LANDED_VARIANT) {
        const MoveFrame k = RunSpecial(f, s, row);
        ClearAttack(f);
        SetSprite(f, LANDING.sprite, LAYER_EX, LANDING.box);
        if (k.last) {
            SetAfterImage(f, 0, 255);
            SetAirMoveFlags(f, 0, 0, 0, 0);
        }
        return;
    }
    TestForHit(f, s, AIR_LAST_STANCE, AIR_COUNTER);
    // Touching down early goes straight to the standing step, without dust.
    if (s->step < AIR_LANDED && f->motion.mode == MOTION_CLEARED) {
        s->step = AIR_LANDED;
        s->step_frame = 0;
    }
    const MoveFrame k = RunSpecial(f, s, row);
    if (k.first) s->knockback_dir = f->life;
    if (At(k, AIR_STRIKE, 0)) StrikeBack(f, s, c);
    if (k.step == AIR_LANDED) SetSprite(f, LANDING.sprite, LAYER_EX, LANDING.box);
    const uint16_t strike = c.ex && k.step == 0 ? 1 : 0;
    // The counter window is written anew by every declaration: the stance's again here.
    const int16_t counter = k.step <= 3 ? 1 : 0;
    // Same flags as on the ground, except that the third argument is 0 here where the ground
    // passes 1.
    SetDefenceState(f, strike, 0, 0, counter, (AIR_ARMOUR >> k.step) & 1 ? (uint32_t)GUARD_ARMOUR : 0u);
    if (k.last) SetAirMoveFlags(f, 0, 0, 0, 0);
    // At the end of step 4 the step is set to 16, skipping the counter and strike. At the end of
    // step 18 it goes back to 17, so steps 17 and 18 repeat until the landing check moves it to
    // 19.
    if (k.step_end && !k.last) {
        if (k.step == AIR_LAST_STANCE) s->step = AIR_FALL_FIRST;  // nothing taken: straight to the fall
        else if (k.step == AIR_FALL_LAST) s->step = AIR_FALL_LOOP;
    }
}

}  // namespace

// Each entry point passes its index into the row tables and the kind choice: 0 weak, 1 strong, 2
// EX.
void esc_RunCounterWeak(Fighter* f, StateRecord* s) { RunGroundCounter(f, s, 0); }
void esc_RunCounterStrong(Fighter* f, StateRecord* s) { RunGroundCounter(f, s, 1); }
void esc_RunCounterEx(Fighter* f, StateRecord* s) { RunGroundCounter(f, s, 2); }
void esc_RunAirCounterWeak(Fighter* f, StateRecord* s) { RunAirCounter(f, s, 0); }
void esc_RunAirCounterStrong(Fighter* f, StateRecord* s) { RunAirCounter(f, s, 1); }
void esc_RunAirCounterEx(Fighter* f, StateRecord* s) { RunAirCounter(f, s, 2); }
