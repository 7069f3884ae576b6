#pragma once
// The win scene (SCENE_WIN): after a match, the winner's portrait and quote,
// the continue prompt and game over after a lost story or arcade match, the
// win dialogue after the first story rival, the story ending after the last
// one, and last the ladder advance that picks the next scene. The frame
// function, RunWinScene, is declared with the other scenes in
// frontend/scenes.h.
#include <cstdint>

#include "frontend/dialogue.h"

struct GameState;

enum WinPhase : int32_t {
    WIN_CHOOSE_PATH = 0,
    WIN_ENTER = 1,  // winner screen
    WIN_FADE_IN = 2,
    WIN_SHOW_QUOTE = 3,
    WIN_CONTINUE_PROMPT = 4,
    WIN_FADE_OUT_CONTINUE = 5,
    WIN_GAME_OVER = 6,
    WIN_FADE_OUT_GAME_OVER = 7,
    WIN_FADE_OUT = 8,
    WIN_DIALOGUE = 9,  // 9 load, 10 fade-in, 11..16 steps, 17 fade-out
    WIN_DIALOGUE_FADE_IN = 10,
    WIN_DIALOGUE_STEPS = 11,
    WIN_DIALOGUE_FADE_OUT = 17,
    WIN_LOAD_ENDING = 18,
    WIN_ENDING_PAGES = 19,  // one phase per page, 19..35
    WIN_LAST_ENDING_PAGE = 35,
    WIN_ADVANCE_LADDER = 36,
};

// The scene's kit handles, valid until the next scene change.
struct WinHandleTable {
    // winner screen, continue prompt and game over
    int32_t portrait;
    int32_t quote_backdrop;
    int32_t quote_frame;
    int32_t quote;
    int32_t continue_banner;
    int32_t yes_label;
    int32_t no_label;
    int32_t game_over;
    int32_t cursor_sound;
    int32_t confirm_sound;
    int32_t quote_voice;
    DialogueHandles dialogue;
    // story ending, by the fighter's own caption, text and voice indexes
    int32_t backgrounds[2];
    int32_t captions[5];
    int32_t texts[15];
    int32_t voices[13];
};
static_assert(sizeof(WinHandleTable) <= 62 * sizeof(int32_t), "the win scene keeps at most 62 handles");
extern WinHandleTable WinHandles;

// The continue prompt's answer, read by the ladder advance after a lost
// story or arcade match. Set to yes whenever the prompt opens.
enum ContinueAnswer : uint8_t {
    CONTINUE_YES = 0,
    CONTINUE_NO = 1,
};
extern uint8_t ContinueChoice;

// Phase 0: the winner screen, the win dialogue or the story ending.
void ChooseWinPath(GameState* game);
// Phase 36: moves the story or arcade ladder on and changes the scene.
void AdvanceLadder(GameState* game);
