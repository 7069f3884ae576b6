#pragma once
// The options scene (SCENE_OPTIONS): the main menu, the game settings page,
// the key configuration and the records and achievements screens. The scene
// edits working copies of the settings and of both sides' input configs and
// hands them to the game state only at the main menu's exit entry.
// RunOptionsScene is declared in frontend/scenes.h.

#include <cstdint>
#include <memory>

#include "shell/save_files.h"

// Phases of the scene (Game.phase).
enum OptionsPhase : int32_t {
    OPTIONS_ENTER = 0,         // set up, then the fade-in
    OPTIONS_FADE_IN = 1,       // main menu while the fade falls
    OPTIONS_MAIN_MENU = 2,     // main menu
    OPTIONS_SETTINGS = 3,      // game settings page
    OPTIONS_KEYS = 4,          // key configuration
    OPTIONS_RECORDS = 5,       // records screen
    OPTIONS_ACHIEVEMENTS = 6,  // achievements screen
    OPTIONS_LEAVE = 7,         // main menu while the fade rises, then the title
};

// Main menu entries, and the results the main menu acts on.
enum OptionsMenuEntry : int32_t {
    OPTIONS_ENTRY_SETTINGS = 0,
    OPTIONS_ENTRY_KEYS = 1,
    OPTIONS_ENTRY_RECORDS = 2,       // drawn dimmed; confirming it does nothing
    OPTIONS_ENTRY_ACHIEVEMENTS = 3,  // drawn dimmed; confirming it does nothing
    OPTIONS_ENTRY_EXIT = 4,          // keeps the edits and leaves
    OPTIONS_RESULT_DISCARD = 5,      // leaves without keeping them; no entry gives it
    OPTIONS_RESULT_NONE = -1,
};
constexpr int32_t OPTIONS_MENU_ENTRIES = 5;

// The settings page's items; items 7..9 exist only with the option extras.
enum OptionsItem : int32_t {
    ITEM_DIFFICULTY = 0,
    ITEM_ROUNDS = 1,
    ITEM_STAGE_SCREENS = 2,
    ITEM_REDUCED_EFFECTS = 3,
    ITEM_VOLUMES = 4,
    ITEM_SE_VOLUME = 5,
    ITEM_MUSIC_VOLUME = 6,
    ITEM_ANNOUNCER = 7,
    ITEM_CPU_LEARNING = 8,
    ITEM_EXTRA_SELECT = 9,
};
constexpr int32_t OPTIONS_ITEMS_BASIC = 7;
constexpr int32_t OPTIONS_ITEMS_EXTRAS = 10;

// The working copy: values[i] is setting i for i = 0..24 and setting i + 1
// for i = 25..31. Setting 25, the voice volume of fighter id 21, has no cell
// anywhere and is neither shown nor changed.
constexpr int32_t OPTIONS_VALUES = 32;
constexpr int32_t OPTIONS_SKIPPED_SETTING = SETTING_VOICE_VOLUME + 21;
constexpr int32_t VALUE_VOLUME_ROWS = 4;  // values[4 + r]: row r of the volume list
constexpr int32_t VALUE_SE_VOLUME = 27;
constexpr int32_t VALUE_MUSIC_VOLUME = 28;
constexpr int32_t VALUE_ANNOUNCER = 29;
constexpr int32_t VALUE_CPU_LEARNING = 30;
constexpr int32_t VALUE_EXTRA_SELECT = 31;

constexpr int32_t VOLUME_ROWS = 23;          // voices of ids 0..20, extra voice, announcer
constexpr int32_t VOLUME_VISIBLE_ROWS = 13;  // rows of the volume and announcer lists on screen
constexpr uint8_t VOLUME_MAX = 10;
constexpr uint8_t ANNOUNCER_RANDOM = 18;

constexpr int32_t OPTIONS_IMAGES = 198;
constexpr int32_t OPTIONS_SOUNDS = 3;
constexpr int32_t OPTIONS_SOUND_MOVE = 0;  // cursor move and value change
constexpr int32_t OPTIONS_SOUND_CONFIRM = 1;
constexpr int32_t OPTIONS_SOUND_BACK = 2;  // back, or refused

