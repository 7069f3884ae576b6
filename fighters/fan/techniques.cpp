// What fan's specials share, and its shots: on the ground the straight shots
// 103 and 104 and the EX shot 105 with its three delayed shots; in the air a
// small hop back and a shot that dives to the floor (106, 107, EX 108).

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/objects.h"
#include "engine/state_machine.h"
#include "engine/transitions.h"
#include "fighters/fan/fan.h"
#include "fighters/fan/fan_states.h"
#include "fighters/fan/fan_techniques.h"
#include "states/common.h"

namespace {

// Passed unchanged as the fourth argument of every spawn made through fan_SpawnObject.
constexpr int32_t OBJECT_PARAM = 1;
// Replaces the spawned object's y when its cue has on_floor set, whatever dy gave.
constexpr int16_t FLOOR_SPAWN_Y = 7600;
constexpr uint8_t HALF_CANCEL_FRAMES = 3;
// Declared for the whole ex_window span of a row, so both kinds of window stay open through it.
constexpr uint32_t EX_OR_SUPER = KindBit(ACTION_KIND_EX_SPECIAL) | KindBit(ACTION_KIND_SUPER);

}  // namespace

// The offsets are forward and down from fan: dx is mirrored by facing, so with facing -1, pos_x
// 5000 and dx 960 the object appears at x 4040.
GameObject* fan_SpawnObject(Fighter* f, int32_t kind, uint8_t arg, int16_t dx, int16_t dy) {
    return SpawnObject(f, kind, arg, OBJECT_PARAM, (int16_t)(f->pos_x + f->facing * dx), (int16_t)(f->pos_y + dy),
                       f->facing);
}

// Runs the shared special, then plays the row's voice cues and spawns its objects on the exact
// step and frame RunSpecial reports; on the move's last frame it clears the after-image and
// returns before the EX window and the half power cancel are looked at.
MoveFrame fan_RunSpecial(Fighter* f, StateRecord* s, const FanSpecial* row) {
    const SpecialRow* special = &row->special;
    // Entry frame only; the last argument is true when the row opens with an after-image.
    if (s->step == 0 && s->step_frame == 0) {
        AnnounceImpactReversal(f, REVERSAL_OUT_OF_TIMED_GUARD, special->open.after_image != 0);
    }
    const MoveFrame k = RunSpecial(f, s, special);
    for (const VoiceCue& v : row->voices) {
        if (At(k, v.step, v.frame)) PlayVoiceCue(f, &v);
    }
    for (const ObjectCue& o : row->objects) {
        // Kind 0 marks an unused object slot.
        if (o.kind == 0 || !At(k, o.step, o.frame)) continue;
        // A full object table drops the object; the move goes on as it is.
        GameObject* spawned = fan_SpawnObject(f, o.kind, o.arg, o.dx, o.dy);
        // The null check matters: a dropped object leaves nothing to put on the floor.
        if (spawned != nullptr && o.on_floor) spawned->pos_y = FLOOR_SPAWN_Y;
    }
    if (k.last) {
        SetAfterImage(f, 0, 255);
        return k;
    }
    if (InSpan(&row->ex_window, k)) DeclareWindows(f, EX_OR_SUPER);
    const HalfCancelCue* c = &row->half_cancel;
    // With always unset the cancel needs the 1000-cost power-up taken on entry; a cue on step 0
    // frame 0 with always unset still opens it on the entry frame when that power-up was taken.
    if (At(k, c->step, c->frame) && (c->always || s->entry_power_up == POWER_UP_COST_1000)) {
        OpenPowerCancelWindows(f, 0, HALF_CANCEL_FRAMES);
    }
    return k;
}

// Both remaining air-move flags get the same value, 1 or 0, and the variant is reset to 0.
void fan_EndInTheAir(Fighter* f, StateRecord* s, bool air_normal_and_special) {
    const uint8_t left = air_normal_and_special ? 1 : 0;
    SetAirMoveFlags(f, 0, 0, left, left);
    s->variant = 0;
}

