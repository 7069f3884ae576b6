/*
 * The replay menu scene, which a phase switch steps through a fade-in, a record-or-play choice, a
 * paged list of the replay slots, and fade-outs to the title or into the replay. Entering loads
 * the menu's pictures and sounds and scans every slot once, filling the valid flags and fighter
 * ids the list draws from. Confirming a slot fades out, then either primes ReplayBuffer and the
 * record slot and goes to fighter select, or loads the slot into ReplayBuffer, copies its set-up
 * into Game and starts the battle. A load that fails returns to the list with that slot shown
 * empty.
 */
#include "frontend/replay_menu.h"

#include <cstring>

#include "frontend/menu.h"
#include "frontend/scenes.h"
#include "shell/archive.h"
#include "shell/draw.h"
#include "shell/game_state.h"
#include "shell/input.h"
#include "shell/system.h"

// REPLAY_CHOICE_RECORD or REPLAY_CHOICE_PLAY; up and down toggle it, and BeginReplay branches on
// it.
uint8_t ReplayMenuChoice;
// Slot under the cursor, 0..REPLAY_SLOTS-1; its page is the quotient by REPLAY_SLOTS_PER_PAGE and
// its row the remainder.
uint8_t ReplaySlotCursor;
// 1 where the last scan found a valid replay; BeginPlayback clears a slot whose file then fails to
// load.
uint8_t ReplaySlotValid[REPLAY_SLOTS];
// Fighter ids from each valid slot's header; 0 for other slots, which are never drawn with names.
int32_t ReplaySlotFighters[REPLAY_SLOTS][2];

