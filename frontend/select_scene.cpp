/*
 * Runs the fighter and stage selection scene. RunSelectScene is called once per frame and hands
 * the frame to one phase function by game->phase; each phase draws the screen, reads the pads and
 * moves on with GoToPhase. The phases share file-scope state: the two SelectCursors, the stage
 * cursor and its chosen count, the back-menu request, choice and cancel flags, the background
 * pulse, and the image and sound handles. EnterSelectScene must run first, since it loads the
 * handles, fills the availability flags and places the cursors. From the fighter screen the scene
 * fades out to the ladder set-up or the title, or slides into stage choice, which can also return
 * to the fighters.
 */
#include "frontend/select_scene.h"

#include "fighters/roster.h"
#include "frontend/ladder.h"
#include "frontend/menu.h"
#include "frontend/scenes.h"
#include "shell/archive.h"
#include "shell/draw.h"
#include "shell/game_state.h"
#include "shell/input.h"
#include "shell/random.h"
#include "shell/system.h"

// Fighter id shown in each grid cell, row by row, SELECT_GRID_COLUMNS cells to a row. The last
// three cells hold ids 18, 20 and 19 in that order.
const int32_t SelectGridTable[SELECT_GRID_CELLS] = {0, 12, 1,  2, 13, 3,  4,  14, 5,  6, 15,
                                                    7, 8,  16, 9, 10, 17, 11, 18, 20, 19};

// 1 when the fighter may be picked this visit. It is filled by EnterSelectScene from the game
// flags and FighterPlayable.
uint8_t SelectFighterFlags[FIGHTER_IDS];
uint8_t SelectStageFlags[STAGE_IDS];
// One cursor per side. A side whose control is CURSOR_NONE has no cursor; it is never drawn and
// always counts as done.
SelectCursor SelectCursors[2];
// Stage index under the stage cursor, laid out in rows of STAGE_ROW.
uint8_t StageCursor;
// 1 while a picked stage counts StageChosenFrames up to SELECT_CHOSEN_FRAMES_DONE; reaching it
// starts the fade-out.
uint8_t StageChosen;
uint8_t StageChosenFrames;
// Set to 1 by pad input asking for the back menu. The back-menu phases stay open while it is 1,
// and TakeBackMenuInput drops it to 0 to close them.
uint8_t BackMenuRequest;
// Highlighted back-menu entry, 0 or 1. The fade-out phases also read it: 1 leads to the title,
// anything else to the ladder set-up.
uint8_t BackMenuChoice;
// 1 when the back menu was closed with pause rather than confirmed, so its highlighted entry is
// ignored.
uint8_t BackMenuCancelled;
// Alpha of the pulsing background layer. It moves 4 per frame in the direction of step and bounces
// between 0 and 255.
BackgroundPulse SelectPulse;
// Announcer whose name calls are loaded, always within 0..ANNOUNCERS-1 after EnterSelectScene.
int32_t SelectAnnouncer;
// Loaded handles; EnterSelectScene sets every entry to -1 before loading, so an entry that was
// never loaded stays -1.
int32_t SelectImages[SELECT_IMAGES];
int32_t SelectSounds[3];
int32_t SelectNameCalls[SELECT_VOICED_FIGHTERS];
int32_t SelectVoices[SELECT_VOICED_FIGHTERS][2];

