// tad's roulette super (130) and the connect of its grab. The grab strike
// (variant 0) draws the roulette class from both fighters' positions and
// lives; once it catches the opponent, tad holds it (1) while the prize
// picture comes down, then spins the roulette (2) until C stops it, and the
// class and the cursor's position pick the finishing blow (3).

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/objects.h"
#include "engine/state_machine.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/tad/tad.h"
#include "fighters/tad/tad_states.h"

namespace {

enum RouletteVariant : int32_t {
    GRAB = 0,
    HOLD = 1,
    SPIN = TAD_ROULETTE_SPINNING,
    FINISH = 3,
};

constexpr uint8_t LAYER = 8;
constexpr int32_t PICTURE_PARAM = 7;  // the super's pictures take part in nothing
constexpr uint8_t PICTURE_ARG = 3;
constexpr int32_t GRAB_AFTER_IMAGE = 7;
constexpr int32_t HOLD_FRAMES = 50;
constexpr int32_t POSITION_STEP = 2;
constexpr uint16_t HOLD_MARGIN_FRONT = 600;
constexpr uint16_t HOLD_MARGIN_BACK = 150;
constexpr int16_t HELD_DX = 450;
constexpr Picture HOLDING = {148, 246};
constexpr int16_t PICTURES_DX = 450;
constexpr int16_t PICTURES_DY = -2000;

// The hold counter: frames of the hold, then 0 on the roulette's first
// frame and 1 after it. SetStateNow clears it when the grab connects.
int32_t& HoldCounter(StateRecord* s) { return s->frame_locals[0]; }

constexpr uint32_t STOP_WINDOW = KindBit(ACTION_KIND_SUPER);  // tad_CheckSuper reads C

// ---- variant 0: the grab ----

constexpr AttackRow GrabAttack() {
    AttackRow a = {
        .flags = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH | ATTACK_UNGUARDABLE | ATTACK_NO_REACTION | ATTACK_NO_KO,
        .attack_class = ATTACK_CLASS_SUPER,
        .damage = 0,
        .strength = 6,
        .spark = 18};
    a.cases[0] = {HIT_CASES_ALL_HEIGHTS, 11, 6, 4, 4, 4};
    a.connect = 63;
    return a;
}

constexpr SpecialRow Grab() {
    SpecialRow s = {
        .move = SpecialMove(StepsFromBox(LAYER, NO_LOOP, {3, 3, 5, 3, 3, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5},
                                         {84, 85, 92, 271, 272, 92, 92, 92, 92, 92, 92, 92, 92, 92, 92, 93}, 395))};
    s.open.after_image = GRAB_AFTER_IMAGE;
    s.attacks[0] = {.step = 0, .attack = GrabAttack()};
    s.clear_step = 15;
    s.active = StepRange(5, 14);
    s.motions[0] = STOP_EVERY_FRAME;
    s.masks.strike = StepRange(0, 9);
    s.masks.ground_throw = StepRange(0, 9);
    s.masks.air_throw = EVERY_STEP;
    s.masks.counter = StepRange(0, 14);
    s.flash = {3000, 5, 60, 222, 0, -960, 62, 20};
    s.flash_step = 2;
    return s;
}
constexpr SpecialRow GRAB_ROW = Grab();
constexpr uint8_t FLASH_OUT_STEP = 5;

// Both fighters' x, y and life: the sum the class is drawn from.
int32_t RouletteSum(const Fighter* f) {
    const Fighter* o = f->opponent;
    return (int32_t)f->pos_x + o->pos_x + f->pos_y + o->pos_y + (int32_t)f->life + (int32_t)o->life;
}

void RunGrab(Fighter* f, StateRecord* s) {
    if (s->step == 0 && s->step_frame == 0) {
        f->fighter_flags[FIGHTER_FLAG_ROULETTE_OUTCOME] = (uint8_t)RouletteClassOfSum(RouletteSum(f));
        f->fighter_flags[FIGHTER_FLAG_ROULETTE_COUNTER] = 0;
        f->fighter_flags[FIGHTER_FLAG_ROULETTE_STOP] = 0;
    }
    const MoveFrame k = RunAbsorbSpecial(f, s, &GRAB_ROW);
    if (At(k, FLASH_OUT_STEP, 0)) {
        SpawnObject(f, TAD_OBJ_ROULETTE, PICTURE_ARG, PICTURE_PARAM, (int16_t)(f->pos_x + f->facing * 100),
                    (int16_t)(f->pos_y - 1000), f->facing);
    }
}

// ---- variants 1 and 2: the hold and the roulette ----

void HoldOpponent(Fighter* f) {
    PlaceHeldOpponent(f, HELD_DX, 0, HELD_POSE_GRABBED, 1);
    ShieldHeldOpponent(f, WINDOWS_SHUT);
}

void SpawnPicture(Fighter* f, int32_t kind) {
    SpawnObject(f, kind, PICTURE_ARG, PICTURE_PARAM, (int16_t)(f->pos_x + f->facing * PICTURES_DX),
                (int16_t)(f->pos_y + PICTURES_DY), 1);
}

// Still and unpushable, out of reach, with C read through the super's window.
void DeclareHolding(Fighter* f, uint8_t striking) {
    StopMotion(f);
    SetPosture(f, 0, 0, 0);
    SetSprite(f, HOLDING.sprite, LAYER, HOLDING.box);
    DeclareWindows(f, STOP_WINDOW);
    SetAttackActive(f, striking);
    SetDefenceState(f, 1, 1, 1, 0, 0);
}

void RunHold(Fighter* f, StateRecord* s) {
    int32_t& counter = HoldCounter(s);
    if (counter == 0) SpawnPicture(f, TAD_OBJ_PRIZE);
    SetBoundMargins(f, HOLD_MARGIN_FRONT, HOLD_MARGIN_BACK);
    DeclareHolding(f, 0);
    HoldOpponent(f);
    counter += 1;
    if (counter == HOLD_FRAMES) {
        counter = 0;
        s->variant = SPIN;
    }
}

struct PrizeRow {
    uint16_t damage;
    int8_t knockback;  // and launch
    int16_t voice;
    int16_t flash;   // effects at the blow, once; -1 none
    int16_t sparks;  // then ten times
    int16_t sound;   // -1 none
};
// clang-format off
// {damage, knock-back and launch, voice, flash, sparks, sound}
constexpr PrizeRow PRIZES[] = {
    {  100,  2, 58,  -1,  -1, -1},  // ROULETTE_MISS
    { 8000,  8, 59, 110, 136, 48},  // ROULETTE_SMALL
    {10000,  8, 60, 110, 136, 48},  // ROULETTE_MIDDLE
    {20000, 10, 61, 182, 183, 58},  // ROULETTE_TOP
};
// clang-format on
constexpr int16_t BLOW_DX = 450;
constexpr int16_t BLOW_DY = -640;
constexpr uint8_t PRIZE_SPARKS = 10;

// The finishing blow: an automatic hit through the held opponent's
// invulnerability, on this frame only; its launch lets the opponent go.
void DeclarePrize(Fighter* f, const PrizeRow* prize) {
    const int16_t x = (int16_t)(f->pos_x + f->facing * BLOW_DX);
    const int16_t y = (int16_t)(f->pos_y + BLOW_DY);
    if (prize->flash >= 0) {
        SpawnEffect(prize->flash, f->facing, x, y);
        for (uint8_t i = 0; i < PRIZE_SPARKS; ++i) SpawnEffect(prize->sparks, f->facing, x, y);
    }
    AttackRow a = {.flags = ATTACK_IGNORE_INVULN | ATTACK_AUTO_HIT,
                   .attack_class = ATTACK_CLASS_SUPER,
                   .damage = prize->damage,
                   .strength = 6,
                   .spark = 1};
    a.cases[0] = {HIT_CASES_ALL_HEIGHTS, 11, 6, prize->knockback, prize->knockback, 4};
    DefineAttack(f, &a);  // and no on-hit windows
    RequestVoice(f, 5, prize->voice, 100);
    if (prize->sound >= 0) PlayEffectSound(prize->sound);
}

void RunSpin(Fighter* f, StateRecord* s) {
    uint8_t* flags = f->fighter_flags;
    const bool stopped = flags[FIGHTER_FLAG_ROULETTE_STOP] == 1;
    if (stopped) {
        const RoulettePrize prize =
            RoulettePrizeAt(flags[FIGHTER_FLAG_ROULETTE_OUTCOME], flags[FIGHTER_FLAG_ROULETTE_COUNTER]);
        DeclarePrize(f, &PRIZES[prize]);
    }
    int32_t& counter = HoldCounter(s);
    if (counter == 0) {
        SpawnPicture(f, TAD_OBJ_ROULETTE_BOARD);
        SpawnPicture(f, TAD_OBJ_ROULETTE_CURSOR);
    } else {
        const int32_t position = flags[FIGHTER_FLAG_ROULETTE_COUNTER];
        flags[FIGHTER_FLAG_ROULETTE_COUNTER] = (uint8_t)((position + POSITION_STEP) % ROULETTE_POSITIONS);
    }
    DeclareHolding(f, stopped ? 1 : 0);
    if (stopped) {
        s->variant = FINISH;
        s->step = 0;
        s->step_frame = 0;
    }
    HoldOpponent(f);
    counter = 1;
}

// ---- variant 3: the finishing blow's follow-through ----

constexpr MoveRow Finish() {
    MoveRow row = SpecialMove(StepColumns(LAYER, NO_LOOP, {5, 5, 5, 20}, {100, 195, 196, 99}, {411, 412, 413, 414}));
    row.posture = POSTURE_STANDING;
    row.invuln = GROUND_MOVE_INVULN;
    row.motion[0] = STOP_EVERY_FRAME;
    return row;
}
constexpr MoveRow FINISH_ROW = Finish();

void RunFinish(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunMove(f, s, &FINISH_ROW);
    if (k.last) SetAfterImage(f, 0, 255);
}

// The grab's connect: tad in its hold, the opponent held 450 ahead at tad's height.
constexpr ConnectRow CONNECT = {
    .state = STATE_SUPER_1,
    .hover = 0,
    .margin_front = HOLD_MARGIN_FRONT,
    .airborne = 0,
    .picture = {92, 246},
    .layer = LAYER,
    .opponent_stays = 0,
    .opponent_dx = HELD_DX,
    .opponent_dy = 0,
    .opponent_pose = HELD_POSE_GRABBED,
    .variant = HOLD,
};

}  // namespace

void tad_RunRouletteSuper(Fighter* f, StateRecord* s) {
    switch (s->variant) {
    case GRAB: RunGrab(f, s); break;
    case HOLD: RunHold(f, s); break;
    case SPIN: RunSpin(f, s); break;
    case FINISH: RunFinish(f, s); break;
    default: break;
    }
}

void tad_Connect63(Fighter* f) { HoldOnConnect(f, &CONNECT); }
