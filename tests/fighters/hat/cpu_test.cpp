// hat's computer opponent on a prepared fighter, with the generator set up to
// give the draws a case needs: what each rule presses, where the distance
// bands begin, and the rules that look at who the opponent is.

#include "fighters/cpu_frame.h"
#include "hat_fixture.h"

namespace {

using namespace hat_test;
using namespace cpu_test;
// The fighter tests' pad bit of this name is not the line the computer held.
using cpu_test::BACK;

class HatCpu : public PreparedCpu<HatFight> {
protected:
    void Ready(int32_t opponent, int16_t apart, int32_t own_state, int32_t opponent_state) {
        Start(opponent);
        f = PrepareCpu(apart, own_state, opponent_state);
    }

    // Sets the generator so that its next draws come out as listed.
    static void Script(std::initializer_list<Draw> draws) {
        if (!ScriptDraws(draws)) FAIL() << "no generator state gives these draws";
    }
};

TEST_F(HatCpu, ThreatenedNearbyItGuardsOrTriesTheEXRush) {
    struct Case {
        const char* what;
        int16_t power;
        uint32_t threat;
        bool ex_drawn;  // chance(50) comes out
        uint8_t lines;
        int command;
    };
    const Case cases[] = {
        {"EX rush", 1000, ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH, true, 0, 18},
        {"the draw fails: guard low", 1000, ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH, false, DOWN | BACK, NO_COMMAND},
        {"999 power: guard", 999, ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH, true, DOWN | BACK, NO_COMMAND},
        {"guarded standing only: stand", 0, ATTACK_GUARD_STAND, true, BACK, NO_COMMAND},
    };
    for (const Case& c : cases) {
        Ready(FIGHTER_RAN, 1500, STATE_STAND, STATE_STAND_A);
        f->power = c.power;
        F1()->attack.flags = c.threat;
        F1()->attack.active = 1;
        // Difficulty 2: chance(1) always holds; then chance(50).
        Script({{1, true}, {50, c.ex_drawn}});
        EXPECT_EQ(Run(), c.lines) << c.what;
        EXPECT_EQ(Command(), c.command) << c.what;
    }
}

TEST_F(HatCpu, TheBandsBeginAt2000And4000) {
    // The opponent stunned, hat standing: near, crouch A; middle, the strong
    // rush; far, the weak grab.
    struct Case {
        int16_t apart;
        uint8_t lines;
        int command;
    };
    const Case cases[] = {
        {1999, DOWN | A, NO_COMMAND}, {2000, 0, 17}, {3999, 0, 17}, {4000, 0, 27}, {-4000, 0, 27},
    };
    for (const Case& c : cases) {
        Ready(FIGHTER_RAN, c.apart, STATE_STAND, STATE_HIT_STUN);
        EXPECT_EQ(Run(), c.lines) << c.apart;
        EXPECT_EQ(Command(), c.command) << c.apart;
    }
}

TEST_F(HatCpu, FarOffADashingHatKeepsRunning) {
    for (uint8_t difficulty = 0; difficulty <= 2; ++difficulty) {
        Ready(FIGHTER_RAN, 5000, STATE_DASH, STATE_STAND);
        Game.settings.values[SETTING_DIFFICULTY] = difficulty;
        const uint32_t state = GameRandomState();
        EXPECT_EQ(Run(), FORWARD) << (int)difficulty;
        EXPECT_EQ(GameRandomState(), state) << "no chance drawn";
    }
}

TEST_F(HatCpu, OnlyAnotherHatsStandBIsCrouchedUnder) {
    // The first draw makes chance(5) hold and chance(10) fail: against ran
    // the stand-B rule is passed over without a draw, and the next rule that
    // draws (now and then, chance(10)) fails on it.
    struct Case {
        int32_t opponent;
        uint8_t lines;
    };
    const Case cases[] = {{FIGHTER_HAT, DOWN | A}, {FIGHTER_RAN, 0}};
    for (const Case& c : cases) {
        Ready(c.opponent, 1500, STATE_STAND, STATE_STAND_B);
        Script({{5, true}, {10, false}});
        EXPECT_EQ(Run(), c.lines) << c.opponent;
    }
}

TEST_F(HatCpu, ALaunchedHatTapsDWithARecoveryDirection) {
    struct Case {
        int32_t recovery;
        uint8_t directions[4];  // by rand() % 4 (or % 3)
        int choices;
    };
    const Case cases[] = {
        {2, {UP, BACK, FORWARD, 0}, 4},
        {1, {DOWN | FORWARD, DOWN, DOWN | BACK, 0}, 3},
    };
    for (const Case& c : cases) {
        for (uint32_t seed = 1; seed <= 8; ++seed) {
            Ready(FIGHTER_RAN, 3000, STATE_LAUNCHED, STATE_STAND);
            f->state.recovery = c.recovery;
            SeedGameRandom(seed);
            const int pick = GameRandom() % c.choices;
            SeedGameRandom(seed);
            for (int line = 0; line < FIGHTER_INPUT_LINES; ++line) f->held_prev[line] = 0;
            EXPECT_EQ(Run(), c.directions[pick] | D) << c.recovery << " " << seed;
            // Held last frame, D is not pressed again this frame: a tap.
            for (int line = 0; line < FIGHTER_INPUT_LINES; ++line) f->held_prev[line] = f->held[line];
            EXPECT_EQ(Run() & D, 0) << c.recovery << " " << seed;
        }
    }
}

}  // namespace
