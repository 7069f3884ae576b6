// zov's command throws (109 weak, 110 strong, 111 EX). Each makes one throw
// attempt near its start and otherwise plays a short whiff. A throw that
// takes runs zov's connect routine (42, 43, 44), which puts zov back into the
// same state in variant 1 and holds the opponent in front of it; the throw
// then pins the opponent and slams: three hits for 109, one for 110, nine for
// 111, the last of them with a reaction.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/sparks.h"
#include "fighters/zov/zov.h"
#include "fighters/zov/zov_states.h"
#include "fighters/zov/zov_techniques.h"

namespace {

constexpr int32_t ATTEMPT = 0;
constexpr int32_t THROW = 1;

// The pinning hits neither knock out nor cause a reaction; the finisher does.
constexpr uint32_t PIN = ATTACK_IGNORE_INVULN | ATTACK_NO_REACTION | ATTACK_AUTO_HIT | ATTACK_NO_KO;  // 0x3900
constexpr uint32_t FINISH = ATTACK_IGNORE_INVULN | ATTACK_AUTO_HIT;                                   // 0x1100
constexpr int32_t W = ATTACK_CLASS_SPECIAL;
constexpr int32_t E = ATTACK_CLASS_EX;
constexpr int32_t THROW_FREEZE_KIND = 1;
constexpr int32_t THROW_SPARK = 1;
constexpr int32_t SLAM_SPARK = 18;
constexpr uint8_t SLAM_SPARK_VARIANT = 1;
constexpr int16_t SLAM_DX = 600;  // the slam's point, ahead and above zov
constexpr int16_t SLAM_DY = -700;
constexpr int16_t PINNED_DX = 600;  // the opponent held this far ahead
constexpr uint8_t THROW_PRIORITY = 3;
constexpr uint8_t EX_THROW_PRIORITY = 4;

// The connect's picture and hold.
constexpr Picture HOLD = {200, 423};
constexpr int16_t HOLD_BOX = 423;
constexpr uint16_t HOLD_MARGIN_FRONT = 600;
constexpr uint16_t HOLD_MARGIN_BACK = 150;
constexpr int16_t CONNECT_DX = 450;
constexpr int32_t POSE_GRABBED = HELD_POSE_GRABBED;

constexpr int32_t SLAM_STEP = 5;
constexpr int32_t SLAM_CLEAR_STEP = 6;

// The throws' hits: the slam's freeze, and half the combo scaling on the finisher.
constexpr AttackRow Slam(uint32_t flags, int32_t attack_class, uint16_t damage, HitCaseRow cases = {},
                         uint32_t on_hit = 0) {
    AttackRow a = ZovStrike(flags, attack_class, damage, 6, THROW_SPARK, on_hit, cases);
    a.freeze_kind = THROW_FREEZE_KIND;
    if (flags == FINISH) a.combo_percent = 50;
    return a;
}
constexpr uint32_t FINISH_ON_HIT = KindBit(ACTION_KIND_POWER_CANCEL);

struct CommandThrow {
    SpecialRow attempt;
    uint8_t throw_step;  // the attempt is made on this frame of step 0
    uint8_t throw_frame;
    int16_t reach;
    uint8_t priority;
    int32_t reaction;   // the connect routine a throw that takes runs
    MoveRow hold;       // the throw: pictures, voice, the end
    uint8_t slam_hits;  // frames of step 5 the slam strikes on (the first with the entry's attack)
    AttackRow pin;      // frames 1 .. slam_hits - 2
    AttackRow finish;   // the last frame, when slam_hits > 1
    int32_t flash;      // the slam's flash objects: one kind, or two from this one
    uint8_t flashes;
};

// ---- the attempts ----

// clang-format off
constexpr int16_t ATTEMPT_SPRITES[] = {200, 274, 275, 281, 282, 281, 275, 274, 283, 200};
constexpr uint16_t WEAK_ATTEMPT_FRAMES[] = {3, 3, 3, 4, 4, 4, 4, 3, 3, 3};
constexpr uint16_t STRONG_ATTEMPT_FRAMES[] = {6, 6, 7, 7, 7, 7, 7, 7, 6, 6};
constexpr uint16_t EX_ATTEMPT_FRAMES[] = {5, 5, 5, 5, 5, 5, 5, 5, 5, 5};

constexpr int16_t THROW_SPRITES[] = {200, 274, 275, 274, 276, 277, 278, 279, 278, 277, 278, 279, 278, 277, 280, 200};
constexpr uint16_t WEAK_THROW_FRAMES[] = {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
constexpr uint16_t STRONG_THROW_FRAMES[] = {3, 10, 30, 3, 3, 5, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
constexpr int16_t EX_THROW_SPRITES[] = {200, 274, 275, 274, 276, 277, 284, 285, 284, 285, 284, 285,
                                        284, 285, 284, 285, 284, 285, 284, 286, 277, 280, 200};
constexpr uint16_t EX_THROW_FRAMES[] = {3, 3, 3, 3, 3, 9, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
// clang-format on

constexpr SpecialRow Attempt(const StepTable& steps, SpecialOpen open, AttackRow attack, StepMask strike_invuln) {
    SpecialRow r = {.move = SpecialMove(steps), .open = open};
    r.masks = {
        .strike = strike_invuln, .ground_throw = strike_invuln, .air_throw = EVERY_STEP, .counter = StepRange(0, 6)};
    r.attacks[0] = {0, 0, attack};
    r.motions[0] = STOP_EVERY_FRAME;
    return r;
}

// The throw holds one box frame throughout.
template <size_t N>
constexpr MoveRow Hold(uint8_t layer, const uint16_t (&frames)[N], const int16_t (&sprites)[N], VoiceCue voice) {
    MoveRow row = {};
    row.steps = {(uint8_t)N, NO_LOOP, layer, {}};
    for (size_t i = 0; i < N; ++i) row.steps.rows[i] = {frames[i], sprites[i], HOLD_BOX};
    row.invuln = FULL_INVULN;
    row.clear_attack = CLEAR_ATTACK_NEVER;  // the attempt's attack carries into the slam
    row.motion[0] = STOP_EVERY_FRAME;
    row.voice = voice;
    row.windows = WINDOWS_NONE;
    row.next = STATE_STAND;
    return row;
}

constexpr SpecialOpen OPEN = {.power = ZOV_SPECIAL_POWER};

constexpr CommandThrow WEAK = {
    // 109
    .attempt = Attempt(StepsFromBox(ZOV_LAYER_SPECIAL, NO_LOOP, WEAK_ATTEMPT_FRAMES, ATTEMPT_SPRITES, 413), OPEN,
                       Slam(PIN, W, 680), 0),
    .throw_step = 0,
    .throw_frame = 0,
    .reach = 950,
    .priority = THROW_PRIORITY,
    .reaction = 42,
    .hold = Hold(ZOV_LAYER_SPECIAL, WEAK_THROW_FRAMES, THROW_SPRITES, {.voice = 10, .choices = 2, .priority = 3}),
    .slam_hits = 3,
    .pin = Slam(PIN, W, 680),
    .finish = Slam(FINISH, W, 680, ZovCases(16, 6, 8, 4, 3), FINISH_ON_HIT),
    .flash = ZOV_OBJ_THROW_FLASH_1,
    .flashes = 2,
};

constexpr CommandThrow STRONG = {
    // 110
    .attempt = Attempt(StepsFromBox(ZOV_LAYER_SPECIAL, NO_LOOP, STRONG_ATTEMPT_FRAMES, ATTEMPT_SPRITES, 413), OPEN,
                       Slam(FINISH, W, 250, {HIT_CASE_STAND, 8, 18, 0, 0, 1}, FINISH_ON_HIT), 0),
    .throw_step = 0,
    .throw_frame = 0,
    .reach = 500,
    .priority = THROW_PRIORITY,
    .reaction = 43,
    .hold = Hold(ZOV_LAYER_SPECIAL, STRONG_THROW_FRAMES, THROW_SPRITES, {.voice = 10, .choices = 2, .priority = 3}),
    .slam_hits = 1,  // the entry's attack alone
    .pin = {},
    .finish = {},
    .flash = ZOV_OBJ_THROW_FLASH_1,
    .flashes = 2,
};

constexpr FlashCue EX_THROW_FLASH = {
    .cost = 1000, .screen_effect = 3, .effect = 218, .dy = -1280, .sound = 61, .popup = 6};
constexpr uint8_t EX_FLASH_FRAME = 3;

constexpr SpecialRow ExAttempt() {
    SpecialRow r = Attempt(StepsFromBox(ZOV_LAYER_EX, NO_LOOP, EX_ATTEMPT_FRAMES, ATTEMPT_SPRITES, 413),
                           {.after_image = ZOV_EX_AFTER_IMAGE}, Slam(PIN, E, 500), StepRange(0, 1));
    r.flash = EX_THROW_FLASH;  // with a freeze of its own: see RunAttempt
    r.flash_step = 0;
    r.flash_frame = EX_FLASH_FRAME;
    return r;
}

constexpr CommandThrow EX = {
    // 111
    .attempt = ExAttempt(),
    .throw_step = 0,
    .throw_frame = EX_FLASH_FRAME + 1,  // while the opponent is still frozen
    .reach = 1100,
    .priority = EX_THROW_PRIORITY,
    .reaction = 44,
    .hold = Hold(ZOV_LAYER_EX, EX_THROW_FRAMES, EX_THROW_SPRITES, {.voice = 12, .choices = 2, .priority = 4}),
    .slam_hits = 9,
    .pin = Slam(PIN, E, 500),
    .finish = Slam(FINISH, E, 500, ZovCases(17, 6, 10, 5, 3), FINISH_ON_HIT),
    .flash = ZOV_OBJ_EX_THROW_FLASH,
    .flashes = 1,
};

// The EX flash freezes zov 60 frames and the opponent one more.
constexpr uint8_t EX_OWN_FREEZE = 60;
constexpr uint8_t EX_OPPONENT_FREEZE = 61;

void RunAttempt(Fighter* f, StateRecord* s, const CommandThrow* t) {
    const MoveFrame k = zov_RunSpecial(f, s, &t->attempt);
    if (t->attempt.flash_step != NO_STEP && At(k, t->attempt.flash_step, t->attempt.flash_frame)) {
        RequestFreeze(f, EX_OWN_FREEZE, EX_OWN_FREEZE, EX_OPPONENT_FREEZE, EX_OPPONENT_FREEZE, EX_OPPONENT_FREEZE,
                      EX_OPPONENT_FREEZE);
    }
    // One attempt only: a throw that finds nothing plays the whiff out.
    if (At(k, t->throw_step, t->throw_frame)) {
        SetThrow(f, t->priority, f->pos_x, f->pos_y, t->reach, 0, t->reaction);
    }
}

void SlamSpark(Fighter* f) {
    SpawnHitSpark(f->attack.strength, SLAM_SPARK, SLAM_SPARK_VARIANT, f->facing,
                  (int16_t)(f->pos_x + f->facing * SLAM_DX), (int16_t)(f->pos_y + SLAM_DY));
}

// The throw: its steps in frame_locals[0] (step stays 0), its frames in step_frame.
void RunThrow(Fighter* f, StateRecord* s, const CommandThrow* t) {
    const int32_t step = s->frame_locals[0];
    const int32_t frame = s->step_frame;
    const bool slamming = step == SLAM_STEP && frame < t->slam_hits;
    if (step == SLAM_STEP && frame == 0) {
        SlamSpark(f);
        for (int i = 0; i < t->flashes; ++i) zov_SpawnFlash(f, t->flash + i, SLAM_DX, SLAM_DY);
    } else if (slamming) {
        // Frame 0 strikes with the attempt's attack; the later frames define their own.
        DefineAttack(f, frame == t->slam_hits - 1 ? &t->finish : &t->pin);
        SlamSpark(f);
    }
    if (step == SLAM_CLEAR_STEP && frame == 0) ClearAttack(f);

    const MoveFrame k = RunMoveOn(f, &t->hold, &s->frame_locals[0], &s->step_frame);
    SetBoundMargins(f, HOLD_MARGIN_FRONT, HOLD_MARGIN_BACK);
    SetPosture(f, 0, 0, 0);
    SetAttackActive(f, slamming ? 1 : 0);
    if (step < SLAM_STEP || slamming) {
        PlaceHeldOpponent(f, PINNED_DX, 0, POSE_GRABBED, 0);
        ShieldHeldOpponent(f, WINDOWS_SHUT);
    }
    if (k.last && t->attempt.open.after_image != 0) SetAfterImage(f, 0, 255);
    zov_FollowPowerCancel(f);
}

void RunCommandThrow(Fighter* f, StateRecord* s, const CommandThrow* t) {
    switch (s->variant) {
    case ATTEMPT: RunAttempt(f, s, t); break;
    case THROW: RunThrow(f, s, t); break;
    default: break;  // no such branch: nothing runs
    }
}

// clang-format off
// {state, hover, front margin, airborne, picture, layer, opponent stays, dx, dy, pose, variant, opponent airborne}
constexpr ConnectRow CONNECT_42 = {ZOV_COMMAND_THROW_WEAK,   0, HOLD_MARGIN_FRONT, 0, HOLD, ZOV_LAYER_SPECIAL, 0, CONNECT_DX, 0, POSE_GRABBED, 1, 0};
constexpr ConnectRow CONNECT_43 = {ZOV_COMMAND_THROW_STRONG, 0, HOLD_MARGIN_FRONT, 0, HOLD, ZOV_LAYER_SPECIAL, 0, CONNECT_DX, 0, POSE_GRABBED, 1, 0};
constexpr ConnectRow CONNECT_44 = {ZOV_COMMAND_THROW_EX,     0, HOLD_MARGIN_FRONT, 0, HOLD, ZOV_LAYER_EX,      0, CONNECT_DX, 0, POSE_GRABBED, 1, 0};
// clang-format on

}  // namespace

void zov_RunCommandThrowWeak(Fighter* f, StateRecord* s) { RunCommandThrow(f, s, &WEAK); }
void zov_RunCommandThrowStrong(Fighter* f, StateRecord* s) { RunCommandThrow(f, s, &STRONG); }
void zov_RunCommandThrowEx(Fighter* f, StateRecord* s) { RunCommandThrow(f, s, &EX); }

void zov_Connect42(Fighter* fighter) { HoldOnConnect(fighter, &CONNECT_42); }
void zov_Connect43(Fighter* fighter) { HoldOnConnect(fighter, &CONNECT_43); }
void zov_Connect44(Fighter* fighter) { HoldOnConnect(fighter, &CONNECT_44); }
