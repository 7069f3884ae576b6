// tad's numbers for the roulette fighters' shared states (fighters/kit/
// roulette_fighters.h): the basic moves, the normals but the dash B and C,
// the throws and the D-button moves.
// Only falling and landing let tad guard on their own.

#include "fighters/kit/roulette_fighters.h"
#include "fighters/tad/tad.h"
#include "fighters/tad/tad_states.h"

namespace {

constexpr HitCaseRow STAND_C_CASE = {};  // none
constexpr AttackRow STAND_C_SECOND = RouletteStandCSecond(STAND_C_CASE);

constexpr uint32_t DASH_START_WINDOWS =
    KindBit(ACTION_KIND_JUMP) | KindRange(ACTION_KIND_DASH_A, ACTION_KIND_DASH_C) | WINDOWS_SPECIALS;

constexpr RouletteNumbers TAD_NUMBERS = {
    .fighter_id = FIGHTER_TAD,
    .super_jump_extra_vy = -355,
    .landing_frames = 5,
    .dash_speed = 128,
    // The dash may be cancelled into a jump, a dash attack or a special
    // before and after its run, and also stopped by the move check after it.
    .dash_windows = WINDOWS_OWN,
    .dash_start_windows = DASH_START_WINDOWS,
    .dash_run_windows = WINDOWS_SHUT,
    .dash_end_windows = KindBit(ACTION_KIND_MOVE) | DASH_START_WINDOWS,
    .air_throw_escaped_windows = WINDOWS_OWN,
    .stand_b_recovery_frames = 5,
    .stand_c_last_frames = 10,
    .stand_c_case = STAND_C_CASE,
    .stand_c_second = &STAND_C_SECOND,
    .crouch_b_recovery_frames = 5,
    .crouch_c_windup_frames = 5,
    .crouch_c_slide = 160,
    .air_b_last_frames = 6,
    .air_c_last_frames = 10,
    .dive_last_frames = 5,  // steps 1..3 again and again until it touches down
};

}  // namespace

constexpr RouletteMoves TAD_MOVES = RouletteMovesOf(TAD_NUMBERS);
