// The input is an image archive; the first byte picks the palette row of a
// fixed four-row palette.
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz/fuzz_kit.h"
#include "shell/archive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StartFuzzKit();
    static std::vector<uint8_t> palette(4096, 0x40);
    const int32_t row = size > 0 ? data[0] % 6 - 1 : 0;  // includes -1 and rows past the end
    int32_t handles[16];
    LoadImagesFromMemory(handles, 16, size > 0 ? data + 1 : data, size > 0 ? size - 1 : 0, palette.data(),
                         palette.size(), row, "fuzz image archive");
    ResetFuzzKit();
    return 0;
}
