// tad's normals and throws through the fight frame: the throw attempts armed
// only when not cancelled out of a normal, the hits each strike lands, the
// dash A struck again only after a contact, the dive's repeated steps and its
// landing, and the throws with their escapes.

#include <vector>

#include "engine/gauges.h"
#include "engine/motion.h"
#include "tad_fixture.h"

namespace {

using namespace tad_test;

class TadNormals : public TadFight {};

TEST_F(TadNormals, ThrowAttemptIsArmedUnlessCancelledOutOfANormal) {
    struct Case {
        const char* what;
        int32_t attempt;
        bool air;
        bool out_of_a_normal;
        int32_t reaction;  // the throw declared on the first frame; 0 none
    };
    const Case cases[] = {
        {"83 from standing", STATE_THROW_ATTEMPT, false, false, REACTION_THROW},
        {"83 out of stand A", STATE_THROW_ATTEMPT, false, true, 0},
        {"90 from falling", STATE_AIR_THROW_ATTEMPT, true, false, REACTION_AIR_THROW},
        {"90 out of air A", STATE_AIR_THROW_ATTEMPT, true, true, 0},
    };
    for (const Case& c : cases) {
        EnterAlone(c.out_of_a_normal ? (c.air ? STATE_AIR_A : STATE_STAND_A) : c.attempt, c.air);
        if (c.out_of_a_normal) {
            Hold(0);
            Enter(c.attempt);
        }
        Hold(0);
        ASSERT_EQ(F0()->state.current, c.attempt) << c.what;
        EXPECT_EQ(F0()->throw_reaction, c.reaction) << c.what;
        if (c.reaction != 0) {
            EXPECT_EQ(F0()->throw_reach_x, 500) << c.what;
            EXPECT_EQ(F0()->throw_y, F0()->pos_y - (c.air ? 1000 : 0)) << c.what;
        }
        EXPECT_EQ(F0()->sprite, c.air ? 85 : 84) << c.what << ": the strike's first picture either way";
    }
}

TEST_F(TadNormals, StrikesLandTheirHits) {
    struct Case {
        int32_t state;
        int hits;
    };
    // Dash C is one strike active in three bursts: it lands once.
    const Case cases[] = {
        {STATE_STAND_A, 1},  {STATE_STAND_B, 1}, {STATE_STAND_C, 2},          {STATE_CROUCH_A, 1},
        {STATE_CROUCH_B, 1}, {STATE_DASH_C, 1},  {STATE_COMMAND_NORMAL_1, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(HitsOn(c.state), c.hits) << c.state;
}

TEST_F(TadNormals, DashAStrikesFourTimesAtMostAndOnlyAfterAContact) {
    // Connecting: the first hit and three more; the re-arm counter in knockback_dir.
    EXPECT_EQ(HitsOn(STATE_DASH_A), 4);
    // Whiffing: the one definition stays, never re-armed.
    EnterAlone(STATE_DASH_A);
    int frames = 0;
    for (; frames < 60; ++frames) {
        Hold(0);
        if (F0()->state.current != STATE_DASH_A) break;
        EXPECT_EQ(F0()->state.knockback_dir, 0) << frames;
    }
    EXPECT_EQ(frames, 40) << "eight steps of 5 frames";
    EXPECT_EQ(F1()->life, 20000);
}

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

TEST_F(TadNormals, EscapedThrowsLetGo) {
    struct Case {
        bool air;
        int32_t thrower;  // tad's state once let go
        int32_t escaped;  // the opponent's
    };
    const Case cases[] = {{false, STATE_STAND, STATE_THROW_CLASH}, {true, STATE_FALL, STATE_AIR_THROW_CLASH}};
    for (const Case& c : cases) {
        Start();
        if (c.air) AirGrab();
        else Grab();
        OpponentHolds(OPPONENT_FORWARD);
        OpponentHolds(OPPONENT_FORWARD | PAD_C);
        for (int frame = 2; frame <= 5; ++frame) OpponentHolds(OPPONENT_FORWARD);
        ASSERT_NE(F0()->state.pending_a + F0()->state.pending_b, 0) << c.air;
        // The escape frame: throw-proof for 50 frames.
        EXPECT_EQ(F0()->ground_throw_invuln, 50) << c.air;
        EXPECT_EQ(F0()->air_throw_invuln, 50) << c.air;
        OpponentHolds(0);
        EXPECT_EQ(F1()->state.current, c.escaped) << c.air;
        EXPECT_EQ(F0()->state.current, c.thrower) << c.air;
        if (c.air) {
            EXPECT_EQ(F0()->state.variant, 3);
            EXPECT_EQ(CanAirMove(F0(), 0, 0, 1, 0), 0) << "no air move left";
        }
        EXPECT_EQ(F1()->life, 20000);
    }
}

TEST_F(TadNormals, ThrowsStrikeOnce) {
    struct Case {
        bool air;
        int32_t state;
        int damage;
        int32_t after;
    };
    // At tad's defence percent 120: damage x 100 / 120.
    const Case cases[] = {{false, STATE_THROW, 300 * 100 / 120, STATE_STAND},
                          {true, STATE_AIR_THROW, 780 * 100 / 120, STATE_FALL}};
    for (const Case& c : cases) {
        Start();
        if (c.air) AirGrab();
        else Grab();
        int frames = 0;
        const std::vector<int> hits = HitsUntilOut(c.state, &frames);
        EXPECT_EQ(hits, std::vector<int>{c.damage}) << c.state;
        EXPECT_EQ(F0()->state.current, c.after) << c.state;
    }
}

}  // namespace
