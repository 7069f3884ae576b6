#pragma once
// The game's generator, scripted: while a script is set, GameRandom returns
// its values in turn (then 0s) and counts the draws; otherwise it is the
// game's own generator. The test program routes GameRandom through here.
#include <cstdint>
#include <vector>

void ScriptRandom(const std::vector<int>& values);
void StopScriptingRandom();
// Draws taken from the script since it was set.
int ScriptedDraws();
