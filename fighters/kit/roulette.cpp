// The roulette super's class and prize bands, the same for every fighter
// that spins one; the prizes themselves are each fighter's.

#include "fighters/kit/fighter_kit.h"

namespace {

constexpr int32_t SUM_DIVISOR = 11;
// clang-format off
// The class of each remainder 0..10.
constexpr int32_t CLASS_OF_REMAINDER[SUM_DIVISOR] = {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 4};

struct Band {
    int16_t first;  // inclusive; first > last: none
    int16_t last;
};
struct ClassBands {
    Band small[2];
    Band middle;
    Band top;
};
constexpr Band NONE = {1, 0};
// {small, small, middle, top}, positions inclusive
constexpr ClassBands BANDS[ROULETTE_CLASSES] = {
    {{{64, 108}, {121, 142}}, {109, 118}, {119, 120}},  // class 0
    {{{47, 56}, {64, 87}},    {57, 63},   {127, 128}},  // class 1
    {{{90, 110}, {121, 142}}, {111, 120}, {143, 144}},  // class 2
    {{{109, 124}, {127, 142}}, NONE,      {125, 126}},  // class 3
    {{NONE, NONE},            NONE,       {73, 158}},   // class 4
};
// clang-format on

bool In(const Band& b, int32_t position) { return position >= b.first && position <= b.last; }

}  // namespace

int32_t RouletteClassOfSum(int32_t sum) {
    const int32_t remainder = ((sum % SUM_DIVISOR) + SUM_DIVISOR) % SUM_DIVISOR;
    return CLASS_OF_REMAINDER[remainder];
}

RoulettePrize RoulettePrizeAt(int32_t roulette_class, int32_t position) {
    if (roulette_class < 0 || roulette_class >= ROULETTE_CLASSES) return ROULETTE_MISS;
    const ClassBands& bands = BANDS[roulette_class];
    if (In(bands.top, position)) return ROULETTE_TOP;
    if (In(bands.middle, position)) return ROULETTE_MIDDLE;
    if (In(bands.small[0], position) || In(bands.small[1], position)) return ROULETTE_SMALL;
    return ROULETTE_MISS;
}
