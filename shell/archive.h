#pragma once
#include <cstdint>

// Readers of the game's image archives, palette files, sound archives and
// box tables (formats in archive_format.h). Paths are game paths such as
// "data\prm.bin".
//
// Every damage to an archive (an index, offset, size, count, run length,
// palette row or bitmap length that does not fit the bytes actually read)
// is a failed load like a missing file: exit code EXIT_LOAD_FAILED, one line
// on stderr naming the file, and -1.

// One image of an archive with the given palette row; the kit image handle,
// or -1. A kit that cannot make the image gives -1 without an exit code.
int32_t LoadArchiveImage(const char* archive_path, const char* palette_path, int32_t index, int32_t palette_row);

// The images indices[0..count-1] of an archive into handles[0..count-1], as
// LoadArchiveImage would load each, with the archive and the palette row
// read once. An image that cannot be loaded gets -1 (and is reported as
// LoadArchiveImage reports it; a file that cannot be read, once). Returns
// the number of images made.
int32_t LoadArchiveImageList(int32_t* handles, const int32_t* indices, int32_t count, const char* archive_path,
                             const char* palette_path, int32_t palette_row);

// Every image of an archive, all with the same palette row, into
// handles[0..N-1]; capacity is the length of handles. Returns N, or -1 on
// failure, when every handle that was not filled is set to -1.
int32_t LoadArchiveImages(int32_t* handles, int32_t capacity, const char* archive_path, const char* palette_path,
                          int32_t palette_row);

// Gives the memory the readers keep for the bytes of a load back to the
// system; the next read takes it anew. Called between frame passes, so a
// scene's load reads into the same memory throughout and a battle does not
// keep it.
void ReleaseLoadBuffers();

// One sound of an archive; the kit sound handle, or -1.
int32_t LoadArchiveSound(const char* archive_path, int32_t index);

// Every sound of an archive into handles[0..N-1]; as LoadArchiveImages.
int32_t LoadArchiveSounds(int32_t* handles, int32_t capacity, const char* archive_path);

// frame_count frames of 52 words of a box table into words. Returns -1 when
// the file cannot be opened (not an error: words are left as they are; only
// something other than a missing file, such as a folder, is said on stderr).
// A table shorter than asked leaves the frames it does not fully cover zero.
int32_t LoadMaskedWordTable(int16_t* words, const char* path, int32_t frame_count);

// The reading core of the two load-all readers, on archive bytes in memory,
// with the image or sound creation done by the kit. Used by the readers and
// the fuzz targets. name is only used in the stderr line.
int32_t LoadImagesFromMemory(int32_t* handles, int32_t capacity, const uint8_t* archive, uint64_t archive_size,
                             const uint8_t* palette, uint64_t palette_size, int32_t palette_row, const char* name);
int32_t LoadSoundsFromMemory(int32_t* handles, int32_t capacity, const uint8_t* archive, uint64_t archive_size,
                             const char* name);
// Box-table words from bytes in memory.
void DecodeMaskedWordTable(int16_t* words, int32_t frame_count, const uint8_t* data, uint64_t size);