// Pictures of "data\opt.bin".
constexpr int32_t PIC_BACKGROUND = 1;
constexpr int32_t PIC_MENU_ENTRY = 2;  // + entry 0..4
constexpr int32_t PIC_DIFFICULTY = 8;  // + difficulty 0..2
constexpr int32_t PIC_LOCKED_FIGHTER = 15;
constexpr int32_t PIC_EXTRA_VOICE_LABEL = 16;
constexpr int32_t PIC_ANNOUNCER_VOLUME_LABEL = 17;
constexpr int32_t PIC_TICK = 18;
constexpr int32_t PIC_RANDOM_ANNOUNCER = 22;
constexpr int32_t PIC_KEYS_SIDE = 25;  // + side 0, 1
constexpr int32_t PIC_KEYS_ROW = 26;   // + row 1..7: A, B, C, D, pause, spare, back
constexpr int32_t PIC_KEYS_BACK = 33;
constexpr int32_t PIC_DEVICE_PAD = 34;  // + pad 1..4 - 1
constexpr int32_t PIC_DEVICE_KEYBOARD = 38;
constexpr int32_t PIC_BUTTON = 39;  // + button 1..10 - 1
constexpr int32_t PIC_GRADE_BEST = 55;
constexpr int32_t PIC_GRADE_WORST = 60;
constexpr int32_t PIC_ACHIEVEMENT_NAME = 61;          // + achievement 0..38
constexpr int32_t PIC_ACHIEVEMENT_DESCRIPTION = 100;  // + achievement 0..38
constexpr int32_t PIC_ACHIEVEMENT_BADGE = 138;        // + level 1..3
constexpr int32_t PIC_PORTRAIT = 142;                 // + fighter id 0..21
constexpr int32_t PIC_OFF = 164;                      // + 0 off, 1 on
constexpr int32_t PIC_FIGHTER_NAME = 166;             // + fighter id 0..20
constexpr int32_t PIC_DIGIT = 188;                    // + digit 0..9

// Fighters the records screen and the announcer list go through (id 21 has
// no select cell; 18..20 cannot announce).
constexpr int32_t RECORDS_FIGHTERS = 21;
constexpr int32_t ACHIEVEMENT_ROWS = 13;  // lines shown at once
constexpr int32_t ACHIEVEMENT_LAST_TOP = ACHIEVEMENT_COUNT - ACHIEVEMENT_ROWS;

struct OptionsWork {
    int32_t menu_cursor;      // main menu entry 0..4
    int32_t item_count;       // settings items: OPTIONS_ITEMS_EXTRAS with the option extras, else _BASIC
    int32_t settings_mode;    // 0 choosing an item, 1 editing it
    int32_t settings_item;    // item under the cursor
    int32_t volume_row;       // row under the cursor in the volume list, 0..22
    int32_t list_top;         // first row shown of the volume or announcer list
    int32_t keys_mode;        // 0 choosing an entry, 1 assigning
    int32_t keys_side;        // entry: 0 side 0, 1 side 1, 2 back
    int32_t keys_row;         // assignment row 0..7
    int32_t records_fighter;  // fighter id shown on the records screen
    int32_t achievement_row;  // marked line, 0..12
    int32_t achievement_top;  // first achievement shown, 0..26
    uint8_t values[OPTIONS_VALUES];
    InputConfig inputs[2];
    int32_t images[OPTIONS_IMAGES];  // kit image handles, -1 none
    int32_t sounds[OPTIONS_SOUNDS];  // kit sound handles, -1 none
};

// The scene's work record: made when the scene starts, gone once it has
// left (null in between).
extern std::unique_ptr<OptionsWork> OptionsScene;

// GetPadState of pads 1..4 and the keyboard ORed together at the end of the
// last frame of phases 1..6; 0 = nothing was down anywhere. Not reset when
// the scene starts.
extern int32_t OptionsPadPrevious;

// Pages (one frame each; each reads its input, then draws).
void DrawOptionsMainMenu(OptionsWork* work);
void RunOptionsMainMenu(OptionsWork* work);
void RunGameSettings(OptionsWork* work);
void RunKeyConfig(OptionsWork* work);
void RunRecordsScreen(OptionsWork* work);
void RunAchievementsScreen(OptionsWork* work);
// Acts on a main menu result (OptionsMenuEntry), as if it had been chosen.
void ApplyOptionsMenuResult(OptionsWork* work, int32_t result);

// Shared by the pages.
void PlayOptionsSound(const OptionsWork* work, int32_t sound);
// A picture of "data\opt.bin" at its own size; an index outside the archive
// draws nothing.
void DrawOptionsPicture(const OptionsWork* work, int32_t x, int32_t y, int32_t picture);
// Back to the main menu from a page.
void ReturnToOptionsMainMenu();
