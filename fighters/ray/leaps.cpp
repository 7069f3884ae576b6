// ray's leaps (103, 104, 105). Each function serves both forms: the first
// form hops back and spins in at the opponent (103), leaps long from a
// wind-up (104), or rises in a spin of strikes and dives (105, EX); the second
// form jumps in with two strikes (103, 104) or leaps to grab (105, EX), whose
// catch turns into a throw sequence (variant 1, from the connect routine).

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/sparks.h"
#include "engine/state_machine.h"
#include "engine/transitions.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/ray/ray.h"
#include "fighters/ray/ray_techniques.h"

namespace {

// The sprite layer for 103, 104 and the second form's jumping strikes; the 105 rows draw on
// LAYER_EX instead.
constexpr uint8_t LAYER_LEAP = 6;
constexpr uint8_t LAYER_EX = 7;
constexpr uint32_t ANY_GUARD = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH | ATTACK_GUARD_AIR;       // 7
constexpr uint32_t HIGH = ATTACK_GUARD_STAND | ATTACK_GUARD_AIR;                                  // 5
constexpr uint32_t MID = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;                                // 3
// The on-hit kinds carried by every leap strike and the grab. The throw sequence's blows use their
// own: the last carries only the power-cancel bit, the holding blows none.
constexpr uint32_t SPECIAL_ON_HIT = KindRange(ACTION_KIND_EX_SPECIAL, ACTION_KIND_POWER_CANCEL);  // 18..20
// Written into s->variant just before a fall. Rows that end in STATE_FALL keep the variant
// (next_keeps_variant), so the fall state reads it.
constexpr int32_t FALL_BACKWARD = 2;

// ---- 103, first form: a scripted hop and spinning leap in phases ----

enum LeapPhase : int32_t {
    // The phase is stored in s->step, and s->step_frame counts frames within it. START and
    // TAKE_OFF last one frame each, HOP and SPIN last until the motion lands, and the other phases
    // use the counts below.
    LEAP_START = 0,
    LEAP_HOP = 1,
    LEAP_CROUCH = 2,
    LEAP_TAKE_OFF = 3,
    LEAP_SPIN = 4,
    LEAP_LANDED = 5,
    LEAP_REBOUND = 6,
};
// The counter is pre-incremented and then compared, so the crouch runs for exactly 5 frames. The
// counter reads 1..5, and take-off runs on the call after the fifth.
constexpr int32_t LEAP_CROUCH_FRAMES = 5;
// Ten frames of stepping forward after a landing that touched nothing; the stand request is made
// on the tenth.
constexpr int32_t LEAP_LANDED_FRAMES = 10;
// Twenty frames of spinning back after a rebound contact, then the backward fall.
constexpr int32_t LEAP_REBOUND_FRAMES = 20;

// The one strike of a leap (103 and 104): the move's power comes with it.
constexpr AttackRow LeapStrike(uint32_t flags, uint16_t damage, int32_t spark) {
    return {.flags = flags,
            .attack_class = ATTACK_CLASS_SPECIAL,
            .damage = damage,
            .strength = 6,
            .spark = spark,
            .power = 64,
            .on_hit = SPECIAL_ON_HIT};
}
// 103 defines it in LEAP_START. The 104 row defines it at step 0 and activates it through the spin
// steps 2..10; it can be guarded any way.
constexpr AttackRow LEAP_STRIKE = LeapStrike(ANY_GUARD, 1200, 13);  // the first form's

// The spin: four pictures of five frames.
int32_t SpinPicture(int32_t frame) { return (frame / 5) % 4; }

// The hop's picture by its vertical speed; none above the fastest band.
void DeclareHopPicture(Fighter* f) {
    const int16_t vy = f->motion.vy;
    // Bands for vertical speed, where negative means rising. Below -59 the picture set earlier
    // stays. From -59 to -30 it is sprite 53, from -29 to -1 sprite 52, from 0 to 29 sprite 51,
    // and 30 and up sprite 50. The hop is launched at exactly -59, so it starts in the first drawn
    // band.
    if (vy < -59) return;
    if (vy < -29) SetSprite(f, 53, LAYER_LEAP, 452);
    else if (vy < 0) SetSprite(f, 52, LAYER_LEAP, 453);
    else if (vy < 30) SetSprite(f, 51, LAYER_LEAP, 454);
    else SetSprite(f, 50, LAYER_LEAP, 455);
}

// Resetting step_frame gives every phase a counter that starts at zero; the frame-counted phases
// depend on this.
void NextPhase(StateRecord* s, int32_t phase) {
    s->step = phase;
    s->step_frame = 0;
}

// A hand-run state machine, one call per frame, switched on s->step. It leaves either through
// STATE_STAND after an empty landing or through STATE_FALL after a rebound. Only the rebound
// reaches the fall.
void RunLeapWeakFirstForm(Fighter* f, StateRecord* s) {
    // A cleared motion mode is read as standing on the ground. HOP and SPIN end their phase on it.
    const bool airborne = f->motion.mode != MOTION_CLEARED;
    switch (s->step) {
    // The one-frame setup. The strike is defined here but kept inactive until TAKE_OFF switches it
    // on.
    case LEAP_START:
        SetAirMoveFlags(f, 0, 0, 0, 1);
        SetAirMoveCounts(f, 0, 0, 1, 1);
        RequestVoice(f, 3, 38, 100);
        AnnounceReversal(f);
        DefineAttack(f, &LEAP_STRIKE);
        SetMotion(f, (int16_t)(f->facing * -41), -59, 0, 8, MOTION_GRAVITY);  // a small hop back
        SetPosture(f, 1, 0, 1);
        SetSprite(f, 53, LAYER_LEAP, 237);
        DeclareWindows(f, WINDOWS_NONE);
        SetAttackActive(f, 0);
        SetDefenceState(f, 0, 0, 0, 1, 0);
        NextPhase(s, LEAP_HOP);
        return;
    // While airborne, the picture is redrawn by speed each frame. The first grounded frame stops
    // the motion and moves to the crouch.
    case LEAP_HOP:
        DeclareWindows(f, WINDOWS_NONE);
        SetAttackActive(f, 0);
        if (airborne) {
            SetPosture(f, 1, 0, 1);
            DeclareHopPicture(f);
            SetDefenceState(f, 1, 1, 0, 1, 0);  // out of reach of strikes through the hop
            return;
        }
        StopMotion(f);
        SetSprite(f, 34, LAYER_LEAP, 456);
        SetPosture(f, 0, 1, 1);
        SetDefenceState(f, 0, 0, 1, 1, 0);
        NextPhase(s, LEAP_CROUCH);
        return;
    case LEAP_CROUCH:
        StopMotion(f);
        SetSprite(f, 204, LAYER_LEAP, 457);
        SetPosture(f, 0, 1, 1);
        DeclareWindows(f, WINDOWS_NONE);
        SetAttackActive(f, 0);
        SetDefenceState(f, 0, 0, 1, 1, 0);
        if (++s->step_frame == LEAP_CROUCH_FRAMES) NextPhase(s, LEAP_TAKE_OFF);
        return;
    // Runs for one frame. It spawns effect 2 with 140 behind ray, starts the long leap and turns
    // the strike on. This matches the sounds and effect that 104 and the jumping strikes tie to
    // their take-off steps.
    case LEAP_TAKE_OFF:
        SpawnEffect(2, f->facing, (int16_t)(f->pos_x - f->facing * 140), f->pos_y);
        PlayEffectSound(3);
        PlayEffectSound(15);
        SetMotion(f, (int16_t)(f->facing * 123), -168, 0, 8, MOTION_GRAVITY);
        SetPosture(f, 1, 0, 1);
        SetSprite(f, 252, LAYER_LEAP, 459);
        DeclareWindows(f, WINDOWS_NONE);
        SetAttackActive(f, 1);
        SetDefenceState(f, 0, 1, 0, 1, 0);
        NextPhase(s, LEAP_SPIN);
        return;
    case LEAP_SPIN: {
        DeclareWindows(f, WINDOWS_NONE);
        // Landing with nothing touched clears the attack before the ten LANDED frames start.
        if (!airborne) {
            // Landed without touching anything.
            StopMotion(f);
            SetPosture(f, 0, 0, 1);
            SetSprite(f, 147, LAYER_LEAP, 470);
            ClearAttack(f);
            SetAttackActive(f, 0);
            SetDefenceState(f, 0, 0, 1, 0, 0);
            NextPhase(s, LEAP_LANDED);
            return;
        }
        // step_frame drives the picture. For example, frame 12 gives 12/5 = 2, so sprite 254 with
        // box 461; frame 20 wraps back to picture 0.
        const int32_t k = SpinPicture(s->step_frame);
        SetPosture(f, 1, 0, 1);
        SetSprite(f, 252 + k, LAYER_LEAP, (int16_t)(459 + k));
        SetAttackActive(f, 1);
        SetDefenceState(f, 0, 1, 0, 1, 0);
        s->step_frame += 1;
        // The contact is read after this frame's sprite and attack are set. The rebound's first
        // frame, with its new motion, runs on the next call.
        if (IsReboundContact(f->attack.result)) NextPhase(s, LEAP_REBOUND);
        return;
    }
    case LEAP_LANDED:
        // A small forward step is reapplied on every LANDED frame, and the strike stays off.
        SetMotion(f, (int16_t)(f->facing * 20), 0, 1, 0, MOTION_STEP);
        SetSprite(f, 76, LAYER_LEAP, 470);
        SetPosture(f, 0, 0, 1);
        SetAttackActive(f, 0);
        SetDefenceState(f, 0, 0, 1, 0, 0);
        if (++s->step_frame == LEAP_LANDED_FRAMES) {
            DeclareWindows(f, WINDOWS_STANDARD);
            RequestStateA(STATE_STAND, f);
        } else {
            DeclareWindows(f, WINDOWS_NONE);
        }
        return;
    case LEAP_REBOUND: {
        // The rebound motion is started only on its first frame, back against the facing and
        // upward. After that, gravity carries it through the remaining frames.
        if (s->step_frame == 0) SetMotion(f, (int16_t)(f->facing * -31), -168, 0, 8, MOTION_GRAVITY);
        const int32_t k = SpinPicture(s->step_frame);
        SetPosture(f, 1, 0, 1);
        // The pictures match the spin's, but the boxes come from 464 on instead of 459, and the
        // strike stays inactive.
        SetSprite(f, 252 + k, LAYER_LEAP, (int16_t)(464 + k));
        SetAttackActive(f, 0);
        SetDefenceState(f, 0, 1, 0, 0, 0);
        // On the twentieth frame the fall is requested, with the same air-move flags and
        // FALL_BACKWARD variant that FallAway sets for 104.
        if (++s->step_frame == LEAP_REBOUND_FRAMES) {
            SetAirMoveFlags(f, 0, 0, 1, 1);
            DeclareWindows(f, WINDOWS_AIR);
            s->variant = FALL_BACKWARD;
            RequestStateB(STATE_FALL, f);
        } else {
            DeclareWindows(f, WINDOWS_NONE);
        }
        return;
    }
    // Any other step value leaves the fighter untouched for the frame.
    default: return;
    }
}

// ---- rows of the step-table leaps ----

// Posture and defence come from the move's step masks.
constexpr MoveRow LeapMove(const StepTable& steps, int32_t next) {
    // The attack is never cleared by the step runner, so one definition lasts across steps until
    // the row's clear_step or a new definition.
    MoveRow row = {.steps = steps};
    row.clear_attack = CLEAR_ATTACK_NEVER;
    row.windows = WINDOWS_NONE;
    // Rows ending in a fall open the air windows and keep the variant, so FALL_BACKWARD reaches
    // the fall. Rows ending in a stand open the standard windows.
    row.end_windows = next == STATE_FALL ? WINDOWS_AIR : WINDOWS_STANDARD;
    row.next = next;
    row.next_keeps_variant = next == STATE_FALL ? 1 : 0;
    return row;
}

// clang-format off
// 104, first form: a long spinning leap; steps 12..18 are the rebound.
constexpr MoveRow LeapStrongFirst() {
    // Nineteen steps: the wind-up (0, 1), nine spin steps (2..10), the landed step (11) and seven
    // rebound steps (12..18).
    MoveRow row = LeapMove(Steps(LAYER_LEAP, NO_LOOP, {
        {5, 151, 471}, {5, 204, 471},
        {3, 252, 472}, {3, 253, 473}, {3, 254, 474}, {3, 255, 475}, {3, 252, 472}, {3, 253, 473}, {3, 254, 474},
        {3, 255, 475}, {1, 252, 472},
        {10, 147, 481},                                                               // 11 landed
        {3, 252, 477}, {3, 253, 478}, {3, 254, 479}, {3, 255, 480}, {3, 252, 477}, {3, 253, 478}, {3, 254, 479},
    }), STATE_FALL);
    // The motion slots follow that layout: stopped over 0..1, the leap at 2, a forward step on 11,
    // and a hop back at 12. The hop back rises at -168, as 103's rebound does.
    row.motion[0] = StopOn(0, 1);
    row.motion[1] = StartAt(2, 246, -50, 24, 4, MOTION_GRAVITY);
    row.motion[2] = MoveOn(11, 11, 20, 0, 1, 0, MOTION_STEP);
    row.motion[3] = StartAt(12, -51, -168, 0, 8, MOTION_GRAVITY);
    row.voice = {.voice = 40, .chance = 100, .priority = 3};
    // The same take-off sounds and effect as 103's TAKE_OFF phase, spread over steps 2 and 3.
    row.sounds[0] = {.sound = 3, .step = 2};
    row.sounds[1] = {.sound = 15, .step = 3};
    row.effects[0] = {.kind = 2, .dx = -140, .step = 2};
    return row;
}
// The step after the spin. The runner requests a stand at its end, and the row clears its attack
// on entering it.
constexpr int32_t LEAP_STRONG_LANDED = 11;
constexpr SpecialRow LEAP_STRONG_FIRST = {
    .move = LeapStrongFirst(),
    .open = {.air_moves = AIR_MOVES_SPECIAL_ONLY},
    .masks = {.airborne = StepRange(2, 10) | StepRange(12, 18),
              .ground_throw = StepRange(2, 10) | StepRange(12, 18),
              .air_throw = StepRange(0, 1) | StepBit(LEAP_STRONG_LANDED),
              .counter = StepRange(0, LEAP_STRONG_LANDED)},
    .active = StepRange(2, 10),
    .attacks = {{.step = 0, .attack = LEAP_STRIKE}},
    .clear_step = LEAP_STRONG_LANDED,
};
// A rebound contact jumps straight here. Steps 12..18 then run to the row's end, whose last frame
// leads to FallAway and STATE_FALL.
constexpr int32_t LEAP_STRONG_REBOUND = 12;

// 105, first form: the rising spin of six strikes, and the dive.
constexpr MoveRow LeapExFirst() {
    // Steps 0..2 stand still, 3..8 rise in the spin, 9 starts a slower arc, 13 is the dive, and
    // 14..18 are a still landing whose steps 15..17 count as crouching.
    MoveRow row = LeapMove(Steps(LAYER_EX, NO_LOOP, {
        {3, 147, 484}, {2, 151, 484}, {1, 204, 484}, {3, 252, 485}, {3, 253, 486}, {3, 254, 487}, {3, 255, 488},
        {3, 252, 485}, {3, 253, 486}, {2, 203, 484}, {2, 204, 484}, {15, 204, 484}, {2, 205, 484}, {6, 256, 489},
        {3, 257, 490}, {5, 76, 491}, {15, 111, 492}, {5, 76, 493}, {3, 147, 494},
    }), STATE_STAND);
    row.motion[0] = StopOn(0, 2);
    row.motion[1] = StartAt(3, 88, -220, 0, 10, MOTION_GRAVITY);
    row.motion[2] = StartAt(9, 22, -30, 0, 5, MOTION_GRAVITY);
    row.motion[3] = StopOn(14, 18);
    row.voice = {.voice = 43, .chance = 100, .priority = 4};
    row.sounds[0] = {.sound = 3, .step = 3};
    row.sounds[1] = {.sound = 15, .step = 3};
    row.sounds[2] = {.sound = 31, .step = 14};
    row.effects[0] = {.kind = 2, .dx = -140, .step = 3};
    // Both effects fire at step 14, the first step after the dive.
    row.effects[1] = {.kind = 6, .dx = 1500, .count = 10, .step = 14};
    row.effects[2] = {.kind = 7, .dx = 900, .count = 10, .step = 14};
    return row;
}
// clang-format on
// Steps 0 and 4..8: one strike each; 13: the dive.
constexpr AttackRow SpinStrike(int32_t spark) {
    // This matches LEAP_EX_FIRST_STRIKE field for field except freeze_kind, which only the strikes
    // of steps 4..8 carry, and the spark, which alternates.
    return {.flags = ANY_GUARD,
            .attack_class = ATTACK_CLASS_EX,
            .damage = 400,
            .strength = 6,
            .spark = spark,
            .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 6, 6, 6, 3}},
            .freeze_kind = 2,
            .on_hit = SPECIAL_ON_HIT};
}
// Defined at step 0 but first active at step 3. It is therefore the spin's first strike, and steps
// 4..8 each define a fresh one, six in all.
constexpr AttackRow LEAP_EX_FIRST_STRIKE = {.flags = ANY_GUARD,
                                            .attack_class = ATTACK_CLASS_EX,
                                            .damage = 400,
                                            .strength = 6,
                                            .spark = 15,
                                            .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 6, 6, 6, 3}},
                                            .on_hit = SPECIAL_ON_HIT};
