#pragma once
// What mar's special states share beyond the kit's special runner.

#include "engine/battle.h"
#include "fighters/kit/fighter_kit.h"

// The EX flash of mar's EX specials: 1000 power, both sides frozen 60 frames.
constexpr FlashCue MAR_EX_FLASH = {
    .cost = 1000, .screen_effect = 3, .freeze = 60, .effect = 218, .dx = 0, .dy = -960, .sound = 61, .popup = 6};
constexpr int32_t MAR_EX_AFTER_IMAGE = 5;

// One frame of a special: out of the absorb stance's impact it says so first
// (with an after-image unless the move has its own), then the kit's runner;
// the after-image goes off on the last frame.
MoveFrame mar_RunSpecialFrame(Fighter* fighter, StateRecord* state, const SpecialRow* row);

// The guard point of a special begun under the timed power-up: on its steps
// below `below` (0: none) the step masks' defence is declared again with the
// standing and air guard that takes no stun.
void mar_DeclareGuardPoint(Fighter* fighter, const StateRecord* state, const StepMasks* masks, int32_t step,
                           int32_t below);
