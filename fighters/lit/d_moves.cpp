// lit's D-button moves: the heal, its early end and the power-up, the
// shot-and-lunge fighters' own with lit's glow and cost.

#include "fighters/lit/lit.h"
#include "fighters/lit/lit_states.h"

constexpr ShotLungeDMoves LIT_D_MOVES = ShotLungeDMoveRows(215, LIT_POWER_UP_COST);
