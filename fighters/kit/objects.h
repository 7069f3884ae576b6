#pragma once
// Fighter kit: a fighter's objects. Object scripts (a step table on the
// object's locals, StepObject), kind changes, and the tests and turns every
// object updater shares; the updater itself is a switch on the kind in the
// fighter's own objects.cpp.

#include <cstddef>
#include <cstdint>

#include "engine/battle.h"
#include "fighters/kit/moves.h"

// ---- object scripts ----
//
// An object's script is a step table run on the object's own locals: the
// frame inside the step in locals[0], the step in locals[1]. Each frame the
// object's updater runs its events, moves it, then StepObject shows the step's
// picture and advances; the checks that change the kind come after.

constexpr int MAX_OBJECT_STEPS = 40;  // the longest object script (a summon that leaps and walks off) has 37

struct ObjectStepRow {
    uint16_t frames;
    int16_t sprite;
    int16_t box;  // box frame; -1 none
};

struct ObjectScript {
    uint8_t count;
    uint8_t loop_last;  // after this step comes loop_to; NO_LOOP: the script runs on past its end
    uint8_t loop_to;
    ObjectStepRow rows[MAX_OBJECT_STEPS];
};

template <size_t N>
consteval ObjectScript Script(uint8_t loop_last, uint8_t loop_to, const ObjectStepRow (&rows)[N]) {
    static_assert(N >= 1 && N <= MAX_OBJECT_STEPS, "an object script holds 1 to MAX_OBJECT_STEPS steps");
    ObjectScript script = {(uint8_t)N, loop_last, loop_to, {}};
    for (size_t i = 0; i < N; ++i) script.rows[i] = rows[i];
    return script;
}

// How an object is drawn: SetObjectSprite's arguments after the sprite.
struct ObjectLook {
    uint8_t layer;  // 0 behind the fighters, 1 in front
    uint8_t shadow;
    int32_t draw_mode;
    uint8_t alpha;
};

inline int32_t ObjectFrame(const GameObject* object) { return object->locals[0]; }
inline int32_t ObjectStep(const GameObject* object) { return object->locals[1]; }
// An event on step n runs on frame 0 of step n.
inline bool ObjectAt(const GameObject* object, int32_t step) {
    return object->locals[1] == step && object->locals[0] == 0;
}
inline void SetObjectStep(GameObject* object, int32_t step) {
    object->locals[0] = 0;
    object->locals[1] = step;
}

// Shows the current step's picture and box frame with the look, then counts
// the frame; true when the step advanced (or looped). A step past the script
// shows its last step.
bool StepObject(GameObject* object, const ObjectScript* script, const ObjectLook* look);

// SetObjectKind, and the new kind's script from its first step (SetObjectKind
// keeps the locals).
void ChangeObjectKind(GameObject* object, int32_t kind);

// An object farther than 9000 from the stage's centre (x 8000) has left the
// field: its updater deletes it.
inline bool ObjectLeftField(const GameObject* object) {
    constexpr int32_t centre_x = 8000;
    constexpr int32_t reach = 9000;
    const int32_t from_centre = object->pos_x - centre_x;
    return from_centre > reach || from_centre < -reach;
}