namespace {

constexpr const char* SELECT_IMAGE_ARCHIVE = "data\\sel.bin";
constexpr const char* SELECT_PALETTE = "data\\sel.pal";
constexpr const char* SELECT_SOUND_ARCHIVE = "wave\\sel.bin";

// Fighter grid: cell i at (GRID_X + 44 (i % 3), GRID_Y + 60 (i / 3)).
constexpr int32_t GRID_X = 260;
constexpr int32_t GRID_Y = 22;
constexpr int32_t GRID_STEP_X = 44;
constexpr int32_t GRID_STEP_Y = 60;
constexpr int32_t CELL_WIDTH = 32;
constexpr int32_t CELL_HEIGHT = 48;
// Cursor frames stand 6 pixels out from their cell; the labels sit above
// it, side 0's 20 pixels further left so both show on a shared cell.
constexpr int32_t CURSOR_FRAME_OFFSET = 6;
constexpr int32_t CURSOR_LABEL_DY = 26;
constexpr int32_t CURSOR_LABEL_0_DX = 26;
constexpr int32_t CURSOR_LABEL_1_DX = 6;

// Stage grid: cell s spans STAGE_X + 50 (s % 12) .. + 43, STAGE_Y + 148 (s / 12) .. + 127.
constexpr int32_t STAGE_X = 23;
constexpr int32_t STAGE_Y = 20;
constexpr int32_t STAGE_STEP_X = 50;
constexpr int32_t STAGE_STEP_Y = 148;
constexpr int32_t STAGE_CELL_WIDTH = 44;
constexpr int32_t STAGE_CELL_HEIGHT = 128;

constexpr int32_t PORTRAIT_SIZE = 512;
constexpr int32_t SLIDE_STEP = 32;  // pixels a portrait moves per frame
constexpr int32_t BAND_ALPHA = 128;
constexpr int32_t DIM_TINT = 64;  // cells without a cursor
constexpr int32_t CURSOR_ADD = 192;

// The cell opening: each fighter's cell starts 4 frames after the previous
// id's, draws its outline for 16 frames, then uncovers for 16.
constexpr int32_t OPEN_CELLS_START = 25;
constexpr int32_t OPEN_CELLS_STEP = 4;
constexpr int32_t OPEN_OUTLINE_FRAMES = 16;
constexpr int32_t OPEN_SLIDE_START = 139;
constexpr int32_t OPEN_SLIDE_FRAMES = 16;

// The stage opening: black blocks fade in over the first 16 frames, then narrow until frame 48.
// After that the thumbnails widen over 32 steps.
constexpr int32_t STAGE_OPEN_BLOCKS_FRAMES = 16;
constexpr int32_t STAGE_OPEN_NARROW_END = 48;
constexpr int32_t STAGE_OPEN_STEPS = 32;  // frames of the narrowing and of the opening

enum BackgroundMode : int32_t {
    BACKGROUND_ONLY = 0,   // image 2 alone (the fighter screen's opening)
    BACKGROUND_STILL = 1,  // both layers, the pulse held
    BACKGROUND_PULSE = 2,  // both layers, the pulse moving
};

// How far the fighter screen has come in: the openings and the slide-out
// draw it part way.
struct FighterScreenLook {
    // At 0 the portraits stand in place; at PORTRAIT_SIZE they are pushed fully off the screen.
    int32_t portrait_shift;  // pixels each portrait stands off toward its own edge
    // Alpha of the two dark bands under the name plates.
    int32_t band_alpha;
    int32_t plate_alpha;  // name plates and colour labels
    // Alpha of the fighter icons in the grid; 0 or less leaves them out.
    int32_t icon_alpha;
    int32_t dim_tint;  // tint of the cells no cursor is on
    // Strength of the additive blend for the cursor frames and labels; 0 or less leaves them out.
    int32_t cursor_add;
};
// The settled fighter screen, used once every opening and slide has ended.
constexpr FighterScreenLook FULL_LOOK = {0, BAND_ALPHA, 255, 255, DIM_TINT, CURSOR_ADD};

int32_t Clamp255(int32_t v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

// Handles by index, -1 for an index the tables do not have.
int32_t Image(int32_t index) { return index >= 0 && index < SELECT_IMAGES ? SelectImages[index] : -1; }

// Checks against the full SELECT_GRID_CELLS, not SelectCellCount, so a cell past the small grid
// still maps to its fighter.
int32_t CellFighter(int32_t cell) { return cell >= 0 && cell < SELECT_GRID_CELLS ? SelectGridTable[cell] : -1; }

// False for -1, so callers can pass CellFighter's result straight in.
bool FighterSelectable(int32_t id) { return id >= 0 && id < FIGHTER_IDS && SelectFighterFlags[id] == 1; }

bool StageSelectable(int32_t stage) { return stage >= 0 && stage < STAGE_IDS && SelectStageFlags[stage] == 1; }

// Fighters beyond SELECT_VOICED_FIGHTERS get -1 for their name call and voices.
int32_t NameCall(int32_t id) { return id >= 0 && id < SELECT_VOICED_FIGHTERS ? SelectNameCalls[id] : -1; }

int32_t SelectVoice(int32_t id, int32_t which) {
    return id >= 0 && id < SELECT_VOICED_FIGHTERS ? SelectVoices[id][which] : -1;
}

bool HasCursor(const SelectCursor* cursor) { return cursor->control != CURSOR_NONE; }

// The fighter under a side's cursor when it may be shown, else -1.
int32_t ShownFighter(int32_t side) {
    const SelectCursor* c = &SelectCursors[side];
    if (!HasCursor(c)) return -1;
    const int32_t id = CellFighter(c->cell);
    return FighterSelectable(id) ? id : -1;
}

// Only buttons A to D count; pause and spare are tested on their own by the callers.
bool AnyButtonHeld(const PlayerSlot* pad) {
    return pad->held[INPUT_A] == 1 || pad->held[INPUT_B] == 1 || pad->held[INPUT_C] == 1 || pad->held[INPUT_D] == 1;
}

bool AnyButtonHeldOnEitherSide(const GameState* game) {
    return AnyButtonHeld(&game->players[0]) || AnyButtonHeld(&game->players[1]);
}

// The back menu opens on pause, with no button held and spare not pressed.
bool BackMenuAsked(const GameState* game) {
    // Pause must be pressed on either pad while no A–D button is held on either pad and spare is
    // not pressed on either pad.
    return !AnyButtonHeldOnEitherSide(game) && PressedOnEitherSide(game, INPUT_PAUSE) &&
           !PressedOnEitherSide(game, INPUT_SPARE);
}

void PlaySelectSound(int32_t which) { RestartSound(SelectSounds[which]); }

// Sound 3 + 22 f + a of the archive, loaded one by one; a failed archive is
// reported once and the rest is not tried.
int32_t LoadSelectSound(int32_t index, int32_t volume_group) {
    // Once Game.exit_code has left EXIT_RUNNING, each later call returns -1 without touching the
    // archive.
    if (Game.exit_code != EXIT_RUNNING) return -1;
    const int32_t sound = LoadArchiveSound(SELECT_SOUND_ARCHIVE, index);
    // The volume group scales the sound: sound effects and the announcer use their own groups,
    // while fighter voices pass the fighter's index as the group.
    ApplyVolumeSetting(volume_group, sound);
    return sound;
}

// A random announcer among the available fighters 0..17, searching on from
// a random start; announcer 0 when none is available.
int32_t ChooseRandomAnnouncer(const GameState* game) {
    // Example: a start of 5 with fighters 5 and 6 unavailable and 7 available returns 7. A search
    // that wraps past the last choice goes on from 0.
    int32_t a = GameRandom() % ANNOUNCER_CHOICES;
    for (int32_t tries = 0; tries < ANNOUNCER_CHOICES; ++tries) {
        if (game->flags[FLAG_FIGHTER + a] == 1) return a;
        a = (a + 1) % ANNOUNCER_CHOICES;
    }
    return 0;
}

// The last cell of the grid that holds the fighter, or the fallback.
uint8_t CellOfFighter(int32_t id, uint8_t fallback) {
    // Only cells inside SelectCellCount are searched. A fighter that sits only beyond the small
    // grid, or an id not in the table, gives the fallback.
    uint8_t cell = fallback;
    for (int32_t i = 0; i < SelectCellCount(); ++i)
        if (SelectGridTable[i] == id) cell = static_cast<uint8_t>(i);
    return cell;
}

void MovePulse() {
    // Example: alpha 252 with step 1 gives 256, so alpha stops at 255 and step turns to -1. On the
    // way down, 3 gives -1, so alpha becomes 0 and step turns to 1.
    const int32_t a = SelectPulse.alpha + 4 * SelectPulse.step;
    if (a < 0) {
        SelectPulse.alpha = 0;
        SelectPulse.step = 1;
    } else if (a > 255) {
        SelectPulse.alpha = 255;
        SelectPulse.step = -1;
    } else {
        SelectPulse.alpha = static_cast<uint8_t>(a);
    }
}

void DrawSelectBackground(int32_t mode) {
    // The pulse layer goes down first under its alpha, then the background image over it.
    // BACKGROUND_ONLY skips the pulse, and only BACKGROUND_PULSE advances it, so BACKGROUND_STILL
    // shows it held.
    if (mode != BACKGROUND_ONLY) {
        if (mode == BACKGROUND_PULSE) MovePulse();
        SetBlendKind(BLEND_ALPHA, SelectPulse.alpha);
        DrawImageAt(0, 0, Image(SEL_IMAGE_PULSE), 1);
        ResetDrawState();
    }
    DrawImageAt(0, 0, Image(SEL_IMAGE_BACKGROUND), 1);
}

// The black block stretched onto a box: tinted black under alpha.
void DrawShadeBlock(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t alpha) {
    // Zero alpha or an inverted box draws nothing. The stage opening relies on this: once its
    // inset passes the cell's middle, the block vanishes. An alpha of 255 or more sets no blend
    // kind and draws opaque.
    if (alpha <= 0 || x2 < x1 || y2 < y1) return;
    if (alpha < 255) SetBlendKind(BLEND_ALPHA, alpha);
    SetDrawTint(0, 0, 0);
    DrawImageOnto(x1, y1, x2, y2, Image(SEL_IMAGE_BLOCK));
    ResetDrawState();
}

// Alpha blending only when it is not opaque.
void SetAlphaOrOpaque(int32_t alpha) {
    if (alpha < 255) SetBlendKind(BLEND_ALPHA, Clamp255(alpha));
    else SetBlendKind(BLEND_NONE, 255);
}

// Example: cell 7 lies in column 1, row 2, so it is drawn at (260 + 44, 22 + 120) = (304, 142).
int32_t CellX(int32_t cell) { return GRID_X + GRID_STEP_X * (cell % SELECT_GRID_COLUMNS); }
int32_t CellY(int32_t cell) { return GRID_Y + GRID_STEP_Y * (cell / SELECT_GRID_COLUMNS); }

// Only sides that have a cursor count, so a story-mode side 1 never uncovers a cell.
bool CursorOnCell(int32_t cell) {
    for (const SelectCursor& c : SelectCursors)
        if (HasCursor(&c) && c.cell == cell) return true;
    return false;
}

// A shift of 512 puts side 0 at -512..-1 and side 1 at 640..1151, both off the screen; a shift of
// 0 shows them in full.
void DrawPortraits(int32_t shift) {
    const int32_t id0 = ShownFighter(0);
    const int32_t id1 = ShownFighter(1);
    if (id0 >= 0)
        DrawImageOnto(-shift, 0, PORTRAIT_SIZE - 1 - shift, PORTRAIT_SIZE - 1, Image(SEL_IMAGE_PORTRAIT + id0));
    // Side 1's portrait faces the other way from the right edge.
    if (id1 >= 0)
        DrawImageOntoMirrored(128 + shift, 0, 639 + shift, PORTRAIT_SIZE - 1, Image(SEL_IMAGE_PORTRAIT + id1));
}

// Plates sit in the dark bands, side 0 at x 0 and side 1 at x 384. The colour label shows only
// once the side has chosen, and a colour of 255 (none picked) has no label.
void DrawNamePlates(int32_t alpha, const GameState* game) {
    if (alpha <= 0) return;
    SetAlphaOrOpaque(alpha);
    for (int32_t side = 0; side < 2; ++side) {
        const int32_t id = ShownFighter(side);
        if (id < 0) continue;
        const int32_t x = side == 0 ? 0 : 384;
        DrawImageAt(x, 384, Image(SEL_IMAGE_NAME + id), 1);
        const uint8_t colour = game->players[side].colour;
        if (SelectCursors[side].chosen == 1 && colour < 4) DrawImageAt(x, 432, Image(SEL_IMAGE_COLOUR + colour), 1);
    }
    ResetDrawState();
}

// Cells with a cursor on them show at full brightness with no cover. All other cells are drawn
// with look->dim_tint and have the cover drawn over them, also tinted. Icons appear only for
// selectable fighters.
void DrawGridCells(const FighterScreenLook* look) {
    for (int32_t i = 0; i < SelectCellCount(); ++i) {
        const int32_t id = CellFighter(i);
        const bool covered = !CursorOnCell(i);
        const int32_t tint = covered ? look->dim_tint : 255;
        if (FighterSelectable(id) && look->icon_alpha > 0) {
            SetAlphaOrOpaque(look->icon_alpha);
            SetDrawTint(tint, tint, tint);
            DrawImageAt(CellX(i), CellY(i), Image(SEL_IMAGE_ICON + id), 1);
            ResetDrawState();
        }
        if (covered) {
            SetDrawTint(tint, tint, tint);
            DrawImageAt(CellX(i), CellY(i), Image(SEL_IMAGE_FIGHTER_COVER), 1);
            ResetDrawState();
        }
    }
}

// Side 1's frame and label are drawn before side 0's, so on a shared cell side 0's are on top. The
// labels are kept apart by their different x offsets.
void DrawCursors(int32_t add) {
    if (add <= 0) return;
    SetBlendKind(BLEND_ADD, add);
    const SelectCursor* c0 = &SelectCursors[0];
    const SelectCursor* c1 = &SelectCursors[1];
    auto frame = [](const SelectCursor* c, int32_t image) {
        if (HasCursor(c))
            DrawImageAt(CellX(c->cell) - CURSOR_FRAME_OFFSET, CellY(c->cell) - CURSOR_FRAME_OFFSET, Image(image), 1);
    };
    auto label = [](const SelectCursor* c, int32_t dx, int32_t image) {
        if (HasCursor(c)) DrawImageAt(CellX(c->cell) - dx, CellY(c->cell) - CURSOR_LABEL_DY, Image(image), 1);
    };
    frame(c1, SEL_IMAGE_FRAME_1);
    frame(c0, SEL_IMAGE_FRAME_0);
    label(c1, CURSOR_LABEL_1_DX, SEL_IMAGE_LABEL_1);
    label(c0, CURSOR_LABEL_0_DX, SEL_IMAGE_LABEL_0);
    ResetDrawState();
}

// Layer order matters: background, portraits, the two dark bands, name plates, grid, and cursors
// last, so the cursors sit above everything.
void DrawFighterScreen(const GameState* game, int32_t background, const FighterScreenLook* look) {
    DrawSelectBackground(background);
    DrawPortraits(look->portrait_shift);
    DrawShadeBlock(384, 384, 639, 463, look->band_alpha);
    DrawShadeBlock(0, 384, 255, 463, look->band_alpha);
    DrawNamePlates(look->plate_alpha, game);
    DrawGridCells(look);
    DrawCursors(look->cursor_add);
}

// The cells appearing one fighter id after the other: an outline grows
// out of the cell's middle, then icon and cover come up from black.
void DrawOpeningCells(int32_t t) {
    for (int32_t i = 0; i < SelectCellCount(); ++i) {
        const int32_t id = CellFighter(i);
        // u counts frames since this cell's fighter id began. Example: id 2 begins at 33. The
        // outline grows from 2×3 pixels at u 0 to the full 32×48 at u 15. The cell then uncovers
        // under a black shade whose alpha falls from 255 at u 16 to 15 at u 31, and the shade is
        // gone from u 32.
        const int32_t u = t - (OPEN_CELLS_START + OPEN_CELLS_STEP * id);
        if (u < 0) continue;
        const int32_t x = CellX(i), y = CellY(i);
        if (u < OPEN_OUTLINE_FRAMES) {
            const int32_t w = CELL_WIDTH * (u + 1) / OPEN_OUTLINE_FRAMES;
            const int32_t h = CELL_HEIGHT * (u + 1) / OPEN_OUTLINE_FRAMES;
            const int32_t left = x + (CELL_WIDTH - w) / 2, top = y + (CELL_HEIGHT - h) / 2;
            // Draws the outline as a black box, centred in the cell by the left and top offsets.
            DrawBoxInclusive(left, top, left + w - 1, top + h - 1, MakeRgb(0, 0, 0), 0);
            continue;
        }
        if (FighterSelectable(id)) DrawImageAt(x, y, Image(SEL_IMAGE_ICON + id), 1);
        DrawImageAt(x, y, Image(SEL_IMAGE_FIGHTER_COVER), 1);
        if (u < 2 * OPEN_OUTLINE_FRAMES)
            DrawShadeBlock(x, y, x + CELL_WIDTH - 1, y + CELL_HEIGHT - 1, 255 - 16 * (u - OPEN_OUTLINE_FRAMES));
    }
}

// Stage cell corner: the column is s % STAGE_ROW and the row is s / STAGE_ROW, spaced 50 by 148
// pixels.
int32_t StageLeft(int32_t s) { return STAGE_X + STAGE_STEP_X * (s % STAGE_ROW); }
int32_t StageTop(int32_t s) { return STAGE_Y + STAGE_STEP_Y * (s / STAGE_ROW); }

void DrawStageCursor(int32_t add) {
    if (add <= 0) return;
    SetBlendKind(BLEND_ADD, add);
    DrawImageAt(StageLeft(StageCursor) - CURSOR_FRAME_OFFSET, StageTop(StageCursor) - CURSOR_FRAME_OFFSET,
                Image(SEL_IMAGE_STAGE_FRAME), 1);
    ResetDrawState();
}

void DrawStageName(int32_t alpha) {
    // Draws nothing when the stage under the cursor is unavailable, so a locked stage shows no
    // name.
    if (alpha <= 0 || !StageSelectable(StageCursor)) return;
    SetAlphaOrOpaque(alpha);
    DrawImageAt(70, 384, Image(SEL_IMAGE_STAGE_NAME + StageCursor), 1);
    ResetDrawState();
}

// Thumbnails on their cells, open to half_width either side of the middle;
// every cell but the cursor's is dimmed and covered unless dim_all.
void DrawStageCells(int32_t half_width, bool dim_all) {
    // Every cell but the cursor's gets the cover. In the opening, dim_all dims the cursor's cell
    // too, while still leaving it uncovered. A half_width of 22 gives the full 44-pixel thumbnail.
    for (int32_t s = 0; s < STAGE_IDS; ++s) {
        const bool cursor_cell = s == StageCursor;
        const int32_t tint = cursor_cell && !dim_all ? 255 : DIM_TINT;
        const int32_t left = StageLeft(s), top = StageTop(s), bottom = top + STAGE_CELL_HEIGHT - 1;
        const int32_t middle = left + STAGE_CELL_WIDTH / 2;
        SetDrawTint(tint, tint, tint);
        if (StageSelectable(s) && half_width > 0)
            DrawImageOnto(middle - half_width, top, middle + half_width - 1, bottom, Image(SEL_IMAGE_THUMBNAIL + s));
        if (!cursor_cell) DrawImageOnto(left, top, left + STAGE_CELL_WIDTH - 1, bottom, Image(SEL_IMAGE_STAGE_COVER));
        ResetDrawState();
    }
}

// show_cursor is passed as false only while fading back to the fighter screen.
void DrawStageScreen(int32_t background, bool show_cursor) {
    DrawSelectBackground(background);
    DrawStageCells(STAGE_CELL_WIDTH / 2, false);
    if (show_cursor) DrawStageCursor(CURSOR_ADD);
    DrawShadeBlock(0, 384, 639, 463, BAND_ALPHA);
    DrawStageName(255);
}

void DrawBackMenu() {
    // Dims the whole screen behind the menu. The two entries stand 32 pixels apart, and the
    // highlighted one is tinted red.
    DrawShadeBlock(0, 0, 639, 479, BAND_ALPHA);
    for (int32_t choice = 0; choice < 2; ++choice) {
        if (choice == BackMenuChoice) SetDrawTint(255, 0, 0);
        DrawImageAt(192, 202 + 32 * choice, Image(SEL_IMAGE_BACK_CHOICE + choice), 1);
        ResetDrawState();
    }
}

// The back menu's input, both sides alike; the request flag drops when it
// is confirmed or closed.
void TakeBackMenuInput(const GameState* game) {
    // Pause is tested first, so pause pressed together with A closes the menu as cancelled. Up and
    // down both toggle between the two entries. A or C confirms the highlighted entry.
    if (PressedOnEitherSide(game, INPUT_PAUSE)) {
        BackMenuRequest = 0;
        BackMenuCancelled = 1;
        PlaySelectSound(SEL_SOUND_CONFIRM);
    } else if (PressedOnEitherSide(game, INPUT_UP) || PressedOnEitherSide(game, INPUT_DOWN)) {
        BackMenuChoice = BackMenuChoice == 0 ? 1 : 0;
        PlaySelectSound(SEL_SOUND_MOVE);
    } else if (PressedOnEitherSide(game, INPUT_A) || PressedOnEitherSide(game, INPUT_C)) {
        BackMenuRequest = 0;
        BackMenuCancelled = 0;
        PlaySelectSound(SEL_SOUND_CONFIRM);
    }
}

// Who steers which cursor depends on the mode: in arcade and training the
// one player also picks the computer's fighter, in replay mode either pad
// may pick side 1's once side 0 has chosen.
void RouteSelectPads(GameState* game) {
    PlayerSlot* p0 = &game->players[0];
    PlayerSlot* p1 = &game->players[1];
    SelectCursor* c0 = &SelectCursors[0];
    SelectCursor* c1 = &SelectCursors[1];
    // Side 0 counts as settled once its choice has counted up to SELECT_ROUTE_SWITCH_FRAME. Only
    // then may pad 0 reach side 1's cursor.
    const bool side0_settled = c0->chosen == 1 && c0->chosen_frames >= SELECT_ROUTE_SWITCH_FRAME;
    switch (game->game_mode) {
    // Story mode has no side 1 cursor, so only pad 0 and side 0 are updated.
    case MODE_STORY: UpdateSelectCursor(p0, p0, p1, c0); break;
    case MODE_ARCADE:
    case MODE_TRAINING:
        // Pad 0 drives side 1's cursor with players[1] as its own slot. Side 0's cursor is still
        // updated after it, so the same pad 0 press reaches both cursors in that frame.
        if (side0_settled) UpdateSelectCursor(p0, p1, p0, c1);
        UpdateSelectCursor(p0, p0, p1, c0);
        break;
    case MODE_VERSUS:
        UpdateSelectCursor(p0, p0, p1, c0);
        UpdateSelectCursor(p1, p1, p0, c1);
        break;
    case MODE_REPLAY:
        // Side 1's cursor can take two updates in one frame, from pad 0 once side 0 has settled
        // and from pad 1 always.
        if (side0_settled) UpdateSelectCursor(p0, p1, p0, c1);
        UpdateSelectCursor(p0, p0, p1, c0);
        UpdateSelectCursor(p1, p1, p0, c1);
        break;
    default: break;
    }
}

// Counts each choice on; the name call and a select voice follow it.
void CountChosenFrames(const GameState* game) {
    for (int32_t side = 0; side < 2; ++side) {
        SelectCursor* c = &SelectCursors[side];
        // A choice counts up to SELECT_CHOSEN_FRAMES_DONE and then stops. Undoing the choice sets
        // the count back to 0, so the name call and voice play again on the next choice.
        if (c->chosen != 1 || c->chosen_frames >= SELECT_CHOSEN_FRAMES_DONE) continue;
        c->chosen_frames += 1;
        const int32_t id = game->players[side].fighter_id;
        if (c->chosen_frames == SELECT_NAME_CALL_FRAME) RestartSound(NameCall(id));
        // One of the fighter's two select voices, picked at random.
        if (c->chosen_frames == SELECT_VOICE_FRAME) RestartSound(SelectVoice(id, GameRandom() % 2));
    }
}

bool SideDone(const SelectCursor* c) {
    // The scene moves on only when both sides pass this test, so a side without a cursor never
    // holds it up.
    return !HasCursor(c) || (c->chosen == 1 && c->chosen_frames == SELECT_CHOSEN_FRAMES_DONE);
}

// Counts a timed phase on; true on its last frame.
bool CountPhase(GameState* game, int32_t frames) {
    // The counter rises before the test, so the frame that finds it reaching frames is the phase's
    // last.
    game->phase_counter += 1;
    return game->phase_counter >= frames;
}

}  // namespace

int32_t SelectCellCount() {
    // The extra-select setting at 1 opens the full grid; any other value gives
    // SELECT_GRID_CELLS_SMALL cells.
    return Game.settings.values[SETTING_EXTRA_SELECT] == 1 ? SELECT_GRID_CELLS : SELECT_GRID_CELLS_SMALL;
}

void AvoidColourClash(PlayerSlot* own, const PlayerSlot* other) {
    // Example: the other side has fighter 5 in colour 3 and this side picks 5 with D (colour 3),
    // so it gets colour 0. Only one step is taken.
    if (own->fighter_id == other->fighter_id && own->colour == other->colour)
        own->colour = static_cast<uint8_t>((own->colour + 1) % 4);
}

// pad supplies the input, own receives the fighter and colour, and other is only checked for a
// colour clash. They differ when pad 0 steers side 1.
void UpdateSelectCursor(const PlayerSlot* pad, PlayerSlot* own, const PlayerSlot* other, SelectCursor* cursor) {
    const int16_t* held = pad->held;
    const int16_t* pressed = pad->pressed;
    const bool buttons_held = AnyButtonHeld(pad);
    if (cursor->chosen == 1) {
        // After a choice, spare undoes it only while no A–D button and no pause is held. Pause
        // asks for the back menu only while spare is not held. A choice cannot be changed
        // directly, only undone.
        if (!buttons_held && held[INPUT_PAUSE] == 0 && pressed[INPUT_SPARE] == 1) {
            own->colour = 255;
            cursor->chosen = 0;
            cursor->chosen_frames = 0;
            PlaySelectSound(SEL_SOUND_CANCEL);
        } else if (!buttons_held && pressed[INPUT_PAUSE] == 1 && held[INPUT_SPARE] == 0) {
            BackMenuRequest = 1;
            PlaySelectSound(SEL_SOUND_CONFIRM);
        }
        return;
    }
    const int32_t count = SelectCellCount();
    const int32_t cell = cursor->cell;
    int32_t moved = -1;
    // One move per frame, tested up, left, down, right in that order, wrapping at the edges.
    // Example with 21 cells: up from cell 1 gives 1 + 21 - 3 = 19, and down from 19 gives 19 - 18
    // = 1. Left from column 0 jumps to column 2. Moving never checks availability, so the cursor
    // may rest on a cell that cannot be picked.
    if (pressed[INPUT_UP] == 1) moved = cell < SELECT_GRID_COLUMNS ? cell + count - SELECT_GRID_COLUMNS : cell - 3;
    else if (pressed[INPUT_LEFT] == 1) moved = cell % SELECT_GRID_COLUMNS == 0 ? cell + 2 : cell - 1;
    else if (pressed[INPUT_DOWN] == 1) moved = cell >= count - SELECT_GRID_COLUMNS ? cell - (count - 3) : cell + 3;
    else if (pressed[INPUT_RIGHT] == 1) moved = cell % SELECT_GRID_COLUMNS == 2 ? cell - 2 : cell + 1;
    // A move ends the frame's input, so a button pressed in the same frame does not pick.
    if (moved >= 0) {
        cursor->cell = static_cast<uint8_t>(moved);
        PlaySelectSound(SEL_SOUND_MOVE);
        return;
    }
    const int32_t id = CellFighter(cell);
    if (FighterSelectable(id)) {
        // A, B, C and D pick colour variants 0..3.
        for (int32_t button = INPUT_A; button <= INPUT_D; ++button) {
            if (pressed[button] != 1) continue;
            own->fighter_id = id;
            own->colour = static_cast<uint8_t>(button - INPUT_A);
            AvoidColourClash(own, other);
            cursor->chosen = 1;
            PlaySelectSound(SEL_SOUND_CONFIRM);
            return;
        }
    }
    // Unlike the chosen case, this tests spare as pressed rather than held.
    if (!buttons_held && pressed[INPUT_PAUSE] == 1 && pressed[INPUT_SPARE] == 0) {
        BackMenuRequest = 1;
        PlaySelectSound(SEL_SOUND_CONFIRM);
    }
}

// A phase value not listed does nothing for that frame.
void RunSelectScene(GameState* game) {
    switch (game->phase) {
    case SELECT_ENTER: EnterSelectScene(game); break;
    case SELECT_OPEN_FIGHTERS: OpenFighterSelect(game); break;
    case SELECT_FIGHTERS: RunFighterSelect(game); break;
    case SELECT_FIGHTER_BACK_MENU: RunFighterBackMenu(game); break;
    case SELECT_FADE_OUT_FIGHTERS: FadeOutFighterSelect(game); break;
    case SELECT_SLIDE_OUT_PORTRAITS: SlideOutPortraits(game); break;
    case SELECT_OPEN_STAGES: OpenStageSelect(game); break;
    case SELECT_STAGES: RunStageSelect(game); break;
    case SELECT_STAGE_BACK_MENU: RunStageBackMenu(game); break;
    case SELECT_FADE_OUT_STAGES: FadeOutStageSelect(game); break;
    case SELECT_RETURN_TO_FIGHTERS: ReturnToFighterSelect(game); break;
    case SELECT_SET_UP_LADDER: SetUpLadder(game); break;
    case SELECT_LEAVE_TO_TITLE: LeaveSelectToTitle(); break;
    case SELECT_LEAVE_TO_BATTLE: LeaveSelectToBattle(); break;
    default: break;
    }
}

void EnterSelectScene(GameState* game) {
    // Clearing the handles first leaves -1 in every slot whose load fails or is skipped.
    for (int32_t& h : SelectImages) h = -1;
    for (int32_t& h : SelectSounds) h = -1;
    for (int32_t& h : SelectNameCalls) h = -1;
    for (auto& pair : SelectVoices) pair[0] = pair[1] = -1;
    LoadArchiveImages(SelectImages, SELECT_IMAGES, SELECT_IMAGE_ARCHIVE, SELECT_PALETTE, 0);
    for (int32_t i = 0; i < 3; ++i) SelectSounds[i] = LoadSelectSound(SEL_SOUND_MOVE + i, VOLUME_GROUP_SE);

    // A setting outside 0..ANNOUNCERS-1, other than random, falls back to announcer 0.
    const int32_t setting = game->settings.values[SETTING_ANNOUNCER];
    SelectAnnouncer = setting == ANNOUNCER_RANDOM ? ChooseRandomAnnouncer(game) : setting;
    if (SelectAnnouncer < 0 || SelectAnnouncer >= ANNOUNCERS) SelectAnnouncer = 0;
    for (int32_t f = 0; f < SELECT_VOICED_FIGHTERS; ++f) {
        // Each fighter has one name call per announcer, stored ANNOUNCERS apart. Only the chosen
        // announcer's call is loaded.
        SelectNameCalls[f] =
            LoadSelectSound(SEL_SOUND_NAME_CALL + ANNOUNCERS * f + SelectAnnouncer, VOLUME_GROUP_ANNOUNCER);
        SelectVoices[f][0] = LoadSelectSound(SEL_SOUND_VOICE + 2 * f, f);
        SelectVoices[f][1] = LoadSelectSound(SEL_SOUND_VOICE + 2 * f + 1, f);
    }

    // A fighter is offered when it is available and its own states are built.
    for (int32_t id = 0; id < FIGHTER_IDS; ++id)
        SelectFighterFlags[id] = game->flags[FLAG_FIGHTER + id] == 1 && FighterPlayable(id) ? 1 : 0;
    for (int32_t s = 0; s < STAGE_IDS; ++s) SelectStageFlags[s] = game->flags[FLAG_STAGE + s] == 1 ? 1 : 0;

    // A mode not listed leaves side 1's control as it was.
    SelectCursors[0].control = 0;
    switch (game->game_mode) {
    case MODE_STORY: SelectCursors[1].control = CURSOR_NONE; break;
    case MODE_ARCADE:
    case MODE_TRAINING: SelectCursors[1].control = 0; break;
    case MODE_VERSUS:
    case MODE_REPLAY: SelectCursors[1].control = 1; break;
    default: break;
    }
    // Back from a battle, both cursors start on the fighters of that battle.
    SelectCursors[0].cell = CellOfFighter(game->players[0].fighter_id, 0);
    SelectCursors[1].cell = CellOfFighter(game->players[1].fighter_id, 2);
    for (SelectCursor& c : SelectCursors) {
        c.chosen = 0;
        c.chosen_frames = 0;
    }
    // Keeps the previous stage under the cursor when it is in range; this must run before
    // game->stage is reset below.
    StageCursor = game->stage < STAGE_IDS ? game->stage : DEFAULT_STAGE;
    StageChosen = 0;
    StageChosenFrames = 0;
    BackMenuRequest = 0;
    BackMenuChoice = 0;
    BackMenuCancelled = 0;
    SelectPulse.alpha = 0;
    SelectPulse.step = 1;

    // A colour of 255 marks a side that has not picked yet; the name plates show no colour label
    // for it.
    game->players[0].fighter_id = 0;
    game->players[1].fighter_id = 1;
    game->players[0].colour = 255;
    game->players[1].colour = 255;
    game->stage = DEFAULT_STAGE;
    // The opening lowers fade from 24 at its first frame to 0 at frame 24.
    game->fade = 25;
    GoToPhase(game, SELECT_OPEN_FIGHTERS);
    PlayMusicTrack(MUSIC_SELECT);
}

void OpenFighterSelect(GameState* game) {
    const int32_t t = game->phase_counter;
    if (t < OPEN_CELLS_START) {
        DrawSelectBackground(BACKGROUND_ONLY);
        game->fade = 24 - t;
    } else if (t < OPEN_SLIDE_START) {
        DrawSelectBackground(BACKGROUND_ONLY);
        DrawOpeningCells(t);
    } else if (t < OPEN_SLIDE_START + OPEN_SLIDE_FRAMES) {
        // k runs from 1 to 16. At k 16 the portraits reach shift 0, the bands 128 and the cursors
        // 192, and the plates reach 256, which draws them opaque. The cell dimming falls from 243
        // toward DIM_TINT.
        const int32_t k = t - OPEN_SLIDE_START + 1;
        const FighterScreenLook look = {PORTRAIT_SIZE - SLIDE_STEP * k, 8 * k, 16 * k, 255, 255 - 12 * k, 12 * k};
        DrawFighterScreen(game, BACKGROUND_ONLY, &look);
    } else {
        DrawFighterScreen(game, BACKGROUND_ONLY, &FULL_LOOK);
    }
    // Once SELECT_OPEN_FIGHTERS_FRAMES frames have run, the fade is cleared and fighter choice
    // starts.
    if (CountPhase(game, SELECT_OPEN_FIGHTERS_FRAMES)) {
        game->fade = 0;
        GoToPhase(game, SELECT_FIGHTERS);
    }
}

void RunFighterSelect(GameState* game) {
    // Input is taken before drawing, so a move shows in the same frame, and counting comes last.
    RouteSelectPads(game);
    DrawFighterScreen(game, BACKGROUND_PULSE, &FULL_LOOK);
    CountChosenFrames(game);
    if (SideDone(&SelectCursors[0]) && SideDone(&SelectCursors[1])) {
        // A nonzero spare-switch setting sends the finished choice to stage selection. Otherwise
        // the scene fades straight out, and with BackMenuChoice at 0 the fade-out leads to the
        // ladder set-up.
        if (game->settings.values[SETTING_SPARE_SWITCH] != 0) {
            GoToPhase(game, SELECT_SLIDE_OUT_PORTRAITS);
            return;
        }
        // Outside story mode the stage cursor is put back on DEFAULT_STAGE.
        if (game->game_mode != MODE_STORY) StageCursor = DEFAULT_STAGE;
        BackMenuChoice = 0;
        GoToPhase(game, SELECT_FADE_OUT_FIGHTERS);
    } else if (BackMenuRequest == 1) {
        BackMenuChoice = 0;
        BackMenuCancelled = 0;
        GoToPhase(game, SELECT_FIGHTER_BACK_MENU);
    }
}

void RunFighterBackMenu(GameState* game) {
    TakeBackMenuInput(game);
    DrawFighterScreen(game, BACKGROUND_STILL, &FULL_LOOK);
    DrawBackMenu();
    // Stays in this phase while the menu is open. Confirming entry 1 fades out to the title,
    // because BackMenuChoice stays 1. A cancel or entry 0 returns to fighter choice.
    if (BackMenuRequest != 0) return;
    if (BackMenuCancelled == 0 && BackMenuChoice == 1) GoToPhase(game, SELECT_FADE_OUT_FIGHTERS);
    else GoToPhase(game, SELECT_FIGHTERS);
}

void FadeOutFighterSelect(GameState* game) {
    // The fade follows the phase counter, so the screen darkens one step per frame.
    game->fade = game->phase_counter;
    DrawFighterScreen(game, BACKGROUND_STILL, &FULL_LOOK);
    if (CountPhase(game, SELECT_FADE_FRAMES))
        GoToPhase(game, BackMenuChoice == 1 ? SELECT_LEAVE_TO_TITLE : SELECT_SET_UP_LADDER);
}

void SlideOutPortraits(GameState* game) {
    // k starts at 1. At k 16 the portraits are 512 pixels out, which is off the screen, and the
    // bands reach alpha 0. Plates and icons fade by 16 a frame, clamped at 0.
    const int32_t k = game->phase_counter + 1;
    const int32_t fade = Clamp255(255 - 16 * k);
    const FighterScreenLook look = {SLIDE_STEP * k, BAND_ALPHA - 8 * k, fade, fade, DIM_TINT, CURSOR_ADD};
    DrawFighterScreen(game, BACKGROUND_PULSE, &look);
    if (CountPhase(game, SELECT_SLIDE_OUT_FRAMES)) GoToPhase(game, SELECT_OPEN_STAGES);
}

void OpenStageSelect(GameState* game) {
    const int32_t t = game->phase_counter;
    DrawSelectBackground(BACKGROUND_PULSE);
    if (t < STAGE_OPEN_NARROW_END) {
        // Black cells come up, then narrow from both sides to nothing.
        const int32_t alpha = t < STAGE_OPEN_BLOCKS_FRAMES ? 16 * t : 255;
        const int32_t inset = t < STAGE_OPEN_BLOCKS_FRAMES
                                  ? 0
                                  : (STAGE_CELL_WIDTH / 2) * (t - STAGE_OPEN_BLOCKS_FRAMES + 1) / STAGE_OPEN_STEPS;
        for (int32_t s = 0; s < STAGE_IDS; ++s) {
            const int32_t left = StageLeft(s), top = StageTop(s);
            DrawShadeBlock(left + inset, top, left + STAGE_CELL_WIDTH - 1 - inset, top + STAGE_CELL_HEIGHT - 1, alpha);
        }
    } else {
        // The thumbnails open out of the cell middles.
        const int32_t u = t - STAGE_OPEN_NARROW_END + 1;
        DrawStageCells((STAGE_CELL_WIDTH / 2) * u / STAGE_OPEN_STEPS, true);
        DrawStageCursor(6 * u);
        DrawShadeBlock(0, 384, 639, 463, 4 * u);
        DrawStageName(8 * u);
    }
    if (CountPhase(game, SELECT_OPEN_STAGES_FRAMES)) GoToPhase(game, SELECT_STAGES);
}

void RunStageSelect(GameState* game) {
    if (StageChosen == 0) {
        const int32_t c = StageCursor;
        int32_t moved = -1;
        // Either pad moves the stage cursor. Up and down both swap between the two rows, and left
        // and right wrap within the row.
        if (PressedOnEitherSide(game, INPUT_UP) || PressedOnEitherSide(game, INPUT_DOWN))
            moved = c < STAGE_ROW ? c + STAGE_ROW : c - STAGE_ROW;
        else if (PressedOnEitherSide(game, INPUT_LEFT)) moved = c % STAGE_ROW == 0 ? c + STAGE_ROW - 1 : c - 1;
        else if (PressedOnEitherSide(game, INPUT_RIGHT))
            moved = c % STAGE_ROW == STAGE_ROW - 1 ? c - STAGE_ROW + 1 : c + 1;
        if (moved >= 0) {
            StageCursor = static_cast<uint8_t>(moved);
            PlaySelectSound(SEL_SOUND_MOVE);
        } else if ((PressedOnEitherSide(game, INPUT_A) || PressedOnEitherSide(game, INPUT_C)) && StageSelectable(c)) {
            StageChosen = 1;
            PlaySelectSound(SEL_SOUND_CONFIRM);
        } else if (BackMenuAsked(game)) {
            BackMenuRequest = 1;
            PlaySelectSound(SEL_SOUND_CONFIRM);
        }
    } else {
        bool unchoose = false;
        // After a pick, B, D or spare on a pad that is not holding A or C undoes it. Any one pad
        // is enough.
        for (const PlayerSlot& p : game->players) {
            const bool confirm_held = p.held[INPUT_A] == 1 || p.held[INPUT_C] == 1;
            const bool back = p.pressed[INPUT_B] == 1 || p.pressed[INPUT_D] == 1 || p.pressed[INPUT_SPARE] == 1;
            if (!confirm_held && back) unchoose = true;
        }
        if (unchoose) {
            StageChosen = 0;
            StageChosenFrames = 0;
            PlaySelectSound(SEL_SOUND_CANCEL);
        } else if (BackMenuAsked(game)) {
            BackMenuRequest = 1;
            PlaySelectSound(SEL_SOUND_CONFIRM);
        }
    }
    DrawStageScreen(BACKGROUND_PULSE, true);
    if (StageChosen == 1) {
        if (StageChosenFrames < SELECT_CHOSEN_FRAMES_DONE) StageChosenFrames += 1;
        // When the count completes, the choice is cleared before the fade-out. With BackMenuChoice
        // at 0 the fade-out leads to the ladder set-up, and the return skips the back-menu check
        // below.
        if (StageChosenFrames >= SELECT_CHOSEN_FRAMES_DONE) {
            StageChosen = 0;
            StageChosenFrames = 0;
            BackMenuChoice = 0;
            GoToPhase(game, SELECT_FADE_OUT_STAGES);
            return;
        }
    }
    if (BackMenuRequest == 1) {
        BackMenuChoice = 0;
        BackMenuCancelled = 0;
        GoToPhase(game, SELECT_STAGE_BACK_MENU);
    }
}

void RunStageBackMenu(GameState* game) {
    TakeBackMenuInput(game);
    DrawStageScreen(BACKGROUND_STILL, true);
    DrawBackMenu();
    // Stays while the menu is open. A cancel returns to stage choice. Entry 0 drops the stage pick
    // and fades back to the fighters. Entry 1 fades out, and since BackMenuChoice is 1 the
    // fade-out leads to the title.
    if (BackMenuRequest != 0) return;
    if (BackMenuCancelled == 1) {
        GoToPhase(game, SELECT_STAGES);
    } else if (BackMenuChoice == 0) {
        StageChosen = 0;
        StageChosenFrames = 0;
        GoToPhase(game, SELECT_RETURN_TO_FIGHTERS);
    } else {
        GoToPhase(game, SELECT_FADE_OUT_STAGES);
    }
}

void FadeOutStageSelect(GameState* game) {
    game->fade = game->phase_counter;
    DrawStageScreen(BACKGROUND_PULSE, true);
    if (CountPhase(game, SELECT_FADE_FRAMES))
        GoToPhase(game, BackMenuChoice == 1 ? SELECT_LEAVE_TO_TITLE : SELECT_SET_UP_LADDER);
}

void ReturnToFighterSelect(GameState* game) {
    // The stage screen fades without its cursor. Afterwards the fighter opening plays again,
    // lowering the fade from 24.
    game->fade = game->phase_counter;
    DrawStageScreen(BACKGROUND_PULSE, false);
    if (!CountPhase(game, SELECT_FADE_FRAMES)) return;
    // The choices are cleared; the cursors, fighters and colours stay.
    for (SelectCursor& c : SelectCursors) {
        c.chosen = 0;
        c.chosen_frames = 0;
    }
    GoToPhase(game, SELECT_OPEN_FIGHTERS);
}

void LeaveSelectToTitle() { ChangeScene(SCENE_TITLE, 1); }

void LeaveSelectToBattle() { ChangeScene(SCENE_BATTLE, 1); }
