// lit's normal moves: the standing, crouching, air and dash attacks and the
// two throw attempts, the shot-and-lunge fighters' own on lit's numbers:
// slower and harder than mik's.

#include "fighters/lit/lit.h"
#include "fighters/lit/lit_states.h"

// clang-format off
// Hit-case rows: {cases, reaction type, stun, knock-back, launch, recovery}.
constexpr ShotLungeNormals LIT_NORMALS = ShotLungeNormalRows({
    .spark_variant = LIT_SPARK_VARIANT,
    .stand_b_frames = 5,
    .stand_b_keep_percent = 95,
    .stand_b_damage = 400,
    .stand_b_cases = {},
    .stand_c_frames = {4, 4, 5, 5, 5, 5, 5, 5, 5, 5},
    .stand_c_damage = 3200,
    .stand_c_cases = {{HIT_CASES_ALL_HEIGHTS, 16, 6, 12, 4, 2}, {HIT_CASE_COUNTER, 16, 6, 12, 4, 3}},
    .c_opens_jump = 0,
    .stand_c_cue_step = 0,
    .stand_c_cue_frame = 1,
    .crouch_b_frames = {18, 5, 5, 5, 5, 5},
    .crouch_b_damage = 700,
    .crouch_c_steps = StepColumns(LAYER_ATTACK, NO_LOOP, {6, 6, 6, 5, 5, 5, 5, 5, 5, 5, 7, 7, 6},
        {195, 196, 197, 198, 199, 200, 201, 202, 203, 204, 63, 64, 65},
        {238, 239, 240, 241, 242, 243, 244, 245, 246, 247, 247, 247, 247}),
    .crouch_c_damage = 2000,
    .crouch_c_cases = {{HIT_CASES_ALL_HEIGHTS, 11, 6, 0, 6, 2}, {HIT_CASE_COUNTER, 11, 6, 0, 8, 2},
                       {HIT_CASE_REPEAT, 11, 6, 4, 4, 2}},
    .crouch_c_combo_percent = 50,
    .air_b_first_frames = 10,
    .air_b_frames = 5,
    .air_b_damage = 640,
    .air_b_cases = {},
    .air_c_frames = {4, 4, 5, 5, 5, 5, 5, 5, 5},
    .air_c_damage = 2400,
    .air_c_cases = {{HIT_CASES_ALL_HEIGHTS, 16, 6, 10, 4, 2}, {HIT_CASE_COUNTER, 16, 6, 10, 4, 3}},
    .dash_b_combo_percent = 50,
    .dash_c_damage = 1500,
});
// clang-format on
