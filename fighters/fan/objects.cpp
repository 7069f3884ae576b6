// fan's objects (kinds 101..140), a short script per family over the
// object's locals: locals[0] the frame within the step, locals[1] the step,
// locals[2] the step cycles done (shots, strikes) or the frames since the
// spawn (orbiting sparks), locals[3] a kind's own counter. Every script draws
// each frame; a contact is read from the attack's result on the frame after
// it. A spawn that finds the object table full is simply lost.

#include "engine/objects.h"

#include <cmath>
#include <cstdlib>

#include "battle/services.h"
#include "fighters/fan/fan.h"
#include "fighters/kit/fighter_kit.h"
#include "shell/random.h"

namespace {

constexpr int32_t FRAME_LOCAL = 0;
constexpr int32_t STEP_LOCAL = 1;
constexpr int32_t CYCLE_LOCAL = 2;  // step cycles, or frames since the spawn
constexpr int32_t COUNT_LOCAL = 3;  // kind 107's contacts; a strike's frames since its spawn

int32_t& Frame(GameObject* o) { return o->locals[FRAME_LOCAL]; }
int32_t& Step(GameObject* o) { return o->locals[STEP_LOCAL]; }
int32_t& Cycles(GameObject* o) { return o->locals[CYCLE_LOCAL]; }
int32_t& Count(GameObject* o) { return o->locals[COUNT_LOCAL]; }

bool Fresh(GameObject* o) { return Frame(o) == 0 && Step(o) == 0 && Cycles(o) == 0; }

// The new kind's script starts from cleared locals (SetObjectKind keeps them).
void BecomeBurst(GameObject* o, int32_t burst) {
    for (int i = 0; i <= COUNT_LOCAL; ++i) o->locals[i] = 0;
    SetObjectKind(o, burst);
}

constexpr int32_t FLOOR_Y = 7599;
constexpr int32_t TOP_Y = -22800;  // a rising strike far above the view is gone

constexpr uint32_t GUARD_ANY = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH | ATTACK_GUARD_AIR;  // 7
constexpr uint32_t GUARD_HIGH = ATTACK_GUARD_STAND | ATTACK_GUARD_AIR;                       // 5
constexpr int32_t OBJECT_SPARK = 26;
constexpr int32_t OBJECT_SPARK_VARIANT = 8;
constexpr uint16_t KEEP_CHIP = 0xffff;
constexpr uint8_t KEEP = 255;
constexpr int32_t ATTACK_SOUND = 30;
constexpr uint8_t CHAIN_ARG = 4;
constexpr int32_t CHAIN_PARAM = 1;  // fighters' attacks pass through it

struct Reaction {
    int32_t type;
    uint8_t stun;
    int8_t knockback;
    int8_t launch;
    int32_t recovery;
};
constexpr Reaction NO_REACTION = {0, 0, 0, 0, 0};

struct ObjectAttack {
    uint32_t flags;
    int32_t attack_class;
    uint16_t damage;
    uint8_t strength;
    uint8_t combo_percent = KEEP;
    Reaction reaction = NO_REACTION;  // type 0: the attack's own
};

void DeclareAttack(GameObject* o, const ObjectAttack* a) {
    SetObjectAttack(o, a->flags, a->attack_class, a->damage, a->strength, OBJECT_SPARK);
    ModifyObjectAttack(o, KEEP, KEEP_CHIP, a->combo_percent, 0, OBJECT_SPARK_VARIANT);
    const Reaction& r = a->reaction;
    if (r.type != 0) SetObjectHitReactions(o, r.type, r.stun, r.knockback, r.launch, r.recovery);
}

constexpr uint8_t LAYER_FRONT = 1;
constexpr int32_t DRAW_ALPHA = 1;
constexpr int32_t DRAW_ADDITIVE = 2;
constexpr uint8_t ALPHA = 192;
constexpr ObjectLook LOOK = {LAYER_FRONT, 0, DRAW_ALPHA, ALPHA};
constexpr ObjectLook GLOW = {LAYER_FRONT, 0, DRAW_ADDITIVE, ALPHA};

// The cycling steps of the shots and strikes: three pictures of 3 frames.
constexpr int32_t CYCLE_STEPS = 3;
constexpr int32_t CYCLE_FRAMES = 3;

void Draw(GameObject* o, int16_t sprite, int16_t box, uint8_t alpha = ALPHA) {
    SetObjectSprite(o, sprite, LAYER_FRONT, 0, DRAW_ALPHA, alpha, box);
}

// One frame on: at a step's end the attack goes live, the next picture
// comes up and a cycle is counted. True at a step's end.
bool Cycle(GameObject* o, int32_t steps, int32_t loop_to) {
    if (++Frame(o) < CYCLE_FRAMES) return false;
    Frame(o) = 0;
    o->attack.active = 1;
    Step(o) = Step(o) + 1 < steps ? Step(o) + 1 : loop_to;
    ++Cycles(o);
    return true;
}

// ---- 101 sparkle ----

// Sinks and fades for 25 frames, its size pulsing between 3 and 30 percent;
// it keeps running through an object freeze.
constexpr int32_t SPARKLE_FRAMES = 25;
constexpr int32_t SPARKLE_SPRITE = 349;
constexpr int16_t SPARKLE_BOX = 661;
constexpr int32_t SPARKLE_SCATTER = 300;  // y placed within +-300 of the spawn
constexpr int32_t SPARKLE_PULSE = 19;     // frames of one pulse
constexpr int16_t SPARKLE_SINK = 10;
constexpr uint8_t LAYER_BEHIND = 0;

void RunSparkle(GameObject* o) {
    int32_t* frame = &o->locals[FRAME_LOCAL];
    int32_t* pulse = &o->locals[STEP_LOCAL];
    if (*frame == 0) {
        o->freeze_exempt = SPARKLE_FRAMES;
        o->pos_y = (int16_t)(o->pos_y + GameRandom() % (2 * SPARKLE_SCATTER + 1) - SPARKLE_SCATTER);
        *pulse = GameRandom() % SPARKLE_PULSE;
    }
    o->pos_y = (int16_t)(o->pos_y + SPARKLE_SINK);
    SetObjectSprite(o, SPARKLE_SPRITE, LAYER_BEHIND, 0, DRAW_ADDITIVE, (uint8_t)(255 - 10 * *frame), SPARKLE_BOX);
    const int16_t size = (int16_t)(std::abs(*pulse % SPARKLE_PULSE - 9) * 3 + 3);
    SetObjectScale(o, size, size, 0, 0, 0);
    *frame += 1;
    *pulse += 1;
    if (*frame == SPARKLE_FRAMES) DeleteObject(o);
}

// ---- 102..104 straight shots ----

struct StraightShot {
    int16_t first_box;
    ObjectAttack attack;
    int16_t speed;
};
constexpr int16_t SHOT_SPRITES[CYCLE_STEPS] = {308, 309, 310};
// clang-format off
// {box frames from, {flags, class, damage, strength}, speed}
constexpr StraightShot STRAIGHT_SHOTS[] = {
    {576, {GUARD_ANY, ATTACK_CLASS_SPECIAL, 909, 4}, 75},   // 102 weak
    {579, {GUARD_ANY, ATTACK_CLASS_SPECIAL, 1000, 6}, 150}, // 103 strong
    {582, {GUARD_ANY, ATTACK_CLASS_EX, 545, 4}, 100},       // 104 EX
};
// clang-format on

// Live from the end of its first step until it touches anything: a hit, a
// guard or a clash bursts it.
void RunStraightShot(GameObject* o, const StraightShot* s) {
    if (Fresh(o)) DeclareAttack(o, &s->attack);
    o->pos_x = (int16_t)(o->pos_x + o->direction * s->speed);
    Draw(o, SHOT_SPRITES[Step(o)], (int16_t)(s->first_box + Step(o)));
    Cycle(o, CYCLE_STEPS, 0);
    if (o->attack.result != HIT_RESULT_NONE) BecomeBurst(o, FAN_OBJ_SHOT_BURST);
    else if (ObjectLeftField(o)) DeleteObject(o);
}

// ---- 105..107 delayed shots ----

struct DelayedShot {
    uint16_t hold;  // frames of step 0, where it waits at fan's hand
    int16_t sprites[4];
    int16_t first_box;
    uint8_t strength;
    int16_t speed;
};
constexpr int32_t DELAYED_STEPS = 4;  // the hold, then three looped
// clang-format off
constexpr DelayedShot DELAYED_SHOTS[] = {
    {14, {314, 308, 309, 310}, 585, 4, 100},  // 105
    {28, {314, 308, 309, 310}, 589, 4, 100},  // 106
    {42, {314, 311, 312, 313}, 593, 6, 150},  // 107: strikes twice
};
// clang-format on
constexpr int32_t REARM_AFTER = 3;  // 107 strikes again on the third frame after its first contact

bool OwnerHitOrHeld(const Fighter* owner) {
    const int32_t s = owner->state.current;
    return s == STATE_HIT_STUN || s == STATE_LAUNCHED || s == STATE_HELD_BY_OPPONENT;
}

void RunDelayedShot(Fighter* owner, GameObject* o, const DelayedShot* d) {
    const bool twice = o->type == FAN_OBJ_EX_DELAYED_SHOT_3;
    const ObjectAttack attack = {GUARD_ANY, ATTACK_CLASS_EX, 545, d->strength};
    if (Fresh(o)) {
        DeclareAttack(o, &attack);
    } else if (twice && o->attack.result != HIT_RESULT_NONE) {
        // Declaring again restores the hit and resets the result to none.
        if (++Count(o) == REARM_AFTER) {
            DeclareAttack(o, &attack);
            PlayEffectSound(ATTACK_SOUND);
        }
    }
    if (Step(o) >= 1) o->pos_x = (int16_t)(o->pos_x + o->direction * d->speed);
    Draw(o, d->sprites[Step(o)], (int16_t)(d->first_box + Step(o)));
    ++Frame(o);
    o->attack.active = Cycles(o) >= 1 ? 1 : 0;  // live from the frame after the hold
    const uint16_t frames = Step(o) == 0 ? d->hold : CYCLE_FRAMES;
    if (Frame(o) >= frames) {
        Frame(o) = 0;
        Step(o) = Step(o) + 1 < DELAYED_STEPS ? Step(o) + 1 : 1;
        ++Cycles(o);
    }
    if (o->attack.result != HIT_RESULT_NONE && (!twice || Count(o) >= REARM_AFTER)) {
        BecomeBurst(o, FAN_OBJ_SHOT_BURST);
    } else if (ObjectLeftField(o) || (Step(o) == 0 && OwnerHitOrHeld(owner))) {
        // A shot still held at fan's hand vanishes when fan is hit or held.
        DeleteObject(o);
    }
}

// ---- 109..111 diving shots ----

struct DivingShot {
    int16_t first_box;
    ObjectAttack attack;
    int16_t vx;
    int16_t vy;
};
constexpr int16_t DIVING_SPRITES[CYCLE_STEPS] = {315, 316, 317};
// clang-format off
// {box frames from, {flags, class, damage, strength[, combo, reactions]}, vx, vy}
constexpr DivingShot DIVING_SHOTS[] = {
    {597, {GUARD_ANY, ATTACK_CLASS_SPECIAL, 750, 4}, 60, 75},                                    // 109
    {600, {GUARD_ANY, ATTACK_CLASS_SPECIAL, 750, 6}, 90, 75},                                    // 110
    {603, {GUARD_ANY, ATTACK_CLASS_EX, 224, 6, KEEP, {11, 6, 0, 3, 2}}, 105, 105},               // 111
};
// clang-format on

// The chain begins 2000 beyond the opponent, 500 above its feet.
constexpr int16_t CHAIN_START_DX = 2000;
constexpr int16_t CHAIN_START_DY = -500;

void RunDivingShot(Fighter* owner, GameObject* o, const DivingShot* d) {
    if (Fresh(o)) {
        DeclareAttack(o, &d->attack);
        PlayEffectSound(ATTACK_SOUND);
    }
    o->pos_x = (int16_t)(o->pos_x + o->direction * d->vx);
    o->pos_y = (int16_t)(o->pos_y + d->vy);
    Draw(o, DIVING_SPRITES[Step(o)], (int16_t)(d->first_box + Step(o)));
    Cycle(o, CYCLE_STEPS, 0);
    const int32_t result = o->attack.result;
    if (o->type == FAN_OBJ_EX_DIVING_SHOT && result != HIT_RESULT_NONE && result != HIT_RESULT_CLASH) {
        const Fighter* opponent = owner->opponent;
        SpawnChildObject(o, owner, FAN_OBJ_STRIKE_BACK, CHAIN_ARG, CHAIN_PARAM,
                         (int16_t)(opponent->pos_x + o->direction * CHAIN_START_DX),
                         (int16_t)(opponent->pos_y + CHAIN_START_DY), o->direction);
    }
    if (result != HIT_RESULT_NONE || o->pos_y > FLOOR_Y) BecomeBurst(o, FAN_OBJ_DIVING_SHOT_BURST);
    else if (ObjectLeftField(o)) DeleteObject(o);
}

// ---- 112..118 the cross-strike chain ----

constexpr int32_t NO_NEXT = 0;
enum StrikeEnd : uint8_t {
    END_CONTACT = 0,         // bursts on contact only
    END_FLOOR = 1,           // also below the floor
    END_TOP = 2,             // on contact; gone above the top too
    END_FLOOR_NO_LIMIT = 3,  // on contact or at the floor, and no age limit
};
struct Strike {
    int32_t next;     // spawned at its frame NEXT_AT, NO_NEXT for the last
    int16_t next_dx;  // the next strike's place from the opponent (dx times the direction)
    int16_t next_dy;
    int16_t vx;  // own motion per frame (times the direction)
    int16_t vy;
    int16_t first_sprite;
    int16_t first_box;
    uint8_t end;
    uint8_t combo_percent;
    Reaction reaction;
};
constexpr Reaction STRIKE_REACTION = {11, 6, 0, 1, 2};
// clang-format off
// Indexed by kind - 112; the chain's order is 114, 117, 112, 115, 118, 113, 116.
// {next, next at (dx, dy), motion (vx, vy), sprites from, box frames from, end, combo %, reactions}
constexpr Strike STRIKES[] = {
    {FAN_OBJ_STRIKE_UP_BACK,    1400,   900,    0,  150, 318, 606, END_FLOOR_NO_LIMIT, KEEP, STRIKE_REACTION},  // 112 down
    {FAN_OBJ_STRIKE_UP,            0,  1500, -105,  105, 321, 609, END_FLOOR, KEEP, STRIKE_REACTION},           // 113 down-back
    {FAN_OBJ_STRIKE_UP_FORWARD, -1400,  900, -150,    0, 324, 612, END_FLOOR, KEEP, STRIKE_REACTION},           // 114 back
    {FAN_OBJ_STRIKE_FORWARD,   -2000,  -500, -105, -105, 327, 615, END_TOP, KEEP, STRIKE_REACTION},             // 115 up-back
    {NO_NEXT,                      0,     0,    0, -150, 330, 618, END_TOP, 50, {11, 6, 4, 4, 2}},              // 116 up
    {FAN_OBJ_STRIKE_DOWN,          0, -2500,  105, -105, 333, 621, END_TOP, KEEP, STRIKE_REACTION},             // 117 up-forward
    {FAN_OBJ_STRIKE_DOWN_BACK,  1400, -1900,  150,    0, 336, 624, END_FLOOR, KEEP, STRIKE_REACTION},           // 118 forward
};
// clang-format on
constexpr int32_t NEXT_AT = 6;         // frames after its own spawn
constexpr int32_t MOVES_AFTER = 11;    // still while fading in
constexpr int32_t FADES_UNTIL = 12;    // alpha 16 a frame until then
constexpr int32_t LIVE_AFTER = 20;     // harmless until it has moved a while
constexpr int32_t STRIKE_LIMIT = 180;  // frames a strike that meets nothing lives
constexpr uint8_t FADE_STEP = 16;
constexpr int32_t STRIKE_BURST_OFFSET = FAN_OBJ_STRIKE_DOWN_BURST - FAN_OBJ_STRIKE_DOWN;

void RunStrike(Fighter* owner, GameObject* o, const Strike* s) {
    const int32_t age = Count(o);
    if (Fresh(o) && age == 0) {
        const ObjectAttack attack = {GUARD_ANY, ATTACK_CLASS_EX, 224, 6, s->combo_percent, s->reaction};
        DeclareAttack(o, &attack);
        PlayEffectSound(ATTACK_SOUND);
    } else if (age == NEXT_AT && s->next != NO_NEXT) {
        // Placed from where the opponent stands now; no free slot breaks the chain.
        const Fighter* opponent = owner->opponent;
        SpawnChildObject(o, owner, s->next, CHAIN_ARG, CHAIN_PARAM,
                         (int16_t)(opponent->pos_x + o->direction * s->next_dx), (int16_t)(opponent->pos_y + s->next_dy),
                         o->direction);
    }
    if (age > MOVES_AFTER) {
        o->pos_x = (int16_t)(o->pos_x + o->direction * s->vx);
        o->pos_y = (int16_t)(o->pos_y + s->vy);
    }
    if (age > LIVE_AFTER) o->attack.active = 1;
    const uint8_t alpha = age < FADES_UNTIL ? (uint8_t)(FADE_STEP * age) : ALPHA;
    Draw(o, (int16_t)(s->first_sprite + Step(o)), (int16_t)(s->first_box + Step(o)), alpha);
    if (++Frame(o) == CYCLE_FRAMES) {
        Frame(o) = 0;
        Step(o) = (Step(o) + 1) % CYCLE_STEPS;
        if (Step(o) == 0) ++Cycles(o);
    }
    ++Count(o);

    const bool floor = s->end == END_FLOOR || s->end == END_FLOOR_NO_LIMIT;
    if (o->attack.result != HIT_RESULT_NONE || (floor && o->pos_y > FLOOR_Y)) {
        BecomeBurst(o, o->type + STRIKE_BURST_OFFSET);
    } else if (s->end != END_FLOOR_NO_LIMIT && (Count(o) > STRIKE_LIMIT || (s->end == END_TOP && o->pos_y < TOP_Y))) {
        DeleteObject(o);
    }
}

// ---- 108, 119..126 bursts ----

constexpr int16_t BURST_BOX = 661;
template <int N>
consteval ObjectScript Burst(int16_t first_sprite) {
    ObjectStepRow rows[N] = {};
    for (int i = 0; i < N; ++i) rows[i] = {3, (int16_t)(first_sprite + i), BURST_BOX};
    return Script(NO_LOOP, 0, rows);
}
constexpr ObjectScript SHOT_BURST = Burst<3>(354);  // 108
// 119 the diving shot's, 120..126 the strikes' in kind order.
constexpr ObjectScript TWO_STEP_BURSTS[] = {Burst<2>(357), Burst<2>(359), Burst<2>(361), Burst<2>(363),
                                            Burst<2>(365), Burst<2>(367), Burst<2>(369), Burst<2>(371)};

void RunScriptOnce(GameObject* o, const ObjectScript* script, const ObjectLook* look) {
    StepObject(o, script, look);
    if (ObjectStep(o) >= script->count) DeleteObject(o);
}

// ---- 127..129, 138..140 blasts ----

struct Blast {
    ObjectScript script;
    ObjectAttack attack;
};
template <int N>
consteval ObjectScript BlastSteps(const uint16_t (&frames)[N], const int16_t (&sprites)[N], int16_t first_box) {
    ObjectStepRow rows[N] = {};
    for (int i = 0; i < N; ++i) rows[i] = {frames[i], sprites[i], (int16_t)(first_box + i)};
    return Script(NO_LOOP, 0, rows);
}
constexpr int16_t NEAR_SPRITES[] = {380, 380, 381, 382};
constexpr int16_t AHEAD_SPRITES[] = {385, 385, 386, 387, 388};
constexpr int16_t STRONG_SPRITES[] = {339, 340, 341, 342, 343};
// clang-format off
// {steps: frames, sprites, box frames from; {flags, class, damage, strength, combo %, reactions}}
constexpr Blast BLASTS[] = {
    {BlastSteps({1, 3, 3, 3}, NEAR_SPRITES, 627),     {GUARD_ANY, ATTACK_CLASS_SPECIAL, 720, 6, KEEP, {11, 6, 0, 4, 2}}},   // 127 near
    {BlastSteps({1, 3, 3, 3, 3}, AHEAD_SPRITES, 631), {GUARD_ANY, ATTACK_CLASS_SPECIAL, 840, 6, KEEP, {11, 6, 10, 4, 2}}},  // 128 ahead
    {BlastSteps({5, 5, 5, 5, 5}, STRONG_SPRITES, 636),{GUARD_ANY, ATTACK_CLASS_SPECIAL, 1363, 4, KEEP, {11, 4, 2, 6, 4}}},  // 129 strong
    {BlastSteps({1, 3, 3, 3, 3}, AHEAD_SPRITES, 651), {GUARD_ANY, ATTACK_CLASS_SPECIAL, 840, 6, KEEP, {11, 6, 10, 4, 2}}},  // 138 air
    {BlastSteps({5, 5, 5, 5, 5}, STRONG_SPRITES, 646),{GUARD_HIGH, ATTACK_CLASS_SPECIAL, 1136, 4, KEEP, {11, 6, 2, 6, 2}}}, // 139 floor
    {BlastSteps({1, 3, 3, 3, 3}, AHEAD_SPRITES, 656), {GUARD_ANY, ATTACK_CLASS_EX, 840, 6, 80, {11, 10, 10, 4, 2}}},        // 140 EX air
};
// clang-format on
constexpr Reaction FLOOR_BLAST_COUNTER = {11, 6, 2, 6, 4};

// Strikes during its second and third steps only.
bool LiveStep(const GameObject* o) { return ObjectStep(o) == 1 || ObjectStep(o) == 2; }

void RunBlast(GameObject* o, const Blast* b) {
    if (Frame(o) == 0 && Step(o) == 0) {
        DeclareAttack(o, &b->attack);
        if (o->type == FAN_OBJ_FLOOR_BLAST) {
            const Reaction& c = FLOOR_BLAST_COUNTER;
            SetObjectCounterHitReaction(o, c.type, c.stun, c.knockback, c.launch, c.recovery);
        }
        PlayEffectSound(ATTACK_SOUND);
    }
    o->attack.active = LiveStep(o) ? 1 : 0;
    RunScriptOnce(o, &b->script, &GLOW);
}

// ---- 130..137 orbiting sparks ----

// Eight sparks out of one point at 45 degrees from each other, each turning
// 7 degrees a frame along an ellipse of 150 by 35 units a step.
constexpr ObjectScript ORBIT_STEPS = BlastSteps({5, 5, 5, 5, 5}, STRONG_SPRITES, 641);
constexpr ObjectAttack ORBIT_ATTACK = {GUARD_ANY, ATTACK_CLASS_EX, 500, 4};
constexpr int32_t ORBIT_TURN = 7;  // degrees a frame
constexpr int32_t ORBIT_SPREAD = 45;
constexpr float RADIANS_PER_DEGREE = 0.017453292f;
constexpr double ORBIT_X = 150.0;
constexpr double ORBIT_Y = 35.0;

void RunOrbit(GameObject* o) {
    if (Frame(o) == 0 && Step(o) == 0) {
        DeclareAttack(o, &ORBIT_ATTACK);
        PlayEffectSound(ATTACK_SOUND);
    }
    const int32_t degrees = ORBIT_TURN * Cycles(o) + ORBIT_SPREAD * (o->type - FAN_OBJ_ORBIT_0);
    const double a = (double)((float)degrees * RADIANS_PER_DEGREE);
    // Computed in floating point, stored truncated toward zero.
    o->pos_x = (int16_t)(o->pos_x + std::cos(a) * ORBIT_X * o->direction);
    o->pos_y = (int16_t)(o->pos_y + std::sin(a) * ORBIT_Y);
    o->attack.active = LiveStep(o) ? 1 : 0;
    ++Cycles(o);
    RunScriptOnce(o, &ORBIT_STEPS, &GLOW);
}

const Blast* BlastOf(int32_t kind) {
    switch (kind) {
    case FAN_OBJ_BLAST_NEAR: return &BLASTS[0];
    case FAN_OBJ_BLAST_AHEAD: return &BLASTS[1];
    case FAN_OBJ_BLAST_STRONG: return &BLASTS[2];
    case FAN_OBJ_AIR_BLAST: return &BLASTS[3];
    case FAN_OBJ_FLOOR_BLAST: return &BLASTS[4];
    case FAN_OBJ_EX_AIR_BLAST: return &BLASTS[5];
    default: return nullptr;
    }
}

}  // namespace

