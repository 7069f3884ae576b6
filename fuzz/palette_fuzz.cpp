// The input is a palette file, read through the real file reader with a
// fixed archive of one 8-bit and one 24-bit image; the first byte picks the
// palette row.
#include <cstdint>
#include <string>

#include "fuzz/fuzz_kit.h"
#include "shell/archive.h"
#include "shell/archive_write.h"

namespace {

// The archive beside the palette: one 8-bit and one 24-bit image.
std::string ArchivePath() {
    static std::string path;
    if (path.empty()) {
        uint8_t colours[1024] = {};
        uint8_t pixels[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
        uint32_t rgb[4] = {0x102030, 0x405060, 0x708090, 0xA0B0C0};
        ByteBuffer bmp8, bmp24, archive;
        BuildBitmap8(4, 4, pixels, colours, &bmp8);
        BuildBitmap24(2, 2, rgb, &bmp24);
        BuildImageArchive({bmp8, bmp24}, &archive);
        path = WriteFuzzFile("images.bin", archive.data(), archive.size());
    }
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StartFuzzKit();
    const std::string archive = ArchivePath();
    const int32_t row = size > 0 ? data[0] % 16 - 1 : 0;
    const std::string palette = WriteFuzzFile("images.pal", data, size);
    if (palette.empty()) return 0;
    int32_t handles[4];
    LoadArchiveImages(handles, 4, archive.c_str(), palette.c_str(), row);
    LoadArchiveImage(archive.c_str(), palette.c_str(), 0, row);
    ResetFuzzKit();
    return 0;
}