constexpr AttackRow LEAP_EX_SPIN[5] = {SpinStrike(15), SpinStrike(14), SpinStrike(15), SpinStrike(14), SpinStrike(15)};
// The dive cannot be guarded in the air, only standing or crouching. It is defined and made active
// at step 13, when the row's own motion starts.
constexpr AttackRow LEAP_EX_DIVE = {.flags = MID,
                                    .attack_class = ATTACK_CLASS_EX,
                                    .damage = 1600,
                                    .strength = 6,
                                    .spark = 13,
                                    .cases = {{HIT_CASES_ALL_HEIGHTS, 22, 12, 2, -8, 2}},
                                    .on_hit = SPECIAL_ON_HIT};
constexpr FlashCue LEAP_EX_FLASH = {1000, 3, 60, 218, 640, -960, 61, 6};
// This is the EX leap's cue with the fifth field set to 0 instead of 640.
constexpr FlashCue LEAP_GRAB_FLASH = {1000, 3, 60, 218, 0, -960, 61, 6};
// Step 13 bounds the airborne and counter masks, adds the active bit and starts the dive motion.
constexpr uint8_t LEAP_EX_DIVE_STEP = 13;
constexpr SpecialRow LEAP_EX_FIRST = {
    .move = LeapExFirst(),
    .open = {.after_image = 5, .air_moves = AIR_MOVES_ONE_SPECIAL},
    .masks = {.airborne = StepRange(3, LEAP_EX_DIVE_STEP),
              .crouching = StepRange(15, 17),
              .strike = StepRange(0, 6),
              .ground_throw = StepRange(3, 14),
              .air_throw = StepRange(0, 2) | StepRange(15, 18),
              .counter = StepRange(0, LEAP_EX_DIVE_STEP)},
    .active = StepRange(3, 8) | StepBit(LEAP_EX_DIVE_STEP),
    .attacks = {{.step = 0, .attack = LEAP_EX_FIRST_STRIKE},
                {.step = 4, .attack = LEAP_EX_SPIN[0]},
                {.step = 5, .attack = LEAP_EX_SPIN[1]},
                {.step = 6, .attack = LEAP_EX_SPIN[2]},
                {.step = 7, .attack = LEAP_EX_SPIN[3]},
                {.step = 8, .attack = LEAP_EX_SPIN[4]},
                {.step = LEAP_EX_DIVE_STEP, .attack = LEAP_EX_DIVE}},
    .clear_step = 15,
    .motions = {StartAt(LEAP_EX_DIVE_STEP, 7, 300, 0, 10, MOTION_GRAVITY)},
    .flash = LEAP_EX_FLASH,
    .flash_step = 2,
};

