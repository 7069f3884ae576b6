#include "frontend/title_scene.h"

#include <cstring>

#include "frontend/menu.h"
#include "frontend/scenes.h"
#include "shell/archive.h"
#include "shell/draw.h"
#include "shell/game_state.h"
#include "shell/input.h"
#include "shell/random.h"
#include "shell/system.h"

uint8_t TitleCursor;
uint16_t TitleIdleFrames;
int32_t TitleImages[TITLE_IMAGES];
int32_t TitleSounds[TITLE_SOUNDS];

namespace {

constexpr int32_t CAPTION_LEFT = 192;
constexpr int32_t CAPTION_RIGHT = 447;
constexpr int32_t CAPTION_TOP = 256;
constexpr int32_t CAPTION_HEIGHT = 24;  // the nine caption boxes touch

// What confirming an entry sets; -1 leaves the value as it was.
struct TitleEntryEffect {
    int32_t game_mode;
    int32_t cpu0;
    int32_t cpu1;
    int32_t scene;  // -1: no scene change (the exit entry)
};

// clang-format off
constexpr TitleEntryEffect TitleEntryEffects[TITLE_ENTRIES] = {
    /* 0 */ {MODE_STORY,    0,  1,  SCENE_SELECT},       // story
    /* 1 */ {MODE_ARCADE,   0,  1,  SCENE_SELECT},       // arcade
    /* 2 */ {MODE_VERSUS,   0,  0,  SCENE_SELECT},       // versus
    /* 3 */ {MODE_TRAINING, 0,  1,  SCENE_SELECT},       // training
    /* 4 */ {MODE_REPLAY,   0,  0,  SCENE_REPLAY_MENU},  // replay
    /* 5 */ {-1,            -1, -1, SCENE_OPTIONS},      // options
    /* 6 */ {-1,            -1, -1, SCENE_RESERVED_10},  // no scene behind it
    /* 7 */ {-1,            -1, -1, SCENE_RESERVED_12},  // no scene behind it
    /* 8 */ {-1,            -1, -1, -1},                 // exit
};
// clang-format on

bool EntrySelectable(int32_t entry) { return Game.flags[FLAG_TITLE_ENTRY + entry] == 1; }

void DrawTitleBackground() { DrawImageOnto(0, 0, 639, 479, TitleImages[0]); }

// Drawn before the frame's input is taken, so the cursor shows where it was.
void DrawTitleMenu() {
    DrawTitleBackground();
    for (int32_t k = 0; k < TITLE_ENTRIES; ++k) {
        const bool under_cursor = k == TitleCursor;
        if (EntrySelectable(k)) {
            if (under_cursor) SetDrawTint(255, 0, 0);
            else SetDrawTint(255, 255, 255);
        } else {
            if (under_cursor) SetDrawTint(128, 0, 0);
            else SetDrawTint(128, 128, 128);
        }
        const int32_t top = CAPTION_TOP + CAPTION_HEIGHT * k;
        DrawImageOnto(CAPTION_LEFT, top, CAPTION_RIGHT, top + CAPTION_HEIGHT - 1, TitleImages[k + 1]);
        SetDrawTint(255, 255, 255);
    }
}

// The attract demo: two computer fighters drawn from ids 0..16 regardless
// of availability, one of whose ids doubles as the stage.
void StartAttractDemo() {
    Game.game_mode = MODE_DEMO;
    PlayerSlot* p0 = &Game.players[0];
    PlayerSlot* p1 = &Game.players[1];
    p0->cpu = 1;
    p1->cpu = 1;
    p0->fighter_id = GameRandom() % 17;
    p0->colour = 0;
    p1->fighter_id = GameRandom() % 17;
    if (p1->fighter_id == p0->fighter_id) p1->fighter_id = (p1->fighter_id + 1) % 17;
    p1->colour = 0;
    Game.rounds = Game.settings.values[SETTING_ROUNDS];
    Game.stage = static_cast<uint8_t>(Game.players[GameRandom() % 2].fighter_id);
    ChangeScene(SCENE_INTRO, 1);
}

void ActOnEntry(int32_t entry) {
    const TitleEntryEffect& e = TitleEntryEffects[entry];
    if (e.game_mode >= 0) Game.game_mode = e.game_mode;
    if (e.cpu0 >= 0) Game.players[0].cpu = static_cast<uint8_t>(e.cpu0);
    if (e.cpu1 >= 0) Game.players[1].cpu = static_cast<uint8_t>(e.cpu1);
    if (e.scene >= 0) ChangeScene(e.scene, 1);
    else Game.exit_code = EXIT_NORMAL;
}

// Whatever the entry, the next match starts from clean training options,
// an empty input history and the select scene's starting cursors.
void ResetMatchChoices() {
    Game.training_life = 0;
    Game.training_power = 0;
    Game.dummy_cpu = 0;
    Game.dummy_recover_a = 0;
    Game.dummy_recover_b = 0;
    Game.dummy_defend = 0;
    Game.dummy_stance = 0;
    Game.show_damage = 0;
    Game.show_inputs = 0;
    Game.history_last_dir = 0;
    std::memset(Game.history_dirs, 0, sizeof Game.history_dirs);
    std::memset(Game.history_buttons, 0, sizeof Game.history_buttons);
    Game.pause_cursor = 0;
    Game.players[0].fighter_id = 0;
    Game.players[1].fighter_id = 1;
}

}  // namespace

