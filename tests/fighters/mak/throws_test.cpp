// mak's throws through the fight frame (the escape window is a row of
// tests/fighters/throw_rows_test.cpp): the ground
// throw's single hit and its length, the air throw's hit after the drop.

#include "engine/gauges.h"
#include "engine/poses.h"
#include "mak_fixture.h"

namespace {

using namespace mak_test;

constexpr int HOLD_FRAMES = 15;
constexpr int THROW_FRAMES = 5 + 5 + 5 + 5 + 20 + 10 + 10;

class MakThrows : public MakFight {};

TEST_F(MakThrows, GroundThrowHitsOnceAndLastsSeventyFiveFrames) {
    Grab();
    // Frames that ran mak's throw (the hit's freeze runs none), until it stands.
    int frames = 0;
    std::vector<int> hits;
    uint16_t life = F1()->life;
    while (F0()->state.current == STATE_THROW && frames < 200) {
        const bool runs = !IsFighterFrozen(F0());
        Hold(0);
        frames += runs ? 1 : 0;
        if (F1()->life != life) hits.push_back(life - F1()->life);
        life = F1()->life;
    }
    // 520, the throw's hit taken at full life with mak's defence percent 100.
    EXPECT_EQ(hits, std::vector<int>{520});
    // The throw's frames, and the frame that stands.
    EXPECT_EQ(frames, HOLD_FRAMES + THROW_FRAMES + 1);
    EXPECT_EQ(F0()->state.current, STATE_STAND);
}

TEST_F(MakThrows, GroundThrowHangsTheOpponentBeforeMakUntilTheHit) {
    Grab();
    Hold(0, HOLD_FRAMES);
    Hold(0);  // the throw's first frame
    EXPECT_EQ(F0()->sprite, 190);
    EXPECT_EQ(F1()->sprite, GetPoseSprite(F1(), 2));
    EXPECT_EQ(F1()->pos_x - F0()->pos_x, 450);
    Hold(0, 10);
    EXPECT_EQ(F0()->airborne, 1) << "leaping";
    EXPECT_EQ(F1()->life, 10500) << "not yet struck";
}

TEST_F(MakThrows, AirThrowStrikesOnceAfterTheDrop) {
    AirGrab();
    int frames = 0;
    const std::vector<int> hits = HitsUntilOut(STATE_AIR_THROW, &frames);
    EXPECT_EQ(hits, std::vector<int>{900});
    EXPECT_EQ(F0()->state.current, STATE_STAND);
    EXPECT_EQ(F0()->airborne, 0);
}

}  // namespace
