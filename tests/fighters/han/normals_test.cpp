// han's normals through the fight frame: the dash A struck again only after a
// contact and the dive's landing. The throw attempts, the hits each strike
// lands and the throws are rows of the tables in tests/fighters/
// normal_rows_test.cpp and throw_rows_test.cpp.

#include "engine/gauges.h"
#include "engine/motion.h"
#include "han_fixture.h"

namespace {

using namespace han_test;

class HanNormals : public HanFight {};

TEST_F(HanNormals, DiveFinishesItsFirstStepBeforeItsLanding) {
    struct Case {
        const char* what;
        bool floor_at_once;  // touching down after its first frame
        int air_frames;
    };
    const Case cases[] = {{"touching down in step 0", true, 2}, {"diving from high up", false, -1}};
    for (const Case& c : cases) {
        Start();
        Hanging();
        F0()->pos_y = 6000;
        Enter(STATE_COMMAND_NORMAL_2, true);
        Hold(0);
        ASSERT_EQ(F0()->state.current, STATE_COMMAND_NORMAL_2) << c.what;
        EXPECT_EQ(CanAirMove(F0(), 0, 0, 1, 0), 0) << "no air move left";
        if (c.floor_at_once) {
            F0()->pos_y = 7599;
            F0()->motion = MotionRecord{};
        }
        int air = 1;
        bool struck = false;
        while (air < 200 && F0()->sprite != 145) {
            Hold(0);
            struck = struck || F0()->attack.active != 0;
            if (F0()->sprite != 145) ++air;
        }
        if (c.air_frames > 0) { EXPECT_EQ(air, c.air_frames) << c.what; }
        else EXPECT_TRUE(struck) << c.what << ": active from its third step";
        EXPECT_EQ(F0()->airborne, 0) << c.what;
        EXPECT_EQ(F0()->attack.active, 0) << c.what;
        int frames = 0, counter_frames = 0;
        Measure(STATE_COMMAND_NORMAL_2, &frames, &counter_frames);
        EXPECT_EQ(frames + 1, 12) << c.what << ": four steps of 3 frames";
        EXPECT_EQ(counter_frames, 0) << c.what;
        EXPECT_EQ(F0()->state.pending_a, STATE_CROUCH) << c.what;
    }
}

}  // namespace
