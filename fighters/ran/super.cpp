// ran's super (130): a flash, a hop forward and a strike that sets off a
// burst in front of ran; the burst (one of ran's objects) carries most of
// the damage, and a stronger one while ran is low on life.

#include "battle/services.h"
#include "engine/gauges.h"
#include "engine/objects.h"
#include "engine/state_machine.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/ran/ran.h"
#include "fighters/ran/ran_states.h"

namespace {

constexpr uint8_t LAYER_SUPER = 8;
constexpr int32_t SUPER_AFTER_IMAGE = 7;
constexpr uint8_t BURST_STEP = 10;
constexpr int16_t BURST_AHEAD = 800;
constexpr uint8_t BURST_ARG = 5;      // clash strength: above every other object of ran's
constexpr int32_t BURST_PARAM = 5;    // fighters' attacks pass through it; nothing takes it over
constexpr int32_t LOW_LIFE_PART = 3;  // below a third of the maximum life the burst is the strong one

// clang-format off
constexpr uint16_t SUPER_FRAMES[] = {5, 3, 3, 3, 3, 9, 3, 3, 3, 3,
                                     5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
constexpr int16_t SUPER_SPRITES[] = {4, 61, 62, 63, 64, 226, 227, 228, 229, 230,
                                     242, 243, 242, 243, 242, 243, 242, 243, 242, 243, 244, 245, 246};
// clang-format on

constexpr MoveRow SuperMove() {
    MoveRow row = SpecialMove(StepsFromBox(LAYER_SUPER, NO_LOOP, SUPER_FRAMES, SUPER_SPRITES, 321));
    row.sounds[0] = {.sound = 3, .step = 1};  // the take-off's dust
    row.sounds[1] = {.sound = 15, .step = 6};
    row.sounds[2] = {.sound = 12, .step = BURST_STEP};
    row.effects[0] = {.kind = 2, .dx = -140, .step = 1};
    row.effects[1] = {.kind = 8, .dx = 1280, .step = BURST_STEP};
    return row;
}

constexpr SpecialRow SUPER = {
    .move = SuperMove(),
    .open = {.after_image = SUPER_AFTER_IMAGE, .air_moves = AIR_MOVES_ONE_SPECIAL},
    // Out of reach of strikes and ground throws until the strike comes down.
    .masks = {.airborne = StepRange(1, 9),
              .strike = StepRange(0, 9),
              .ground_throw = StepRange(0, 9),
              .air_throw = EVERY_STEP,
              .counter = StepRange(0, 11)},
    .active = StepBit(11),
    // Its own strike, guardable standing only; a landed strike opens only the power cancel.
    .attacks = {{0,
                 0,
                 {.flags = ATTACK_GUARD_STAND,
                  .attack_class = ATTACK_CLASS_SUPER,
                  .damage = 600,
                  .strength = 6,
                  .spark = 13,
                  .cases = {{HIT_CASE_REPEAT, 11, 6, 4, 4, 2}},
                  .repeat_limit = 4,
                  .on_hit = KindBit(ACTION_KIND_POWER_CANCEL)}}},
    .clear_step = 12,
    .motions = {StopOn(0, 0), StopOn(10, TO_LAST_STEP), StartAt(1, 70, -100, 0, 6, MOTION_GRAVITY)},
    .flash = {.cost = 3000, .screen_effect = 5, .freeze = 60, .effect = 222, .dy = -1280, .sound = 62, .popup = 20},
    .flash_step = 0,
    .flash_frame = 4,
    .flash_voice = {.voice = 15, .priority = 5},
};

}  // namespace

void ran_RunSuper(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunSpecial(f, s, &SUPER);
    if (!At(k, BURST_STEP, 0)) return;
    // A full object table leaves the strike as the only attack.
    const int32_t kind = f->life < MaxLifeTable[FighterIdRow(f)] / LOW_LIFE_PART ? RAN_OBJ_BURST_STRONG : RAN_OBJ_BURST;
    SpawnObject(f, kind, BURST_ARG, BURST_PARAM, (int16_t)(f->pos_x + f->facing * BURST_AHEAD), f->pos_y, f->facing);
}
