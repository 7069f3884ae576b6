/*
 * Plays the presentation before a battle, one phase per frame call. RunIntroScene dispatches on
 * game->phase, and ChooseIntroPath picks the path from the game mode. Story mode gets the opening,
 * a rival dialogue or the story versus. Arcade and training get the opponent reveal, and versus
 * and replay get the banded versus. Each path has a load phase that fills the shared IntroHandles,
 * then timed phases that advance through RunTimedPhase, PageEnds or FadeInStep. The hold phase
 * hands over to the battle scene. The opening and both rival dialogues load the story versus
 * pictures themselves, so they finish by entering its fade-in directly, skipping its load phase.
 */
#include "frontend/intro_scene.h"

#include "frontend/scenes.h"
#include "frontend/story_common.h"
#include "shell/archive.h"
#include "shell/draw.h"
#include "shell/game_state.h"
#include "shell/system.h"

// Filled by whichever path's load phase runs and read by its later phases; fields a path never
// loads are not touched by that path.
IntroHandleTable IntroHandles;

// clang-format off
const TintRgb VersusTintTable[FIGHTER_IDS] = {
    /*  0 */ {0, 128, 0},      // ran
    /*  1 */ {128, 128, 128},  // hat
    /*  2 */ {64, 128, 128},   // pat
    /*  3 */ {0, 0, 128},      // see
    /*  4 */ {128, 0, 128},    // ray
    /*  5 */ {192, 64, 0},     // zov
    /*  6 */ {64, 64, 192},    // mar
    /*  7 */ {0, 255, 0},      // shi
    /*  8 */ {255, 0, 255},    // fan
    /*  9 */ {255, 128, 255},  // mik
    /* 10 */ {255, 0, 0},      // men
    /* 11 */ {255, 255, 255},  // han
    /* 12 */ {192, 192, 192},  // sat
    /* 13 */ {128, 128, 0},    // tig
    /* 14 */ {255, 0, 128},    // esc
    /* 15 */ {128, 0, 0},      // mak
    /* 16 */ {255, 255, 0},    // qiv
    /* 17 */ {0, 255, 128},    // nal
    /* 18 */ {0, 128, 0},      // dem
    /* 19 */ {255, 128, 255},  // lit
    /* 20 */ {255, 255, 255},  // tad
    /* 21 */ {0, 255, 128},    // fna
};
// clang-format on

