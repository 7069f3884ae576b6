#pragma once
// What mak's special states share beyond the kit's special runner.

#include "engine/battle.h"
#include "fighters/kit/fighter_kit.h"

constexpr uint8_t MAK_LAYER_SPECIAL = 6;
constexpr uint8_t MAK_LAYER_EX = 7;
constexpr uint16_t MAK_SPECIAL_POWER = 64;  // what a weak or strong special gains on entry
constexpr int32_t MAK_EX_AFTER_IMAGE = 5;
constexpr uint8_t MAK_WAIT_FOR_LANDING = 255;  // a step left only by touching down

// The EX flash: 1000 power, both sides and their objects frozen 60 frames.
constexpr FlashCue MAK_EX_FLASH = {
    .cost = 1000, .screen_effect = 3, .freeze = 60, .effect = 218, .dx = 0, .dy = -960, .sound = 61, .popup = 6};

// One frame of a special. Out of the absorb stance's impact it says so first;
// the moves that leave after-images on such a reversal (absorb_after_image)
// do, unless they have their own.
MoveFrame mak_RunSpecial(Fighter* fighter, StateRecord* state, const SpecialRow* row, bool absorb_after_image);

// Touched down: the own motion has ended and been cleared.
inline bool mak_Landed(const Fighter* fighter) { return fighter->motion.mode == MOTION_CLEARED; }

inline void mak_GoToStep(StateRecord* state, int32_t step) {
    state->step = step;
    state->step_frame = 0;
}

// A special that ends where its own script says: the standard windows for
// the next frame and standing.
void mak_EndSpecialHere(Fighter* fighter);
