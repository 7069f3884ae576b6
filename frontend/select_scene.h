#pragma once
// The select scene (SCENE_SELECT): fighters and colour variants on a grid,
// then, when the settings ask for it, a stage; it ends in the ladder set-up
// and the battle, or back at the title.
#include <cstdint>

#include "engine/enums.h"

struct GameState;
struct PlayerSlot;

enum SelectPhase : int32_t {
    SELECT_ENTER = 0,
    SELECT_OPEN_FIGHTERS = 1,        // 159 frames
    SELECT_FIGHTERS = 2,             // until both sides are done
    SELECT_FIGHTER_BACK_MENU = 3,    // until a choice
    SELECT_FADE_OUT_FIGHTERS = 4,    // 25 frames
    SELECT_SLIDE_OUT_PORTRAITS = 5,  // 16 frames
    SELECT_OPEN_STAGES = 6,          // 80 frames
    SELECT_STAGES = 7,               // until a stage is chosen
    SELECT_STAGE_BACK_MENU = 8,      // until a choice
    SELECT_FADE_OUT_STAGES = 9,      // 25 frames
    SELECT_RETURN_TO_FIGHTERS = 10,  // 25 frames
    SELECT_SET_UP_LADDER = 11,
    SELECT_LEAVE_TO_TITLE = 12,
    SELECT_LEAVE_TO_BATTLE = 13,
};

constexpr int32_t SELECT_OPEN_FIGHTERS_FRAMES = 159;
constexpr int32_t SELECT_SLIDE_OUT_FRAMES = 16;
constexpr int32_t SELECT_OPEN_STAGES_FRAMES = 80;
constexpr int32_t SELECT_FADE_FRAMES = 25;
constexpr uint8_t SELECT_CHOSEN_FRAMES_DONE = 150;  // a choice settles after this many frames
constexpr uint8_t SELECT_NAME_CALL_FRAME = 10;      // chosen_frames of the announcer's name call
constexpr uint8_t SELECT_VOICE_FRAME = 30;          // chosen_frames of the fighter's select voice
constexpr uint8_t SELECT_ROUTE_SWITCH_FRAME = 10;   // side 0's pad takes over side 1 from here

constexpr int STAGE_IDS = 24;  // stage ids 0..23, two rows of twelve
constexpr int STAGE_ROW = 12;
constexpr uint8_t DEFAULT_STAGE = 2;

// The fighter grid, three cells a row: 18 cells, or all 21 with the larger
// grid. Fighter id 21 has no cell.
constexpr int SELECT_GRID_COLUMNS = 3;
constexpr int SELECT_GRID_CELLS = 21;
constexpr int SELECT_GRID_CELLS_SMALL = 18;
extern const int32_t SelectGridTable[SELECT_GRID_CELLS];

// Pictures of "data\sel.bin" by index.
enum SelectImage : int32_t {
    SEL_IMAGE_BLOCK = 0,       // white block, drawn tinted black for bands, outlines and fades
    SEL_IMAGE_PULSE = 1,       // background layer under the pulsing alpha
    SEL_IMAGE_BACKGROUND = 2,  // background over it at full strength
    SEL_IMAGE_LABEL_0 = 3,     // side 0's cursor label
    SEL_IMAGE_FRAME_0 = 4,     // side 0's cursor frame
    SEL_IMAGE_LABEL_1 = 5,
    SEL_IMAGE_FRAME_1 = 6,
    SEL_IMAGE_STAGE_FRAME = 7,
    SEL_IMAGE_PORTRAIT = 8,        // + fighter id, stretched onto 512 x 512
    SEL_IMAGE_ICON = 30,           // + fighter id, 32 x 48
    SEL_IMAGE_FIGHTER_COVER = 52,  // over a fighter cell no cursor is on
    SEL_IMAGE_STAGE_COVER = 53,    // over a stage cell the stage cursor is not on
    SEL_IMAGE_NAME = 54,           // + fighter id
    SEL_IMAGE_COLOUR = 76,         // + colour variant 0..3
    SEL_IMAGE_THUMBNAIL = 84,      // + stage id, stretched onto 44 x 128
    SEL_IMAGE_STAGE_NAME = 108,    // + stage id
    SEL_IMAGE_BACK_CHOICE = 132,   // + back-menu choice 0..1
    SELECT_IMAGES = 134,
};

