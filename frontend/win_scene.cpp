/*
 * Runs the scene after a match, one phase per frame: RunWinScene dispatches on game->phase, and
 * ChooseWinPath picks the first phase, either the story dialogue or ending for side 0's story wins
 * at the rival positions, or the winner screen. The winner screen shows the winner's portrait and
 * quote, then fades out or opens the continue prompt, whose no answer passes through the game-over
 * picture. The winner-screen and ending phases end in WIN_ADVANCE_LADDER, where AdvanceLadder
 * picks the next scene from mode and result. WinHandles carries the handles the loading phases set
 * and the drawing phases read.
 */
#include "frontend/win_scene.h"

#include "frontend/scenes.h"
#include "frontend/story_common.h"
#include "frontend/win_tables.h"
#include "shell/archive.h"
#include "shell/draw.h"
#include "shell/game_state.h"
#include "shell/input.h"
#include "shell/random.h"
#include "shell/system.h"

// Sounds left at -1 here are passed over by RestartIfLoaded and StopIfLoaded.
WinHandleTable WinHandles;
// Set to CONTINUE_YES when the prompt opens, flipped by left or right, and read by AnswerContinue
// once the fade-out or the game over reaches the ladder phase.
uint8_t ContinueChoice;

namespace {

constexpr int32_t GAME_OVER_DROP_FRAMES = 512;  // one pixel a frame, the picture's height
// The game over ends after this many frames, or sooner on a confirm press, which it takes from its
// first frame.
constexpr int32_t GAME_OVER_FRAMES = 1920;
constexpr int32_t ENDING_PAGE_FRAMES = 960;
constexpr int32_t COLOUR_VARIANTS = 4;

int32_t LoadWinPicture(int32_t number) { return LoadArchiveImage("data\\win.bin", "data\\win.pal", number, 0); }
int32_t LoadWinSound(int32_t number) { return LoadArchiveSound("wave\\win.bin", number); }

void RestartIfLoaded(int32_t sound) {
    if (sound != -1) RestartSound(sound);
}
void StopIfLoaded(int32_t sound) {
    if (sound != -1) StopSound(sound);
}

// The side whose fighter won, or -1 when nobody did (a match quit in an
// undecided round). Every result but a side-0 win and no result at all
// counts as side 1's win.
int WinnerSide(const GameState* game) {
    if (game->match_winner == 0) return 0;
    return game->match_winner == RESULT_UNDECIDED ? -1 : 1;
}

// Side 0 lost: the match's result is anything but its win.
bool Side0Lost(const GameState* game) { return game->match_winner != 0; }

// ---- winner screen, continue prompt, game over -----------------------------

void EnterWinScene(GameState* game, WinHandleTable* h) {
    // w and l are the winner's and loser's fighter ids, -1 for both when the match has no winner.
    const int winner = WinnerSide(game);
    const int32_t w = winner >= 0 ? game->players[winner].fighter_id : -1;
    const int32_t l = winner >= 0 ? game->players[1 - winner].fighter_id : -1;
    // Without a winner there is no portrait and no quote to show.
    h->portrait = winner >= 0 ? LoadWinPicture(w) : -1;
    h->quote_backdrop = winner >= 0 ? LoadWinPicture(WIN_PICTURE_QUOTE_BACKDROP) : -1;
    h->quote_frame = winner >= 0 ? LoadWinPicture(WIN_PICTURE_QUOTE_FRAME) : -1;
    // The prompt and game-over pictures load even without a winner: an undecided result counts as
    // side 0's loss, so ShowWinQuote can still open the prompt.
    h->continue_banner = LoadWinPicture(WIN_PICTURE_CONTINUE_BANNER);
    h->yes_label = LoadWinPicture(WIN_PICTURE_YES);
    h->no_label = LoadWinPicture(WIN_PICTURE_NO);
    h->game_over = LoadWinPicture(WIN_PICTURE_GAME_OVER);
    h->cursor_sound = LoadWinSound(WIN_SOUND_CURSOR);
    ApplyVolumeSetting(VOLUME_GROUP_SE, h->cursor_sound);
    h->confirm_sound = LoadWinSound(WIN_SOUND_CONFIRM);
    ApplyVolumeSetting(VOLUME_GROUP_SE, h->confirm_sound);

    // A picture or voice number of -1 from the quote choice leaves that handle at -1.
    const QuoteChoice quote = winner >= 0 ? ChooseQuote(w, l) : QuoteChoice{-1, -1};
    h->quote = quote.picture != -1 ? LoadWinPicture(quote.picture) : -1;
    h->quote_voice = -1;
    if (quote.voice != -1) {
        h->quote_voice = LoadWinSound(quote.voice);
        // The quote voice takes the volume setting of group w, the winner's fighter id, not the
        // sound-effect group.
        ApplyVolumeSetting(w, h->quote_voice);
    }
    game->fade = FADE_BLACK;
    GoToPhase(game, WIN_FADE_IN);
    if (winner >= 0) PlayMusicTrack(WinMusicTrack(w));
}

void DrawWinnerScreen(const WinHandleTable* h) {
    DrawImageOnto(0, 0, 1023, 511, h->portrait);
    // The lower strip from y 224 is darkened at half alpha before the frame and the quote go on it
    // at full strength.
    SetAlpha(HALF_ALPHA);
    DrawImageOnto(0, 224, 1023, 511, h->quote_backdrop);
    SetOpaque();
    DrawImageOnto(0, 224, 1023, 511, h->quote_frame);
    DrawImageOnto(0, 224, 1023, 511, h->quote);
}

// The prompt over the darkened winner screen, the chosen answer lit.
void DrawContinuePrompt(const WinHandleTable* h, uint8_t lit) {
    SetAlpha(HALF_ALPHA);
    DrawBlackBox(0, 0, 639, 479);
    SetOpaque();
    DrawImageOnto(64, 112, 575, 239, h->continue_banner);
    // The answer that is not lit is drawn at half alpha; SetOpaque after each label keeps the
    // dimming from reaching the next draw.
    if (lit != CONTINUE_YES) SetAlpha(HALF_ALPHA);
    DrawImageOnto(128, 304, 255, 368, h->yes_label);
    SetOpaque();
    if (lit != CONTINUE_NO) SetAlpha(HALF_ALPHA);
    DrawImageOnto(384, 304, 511, 368, h->no_label);
    SetOpaque();
}

void FadeInWinScreen(GameState* game, const WinHandleTable* h) {
    DrawWinnerScreen(h);
    if (FadeInStep(game)) GoToPhase(game, WIN_SHOW_QUOTE);
}

void OpenContinuePrompt(GameState* game) {
    ContinueChoice = CONTINUE_YES;
    GoToPhase(game, WIN_CONTINUE_PROMPT);
}

void ShowWinQuote(GameState* game, const WinHandleTable* h) {
    DrawWinnerScreen(h);
    // The quote is spoken as it comes on screen.
    if (game->phase_counter == 0) RestartIfLoaded(h->quote_voice);
    game->phase_counter += 1;
    const bool timed_out = game->phase_counter >= PAGE_TIME_OUT;
    // With no winner there is no quote to wait on: it is passed over as if
    // pressed away.
    const bool pressed = !timed_out && (ConfirmPressed(game) || WinnerSide(game) < 0);
    if (!timed_out && !pressed) return;
    StopIfLoaded(h->quote_voice);
    // Examples: a lost arcade match left for 640 frames opens the prompt with the win music still
    // on; pressed away earlier, it opens the prompt with the continue track; a side-0 win, any
    // versus match or a pressed demo fades out.
    const bool may_continue = game->game_mode != MODE_VERSUS && Side0Lost(game);
    if (timed_out && may_continue) {
        OpenContinuePrompt(game);  // the win music plays on
    } else if (pressed && may_continue && game->game_mode != MODE_DEMO) {
        OpenContinuePrompt(game);
        PlayMusicTrack(MUSIC_STOP);
        PlayMusicTrack(MUSIC_CONTINUE);
    } else {
        game->fade = 0;
        GoToPhase(game, WIN_FADE_OUT);
    }
}

void RunContinuePrompt(GameState* game, const WinHandleTable* h) {
    DrawWinnerScreen(h);
    DrawContinuePrompt(h, ContinueChoice);
    // No time limit: the player answers.
    if (PressedOnEitherSide(game, INPUT_LEFT) || PressedOnEitherSide(game, INPUT_RIGHT)) {
        RestartIfLoaded(h->cursor_sound);
        ContinueChoice = ContinueChoice == CONTINUE_YES ? CONTINUE_NO : CONTINUE_YES;
    } else if (ConfirmPressed(game)) {
        RestartIfLoaded(h->confirm_sound);
        // Yes fades out to the ladder phase, where AnswerContinue replays the fight through the
        // intro; no shows the game over first and reaches the title the same way.
        if (ContinueChoice == CONTINUE_YES) {
            game->fade = 0;
            GoToPhase(game, WIN_FADE_OUT_CONTINUE);
        } else {
            GoToPhase(game, WIN_GAME_OVER);
            PlayMusicTrack(MUSIC_STOP);
            PlayMusicTrack(MUSIC_GAMEOVER);
        }
    }
}

void FadeOutContinue(GameState* game, const WinHandleTable* h) {
    DrawWinnerScreen(h);
    DrawContinuePrompt(h, CONTINUE_YES);
    if (FadeOutStep(game)) GoToPhase(game, WIN_ADVANCE_LADDER);
}

void ShowGameOver(GameState* game, const WinHandleTable* h) {
    const int32_t c = game->phase_counter;
    DrawWinnerScreen(h);
    DrawContinuePrompt(h, CONTINUE_NO);
    // The picture slides down from above the screen, a pixel a frame.
    const int32_t top = c >= GAME_OVER_DROP_FRAMES ? 0 : c - GAME_OVER_DROP_FRAMES;
    DrawBlackBox(0, top, 639, c >= GAME_OVER_DROP_FRAMES ? 479 : c - 1);
    DrawImageOnto(0, top, 1023, top + 511, h->game_over);
    // c was read before PageEnds raises the counter, so this frame's drawing uses the old value.
    if (PageEnds(game, 0, GAME_OVER_FRAMES)) {
        game->fade = 0;
        GoToPhase(game, WIN_FADE_OUT_GAME_OVER);
    }
}

void FadeOutGameOver(GameState* game, const WinHandleTable* h) {
    DrawWinnerScreen(h);
    DrawContinuePrompt(h, CONTINUE_NO);
    DrawBlackBox(0, 0, 639, 479);
    DrawImageOnto(0, 0, 1023, 511, h->game_over);
    if (FadeOutStep(game)) GoToPhase(game, WIN_ADVANCE_LADDER);
}

void FadeOutWinScreen(GameState* game, const WinHandleTable* h) {
    DrawWinnerScreen(h);
    if (FadeOutStep(game)) GoToPhase(game, WIN_ADVANCE_LADDER);
}

// ---- story ending -----------------------------------------------------------

int32_t EndingFighter(const GameState* game) { return game->players[0].fighter_id; }

// A fighter has an ending only with an id in range and at least one page in EndingPageCountTable.
bool HasEnding(int32_t p) { return p >= 0 && p < FIGHTER_IDS && EndingPageCountTable[p] > 0; }

// An index outside 0..count-1 gives -1 instead of reading past the handles.
int32_t EndingEntry(const int32_t* handles, int32_t count, int32_t index) {
    return index >= 0 && index < count ? handles[index] : -1;
}

void LoadStoryEnding(GameState* game, WinHandleTable* h) {
    const int32_t p = EndingFighter(game);
    if (!HasEnding(p)) {
        // No story to tell: straight on to the ladder.
        GoToPhase(game, WIN_ADVANCE_LADDER);
        return;
    }
    // Each fighter's two backgrounds sit at consecutive numbers: fighter 3 takes
    // WIN_PICTURE_ENDING_BACKGROUND + 6 and + 7.
    h->backgrounds[ENDING_FIRST_BACKGROUND] = LoadWinPicture(WIN_PICTURE_ENDING_BACKGROUND + 2 * p);
    h->backgrounds[ENDING_SECOND_BACKGROUND] = LoadWinPicture(WIN_PICTURE_ENDING_BACKGROUND + 2 * p + 1);
    for (int i = 0; i < ENDING_CAPTIONS; ++i) {
        const int32_t number = EndingCaptionTable[p][i];
        h->captions[i] = number != ENDING_NONE ? LoadWinPicture(number) : -1;
    }
    for (int i = 0; i < ENDING_TEXTS; ++i) {
        const int32_t number = EndingTextTable[p][i];
        h->texts[i] = number != ENDING_NONE ? LoadWinPicture(number) : -1;
    }
    for (int i = 0; i < ENDING_VOICES; ++i) {
        const int32_t number = EndingVoiceTable[p][i];
        h->voices[i] = -1;
        if (number == ENDING_NONE) continue;
        h->voices[i] = LoadWinSound(number);
        ApplyVolumeSetting(VOLUME_GROUP_EXTRA_VOICE, h->voices[i]);
    }
    game->fade = 0;
    GoToPhase(game, WIN_ENDING_PAGES);
    PlayMusicTrack(LastBattleMusicTrack(p));
}

void ShowEndingPage(GameState* game, const WinHandleTable* h) {
    const int32_t p = EndingFighter(game);
    // Each page is its own phase, WIN_ENDING_PAGES + page; a fighter without an ending, or a page
    // out of range, draws nothing and leaves the phase as it is.
    const int32_t page = game->phase - WIN_ENDING_PAGES;
    if (!HasEnding(p) || page < 0 || page >= ENDING_PAGES) return;
    const EndingPage* e = &EndingPageTable[p][page];
    // The page's voice index picks among the loaded voices; an index outside them gives -1, which
    // is neither restarted nor stopped.
    const int32_t voice = EndingEntry(h->voices, ENDING_VOICES, EndingPageVoiceTable[p][page]);

    if (e->background != ENDING_NONE) DrawImageOnto(0, 0, 1023, 511, EndingEntry(h->backgrounds, 2, e->background));
    if (e->caption != ENDING_NONE) {
        SetAlpha(HALF_ALPHA);
        DrawBlackBox(73, 327, 200, 348);
        SetOpaque();
        DrawImageOnto(32, 320, 287, 351, EndingEntry(h->captions, ENDING_CAPTIONS, e->caption));
    }
    if (e->text != ENDING_NONE) {
        SetAlpha(HALF_ALPHA);
        DrawBlackBox(8, 355, 632, 477);
        SetOpaque();
        DrawImageOnto(0, 352, 1023, 479, EndingEntry(h->texts, ENDING_TEXTS, e->text));
    }
    if (game->phase_counter == 0) RestartIfLoaded(voice);

    // Every page takes a press from its first frame: the story is read at
    // the player's pace.
    if (!PageEnds(game, 0, ENDING_PAGE_FRAMES)) return;
    StopIfLoaded(voice);
    const int32_t next_page = page + 1;
    // Example: with 3 pages, page 2 finds next_page 3 and goes to the ladder phase, while pages 0
    // and 1 go on to the next phase, the next page.
    const bool last = next_page >= EndingPageCountTable[p] || next_page >= ENDING_PAGES;
    GoToPhase(game, last ? WIN_ADVANCE_LADDER : game->phase + 1);
}

// ---- ladder advance -----------------------------------------------------------

// Moves the ladder on by one and puts its next opponent on side 1. A
// finished ladder (its ending shown, if it has one) returns to the title
// instead: false then.
bool MoveToNextOpponent(GameState* game, uint8_t ladder_length) {
    // The position wraps as a uint8_t. Example: a story ladder won at position 7 makes n 8, equal
    // to STORY_LADDER_LENGTH, so the title follows.
    const uint8_t n = static_cast<uint8_t>(game->ladder_pos + 1);
    game->ladder_pos = n;
    if (n >= ladder_length || n >= LADDER_SIZE) {
        ChangeScene(SCENE_TITLE, 1);
        return false;
    }
    // ladder_pos stays at n, so a continue after losing this fight meets the same opponent again.
    game->players[1].fighter_id = game->ladder[n];
    return true;
}

void AdvanceStoryLadder(GameState* game) {
    if (!MoveToNextOpponent(game, STORY_LADDER_LENGTH)) return;
    const uint8_t n = game->ladder_pos;
    const int32_t p1 = game->players[0].fighter_id;
    // Fighter ids out of range use the table's last row.
    const int32_t row = p1 >= 0 && p1 < FIGHTER_IDS ? p1 : FIGHTER_IDS - 1;
    // The two rival fights take their stages from side 0's row of RivalStageTable; every other
    // opponent fights on the stage whose id is its fighter id.
    if (n == STORY_RIVAL_1_POSITION) {
        game->stage = RivalStageTable[row][0];
    } else if (n == STORY_RIVAL_2_POSITION) {
        game->stage = RivalStageTable[row][1];
    } else {
        game->stage = static_cast<uint8_t>(game->ladder[n]);  // each opponent fights on its own stage
    }
    ChangeScene(SCENE_INTRO, 1);
}

void AdvanceArcadeLadder(GameState* game) {
    if (!MoveToNextOpponent(game, ARCADE_LADDER_LENGTH)) return;
    // A random colour variant, never side 0's look on the same fighter.
    PlayerSlot* p2 = &game->players[1];
    // Example: a random 2 on side 0's fighter and colour 2 becomes 3, and a clashing 3 wraps to 0.
    p2->colour = static_cast<uint8_t>(GameRandom() % COLOUR_VARIANTS);
    if (p2->fighter_id == game->players[0].fighter_id && p2->colour == game->players[0].colour)
        p2->colour = static_cast<uint8_t>((p2->colour + 1) % COLOUR_VARIANTS);
    game->stage = static_cast<uint8_t>(game->ladder[game->ladder_pos]);
    ChangeScene(SCENE_INTRO, 1);
}

// After a lost ladder fight: the same fight again, or the title.
void AnswerContinue(GameState* game) { ChangeScene(ContinueChoice == CONTINUE_YES ? SCENE_INTRO : SCENE_TITLE, 1); }

}  // namespace

