#pragma once
#include <cstdint>

// Entering a front-end scene directly, with the match set-up it expects, so
// the story presentations and the win scene can be watched and
// screenshotted without playing a ladder up to them:
//
//   --scene intro|win      the scene to enter after start-up
//   --mode MODE            story, arcade, versus, training, replay, demo, or
//                          the mode's number (also the mode of a --battle match)
//   --ladder POS           ladder position of the current opponent
//   --fighters P1:P2       fighter ids or codes of side 0 and side 1 (ran:hat)
//   --winner SIDE          match winner: 0, 1 or none
//   --stage N              stage id
//
// The ladder holds side 1's fighter at POS and the other ids in order
// around it.

// Usage line of the options above (--mode is in the battle options' line).
extern const char* const SCENE_OPTIONS_USAGE;

// Takes the scene options out of argv, leaving the runner's own. False (and
// a line on stderr) for an option value that does not fit.
bool TakeSceneOptions(int* argc, char** argv);
// The game mode --mode asked for; false (mode untouched) without --mode.
bool RequestedMode(int32_t* mode);
// After InitSystem: reads the save files as the start-up scene does and
// switches to the requested scene. Nothing without --scene.
void EnterRequestedScene();
