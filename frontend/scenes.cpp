#include "frontend/scenes.h"

#include "shell/game_state.h"

// The front-end scenes are not in yet: each shows the cleared screen.
void RunReplayMenuScene() {}
void RunOptionsScene() {}
void RunIntroScene(GameState* game) {}
void RunWinScene(GameState* game) {}
