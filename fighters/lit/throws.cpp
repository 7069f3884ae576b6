// lit's ground throw (98) and air throw (99), the shot-and-lunge fighters' own
// on lit's reaction and timing: a longer first step to each.

#include "fighters/lit/lit_states.h"

// Hit-case row: {cases, reaction type, stun, knock-back, launch, recovery}.
constexpr ShotLungeThrows LIT_THROWS = ShotLungeThrowRows(
    {.cases = {HIT_CASES_ALL_HEIGHTS, 16, 6, 10, 3, 4}, .ground_first_frames = 10, .air_first_frames = 10});