void RunTitleScene() {
    switch (Game.phase) {
    case TITLE_ENTER: EnterTitleScene(); break;
    case TITLE_FADE_IN: FadeInTitle(); break;
    case TITLE_MENU: RunTitleMenu(); break;
    case TITLE_FADE_OUT: FadeOutTitle(); break;
    case TITLE_LEAVE: LeaveTitleScene(); break;
    default: break;
    }
}

void EnterTitleScene() {
    for (int32_t& h : TitleImages) h = -1;
    for (int32_t& h : TitleSounds) h = -1;
    LoadArchiveImages(TitleImages, TITLE_IMAGES, "data\\tit.bin", "data\\tit.pal", 0);
    // One failed archive is one stderr line: the rest is not tried.
    if (Game.exit_code == EXIT_RUNNING) LoadArchiveSounds(TitleSounds, TITLE_SOUNDS, "wave\\tit.bin");
    ApplyVolumeSetting(VOLUME_GROUP_SE, TitleSounds[TITLE_SOUND_MOVE]);
    ApplyVolumeSetting(VOLUME_GROUP_SE, TitleSounds[TITLE_SOUND_CONFIRM]);
    Game.fade = 25;
    GoToPhase(&Game, TITLE_FADE_IN);
    TitleIdleFrames = 0;
    TitleCursor = 0;
    PlayMusicTrack(MUSIC_TITLE);
}

void FadeInTitle() {
    DrawTitleMenu();
    if (FadeInStep(&Game)) GoToPhase(&Game, TITLE_MENU);
}

void RunTitleMenu() {
    DrawTitleMenu();
    if (PressedOnEitherSide(&Game, INPUT_UP)) {
        RestartSound(TitleSounds[TITLE_SOUND_MOVE]);
        TitleCursor = TitleCursor == 0 ? TITLE_ENTRIES - 1 : TitleCursor - 1;
        TitleIdleFrames = 1;
    } else if (PressedOnEitherSide(&Game, INPUT_DOWN)) {
        RestartSound(TitleSounds[TITLE_SOUND_MOVE]);
        TitleCursor = TitleCursor >= TITLE_ENTRIES - 1 ? 0 : TitleCursor + 1;
        TitleIdleFrames = 1;
    } else if (PressedOnEitherSide(&Game, INPUT_A) || PressedOnEitherSide(&Game, INPUT_C)) {
        if (EntrySelectable(TitleCursor)) {
            RestartSound(TitleSounds[TITLE_SOUND_CONFIRM]);
            GoToPhase(&Game, TITLE_FADE_OUT);
        }
        TitleIdleFrames = 1;
    } else {
        TitleIdleFrames = static_cast<uint16_t>(TitleIdleFrames + 1);
    }
}

void FadeOutTitle() {
    DrawTitleMenu();
    if (FadeOutStep(&Game)) GoToPhase(&Game, TITLE_LEAVE);
}

void LeaveTitleScene() {
    DrawTitleBackground();
    // The confirm that leads here sets the idle count to 1, so the demo
    // never starts from the menu as it stands.
    if (TitleIdleFrames == TITLE_ATTRACT_IDLE_FRAMES) {
        StartAttractDemo();
        return;
    }
    ActOnEntry(TitleCursor);
    ResetMatchChoices();
}
