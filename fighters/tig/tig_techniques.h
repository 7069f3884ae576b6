#pragma once
// What tig's special states share beyond the kit's special runner: attacks
// whose damage grows with the power-up count, voices and objects at their
// step, and a window of its own on some frames.

#include "engine/battle.h"
#include "fighters/kit/fighter_kit.h"

// The EX flash of tig's EX specials: 1000 power, both sides frozen 60 frames.
constexpr FlashCue TIG_EX_FLASH = {
    .cost = 1000, .screen_effect = 3, .freeze = 60, .effect = 218, .dx = 0, .dy = -1280, .sound = 61, .popup = 6};
constexpr int32_t TIG_EX_AFTER_IMAGE = 5;
constexpr uint16_t TIG_SPECIAL_POWER = 64;  // what a weak or strong special gains on entry
constexpr uint8_t TIG_LAYER_SPECIAL = 6;
constexpr uint8_t TIG_LAYER_EX = 7;

// EX special, super and power cancel: what a clean hit of a special opens.
constexpr uint32_t TIG_SPECIAL_ON_HIT = KindRange(ACTION_KIND_EX_SPECIAL, ACTION_KIND_POWER_CANCEL);

// An object tig sets out on frame `frame` of step `step`, at (x + facing *
// dx, y + dy), facing as tig does.
struct TigObjectCue {
    uint8_t step = NO_STEP;
    uint8_t frame = 0;
    int32_t kind = 0;
    uint8_t arg = 3;  // clash strength: 3 weak and strong, 4 EX, 5 super
    int32_t param = 5;
    int16_t dx = 0;
    int16_t dy = 0;
};

constexpr int TIG_ATTACKS = 10;
constexpr int TIG_VOICES = 2;
constexpr int TIG_OBJECT_CUES = 3;

struct TigSpecial {
    SpecialRow special;  // its attacks only the marker; the strikes are below
    // Defined with their damage scaled by the power-up count the state was
    // entered with.
    StepAttack attacks[TIG_ATTACKS];
    VoiceCue voices[TIG_VOICES];  // beyond the row's own
    TigObjectCue objects[TIG_OBJECT_CUES];
    FrameSpan window;  // `window_kinds` open on these frames (never on the last)
    uint32_t window_kinds = 0;
};

// The attack with its base damage scaled for the current state.
void tig_DefineAttack(Fighter* fighter, const StateRecord* state, const AttackRow* attack);

// One frame of a special: the scaled attacks of this frame, the kit's runner,
// the voices, objects and window.
MoveFrame tig_RunSpecial(Fighter* fighter, StateRecord* state, const TigSpecial* row);
