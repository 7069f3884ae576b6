#pragma once
// ray's own box table, written over the generic set's: its objects' box
// frames fit their pictures around the object's point.
#include <string>

// Writes ray's box table under root; false when it could not be written.
bool WriteRayData(const std::string& root);
