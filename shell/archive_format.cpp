/*
 * Validates and decodes the archive directory entries and data described in archive_format.h,
 * checking each value against the bytes actually present before it is used. Decoding runs in this
 * order: DecodeImageEntry or DecodeSoundEntry, then the matching Check call, then UnpackImage and
 * FinishBitmap or FinishWave on the entry's bytes.
 */
#include "shell/archive_format.h"

#include <cstring>

const char* CheckImageEntry(const ImageEntry& entry, uint64_t file_size) {
    // The sum is taken in 64 bits, so an offset near 4 GiB plus a large packed size cannot wrap
    // past the file length.
    if (static_cast<uint64_t>(entry.offset) + entry.packed_size > file_size)
        return "image data runs past the end of the archive";
    if (entry.unpacked_size < BITMAP_MIN_SIZE) return "image is too small to be a bitmap";
    if (entry.unpacked_size > IMAGE_MAX_UNPACKED) return "image size is out of range";
    return nullptr;
}

const char* CheckSoundEntry(const SoundEntry& entry, uint64_t file_size) {
    // The data is stored as whole words, so the rounded size must be there.
    if (static_cast<uint64_t>(entry.offset) + RoundUp4(entry.size) > file_size)
        return "sound data runs past the end of the archive";
    if (entry.size < WAVE_MIN_SIZE) return "sound is too small to be a wave";
    if (entry.size > 0x7FFFFFF0u) return "sound size is out of range";
    return nullptr;
}

ImageEntry DecodeImageEntry(const uint8_t* p, uint32_t count, uint32_t index) {
    ImageEntry e;
    // The stored offset of entry 0 is ignored and computed instead: with count 3 its data starts
    // at 8 + 16 * 3 = 56.
    e.offset = index == 0 ? static_cast<uint32_t>(ImageDataStart(count)) : ReadLe32(p) ^ MASK_IMAGE_HEADER;
    e.unpacked_size = ReadLe32(p + 4) ^ MASK_IMAGE_HEADER;
    e.packed_size = ReadLe32(p + 8) ^ MASK_IMAGE_HEADER;
    e.marker = ReadLe32(p + 12) ^ MASK_IMAGE_HEADER;
    return e;
}

SoundEntry DecodeSoundEntry(const uint8_t* p, uint32_t count, uint32_t index) {
    SoundEntry e;
    e.offset = index == 0 ? static_cast<uint32_t>(SoundDataStart(count)) : ReadLe32(p) ^ MASK_SOUND_HEADER;
    e.size = ReadLe32(p + 4) ^ MASK_SOUND_HEADER;
    return e;
}

const char* UnpackImage(const uint8_t* packed, uint32_t packed_size, uint32_t marker, uint8_t* out, uint64_t out_size) {
    // A trailing partial word of packed data is ignored.
    const uint32_t words = packed_size / 4;
    const uint64_t out_words = out_size / 4;
    uint64_t w = 0;
    for (uint32_t i = 0; i < words; ++i) {
        uint32_t word = ReadLe32(packed + 4 * i) ^ MASK_IMAGE_DATA;
        // A word that is not the marker is copied as one output word.
        if (word != marker) {
            if (w >= out_words) return "image data unpacks past its size";
            WriteLe32(out + 4 * w++, word);
            continue;
        }
        // The marker needs a count and a value after it; for example marker, 5, V writes V five
        // times.
        if (words - i < 3) return "image data ends inside a run";
        uint32_t run = ReadLe32(packed + 4 * (i + 1)) ^ MASK_IMAGE_DATA;
        uint32_t value = ReadLe32(packed + 4 * (i + 2)) ^ MASK_IMAGE_DATA;
        i += 2;
        // w never exceeds out_words, so the subtraction cannot wrap; a run of 0 writes nothing.
        if (run > out_words - w) return "image run unpacks past its size";
        for (uint32_t k = 0; k < run; ++k) WriteLe32(out + 4 * w++, value);
    }
    // Output words the data does not reach keep the caller's zero fill.
    return nullptr;
}

bool BitmapNeedsPalette(const uint8_t* bitmap, uint32_t unpacked_size) {
    // Only the low byte of the bits-per-pixel field is compared.
    return unpacked_size > BITMAP_BPP_OFFSET && bitmap[BITMAP_BPP_OFFSET] == 8;
}

const char* FinishBitmap(uint8_t* bitmap, uint32_t unpacked_size, const uint8_t* palette, uint64_t palette_size,
                         int32_t row) {
    if (unpacked_size < BITMAP_MIN_SIZE) return "image is too small to be a bitmap";
    bitmap[0] = 'B';
    bitmap[1] = 'M';
    if (!BitmapNeedsPalette(bitmap, unpacked_size)) return nullptr;
    // An 8-bit bitmap must hold bytes 53 through 1076 for the row copy.
    if (unpacked_size < PALETTE_BITMAP_OFFSET + PALETTE_ROW_SIZE)
        return "8-bit image is too small for its colour table";
    // Row r needs (r + 1) * 1024 palette bytes, computed in 64 bits; row 2 needs 3072 and copies
    // bytes 2048 to 3071.
    if (row < 0 || !palette || (static_cast<uint64_t>(row) + 1) * PALETTE_ROW_SIZE > palette_size)
        return "palette row is not in the palette file";
    std::memcpy(bitmap + PALETTE_BITMAP_OFFSET, palette + static_cast<uint64_t>(row) * PALETTE_ROW_SIZE,
                PALETTE_ROW_SIZE);
    return nullptr;
}

void FinishWave(uint8_t* data, uint32_t size) {
    const uint64_t words = RoundUp4(size) / 4;
    for (uint64_t i = 0; i < words; ++i) WriteLe32(data + 4 * i, ReadLe32(data + 4 * i) ^ MASK_SOUND_DATA);
    // The tags overwrite bytes 0 to 3 and 8 to 11 after unmasking; the length word at 4 keeps its
    // stored value.
    std::memcpy(data, "RIFF", 4);
    std::memcpy(data + 8, "WAVE", 4);
}
