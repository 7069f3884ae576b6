// The input is a palette file, read through the real file reader with a
// fixed archive of one 8-bit and one 24-bit image; the first byte picks the
// palette row.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/fuzz_kit.h"
#include "shell/archive.h"
#include "shell/archive_write.h"
#include "shell/file_util.h"

namespace {

// A scratch folder for the two files, removed when the run ends.
struct ScratchFolder {
    std::string path;
    ~ScratchFolder() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
};

std::string Folder() {
    static ScratchFolder scratch;
    std::string& folder = scratch.path;
    if (folder.empty()) {
        char name[] = "/tmp/quorvane_palette_fuzz_XXXXXX";
        if (!mkdtemp(name)) __builtin_trap();
        folder = name;
        uint8_t colours[1024] = {};
        uint8_t pixels[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
        uint32_t rgb[4] = {0x102030, 0x405060, 0x708090, 0xA0B0C0};
        ByteBuffer bmp8, bmp24, archive;
        BuildBitmap8(4, 4, pixels, colours, &bmp8);
        BuildBitmap24(2, 2, rgb, &bmp24);
        BuildImageArchive({bmp8, bmp24}, &archive);
        WriteFileAtomically((folder + "/images.bin").c_str(), archive.data(), archive.size());
    }
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StartFuzzKit();
    const std::string folder = Folder();
    const std::string palette = folder + "/images.pal";
    const int32_t row = size > 0 ? data[0] % 16 - 1 : 0;
    FILE* f = std::fopen(palette.c_str(), "wb");
    if (!f) return 0;
    if (size) std::fwrite(data, 1, size, f);
    std::fclose(f);
    int32_t handles[4];
    LoadArchiveImages(handles, 4, (folder + "/images.bin").c_str(), palette.c_str(), row);
    LoadArchiveImage((folder + "/images.bin").c_str(), palette.c_str(), 0, row);
    ResetFuzzKit();
    return 0;
}
