#include "battle/battle_scene.h"

#include "shell/game_state.h"

// The battle is not in yet: the scene shows the cleared screen.
void RunBattleScene(GameState* game) {}
