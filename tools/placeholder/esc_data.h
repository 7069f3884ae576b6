#pragma once
// esc's own box table, written over the generic set's: its objects' box
// frames are centred on the object.
#include <string>

// Writes esc's box table under root; false when it could not be written.
bool WriteEscData(const std::string& root);
