#pragma once
// Each fighter's four colour variants as the generated palettes paint its
// body, red, green and blue from 0 to 1. Variant 0 is the fighter's own main
// colour.
#include "fighters/roster.h"

struct FighterRgb {
    double r, g, b;
};

constexpr int FIGHTER_COLOUR_VARIANTS = 4;

extern const FighterRgb FighterColourTable[FIGHTER_IDS][FIGHTER_COLOUR_VARIANTS];
