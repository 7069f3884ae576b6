#pragma once
#include <cstdint>

// The game's one random generator. It keeps the C rand contract (values
// 0..32767) with a fixed formula, so a seed gives the same battle on every
// machine. Seeded once from the time at start-up; tests seed it themselves.
constexpr int GAME_RAND_MAX = 32767;

void SeedGameRandom(uint32_t seed);
int GameRandom();
uint32_t GameRandomState();
void SetGameRandomState(uint32_t state);
