// hat's ground grabs (106, 107, 108). The attempt (variant 0) is a reach that
// does no damage; its clean hit runs hat's connect routine, which brings hat
// back here in variant 1 holding the opponent. From then on variant is the
// phase of the throw and step_frame counts the phase's frames: the opponent
// is carried from point to point, slammed, and let go to the last slam's
// launch.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/sparks.h"
#include "engine/state_machine.h"
#include "engine/transitions.h"
#include "fighters/hat/hat.h"
#include "fighters/hat/hat_states.h"
#include "fighters/kit/fighter_kit.h"
#include "states/common.h"

namespace {

constexpr int16_t HOLD_BOX = 275;
constexpr uint16_t BACK = 150;
constexpr int16_t NO_IMPACT = -1;
constexpr int32_t SLAM_FRAME = 4;  // a slam strikes on the fifth frame of its phase
constexpr int32_t HELD_FIVE = 5;   // held through the slam's first frames, then launched away

// Where the opponent is held, by common pose.
constexpr int32_t POSE_GRABBED = 2;
constexpr int32_t POSE_HELD_HIGH = 6;
constexpr int32_t POSE_HELD_LOW = 7;
constexpr int32_t POSE_TOSSED = 8;
constexpr int32_t POSE_TURNED = 9;
constexpr int32_t POSE_LIFTED = 11;
constexpr int32_t POSE_SLAMMED = 13;

// The slams: auto hits through invulnerability; the EX grab's middle slams
// neither knock out nor react, so only its last one launches.
constexpr uint32_t AUTO_HIT = ATTACK_IGNORE_INVULN | ATTACK_AUTO_HIT;
constexpr uint32_t AUTO_HIT_HELD = AUTO_HIT | ATTACK_NO_REACTION | ATTACK_NO_KO;

// clang-format off
constexpr AttackRow WEAK_SLAM = [] {
    AttackRow slam = hat_HeldHit(AUTO_HIT, ATTACK_CLASS_SPECIAL, 800, 1);
    slam.cases[0] = {HIT_CASES_ALL_HEIGHTS, 11, 6, 6, 6, 2};
    return slam;
}();
constexpr AttackRow STRONG_SLAM = [] {
    AttackRow slam = hat_HeldHit(AUTO_HIT, ATTACK_CLASS_SPECIAL, 1800, 1);
    slam.combo_percent = 50;
    slam.cases[0] = {HIT_CASES_ALL_HEIGHTS, 18, 6, 4, 4, 4};
    slam.cases[1] = {HIT_CASE_REPEAT, 11, 6, 4, 4, 2};
    slam.repeat_limit = 3;
    return slam;
}();
constexpr AttackRow EX_SLAM = hat_HeldHit(AUTO_HIT_HELD, ATTACK_CLASS_EX, 620, 1);
constexpr AttackRow EX_LAST_SLAM = [] {
    AttackRow slam = hat_HeldHit(AUTO_HIT, ATTACK_CLASS_EX, 1240, 1);
    slam.combo_percent = 50;
    slam.cases[0] = {HIT_CASES_ALL_HEIGHTS, 11, 8, 4, 6, 2};
    return slam;
}();
// clang-format on

// What a phase does besides holding.
struct PhaseWork {
    const AttackRow* slam = nullptr;  // defined on frame 0, active on SLAM_FRAME
    int16_t impact_dx = NO_IMPACT;    // the ground shakes where the opponent lands, on SLAM_FRAME
    uint8_t heal = 0;                 // frame 0: the last slam's heal
    uint8_t clear = 0;                // frame 0, after the heal
    uint8_t half_cancel = 0;          // frame 0: the half power cancel opens for 3 frames
};

struct GrabPhase {
    HoldPhase hold;
    PhaseWork work;
};

// Hold rows: {frames, sprite, front margin, back margin, dx, dy, pose, held frames, turn}.
// clang-format off
constexpr GrabPhase WEAK_PHASES[] = {
    {{5, 203, 3350, BACK, 3200, 0, POSE_GRABBED, HELD_WHOLE_PHASE, 0}, {}},                           // 1
    {{5, 204, 2750, BACK, 2600, 0, POSE_GRABBED, HELD_WHOLE_PHASE, 0}, {}},                           // 2
    {{5, 205, 2550, BACK, 2400, 0, POSE_GRABBED, HELD_WHOLE_PHASE, 1}, {}},                           // 3
    {{10, 206, 2150, BACK, 2000, -1800, POSE_LIFTED, HELD_FIVE, 0}, {.slam = &WEAK_SLAM}},             // 4 slam
    {{3, 207, NO_MARGIN, 0, 0, 0, 0, 0, 0}, {.heal = 1, .clear = 1}},                                  // 5
    {{2, 208, NO_MARGIN, 0, 0, 0, 0, 0, 0}, {}},                                                       // 6
};
constexpr GrabPhase STRONG_PHASES[] = {
    {{5, 216, 3150, BACK, 3000, -2400, POSE_GRABBED, HELD_WHOLE_PHASE, 0}, {}},                       // 1
    {{5, 217, 1350, BACK, 1200, -2400, POSE_HELD_HIGH, HELD_WHOLE_PHASE, 1}, {}},                     // 2
    {{10, 218, 2350, BACK, 2200, 0, POSE_HELD_LOW, HELD_FIVE, 0},
     {.slam = &STRONG_SLAM, .impact_dx = 2200}},                                                      // 3 slam
    {{5, 219, NO_MARGIN, 0, 0, 0, 0, 0, 0}, {.heal = 1, .clear = 1, .half_cancel = 1}},                // 4
    {{12, 220, NO_MARGIN, 0, 0, 0, 0, 0, 0}, {}},                                                      // 5
    {{5, 221, NO_MARGIN, 0, 0, 0, 0, 0, 0}, {}},                                                       // 6
};
constexpr GrabPhase EX_PHASES[] = {
    {{5, 227, 3150, BACK, 3000, -2400, POSE_GRABBED, HELD_WHOLE_PHASE, 0}, {}},                       // 1
    {{5, 217, 1350, BACK, 1200, -2400, POSE_HELD_HIGH, HELD_WHOLE_PHASE, 1}, {}},                     // 2
    {{10, 228, 2750, BACK, 2600, 0, POSE_SLAMMED, HELD_WHOLE_PHASE, 0},
     {.slam = &EX_SLAM, .impact_dx = 2400}},                                                          // 3 slam
    {{5, 229, 2550, BACK, 2400, 0, POSE_SLAMMED, HELD_WHOLE_PHASE, 0}, {.heal = 1}},                  // 4
    {{5, 230, 2550, BACK, 2400, -200, POSE_LIFTED, HELD_WHOLE_PHASE, 0}, {}},                         // 5
    {{5, 231, 3150, BACK, 3000, -1000, POSE_LIFTED, HELD_WHOLE_PHASE, 0}, {}},                        // 6
    {{5, 232, 2150, BACK, 2000, -2000, POSE_TURNED, HELD_WHOLE_PHASE, 1}, {}},                        // 7
    {{10, 233, 3150, BACK, 3000, 0, POSE_SLAMMED, HELD_WHOLE_PHASE, 0},
     {.slam = &EX_SLAM, .impact_dx = 2800}},                                                          // 8 slam
    {{5, 234, 3150, BACK, 3000, 0, POSE_SLAMMED, HELD_WHOLE_PHASE, 0}, {.heal = 1}},                  // 9
    {{5, 235, 3150, BACK, 3000, 0, POSE_SLAMMED, HELD_WHOLE_PHASE, 0}, {}},                           // 10
    {{5, 236, 2150, BACK, 2000, -400, POSE_LIFTED, HELD_WHOLE_PHASE, 0}, {}},                         // 11
    {{5, 217, 1150, BACK, 1000, -2800, POSE_TURNED, HELD_WHOLE_PHASE, 1}, {}},                        // 12
    {{10, 228, 2750, BACK, 2600, 0, POSE_SLAMMED, HELD_WHOLE_PHASE, 0},
     {.slam = &EX_SLAM, .impact_dx = 2400}},                                                          // 13 slam
    {{5, 237, 2750, BACK, 2600, 0, POSE_SLAMMED, HELD_WHOLE_PHASE, 0}, {.heal = 1}},                  // 14
    {{5, 238, 2550, BACK, 2400, 0, POSE_SLAMMED, HELD_WHOLE_PHASE, 1}, {}},                           // 15
    {{10, 239, 2150, BACK, 2000, -1800, POSE_TOSSED, HELD_FIVE, 0}, {.slam = &EX_LAST_SLAM}},         // 16 slam
    {{3, 240, NO_MARGIN, 0, 0, 0, 0, 0, 0}, {.heal = 1, .clear = 1}},                                  // 17
    {{7, 241, NO_MARGIN, 0, 0, 0, 0, 0, 0}, {}},                                                       // 18
    {{3, 242, NO_MARGIN, 0, 0, 0, 0, 0, 0}, {}},                                                       // 19
};
// clang-format on

// The EX grab holds the camera still until its last slam has struck.
constexpr int32_t EX_CAMERA_HELD_PHASES = 15;
constexpr int32_t EX_VOICE_PHASE = 1;

struct GrabRow {
    SpecialRow attempt;
    const GrabPhase* phases;
    int32_t phase_count;
    uint8_t ex;
};

constexpr int32_t EX_AFTER_IMAGE = 5;
constexpr uint8_t EX_FLASH_STEP = 2;    // the fourth frame
constexpr int32_t EX_INVULN_STEPS = 3;  // strike and ground-throw invulnerable until the flash

// Standing still; the reach strikes on steps 4 and 5 and is cleared on step 6;
// a hit taken before step counter_until is a counter hit. The EX attempt
// leaves after-images, flashes and is invulnerable until the flash.
constexpr SpecialRow Attempt(const StepTable& steps, AttackRow reach, VoiceCue voice, uint8_t sound_step,
                             uint8_t counter_until, uint8_t ex) {
    SpecialRow row = {.move = SpecialMove(steps)};
    row.move.voice = voice;
    row.move.sounds[0] = {.sound = 18, .step = sound_step};
    row.masks = {.air_throw = EVERY_STEP, .counter = StepRange(0, counter_until - 1)};
    row.active = StepRange(4, 5);
    row.attacks[0] = {0, 0, reach};
    row.clear_step = 6;
    row.motions[0] = STOP_EVERY_FRAME;
    if (ex) {
        row.open.after_image = EX_AFTER_IMAGE;
        row.masks.strike = StepRange(0, EX_INVULN_STEPS - 1);
        row.masks.ground_throw = StepRange(0, EX_INVULN_STEPS - 1);
        row.flash = HAT_EX_FLASH;
        row.flash_step = EX_FLASH_STEP;
    }
    return row;
}

// The weak grab cannot be guarded standing; the others can be in every posture.
constexpr uint32_t REACH_LOW = ATTACK_GUARD_CROUCH | ATTACK_GUARD_AIR | ATTACK_NO_REACTION | ATTACK_NO_KO;
constexpr uint32_t REACH = REACH_LOW | ATTACK_GUARD_STAND;

// Steps: {frames, sprite, box frame}.
// clang-format off
constexpr GrabRow GRAB_WEAK = {
    .attempt = Attempt(Steps(HAT_LAYER_SPECIAL, NO_LOOP, {
        {5, 198, 249}, {2, 199, 250}, {3, 200, 251}, {3, 201, 252}, {3, 202, 253}, {3, 203, 254},
        {3, 209, 255}, {20, 210, 256},
    }), hat_GrabReach(REACH_LOW, ATTACK_CLASS_SPECIAL, 39, 64), {.voice = 39, .choices = 2, .priority = 3}, 2, 6, 0),
    .phases = WEAK_PHASES,
    .phase_count = 6,
    .ex = 0,
};
constexpr GrabRow GRAB_STRONG = {
    .attempt = Attempt(Steps(HAT_LAYER_SPECIAL, NO_LOOP, {
        {4, 211, 257}, {3, 212, 258}, {3, 213, 259}, {3, 214, 260}, {3, 215, 261}, {3, 216, 262},
        {3, 222, 263}, {3, 223, 264}, {32, 224, 265},
    }), hat_GrabReach(REACH, ATTACK_CLASS_SPECIAL, 40, 64), {.voice = 41, .choices = 2, .priority = 3}, 2, 6, 0),
    .phases = STRONG_PHASES,
    .phase_count = 6,
    .ex = 0,
};
constexpr GrabRow GRAB_EX = {
    .attempt = Attempt(Steps(HAT_LAYER_EX, NO_LOOP, {
        {1, 211, 266}, {2, 212, 267}, {3, 213, 268}, {3, 225, 269}, {3, 226, 270}, {3, 227, 271},
        {3, 243, 272}, {3, 223, 273}, {20, 224, 274},
    }), hat_GrabReach(REACH, ATTACK_CLASS_EX, 41, 0), {.voice = 43, .priority = 4}, 3, 7, 1),
    .phases = EX_PHASES,
    .phase_count = 19,
    .ex = 1,
};
// clang-format on

constexpr int16_t IMPACT_SHAKE = 10;
constexpr int32_t IMPACT_DUST = 10;
constexpr int32_t IMPACT_DEBRIS = 12;
constexpr int32_t IMPACT_DEBRIS_COUNT = 20;
constexpr int32_t IMPACT_SPARK = 18;

void RunAttempt(Fighter* f, StateRecord* s, const GrabRow* g) {
    const MoveFrame k = RunSpecial(f, s, &g->attempt);
    if (k.last) hat_EndSpecial(f);
}

void Impact(Fighter* f, int16_t dx) {
    SetScreenShakeY(IMPACT_SHAKE);
    const int16_t x = (int16_t)(f->pos_x + f->facing * dx);
    SpawnEffect(IMPACT_DUST, f->facing, x, f->pos_y);
    for (int i = 0; i < IMPACT_DEBRIS_COUNT; ++i) SpawnEffect(IMPACT_DEBRIS, f->facing, x, f->pos_y);
    SpawnHitSpark(f->attack.strength, IMPACT_SPARK, 1, f->facing, x, f->pos_y);
}

void RunThrowPhase(Fighter* f, StateRecord* s, const GrabRow* g) {
    // variant counts the phases from 1; a damaged one plays the last.
    int32_t index = s->variant - 1;
    if (index >= g->phase_count) index = g->phase_count - 1;
    const GrabPhase* phase = &g->phases[index];
    const PhaseWork* work = &phase->work;
    const int32_t frame = s->step_frame;
    const bool last_frame = frame + 1 >= phase->hold.frames;
    const bool ends = last_frame && index == g->phase_count - 1;

    if (frame == 0) {
        if (work->heal) hat_HealOnCleanHit(f, s);
        if (work->clear) ClearAttack(f);
        if (work->slam != nullptr) DefineAttack(f, work->slam);
        if (g->ex && s->variant == EX_VOICE_PHASE) RequestVoice(f, 4, 44, 100);
    }

    StopMotion(f);
    DeclareHoldPhase(f, &phase->hold, frame, g->ex ? HAT_LAYER_EX : HAT_LAYER_SPECIAL, HOLD_BOX, 0);
    if (work->slam != nullptr && frame == SLAM_FRAME) {
        SetAttackActive(f, 1);
        if (work->impact_dx != NO_IMPACT) Impact(f, work->impact_dx);
    }
    if (g->ex && (s->variant <= EX_CAMERA_HELD_PHASES || (s->variant == EX_CAMERA_HELD_PHASES + 1 && frame < 5))) {
        SetCameraMode(f, CAMERA_HOLD);
    }
    if (work->half_cancel && frame == 0) {
        DeclareWindows(f, WINDOWS_NONE);
        OpenPowerCancelWindows(f, 0, 3);
    }

    if (ends) {
        hat_EndSpecial(f);
        DeclareWindows(f, WINDOWS_STANDARD);
        RequestStateA(STATE_STAND, f);
        return;
    }
    s->step_frame = frame + 1;
    if (last_frame) {
        if (phase->hold.turn) RequestTurn(f);
        s->variant += 1;
        s->step_frame = 0;
    }
}

void RunGrab(Fighter* f, StateRecord* s, const GrabRow* g) {
    if (s->variant == 0) RunAttempt(f, s, g);
    else RunThrowPhase(f, s, g);
}

}  // namespace

void hat_RunGrabWeak(Fighter* f, StateRecord* s) { RunGrab(f, s, &GRAB_WEAK); }
void hat_RunGrabStrong(Fighter* f, StateRecord* s) { RunGrab(f, s, &GRAB_STRONG); }
void hat_RunGrabEx(Fighter* f, StateRecord* s) { RunGrab(f, s, &GRAB_EX); }
