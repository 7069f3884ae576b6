// The effect ring: where spawns land, what clearing keeps, and how long every
// kind lives under UpdateEffects, including the kinds that wait, bounce or turn.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "battle/effects.h"
#include "battle/services.h"
#include "engine/battle.h"
#include "shell/random.h"

namespace {

class EffectRing : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(Battle.effects, 0, sizeof Battle.effects);
        Battle.effect_write_index = 0;
        SeedGameRandom(5);
    }

    // Spawns into the next slot and steps the ring until that slot is free.
    // Returns the number of updates; ages gets the slot's age after each
    // update that left it live.
    static int RunToEnd(int32_t kind, std::vector<int32_t>* ages, int16_t x = 8000, int16_t y = 7000) {
        int32_t slot = Battle.effect_write_index;
        SpawnEffect(kind, 1, x, y);
        int updates = 0;
        while (Battle.effects[slot].kind != 0 && updates < 1000) {
            UpdateEffects(&Battle);
            ++updates;
            if (Battle.effects[slot].kind != 0 && ages) ages->push_back(Battle.effects[slot].age);
        }
        return updates;
    }
};

TEST_F(EffectRing, TheTwoHundredAndFirstSpawnOverwritesTheFirstWhileItIsLive) {
    for (int i = 0; i < EFFECT_SLOTS; ++i) SpawnEffect(2, 1, (int16_t)i, 0);  // 45 frames: all still live
    UpdateEffects(&Battle);
    SpawnEffect(8, -1, 7, 9);
    const Effect& first = Battle.effects[0];
    EXPECT_EQ(first.kind, 8);
    EXPECT_EQ(first.direction, -1);
    EXPECT_EQ(first.pos_x, 7);
    EXPECT_EQ(first.age, 0);
    EXPECT_EQ(Battle.effects[1].kind, 2);
    EXPECT_EQ(Battle.effects[1].age, 1);
    EXPECT_EQ(Battle.effect_write_index, 1);
}

TEST_F(EffectRing, ClearingFreesTheKindsOnlyAndTheNextSpawnGoesWhereTheRingStopped) {
    for (int i = 0; i < 37; ++i) SpawnEffect(6, 1, 8000, 7000);  // a spray: moves and sets its velocity
    UpdateEffects(&Battle);
    Effect before = Battle.effects[5];
    ASSERT_NE(before.params[0] | before.params[1], 0);

    ClearEffects(&Battle);
    for (const Effect& e : Battle.effects) EXPECT_EQ(e.kind, 0);
    EXPECT_EQ(Battle.effects[5].pos_x, before.pos_x);
    EXPECT_EQ(Battle.effects[5].age, 1);
    EXPECT_EQ(Battle.effects[5].params[1], before.params[1]);
    EXPECT_EQ(Battle.effect_write_index, 37);

    SpawnEffect(1, 1, 0, 0);
    EXPECT_EQ(Battle.effects[37].kind, 1);
    EXPECT_EQ(Battle.effects[0].kind, 0);
}

// Lifetimes by kind, in updates: an effect of lifetime L is freed by its
// L-th update and is drawn at ages 1 .. L-1.
struct Lifetime {
    int lifetime;
    std::vector<std::pair<int, int>> kinds;  // first, last
};
// clang-format off
const Lifetime LIFETIMES[] = {
    {15, {{8, 8}, {17, 35}, {38, 39}, {41, 44}, {49, 49}, {54, 54}, {58, 89}, {94, 133}, {142, 142},
          {147, 147}, {152, 152}, {157, 157}, {162, 162}, {168, 171}, {174, 176}, {180, 180}, {190, 190},
          {196, 196}, {198, 199}, {202, 202}, {205, 205}, {207, 208}, {211, 217}}},
    {20, {{3, 3}, {36, 37}}},
    {25, {{6, 7}, {9, 14}, {45, 48}, {50, 53}, {55, 57}, {90, 93}, {134, 141}, {148, 151}, {153, 156},
          {158, 161}, {163, 166}, {177, 177}, {188, 189}, {197, 197}, {203, 203}, {224, 232}, {234, 234}}},
    {30, {{1, 1}, {16, 16}, {40, 40}, {143, 146}, {179, 179}, {181, 184}, {187, 187}, {192, 192},
          {195, 195}, {200, 201}, {219, 219}, {221, 221}}},
    {35, {{4, 4}, {233, 233}}},
    {40, {{5, 5}}},
    {45, {{2, 2}}},
    {60, {{167, 167}, {172, 173}, {194, 194}, {204, 204}, {209, 210}}},
    {61, {{178, 178}, {206, 206}, {218, 218}, {220, 220}, {222, 223}}},
    {120, {{186, 186}}},
};
// clang-format on

