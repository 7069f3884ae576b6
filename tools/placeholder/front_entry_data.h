#pragma once
// Placeholder data of the way into a fight: the title's captions and sounds,
// the select scene's pictures and sounds, and the select music.
#include <string>
#include <vector>

#include "shell/archive_write.h"

// The title menu's entry captions, appended after the title backdrop.
void AddTitleCaptions(std::vector<ByteBuffer>* title_images);
// The select scene's pictures and sounds, the title sounds and the select music.
bool WriteFrontEntryData(const std::string& root);
