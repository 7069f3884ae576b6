// mik's objects (kinds 142..151) on the kit's shot-and-lunge object scripts:
// three sparks that only show, three shots along the ground, three pillars
// and the super's orb.

#include "fighters/mik/mik.h"
#include "fighters/mik/mik_states.h"
#include "fighters/mik/mik_techniques.h"

namespace {

// The kit runs the ten kinds by their place after the first.
static_assert(MIK_OBJ_ORB == MIK_OBJ_SHOT_WEAK_FLASH + 9);

constexpr ShotLungeObjects OBJECTS = ShotLungeObjectRows({
    .first_kind = MIK_OBJ_SHOT_WEAK_FLASH,
    .spark_ex_frames = 1,
    .strong_shot_combo_percent = 90,
    .pillar_damage = {400, 400, 600},
    .pillar_combo_percent = 255,  // as SetObjectAttack gives
    .blast_damage = 500,
    .blast_finisher_damage = 1000,
    .spark_variant = MIK_SPARK_VARIANT,
});

}  // namespace

void mik_RunObject(Fighter* owner, GameObject* object) { RunShotLungeObject(owner, object, &OBJECTS); }
