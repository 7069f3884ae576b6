#pragma once
// What fan's special states share beyond the kit's special runner: a row
// that adds to the kit's SpecialRow the objects a move lets go, the frames on
// which an EX special or the super may replace it and the half power cancel
// it offers.

#include "engine/battle.h"
#include "fighters/kit/fighter_kit.h"

// The EX flash of fan's EX specials: 1000 power, both sides and their
// objects frozen 60 frames, fan included.
constexpr FlashCue FAN_EX_FLASH = {
    .cost = 1000, .screen_effect = 3, .freeze = 60, .effect = 218, .dx = 0, .dy = -960, .sound = 61, .popup = 6};
constexpr int32_t FAN_EX_AFTER_IMAGE = 5;
constexpr uint16_t FAN_SPECIAL_POWER = 64;  // what a weak or strong special gains on entry
constexpr uint8_t FAN_LAYER_SPECIAL = 6;
constexpr uint8_t FAN_LAYER_EX = 7;

// An object fan lets go on frame `frame` of step `step`, at (x + facing * dx,
// y + dy), or on the floor below that point, with fan's facing.
struct ObjectCue {
    uint8_t step = NO_STEP;
    uint8_t frame = 0;
    int32_t kind = 0;
    uint8_t arg = 3;  // clash strength: 3 weak and strong, 4 EX
    int16_t dx = 0;
    int16_t dy = 0;
    uint8_t on_floor = 0;
};
constexpr int OBJECT_CUES = 5;

// The half power cancel (kind 21, 3 frames) on one frame: always, or only
// when the state began during fan's power-up.
struct HalfCancelCue {
    uint8_t step = NO_STEP;
    uint8_t frame = 0;
    uint8_t always = 0;
};

struct FanSpecial {
    SpecialRow special;
    FrameSpan ex_window;  // kinds 18 and 19 open
    HalfCancelCue half_cancel;
    ObjectCue objects[OBJECT_CUES];
    VoiceCue voices[2];  // voices beyond the row's own
};

// The opening of a weak or strong special (the power it gains), or of an EX
// one (its after-image, and the EX flash on frame `flash_frame` of step
// `flash_step`).
constexpr void OpenFanSpecial(SpecialRow* s, bool ex, uint8_t flash_step, uint8_t flash_frame) {
    if (!ex) {
        s->open.power = FAN_SPECIAL_POWER;
        return;
    }
    s->open.after_image = FAN_EX_AFTER_IMAGE;
    s->flash = FAN_EX_FLASH;
    s->flash_step = flash_step;
    s->flash_frame = flash_frame;
}

// One frame of a special: out of the timed guard's impact it says so first
// (with an after-image unless the move has its own); then the kit's runner,
// fan's voices, objects and windows; the after-image goes off on the last
// frame.
MoveFrame fan_RunSpecial(Fighter* fighter, StateRecord* state, const FanSpecial* row);

// An object of fan's (parameter 1: fighters' attacks pass through it) ahead
// of fan; null when the table is full.
GameObject* fan_SpawnObject(Fighter* fighter, int32_t kind, uint8_t arg, int16_t dx, int16_t dy);

// Voice A of the blasts and strikes: 42 or 43 at priority 3.
constexpr VoiceCue FanVoiceA(uint8_t step, uint8_t frame = 0) {
    return {.voice = 42, .choices = 2, .chance = 100, .priority = 3, .step = step, .frame = frame};
}

// The end of an air special still in the air: falling (through pending state
// B, variant 0) with the plain air windows; `air_moves_after` says which air
// moves are left (air normal and special, or none).
void fan_EndInTheAir(Fighter* fighter, StateRecord* state, bool air_normal_and_special);
