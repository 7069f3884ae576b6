/*
 * Builds the files that the readers in archive_format.cpp decode: image and sound archives, box
 * tables, palette rows, and plain 8-bit or 24-bit bitmaps and mono waves to feed them. An archive
 * is built in three steps: zeroed space for the header and directory is reserved, each directory
 * entry is written into it, and then the data blocks are appended in the order LayOutBlocks chose.
 * The header is written last because it holds the archive's total size. Several entries may name
 * one data block, and that block is stored only once.
 */
#include "shell/archive_write.h"

#include <cstring>

#include "shell/archive_format.h"

namespace {

// Appends the words to out, each XORed with mask.
void PushWords(ByteBuffer* out, const uint32_t* words, size_t count, uint32_t mask) {
    // Grows the buffer first, then writes into the new tail, so out's earlier bytes are kept.
    const size_t at = out->size();
    out->resize(at + 4 * count);
    uint8_t* p = out->data() + at;
    for (size_t i = 0; i < count; ++i) WriteLe32(p + 4 * i, words[i] ^ mask);
}

uint32_t WordAt(const uint8_t* data, size_t size, size_t i) {
    uint8_t b[4] = {0, 0, 0, 0};
    // Reads word i and pads past size with zeros; with size 6 and i 1, bytes 4 and 5 are read and
    // two zeros follow. Callers keep 4 * i below size.
    size_t n = size - 4 * i < 4 ? size - 4 * i : 4;
    std::memcpy(b, data + 4 * i, n);
    return ReadLe32(b);
}

// The header goes in last, when the archive's total size is known.
void WriteArchiveHeader(ByteBuffer* out, uint32_t count, uint32_t mask) {
    // Overwrites bytes 0 to 7, which the builders leave zero while reserving the directory. The
    // total size is cut to 32 bits.
    WriteLe32(out->data(), count ^ mask);
    WriteLe32(out->data() + 4, static_cast<uint32_t>(out->size()) ^ mask);
}

}  // namespace

uint32_t PackImageData(const uint8_t* data, size_t size, ByteBuffer* packed) {
    // Empty data gives no words, an empty packed buffer and the first marker.
    const size_t words = RoundUp4(size) / 4;
    std::vector<uint32_t> word(words);  // the last one padded with zeros
    for (size_t i = 0; i < words; ++i) word[i] = WordAt(data, size, i);
    // The marker is the first of FIRST_MARKER, FIRST_MARKER - 1, ... that the
    // data does not hold, tried down to MARKER_TRIES below it; only words in
    // that window need remembering.
    constexpr uint32_t FIRST_MARKER = 0xFEEDF00Du, MARKER_TRIES = 4096;
    std::vector<bool> held(MARKER_TRIES + 1, false);
    for (uint32_t w : word) {
        // Unsigned subtraction wraps for words above FIRST_MARKER, so they fall outside the window
        // and are skipped.
        const uint32_t below = FIRST_MARKER - w;
        if (below <= MARKER_TRIES) held[below] = true;
    }
    uint32_t marker = FIRST_MARKER;
    while (held[FIRST_MARKER - marker] && marker != FIRST_MARKER - MARKER_TRIES) --marker;

    // Runs of three or more, and the marker word itself, go out as marker,
    // length, word; the rest as they are. The output is sized in a first pass.
    std::vector<uint32_t> out;
    // Pass 0 only counts the output words in n and sizes out; pass 1 repeats the same decisions
    // and fills it.
    for (int pass = 0; pass < 2; ++pass) {
        size_t n = 0;
        for (size_t i = 0; i < words;) {
            size_t run = 1;
            while (i + run < words && run < 0xFFFFFFFFu && word[i + run] == word[i]) ++run;
            // For example A A A B becomes marker, 3, A, B, and a lone marker word M becomes
            // marker, 1, M.
            if (run >= 3 || word[i] == marker) {
                if (pass == 1) {
                    out[n] = marker;
                    out[n + 1] = static_cast<uint32_t>(run);
                    out[n + 2] = word[i];
                }
                n += 3;
            } else {
                for (size_t k = 0; k < run; ++k)
                    if (pass == 1) out[n + k] = word[i];
                n += run;
            }
            i += run;
        }
        if (pass == 0) out.resize(n);
    }
    packed->clear();
    PushWords(packed, out.data(), out.size(), MASK_IMAGE_DATA);
    return marker;
}

