// see's dash strikes through the fight frame: the early switch only with the
// opponent close in front and the recovery it sets, the EX flurry's extra
// hits only below a third of life, and the EX freeze and invulnerability.

#include "engine/gauges.h"
#include "see_fixture.h"

namespace {

using namespace see_test;

class SeeDashes : public SeeFight {};

TEST_F(SeeDashes, TheEarlySwitchNeedsTheOpponentInFrontAndSetsTheRecovery) {
    struct Case {
        int32_t state;
        int opponent_dx;  // pixels; negative: behind see
        int recovery;     // frames of the strike's step 5
    };
    const Case cases[] = {
        {SEE_DASH_STRIKE_WEAK, 60, 24},
        {SEE_DASH_STRIKE_WEAK, -60, 12},
        {SEE_DASH_STRIKE_STRONG, 60, 35},
        {SEE_DASH_STRIKE_STRONG, -60, 9},
    };
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        F1()->pos_x = (int16_t)(F0()->pos_x + c.opponent_dx * 10);
        Enter(c.state);
        int recovery = 0;
        for (int i = 0; i < 200; ++i) {
            Hold(0);
            if (F0()->state.current != c.state) break;
            const StateRecord* s = &F0()->state;
            if (s->variant == 1 && s->step == 5 && !IsFighterFrozen(F0())) ++recovery;
        }
        EXPECT_EQ(recovery, c.recovery) << c.state << " opponent at " << c.opponent_dx;
    }
}

TEST_F(SeeDashes, TheExFlurryHitsMoreOftenOnlyBelowAThirdOfLife) {
    struct Case {
        uint16_t life;
        int hits;
    };
    const uint16_t third = MaxLifeTable[FIGHTER_SEE] / 3;
    const Case cases[] = {{10000, 2}, {third, 2}, {(uint16_t)(third - 1), 6}};
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        F0()->power = 2000;
        F0()->life = c.life;
        Close(100);
        Enter(SEE_DASH_STRIKE_EX);
        Hold(0);
        int frames = 0;
        const std::vector<int> hits = HitsUntilOut(SEE_DASH_STRIKE_EX, &frames);
        EXPECT_EQ((int)hits.size(), c.hits) << c.life;
    }
}

TEST_F(SeeDashes, TheExDashFreezesOnItsFifthFrameAndIsInvulnerableForTenFramesPlayed) {
    Hold(0, 2);
    F0()->power = 2000;
    F1()->pos_x = (int16_t)(F0()->pos_x + 6000);
    Enter(SEE_DASH_STRIKE_EX);
    int played = 0;
    int invulnerable = 0;
    int paid_on = -1;
    for (int frame = 1; frame <= 120; ++frame) {
        const bool frozen = IsFighterFrozen(F0());
        Hold(0);
        if (paid_on < 0 && F0()->power < 2000) paid_on = frame;
        if (frozen) continue;
        ++played;
        if (F0()->strike_invuln != 0 && F0()->ground_throw_invuln != 0) ++invulnerable;
    }
    EXPECT_EQ(paid_on, 5);
    EXPECT_EQ(invulnerable, 10);
}

}  // namespace