// 103 and 104, second form: jumping strikes.
// clang-format off
constexpr MoveRow JumpingStrike(uint8_t first_frames, int16_t first_box, int16_t voice) {
    // The 0 boxes are placeholders. The loop below fills steps 0..6, and step 7 keeps box 14.
    MoveRow row = LeapMove(Steps(LAYER_LEAP, NO_LOOP, {
        {3, 258, 0}, {3, 259, 0}, {10, 260, 0}, {5, 261, 0}, {5, 262, 0}, {5, 56, 0}, {9, 57, 0}, {13, 39, 14},
    }), STATE_STAND);
    // The wind-up length is the parameter: 3 frames per step for 103 and 5 for 104.
    row.steps.rows[0].frames = first_frames;
    row.steps.rows[1].frames = first_frames;
    // For example, first_box 168 gives boxes 168..174 for 103, and 175 gives 175..181 for 104.
    for (int i = 0; i < 7; ++i) row.steps.rows[i].box = (int16_t)(first_box + i);
    row.motion[0] = StopOn(0, 1);
    row.motion[1] = StartAt(2, 98, -138, 0, 8, MOTION_GRAVITY);
    row.motion[2] = StopOn(7, 7);
    row.voice = {.voice = voice, .chance = 100, .priority = 3};
    row.sounds[0] = {.sound = 3, .step = 2};
    row.sounds[1] = {.sound = 15, .step = 3};
    row.sounds[2] = {.sound = 4, .step = 7};
    row.effects[0] = {.kind = 2, .dx = -140, .step = 2};
    row.effects[1] = {.kind = 3, .step = 7};
    return row;
}
// clang-format on
constexpr AttackRow JUMPING_FIRST_STRIKE = LeapStrike(HIGH, 680, 15);
// 104's second strike adds a repeat case limited to 3; otherwise the only difference is -4 against
// -8 in the first case.
constexpr AttackRow JUMPING_SECOND_STRIKE[2] = {
    {.flags = HIGH,
     .attack_class = ATTACK_CLASS_SPECIAL,
     .damage = 480,
     .strength = 6,
     .spark = 15,
     .cases = {{HIT_CASES_ALL_HEIGHTS, 22, 6, 2, -4, 4}},
     .on_hit = SPECIAL_ON_HIT},
    {.flags = HIGH,
     .attack_class = ATTACK_CLASS_SPECIAL,
     .damage = 480,
     .strength = 6,
     .spark = 15,
     .cases = {{HIT_CASES_ALL_HEIGHTS, 22, 6, 2, -8, 4}, {HIT_CASE_REPEAT, 11, 6, 4, 4, 2}},
     .repeat_limit = 3,
     .on_hit = SPECIAL_ON_HIT},
};
// The second strike is defined at step 4. Since the active range is 3..4, step 3 strikes with the
// step-0 definition and step 4 with the second.
constexpr uint8_t JUMPING_SECOND_STEP = 4;
constexpr int32_t JUMPING_LANDING_STEP = 7;
// Index 0 is 103: a 3-frame wind-up, voice 39. Index 1 is 104: a 5-frame wind-up, voice 41, and
// the repeatable second strike.
constexpr SpecialRow JumpingStrikeRow(uint8_t first_frames, int16_t first_box, int16_t voice, const AttackRow& second) {
    SpecialRow row = {.move = JumpingStrike(first_frames, first_box, voice)};
    row.open.air_moves = AIR_MOVES_ONE_SPECIAL;
    row.masks = {.airborne = StepRange(2, 6),
                 .ground_throw = StepRange(2, 6),
                 .air_throw = StepRange(0, 1) | StepBit(JUMPING_LANDING_STEP),
                 .counter = StepRange(0, JUMPING_SECOND_STEP)};
    row.active = StepRange(3, JUMPING_SECOND_STEP);
    row.attacks[0] = {.step = 0, .attack = JUMPING_FIRST_STRIKE};
    row.attacks[1] = {.step = JUMPING_SECOND_STEP, .attack = second};
    row.clear_step = 5;
    return row;
}
constexpr SpecialRow JUMPING_STRIKE[2] = {JumpingStrikeRow(3, 168, 39, JUMPING_SECOND_STRIKE[0]),
                                          JumpingStrikeRow(5, 175, 41, JUMPING_SECOND_STRIKE[1])};
