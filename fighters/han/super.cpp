// han's roulette super (130). The reach (variant 0) is an unguardable grab;
// when it lands, han_Connect63 holds the opponent and the hold (1) runs 50
// frames, then the roulette (2) spins a counter over the gauge until C stops
// it. The counter read against the bands of the outcome class, fixed when
// the super started, picks the finishing blow; the finish (3) plays it out.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/objects.h"
#include "engine/sparks.h"
#include "fighters/han/han.h"
#include "fighters/han/han_states.h"
#include "fighters/kit/fighter_kit.h"

namespace {

constexpr uint8_t LAYER_SUPER = 8;
constexpr int32_t SUPER_AFTER_IMAGE = 7;
constexpr int32_t VARIANT_REACH = 0;
constexpr int32_t VARIANT_HOLD = 1;
constexpr int32_t VARIANT_FINISH = 3;
constexpr int32_t HOLD_FRAMES = 50;
constexpr int32_t COUNTER_STEP = 2;
constexpr int32_t COUNTER_WRAP = 180;
constexpr uint8_t PICTURE_ARG = 3;
constexpr int32_t PICTURE_PARAM = 7;  // nothing hits it
constexpr int16_t HELD_DX = 450;
constexpr int16_t PICTURE_DY = -2000;
constexpr int16_t SPARK_DY = -640;
constexpr int16_t HOLD_SPRITE = 148;
constexpr int16_t HOLD_BOX = 246;

// The reach: unguardable, no knock-out and no reaction of its own; a clean
// hit runs connect 63.
constexpr uint32_t REACH_FLAGS =
    ATTACK_NO_KO | ATTACK_NO_REACTION | ATTACK_UNGUARDABLE | ATTACK_GUARD_CROUCH | ATTACK_GUARD_STAND;  // 0x2A03
static_assert(REACH_FLAGS == 0x2A03);
constexpr AttackRow REACH_ATTACK = {.flags = REACH_FLAGS,
                                    .attack_class = ATTACK_CLASS_SUPER,
                                    .damage = 0,
                                    .strength = 6,
                                    .spark = 18,
                                    .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 6, 4, 4, 4}},
                                    .connect = 63};

constexpr SpecialRow REACH = [] {
    SpecialRow row = {
        .move = SpecialMove(StepsFromBox(LAYER_SUPER, NO_LOOP, {3, 3, 5, 3, 3, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5},
                                         {84, 85, 92, 271, 272, 92, 92, 92, 92, 92, 92, 92, 92, 92, 92, 93}, 395))};
    row.open.after_image = SUPER_AFTER_IMAGE;
    row.attacks[0] = {0, 0, REACH_ATTACK};
    row.clear_step = 15;
    row.active = StepRange(5, 14);
    row.motions[0] = STOP_EVERY_FRAME;
    row.masks.strike = StepRange(0, 9);
    row.masks.ground_throw = StepRange(0, 9);
    row.masks.air_throw = EVERY_STEP;
    row.masks.counter = StepRange(0, 14);
    row.flash = {.cost = 3000, .screen_effect = 5, .freeze = 60, .effect = 222, .dy = -960, .sound = 62, .popup = 20};
    row.flash_step = 2;
    return row;
}();
constexpr int32_t REACH_PICTURE_STEP = 5;

// The finish: the blow was defined on the roulette's last frame and stays.
constexpr SpecialRow FINISH = [] {
    SpecialRow row = {.move = SpecialMove(StepsFromBox(LAYER_SUPER, NO_LOOP, {5, 5, 5, 20}, {100, 195, 196, 99}, 411))};
    row.open = {.after_image = SUPER_AFTER_IMAGE, .later_phase = 1};
    row.motions[0] = STOP_EVERY_FRAME;
    row.masks.air_throw = EVERY_STEP;
    return row;
}();

// Held 450 ahead of han in the grabbed pose, for as long as the phase runs.
constexpr HoldPhase HOLD = {.frames = HOLD_FRAMES,
                            .sprite = HOLD_SPRITE,
                            .margin_front = 600,
                            .margin_back = 150,
                            .opponent_dx = HELD_DX,
                            .opponent_dy = 0,
                            .opponent_pose = HELD_POSE_GRABBED,
                            .held_frames = HELD_WHOLE_PHASE,
                            .turn = 0};
constexpr HoldPhase SPIN = {.frames = 0,
                            .sprite = HOLD_SPRITE,
                            .margin_front = NO_MARGIN,
                            .margin_back = 0,
                            .opponent_dx = HELD_DX,
                            .opponent_dy = 0,
                            .opponent_pose = HELD_POSE_GRABBED,
                            .held_frames = HELD_WHOLE_PHASE,
                            .turn = 0};
constexpr uint32_t SUPER_WINDOW = KindBit(ACTION_KIND_SUPER);

// The prize of each kind the roulette can stop on (the kit's bands).
static_assert(ROULETTE_MISS == 0 && ROULETTE_SMALL == 1 && ROULETTE_MIDDLE == 2 && ROULETTE_TOP == 3);
constexpr uint16_t PRIZE_DAMAGE[] = {HAN_ROULETTE_MISS, 4800, 6000, 9000};

struct Blow {
    uint16_t damage;
    int8_t knockback;
    int8_t launch;
    int32_t spark;  // 0: none
    int32_t voice;
};
constexpr Blow BLOWS[] = {
    {HAN_ROULETTE_MISS, 2, 2, 0, 58},
    {4800, 8, 8, 18, 59},
    {6000, 8, 8, 18, 60},
    {9000, 10, 10, 33, 61},
};

