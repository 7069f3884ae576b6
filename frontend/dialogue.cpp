#include "frontend/dialogue.h"

#include "frontend/intro_scene.h"
#include "frontend/story_common.h"
#include "frontend/win_scene.h"
#include "shell/archive.h"
#include "shell/draw.h"
#include "shell/game_state.h"

namespace {

constexpr int32_t SPEAKER_P1 = 0;     // upper strip
constexpr int32_t SPEAKER_RIVAL = 1;  // lower strip

// A script of line_count lines whose speakers take turns, starting with
// first_speaker: each step brings in the next line with its voice, sliding,
// while the other strip keeps the line said before it; the step after the
// last line shows nothing, which ends the script.
constexpr DialogueScript AlternatingScript(int32_t first_picture, int32_t first_voice, int32_t line_count,
                                           int32_t first_speaker) {
    DialogueScript script{};
    for (int s = 0; s < DIALOGUE_MAX_STEPS; ++s) {
        const bool said = s < line_count;
        script.lines[s] = said ? first_picture + s : DIALOGUE_NONE;
        script.voices[s] = said ? first_voice + s : DIALOGUE_NONE;
        DialogueStep step = {DIALOGUE_NONE, DIALOGUE_NONE, 0, DIALOGUE_NONE, DIALOGUE_NONE, 0};
        if (said) {
            const bool upper_speaks = (first_speaker + s) % 2 == SPEAKER_P1;
            const int32_t earlier = s > 0 ? s - 1 : DIALOGUE_NONE;
            step.upper_line = upper_speaks ? s : earlier;
            step.upper_voice = upper_speaks ? s : DIALOGUE_NONE;
            step.upper_slides = upper_speaks ? 1 : 0;
            step.lower_line = upper_speaks ? earlier : s;
            step.lower_voice = upper_speaks ? DIALOGUE_NONE : s;
            step.lower_slides = upper_speaks ? 0 : 1;
        }
        script.steps[s] = step;
    }
    return script;
}

constexpr DialogueScript NO_SCRIPT = AlternatingScript(0, 0, 0, SPEAKER_P1);

}  // namespace

// Rows: first line picture, first voice, lines, who speaks first.
// clang-format off
const DialogueScript RivalDialogue1Scripts[FIGHTER_IDS] = {
    /*  0 */ AlternatingScript(122,  0, 4, SPEAKER_P1),     // ran
    /*  1 */ AlternatingScript(126,  4, 4, SPEAKER_P1),     // hat
    /*  2 */ AlternatingScript(130,  8, 4, SPEAKER_P1),     // pat
    /*  3 */ AlternatingScript(134, 12, 4, SPEAKER_RIVAL),  // see
    /*  4 */ AlternatingScript(138, 16, 4, SPEAKER_P1),     // ray
    /*  5 */ AlternatingScript(142, 20, 4, SPEAKER_RIVAL),  // zov
    /*  6 */ AlternatingScript(146, 24, 4, SPEAKER_P1),     // mar
    /*  7 */ AlternatingScript(150, 28, 4, SPEAKER_RIVAL),  // shi
    /*  8 */ AlternatingScript(154, 32, 4, SPEAKER_P1),     // fan
    /*  9 */ AlternatingScript(158, 36, 5, SPEAKER_P1),     // mik
    /* 10 */ AlternatingScript(163, 41, 4, SPEAKER_RIVAL),  // men
    /* 11 */ AlternatingScript(167, 45, 5, SPEAKER_P1),     // han
    /* 12 */ AlternatingScript(122,  0, 4, SPEAKER_P1),     // sat: ran's
    /* 13 */ AlternatingScript(154, 32, 4, SPEAKER_P1),     // tig: fan's
    /* 14 */ NO_SCRIPT,  // esc
    /* 15 */ NO_SCRIPT,  // mak
    /* 16 */ NO_SCRIPT,  // qiv
    /* 17 */ NO_SCRIPT,  // nal
    /* 18 */ NO_SCRIPT,  // dem
    /* 19 */ NO_SCRIPT,  // lit
    /* 20 */ NO_SCRIPT,  // tad
    /* 21 */ NO_SCRIPT,  // fna
};

