#pragma once
// The intro scene (SCENE_INTRO): the presentation between choosing an
// opponent and the fight. Phase 0 picks one of six paths by game mode and
// ladder position and starts the fight music; every path ends in the
// battle scene with that music still playing. The frame function,
// RunIntroScene, is declared with the other scenes in frontend/scenes.h.
#include <cstdint>

#include "engine/enums.h"
#include "frontend/dialogue.h"

struct GameState;

enum IntroPhase : int32_t {
    INTRO_CHOOSE_PATH = 0,
    INTRO_LOAD_OPENING = 1,  // story opening: ladder position 0
    INTRO_SLIDE_IN_OPENING = 2,
    INTRO_SHOW_OPENING = 3,
    INTRO_SLIDE_OUT_OPENING = 4,
    INTRO_RIVAL_1 = 5,  // rival dialogue 1: 5 load, 6 fade-in, 7..11 steps, 12 fade-out
    INTRO_RIVAL_1_FADE_IN = 6,
    INTRO_RIVAL_1_STEPS = 7,
    INTRO_RIVAL_1_FADE_OUT = 12,
    INTRO_RIVAL_2 = 13,  // rival dialogue 2: 13 load, 14 fade-in, 15..20 steps, 21 fade-out
    INTRO_RIVAL_2_FADE_IN = 14,
    INTRO_RIVAL_2_STEPS = 15,
    INTRO_RIVAL_2_FADE_OUT = 21,
    INTRO_LOAD_STORY_VERSUS = 22,  // story and demo mode, and after every story path above
    INTRO_FADE_IN_STORY_VERSUS = 23,
    INTRO_SLIDE_IN_STORY_VERSUS = 24,
    INTRO_SETTLE_STORY_VERSUS = 25,
    INTRO_HOLD_STORY_VERSUS = 26,
    INTRO_LOAD_OPPONENT = 27,  // arcade and training mode
    INTRO_FADE_IN_OPPONENT = 28,
    INTRO_REVEAL_OPPONENT = 29,
    INTRO_LIGHT_OPPONENT = 30,
    INTRO_HOLD_OPPONENT = 31,
    INTRO_LOAD_VERSUS = 32,  // versus and replay mode
    INTRO_FADE_IN_VERSUS = 33,
    INTRO_OPEN_VERSUS_BANDS = 34,
    INTRO_SLIDE_IN_VERSUS_BANDS = 35,
    INTRO_STRIKE_VERSUS = 36,
    INTRO_HOLD_VERSUS = 37,
    INTRO_LEAVE = 38,
};

// Picture numbers of the intro archive "data\dmo.bin". The per-fighter
// blocks are 20 apart, so ids 20 and 21 meet the next block's first two.
constexpr int32_t DMO_STROKES = 0;
constexpr int32_t DMO_EMBLEM = 1;
constexpr int32_t DMO_BUST = 2;  // + fighter id, for the rival dialogues
constexpr int32_t DMO_PORTRAIT = 22;
constexpr int32_t DMO_BAND = 42;
constexpr int32_t DMO_BACK_BAND = 62;
constexpr int32_t DMO_NAME_PLATE = 82;
constexpr int32_t DMO_OPENING_TEXT = 102;
constexpr int32_t DMO_PICTURE_COUNT = 261;  // the rival dialogues' lines end at 260
constexpr int32_t DMO_VOICE_COUNT = 105;    // voices of "wav\dmo.bin"

// The scene's kit handles, filled by its load phases and valid until the
// next scene change. Each entry pair is by side.
struct IntroHandleTable {
    int32_t stage;
    int32_t portraits[2];
    int32_t name_plates[2];
    int32_t emblem;
    int32_t opening_text;  // P1's
    int32_t bands[2];
    int32_t back_bands[2];
    int32_t strokes;
    DialogueHandles dialogue;  // the rival dialogue of this visit
};
static_assert(sizeof(IntroHandleTable) <= 50 * sizeof(int32_t), "the intro keeps at most 50 handles");
extern IntroHandleTable IntroHandles;

struct TintRgb {
    uint8_t r, g, b;
};
// Tint of each fighter's back band in the versus presentation.
extern const TintRgb VersusTintTable[FIGHTER_IDS];

// Phase 0: picks the first phase of the path and starts the fight music.
void ChooseIntroPath(GameState* game);
// Hands over to the battle scene, keeping the fight music playing.
void LeaveIntroScene(GameState* game);