// Stored in s->knockback_dir when f->attack.result reads HIT_RESULT_HIT. Nothing in this file
// resets it during the move.
constexpr int32_t HIT_LATCHED = 1;  // knockback_dir: a strike of the move hit cleanly

// 105, second form, variant 0: the leaping grab.
// clang-format off
constexpr MoveRow LeapingGrab() {
    // Shaped like the jumping strikes, but with 5-frame wind-up steps, a faster jump (138 against
    // 98) and a 30-frame landing step. Its zero-damage strike only catches, through the connect
    // routine.
    MoveRow row = LeapMove(Steps(LAYER_EX, NO_LOOP, {
        {5, 258, 182}, {5, 259, 183}, {10, 260, 184}, {5, 261, 185}, {5, 262, 186}, {4, 56, 205}, {10, 57, 206},
        {30, 39, 14},
    }), STATE_STAND);
    row.motion[0] = StopOn(0, 1);
    row.motion[1] = StartAt(2, 138, -138, 0, 8, MOTION_GRAVITY);
    row.motion[2] = StopOn(7, 7);
    row.voice = {.voice = 42, .chance = 100, .priority = 4};
    row.sounds[0] = {.sound = 3, .step = 2};
    row.sounds[1] = {.sound = 15, .step = 3};
    row.sounds[2] = {.sound = 4, .step = 7};
    row.effects[0] = {.kind = 2, .dx = -140, .step = 2};
    row.effects[1] = {.kind = 3, .step = 7};
    return row;
}
// clang-format on
// A clean catch runs the connect routine, which turns the leap into the throw.
constexpr SpecialRow LEAPING_GRAB = {
    .move = LeapingGrab(),
    .open = {.after_image = 5, .air_moves = AIR_MOVES_ONE_SPECIAL},
    .masks = {.airborne = StepRange(2, 6),
              .strike = StepRange(0, 1),
              .ground_throw = StepRange(0, 6),
              .air_throw = StepRange(0, 1) | StepBit(7),
              .counter = StepRange(0, 4)},
    .active = StepRange(3, 4),
    .attacks = {{.step = 0,
                 .attack = {.flags = HIGH | ATTACK_NO_REACTION | ATTACK_NO_KO,
                            .attack_class = ATTACK_CLASS_EX,
                            .damage = 0,
                            .strength = 6,
                            .spark = 15,
                            .connect = REACTION_CONNECT_LEAPING_GRAB}}},
    .clear_step = 5,
    .flash = LEAP_GRAB_FLASH,
    .flash_step = 1,
};