const DialogueScript RivalDialogue2Scripts[FIGHTER_IDS] = {
    /*  0 */ AlternatingScript(206,  50, 4, SPEAKER_RIVAL),  // ran
    /*  1 */ AlternatingScript(210,  54, 5, SPEAKER_RIVAL),  // hat
    /*  2 */ AlternatingScript(215,  59, 5, SPEAKER_RIVAL),  // pat
    /*  3 */ AlternatingScript(220,  64, 4, SPEAKER_P1),     // see
    /*  4 */ AlternatingScript(224,  68, 5, SPEAKER_RIVAL),  // ray
    /*  5 */ AlternatingScript(229,  73, 4, SPEAKER_P1),     // zov
    /*  6 */ AlternatingScript(233,  77, 6, SPEAKER_RIVAL),  // mar
    /*  7 */ AlternatingScript(239,  83, 4, SPEAKER_RIVAL),  // shi
    /*  8 */ AlternatingScript(243,  87, 5, SPEAKER_P1),     // fan
    /*  9 */ AlternatingScript(248,  92, 5, SPEAKER_RIVAL),  // mik
    /* 10 */ AlternatingScript(253,  97, 4, SPEAKER_RIVAL),  // men
    /* 11 */ AlternatingScript(257, 101, 4, SPEAKER_P1),     // han
    /* 12 */ AlternatingScript(206,  50, 4, SPEAKER_RIVAL),  // sat: ran's
    /* 13 */ AlternatingScript(243,  87, 5, SPEAKER_P1),     // tig: fan's
    /* 14 */ NO_SCRIPT,  // esc
    /* 15 */ NO_SCRIPT,  // mak
    /* 16 */ NO_SCRIPT,  // qiv
    /* 17 */ NO_SCRIPT,  // nal
    /* 18 */ NO_SCRIPT,  // dem
    /* 19 */ NO_SCRIPT,  // lit
    /* 20 */ NO_SCRIPT,  // tad
    /* 21 */ NO_SCRIPT,  // fna
};

const DialogueScript WinDialogueScripts[FIGHTER_IDS] = {
    /*  0 */ AlternatingScript(682, 303, 4, SPEAKER_RIVAL),  // ran
    /*  1 */ AlternatingScript(686, 307, 4, SPEAKER_RIVAL),  // hat
    /*  2 */ AlternatingScript(690, 311, 4, SPEAKER_P1),     // pat
    /*  3 */ AlternatingScript(694, 315, 5, SPEAKER_RIVAL),  // see
    /*  4 */ AlternatingScript(699, 320, 5, SPEAKER_RIVAL),  // ray
    /*  5 */ AlternatingScript(704, 325, 3, SPEAKER_P1),     // zov
    /*  6 */ AlternatingScript(707, 328, 6, SPEAKER_RIVAL),  // mar
    /*  7 */ AlternatingScript(713, 334, 6, SPEAKER_P1),     // shi
    /*  8 */ AlternatingScript(719, 340, 5, SPEAKER_RIVAL),  // fan
    /*  9 */ AlternatingScript(724, 345, 4, SPEAKER_RIVAL),  // mik
    /* 10 */ AlternatingScript(728, 349, 4, SPEAKER_P1),     // men
    /* 11 */ AlternatingScript(732, 353, 4, SPEAKER_RIVAL),  // han
    /* 12 */ AlternatingScript(719, 340, 5, SPEAKER_RIVAL),  // sat: fan's
    /* 13 */ NO_SCRIPT,  // tig
    /* 14 */ NO_SCRIPT,  // esc
    /* 15 */ NO_SCRIPT,  // mak
    /* 16 */ NO_SCRIPT,  // qiv
    /* 17 */ NO_SCRIPT,  // nal
    /* 18 */ NO_SCRIPT,  // dem
    /* 19 */ NO_SCRIPT,  // lit
    /* 20 */ NO_SCRIPT,  // tad
    /* 21 */ NO_SCRIPT,  // fna
};

// Rows: load phase, steps, scripts, pictures, palette, voices, bust base,
// phase and fade after the fade-out (-1 keeps the fade), win music.
const DialogueMember DialogueMembers[DIALOGUE_MEMBERS] = {
    /* 0 */ {INTRO_RIVAL_1, 5, RivalDialogue1Scripts, "data\\dmo.bin", "data\\dmo.pal", "wav\\dmo.bin", DMO_BUST,
             INTRO_FADE_IN_STORY_VERSUS, FADE_BLACK, 0},  // rival dialogue 1
    /* 1 */ {INTRO_RIVAL_2, 6, RivalDialogue2Scripts, "data\\dmo.bin", "data\\dmo.pal", "wav\\dmo.bin", DMO_BUST,
             INTRO_FADE_IN_STORY_VERSUS, FADE_BLACK, 0},  // rival dialogue 2
    /* 2 */ {WIN_DIALOGUE, 6, WinDialogueScripts, "data\\win.bin", "data\\win.pal", "wave\\win.bin", 662,
             WIN_ADVANCE_LADDER, -1, 1},  // win dialogue
};
// clang-format on

