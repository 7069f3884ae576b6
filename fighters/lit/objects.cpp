// lit's objects (kinds 271..280) on the kit's shot-and-lunge object scripts:
// three sparks that only show, three shots along the ground, three pillars
// and the super's blast.

#include "fighters/lit/lit.h"
#include "fighters/lit/lit_states.h"

namespace {

// The kit runs the ten kinds by their place after the first.
static_assert(LIT_OBJ_BLAST == LIT_OBJ_SPARK_WEAK + 9);

constexpr ShotLungeObjects OBJECTS = ShotLungeObjectRows({
    .first_kind = LIT_OBJ_SPARK_WEAK,
    .spark_ex_frames = 5,
    .strong_shot_combo_percent = 50,
    .pillar_damage = {800, 800, 800},
    .pillar_combo_percent = 50,
    .blast_damage = 1000,
    .blast_finisher_damage = 10000,
    .spark_variant = LIT_SPARK_VARIANT,
});

}  // namespace

void lit_RunObject(Fighter* owner, GameObject* object) { RunShotLungeObject(owner, object, &OBJECTS); }
