// mak's charge specials: the leaping grabs (115, 116 on the ground, 118, 119
// in the air) and the EX rising strikes (117, 120).
//
// A grab leaps with a light strike whose clean hit runs mak's connect routine
// (48, 49, 51, 52): mak comes back into the same state in variant 1 and
// carries the opponent, striking it four times, the last one launching. A
// guarded or answered strike rebounds into a recoil hop; a whiff lands (the
// ground forms then hop back as well).
//
// A rising strike hops back, pays with a flash, and lunges upward through
// five hits.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/sparks.h"
#include "engine/state_machine.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/mak/mak.h"
#include "fighters/mak/mak_techniques.h"
#include "fighters/mak/mak_states.h"

namespace {

constexpr int32_t LEAP = 0;
constexpr int32_t CARRY = 1;

constexpr uint8_t LAYER_SPECIAL = MAK_LAYER_SPECIAL;
constexpr uint8_t LAYER_EX = MAK_LAYER_EX;
constexpr uint16_t SPECIAL_POWER = MAK_SPECIAL_POWER;
constexpr uint8_t WAIT_FOR_LANDING = MAK_WAIT_FOR_LANDING;

// The leap's strike: guardable anywhere, no reaction of its own, never a
// knock-out; a clean hit is the grab.
constexpr uint32_t GRAB_STRIKE =
    ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH | ATTACK_GUARD_AIR | ATTACK_NO_REACTION | ATTACK_NO_KO;  // 0x2807
// The carry's strikes land without contact; the holding ones keep the opponent held.
constexpr uint32_t HOLDING_STRIKE =
    ATTACK_IGNORE_INVULN | ATTACK_NO_REACTION | ATTACK_AUTO_HIT | ATTACK_NO_KO;  // 0x3900
constexpr uint32_t FINISHING_STRIKE = ATTACK_IGNORE_INVULN | ATTACK_AUTO_HIT;    // 0x1100
constexpr int32_t CARRY_SPARK = 1;
constexpr int32_t CARRY_FREEZE_KIND = 2;
constexpr uint8_t KEEP_PERCENT = 255;
constexpr int16_t CARRY_SPARK_DY = -900;

// The leap's steps.
constexpr uint8_t LEAP_STEP = 2;
constexpr uint8_t LEAP_STRIKE_LAST = 5;
constexpr uint8_t DIVE_STEP = 6;
constexpr uint8_t WHIFF_LANDING_STEP = 7;
constexpr uint8_t RECOIL_STEP = 8;
constexpr uint8_t RECOIL_FALL_STEP = 9;
constexpr uint8_t LANDING_STEP = 10;

// The carry's steps.
constexpr uint8_t CARRY_GLIDE_LAST = 15;
constexpr uint8_t CARRY_FINISH_STEP = 15;
constexpr uint8_t CARRY_RECOIL_STEP = 16;
constexpr uint8_t CARRY_FALL_STEP = 17;
constexpr uint8_t CARRY_LANDING_STEP = 18;
constexpr uint8_t CARRY_STEP_FRAMES = 3;
constexpr int16_t CARRY_HOLD_DX = 1200;
constexpr uint16_t CARRY_MARGIN_FRONT = 1350;
constexpr uint16_t CARRY_MARGIN_BACK = 150;
constexpr uint8_t CARRY_PASS_STEP = 8;  // the near-side margin stops following the opponent here

// A guard of any kind, or an absorb, sends the leap into its recoil; a parry
// or a clash does not.
bool Rebounds(int32_t result) {
    return result == HIT_RESULT_TIMED_GUARD || result == HIT_RESULT_ABSORB || result == HIT_RESULT_PUSH_GUARD ||
           result == HIT_RESULT_GUARD;
}

struct Grab {
    SpecialRow leap;
    uint8_t air;
    SpecialRow carry;
    uint8_t passes;  // the strong grabs glide past the opponent they hold
    int32_t pose;    // the held opponent's
    int32_t carry_spark;
};

constexpr VoiceCue NO_VOICE = {};

// clang-format off
constexpr SpecialRow Leap(const StepTable& steps, uint8_t air, int32_t spark, int32_t connect, int16_t leap_vy,
                          int16_t dive_vy, int16_t recoil_vx, int16_t recoil_vy) {
    SpecialRow r = {.move = SpecialMove(steps)};
    r.move.next = STATE_NONE;  // the state decides where it ends
    r.move.voice = NO_VOICE;
    r.open.power = SPECIAL_POWER;
    r.attacks[0] = {.step = 0, .attack = {.flags = GRAB_STRIKE, .attack_class = ATTACK_CLASS_SPECIAL, .damage = 200,
                                          .strength = 4, .spark = spark, .connect = connect}};
    r.clear_step = DIVE_STEP;
    r.move.sounds[0] = {.sound = 17, .step = LEAP_STEP};
    r.move.sounds[1] = {.sound = 4, .step = WHIFF_LANDING_STEP};
    r.move.sounds[2] = {.sound = 4, .step = LANDING_STEP};
    r.move.effects[0] = {.kind = 3, .step = WHIFF_LANDING_STEP};
    r.move.effects[1] = {.kind = 3, .step = LANDING_STEP};
    r.active = StepRange(LEAP_STEP, LEAP_STRIKE_LAST);
    r.motions[0] = air ? MoveOn(0, 1, 0, -1, 0, 1, MOTION_GRAVITY) : StopOn(0, 1);
    r.motions[1] = StartAt(LEAP_STEP, 155, leap_vy, 0, 1, MOTION_GRAVITY);
    r.motions[2] = air ? StartAt(DIVE_STEP, 75, dive_vy, 0, 6, MOTION_GRAVITY) : MotionRow{};
    r.motions[3] = StopOn(WHIFF_LANDING_STEP, WHIFF_LANDING_STEP);
    r.motions[4] = StartAt(RECOIL_STEP, recoil_vx, recoil_vy, 0, 3, MOTION_GRAVITY);
    r.motions[5] = StopOn(LANDING_STEP, LANDING_STEP);
    const StepMask airborne = (air ? StepRange(0, DIVE_STEP) : StepRange(LEAP_STEP, DIVE_STEP)) |
                              StepRange(RECOIL_STEP, RECOIL_FALL_STEP);
    r.masks.airborne = airborne;
    r.masks.ground_throw = airborne;
    r.masks.air_throw = StepBit(WHIFF_LANDING_STEP) | StepBit(LANDING_STEP) | (air ? 0 : StepRange(0, 1));
    r.masks.counter = StepRange(0, LEAP_STRIKE_LAST);
    return r;
}

// The carry's holding strikes on steps 0, 7 and 11, the finisher on 15.
constexpr AttackRow HoldingStrike(uint8_t combo_percent) {
    return {.flags = HOLDING_STRIKE, .attack_class = ATTACK_CLASS_SPECIAL, .damage = 400, .strength = 4,
            .spark = CARRY_SPARK, .combo_percent = combo_percent, .freeze_kind = CARRY_FREEZE_KIND};
}

constexpr SpecialRow Carry(const int16_t (&glide_sprites)[4], int16_t box, uint8_t air, int16_t drift,
                           int16_t recoil_vx, int16_t recoil_vy, int32_t recovery, uint8_t later_percent) {
    StepTable steps = {19, NO_LOOP, LAYER_SPECIAL, {}};
    for (uint8_t i = 0; i <= CARRY_GLIDE_LAST; ++i) steps.rows[i] = {CARRY_STEP_FRAMES, glide_sprites[i % 4], box};
    steps.rows[CARRY_RECOIL_STEP] = {5, 248, box};
    steps.rows[CARRY_FALL_STEP] = {WAIT_FOR_LANDING, 249, box};
    steps.rows[CARRY_LANDING_STEP] = {5, 36, box};
    SpecialRow r = {.move = SpecialMove(steps)};
    r.move.voice = NO_VOICE;
    r.open.later_phase = 1;
    r.attacks[0] = {.step = 0, .attack = HoldingStrike(KEEP_PERCENT)};
    r.attacks[1] = {.step = 7, .attack = HoldingStrike(later_percent)};
    r.attacks[2] = {.step = 11, .attack = HoldingStrike(later_percent)};
    AttackRow finish = {.flags = FINISHING_STRIKE, .attack_class = ATTACK_CLASS_SPECIAL, .damage = 400, .strength = 4,
                        .spark = CARRY_SPARK, .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 4, 4, 4, recovery}},
                        .on_hit = KindBit(ACTION_KIND_POWER_CANCEL)};
    if (air) {
        finish.combo_percent = 50;
        finish.cases[1] = {HIT_CASE_REPEAT, 11, 4, 4, 4, 2};
        finish.repeat_limit = 6;
    }
    r.attacks[3] = {.step = CARRY_FINISH_STEP, .attack = finish};
    r.clear_step = CARRY_RECOIL_STEP;
    r.move.sounds[0] = {.sound = 4, .step = CARRY_LANDING_STEP};
    r.move.effects[0] = {.kind = 3, .step = CARRY_LANDING_STEP};
    r.active = StepBit(3) | StepBit(7) | StepBit(11) | StepBit(15);
    r.motions[0] = MoveOn(0, CARRY_GLIDE_LAST, drift, -1, 0, 1, MOTION_GRAVITY);
    r.motions[1] = StartAt(CARRY_RECOIL_STEP, recoil_vx, recoil_vy, 0, 3, MOTION_GRAVITY);
    r.motions[2] = StopOn(CARRY_LANDING_STEP, CARRY_LANDING_STEP);
    r.masks.airborne = StepRange(0, CARRY_FALL_STEP);
    r.masks.unpushable = EVERY_STEP;
    r.masks.strike = EVERY_STEP;
    r.masks.ground_throw = EVERY_STEP;
    r.masks.air_throw = EVERY_STEP;
    return r;
}

