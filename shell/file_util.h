#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

// Game paths are written with "\" as the folder separator ("data\prm.bin");
// this turns them into the host's "/" form, keeping the case as given.
// Returns false when the path does not fit into out (size bytes with the
// terminating zero).
bool ToHostPath(const char* game_path, char* out, size_t size);

// Opens a game file by its game path (see ToHostPath) with an fopen mode.
// Every file the game reads or writes goes through here.
FILE* OpenGameFile(const char* game_path, const char* mode);

// Writes size bytes as the whole new content of the file: first into a
// temporary file in the same folder, then renamed over the old one, so a
// crash or a full disk never leaves a half-written file behind. Returns
// false (and leaves any old file untouched) when anything fails.
bool WriteFileAtomically(const char* game_path, const void* data, size_t size);

// Size in bytes of an open file, or -1 when it cannot be told. The read
// position is left at the start.
long FileSizeOf(FILE* file);
