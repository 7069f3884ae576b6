// mik's objects (kinds 142..151), a script per kind over the object's locals:
// locals[0] the frame within the step, locals[1] the step, then a kind's own
// counters (below). Every script draws each frame; a contact is read from
// the attack's result on the frame after it. mik's objects never move up or
// down. A spawn that finds the object table full is simply lost.

#include "engine/objects.h"

#include "battle/services.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/mik/mik.h"

namespace {

constexpr int32_t LOOP_LOCAL = 2;    // the shots' flight cycles (and the EX shot's contacts)
constexpr int32_t AGE_LOCAL = 3;     // the shots' age; the EX shot's pause
constexpr int32_t EX_AGE_LOCAL = 4;  // the EX shot's age

constexpr uint8_t KEEP = 255;
constexpr uint16_t KEEP_CHIP = 0xffff;
constexpr int32_t SPARK_VARIANT = 7;
constexpr uint32_t GUARD_ANY = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH | ATTACK_GUARD_AIR;  // 7
constexpr uint32_t GUARD_MID = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;                     // 3

constexpr uint8_t ALPHA = 128;
constexpr ObjectLook LOOK = {1, 0, 2, ALPHA};  // in front, no shadow, additive

// clang-format off
// Steps: {frames, sprite, box frame}.
constexpr ObjectScript SHOT_WEAK_FLASH = Script(NO_LOOP, 0, {
    {2, 364, 310}, {2, 365, 311}, {2, 366, 312}, {3, 367, 313}, {3, 368, 314}, {3, 369, 315}});
// Flight on steps 0..3 (cycling), the burst on 4 and 5.
constexpr ObjectScript SHOT_WEAK = Script(3, 0, {
    {3, 370, 316}, {3, 371, 317}, {3, 372, 318}, {3, 373, 319}, {5, 374, 320}, {5, 375, 321}});
constexpr ObjectScript SHOT_STRONG_FLASH = Script(NO_LOOP, 0, {
    {7, 376, 332}, {7, 377, 333}, {8, 378, 334}, {8, 379, 335}});
constexpr ObjectScript SHOT_STRONG = Script(3, 0, {
    {3, 380, 338}, {3, 381, 339}, {3, 382, 340}, {3, 383, 341}, {5, 384, 340}, {5, 385, 341}});
constexpr ObjectScript SHOT_EX_FLASH = Script(NO_LOOP, 0, {
    {1, 386, 352}, {1, 387, 353}, {1, 388, 354}, {1, 389, 355}, {1, 390, 356}, {1, 391, 357}, {3, 392, 358}});
constexpr ObjectScript SHOT_EX = Script(3, 0, {
    {3, 393, 359}, {3, 394, 360}, {3, 395, 361}, {3, 396, 362}, {5, 397, 363}, {5, 398, 364}});
// The pillars strike on step 5 only.
constexpr ObjectScript PillarScript(int16_t first_box) {
    ObjectScript script = {11, NO_LOOP, 0, {}};
    const uint16_t frames[11] = {1, 1, 1, 1, 1, 3, 2, 2, 2, 2, 2};
    for (int i = 0; i < 11; ++i) script.rows[i] = {frames[i], (int16_t)(399 + i), (int16_t)(first_box + i)};
    return script;
}
constexpr ObjectScript PILLAR_WEAK = PillarScript(462);
constexpr ObjectScript PILLAR_STRONG = PillarScript(473);
constexpr ObjectScript PILLAR_EX = PillarScript(484);
constexpr ObjectScript ORB = Script(NO_LOOP, 0, {
    {60, 412, 563}, {3, 411, 563}, {3, 413, 563}, {3, 414, 563}, {80, 415, 563}});
// clang-format on

constexpr int32_t FLIGHT_STEPS = 4;  // the shots fly on steps 0..3
constexpr int32_t BURST_STEP = 4;

bool Contact(const GameObject* o) { return o->attack.result != HIT_RESULT_NONE; }

// Draws and advances; the object is gone once its script has run out.
void Step(GameObject* o, const ObjectScript* script, uint8_t alpha) {
    const ObjectLook look = {LOOK.layer, LOOK.shadow, LOOK.draw_mode, alpha};
    StepObject(o, script, &look);
    if (ObjectStep(o) >= script->count) DeleteObject(o);
}

// ---- 142, 144, 146: the flashes at mik's hand ----

void RunFlash(GameObject* o, const ObjectScript* script) { Step(o, script, ALPHA); }

// ---- 143, 145: the weak and strong shots ----

struct ShotRow {
    const ObjectScript* script;
    int16_t speed;
    uint32_t flags;
    uint16_t damage;
    int32_t spark;
    uint8_t combo_percent;
    int32_t spark_variant;
    uint8_t reacts;  // 1: the strong shot's own reaction
};
constexpr int32_t SHOT_ACTIVE_AGE = 2;
constexpr int32_t SHOT_FADE_AGE = 23;  // inactive from here, fading out a frame later
constexpr int32_t SHOT_LIFE = 30;
constexpr int32_t FADE_STEP = 16;

// clang-format off
constexpr ShotRow WEAK_SHOT = {&SHOT_WEAK, 100, GUARD_ANY, 800, 22, KEEP, 4, 0};
constexpr ShotRow STRONG_SHOT = {&SHOT_STRONG, 50, GUARD_ANY, 200, 23, 90, 5, 1};
// clang-format on

uint8_t FadeAlpha(int32_t age, int32_t from) {
    if (age <= from) return ALPHA;
    const int32_t alpha = ALPHA - (age - from) * FADE_STEP;
    return (uint8_t)(alpha < 0 ? 0 : alpha);
}

// A flight step that wraps back to step 0 counts a cycle.
bool AdvanceFlight(GameObject* o, const ObjectScript* script, uint8_t alpha) {
    const bool in_flight = ObjectStep(o) < FLIGHT_STEPS;
    Step(o, script, alpha);
    return in_flight && ObjectStep(o) == 0 && ObjectFrame(o) == 0;
}

void RunShot(GameObject* o, const ShotRow* row) {
    int32_t& age = o->locals[AGE_LOCAL];
    if (ObjectFrame(o) == 0 && ObjectStep(o) == 0 && o->locals[LOOP_LOCAL] == 0 && age == 0) {
        SetObjectAttack(o, row->flags, ATTACK_CLASS_SPECIAL, row->damage, 6, row->spark);
        ModifyObjectAttack(o, KEEP, KEEP_CHIP, row->combo_percent, 0, row->spark_variant);
        if (row->reacts) SetObjectHitReactions(o, 19, 15, 2, 2, 4);
    }
    if (ObjectStep(o) < FLIGHT_STEPS) {
        // Any contact (hit, guard, clash) stops the shot and bursts it.
        if (!Contact(o)) o->pos_x = (int16_t)(o->pos_x + o->direction * row->speed);
        else SetObjectStep(o, BURST_STEP);
    }
    if (age == SHOT_ACTIVE_AGE) o->attack.active = 1;
    if (age == SHOT_FADE_AGE) o->attack.active = 0;
    if (AdvanceFlight(o, row->script, FadeAlpha(age, SHOT_FADE_AGE - 1))) o->locals[LOOP_LOCAL] += 1;
    age += 1;
    if (age >= SHOT_LIFE || ObjectLeftField(o)) DeleteObject(o);
}

// ---- 147: the EX shot, striking again after a short pause ----

constexpr int32_t EX_ACTIVE_AGE = 2;
constexpr int32_t EX_LATE_AGE = 33;  // contacts no longer counted, inactive, fading a frame later
constexpr int32_t EX_LIFE = 40;
constexpr int32_t EX_PAUSE = 3;
constexpr int32_t EX_CONTACTS = 5;  // bursts at this many contacts (flight cycles count too)
constexpr int16_t EX_SPEED = 60;

void ArmExShot(GameObject* o) {
    SetObjectAttack(o, GUARD_ANY, ATTACK_CLASS_EX, 500, 6, 24);
    ModifyObjectAttack(o, KEEP, KEEP_CHIP, KEEP, 0, 6);
}

void RunExShot(GameObject* o) {
    int32_t& age = o->locals[EX_AGE_LOCAL];
    int32_t& pause = o->locals[AGE_LOCAL];
    int32_t& contacts = o->locals[LOOP_LOCAL];
    if (ObjectFrame(o) == 0 && ObjectStep(o) == 0 && contacts == 0 && age == 0) ArmExShot(o);
    if (ObjectStep(o) < FLIGHT_STEPS) {
        if (Contact(o) && age < EX_LATE_AGE) {
            contacts += 1;
            if (contacts < EX_CONTACTS) {
                pause = EX_PAUSE;
                ArmExShot(o);  // a fresh hit
            } else {
                SetObjectStep(o, BURST_STEP);
            }
        } else if (pause > 0) {
            pause -= 1;
        } else {
            o->attack.active = 1;
            o->pos_x = (int16_t)(o->pos_x + o->direction * EX_SPEED);
        }
    }
    if (age == EX_ACTIVE_AGE) o->attack.active = 1;
    if (age == EX_LATE_AGE) o->attack.active = 0;
    if (AdvanceFlight(o, &SHOT_EX, FadeAlpha(age, EX_LATE_AGE - 1))) contacts += 1;
    age += 1;
    if (age >= EX_LIFE || ObjectLeftField(o)) DeleteObject(o);
}

// ---- 148, 149, 150: the scatter's pillars ----

struct PillarRow {
    const ObjectScript* script;
    uint16_t damage;
    uint8_t strength;
    int32_t spark;
    int8_t knockback;
};
constexpr PillarRow WEAK_PILLAR = {&PILLAR_WEAK, 400, 4, 17, 2};
constexpr PillarRow STRONG_PILLAR = {&PILLAR_STRONG, 400, 6, 18, 4};
constexpr PillarRow EX_PILLAR = {&PILLAR_EX, 600, 6, 18, 6};
constexpr int32_t PILLAR_STRIKE_STEP = 5;

void RunPillar(GameObject* o, const PillarRow* row) {
    if (ObjectAt(o, 0)) {
        // Class 3 for the EX scatter's pillars too.
        SetObjectAttack(o, GUARD_ANY, ATTACK_CLASS_SPECIAL, row->damage, row->strength, row->spark);
        ModifyObjectAttack(o, KEEP, KEEP_CHIP, KEEP, 0, SPARK_VARIANT);
        SetObjectHitReactions(o, 11, 10, row->knockback, 6, 2);
        PlayEffectSound(9);
    }
    if (ObjectStep(o) == PILLAR_STRIKE_STEP) o->attack.active = 1;
    if (ObjectStep(o) == PILLAR_STRIKE_STEP + 1) o->attack.active = 0;
    Step(o, row->script, ALPHA);
    if (ObjectLeftField(o)) DeleteObject(o);
}

// ---- 151: the super's orb ----

constexpr uint8_t ORB_FREEZE_EXEMPT = 60;  // it runs on through the super's freeze
constexpr int32_t ORB_HIT_EVERY = 5;
constexpr int32_t ORB_LAST_HIT_FRAME = 55;
constexpr int32_t ORB_FINISHER_FRAME = 60;
constexpr int32_t ORB_FADE_FROM = 65;

void ArmOrb(GameObject* o) {
    SetObjectAttack(o, GUARD_MID, ATTACK_CLASS_SUPER, 500, 6, 18);
    ModifyObjectAttack(o, KEEP, KEEP_CHIP, KEEP, 3, SPARK_VARIANT);
    SetObjectHitReactions(o, 11, 6, 4, 4, 4);
}

// The orb gives out while mik is struck down or held.
bool OwnerFelled(const Fighter* owner) {
    const int32_t state = owner->state.current;
    return state == STATE_HIT_STUN || state == STATE_LAUNCHED || state == STATE_HELD_BY_OPPONENT;
}

void RunOrb(Fighter* owner, GameObject* o) {
    const int32_t step = ObjectStep(o);
    const int32_t frame = ObjectFrame(o);
    if (ObjectAt(o, 0)) {
        o->freeze_exempt = ORB_FREEZE_EXEMPT;
        ArmOrb(o);
        PlayEffectSound(29);
    }
    if (ObjectAt(o, 3)) PlayEffectSound(25);
    if (step == 4) {
        if (frame % ORB_HIT_EVERY == 0 && frame <= ORB_LAST_HIT_FRAME) ArmOrb(o);
        if (frame == ORB_FINISHER_FRAME) {
            SetObjectAttack(o, GUARD_MID, ATTACK_CLASS_SUPER, 1000, 8, 20);
            ModifyObjectAttack(o, KEEP, KEEP_CHIP, 10, 4, SPARK_VARIANT);
            SetObjectHitReactions(o, 11, 6, 6, 10, 4);
        }
    }
    // Shrinks in, shows, swells, then spins in front until it fades.
    int16_t scale = 100;
    int16_t spin = 0;
    uint8_t alpha = ALPHA;
    switch (step) {
    case 0: scale = (int16_t)(300 - 5 * frame); break;
    case 1: scale = 100; break;
    case 2: scale = (int16_t)(50 + 15 * frame); break;
    case 3: scale = (int16_t)(100 + 3 * frame); break;
    default:
        scale = (int16_t)(110 + frame);
        spin = (int16_t)((3 * frame) % 360);
        if (frame >= ORB_FADE_FROM) alpha = (uint8_t)(640 - 8 * frame);
        break;
    }
    o->attack.active = step > 2 ? 1 : 0;
    Step(o, &ORB, alpha);
    if (step == 4) {
        // The last step flickers between two pictures every 3 frames.
        const int16_t sprite = (frame / 3) % 2 == 0 ? 415 : 414;
        SetObjectSprite(o, sprite, LOOK.layer, LOOK.shadow, LOOK.draw_mode, alpha, ORB.rows[4].box);
    }
    SetObjectScale(o, scale, scale, 0, 0, spin);
    if (OwnerFelled(owner)) DeleteObject(o);
}

}  // namespace

void mik_RunObject(Fighter* owner, GameObject* object) {
    switch (object->type) {
    case MIK_OBJ_SHOT_WEAK_FLASH: RunFlash(object, &SHOT_WEAK_FLASH); break;
    case MIK_OBJ_SHOT_WEAK: RunShot(object, &WEAK_SHOT); break;
    case MIK_OBJ_SHOT_STRONG_FLASH: RunFlash(object, &SHOT_STRONG_FLASH); break;
    case MIK_OBJ_SHOT_STRONG: RunShot(object, &STRONG_SHOT); break;
    case MIK_OBJ_SHOT_EX_FLASH: RunFlash(object, &SHOT_EX_FLASH); break;
    case MIK_OBJ_SHOT_EX: RunExShot(object); break;
    case MIK_OBJ_PILLAR_WEAK: RunPillar(object, &WEAK_PILLAR); break;
    case MIK_OBJ_PILLAR_STRONG: RunPillar(object, &STRONG_PILLAR); break;
    case MIK_OBJ_PILLAR_EX: RunPillar(object, &EX_PILLAR); break;
    case MIK_OBJ_ORB: RunOrb(owner, object); break;
    default: break;  // not one of mik's
    }
}
