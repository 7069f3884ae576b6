// ray's object updater. Released objects (38..51) fly and may strike, write
// where they are into ray's marker bytes and, on reaching the floor, turn into
// the resting object (52), which stays until ray takes it back. The heal object
// comes down (53), heals ray once if it stayed close in its D move (54), or
// fades (55).

#include "engine/objects.h"

#include <cstdlib>

#include "battle/services.h"
#include "engine/gauges.h"
#include "fighters/ray/ray.h"

namespace {

// Object locals by kind.
constexpr int32_t DROP_AGE = 0;  // 50, 51
constexpr int32_t DROP_VY = 1;
constexpr int32_t REST_SETTLED = 0;  // 52: the landing dust was raised
constexpr int32_t HEAL_AGE = 0;      // 53, 55
constexpr int32_t HEAL_AWAY = 1;     // 53: ray left or went too far during the descent
constexpr int32_t HEAL_FRAME = 0;    // 54
constexpr int32_t HEAL_STEP = 1;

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

// The heal object.
constexpr int16_t HEAL_FALL_SPEED = 140;
constexpr int32_t HEAL_DESCENT_FRAMES = 16;
constexpr int32_t HEAL_FADE_FRAMES = 16;
constexpr int32_t HEAL_REACH = 2100;  // ray must stay this close in x
constexpr int16_t HEAL_AMOUNT = 3300;
constexpr int32_t HEAL_SPRITE = 346;
constexpr int16_t HEAL_BOX = 309;
constexpr int HEAL_STEPS = 8;
constexpr int32_t HEAL_DURATIONS[HEAL_STEPS] = {65, 5, 5, 5, 5, 5, 5, 3};
constexpr int32_t HEAL_SPRITES[HEAL_STEPS] = {346, 347, 348, 346, 347, 349, 350, 351};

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

// 50 and 51 tumble with four pictures of three frames.
void DrawTumbling(GameObject* o, uint8_t layer) {
    const int32_t picture = (o->locals[DROP_AGE] / 3) % 4;
    SetObjectSprite(o, 357 + picture, layer, 1, DRAW_PLAIN, 255, (int16_t)(524 + picture));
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
        const bool away = o->locals[HEAL_AWAY] != 0;
        o->locals[HEAL_AGE] = 0;
        o->locals[HEAL_AWAY] = 0;
        SetObjectKind(o, away ? RAY_OBJ_HEAL_FADING : RAY_OBJ_HEAL_HEALING);
    }
}

// 54: heals ray at the end of its first step, unless ray walked off or left
// its D move, which fades it at once.
void RunHealHealing(Fighter* owner, GameObject* o) {
    int32_t* frame = &o->locals[HEAL_FRAME];
    int32_t* step = &o->locals[HEAL_STEP];
    const int32_t shown = *step < HEAL_STEPS ? *step : HEAL_STEPS - 1;
    SetObjectSprite(o, HEAL_SPRITES[shown], LAYER_BEHIND, 1, DRAW_PLAIN, 255, (int16_t)(HEAL_BOX + shown));
    *frame += 1;
    if (*frame == HEAL_DURATIONS[shown]) {
        *frame = 0;
        *step += 1;
    }
    if (!WaitsForHeal(owner, o)) {
        *frame = 0;
        *step = 0;
        SetObjectKind(o, RAY_OBJ_HEAL_FADING);
        return;
    }
    if (*step == 1 && *frame == 0) {
        AddLife(owner, HEAL_AMOUNT);
        SpawnEffect(233, owner->facing, owner->pos_x, (int16_t)(owner->pos_y - 960));
        PlayEffectSound(65);
    }
    if (*step == HEAL_STEPS) DeleteObject(o);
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
    case RAY_OBJ_KNOCKED_OUT_DROP: RunKnockedOutDrop(owner, object); break;
    case RAY_OBJ_RESTING: RunResting(owner, object); break;
    case RAY_OBJ_HEAL_DESCENDING: RunHealDescending(owner, object); break;
    case RAY_OBJ_HEAL_HEALING: RunHealHealing(owner, object); break;
    case RAY_OBJ_HEAL_FADING: RunHealFading(object); break;
    default: break;  // not one of ray's kinds
    }
}
