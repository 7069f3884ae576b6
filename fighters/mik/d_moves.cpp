// mik's D-button moves: the heal, its early end and the power-up, the
// shot-and-lunge fighters' own with mik's glow and cost.

#include "fighters/mik/mik.h"
#include "fighters/mik/mik_states.h"

constexpr ShotLungeDMoves MIK_D_MOVES = ShotLungeDMoveRows(205, MIK_POWER_UP_COST);
