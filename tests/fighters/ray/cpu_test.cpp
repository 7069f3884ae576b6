// ray's computer opponent, called directly on a set-up fight: which rule acts
// in which band and state, and how many draws of the shared generator each
// takes, since the order of the draws is part of a replayable fight.

#include "engine/cpu.h"

#include "fighters/cpu_frame.h"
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

// ray's rules as table rows through the shared computer frame: what each
// situation holds, taps and enters, and how many numbers its path draws.
namespace {

using namespace cpu_test;

constexpr int32_t STRONG_SLIDE = 107;

using RayCpuRules = CpuRows<ray_test::RayFight, FIGHTER_RAN>;

TEST_F(RayCpuRules, AThreatIsAnsweredWithPowerOrGuardedOnOneLine) {
    // At difficulty 2 chance 1 holds on one draw; the power is looked at
    // before chance 100, so without it that chance is not drawn. ray's guard
    // holds down alone, or back alone against an attack guarded standing only.
    // clang-format off
    const CpuCase cases[] = {
        {"near: the EX slide", 2, STATE_STAND, 2000, STATE_STAND_B, NEAR, MID_THREAT, {0, 100}, NONE, {22}, 2},
        {"near: 1999 power, the A toss", 2, STATE_STAND, 1999, STATE_STAND_B, NEAR, MID_THREAT, {0, 50}, NONE, {24}, 2},
        {"near: not the hundredth time, the A toss", 2, STATE_STAND, 2000, STATE_STAND_B, NEAR, MID_THREAT,
         {0, 1, 50}, NONE, {24}, 3},
        {"near: 50 is not the hundredth time, nor 1 the toss's: down alone", 2, STATE_STAND, 2000, STATE_STAND_B, NEAR,
         MID_THREAT, {0, 50, 1}, DOWN, {}, 3},
        {"near: neither, down alone", 2, STATE_STAND, 2000, STATE_STAND_B, NEAR, MID_THREAT, {0, 1, 1}, DOWN, {}, 3},
        {"near: guarded standing only, back alone", 2, STATE_STAND, 0, STATE_STAND_B, NEAR, OVERHEAD_THREAT, {0, 1},
         BACK, {}, 2},
        {"middle: the guard only", 2, STATE_STAND, 3000, STATE_STAND_B, MIDDLE, MID_THREAT, {0}, DOWN, {}, 1},
        {"far: back alone", 2, STATE_STAND, 3000, STATE_STAND_B, FAR, OVERHEAD_THREAT, {0}, BACK, {}, 1},
        {"difficulty 0: chance 1 is one in six", 0, STATE_STAND, 0, STATE_STAND_B, FAR, MID_THREAT, {6}, DOWN, {}, 1},
        {"difficulty 0: 5 fails it, and the far dash's chance", 0, STATE_STAND, 0, STATE_STAND_B, FAR, MID_THREAT,
         {5, 1}, NONE, {}, 2},
    };
    // clang-format on
    for (const CpuCase& c : cases) Run(c);
}

TEST_F(RayCpuRules, AHitOrLaunchedOpponentIsFollowedUpByRaysOwnMove) {
    struct Case {
        int32_t own;
        uint32_t stun_held;  // near, the opponent in hit stun
        std::vector<int> stun_commands;
        uint32_t launched_held;  // near, the opponent launched
        std::vector<int> launched_commands;
        uint32_t middle_held;  // middle, the opponent in hit stun
        std::vector<int> middle_commands;
    };
    // clang-format off
    const Case cases[] = {
        {STATE_STAND_A, DOWN | B, {}, A, {}, NONE, {4}},
        {STATE_CROUCH_A, DOWN | B, {}, A, {}, NONE, {4}},
        {STATE_CROUCH_B, DOWN | C, {}, NONE, {21}, DOWN | C, {}},
        {STATE_CROUCH_C, NONE, {21}, NONE, {21}, NONE, {4}},
        {STATE_AIR_A, DOWN | C, {}, B, {}, NONE, {4}},
        {STATE_AIR_B, DOWN | A, {}, C, {}, NONE, {4}},
        {STATE_STAND, DOWN | A, {}, A, {}, NONE, {4}},
    };
    // clang-format on
    for (const Case& c : cases) {
        Run({"near, hit stun", 2, c.own, 0, STATE_HIT_STUN, NEAR, NO_THREAT, {0}, c.stun_held, c.stun_commands, 1});
        Run({"near, launched", 2, c.own, 0, STATE_LAUNCHED, NEAR, NO_THREAT, {0}, c.launched_held,
             c.launched_commands, 1});
        Run({"middle, hit stun", 2, c.own, 0, STATE_HIT_STUN, MIDDLE, NO_THREAT, {0}, c.middle_held,
             c.middle_commands, 1});
    }
}

TEST_F(RayCpuRules, EachSituationHasItsRuleChanceAndDistance) {
    // At difficulty 2 chance n passes on a draw that n divides: a row's draw is
    // its own chance where it passes, 1 where it fails; past the script the
    // generator gives 0s.
    // clang-format off
    const CpuCase cases[] = {
        {"held: the escape, chance 5", 2, STATE_HELD_BY_OPPONENT, 0, STATE_STAND, 500, MID_THREAT, {5},
         FORWARD | C, {}, 1},
        {"held: 4 fails it, and nothing else is tried", 2, STATE_HELD_BY_OPPONENT, 0, STATE_STAND, 500, MID_THREAT,
         {4}, NONE, {}, 1},
        {"near: the throw 999 apart, chance 50", 2, STATE_STAND, 0, STATE_STAND, 999, NO_THREAT, {50}, FORWARD | C,
         {}, 1},
        {"near: 25 fails the throw's chance 50, 1 the wander's", 2, STATE_STAND, 0, STATE_STAND, 999, NO_THREAT,
         {25, 1}, NONE, {}, 2},
        {"near: 2 fails the wander's chance 5", 2, STATE_STAND, 0, STATE_STAND, NEAR, NO_THREAT, {2}, NONE, {}, 1},
        {"near: 1000 apart no throw; the wander jumps forward, B", 2, STATE_STAND, 0, STATE_STAND, 1000, NO_THREAT,
         {5, 2, 2, 5}, UP | FORWARD | B, {}, 4},
        {"near: the wander crouches, then A", 2, STATE_STAND, 0, STATE_STAND, NEAR, NO_THREAT, {5, 1, 1, 2},
         DOWN | A, {}, 4},
        {"near: a crouching opponent, the A toss, chance 20", 2, STATE_STAND, 0, STATE_CROUCH, NEAR, NO_THREAT, {20},
         NONE, {24}, 1},
        {"near: a falling opponent, B", 2, STATE_STAND, 0, STATE_FALL, NEAR, NO_THREAT, {10, 2}, B, {}, 2},
        {"near: a falling opponent, forward D", 2, STATE_STAND, 0, STATE_FALL, NEAR, NO_THREAT, {10, 1},
         FORWARD | D, {}, 2},
        {"near: falling, air A", 2, STATE_FALL, 0, STATE_STAND, NEAR, NO_THREAT, {10, 1}, A, {}, 2},
        {"near: crouching C, the strong slide", 2, STATE_CROUCH_C, 0, STATE_STAND, NEAR, NO_THREAT, {10}, NONE, {21},
         1},
        {"near: dash C, the weak slide", 2, STATE_DASH_C, 0, STATE_STAND, NEAR, NO_THREAT, {10}, NONE, {20}, 1},
        {"near: the strong slide, the C toss with 1000 power", 2, STRONG_SLIDE, 1000, STATE_STAND, NEAR, NO_THREAT,
         {20}, NONE, {26}, 1},
        {"near: 999 power, no draw for it; the wander fails", 2, STRONG_SLIDE, 999, STATE_STAND, NEAR, NO_THREAT,
         {1}, NONE, {}, 1},
        {"near: a dash is not held on", 2, STATE_DASH, 0, STATE_STAND, NEAR, NO_THREAT, {1}, NONE, {}, 1},
        {"middle: a standing opponent, dash C, chance 20", 2, STATE_STAND, 0, STATE_STAND, MIDDLE, NO_THREAT, {20},
         NONE, {4}, 1},
        {"middle: a crouching opponent, the dash", 2, STATE_STAND, 0, STATE_CROUCH, MIDDLE, NO_THREAT, {20}, NONE,
         {0}, 1},
        {"middle: a falling opponent, the C toss with 1000 power", 2, STATE_STAND, 1000, STATE_FALL, MIDDLE,
         NO_THREAT, {10, 20}, NONE, {26}, 2},
        {"middle: 999 power, dash A", 2, STATE_STAND, 999, STATE_FALL, MIDDLE, NO_THREAT, {10, 2}, NONE, {2}, 2},
        {"middle: 1000 power, the toss fails, dash B", 2, STATE_STAND, 1000, STATE_FALL, MIDDLE, NO_THREAT,
         {10, 1, 1}, NONE, {3}, 3},
        {"middle: falling, air C", 2, STATE_FALL, 0, STATE_WALK_BACK, MIDDLE, NO_THREAT, {10, 2}, C, {}, 2},
        {"middle: a dash held on without a draw", 2, STATE_DASH, 0, STATE_WALK_BACK, MIDDLE, NO_THREAT, {}, FORWARD, {},
         0},
        {"middle: the wander jumps forward", 2, STATE_STAND, 0, STATE_WALK_BACK, MIDDLE, NO_THREAT, {10, 3, 2},
         UP | FORWARD, {}, 3},
        {"middle: the wander crouches", 2, STATE_STAND, 0, STATE_WALK_BACK, MIDDLE, NO_THREAT, {10, 1, 3}, DOWN, {},
         3},
        {"middle: 5 fails the wander's chance 10", 2, STATE_STAND, 0, STATE_WALK_BACK, MIDDLE, NO_THREAT, {5}, NONE,
         {}, 1},
        {"middle: the wander taps B", 2, STATE_STAND, 0, STATE_WALK_BACK, MIDDLE, NO_THREAT, {10, 1, 1, 1}, B, {}, 4},
        {"far: falling, air C, chance 20", 2, STATE_FALL, 0, STATE_STAND, FAR, NO_THREAT, {20}, C, {}, 1},
        {"far: a dash held on without a draw", 2, STATE_DASH, 0, STATE_STAND, FAR, NO_THREAT, {}, FORWARD, {}, 0},
        {"far: the dash, chance 10", 2, STATE_STAND, 0, STATE_STAND, FAR, NO_THREAT, {10}, NONE, {0}, 1},
        {"far at difficulty 0: 59 fails the dash", 0, STATE_STAND, 0, STATE_STAND, FAR, NO_THREAT, {59}, NONE, {}, 1},
    };
    // clang-format on
    for (const CpuCase& c : cases) Run(c);
}

}  // namespace
