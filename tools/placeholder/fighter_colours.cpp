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
// differ in both. Twenty first colours cannot all have a body colour of
// their own: those that share one have legs far apart. Every first colour
// is two-coloured; the one-coloured figures are variants 2 and 3.
// clang-format off
constexpr FigureColours FigureColourTable[FIGHTER_IDS][FIGHTER_COLOUR_VARIANTS] = {
    {{AZURE, GREEN}, {AQUA, MAGENTA}, {GREEN, GREY}, {RED, ORANGE}},      // ran
    {{GREEN, AZURE}, {RED, YELLOW}, {GREY, MAGENTA}, {ORANGE, ORANGE}},   // hat
    {{RED, GREEN}, {ORANGE, BLUE}, {AZURE, AZURE}, {GREY, YELLOW}},       // pat
    {{GREY, GREEN}, {GREEN, BLUE}, {AZURE, AQUA}, {MAGENTA, RED}},        // see
    {{YELLOW, MAGENTA}, {RED, BLUE}, {AQUA, GREEN}, {GREY, RED}},         // ray
    {{MAGENTA, ORANGE}, {AZURE, YELLOW}, {RED, RED}, {AQUA, GREY}},       // zov
    {{ORANGE, MAGENTA}, {YELLOW, BLUE}, {GREEN, AQUA}, {AQUA, YELLOW}},   // mar
    {{BLUE, ORANGE}, {ORANGE, AQUA}, {YELLOW, GREEN}, {MAGENTA, BLUE}},   // shi
    {{AZURE, MAGENTA}, {BLUE, YELLOW}, {ORANGE, RED}, {GREY, AZURE}},     // fan
    {{AQUA, ORANGE}, {MAGENTA, AQUA}, {BLUE, AZURE}, {RED, GREY}},        // mik
    {{RED, AZURE}, {YELLOW, RED}, {MAGENTA, GREY}, {GREEN, YELLOW}},      // men
    {{MAGENTA, AZURE}, {BLUE, GREEN}, {YELLOW, YELLOW}, {AZURE, BLUE}},   // han
    {{MAGENTA, GREEN}, {GREEN, RED}, {YELLOW, GREY}, {AQUA, AQUA}},       // sat
    {{GREY, BLUE}, {RED, AQUA}, {ORANGE, GREY}, {BLUE, MAGENTA}},         // tig
    {{GREEN, ORANGE}, {MAGENTA, YELLOW}, {YELLOW, AQUA}, {AQUA, AZURE}},  // esc
    {{YELLOW, AZURE}, {AQUA, RED}, {AZURE, GREY}, {GREEN, GREEN}},        // mak
    {{YELLOW, ORANGE}, {GREY, AZURE}, {RED, AQUA}, {AQUA, BLUE}},         // qiv: never fought
    {{GREEN, MAGENTA}, {AZURE, ORANGE}, {ORANGE, YELLOW}, {BLUE, BLUE}},  // nal
    {{BLUE, AQUA}, {ORANGE, AZURE}, {GREY, GREY}, {RED, MAGENTA}},        // dem
    {{ORANGE, GREEN}, {AZURE, RED}, {GREY, AQUA}, {BLUE, GREY}},          // lit
    {{AQUA, BLUE}, {BLUE, RED}, {GREY, ORANGE}, {MAGENTA, MAGENTA}},      // tad
    {{YELLOW, ORANGE}, {GREY, AZURE}, {RED, AQUA}, {AQUA, BLUE}},         // fna: never fought
};
// clang-format on