// 105, second form, variant 1: the throw sequence after the grab.
struct ThrowBlow {
    // A damage of zero also means no spark and no activation on that step in RunGrabThrow.
    uint16_t damage;  // 0: no strike on this step
    int16_t spark_dy;
    // Passed to PlaceHeldOpponent each holding frame.
    int32_t pose;  // the held opponent's common pose
};
// clang-format off
constexpr MoveRow GrabThrow() {
    // Twenty-one steps, all on box 187. The drift from step 0 runs until the motion is cleared,
    // and step 16 starts the jump.
    MoveRow row = LeapMove(Steps(LAYER_EX, NO_LOOP, {
        {2, 165, 187}, {3, 166, 187}, {3, 167, 187}, {2, 178, 187}, {3, 179, 187}, {3, 193, 187}, {2, 217, 187},
        {1, 145, 187}, {3, 146, 187}, {3, 164, 187}, {2, 210, 187}, {3, 211, 187}, {3, 167, 187}, {2, 154, 187},
        {3, 155, 187}, {8, 258, 187}, {7, 262, 187}, {7, 263, 187}, {7, 262, 187}, {4, 56, 187}, {12, 57, 187},
    }), STATE_STAND);
    row.motion[0] = StartAt(0, 138, 0, 0, 8, MOTION_GRAVITY);   // a drift forward down to the floor
    row.motion[1] = StartAt(16, 98, -138, 0, 8, MOTION_GRAVITY);  // a jump with the opponent
    return row;
}
// Indexed by step, so it has one entry per step. Eight steps strike: 1, 4, 5, 8, 11, 14, 16 and
// 18, for 3100 damage in all.
constexpr ThrowBlow GRAB_THROW_BLOWS[21] = {
    {0, 0, 0}, {200, -640, 0}, {0, 0, 0}, {0, 0, 1}, {100, 0, 2}, {100, -640, 0}, {0, 0, 0}, {0, 0, 1},
    {200, -960, 2}, {0, 0, 2}, {0, 0, 3}, {400, -960, 0}, {0, 0, 0}, {0, 0, 1}, {300, -960, 2}, {0, 0, 2},
    {900, -960, 0}, {0, 0, 0}, {900, -960, 0}, {0, 0, 0}, {0, 0, 0},
};
// clang-format on
constexpr int32_t GRAB_THROW_LAST_BLOW = 18;  // launches and may knock out
// The step after the last blow, where the row clears the attack.
constexpr uint8_t GRAB_THROW_CLEAR = 19;
constexpr int32_t GRAB_THROW_AIRBORNE_FROM = 16;  // the opponent hangs beside ray
constexpr uint32_t HOLDING_BLOW =
    ATTACK_IGNORE_INVULN | ATTACK_NO_REACTION | ATTACK_AUTO_HIT | ATTACK_NO_KO;  // 0x3900: the opponent stays held
