// The falling state's picture and box frame by vertical speed band (and
// variant), as the fighters built on the kit's fall choose them, through the
// fight frame, and the pictures that take turns in the fast bands: one table
// per behaviour with each fighter's rows. A fighter's own fall (extra
// variants) stays in its own basic test.

#include <vector>

#include "engine/motion.h"
#include "fighters/fight_fixture.h"
#include "fighters/roster.h"

namespace {

class FighterFalls : public fight_test::FighterFight {
protected:
    FighterFalls() : FighterFight(FIGHTER_SEE) {}
};

TEST_F(FighterFalls, FallingPictureFollowsTheVerticalSpeedBand) {
    struct Row {
        int32_t fighter;
        int16_t vy;
        int32_t sprite[3];  // variants 0, 1, 2
        int32_t box[3];
    };
    const Row rows[] = {
        {FIGHTER_SEE, -75, {25, 25, 25}, {21, 28, 37}},  // entry 0
        {FIGHTER_SEE, -74, {27, 29, 33}, {23, 30, 39}},  // entry 2
        {FIGHTER_SEE, -14, {28, 31, 31}, {24, 32, 41}},  // entry 4
        {FIGHTER_SEE, 74, {27, 33, 29}, {25, 34, 43}},   // entry 6
        {FIGHTER_SEE, 75, {25, 25, 25}, {26, 35, 44}},   // entry 7
        {FIGHTER_ZOV, -80, {42, 43, 43}, {32, 39, 52}},  // column 0
        {FIGHTER_ZOV, -79, {42, 46, 46}, {32, 40, 53}},  // column 1
        {FIGHTER_ZOV, -1, {44, 49, 51}, {34, 43, 57}},   // column 3
        {FIGHTER_ZOV, 0, {44, 51, 49}, {34, 45, 59}},    // column 4
        {FIGHTER_ZOV, 40, {45, 45, 45}, {36, 49, 62}},   // column 6
        {FIGHTER_SHI, -70, {29, 29, 29}, {22, 31, 42}},  // column 0
        {FIGHTER_SHI, -69, {30, 30, 30}, {23, 32, 43}},  // column 1
        {FIGHTER_SHI, 9, {32, 38, 43}, {25, 35, 46}},    // column 4
        {FIGHTER_SHI, 10, {33, 39, 44}, {26, 36, 47}},   // column 5
        {FIGHTER_SHI, 49, {33, 40, 45}, {26, 37, 48}},   // column 6
    };
    for (const Row& r : rows) {
        As(r.fighter);
        for (int32_t variant = 0; variant < 3; ++variant) {
            FallWith(r.vy, variant);
            EXPECT_EQ(F0()->sprite, r.sprite[variant]) << r.fighter << " vy " << r.vy << " variant " << variant;
            EXPECT_EQ(F0()->box_frame, r.box[variant]) << r.fighter << " vy " << r.vy << " variant " << variant;
        }
    }
}

TEST_F(FighterFalls, FallingPictureFollowsTheVerticalSpeedAndVariant) {
    struct Row {
        int32_t fighter;
        int16_t vy;
        int32_t variant;
        int32_t sprite;
        int32_t box;
    };
    // clang-format off
    const Row rows[] = {
        // mak: the band edges, forward, back; variant 4 as up.
        {FIGHTER_MAK, -70, 0, 41, 25}, {FIGHTER_MAK, -69, 0, 42, 26}, {FIGHTER_MAK, 9, 0, 44, 28},
        {FIGHTER_MAK, 10, 0, 43, 29},  {FIGHTER_MAK, -70, 1, 41, 34}, {FIGHTER_MAK, -69, 1, 42, 35},
        {FIGHTER_MAK, 9, 1, 47, 38},   {FIGHTER_MAK, 10, 1, 48, 39},  {FIGHTER_MAK, 9, 2, 47, 38},
        {FIGHTER_MAK, 30, 2, 45, 36},  {FIGHTER_MAK, 9, 4, 44, 28},
        {FIGHTER_SAT, -120, 0, 23, 22}, {FIGHTER_SAT, -119, 0, 24, 23}, {FIGHTER_SAT, 0, 0, 26, 25},
        {FIGHTER_SAT, 119, 0, 27, 26},  {FIGHTER_SAT, 120, 0, 28, 27},  {FIGHTER_SAT, -30, 1, 30, 33},
        {FIGHTER_SAT, -29, 2, 33, 45},  {FIGHTER_SAT, 60, 1, 34, 37},   {FIGHTER_SAT, 59, 3, 27, 26},
        {FIGHTER_ESC, -70, 0, 43, 23}, {FIGHTER_ESC, -69, 0, 44, 24}, {FIGHTER_ESC, 9, 0, 46, 26},
        {FIGHTER_ESC, 10, 0, 47, 27},  {FIGHTER_ESC, 50, 0, 48, 28},  {FIGHTER_ESC, -40, 1, 50, 34},
        {FIGHTER_ESC, -40, 2, 54, 45},
        {FIGHTER_ESC, 10, 7, 47, 27},  // a variant without a row of its own reads row 0
        {FIGHTER_HAN, -70, 1, 24, 26}, {FIGHTER_HAN, -69, 1, 25, 27}, {FIGHTER_HAN, 9, 1, 33, 30},
        {FIGHTER_HAN, 10, 1, 34, 31},  {FIGHTER_HAN, 49, 4, 35, 32},  {FIGHTER_HAN, 50, 4, 29, 33},
        {FIGHTER_HAN, -30, 2, 36, 39}, {FIGHTER_HAN, -29, 0, 26, 19},
    };
    // clang-format on
    for (const Row& r : rows) {
        As(r.fighter);
        FallWith(r.vy, r.variant);
        EXPECT_EQ(F0()->sprite, r.sprite) << r.fighter << " vy " << r.vy << " variant " << r.variant;
        EXPECT_EQ(F0()->box_frame, r.box) << r.fighter << " vy " << r.vy << " variant " << r.variant;
    }
}

TEST_F(FighterFalls, FallingPicturesTakeTurnsInTheFastBands) {
    // The fall's speed held each frame; ten frames from its entry, the
    // pictures of its first five and of its next five.
    struct Row {
        int32_t fighter;
        int16_t vy;
        int32_t first;       // fall frames 0..4
        int32_t second;      // fall frames 5..9
        bool entry_counted;  // the entry frame shows the first picture too
    };
    // clang-format off
    const Row rows[] = {
        {FIGHTER_LIT, -70, 79, 79, true}, {FIGHTER_LIT, -69, 80, 80, true}, {FIGHTER_LIT, 49, 85, 85, true},
        {FIGHTER_LIT, 50, 86, 87, true},  {FIGHTER_MIK, -70, 79, 79, true}, {FIGHTER_MIK, -69, 80, 80, true},
        {FIGHTER_MIK, 9, 83, 83, true},   {FIGHTER_MIK, 10, 84, 84, true},  {FIGHTER_MIK, 49, 85, 85, true},
        {FIGHTER_MIK, 50, 86, 87, true},
        {FIGHTER_FAN, -135, 34, 35, false}, {FIGHTER_FAN, -134, 36, 36, false}, {FIGHTER_FAN, -1, 37, 37, false},
        {FIGHTER_FAN, 0, 37, 37, false},    {FIGHTER_FAN, 134, 38, 38, false},  {FIGHTER_FAN, 135, 39, 40, false},
    };
    // clang-format on
    for (const Row& r : rows) {
        As(r.fighter);
        Hold(0, 2);
        Enter(STATE_FALL, true);
        F0()->state.variant = 0;
        F0()->pos_y = 3000;
        std::vector<int32_t> sprites;
        for (int frame = 0; frame < 10; ++frame) {
            SetMotion(F0(), 0, r.vy, 0, 0, MOTION_GRAVITY);
            Hold(0);
            if (frame > 0 || r.entry_counted) sprites.push_back(F0()->sprite);
        }
        std::vector<int32_t> expected(r.entry_counted ? 5 : 4, r.first);
        expected.insert(expected.end(), 5, r.second);
        EXPECT_EQ(sprites, expected) << r.fighter << " " << r.vy;
    }
}

}  // namespace