constexpr int16_t GLIDE_WEAK[] = {245, 246, 247, 244};
constexpr int16_t GLIDE_STRONG[] = {252, 253, 254, 251};

// 115
constexpr Grab GRAB_WEAK = {
    .leap = Leap(StepsFromBox(LAYER_SPECIAL, NO_LOOP, {7, 5, 4, 4, 4, 4, 4, 15, 5, 255, 25},
                              {241, 242, 243, 244, 243, 244, 242, 36, 248, 249, 36}, 359),
                 0, 17, 48, -10, 0, -35, -33),
    .air = 0,
    .carry = Carry(GLIDE_WEAK, 368, 0, 25, -35, -33, 2, KEEP_PERCENT),
    .passes = 0, .pose = 0, .carry_spark = 17,
};
// 116
constexpr Grab GRAB_STRONG = {
    .leap = Leap(StepsFromBox(LAYER_SPECIAL, NO_LOOP, {7, 5, 6, 6, 6, 6, 4, 15, 5, 255, 25},
                              {241, 242, 250, 251, 250, 251, 242, 36, 248, 249, 36}, 369),
                 0, 12, 49, -14, 0, -35, -43),
    .air = 0,
    .carry = Carry(GLIDE_STRONG, 378, 0, 50, 35, -43, 3, KEEP_PERCENT),
    .passes = 1, .pose = HELD_POSE_GRABBED, .carry_spark = 12,
};
// 118
constexpr Grab AIR_GRAB_WEAK = {
    .leap = Leap(StepColumns(LAYER_SPECIAL, NO_LOOP, {7, 5, 4, 4, 4, 4, 255, 15, 5, 255, 5},
                             {241, 242, 243, 244, 243, 244, 242, 36, 248, 249, 36},
                             {391, 392, 393, 394, 393, 394, 395, 364, 396, 397, 367}),
                 1, 17, 51, -10, 10, -55, -33),
    .air = 1,
    .carry = Carry(GLIDE_WEAK, 398, 1, 25, -55, -33, 3, KEEP_PERCENT),
    .passes = 0, .pose = HELD_POSE_AIR_GRABBED, .carry_spark = 17,
};
// 119
constexpr Grab AIR_GRAB_STRONG = {
    .leap = Leap(StepColumns(LAYER_SPECIAL, NO_LOOP, {7, 5, 6, 6, 6, 6, 255, 15, 5, 255, 5},
                             {241, 242, 250, 251, 250, 251, 242, 36, 248, 249, 36},
                             {399, 400, 401, 402, 401, 402, 403, 374, 404, 405, 377}),
                 1, 12, 52, -14, 14, -55, -43),
    .air = 1,
    .carry = Carry(GLIDE_STRONG, 406, 1, 50, 55, -43, 3, 50),
    .passes = 1, .pose = HELD_POSE_AIR_GRABBED, .carry_spark = 12,
};