namespace {

constexpr int32_t FADE_FRAMES = 32;  // the cut-in's own fade-in and fade-out
constexpr int32_t ALPHA_STEP = 8;    // 8 x 31 = 248, just short of opaque

// The two strips the lines are shown in, and where a line comes to rest.
constexpr int32_t UPPER_TOP = 80, UPPER_BOTTOM = 207;
constexpr int32_t LOWER_TOP = 320, LOWER_BOTTOM = 447;
constexpr int32_t LINE_WIDTH = 512;
constexpr int32_t UPPER_REST_LEFT = 150;
constexpr int32_t LOWER_REST_LEFT = 0;
constexpr int32_t SLIDE_DISTANCE = 32;

int32_t FadeOutPhase(const DialogueMember* m) { return m->load_phase + 2 + m->step_count; }

bool StepShowsLine(const DialogueStep* step) {
    return step->upper_line != DIALOGUE_NONE || step->lower_line != DIALOGUE_NONE;
}

// Where a script's line and voice indexes point, checked, since a script
// names them by index into its own lists.
int32_t LineHandle(const DialogueHandles* h, int32_t line) {
    return line >= 0 && line < DIALOGUE_MAX_STEPS ? h->lines[line] : -1;
}
int32_t VoiceHandle(const DialogueHandles* h, int32_t voice) {
    return voice >= 0 && voice < DIALOGUE_MAX_STEPS ? h->voices[voice] : -1;
}

// The stage and the two strips, both busts at rest: the frame every step
// draws its lines on.
void DrawDialogueFrame(const DialogueHandles* h) {
    SetOpaque();
    DrawStageBackdrop(h->stage);
    SetAlpha(HALF_ALPHA);
    DrawBlackBox(0, UPPER_TOP, 639, UPPER_BOTTOM);
    DrawBlackBox(0, LOWER_TOP, 639, LOWER_BOTTOM);
    SetOpaque();
    DrawImageOnto(0, 0, 255, 255, h->busts[0]);
    DrawImageOnto(639, 240, 384, 495, h->busts[1]);  // the rival faces P1
}

// One strip of a step: the voice starts with the step, and a sliding line
// moves into place over the step's first frames while it fades in.
// moves is +1 for a line moving right into place, -1 for one moving left.
void DrawStripLine(int32_t c, int32_t line_image, int32_t voice, uint8_t slides, int32_t rest_left, int32_t moves,
                   int32_t top, int32_t bottom) {
    if (c == 0 && voice != -1) RestartSound(voice);
    if (c < SLIDE_DISTANCE && slides == 1) {
        const int32_t left = rest_left - moves * (SLIDE_DISTANCE - c);
        SetAlpha(ALPHA_STEP * c);
        DrawImageOnto(left, top, left + LINE_WIDTH - 1, bottom, line_image);
        SetOpaque();
    } else {
        DrawImageOnto(rest_left, top, rest_left + LINE_WIDTH - 1, bottom, line_image);
    }
}

}  // namespace

const DialogueScript* FindDialogueScript(int32_t member, int32_t fighter_id) {
    if (member < 0 || member >= DIALOGUE_MEMBERS || fighter_id < 0 || fighter_id >= FIGHTER_IDS) return nullptr;
    const DialogueScript* script = &DialogueMembers[member].scripts[fighter_id];
    return StepShowsLine(&script->steps[0]) ? script : nullptr;
}

