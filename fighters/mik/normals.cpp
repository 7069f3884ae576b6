// mik's normal moves: the standing, crouching, air and dash attacks and the
// two throw attempts, the shot-and-lunge fighters' own on mik's numbers.

#include "fighters/mik/mik_states.h"
#include "fighters/mik/mik_techniques.h"

// clang-format off
// Hit-case rows: {cases, reaction type, stun, knock-back, launch, recovery}.
constexpr ShotLungeNormals MIK_NORMALS = ShotLungeNormalRows({
    .spark_variant = MIK_SPARK_VARIANT,
    .stand_b_frames = 3,
    .stand_b_keep_percent = 90,
    .stand_b_damage = 300,
    .stand_b_cases = {HIT_CASES_ALL_HEIGHTS, 11, 4, 4, 4, 2},
    .stand_c_frames = {3, 3, 3, 3, 3, 3, 3, 3, 3, 3},
    .stand_c_damage = 1600,
    .stand_c_cases = {{HIT_CASES_ALL_HEIGHTS, 16, 8, 8, 4, 2}, {HIT_CASE_COUNTER, 16, 6, 8, 4, 3}},
    .c_opens_jump = KindBit(ACTION_KIND_JUMP),
    .stand_c_cue_step = 1,
    .stand_c_cue_frame = 0,
    .crouch_b_frames = {13, 3, 4, 4, 4, 4},
    .crouch_b_damage = 600,
    .crouch_c_steps = StepColumns(LAYER_ATTACK, NO_LOOP, {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 20},
        {195, 196, 197, 198, 199, 200, 201, 202, 203, 204, 65},
        {238, 239, 240, 241, 242, 243, 244, 245, 246, 247, 247}),
    .crouch_c_damage = 1000,
    .crouch_c_cases = {{HIT_CASES_ALL_HEIGHTS, 11, 6, 0, 6, 3}, {HIT_CASE_REPEAT, 11, 6, 4, 4, 2}, {}},
    .crouch_c_combo_percent = 255,  // as SetAttack gives
    .air_b_first_frames = 7,
    .air_b_frames = 3,
    .air_b_damage = 320,
    .air_b_cases = {HIT_CASES_ALL_HEIGHTS, 11, 4, 4, 4, 2},
    .air_c_frames = {3, 3, 3, 3, 3, 3, 3, 3, 3},
    .air_c_damage = 1200,
    .air_c_cases = {{HIT_CASES_ALL_HEIGHTS, 16, 6, 8, 4, 2}, {HIT_CASE_COUNTER, 16, 6, 8, 4, 3}},
    .dash_b_combo_percent = 255,
    .dash_c_damage = 1000,
});
// clang-format on
