/*
 * Checks GetPoseSprite and GetPoseBoxFrame, which turn a fighter id and a pose number into a
 * sprite and a box frame. The fixture zeroes Battle and Game and links fighter 0 to player 0,
 * whose fighter_id Use sets. Each lookup therefore depends only on that id, the pose and the form
 * flag. Poses 0 to 16 fall within the tables. Any other pose, and any id without tables, gives -1.
 */
#include "engine/poses.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/battle.h"
#include "shell/game_state.h"

namespace {

class Poses : public ::testing::Test {
protected:
    Fighter* f = &Battle.fighters[0];
    void SetUp() override {
        std::memset(&Battle, 0, sizeof Battle);
        std::memset(&Game, 0, sizeof Game);
        // The lookups read the id through f->player, so this link is set after the memset has
        // cleared it.
        f->player = &Game.players[0];
    }
    void Use(int32_t id) { Game.players[0].fighter_id = id; }
};

TEST_F(Poses, LookupsByFighterAndPose) {
    struct Case {
        int32_t id;
        int32_t pose;
        int32_t sprite;
        int16_t box;
    };
    // Sample rows from several fighters' tables, including pose 16, the top of the range.
    const Case cases[] = {
        {0, 0, 87, 83},  {0, 16, 97, 93},   {1, 13, 96, 118},   {2, 6, 82, 75},  {6, 6, 61, 405},
        {4, 4, 98, 265}, {17, 16, 35, 147}, {18, 14, 105, 101}, {20, 9, 63, 89}, {9, 2, 124, 133},
    };
    for (const Case& c : cases) {
        Use(c.id);
        EXPECT_EQ(GetPoseSprite(f, c.pose), c.sprite) << c.id << " " << c.pose;
        EXPECT_EQ(GetPoseBoxFrame(f, c.pose), c.box) << c.id << " " << c.pose;
    }
}

TEST_F(Poses, RayInHisSecondFormUsesTheAlternateRow) {
    Use(4);
    // For id 4, a flag of 1 switches both lookups to the alternate row: pose 4 gives 100/57
    // instead of 98/265.
    f->fighter_flags[FIGHTER_FLAG_RAY_FORM] = 1;
    EXPECT_EQ(GetPoseSprite(f, 4), 100);
    EXPECT_EQ(GetPoseBoxFrame(f, 4), 57);
    EXPECT_EQ(GetPoseSprite(f, 16), 118);
    EXPECT_EQ(GetPoseBoxFrame(f, 0), 51);
    // Any value but 1 is the first form.
    f->fighter_flags[FIGHTER_FLAG_RAY_FORM] = 2;
    EXPECT_EQ(GetPoseSprite(f, 4), 98);
}

TEST_F(Poses, FormFlagOnAnotherFighterChangesNothing) {
    Use(0);
    f->fighter_flags[FIGHTER_FLAG_RAY_FORM] = 1;
    // Id 0 keeps its own values even with the flag set.
    EXPECT_EQ(GetPoseSprite(f, 4), 91);
    EXPECT_EQ(GetPoseBoxFrame(f, 4), 87);
}

TEST_F(Poses, IdsWithoutCodeAndPosesOutsideTheTableGiveNone) {
    for (int32_t id : {16, 21}) {
        Use(id);
        for (int32_t pose = 0; pose < 17; pose++) {
            EXPECT_EQ(GetPoseSprite(f, pose), -1);
            EXPECT_EQ(GetPoseBoxFrame(f, pose), -1);
        }
    }
    Use(4);
    f->fighter_flags[FIGHTER_FLAG_RAY_FORM] = 1;
    // These are checked with the alternate row active, so the range check covers that row too.
    for (int32_t pose : {-1, 17, 100, -100000}) {
        EXPECT_EQ(GetPoseSprite(f, pose), -1) << pose;
        EXPECT_EQ(GetPoseBoxFrame(f, pose), -1) << pose;
    }
    for (int32_t id : {-1, 22, 255}) {
        Use(id);
        EXPECT_EQ(GetPoseSprite(f, 0), -1) << id;
    }
}

}  // namespace
