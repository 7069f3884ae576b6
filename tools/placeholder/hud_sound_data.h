#pragma once
// Placeholder HUD pictures and battle sounds that tell themselves apart: every
// HUD picture shaped and labelled for its place on the screen, every menu,
// announcer and effect sound a tone pattern of its own pitch.
#include <string>

// Writes "data/prm.bin", "data/prm.pal", "wave/prm.bin" and "wave/eft.bin"
// under root; false, with a line on stderr, when a file cannot be written.
bool WriteHudSoundData(const std::string& root);
