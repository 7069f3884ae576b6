// tad's normals through the fight frame: the dash A struck again only after a
// contact, and the dive's repeated steps and its landing. The throw attempts,
// the hits each strike lands and the throws are rows of the tables in
// tests/fighters/normal_rows_test.cpp and throw_rows_test.cpp.

#include <vector>

#include "engine/gauges.h"
#include "engine/motion.h"
#include "tad_fixture.h"

namespace {

using namespace tad_test;

class TadNormals : public TadFight {};

TEST_F(TadNormals, DiveRepeatsItsStepsUntilItLandsInACrouch) {
    Start();
    Hanging();  // y 3000, far above the floor
    Enter(STATE_COMMAND_NORMAL_2, true);
    Hold(0);
    ASSERT_EQ(F0()->state.current, STATE_COMMAND_NORMAL_2);
    EXPECT_EQ(CanAirMove(F0(), 0, 0, 1, 0), 0) << "no air move left";
    std::vector<int32_t> steps;
    bool struck = false;
    bool struck_off_its_steps = false;  // active only on steps 2 and 3 (sprites 143, 144)
    int air = 1;
    while (air < 400 && F0()->sprite != 145) {
        if (steps.empty() || steps.back() != F0()->state.step) steps.push_back(F0()->state.step);
        struck = struck || F0()->attack.active != 0;
        if (F0()->attack.active != 0 && F0()->sprite != 143 && F0()->sprite != 144) struck_off_its_steps = true;
        Hold(0);
        ++air;
    }
    ASSERT_LT(air, 400);
    // 2 + 13 + 5 + 5 frames, then from step 1 again: the fall from y 3000 outlasts one pass.
    ASSERT_GE(steps.size(), 5u);
    const std::vector<int32_t> first = {0, 1, 2, 3, 1};
    EXPECT_EQ(std::vector<int32_t>(steps.begin(), steps.begin() + 5), first);
    EXPECT_TRUE(struck);
    EXPECT_FALSE(struck_off_its_steps);
    EXPECT_EQ(F0()->airborne, 0);
    int frames = 0, counter_frames = 0;
    Measure(STATE_COMMAND_NORMAL_2, &frames, &counter_frames);
    EXPECT_EQ(frames + 1, 12) << "four steps of 3 frames";
    EXPECT_EQ(F0()->state.pending_a, STATE_CROUCH);
}

}  // namespace
