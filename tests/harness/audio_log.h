#pragma once
// What the headless kit's audio log holds since it was last cleared.
#include <cstdint>
#include <vector>

#include "kit/kit.h"

constexpr int32_t ANY_HANDLE = INT32_MIN;

// The logged calls of one kind (KIT_AUDIO_...), in order, of one handle or
// of any.
inline std::vector<KitAudioEvent> AudioCalls(int32_t call, int32_t handle = ANY_HANDLE) {
    std::vector<KitAudioEvent> calls;
    for (int i = 0; i < KitAudioLogCount(); ++i) {
        const KitAudioEvent* e = KitAudioLogEntry(i);
        if (e->call == call && (handle == ANY_HANDLE || e->handle == handle)) calls.push_back(*e);
    }
    return calls;
}

inline int CountAudio(int32_t call, int32_t handle = ANY_HANDLE) {
    return static_cast<int>(AudioCalls(call, handle).size());
}
