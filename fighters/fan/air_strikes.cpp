// fan's air strikes, rising strikes started in the air that end by falling
// (118, 119, EX 120; the strong and EX ones strike once more after their
// first contact), and its flash dashes, which pass through the opponent
// trailing sparkles and stop early once past it (121, 122, EX 123).

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/motion.h"
#include "engine/objects.h"
#include "engine/state_machine.h"
#include "fighters/fan/fan.h"
#include "fighters/fan/fan_states.h"
#include "fighters/fan/fan_techniques.h"
#include "states/common.h"

namespace {

constexpr uint32_t ANY_GUARD = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH | ATTACK_GUARD_AIR;  // 7
constexpr uint32_t CANCELS = KindRange(ACTION_KIND_EX_SPECIAL, ACTION_KIND_POWER_CANCEL);
constexpr int32_t REARMS = 0;  // frame_locals[0]: re-arms done, at most one
constexpr int32_t REARM_AFTER_STEP = 4;

struct AirStrike {
    FanSpecial row;
    uint8_t rearms;  // 1: struck again once after the first contact
    int16_t rearm_sound;
};

// clang-format off
constexpr AirStrike AirStrikeAt(const StepTable& steps, bool ex, int16_t vx, int16_t vy, VoiceCue voice, int16_t sound,
                                uint8_t rearms) {
    const uint8_t end = (uint8_t)(steps.count - 1);
    AirStrike a = {.row = {.special = {.move = SpecialMove(steps)}}, .rearms = rearms, .rearm_sound = sound};
    SpecialRow& s = a.row.special;
    s.move.end_windows = WINDOWS_AIR_PLAIN;
    s.move.next = STATE_FALL;
    s.move.next_keeps_variant = 1;
    s.move.voice = voice;
    s.move.voice.step = 1;
    s.move.sounds[0] = {.sound = sound, .step = 1};
    s.open.air_moves = AIR_MOVES_SPECIAL_ONLY;
    s.attacks[0] = {.step = 0, .frame = 0, .attack = {.flags = ANY_GUARD,
                    .attack_class = ex ? ATTACK_CLASS_EX : ATTACK_CLASS_SPECIAL, .damage = 727,
                    .strength = (uint8_t)(ex ? 6 : 4), .spark = 12, .spark_variant = ex ? 8 : 0, .on_hit = CANCELS}};
    s.clear_step = end;
    s.active = StepRange(1, end - 1);
    s.motions[0] = StartAt(0, vx, vy, 0, 5, MOTION_GRAVITY);
    s.masks.airborne = EVERY_STEP;
    s.masks.ground_throw = EVERY_STEP;
    s.masks.counter = StepRange(0, end - 1);
    if (ex) {
        s.open.after_image = FAN_EX_AFTER_IMAGE;
        s.flash = FAN_EX_FLASH;
        s.flash_step = 0;
        s.flash_frame = 4;
        s.masks.strike = StepBit(0);
        s.masks.air_throw = StepBit(0);
    } else {
        s.open.power = FAN_SPECIAL_POWER;
    }
    a.row.half_cancel = {end, 0, 0};
    return a;
}
// 118 weak: one strike.
constexpr AirStrike AIR_STRIKE_WEAK = AirStrikeAt(StepsFromBox(FAN_LAYER_SPECIAL, NO_LOOP,
    {10, 3, 3, 3, 5}, {254, 255, 256, 257, 254}, 404), false, 30, -54, FanVoiceA(1), 14, 0);
// 119 strong
constexpr AirStrike AIR_STRIKE_STRONG = AirStrikeAt(StepsFromBox(FAN_LAYER_SPECIAL, NO_LOOP,
    {10, 3, 3, 3, 3, 3, 3, 3, 5}, {254, 255, 256, 257, 258, 255, 256, 257, 254}, 432), false, 40, -81,
    {.voice = 44, .chance = 100, .priority = 3}, 14, 1);
// 120 EX
constexpr AirStrike AIR_STRIKE_EX = AirStrikeAt(StepsFromBox(FAN_LAYER_EX, NO_LOOP,
    {10, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 5}, {254, 259, 260, 261, 262, 259, 260, 261, 262, 259, 260, 261, 254}, 456),
    true, 50, -124, {.voice = 45, .chance = 100, .priority = 4}, 15, 1);
// clang-format on

void RunAirStrike(Fighter* f, StateRecord* s, const AirStrike* a) {
    // Any contact, guarded or not, arms the strike once more from step 5 on.
    if (a->rearms != 0 && s->step > REARM_AFTER_STEP && s->frame_locals[REARMS] == 0 &&
        f->attack.result != HIT_RESULT_NONE) {
        DefineAttack(f, &a->row.special.attacks[0].attack);
        PlayEffectSound(a->rearm_sound);
        s->frame_locals[REARMS] = 1;
    }
    const bool entry = s->step == 0 && s->step_frame == 0;
    // The rise ended on the floor: fan stays put, still airborne, until the
    // strike has run out.
    const bool grounded = !entry && f->motion.mode == MOTION_CLEARED;
    const MoveFrame k = fan_RunSpecial(f, s, &a->row);
    if (grounded) StopMotion(f);
    if (k.last) fan_EndInTheAir(f, s, true);
}

// ---- flash dashes ----

constexpr int16_t SPARKLE_DY = -640;
constexpr uint8_t SPARKLE_ARG = 3;
constexpr int32_t SPARKLE_PARAM = 7;  // no fighter hits it, no clash, never reflected
constexpr int32_t DASH_STEP = 1;
constexpr int32_t PASS_CHECK_AFTER = 4;  // the dash's first five frames run whatever happens

// clang-format off
constexpr int16_t DASH_SPRITES[3] = {215, 274, 59};
constexpr FanSpecial FlashDashAt(const StepTable& steps, bool ex, int16_t end_friction) {
    FanSpecial row = {.special = {.move = SpecialMove(steps)}};
    SpecialRow& s = row.special;
    s.move.effects[0] = {.kind = 5, .dx = -640, .step = 1};
    s.move.sounds[0] = {.sound = 8, .step = 1};
    s.clear_step = 0;
    s.motions[0] = StopOn(0, 0);
    s.motions[1] = StartAt(1, 800, 0, 90, 0, MOTION_SLIDE);
    s.motions[2] = StartAt(2, 100, 0, end_friction, 0, MOTION_SLIDE);
    s.masks.unpushable = StepBit(DASH_STEP);  // fan passes through the opponent
    s.masks.air_throw = EVERY_STEP;
    if (ex) {
        s.open.after_image = FAN_EX_AFTER_IMAGE;
        // Paid without a screen effect or a freeze.
        s.flash = {.cost = 1000, .screen_effect = 0, .freeze = 0, .effect = 219, .dx = 0, .dy = -960, .sound = 61,
                   .popup = 6};
        s.flash_step = 0;
        s.flash_frame = 4;
        s.masks.strike = StepBit(0);
        s.masks.ground_throw = StepBit(0);
    } else {
        s.open.power = FAN_SPECIAL_POWER;
    }
    row.half_cancel = {2, 0, 0};
    return row;
}
constexpr FanSpecial FLASH_DASH_WEAK = FlashDashAt(StepsFromBox(FAN_LAYER_SPECIAL, NO_LOOP, {20, 10, 12}, DASH_SPRITES, 510), false, 90);  // 121
constexpr FanSpecial FLASH_DASH_STRONG = FlashDashAt(StepsFromBox(FAN_LAYER_SPECIAL, NO_LOOP, {12, 10, 22}, DASH_SPRITES, 513), false, 95); // 122
constexpr FanSpecial FLASH_DASH_EX = FlashDashAt(StepsFromBox(FAN_LAYER_EX, NO_LOOP, {5, 10, 12}, DASH_SPRITES, 516), true, 95);             // 123
// clang-format on

void RunFlashDash(Fighter* f, StateRecord* s, const FanSpecial* row, bool ex) {
    const MoveFrame k = fan_RunSpecial(f, s, row);
    if (k.step == DASH_STEP) {
        // One sparkle a frame along the dash; a full table leaves none.
        SpawnObject(f, FAN_OBJ_SPARKLE, SPARKLE_ARG, SPARKLE_PARAM, f->pos_x, (int16_t)(f->pos_y + SPARKLE_DY),
                    f->facing);
    }
    if (ex && At(k, DASH_STEP + 1, 0)) ClearAttack(f);
    // Past the opponent after the dash's first five frames: the dash ends now.
    if (s->step == DASH_STEP && s->step_frame > PASS_CHECK_AFTER && f->facing != f->opponent_side) {
        s->step = DASH_STEP + 1;
        s->step_frame = 0;
    }
}

}  // namespace

void fan_RunAirStrikeWeak(Fighter* f, StateRecord* s) { RunAirStrike(f, s, &AIR_STRIKE_WEAK); }
void fan_RunAirStrikeStrong(Fighter* f, StateRecord* s) { RunAirStrike(f, s, &AIR_STRIKE_STRONG); }
void fan_RunAirStrikeEx(Fighter* f, StateRecord* s) { RunAirStrike(f, s, &AIR_STRIKE_EX); }
void fan_RunFlashDashWeak(Fighter* f, StateRecord* s) { RunFlashDash(f, s, &FLASH_DASH_WEAK, false); }
void fan_RunFlashDashStrong(Fighter* f, StateRecord* s) { RunFlashDash(f, s, &FLASH_DASH_STRONG, false); }
void fan_RunFlashDashEx(Fighter* f, StateRecord* s) { RunFlashDash(f, s, &FLASH_DASH_EX, true); }
