// mik's objects (kinds 142..151) on the kit's shot-and-lunge object scripts.
// A spawn that finds the object table full is simply lost.

#include "engine/objects.h"

#include "battle/services.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/kit/shot_lunge.h"
#include "fighters/mik/mik.h"

namespace {

constexpr uint8_t KEEP = 255;
constexpr int32_t SPARK_VARIANT = 7;
constexpr uint32_t GUARD_ANY = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH | ATTACK_GUARD_AIR;  // 7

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

// clang-format off
constexpr ShotObjectRow WEAK_SHOT = {&SHOT_WEAK, 100, GUARD_ANY, 800, 22, KEEP, 4, {}};
constexpr ShotObjectRow STRONG_SHOT = {&SHOT_STRONG, 50, GUARD_ANY, 200, 23, 90, 5, {HIT_CASES_ALL_HEIGHTS, 19, 15, 2, 2, 4}};
// Class 3 for the EX scatter's pillars too.
constexpr PillarObjectRow WEAK_PILLAR = {&PILLAR_WEAK, 400, 4, 17, 2, KEEP, SPARK_VARIANT};
constexpr PillarObjectRow STRONG_PILLAR = {&PILLAR_STRONG, 400, 6, 18, 4, KEEP, SPARK_VARIANT};
constexpr PillarObjectRow EX_PILLAR = {&PILLAR_EX, 600, 6, 18, 6, KEEP, SPARK_VARIANT};
// The super's orb, its only strike.
constexpr BlastObjectRow ORB_ROW = {&ORB, 500, 1000, SPARK_VARIANT};
// clang-format on

}  // namespace

void mik_RunObject(Fighter* owner, GameObject* object) {
    switch (object->type) {
    case MIK_OBJ_SHOT_WEAK_FLASH: RunSparkObject(object, &SHOT_WEAK_FLASH); break;
    case MIK_OBJ_SHOT_WEAK: RunShotObject(object, &WEAK_SHOT); break;
    case MIK_OBJ_SHOT_STRONG_FLASH: RunSparkObject(object, &SHOT_STRONG_FLASH); break;
    case MIK_OBJ_SHOT_STRONG: RunShotObject(object, &STRONG_SHOT); break;
    case MIK_OBJ_SHOT_EX_FLASH: RunSparkObject(object, &SHOT_EX_FLASH); break;
    case MIK_OBJ_SHOT_EX: RunExShotObject(object, &SHOT_EX); break;
    case MIK_OBJ_PILLAR_WEAK: RunPillarObject(object, &WEAK_PILLAR); break;
    case MIK_OBJ_PILLAR_STRONG: RunPillarObject(object, &STRONG_PILLAR); break;
    case MIK_OBJ_PILLAR_EX: RunPillarObject(object, &EX_PILLAR); break;
    case MIK_OBJ_ORB: RunBlastObject(owner, object, &ORB_ROW); break;
    default: break;  // not one of mik's
    }
}