void fan_RunObject(Fighter* owner, GameObject* object) {
    const int32_t kind = object->type;
    if (kind >= FAN_OBJ_SHOT_WEAK && kind <= FAN_OBJ_EX_SHOT) {
        RunStraightShot(object, &STRAIGHT_SHOTS[kind - FAN_OBJ_SHOT_WEAK]);
    } else if (kind >= FAN_OBJ_EX_DELAYED_SHOT_1 && kind <= FAN_OBJ_EX_DELAYED_SHOT_3) {
        RunDelayedShot(owner, object, &DELAYED_SHOTS[kind - FAN_OBJ_EX_DELAYED_SHOT_1]);
    } else if (kind >= FAN_OBJ_DIVING_SHOT_WEAK && kind <= FAN_OBJ_EX_DIVING_SHOT) {
        RunDivingShot(owner, object, &DIVING_SHOTS[kind - FAN_OBJ_DIVING_SHOT_WEAK]);
    } else if (kind >= FAN_OBJ_STRIKE_DOWN && kind <= FAN_OBJ_STRIKE_FORWARD) {
        RunStrike(owner, object, &STRIKES[kind - FAN_OBJ_STRIKE_DOWN]);
    } else if (kind >= FAN_OBJ_DIVING_SHOT_BURST && kind <= FAN_OBJ_STRIKE_FORWARD_BURST) {
        RunScriptOnce(object, &TWO_STEP_BURSTS[kind - FAN_OBJ_DIVING_SHOT_BURST], &LOOK);
    } else if (kind >= FAN_OBJ_ORBIT_0 && kind <= FAN_OBJ_ORBIT_7) {
        RunOrbit(object);
    } else if (const Blast* b = BlastOf(kind)) {
        RunBlast(object, b);
    } else if (kind == FAN_OBJ_SHOT_BURST) {
        RunScriptOnce(object, &SHOT_BURST, &LOOK);
    } else if (kind == FAN_OBJ_SPARKLE) {
        RunSparkle(object);
    }
}
