// The dancers' rows of the kit (fighters/kit/dancer.h) as fan and nal run
// them, through the fight frame: one table per behaviour with each dancer's
// rows. What is a dancer's own stays in its own tests.

#include "fighters/fight_fixture.h"
#include "fighters/roster.h"

namespace {

class DancerMoves : public fight_test::FighterFight {
protected:
    DancerMoves() : FighterFight(FIGHTER_FAN) {}
};

TEST_F(DancerMoves, VictoryPoseByLife) {
    // Above three quarters of the maximum life the fresh pose (its voice on
    // step 3, frame 30), else the worn one (its voice at once); the last step
    // holds. nal chooses on the first frame and keeps the row when the life
    // changes after it; fan's life stays as it was.
    struct Case {
        int32_t fighter;
        uint16_t life;
        int32_t voice;
        int voice_frame;
        int32_t last_sprite;
        int16_t box;
        int32_t last_step;
        bool life_changes;  // the other row's life from the second frame on
    };
    const Case cases[] = {
        {FIGHTER_FAN, 7501, 50, 30, 307, 575, 9, false},
        {FIGHTER_FAN, 7500, 49, 0, 0, 575, 2, false},
        {FIGHTER_NAL, 7501, 50, 30, 0, 573, 9, true},
        {FIGHTER_NAL, 7500, 49, 0, 0, 573, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FighterCodeTable[c.fighter]);
        As(c.fighter);
        Hold(0, 2);
        F0()->life = c.life;
        Enter(STATE_WIN);
        int voice_frame = -1;
        int32_t voice = -1;
        for (int i = 0; i < 300; ++i) {
            F0()->voice_request = -1;
            Hold(0);
            if (i == 1 && c.life_changes) F0()->life = (uint16_t)(c.life == 7500 ? 10000 : 100);
            if (voice_frame < 0 && F0()->voice_request >= 0) {
                voice_frame = i;
                voice = F0()->voice_request;
            }
            ASSERT_EQ(F0()->state.current, STATE_WIN);
            EXPECT_EQ(F0()->box_frame, c.box);
        }
        EXPECT_EQ(voice_frame, c.voice_frame) << c.life;
        EXPECT_EQ(voice, c.voice) << c.life;
        EXPECT_EQ(F0()->sprite, c.last_sprite) << c.life;
        EXPECT_GE(F0()->state.step, c.last_step) << "the last step of the row chosen";
    }
}

}  // namespace
