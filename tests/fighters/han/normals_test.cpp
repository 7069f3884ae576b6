// han's normals and throws through the fight frame: the throw attempts armed
// only when not cancelled out of a normal, the hits each strike lands, the
// dash A struck again only after a contact, the dive's landing, and the
// throws with their escape window.

#include "engine/gauges.h"
#include "engine/motion.h"
#include "han_fixture.h"

namespace {

using namespace han_test;

class HanNormals : public HanFight {};

TEST_F(HanNormals, ThrowAttemptIsArmedUnlessCancelledOutOfANormal) {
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
        {"82 never throws", STATE_STAND_C, false, false, 0},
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

TEST_F(HanNormals, GroundStrikesLandTheirHits) {
    struct Case {
        int32_t state;
        int hits;
    };
    const Case cases[] = {
        {STATE_STAND_A, 1},  {STATE_STAND_B, 1}, {STATE_STAND_C, 2},          {STATE_CROUCH_A, 1},
        {STATE_CROUCH_B, 1}, {STATE_DASH_C, 3},  {STATE_COMMAND_NORMAL_1, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(HitsOn(c.state), c.hits) << c.state;
}

TEST_F(HanNormals, DashAStrikesAgainOnlyAfterAContact) {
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
    EXPECT_EQ(F1()->life, 10000);
}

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
        if (c.air_frames > 0) EXPECT_EQ(air, c.air_frames) << c.what;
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

TEST_F(HanNormals, ThrowEscapeOnlyInsideItsWindow) {
    // Press frame k: the opponent's forward + C reaches the transition pass
    // after hold frame k; the system window is declared on hold frames 0..3.
    struct Case {
        bool air;
        int press;
        bool escapes;
    };
    const Case cases[] = {{false, 0, true}, {false, 3, true}, {false, 4, false}, {true, 1, true}, {true, 4, false}};
    for (const Case& c : cases) {
        Start();
        if (c.air) AirGrab();
        else Grab();
        OpponentHolds(OPPONENT_FORWARD);  // hold frame 0
        for (int k = 0; k < c.press; ++k) OpponentHolds(OPPONENT_FORWARD);
        OpponentHolds(OPPONENT_FORWARD | PAD_C);
        for (int frame = 2 + c.press; frame <= 5; ++frame) OpponentHolds(OPPONENT_FORWARD);
        OpponentHolds(0);
        if (!c.escapes) {
            EXPECT_EQ(F1()->state.current, STATE_HELD_BY_OPPONENT) << c.press;
            EXPECT_EQ(F0()->state.current, c.air ? STATE_AIR_THROW : STATE_THROW) << c.press;
            continue;
        }
        EXPECT_EQ(F1()->state.current, c.air ? STATE_AIR_THROW_CLASH : STATE_THROW_CLASH) << c.press;
        EXPECT_EQ(F0()->state.current, c.air ? STATE_FALL : STATE_STAND) << c.air;
        if (c.air) {
            EXPECT_EQ(F0()->state.variant, 3);
            EXPECT_EQ(CanAirMove(F0(), 0, 0, 1, 0), 0) << "no air move left";
        }
        EXPECT_EQ(F1()->life, 10000);
    }
}

TEST_F(HanNormals, ThrowsStrikeOnce) {
    struct Case {
        bool air;
        int32_t state;
        int damage;
        int32_t after;
    };
    // At han's defence percent 90: damage x 100 / 90.
    const Case cases[] = {{false, STATE_THROW, 300 * 100 / 90, STATE_STAND},
                          {true, STATE_AIR_THROW, 780 * 100 / 90, STATE_FALL}};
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