// Only a side-0 story win at ladder position 3 or 7 leaves the usual path: 3 opens the dialogue, 7
// the ending; every other result enters the winner screen.
void ChooseWinPath(GameState* game) {
    int32_t next = WIN_ENTER;
    if (game->game_mode == MODE_STORY && game->match_winner == 0) {
        if (game->ladder_pos == STORY_RIVAL_1_POSITION) next = WIN_DIALOGUE;
        if (game->ladder_pos == STORY_RIVAL_2_POSITION) next = WIN_LOAD_ENDING;
    }
    GoToPhase(game, next);
}

void AdvanceLadder(GameState* game) {
    switch (game->game_mode) {
    case MODE_STORY:
    case MODE_ARCADE:
        // A lost story or arcade match reaches this phase through the continue prompt, so
        // ContinueChoice holds this match's answer.
        if (Side0Lost(game)) {
            AnswerContinue(game);
        } else if (game->game_mode == MODE_STORY) {
            AdvanceStoryLadder(game);
        } else {
            AdvanceArcadeLadder(game);
        }
        break;
    case MODE_VERSUS: ChangeScene(SCENE_SELECT, 1); break;
    default:
        // No ladder to advance: back to the title rather than a dead end.
        ChangeScene(SCENE_TITLE, 1);
        break;
    }
}

