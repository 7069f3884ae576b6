// Hit sparks: which effects and which sound each spark kind gives.

#include "engine/sparks.h"

#include "contact_fixture.h"

namespace {

// Adds nothing to the contact fixture; each row or case below starts from ClearEffects, so
// SpawnedKinds reports only that spawn's effects.
class SparksTest : public ContactTest {};

// One expected outcome of SpawnHitSpark: the kind, variant and strength passed in, and the effects
// and sound slot they must produce.
struct SparkRow {
    int32_t kind;
    int32_t variant;
    uint8_t strength;
    int32_t main;      // 0: none
    int32_t particle;  // 0: none
    // Number of copies of particle expected after the main effect; with 0 no particle is expected,
    // whatever particle holds.
    int32_t count;
    int32_t sound;  // -1: none
};

// Kind 12 variant 1 shows strength changing the particle but not the main effect: strength 1 gives
// 58 then ten 90s, while strength 5 in the next test gives 58 then ten 92s. The last four rows use
// kinds 0, 1, 36 and -5, which spawn nothing and play no sound.
const SparkRow kSparkRows[] = {
    {2, 1, 4, 35, 0, 0, 32},       {3, 1, 0, 36, 0, 0, 33},
    {4, 1, 0, 37, 0, 0, 33},       {5, 1, 3, 38, 0, 0, 34},
    {6, 1, 0, 41, 0, 0, 36},       {6, 1, 7, 44, 0, 0, 36},
    {7, 1, 9, 44, 0, 0, 40},                                 // strength above 8: main effect and sound only
    {7, 1, 3, 42, 46, 10, 38},     {7, 1, 0, 41, 0, 0, 37},  // strength 0: no particles
    {8, 1, 8, 49, 53, 10, 41},     {9, 1, 5, 0, 0, 0, 39},
    {10, 1, 5, 0, 0, 0, 41},       {11, 1, 0, 54, 55, 10, 31},
    {12, 1, 1, 58, 90, 10, 42},    {13, 5, 4, 67, 149, 10, 43},
    {15, 10, 8, 89, 167, 16, 45},  {14, 2, 4, 0, 0, 0, 43},   // no slot for variant 2: sound only
    {14, 11, 7, 0, 0, 0, 45},      {12, 9, 0, 82, 0, 0, 42},  // strength 0: main effect, no particles
    {16, 1, 0, 94, 134, 10, 46},   {17, 4, 9, 103, 144, 10, 47},
    {18, 9, 0, 116, 172, 12, 48},  {19, 1, 4, 118, 135, 10, 47},
    {20, 10, 1, 133, 167, 16, 49}, {20, 3, 5, 0, 0, 0, 49},
    {21, 1, 3, 0, 139, 20, 50},    {21, 1, 9, 0, 0, 0, 50},
    {22, 1, 5, 142, 145, 20, 51},  {23, 1, 6, 147, 150, 10, 52},
    {23, 1, 8, 147, 151, 20, 52},  {24, 1, 1, 152, 153, 10, 53},
    {25, 1, 7, 157, 161, 20, 54},  {26, 1, 3, 162, 164, 10, 55},
    {27, 1, 0, 0, 0, 0, -1},  // nothing at all, not even a sound
    {27, 1, 5, 170, 172, 12, -1},  {28, 1, 8, 171, 173, 16, -1},
    {29, 1, 0, 174, 92, 10, 44},   {30, 1, 9, 175, 92, 10, 44},
    {31, 1, 4, 176, 177, 5, 48},   {32, 1, 4, 180, 181, 10, 56},
    {33, 1, 4, 182, 183, 10, 58},  {34, 1, 4, 184, 185, 10, 58},
    {35, 1, 4, 186, 187, 10, 45},  {0, 1, 4, 0, 0, 0, -1},
    {1, 1, 4, 0, 0, 0, -1},        {36, 1, 4, 0, 0, 0, -1},
    {-5, 1, 4, 0, 0, 0, -1},
};

TEST_F(SparksTest, SparkTable) {
    for (const SparkRow& r : kSparkRows) {
        ClearEffects();
        // Direction -1 and position (1234, 5678) are marker values checked on every spawned effect
        // below.
        SpawnHitSpark(r.strength, r.kind, r.variant, -1, 1234, 5678);
        std::vector<int32_t> expected;
        if (r.main != 0) expected.push_back(r.main);
        // The main effect comes first, then count identical particles; row {8, 1, 8} expects 49
        // followed by ten 53s.
        for (int32_t i = 0; i < r.count; ++i) expected.push_back(r.particle);
        EXPECT_EQ(SpawnedKinds(), expected)
            << "kind " << r.kind << " variant " << r.variant << " strength " << int(r.strength);
        int played = -1;
        int played_count = 0;
        // Every sound slot is scanned, so an extra sound fails the row as well as a missing one.
        for (int k = 0; k < EFFECT_SOUND_KINDS; ++k) {
            if (Battle.effect_sound_played[k]) {
                played = k;
                ++played_count;
            }
        }
        // played stays -1 when no slot is marked, which matches rows whose sound is -1.
        EXPECT_LE(played_count, 1);
        EXPECT_EQ(played, r.sound) << "kind " << r.kind;
        // effect_write_index bounds the effects this spawn wrote.
        for (int32_t i = 0; i < Battle.effect_write_index; ++i) {
            EXPECT_EQ(Battle.effects[i].direction, -1);
            EXPECT_EQ(Battle.effects[i].pos_x, 1234);
            EXPECT_EQ(Battle.effects[i].pos_y, 5678);
        }
    }
}

TEST_F(SparksTest, VariantsOfTheVariantTable) {
    // Kind 12, strength 5 (tier 3): main 58 + 4 * slot, particles by the variant row.
    struct {
        int32_t variant;
        int32_t main;
        int32_t particle;
        int32_t count;
    } rows[] = {
        {1, 58, 92, 10},  {4, 62, 145, 10}, {5, 66, 150, 10}, {6, 70, 155, 10},
        {7, 74, 160, 10}, {8, 78, 165, 10}, {9, 82, 172, 12}, {10, 86, 167, 12},
    };
    for (const auto& r : rows) {
        ClearEffects();
        // Strength 5, direction 1 at the origin; only the variant changes between rows.
        SpawnHitSpark(5, 12, r.variant, 1, 0, 0);
        std::vector<int32_t> expected{r.main};
        // Adds count copies of particle: variant 9 expects 82 (slot 6) then twelve 172s, variant 4
        // expects 62 (slot 1) then ten 145s.
        expected.insert(expected.end(), r.count, r.particle);
        EXPECT_EQ(SpawnedKinds(), expected) << r.variant;
    }
}

}  // namespace
