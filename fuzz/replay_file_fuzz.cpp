// The replay file reader: the header checks and the whole-file decode that
// the replay menu's scan and playback use.
#include <cstdint>

#include "frontend/replay_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ReplayData replay;  // too large for the stack
    DecodeReplay(data, size, &replay);
    if (size >= REPLAY_HEADER_SIZE + REPLAY_TRAILER_SIZE) {
        // The scan's reads: the header, and the trailer wherever it was found.
        ReplayHeader header;
        DecodeReplayHeader(data, data + size - REPLAY_TRAILER_SIZE, &header);
    }
    return 0;
}
