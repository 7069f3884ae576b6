// lit's objects (kinds 271..280) on the kit's shot-and-lunge object scripts:
// three sparks that only show, three shots along the ground, three pillars
// and the super's blast. A spawn that finds the object table full is simply
// lost.

#include "engine/objects.h"

#include "fighters/kit/fighter_kit.h"
#include "fighters/kit/shot_lunge.h"
#include "fighters/lit/lit.h"

namespace {

constexpr uint8_t KEEP = 255;
constexpr uint32_t GUARD_ANY = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH | ATTACK_GUARD_AIR;  // 7

// clang-format off
// Steps: {frames, sprite, box frame}.
constexpr ObjectScript SPARK_WEAK = Script(NO_LOOP, 0, {
    {2, 364, 310}, {2, 365, 311}, {2, 366, 312}, {3, 367, 313}, {3, 368, 314}, {3, 369, 315}});
constexpr ObjectScript SPARK_STRONG = Script(NO_LOOP, 0, {
    {7, 376, 332}, {7, 377, 333}, {8, 378, 334}, {8, 379, 335}});
constexpr ObjectScript SPARK_EX = Script(NO_LOOP, 0, {
    {5, 386, 352}, {5, 387, 353}, {5, 388, 354}, {5, 389, 355}, {5, 390, 356}, {5, 391, 357}, {3, 392, 358}});
// Flight on steps 0..3 (cycling), the burst on 4 and 5.
constexpr ObjectScript SHOT_WEAK = Script(3, 0, {
    {3, 370, 316}, {3, 371, 317}, {3, 372, 318}, {3, 373, 319}, {5, 374, 320}, {5, 375, 321}});
constexpr ObjectScript SHOT_STRONG = Script(3, 0, {
    {3, 380, 338}, {3, 381, 339}, {3, 382, 340}, {3, 383, 341}, {5, 384, 340}, {5, 385, 341}});
constexpr ObjectScript SHOT_EX = Script(3, 0, {
    {3, 393, 359}, {3, 394, 360}, {3, 395, 361}, {3, 396, 362}, {5, 397, 363}, {5, 398, 364}});
// clang-format on

// The pillars strike on step 5 only (frames 5..7 of their life).
constexpr ObjectScript PillarScript(int16_t first_box) {
    ObjectScript script = {11, NO_LOOP, 0, {}};
    const uint16_t frames[11] = {1, 1, 1, 1, 1, 3, 2, 2, 2, 2, 2};
    for (int i = 0; i < 11; ++i) script.rows[i] = {frames[i], (int16_t)(399 + i), (int16_t)(first_box + i)};
    return script;
}
constexpr ObjectScript PILLAR_WEAK = PillarScript(462);
constexpr ObjectScript PILLAR_STRONG = PillarScript(473);
constexpr ObjectScript PILLAR_EX = PillarScript(484);
// Its last step alternates with the fourth's picture.
constexpr ObjectScript BLAST =
    Script(NO_LOOP, 0, {{60, 412, 563}, {3, 411, 563}, {3, 413, 563}, {3, 414, 563}, {80, 415, 563}});

// clang-format off
// Hit-case rows: {cases, reaction type, stun, knock-back, launch, recovery}.
// The strong shot is slower and weaker, but launches with a long stun.
constexpr ShotObjectRow WEAK_SHOT = {&SHOT_WEAK, 100, GUARD_ANY, 800, 22, KEEP, 4, {}};
constexpr ShotObjectRow STRONG_SHOT = {&SHOT_STRONG, 50, GUARD_ANY, 200, 23, 50, 5, {HIT_CASES_ALL_HEIGHTS, 19, 15, 2, 2, 4}};
// Class 3 for the EX pillars too.
constexpr PillarObjectRow WEAK_PILLAR = {&PILLAR_WEAK, 800, 4, 17, 2, 50, LIT_SPARK_VARIANT};
constexpr PillarObjectRow STRONG_PILLAR = {&PILLAR_STRONG, 800, 6, 18, 4, 50, LIT_SPARK_VARIANT};
constexpr PillarObjectRow EX_PILLAR = {&PILLAR_EX, 800, 6, 18, 6, 50, LIT_SPARK_VARIANT};
constexpr BlastObjectRow BLAST_ROW = {&BLAST, 1000, 10000, LIT_SPARK_VARIANT};
// clang-format on

}  // namespace

void lit_RunObject(Fighter* owner, GameObject* object) {
    switch (object->type) {
    case LIT_OBJ_SPARK_WEAK: RunSparkObject(object, &SPARK_WEAK); break;
    case LIT_OBJ_SHOT_WEAK: RunShotObject(object, &WEAK_SHOT); break;
    case LIT_OBJ_SPARK_STRONG: RunSparkObject(object, &SPARK_STRONG); break;
    case LIT_OBJ_SHOT_STRONG: RunShotObject(object, &STRONG_SHOT); break;
    case LIT_OBJ_SPARK_EX: RunSparkObject(object, &SPARK_EX); break;
    case LIT_OBJ_SHOT_EX: RunExShotObject(object, &SHOT_EX); break;
    case LIT_OBJ_PILLAR_WEAK: RunPillarObject(object, &WEAK_PILLAR); break;
    case LIT_OBJ_PILLAR_STRONG: RunPillarObject(object, &STRONG_PILLAR); break;
    case LIT_OBJ_PILLAR_EX: RunPillarObject(object, &EX_PILLAR); break;
    case LIT_OBJ_BLAST: RunBlastObject(owner, object, &BLAST_ROW); break;
    default: break;  // not one of lit's
    }
}
