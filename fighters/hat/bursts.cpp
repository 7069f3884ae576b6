// hat's bursts (112..117): each places a burst object over hat and sets the
// latch of the button that made it. The object waits while the button is
// held and goes off once hat lets go (the latch clears, hat_ReleaseLatches;
// the object, hat_RunObject). The air versions keep counting their steps
// standing if hat touches down, and then place nothing.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/objects.h"
#include "fighters/hat/hat.h"
#include "fighters/hat/hat_states.h"
#include "fighters/kit/fighter_kit.h"
#include "shell/input.h"
#include "states/common.h"

namespace {

constexpr uint16_t BURST_POWER = 64;
constexpr int32_t SPAWN_STEP = 1;
constexpr int32_t CLEAR_STEP = 2;
constexpr int32_t FOLLOW_UP_FRAMES = 5;  // frames 0..4 of the spawn step: EX special or super
constexpr uint8_t OBJECT_STRENGTH = 2;   // in object clashes
constexpr int32_t OBJECT_NOT_TAKEN_OVER = 0x4;
constexpr int16_t GROUND_SPAWN_DY = -1000;
constexpr int16_t AIR_SPAWN_DY = -500;
constexpr uint32_t FOLLOW_UPS = KindBit(ACTION_KIND_EX_SPECIAL) | KindBit(ACTION_KIND_SUPER);
// The end of an air burst: jump, A, B, C and the specials.
constexpr uint32_t AIR_BURST_END =
    KindBit(ACTION_KIND_JUMP) | KindRange(ACTION_KIND_A, ACTION_KIND_C) | WINDOWS_SPECIALS;

// A marker from the first frame, cleared on CLEAR_STEP; a hit taken on the
// first two steps is a counter hit. The power comes with the first frame.
constexpr SpecialRow BurstRow(const StepTable& steps) {
    return {
        .move = SpecialMove(steps),
        .open = {.power = BURST_POWER},
        .masks = {.air_throw = EVERY_STEP, .counter = StepRange(0, 1)},
        .attacks = {{0, 0, MARKER_ATTACK}},
        .clear_step = CLEAR_STEP,
        .motions = {STOP_EVERY_FRAME},
    };
}

// The air version keeps the jump's motion, allows nothing but an air special
// from its first frame and falls on at its end.
constexpr SpecialRow AirBurstRow(const StepTable& steps) {
    SpecialRow row = BurstRow(steps);
    row.move.end_windows = AIR_BURST_END;
    row.move.next = STATE_FALL;
    row.move.next_keeps_variant = 1;
    row.open.air_moves = AIR_MOVES_SPECIAL_ONLY;
    row.masks = {.airborne = EVERY_STEP, .ground_throw = EVERY_STEP, .counter = StepRange(0, 1)};
    row.motions[0] = {};
    return row;
}

// Steps: {frames, sprite, box frame}.
// clang-format off
constexpr SpecialRow GROUND_BURST = BurstRow(
    Steps(HAT_LAYER_SPECIAL, NO_LOOP, {{6, 279, 313}, {6, 280, 314}, {6, 281, 315}, {6, 279, 316}}));
constexpr SpecialRow AIR_BURST = AirBurstRow(
    Steps(HAT_LAYER_SPECIAL, NO_LOOP, {{6, 282, 317}, {6, 283, 318}, {6, 284, 319}, {6, 282, 320}}));
// clang-format on
constexpr MoveRow AIR_BURST_TOUCHDOWN = hat_TouchdownMove(AIR_BURST.move.steps);

void PlaceBurst(Fighter* f, int32_t line, int32_t kind, int16_t dy) {
    // Set even when the table is full: nothing waits on it then, and it
    // clears on release all the same.
    *hat_Latch(f, line) = 1;
    SpawnObject(f, kind, OBJECT_STRENGTH, OBJECT_NOT_TAKEN_OVER, f->pos_x, (int16_t)(f->pos_y + dy), f->facing);
}

// The spawn-step work both versions share.
void StepWork(Fighter* f, const MoveFrame& k, int32_t line, int32_t kind, int16_t dy) {
    if (At(k, SPAWN_STEP, 0)) PlaceBurst(f, line, kind, dy);
    if (k.step == SPAWN_STEP && k.frame < FOLLOW_UP_FRAMES) DeclareWindows(f, FOLLOW_UPS);
}

void RunGroundBurst(Fighter* f, StateRecord* s, int32_t line, int32_t kind) {
    const MoveFrame k = RunSpecial(f, s, &GROUND_BURST);
    StepWork(f, k, line, kind, GROUND_SPAWN_DY);
    if (k.last) hat_EndSpecial(f);
}

void RunAirBurst(Fighter* f, StateRecord* s, int32_t line, int32_t kind) {
    if (f->motion.mode == MOTION_CLEARED) {
        hat_RunTouchedDown(f, s, &AIR_BURST_TOUCHDOWN);
        return;
    }
    const MoveFrame k = RunSpecial(f, s, &AIR_BURST);
    StepWork(f, k, line, kind, AIR_SPAWN_DY);
    if (k.last) {
        SetAirMoveFlags(f, 0, 0, 0, 0);
        s->variant = 0;
        hat_EndSpecial(f);
    }
}

}  // namespace

void hat_RunBurstA(Fighter* f, StateRecord* s) { RunGroundBurst(f, s, INPUT_A, HAT_OBJ_BURST_A); }
void hat_RunBurstB(Fighter* f, StateRecord* s) { RunGroundBurst(f, s, INPUT_B, HAT_OBJ_BURST_B); }
void hat_RunBurstC(Fighter* f, StateRecord* s) { RunGroundBurst(f, s, INPUT_C, HAT_OBJ_BURST_C); }
void hat_RunAirBurstA(Fighter* f, StateRecord* s) { RunAirBurst(f, s, INPUT_A, HAT_OBJ_BURST_A); }
void hat_RunAirBurstB(Fighter* f, StateRecord* s) { RunAirBurst(f, s, INPUT_B, HAT_OBJ_BURST_B); }
void hat_RunAirBurstC(Fighter* f, StateRecord* s) { RunAirBurst(f, s, INPUT_C, HAT_OBJ_BURST_C); }
