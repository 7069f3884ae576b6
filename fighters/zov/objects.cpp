// zov's objects (kinds 56 to 62): flashes that play their pictures once at
// the point of impact and delete themselves. Spawned out of every attack's
// and clash's way, they carry no attack and do not move.

#include "engine/objects.h"

#include "engine/declare.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/zov/zov.h"
#include "fighters/zov/zov_states.h"

namespace {

constexpr ObjectLook FLASH_LOOK = {1, 0, 2, 128};  // in front of the fighters, additive
constexpr int16_t FLASH_BOX = 557;
constexpr uint8_t FLASH_ARG = 3;
constexpr int32_t FLASH_PARAM = 7;  // out of the fighters' attacks and of clashes

// Six or eleven pictures in a row, a few frames each.
template <int N>
consteval ObjectScript Flash(uint16_t frames, int16_t first_sprite) {
    ObjectStepRow rows[N] = {};
    for (int i = 0; i < N; ++i) rows[i] = {frames, (int16_t)(first_sprite + i), FLASH_BOX};
    return Script(NO_LOOP, 0, rows);
}

// clang-format off
constexpr ObjectScript EX_STRIKE_1 = Flash<6>(3, 314);  // 56
constexpr ObjectScript EX_STRIKE_2 = Flash<6>(3, 320);  // 57
constexpr ObjectScript THROW_1     = Flash<6>(2, 326);  // 58
constexpr ObjectScript THROW_2     = Flash<6>(2, 332);  // 59
constexpr ObjectScript EX_THROW    = Flash<11>(2, 338); // 60
constexpr ObjectScript SUPER_1     = Flash<6>(3, 349);  // 61
constexpr ObjectScript SUPER_2     = Flash<6>(3, 355);  // 62
// clang-format on

const ObjectScript* ScriptOf(int32_t kind) {
    switch (kind) {
    case ZOV_OBJ_EX_STRIKE_FLASH_1: return &EX_STRIKE_1;
    case ZOV_OBJ_EX_STRIKE_FLASH_2: return &EX_STRIKE_2;
    case ZOV_OBJ_THROW_FLASH_1: return &THROW_1;
    case ZOV_OBJ_THROW_FLASH_2: return &THROW_2;
    case ZOV_OBJ_EX_THROW_FLASH: return &EX_THROW;
    case ZOV_OBJ_SUPER_FLASH_1: return &SUPER_1;
    case ZOV_OBJ_SUPER_FLASH_2: return &SUPER_2;
    default: return nullptr;
    }
}

}  // namespace

void zov_RunObject(GameObject* object) {
    const ObjectScript* script = ScriptOf(object->type);
    if (script == nullptr) return;  // not one of zov's
    StepObject(object, script, &FLASH_LOOK);
    // Deleted on the call that ends the last step; freed before anything is drawn.
    if (ObjectStep(object) >= script->count) DeleteObject(object);
}

void zov_SpawnFlash(Fighter* fighter, int32_t kind, int16_t dx, int16_t dy) {
    // A full object table spawns nothing; the move goes on as it is.
    SpawnObject(fighter, kind, FLASH_ARG, FLASH_PARAM, (int16_t)(fighter->pos_x + fighter->facing * dx),
                (int16_t)(fighter->pos_y + dy), fighter->facing);
}
