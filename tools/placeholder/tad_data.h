#pragma once
// tad's own box table, written over the generic set's: its objects' box
// frames are centred on the object.
#include <string>

// Writes tad's box table under root; false when it could not be written.
bool WriteTadData(const std::string& root);