namespace {

// The slide-out counts to this limit by hand rather than through RunTimedPhase.
constexpr int32_t OPENING_FRAMES = 32;  // the opening's slides in and out
// With alpha 16 * c, a portrait reaches 240 at c = 15; the portraits also travel 32 pixels a frame
// during this phase.
constexpr int32_t STORY_VERSUS_STEP_FRAMES = 16;
constexpr int32_t REVEAL_FRAMES = 32;
constexpr int32_t OPPONENT_STEP_FRAMES = 16;
constexpr int32_t OPEN_BANDS_FRAMES = 20;
constexpr int32_t SLIDE_BANDS_FRAMES = 8;
constexpr int32_t STRIKE_FRAMES = 64;
constexpr int32_t HOLD_VERSUS_FRAMES = 16;

// The two bands of the versus presentation.
constexpr int32_t UPPER_BAND_TOP = 56, UPPER_BAND_BOTTOM = 183;
constexpr int32_t LOWER_BAND_TOP = 296, LOWER_BAND_BOTTOM = 423;

int32_t FighterOf(const GameState* game, int side) { return game->players[side].fighter_id; }

// Every intro picture comes from the dmo archive and palette, the same files the two rival
// dialogue members read.
int32_t LoadIntroPicture(int32_t number) { return LoadArchiveImage("data\\dmo.bin", "data\\dmo.pal", number, 0); }

// The pictures of the story versus presentation, which every story path
// ends with: the opening and the rival dialogues load them up front.
void LoadStoryVersusGroup(const GameState* game, IntroHandleTable* h) {
    // The portrait and name plate numbers are a base plus the fighter id of each side, so both
    // fighters' pictures load with one loop each.
    h->stage = LoadStagePicture(game);
    for (int side = 0; side < 2; ++side) h->portraits[side] = LoadIntroPicture(DMO_PORTRAIT + FighterOf(game, side));
    for (int side = 0; side < 2; ++side)
        h->name_plates[side] = LoadIntroPicture(DMO_NAME_PLATE + FighterOf(game, side));
    h->emblem = LoadIntroPicture(DMO_EMBLEM);
}

void UseTint(const TintRgb* t) { SetDrawTint(t->r, t->g, t->b); }
void ClearTint() { SetDrawTint(255, 255, 255); }

// An out-of-range fighter id falls back to white, which draws the back band untinted instead of
// reading past the table.
const TintRgb* BackBandTint(int32_t fighter_id) {
    static const TintRgb untinted = {255, 255, 255};
    return fighter_id >= 0 && fighter_id < FIGHTER_IDS ? &VersusTintTable[fighter_id] : &untinted;
}

// The emblem shrinking about the screen centre from 512 pixels, 16 a frame.
void DrawSettlingEmblem(int32_t emblem, int32_t c) {
    // At c = 0 the rectangle is 64..575 by -16..495. At c = 16 it is 192..447 by 112..367, exactly
    // DrawRestingEmblem's rectangle, so a 16-frame settle ends at rest.
    DrawImageOnto(8 * c + 64, 8 * c - 16, 575 - 8 * c, 495 - 8 * c, emblem);
}
void DrawRestingEmblem(int32_t emblem) { DrawImageOnto(192, 112, 447, 367, emblem); }

// The last phase of a presentation: after its frames the battle starts.
void HoldThenLeave(GameState* game, int32_t frames) {
    // Checking the phase right after RunTimedPhase lets the battle scene start on the frame the
    // hold ends, instead of one frame later through the INTRO_LEAVE case.
    RunTimedPhase(game, frames, INTRO_LEAVE);
    if (game->phase == INTRO_LEAVE) LeaveIntroScene(game);
}

// ---- story opening (story mode, first opponent) ----------------------------

void LoadStoryOpening(GameState* game, IntroHandleTable* h) {
    // The opening text picture is chosen by P1's fighter id only; the opponent has none on this
    // path.
    h->opening_text = LoadIntroPicture(DMO_OPENING_TEXT + FighterOf(game, 0));
    LoadStoryVersusGroup(game, h);
    // The opening fades itself in and out with alpha, so the shared fade is cleared rather than
    // set to black.
    game->fade = 0;
    GoToPhase(game, INTRO_SLIDE_IN_OPENING);
}

void SlideInStoryOpening(GameState* game, const IntroHandleTable* h) {
    const int32_t c = game->phase_counter;
    SetAlpha(8 * c);
    // The portrait moves from x = -32 to -1 and the plate from 384 to 353 by c = 31, one pixel
    // short of the resting 0 and 352 drawn by ShowStoryOpening.
    DrawImageOnto(c - 32, 0, c + 479, 511, h->portraits[0]);
    DrawImageOnto(384 - c, 384, 639 - c, 447, h->name_plates[0]);
    SetOpaque();
    RunTimedPhase(game, OPENING_FRAMES, INTRO_SHOW_OPENING);
}

void ShowStoryOpening(GameState* game, const IntroHandleTable* h) {
    const int32_t c = game->phase_counter;
    SetOpaque();
    DrawImageOnto(0, 0, 511, 511, h->portraits[0]);
    DrawImageOnto(352, 384, 607, 447, h->name_plates[0]);
    // The counter keeps running while the page waits for input, so from c = 32 on the text and box
    // stay at rest.
    if (c >= 32) {
        SetAlpha(HALF_ALPHA);
        DrawBlackBox(0, 128, 639, 383);
        SetOpaque();
        DrawImageOnto(0, 128, 1023, 383, h->opening_text);
    } else {
        // The text rises into place under its darkening box.
        SetAlpha(4 * c);
        // The box and text climb 2 pixels a frame: top at 64 for c = 0, 126 at c = 31, then 128 at
        // rest.
        DrawBlackBox(0, 2 * c + 64, 639, 2 * c + 319);
        SetAlpha(8 * c);
        DrawImageOnto(0, 2 * c + 64, 1023, 2 * c + 319, h->opening_text);
        SetOpaque();
    }
    if (PageEnds(game, PAGE_PRESS_FROM, PAGE_TIME_OUT)) GoToPhase(game, INTRO_SLIDE_OUT_OPENING);
}

void SlideOutStoryOpening(GameState* game, const IntroHandleTable* h) {
    const int32_t c = game->phase_counter;
    // The reverse of the slide-in: alpha falls from 255 to 7 at c = 31 while the portrait drifts
    // left and the plate right.
    SetAlpha(255 - 8 * c);
    DrawImageOnto(-c, 0, 511 - c, 511, h->portraits[0]);
    DrawImageOnto(352 + c, 384, 607 + c, 447, h->name_plates[0]);
    SetAlpha(HALF_ALPHA - 4 * c);
    DrawBlackBox(0, 128 - 2 * c, 639, 383 - 2 * c);
    SetAlpha(255 - 8 * c);
    DrawImageOnto(0, 128 - 2 * c, 1023, 383 - 2 * c, h->opening_text);
    SetOpaque();
    // The counter is advanced by hand so the last frame can set the fade before changing phase.
    if (c < OPENING_FRAMES - 1) {
        game->phase_counter += 1;
        return;
    }
    // The story versus pictures came with the opening: no load phase.
    game->fade = FADE_BLACK;
    // This sets the same fade and phase as LoadStoryVersus, but the load step is skipped.
    GoToPhase(game, INTRO_FADE_IN_STORY_VERSUS);
}

// ---- rival dialogues ------------------------------------------------------

void LoadRivalDialogue(GameState* game, int32_t member, IntroHandleTable* h) {
    // LoadDialogue may already have moved to the dialogue's next phase when P1 has no script. The
    // versus pictures load after it either way, so the story versus fade-in that follows always
    // finds them ready.
    LoadDialogue(game, member, &h->dialogue);
    LoadStoryVersusGroup(game, h);
}

// ---- story versus (story and demo mode) -------------------------------------

void LoadStoryVersus(GameState* game, IntroHandleTable* h) {
    // Reached by demo mode and by story opponents that are neither the first nor a rival.
    LoadStoryVersusGroup(game, h);
    game->fade = FADE_BLACK;
    GoToPhase(game, INTRO_FADE_IN_STORY_VERSUS);
}

void FadeInStoryVersus(GameState* game, const IntroHandleTable* h) {
    DrawStageBackdrop(h->stage);
    // Only the stage is drawn until FadeInStep reports the fade complete.
    if (FadeInStep(game)) GoToPhase(game, INTRO_SLIDE_IN_STORY_VERSUS);
}

// The story versus frame: black bars above and below the two portraits.
void DrawStoryVersusBars() {
    DrawBlackBox(0, 0, 639, 63);
    DrawBlackBox(0, 352, 639, 479);
}

void SlideInStoryVersus(GameState* game, const IntroHandleTable* h) {
    const int32_t c = game->phase_counter;
    DrawStageBackdrop(h->stage);
    SetAlpha(16 * c);
    // Portrait 0 runs from x = 544 to 64 by c = 15. Portrait 1 is drawn with its x range reversed,
    // so it appears mirrored, from 95..-416 to 575..64. The top bar grows 4 pixels and the bottom
    // 8 a frame, reaching 60 and 359 at c = 15, close to the 63 and 352 of the resting bars.
    DrawImageOnto(544 - 32 * c, 64, 1055 - 32 * c, 575, h->portraits[0]);  // in from the right
    DrawImageOnto(95 + 32 * c, 64, 32 * c - 416, 575, h->portraits[1]);    // in from the left, facing P1
    DrawBlackBox(0, 0, 639, 4 * c);
    DrawBlackBox(0, 479 - 8 * c, 639, 479);
    SetOpaque();
    RunTimedPhase(game, STORY_VERSUS_STEP_FRAMES, INTRO_SETTLE_STORY_VERSUS);
}

void SettleStoryVersus(GameState* game, const IntroHandleTable* h) {
    const int32_t c = game->phase_counter;
    DrawStageBackdrop(h->stage);
    // The portraits drift 2 pixels a frame from 32 and 607, reaching 2 and 637 at c = 15, just
    // short of the 0 and 639 of the hold.
    DrawImageOnto(32 - 2 * c, 64, 543 - 2 * c, 575, h->portraits[0]);
    DrawImageOnto(607 + 2 * c, 64, 96 + 2 * c, 575, h->portraits[1]);
    DrawStoryVersusBars();
    SetAlpha(16 * c);
    DrawImageOnto(32, 384, 287, 448, h->name_plates[0]);
    DrawImageOnto(352, 384, 607, 448, h->name_plates[1]);
    SetOpaque();
    DrawSettlingEmblem(h->emblem, c);
    RunTimedPhase(game, STORY_VERSUS_STEP_FRAMES, INTRO_HOLD_STORY_VERSUS);
}

void HoldStoryVersus(GameState* game, const IntroHandleTable* h) {
    DrawStageBackdrop(h->stage);
    DrawImageOnto(0, 64, 511, 575, h->portraits[0]);
    DrawImageOnto(639, 64, 128, 575, h->portraits[1]);
    DrawStoryVersusBars();
    DrawImageOnto(32, 384, 287, 448, h->name_plates[0]);
    DrawImageOnto(352, 384, 607, 448, h->name_plates[1]);
    DrawRestingEmblem(h->emblem);
    HoldThenLeave(game, STORY_VERSUS_STEP_FRAMES);
}

// ---- opponent presentation (arcade and training mode) -----------------------

void LoadOpponentIntro(GameState* game, IntroHandleTable* h) {
    // Only side 1's pictures load here; this path never draws side 0's portrait or plate.
    h->stage = LoadStagePicture(game);
    h->portraits[1] = LoadIntroPicture(DMO_PORTRAIT + FighterOf(game, 1));
    h->name_plates[1] = LoadIntroPicture(DMO_NAME_PLATE + FighterOf(game, 1));
    h->emblem = LoadIntroPicture(DMO_EMBLEM);
    game->fade = FADE_BLACK;
    GoToPhase(game, INTRO_FADE_IN_OPPONENT);
}

void FadeInOpponentIntro(GameState* game) {
    if (FadeInStep(game)) GoToPhase(game, INTRO_REVEAL_OPPONENT);
}

// The tint multiplies the portrait, so a light of 0 gives a black silhouette and LightOpponent's
// 16 * c brings it up to 240 at c = 15.
void DrawOpponentPortrait(const IntroHandleTable* h, int32_t light) {
    SetDrawTint(light, light, light);
    DrawImageOnto(639, 0, 128, 511, h->portraits[1]);
    ClearTint();
}

void RevealOpponent(GameState* game, const IntroHandleTable* h) {
    const int32_t c = game->phase_counter;
    DrawStageBackdrop(h->stage);
    DrawOpponentPortrait(h, 0);  // a black silhouette
    // Two panels moving right 20 pixels a frame; the gap shows the silhouette.
    DrawBlackBox(20 * c - 656, 0, 20 * c - 336, 479);
    DrawBlackBox(20 * c - 16, 0, 20 * c + 639, 479);
    RunTimedPhase(game, REVEAL_FRAMES, INTRO_LIGHT_OPPONENT);
}

void LightOpponent(GameState* game, const IntroHandleTable* h) {
    const int32_t c = game->phase_counter;
    DrawStageBackdrop(h->stage);
    DrawOpponentPortrait(h, 16 * c);
    // The left panel keeps the plate's side dark while the lit portrait fills the right; the hold
    // replaces it with a fixed box over 0..320.
    DrawBlackBox(c - 16, 0, c + 304, 479);
    DrawBlackBox(c + 624, 0, c + 1279, 479);
    SetAlpha(16 * c);
    DrawImageOnto(32, 384, 287, 448, h->name_plates[1]);
    SetOpaque();
    DrawSettlingEmblem(h->emblem, c);
    RunTimedPhase(game, OPPONENT_STEP_FRAMES, INTRO_HOLD_OPPONENT);
}

void HoldOpponentIntro(GameState* game, const IntroHandleTable* h) {
    DrawStageBackdrop(h->stage);
    DrawImageOnto(639, 0, 128, 511, h->portraits[1]);
    DrawBlackBox(0, 0, 320, 479);
    DrawImageOnto(32, 384, 287, 448, h->name_plates[1]);
    DrawRestingEmblem(h->emblem);
    HoldThenLeave(game, OPPONENT_STEP_FRAMES);
}

// ---- versus presentation (versus and replay mode) ---------------------------

void LoadVersusIntro(GameState* game, IntroHandleTable* h) {
    h->stage = LoadStagePicture(game);
    for (int side = 0; side < 2; ++side) h->bands[side] = LoadIntroPicture(DMO_BAND + FighterOf(game, side));
    for (int side = 0; side < 2; ++side) h->back_bands[side] = LoadIntroPicture(DMO_BACK_BAND + FighterOf(game, side));
    for (int side = 0; side < 2; ++side)
        h->name_plates[side] = LoadIntroPicture(DMO_NAME_PLATE + FighterOf(game, side));
    h->strokes = LoadIntroPicture(DMO_STROKES);
    h->emblem = LoadIntroPicture(DMO_EMBLEM);
    game->fade = FADE_BLACK;
    GoToPhase(game, INTRO_FADE_IN_VERSUS);
}

void FadeInVersusIntro(GameState* game, const IntroHandleTable* h) {
    DrawStageBackdrop(h->stage);
    if (FadeInStep(game)) GoToPhase(game, INTRO_OPEN_VERSUS_BANDS);
}

void OpenVersusBands(GameState* game, const IntroHandleTable* h) {
    const int32_t c = game->phase_counter;
    DrawStageBackdrop(h->stage);
    // The bands grow 32 pixels a frame, so the full 640-pixel width needs 20 frames.
    DrawBlackBox(0, UPPER_BAND_TOP, 32 * c, UPPER_BAND_BOTTOM);          // growing from the left
    DrawBlackBox(639 - 32 * c, LOWER_BAND_TOP, 639, LOWER_BAND_BOTTOM);  // growing from the right
    RunTimedPhase(game, OPEN_BANDS_FRAMES, INTRO_SLIDE_IN_VERSUS_BANDS);
}

void SlideInVersusBands(GameState* game, const IntroHandleTable* h) {
    const int32_t c = game->phase_counter;
    DrawStageBackdrop(h->stage);
    DrawBlackBox(0, UPPER_BAND_TOP, 639, UPPER_BAND_BOTTOM);
    // Each band picture is 1024 pixels wide and moves 144 pixels a frame. Band 0 enters from x =
    // 656 leftward, and band 1 is drawn mirrored, entering from the left.
    DrawImageOnto(656 - 144 * c, UPPER_BAND_TOP, 1679 - 144 * c, UPPER_BAND_BOTTOM, h->bands[0]);
    DrawBlackBox(0, LOWER_BAND_TOP, 639, LOWER_BAND_BOTTOM);
    DrawImageOnto(144 * c - 17, LOWER_BAND_TOP, 144 * c - 1040, LOWER_BAND_BOTTOM, h->bands[1]);
    RunTimedPhase(game, SLIDE_BANDS_FRAMES, INTRO_STRIKE_VERSUS);
}

// A fighter's band over its tinted back band in one of the two band rows.
// The x ranges run right to left for side 1, which faces side 0.
void DrawVersusBand(const GameState* game, const IntroHandleTable* h, int side, int32_t back_x1, int32_t back_x2,
                    int32_t band_x1, int32_t band_x2) {
    // Side 0 always takes the upper band row and side 1 the lower, whatever the fighters.
    const int32_t top = side == 0 ? UPPER_BAND_TOP : LOWER_BAND_TOP;
    const int32_t bottom = side == 0 ? UPPER_BAND_BOTTOM : LOWER_BAND_BOTTOM;
    DrawBlackBox(0, top, 639, bottom);
    // The back band is drawn half transparent and tinted. Alpha and tint are reset before the band
    // itself so it stays opaque and untinted.
    SetAlpha(HALF_ALPHA);
    UseTint(BackBandTint(FighterOf(game, side)));
    DrawImageOnto(back_x1, top, back_x2, bottom, h->back_bands[side]);
    SetOpaque();
    ClearTint();
    DrawImageOnto(band_x1, top, band_x2, bottom, h->bands[side]);
}

// One slash of the strokes picture hanging from the top edge: its top edge
// runs from a to b; growing, its bottom edge drifts by d a frame and drops
// 60 pixels a frame; complete, its bottom corners rest at e and f.
struct Stroke {
    int32_t a, b, d, e, f;
};
// clang-format off
constexpr Stroke STROKES[5] = {
    /* 1 */ {110, 164, 18, 307, 253},
    /* 2 */ {549, 612, -64, 103, 40},
    /* 3 */ {324, 378, -18, 216, 162},
    /* 4 */ {27, 109, 80, 751, 669},
    /* 5 */ {743, 814, -67, 281, 210},
};
// clang-format on

void DrawGrowingStroke(int32_t image, int k, int32_t t) {
    // Stroke numbers start at 1 to match the table's labels, so k - 1 indexes it.
    const Stroke& s = STROKES[k - 1];
    SetOpaque();
    // The bottom edge drops 60 pixels and shifts by d each frame. For stroke 1 at t = 7 it spans
    // 236..290 at y = 420. The faded copy rests at 253..307 at y = 479.
    DrawQuadImage(s.a, 0, s.b, 0, s.b + s.d * t, 60 * t, s.a + s.d * t, 60 * t, image, 1);
}

void DrawFadingStroke(int32_t image, int k, int32_t t) {
    const Stroke& s = STROKES[k - 1];
    // Alpha steps down 32 a frame, from 255 to 31 at t = 7, so each stroke fades within its
    // 8-frame window.
    SetAlpha(255 - 32 * t);
    DrawQuadImage(s.a, 0, s.b, 0, s.e, 479, s.f, 479, image, 1);
    SetOpaque();
}

// The strokes slash in two at a time and fade, then the emblem lands.
void DrawStrikeTimeline(const IntroHandleTable* h, int32_t c) {
    // Eight-frame windows: strokes 1 and 2 grow, then fade while 3 and 4 grow, then fade while 5
    // grows, then 5 fades by c = 31. The emblem settles from c = 32 to 47 and rests up to the
    // phase's 64 frames.
    if (c < 8) {
        DrawGrowingStroke(h->strokes, 1, c);
        DrawGrowingStroke(h->strokes, 2, c);
    } else if (c < 16) {
        const int32_t t = c - 8;
        DrawFadingStroke(h->strokes, 1, t);
        DrawGrowingStroke(h->strokes, 3, t);
        DrawFadingStroke(h->strokes, 2, t);
        DrawGrowingStroke(h->strokes, 4, t);
    } else if (c < 24) {
        const int32_t t = c - 16;
        DrawFadingStroke(h->strokes, 3, t);
        DrawFadingStroke(h->strokes, 4, t);
        DrawGrowingStroke(h->strokes, 5, t);
    } else if (c < 32) {
        DrawFadingStroke(h->strokes, 5, c - 24);
    } else if (c < 48) {
        // A large copy swells and fades while the emblem shrinks into place.
        const int32_t k = c - 32;
        // The large copy grows one pixel per edge each frame while its alpha drops 16 a frame, to
        // 15 at k = 15.
        SetAlpha(255 - 16 * k);
        DrawImageOnto(64 - k, -16 - k, 575 + k, 495 + k, h->emblem);
        SetOpaque();
        DrawSettlingEmblem(h->emblem, k);
    } else {
        DrawRestingEmblem(h->emblem);
    }
}

void StrikeVersusIntro(GameState* game, const IntroHandleTable* h) {
    const int32_t c = game->phase_counter;
    // At c = 63, q = 15, so side 0's back band is at -481..542 and its band at -511..512, one
    // pixel from the hold's -480..543 and -512..511. Side 1 likewise ends one pixel from 1119..96
    // and 1151..128.
    const int32_t q = c / 4;  // band and back band drift apart a pixel every four frames
    DrawStageBackdrop(h->stage);
    DrawVersusBand(game, h, 0, q - 496, q + 527, -496 - q, 527 - q);
    // The name plates fade in at 4 alpha a frame, reaching 252 at c = 63.
    SetAlpha(4 * c);
    DrawImageOnto(352, 72, 617, 135, h->name_plates[0]);
    SetOpaque();
    DrawVersusBand(game, h, 1, 1135 - q, 112 - q, 1135 + q, 112 + q);
    SetAlpha(4 * c);
    DrawImageOnto(32, 344, 287, 407, h->name_plates[1]);
    SetOpaque();
    DrawStrikeTimeline(h, c);
    RunTimedPhase(game, STRIKE_FRAMES, INTRO_HOLD_VERSUS);
}

void HoldVersusIntro(GameState* game, const IntroHandleTable* h) {
    DrawStageBackdrop(h->stage);
    DrawVersusBand(game, h, 0, -480, 543, -512, 511);
    DrawImageOnto(352, 72, 617, 135, h->name_plates[0]);
    DrawVersusBand(game, h, 1, 1119, 96, 1151, 128);
    DrawImageOnto(32, 344, 287, 407, h->name_plates[1]);
    DrawRestingEmblem(h->emblem);
    HoldThenLeave(game, HOLD_VERSUS_FRAMES);
}

}  // namespace