// {state, hover, front margin, airborne, picture, layer, opponent stays, dx, dy, pose}
constexpr ConnectRow CONNECT_48 = {MAK_LEAP_GRAB_WEAK,   1, 1350, 1, {245, 368}, LAYER_SPECIAL, 0, 1200, 0, 0};
constexpr ConnectRow CONNECT_49 = {MAK_LEAP_GRAB_STRONG, 1, 1350, 1, {252, 378}, LAYER_SPECIAL, 0, 1200, 0, HELD_POSE_GRABBED};
constexpr ConnectRow CONNECT_51 = {MAK_AIR_GRAB_WEAK,    1, 1350, 1, {245, 398}, LAYER_SPECIAL, 0, 1200, 0, HELD_POSE_AIR_GRABBED};
constexpr ConnectRow CONNECT_52 = {MAK_AIR_GRAB_STRONG,  1, 1350, 1, {252, 406}, LAYER_SPECIAL, 0, 1200, 0, HELD_POSE_AIR_GRABBED};
// clang-format on

void RunLeap(Fighter* f, StateRecord* s, const Grab* g) {
    if (s->step >= LEAP_STEP && s->step <= DIVE_STEP && Rebounds(f->attack.result)) mak_GoToStep(s, RECOIL_STEP);
    if (g->air && s->step == DIVE_STEP && mak_Landed(f)) mak_GoToStep(s, WHIFF_LANDING_STEP);
    if (s->step == RECOIL_FALL_STEP && mak_Landed(f)) mak_GoToStep(s, LANDING_STEP);
    const MoveFrame k = mak_RunSpecial(f, s, &g->leap, false);
    // Both landings end after as many frames as the last step lasts: on the
    // ground forms the whiff's landing is shorter, so it hops back first.
    const int32_t end_frames = g->leap.move.steps.rows[LANDING_STEP].frames;
    if ((k.step == WHIFF_LANDING_STEP || k.step == LANDING_STEP) && k.frame + 1 == end_frames) mak_EndSpecialHere(f);
}

