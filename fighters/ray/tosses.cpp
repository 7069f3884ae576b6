// ray's tosses: each releases one of ray's objects and, as it lets go, takes
// the second form. The jump tosses hop (109 back, 110 forward) or leap high
// (111, EX) before the release, the air tosses (118, 119, 120) release from a
// jump, and the ground tosses (112, 113, 114) lob the object from standing.
// None strikes: each declares the attack marker and the object does the rest.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/objects.h"
#include "engine/state_machine.h"
#include "engine/transitions.h"
#include "fighters/kit/basic.h"
#include "fighters/ray/ray.h"
#include "fighters/ray/ray_techniques.h"
#include "shell/random.h"

namespace {

constexpr uint8_t LAYER_SPECIAL = 6;
constexpr uint8_t LAYER_EX = 7;
constexpr int32_t RELEASED_PARAM = 5;  // fighters' attacks pass through it; no clash takeover
constexpr uint32_t WINDOWS_EX_SUPER = KindBit(ACTION_KIND_EX_SPECIAL) | KindBit(ACTION_KIND_SUPER);

// What a toss lets go: the kind (the next kind under ray's power-up) and its
// strength, at (pos_x + facing * dx, pos_y + dy).
struct Release {
    int32_t kind;
    uint8_t arg;
    uint8_t powered_arg;
    int16_t dx;
    int16_t dy;
};
constexpr Release AHEAD(int32_t kind, uint8_t arg, uint8_t powered_arg) { return {kind, arg, powered_arg, 500, -1000}; }
constexpr Release BELOW(int32_t kind, uint8_t arg, uint8_t powered_arg) { return {kind, arg, powered_arg, 0, 600}; }

void Let(Fighter* f, const StateRecord* s, const Release* r) {
    const bool powered = s->entry_power_up == POWER_UP_COST_1000;
    ReleaseObject(f, r->kind + (powered ? 1 : 0), powered ? r->powered_arg : r->arg, r->dx, r->dy);
}

// ---- hop tosses (109, 110) and air tosses (118, 119) ----

enum TossPhase : int32_t {
    TOSS_START = 0,
    TOSS_RISE = 1,  // the hop tosses only
    TOSS_THROW = 2,
};
constexpr int32_t SUB_STEP_LOCAL = 0;  // frame_locals[0]: the sub-step of the throw
constexpr int MAX_SUB_STEPS = 5;
constexpr int32_t RELEASE_SUB_STEP = 3;

enum RiseRule : uint8_t {
    RISE_NONE = 0,      // an air toss: no rise
    RISE_PAST_TOP = 1,  // 109: throws once past the top of the hop
    RISE_EASING = 2,    // 110: throws once the rise slows to -59
};

struct TossRow {
    bool air;
    JumpArc start;  // the hop or the air toss's lift
    Picture start_picture;
    RiseRule rise;
    Release release;
    int16_t voice;
    int16_t first_sprite;  // of the throw's sub-steps, one per sub-step
    int16_t first_box;
    uint8_t sub_steps;
    uint8_t durations[MAX_SUB_STEPS];
    uint8_t counter_sub_steps;  // the counter window lasts these sub-steps
    uint8_t ex_windows_long;    // EX/super on sub-step 3 and frames 0-1 of 4; else frames 0-4 of 3
    uint8_t half_cancel;        // the half power cancel on the release
    uint8_t air_normal_after;   // the air normal and air special on again at the end
    int32_t fall_variant;
};

// clang-format off
constexpr TossRow TOSSES[4] = {
    // 109 jump toss weak: a hop back
    {false, {-41, -158, 8}, {34, 222}, RISE_PAST_TOP, AHEAD(RAY_OBJ_JUMP_TOSS_WEAK, 3, 4), 51, 280, 499, 4,
     {3, 3, 3, 9}, 4, 0, 0, 0, 2},
    // 110 jump toss strong: a hop forward
    {false, {120, -198, 8}, {34, 222}, RISE_EASING, BELOW(RAY_OBJ_JUMP_TOSS_STRONG, 3, 4), 53, 284, 513, 5,
     {3, 3, 3, 3, 9}, 3, 1, 1, 0, 1},
    // 118 air toss weak
    {true, {-41, -68, 6}, {280, 499}, RISE_NONE, AHEAD(RAY_OBJ_JUMP_TOSS_WEAK, 3, 3), 51, 280, 499, 4,
     {3, 3, 3, 9}, 4, 0, 1, 1, 2},
    // 119 air toss strong
    {true, {41, -68, 6}, {284, 513}, RISE_NONE, BELOW(RAY_OBJ_JUMP_TOSS_STRONG, 3, 3), 53, 284, 513, 5,
     {3, 3, 3, 3, 9}, 3, 1, 0, 1, 1},
};
// clang-format on

void DeclareTossFrame(Fighter* f, Picture picture, uint8_t ground_throw, uint8_t air_throw, uint8_t counter) {
    SetPosture(f, 1, 0, 1);
    SetSprite(f, picture.sprite, LAYER_SPECIAL, picture.box);
    SetAttackActive(f, 0);
    SetDefenceState(f, 0, ground_throw, air_throw, counter, 0);
}

void StartToss(Fighter* f, StateRecord* s, const TossRow* row) {
    AddPower(f, 64);
    AnnounceReversal(f);
    SetAttackMarker(f);
    SetAirMoveFlags(f, 0, 0, 0, 1);
    if (!row->air) SetAirMoveCounts(f, 0, 0, 1, 1);
    StartJumpArc(f, &row->start);
    DeclareWindows(f, WINDOWS_NONE);
    if (row->air) DeclareTossFrame(f, row->start_picture, 1, 0, 1);
    else DeclareTossFrame(f, row->start_picture, 0, 1, 1);
    s->step = row->air ? TOSS_THROW : TOSS_RISE;
    s->step_frame = 0;
}

void RunRise(Fighter* f, StateRecord* s, const TossRow* row) {
    const int16_t vy = f->motion.vy;
    Picture picture = {53, 495};
    if (row->rise == RISE_EASING) {
        if (vy < -119) picture = {42, 510};
        else if (vy < -89) picture = {50, 511};
        else picture = {51, 512};
    }
    DeclareWindows(f, WINDOWS_NONE);
    DeclareTossFrame(f, picture, 1, 0, 1);
    const bool throws = row->rise == RISE_PAST_TOP ? vy > 0 : vy >= -59;
    if (throws) {
        s->step = TOSS_THROW;
        s->step_frame = 0;
    }
}

void RunThrowPhase(Fighter* f, StateRecord* s, const TossRow* row) {
    int32_t* sub = &s->frame_locals[SUB_STEP_LOCAL];
    const int32_t frame = s->step_frame;
    if (f->motion.mode == MOTION_CLEARED) StopMotion(f);
    if (*sub == 0 && frame == 0) {
        RequestVoice(f, 3, row->voice + GameRandom() % 2, 100);
        PlayEffectSound(15);
    }
    if (*sub == RELEASE_SUB_STEP && frame == 0) Let(f, s, &row->release);
    const Picture picture = {row->first_sprite + *sub, (int16_t)(row->first_box + *sub)};
    DeclareTossFrame(f, picture, 1, 0, *sub < row->counter_sub_steps ? 1 : 0);

    const bool last = *sub == row->sub_steps - 1 && frame == row->durations[*sub] - 1;
    if (last) {
        if (row->air_normal_after) SetAirMoveFlags(f, 0, 0, 1, 1);
        else SetAirMoveFlags(f, 0, 0, 0, 0);
        DeclareWindows(f, WINDOWS_AIR);
        s->variant = row->fall_variant;
        RequestStateB(STATE_FALL, f);
    } else {
        const bool ex_window =
            row->ex_windows_long ? (*sub == 3 || (*sub == 4 && frame <= 1)) : (*sub == 3 && frame <= 4);
        DeclareWindows(f, ex_window ? WINDOWS_EX_SUPER : WINDOWS_NONE);
        if (row->half_cancel && *sub == RELEASE_SUB_STEP && frame == 0) OpenPowerCancelWindows(f, 0, 3);
    }
    s->step_frame = frame + 1;
    if (s->step_frame == row->durations[*sub]) {
        s->step_frame = 0;
        *sub += 1;
    }
}

void RunToss(Fighter* f, StateRecord* s, const TossRow* row) {
    switch (s->step) {
    case TOSS_START: StartToss(f, s, row); break;
    case TOSS_RISE: RunRise(f, s, row); break;
    default: RunThrowPhase(f, s, row); break;
    }
}

// ---- high tosses (111, 120) ----

constexpr Release HIGH_RELEASE = AHEAD(RAY_OBJ_JUMP_TOSS_EX, 4, 4);
constexpr FlashCue TOSS_FLASH = {1000, 3, 60, 218, 640, -960, 61, 6};
constexpr int32_t HIGH_RELEASE_STEP = 8;
constexpr uint8_t UNTIL_LANDING = 255;

// clang-format off
constexpr MoveRow HighToss(const StepTable& steps) {
    MoveRow row = {.steps = steps};
    row.clear_attack = CLEAR_ATTACK_NEVER;  // the marker stays until the release
    row.motion[0] = StartAt(2, -41, -650, 0, 20, MOTION_GRAVITY);  // a high jump, drifting back
    row.motion[1] = StopOn(9, 11);
    row.voice = {.voice = 43, .chance = 100, .priority = 4};
    row.sounds[0] = {.sound = 3, .step = 2};
    row.sounds[1] = {.sound = 15, .step = 6};
    row.effects[0] = {.kind = 2, .dx = -140, .step = 2};
    row.windows = WINDOWS_NONE;
    row.next = STATE_STAND;
    return row;
}
constexpr MoveRow HIGH_TOSS[2] = {
    // 111, from the ground
    HighToss(Steps(LAYER_EX, NO_LOOP, {
        {5, 289, 528}, {1, 290, 529}, {1, 291, 530}, {1, 292, 531}, {24, 293, 532}, {3, 280, 532}, {3, 281, 532},
        {3, 282, 532}, {30, 283, 532}, {5, 37, 532}, {10, 39, 532}, {5, 37, 532},
    })),
    // 120, from the air: step 8 lasts until ray lands
    HighToss(Steps(LAYER_EX, NO_LOOP, {
        {5, 42, 223}, {1, 42, 223}, {1, 291, 530}, {1, 292, 531}, {24, 293, 532}, {3, 280, 532}, {3, 281, 532},
        {3, 282, 532}, {UNTIL_LANDING, 283, 532}, {5, 37, 532}, {10, 39, 532}, {5, 37, 532},
    })),
};
constexpr StepMasks HIGH_TOSS_MASKS[2] = {
    {.airborne = StepRange(2, 8), .crouching = StepRange(9, 11), .strike = StepRange(0, 4),
     .ground_throw = StepRange(0, 8), .air_throw = StepRange(0, 4) | StepRange(9, 11), .counter = StepRange(0, 8)},
    {.airborne = StepRange(0, 8), .crouching = StepRange(9, 11), .strike = StepRange(0, 3),
     .ground_throw = StepRange(0, 8), .air_throw = StepRange(9, 11), .counter = StepRange(0, 8)},
};
// clang-format on
constexpr int32_t HIGH_CLEAR_FRAME[2] = {3, 1};  // of step 8

void RunHighToss(Fighter* f, StateRecord* s, int which) {
    const bool air = which == 1;
    // From the air the release step lasts until ray touches down.
    if (air && s->step == HIGH_RELEASE_STEP && f->motion.mode == MOTION_CLEARED) {
        s->step = HIGH_RELEASE_STEP + 1;
        s->step_frame = 0;
    }
    SetCameraMode(f, 2);
    if (IsFirstFrame(s)) {
        SetAirMoveFlags(f, 0, 0, 0, 1);
        if (!air) SetAirMoveCounts(f, 0, 0, 0, 1);
        SetAfterImage(f, 5, 255);
        AnnounceReversal(f);
        SetAttackMarker(f);
    }
    const MoveFrame k = RunMove(f, s, &HIGH_TOSS[which]);
    if (k.step <= 1) {
        if (air) HoldInPlace(f);
        else StopMotion(f);
    }
    if (At(k, 1, 0)) Flash(f, &TOSS_FLASH);
    if (At(k, HIGH_RELEASE_STEP, 0)) Let(f, s, &HIGH_RELEASE);
    if (At(k, HIGH_RELEASE_STEP, HIGH_CLEAR_FRAME[which])) ClearAttack(f);
    if (k.step == HIGH_RELEASE_STEP && k.frame <= 4) DeclareWindows(f, WINDOWS_EX_SUPER);
    DeclareStepMasks(f, k.step, &HIGH_TOSS_MASKS[which]);
    if (k.last) SetAfterImage(f, 0, 255);
}

// ---- ground tosses (112, 113, 114) ----

// clang-format off
constexpr uint16_t GROUND_TOSS_FRAMES[] = {3, 3, 4, 3, 3, 3, 4, 3};
constexpr uint16_t GROUND_TOSS_EX_FRAMES[] = {2, 2, 3, 2, 2, 3, 4, 3};
constexpr int16_t GROUND_TOSS_SPRITES[] = {294, 295, 296, 297, 298, 299, 300, 301};
constexpr int16_t GROUND_TOSS_EX_SPRITES[] = {302, 303, 304, 305, 306, 307, 308, 309};
// clang-format on

constexpr MoveRow GroundToss(const StepTable& steps, uint8_t voice_priority) {
    MoveRow row = {.steps = steps};
    row.clear_attack = CLEAR_ATTACK_NEVER;
    row.motion[0] = STOP_EVERY_FRAME;
    row.voice = {.voice = 51, .choices = 2, .chance = 100, .priority = voice_priority, .step = 3};
    row.sounds[0] = {.sound = 15, .step = 3};
    row.windows = WINDOWS_NONE;
    row.next = STATE_STAND;
    return row;
}
constexpr MoveRow GROUND_TOSS[3] = {
    GroundToss(StepsFromBox(LAYER_SPECIAL, NO_LOOP, GROUND_TOSS_FRAMES, GROUND_TOSS_SPRITES, 618), 3),
    GroundToss(StepsFromBox(LAYER_SPECIAL, NO_LOOP, GROUND_TOSS_FRAMES, GROUND_TOSS_SPRITES, 626), 3),
    GroundToss(StepsFromBox(LAYER_EX, NO_LOOP, GROUND_TOSS_EX_FRAMES, GROUND_TOSS_EX_SPRITES, 634), 4),
};
constexpr Release GROUND_RELEASE[3] = {
    AHEAD(RAY_OBJ_GROUND_TOSS_WEAK, 3, 4),
    AHEAD(RAY_OBJ_GROUND_TOSS_STRONG, 3, 4),
    AHEAD(RAY_OBJ_GROUND_TOSS_EX, 4, 4),
};
constexpr StepMasks GROUND_TOSS_MASKS[2] = {
    {.air_throw = EVERY_STEP, .counter = StepRange(0, 5)},
    {.strike = StepRange(0, 1), .ground_throw = StepRange(0, 1), .air_throw = EVERY_STEP, .counter = StepRange(0, 5)},
};
constexpr FlashCue GROUND_TOSS_FLASH = {1000, 3, 60, 218, 0, -640, 61, 6};
constexpr int32_t GROUND_RELEASE_STEP = 5;

void RunGroundToss(Fighter* f, StateRecord* s, int which) {
    const bool ex = which == 2;
    const MoveFrame k = RunMove(f, s, &GROUND_TOSS[which]);
    if (k.first) {
        if (ex) SetAfterImage(f, 5, 255);
        else AddPower(f, 64);
        AnnounceReversal(f);
        SetAttackMarker(f);
    }
    if (ex && At(k, 1, 0)) Flash(f, &GROUND_TOSS_FLASH);
    if (At(k, GROUND_RELEASE_STEP, 0)) Let(f, s, &GROUND_RELEASE[which]);
    if (At(k, GROUND_RELEASE_STEP + 1, 0)) ClearAttack(f);
    // The release may be cancelled into an EX special or the super, now of
    // the second form.
    if (k.step == GROUND_RELEASE_STEP || (k.step == GROUND_RELEASE_STEP + 1 && k.frame <= 1)) {
        DeclareWindows(f, WINDOWS_EX_SUPER);
    }
    if (which == 1 && At(k, GROUND_RELEASE_STEP, 0)) OpenPowerCancelWindows(f, 0, 3);
    DeclareStepMasks(f, k.step, &GROUND_TOSS_MASKS[ex ? 1 : 0]);
    if (k.last) SetAfterImage(f, 0, 255);
}

}  // namespace