constexpr uint32_t LAST_BLOW = ATTACK_IGNORE_INVULN | ATTACK_AUTO_HIT;           // 0x1100
// Holding sparks appear 1000 ahead of ray, where the opponent is placed; the last blow's spark
// appears at ray's own x.
constexpr int32_t HOLDING_SPARK = 17;
constexpr int32_t LAST_BLOW_SPARK = 13;

// The blows strike on the first frame of their steps only; each defines its
// attack anew, so each hits once.
constexpr AttackRow BlowAttack(uint16_t damage, bool last) {
    // The last blow uses strength 6 with hit cases. The holding blows use strength 4 and no cases,
    // so they carry no hit case of their own.
    if (last) {
        return {.flags = LAST_BLOW,
                .attack_class = ATTACK_CLASS_EX,
                .damage = damage,
                .strength = 6,
                .spark = 1,
                .cases = {{HIT_CASES_ALL_HEIGHTS, 22, 6, 4, -8, 4}},
                .on_hit = KindBit(ACTION_KIND_POWER_CANCEL)};
    }
    return {.flags = HOLDING_BLOW, .attack_class = ATTACK_CLASS_EX, .damage = damage, .strength = 4, .spark = 1};
}
constexpr SpecialRow GrabThrowRow() {
    SpecialRow row = {
        .move = GrabThrow(),
        .open = {.after_image = 5, .later_phase = 1},
        // Posture: airborne while the motion falls, set by the runner.
        .masks = {.unpushable = EVERY_STEP, .strike = EVERY_STEP, .ground_throw = EVERY_STEP, .air_throw = EVERY_STEP},
        .clear_step = GRAB_THROW_CLEAR,
    };
    // Fills attacks in step order from the table. The last entry, the eighth, is step 18, the only
    // one built with LAST_BLOW flags.
    int n = 0;
    for (uint8_t step = 0; step < 21; ++step) {
        const uint16_t damage = GRAB_THROW_BLOWS[step].damage;
        if (damage != 0) row.attacks[n++] = {.step = step, .attack = BlowAttack(damage, step == GRAB_THROW_LAST_BLOW)};
    }
    return row;
}
constexpr SpecialRow GRAB_THROW = GrabThrowRow();