// Frames into the carry while its steps are 3 frames long.
int32_t CarryFrames(const MoveFrame& k) { return CARRY_STEP_FRAMES * k.step + k.frame; }

void RunCarry(Fighter* f, StateRecord* s, const Grab* g) {
    if (s->step == CARRY_FALL_STEP && mak_Landed(f)) mak_GoToStep(s, CARRY_LANDING_STEP);
    const MoveFrame k = mak_RunSpecial(f, s, &g->carry, false);
    // The strong grabs glide past the opponent they hold: it comes 50 nearer
    // each frame while mak glides 50 on, so it stays where it was.
    const bool passing = g->passes != 0;
    const int32_t n = CarryFrames(k);
    const int16_t hold_dx = (int16_t)(passing ? CARRY_HOLD_DX - 50 * n : CARRY_HOLD_DX);
    const bool holding = k.step < CARRY_FINISH_STEP || At(k, CARRY_FINISH_STEP, 0);
    if (holding) {
        if (!passing) {
            SetBoundMargins(f, CARRY_MARGIN_FRONT, CARRY_MARGIN_BACK);
        } else if (k.step < CARRY_PASS_STEP) {
            SetBoundMargins(f, (uint16_t)(CARRY_MARGIN_FRONT - 50 * n), (uint16_t)(50 * n + CARRY_MARGIN_BACK));
        } else {
            SetBoundMargins(f, CARRY_MARGIN_BACK, (uint16_t)(50 * n + CARRY_MARGIN_BACK));
        }
        PlaceHeldOpponent(f, hold_dx, 0, g->pose, 1);
        ShieldHeldOpponent(f, WINDOWS_SHUT);
    }
    if (k.frame == 0 && (k.step == 3 || k.step == 7 || k.step == 11 || k.step == CARRY_FINISH_STEP)) {
        SpawnHitSpark(f->attack.strength, g->carry_spark, 1, f->facing, (int16_t)(f->pos_x + f->facing * hold_dx),
                      (int16_t)(f->pos_y + CARRY_SPARK_DY));
    }
}