void ReleaseObject(Fighter* f, int32_t kind, uint8_t arg, int16_t dx, int16_t dy) {
    const int16_t x = (int16_t)(f->pos_x + f->facing * dx);
    const int16_t y = (int16_t)(f->pos_y + dy);
    SetRayForm(f, RAY_SECOND_FORM);
    // Where it sets out from, even when no slot was free: ray can still reach
    // for it and return to the first form.
    SetRayMarker(f, x, y);
    SpawnObject(f, kind, arg, RELEASED_PARAM, x, y, f->facing);
}

void ray_RunJumpTossWeak(Fighter* f, StateRecord* s) { RunToss(f, s, &TOSSES[0]); }
void ray_RunJumpTossStrong(Fighter* f, StateRecord* s) { RunToss(f, s, &TOSSES[1]); }
void ray_RunJumpTossEx(Fighter* f, StateRecord* s) { RunHighToss(f, s, 0); }
void ray_RunAirTossWeak(Fighter* f, StateRecord* s) { RunToss(f, s, &TOSSES[2]); }
void ray_RunAirTossStrong(Fighter* f, StateRecord* s) { RunToss(f, s, &TOSSES[3]); }
void ray_RunAirTossEx(Fighter* f, StateRecord* s) { RunHighToss(f, s, 1); }
void ray_RunGroundTossWeak(Fighter* f, StateRecord* s) { RunGroundToss(f, s, 0); }
void ray_RunGroundTossStrong(Fighter* f, StateRecord* s) { RunGroundToss(f, s, 1); }
void ray_RunGroundTossEx(Fighter* f, StateRecord* s) { RunGroundToss(f, s, 2); }
