// The input is a box table file read through the real file path; the first
// byte picks how many frames are asked for, the rest is the file.
#include <cstdint>
#include <string>

#include "fuzz/fuzz_kit.h"
#include "shell/archive.h"
#include "shell/archive_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static int16_t words[8 * BOX_FRAME_WORDS];
    const int32_t frames = size > 0 ? data[0] % 9 : 0;
    const std::string path = WriteFuzzFile("boxes.dat", size > 0 ? data + 1 : data, size > 0 ? size - 1 : 0);
    if (path.empty()) return 0;
    if (LoadMaskedWordTable(words, path.c_str(), frames) != 0) __builtin_trap();  // the file is there
    return 0;
}
