#pragma once
// lit's rows, each in the file of its moves, and its own air dash; lit_RunState
// runs them by state id on the shot-and-lunge fighters' dispatcher.

#include "fighters/kit/shot_lunge_moves.h"

extern const ShotLungeBasic LIT_BASIC;             // basic.cpp: 1..25, 136
extern const ShotLungeNormals LIT_NORMALS;         // normals.cpp: 80..93
extern const ShotLungeThrows LIT_THROWS;           // throws.cpp: 98, 99
extern const ShotLungeDMoves LIT_D_MOVES;          // d_moves.cpp: 100..102
extern const ShotLungeTechniques LIT_TECHNIQUES;   // techniques.cpp: 103..111
extern const ShotLungeSuperMoves LIT_SUPER_MOVES;  // super.cpp: 112..117, 130

// basic.cpp: the fall, after an air dash too, and the air dashes.
void lit_RunFall(Fighter* fighter, StateRecord* state);     // 21
void lit_RunAirDash(Fighter* fighter, StateRecord* state);  // 26, 27

// The EX rush's pictures, on the ground (108) and in the air (117): the
// rush's flurry, then the dash B swing.
// clang-format off
constexpr int16_t LIT_EX_RUSH_SPRITES[] = {271, 272, 273, 274, 275, 276, 277, 272, 273, 274, 275, 276, 277,
                                           272, 273, 274, 275, 276, 277,
                                           233, 234, 235, 236, 237, 238, 239, 240, 241, 242, 243, 244, 245, 246};
constexpr int16_t LIT_EX_RUSH_BOXES[] = {381, 382, 383, 384, 385, 386, 387, 382, 383, 384, 385, 386, 387,
                                         382, 383, 384, 385, 386, 387,
                                         388, 389, 390, 391, 392, 393, 394, 395, 396, 397, 398, 399, 400, 401};
// clang-format on
