// hat's super (130). Variant 0 leaps toward the middle of the view and reaches
// out; a clean hit runs hat's connect routine, which stops the opponent where
// it was caught and brings hat back here in variant 1: the charge under the
// aura with one great hit and the life it brings back (variant 1, counted in
// step_frame), the hold (variant 2) and the finishing blow (variant 3).

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/objects.h"
#include "engine/sparks.h"
#include "engine/state_machine.h"
#include "fighters/hat/hat.h"
#include "fighters/hat/hat_states.h"
#include "fighters/kit/fighter_kit.h"
#include "states/common.h"

namespace {

constexpr int16_t HOLD_BOX = 374;
constexpr int32_t POSE_TOSSED = 8;
constexpr int32_t POSE_KNELT = 16;
constexpr int16_t HELD_DX = 500;
constexpr int16_t FLOOR_Y = 7599;

// ---- variant 0: the leap ----

constexpr FlashCue SUPER_FLASH = {
    .cost = 3000, .screen_effect = 5, .freeze = 60, .effect = 222, .dy = -960, .sound = 62, .popup = 20};

constexpr int32_t LEAP_AFTER_IMAGE = 7;
constexpr int32_t LEAP_STEP = 3;
constexpr uint8_t FLASH_STEP = 4;
constexpr int32_t CAMERA_HELD_STEPS = 13;  // steps 0..12
constexpr int32_t GROUNDED_STEPS = 3;      // standing and pushable on steps 0..2

// Out of every reach, any hit taken a counter hit; in the air and unpushable
// from the leap on. The reach is active on step 9: not guardable in the air,
// no damage of its own (the hold does the rest), never cleared.
// clang-format off
constexpr SpecialRow LEAP = [] {
    SpecialRow row = {.move = SpecialMove(Steps(HAT_LAYER_SUPER, NO_LOOP, {
        {3, 29, 356}, {3, 30, 357}, {3, 29, 358}, {20, 261, 359}, {1, 325, 360}, {1, 326, 361},
        {1, 327, 362}, {1, 328, 363}, {1, 329, 364}, {3, 330, 365}, {3, 338, 366}, {3, 339, 367},
        {3, 340, 368}, {3, 341, 369},
    }))};
    row.move.voice = {.voice = 50, .priority = 5};
    row.move.sounds[0] = {.sound = 3, .step = LEAP_STEP};
    row.move.effects[0] = {.kind = 2, .step = LEAP_STEP};
    row.move.end_windows = WINDOWS_AIR;
    row.move.next = STATE_FALL;
    row.move.next_keeps_variant = 1;
    row.open = {.after_image = LEAP_AFTER_IMAGE, .air_moves = AIR_MOVES_ONE_SPECIAL};
    const StepMask aloft = EVERY_STEP & ~StepRange(0, GROUNDED_STEPS - 1);
    row.masks = {.airborne = aloft, .unpushable = aloft, .strike = EVERY_STEP, .ground_throw = EVERY_STEP,
                 .air_throw = EVERY_STEP, .counter = EVERY_STEP};
    row.active = StepBit(9);
    row.attacks[0] = {0, 0, {.flags = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH | ATTACK_NO_REACTION | ATTACK_NO_KO,
                             .attack_class = ATTACK_CLASS_SUPER, .damage = 0, .strength = 6, .spark = 21,
                             .connect = 63}};
    row.motions[0] = StopOn(0, 2);
    row.motions[1] = MoveOn(4, 12, 0, -1, 0, 1, MOTION_GRAVITY);
    row.motions[2] = StartAt(13, 0, -32, 0, 3, MOTION_GRAVITY);
    row.flash = SUPER_FLASH;
    row.flash_step = FLASH_STEP;
    return row;
}();
// clang-format on

void RunLeap(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunSpecial(f, s, &LEAP);
    if (At(k, LEAP_STEP, 0)) LeapToViewMiddle(f);
    if (k.step < CAMERA_HELD_STEPS) SetCameraMode(f, CAMERA_HOLD);
    if (k.last) {
        SetAirMoveFlags(f, 0, 0, 0, 0);
        hat_EndSpecial(f);
        s->variant = 0;
    }
}

// The held opponent: posed and out of everyone's reach; placed only where said.
void Hold(Fighter* f, int32_t pose) {
    PoseHeldOpponent(f, pose, 1);
    ShieldHeldOpponent(f, WINDOWS_SHUT);
}

// hat in the hold: out of reach, windows declared 0.
void Held(Fighter* f, int16_t sprite, uint8_t airborne) {
    SetPosture(f, airborne, 0, 0);
    SetSprite(f, sprite, HAT_LAYER_SUPER, HOLD_BOX);
    SetDefenceState(f, 1, 1, 1, 0, 0);
    DeclareWindows(f, WINDOWS_NONE);
}

// ---- variant 1: the charge ----

constexpr int32_t CHARGE_FRAMES = 210;
constexpr int32_t GREAT_HIT_FRAME = 140;
constexpr int32_t DROP_FRAME = 64;  // hat and the opponent come down
constexpr int32_t LIFE_FIRST_FRAME = 142;
constexpr uint16_t LIFE_PER_FRAME = 28;  // 68 frames: 1904, whatever the hit did
constexpr uint8_t AURA_STRENGTH = 3;
constexpr int32_t AURA_PARAM = 0x7;  // out of the fighters' reach and of object clashes
constexpr uint16_t DROP_MARGIN_FRONT = 650;
constexpr uint16_t DROP_MARGIN_BACK = 150;
constexpr int16_t GREAT_HIT_DX = 500;
constexpr uint32_t GREAT_HIT = ATTACK_IGNORE_INVULN | ATTACK_NO_REACTION | ATTACK_AUTO_HIT | ATTACK_NO_KO;
constexpr AttackRow GREAT_HIT_ROW = {.flags = GREAT_HIT,
                                     .attack_class = ATTACK_CLASS_SUPER,
                                     .damage = 4000,
                                     .strength = 8,
                                     .spark = 1,
                                     .freeze_kind = FREEZE_LONG};

void RunCharge(Fighter* f, StateRecord* s) {
    const int32_t frame = s->step_frame;
    if (frame == 0) SpawnObject(f, HAT_OBJ_AURA, AURA_STRENGTH, AURA_PARAM, f->pos_x, f->pos_y, f->facing);
    if (frame == GREAT_HIT_FRAME) {
        DefineAttack(f, &GREAT_HIT_ROW);
        const int16_t x = (int16_t)(f->pos_x + f->facing * GREAT_HIT_DX);
        SpawnEffect(178, f->facing, x, f->pos_y);
        for (int i = 0; i < 10; ++i) SpawnEffect(179, f->facing, x, f->pos_y);
        PlayEffectSound(44);
    }
    if (frame == GREAT_HIT_FRAME + 1) hat_HealOnCleanHit(f, s);
    if (frame >= LIFE_FIRST_FRAME) AddLife(f, LIFE_PER_FRAME);
    SetCameraMode(f, frame < DROP_FRAME ? CAMERA_HOLD : CAMERA_ON_SELF);

    const bool down = frame >= DROP_FRAME;
    if (frame == DROP_FRAME) {
        SetMotion(f, f->pos_x, FLOOR_Y, 0, 0, MOTION_TO_POSITION);
        SetBoundMargins(f, DROP_MARGIN_FRONT, DROP_MARGIN_BACK);
        PlaceHeldOpponent(f, HELD_DX, 0, POSE_KNELT, 1);
    } else {
        HoldInPlace(f);
        HoldInPlace(f->opponent);
    }
    Held(f, down ? 331 : 330, down ? 0 : 1);
    SetAttackActive(f, frame == GREAT_HIT_FRAME ? 1 : 0);
    Hold(f, down ? POSE_KNELT : POSE_TOSSED);

    s->step_frame = frame + 1;
    if (s->step_frame >= CHARGE_FRAMES) {
        s->step_frame = 0;
        s->variant = 2;
    }
}

// ---- variants 2 and 3: the hold and the finish ----

// clang-format off
constexpr StepTable HOLD_STEPS = Steps(HAT_LAYER_SUPER, NO_LOOP, {
    {45, 331, HOLD_BOX}, {30, 332, HOLD_BOX}, {9, 333, HOLD_BOX}, {9, 334, HOLD_BOX}, {18, 335, HOLD_BOX},
    {40, 336, HOLD_BOX}, {9, 337, HOLD_BOX}, {9, 30, HOLD_BOX}, {9, 29, HOLD_BOX},
});
constexpr StepTable FINISH_STEPS = Steps(HAT_LAYER_SUPER, NO_LOOP, {
    {9, 128, HOLD_BOX}, {5, 129, HOLD_BOX}, {3, 130, HOLD_BOX}, {3, 131, HOLD_BOX}, {45, 132, HOLD_BOX},
    {5, 118, HOLD_BOX},
});
// clang-format on

constexpr MoveRow HoldMove(const StepTable& steps, int32_t next) {
    MoveRow row = {.steps = steps};
    row.invuln = FULL_INVULN;
    row.clear_attack = CLEAR_ATTACK_NEVER;
    row.motion[0] = STOP_EVERY_FRAME;
    row.windows = WINDOWS_NONE;
    row.next = next;
    return row;
}
constexpr MoveRow HOLD = HoldMove(HOLD_STEPS, STATE_NONE);  // moves on to the finish itself

constexpr int32_t FINISH_STEP = 2;  // its first frame: the blow
constexpr int32_t CAMERA_HELD_FINISH_STEPS = 2;
constexpr int16_t FINISH_SPARK_DX = 600;
constexpr int16_t FINISH_SPARK_DY = -450;

// A later phase of the super (no opening), out of every reach and unpushable;
// the blow, defined on its first frame, strikes on one frame of FINISH_STEP
// (the state's own) and is cleared on the step after.
constexpr AttackRow FINISH_BLOW = {.flags = ATTACK_IGNORE_INVULN | ATTACK_AUTO_HIT,
                                   .attack_class = ATTACK_CLASS_SUPER,
                                   .damage = 400,
                                   .strength = 6,
                                   .spark = 1,
                                   .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 6, 4, 6, 4}},
                                   .on_hit = KindBit(ACTION_KIND_POWER_CANCEL)};
