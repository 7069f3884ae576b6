#pragma once
#include <string>

// Writes what the intro and win scenes read into the game folder root: the
// story and win archives with their palettes and voices, and the win,
// last-battle, continue and game-over music (the stage pictures are written
// with the battle's data). Every
// picture carries a label saying what it stands for. False when a file
// cannot be written.
bool WriteStoryData(const std::string& root);