void StopStill(Fighter* f) { SetMotion(f, 0, 0, 0, 0, MOTION_STOP); }

void SpawnPicture(Fighter* f, int32_t kind) {
    SpawnObject(f, kind, PICTURE_ARG, PICTURE_PARAM, (int16_t)(f->pos_x + f->facing * HELD_DX),
                (int16_t)(f->pos_y + PICTURE_DY), 1);
}

// The finishing blow, struck without box contact and through the held
// opponent's invulnerability on the frame it is defined.
void DefineBlow(Fighter* f) {
    const uint16_t damage = han_RouletteDamage(f->fighter_flags[FIGHTER_FLAG_ROULETTE_OUTCOME],
                                               f->fighter_flags[FIGHTER_FLAG_ROULETTE_COUNTER]);
    const Blow* blow = &BLOWS[0];
    for (const Blow& b : BLOWS) {
        if (b.damage == damage) blow = &b;
    }
    const AttackRow attack = {.flags = ATTACK_AUTO_HIT | ATTACK_IGNORE_INVULN,
                              .attack_class = ATTACK_CLASS_SUPER,
                              .damage = damage,
                              .strength = 6,
                              .spark = 1,
                              .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 6, blow->knockback, blow->launch, 4}}};
    DefineAttack(f, &attack);
    if (blow->spark != 0) {
        SpawnHitSpark(attack.strength, blow->spark, 1, f->facing, (int16_t)(f->pos_x + f->facing * HELD_DX),
                      (int16_t)(f->pos_y + SPARK_DY));
    }
    RequestVoice(f, 5, blow->voice, 100);
}

void RunReach(Fighter* f, StateRecord* s) {
    if (s->step == 0 && s->step_frame == 0) {
        f->fighter_flags[FIGHTER_FLAG_ROULETTE_OUTCOME] = (uint8_t)han_OutcomeClass(SumFighterState(f));
        f->fighter_flags[FIGHTER_FLAG_ROULETTE_COUNTER] = 0;
        f->fighter_flags[FIGHTER_FLAG_ROULETTE_STOP] = 0;
    }
    const MoveFrame k = RunAbsorbSpecial(f, s, &REACH);
    if (At(k, REACH_PICTURE_STEP, 0)) {
        SpawnObject(f, HAN_OBJ_ROULETTE, PICTURE_ARG, PICTURE_PARAM, (int16_t)(f->pos_x + f->facing * 100),
                    (int16_t)(f->pos_y - 1000), f->facing);
    }
}

void RunHold(Fighter* f, StateRecord* s) {
    int32_t* count = &s->frame_locals[0];
    if (*count == 0) SpawnPicture(f, HAN_OBJ_ROULETTE_BANNER);
    StopStill(f);
    DeclareHoldPhase(f, &HOLD, *count, LAYER_SUPER, HOLD_BOX, 0, SUPER_WINDOW);
    if (++*count >= HOLD_FRAMES) {
        *count = 0;
        s->variant = HAN_ROULETTE_SPINNING;
    }
}

void RunSpin(Fighter* f, StateRecord* s) {
    int32_t* count = &s->frame_locals[0];
    const bool stopped = f->fighter_flags[FIGHTER_FLAG_ROULETTE_STOP] == 1;
    // The blow reads the counter before this frame's turn: the value the
    // pointer showed last frame (objects run after the states).
    if (stopped) DefineBlow(f);
    if (*count == 0) {
        SpawnPicture(f, HAN_OBJ_ROULETTE_FACE);
        SpawnPicture(f, HAN_OBJ_ROULETTE_POINTER);
    } else {
        uint8_t* counter = &f->fighter_flags[FIGHTER_FLAG_ROULETTE_COUNTER];
        *counter = (uint8_t)((*counter + COUNTER_STEP) % COUNTER_WRAP);
    }
    StopStill(f);
    DeclareHoldPhase(f, &SPIN, 0, LAYER_SUPER, HOLD_BOX, 0, SUPER_WINDOW);
    SetAttackActive(f, stopped ? 1 : 0);
    if (stopped) {
        s->variant = VARIANT_FINISH;
        s->step = 0;
        s->step_frame = 0;
    }
    *count = 1;
}

}  // namespace

int32_t han_OutcomeClass(int32_t sum) { return RouletteClassOfSum(sum); }

uint16_t han_RouletteDamage(int32_t outcome_class, int32_t counter) {
    return PRIZE_DAMAGE[RoulettePrizeAt(outcome_class, counter)];
}

void han_Connect63(Fighter* f) {
    // han stands still holding; the opponent is held 450 ahead at his height.
    constexpr ConnectRow CONNECT_63 = {
        STATE_SUPER_1, 0, 600, 0, {92, HOLD_BOX}, LAYER_SUPER, 0, HELD_DX, 0, HELD_POSE_GRABBED, VARIANT_HOLD};
    HoldOnConnect(f, &CONNECT_63);
}

void han_RunRoulette(Fighter* f, StateRecord* s) {
    switch (s->variant) {
    case VARIANT_REACH: RunReach(f, s); break;
    case VARIANT_HOLD: RunHold(f, s); break;
    case HAN_ROULETTE_SPINNING: RunSpin(f, s); break;
    default: RunSpecial(f, s, &FINISH); break;
    }
}
