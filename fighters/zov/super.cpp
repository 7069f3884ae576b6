// zov's super (130): a flash that freezes both fighters, then a strike. A
// clean hit starts the same state over in its second phase (variant 1): a
// leap, a hang through a second flash and a dive with the heavier strike.
// A guarded or missed strike recovers standing.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/state_machine.h"
#include "fighters/zov/zov.h"
#include "fighters/zov/zov_states.h"
#include "fighters/zov/zov_techniques.h"

namespace {

constexpr int32_t SUPER_AFTER_IMAGE = 7;
constexpr int32_t PHASE_STRIKE = 0;
constexpr int32_t PHASE_FINISH = 1;
constexpr uint32_t MID = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;
constexpr uint32_t SUPER_ON_HIT = KindBit(ACTION_KIND_POWER_CANCEL);

// The strike's contact is read on the first frame of this step, then cleared.
constexpr uint8_t STRIKE_JUDGED_STEP = 5;
constexpr uint8_t STRIKE_LAST_STEP = 7;
// knockback_dir carries the clean hit from the strike to its last frame.
int32_t* CleanHit(StateRecord* s) { return &s->knockback_dir; }

// The first flash: zov's own actions wait 60 frames, its body and objects
// and the whole opponent 64.
constexpr uint8_t FLASH_STEP = 0;
constexpr uint8_t FLASH_FRAME = 4;
constexpr uint8_t OWN_ACTION_FREEZE = 60;
constexpr uint8_t SUPER_FREEZE = 64;

// The finish's flash, hanging in the air: both wait it out.
constexpr uint8_t SECOND_FLASH_STEP = 4;
constexpr uint8_t SECOND_FREEZE = 60;
constexpr uint8_t FINISH_CLEAR_STEP = 8;

// clang-format off
constexpr uint16_t STRIKE_FRAMES[] = {5, 1, 1, 2, 2, 2, 2, 3};
constexpr int16_t STRIKE_SPRITES[] = {294, 295, 191, 192, 296, 297, 298, 200};
constexpr uint16_t FINISH_FRAMES[] = {2, 2, 30, 2, 2, 2, 2, 8, 5, 5, 5, 5};
constexpr int16_t FINISH_SPRITES[] = {40, 271, 42, 46, 299, 300, 301, 302, 303, 304, 305, 40};
// clang-format on

constexpr MoveRow StrikeMove() {
    MoveRow row = SpecialMove(StepsFromBox(ZOV_LAYER_SUPER, NO_LOOP, STRIKE_FRAMES, STRIKE_SPRITES, 424));
    row.next = STATE_NONE;  // the state chooses its own end
    row.voice = {.voice = 14, .choices = 2, .priority = 5};
    row.sounds[0] = {.sound = 18, .step = 3};
    return row;
}

constexpr SpecialRow STRIKE = {
    .move = StrikeMove(),
    .open = {.after_image = SUPER_AFTER_IMAGE, .air_moves = AIR_MOVES_ONE_SPECIAL},
    .masks = {.strike = StepRange(0, 3),
              .ground_throw = StepRange(0, 3),
              .air_throw = EVERY_STEP,
              .counter = StepRange(0, 4)},
    .active = StepRange(3, 4),
    .attacks = {{0, 0, ZovStrike(MID, ATTACK_CLASS_SUPER, 2000, 6, 18, SUPER_ON_HIT, ZovCases(20, 18, 4, 4, 2))}},
    .clear_step = STRIKE_JUDGED_STEP,
    .motions = {STOP_EVERY_FRAME},
    // The freeze is the super's own: see RunStrike.
    .flash = {.cost = 3000, .screen_effect = 5, .effect = 222, .dy = -1280, .sound = 62, .popup = 20},
    .flash_step = FLASH_STEP,
    .flash_frame = FLASH_FRAME,
};

constexpr MoveRow FinishMove() {
    MoveRow row = SpecialMove(StepsFromBox(ZOV_LAYER_SUPER, NO_LOOP, FINISH_FRAMES, FINISH_SPRITES, 432));
    row.sounds[0] = {.sound = 63, .step = SECOND_FLASH_STEP};
    row.sounds[1] = {.sound = 18, .step = 7};
    row.effects[0] = {.kind = 223, .dy = -1280, .step = SECOND_FLASH_STEP};
    return row;
}

constexpr SpecialRow FINISH = {
    .move = FinishMove(),
    // The after-image of the strike runs on; the opening is not repeated.
    .open = {.after_image = SUPER_AFTER_IMAGE, .later_phase = 1},
    .masks = {.airborne = StepRange(2, 7),
              .crouching = StepRange(0, 1) | StepRange(8, 11),
              .ground_throw = StepRange(2, 7),
              .air_throw = StepRange(0, 1) | StepRange(8, 11),
              .counter = StepRange(0, 7)},
    .active = StepBit(7),
    .attacks = {{7, 0, ZovStrike(MID, ATTACK_CLASS_SUPER, 3500, 6, 18, SUPER_ON_HIT, ZovCases(22, 6, 1, -24, 3))}},
    .clear_step = FINISH_CLEAR_STEP,
    // Still, the leap back, the hang, the dive, then still whatever the height.
    .motions = {StopOn(0, 1), StartAt(2, -50, -200, 0, 6, MOTION_GRAVITY), MoveOn(3, 6, 0, -1, 0, 1, MOTION_GRAVITY),
                StartAt(7, 300, 400, 0, 1, MOTION_GRAVITY), StopOn(8, TO_LAST_STEP)},
};

void RunStrike(Fighter* f, StateRecord* s) {
    if (s->step == STRIKE_JUDGED_STEP && s->step_frame == 0) {
        *CleanHit(s) = f->attack.result == HIT_RESULT_HIT ? 1 : 0;
    }
    const MoveFrame k = zov_RunSpecial(f, s, &STRIKE);
    if (At(k, FLASH_STEP, FLASH_FRAME)) {
        RequestFreeze(f, OWN_ACTION_FREEZE, SUPER_FREEZE, SUPER_FREEZE, SUPER_FREEZE, SUPER_FREEZE, SUPER_FREEZE);
    }
    if (k.step != STRIKE_LAST_STEP || !k.step_end) return;
    if (*CleanHit(s) == 1) {
        // The finish begins next frame from its first step, the after-image on.
        s->variant = PHASE_FINISH;
        s->step = 0;
        s->step_frame = 0;
        return;
    }
    SetAfterImage(f, 0, 255);
    zov_CloseOut(f);
}

void RunFinish(Fighter* f, StateRecord* s) {
    const MoveFrame k = zov_RunSpecial(f, s, &FINISH);
    if (At(k, SECOND_FLASH_STEP, 0)) {
        StartScreenEffect(f, 5);
        RequestFreeze(f, SECOND_FREEZE, SECOND_FREEZE, SECOND_FREEZE, SECOND_FREEZE, SECOND_FREEZE, SECOND_FREEZE);
    }
    if (At(k, FINISH_CLEAR_STEP, 0)) {
        zov_SpawnFlash(f, ZOV_OBJ_SUPER_FLASH_1, 0, -300);
        zov_SpawnFlash(f, ZOV_OBJ_SUPER_FLASH_2, 0, -300);
    }
}

}  // namespace

void zov_RunSuper(Fighter* f, StateRecord* s) {
    switch (s->variant) {
    case PHASE_STRIKE: RunStrike(f, s); break;
    case PHASE_FINISH: RunFinish(f, s); break;
    default: break;  // no such phase: nothing runs
    }
}
