// zov's hop strikes (115 weak, 116 strong, 117 EX: three hops, two hits
// each) started on the ground, and air strikes (118, 119, 120) started in the
// air, each a row of data run by the kit's special runner.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/state_machine.h"
#include "engine/transitions.h"
#include "fighters/zov/zov.h"
#include "fighters/zov/zov_states.h"
#include "fighters/zov/zov_techniques.h"

namespace {

constexpr uint32_t ANY_GUARD = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH | ATTACK_GUARD_AIR;  // 7
constexpr int32_t W = ATTACK_CLASS_SPECIAL;
constexpr int32_t E = ATTACK_CLASS_EX;

constexpr SpecialOpen OPEN = {.power = ZOV_SPECIAL_POWER, .air_moves = AIR_MOVES_ONE_SPECIAL};
constexpr SpecialOpen EX_OPEN = {.after_image = ZOV_EX_AFTER_IMAGE, .air_moves = AIR_MOVES_ONE_SPECIAL};

// Every hop and air strike is guarded any way.
constexpr AttackRow Hit(int32_t attack_class, uint16_t damage, uint8_t strength, int32_t spark, uint32_t on_hit,
                        HitCaseRow a = {}, HitCaseRow b = {}, HitCaseRow c = {}) {
    return ZovStrike(ANY_GUARD, attack_class, damage, strength, spark, on_hit, a, b, c);
}
constexpr MotionRow Hop(uint8_t step, int16_t vx, int16_t vy, int16_t gravity) {
    return StartAt(step, vx, vy, 0, gravity, MOTION_GRAVITY);
}

// ---- hop strikes ----

// The strong hop's reactions, standing, crouching and in the air.
constexpr HitCaseRow HOP_STAND = {HIT_CASE_STAND, 8, 6, -6, 0, 1};
constexpr HitCaseRow HOP_CROUCH = {HIT_CASE_CROUCH, 10, 6, -6, 0, 1};
constexpr HitCaseRow HOP_AIR = {HIT_CASE_AIR, 11, 6, -4, 4, 2};

// The hop's cues, once per hop: the take-off's dust and sound, the strike's
// sound and the landing's dust and sound.
constexpr uint8_t HOP_STEPS = 10;
constexpr uint8_t HOP_STRIKE_STEP = 4;
constexpr uint8_t HOP_LANDING_STEP = 9;
void HopCues(Fighter* f, const MoveFrame& k, int32_t hops) {
    if (k.frame != 0 || k.step < 1) return;
    const int32_t hop = (k.step - 1) / HOP_STEPS;
    if (hop >= hops) return;
    switch ((k.step - 1) % HOP_STEPS) {
    case 0:
        SpawnEffect(2, f->facing, f->pos_x, f->pos_y);
        PlayEffectSound(3);
        break;
    case HOP_STRIKE_STEP: PlayEffectSound(18); break;
    case HOP_LANDING_STEP:
        SpawnEffect(3, f->facing, f->pos_x, f->pos_y);
        PlayEffectSound(4);
        break;
    default: break;
    }
}

// clang-format off
constexpr int16_t HOP_SPRITES[] = {36, 42, 43, 287, 288, 289, 290, 291, 292, 293, 271, 36};
constexpr uint16_t HOP_WEAK_FRAMES[] = {2, 4, 4, 4, 4, 2, 3, 3, 3, 3, 4, 4};
constexpr uint16_t HOP_STRONG_FRAMES[] = {2, 5, 5, 5, 5, 2, 3, 3, 3, 3, 5, 5};
constexpr uint16_t HOP_EX_FRAMES[] = {4, 1, 1, 1, 1, 1, 2, 2, 2, 1,
                                      1, 1, 2, 2, 2, 1, 3, 3, 3, 1,
                                      1, 2, 2, 3, 3, 2, 3, 3, 3, 3,
                                      6, 5, 5, 5};
constexpr int16_t HOP_EX_SPRITES[] = {36, 42, 43, 287, 288, 289, 290, 291, 292, 293,
                                      36, 42, 43, 287, 288, 289, 290, 291, 292, 293,
                                      36, 42, 43, 287, 288, 289, 290, 291, 292, 293,
                                      271, 272, 273, 36};
// clang-format on

// Off the floor through the hop, and out of ground throws meanwhile.
constexpr StepMasks HOP_MASKS = {.airborne = StepRange(1, 9),
                                 .ground_throw = StepRange(1, 9),
                                 .air_throw = StepBit(0) | StepRange(10, 11),
                                 .counter = StepRange(0, 8)};

constexpr SpecialRow HopStrike(const StepTable& steps, AttackRow attack, MotionRow hop) {
    SpecialRow row = {.move = SpecialMove(steps), .open = OPEN, .masks = HOP_MASKS, .active = StepRange(6, 8)};
    row.attacks[0] = {0, 0, attack};
    row.clear_step = 9;
    row.motions[0] = StopOn(0, 0);
    row.motions[1] = hop;
    row.motions[2] = StopOn(10, TO_LAST_STEP);
    return row;
}

constexpr SpecialRow HOP_WEAK =  // 115
    HopStrike(StepsFromBox(ZOV_LAYER_SPECIAL, NO_LOOP, HOP_WEAK_FRAMES, HOP_SPRITES, 463),
              Hit(W, 800, 4, 17, ZOV_SPECIAL_ON_HIT), Hop(1, 40, -225, 15));
constexpr SpecialRow HOP_STRONG =  // 116
    HopStrike(StepsFromBox(ZOV_LAYER_SPECIAL, NO_LOOP, HOP_STRONG_FRAMES, HOP_SPRITES, 475),
              ZovWithRepeat(Hit(W, 800, 6, 18, ZOV_SPECIAL_ON_HIT, HOP_STAND, HOP_CROUCH, HOP_AIR), 3, 11, 6, 4, 4, 2),
              Hop(1, 40, -170, 10));

// Three hops of ten steps from steps 1, 11 and 21, standing still on 0, 10
// and 20; the first hop's hits carry the strong hop's reactions.
constexpr AttackRow HopExFirst(uint8_t repeat_limit) {
    return ZovWithRepeat(Hit(E, 320, 6, 18, ZOV_SPECIAL_ON_HIT, HOP_STAND, HOP_CROUCH, HOP_AIR), repeat_limit, 11, 6, 4,
                         4, 2);
}
constexpr StepMask HOPS_AIRBORNE = StepRange(1, 9) | StepRange(11, 19) | StepRange(21, 29);
constexpr SpecialRow HOP_EX = {
    // 117
    .move = SpecialMove(StepsFromBox(ZOV_LAYER_EX, NO_LOOP, HOP_EX_FRAMES, HOP_EX_SPRITES, 487)),
    .open = EX_OPEN,
    .masks = {.airborne = HOPS_AIRBORNE,
              .strike = StepRange(0, 6),
              .ground_throw = HOPS_AIRBORNE,
              .air_throw = StepRange(0, 6) | StepBit(10) | StepBit(20) | StepRange(30, 33),
              .counter = StepRange(0, 28)},
    .active = StepRange(6, 8) | StepRange(16, 18) | StepRange(26, 28),
    // The later hops' hits have no repeat limit and the default reactions.
    .attacks = {{0, 0, HopExFirst(2)},
                {8, 0, HopExFirst(3)},
                {16, 0, Hit(E, 400, 6, 18, ZOV_SPECIAL_ON_HIT)},
                {18, 0, Hit(E, 400, 6, 18, ZOV_SPECIAL_ON_HIT)},
                {26, 0, Hit(E, 800, 6, 18, ZOV_SPECIAL_ON_HIT)},
                {28, 0, Hit(E, 800, 6, 18, ZOV_SPECIAL_ON_HIT)}},
    .clear_step = 29,
    .motions = {StopOn(0, 0), StopOn(10, 10), StopOn(20, 20), Hop(1, 50, -61, 10), Hop(11, 75, -91, 10),
                Hop(21, 100, -121, 10), StopOn(30, TO_LAST_STEP)},
    .flash = ZOV_EX_FLASH,
    .flash_step = 0,
    .flash_frame = 3,
};

// ---- air strikes ----

// The air strikes' on-hit windows are the engine's plain ones: a power-up
// does not widen them.
constexpr uint32_t AIR_ON_HIT = ZOV_SPECIAL_ON_HIT;
// Kinds 1, 2..4, 8..11 and 15..19, given for the one frame the strike hands over to the fall.
constexpr uint32_t FALL_WINDOWS = WINDOWS_AIR;

// clang-format off
constexpr int16_t AIR_SPRITES[] = {78, 287, 288, 289, 290, 291, 292, 293, 249, 40};
constexpr uint16_t AIR_WEAK_FRAMES[] = {2, 4, 4, 2, 3, 3, 3, 3, 3, 8};
constexpr uint16_t AIR_STRONG_FRAMES[] = {4, 5, 5, 2, 3, 3, 3, 3, 3, 8};
constexpr uint16_t AIR_EX_FRAMES[] = {3, 3, 3, 3, 3, 3, 3, 2, 2, 2, 3, 3, 3, 3, 7, 13};
constexpr int16_t AIR_EX_SPRITES[] = {78, 287, 288, 289, 290, 291, 292, 287, 288, 289, 290, 291, 292, 293, 249, 40};
// clang-format on

// Landing in steps 2..last_air_step leads to the recovery step after it;
// still in the air on the last frame of last_air_step, the strike falls.
struct AirStrike {
    SpecialRow row;
    uint8_t last_air_step;
};

constexpr SpecialRow AirStrikeRow(const StepTable& steps, SpecialOpen open, AttackRow attack, uint8_t recovery,
                                  uint8_t clear_step, uint8_t counter_until) {
    SpecialRow row = {.move = SpecialMove(steps), .open = open};
    row.masks = {.airborne = StepRange(0, recovery - 1),
                 .ground_throw = StepRange(0, recovery - 1),
                 .air_throw = StepBit(recovery),
                 .counter = StepRange(0, counter_until - 1)};
    row.attacks[0] = {0, 0, attack};
    row.clear_step = clear_step;
    row.motions[0] = StopOn(recovery, recovery);
    return row;
}

constexpr SpecialRow AirWeak() {
    SpecialRow row = AirStrikeRow(StepsFromBox(ZOV_LAYER_SPECIAL, NO_LOOP, AIR_WEAK_FRAMES, AIR_SPRITES, 521), OPEN,
                                  Hit(W, 800, 3, 17, AIR_ON_HIT), 9, 6, 6);
    row.active = StepRange(4, 5);
    row.motions[1] = Hop(0, 40, -38, 7);
    row.move.sounds[0] = {.sound = 17, .step = 3};
    return row;
}

constexpr SpecialRow AirStrong() {
    const AttackRow attack =
        ZovWithRepeat(Hit(W, 800, 3, 17, AIR_ON_HIT, {HIT_CASES_ALL_HEIGHTS, 11, 8, -4, 3, 2}), 3, 11, 3, 4, 4, 2);
    SpecialRow row = AirStrikeRow(StepsFromBox(ZOV_LAYER_SPECIAL, NO_LOOP, AIR_STRONG_FRAMES, AIR_SPRITES, 531), OPEN,
                                  attack, 9, 7, 7);
    row.active = StepRange(4, 6);
    row.motions[1] = Hop(0, 50, -38, 7);
    row.move.sounds[0] = {.sound = 17, .step = 3};
    // The half power cancel, whether or not the strike lands.
    row.cancel = {.step = 3, .half_power_cancel = 3};
    return row;
}

constexpr SpecialRow AirEx() {
    SpecialRow row = AirStrikeRow(StepsFromBox(ZOV_LAYER_EX, NO_LOOP, AIR_EX_FRAMES, AIR_EX_SPRITES, 541),
                                  {.after_image = ZOV_EX_AFTER_IMAGE, .air_moves = AIR_MOVES_ONE_SPECIAL},
                                  Hit(E, 1000, 6, 18, AIR_ON_HIT), 15, 13, 13);
    row.attacks[1] = {10, 0, ZovWithRepeat(Hit(E, 1000, 6, 18, AIR_ON_HIT), 3, 11, 6, 4, 4, 2)};
    row.active = StepRange(4, 6) | StepRange(10, 12);
    // A hover through the flash, then the rise.
    row.motions[1] = MoveOn(0, 0, 0, -7, 0, 7, MOTION_GRAVITY);
    row.motions[2] = Hop(1, 60, -38, 5);
    row.move.sounds[0] = {.sound = 18, .step = 3};
    row.move.sounds[1] = {.sound = 18, .step = 9};
    // Only a glow: no screen effect and no freeze.
    row.flash = {.cost = 1000, .effect = 219, .dy = -960, .sound = 61, .popup = 6};
    row.flash_step = 0;
    row.flash_frame = 2;
    return row;
}

constexpr AirStrike AIR_WEAK = {AirWeak(), 8};      // 118
constexpr AirStrike AIR_STRONG = {AirStrong(), 8};  // 119
constexpr AirStrike AIR_EX = {AirEx(), 14};         // 120

void RunAirStrike(Fighter* f, StateRecord* s, const AirStrike* strike) {
    // Touching down early goes straight to the landing recovery.
    const uint8_t recovery = strike->last_air_step + 1;
    if (s->step >= 2 && s->step <= strike->last_air_step && f->motion.mode == MOTION_CLEARED) {
        s->step = recovery;
        s->step_frame = 0;
    }
    const MoveFrame k = RunSpecial(f, s, &strike->row);
    if (k.step != strike->last_air_step || !k.step_end) return;
    // Still in the air as the strike ends: on into the fall, with the air
    // windows for this one frame.
    SetAirMoveFlags(f, 0, 0, 0, 1);
    if (strike->row.open.after_image != 0) SetAfterImage(f, 0, 255);
    DeclareWindows(f, FALL_WINDOWS);
    s->variant = 0;
    RequestStateB(STATE_FALL, f);
}

}  // namespace

void zov_RunHopStrikeWeak(Fighter* f, StateRecord* s) { HopCues(f, zov_RunSpecial(f, s, &HOP_WEAK), 1); }
void zov_RunHopStrikeStrong(Fighter* f, StateRecord* s) { HopCues(f, zov_RunSpecial(f, s, &HOP_STRONG), 1); }
void zov_RunHopStrikeEx(Fighter* f, StateRecord* s) { HopCues(f, zov_RunSpecial(f, s, &HOP_EX), 3); }
void zov_RunAirStrikeWeak(Fighter* f, StateRecord* s) { RunAirStrike(f, s, &AIR_WEAK); }
void zov_RunAirStrikeStrong(Fighter* f, StateRecord* s) { RunAirStrike(f, s, &AIR_STRONG); }
void zov_RunAirStrikeEx(Fighter* f, StateRecord* s) { RunAirStrike(f, s, &AIR_EX); }
