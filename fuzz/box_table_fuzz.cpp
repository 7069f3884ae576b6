// The input is a box table; the first byte picks how many frames are asked for.
#include <cstdint>

#include "shell/archive.h"
#include "shell/archive_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static int16_t words[8 * BOX_FRAME_WORDS];
    const int32_t frames = size > 0 ? data[0] % 9 : 0;
    DecodeMaskedWordTable(words, frames, size > 0 ? data + 1 : data, size > 0 ? size - 1 : 0);
    return 0;
}
