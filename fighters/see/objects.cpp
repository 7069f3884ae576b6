// see's objects: the shot (25) and its burst (26), the burst around see (27),
// the EX burst (28), the eruptions (29 to 33) and the super's finishing
// effects (34 to 37). Each call runs the kind's events, draws its step and
// advances (the kit's StepObject); removal comes last.

#include "engine/objects.h"

#include "battle/services.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/see/see.h"

namespace {

// Shared by every kind: frame in locals[0], step in locals[1] (the kit's);
// locals[2]: the shot's finished steps, the EX burst's clean hits.
constexpr int32_t COUNT = 2;

constexpr ObjectLook SHOT_LOOK = {1, 0, 2, 128};
constexpr ObjectLook BURST_LOOK = {1, 0, 1, 192};
constexpr ObjectLook ERUPTION_LOOK = {1, 0, 2, 192};

// What an object strikes with; type 0 keeps SetObjectAttack's hit cases.
struct ObjectStrike {
    uint32_t flags;
    int32_t attack_class;
    uint16_t damage;
    uint8_t strength;
    int32_t spark;
    uint8_t combo_percent;  // 255 unchanged
    int32_t spark_variant;
    HitCaseRow cases;
    int32_t sound;  // on the first call; -1 none
};

constexpr uint32_t MID = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;                           // 3
constexpr uint32_t ANY_GUARD = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH | ATTACK_GUARD_AIR;  // 7
constexpr int32_t W = ATTACK_CLASS_SPECIAL;
constexpr int32_t E = ATTACK_CLASS_EX;
constexpr uint8_t KEEP = 255;

// clang-format off
constexpr ObjectStrike SHOT     = {ANY_GUARD, W, 1476, 4, 25, KEEP, 7, {}, -1};
constexpr ObjectStrike BURST    = {ANY_GUARD, E, 1176, 4, 26, 50, 8, {}, 30};
constexpr ObjectStrike BURST_EX = {ANY_GUARD, E, 1176, 6, 26, 10, 8, {HIT_CASES_ALL_HEIGHTS, 15, 5, 8, 2, 4}, 30};
constexpr ObjectStrike ERUPTION = {ANY_GUARD, W, 832, 4, 22, KEEP, 4, {}, 25};
constexpr ObjectStrike TRIPLE   = {ANY_GUARD, W, 332, 4, 22, KEEP, 4, {HIT_CASES_ALL_HEIGHTS, 11, 4, 4, 4, 2}, -1};
constexpr ObjectStrike ERUPTION_EX = {MID, W, 3732, 6, 23, 50, 5, {HIT_CASES_ALL_HEIGHTS, 11, 6, 4, 6, 4}, 26};

// 25: three steps round and round.
constexpr ObjectScript SHOT_SCRIPT = Script(2, 0, {{3, 300, 437}, {3, 301, 438}, {3, 302, 439}});
constexpr ObjectScript SHOT_BURST_SCRIPT = Script(NO_LOOP, 0, {{3, 350, 482}, {3, 351, 482}, {3, 352, 482}});
constexpr ObjectScript BURST_SCRIPT = Script(NO_LOOP, 0, {
    {3, 323, 450}, {5, 324, 451}, {5, 325, 452}, {5, 326, 453}, {3, 327, 454}});
constexpr ObjectScript BURST_EX_SCRIPT = Script(NO_LOOP, 0, {
    {3, 328, 455}, {3, 329, 456}, {5, 330, 457}, {5, 331, 458}, {5, 332, 459}, {5, 333, 460},
    {5, 334, 461}, {5, 335, 462}, {5, 336, 463}, {5, 337, 464}, {5, 338, 465}});
constexpr ObjectScript ERUPTION_SCRIPT = Script(NO_LOOP, 0, {
    {3, 339, 466}, {3, 340, 467}, {3, 341, 468}, {3, 342, 469}, {3, 343, 470}});
// 30, 31, 32: the same rise after a first step of 3, 9 or 15 frames.
constexpr ObjectScript TRIPLE_SCRIPTS[3] = {
    Script(NO_LOOP, 0, {{3, 344, 471}, {3, 339, 472}, {3, 340, 473}, {3, 341, 474}, {3, 342, 475}, {3, 343, 476}}),
    Script(NO_LOOP, 0, {{9, 344, 471}, {3, 339, 472}, {3, 340, 473}, {3, 341, 474}, {3, 342, 475}, {3, 343, 476}}),
    Script(NO_LOOP, 0, {{15, 344, 471}, {3, 339, 472}, {3, 340, 473}, {3, 341, 474}, {3, 342, 475}, {3, 343, 476}}),
};
constexpr ObjectScript ERUPTION_EX_SCRIPT = Script(NO_LOOP, 0, {
    {3, 345, 477}, {3, 346, 478}, {3, 347, 479}, {3, 348, 480}, {3, 349, 481}});
constexpr ObjectScript FINISH_SCRIPTS[3] = {
    Script(NO_LOOP, 0, {{44, 362, 482}}), Script(NO_LOOP, 0, {{32, 363, 482}}), Script(NO_LOOP, 0, {{18, 364, 482}})};
constexpr ObjectScript RING_SCRIPT = Script(NO_LOOP, 0, {{30, 365, 482}});
// clang-format on

// The burst's steps 2..7 each allow one contact; three clean hits end the re-arming.
constexpr int32_t BURST_EX_FIRST_STRIKE_STEP = 2;
constexpr int32_t BURST_EX_LAST_STRIKE_STEP = 7;
constexpr int32_t BURST_EX_CLEAN_HITS = 3;

// A shot past these x has left the field.
constexpr int32_t FIELD_CENTRE = 8000;
constexpr int32_t FIELD_REACH = 9000;
constexpr int16_t SHOT_SPEED = 100;

// The finishing effects sit ahead of see at chest height.
constexpr int16_t FINISH_DX = 1350;
constexpr int16_t FINISH_DY = -960;
constexpr int32_t FINISH_GROW_FRAMES = 9;

bool FirstCall(const GameObject* o) { return o->locals[0] == 0 && o->locals[1] == 0 && o->locals[COUNT] == 0; }

bool Contact(const GameObject* o) { return o->attack.result != HIT_RESULT_NONE; }

// One definition of the object's strike, good for one contact. The chip is
// halved while see's power-up runs as it is defined: a shot defined under it
// keeps that chip, and an EX burst's later strikes take the mode of their own
// moment.
void DefineStrike(const Fighter* owner, GameObject* o, const ObjectStrike* s) {
    SetObjectAttack(o, s->flags, s->attack_class, s->damage, s->strength, s->spark);
    const uint16_t chip = owner->power_up_mode == POWER_UP_COST_500 ? (uint16_t)(s->damage / 2) : 0xffff;
    ModifyObjectAttack(o, 255, chip, s->combo_percent, 0, s->spark_variant);
    const HitCaseRow* c = &s->cases;
    if (c->type != 0) SetObjectHitReactions(o, c->type, c->stun, c->knockback, c->launch, c->recovery);
}

// The first call: the strike defined and its sound.
void Open(const Fighter* owner, GameObject* o, const ObjectStrike* s) {
    DefineStrike(owner, o, s);
    if (s->sound >= 0) PlayEffectSound(s->sound);
}

// StepObject, and DeleteObject once the last step has ended.
void StepOrEnd(GameObject* o, const ObjectScript* script, const ObjectLook* look) {
    StepObject(o, script, look);
    if (ObjectStep(o) >= script->count) DeleteObject(o);
}

void RunShot(const Fighter* owner, GameObject* o) {
    const bool first = FirstCall(o);
    if (first) Open(owner, o, &SHOT);
    o->pos_x = (int16_t)(o->pos_x + o->direction * SHOT_SPEED);
    // Harmless on its spawn frame, armed from its second call on.
    if (!first && o->attack.active == 0) o->attack.active = 1;
    if (StepObject(o, &SHOT_SCRIPT, &SHOT_LOOK)) o->locals[COUNT] += 1;
    if (Contact(o)) {
        // Hit, guard, parry, timed guard or clash alike: it bursts where it is.
        for (int32_t& l : o->locals) l = 0;
        SetObjectKind(o, SEE_OBJECT_SHOT_BURST);
    } else if (o->pos_x < FIELD_CENTRE - FIELD_REACH || o->pos_x > FIELD_CENTRE + FIELD_REACH) {
        DeleteObject(o);
    }
}

bool HitOrHeld(const Fighter* owner) {
    const int32_t s = owner->state.current;
    return s == STATE_HIT_STUN || s == STATE_LAUNCHED || s == STATE_HELD_BY_OPPONENT;
}

void RunBurst(const Fighter* owner, GameObject* o) {
    if (FirstCall(o)) Open(owner, o, &BURST);
    o->pos_x = owner->pos_x;
    o->pos_y = owner->pos_y;
    const int32_t step = ObjectStep(o);
    o->attack.active = step >= 1 && step <= 3 ? 1 : 0;
    StepOrEnd(o, &BURST_SCRIPT, &BURST_LOOK);
    if (HitOrHeld(owner)) DeleteObject(o);
}

void RunBurstEx(const Fighter* owner, GameObject* o) {
    if (FirstCall(o)) Open(owner, o, &BURST_EX);
    const int32_t step = ObjectStep(o);
    const bool strikes = step >= BURST_EX_FIRST_STRIKE_STEP && step <= BURST_EX_LAST_STRIKE_STEP;
    if (strikes && o->locals[0] == 0 && Contact(o)) {
        if (o->attack.result == HIT_RESULT_HIT) o->locals[COUNT] += 1;
        if (o->locals[COUNT] < BURST_EX_CLEAN_HITS) DefineStrike(owner, o, &BURST_EX);
    }
    o->attack.active = strikes ? 1 : 0;
    StepOrEnd(o, &BURST_EX_SCRIPT, &BURST_LOOK);
}

// 29 and 33: active from step 1 until their one contact.
void RunEruption(const Fighter* owner, GameObject* o, const ObjectStrike* s, const ObjectScript* script) {
    if (FirstCall(o)) Open(owner, o, s);
    if (ObjectAt(o, 1)) o->attack.active = 1;
    StepObject(o, script, &ERUPTION_LOOK);
    if (o->type == SEE_OBJECT_ERUPTION_EX) SetObjectScale(o, 100, 200, 0, 0, 0);  // twice as tall
    if (ObjectStep(o) >= script->count) DeleteObject(o);
}

void RunTriple(const Fighter* owner, GameObject* o) {
    if (FirstCall(o)) Open(owner, o, &TRIPLE);
    if (ObjectAt(o, 1)) PlayEffectSound(25);
    if (ObjectAt(o, 2)) o->attack.active = 1;
    StepOrEnd(o, &TRIPLE_SCRIPTS[o->type - SEE_OBJECT_ERUPTION_NEAR], &ERUPTION_LOOK);
}

// 34..36 shrink into place over their first ten frames and follow see.
void RunFinish(const Fighter* owner, GameObject* o) {
    const int32_t c = o->locals[0];
    const bool growing = c <= FINISH_GROW_FRAMES;
    const ObjectLook look = {1, 0, 2, (uint8_t)(growing ? 6 * c + 68 : 128)};
    const ObjectScript* script = &FINISH_SCRIPTS[o->type - SEE_OBJECT_FINISH_FIRST];
    o->pos_x = (int16_t)(owner->pos_x + owner->facing * FINISH_DX);
    o->pos_y = (int16_t)(owner->pos_y + FINISH_DY);
    StepObject(o, script, &look);
    if (growing) {
        const int16_t wide = (int16_t)(500 - 40 * c);
        const int16_t tall = (int16_t)(200 - 10 * c);
        if (o->type == SEE_OBJECT_FINISH_TALL) SetObjectScale(o, tall, wide, 0, 0, 0);
        else SetObjectScale(o, wide, tall, 0, 0, 0);
    }
    if (ObjectStep(o) >= script->count) DeleteObject(o);
}

// 37 widens, fades and turns where it was placed.
void RunRing(const Fighter* owner, GameObject* o) {
    const int32_t c = o->locals[0];
    const ObjectLook look = {1, 0, 2, (uint8_t)(128 - 4 * c)};
    StepObject(o, &RING_SCRIPT, &look);
    const int16_t scale = (int16_t)(100 + 10 * c);
    SetObjectScale(o, scale, scale, 0, 0, (int16_t)(360 + 10 * owner->facing * (c - 1)));
    if (ObjectStep(o) >= RING_SCRIPT.count) DeleteObject(o);
}

}  // namespace