constexpr SpecialRow FINISH = [] {
    SpecialRow row = {.move = SpecialMove(FINISH_STEPS)};
    row.open.later_phase = 1;
    row.masks = {.unpushable = EVERY_STEP, .strike = EVERY_STEP, .ground_throw = EVERY_STEP, .air_throw = EVERY_STEP};
    row.attacks[0] = {0, 0, FINISH_BLOW};
    row.clear_step = FINISH_STEP + 1;
    row.motions[0] = STOP_EVERY_FRAME;
    return row;
}();

void RunHold(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunMove(f, s, &HOLD);
    if (k.first) RequestVoice(f, 5, 51, 100);
    SetCameraMode(f, CAMERA_HOLD);
    SetPosture(f, 0, 0, 0);
    PlaceHeldOpponent(f, HELD_DX, 0, POSE_KNELT, 1);
    ShieldHeldOpponent(f, WINDOWS_SHUT);
    if (s->step >= HOLD_STEPS.count) {
        s->variant = 3;
        s->step = 0;
        s->step_frame = 0;
    }
}

void RunFinish(Fighter* f, StateRecord* s) {
    if (s->step == FINISH_STEP + 1 && s->step_frame == 0) hat_HealOnCleanHit(f, s);
    const MoveFrame k = RunSpecial(f, s, &FINISH);
    if (k.step < CAMERA_HELD_FINISH_STEPS) SetCameraMode(f, CAMERA_HOLD);
    // The blow lands on one frame; the launch carries the opponent off.
    SetAttackActive(f, At(k, FINISH_STEP, 0) ? 1 : 0);
    if (At(k, FINISH_STEP, 0)) {
        SpawnHitSpark(f->attack.strength, 29, 1, f->facing, (int16_t)(f->pos_x + f->facing * FINISH_SPARK_DX),
                      (int16_t)(f->pos_y + FINISH_SPARK_DY));
    }
    if (k.step < FINISH_STEP || At(k, FINISH_STEP, 0)) {
        PlaceHeldOpponent(f, HELD_DX, 0, POSE_KNELT, 1);
        ShieldHeldOpponent(f, WINDOWS_SHUT);
    }
    if (k.last) hat_EndSpecial(f);
}

}  // namespace

void hat_RunSuper(Fighter* f, StateRecord* s) {
    switch (s->variant) {
    case 0: RunLeap(f, s); break;
    case 1: RunCharge(f, s); break;
    case 2: RunHold(f, s); break;
    default: RunFinish(f, s); break;
    }
}
