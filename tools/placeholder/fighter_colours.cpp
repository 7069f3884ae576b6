#include "tools/placeholder/fighter_colours.h"

namespace {

// Nine colours as far apart in hue and colourfulness as the screen allows
// (lightness left out, which alone reads as one colour in two shades): eight
// hues round the circle and a grey, neighbours about 27 apart in CIEDE2000.
// Nine are too few for eighty figures, so a figure is a pair of them, the
// body's and the legs'.
constexpr FighterRgb RED = {0.984, 0, 0.188};
constexpr FighterRgb ORANGE = {0.984, 0.547, 0};
constexpr FighterRgb YELLOW = {0.984, 0.891, 0};
constexpr FighterRgb GREEN = {0, 0.781, 0.094};
constexpr FighterRgb AQUA = {0, 0.969, 0.906};
constexpr FighterRgb AZURE = {0, 0.609, 0.875};
constexpr FighterRgb BLUE = {0, 0.094, 1};
constexpr FighterRgb MAGENTA = {1, 0.047, 0.688};
constexpr FighterRgb GREY = {0.375, 0.344, 0.344};

}  // namespace

// Every playable figure has a pair of its own, so any two that can meet
// differ in the body's colour or in the legs'; a fighter's own variants
// differ in both. Variant 0 of most fighters is two-coloured, and the
// one-coloured figures are mostly later variants.
// clang-format off
constexpr FigureColours FigureColourTable[FIGHTER_IDS][FIGHTER_COLOUR_VARIANTS] = {
    {{BLUE, YELLOW}, {ORANGE, MAGENTA}, {GREY, ORANGE}, {YELLOW, GREEN}},  // ran
    {{GREEN, AZURE}, {MAGENTA, AQUA}, {GREY, RED}, {AZURE, GREY}},         // hat
    {{RED, AZURE}, {AZURE, RED}, {YELLOW, YELLOW}, {GREEN, GREEN}},        // pat
    {{GREY, GREEN}, {BLUE, AQUA}, {AQUA, AZURE}, {YELLOW, GREY}},          // see
    {{YELLOW, RED}, {MAGENTA, ORANGE}, {RED, MAGENTA}, {GREY, BLUE}},      // ray
    {{MAGENTA, GREEN}, {GREEN, BLUE}, {ORANGE, ORANGE}, {AQUA, AQUA}},     // zov
    {{RED, YELLOW}, {AZURE, ORANGE}, {GREY, AZURE}, {MAGENTA, BLUE}},      // mar
    {{BLUE, GREEN}, {GREEN, MAGENTA}, {RED, ORANGE}, {ORANGE, RED}},       // shi
    {{AZURE, GREEN}, {RED, BLUE}, {GREY, GREY}, {AQUA, YELLOW}},           // fan
    {{AQUA, MAGENTA}, {ORANGE, GREEN}, {RED, GREY}, {GREEN, YELLOW}},      // mik
    {{RED, GREEN}, {BLUE, RED}, {MAGENTA, MAGENTA}, {AZURE, AQUA}},        // men
    {{MAGENTA, YELLOW}, {YELLOW, BLUE}, {AQUA, GREY}, {BLUE, MAGENTA}},    // han
    {{MAGENTA, AZURE}, {AQUA, RED}, {BLUE, GREY}, {GREY, AQUA}},           // sat
    {{BLUE, ORANGE}, {RED, AQUA}, {MAGENTA, GREY}, {GREY, YELLOW}},        // tig
    {{GREEN, ORANGE}, {YELLOW, AQUA}, {MAGENTA, RED}, {BLUE, BLUE}},       // esc
    {{YELLOW, AZURE}, {AZURE, YELLOW}, {AQUA, GREEN}, {GREY, MAGENTA}},    // mak
    {{ORANGE, YELLOW}, {GREY, AZURE}, {RED, AQUA}, {AQUA, BLUE}},          // qiv: never fought
    {{GREEN, RED}, {AQUA, BLUE}, {ORANGE, GREY}, {AZURE, AZURE}},          // nal
    {{AZURE, MAGENTA}, {ORANGE, BLUE}, {BLUE, AZURE}, {YELLOW, ORANGE}},   // dem
    {{ORANGE, AZURE}, {YELLOW, MAGENTA}, {RED, RED}, {GREEN, AQUA}},       // lit
    {{AQUA, ORANGE}, {ORANGE, AQUA}, {GREEN, GREY}, {AZURE, BLUE}},        // tad
    {{ORANGE, YELLOW}, {GREY, AZURE}, {RED, AQUA}, {AQUA, BLUE}},          // fna: never fought
};
// clang-format on

namespace {

constexpr FighterColourRows BodyColours() {
    FighterColourRows rows{};
    for (int id = 0; id < FIGHTER_IDS; ++id) {
        for (int v = 0; v < FIGHTER_COLOUR_VARIANTS; ++v) rows[id][v] = FigureColourTable[id][v].body;
    }
    return rows;
}

}  // namespace

constexpr FighterColourRows FighterColourTable = BodyColours();
