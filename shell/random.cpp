/*
 * Linear congruential generator over one 32-bit state, which can be read and restored to repeat a
 * sequence exactly.
 */
#include "shell/random.h"

static uint32_t g_random_state = 1;

void SeedGameRandom(uint32_t seed) { g_random_state = seed; }

int GameRandom() {
    g_random_state = g_random_state * 1103515245u + 12345u;
    return static_cast<int>((g_random_state / 65536u) % 32768u);
}

uint32_t GameRandomState() { return g_random_state; }

void SetGameRandomState(uint32_t state) { g_random_state = state; }
