#pragma once
// ray's special moves and super, each taking the fighter and its state record;
// ray_RunState reaches them by state id.

#include "engine/battle.h"

void ray_RunLeapWeak(Fighter* fighter, StateRecord* state);          // 103
void ray_RunLeapStrong(Fighter* fighter, StateRecord* state);        // 104
void ray_RunLeapEx(Fighter* fighter, StateRecord* state);            // 105
void ray_RunSlideWeak(Fighter* fighter, StateRecord* state);         // 106
void ray_RunSlideStrong(Fighter* fighter, StateRecord* state);       // 107
void ray_RunSlideEx(Fighter* fighter, StateRecord* state);           // 108
void ray_RunJumpTossWeak(Fighter* fighter, StateRecord* state);      // 109
void ray_RunJumpTossStrong(Fighter* fighter, StateRecord* state);    // 110
void ray_RunJumpTossEx(Fighter* fighter, StateRecord* state);        // 111
void ray_RunGroundTossWeak(Fighter* fighter, StateRecord* state);    // 112
void ray_RunGroundTossStrong(Fighter* fighter, StateRecord* state);  // 113
void ray_RunGroundTossEx(Fighter* fighter, StateRecord* state);      // 114
void ray_RunDashStrikeWeak(Fighter* fighter, StateRecord* state);    // 115
void ray_RunDashStrikeStrong(Fighter* fighter, StateRecord* state);  // 116
void ray_RunDashStrikeEx(Fighter* fighter, StateRecord* state);      // 117
void ray_RunAirTossWeak(Fighter* fighter, StateRecord* state);       // 118
void ray_RunAirTossStrong(Fighter* fighter, StateRecord* state);     // 119
void ray_RunAirTossEx(Fighter* fighter, StateRecord* state);         // 120
void ray_RunGraspSuper(Fighter* fighter, StateRecord* state);        // 130

// Connect ids of ray's grabs.
constexpr int32_t REACTION_CONNECT_LEAPING_GRAB = 38;  // 105 in the second form
constexpr int32_t REACTION_CONNECT_SUPER = 63;         // the super's throw

// Releases an object into the second form: the form flag is set, then the
// object spawned at (pos_x + facing * dx, pos_y + dy). A full object table
// still leaves a marker at the intended point, so ray can take it back.
void ReleaseObject(Fighter* fighter, int32_t kind, uint8_t arg, int16_t dx, int16_t dy);
