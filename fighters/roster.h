#pragma once
// The roster: fighter codes by id. Every id has a code (it names the
// learning-table files); ids 16 and 21 have no fighter code of their own
// and exist only as rows of the per-fighter tables.

#include <cstdint>

#include "engine/enums.h"

inline constexpr const char* FighterCodeTable[FIGHTER_IDS] = {
    "ran", "hat", "pat", "see", "ray", "zov", "mar", "shi", "fan", "mik", "men",
    "han", "sat", "tig", "esc", "mak", "qiv", "nal", "dem", "lit", "tad", "fna",
};

// Whether the id has its own states, checks and computer opponent.
inline bool FighterHasCode(int32_t id) { return id >= 0 && id < FIGHTER_IDS && id != 16 && id != 21; }

// Whether the id can be picked for a fight: its own states, checks and
// computer opponent are built. The select screen offers only these, and the
// story and arcade ladders draw only these; each fighter turns its own row
// on once it is complete. qiv and fna never are.
// clang-format off
inline constexpr bool FighterPlayableTable[FIGHTER_IDS] = {
    /*  0 */ true,   // ran
    /*  1 */ true,   // hat
    /*  2 */ true,   // pat
    /*  3 */ true,   // see
    /*  4 */ true,   // ray
    /*  5 */ true,   // zov
    /*  6 */ true,   // mar
    /*  7 */ true,   // shi
    /*  8 */ true,   // fan
    /*  9 */ true,   // mik
    /* 10 */ true,   // men
    /* 11 */ true,   // han
    /* 12 */ true,   // sat
    /* 13 */ true,   // tig
    /* 14 */ true,   // esc
    /* 15 */ true,   // mak
    /* 16 */ false,  // qiv: no code of its own
    /* 17 */ true,   // nal
    /* 18 */ true,   // dem
    /* 19 */ true,   // lit
    /* 20 */ true,   // tad
    /* 21 */ false,  // fna: no code of its own
};
// clang-format on
static_assert(!FighterPlayableTable[16] && !FighterPlayableTable[21], "qiv and fna have no states to fight with");

inline bool FighterPlayable(int32_t id) { return FighterHasCode(id) && FighterPlayableTable[id]; }