// Sounds of "wave\sel.bin" by index.
constexpr int32_t SEL_SOUND_MOVE = 0;
constexpr int32_t SEL_SOUND_CONFIRM = 1;
constexpr int32_t SEL_SOUND_CANCEL = 2;
constexpr int32_t SEL_SOUND_NAME_CALL = 3;  // + 22 x fighter + announcer
constexpr int32_t SEL_SOUND_VOICE = 487;    // + 2 x fighter + voice 0..1
constexpr int32_t SELECT_SOUND_ENTRIES = 529;
constexpr int32_t ANNOUNCERS = 22;              // name calls per fighter in the archive
constexpr int32_t ANNOUNCER_CHOICES = 18;       // announcers the settings can pick, 0..17
constexpr int32_t ANNOUNCER_RANDOM = 18;        // the settings value for a random one
constexpr int32_t SELECT_VOICED_FIGHTERS = 21;  // fighters 0..20 have name calls and voices

// One side's cursor on the fighter grid.
constexpr uint8_t CURSOR_NONE = 255;  // control of a side without a cursor
struct SelectCursor {
    uint8_t control;        // CURSOR_NONE, or the side has a cursor
    uint8_t cell;           // grid cell under the cursor
    uint8_t chosen;         // 1 = the side's fighter is chosen
    uint8_t chosen_frames;  // frames since the choice, up to 150
};

struct BackgroundPulse {
    uint8_t alpha;
    int8_t step;  // +1 or -1
};

// Scene state, valid while the select scene runs.
extern uint8_t SelectFighterFlags[FIGHTER_IDS];  // 1 = available and playable
extern uint8_t SelectStageFlags[STAGE_IDS];
extern SelectCursor SelectCursors[2];
extern uint8_t StageCursor;
extern uint8_t StageChosen;
extern uint8_t StageChosenFrames;
extern uint8_t BackMenuRequest;
extern uint8_t BackMenuChoice;  // 0 back to the choice, 1 to the title
extern uint8_t BackMenuCancelled;
extern BackgroundPulse SelectPulse;
extern int32_t SelectAnnouncer;  // whose voice calls the names this time
extern int32_t SelectImages[SELECT_IMAGES];
extern int32_t SelectSounds[3];                          // move, confirm, cancel
extern int32_t SelectNameCalls[SELECT_VOICED_FIGHTERS];  // by fighter id
extern int32_t SelectVoices[SELECT_VOICED_FIGHTERS][2];  // by fighter id

// Cells of the grid as the settings have it: 18 or 21.
int32_t SelectCellCount();

// One pad's input of this frame applied to one side's cursor; own is the
// slot whose fighter and colour it sets, other the opposite side's slot.
void UpdateSelectCursor(const PlayerSlot* pad, PlayerSlot* own, const PlayerSlot* other, SelectCursor* cursor);

// Two sides on the same fighter never wear the same colour: own takes the
// next variant (3 wraps to 0) when it matches other's fighter and colour.
void AvoidColourClash(PlayerSlot* own, const PlayerSlot* other);

void EnterSelectScene(GameState* game);
void OpenFighterSelect(GameState* game);
void RunFighterSelect(GameState* game);
void RunFighterBackMenu(GameState* game);
void FadeOutFighterSelect(GameState* game);
void SlideOutPortraits(GameState* game);
void OpenStageSelect(GameState* game);
void RunStageSelect(GameState* game);
void RunStageBackMenu(GameState* game);
void FadeOutStageSelect(GameState* game);
void ReturnToFighterSelect(GameState* game);
void LeaveSelectToTitle();
void LeaveSelectToBattle();