void RunGrab(Fighter* f, StateRecord* s, const Grab* g) {
    switch (s->variant) {
    case LEAP: RunLeap(f, s, g); break;
    case CARRY: RunCarry(f, s, g); break;
    default: break;
    }
}

// ---- rising strikes ----

constexpr uint8_t RISE_FLASH_STEP = 3;
constexpr uint8_t LUNGE_STEP = 5;
constexpr uint8_t LUNGE_LAST = 9;
constexpr uint8_t RISE_CLEAR_STEP = 10;
constexpr uint8_t RISE_LANDING_STEP = 12;

// Five hits, one per step of the lunge; past six hits of it in one combo the repeat case.
constexpr AttackRow RISING_HIT = {.flags = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH | ATTACK_GUARD_AIR,
                                  .attack_class = ATTACK_CLASS_EX,
                                  .damage = 600,
                                  .strength = 6,
                                  .spark = 18,
                                  .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 6, 4, 4, 3}, {HIT_CASE_REPEAT, 11, 6, 4, 4, 2}},
                                  .repeat_limit = 6,
                                  .spark_variant = 8,
                                  .on_hit = KindRange(ACTION_KIND_EX_SPECIAL, ACTION_KIND_POWER_CANCEL)};

// clang-format off
// From the ground the hop waits for the landing; from the air it lasts 16 frames and the fall waits.
constexpr int16_t RISE_SPRITES[] = {241, 255, 256, 241, 257, 258, 259, 260, 261, 262, 242, 249, 36};
constexpr int16_t RISE_BOXES[] = {381, 379, 380, 381, 382, 383, 384, 385, 386, 387, 388, 389, 390};
constexpr StepTable RISE_STEPS = StepColumns(LAYER_EX, NO_LOOP, {2, 5, 255, 2, 3, 3, 3, 3, 3, 3, 3, 2, 25},
                                             RISE_SPRITES, RISE_BOXES);
constexpr StepTable AIR_RISE_STEPS = StepColumns(LAYER_EX, NO_LOOP, {2, 5, 16, 2, 3, 3, 3, 3, 3, 3, 3, 255, 25},
                                                 RISE_SPRITES, RISE_BOXES);
// clang-format on

