// hat's air grabs (118, 119, 120): a short hop back with a reach that does no
// damage (variant 0). Its clean hit runs hat's connect routine, which brings
// hat back here in variant 1 holding the opponent: an air throw on its own
// steps that swings the opponent around hat, strikes, and drops hat into its
// fall turned about. An attempt that touches down stands out its steps.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/state_machine.h"
#include "engine/transitions.h"
#include "fighters/hat/hat.h"
#include "fighters/hat/hat_states.h"
#include "fighters/kit/fighter_kit.h"
#include "states/common.h"

namespace {

constexpr uint32_t REACH =
    ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH | ATTACK_GUARD_AIR | ATTACK_NO_REACTION | ATTACK_NO_KO;
constexpr uint32_t AUTO_HIT = ATTACK_IGNORE_INVULN | ATTACK_AUTO_HIT;
constexpr uint32_t AUTO_HIT_HELD = AUTO_HIT | ATTACK_NO_REACTION | ATTACK_NO_KO;
constexpr int32_t FALL_VARIANT_ATTEMPT = 2;
constexpr int32_t FALL_VARIANT_THROW = 0;
constexpr int16_t HOP_VY = -75;
constexpr int16_t HOP_GRAVITY = 5;
constexpr uint16_t MARGIN = 150;

constexpr FlashCue EX_FLASH = {
    .cost = 1000, .screen_effect = 3, .freeze = 60, .effect = 218, .dy = -1280, .sound = 61, .popup = 6};
constexpr uint8_t EX_FLASH_FRAME = 4;

constexpr int32_t POSE_HELD_HIGH = 6;
constexpr int32_t POSE_TOSSED = 8;
constexpr int32_t POSE_TURNED = 9;
constexpr int32_t POSE_LIFTED = 11;
constexpr int32_t POSE_SLAMMED = 13;

// ---- the throw's steps ----

enum StepMotion : uint8_t {
    KEEP = 0,  // no motion declared: the last one carries hat
    HANG = 1,  // hanging in the air, every frame
    LIFT = 2,  // frame 0: the row's lift
};

enum StepHeal : uint8_t {
    NO_HEAL = 0,
    HEAL = 1,            // frame 0: the heal for the last strike
    HEAL_AND_CLEAR = 2,  // the same, then ClearAttack
};

struct ThrowStep {
    HoldPhase hold;
    uint8_t motion;
    const AttackRow* define;  // frame 0: defines this attack; nullptr keeps the one there
    uint8_t active;           // the attack is active through the step (an auto hit lands once)
    uint8_t sound;            // frame 0: effect sound 18
    uint8_t heal;
    uint8_t half_cancel;  // frame 0: the half power cancel opens for 3 frames
};

struct AirGrabRow {
    SpecialRow attempt;
    MoveRow landed;  // the attempt's steps after touching down
    int16_t hop_vx;  // times facing
    const ThrowStep* steps;
    int32_t step_count;
    int16_t box;
    uint8_t layer;
    int16_t lift_vx;  // times facing
    int16_t lift_vy;
    int16_t lift_gravity;
    uint8_t camera_on_self_until;  // camera mode 3 before this step and on its frame 0; 0 never
    uint8_t ex;
};

// clang-format off
constexpr AttackRow WEAK_HIT = [] {
    AttackRow hit = hat_HeldHit(AUTO_HIT, ATTACK_CLASS_SPECIAL, 980, 1);
    hit.cases[0] = {HIT_CASES_ALL_HEIGHTS, 11, 6, -6, 6, 2};
    return hit;
}();
constexpr AttackRow STRONG_HIT = [] {
    AttackRow hit = hat_HeldHit(AUTO_HIT, ATTACK_CLASS_SPECIAL, 1080, 1);
    hit.combo_percent = 50;
    hit.cases[0] = {HIT_CASES_ALL_HEIGHTS, 16, 6, -8, -2, 3};
    hit.cases[1] = {HIT_CASE_REPEAT, 11, 6, -4, 4, 2};
    hit.repeat_limit = 3;
    return hit;
}();
constexpr AttackRow EX_SPIN_HIT = hat_HeldHit(AUTO_HIT_HELD, ATTACK_CLASS_EX, 300, 21);
constexpr AttackRow EX_FINISH = [] {
    AttackRow hit = hat_HeldHit(AUTO_HIT, ATTACK_CLASS_EX, 1500, 1);
    hit.combo_percent = 50;
    hit.cases[0] = {HIT_CASES_ALL_HEIGHTS, 17, 6, -8, 3, 3};
    hit.cases[1] = {HIT_CASE_REPEAT, 11, 6, -4, 4, 2};
    hit.repeat_limit = 6;
    return hit;
}();

// Hold rows: {frames, sprite, front margin, back margin, dx, dy, pose, held frames, turn};
// then motion, attack defined, active, sound, heal, half power cancel.
constexpr ThrowStep WEAK_THROW[] = {
    {{5, 290, 1250, MARGIN, 1100, 2600, POSE_TOSSED, HELD_WHOLE_PHASE, 0}, HANG, &WEAK_HIT, 0, 0, NO_HEAL, 0},  // 0
    {{5, 291, 1250, MARGIN, 1100, 2000, POSE_TOSSED, HELD_WHOLE_PHASE, 0}, KEEP, nullptr, 0, 0, NO_HEAL, 0},     // 1
    {{5, 292, 1250, MARGIN, 1100, 1800, POSE_TOSSED, HELD_WHOLE_PHASE, 0}, LIFT, nullptr, 0, 0, NO_HEAL, 0},     // 2
    {{5, 293, MARGIN, 2350, -2200, -2400, POSE_LIFTED, 1, 0}, KEEP, nullptr, 1, 1, NO_HEAL, 0},          // 3 hit
    {{5, 294, MARGIN, 2350, 0, 0, 0, 0, 0}, KEEP, nullptr, 0, 0, HEAL_AND_CLEAR, 1},                                    // 4
    {{10, 295, MARGIN, 2350, 0, 0, 0, 0, 0}, KEEP, nullptr, 0, 0, NO_HEAL, 0},                                   // 5
};
constexpr ThrowStep STRONG_THROW[] = {
    {{5, 303, 3450, MARGIN, 3300, -100, POSE_TOSSED, HELD_WHOLE_PHASE, 0}, HANG, &STRONG_HIT, 0, 0, NO_HEAL, 0},  // 0
    {{5, 304, 3450, MARGIN, 2200, -500, POSE_TOSSED, HELD_WHOLE_PHASE, 0}, LIFT, nullptr, 0, 1, NO_HEAL, 0},       // 1
    {{5, 305, MARGIN, 2750, -2600, 200, POSE_SLAMMED, 1, 0}, KEEP, nullptr, 1, 0, NO_HEAL, 0},             // 2 hit
    {{5, 306, MARGIN, 2750, 0, 0, 0, 0, 0}, KEEP, nullptr, 0, 0, HEAL_AND_CLEAR, 0},                                      // 3
    {{10, 307, MARGIN, 2750, 0, 0, 0, 0, 0}, KEEP, nullptr, 0, 0, NO_HEAL, 0},                                     // 4
};
// Three spins around hat, each faster, then the finish.
constexpr ThrowStep EX_THROW[] = {
    {{5, 312, 1650, MARGIN, 1500, 1800, POSE_TOSSED, HELD_WHOLE_PHASE, 0}, HANG, &EX_SPIN_HIT, 0, 0, NO_HEAL, 0},  // 0
    {{8, 313, 2650, MARGIN, 2500, 1000, POSE_HELD_HIGH, HELD_WHOLE_PHASE, 0}, HANG, nullptr, 0, 0, NO_HEAL, 0},      // 1
    {{8, 314, 2150, MARGIN, 2000, 300, POSE_HELD_HIGH, HELD_WHOLE_PHASE, 0}, KEEP, nullptr, 0, 0, NO_HEAL, 0},       // 2
    {{8, 315, MARGIN, 650, -500, 200, POSE_HELD_HIGH, HELD_WHOLE_PHASE, 0}, LIFT, nullptr, 1, 1, NO_HEAL, 0},  // 3 hit
    {{8, 316, MARGIN, 1850, -1700, 400, POSE_TOSSED, HELD_WHOLE_PHASE, 0}, KEEP, nullptr, 0, 0, HEAL, 0},    // 4
    {{8, 317, MARGIN, 1450, -1300, -800, POSE_TURNED, HELD_WHOLE_PHASE, 0}, KEEP, nullptr, 0, 0, NO_HEAL, 0},        // 5
    {{8, 318, 1250, MARGIN, 1100, -1500, POSE_LIFTED, HELD_WHOLE_PHASE, 0}, KEEP, nullptr, 0, 0, NO_HEAL, 0},        // 6
    {{8, 319, 1950, MARGIN, 1800, -900, POSE_LIFTED, HELD_WHOLE_PHASE, 0}, KEEP, nullptr, 0, 0, NO_HEAL, 0},         // 7
    {{5, 314, 2150, MARGIN, 2000, 300, POSE_HELD_HIGH, HELD_WHOLE_PHASE, 0}, KEEP, nullptr, 0, 0, NO_HEAL, 0},       // 8
    {{5, 315, MARGIN, 650, -500, 200, POSE_HELD_HIGH, HELD_WHOLE_PHASE, 0}, KEEP, &EX_SPIN_HIT, 1, 1, NO_HEAL, 0},  // 9 hit
    {{5, 316, MARGIN, 1850, -1700, 400, POSE_TOSSED, HELD_WHOLE_PHASE, 0}, KEEP, nullptr, 0, 0, HEAL, 0},    // 10
    {{5, 317, MARGIN, 1450, -1300, -800, POSE_TURNED, HELD_WHOLE_PHASE, 0}, KEEP, nullptr, 0, 0, NO_HEAL, 0},        // 11
    {{5, 318, 1250, MARGIN, 1100, -1500, POSE_LIFTED, HELD_WHOLE_PHASE, 0}, KEEP, nullptr, 0, 0, NO_HEAL, 0},        // 12
    {{5, 319, 1950, MARGIN, 1800, -900, POSE_LIFTED, HELD_WHOLE_PHASE, 0}, KEEP, nullptr, 0, 0, NO_HEAL, 0},         // 13
    {{2, 314, 2150, MARGIN, 2000, 300, POSE_HELD_HIGH, HELD_WHOLE_PHASE, 0}, KEEP, nullptr, 0, 0, NO_HEAL, 0},       // 14
    {{2, 315, MARGIN, 650, -500, 200, POSE_HELD_HIGH, HELD_WHOLE_PHASE, 0}, KEEP, &EX_SPIN_HIT, 1, 1, NO_HEAL, 0},  // 15 hit
    {{2, 316, MARGIN, 1850, -1700, 400, POSE_TOSSED, HELD_WHOLE_PHASE, 0}, KEEP, nullptr, 0, 0, HEAL, 0},    // 16
    {{2, 317, MARGIN, 1450, -1300, -800, POSE_TURNED, HELD_WHOLE_PHASE, 0}, KEEP, nullptr, 0, 0, NO_HEAL, 0},        // 17
    {{2, 318, 1250, MARGIN, 1100, -1500, POSE_LIFTED, HELD_WHOLE_PHASE, 0}, KEEP, nullptr, 0, 0, NO_HEAL, 0},        // 18
    {{2, 319, 1950, MARGIN, 1800, -900, POSE_LIFTED, HELD_WHOLE_PHASE, 0}, KEEP, nullptr, 0, 0, NO_HEAL, 0},         // 19
    {{2, 320, 2150, MARGIN, 2000, 100, POSE_HELD_HIGH, HELD_WHOLE_PHASE, 0}, KEEP, nullptr, 0, 1, NO_HEAL, 0},       // 20
    {{5, 321, MARGIN, 2150, -2000, -1200, POSE_TOSSED, 1, 0}, KEEP, &EX_FINISH, 1, 0, NO_HEAL, 0},                 // 21 finish
    {{3, 322, NO_MARGIN, 0, 0, 0, 0, 0, 0}, KEEP, nullptr, 0, 0, HEAL_AND_CLEAR, 0},                                         // 22
    {{10, 295, NO_MARGIN, 0, 0, 0, 0, 0, 0}, KEEP, nullptr, 0, 0, NO_HEAL, 0},                                        // 23
};
// clang-format on

constexpr int32_t EX_AFTER_IMAGE = 5;

// Airborne, out of ground throws' reach; the reach strikes on steps 4 and 5
// and is cleared on step 6; a hit taken before step 6 is a counter hit. Only
// an air special stays allowed. The EX attempt leaves after-images, flashes,
// and is out of every reach on its first step.
constexpr SpecialRow Attempt(const StepTable& steps, AttackRow reach, uint8_t voice_priority, uint8_t ex) {
    SpecialRow row = {.move = SpecialMove(steps)};
    row.move.voice = {.voice = 39, .choices = 2, .priority = voice_priority};
    row.move.sounds[0] = {.sound = 18, .step = 2};
    row.move.end_windows = WINDOWS_AIR;
    row.move.next = STATE_FALL;
    row.move.next_keeps_variant = 1;
    row.open.air_moves = AIR_MOVES_SPECIAL_ONLY;
    row.masks = {.airborne = EVERY_STEP, .ground_throw = EVERY_STEP, .counter = StepRange(0, 5)};
    row.active = StepRange(4, 5);
    row.attacks[0] = {0, 0, reach};
    row.clear_step = 6;
    if (ex) {
        row.open.after_image = EX_AFTER_IMAGE;
        row.masks.strike = StepBit(0);
        row.masks.air_throw = StepBit(0);
        row.flash = EX_FLASH;
        row.flash_step = 0;
        row.flash_frame = EX_FLASH_FRAME;
    }
    return row;
}

// Steps: {frames, sprite, box frame}.
// clang-format off
constexpr StepTable WEAK_STEPS = Steps(HAT_LAYER_SPECIAL, NO_LOOP, {
    {5, 285, 329}, {2, 286, 330}, {3, 287, 331}, {3, 288, 332}, {3, 289, 333}, {3, 290, 334},
    {3, 296, 335}, {30, 297, 336},
});
constexpr StepTable STRONG_STEPS = Steps(HAT_LAYER_SPECIAL, NO_LOOP, {
    {5, 298, 338}, {2, 299, 339}, {3, 300, 340}, {3, 301, 341}, {3, 302, 342}, {3, 303, 343},
    {3, 308, 344}, {30, 309, 345},
});
constexpr StepTable EX_STEPS = Steps(HAT_LAYER_EX, NO_LOOP, {
    {5, 285, 347}, {1, 286, 348}, {1, 287, 349}, {3, 310, 350}, {3, 311, 351}, {3, 312, 352},
    {3, 323, 353}, {40, 324, 354},
});
// clang-format on

constexpr AirGrabRow AIR_GRAB_WEAK = {
    .attempt = Attempt(WEAK_STEPS, hat_GrabReach(REACH, ATTACK_CLASS_SPECIAL, 51, 64), 3, 0),
    .landed = hat_TouchdownMove(WEAK_STEPS),
    .hop_vx = -20,
    .steps = WEAK_THROW,
    .step_count = 6,
    .box = 337,
    .layer = HAT_LAYER_SPECIAL,
    .lift_vx = 20,
    .lift_vy = -75,
    .lift_gravity = 5,
    .camera_on_self_until = 0,
    .ex = 0,
};
constexpr AirGrabRow AIR_GRAB_STRONG = {
    .attempt = Attempt(STRONG_STEPS, hat_GrabReach(REACH, ATTACK_CLASS_SPECIAL, 52, 64), 3, 0),
    .landed = hat_TouchdownMove(STRONG_STEPS),
    .hop_vx = -60,
    .steps = STRONG_THROW,
    .step_count = 5,
    .box = 346,
    .layer = HAT_LAYER_SPECIAL,
    .lift_vx = 60,
    .lift_vy = -75,
    .lift_gravity = 5,
    .camera_on_self_until = 0,
    .ex = 0,
};
constexpr AirGrabRow AIR_GRAB_EX = {
    .attempt = Attempt(EX_STEPS, hat_GrabReach(REACH, ATTACK_CLASS_EX, 53, 0), 4, 1),
    .landed = hat_TouchdownMove(EX_STEPS),
    .hop_vx = -40,
    .steps = EX_THROW,
    .step_count = 24,
    .box = 355,
    .layer = HAT_LAYER_EX,
    .lift_vx = 8,
    .lift_vy = -56,
    .lift_gravity = 1,
    .camera_on_self_until = 21,
    .ex = 1,
};

void EndInTheAir(Fighter* f, StateRecord* s, int32_t fall_variant) {
    hat_EndSpecial(f);
    SetAirMoveFlags(f, 0, 0, 0, 0);
    s->variant = fall_variant;
}

void RunAttempt(Fighter* f, StateRecord* s, const AirGrabRow* g) {
    if (s->step > 0 && f->motion.mode == MOTION_CLEARED) {
        // Touched down: the reach is gone; standing out the steps.
        hat_RunTouchedDown(f, s, &g->landed);
        return;
    }
    const MoveFrame k = RunSpecial(f, s, &g->attempt);
    if (k.first) SetMotion(f, (int16_t)(f->facing * g->hop_vx), HOP_VY, 0, HOP_GRAVITY, MOTION_GRAVITY);
    if (k.last) EndInTheAir(f, s, FALL_VARIANT_ATTEMPT);
}

void RunAirThrow(Fighter* f, StateRecord* s, const AirGrabRow* g) {
    const int32_t index = s->step < g->step_count ? s->step : g->step_count - 1;
    const ThrowStep* step = &g->steps[index];
    const int32_t frame = s->step_frame;
    if (frame == 0) {
        if (step->heal != NO_HEAL) hat_HealOnCleanHit(f, s);
        if (step->heal == HEAL_AND_CLEAR) ClearAttack(f);
        if (step->define != nullptr) DefineAttack(f, step->define);
        if (step->sound) PlayEffectSound(18);
    }

    if (step->motion == HANG) HoldInPlace(f);
    if (step->motion == LIFT && frame == 0) {
        SetMotion(f, (int16_t)(f->facing * g->lift_vx), g->lift_vy, 0, g->lift_gravity, MOTION_GRAVITY);
    }
    DeclareHoldPhase(f, &step->hold, frame, g->layer, g->box, 1);
    SetAttackActive(f, step->active);
    if (g->camera_on_self_until != 0 &&
        (index < g->camera_on_self_until || (index == g->camera_on_self_until && frame == 0))) {
        SetCameraMode(f, CAMERA_ON_SELF);
    }
    DeclareWindows(f, WINDOWS_NONE);
    if (step->half_cancel && frame == 0) OpenPowerCancelWindows(f, 0, 3);

    const bool last = index == g->step_count - 1 && frame + 1 >= step->hold.frames;
    if (last) {
        // Over the opponent and turned about, falling.
        RequestTurn(f);
        EndInTheAir(f, s, FALL_VARIANT_THROW);
        DeclareWindows(f, WINDOWS_AIR);
        RequestStateB(STATE_FALL, f);
        return;
    }
    s->step_frame = frame + 1;
    if (s->step_frame >= step->hold.frames) {
        s->step_frame = 0;
        s->step += 1;
    }
}

void RunAirGrab(Fighter* f, StateRecord* s, const AirGrabRow* g) {
    if (s->variant == 0) RunAttempt(f, s, g);
    else RunAirThrow(f, s, g);
}

}  // namespace

void hat_RunAirGrabWeak(Fighter* f, StateRecord* s) { RunAirGrab(f, s, &AIR_GRAB_WEAK); }
void hat_RunAirGrabStrong(Fighter* f, StateRecord* s) { RunAirGrab(f, s, &AIR_GRAB_STRONG); }
void hat_RunAirGrabEx(Fighter* f, StateRecord* s) { RunAirGrab(f, s, &AIR_GRAB_EX); }
