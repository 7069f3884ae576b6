// The basic moves that the roulette family (fighters/kit/roulette_fighters.h)
// runs alike for han and tad, through the fight frame: one table per
// behaviour with each fighter's rows. What is a fighter's own stays in its
// basic test.

#include <set>

#include "fighters/roulette_fixture.h"

namespace {

using namespace roulette_test;

class FighterRoulette : public RouletteFight {};

// The victory pose is chosen by the life on its first frame (exactly half the
// maximum is the worn one) and kept whatever the life does afterwards: the
// worn pose on its own rows, the fresh one on to its own last picture.
TEST_F(FighterRoulette, WinPoseIsChosenByLifeOnItsFirstFrameAndKept) {
    const std::set<int32_t> worn = {279, 280, 281, 282, 283, 15, 284, 285};
    constexpr int32_t WORN_FIRST = 279;
    constexpr int32_t FRESH_LAST = 293;
    struct Row {
        int32_t fighter;
        uint16_t life;  // on entry
        int32_t first_sprite;
        uint16_t early_life;  // over the pose's first 40 frames
        uint16_t late_life;   // after them
    };
    const Row rows[] = {
        {FIGHTER_HAN, 5000, WORN_FIRST, 5000, 10000},  // half of 10000; healed late in the pose
        {FIGHTER_HAN, 5001, 286, 100, 100},
        {FIGHTER_TAD, 10000, WORN_FIRST, 20000, 20000},  // half of 20000; the fresh pose's life from then on
        {FIGHTER_TAD, 10001, 286, 100, 100},
    };
    for (const Row& r : rows) {
        As(r.fighter);
        Hold(0, 2);
        F0()->life = r.life;
        Enter(STATE_WIN);
        Hold(0);
        ASSERT_EQ(F0()->state.current, STATE_WIN) << r.fighter;
        EXPECT_EQ(F0()->sprite, r.first_sprite) << r.fighter << " life " << r.life;
        const bool worn_pose = r.first_sprite == WORN_FIRST;
        std::set<int32_t> seen;
        for (int i = 0; i < 120; ++i) {
            F0()->life = i < 40 ? r.early_life : r.late_life;
            Hold(0);
            seen.insert(F0()->sprite);
            if (worn_pose) {
                EXPECT_EQ(worn.count(F0()->sprite), 1u) << r.fighter << " frame " << i << " sprite " << F0()->sprite;
            }
            EXPECT_LT(F0()->state.step, worn_pose ? 9 : 14) << r.fighter << " frame " << i;
        }
        if (!worn_pose) {
            EXPECT_EQ(seen.count(FRESH_LAST), 1u) << r.fighter << ": the fresh pose's own last picture";
        }
    }
}

}  // namespace