constexpr SpecialRow Rise(uint8_t air) {
    SpecialRow r = {.move = SpecialMove(air ? AIR_RISE_STEPS : RISE_STEPS)};
    r.open.after_image = MAK_EX_AFTER_IMAGE;
    r.open.air_moves = AIR_MOVES_SPECIAL_ONLY;
    r.move.voice = {.voice = 60, .choices = 2, .chance = 100, .priority = 4};
    for (uint8_t i = 0; i < 5; ++i)
        r.attacks[i] = {.step = (uint8_t)(i == 0 ? 0 : LUNGE_STEP + i), .attack = RISING_HIT};
    r.clear_step = RISE_CLEAR_STEP;
    r.flash = MAK_EX_FLASH;
    r.flash_step = RISE_FLASH_STEP;
    r.move.effects[0] = {.kind = 4, .dx = -640, .step = LUNGE_STEP};
    r.move.sounds[0] = {.sound = 7, .step = LUNGE_STEP};
    r.move.effects[1] = {.kind = 3, .step = RISE_LANDING_STEP};
    r.move.sounds[1] = {.sound = 4, .step = RISE_LANDING_STEP};
    if (!air) {
        // From the ground the flash comes as mak touches down from the hop.
        r.move.effects[2] = {.kind = 3, .step = RISE_FLASH_STEP};
        r.move.sounds[2] = {.sound = 4, .step = RISE_FLASH_STEP};
    }
    r.active = StepRange(LUNGE_STEP, LUNGE_LAST);
    const MotionRow still = air ? MoveOn(0, 0, 0, -1, 0, 1, MOTION_GRAVITY) : StopOn(0, 0);
    r.motions[0] = still;
    r.motions[1] = StartAt(1, -50, -65, 0, 6, MOTION_GRAVITY);
    r.motions[2] = air ? MoveOn(3, 4, 0, -1, 0, 1, MOTION_GRAVITY) : StopOn(3, 4);
    r.motions[3] = StartAt(LUNGE_STEP, 310, -10, 0, 1, MOTION_GRAVITY);
    r.motions[4] = air ? StartAt(RISE_CLEAR_STEP, 150, 10, 0, 6, MOTION_GRAVITY) : MotionRow{};
    r.motions[5] = StopOn(RISE_LANDING_STEP, RISE_LANDING_STEP);
    const StepMask airborne = air ? StepRange(0, 11) : StepRange(1, 2) | StepRange(5, 11);
    r.masks.airborne = airborne;
    r.masks.unpushable = StepRange(LUNGE_STEP, LUNGE_LAST);
    r.masks.strike = StepRange(0, 4);
    r.masks.ground_throw = airborne;
    r.masks.air_throw = (air ? StepRange(0, 4) : StepBit(0) | StepRange(3, 4)) | StepBit(RISE_LANDING_STEP);
    r.masks.counter = StepRange(0, LUNGE_LAST);
    return r;
}

constexpr SpecialRow RISE = Rise(0);
constexpr SpecialRow AIR_RISE = Rise(1);

void RunRise(Fighter* f, StateRecord* s, const SpecialRow* row, uint8_t wait_step) {
    if (s->step == wait_step && mak_Landed(f)) mak_GoToStep(s, wait_step + 1);
    mak_RunSpecial(f, s, row, true);
}

}  // namespace

void mak_RunLeapGrabWeak(Fighter* f, StateRecord* s) { RunGrab(f, s, &GRAB_WEAK); }
void mak_RunLeapGrabStrong(Fighter* f, StateRecord* s) { RunGrab(f, s, &GRAB_STRONG); }
void mak_RunAirGrabWeak(Fighter* f, StateRecord* s) { RunGrab(f, s, &AIR_GRAB_WEAK); }
void mak_RunAirGrabStrong(Fighter* f, StateRecord* s) { RunGrab(f, s, &AIR_GRAB_STRONG); }
void mak_RunRisingStrikeEx(Fighter* f, StateRecord* s) { RunRise(f, s, &RISE, 2); }
void mak_RunAirRisingStrikeEx(Fighter* f, StateRecord* s) { RunRise(f, s, &AIR_RISE, 11); }

void mak_Connect48(Fighter* fighter) { HoldOnConnect(fighter, &CONNECT_48); }
void mak_Connect49(Fighter* fighter) { HoldOnConnect(fighter, &CONNECT_49); }
void mak_Connect51(Fighter* fighter) { HoldOnConnect(fighter, &CONNECT_51); }
void mak_Connect52(Fighter* fighter) { HoldOnConnect(fighter, &CONNECT_52); }

MoveFrame mak_RunSpecial(Fighter* f, StateRecord* s, const SpecialRow* row, bool absorb_after_image) {
    if (absorb_after_image) return RunAbsorbSpecial(f, s, row);
    if (s->step == 0 && s->step_frame == 0 && !row->open.later_phase) AnnounceAbsorbReversal(f, true);
    return RunSpecial(f, s, row);
}

void mak_EndSpecialHere(Fighter* f) {
    DeclareWindows(f, WINDOWS_STANDARD);
    RequestStateA(STATE_STAND, f);
}