TEST_F(EffectRing, EveryKindLivesItsLifetimeAndIsDrawnAtEachAgeOnce) {
    // Waiting, pausing and bouncing kinds have tests of their own.
    const std::vector<int> own = {15, 185, 191, 193};
    std::vector<int> covered(EFFECT_KIND_UNAGED, 0);
    for (const Lifetime& row : LIFETIMES) {
        for (auto [first, last] : row.kinds) {
            for (int kind = first; kind <= last; ++kind) {
                covered[kind] += 1;
                std::vector<int32_t> ages;
                EXPECT_EQ(RunToEnd(kind, &ages), row.lifetime) << "kind " << kind;
                std::vector<int32_t> expected;
                for (int age = 1; age < row.lifetime; ++age) expected.push_back(age);
                EXPECT_EQ(ages, expected) << "kind " << kind;
            }
        }
    }
    for (int kind : own) covered[kind] += 1;
    for (int kind = 1; kind < EFFECT_KIND_UNAGED; ++kind) EXPECT_EQ(covered[kind], 1) << "kind " << kind;
}

// Kinds 15, 185 and 193 wait (15, 193: not drawn) or pause (185) for a delay
// drawn on their first update, without ageing, and so live the delay longer.
TEST_F(EffectRing, WaitingKindsLiveTheirDelayLonger) {
    struct Case {
        int32_t kind;
        int base;        // lifetime without a delay
        int draw;        // which draw of the first update is the delay: 1st, 2nd, 3rd
        int modulus;     // r(modulus)
        int plus;        // delay = plus + r(modulus)
        int frozen_age;  // the age held while waiting
    };
    const Case cases[] = {
        {15, 29, 3, 20, 0, 1},     // angle, speed, delay
        {185, 40, 2, 20, 10, 10},  // angle, pause; flies out for ten frames first
        {193, 20, 1, 10, 0, 1},    // delay, then the x offset
    };
    for (const Case& c : cases) {
        for (uint32_t seed : {1u, 2u, 3u, 77u, 1234u}) {
            SeedGameRandom(seed);
            int draw = 0;
            for (int i = 0; i < c.draw; ++i) draw = GameRandom();
            int delay = c.plus + draw % c.modulus;

            SeedGameRandom(seed);
            std::vector<int32_t> ages;
            EXPECT_EQ(RunToEnd(c.kind, &ages), c.base + delay) << c.kind << " seed " << seed;
            int held = 0;
            for (int32_t age : ages) held += age == c.frozen_age;
            // Kinds 185 and 193 also live their frozen age once outside the
            // wait; kind 15 takes its first step straight from it.
            EXPECT_EQ(held, delay + (c.kind == 15 ? 0 : 1)) << c.kind << " seed " << seed;
            EXPECT_EQ(ages.back(), c.kind == 15 ? 29 : c.base - 1);
        }
    }
}

TEST_F(EffectRing, AShardThatBouncesAtAgeTwentyHasThirtyUpdatesLeft) {
    // Falling at 20 tenths a frame just above the bounce line.
    Effect* e = &Battle.effects[0];
    *e = Effect{191, 1, 8000, 7480, 19, {0, -20, 0, 40, 0}};
    UpdateEffects(&Battle);
    EXPECT_EQ(e->pos_y, 7505);    // p1 -20 - 5 = -25, pos_y -= p1
    EXPECT_EQ(e->params[1], 12);  // (25) / 2: back up at half speed
    EXPECT_EQ(e->age, 90);
    int updates = 1;
    while (e->kind != 0) {
        UpdateEffects(&Battle);
        ++updates;
    }
    EXPECT_EQ(updates, 31);
}

TEST_F(EffectRing, AShardThatNeverLandsLivesItsFullLifetime) {
    Effect* e = &Battle.effects[0];
    *e = Effect{191, 1, 8000, -20000, 50, {0, 0, 0, 0, 0}};
    int updates = 0;
    while (e->kind != 0) {
        UpdateEffects(&Battle);
        ++updates;
    }
    EXPECT_EQ(updates, 70);
}

