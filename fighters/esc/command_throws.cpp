// esc's command throws (103..105) and the connect routines that turn a landed
// attempt into the hold. An attempt reaches 3200 ahead twice over, as a strike
// that does nothing but carry the connect id and as a throw whose reaction is
// that id; either landing runs esc_Connect36..38, which restarts the state
// with variant 1: the hold, a series of hits on the pinned opponent that need
// no box contact. The hold's reaction never marks an escape.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/sparks.h"
#include "engine/state_machine.h"
#include "fighters/esc/esc.h"
#include "fighters/esc/esc_states.h"
#include "fighters/kit/fighter_kit.h"
#include "states/common.h"

namespace {

constexpr uint8_t LAYER_SPECIAL = 6;
constexpr uint8_t LAYER_EX = 7;

constexpr int16_t FLOOR_Y = 7599;  // the stage floor

constexpr int32_t ATTEMPT_VARIANT = 0;
constexpr int32_t HOLD_VARIANT = 1;

constexpr int16_t GRAB_AHEAD = 3200;    // where the attempt seizes and the hold pins the opponent
constexpr uint16_t HOLD_MARGIN = 3350;  // the stage margin in front while the opponent is pinned
constexpr int16_t GRAB_REACH = 300;
constexpr uint8_t GRAB_THROW_PRIORITY = 3;
constexpr int32_t GRAB_STEP = 6;  // the strike and the throw are out on this step

// The grab strike: guarded anywhere, no damage and no reaction; its connect
// id is all that counts. The hold's small hits cannot knock out; only the
// last can.
constexpr uint32_t GRAB_FLAGS =
    ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH | ATTACK_GUARD_AIR | ATTACK_NO_REACTION | ATTACK_NO_KO;  // 0x2807
constexpr uint32_t HOLD_HIT_FLAGS =
    ATTACK_IGNORE_INVULN | ATTACK_NO_REACTION | ATTACK_AUTO_HIT | ATTACK_NO_KO;  // 0x3900
constexpr uint32_t LAST_HIT_FLAGS = ATTACK_IGNORE_INVULN | ATTACK_AUTO_HIT;      // 0x1100
constexpr HitCaseRow LAST_HIT_CASES = {HIT_CASES_ALL_HEIGHTS, 11, 6, 0, 6, 3};
constexpr int32_t HOLD_SPARK = 15;
constexpr int16_t SPARK_RISE = 200;  // each spark of the series higher than the last
constexpr FlashCue EX_FLASH = {
    .cost = 1000, .screen_effect = 3, .freeze = 60, .effect = 218, .dy = -960, .sound = 61, .popup = 6};

struct GrabKind {
    int32_t state;
    int32_t connect;  // connect id of the strike and reaction of the throw
    int32_t attack_class;
    uint16_t hold_damage;
    int16_t hold_box;
    uint8_t layer;
};
constexpr GrabKind WEAK = {ESC_COMMAND_THROW_WEAK, 36, ATTACK_CLASS_SPECIAL, 300, 281, LAYER_SPECIAL};
constexpr GrabKind STRONG = {ESC_COMMAND_THROW_STRONG, 37, ATTACK_CLASS_SPECIAL, 350, 292, LAYER_SPECIAL};
constexpr GrabKind EX = {ESC_COMMAND_THROW_EX, 38, ATTACK_CLASS_EX, 600, 303, LAYER_EX};

constexpr AttackRow GrabStrike(const GrabKind& g) {
    return {.flags = GRAB_FLAGS,
            .attack_class = g.attack_class,
            .damage = 0,
            .strength = 4,
            .spark = 1,
            .connect = g.connect};
}
constexpr AttackRow HoldHit(const GrabKind& g) {
    return {.flags = HOLD_HIT_FLAGS,
            .attack_class = g.attack_class,
            .damage = g.hold_damage,
            .strength = 6,
            .spark = 1,
            .freeze_kind = 1};
}
constexpr AttackRow LastHit(const GrabKind& g) {
    return {.flags = LAST_HIT_FLAGS,
            .attack_class = g.attack_class,
            .damage = g.hold_damage,
            .strength = 6,
            .spark = 1,
            .cases = {LAST_HIT_CASES},
            .on_hit = KindBit(ACTION_KIND_POWER_CANCEL)};
}

// ---- the attempt (variant 0) ----

template <size_t N>
constexpr SpecialRow Attempt(const GrabKind& g, const uint16_t (&frames)[N], int16_t first_box) {
    constexpr int16_t sprites[] = {231, 232, 233, 234, 235, 236, 237, 238, 239, 240};
    SpecialRow row = {.move = SpecialMove(EscSteps(g.layer, frames, sprites, first_box))};
    row.move.sounds[0] = {.sound = 14, .step = 1};
    row.move.sounds[1] = {.sound = 14, .step = 4};
    if (g.attack_class == ATTACK_CLASS_EX) {
        row.move.voice = {.voice = 43, .choices = 2, .priority = 4};
        row.open = {.after_image = 5};
        row.flash = EX_FLASH;
        row.flash_step = 0;
        row.flash_frame = 4;
        row.masks.strike = StepBit(0);  // out of reach while the flash plays
        row.masks.ground_throw = StepBit(0);
    } else {
        row.move.voice = {.voice = 41, .choices = 2, .priority = 3};
        row.open = {.power = 64};
    }
    row.masks.air_throw = EVERY_STEP;
    row.masks.counter = StepRange(0, GRAB_STEP);
    row.active = StepBit(GRAB_STEP);
    row.attacks[0] = {0, 0, GrabStrike(g)};
    row.clear_step = GRAB_STEP + 1;
    row.motions[0] = STOP_EVERY_FRAME;
    return row;
}

// clang-format off
constexpr QuickPair<SpecialRow> WEAK_ATTEMPT = {
    Attempt(WEAK, {4, 3, 3, 3, 3, 3, 3, 3, 3, 24}, 271), Attempt(WEAK, {2, 2, 2, 2, 2, 2, 2, 2, 2, 12}, 271)};
constexpr QuickPair<SpecialRow> STRONG_ATTEMPT = {
    Attempt(STRONG, {7, 5, 5, 5, 3, 3, 3, 3, 3, 24}, 282), Attempt(STRONG, {4, 3, 3, 3, 2, 2, 2, 2, 2, 12}, 282)};
constexpr QuickPair<SpecialRow> EX_ATTEMPT = {
    Attempt(EX, {5, 3, 3, 3, 3, 3, 3, 3, 3, 24}, 293), Attempt(EX, {5, 2, 2, 2, 2, 2, 2, 2, 2, 12}, 293)};
// clang-format on

// ---- the hold of 103 and 104 (variant 1) ----

constexpr int32_t HOLD_HIT_STEP = 3;  // six frames in both rows, one hit on each
constexpr int32_t HOLD_HIT_FRAMES = 6;

template <size_t N>
constexpr SpecialRow Hold(const GrabKind& g, const uint16_t (&frames)[N]) {
    constexpr int16_t sprites[] = {241, 242, 243, 244, 245, 246, 247, 248, 249, 240};
    SpecialRow row = {.move = SpecialMove(EscSteps(g.layer, frames, sprites, -1, g.hold_box))};
    row.open = {.later_phase = 1};
    row.masks = {.unpushable = EVERY_STEP, .strike = EVERY_STEP, .ground_throw = EVERY_STEP, .air_throw = EVERY_STEP};
    row.active = StepBit(HOLD_HIT_STEP);
    row.attacks[0] = {0, 0, HoldHit(g)};
    for (uint8_t f = 1; f < HOLD_HIT_FRAMES - 1; ++f) row.attacks[f] = {HOLD_HIT_STEP, f, HoldHit(g)};
    row.attacks[HOLD_HIT_FRAMES - 1] = {HOLD_HIT_STEP, HOLD_HIT_FRAMES - 1, LastHit(g)};
    row.move.sounds[0] = {.sound = 15, .step = HOLD_HIT_STEP};
    row.clear_step = HOLD_HIT_STEP + 1;
    row.motions[0] = STOP_EVERY_FRAME;
    return row;
}

// clang-format off
constexpr QuickPair<SpecialRow> WEAK_HOLD = {
    Hold(WEAK, {5, 5, 5, 6, 3, 3, 3, 28, 5, 5}), Hold(WEAK, {3, 3, 3, 6, 2, 2, 2, 14, 3, 3})};
constexpr QuickPair<SpecialRow> STRONG_HOLD = {
    Hold(STRONG, {5, 5, 5, 6, 3, 3, 3, 28, 5, 5}), Hold(STRONG, {3, 3, 3, 6, 2, 2, 2, 14, 3, 3})};
// clang-format on

// ---- the hold of 105: a leap at the pinned opponent, hits every other frame ----

constexpr int32_t EX_LEAP_STEP = 3;   // 11 frames, a hit on each even one
constexpr int32_t EX_FALL_FIRST = 9;  // steps 9 and 10 repeat until esc lands
constexpr int32_t EX_FALL_LAST = 10;
constexpr int32_t EX_LANDED_STEP = 11;
constexpr int32_t EX_OVERLAY_SPRITE = 370;  // 371 on the step after the leap

template <size_t N>
constexpr SpecialRow ExHold(const uint16_t (&frames)[N]) {
    constexpr int16_t sprites[] = {241, 242, 243, 250, 251, 51, 52, 53, 54, 48, 49, 252, 253, 254, 39};
    SpecialRow row = {.move = SpecialMove(EscSteps(LAYER_EX, frames, sprites, -1, EX.hold_box))};
    row.open = {.after_image = 5, .later_phase = 1};
    row.masks = {.airborne = StepRange(EX_LEAP_STEP, EX_FALL_LAST),
                 .unpushable = EVERY_STEP,
                 .strike = EVERY_STEP,
                 .ground_throw = EVERY_STEP,
                 .air_throw = EVERY_STEP};
    row.active = StepBit(EX_LEAP_STEP);
    row.attacks[0] = {0, 0, HoldHit(EX)};
    for (uint8_t f = 2; f <= 8; f += 2) row.attacks[f / 2] = {EX_LEAP_STEP, f, HoldHit(EX)};
    row.attacks[5] = {EX_LEAP_STEP, 10, LastHit(EX)};
    row.move.sounds[0] = {.sound = 15, .step = EX_LEAP_STEP};
    row.clear_step = EX_LEAP_STEP + 1;
    row.motions[0] = StopOn(0, EX_LEAP_STEP - 1);
    row.motions[1] = StartAt(EX_LEAP_STEP, 100, -148, 0, 5, MOTION_GRAVITY);
    row.motions[2] = StopOn(EX_LANDED_STEP, TO_LAST_STEP);
    return row;
}
constexpr QuickPair<SpecialRow> EX_HOLD = {
    ExHold({5, 5, 5, 11, 6, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}),
    ExHold({3, 3, 3, 11, 6, 5, 5, 5, 5, 5, 5, 3, 3, 3, 3}),
};

void SparkAt(Fighter* f, int16_t x, int16_t y) { SpawnHitSpark(f->attack.strength, HOLD_SPARK, 1, f->facing, x, y); }

void RunAttempt(Fighter* f, StateRecord* s, const GrabKind& g, const QuickPair<SpecialRow>* rows) {
    const MoveFrame k = RunSpecial(f, s, ByEntryPowerUp(s, ESC_QUICK_MODE, rows));
    SetPosture(f, 0, 0, 1);
    if (At(k, GRAB_STEP, 0)) {
        SetThrow(f, GRAB_THROW_PRIORITY, (int16_t)(f->pos_x + f->facing * GRAB_AHEAD), f->pos_y, GRAB_REACH, 0,
                 g.connect);
    }
}

void RunHold(Fighter* f, StateRecord* s, const QuickPair<SpecialRow>* rows) {
    const MoveFrame k = RunSpecial(f, s, ByEntryPowerUp(s, ESC_QUICK_MODE, rows));
    if (k.step < HOLD_HIT_STEP + 1) {
        SetBoundMargins(f, HOLD_MARGIN, 150);
        PlaceHeldOpponent(f, GRAB_AHEAD, 0, HELD_POSE_GRABBED, 1);
        ShieldHeldOpponent(f, WINDOWS_SHUT);
    }
    if (k.step == HOLD_HIT_STEP) {
        SparkAt(f, (int16_t)(f->pos_x + f->facing * GRAB_AHEAD), (int16_t)(f->pos_y - SPARK_RISE * (k.frame + 1)));
    }
}

void RunExHold(Fighter* f, StateRecord* s) {
    const bool in_fall = s->step == EX_FALL_FIRST || s->step == EX_FALL_LAST;
    if (in_fall && f->motion.mode == MOTION_CLEARED) {
        s->step = EX_LANDED_STEP;
        s->step_frame = 0;
    }
    const MoveFrame k = RunSpecial(f, s, ByEntryPowerUp(s, ESC_QUICK_MODE, &EX_HOLD));
    Fighter* victim = f->opponent;
    if (k.step < EX_LEAP_STEP + 1) {
        SetBoundMargins(f, HOLD_MARGIN, 150);
        if (k.step < EX_LEAP_STEP) {
            // Held on the floor 3200 ahead, whatever esc's height.
            SetMotion(victim, (int16_t)(f->facing * GRAB_AHEAD), (int16_t)(FLOOR_Y - f->pos_y), 0, 0,
                      MOTION_TO_OPPONENT);
        } else {
            HoldInPlace(victim);
        }
        PoseHeldOpponent(f, HELD_POSE_GRABBED, 1);
        ShieldHeldOpponent(f, WINDOWS_SHUT);
    }
    if (k.step == EX_LEAP_STEP && k.frame % 2 == 0) {
        SparkAt(f, victim->pos_x, (int16_t)(victim->pos_y - SPARK_RISE * (k.frame / 2 + 1)));
    }
    if (k.step == EX_LEAP_STEP || k.step == EX_LEAP_STEP + 1) {
        SetOverlaySprite(f, EX_OVERLAY_SPRITE + (k.step - EX_LEAP_STEP), victim->pos_x, victim->pos_y, 0, 255);
    }
    // Out of the fall's last step the fall starts again; only landing leaves it.
    if (k.step == EX_FALL_LAST && k.step_end) {
        s->step = EX_FALL_FIRST;
        s->step_frame = 0;
    }
}

void Connect(Fighter* f, const GrabKind& g) {
    const ConnectRow row = {
        .state = g.state,
        .hover = 0,
        .margin_front = HOLD_MARGIN,
        .airborne = 0,
        .picture = {241, g.hold_box},
        .layer = g.layer,
        .opponent_stays = 0,
        .opponent_dx = GRAB_AHEAD,
        .opponent_dy = 0,
        .opponent_pose = HELD_POSE_GRABBED,
        .variant = HOLD_VARIANT,
    };
    HoldOnConnect(f, &row);
}

}  // namespace

void esc_RunCommandThrowWeak(Fighter* f, StateRecord* s) {
    if (s->variant == ATTEMPT_VARIANT) RunAttempt(f, s, WEAK, &WEAK_ATTEMPT);
    else if (s->variant == HOLD_VARIANT) RunHold(f, s, &WEAK_HOLD);
}

void esc_RunCommandThrowStrong(Fighter* f, StateRecord* s) {
    if (s->variant == ATTEMPT_VARIANT) RunAttempt(f, s, STRONG, &STRONG_ATTEMPT);
    else if (s->variant == HOLD_VARIANT) RunHold(f, s, &STRONG_HOLD);
}

void esc_RunCommandThrowEx(Fighter* f, StateRecord* s) {
    if (s->variant == ATTEMPT_VARIANT) RunAttempt(f, s, EX, &EX_ATTEMPT);
    else if (s->variant == HOLD_VARIANT) RunExHold(f, s);
}

void esc_Connect36(Fighter* fighter) { Connect(fighter, WEAK); }
void esc_Connect37(Fighter* fighter) { Connect(fighter, STRONG); }
void esc_Connect38(Fighter* fighter) { Connect(fighter, EX); }
