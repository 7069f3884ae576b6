#pragma once
#include <string>

// Writes the replay menu's and the options scene's archives, palettes,
// sounds and music into the folder root. False when a file cannot be written.
bool WriteReplayAndOptionsData(const std::string& root);
