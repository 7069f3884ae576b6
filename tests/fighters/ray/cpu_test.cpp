// ray's computer opponent, called directly on a set-up fight: which rule acts
// in which band and state, and how many draws of the shared generator each
// takes, since the order of the draws is part of a replayable fight.

#include "engine/cpu.h"

#include "ray_fixture.h"
#include "shell/game_state.h"
#include "shell/input.h"
#include "shell/random.h"

namespace {

using ray_test::RayFight;

constexpr int32_t CMD_DASH_C = 4;
constexpr int32_t CMD_SLIDE_C = 22;
constexpr int32_t CMD_TOSS_A = 24;

class RayCpu : public RayFight {
protected:
    void SetUp() override {
        RayFight::SetUp();
        Game.settings.values[SETTING_DIFFICULTY] = 2;
        f = F0();
        f->state.current = STATE_STAND;
        F1()->state.current = STATE_WALK_BACK;
        F1()->attack.flags = ATTACK_FLAGS_NONE;
        Apart(3000);
    }

    void Apart(int16_t d) {
        f->pos_x = 4000;
        F1()->pos_x = (int16_t)(4000 + d);
        f->opponent_side = 1;
    }

    void Threat() {
        F1()->attack.flags = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;
        F1()->attack.active = 1;
    }

    // One call on cleared inputs; the generator draws it took.
    int Run() {
        for (int line = 0; line < FIGHTER_INPUT_LINES; ++line) f->held[line] = f->pressed[line] = 0;
        for (CommandState& c : f->commands) c.ready = 0;
        const uint32_t before = GameRandomState();
        ray_RunCpu(f);
        const uint32_t after = GameRandomState();
        SetGameRandomState(before);
        for (int draws = 0; draws < 64; ++draws) {
            if (GameRandomState() == after) {
                SetGameRandomState(after);
                return draws;
            }
            GameRandom();
        }
        SetGameRandomState(after);
        return -1;
    }

    // Seeds the generator so that its next value modulo n is, or is not, 0.
    static void NextRoll(int n, bool hits) {
        for (uint32_t seed = 1;; ++seed) {
            SeedGameRandom(seed);
            const bool h = GameRandom() % n == 0;
            SeedGameRandom(seed);
            if (h == hits) return;
        }
    }

    bool Held(int32_t line) const { return f->held[line] != 0; }
    bool Pressed(int32_t line) const { return f->pressed[line] != 0; }
    bool Ready(int32_t command) const { return f->commands[command].ready != 0; }
    bool Anything() const {
        for (int line = 0; line < FIGHTER_INPUT_LINES; ++line) {
            if (f->held[line] || f->pressed[line]) return true;
        }
        for (const CommandState& c : f->commands) {
            if (c.ready) return true;
        }
        return false;
    }

    Fighter* f = nullptr;
};

TEST_F(RayCpu, HeldRayTriesToEscapeAndElseDoesNothingAtAll) {
    // Close and threatened: were the call to go on, rule 3 would act.
    f->state.current = STATE_HELD_BY_OPPONENT;
    Apart(500);
    Threat();
    NextRoll(5, false);
    EXPECT_EQ(Run(), 1);
    EXPECT_FALSE(Anything());
    NextRoll(5, true);
    EXPECT_EQ(Run(), 1);
    EXPECT_TRUE(Held(INPUT_RIGHT));
    EXPECT_TRUE(Pressed(INPUT_C));
}

TEST_F(RayCpu, DistanceBandsAroundAHitOpponent) {
    // The opponent in hit stun: close, a low A follow-up; at middle range the
    // dash C; far, neither.
    struct Case {
        int16_t d;
        bool low_a;
        bool dash_c;
    };
    const Case cases[] = {
        {1999, true, false}, {2000, false, true}, {3999, false, true}, {4000, false, false}, {6000, false, false},
    };
    F1()->state.current = STATE_HIT_STUN;
    for (const Case& c : cases) {
        for (uint32_t seed = 1; seed <= 10; ++seed) {
            SeedGameRandom(seed);
            Apart(c.d);
            Run();
            EXPECT_EQ(Held(INPUT_DOWN) && Pressed(INPUT_A), c.low_a) << c.d;
            EXPECT_EQ(Ready(CMD_DASH_C), c.dash_c) << c.d;
        }
    }
}

TEST_F(RayCpu, ThreatenedUpCloseAtTheHardestRayAlwaysAnswers) {
    Apart(1500);
    Threat();
    F1()->state.current = STATE_HIT_STUN;  // rule 4 would follow up were rule 3 to pass
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SeedGameRandom(seed);
        Run();
        const int answers = (Ready(CMD_SLIDE_C) ? 1 : 0) + (Ready(CMD_TOSS_A) ? 1 : 0) +
                            ((Held(INPUT_DOWN) || Held(INPUT_LEFT)) ? 1 : 0);
        EXPECT_EQ(answers, 1) << seed;
        EXPECT_FALSE(Pressed(INPUT_A)) << seed;
    }
}

TEST_F(RayCpu, DashingRayKeepsForwardHeldWithoutARoll) {
    f->state.current = STATE_DASH;
    for (int16_t d : {2500, 3999, 4000, 8000}) {
        Apart(d);
        SeedGameRandom(7);
        EXPECT_EQ(Run(), 0) << d;
        EXPECT_TRUE(Held(INPUT_RIGHT)) << d;
    }
    // Close by nothing holds it: the dash stops.
    Apart(1000);
    Run();
    EXPECT_FALSE(Held(INPUT_RIGHT));
}

TEST_F(RayCpu, LaunchedRayPicksItsRecoveryAndPressesD) {
    f->state.current = STATE_LAUNCHED;
    int seen[4] = {0, 0, 0, 0};  // up, back, forward, none
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        SeedGameRandom(seed);
        f->state.recovery = 2;
        EXPECT_EQ(Run(), 1);
        EXPECT_TRUE(Pressed(INPUT_D));
        const int way = Held(INPUT_UP) ? 0 : Held(INPUT_LEFT) ? 1 : Held(INPUT_RIGHT) ? 2 : 3;
        seen[way] += 1;
        EXPECT_FALSE(Held(INPUT_DOWN));
        f->state.recovery = 1;
        Run();
        EXPECT_TRUE(Held(INPUT_DOWN)) << "without air recovery it always goes low";
    }
    for (int way = 0; way < 4; ++way) EXPECT_GT(seen[way], 0) << way;
}

}  // namespace
