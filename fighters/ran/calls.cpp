// ran's companion calls: on the ground 103 (weak), 104 (strong), 105 (EX),
// in the air 112, 113, 114. A call brings the companion onto the field from
// beyond the edge of the view behind ran; while ran's own power-up runs (the
// companion is already beside ran) it leaves an order instead.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/objects.h"
#include "engine/transitions.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/ran/ran.h"
#include "fighters/ran/ran_states.h"

namespace {

constexpr uint8_t LAYER_CALL = 6;
constexpr uint8_t LAYER_EX_CALL = 7;
constexpr uint16_t CALL_POWER = 64;
constexpr int32_t EX_AFTER_IMAGE = 5;

constexpr uint8_t COMPANION_ARG = 3;
constexpr int32_t CALLED_PARAM = 4;  // another object cannot take it over in a clash
// The companion starts 800 beyond the edge of the view ran turns its back to:
// camera x (pixels) * 10 + 3200 - facing * 4000.
constexpr int32_t VIEW_CENTRE = 3200;
constexpr int32_t BEHIND_VIEW = 4000;
constexpr int16_t FLOOR_Y = 7599;  // air calls place the companion on the floor

// A landed air call stands on this picture.
constexpr Picture AIR_CALL_LANDED = {215, 288};
constexpr int16_t LANDING_EFFECT = 3;
constexpr int32_t LANDING_SOUND = 4;
constexpr int32_t LANDED_LOCAL = 0;  // frame_locals[0]: 1 once the landing dust was played

constexpr VoiceCue CALL_VOICE = {.voice = 0, .priority = 3, .step = 1};
constexpr SoundCue CALL_SOUND = {.sound = 16, .step = 1};

struct CallRow {
    SpecialRow special;
    int32_t kind;  // the companion object a call brings
    int32_t order_flag;
    uint8_t call_step;  // frame 0: the call
    uint8_t air;
    // Air calls declare their posture and defence by whether they have landed.
    StepMasks airborne;
    StepMasks landed;
};

constexpr MoveRow CallMove(const StepTable& steps, SoundCue sound, VoiceCue voice) {
    MoveRow row = SpecialMove(steps);
    row.voice = voice;
    row.sounds[0] = sound;
    return row;
}

// Air calls end falling, with the straight jump's pictures.
constexpr uint32_t AIR_CALL_END_WINDOWS =
    KindBit(ACTION_KIND_JUMP) | KindRange(ACTION_KIND_A, ACTION_KIND_C) | WINDOWS_SPECIALS;
constexpr MoveRow AirCallMove(const StepTable& steps, SoundCue sound, VoiceCue voice) {
    MoveRow row = CallMove(steps, sound, voice);
    row.end_windows = AIR_CALL_END_WINDOWS;
    row.next = STATE_FALL;
    row.next_keeps_variant = 1;
    return row;
}

constexpr StepAttack MARKER = {0, 0, MARKER_ATTACK};

// The EX calls' flash: both fighters and their objects freeze for 60 frames.
constexpr FlashCue EX_FLASH = {
    .cost = 1000, .screen_effect = 3, .freeze = 60, .effect = 218, .dy = -1280, .sound = 61, .popup = 6};
constexpr VoiceCue EX_FLASH_VOICE = {.voice = 1, .priority = 3};

// clang-format off
// The weak and strong ground calls differ in the length of the calling step.
constexpr CallRow GroundCall(const StepTable& steps, int32_t kind, int32_t order_flag, CancelCue cancel) {
    return {
        .special = {
            .move = CallMove(steps, CALL_SOUND, CALL_VOICE),
            .open = {.power = CALL_POWER},
            .masks = {.air_throw = EVERY_STEP, .counter = StepRange(0, 1)},
            .attacks = {MARKER},
            .clear_step = 2,
            .motions = {STOP_EVERY_FRAME},
            .cancel = cancel,
        },
        .kind = kind, .order_flag = order_flag, .call_step = 1,
    };
}

constexpr CallRow CALL_WEAK = GroundCall(Steps(LAYER_CALL, NO_LOOP, {{5, 210, 192}, {15, 211, 193}, {5, 210, 192}}),
                                         RAN_OBJ_CALL_WEAK, RAN_FLAG_ORDER_WEAK, {});
// The half power cancel on frames 10 to 12 of the calling step.
constexpr CallRow CALL_STRONG = GroundCall(Steps(LAYER_CALL, NO_LOOP, {{5, 210, 192}, {34, 211, 193}, {5, 210, 192}}),
                                           RAN_OBJ_CALL_STRONG, RAN_FLAG_ORDER_STRONG,
                                           {.step = 1, .frame = 10, .half_power_cancel = 3});

constexpr CallRow CALL_EX = {
    .special = {
        .move = CallMove(Steps(LAYER_EX_CALL, NO_LOOP, {{5, 210, 192}, {1, 211, 193}, {14, 211, 193}, {5, 210, 192}}),
                         {.sound = 16, .step = 1}, {}),
        .open = {.after_image = EX_AFTER_IMAGE},
        .masks = {.strike = StepRange(0, 1), .ground_throw = StepRange(0, 1), .air_throw = EVERY_STEP,
                  .counter = StepRange(0, 2)},
        .attacks = {MARKER},
        .clear_step = 3,
        .motions = {STOP_EVERY_FRAME},
        .flash = EX_FLASH, .flash_step = 1, .flash_voice = EX_FLASH_VOICE,
    },
    .kind = RAN_OBJ_CALL_EX, .order_flag = RAN_FLAG_ORDER_EX, .call_step = 2,
};

constexpr CallRow AIR_CALL_WEAK = {
    .special = {
        .move = AirCallMove(Steps(LAYER_CALL, NO_LOOP, {{5, 212, 288}, {5, 213, 289}, {5, 214, 289}, {5, 213, 289},
                                                       {5, 214, 289}, {5, 213, 289}, {5, 214, 289}, {5, 212, 288}}),
                            CALL_SOUND, CALL_VOICE),
        .open = {.power = CALL_POWER, .air_moves = AIR_MOVES_SPECIAL_ONLY},
        .attacks = {MARKER},
        .clear_step = 2,
        .cancel = {.step = 2, .half_power_cancel = 3},
    },
    .kind = RAN_OBJ_CALL_WEAK, .order_flag = RAN_FLAG_ORDER_WEAK, .call_step = 1, .air = 1,
    .airborne = {.airborne = EVERY_STEP, .ground_throw = EVERY_STEP, .counter = StepRange(0, 6)},
    .landed = {.air_throw = EVERY_STEP, .counter = StepRange(0, 6)},
};

constexpr CallRow AIR_CALL_STRONG = {
    .special = {
        .move = AirCallMove(Steps(LAYER_CALL, NO_LOOP, {{5, 212, 288}, {5, 213, 289}, {5, 214, 289}, {5, 213, 289},
                                                       {5, 214, 289}, {5, 213, 289}, {5, 214, 289}, {5, 213, 289},
                                                       {5, 214, 289}, {5, 213, 289}, {5, 214, 289}, {5, 212, 288}}),
                            CALL_SOUND, CALL_VOICE),
        .open = {.power = CALL_POWER, .air_moves = AIR_MOVES_SPECIAL_ONLY},
        .attacks = {MARKER},
        .clear_step = 2,
    },
    .kind = RAN_OBJ_CALL_STRONG, .order_flag = RAN_FLAG_ORDER_STRONG, .call_step = 1, .air = 1,
    .airborne = {.airborne = EVERY_STEP, .ground_throw = EVERY_STEP, .counter = StepRange(0, 10)},
    .landed = {.air_throw = EVERY_STEP, .counter = StepRange(0, 10)},
};

constexpr CallRow AIR_CALL_EX = {
    .special = {
        .move = AirCallMove(Steps(LAYER_EX_CALL, NO_LOOP, {{5, 212, 288}, {1, 213, 289}, {4, 213, 289},
                                                          {5, 214, 289}, {5, 213, 289}, {5, 212, 288}}),
                            {.sound = 16, .step = 1}, {}),
        .open = {.after_image = EX_AFTER_IMAGE, .air_moves = AIR_MOVES_SPECIAL_ONLY},
        .attacks = {MARKER},
        .clear_step = 3,
        .flash = EX_FLASH, .flash_step = 1, .flash_voice = EX_FLASH_VOICE,
    },
    .kind = RAN_OBJ_CALL_EX, .order_flag = RAN_FLAG_ORDER_EX, .call_step = 2, .air = 1,
    .airborne = {.airborne = EVERY_STEP, .strike = StepRange(0, 1), .ground_throw = EVERY_STEP,
                 .air_throw = StepRange(0, 1), .counter = StepRange(0, 5)},
    .landed = {.strike = StepRange(0, 1), .ground_throw = StepRange(0, 1), .air_throw = EVERY_STEP,
               .counter = StepRange(0, 5)},
};
// clang-format on

// The call itself: an order for the power-up's companion, or the companion
// brought in. A call while a companion is out brings nobody, and the
// companion flag is set only when the object was really spawned.
void Call(Fighter* f, const StateRecord* s, const CallRow* row) {
    if (s->entry_power_up == POWER_UP_COST_2000) {
        f->fighter_flags[row->order_flag] = 1;
        return;
    }
    if (f->fighter_flags[RAN_FLAG_COMPANION] != 0) return;
    const int32_t x = FighterWorld(f)->camera.x * 10 + VIEW_CENTRE - f->facing * BEHIND_VIEW;
    const int16_t y = row->air ? FLOOR_Y : f->pos_y;
    if (SpawnObject(f, row->kind, COMPANION_ARG, CALLED_PARAM, (int16_t)x, y, f->facing) != nullptr) {
        f->fighter_flags[RAN_FLAG_COMPANION] = 1;
    }
}

// An air call that has touched down stands on its landed picture until its
// end; one whose motion has ended before it began hovers down slowly.
void DeclareAirCallFrame(Fighter* f, StateRecord* s, const CallRow* row, const MoveFrame& k) {
    bool landed = false;
    if (f->motion.mode == MOTION_CLEARED) {
        if (s->frame_locals[LANDED_LOCAL] == 0) {
            SpawnEffect(LANDING_EFFECT, f->facing, f->pos_x, f->pos_y);
            PlayEffectSound(LANDING_SOUND);
            s->frame_locals[LANDED_LOCAL] = 1;
        }
        if (k.step > 0) {
            landed = true;
            SetMotion(f, 0, 0, 0, 0, MOTION_STOP);
            SetSprite(f, AIR_CALL_LANDED.sprite, row->special.move.steps.layer, AIR_CALL_LANDED.box);
        } else {
            SetMotion(f, 0, -1, 0, 1, MOTION_GRAVITY);  // rising 1, gravity 1
        }
    }
    DeclareStepMasks(f, k.step, landed ? &row->landed : &row->airborne);
    if (k.last) {
        SetAirMoveFlags(f, 0, 0, 0, 0);
        s->variant = 0;  // falls with the straight jump's pictures
    }
}

void RunCall(Fighter* f, StateRecord* s, const CallRow* row) {
    const MoveFrame k = RunSpecial(f, s, &row->special);
    if (At(k, row->call_step, 0)) Call(f, s, row);
    if (row->air) DeclareAirCallFrame(f, s, row, k);
}

}  // namespace

void ran_RunCallWeak(Fighter* f, StateRecord* s) { RunCall(f, s, &CALL_WEAK); }
void ran_RunCallStrong(Fighter* f, StateRecord* s) { RunCall(f, s, &CALL_STRONG); }
void ran_RunCallEx(Fighter* f, StateRecord* s) { RunCall(f, s, &CALL_EX); }
void ran_RunAirCallWeak(Fighter* f, StateRecord* s) { RunCall(f, s, &AIR_CALL_WEAK); }
void ran_RunAirCallStrong(Fighter* f, StateRecord* s) { RunCall(f, s, &AIR_CALL_STRONG); }
void ran_RunAirCallEx(Fighter* f, StateRecord* s) { RunCall(f, s, &AIR_CALL_EX); }
