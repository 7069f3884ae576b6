// mar's spins: on the ground (109-111) and in the air (112-114). mar turns on
// the spot and strikes on single frames every third step; the ground spins
// guard their first steps when begun under the timed power-up, the air spins
// hover and end by falling.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/state_machine.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/mar/mar.h"
#include "fighters/mar/mar_states.h"
#include "fighters/mar/mar_techniques.h"

namespace {

constexpr uint8_t LAYER_SPIN = 6;
constexpr uint8_t LAYER_EX = 7;
constexpr int16_t HIT_SOUND = 27;
constexpr int32_t FALL_VARIANT = 3;
constexpr int32_t FIRST_HIT_STEP = 3;

// Steps: two of the wind-up, three per hit, the recovery.
struct SpinShape {
    uint8_t layer;
    uint16_t wind_up[2];
    int32_t hits;
    uint16_t recovery;
    int16_t sprites[2];  // the wind-up's; the first spin picture follows, the recovery shows the second again
    int16_t spin_sprite;
    int16_t first_box;  // wind-up, wind-up, three spin frames, recovery: first_box + 0..5
};

constexpr StepTable SpinSteps(const SpinShape& s) {
    StepTable t = {(uint8_t)(3 + 3 * s.hits), NO_LOOP, s.layer, {}};
    t.rows[0] = {s.wind_up[0], s.sprites[0], s.first_box};
    t.rows[1] = {s.wind_up[1], s.sprites[1], (int16_t)(s.first_box + 1)};
    for (int32_t i = 0; i < 3 * s.hits; ++i) {
        t.rows[2 + i] = {1, (int16_t)(s.spin_sprite + i % 3), (int16_t)(s.first_box + 2 + i % 3)};
    }
    t.rows[2 + 3 * s.hits] = {s.recovery, s.sprites[1], (int16_t)(s.first_box + 5)};
    return t;
}

constexpr StepMask HitSteps(int32_t hits) {
    StepMask m = 0;
    for (int32_t h = 1; h <= hits; ++h) m |= StepBit(3 * h);
    return m;
}

constexpr AttackRow SpinAttack(int32_t attack_class, uint16_t damage, HitCaseRow reactions) {
    return {.flags = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH | ATTACK_GUARD_AIR,
            .attack_class = attack_class,
            .damage = damage,
            .strength = 4,
            .spark = 17,
            .cases = {reactions},
            .spark_variant = 6,
            .on_hit = KindRange(18, 20)};
}

struct SpinRow {
    SpecialRow special;
    AttackRow hit;
    AttackRow last_hit;
    bool last_hit_sound;
    uint8_t guard_point_below;  // 0: none
};

constexpr HitCaseRow Reactions(uint8_t stun, int8_t knockback, int8_t launch, int32_t recovery) {
    return {HIT_CASES_ALL_HEIGHTS, 11, stun, knockback, launch, recovery};
}

// The parts every spin shares; `ex` gives the flash and after-image in place
// of the power gain.
constexpr SpinRow Spin(const SpinShape& shape, bool ex, int32_t attack_class, uint16_t damage, int32_t recovery,
                       HitCaseRow last, VoiceCue voice) {
    SpinRow r = {.special = {.move = SpecialMove(SpinSteps(shape))},
                 .hit = SpinAttack(attack_class, damage, Reactions(4, 1, 1, recovery)),
                 .last_hit = SpinAttack(attack_class, damage, last),
                 .last_hit_sound = !ex,
                 .guard_point_below = 0};
    SpecialRow& s = r.special;
    const int32_t last_step = 2 + 3 * shape.hits;
    s.move.voice = voice;
    s.active = HitSteps(shape.hits);
    s.clear_step = (uint8_t)(last_step - 1);
    s.masks.counter = StepRange(0, last_step - 1);
    if (ex) {
        s.open.after_image = MAR_EX_AFTER_IMAGE;
        s.flash = MAR_EX_FLASH;
        s.flash_step = 0;
        s.flash_frame = 5;
    } else {
        s.open.power = 64;
    }
    return r;
}

constexpr SpinRow Ground(SpinRow r, uint8_t invulnerable_below, uint8_t guard_point_below) {
    SpecialRow& s = r.special;
    s.motions[0] = STOP_EVERY_FRAME;
    s.masks.strike = StepRange(0, invulnerable_below - 1);
    s.masks.ground_throw = s.masks.strike;
    s.masks.air_throw = EVERY_STEP;
    r.guard_point_below = guard_point_below;
    return r;
}

// Hovering: a slight lift against a weak pull, renewed every frame; the air
// close-out falls on.
constexpr SpinRow Air(SpinRow r, uint8_t invulnerable_below) {
    SpecialRow& s = r.special;
    s.open.air_moves = AIR_MOVES_SPECIAL_ONLY;
    s.motions[0] = MoveOn(0, TO_LAST_STEP, 0, -1, 0, 1, MOTION_GRAVITY);
    s.masks.airborne = EVERY_STEP;
    s.masks.ground_throw = EVERY_STEP;
    if (invulnerable_below != 0) {
        s.masks.strike = StepRange(0, invulnerable_below - 1);
        s.masks.air_throw = s.masks.strike;
    }
    s.move.end_windows = WINDOWS_AIR;
    s.move.next = STATE_FALL;
    s.move.next_keeps_variant = 1;
    return r;
}

constexpr VoiceCue WEAK_VOICE = {.voice = 56, .choices = 2, .priority = 3};
constexpr VoiceCue EX_VOICE = {.voice = 58, .priority = 4};

// clang-format off
constexpr SpinShape GROUND_WEAK_SHAPE = {LAYER_SPIN, {2, 2}, 3, 20, {43, 63}, 127, 294};
constexpr SpinShape GROUND_STRONG_SHAPE = {LAYER_SPIN, {4, 4}, 5, 35, {43, 63}, 127, 306};
constexpr SpinShape GROUND_EX_SHAPE = {LAYER_EX, {6, 4}, 15, 40, {43, 63}, 127, 318};
constexpr SpinShape AIR_WEAK_SHAPE = {LAYER_SPIN, {4, 4}, 3, 10, {47, 83}, 130, 300};
constexpr SpinShape AIR_STRONG_SHAPE = {LAYER_SPIN, {5, 5}, 5, 10, {47, 83}, 130, 312};
constexpr SpinShape AIR_EX_SHAPE = {LAYER_EX, {6, 4}, 15, 10, {47, 83}, 130, 324};

// 109 weak spin, 110 strong spin, 111 EX spin
constexpr SpinRow SPIN_WEAK = Ground(Spin(GROUND_WEAK_SHAPE, false, 3, 240, 2, Reactions(4, 4, 4, 2), WEAK_VOICE), 2, 3);
constexpr SpinRow SPIN_STRONG = Ground(Spin(GROUND_STRONG_SHAPE, false, 3, 240, 2, Reactions(4, 4, 4, 2), WEAK_VOICE), 3, 4);
constexpr SpinRow SpinEx() {
    SpinRow r = Ground(Spin(GROUND_EX_SHAPE, true, 4, 280, 3, Reactions(4, 4, 4, 3), EX_VOICE), 4, 6);
    r.special.cancel = {.step = 47, .frame = 15, .half_power_cancel = 3};  // a short way out of the recovery
    return r;
}
constexpr SpinRow SPIN_EX = SpinEx();
// 112 weak air spin, 113 strong air spin, 114 EX air spin
constexpr SpinRow AIR_SPIN_WEAK = Air(Spin(AIR_WEAK_SHAPE, false, 3, 240, 2, Reactions(6, 4, 4, 2), WEAK_VOICE), 0);
constexpr SpinRow AIR_SPIN_STRONG = Air(Spin(AIR_STRONG_SHAPE, false, 3, 240, 2, Reactions(6, 4, 4, 2), WEAK_VOICE), 0);
constexpr SpinRow AIR_SPIN_EX = Air(Spin(AIR_EX_SHAPE, true, 4, 280, 3, Reactions(4, 4, 4, 3), EX_VOICE), 1);
// clang-format on

bool On(StepMask mask, int32_t step) { return step >= 0 && step < 64 && (mask & StepBit(step)) != 0; }

void RunSpin(Fighter* f, StateRecord* s, const SpinRow* r) {
    const SpecialRow* row = &r->special;
    const int32_t last_hit = row->move.steps.count - 3;  // the recovery follows the last spin frames
    // The entry's declaration serves the first hit; every later hit is declared anew.
    if (s->step_frame == 0) {
        if (s->step == 0) DefineAttack(f, &r->hit);
        else if (s->step == last_hit) DefineAttack(f, &r->last_hit);
        else if (s->step > FIRST_HIT_STEP && On(row->active, s->step)) DefineAttack(f, &r->hit);
        if (On(row->active, s->step) && (s->step != last_hit || r->last_hit_sound)) PlayEffectSound(HIT_SOUND);
    }
    const MoveFrame k = mar_RunSpecialFrame(f, s, row);
    mar_DeclareGuardPoint(f, s, &row->masks, k.step, r->guard_point_below);
    if (row->masks.airborne != 0 && k.last) {
        SetMotion(f, 0, 0, 0, 8, MOTION_GRAVITY);  // the drop
        SetAirMoveFlags(f, 0, 0, 0, 0);
        s->variant = FALL_VARIANT;
    }
}

}  // namespace

void mar_RunSpinWeak(Fighter* f, StateRecord* s) { RunSpin(f, s, &SPIN_WEAK); }
void mar_RunSpinStrong(Fighter* f, StateRecord* s) { RunSpin(f, s, &SPIN_STRONG); }
void mar_RunSpinEx(Fighter* f, StateRecord* s) { RunSpin(f, s, &SPIN_EX); }
void mar_RunAirSpinWeak(Fighter* f, StateRecord* s) { RunSpin(f, s, &AIR_SPIN_WEAK); }
void mar_RunAirSpinStrong(Fighter* f, StateRecord* s) { RunSpin(f, s, &AIR_SPIN_STRONG); }
void mar_RunAirSpinEx(Fighter* f, StateRecord* s) { RunSpin(f, s, &AIR_SPIN_EX); }