TEST_F(EffectRing, ZigzagSparksTurnAtTenAndTwenty) {
    struct Case {
        int32_t kind;
        int32_t start;   // p2, the angle of travel
        int32_t at_ten;  // after the update that makes the age 10
        int32_t at_twenty;
    };
    const Case cases[] = {
        {153, 100, 160, 100},  // even: +60, then back by 60
        {155, 101, 41, 101},   // odd: -60, then back by 60
        {156, 100, 160, 70},   // 156 turns back by 90
        {156, 101, 41, 131},
    };
    for (const Case& c : cases) {
        Effect* e = &Battle.effects[0];
        *e = Effect{c.kind, -1, 8000, 7000, 8, {0, 0, c.start, 30, 0}};
        std::vector<int32_t> angles;
        for (int i = 0; i < 14; ++i) {  // ages 9 .. 22
            UpdateEffects(&Battle);
            angles.push_back(e->params[2]);
        }
        EXPECT_EQ(angles[0], c.start) << c.kind;
        EXPECT_EQ(angles[1], c.at_ten) << c.kind;
        EXPECT_EQ(angles[10], c.at_ten) << c.kind;
        EXPECT_EQ(angles[11], c.at_twenty) << c.kind;
        EXPECT_EQ(angles[13], c.at_twenty) << c.kind;
    }
    // After the turn the velocity is the new angle at speed p3, and each step
    // moves twice the velocity, forward mirrored by the direction.
    Effect* e = &Battle.effects[0];
    *e = Effect{153, -1, 8000, 7000, 9, {0, 0, 100, 30, 0}};
    UpdateEffects(&Battle);
    EXPECT_EQ(e->params[0], -28);  // cos(160) * 30 = -28.2
    EXPECT_EQ(e->params[1], 10);   // sin(160) * 30 = 10.3
    UpdateEffects(&Battle);
    EXPECT_EQ(e->pos_x, 8000 + 2 * -28 * -1);
    EXPECT_EQ(e->pos_y, 7000 + 2 * 10);
}

TEST_F(EffectRing, TestLooksAndUnknownKindsAreNeverAged) {
    for (int32_t kind : {235, 236, 237, 300, -4}) SpawnEffect(kind, 1, 100, 200);
    for (int i = 0; i < 500; ++i) UpdateEffects(&Battle);
    const int32_t kinds[] = {235, 236, 237, 300, -4};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Battle.effects[i].kind, kinds[i]);
        EXPECT_EQ(Battle.effects[i].age, 0);
        EXPECT_EQ(Battle.effects[i].pos_x, 100);
    }
}

TEST_F(EffectRing, BurstsStartFromTheirDrawnAngleAndSpeed) {
    // Kind 14: angle 160 + r(40), speed 40 + r(40); it starts 50 px ahead and
    // five steps down, then takes its first step.
    SeedGameRandom(9);
    int angle = 160 + GameRandom() % 40;
    int speed = 40 + GameRandom() % 40;
    float radians = (float)angle * 0.017453292f;
    int32_t vx = (int32_t)(std::cos((double)radians) * speed);
    int32_t vy = (int32_t)(std::sin((double)radians) * speed);
    SeedGameRandom(9);
    SpawnEffect(14, -1, 8000, 7000);
    UpdateEffects(&Battle);
    const Effect& e = Battle.effects[0];
    EXPECT_EQ(e.params[0], vx);
    EXPECT_EQ(e.params[1], vy);
    EXPECT_EQ(e.pos_x, 8000 - 500 - vx);
    EXPECT_EQ(e.pos_y, 7000 + 5 * vy + vy);

    // Kind 57 always rises, kind 203 slows by 5% a step.
    for (uint32_t seed = 1; seed < 40; ++seed) {
        SeedGameRandom(seed);
        SpawnEffect(57, 1, 0, 0);
        UpdateEffects(&Battle);
        EXPECT_LE(Battle.effects[1].params[1], 0);
        Battle.effect_write_index = 1;
    }
    Effect* slow = &Battle.effects[2];
    *slow = Effect{203, 1, 0, 0, 3, {100, -41, 0, 0, 0}};
    UpdateEffects(&Battle);
    EXPECT_EQ(slow->pos_x, 100);
    EXPECT_EQ(slow->params[0], 95);
    EXPECT_EQ(slow->params[1], -38);  // -41 * 95 / 100 = -38.95
}

}  // namespace
