#pragma once

struct GameState;

// Frame function of the battle scene (SCENE_BATTLE): runs the current
// battle phase once per pass of the frame loop.
void RunBattleScene(GameState* game);
