#pragma once
// Helpers every writer of the placeholder generator shares.
#include <string>

#include "shell/archive_write.h"

// Writes a file of the generated set, making its folder; false (with a line
// on stderr) when it cannot be written.
bool WritePlaceholderFile(const std::string& path, const ByteBuffer& bytes);

// A mono 16-bit wave of soft tones one after another, each note_samples
// long, with a rise and fall so the notes do not click.
void BuildToneSequence(const double* notes, int count, int note_samples, int rate, double loudness, ByteBuffer* out);
