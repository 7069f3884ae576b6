#pragma once
// What men's special states share beyond the kit's special runner: the EX
// flash (free for a state entered during men's power-up), the shot a move
// lets go, the cancel windows it offers on some steps, and the landing of the
// moves that fall back to the floor.

#include "engine/battle.h"
#include "fighters/kit/fighter_kit.h"

constexpr uint8_t MEN_LAYER_SPECIAL = 6;
constexpr uint8_t MEN_LAYER_EX = 7;
constexpr uint16_t MEN_SPECIAL_POWER = 64;  // what a weak or strong special gains on entry
constexpr int32_t MEN_EX_AFTER_IMAGE = 5;
constexpr uint8_t MEN_SHOT_ARG = 3;  // clash strength of the weak and strong shots
constexpr uint8_t MEN_EX_SHOT_ARG = 4;

// The EX specials pay 1000 with a screen effect and a freeze of both sides;
// during men's power-up only the free flash shows.
constexpr FlashCue MEN_EX_FLASH = {
    .cost = 1000, .screen_effect = 3, .freeze = 60, .effect = 218, .dx = 0, .dy = -960, .sound = 61, .popup = 6};
constexpr FlashCue MEN_FREE_FLASH = {
    .cost = 0, .screen_effect = 0, .freeze = 0, .effect = 219, .dx = 0, .dy = -960, .sound = 61, .popup = 6};

// The EX flash on frame `frame` of step `step`, waived in men's power-up.
constexpr void MenExFlash(SpecialRow* s, uint8_t step, uint8_t frame, const FlashCue& paid = MEN_EX_FLASH,
                          const FlashCue& free = MEN_FREE_FLASH) {
    s->flash = paid;
    s->free_flash = free;
    s->free_mode = POWER_UP_COST_5000;
    s->flash_step = step;
    s->flash_frame = frame;
}

// A shot let go on the first frame of `step` at (x + facing * dx, y + dy).
struct ShotCue {
    uint8_t step = NO_STEP;
    int32_t kind = 0;
    uint8_t arg = MEN_SHOT_ARG;
    int16_t dx = 0;
    int16_t dy = 0;
};

struct MenSpecial {
    SpecialRow special;
    ShotCue shot = {};
    VoiceCue voices[2] = {};  // voices beyond the row's own
    // EX special and super (kinds 18, 19) open on every frame of these steps.
    uint8_t cancel_first = NO_STEP;
    uint8_t cancel_last = NO_STEP;
    // Falling back: on steps landing_first..landing_last a motion that has
    // touched down sends the move to landing_step; the fall poses after
    // loop_last go back to loop_to until then.
    uint8_t landing_first = NO_STEP;
    uint8_t landing_last = NO_STEP;
    uint8_t landing_step = NO_STEP;
    uint8_t loop_last = NO_STEP;
    uint8_t loop_to = NO_STEP;
    // Air lunges: still in the air on the last frame of this step, the move
    // ends falling with no air move left.
    uint8_t air_end_step = NO_STEP;
};

MoveFrame men_RunSpecial(Fighter* fighter, StateRecord* state, const MenSpecial* row);