void LoadDialogue(GameState* game, int32_t member, DialogueHandles* h) {
    const DialogueMember* m = &DialogueMembers[member];
    const DialogueScript* script = FindDialogueScript(member, game->players[0].fighter_id);
    if (!script) {
        // Nothing to say: straight on to what follows the cut-in.
        if (m->next_fade >= 0) game->fade = m->next_fade;
        GoToPhase(game, m->next_phase);
        return;
    }
    h->stage = LoadStagePicture(game);
    for (int side = 0; side < 2; ++side)
        h->busts[side] =
            LoadArchiveImage(m->image_archive, m->palette, m->bust_base + game->players[side].fighter_id, 0);
    for (int k = 0; k < DIALOGUE_MAX_STEPS; ++k) {
        const bool used = k < m->step_count && script->lines[k] != DIALOGUE_NONE;
        h->lines[k] = used ? LoadArchiveImage(m->image_archive, m->palette, script->lines[k], 0) : -1;
    }
    for (int k = 0; k < DIALOGUE_MAX_STEPS; ++k) {
        h->voices[k] = -1;
        if (k >= m->step_count || script->voices[k] == DIALOGUE_NONE) continue;
        h->voices[k] = LoadArchiveSound(m->sound_archive, script->voices[k]);
        ApplyVolumeSetting(VOLUME_GROUP_EXTRA_VOICE, h->voices[k]);
    }
    game->fade = 0;
    GoToPhase(game, m->load_phase + 1);
    if (m->plays_win_music == 1) PlayMusicTrack(WinMusicTrack(game->players[0].fighter_id));
}

void FadeInDialogue(GameState* game, int32_t member, const DialogueHandles* h) {
    const int32_t c = game->phase_counter;
    SetAlpha(ALPHA_STEP * c);
    DrawStageBackdrop(h->stage);
    SetAlpha(4 * c);
    DrawBlackBox(0, UPPER_TOP, 639, UPPER_BOTTOM);
    DrawBlackBox(0, LOWER_TOP, 639, LOWER_BOTTOM);
    SetAlpha(ALPHA_STEP * c);
    DrawImageOnto(c - 32, 0, c + 223, 255, h->busts[0]);     // in from the left
    DrawImageOnto(671 - c, 240, 416 - c, 495, h->busts[1]);  // in from the right
    SetOpaque();
    RunTimedPhase(game, FADE_FRAMES, DialogueMembers[member].load_phase + 2);
}

void PlayDialogueStep(GameState* game, int32_t member, const DialogueHandles* h) {
    const DialogueMember* m = &DialogueMembers[member];
    const DialogueScript* script = FindDialogueScript(member, game->players[0].fighter_id);
    const int32_t s = game->phase - (m->load_phase + 2);
    if (!script || s < 0 || s >= m->step_count) return;
    const DialogueStep* step = &script->steps[s];
    const int32_t c = game->phase_counter;

    DrawDialogueFrame(h);
    if (step->upper_line != DIALOGUE_NONE)
        DrawStripLine(c, LineHandle(h, step->upper_line), VoiceHandle(h, step->upper_voice), step->upper_slides,
                      UPPER_REST_LEFT, 1, UPPER_TOP, UPPER_BOTTOM);
    if (step->lower_line != DIALOGUE_NONE)
        DrawStripLine(c, LineHandle(h, step->lower_line), VoiceHandle(h, step->lower_voice), step->lower_slides,
                      LOWER_REST_LEFT, -1, LOWER_TOP, LOWER_BOTTOM);

    if (!PageEnds(game, PAGE_PRESS_FROM, PAGE_TIME_OUT)) return;
    // A voice belongs to its step: it stops when the step is paged away.
    if (step->upper_voice != DIALOGUE_NONE) StopSound(VoiceHandle(h, step->upper_voice));
    if (step->lower_voice != DIALOGUE_NONE) StopSound(VoiceHandle(h, step->lower_voice));
    const int32_t next = s + 1;
    const bool script_ends = next >= m->step_count || !StepShowsLine(&script->steps[next]);
    GoToPhase(game, script_ends ? FadeOutPhase(m) : game->phase + 1);
}

void FadeOutDialogue(GameState* game, int32_t member, const DialogueHandles* h) {
    const DialogueMember* m = &DialogueMembers[member];
    const int32_t c = game->phase_counter;
    SetAlpha(255 - ALPHA_STEP * c);
    DrawStageBackdrop(h->stage);
    SetAlpha(HALF_ALPHA - 4 * c);
    DrawBlackBox(0, UPPER_TOP, 639, UPPER_BOTTOM);
    DrawBlackBox(0, LOWER_TOP, 639, LOWER_BOTTOM);
    SetAlpha(255 - ALPHA_STEP * c);
    DrawImageOnto(-c, 0, 255 - c, 255, h->busts[0]);         // out to the left
    DrawImageOnto(639 + c, 240, 384 + c, 495, h->busts[1]);  // out to the right
    SetOpaque();
    if (c < FADE_FRAMES - 1) {
        game->phase_counter += 1;
        return;
    }
    if (m->next_fade >= 0) game->fade = m->next_fade;
    GoToPhase(game, m->next_phase);
}
