#include "shell/random.h"

#include <gtest/gtest.h>

// The generator must give the same sequence on every machine: battles and
// replays are replayed from a seed.
TEST(GameRandom, KnownSequenceAndRange) {
    SeedGameRandom(1);
    const int expected[] = {16838, 5758, 10113, 17515, 31051};
    for (int e : expected) EXPECT_EQ(GameRandom(), e);
    SeedGameRandom(12345);
    for (int i = 0; i < 10000; ++i) {
        int v = GameRandom();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, GAME_RAND_MAX);
    }
}
