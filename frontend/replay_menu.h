#pragma once
// The replay menu (SCENE_REPLAY_MENU): record a new replay or play one back,
// choosing one of the 100 slots. RunReplayMenuScene is declared in
// frontend/scenes.h.

#include <cstdint>

#include "frontend/replay_data.h"

// Phases of the scene (Game.phase).
enum ReplayMenuPhase : int32_t {
    REPLAY_MENU_ENTER = 0,           // load and scan, then at once the fade-in
    REPLAY_MENU_FADE_IN = 1,         // record/play menu fading in
    REPLAY_MENU_MODE = 2,            // record/play choice
    REPLAY_MENU_SLOTS = 3,           // slot choice
    REPLAY_MENU_LEAVE = 4,           // record/play menu fading out, then the title
    REPLAY_MENU_SLOTS_FADE_OUT = 5,  // slot list fading out
    REPLAY_MENU_BEGIN = 6,           // start the recording or the playback
};

enum ReplayMenuChoiceValue : uint8_t {
    REPLAY_CHOICE_RECORD = 0,
    REPLAY_CHOICE_PLAY = 1,
};

constexpr int32_t REPLAY_SLOTS_PER_PAGE = 10;

// Pictures of "data\rep.bin" and sounds of "wave\rep.bin".
constexpr int32_t REPLAY_MENU_IMAGES = 35;
constexpr int32_t REPLAY_IMAGE_BACKGROUND = 0;
constexpr int32_t REPLAY_IMAGE_SLOT_LABEL = 1;
constexpr int32_t REPLAY_IMAGE_DIGIT = 2;          // + digit 0..9
constexpr int32_t REPLAY_IMAGE_FIGHTER_NAME = 12;  // + fighter id 0..20
constexpr int32_t REPLAY_IMAGE_RECORD = 33;
constexpr int32_t REPLAY_IMAGE_PLAY = 34;
constexpr int32_t REPLAY_MENU_SOUNDS = 3;
constexpr int32_t REPLAY_SOUND_MOVE = 0;
constexpr int32_t REPLAY_SOUND_CONFIRM = 1;
constexpr int32_t REPLAY_SOUND_CANCEL = 2;

extern uint8_t ReplayMenuChoice;                     // REPLAY_CHOICE_RECORD or _PLAY; record each time the scene starts
extern uint8_t ReplaySlotCursor;                     // slot 0..99; 0 each time the slot list opens
extern uint8_t ReplaySlotValid[REPLAY_SLOTS];        // 1 = the slot holds a valid replay
extern int32_t ReplaySlotFighters[REPLAY_SLOTS][2];  // fighter ids of side 0 and 1 of the valid slots

// Scans every slot's file into ReplaySlotValid and ReplaySlotFighters.
void ScanReplaySlots();

// Phase 6: records into the slot under the cursor (through the select scene)
// or plays it back (straight into the battle). A replay to play is read and
// checked again; one that has gone or gone bad since the scan is refused,
// its slot turns empty and the slot list comes back.
void BeginReplay();