void RunWinScene(GameState* game) {
    WinHandleTable* h = &WinHandles;
    const int32_t phase = game->phase;
    // Dialogue steps and ending pages span ranges of phases, so they are matched before the
    // switch; the dialogue range stops short of WIN_DIALOGUE_FADE_OUT, which the switch handles.
    if (phase >= WIN_DIALOGUE_STEPS && phase < WIN_DIALOGUE_FADE_OUT) {
        PlayDialogueStep(game, DIALOGUE_WIN, &h->dialogue);
        return;
    }
    if (phase >= WIN_ENDING_PAGES && phase <= WIN_LAST_ENDING_PAGE) {
        ShowEndingPage(game, h);
        return;
    }
    switch (phase) {
    case WIN_CHOOSE_PATH: ChooseWinPath(game); break;
    case WIN_ENTER: EnterWinScene(game, h); break;
    case WIN_FADE_IN: FadeInWinScreen(game, h); break;
    case WIN_SHOW_QUOTE: ShowWinQuote(game, h); break;
    case WIN_CONTINUE_PROMPT: RunContinuePrompt(game, h); break;
    case WIN_FADE_OUT_CONTINUE: FadeOutContinue(game, h); break;
    case WIN_GAME_OVER: ShowGameOver(game, h); break;
    case WIN_FADE_OUT_GAME_OVER: FadeOutGameOver(game, h); break;
    case WIN_FADE_OUT: FadeOutWinScreen(game, h); break;
    case WIN_DIALOGUE: LoadDialogue(game, DIALOGUE_WIN, &h->dialogue); break;
    case WIN_DIALOGUE_FADE_IN: FadeInDialogue(game, DIALOGUE_WIN, &h->dialogue); break;
    case WIN_DIALOGUE_FADE_OUT: FadeOutDialogue(game, DIALOGUE_WIN, &h->dialogue); break;
    case WIN_LOAD_ENDING: LoadStoryEnding(game, h); break;
    case WIN_ADVANCE_LADDER: AdvanceLadder(game); break;
    default: break;
    }
}