namespace {

// Where each file's data goes: files in order of first use by the entries,
// starting at `start`, each taking stored_size(file) bytes. Unused files
// take no room.
template <typename SizeOf>
std::vector<uint32_t> LayOutBlocks(size_t files, const std::vector<uint32_t>& blocks, uint32_t start,
                                   std::vector<uint32_t>* order, SizeOf stored_size) {
    // Files that no entry names keep this value and are never written.
    const uint32_t unplaced = 0xFFFFFFFFu;
    std::vector<uint32_t> offsets(files, unplaced);
    uint32_t offset = start;
    for (uint32_t b : blocks) {
        if (offsets[b] != unplaced) continue;
        offsets[b] = offset;
        order->push_back(b);
        // stored_size is called once per used file, in order of first use; for images this call is
        // where the file gets packed.
        offset += stored_size(b);
    }
    return offsets;
}

std::vector<uint32_t> Identity(size_t n) {
    std::vector<uint32_t> blocks(n);
    for (size_t i = 0; i < n; ++i) blocks[i] = static_cast<uint32_t>(i);
    return blocks;
}

}  // namespace

void BuildImageArchive(const std::vector<ByteBuffer>& bitmaps, ByteBuffer* out) {
    BuildSharedImageArchive(bitmaps, Identity(bitmaps.size()), out);
}

void BuildSharedImageArchive(const std::vector<ByteBuffer>& bitmaps, const std::vector<uint32_t>& blocks,
                             ByteBuffer* out) {
    const uint32_t count = static_cast<uint32_t>(blocks.size());
    std::vector<ByteBuffer> packed(bitmaps.size());
    std::vector<uint32_t> markers(bitmaps.size());
    std::vector<uint32_t> order;
    const std::vector<uint32_t> offsets =
        LayOutBlocks(bitmaps.size(), blocks, static_cast<uint32_t>(ImageDataStart(count)), &order, [&](uint32_t b) {
            markers[b] = PackImageData(bitmaps[b].data(), bitmaps[b].size(), &packed[b]);
            return static_cast<uint32_t>(packed[b].size());
        });

    // The first entry's block is always laid out first, at ImageDataStart(count), so its stored
    // offset matches the one the reader computes.
    out->assign(ImageDataStart(count), 0);
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t b = blocks[i];
        // Entry i starts at 8 + 16 * i, after the 8-byte header.
        uint8_t* e = out->data() + ImageDataStart(i);
        WriteLe32(e, offsets[b] ^ MASK_IMAGE_HEADER);
        // The stored unpacked size is the bitmap's exact length; the reader pads its own buffer to
        // whole words.
        WriteLe32(e + 4, static_cast<uint32_t>(bitmaps[b].size()) ^ MASK_IMAGE_HEADER);
        WriteLe32(e + 8, static_cast<uint32_t>(packed[b].size()) ^ MASK_IMAGE_HEADER);
        WriteLe32(e + 12, markers[b] ^ MASK_IMAGE_HEADER);
    }
    // Blocks are appended in layout order, which keeps each block at the offset its entries hold.
    // For example, with blocks {1, 0, 1} and count 3, file 1 goes at 56 and file 0 follows it.
    for (uint32_t b : order) out->insert(out->end(), packed[b].begin(), packed[b].end());
    WriteArchiveHeader(out, count, MASK_IMAGE_HEADER);
}

void BuildSoundArchive(const std::vector<ByteBuffer>& waves, ByteBuffer* out) {
    BuildSharedSoundArchive(waves, Identity(waves.size()), out);
}

void BuildSharedSoundArchive(const std::vector<ByteBuffer>& waves, const std::vector<uint32_t>& blocks,
                             ByteBuffer* out) {
    const uint32_t count = static_cast<uint32_t>(blocks.size());
    std::vector<uint32_t> order;
    const std::vector<uint32_t> offsets =
        LayOutBlocks(waves.size(), blocks, static_cast<uint32_t>(SoundDataStart(count)), &order,
                     [&](uint32_t b) { return static_cast<uint32_t>(RoundUp4(waves[b].size())); });

    out->assign(SoundDataStart(count), 0);
    for (uint32_t i = 0; i < count; ++i) {
        uint8_t* e = out->data() + SoundDataStart(i);
        WriteLe32(e, offsets[blocks[i]] ^ MASK_SOUND_HEADER);
        // The directory holds the unrounded size; the zero padding of the last word is masked
        // along with the data.
        WriteLe32(e + 4, static_cast<uint32_t>(waves[blocks[i]].size()) ^ MASK_SOUND_HEADER);
    }
    std::vector<uint32_t> words;
    for (uint32_t b : order) {
        const ByteBuffer& w = waves[b];
        words.resize(RoundUp4(w.size()) / 4);
        for (size_t k = 0; k < words.size(); ++k) words[k] = WordAt(w.data(), w.size(), k);
        PushWords(out, words.data(), words.size(), MASK_SOUND_DATA);
    }
    WriteArchiveHeader(out, count, MASK_SOUND_HEADER);
}

void BuildBoxTable(const int16_t* words, size_t count, ByteBuffer* out) {
    out->clear();
    for (size_t i = 0; i < count; ++i) {
        // Each word is masked as 16 bits and stored little-endian.
        uint16_t w = static_cast<uint16_t>(static_cast<uint16_t>(words[i]) ^ MASK_BOX_TABLE);
        out->push_back(static_cast<uint8_t>(w));
        out->push_back(static_cast<uint8_t>(w >> 8));
    }
}

