#pragma once
// han's own box table, written over the generic set's: its objects' box
// frames are centred on the object.
#include <string>

// Writes han's box table under root; false when it could not be written.
bool WriteHanData(const std::string& root);
// Writes tad's, whose objects sit on han's box frames; false likewise.
bool WriteTadData(const std::string& root);
