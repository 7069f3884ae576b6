// han's numbers for the roulette fighters' shared states (fighters/kit/
// roulette_fighters.h): the basic moves, the throws and the D-button moves.
// Only falling and landing let han guard on their own.

#include "fighters/kit/roulette_fighters.h"

#include "fighters/han/han.h"
#include "fighters/han/han_states.h"

namespace {

constexpr RouletteNumbers HAN_NUMBERS = {
    .fighter_id = FIGHTER_HAN,
    .super_jump_extra_vy = -278,
    .landing_frames = 6,
    .dash_speed = 98,
    // The dash may be cancelled into the specials throughout, into a jump or
    // a dash attack on its first two steps.
    .dash_windows = WINDOWS_SPECIALS,
    .dash_start_windows = KindBit(ACTION_KIND_JUMP) | KindRange(ACTION_KIND_DASH_A, ACTION_KIND_DASH_C),
    .dash_run_windows = WINDOWS_OWN,
    .dash_end_windows = WINDOWS_OWN,
    // The plain air windows and the command normals.
    .air_throw_escaped_windows = KindRange(ACTION_KIND_COMMAND_NORMAL_1, ACTION_KIND_AIR_COMMAND_NORMAL),
};

}  // namespace

constexpr RouletteMoves HAN_MOVES = RouletteMovesOf(HAN_NUMBERS);
