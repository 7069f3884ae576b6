/*
 * Reads the input as a sound archive straight from memory, with room for sixteen sound handles.
 */
#include <cstdint>

#include "fuzz/fuzz_kit.h"
#include "shell/archive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StartFuzzKit();
    int32_t handles[16];
    LoadSoundsFromMemory(handles, 16, data, size, "fuzz sound archive");
    ResetFuzzKit();
    return 0;
}
