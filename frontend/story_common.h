#pragma once
// What the story scenes (intro, dialogue cut-ins, win scene) share beyond
// the menu helpers: the ladder's story positions, the stage backdrop, the
// timed phases and waiting pages, and the win and last-battle music.
#include <cstdint>

#include "frontend/menu.h"

struct GameState;

// Ladder positions of the story's two rivals, and the ladder lengths: the
// position after the last opponent finishes a ladder.
constexpr uint8_t STORY_RIVAL_1_POSITION = 3;
constexpr uint8_t STORY_RIVAL_2_POSITION = 7;
constexpr uint8_t STORY_LADDER_LENGTH = 8;
constexpr uint8_t ARCADE_LADDER_LENGTH = 12;

// Opacity of the presentations' half-dark strips and boxes.
constexpr int32_t HALF_ALPHA = 128;
// A page that waits for a press refuses it for its first frames, so a press
// meant for the previous page does not skip the next one unseen.
constexpr int32_t PAGE_PRESS_FROM = 32;
constexpr int32_t PAGE_TIME_OUT = 640;

// The stage picture as the backdrop of a presentation, at the current blend.
void DrawStageBackdrop(int32_t stage_image);
// Picture `stage` of the stage archive, palette row 0.
int32_t LoadStagePicture(const GameState* game);

// A phase of `frames` frames: raises the counter, and on the frame that
// started with the counter at frames - 1 enters next_phase instead.
void RunTimedPhase(GameState* game, int32_t frames, int32_t next_phase);
// One frame of a page that waits for the player: raises the counter and
// tells whether the page ends now, because the counter reached time_out or
// because A or C was pressed with the counter raised to press_from or more.
bool PageEnds(GameState* game, int32_t press_from, int32_t time_out);

// Track of a fighter's win and last-battle music: the tracks exist for ids
// 0..13 only, so higher ids take the first one.
int32_t WinMusicTrack(int32_t fighter_id);
int32_t LastBattleMusicTrack(int32_t fighter_id);
