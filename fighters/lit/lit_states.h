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
