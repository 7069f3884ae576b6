// The input is an image archive file, read through the real file paths of
// the three image readers with a fixed four-row palette beside it; the first
// byte picks the image and the palette row, the rest is the file.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_kit.h"
#include "shell/archive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StartFuzzKit();
    static const std::string palette = [] {
        const std::vector<uint8_t> rows(4096, 0x40);
        return WriteFuzzFile("images.pal", rows.data(), rows.size());
    }();
    const uint8_t pick = size > 0 ? data[0] : 0;
    const int32_t index = pick % 4 - 1;    // includes -1
    const int32_t row = pick / 4 % 6 - 1;  // includes -1 and rows past the end
    const std::string archive = WriteFuzzFile("images.bin", size > 0 ? data + 1 : data, size > 0 ? size - 1 : 0);
    if (archive.empty() || palette.empty()) return 0;
    LoadArchiveImage(archive.c_str(), palette.c_str(), index, row);
    int32_t handles[16];
    LoadArchiveImages(handles, 16, archive.c_str(), palette.c_str(), row);
    const int32_t chosen[3] = {index, 0, 2};
    LoadArchiveImageList(handles, chosen, 3, archive.c_str(), palette.c_str(), row);
    ResetFuzzKit();
    return 0;
}
