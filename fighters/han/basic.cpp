// han's numbers for the roulette fighters' shared states (fighters/kit/
// roulette_fighters.h): the basic moves, the normals but the dash B and C,
// the throws and the D-button moves.
// Only falling and landing let han guard on their own.

#include "fighters/han/han.h"
#include "fighters/han/han_states.h"
#include "fighters/kit/roulette_fighters.h"

namespace {

constexpr HitCaseRow STAND_C_CASE = {HIT_CASE_COUNTER, 16, 4, 8, 3, 3};  // counter hits: both hits
constexpr AttackRow STAND_C_SECOND = RouletteStandCSecond(STAND_C_CASE);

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
    .stand_b_recovery_frames = 15,
    .stand_c_last_frames = 17,
    .stand_c_case = STAND_C_CASE,
    .stand_c_second = &STAND_C_SECOND,
    .crouch_b_recovery_frames = 15,
    .crouch_c_windup_frames = 4,
    .crouch_c_slide = 200,
    .air_b_last_frames = 17,
    .air_c_last_frames = 15,
    .dive_last_frames = 255,  // falling faster, held until it touches down
};

}  // namespace

constexpr RouletteMoves HAN_MOVES = RouletteMovesOf(HAN_NUMBERS);
