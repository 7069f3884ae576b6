#pragma once
// The stand-in fighter: a small scripted fighter that runs under a real fighter
// id (so every per-fighter table row is the real one) and replaces that id's
// code through the dispatch's test seam. Its own states: intro 1, stand 2,
// walk 4 and 5, crouch 7, jumps 10-12, fall 21, land 22 and one strike,
// stand A 80. Other states do nothing unless an extension handles them.
//
// Extending it from your own file under tests/harness/ (weak hooks: define the
// ones you need, each at most once in the whole test program):
//   bool StandInSharedState(Fighter*, StateRecord*)   tried first by the state
//        dispatcher; return true when it ran a (shared) state routine.
//   bool StandInExtraState(Fighter*, StateRecord*)    tried after the stand-in's
//        own states for ids it has no case for.
//   void StandInDefaultCheckAction(Fighter*, uint8_t kind, TransitionResult*)
//        the action check used when the test sets no script.
//   void StandInAfterAction(Fighter*), void StandInRunCpu(Fighter*),
//   void StandInRunObject(Fighter*, GameObject*), void StandInConnect(Fighter*, int32_t id)
// Per test, StandInScript[side] can replace the action check and add a hook
// run at the end of every state-function call.

#include <cstdint>

#include "engine/battle.h"

struct StandInScriptHooks {
    // Replaces the stand-in's action check for this side when set.
    void (*check_action)(Fighter* fighter, uint8_t kind, TransitionResult* result) = nullptr;
    // Runs after the state dispatcher, every frame the fighter's state runs.
    void (*after_state)(Fighter* fighter, StateRecord* state) = nullptr;
};
extern StandInScriptHooks StandInScript[2];

// Points the dispatch seam at the stand-in for the sides given (false: the
// side runs its real fighter code). Clears StandInScript.
void StandInInstall(bool side0, bool side1);

// Box frames the stand-in's sprites use: 1 standing, 2 crouching, 3 airborne,
// 4 striking with an attack box.
void StandInLoadBoxFrames(Fighter* fighter);

// Sprite numbers the stand-in declares, for tests that read them.
constexpr int32_t STANDIN_SPRITE_INTRO = 100;
constexpr int32_t STANDIN_SPRITE_STAND = 1;
constexpr int32_t STANDIN_SPRITE_WALK = 2;
constexpr int32_t STANDIN_SPRITE_CROUCH = 3;
constexpr int32_t STANDIN_SPRITE_JUMP = 4;
constexpr int32_t STANDIN_SPRITE_FALL = 5;
constexpr int32_t STANDIN_SPRITE_LAND = 6;
constexpr int32_t STANDIN_SPRITE_STRIKE = 10;

// Frame numbers of the strike (stand A, state 80): attack defined on frame 0,
// active on frames 4..6, cleared and back to stand on frame 14.
constexpr int32_t STANDIN_STRIKE_ACTIVE_FIRST = 4;
constexpr int32_t STANDIN_STRIKE_ACTIVE_LAST = 6;
constexpr int32_t STANDIN_STRIKE_END = 14;
