#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// Writers of the game's archive formats (see archive_format.h), used by the
// asset packer and the placeholder generator. Not used by the game itself.

using ByteBuffer = std::vector<uint8_t>;

// Packs one image's bytes into masked data words with runs: runs of three or
// more equal words become marker, count, value, and a word that equals the
// marker is stored as a run of one. Picks a marker that the data does not
// hold where it can. Returns the marker.
uint32_t PackImageData(const uint8_t* data, size_t size, ByteBuffer* packed);

// An image archive holding the given bitmap files (whole BMP files) in order.
void BuildImageArchive(const std::vector<ByteBuffer>& bitmaps, ByteBuffer* out);

// A sound archive holding the given wave files in order.
void BuildSoundArchive(const std::vector<ByteBuffer>& waves, ByteBuffer* out);
// A sound archive whose entry i holds wave block_of[i]: entries may share
// one stored wave, which keeps archives of many alike sounds small.
void BuildSharedSoundArchive(const std::vector<ByteBuffer>& waves, const std::vector<uint32_t>& block_of,
                             ByteBuffer* out);

// Archives whose entries may share data: entry i holds file blocks[i] of
// the given ones, and each file is stored once however many entries name
// it. Files are laid out in order of first use, so entry 0's data starts
// right after the directory as the readers expect. Every block index must
// name one of the files.
void BuildSharedImageArchive(const std::vector<ByteBuffer>& bitmaps, const std::vector<uint32_t>& blocks,
                             ByteBuffer* out);
void BuildSharedSoundArchive(const std::vector<ByteBuffer>& waves, const std::vector<uint32_t>& blocks,
                             ByteBuffer* out);

// A box table from plain 16-bit words.
void BuildBoxTable(const int16_t* words, size_t count, ByteBuffer* out);

// Turns a colour table of 256 blue, green, red, spare entries into the row
// the readers copy over a bitmap from offset 53: one leading zero byte (the
// last byte of the bitmap's info header), then the table, shifted by one.
void BuildPaletteRow(const uint8_t colours[1024], uint8_t row[1024]);

// Bitmap and wave files for the packer's inputs and the placeholder data.
// An 8-bit bitmap (bottom-up, 256-colour table of blue, green, red, spare)
// from width x height colour indexes given top row first.
void BuildBitmap8(int32_t width, int32_t height, const uint8_t* pixels, const uint8_t colours[1024], ByteBuffer* out);
// A 24-bit bitmap from 0x00RRGGBB pixels given top row first.
void BuildBitmap24(int32_t width, int32_t height, const uint32_t* pixels, ByteBuffer* out);
// A mono 16-bit PCM wave file.
void BuildWave(const int16_t* samples, size_t count, int32_t rate, ByteBuffer* out);