namespace {

// Every handle is set to -1 before the archive loads fill them.
int32_t Images[REPLAY_MENU_IMAGES];
int32_t Sounds[REPLAY_MENU_SOUNDS];

void PlaySound(int32_t sound) { RestartSound(Sounds[sound]); }

// A picture of the menu stretched over the inclusive rectangle.
void DrawStretched(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t picture) {
    DrawImageOnto(x1, y1, x2, y2, Images[picture]);
}

void DrawBackground() {
    DrawStretched(0, 0, 639, 479, REPLAY_IMAGE_BACKGROUND);
    DrawDarkBox(0, 0, 639, 479);
}

void DrawModeMenu() {
    DrawBackground();
    for (int32_t i = 0; i < 2; ++i) {
        if (i == ReplayMenuChoice) SetDrawTint(255, 0, 0);
        DrawStretched(192, 176 + 64 * i, 447, 239 + 64 * i, REPLAY_IMAGE_RECORD + i);
        SetDrawTint(255, 255, 255);
    }
}

void DrawSlotList() {
    DrawBackground();
    const int32_t page = ReplaySlotCursor / REPLAY_SLOTS_PER_PAGE;
    for (int32_t i = 0; i < REPLAY_SLOTS_PER_PAGE; ++i) {
        const int32_t slot = page * REPLAY_SLOTS_PER_PAGE + i;
        const int32_t y1 = 64 + 32 * i;
        const int32_t y2 = 95 + 32 * i;
        const bool valid = ReplaySlotValid[slot] == 1;
        const bool marked = slot == ReplaySlotCursor;
        // A valid slot under the cursor is red and other valid slots white; an invalid slot is
        // grey, or dark red under the cursor.
        if (valid && marked) SetDrawTint(255, 0, 0);
        if (!valid) SetDrawTint(128, marked ? 0 : 128, marked ? 0 : 128);
        DrawStretched(128, y1, 255, y2, REPLAY_IMAGE_SLOT_LABEL);
        // The page digit and the row digit together show the slot's number.
        DrawStretched(256, y1, 287, y2, REPLAY_IMAGE_DIGIT + page);
        DrawStretched(288, y1, 319, y2, REPLAY_IMAGE_DIGIT + i);
        // Only checked replays are valid, so their ids all have a name picture.
        if (valid) {
            DrawStretched(320, y1, 447, y2, REPLAY_IMAGE_FIGHTER_NAME + ReplaySlotFighters[slot][0]);
            DrawStretched(448, y1, 575, y2, REPLAY_IMAGE_FIGHTER_NAME + ReplaySlotFighters[slot][1]);
        }
        SetDrawTint(255, 255, 255);
    }
}

void EnterReplayMenu() {
    for (int32_t& image : Images) image = -1;
    for (int32_t& sound : Sounds) sound = -1;
    LoadArchiveImages(Images, REPLAY_MENU_IMAGES, "data\\rep.bin", "data\\rep.pal", 0);
    LoadArchiveSounds(Sounds, REPLAY_MENU_SOUNDS, "wave\\rep.bin");
    for (int32_t sound : Sounds) ApplyVolumeSetting(VOLUME_GROUP_SE, sound);
    // The menu opens from black and FadeInReplayMenu brightens it.
    Game.fade = FADE_BLACK;
    GoToPhase(&Game, REPLAY_MENU_FADE_IN);
    ReplayMenuChoice = REPLAY_CHOICE_RECORD;
    ScanReplaySlots();
    PlayMusicTrack(MUSIC_SELECT);
}

void FadeInReplayMenu() {
    DrawModeMenu();
    if (FadeInStep(&Game)) GoToPhase(&Game, REPLAY_MENU_MODE);
}

void RunReplayModeMenu() {
    DrawModeMenu();
    if (PressedOnEitherSide(&Game, INPUT_UP) || PressedOnEitherSide(&Game, INPUT_DOWN)) {
        PlaySound(REPLAY_SOUND_MOVE);
        ReplayMenuChoice = ReplayMenuChoice == REPLAY_CHOICE_RECORD ? REPLAY_CHOICE_PLAY : REPLAY_CHOICE_RECORD;
    } else if (ConfirmPressed(&Game)) {
        PlaySound(REPLAY_SOUND_CONFIRM);
        GoToPhase(&Game, REPLAY_MENU_SLOTS);
        // The list always opens on slot 0, whichever mode was chosen.
        ReplaySlotCursor = 0;
    } else if (BackPressed(&Game)) {
        PlaySound(REPLAY_SOUND_CANCEL);
        GoToPhase(&Game, REPLAY_MENU_LEAVE);
    }
}

void RunReplaySlotList() {
    // Normally the list is shown at full brightness; after a refused playback
    // it comes back from the black of the fade-out.
    if (Game.fade > 0) Game.fade -= 1;
    DrawSlotList();
    // Up and down step around the rows of the current page only. Left and right move a whole page
    // across all slots and keep the row.
    const int32_t page_start = ReplaySlotCursor - ReplaySlotCursor % REPLAY_SLOTS_PER_PAGE;
    const int32_t row = ReplaySlotCursor % REPLAY_SLOTS_PER_PAGE;
    if (PressedOnEitherSide(&Game, INPUT_UP)) {
        PlaySound(REPLAY_SOUND_MOVE);
        ReplaySlotCursor = static_cast<uint8_t>(page_start + StepInRing(row, -1, REPLAY_SLOTS_PER_PAGE));
    } else if (PressedOnEitherSide(&Game, INPUT_DOWN)) {
        PlaySound(REPLAY_SOUND_MOVE);
        ReplaySlotCursor = static_cast<uint8_t>(page_start + StepInRing(row, 1, REPLAY_SLOTS_PER_PAGE));
    } else if (PressedOnEitherSide(&Game, INPUT_LEFT)) {
        PlaySound(REPLAY_SOUND_MOVE);
        ReplaySlotCursor = static_cast<uint8_t>(StepInRing(ReplaySlotCursor, -REPLAY_SLOTS_PER_PAGE, REPLAY_SLOTS));
    } else if (PressedOnEitherSide(&Game, INPUT_RIGHT)) {
        PlaySound(REPLAY_SOUND_MOVE);
        ReplaySlotCursor = static_cast<uint8_t>(StepInRing(ReplaySlotCursor, REPLAY_SLOTS_PER_PAGE, REPLAY_SLOTS));
    } else if (ConfirmPressed(&Game)) {
        // Any slot can be recorded over; only a valid one can be played.
        if (ReplayMenuChoice == REPLAY_CHOICE_RECORD || ReplaySlotValid[ReplaySlotCursor] == 1) {
            PlaySound(REPLAY_SOUND_CONFIRM);
            GoToPhase(&Game, REPLAY_MENU_SLOTS_FADE_OUT);
        }
    } else if (BackPressed(&Game)) {
        PlaySound(REPLAY_SOUND_CANCEL);
        GoToPhase(&Game, REPLAY_MENU_MODE);
    }
}

void LeaveReplayMenuToTitle() {
    DrawModeMenu();
    if (FadeOutStep(&Game)) ChangeScene(SCENE_TITLE, 1);
}

void FadeOutReplaySlotList() {
    DrawSlotList();
    // The screen is black when BeginReplay runs on the next frame.
    if (FadeOutStep(&Game)) GoToPhase(&Game, REPLAY_MENU_BEGIN);
}

void BeginRecording() {
    Game.players[0].fighter_id = 0;  // where the select scene's cursors start
    Game.players[1].fighter_id = 1;
    ReplayRecordSlot = ReplaySlotCursor;
    // Recording over a slot replaces its file, even one the scan could not read.
    ReleaseReplaySlot(ReplaySlotCursor);
    ReplayPlaySlot = REPLAY_SLOT_NONE;
    ReplayFrame = 0;
    ReplayBuffer.magic = REPLAY_MAGIC;
    ReplayBuffer.fighter[0] = 0;
    ReplayBuffer.fighter[1] = 1;
    ReplayBuffer.colour[0] = 0;
    ReplayBuffer.colour[1] = 0;
    // Rounds come from the settings. Playback instead copies the stored rounds into Game.rounds.
    ReplayBuffer.rounds = Game.settings.values[SETTING_ROUNDS];
    ReplayBuffer.stage = 0;
    ReplayBuffer.training_life = Game.training_life;
    ReplayBuffer.training_power = Game.training_power;
    ReplayBuffer.show_damage = Game.show_damage;
    // The inputs must start cleared because RecordReplayFrame only ORs held lines into them.
    std::memset(ReplayBuffer.inputs, 0, sizeof ReplayBuffer.inputs);
    // While recording, the count is the buffer's full length, so ReplayFrame can advance to the
    // last frame. SaveReplayFile replaces it with the frames actually reached.
    ReplayBuffer.frame_count = REPLAY_FRAMES;
    ChangeScene(SCENE_SELECT, 1);
}

void BeginPlayback() {
    if (!LoadReplaySlot(ReplaySlotCursor, &ReplayBuffer)) {
        PlaySound(REPLAY_SOUND_CANCEL);
        // The slot is now drawn empty and cannot be confirmed for playback. Game.fade is still
        // black from the fade-out, and RunReplaySlotList counts it back down.
        ReplaySlotValid[ReplaySlotCursor] = 0;
        GoToPhase(&Game, REPLAY_MENU_SLOTS);
        return;
    }
    ReplayRecordSlot = REPLAY_SLOT_NONE;
    ReplayPlaySlot = ReplaySlotCursor;
    ReplayFrame = 0;
    for (int side = 0; side < 2; ++side) {
        Game.players[side].fighter_id = ReplayBuffer.fighter[side];
        Game.players[side].colour = ReplayBuffer.colour[side];
    }
    Game.rounds = ReplayBuffer.rounds;
    Game.stage = ReplayBuffer.stage;
    // The training levels and the damage switch stay in ReplayBuffer, where RefillReplayGauges
    // reads them during the battle.
    ChangeScene(SCENE_BATTLE, 1);
}

}  // namespace

