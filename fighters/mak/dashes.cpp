// mak's special dashes (103-105 on the ground, 106-108 in the air) and
// leaping strikes (112-114).
//
// A dash carries mak forward out of reach of strikes, with no attack of its
// own; the ground dash can still be thrown from the ground, the air dash
// from the air. In the air the hover is declared anew every frame so the
// gravity never builds up, and the dash ends falling from rest.
//
// A leaping strike jumps high with an unguardable strike; landed clean on
// its way down it turns into a second, launching strike in the air.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/state_machine.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/mak/mak.h"
#include "fighters/mak/mak_techniques.h"
#include "fighters/mak/mak_states.h"

namespace {

// ---- special dashes ----

constexpr uint8_t DASH_LAST_STEP = 8;
constexpr uint8_t EX_DASH_FLASH_FRAME = 5;
constexpr uint8_t EX_DASH_EXEMPT = 8;    // mak runs on through the rest of its wind-up while all else stands
constexpr uint8_t EX_DASH_OFF_STEP = 4;  // its first frame is still the wind-up
constexpr int16_t AIR_DASH_DROP_GRAVITY = 6;

struct Dash {
    SpecialRow row;
    uint8_t air;
    uint8_t ex;
    int16_t speed;
};

constexpr uint16_t DASH_FRAMES[] = {8, 1, 1, 1, 5, 1, 1, 1, 5};
constexpr int16_t DASH_SPRITES[] = {196, 197, 198, 199, 200, 201, 202, 203, 196};
constexpr uint16_t EX_DASH_FRAMES[] = {10, 1, 1, 1, 6, 1, 1, 1, 5};
constexpr int16_t EX_DASH_SPRITES[] = {196, 203, 202, 201, 200, 201, 202, 203, 196};

constexpr Dash DashOf(const StepTable& steps, uint8_t air, uint8_t ex, int16_t speed) {
    Dash d = {.row = {.move = SpecialMove(steps)}, .air = air, .ex = ex, .speed = speed};
    SpecialRow& r = d.row;
    r.move.voice = {.voice = (int16_t)(ex ? 54 : 50), .choices = 2, .chance = 100, .priority = (uint8_t)(ex ? 4 : 3)};
    r.clear_step = 0;
    if (ex) {
        r.open.after_image = MAK_EX_AFTER_IMAGE;
        r.flash = MAK_EX_FLASH;
        r.flash_step = 0;
        r.flash_frame = EX_DASH_FLASH_FRAME;
        r.move.sounds[0] = {.sound = 1, .step = EX_DASH_OFF_STEP};
    } else {
        r.open.power = MAK_SPECIAL_POWER;
        r.move.effects[0] = {.kind = 1, .dx = -640, .step = 1};
        r.move.sounds[0] = {.sound = 1, .step = 1};
    }
    if (air) {
        r.move.end_windows = WINDOWS_AIR_PLAIN;
        r.move.next = STATE_FALL;
        r.move.next_keeps_variant = 1;
    }
    r.masks.airborne = air ? EVERY_STEP : 0;
    r.masks.unpushable = StepRange(1, 7);
    // The EX dash is out of reach of strikes throughout, and of throws from
    // its side through the wind-up (the first frame of step 4 is added by the state).
    r.masks.strike = ex ? EVERY_STEP : StepRange(1, 7);
    const StepMask wind_up = ex ? StepRange(0, 3) : 0;
    r.masks.ground_throw = air ? EVERY_STEP : wind_up;
    r.masks.air_throw = air ? wind_up : EVERY_STEP;
    return d;
}

// clang-format off
// {steps, air, EX, speed}
constexpr Dash DASH_WEAK       = DashOf(StepsFromBox(MAK_LAYER_SPECIAL, NO_LOOP, DASH_FRAMES, DASH_SPRITES, 241), 0, 0, 200);     // 103
constexpr Dash DASH_STRONG_ROW = DashOf(StepsFromBox(MAK_LAYER_SPECIAL, NO_LOOP, DASH_FRAMES, DASH_SPRITES, 250), 0, 0, 300);     // 104
constexpr Dash DASH_EX         = DashOf(StepsFromBox(MAK_LAYER_EX, NO_LOOP, EX_DASH_FRAMES, EX_DASH_SPRITES, 259), 0, 1, 400);  // 105
constexpr Dash AIR_DASH_WEAK   = DashOf(StepsFromBox(MAK_LAYER_SPECIAL, NO_LOOP, DASH_FRAMES, DASH_SPRITES, 268), 1, 0, 200);     // 106
constexpr Dash AIR_DASH_STRONG = DashOf(StepsFromBox(MAK_LAYER_SPECIAL, NO_LOOP, DASH_FRAMES, DASH_SPRITES, 277), 1, 0, 300);     // 107
constexpr Dash AIR_DASH_EX     = DashOf(StepsFromBox(MAK_LAYER_EX, NO_LOOP, EX_DASH_FRAMES, EX_DASH_SPRITES, 286), 1, 1, 400);  // 108
// clang-format on
// Only the strong ground dash may be cut short, by the half power cancel.
constexpr Dash WithHalfPowerCancel(Dash d) {
    d.row.cancel = {.step = DASH_LAST_STEP, .frame = 0, .power_cancel = 0, .half_power_cancel = 3};
    return d;
}
constexpr Dash DASH_STRONG = WithHalfPowerCancel(DASH_STRONG_ROW);

bool DashMoving(const Dash* d, int32_t step, int32_t frame) {
    if (d->ex) return (step == EX_DASH_OFF_STEP && frame >= 1) || (step > EX_DASH_OFF_STEP && step <= 7);
    return step >= 1 && step <= 7;
}

void RunDash(Fighter* f, StateRecord* s, const Dash* d) {
    if (s->step == 0 && s->step_frame == 0 && d->air) SetAirMoveFlags(f, 0, 0, 0, 0);
    const bool flash_now = d->ex && s->step == 0 && s->step_frame == EX_DASH_FLASH_FRAME;
    const MoveFrame k = mak_RunSpecial(f, s, &d->row, true);
    if (flash_now) RequestFreezeExempt(f, EX_DASH_EXEMPT);
    const bool moving = DashMoving(d, k.step, k.frame);
    const int16_t vx = moving ? (int16_t)(f->facing * d->speed) : 0;
    if (!d->air) {
        if (moving) SetMotion(f, vx, 0, 1, 0, MOTION_STEP);
        else StopMotion(f);
    } else if (k.last) {
        SetMotion(f, 0, -AIR_DASH_DROP_GRAVITY, 0, AIR_DASH_DROP_GRAVITY, MOTION_GRAVITY);
    } else {
        SetMotion(f, vx, -1, 0, 1, MOTION_GRAVITY);
    }
    if (d->ex && At(k, EX_DASH_OFF_STEP, 0)) {
        SetDefenceState(f, 0, d->air ? 0 : 1, d->air ? 1 : 0, 0, 0);
    }
    if (d->air && k.last) {
        // Falling from here with the air normals and specials back.
        SetAirMoveFlags(f, 0, 0, 1, 1);
        s->variant = 0;
    }
}

// ---- leaping strikes ----

constexpr uint8_t LEAP_JUMP_STEP = 1;
constexpr uint8_t LEAP_SWING_STEP = 3;
constexpr uint8_t LEAP_STRIKE_FIRST = 4;
constexpr uint8_t LEAP_STRIKE_LAST = 5;
constexpr uint8_t LEAP_CLEAR_STEP = 6;
constexpr uint8_t LEAP_WHIFF_LANDING = 8;
constexpr uint8_t FOLLOW_UP_STEP = 9;
constexpr int32_t LEAP_END_FRAMES = 15;  // both landings

constexpr uint32_t UNGUARDABLE_MID = ATTACK_UNGUARDABLE | ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;  // 0x203
constexpr uint32_t LEAP_CANCELS = KindBit(ACTION_KIND_SUPER) | KindBit(ACTION_KIND_POWER_CANCEL);

struct LeapStrike {
    SpecialRow row;
    uint8_t strike_step;  // the follow-up's strike; the swing sound on the step before
    uint8_t wait_step;    // touching down moves on to the landing after it
};

constexpr AttackRow LeapHit(int32_t attack_class) {
    return {.flags = UNGUARDABLE_MID,
            .attack_class = attack_class,
            .damage = 200,
            .strength = 6,
            .spark = 18,
            .cases = {{HIT_CASE_STAND, 8, 6, -6, 0, 1},
                      {HIT_CASE_CROUCH, 10, 6, -6, 0, 1},
                      {HIT_CASE_AIR, 11, 6, -4, 4, 2}},
            .on_hit = LEAP_CANCELS};
}
constexpr AttackRow FollowUpHit(int32_t attack_class, int8_t knockback) {
    return {.flags = UNGUARDABLE_MID,
            .attack_class = attack_class,
            .damage = 1200,
            .strength = 6,
            .spark = 18,
            .cases = {{HIT_CASES_ALL_HEIGHTS, 22, 6, knockback, -8, 3}},
            .on_hit = LEAP_CANCELS};
}

// The follow-up's strike, its wait for the landing and the landing are the last steps but for one, three and four.
constexpr LeapStrike LeapOf(const StepTable& steps, int32_t attack_class, int16_t vx, int8_t knockback) {
    const uint8_t N = steps.count;
    const uint8_t strike = (uint8_t)(N - 4);
    const uint8_t wait = (uint8_t)(N - 2);
    LeapStrike l = {.row = {.move = SpecialMove(steps)}, .strike_step = strike, .wait_step = wait};
    SpecialRow& r = l.row;
    r.move.next = STATE_NONE;  // the state ends it on either landing
    r.attacks[0] = {.step = 0, .attack = LeapHit(attack_class)};
    r.attacks[1] = {.step = strike, .attack = FollowUpHit(attack_class, knockback)};
    r.clear_step = LEAP_CLEAR_STEP;
    r.move.sounds[0] = {.sound = 18, .step = LEAP_SWING_STEP};
    r.move.sounds[1] = {.sound = 4, .step = FOLLOW_UP_STEP};
    r.move.sounds[2] = {.sound = 18, .step = (uint8_t)(strike - 1)};
    r.move.sounds[3] = {.sound = 4, .step = (uint8_t)(N - 1)};
    r.move.effects[0] = {.kind = 3, .step = FOLLOW_UP_STEP};
    r.move.effects[1] = {.kind = 3, .step = (uint8_t)(N - 1)};
    r.active = StepRange(LEAP_STRIKE_FIRST, LEAP_STRIKE_LAST) | StepBit(strike);
    r.motions[0] = StopOn(0, 0);
    r.motions[1] = StartAt(LEAP_JUMP_STEP, vx, -66, 0, 2, MOTION_GRAVITY);
    r.motions[2] = StopOn(LEAP_WHIFF_LANDING, LEAP_WHIFF_LANDING);
    r.motions[3] = StopOn((uint8_t)(N - 1), (uint8_t)(N - 1));
    const StepMask airborne = StepRange(LEAP_JUMP_STEP, 7) | StepRange(FOLLOW_UP_STEP, wait);
    r.masks.airborne = airborne;
    r.masks.ground_throw = airborne;
    r.masks.air_throw = StepBit(0) | StepBit(LEAP_WHIFF_LANDING) | StepBit(N - 1);
    r.masks.counter = StepRange(0, LEAP_STRIKE_LAST) | StepRange(FOLLOW_UP_STEP + 1, wait - 1);
    return l;
}

// clang-format off
constexpr uint16_t LEAP_FRAMES[] = {10, 5, 10, 15, 15, 5, 5, 11, 15, 3, 3, 3, 3, 2, 255, 15};
constexpr int16_t LEAP_SPRITES[] = {36, 41, 227, 228, 229, 230, 227, 41, 36, 231, 232, 233, 234, 235, 236, 36};
constexpr uint16_t EX_LEAP_FRAMES[] = {10, 5, 10, 15, 15, 5, 5, 11, 15, 3, 3, 3, 8, 3, 3, 2, 255, 15};
constexpr int16_t EX_LEAP_SPRITES[] = {36, 41, 227, 228, 229, 230, 227, 41, 36, 231, 232, 237, 238, 239, 240, 235,
                                       236, 36};
// clang-format on

constexpr LeapStrike LeapWeak() {
    LeapStrike l =
        LeapOf(StepsFromBox(MAK_LAYER_SPECIAL, NO_LOOP, LEAP_FRAMES, LEAP_SPRITES, 309), ATTACK_CLASS_SPECIAL, 40, 4);
    l.row.open.power = MAK_SPECIAL_POWER;
    return l;
}
constexpr LeapStrike LeapStrong() {
    LeapStrike l =
        LeapOf(StepsFromBox(MAK_LAYER_SPECIAL, NO_LOOP, LEAP_FRAMES, LEAP_SPRITES, 325), ATTACK_CLASS_SPECIAL, 60, 4);
    l.row.open.power = MAK_SPECIAL_POWER;
    l.row.cancel = {.step = LEAP_SWING_STEP, .frame = 10, .power_cancel = 0, .half_power_cancel = 3};
    return l;
}
// The EX pays four frames in, with no freeze: a glow.
constexpr FlashCue EX_LEAP_GLOW = {
    .cost = 1000, .screen_effect = 0, .freeze = 0, .effect = 219, .dx = 0, .dy = -960, .sound = 61, .popup = 6};
constexpr uint8_t EX_LEAP_SECOND_JUMP = 10;
constexpr LeapStrike LeapEx() {
    LeapStrike l =
        LeapOf(StepsFromBox(MAK_LAYER_EX, NO_LOOP, EX_LEAP_FRAMES, EX_LEAP_SPRITES, 341), ATTACK_CLASS_EX, 80, 2);
    l.row.open.after_image = MAK_EX_AFTER_IMAGE;
    l.row.flash = EX_LEAP_GLOW;
    l.row.flash_step = 0;
    l.row.flash_frame = 4;
    // The follow-up jumps again.
    l.row.motions[4] = StartAt(EX_LEAP_SECOND_JUMP, 55, -66, 0, 6, MOTION_GRAVITY);
    return l;
}
constexpr LeapStrike LEAP_WEAK = LeapWeak();      // 112
constexpr LeapStrike LEAP_STRONG = LeapStrong();  // 113
constexpr LeapStrike LEAP_EX = LeapEx();          // 114

void RunLeapStrike(Fighter* f, StateRecord* s, const LeapStrike* l) {
    if (s->step >= LEAP_STRIKE_FIRST && s->step <= LEAP_CLEAR_STEP && f->attack.result == HIT_RESULT_HIT) {
        mak_GoToStep(s, FOLLOW_UP_STEP);
    }
    if (s->step == l->wait_step && mak_Landed(f)) mak_GoToStep(s, l->wait_step + 1);
    if (s->step == l->strike_step + 1 && s->step_frame == 0) ClearAttack(f);
    const MoveFrame k = mak_RunSpecial(f, s, &l->row, true);
    const bool landing = k.step == LEAP_WHIFF_LANDING || k.step == l->wait_step + 1;
    if (landing && k.frame + 1 == LEAP_END_FRAMES) {
        SetAfterImage(f, 0, 255);
        mak_EndSpecialHere(f);
    }
}

}  // namespace

void mak_RunSpecialDashWeak(Fighter* f, StateRecord* s) { RunDash(f, s, &DASH_WEAK); }
void mak_RunSpecialDashStrong(Fighter* f, StateRecord* s) { RunDash(f, s, &DASH_STRONG); }
void mak_RunSpecialDashEx(Fighter* f, StateRecord* s) { RunDash(f, s, &DASH_EX); }
void mak_RunAirSpecialDashWeak(Fighter* f, StateRecord* s) { RunDash(f, s, &AIR_DASH_WEAK); }
void mak_RunAirSpecialDashStrong(Fighter* f, StateRecord* s) { RunDash(f, s, &AIR_DASH_STRONG); }
void mak_RunAirSpecialDashEx(Fighter* f, StateRecord* s) { RunDash(f, s, &AIR_DASH_EX); }
void mak_RunLeapStrikeWeak(Fighter* f, StateRecord* s) { RunLeapStrike(f, s, &LEAP_WEAK); }
void mak_RunLeapStrikeStrong(Fighter* f, StateRecord* s) { RunLeapStrike(f, s, &LEAP_STRONG); }
void mak_RunLeapStrikeEx(Fighter* f, StateRecord* s) { RunLeapStrike(f, s, &LEAP_EX); }
