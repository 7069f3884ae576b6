#pragma once
// mak's own box table, written over the generic set's: its objects' box
// frames are centred on the object.
#include <string>

// Writes mak's box table under root; false when it could not be written.
bool WriteMakData(const std::string& root);
