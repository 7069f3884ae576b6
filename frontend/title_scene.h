#pragma once
// The title menu (SCENE_TITLE): nine entries, a cursor either side moves,
// and the mode, computer sides and next scene of the confirmed entry.
#include <cstdint>

enum TitlePhase : int32_t {
    TITLE_ENTER = 0,
    TITLE_FADE_IN = 1,
    TITLE_MENU = 2,
    TITLE_FADE_OUT = 3,
    TITLE_LEAVE = 4,
};

// Title entries, from the top; entry k is selectable when availability
// flag FLAG_TITLE_ENTRY + k is set.
enum TitleEntry : int32_t {
    TITLE_ENTRY_STORY = 0,
    TITLE_ENTRY_ARCADE = 1,
    TITLE_ENTRY_VERSUS = 2,
    TITLE_ENTRY_TRAINING = 3,
    TITLE_ENTRY_REPLAY = 4,
    TITLE_ENTRY_OPTIONS = 5,
    TITLE_ENTRY_RESERVED_6 = 6,
    TITLE_ENTRY_RESERVED_7 = 7,
    TITLE_ENTRY_EXIT = 8,
};
constexpr int TITLE_ENTRIES = 9;
constexpr int TITLE_IMAGES = 1 + TITLE_ENTRIES;  // the background, then one caption per entry
constexpr int TITLE_SOUNDS = 2;
constexpr int32_t TITLE_SOUND_MOVE = 0;
constexpr int32_t TITLE_SOUND_CONFIRM = 1;
// Menu frames without input after which the leave starts the attract demo.
constexpr uint16_t TITLE_ATTRACT_IDLE_FRAMES = 1800;

// Scene state, valid while the title runs.
extern uint8_t TitleCursor;                // entry under the cursor, 0..8
extern uint16_t TitleIdleFrames;           // menu frames since the last menu input (wraps)
extern int32_t TitleImages[TITLE_IMAGES];  // kit handles, -1 = not loaded
extern int32_t TitleSounds[TITLE_SOUNDS];

void EnterTitleScene();
void FadeInTitle();
void RunTitleMenu();
void FadeOutTitle();
void LeaveTitleScene();