void ChooseIntroPath(GameState* game) {
    int32_t next = INTRO_LOAD_STORY_VERSUS;
    // Default music is the stage's fight track; story mode replaces it with the opponent's.
    int32_t track = MUSIC_FIGHT + game->stage;
    switch (game->game_mode) {
    case MODE_STORY:
        // The opponent's own fight track; the first opponent gets the
        // opening, the two rivals their dialogues.
        track = MUSIC_FIGHT + FighterOf(game, 1);
        // Ladder positions other than 0 and the two rival positions keep the story versus chosen
        // above.
        if (game->ladder_pos == 0) next = INTRO_LOAD_OPENING;
        if (game->ladder_pos == STORY_RIVAL_1_POSITION) next = INTRO_RIVAL_1;
        if (game->ladder_pos == STORY_RIVAL_2_POSITION) next = INTRO_RIVAL_2;
        break;
    case MODE_ARCADE:
    case MODE_TRAINING: next = INTRO_LOAD_OPPONENT; break;
    case MODE_VERSUS:
    case MODE_REPLAY: next = INTRO_LOAD_VERSUS; break;
    case MODE_DEMO: next = INTRO_LOAD_STORY_VERSUS; break;
    default:
        // A mode with no presentation goes straight to its battle.
        LeaveIntroScene(game);
        return;
    }
    GoToPhase(game, next);
    PlayMusicTrack(track);
}

