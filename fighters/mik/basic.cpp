// mik's basic moves: round intro, standing, walking, crouching and turning,
// jumps and high jumps, falling and landing, dashes and the victory pose, the
// shot-and-lunge fighters' own with no air dash. Only landing lets mik guard
// on its own; the absorb stance is its defence.

#include "fighters/mik/mik_states.h"

constexpr ShotLungeBasic MIK_BASIC = ShotLungeBasicMoves({.air_dashes = 0, .second_extra_vy = 0});
