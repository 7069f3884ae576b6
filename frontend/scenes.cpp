#include "frontend/scenes.h"

#include "shell/game_state.h"

// The front-end scenes are not in yet: each shows the cleared screen.
void RunTitleScene() {}
void RunSelectScene(GameState* game) {}
