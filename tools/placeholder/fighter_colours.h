#pragma once
// Each fighter's four colour variants as the generated palettes paint its
// figure, red, green and blue from 0 to 1: the body's colour and the legs'.
// Variant 0 is the fighter's own; its body colour is also the fighter's
// colour on the select screen and the cut-in, and a variant's body colour
// that of what is painted in it without legs (objects, portraits). The HUD's
// name plates are neutral: a colour there would belie the variant worn.
#include "fighters/roster.h"

struct FighterRgb {
    double r, g, b;
};

// The two areas a player tells a figure by: the body with the near arm, and
// both legs.
struct FigureColours {
    FighterRgb body;
    FighterRgb legs;
};

constexpr int FIGHTER_COLOUR_VARIANTS = 4;

extern const FigureColours FigureColourTable[FIGHTER_IDS][FIGHTER_COLOUR_VARIANTS];
