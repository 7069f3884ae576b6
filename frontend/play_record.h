#pragma once
// Play-record keeping: the statistics and achievements kept across runs.

// At the end of every round with a winner: counts the round into the play
// record of the game state. Works on the global Battle and Game.
void UpdatePlayRecord();
