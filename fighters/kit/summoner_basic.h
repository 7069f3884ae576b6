#pragma once
// The basic moves that ran and dem share, built from each fighter's pictures:
// the super jump, the fall by vertical speed, the dash and the back hop. The arcs, frames and windows are the family's; the rest of each
// fighter's basic moves are its own rows.

#include "fighters/kit/basic.h"

// The take-off frame offers the jump, the three buttons and the specials.
constexpr uint32_t SUMMONER_TAKE_OFF_WINDOWS =
    KindBit(ACTION_KIND_JUMP) | KindRange(ACTION_KIND_A, ACTION_KIND_C) | WINDOWS_SPECIALS;

// 18..20: higher than the jump and leaving after-images, forward and back at
// `across`; no air jump or air dash after it.
constexpr JumpRow SummonerSuperJump(Picture crouch, int16_t across, const Picture (&lift_off)[JUMP_VARIANTS]) {
    JumpRow row = {
        .move = JumpMove(crouch, 6, SUMMONER_TAKE_OFF_WINDOWS),
        .arcs = {{0, -168, 7}, {across, -168, 7}, {(int16_t)-across, -168, 7}, {0, 0, 7}, {82, -212, 7}},
        .enabled = {0, 0, 1, 1},
        .counts = {0, 0, 1, 1},
        .after_image_frames = 30,
    };
    for (int v = 0; v < JUMP_VARIANTS; ++v) row.lift_off[v] = lift_off[v];
    return row;
}

// 21: the picture by vertical speed (vy <= -40, -39..-20, -19..-1, 0..19,
// 20..39, vy >= 40); the fastest rise and drop take turns with a second
// picture every 3 frames (columns 1 and 7, never chosen by speed). Variants
// 0 and 3 read picture row 0, 1 and 4 row 1, 2 row 2. Guarding in the air
// needs air attacks enabled.
constexpr FallRow SummonerFall(Picture landing, const int16_t (&sprites)[3][8], const int16_t (&boxes)[3][8]) {
    FallRow row = {
        .move = FallMove(landing),
        .columns = 8,
        //          column:  0    1    2   3   4   5   6      (1, 7: never)
        .vy_top =         {-40, -40, -20, -1, 19, 39, 32767, 32767},
        .picture_row = {0, 1, 2, 0, 1},
        .guard_needs_air_normal = 1,
        .alternating = (1u << 0) | (1u << 6),
        .alternate_every = 3,
    };
    SetFallPictures(&row, sprites, boxes);
    return row;
}

// 23: six pictures of 6 frames, cycling, at 123; dust every 12 frames.
constexpr DashRow SummonerDash(const StepTable& steps) {
    DashRow row = ForwardDash(steps, 123);
    row.dust_every = 12;
    return row;
}

// 25: a hop back, airborne on steps 1..4 and landing on step 5.
constexpr BackDashRow SummonerBackDash(const StepTable& steps) {
    return {
        .move = BackHopMove(steps, 1, 5, {-79, -40, 5}),
        .airborne_first = 1,
        .airborne_last = 4,
        .air_move_first = 0,
        .air_move_last = 4,
    };
}