void ScanReplaySlots() {
    // Headers are read into a record of their own: ReplayBuffer takes only
    // a replay chosen for playback, and only once it has passed its checks.
    ReplayHeader header;
    // Every slot is rechecked on each entry to the menu, so files changed since the last visit are
    // seen.
    for (int32_t slot = 0; slot < REPLAY_SLOTS; ++slot) {
        const bool valid = CheckReplaySlot(slot, &header);
        ReplaySlotValid[slot] = valid ? 1 : 0;
        ReplaySlotFighters[slot][0] = valid ? header.fighter[0] : 0;
        ReplaySlotFighters[slot][1] = valid ? header.fighter[1] : 0;
    }
}

void BeginReplay() {
    if (ReplayMenuChoice == REPLAY_CHOICE_PLAY) {
        BeginPlayback();
    } else {
        BeginRecording();
    }
}

void RunReplayMenuScene() {
    switch (Game.phase) {
    case REPLAY_MENU_ENTER: EnterReplayMenu(); break;
    case REPLAY_MENU_FADE_IN: FadeInReplayMenu(); break;
    case REPLAY_MENU_MODE: RunReplayModeMenu(); break;
    case REPLAY_MENU_SLOTS: RunReplaySlotList(); break;
    case REPLAY_MENU_LEAVE: LeaveReplayMenuToTitle(); break;
    case REPLAY_MENU_SLOTS_FADE_OUT: FadeOutReplaySlotList(); break;
    // This phase runs for one frame only: each branch leaves it, by a scene change or by returning
    // to the slot list.
    case REPLAY_MENU_BEGIN: BeginReplay(); break;
    default: break;
    }
}
