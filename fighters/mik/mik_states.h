#pragma once
// mik's rows, each in the file of its moves; mik_RunState runs them by state
// id on the shot-and-lunge fighters' dispatcher.

#include "fighters/kit/shot_lunge_moves.h"

extern const ShotLungeBasic MIK_BASIC;              // basic.cpp: 1..25, 136
extern const ShotLungeNormals MIK_NORMALS;          // normals.cpp: 80..93
extern const ShotLungeThrows MIK_THROWS;            // throws.cpp: 98, 99
extern const ShotLungeDMoves MIK_D_MOVES;           // d_moves.cpp: 100..102
extern const ShotLungeTechniques MIK_TECHNIQUES;    // techniques.cpp: 103..111
extern const ShotLungeSuperMoves MIK_SUPER_MOVES;   // super.cpp: 112..117, 130
