#pragma once
// Story dialogue cut-ins: the player's fighter (side 0) and its rival
// (side 1) talk in two strips over the stage, one line picture and voice
// per step. The same cut-in plays before each of the two rival fights in
// the intro scene and after the first rival in the win scene; the three
// differ only in the member record below.
#include <cstdint>

#include "engine/enums.h"

struct GameState;

constexpr int DIALOGUE_MAX_STEPS = 6;
constexpr int32_t DIALOGUE_NONE = -1;  // no line, no voice, no picture

// One step of a script: what each strip shows. Lines and voices are indexes
// into the script's own lists; a line that stays on from the step before is
// named again, normally without voice and slide.
struct DialogueStep {
    int32_t upper_line;    // P1 speaking; DIALOGUE_NONE = empty strip
    int32_t upper_voice;   // started on the step's first frame
    uint8_t upper_slides;  // 1 = slides and fades in over the step's first 32 frames
    int32_t lower_line;    // the rival speaking
    int32_t lower_voice;
    uint8_t lower_slides;
};

// The script of one cut-in for one P1 fighter id. The script ends at its
// first step without a line in either strip, or after the member's steps.
struct DialogueScript {
    int32_t lines[DIALOGUE_MAX_STEPS];   // archive picture numbers, DIALOGUE_NONE = none
    int32_t voices[DIALOGUE_MAX_STEPS];  // archive sound numbers, DIALOGUE_NONE = none
    DialogueStep steps[DIALOGUE_MAX_STEPS];
};

// Scripts by P1 fighter id.
extern const DialogueScript RivalDialogue1Scripts[FIGHTER_IDS];
extern const DialogueScript RivalDialogue2Scripts[FIGHTER_IDS];
extern const DialogueScript WinDialogueScripts[FIGHTER_IDS];

enum DialogueMemberId : int32_t {
    DIALOGUE_RIVAL_1 = 0,  // intro, before the rival at ladder position 3
    DIALOGUE_RIVAL_2 = 1,  // intro, before the rival at ladder position 7
    DIALOGUE_WIN = 2,      // win scene, after beating the rival at position 3
};
constexpr int DIALOGUE_MEMBERS = 3;

// Where a member lives in its scene and what it reads. Its phases run: load,
// fade-in, step_count step phases, fade-out.
struct DialogueMember {
    int32_t load_phase;
    int32_t step_count;
    const DialogueScript* scripts;
    const char* image_archive;  // line pictures and busts
    const char* palette;
    const char* sound_archive;  // voices
    int32_t bust_base;          // + fighter id
    int32_t next_phase;         // entered after the fade-out
    int32_t next_fade;          // fade set with it; -1 keeps the fade
    uint8_t plays_win_music;    // the win scene's cut-in starts P1's win music
};
extern const DialogueMember DialogueMembers[DIALOGUE_MEMBERS];

// Kit handles of a cut-in, from its load phase to the scene change.
struct DialogueHandles {
    int32_t stage;
    int32_t busts[2];  // by side
    int32_t lines[DIALOGUE_MAX_STEPS];
    int32_t voices[DIALOGUE_MAX_STEPS];
};

// The member's script for a P1 fighter, or null when the fighter has none
// (a script whose first step shows nothing counts as none).
const DialogueScript* FindDialogueScript(int32_t member, int32_t fighter_id);

// The cut-in's phase routines; the scene calls them for the member's phases.
// A fighter without a script skips the cut-in: the load enters what follows
// the fade-out at once.
void LoadDialogue(GameState* game, int32_t member, DialogueHandles* handles);
void FadeInDialogue(GameState* game, int32_t member, const DialogueHandles* handles);
void PlayDialogueStep(GameState* game, int32_t member, const DialogueHandles* handles);
void FadeOutDialogue(GameState* game, int32_t member, const DialogueHandles* handles);
