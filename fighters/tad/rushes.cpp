// tad's aimed rushes (103..105 from the ground, 112..114 from the air): one
// step table for all six. A pass flies two hits in the aim held in
// `variant`; a re-aim queued by the checks in locals[0] is taken when the
// pass ends, after a short hover, else tad drifts, falls and lands.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/state_machine.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/tad/tad.h"
#include "fighters/tad/tad_states.h"

namespace {

// Steps of the rush.
constexpr int32_t WIND_UP_LAST = 2;
constexpr int32_t PAUSE = 3;  // 3 and 4: the hover before a re-aimed pass
constexpr int32_t PASS = 5;   // 5..10 the two hits, 11 the end of the pass
constexpr int32_t SECOND_HIT = 8;
constexpr int32_t PASS_END = 11;
constexpr int32_t DRIFT = 12;  // 12..14
constexpr int32_t FALL = 15;   // 15 and 16 loop until the landing
constexpr int32_t FALL_LOOP_END = 16;
constexpr int32_t LANDING = 17;
constexpr int32_t RUSH_STEPS = 18;

// clang-format off
// {frames, sprite, box frame}; OWN_PICTURE: the aim's picture.
constexpr StepRow RUSH_ROWS[RUSH_STEPS] = {
    {5, 16, 247}, {5, 17, 248}, {5, 156, 249}, {5, 189, 282}, {5, 190, 283},
    {3, OWN_PICTURE, 0}, {3, OWN_PICTURE, 1}, {3, OWN_PICTURE, 2},
    {3, OWN_PICTURE, 0}, {3, OWN_PICTURE, 1}, {3, OWN_PICTURE, 2}, {3, OWN_PICTURE, 3},
    {3, 156, 284}, {3, 17, 285}, {3, 16, 286}, {5, 29, 287}, {5, 30, 288}, {5, 22, 289},
};

struct AimRow {
    int16_t rush_vx;  // times facing
    int16_t rush_vy;
    int16_t drift_vx;
    int16_t drift_vy;
    int16_t sprite;  // the pass's first picture; three more follow
    int16_t box;
};
// The vertical speeds allow for the motion's gravity of 5, so the straight
// aims neither rise nor sink.
constexpr AimRow AIMS[8] = {
    {   0, -185,   0, -30, 165, 258},  // AIM_UP
    { 180, -185,  25, -30, 161, 254},  // AIM_UP_FORWARD
    { 180,   -5,  25,  -5, 157, 250},  // AIM_FORWARD
    { 180,  175,  25,  20, 185, 278},  // AIM_DOWN_FORWARD
    {   0,  175,   0,  20, 181, 274},  // AIM_DOWN
    {-180,  175, -25,  20, 177, 270},  // AIM_DOWN_BACK
    {-180,   -5, -25,  -5, 173, 266},  // AIM_BACK
    {-180, -185, -25, -30, 169, 262},  // AIM_UP_BACK
};
// clang-format on
constexpr int16_t RUSH_GRAVITY = 5;

struct RushRow {
    uint8_t air;
    uint8_t ex;
    int32_t start_aim;
    VoiceCue voice;
};
constexpr uint8_t REAIMS = 2;     // three passes
constexpr uint8_t EX_REAIMS = 9;  // ten
constexpr uint16_t RUSH_POWER = 64;
constexpr int32_t EX_AFTER_IMAGE = 5;
constexpr uint8_t LAYER = 6;
constexpr uint8_t EX_LAYER = 7;

constexpr VoiceCue WEAK_VOICE = {.voice = 43, .priority = 3};
constexpr VoiceCue STRONG_VOICE = {.voice = 44, .choices = 2, .priority = 3};
constexpr VoiceCue EX_VOICE = {.voice = 46, .choices = 2, .priority = 4};

constexpr RushRow RUSH_WEAK = {0, 0, AIM_FORWARD, WEAK_VOICE};
constexpr RushRow RUSH_STRONG = {0, 0, AIM_UP_FORWARD, STRONG_VOICE};
constexpr RushRow RUSH_EX = {0, 1, AIM_FORWARD, EX_VOICE};
constexpr RushRow AIR_RUSH_WEAK = {1, 0, AIM_FORWARD, WEAK_VOICE};
constexpr RushRow AIR_RUSH_STRONG = {1, 0, AIM_DOWN_FORWARD, STRONG_VOICE};
constexpr RushRow AIR_RUSH_EX = {1, 1, AIM_FORWARD, EX_VOICE};

AttackRow RushAttack(bool ex) {
    AttackRow a = {.flags = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH | ATTACK_GUARD_AIR,
                   .attack_class = ex ? ATTACK_CLASS_EX : ATTACK_CLASS_SPECIAL,
                   .damage = 400,
                   .strength = 4,
                   .spark = 17};
    a.cases[0] = {HIT_CASES_ALL_HEIGHTS, 11, 4, 4, 4, 2};
    a.on_hit = KindRange(ACTION_KIND_EX_SPECIAL, ACTION_KIND_POWER_CANCEL);
    return a;
}

bool In(int32_t step, int32_t first, int32_t last) { return step >= first && step <= last; }

void OpenRush(Fighter* f, StateRecord* s, const RushRow* row) {
    if (!row->ex) AddPower(f, RUSH_POWER);
    SetAirMoveFlags(f, 0, 0, 0, 1);
    if (!row->air) SetAirMoveCounts(f, 0, 0, 0, 1);
    if (row->ex) SetAfterImage(f, EX_AFTER_IMAGE, 255);
    PlayVoiceCue(f, &row->voice);
    AnnounceAbsorbReversal(f, row->ex != 0);
    AnnounceReversal(f);
    s->variant = row->start_aim;
    s->locals[RUSH_AIM_LOCAL] = row->start_aim;
    s->knockback_dir = row->ex ? EX_REAIMS : REAIMS;
}

void Events(Fighter* f, StateRecord* s, const RushRow* row) {
    if (s->step_frame != 0) return;
    const AttackRow attack = RushAttack(row->ex != 0);
    switch (s->step) {
    case 0:
        OpenRush(f, s, row);
        DefineAttack(f, &attack);
        break;
    case WIND_UP_LAST:
        if (row->ex) Flash(f, &TAD_EX_FLASH);
        break;
    case PASS:
        DefineAttack(f, &attack);
        PlayEffectSound(7);
        break;
    case SECOND_HIT: DefineAttack(f, &attack); break;
    case DRIFT: ClearAttack(f); break;
    default: break;
    }
}

void Hover(Fighter* f) { SetMotion(f, 0, -1, 0, 1, MOTION_GRAVITY); }

void Motion(Fighter* f, const StateRecord* s, const RushRow* row) {
    const AimRow* aim = &AIMS[s->variant & 7];
    const int32_t step = s->step;
    if (step <= WIND_UP_LAST) {
        if (row->air) Hover(f);
        else StopMotion(f);
    } else if (step < PASS) {
        Hover(f);
    } else if (step <= PASS_END) {
        SetMotion(f, (int16_t)(aim->rush_vx * f->facing), aim->rush_vy, 0, RUSH_GRAVITY, MOTION_GRAVITY);
    } else if (step < FALL) {
        SetMotion(f, (int16_t)(aim->drift_vx * f->facing), aim->drift_vy, 0, RUSH_GRAVITY, MOTION_GRAVITY);
    } else if (step == LANDING) {
        StopMotion(f);
    }  // falling: the drift carries on under gravity
}

void Defence(Fighter* f, const StateRecord* s, const RushRow* row) {
    const int32_t step = s->step;
    const uint8_t airborne = row->air ? In(step, 0, FALL_LOOP_END) : In(step, PAUSE, FALL_LOOP_END);
    SetPosture(f, airborne, 0, 1);
    const uint8_t strike = row->ex && step <= WIND_UP_LAST;
    const uint8_t ground_throw = (row->air || row->ex) ? In(step, 0, FALL_LOOP_END) : In(step, PAUSE, FALL_LOOP_END);
    const bool wind_up_air_throw = !row->air || row->ex;
    const uint8_t air_throw = step == LANDING || (wind_up_air_throw && step <= WIND_UP_LAST);
    const int32_t counter_last = (row->ex && !row->air) ? PASS_END : PASS_END - 1;
    SetDefenceState(f, strike, ground_throw, air_throw, step <= counter_last ? 1 : 0, 0);
}

void Advance(StateRecord* s) {
    s->step_frame += 1;
    if (s->step_frame < RUSH_ROWS[s->step].frames) return;
    s->step_frame = 0;
    s->step += 1;
    if (s->step == PAUSE) {
        s->step = PASS;  // the first pass goes without the pause
    } else if (s->step == DRIFT && s->locals[RUSH_AIM_LOCAL] != s->variant) {
        s->variant = s->locals[RUSH_AIM_LOCAL];
        s->step = PAUSE;
    } else if (s->step == LANDING) {
        s->step = FALL;  // falls on until the landing test ends it
    }
}

void RunRush(Fighter* f, StateRecord* s, const RushRow* row) {
    if ((s->step == FALL || s->step == FALL_LOOP_END) && f->motion.mode == MOTION_CLEARED) {
        s->step = LANDING;
        s->step_frame = 0;
    }
    if (s->step < 0 || s->step >= RUSH_STEPS) s->step = LANDING;  // a step carried in from elsewhere
    Events(f, s, row);
    Motion(f, s, row);
    Defence(f, s, row);
    const StepRow* step = &RUSH_ROWS[s->step];
    const uint8_t layer = row->ex ? EX_LAYER : LAYER;
    if (step->sprite == OWN_PICTURE) {
        const AimRow* aim = &AIMS[s->variant & 7];
        SetSprite(f, aim->sprite + step->box, layer, aim->box + step->box);
    } else {
        SetSprite(f, step->sprite, layer, step->box);
    }
    SetAttackActive(f, In(s->step, PASS, PASS_END - 1) ? 1 : 0);
    if (s->step == LANDING && s->step_frame == step->frames - 1) {
        SetAfterImage(f, 0, 255);
        DeclareWindows(f, WINDOWS_STANDARD);
        RequestStateA(STATE_STAND, f);
    } else if (In(s->step, PASS, PASS_END - 1)) {
        // The rush's own button, read by the checks, steers the next pass.
        DeclareWindows(f, KindBit(row->ex ? ACTION_KIND_EX_SPECIAL : ACTION_KIND_SPECIAL));
    } else {
        DeclareWindows(f, WINDOWS_NONE);
    }
    Advance(s);
}

}  // namespace

void tad_RunAimedRushWeak(Fighter* f, StateRecord* s) { RunRush(f, s, &RUSH_WEAK); }
void tad_RunAimedRushStrong(Fighter* f, StateRecord* s) { RunRush(f, s, &RUSH_STRONG); }
void tad_RunAimedRushEx(Fighter* f, StateRecord* s) { RunRush(f, s, &RUSH_EX); }
void tad_RunAirAimedRushWeak(Fighter* f, StateRecord* s) { RunRush(f, s, &AIR_RUSH_WEAK); }
void tad_RunAirAimedRushStrong(Fighter* f, StateRecord* s) { RunRush(f, s, &AIR_RUSH_STRONG); }
void tad_RunAirAimedRushEx(Fighter* f, StateRecord* s) { RunRush(f, s, &AIR_RUSH_EX); }
