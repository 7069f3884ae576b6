// sat's command throws (115 weak, 116 strong, 117 EX), their connect routines
// and the detonations (118, 119, 120). A throw that takes holds the opponent,
// strikes it once and sticks markers on it (kinds 224, 225, 226); a marker
// strikes unguardably 300 frames later, or as soon as the detonation of its
// kind reaches its step 3 (the marker watches sat's state itself).

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/objects.h"
#include "engine/sparks.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/sat/sat.h"
#include "fighters/sat/sat_states.h"

namespace {

constexpr int32_t ATTEMPT = 0;
constexpr int32_t HOLD = 1;
constexpr uint16_t SPECIAL_POWER = 64;
constexpr int32_t EX_AFTER_IMAGE = 5;
constexpr uint8_t LAYER_SPECIAL = 6;
constexpr uint8_t LAYER_EX = 7;
constexpr uint8_t THROW_PRIORITY = 3;
constexpr uint16_t MARGIN_BACK = 150;
constexpr int16_t HOLD_BOX = 465;
constexpr Picture CAUGHT = {201, HOLD_BOX};
constexpr int16_t CATCH_DX = 800;  // the opponent drawn this far in front of sat
constexpr int16_t HELD_DX = 450;   // then closer, from the hold's step 1
constexpr FlashCue EX_FLASH = {1000, 3, 60, 218, 0, -960, 61, 6};

// ---- the attempts ----

// The hold's strike: auto-hit through invulnerability, defined at the
// attempt's start and struck only by the hold.
constexpr AttackRow MarkStrike(int32_t attack_class) {
    return {.flags = ATTACK_AUTO_HIT | ATTACK_IGNORE_INVULN,  // 0x1100
            .attack_class = attack_class,
            .damage = 100,
            .strength = 4,
            .spark = 1,
            .cases = {{HIT_CASE_STAND, 9, 4, -4, 0, 1}},
            .on_hit = KindBit(ACTION_KIND_POWER_CANCEL)};
}

struct MarkThrow {
    SpecialRow attempt;
    uint8_t throw_frame;  // of step 0
    int16_t reach;
    int32_t reaction;  // the connect routine a catch runs
    MoveRow hold;
    int32_t marker;
    uint8_t markers;  // set by one catch; twice as many powered up
};

constexpr SpecialRow Attempt(bool ex) {
    SpecialRow row = {.move =
                          SpecialMove(StepsFromBox(LAYER_SPECIAL, NO_LOOP, {3, 40, 6, 6}, {200, 201, 210, 211}, 486))};
    row.move.windows = WINDOWS_NONE;
    if (ex) {
        row.move.steps.layer = LAYER_EX;
        row.move.steps.rows[0].frames = 5;
    }
    if (ex) {
        row.open.after_image = EX_AFTER_IMAGE;
        row.flash = EX_FLASH;
        row.flash_step = 0;
        row.flash_frame = 3;
    } else {
        row.open.power = SPECIAL_POWER;
    }
    row.attacks[0] = {.step = 0, .frame = 0, .attack = MarkStrike(ex ? ATTACK_CLASS_EX : ATTACK_CLASS_SPECIAL)};
    row.motions[0] = STOP_EVERY_FRAME;
    row.masks.strike = StepBit(0);
    row.masks.ground_throw = StepBit(0);
    row.masks.air_throw = EVERY_STEP;
    row.masks.counter = StepRange(0, 1);
    return row;
}

// clang-format off
constexpr uint8_t HOLD_LIFT_STEP = 3;  // a small forward jump on steps 3..5
constexpr uint8_t HOLD_STRIKE_STEP = 4;
constexpr uint8_t HOLD_CLEAR_STEP = 6;
constexpr MoveRow Hold(uint8_t layer) {
    MoveRow row = {.steps = Steps(LAYER_SPECIAL, NO_LOOP, {
        {5, 201, HOLD_BOX}, {5, 205, HOLD_BOX}, {3, 19, HOLD_BOX}, {15, 114, HOLD_BOX},
        {5, 202, HOLD_BOX}, {10, 203, HOLD_BOX}, {3, 204, HOLD_BOX}})};
    row.steps.layer = layer;
    row.invuln = FULL_INVULN;
    row.clear_attack = CLEAR_ATTACK_NEVER;  // the attempt defined the strike
    row.motion[0] = StopOn(0, 2);
    row.motion[1] = StartAt(HOLD_LIFT_STEP, 60, -90, 0, 6, MOTION_GRAVITY);
    row.motion[2] = StopOn(HOLD_CLEAR_STEP, HOLD_CLEAR_STEP);
    row.windows = WINDOWS_NONE;
    row.end_windows = WINDOWS_STANDARD;
    row.next = STATE_STAND;
    return row;
}

constexpr MarkThrow MARK_WEAK = {Attempt(false), 1, 1200, 48, Hold(LAYER_SPECIAL), SAT_OBJ_MARKER_WEAK, 1};
constexpr MarkThrow MARK_STRONG = {Attempt(false), 1, 900, 49, Hold(LAYER_SPECIAL), SAT_OBJ_MARKER_STRONG, 1};
constexpr MarkThrow MARK_EX = {Attempt(true), 4, 1050, 50, Hold(LAYER_EX), SAT_OBJ_MARKER_EX, 3};
// clang-format on

// The hold's stage margins by step: tight on the catch, then wider.
constexpr uint16_t HOLD_MARGINS[] = {950, 600, 1200};
constexpr int16_t STRIKE_SPARK_DX = -400;
constexpr int16_t STRIKE_SPARK_DY = -100;
constexpr int32_t STRIKE_SPARK = 17;
constexpr int16_t MARKER_DY = -1000;

void RunAttempt(Fighter* f, StateRecord* s, const MarkThrow* t) {
    const MoveFrame k = RunSpecial(f, s, &t->attempt);
    // One attempt only: a throw that finds nothing plays the whiff out.
    if (At(k, 0, t->throw_frame)) SetThrow(f, THROW_PRIORITY, f->pos_x, f->pos_y, t->reach, 0, t->reaction);
}

void SetMarkers(Fighter* f, const MarkThrow* t, bool powered) {
    const Fighter* opponent = f->opponent;
    const int n = t->markers * (powered ? 2 : 1);
    for (int i = 0; i < n; ++i) {
        // A full object table drops the marker; the hold goes on.
        SpawnObject(f, t->marker, 3, 7, opponent->pos_x, (int16_t)(opponent->pos_y + MARKER_DY), (int8_t)-f->facing);
    }
}

// The hold counts its steps in frame_locals[0] (step stays 0) and its frames in step_frame.
void RunHold(Fighter* f, StateRecord* s, const MarkThrow* t) {
    const MoveFrame k = RunMoveOn(f, &t->hold, &s->frame_locals[0], &s->step_frame);
    const bool strike = At(k, HOLD_STRIKE_STEP, 0);
    if (strike) {
        SpawnHitSpark(f->attack.strength, STRIKE_SPARK, 1, f->facing, (int16_t)(f->pos_x + f->facing * STRIKE_SPARK_DX),
                      (int16_t)(f->pos_y + STRIKE_SPARK_DY));
        SetMarkers(f, t, s->entry_power_up == POWER_UP_COST_3000);
    }
    if (At(k, HOLD_CLEAR_STEP, 0)) ClearAttack(f);
    if (k.step < 3) SetBoundMargins(f, HOLD_MARGINS[k.step], MARGIN_BACK);
    SetPosture(f, (k.step >= HOLD_LIFT_STEP && k.step < HOLD_CLEAR_STEP) ? 1 : 0, 0, 0);
    // The strike needs no box contact and goes through invulnerability.
    SetAttackActive(f, strike ? 1 : 0);
    if (k.last && t->attempt.open.after_image != 0) SetAfterImage(f, 0, 255);

    // The opponent, until the strike's reaction takes it over.
    if (k.step < HOLD_LIFT_STEP) {
        PlaceHeldOpponent(f, k.step == 0 ? CATCH_DX : HELD_DX, 0, HELD_POSE_GRABBED, 0);
    } else if (k.step == HOLD_LIFT_STEP || strike) {
        StopMotion(f->opponent);
        PoseHeldOpponent(f, HELD_POSE_GRABBED, 0);
    } else {
        return;
    }
    ShieldHeldOpponent(f, WINDOWS_SHUT);
}

void RunMarkThrow(Fighter* f, StateRecord* s, const MarkThrow* t) {
    switch (s->variant) {
    case ATTEMPT: RunAttempt(f, s, t); break;
    case HOLD: RunHold(f, s, t); break;
    default: break;  // no such part: nothing runs
    }
}

// clang-format off
// {state, hover, front margin, airborne, picture, layer, opponent stays, dx, dy, pose, variant, opponent airborne}
constexpr ConnectRow CONNECT_48 = {SAT_MARK_THROW_WEAK,   0, 950, 0, CAUGHT, LAYER_SPECIAL, 0, CATCH_DX, 0, HELD_POSE_GRABBED, HOLD, 1};
constexpr ConnectRow CONNECT_49 = {SAT_MARK_THROW_STRONG, 0, 950, 0, CAUGHT, LAYER_SPECIAL, 0, CATCH_DX, 0, HELD_POSE_GRABBED, HOLD, 1};
constexpr ConnectRow CONNECT_50 = {SAT_MARK_THROW_EX,     0, 950, 0, CAUGHT, LAYER_EX,      0, CATCH_DX, 0, HELD_POSE_GRABBED, HOLD, 1};
// clang-format on

// ---- the detonations: the markers watch for step 3 themselves ----

constexpr uint8_t DETONATE_SOUND_STEP = 3;
constexpr uint8_t DETONATE_CLEAR_STEP = 4;

constexpr SpecialRow Detonate(bool ex, bool half_power_cancel) {
    SpecialRow row = {.move = SpecialMove(StepsFromBox(LAYER_SPECIAL, NO_LOOP, {5, 5, 3, 3, 30, 5},
                                                       {205, 206, 207, 208, 209, 205}, 480))};
    row.move.windows = WINDOWS_NONE;
    if (ex) row.move.steps.layer = LAYER_EX;
    row.move.sounds[0] = {.sound = 17, .step = DETONATE_SOUND_STEP};
    if (ex) {
        row.open.after_image = EX_AFTER_IMAGE;
        // Paid on the fifth frame, with no screen effect and no freeze.
        row.flash = {1000, 0, 0, 219, 0, -960, 61, 6};
        row.flash_step = 0;
        row.flash_frame = 4;
        row.masks.strike = StepRange(0, 2);
        row.masks.ground_throw = StepRange(0, 2);
    } else {
        row.open.power = SPECIAL_POWER;
    }
    row.attacks[0] = {.step = 0, .frame = 0, .attack = MARKER_ATTACK};
    row.clear_step = DETONATE_CLEAR_STEP;
    row.motions[0] = STOP_EVERY_FRAME;
    row.masks.air_throw = EVERY_STEP;
    row.masks.counter = StepRange(0, DETONATE_CLEAR_STEP - 1);
    if (half_power_cancel) row.cancel = {.step = DETONATE_SOUND_STEP, .frame = 0, .half_power_cancel = 3};
    return row;
}

constexpr SpecialRow DETONATE_WEAK = Detonate(false, true);
constexpr SpecialRow DETONATE_STRONG = Detonate(false, false);
constexpr SpecialRow DETONATE_EX = Detonate(true, false);

}  // namespace

void sat_RunMarkThrowWeak(Fighter* f, StateRecord* s) { RunMarkThrow(f, s, &MARK_WEAK); }
void sat_RunMarkThrowStrong(Fighter* f, StateRecord* s) { RunMarkThrow(f, s, &MARK_STRONG); }
void sat_RunMarkThrowEx(Fighter* f, StateRecord* s) { RunMarkThrow(f, s, &MARK_EX); }

void sat_RunDetonateWeak(Fighter* f, StateRecord* s) { RunSpecial(f, s, &DETONATE_WEAK); }
void sat_RunDetonateStrong(Fighter* f, StateRecord* s) { RunSpecial(f, s, &DETONATE_STRONG); }
void sat_RunDetonateEx(Fighter* f, StateRecord* s) { RunSpecial(f, s, &DETONATE_EX); }

void sat_Connect48(Fighter* fighter) { HoldOnConnect(fighter, &CONNECT_48); }
void sat_Connect49(Fighter* fighter) { HoldOnConnect(fighter, &CONNECT_49); }
void sat_Connect50(Fighter* fighter) { HoldOnConnect(fighter, &CONNECT_50); }