// The end of a leap that falls away: air normals and specials again, the
// backward fall.
void FallAway(Fighter* f, StateRecord* s) {
    SetAirMoveFlags(f, 0, 0, 1, 1);
    s->variant = FALL_BACKWARD;
}

// The contact check runs before the row, so a rebound takes effect on the same frame.
void RunLeapStrongFirstForm(Fighter* f, StateRecord* s) {
    // A contact on any frame but the first of steps 0, 2, 3 and 11 rebounds;
    // the landing step's clear comes first.
    const bool own_work =
        s->step_frame == 0 && (s->step == 0 || s->step == 2 || s->step == 3 || s->step == LEAP_STRONG_LANDED);
    // Frame 0 of steps 0, 2, 3 and 11 is where the row's motion, sound and effect slots begin. A
    // contact read then, for example at frame 0 of step 2, waits until frame 1 to jump.
    if (!own_work && IsReboundContact(f->attack.result)) {
        s->step = LEAP_STRONG_REBOUND;
        s->step_frame = 0;
        ClearAttack(f);
    }
    if (IsFirstFrame(s)) SetAirMoveCounts(f, 0, 0, 1, 1);  // the one air normal stays for the fall after
    const MoveFrame k = RunSpecial(f, s, &LEAP_STRONG_FIRST);
    // The landed step ends in a stand. The rebound steps that follow it are reached only by the
    // jump above.
    if (k.step == LEAP_STRONG_LANDED && k.step_end) {
        DeclareWindows(f, WINDOWS_STANDARD);
        RequestStateA(STATE_STAND, f);
    }
    // The row's last frame, the end of step 18, sets up the backward fall.
    if (k.last) FallAway(f, s);
}

