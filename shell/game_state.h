#pragma once
#include <cstdint>

#include "shell/save_files.h"

// Scene ids; the frame loop runs the frame function of Game.scene.
enum SceneId : int32_t {
    SCENE_STARTUP = 0,
    SCENE_RESERVED_1 = 1,
    SCENE_RESERVED_2 = 2,
    SCENE_TITLE = 3,
    SCENE_REPLAY_MENU = 4,
    SCENE_SELECT = 5,
    SCENE_INTRO = 6,
    SCENE_BATTLE = 7,
    SCENE_WIN = 8,
    SCENE_ENDING = 9,
    SCENE_RESERVED_10 = 10,
    SCENE_OPTIONS = 11,
    SCENE_RESERVED_12 = 12,
};

// Why the program ends; the frame loop runs while Game.exit_code is 0 and
// shutdown logs the message of the code.
enum ExitCode : int32_t {
    EXIT_RUNNING = 0,
    EXIT_INIT_FAILED = 1,
    EXIT_PUMP_FAILED = 2,
    EXIT_UNEXPECTED = 3,
    EXIT_LOAD_FAILED = 4,
    EXIT_FORCED = 5,
    EXIT_NORMAL = 6,
};

enum GameMode : int32_t {
    MODE_STORY = 0,
    MODE_ARCADE = 1,
    MODE_VERSUS = 2,
    MODE_TRAINING = 3,
    MODE_REPLAY = 4,
    MODE_DEMO = 9,
};

// Availability flags: Game.flags[FLAG_... + k].
constexpr int FLAG_COUNT = 78;
constexpr int FLAG_TITLE_ENTRY = 0;    // + title entry 0..8
constexpr int FLAG_OPTION_EXTRAS = 7;  // the flag of title entry 7 also unlocks option extras
constexpr int FLAG_FIGHTER = 10;       // + fighter id 0..21
constexpr int FLAG_STAGE = 32;         // + stage id 0..23
constexpr int FLAG_CLEARED = 56;       // + fighter id 0..21

constexpr int SLOT_INPUT_LINES = 14;  // every input array has one entry per input line
constexpr int FUNCTION_KEY_COUNT = 12;
constexpr int LADDER_SIZE = 21;
constexpr int HISTORY_SIZE = 20;

// One side's menu input and match choices; each battle fighter points here.
struct PlayerSlot {
    uint8_t side;  // 0 or 1
    int16_t held[SLOT_INPUT_LINES];
    int16_t held_prev[SLOT_INPUT_LINES];
    int16_t pressed[SLOT_INPUT_LINES];
    int16_t press_timer5[SLOT_INPUT_LINES];
    int16_t press_timer3[SLOT_INPUT_LINES];  // always 0 in a slot
    uint16_t hold_frames[SLOT_INPUT_LINES];  // always 0 in a slot
    uint16_t spare;
    uint8_t cpu;         // 1 = computer-controlled side
    uint8_t colour;      // colour variant 0..3 = palette row
    int32_t fighter_id;  // 0..21
};

struct GameState {
    int32_t exit_code;  // ExitCode
    int32_t frame_count;
    int32_t last_frame_time;
    int32_t fps;
    int32_t fps_frame_mark;
    int32_t fps_time_mark;
    int32_t fade;  // 0..25
    int32_t music_on;
    int32_t sound_on;
    int32_t draw_hold;
    int32_t draw_override;
    int32_t spare;
    int32_t scene;  // SceneId; written only by ChangeScene
    int32_t phase;
    int32_t phase_counter;
    uint8_t fkey_held[FUNCTION_KEY_COUNT];
    uint8_t fkey_prev[FUNCTION_KEY_COUNT];
    uint8_t fkey_pressed[FUNCTION_KEY_COUNT];
    uint8_t flags[FLAG_COUNT];
    int32_t game_mode;  // GameMode
    uint8_t ladder_pos;
    int32_t ladder[LADDER_SIZE];  // fighter ids, 21 = no entry
    int32_t spare2;
    uint8_t rounds;
    uint8_t stage;
    uint8_t match_winner;
    uint8_t spare3;
    uint8_t training_life;
    uint8_t training_power;
    uint8_t dummy_cpu;
    uint8_t dummy_recover_a;
    uint8_t dummy_recover_b;
    uint8_t dummy_defend;
    uint8_t dummy_stance;
    uint8_t show_damage;
    uint8_t show_inputs;
    uint8_t history_last_dir;
    uint8_t history_dirs[HISTORY_SIZE];
    uint8_t history_buttons[HISTORY_SIZE];
    uint8_t pause_cursor;
    SettingsRecord settings;
    PlayRecord record;
    PlayerSlot players[2];
};

// The one game record, all zero at program start.
extern GameState Game;