namespace {

constexpr uint8_t EX_ARG = 4;
constexpr int16_t HAND_DX = 960;  // the shots leave fan's hand here
constexpr int16_t HAND_DY = -960;
// Used for the second delayed shot, both its object and its effect at step 11.
constexpr int16_t LOW_HAND_DY = -640;
constexpr int16_t SHOT_EFFECT = 29;
constexpr int16_t AIR_SHOT_EFFECT = 30;
constexpr int16_t SHOT_SOUND = 30;
constexpr VoiceCue SHOT_VOICE = {.voice = 31, .choices = 3, .chance = 100, .priority = 3};
constexpr VoiceCue EX_VOICE = {.voice = 34, .choices = 2, .chance = 100, .priority = 4};

// The ground shots stand still and can be air-thrown throughout.
constexpr FanSpecial Shot(const StepTable& steps, uint8_t throw_step, uint8_t clear_step) {
    // Step 0 carries only the marker attack; the counter mask ends one step before clear_step.
    FanSpecial row = {.special = {.move = SpecialMove(steps)}};
    SpecialRow& s = row.special;
    s.attacks[0] = {.step = 0, .frame = 0, .attack = MARKER_ATTACK};
    s.clear_step = clear_step;
    s.motions[0] = STOP_EVERY_FRAME;
    s.masks.air_throw = EVERY_STEP;
    s.masks.counter = StepRange(0, clear_step - 1);
    s.move.effects[0] = {.kind = SHOT_EFFECT, .dx = HAND_DX, .dy = HAND_DY, .step = throw_step};
    s.move.sounds[0] = {.sound = SHOT_SOUND, .step = throw_step};
    // The EX window spans the whole throw step, frames 0 through 255.
    row.ex_window = {throw_step, 0, throw_step, 255};
    return row;
}

constexpr FanSpecial WeakShot(const StepTable& steps, int32_t kind, uint8_t cancel_step, bool cancel_always) {
    // Throw step 3, clear step 4: with frames {5, 5, 3, ...} the shot leaves on frame 13 of the
    // move.
    FanSpecial row = Shot(steps, 3, 4);
    OpenFanSpecial(&row.special, false, 0, 0);
    row.special.move.voice = SHOT_VOICE;
    row.special.move.voice.step = 3;
    row.objects[0] = {.step = 3, .kind = kind, .dx = HAND_DX, .dy = HAND_DY};
    // A cancel step of 0 can never make the cancel unconditional.
    row.half_cancel = {cancel_step, 0, (uint8_t)(cancel_step && cancel_always)};
    return row;
}

// clang-format off
// 103 weak shot
constexpr FanSpecial SHOT_WEAK = WeakShot(StepsFromBox(FAN_LAYER_SPECIAL, NO_LOOP,
    {5, 5, 3, 5, 5, 20}, {215, 216, 217, 218, 219, 221}, 275), FAN_OBJ_SHOT_WEAK, 5, false);
// 104 strong shot: two steps longer, the half power cancel whatever the power-up.
constexpr FanSpecial SHOT_STRONG = WeakShot(StepsFromBox(FAN_LAYER_SPECIAL, NO_LOOP,
    {5, 5, 3, 5, 5, 5, 5, 20}, {215, 216, 217, 218, 219, 220, 219, 221}, 287), FAN_OBJ_SHOT_STRONG, 5, true);

// 105 EX shot: the EX shot and three delayed shots at once; each delayed one
// is announced at fan's hand as it leaves (14, 28 and 42 frames later).
constexpr FanSpecial ShotEx() {
    // Step 3 starts after 5+5+3 = 13 frames and step 7 after 27, so the step-7 effect comes 14
    // frames after the throw; steps 11 and 15 start at 41 and 55, giving 28 and 42.
    FanSpecial row = Shot(StepsFromBox(FAN_LAYER_EX, NO_LOOP,
        {5, 5, 3, 5, 3, 3, 3, 5, 3, 3, 3, 5, 3, 3, 3, 40, 5, 5},
        {215, 216, 217, 218, 221, 186, 222, 223, 224, 225, 226, 227, 228, 229, 230, 231, 232, 28}, 301), 3, 16);
    SpecialRow& s = row.special;
    OpenFanSpecial(&s, true, 1, 0);
    s.flash_voice = EX_VOICE;
    // Strike and ground-throw invulnerable up to and including the throw step.
    s.masks.strike = StepRange(0, 3);
    s.masks.ground_throw = StepRange(0, 3);
    s.move.effects[1] = {.kind = SHOT_EFFECT, .dx = HAND_DX, .dy = HAND_DY, .step = 7};
    s.move.effects[2] = {.kind = SHOT_EFFECT, .dx = HAND_DX, .dy = LOW_HAND_DY, .step = 11};
    s.move.effects[3] = {.kind = SHOT_EFFECT, .dx = HAND_DX, .dy = HAND_DY, .step = 15};
    s.move.sounds[1] = {.sound = SHOT_SOUND, .step = 7};
    s.move.sounds[2] = {.sound = SHOT_SOUND, .step = 11};
    s.move.sounds[3] = {.sound = SHOT_SOUND, .step = 15};
    row.objects[0] = {.step = 3, .kind = FAN_OBJ_EX_SHOT, .arg = EX_ARG, .dx = HAND_DX, .dy = HAND_DY};
    // All four objects spawn together on step 3; only the effects and sounds are spread over steps
    // 7, 11 and 15.
    row.objects[1] = {.step = 3, .kind = FAN_OBJ_EX_DELAYED_SHOT_1, .arg = EX_ARG, .dx = HAND_DX, .dy = HAND_DY};
    row.objects[2] = {.step = 3, .kind = FAN_OBJ_EX_DELAYED_SHOT_2, .arg = EX_ARG, .dx = HAND_DX, .dy = LOW_HAND_DY};
    row.objects[3] = {.step = 3, .kind = FAN_OBJ_EX_DELAYED_SHOT_3, .arg = EX_ARG, .dx = HAND_DX, .dy = HAND_DY};
    // The half power cancel opens on the throw step whatever the power-up.
    row.half_cancel = {3, 0, 1};
    return row;
}
constexpr FanSpecial SHOT_EX = ShotEx();

// 106..108: a hop back, the diving shot at step 2, and the fall or the landing.
constexpr int16_t AIR_SHOT_DY = -320;
// Shared by all three air shots; only the box and the step frames differ.
constexpr int16_t AIR_SHOT_SPRITES[6] = {233, 234, 235, 236, 237, 238};
constexpr FanSpecial AirShot(const StepTable& steps, int32_t kind, bool ex, bool cancel_always) {
    FanSpecial row = {.special = {.move = SpecialMove(steps)}};
    SpecialRow& s = row.special;
    // When the move runs out fan goes to the fall state, keeping the variant.
    s.move.end_windows = WINDOWS_AIR_PLAIN;
    s.move.next = STATE_FALL;
    s.move.next_keeps_variant = 1;
    s.move.effects[0] = {.kind = AIR_SHOT_EFFECT, .dx = HAND_DX, .dy = AIR_SHOT_DY, .step = 2};
    s.move.sounds[0] = {.sound = SHOT_SOUND, .step = 2};
    s.open.air_moves = AIR_MOVES_SPECIAL_ONLY;
    s.attacks[0] = {.step = 0, .frame = 0, .attack = MARKER_ATTACK};
    s.clear_step = 3;
    // The ex flag changes only the second motion value, -4 instead of -10.
    s.motions[0] = StartAt(0, (int16_t)(ex ? -4 : -10), -75, 0, 5, MOTION_GRAVITY);
    s.masks.airborne = EVERY_STEP;
    s.masks.ground_throw = EVERY_STEP;
    s.masks.counter = StepRange(0, 2);
    OpenFanSpecial(&s, ex, 0, 4);
    // The EX version uses a flash voice and adds strike and air-throw invulnerability on steps 0
    // to 2; the plain ones voice the shot on step 2 instead.
    if (ex) {
        s.flash_voice = EX_VOICE;
        s.masks.strike = StepRange(0, 2);
        s.masks.air_throw = StepRange(0, 2);
    } else {
        s.move.voice = SHOT_VOICE;
        s.move.voice.step = 2;
    }
    // The object argument is 4 for the EX shot, 3 otherwise.
    row.objects[0] = {.step = 2, .kind = kind, .arg = (uint8_t)(ex ? EX_ARG : 3), .dx = HAND_DX, .dy = AIR_SHOT_DY};
    // EX window and half power cancel both sit on step 2, the shot step.
    row.ex_window = {2, 0, 2, 255};
    row.half_cancel = {2, 0, (uint8_t)cancel_always};
    return row;
}
// The shot step 2 starts 18 frames in for 106 and 107, and 8 frames in for 108.
constexpr FanSpecial AIR_SHOT_WEAK = AirShot(StepsFromBox(FAN_LAYER_SPECIAL, NO_LOOP, {15, 3, 5, 20, 5, 5},
    AIR_SHOT_SPRITES, 281), FAN_OBJ_DIVING_SHOT_WEAK, false, false);    // 106
constexpr FanSpecial AIR_SHOT_STRONG = AirShot(StepsFromBox(FAN_LAYER_SPECIAL, NO_LOOP, {15, 3, 5, 25, 5, 5},
    AIR_SHOT_SPRITES, 295), FAN_OBJ_DIVING_SHOT_STRONG, false, true);   // 107: the half power cancel always
constexpr FanSpecial AIR_SHOT_EX = AirShot(StepsFromBox(FAN_LAYER_EX, NO_LOOP, {5, 3, 5, 45, 5, 5},
    AIR_SHOT_SPRITES, 319), FAN_OBJ_EX_DIVING_SHOT, true, false);       // 108
// clang-format on

constexpr Picture AIR_SHOT_LANDING = {31, 64};

// Checks for landing before running the row, so a landing ends the move on the same frame instead
// of playing one more step.
void RunAirShot(Fighter* f, StateRecord* s, const FanSpecial* row) {
    // The hop's motion has ended on the floor: fan lands at once, whatever the step.
    const bool entry = s->step == 0 && s->step_frame == 0;
    // The entry frame is excluded because RunSpecial has not yet started the row's own motion
    // then.
    if (!entry && f->motion.mode == MOTION_CLEARED) {
        SetAfterImage(f, 0, 255);
        DeclareLandingWithSound(f, AIR_SHOT_LANDING.sprite, LAYER_KEEP, AIR_SHOT_LANDING.box, 0, 4);
        return;
    }
    const MoveFrame k = fan_RunSpecial(f, s, row);
    // Reached only while still airborne, so the air-move flags are both cleared.
    if (k.last) fan_EndInTheAir(f, s, false);
}

}  // namespace

// Each entry point picks its row; the ground shots need no landing check.
void fan_RunShotWeak(Fighter* f, StateRecord* s) { fan_RunSpecial(f, s, &SHOT_WEAK); }
void fan_RunShotStrong(Fighter* f, StateRecord* s) { fan_RunSpecial(f, s, &SHOT_STRONG); }
void fan_RunShotEx(Fighter* f, StateRecord* s) { fan_RunSpecial(f, s, &SHOT_EX); }
void fan_RunAirShotWeak(Fighter* f, StateRecord* s) { RunAirShot(f, s, &AIR_SHOT_WEAK); }
void fan_RunAirShotStrong(Fighter* f, StateRecord* s) { RunAirShot(f, s, &AIR_SHOT_STRONG); }
void fan_RunAirShotEx(Fighter* f, StateRecord* s) { RunAirShot(f, s, &AIR_SHOT_EX); }
