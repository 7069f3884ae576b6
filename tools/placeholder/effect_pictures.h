#pragma once
// Placeholder pictures of the battle's effect archive: the 53 pictures the
// effect looks use, drawn here in grey so the looks' tints colour them.
#include <string>
#include <vector>

#include "shell/archive_write.h"

constexpr int EFFECT_PICTURE_COUNT = 53;

// The pictures in archive order as 8-bit bitmaps on one grey colour table
// (index 0 black, the kit's transparent colour), and that table.
void BuildEffectPictures(std::vector<ByteBuffer>* bitmaps, uint8_t colours[1024]);

// Writes "data/eft.bin" and "data/eft.pal" under root; false, with a line on
// stderr, when a file cannot be written.
bool WriteEffectPictures(const std::string& root);
