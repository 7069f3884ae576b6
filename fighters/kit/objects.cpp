// Object scripts: the common step rule of fighters' objects.

#include "engine/objects.h"

#include "fighters/kit/fighter_kit.h"

// The clamp only chooses which row is shown; locals[1] keeps its value, so a script without a loop
// counts on past its end while showing its last step.
bool StepObject(GameObject* o, const ObjectScript* script, const ObjectLook* look) {
    int32_t step = o->locals[1];
    if (step < 0) step = 0;
    if (step >= script->count) step = script->count - 1;
    const ObjectStepRow* row = &script->rows[step];
    SetObjectSprite(o, row->sprite, look->layer, look->shadow, look->draw_mode, look->alpha, row->box);
    o->locals[0] += 1;
    if (o->locals[0] < row->frames) return false;
    o->locals[0] = 0;
    // The loop test reads the unclamped locals[1].
    if (script->loop_last != NO_LOOP && o->locals[1] == script->loop_last) o->locals[1] = script->loop_to;
    else o->locals[1] += 1;
    return true;
}

// Resets both locals so the new kind's script starts at step 0, frame 0.
void ChangeObjectKind(GameObject* o, int32_t kind) {
    SetObjectKind(o, kind);
    SetObjectStep(o, 0);
}
