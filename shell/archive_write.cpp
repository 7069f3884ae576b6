#include "shell/archive_write.h"

#include <cstring>
#include <unordered_set>

#include "shell/archive_format.h"

namespace {

void PushWord(ByteBuffer* out, uint32_t word) {
    uint8_t b[4];
    WriteLe32(b, word);
    out->insert(out->end(), b, b + 4);
}

uint32_t WordAt(const uint8_t* data, size_t size, size_t i) {
    uint8_t b[4] = {0, 0, 0, 0};
    size_t n = size - 4 * i < 4 ? size - 4 * i : 4;
    std::memcpy(b, data + 4 * i, n);
    return ReadLe32(b);
}

}  // namespace

uint32_t PackImageData(const uint8_t* data, size_t size, ByteBuffer* packed) {
    const size_t words = RoundUp4(size) / 4;
    std::unordered_set<uint32_t> seen;
    for (size_t i = 0; i < words; ++i) seen.insert(WordAt(data, size, i));
    uint32_t marker = 0xFEEDF00Du;
    while (seen.count(marker) && marker != 0xFEEDF00Du - 4096) --marker;

    packed->clear();
    for (size_t i = 0; i < words;) {
        uint32_t word = WordAt(data, size, i);
        size_t run = 1;
        while (i + run < words && run < 0xFFFFFFFFu && WordAt(data, size, i + run) == word) ++run;
        if (run >= 3 || word == marker) {
            PushWord(packed, marker ^ MASK_IMAGE_DATA);
            PushWord(packed, static_cast<uint32_t>(run) ^ MASK_IMAGE_DATA);
            PushWord(packed, word ^ MASK_IMAGE_DATA);
        } else {
            for (size_t k = 0; k < run; ++k) PushWord(packed, word ^ MASK_IMAGE_DATA);
        }
        i += run;
    }
    return marker;
}

void BuildImageArchive(const std::vector<ByteBuffer>& bitmaps, ByteBuffer* out) {
    const uint32_t count = static_cast<uint32_t>(bitmaps.size());
    std::vector<ByteBuffer> packed(count);
    std::vector<uint32_t> markers(count);
    for (uint32_t i = 0; i < count; ++i)
        markers[i] = PackImageData(bitmaps[i].data(), bitmaps[i].size(), &packed[i]);

    out->assign(ImageDataStart(count), 0);
    uint32_t offset = static_cast<uint32_t>(ImageDataStart(count));
    for (uint32_t i = 0; i < count; ++i) {
        uint8_t* e = out->data() + ImageDataStart(i);
        WriteLe32(e, offset ^ MASK_IMAGE_HEADER);
        WriteLe32(e + 4, static_cast<uint32_t>(bitmaps[i].size()) ^ MASK_IMAGE_HEADER);
        WriteLe32(e + 8, static_cast<uint32_t>(packed[i].size()) ^ MASK_IMAGE_HEADER);
        WriteLe32(e + 12, markers[i] ^ MASK_IMAGE_HEADER);
        offset += static_cast<uint32_t>(packed[i].size());
    }
    for (uint32_t i = 0; i < count; ++i) out->insert(out->end(), packed[i].begin(), packed[i].end());
    WriteLe32(out->data(), count ^ MASK_IMAGE_HEADER);
    WriteLe32(out->data() + 4, static_cast<uint32_t>(out->size()) ^ MASK_IMAGE_HEADER);
}

void BuildSoundArchive(const std::vector<ByteBuffer>& waves, ByteBuffer* out) {
    const uint32_t count = static_cast<uint32_t>(waves.size());
    out->assign(SoundDataStart(count), 0);
    uint32_t offset = static_cast<uint32_t>(SoundDataStart(count));
    for (uint32_t i = 0; i < count; ++i) {
        uint8_t* e = out->data() + SoundDataStart(i);
        WriteLe32(e, offset ^ MASK_SOUND_HEADER);
        WriteLe32(e + 4, static_cast<uint32_t>(waves[i].size()) ^ MASK_SOUND_HEADER);
        offset += static_cast<uint32_t>(RoundUp4(waves[i].size()));
    }
    for (uint32_t i = 0; i < count; ++i) {
        const ByteBuffer& w = waves[i];
        for (size_t k = 0; k < RoundUp4(w.size()) / 4; ++k) PushWord(out, WordAt(w.data(), w.size(), k) ^ MASK_SOUND_DATA);
    }
    WriteLe32(out->data(), count ^ MASK_SOUND_HEADER);
    WriteLe32(out->data() + 4, static_cast<uint32_t>(out->size()) ^ MASK_SOUND_HEADER);
}

void BuildBoxTable(const int16_t* words, size_t count, ByteBuffer* out) {
    out->clear();
    for (size_t i = 0; i < count; ++i) {
        uint16_t w = static_cast<uint16_t>(static_cast<uint16_t>(words[i]) ^ MASK_BOX_TABLE);
        out->push_back(static_cast<uint8_t>(w));
        out->push_back(static_cast<uint8_t>(w >> 8));
    }
}

void BuildPaletteRow(const uint8_t colours[1024], uint8_t row[1024]) {
    row[0] = 0;
    std::memcpy(row + 1, colours, 1023);
}
