// The input is a sound archive file, read through the real file paths of
// the single-sound reader (its first three sounds) and the load-all reader.
#include <cstdint>
#include <string>

#include "fuzz/fuzz_kit.h"
#include "shell/archive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StartFuzzKit();
    const std::string archive = WriteFuzzFile("sounds.bin", data, size);
    if (archive.empty()) return 0;
    for (int32_t index = 0; index < 3; ++index) LoadArchiveSound(archive.c_str(), index);
    int32_t handles[16];
    LoadArchiveSounds(handles, 16, archive.c_str());
    ResetFuzzKit();
    return 0;
}