void see_RunObject(Fighter* owner, GameObject* object) {
    switch (object->type) {
    case SEE_OBJECT_SHOT: RunShot(owner, object); break;
    case SEE_OBJECT_SHOT_BURST: StepOrEnd(object, &SHOT_BURST_SCRIPT, &SHOT_LOOK); break;
    case SEE_OBJECT_BURST: RunBurst(owner, object); break;
    case SEE_OBJECT_BURST_EX: RunBurstEx(owner, object); break;
    case SEE_OBJECT_ERUPTION: RunEruption(owner, object, &ERUPTION, &ERUPTION_SCRIPT); break;
    case SEE_OBJECT_ERUPTION_NEAR:
    case SEE_OBJECT_ERUPTION_MIDDLE:
    case SEE_OBJECT_ERUPTION_STRONG: RunTriple(owner, object); break;
    case SEE_OBJECT_ERUPTION_EX: RunEruption(owner, object, &ERUPTION_EX, &ERUPTION_EX_SCRIPT); break;
    case SEE_OBJECT_FINISH_FIRST:
    case SEE_OBJECT_FINISH_SECOND:
    case SEE_OBJECT_FINISH_TALL: RunFinish(owner, object); break;
    case SEE_OBJECT_RING: RunRing(owner, object); break;
    default: break;  // not one of see's kinds: left untouched
    }
}
