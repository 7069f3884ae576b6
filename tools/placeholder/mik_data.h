#pragma once
// mik's own box table, written over the generic set's: its objects' box
// frames are centred on the object.
#include <string>

// Writes mik's box table under root; false when it could not be written.
bool WriteMikData(const std::string& root);
// Writes lit's, whose objects have the same box frames.
bool WriteLitData(const std::string& root);
