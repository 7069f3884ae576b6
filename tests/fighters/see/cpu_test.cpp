// see's computer opponent on a prepared fighter, with the generator set up to
// give the draws a case needs.

#include "fighters/cpu_frame.h"
#include "see_fixture.h"

namespace {

using namespace see_test;
using namespace cpu_test;
// The fighter tests' pad bit of this name is not the line the computer held.
using cpu_test::BACK;

using SeeCpu = PreparedCpu<SeeFight>;

TEST_F(SeeCpu, RulesUnderAScriptedGenerator) {
    struct Case {
        const char* what;
        int16_t apart;
        int32_t own_state;
        int32_t opponent_state;
        int16_t power;
        int32_t previous;
        std::initializer_list<Draw> draws;
        uint8_t lines;
        int command;
    };
    const Case cases[] = {
        // Guard stun nearby with 1000 power: chance(1), then chance(10) gives 85.
        {"guard stun, 85", 1500, STATE_STAND, 60, 1000, 0, {{1, true}, {10, true}}, 0, 85},
        {"guard stun, the draw fails: crouch C's shot",
         1500,
         STATE_CROUCH_C,
         60,
         1000,
         0,
         {{1, true}, {10, false}},
         0,
         20},
        {"held: the escape at chance(5)",
         1500,
         STATE_HELD_BY_OPPONENT,
         STATE_STAND,
         0,
         0,
         {{5, true}},
         FORWARD | C,
         NO_COMMAND},
        {"held: no escape", 1500, STATE_HELD_BY_OPPONENT, STATE_STAND, 0, 0, {{5, false}}, 0, NO_COMMAND},
        {"launched without air recovery: down, then D",
         1500,
         STATE_LAUNCHED,
         STATE_STAND,
         0,
         0,
         {{3, true}},
         DOWN | FORWARD | D,
         NO_COMMAND},
        {"far, walking: keep on", 5000, STATE_WALK_FORWARD, STATE_WALK_BACK, 0, 0, {}, FORWARD, NO_COMMAND},
        // The opponent on the left: toward it is the left line.
        {"far, dashing: keep on", -5000, STATE_DASH, STATE_WALK_BACK, 0, 0, {}, BACK, NO_COMMAND},
        {"far, after the shot: the power-up",
         5000,
         STATE_STAND,
         STATE_WALK_BACK,
         0,
         SEE_SHOT,
         {{1, true}, {2, true}},
         0,
         19},
    };
    for (const Case& c : cases) {
        Start(FIGHTER_RAN);
        f = PrepareCpu(c.apart, c.own_state, c.opponent_state);
        f->power = c.power;
        f->state.recovery = 0;
        f->state.previous = c.previous;
        if (c.apart < 0) f->opponent_side = -1;
        ASSERT_TRUE(ScriptDraws(c.draws)) << c.what;
        EXPECT_EQ(Run(), c.lines) << c.what;
        EXPECT_EQ(Command(), c.command) << c.what;
    }
}

TEST_F(SeeCpu, AtDifficultyTwoAThreatenedSeeNearbyAlwaysAnswers) {
    Start(FIGHTER_RAN);
    f = PrepareCpu(1500, STATE_STAND, STATE_STAND_A);
    F1()->attack.flags = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;
    F1()->attack.active = 1;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SeedGameRandom(seed);
        const uint32_t lines = Run();
        const int command = Command();
        const bool answered = command == 25 || command == 24 || command == 5 || lines == (DOWN | BACK);
        EXPECT_TRUE(answered) << seed;
    }
}

}  // namespace