// The colours move up one byte and colours[1023] is dropped. When the reader copies the row at
// bitmap offset 53, colour byte k lands at offset 54 + k, the start of the colour table.
void BuildPaletteRow(const uint8_t colours[1024], uint8_t row[1024]) {
    row[0] = 0;
    std::memcpy(row + 1, colours, 1023);
}

namespace {

void PutLe16(uint8_t* p, uint16_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

// File header and info header of a bitmap whose pixel data starts at data_offset.
void PutBitmapHeaders(ByteBuffer* out, int32_t width, int32_t height, uint16_t bpp, uint32_t data_offset,
                      uint32_t image_size, uint32_t colours) {
    // assign zero-fills, so the compression field at 30 and the remaining header fields stay zero.
    out->assign(data_offset, 0);
    uint8_t* h = out->data();
    h[0] = 'B';
    h[1] = 'M';
    WriteLe32(h + 2, data_offset + image_size);
    WriteLe32(h + 10, data_offset);
    WriteLe32(h + 14, 40);
    WriteLe32(h + 18, static_cast<uint32_t>(width));
    WriteLe32(h + 22, static_cast<uint32_t>(height));
    PutLe16(h + 26, 1);
    // The bits-per-pixel field sits at offset 28, the byte BitmapNeedsPalette reads.
    PutLe16(h + 28, bpp);
    WriteLe32(h + 34, image_size);
    // 2835 pixels per metre in both directions is about 72 dots per inch.
    WriteLe32(h + 38, 2835);
    WriteLe32(h + 42, 2835);
    WriteLe32(h + 46, colours);
}

}  // namespace

void BuildBitmap8(int32_t width, int32_t height, const uint8_t* pixels, const uint8_t colours[1024], ByteBuffer* out) {
    // Rows are padded to 4 bytes; a width of 5 gives a stride of 8.
    const uint32_t stride = (static_cast<uint32_t>(width) + 3) & ~3u;
    const uint32_t offset = 54 + 1024;
    PutBitmapHeaders(out, width, height, 8, offset, stride * height, 256);
    std::memcpy(out->data() + 54, colours, 1024);
    out->resize(offset + stride * height, 0);
    for (int32_t y = 0; y < height; ++y)
        std::memcpy(out->data() + offset + stride * (height - 1 - y), pixels + y * width, width);
}

void BuildBitmap24(int32_t width, int32_t height, const uint32_t* pixels, ByteBuffer* out) {
    // A width of 5 gives 15 bytes of pixels, padded to a stride of 16.
    const uint32_t stride = (static_cast<uint32_t>(width) * 3 + 3) & ~3u;
    const uint32_t offset = 54;
    PutBitmapHeaders(out, width, height, 24, offset, stride * height, 0);
    out->resize(offset + stride * height, 0);
    for (int32_t y = 0; y < height; ++y) {
        uint8_t* row = out->data() + offset + stride * (height - 1 - y);
        for (int32_t x = 0; x < width; ++x) {
            uint32_t c = pixels[y * width + x];
            // The low byte of c is stored first, then bits 8 to 15 and 16 to 23, matching the
            // bitmap's blue, green, red byte order.
            row[3 * x] = static_cast<uint8_t>(c);
            row[3 * x + 1] = static_cast<uint8_t>(c >> 8);
            row[3 * x + 2] = static_cast<uint8_t>(c >> 16);
        }
    }
}

void BuildWave(const int16_t* samples, size_t count, int32_t rate, ByteBuffer* out) {
    // Two bytes per 16-bit mono sample.
    const uint32_t data_size = static_cast<uint32_t>(count * 2);
    out->assign(44 + data_size, 0);
    uint8_t* h = out->data();
    std::memcpy(h, "RIFF", 4);
    // The RIFF length counts everything after its own 8 bytes: the 36 remaining header bytes and
    // the data.
    WriteLe32(h + 4, 36 + data_size);
    std::memcpy(h + 8, "WAVEfmt ", 8);
    WriteLe32(h + 16, 16);
    PutLe16(h + 20, 1);  // PCM
    PutLe16(h + 22, 1);  // mono
    WriteLe32(h + 24, static_cast<uint32_t>(rate));
    WriteLe32(h + 28, static_cast<uint32_t>(rate) * 2);
    // Block align is 2 bytes per frame, and the bit depth is 16.
    PutLe16(h + 32, 2);
    PutLe16(h + 34, 16);
    std::memcpy(h + 36, "data", 4);
    WriteLe32(h + 40, data_size);
    for (size_t i = 0; i < count; ++i) PutLe16(h + 44 + 2 * i, static_cast<uint16_t>(samples[i]));
}