void LeaveIntroScene(GameState* game) { ChangeScene(SCENE_BATTLE, 0); }

// Dialogue step phases are tested as ranges before the switch, since their number varies with each
// member's step count. They sit between a member's fade-in and fade-out, as DialogueMember lays
// out its phases.
void RunIntroScene(GameState* game) {
    IntroHandleTable* h = &IntroHandles;
    const int32_t phase = game->phase;
    if (phase >= INTRO_RIVAL_1_STEPS && phase < INTRO_RIVAL_1_FADE_OUT) {
        PlayDialogueStep(game, DIALOGUE_RIVAL_1, &h->dialogue);
        return;
    }
    if (phase >= INTRO_RIVAL_2_STEPS && phase < INTRO_RIVAL_2_FADE_OUT) {
        PlayDialogueStep(game, DIALOGUE_RIVAL_2, &h->dialogue);
        return;
    }
    switch (phase) {
    case INTRO_CHOOSE_PATH: ChooseIntroPath(game); break;
    case INTRO_LOAD_OPENING: LoadStoryOpening(game, h); break;
    case INTRO_SLIDE_IN_OPENING: SlideInStoryOpening(game, h); break;
    case INTRO_SHOW_OPENING: ShowStoryOpening(game, h); break;
    case INTRO_SLIDE_OUT_OPENING: SlideOutStoryOpening(game, h); break;
    case INTRO_RIVAL_1: LoadRivalDialogue(game, DIALOGUE_RIVAL_1, h); break;
    case INTRO_RIVAL_1_FADE_IN: FadeInDialogue(game, DIALOGUE_RIVAL_1, &h->dialogue); break;
    case INTRO_RIVAL_1_FADE_OUT: FadeOutDialogue(game, DIALOGUE_RIVAL_1, &h->dialogue); break;
    case INTRO_RIVAL_2: LoadRivalDialogue(game, DIALOGUE_RIVAL_2, h); break;
    case INTRO_RIVAL_2_FADE_IN: FadeInDialogue(game, DIALOGUE_RIVAL_2, &h->dialogue); break;
    case INTRO_RIVAL_2_FADE_OUT: FadeOutDialogue(game, DIALOGUE_RIVAL_2, &h->dialogue); break;
    case INTRO_LOAD_STORY_VERSUS: LoadStoryVersus(game, h); break;
    case INTRO_FADE_IN_STORY_VERSUS: FadeInStoryVersus(game, h); break;
    case INTRO_SLIDE_IN_STORY_VERSUS: SlideInStoryVersus(game, h); break;
    case INTRO_SETTLE_STORY_VERSUS: SettleStoryVersus(game, h); break;
    case INTRO_HOLD_STORY_VERSUS: HoldStoryVersus(game, h); break;
    case INTRO_LOAD_OPPONENT: LoadOpponentIntro(game, h); break;
    case INTRO_FADE_IN_OPPONENT: FadeInOpponentIntro(game); break;
    case INTRO_REVEAL_OPPONENT: RevealOpponent(game, h); break;
    case INTRO_LIGHT_OPPONENT: LightOpponent(game, h); break;
    case INTRO_HOLD_OPPONENT: HoldOpponentIntro(game, h); break;
    case INTRO_LOAD_VERSUS: LoadVersusIntro(game, h); break;
    case INTRO_FADE_IN_VERSUS: FadeInVersusIntro(game, h); break;
    case INTRO_OPEN_VERSUS_BANDS: OpenVersusBands(game, h); break;
    case INTRO_SLIDE_IN_VERSUS_BANDS: SlideInVersusBands(game, h); break;
    case INTRO_STRIKE_VERSUS: StrikeVersusIntro(game, h); break;
    case INTRO_HOLD_VERSUS: HoldVersusIntro(game, h); break;
    // Any code that sets INTRO_LEAVE without calling LeaveIntroScene itself still leaves here on
    // the next frame.
    case INTRO_LEAVE: LeaveIntroScene(game); break;
    default: break;
    }
}
