// ray's object updater. Released objects (38..51) fly and may strike, write
// where they are into ray's marker bytes and, on reaching the floor, turn into
// the resting object (52), which stays until ray takes it back. The heal object
// comes down (53), heals ray once if it stayed close in its D move (54), or
// fades (55).

#include "engine/objects.h"

#include <cstdlib>

#include "battle/services.h"
#include "engine/gauges.h"
#include "fighters/kit/objects.h"
#include "fighters/ray/ray.h"

namespace {

// Object locals by kind; the scripted kinds (38..49, 54) keep their script's
// frame and step in locals 0 and 1.
constexpr int32_t FALL_VY = 2;      // 38..47
constexpr int32_t FALL_REARMS = 3;  // odd kinds: contacts it may still strike again after
constexpr int32_t FALL_PAUSE = 4;   // frames it hangs in place after a contact
constexpr int32_t LOB_AGE = 2;      // 48, 49
constexpr int32_t LOB_VY = 3;
constexpr int32_t LOB_REARMS = 4;
constexpr int32_t LOB_PAUSE = 5;
constexpr int32_t DROP_AGE = 0;  // 50, 51
constexpr int32_t DROP_VY = 1;
constexpr int32_t REST_SETTLED = 0;  // 52: the landing dust was raised
constexpr int32_t HEAL_AGE = 0;      // 53, 55
constexpr int32_t HEAL_AWAY = 1;     // 53: ray left or went too far during the descent

// Stage bounds of the objects, and the line below which a released object has
// landed (the resting object lies at 7600, just under the fighters' floor).
constexpr int16_t OBJECT_MIN_X = 500;
constexpr int16_t OBJECT_MAX_X = 15499;
constexpr int16_t LANDING_LINE = 7190;
constexpr int16_t DROP_LANDING_LINE = 7140;  // the knocked-out drop
constexpr int16_t RESTING_Y = 7600;

constexpr uint8_t LAYER_BEHIND = 0;
constexpr uint8_t LAYER_FRONT = 1;
constexpr int32_t DRAW_PLAIN = 0;
constexpr int32_t DRAW_BLENDED = 1;
constexpr ObjectLook IN_FRONT = {LAYER_FRONT, 1, DRAW_PLAIN, 255};
constexpr ObjectLook BEHIND = {LAYER_BEHIND, 1, DRAW_PLAIN, 255};

// The heal object.
constexpr int16_t HEAL_FALL_SPEED = 140;
constexpr int32_t HEAL_DESCENT_FRAMES = 16;
constexpr int32_t HEAL_FADE_FRAMES = 16;
constexpr int32_t HEAL_REACH = 2100;  // ray must stay this close in x
constexpr int16_t HEAL_AMOUNT = 3300;
constexpr int32_t HEAL_SPRITE = 346;
constexpr int16_t HEAL_BOX = 309;
constexpr int32_t HEAL_STEPS = 8;
// 54: heals at the end of the first step; gone after the last.
// clang-format off
constexpr ObjectScript HEAL_SCRIPT = Script(NO_LOOP, 0, {
    {65, 346, 309}, {5, 347, 310}, {5, 348, 311}, {5, 346, 312}, {5, 347, 313}, {5, 349, 314}, {5, 350, 315},
    {3, 351, 316},
});
// clang-format on

int16_t Clamp(int32_t v, int32_t low, int32_t high) { return (int16_t)(v < low ? low : (v > high ? high : v)); }

bool FirstForm(const Fighter* owner) { return RayFormOf(owner) == RAY_FIRST_FORM; }

void ClearLocals(GameObject* o) {
    for (int32_t& l : o->locals) l = 0;
}

// The end of every released object's call: kept on the stage, landed into the
// resting object, its position written for ray, and gone once ray has its
// first form again (the knocked-out drop always lands first).
void EndReleasedCall(Fighter* owner, GameObject* o, int16_t landing_line, bool form_test) {
    o->pos_x = Clamp(o->pos_x, OBJECT_MIN_X, OBJECT_MAX_X);
    if (o->pos_y > landing_line) {
        o->pos_y = RESTING_Y;
        ClearLocals(o);
        SetObjectKind(o, RAY_OBJ_RESTING);
    }
    SetRayMarker(owner, o->pos_x, o->pos_y);
    if (form_test && FirstForm(owner)) DeleteObject(o);
}

// ---- the falling objects, 38..47 ----

// Step 0 once, then 1..4 over and over.
// clang-format off
constexpr ObjectScript JUMP_TOSS_WEAK_SCRIPT = Script(4, 1, {
    {1, 353, 506}, {3, 353, 506}, {3, 354, 507}, {3, 355, 508}, {3, 356, 509}});
constexpr ObjectScript JUMP_TOSS_STRONG_SCRIPT = Script(4, 1, {
    {1, 357, 524}, {3, 357, 524}, {3, 358, 525}, {3, 359, 526}, {3, 360, 527}});
constexpr ObjectScript JUMP_TOSS_EX_SCRIPT = Script(4, 1, {
    {1, 361, 544}, {3, 361, 544}, {3, 362, 545}, {3, 363, 546}, {3, 364, 547}});
constexpr ObjectScript GROUND_TOSS_WEAK_SCRIPT = Script(4, 1, {
    {3, 365, 642}, {3, 365, 642}, {3, 366, 643}, {3, 367, 644}, {3, 368, 645}});
constexpr ObjectScript GROUND_TOSS_STRONG_SCRIPT = Script(4, 1, {
    {3, 365, 646}, {3, 365, 646}, {3, 366, 647}, {3, 367, 648}, {3, 368, 649}});
// clang-format on

// Hit cases of every released object: {type, stun, knock-back, launch, recovery}.
struct ObjectStrike {
    uint32_t flags;
    int32_t attack_class;
    uint16_t damage;
    int32_t spark;
    int8_t knockback;
    int8_t launch;
    uint8_t repeat_limit;
};

struct FallingKind {
    const ObjectScript* script;
    ObjectStrike strike;
    int16_t vx;  // times direction
    int16_t start_vy;
    int16_t gravity;
    uint8_t pause;  // odd kinds: the hang after each contact; 0 even kinds
};

constexpr uint32_t HIGH = ATTACK_GUARD_STAND | ATTACK_GUARD_AIR;                             // 5: no crouching guard
constexpr uint32_t ANY_GUARD = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH | ATTACK_GUARD_AIR;  // 7
constexpr uint32_t MID = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;                           // 3
constexpr uint8_t OBJECT_STRENGTH = 6;

// clang-format off
constexpr FallingKind FALLING_KINDS[10] = {
    // 38 jump toss weak: steeply forward
    {&JUMP_TOSS_WEAK_SCRIPT, {HIGH, ATTACK_CLASS_SPECIAL, 1000, 15, 6, 2, 2}, 340, 200, 1, 0},
    // 39 the same under the power-up
    {&JUMP_TOSS_WEAK_SCRIPT, {HIGH, ATTACK_CLASS_SPECIAL, 500, 15, 6, 2, 4}, 340, 200, 1, 5},
    // 40 jump toss strong: almost straight down
    {&JUMP_TOSS_STRONG_SCRIPT, {HIGH, ATTACK_CLASS_SPECIAL, 1000, 15, 2, 6, 2}, 10, 380, 1, 0},
    // 41
    {&JUMP_TOSS_STRONG_SCRIPT, {HIGH, ATTACK_CLASS_SPECIAL, 500, 15, 2, 6, 4}, 10, 380, 1, 5},
    // 42 jump toss EX: fast and far
    {&JUMP_TOSS_EX_SCRIPT, {HIGH, ATTACK_CLASS_EX, 1600, 15, 6, 4, 2}, 260, 640, 1, 0},
    // 43
    {&JUMP_TOSS_EX_SCRIPT, {HIGH, ATTACK_CLASS_EX, 800, 15, 6, 4, 4}, 260, 640, 1, 3},
    // 44 ground toss weak: lobbed
    {&GROUND_TOSS_WEAK_SCRIPT, {ANY_GUARD, ATTACK_CLASS_SPECIAL, 800, 14, 6, 3, 2}, 95, -150, 8, 0},
    // 45
    {&GROUND_TOSS_WEAK_SCRIPT, {ANY_GUARD, ATTACK_CLASS_SPECIAL, 400, 14, 6, 3, 4}, 95, -150, 8, 5},
    // 46 ground toss strong: lobbed higher
    {&GROUND_TOSS_STRONG_SCRIPT, {ANY_GUARD, ATTACK_CLASS_SPECIAL, 800, 14, 3, 6, 2}, 70, -240, 8, 0},
    // 47
    {&GROUND_TOSS_STRONG_SCRIPT, {ANY_GUARD, ATTACK_CLASS_SPECIAL, 400, 14, 3, 6, 4}, 70, -240, 8, 5},
};
// clang-format on

bool StrikesAgain(int32_t kind) { return (kind & 1) != 0; }  // the power-up kinds

void DefineStrike(GameObject* o, const ObjectStrike* s, int8_t knockback, int8_t launch) {
    SetObjectAttack(o, s->flags, s->attack_class, s->damage, OBJECT_STRENGTH, s->spark);
    SetObjectHitReactions(o, 11, 6, knockback, launch, 3);
    SetObjectRepeatHitReaction(o, s->repeat_limit, 11, 6, 4, 4, 2);
}

bool Contact(const GameObject* o) { return o->attack.result != HIT_RESULT_NONE; }

// Active while it is not hanging after a contact; the hang counts down here.
void DeclareActive(GameObject* o, int32_t step, int32_t* pause) {
    if (step == 0) {
        o->attack.active = 0;
    } else if (*pause == 0) {
        o->attack.active = 1;
    } else {
        o->attack.active = 0;
        *pause -= 1;
    }
}

void RunFalling(Fighter* owner, GameObject* o) {
    const FallingKind* k = &FALLING_KINDS[o->type - RAY_OBJ_JUMP_TOSS_WEAK];
    const int32_t step = ObjectStep(o);
    int32_t* pause = &o->locals[FALL_PAUSE];
    if (ObjectAt(o, 0)) {
        DefineStrike(o, &k->strike, k->strike.knockback, k->strike.launch);
        o->locals[FALL_VY] = k->start_vy;
        *pause = 0;
        if (StrikesAgain(o->type)) o->locals[FALL_REARMS] = 2;
    } else if (StrikesAgain(o->type) && Contact(o) && o->locals[FALL_REARMS] > 0 && *pause == 0) {
        // Any contact, guarded or clean, uses a re-arm and makes it hang.
        DefineStrike(o, &k->strike, k->strike.knockback, k->strike.launch);
        o->locals[FALL_REARMS] -= 1;
        *pause = k->pause;
    }
    if (step >= 1 && *pause == 0) {
        o->pos_x = (int16_t)(o->pos_x + o->direction * k->vx);
        o->pos_y = (int16_t)(o->pos_y + o->locals[FALL_VY]);
        o->locals[FALL_VY] += k->gravity;
    }
    DeclareActive(o, step, pause);
    StepObject(o, k->script, &IN_FRONT);
    EndReleasedCall(owner, o, LANDING_LINE, true);
}

// ---- the lobbed objects, 48 and 49: up past the screen, then down on the opponent ----

// Four pictures of 3 frames over and over, one set rising and one falling.
// clang-format off
constexpr ObjectScript LOB_RISING_SCRIPT = Script(3, 0, {{3, 365, 650}, {3, 366, 651}, {3, 367, 652}, {3, 368, 653}});
constexpr ObjectScript LOB_FALLING_SCRIPT = Script(3, 0, {{3, 369, 650}, {3, 370, 651}, {3, 371, 652}, {3, 372, 653}});
// clang-format on
constexpr int16_t LOB_SPEED = 500;
constexpr int32_t LOB_TURN_AGE = 60;  // the call on which it comes down over the opponent
constexpr int16_t CEILING_Y = -22800;
constexpr ObjectStrike LOB_RISING[2] = {
    {MID, ATTACK_CLASS_EX, 1600, 13, 4, 6, 2},  // 48
    {MID, ATTACK_CLASS_EX, 800, 13, 4, 6, 4},   // 49
};
constexpr ObjectStrike LOB_REARMED = {HIGH, ATTACK_CLASS_EX, 800, 13, 4, 6, 4};  // 49 on its way down
constexpr uint8_t LOB_PAUSE_FRAMES = 3;

void RunLobbed(Fighter* owner, GameObject* o) {
    const bool power_up = StrikesAgain(o->type);
    int32_t* age = &o->locals[LOB_AGE];
    int32_t* vy = &o->locals[LOB_VY];
    int32_t* pause = &o->locals[LOB_PAUSE];
    if (*age == 0) {
        DefineStrike(o, &LOB_RISING[power_up ? 1 : 0], 4, 6);
        *vy = -LOB_SPEED;
        *pause = 0;
        if (power_up) o->locals[LOB_REARMS] = 2;
    } else if (power_up && Contact(o) && *vy > 0 && o->locals[LOB_REARMS] > 0 && *pause == 0) {
        DefineStrike(o, &LOB_REARMED, 4, 6);
        o->locals[LOB_REARMS] -= 1;
        *pause = LOB_PAUSE_FRAMES;
    } else if (*age > 1 && *pause == 0) {
        if (*age == LOB_TURN_AGE) {
            // Still unspent: it comes down as the heavy falling strike.
            if (!Contact(o)) {
                SetObjectAttack(o, HIGH, ATTACK_CLASS_EX, 2000, OBJECT_STRENGTH, 13);
                SetObjectHitReactions(o, 22, 6, 2, -6, 3);
            }
            o->pos_x = owner->opponent->pos_x;
            *vy = LOB_SPEED;
        } else {
            o->pos_y = (int16_t)(o->pos_y + *vy);
        }
    }
    DeclareActive(o, ObjectStep(o), pause);
    StepObject(o, *vy < 0 ? &LOB_RISING_SCRIPT : &LOB_FALLING_SCRIPT, &IN_FRONT);
    o->pos_x = Clamp(o->pos_x, OBJECT_MIN_X, OBJECT_MAX_X);
    if (o->pos_y < CEILING_Y) o->pos_y = CEILING_Y;
    *age += 1;
    EndReleasedCall(owner, o, LANDING_LINE, true);
}

// 50 and 51 tumble with four pictures of three frames.
void DrawTumbling(GameObject* o, uint8_t layer) {
    const int32_t picture = (o->locals[DROP_AGE] / 3) % 4;
    SetObjectSprite(o, 357 + picture, layer, 1, DRAW_PLAIN, 255, (int16_t)(524 + picture));
}

// 50: dropped behind ray by its super; drifts back and falls, striking from
// its tenth frame.
void RunSuperDrop(Fighter* owner, GameObject* o) {
    if (o->locals[DROP_AGE] == 0) {
        SetObjectAttack(o, ANY_GUARD, ATTACK_CLASS_SUPER, 1600, OBJECT_STRENGTH, 14);
        o->locals[DROP_VY] = -125;
    }
    o->pos_x = (int16_t)(o->pos_x - o->direction * 5);
    o->locals[DROP_VY] += 4;
    o->pos_y = (int16_t)(o->pos_y + o->locals[DROP_VY]);
    DrawTumbling(o, LAYER_FRONT);
    if (o->locals[DROP_AGE] >= 10) o->attack.active = 1;
    o->locals[DROP_AGE] += 1;
    EndReleasedCall(owner, o, LANDING_LINE, true);
}

// 51: dropped by a knocked-out ray; drifts ahead, rises a little and falls,
// striking nothing.
void RunKnockedOutDrop(Fighter* owner, GameObject* o) {
    if (o->locals[DROP_AGE] == 0) o->locals[DROP_VY] = -45;
    o->pos_x = (int16_t)(o->pos_x + o->direction * 10);
    o->locals[DROP_VY] += 1;
    o->pos_y = (int16_t)(o->pos_y + o->locals[DROP_VY]);
    DrawTumbling(o, LAYER_BEHIND);
    o->locals[DROP_AGE] += 1;
    EndReleasedCall(owner, o, DROP_LANDING_LINE, false);
}

// 52: lies where it landed until ray takes it back.
void RunResting(Fighter* owner, GameObject* o) {
    if (o->locals[REST_SETTLED] == 0) {
        for (int i = 0; i < 10; ++i) {
            SpawnEffect(6, o->direction, (int16_t)(o->pos_x + o->direction * 400), o->pos_y);
            SpawnEffect(7, o->direction, (int16_t)(o->pos_x - o->direction * 400), o->pos_y);
        }
        PlayEffectSound(31);
        o->locals[REST_SETTLED] = 1;
    }
    SetObjectSprite(o, 352, LAYER_BEHIND, 1, DRAW_PLAIN, 255, 331);
    if (FirstForm(owner)) DeleteObject(o);
}

// ray still waiting for the heal: in its D move and close enough.
bool WaitsForHeal(const Fighter* owner, const GameObject* o) {
    return std::abs(owner->pos_x - o->pos_x) <= HEAL_REACH && owner->state.current == STATE_HEAL;
}

// 53: comes down for 16 frames, fading in.
void RunHealDescending(Fighter* owner, GameObject* o) {
    o->pos_y = (int16_t)(o->pos_y + HEAL_FALL_SPEED);
    SetObjectSprite(o, HEAL_SPRITE, LAYER_BEHIND, 0, DRAW_BLENDED, (uint8_t)(15 + 16 * o->locals[HEAL_AGE]), HEAL_BOX);
    o->locals[HEAL_AGE] += 1;
    if (!WaitsForHeal(owner, o)) o->locals[HEAL_AWAY] = 1;
    if (o->locals[HEAL_AGE] == HEAL_DESCENT_FRAMES) {
        o->pos_y = RESTING_Y;
        ChangeObjectKind(o, o->locals[HEAL_AWAY] != 0 ? RAY_OBJ_HEAL_FADING : RAY_OBJ_HEAL_HEALING);
    }
}

// 54: heals ray at the end of its first step, unless ray walked off or left
// its D move, which fades it at once.
void RunHealHealing(Fighter* owner, GameObject* o) {
    StepObject(o, &HEAL_SCRIPT, &BEHIND);
    if (!WaitsForHeal(owner, o)) {
        ChangeObjectKind(o, RAY_OBJ_HEAL_FADING);
        return;
    }
    if (ObjectAt(o, 1)) {
        AddLife(owner, HEAL_AMOUNT);
        SpawnEffect(233, owner->facing, owner->pos_x, (int16_t)(owner->pos_y - 960));
        PlayEffectSound(65);
    }
    if (ObjectStep(o) == HEAL_STEPS) DeleteObject(o);
}

// 55: fades out over 16 frames.
void RunHealFading(GameObject* o) {
    SetObjectSprite(o, HEAL_SPRITE, LAYER_BEHIND, 0, DRAW_BLENDED, (uint8_t)(240 - 16 * o->locals[HEAL_AGE]), HEAL_BOX);
    o->locals[HEAL_AGE] += 1;
    if (o->locals[HEAL_AGE] == HEAL_FADE_FRAMES) DeleteObject(o);
}

}  // namespace

void ray_RunObject(Fighter* owner, GameObject* object) {
    switch (object->type) {
    case 38:
    case 39:
    case 40:
    case 41:
    case 42:
    case 43:
    case 44:
    case 45:
    case 46:
    case 47: RunFalling(owner, object); break;
    case RAY_OBJ_GROUND_TOSS_EX:
    case RAY_OBJ_GROUND_TOSS_EX + 1: RunLobbed(owner, object); break;
    case RAY_OBJ_SUPER_DROP: RunSuperDrop(owner, object); break;
    case RAY_OBJ_KNOCKED_OUT_DROP: RunKnockedOutDrop(owner, object); break;
    case RAY_OBJ_RESTING: RunResting(owner, object); break;
    case RAY_OBJ_HEAL_DESCENDING: RunHealDescending(owner, object); break;
    case RAY_OBJ_HEAL_HEALING: RunHealHealing(owner, object); break;
    case RAY_OBJ_HEAL_FADING: RunHealFading(object); break;
    default: break;  // not one of ray's kinds
    }
}
