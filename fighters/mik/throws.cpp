// mik's ground throw (98) and air throw (99), the shot-and-lunge fighters' own
// on mik's reaction and timing.

#include "fighters/mik/mik_states.h"

// Hit-case row: {cases, reaction type, stun, knock-back, launch, recovery}.
constexpr ShotLungeThrows MIK_THROWS = ShotLungeThrowRows(
    {.cases = {HIT_CASES_ALL_HEIGHTS, 11, 6, 6, 3, 4}, .ground_first_frames = 5, .air_first_frames = 5});
