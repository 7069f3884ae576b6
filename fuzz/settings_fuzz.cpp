#include <bit>
#include <cstdint>

#include "shell/game_state.h"
#include "shell/save_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    uint8_t flags[FLAG_COUNT];
    SettingsRecord settings;
    ParseSettingsFile(data, size, flags, &settings);
    // Whatever the bytes, every flag is 0/1, every device one the game knows
    // and every mask a single bit of the pad state.
    for (uint8_t f : flags)
        if (f > 1) __builtin_trap();
    for (const InputConfig& c : settings.inputs)
        if (!((c.device >= 1 && c.device <= 4) || c.device == 0x1000)) __builtin_trap();
    for (const InputConfig& c : settings.inputs)
        for (int32_t mask : c.masks)
            if (!std::has_single_bit(static_cast<uint32_t>(mask)) || mask > 0x2000) __builtin_trap();
    return 0;
}