void RunJumpingStrike(Fighter* f, StateRecord* s, int32_t which) {
    // The hit is latched before the row runs, so the pass-through posture applies from the hit
    // frame on.
    if (f->attack.result == HIT_RESULT_HIT) s->knockback_dir = HIT_LATCHED;
    const MoveFrame k = RunSpecial(f, s, &JUMPING_STRIKE[which]);
    // After a clean hit ray passes through the opponent until it lands.
    if (s->knockback_dir == HIT_LATCHED && k.step != JUMPING_LANDING_STEP) {
        // This overrides the posture the masks set. The first argument follows the airborne range
        // 2..6, and the last two are zero, unlike the 1 that 103 passes last.
        SetPosture(f, k.step >= 2 && k.step <= 6 ? 1 : 0, 0, 0);
    }
}

void RunGrabThrow(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunSpecial(f, s, &GRAB_THROW);
    const ThrowBlow* blow = &GRAB_THROW_BLOWS[k.step];
    // Frame 0 of a striking step spawns the visible spark and activates the attack defined for
    // that step. For example, step 8 puts its spark at pos_y - 960, 1000 ahead of ray.
    if (k.frame == 0 && blow->damage != 0) {
        const int16_t spark_y = (int16_t)(f->pos_y + blow->spark_dy);
        if (k.step == GRAB_THROW_LAST_BLOW) {
            SpawnHitSpark(6, LAST_BLOW_SPARK, 1, f->facing, f->pos_x, spark_y);
        } else {
            SpawnHitSpark(4, HOLDING_SPARK, 1, f->facing, (int16_t)(f->pos_x + f->facing * 1000), spark_y);
        }
        SetAttackActive(f, 1);
    }
    // A cleared motion stops the drift, leaving ray on the floor until step 16's jump.
    if (f->motion.mode == MOTION_CLEARED) StopMotion(f);
    // The opponent is held through frame 0 of step 18 and let go from its frame 1 on.
    const bool holding = k.step < GRAB_THROW_LAST_BLOW || At(k, GRAB_THROW_LAST_BLOW, 0);
    if (holding) SetBoundMargins(f, 1100, 150);
    SetPosture(f, f->motion.mode == MOTION_GRAVITY ? 1 : 0, 0, 0);
    if (!holding) return;
    // The opponent: on the floor line 1000 ahead, then hanging beside ray.
    PlaceHeldOpponent(f, 1000, (int16_t)(7599 - f->pos_y), blow->pose, 1);
    // From step 16 on, the held opponent is also kept in place while ray jumps.
    if (k.step >= GRAB_THROW_AIRBORNE_FROM) HoldInPlace(f->opponent);
    ShieldHeldOpponent(f, WINDOWS_SHUT);
}

}  // namespace

// In the second form, 103 is the 3-frame jumping strike.
void ray_RunLeapWeak(Fighter* f, StateRecord* s) {
    if (RayFormOf(f) == RAY_SECOND_FORM) RunJumpingStrike(f, s, 0);
    else RunLeapWeakFirstForm(f, s);
}

// In the second form, 104 is the 5-frame jumping strike.
void ray_RunLeapStrong(Fighter* f, StateRecord* s) {
    if (RayFormOf(f) == RAY_SECOND_FORM) RunJumpingStrike(f, s, 1);
    else RunLeapStrongFirstForm(f, s);
}

// The connect routine sets the variant. Any nonzero variant in the second form runs the throw
// sequence.
void ray_RunLeapEx(Fighter* f, StateRecord* s) {
    if (RayFormOf(f) != RAY_SECOND_FORM) RunSpecial(f, s, &LEAP_EX_FIRST);
    else if (s->variant == 0) RunSpecial(f, s, &LEAPING_GRAB);
    else RunGrabThrow(f, s);
}
