#pragma once

struct GameState;

// Frame functions of the front-end scenes, one call per pass of the frame
// loop. The title, replay-menu and options scenes work on the global Game.
void RunTitleScene();
void RunReplayMenuScene();
void RunOptionsScene();
void RunSelectScene(GameState* game);
void RunIntroScene(GameState* game);
void RunWinScene(GameState* game);
