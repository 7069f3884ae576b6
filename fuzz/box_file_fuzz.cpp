// The input is the text of a box file, read into a table of a few frames so
// that text with more frames than the table is common.
#include <cstdint>
#include <vector>

#include "battle/battle_load.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::vector<BoxFrame> frames(4);
    ReadBoxFileText(frames.data(), static_cast<int32_t>(frames.size()), data, size);
    return 0;
}
