// nal's objects: five visual effects on the kit's object scripts, none with
// an attack (spawned with parameter 7, so no fighter's strike touches them).
// Each frame the updater places the object, shows its step with the frame's
// fading alpha, then scales and turns it; when the script runs out the object
// is deleted. 251 is the dust behind the walk and the dashes, 252..254 and
// 261 the flashes in front of the standing attacks.

#include "engine/objects.h"

#include "fighters/kit/fighter_kit.h"
#include "fighters/nal/nal.h"
#include "shell/random.h"

namespace {

constexpr int32_t AGE_LOCAL = 2;  // 253: frames since its spawn

constexpr uint8_t LAYER_BEHIND = 0;  // behind the fighters
constexpr uint8_t LAYER_FRONT = 1;
constexpr int32_t DRAW_ADDITIVE = 2;
constexpr int16_t OBJECT_BOX = 659;  // declared, never used for a hit
constexpr int16_t FULL_SCALE = 100;

// clang-format off
constexpr ObjectScript DUST = Script(NO_LOOP, 0, {{32, 65, OBJECT_BOX}});
constexpr ObjectScript FLASH_A = Script(NO_LOOP, 0, {{16, 66, OBJECT_BOX}});
constexpr ObjectScript FLASH_B = Script(3, 0, {{5, 70, OBJECT_BOX}, {5, 71, OBJECT_BOX}, {5, 72, OBJECT_BOX}, {5, 73, OBJECT_BOX}});
constexpr ObjectScript FLASH_C = Script(NO_LOOP, 0, {{32, 68, OBJECT_BOX}});
constexpr ObjectScript FLASH_FORWARD = Script(NO_LOOP, 0, {{16, 67, OBJECT_BOX}});
// clang-format on

constexpr int32_t DUST_SCATTER = 500;  // the dust's height varies by up to this either way
constexpr uint8_t DUST_FREEZE_EXEMPT = 32;
constexpr int32_t FLASH_B_LIFE = 128;
constexpr int16_t FLASH_A_DX = 600;  // and 10 more each frame
constexpr int16_t FLASH_A_DX_PER_FRAME = 10;
constexpr int16_t FLASH_C_DX = 600;
constexpr int16_t FLASH_FORWARD_DX = 400;
constexpr int16_t FLASH_DY = -1000;
constexpr int16_t FLASH_B_DY = -2240;  // over nal's head

// Alpha 255 fading by `per_frame` each frame of `frame`.
uint8_t Fading(int32_t frame, int32_t per_frame) { return (uint8_t)(255 - per_frame * frame); }

// Shows the step and counts it; true once the single step (or the life) is over.
bool Show(GameObject* o, const ObjectScript* script, uint8_t layer, uint8_t alpha) {
    const ObjectLook look = {layer, 0, DRAW_ADDITIVE, alpha};
    return StepObject(o, script, &look);
}

void RunDust(GameObject* o) {
    const int32_t f = ObjectFrame(o);
    if (f == 0 && ObjectStep(o) == 0) {
        // It keeps fading through a freeze of nal's objects.
        o->freeze_exempt = DUST_FREEZE_EXEMPT;
        o->pos_y = (int16_t)(o->pos_y + GameRandom() % (2 * DUST_SCATTER + 1) - DUST_SCATTER);
    }
    const bool over = Show(o, &DUST, LAYER_BEHIND, Fading(f, 8));
    const int16_t grow = (int16_t)(f / 2 + 1);
    SetObjectScale(o, grow, grow, 0, 0, 0);
    if (over) DeleteObject(o);
}

// 252: slides away from nal, a thin streak.
void RunFlashA(const Fighter* owner, GameObject* o) {
    const int32_t f = ObjectFrame(o);
    o->pos_x = (int16_t)(owner->pos_x + (FLASH_A_DX_PER_FRAME * f + FLASH_A_DX) * o->direction);
    o->pos_y = (int16_t)(owner->pos_y + FLASH_DY);
    const bool over = Show(o, &FLASH_A, LAYER_FRONT, Fading(f, 16));
    SetObjectScale(o, 50, 12, 0, 0, 0);
    if (over) DeleteObject(o);
}

// 253: stays where it came out but keeps over nal's head, cycling its four pictures.
void RunFlashB(const Fighter* owner, GameObject* o) {
    int32_t* age = &o->locals[AGE_LOCAL];
    o->pos_y = (int16_t)(owner->pos_y + FLASH_B_DY);
    Show(o, &FLASH_B, LAYER_FRONT, Fading(*age, 2));
    SetObjectScale(o, FULL_SCALE, FULL_SCALE, 0, 0, 0);
    ++*age;
    if (*age >= FLASH_B_LIFE) DeleteObject(o);
}

// 254: grows and turns, the other way round when nal faces left.
void RunFlashC(const Fighter* owner, GameObject* o) {
    const int32_t f = ObjectFrame(o);
    o->pos_x = (int16_t)(owner->pos_x + FLASH_C_DX * o->direction);
    o->pos_y = (int16_t)(owner->pos_y + FLASH_DY);
    const bool over = Show(o, &FLASH_C, LAYER_FRONT, Fading(f, 8));
    const int16_t grow = (int16_t)(f + 16);
    SetObjectScale(o, grow, grow, 0, 0, (int16_t)((10 * f * o->direction + 360) % 360));
    if (over) DeleteObject(o);
}

// 261: a tilted streak rising a unit a frame, narrowing as it lengthens.
void RunFlashForward(const Fighter* owner, GameObject* o) {
    const int32_t f = ObjectFrame(o);
    o->pos_x = (int16_t)(owner->pos_x + FLASH_FORWARD_DX * o->direction);
    o->pos_y = (int16_t)(owner->pos_y - f + FLASH_DY);
    const bool over = Show(o, &FLASH_FORWARD, LAYER_FRONT, Fading(f, 16));
    SetObjectScale(o, (int16_t)(50 - 3 * f), (int16_t)(50 + 3 * f), 0, 0, (int16_t)(165 * o->direction + 180));
    if (over) DeleteObject(o);
}

}  // namespace

void nal_RunObject(Fighter* owner, GameObject* object) {
    switch (object->type) {
    case NAL_OBJ_DUST: RunDust(object); break;
    case NAL_OBJ_FLASH_A: RunFlashA(owner, object); break;
    case NAL_OBJ_FLASH_B: RunFlashB(owner, object); break;
    case NAL_OBJ_FLASH_C: RunFlashC(owner, object); break;
    case NAL_OBJ_FLASH_FORWARD: RunFlashForward(owner, object); break;
    default: break;  // not one of nal's
    }
}
