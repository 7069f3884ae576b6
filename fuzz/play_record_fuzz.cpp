/*
 * Hands the raw input to the play-record parser, filling a local record.
 */
#include <cstdint>

#include "shell/save_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PlayRecord record;
    ParsePlayRecordFile(data, size, &record);
    return 0;
}
