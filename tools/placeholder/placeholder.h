#pragma once
// Pieces of the placeholder generator that its data files share.
#include <cstdint>
#include <string>
#include <vector>

#include "shell/archive_write.h"
#include "tools/placeholder/placeholder_files.h"

// A colour table (256 blue, green, red, spare entries) running from deep blue
// to warm white, turned a little for each colour variant; index 0 is black.
void MakeColours(int variant, uint8_t colours[1024]);

// A short looping tune, a rising arpeggio of soft tones, as a wave file;
// pitch scales every note (1.0 for the title's).
void MakeTune(ByteBuffer* out, double pitch);

// The title menu's entry captions, appended after the title backdrop.
void AddTitleCaptions(std::vector<ByteBuffer>* title_images);
// The select scene's pictures and sounds, the title sounds and the select music.
bool WriteFrontEntryData(const std::string& root);
