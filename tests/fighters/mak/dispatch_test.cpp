// mak's hooks as the engine reaches them: the action kinds the dispatcher
// answers, the variant set on entering a state, and the ids without a function.

#include <vector>

#include "battle/services.h"
#include "engine/damage.h"
#include "engine/fighter_hits.h"
#include "engine/gauges.h"
#include "engine/poses.h"
#include "fighters/kit/fighter_kit.h"
#include "mak_fixture.h"
#include "shell/input.h"
#include "states/shared_states.h"

namespace {

using namespace mak_test;

class MakDispatch : public MakFight {};

TEST_F(MakDispatch, SharedStatesRunForMak) {
    // The absorb stance, the guard and the power cancel end in mak's own states.
    EnterNow(STATE_ABSORB_STANCE);
    EXPECT_NE(F0()->sprite, 0) << "the shared stance declares a picture";
    EXPECT_NE(RunUntil(STATE_STAND, 120), -1) << "and ends standing";
}

TEST_F(MakDispatch, MaksRowsInTheFighterTables) {
    constexpr int32_t id = FIGHTER_MAK;
    EXPECT_EQ(MaxLifeTable[id], 10500);
    EXPECT_EQ(DefencePercentTable[id], 100);
    EXPECT_EQ(WeightTable[id], 105);
    EXPECT_EQ(DefenceSystemTable[id], DEFENCE_ABSORB);
    EXPECT_EQ(KnockbackModeTable[id], 1);
    EXPECT_EQ(ComboFloorTable[id], 1000);
    EXPECT_EQ(BoxFrameCountTable[id], 486);
    EXPECT_EQ(std::vector<int>(AttackerGutsTable[id], AttackerGutsTable[id] + 11),
              (std::vector<int>{100, 100, 100, 100, 100, 100, 102, 104, 106, 108, 110}));
    EXPECT_EQ(std::vector<int>(DefenderGutsTable[id], DefenderGutsTable[id] + 11),
              (std::vector<int>{100, 95, 90, 85, 80, 75, 70, 65, 60, 55, 50}));
    EXPECT_EQ(std::vector<int>(GuardDamageTable[id], GuardDamageTable[id] + 11),
              (std::vector<int>{100, 90, 80, 70, 60, 50, 45, 40, 35, 30, 25}));
    std::vector<int> sprites, boxes;
    for (int32_t pose = 0; pose <= 16; ++pose) {
        sprites.push_back(GetPoseSprite(F0(), pose));
        boxes.push_back(GetPoseBoxFrame(F0(), pose));
    }
    EXPECT_EQ(sprites, (std::vector<int>{77, 78, 79, 80, 81, 82, 91, 92, 83, 84, 84, 85, 86, 87, 84, 88, 88}));
    EXPECT_EQ(boxes, (std::vector<int>{61, 62, 64, 65, 67, 68, 70, 71, 72, 73, 73, 74, 75, 76, 73, 77, 77}));
}

}  // namespace
