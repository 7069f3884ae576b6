#pragma once
// ran's own placeholder data, written over the generic set: a picture for
// every sprite its states and objects show, drawn on the canvases of its
// sprite geometry, its palette, and a box table whose frames fit each state's
// pose: where ran stands, crouches, flies or lies, where its strikes reach,
// the companion's body, the shots and the super's bursts.
#include <cstdint>
#include <string>

#include "engine/battle.h"

// Box frame `frame` of ran's box table (sprite pixels).
BoxFrame RanBoxFrame(int32_t frame);

// Writes "data/ran.bin", "data/ran.pal" and "data/ran.dat" under root; false,
// with a line on stderr, when a file cannot be written.
bool WriteRanData(const std::string& root);
