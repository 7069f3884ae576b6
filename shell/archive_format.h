#pragma once
#include <cstddef>
#include <cstdint>

// Layout of the game's archive files, shared by the readers and the packer.
// Every stored number is little-endian and masked (XOR) with the constant
// of its role, so plain tools do not see the data as bitmaps or waves.
constexpr uint32_t MASK_IMAGE_HEADER = 0x5A3C96E1u;  // image archive header and directory
constexpr uint32_t MASK_IMAGE_DATA = 0xC3A5177Bu;    // image data words
constexpr uint16_t MASK_BOX_TABLE = 0x6D29u;         // box-table words
constexpr uint32_t MASK_SOUND_HEADER = 0x9E47B205u;  // sound archive header and directory
constexpr uint32_t MASK_SOUND_DATA = 0x1F8D6CA3u;    // sound data words

constexpr size_t IMAGE_DIR_ENTRY_SIZE = 16;  // offset, unpacked size, packed size, run marker
constexpr size_t SOUND_DIR_ENTRY_SIZE = 8;   // offset, size
constexpr size_t ARCHIVE_HEADER_SIZE = 8;    // count, total size

constexpr size_t PALETTE_ROW_SIZE = 1024;
// A palette row is copied over the bitmap from offset 53, one byte before
// the colour table; the palette files are laid out to match.
constexpr size_t PALETTE_BITMAP_OFFSET = 53;
constexpr size_t PALETTE_FILE_LIMIT = 12800;  // the load-all reader takes palettes below this
constexpr size_t BITMAP_BPP_OFFSET = 28;
constexpr size_t BITMAP_MIN_SIZE = 54;  // file and info headers of a bitmap
// No image of the game comes near this; a larger claim is a damaged entry.
constexpr uint32_t IMAGE_MAX_UNPACKED = 64u << 20;

constexpr size_t WAVE_MIN_SIZE = 12;  // "RIFF", length, "WAVE"

constexpr int BOX_FRAME_WORDS = 52;  // 13 boxes of x, y, half width, half height

struct ImageEntry {
    uint32_t offset;
    uint32_t unpacked_size;
    uint32_t packed_size;
    uint32_t marker;
};

struct SoundEntry {
    uint32_t offset;
    uint32_t size;
};

inline uint32_t ReadLe32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}
inline void WriteLe32(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
    p[2] = static_cast<uint8_t>(v >> 16);
    p[3] = static_cast<uint8_t>(v >> 24);
}
inline uint64_t RoundUp4(uint64_t n) { return (n + 3) & ~static_cast<uint64_t>(3); }

// Checks an image entry against the archive's length. Image 0's offset is
// never taken from the directory: it starts right after it. Returns nullptr
// or the reason the entry is unusable.
const char* CheckImageEntry(const ImageEntry& entry, uint64_t file_size);
const char* CheckSoundEntry(const SoundEntry& entry, uint64_t file_size);

// Offset where the directory of an archive with count entries ends.
inline uint64_t ImageDataStart(uint64_t count) { return ARCHIVE_HEADER_SIZE + IMAGE_DIR_ENTRY_SIZE * count; }
inline uint64_t SoundDataStart(uint64_t count) { return ARCHIVE_HEADER_SIZE + SOUND_DIR_ENTRY_SIZE * count; }

// Unmasks directory entry `index` of an archive of `count` entries from its
// bytes (16 for images, 8 for sounds). Entry 0's offset is not taken from
// the directory: its data starts right after it.
ImageEntry DecodeImageEntry(const uint8_t* entry, uint32_t count, uint32_t index);
SoundEntry DecodeSoundEntry(const uint8_t* entry, uint32_t count, uint32_t index);

// Unmasks and decodes packed image data (packed_size bytes, whole words)
// into out, which has RoundUp4(unpacked_size) bytes and is zero-filled.
// A run marker is followed by a count and a value. Returns nullptr or the
// reason the data is damaged (a cut-off run, output past the buffer).
const char* UnpackImage(const uint8_t* packed, uint32_t packed_size, uint32_t marker, uint8_t* out, uint64_t out_size);

// Makes an unpacked bitmap ready for the kit: writes the "BM" tag and, for
// an 8-bit bitmap, copies palette row `row` over it from offset 53. palette
// may be null when none was read. Returns nullptr or the reason it failed.
const char* FinishBitmap(uint8_t* bitmap, uint32_t unpacked_size, const uint8_t* palette, uint64_t palette_size,
                         int32_t row);

// True when the unpacked bitmap is 8-bit and so needs a palette row.
bool BitmapNeedsPalette(const uint8_t* bitmap, uint32_t unpacked_size);

// Unmasks sound data words (RoundUp4(size) bytes) in place and writes the
// "RIFF" and "WAVE" tags.
void FinishWave(uint8_t* data, uint32_t size);
