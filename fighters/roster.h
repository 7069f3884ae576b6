#pragma once
// The roster: fighter codes by id. Every id has a code (it names the
// learning-table files); ids 16 and 21 have no fighter code of their own
// and exist only as rows of the per-fighter tables.

#include <cstdint>

#include "engine/enums.h"

inline constexpr const char* FighterCodes[FIGHTER_IDS] = {
    "ran", "hat", "pat", "see", "ray", "zov", "mar", "shi", "fan", "mik", "men",
    "han", "sat", "tig", "esc", "mak", "qiv", "nal", "dem", "lit", "tad", "fna",
};

// Whether the id has its own states, checks and computer opponent.
inline bool FighterHasCode(int32_t id) { return id >= 0 && id < FIGHTER_IDS && id != 16 && id != 21; }
