/*
 * Defines the single game record, zero-initialised as a global.
 */
#include "shell/game_state.h"

GameState Game;
