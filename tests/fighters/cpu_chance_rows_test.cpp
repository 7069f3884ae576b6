// The chances of the computer opponents' rules, as each fighter plays them:
// one computer frame at difficulty 2, where chance n holds on a draw that n
// divides. A row puts the fighters where its rule is the first that applies
// and names the rule's chance n: a draw of n takes the rule (the later rolls
// drawing 0, so each takes its first choice), a draw of n / p for each prime
// p of n does not (the later rolls drawing 1, so no other chance holds), and
// the frame then gives what the rule's failure leads to (for the last rule
// of a band, nothing, the later rolls drawing 0). So a rule whose chance is
// any other number than n fails one of its rows.

#include <string>
#include <vector>

#include "fighters/cpu_frame.h"
#include "fighters/fight_fixture.h"
#include "fighters/roster.h"

namespace {

using namespace cpu_test;

struct ChanceRow {
    int32_t fighter;
    const char* what;
    int32_t own;       // own state
    int32_t opponent;  // the opponent's state
    int distance;
    int n;          // the rule's chance
    uint32_t held;  // taken: the directions held and the buttons tapped
    std::vector<int> commands = {};
    uint32_t threat = NO_THREAT;
    uint16_t power = 0;
    std::vector<int> before = {};   // draws of the rolls before the rule's own (a chance 1 first)
    uint32_t otherwise = NONE;      // what its failure gives
    int32_t opponent_fighter = -1;  // -1: the same fighter
    // The last rule of its band: nothing after it acts, so its failure is
    // tried with the later rolls drawing 0 (the rule's own would act).
    bool last = false;
};
constexpr bool LAST = true;

class CpuChanceRows : public fight_test::FighterFight {
protected:
    CpuChanceRows() : FighterFight(FIGHTER_MAK) {}

    CpuFrame Frame(const ChanceRow& r, int draw, int rest) {
        As(r.fighter);
        PlaceForCpuFrame(2, r.distance, r.own, r.opponent, r.power, r.threat);
        F1()->pos_y = 7599;
        if (r.opponent_fighter >= 0) F1()->player->fighter_id = r.opponent_fighter;
        std::vector<int> draws = r.before;
        draws.push_back(draw);
        draws.resize(draws.size() + 20, rest);
        return RunCpuFrame(F0(), draws);
    }

    void Check(const ChanceRow& r) {
        const std::string label = std::string(FighterCodeTable[r.fighter]) + ": " + r.what;
        const CpuFrame taken = Frame(r, r.n, 0);
        EXPECT_EQ(HeldAndTapped(taken), r.held) << label << ", drawn " << r.n;
        EXPECT_EQ(taken.commands, r.commands) << label << ", drawn " << r.n;
        for (int p = 2, rest = r.n; rest > 1; ++p) {
            if (rest % p != 0) continue;
            while (rest % p == 0) rest /= p;
            const CpuFrame missed = Frame(r, r.n / p, r.last ? 0 : 1);
            EXPECT_EQ(HeldAndTapped(missed), r.otherwise) << label << ", drawn " << r.n / p;
            EXPECT_EQ(missed.commands, std::vector<int>{}) << label << ", drawn " << r.n / p;
        }
    }
};

constexpr int NEAR_THROW = 900;  // below 1000: in throwing reach
constexpr int HELD = 450;
constexpr uint32_t GUARD = DOWN | BACK;

// mak's rules, which lit and mik play too.
TEST_F(CpuChanceRows, ShotAndLungeRules) {
    constexpr int32_t MAK = FIGHTER_MAK;
    // clang-format off
    const ChanceRow rows[] = {
        {MAK, "held: the escape", STATE_HELD_BY_OPPONENT, STATE_THROW, HELD, 50, FORWARD | C},
        {MAK, "near, threatened: the EX lunge", STATE_STAND, STATE_STAND_B, NEAR, 100, NONE, {26}, MID_THREAT, 1000,
         {0}, GUARD},
        {MAK, "near, the opponent on the floor close by: the throw", STATE_STAND, STATE_STAND, NEAR_THROW, 50,
         FORWARD | C},
        {MAK, "near, the opponent crouching: command 3", STATE_STAND, STATE_CROUCH, NEAR, 10, NONE, {3}},
        {MAK, "near, the opponent falling: down C", STATE_STAND, STATE_FALL, NEAR, 10, DOWN | C},
        {MAK, "near, falling: B", STATE_FALL, STATE_STAND, NEAR, 50, B},
        {MAK, "near, in air A: B", STATE_AIR_A, STATE_STAND, NEAR, 10, B},
        {MAK, "near, in air B: C", STATE_AIR_B, STATE_STAND, NEAR, 10, C},
        {MAK, "near, walking back: back", STATE_WALK_BACK, STATE_STAND, NEAR, 10, BACK},
        {MAK, "near, otherwise: a jump back", STATE_STAND, STATE_STAND, NEAR, 5, UP | BACK, {},
         NO_THREAT, 0, {}, NONE, -1, LAST},
        {MAK, "middle, threatened: the EX shot", STATE_STAND, STATE_STAND_B, MIDDLE, 100, NONE, {18}, MID_THREAT, 1000,
         {0}, GUARD},
        {MAK, "middle, the opponent standing: command 4", STATE_STAND, STATE_STAND, MIDDLE, 10, NONE, {4}},
        {MAK, "middle, the opponent crouching: command 3", STATE_STAND, STATE_CROUCH, MIDDLE, 10, NONE, {3}},
        {MAK, "middle, the opponent falling: down C", STATE_STAND, STATE_FALL, MIDDLE, 20, DOWN | C},
        {MAK, "middle, falling: B", STATE_FALL, STATE_WALK_FORWARD, MIDDLE, 10, B},
        {MAK, "middle, in air B: C", STATE_AIR_B, STATE_WALK_FORWARD, MIDDLE, 10, C},
        {MAK, "middle, walking back: back", STATE_WALK_BACK, STATE_WALK_FORWARD, MIDDLE, 10, BACK},
        {MAK, "middle, otherwise: a jump forward", STATE_WALK_FORWARD, STATE_WALK_FORWARD, MIDDLE, 5, UP | FORWARD, {},
         NO_THREAT, 0, {}, NONE, -1, LAST},
        {MAK, "far, the opponent falling: C", STATE_STAND, STATE_FALL, FAR, 10, C},
        {MAK, "far, falling: C", STATE_FALL, STATE_STAND, FAR, 20, C},
        {MAK, "far, otherwise: a jump back and command 17", STATE_STAND, STATE_STAND, FAR, 15, UP | BACK, {17},
         NO_THREAT, 0, {}, NONE, -1, LAST},
    };
    // clang-format on
    for (const ChanceRow& r : rows) Check(r);
}

TEST_F(CpuChanceRows, DemRules) {
    constexpr int32_t DEM = FIGHTER_DEM;
    // clang-format off
    const ChanceRow rows[] = {
        // Held by an opponent it can slip easily, one in 2; by others one in 150.
        {DEM, "held by ran: the escape", STATE_HELD_BY_OPPONENT, STATE_THROW, HELD, 2, FORWARD | C, {}, NO_THREAT, 0, {},
         NONE, FIGHTER_RAN},
        {DEM, "held by hat: the escape", STATE_HELD_BY_OPPONENT, STATE_THROW, HELD, 150, FORWARD | C, {}, NO_THREAT, 0,
         {}, NONE, FIGHTER_HAT},
        // Without the rising strike, no parry drawn: the guard.
        {DEM, "near, threatened: the rising strike", STATE_STAND, STATE_STAND_B, NEAR, 50, NONE, {24}, MID_THREAT, 0,
         {0}, GUARD},
        {DEM, "near, close by: the throw", STATE_STAND, STATE_STAND, NEAR_THROW, 10, FORWARD | C},
        {DEM, "near, the opponent crouching: the leap", STATE_STAND, STATE_CROUCH, NEAR, 10, NONE, {27}},
        {DEM, "near, falling: B", STATE_FALL, STATE_STAND, NEAR, 10, B},
        {DEM, "near, in air A: B", STATE_AIR_A, STATE_STAND, NEAR, 10, B},
        {DEM, "near, in air B: C", STATE_AIR_B, STATE_STAND, NEAR, 10, C},
        {DEM, "near, otherwise: a jump forward and B", STATE_STAND, STATE_STAND, NEAR, 5, UP | FORWARD | B, {},
         NO_THREAT, 0, {}, NONE, -1, LAST},
        {DEM, "middle, ran's stand B: a low C", STATE_STAND, STATE_STAND_B, MIDDLE, 5, DOWN | C, {}, NO_THREAT, 0, {},
         NONE, FIGHTER_RAN},
        {DEM, "middle, the opponent launched, with power: the power-up", STATE_STAND, STATE_LAUNCHED, MIDDLE, 10, NONE,
         {19}, NO_THREAT, 2000},
        {DEM, "middle, the opponent standing: command 2", STATE_STAND, STATE_STAND, MIDDLE, 10, NONE, {2}},
        {DEM, "middle, the opponent crouching: the leap", STATE_STAND, STATE_CROUCH, MIDDLE, 10, NONE, {27}},
        {DEM, "middle, the opponent falling: command 5", STATE_STAND, STATE_FALL, MIDDLE, 10, NONE, {5}},
        {DEM, "middle, falling: C", STATE_FALL, STATE_WALK_FORWARD, MIDDLE, 10, C},
        {DEM, "middle, in air B: C", STATE_AIR_B, STATE_WALK_FORWARD, MIDDLE, 10, C},
        {DEM, "middle, otherwise: B", STATE_WALK_FORWARD, STATE_WALK_FORWARD, MIDDLE, 5, B, {},
         NO_THREAT, 0, {}, NONE, -1, LAST},
        {DEM, "far, threatened, with power: the super", STATE_STAND, STATE_STAND_B, FAR, 20, NONE, {68}, MID_THREAT,
         3000, {0}, GUARD},
        {DEM, "far, the opponent reeling: the strong summon", STATE_STAND, STATE_HIT_STUN, FAR, 10, NONE, {17}},
        {DEM, "far, the opponent launched, with power: the power-up", STATE_STAND, STATE_LAUNCHED, FAR, 10, NONE, {19},
         NO_THREAT, 2000},
        {DEM, "far, the opponent falling: C", STATE_STAND, STATE_FALL, FAR, 10, C},
        {DEM, "far, the opponent back-dashing: the dash", STATE_STAND, STATE_BACK_DASH, FAR, 10, NONE, {0}},
        {DEM, "far, falling: C", STATE_FALL, STATE_STAND, FAR, 20, C},
        {DEM, "far, otherwise without power: the strong summon", STATE_STAND, STATE_STAND, FAR, 15, NONE, {17},
         NO_THREAT, 0, {}, NONE, -1, LAST},
    };
    // clang-format on
    for (const ChanceRow& r : rows) Check(r);
}

TEST_F(CpuChanceRows, EscRules) {
    constexpr int32_t ESC = FIGHTER_ESC;
    // clang-format off
    const ChanceRow rows[] = {
        {ESC, "held: the escape", STATE_HELD_BY_OPPONENT, STATE_THROW, HELD, 15, FORWARD | C},
        // Without the reversal: the guard with D, the push guard.
        {ESC, "near, threatened: the reversal", STATE_STAND, STATE_STAND_B, NEAR, 50, NONE, {24}, MID_THREAT, 0, {0},
         GUARD | D},
        {ESC, "near, close by: the throw", STATE_STAND, STATE_STAND, NEAR_THROW, 50, FORWARD | C},
        {ESC, "near, the opponent crouching: command 21", STATE_STAND, STATE_CROUCH, NEAR, 5, NONE, {21}},
        {ESC, "near, the opponent falling: command 25", STATE_STAND, STATE_FALL, NEAR, 40, NONE, {25}},
        {ESC, "near, falling: C", STATE_FALL, STATE_STAND, NEAR, 20, C},
        {ESC, "near, in air A: B", STATE_AIR_A, STATE_STAND, NEAR, 10, B},
        {ESC, "near, otherwise: a jump forward and command 24", STATE_STAND, STATE_STAND, NEAR, 5, UP | FORWARD, {24},
         NO_THREAT, 0, {}, NONE, -1, LAST},
        {ESC, "middle, the opponent standing: down B", STATE_STAND, STATE_STAND, MIDDLE, 20, DOWN | B},
        {ESC, "middle, the opponent crouching: command 20", STATE_STAND, STATE_CROUCH, MIDDLE, 20, NONE, {20}},
        {ESC, "middle, falling: command 16", STATE_FALL, STATE_WALK_FORWARD, MIDDLE, 20, NONE, {16}},
        {ESC, "middle, in air B: C", STATE_AIR_B, STATE_WALK_FORWARD, MIDDLE, 10, C},
        {ESC, "middle, otherwise: a jump forward", STATE_WALK_FORWARD, STATE_WALK_FORWARD, MIDDLE, 5, UP | FORWARD, {},
         NO_THREAT, 0, {}, NONE, -1, LAST},
        // Command 68 is no command of esc's: the far threat's super branch starts nothing.
        {ESC, "far, threatened, with power: command 68", STATE_STAND, STATE_STAND_B, FAR, 50, NONE, {68}, MID_THREAT,
         3000, {0}, GUARD},
        {ESC, "far, the opponent falling: command 17", STATE_STAND, STATE_FALL, FAR, 20, NONE, {17}},
        {ESC, "far, falling: C", STATE_FALL, STATE_STAND, FAR, 20, C},
        {ESC, "far, otherwise: a jump back and command 17", STATE_STAND, STATE_STAND, FAR, 15, UP | BACK, {17},
         NO_THREAT, 0, {}, NONE, -1, LAST},
    };
    // clang-format on
    for (const ChanceRow& r : rows) Check(r);
}

TEST_F(CpuChanceRows, SatRules) {
    constexpr int32_t SAT = FIGHTER_SAT;
    // clang-format off
    const ChanceRow rows[] = {
        {SAT, "held: the escape", STATE_HELD_BY_OPPONENT, STATE_THROW, HELD, 10, FORWARD | C},
        {SAT, "near, hat's stand B: down A", STATE_STAND, STATE_STAND_B, NEAR, 5, DOWN | A, {}, NO_THREAT, 0, {}, NONE,
         FIGHTER_HAT},
        {SAT, "near, threatened, with power: command 18", STATE_STAND, STATE_STAND_B, NEAR, 50, NONE, {18}, MID_THREAT,
         1000, {0}, GUARD},
        {SAT, "near, close by: the throw", STATE_STAND, STATE_STAND, NEAR_THROW, 20, FORWARD | C},
        {SAT, "near, the opponent crouching: command 2", STATE_STAND, STATE_CROUCH, NEAR, 10, NONE, {2}},
        {SAT, "near, the opponent falling: C", STATE_STAND, STATE_FALL, NEAR, 10, C},
        {SAT, "near, falling: C", STATE_FALL, STATE_STAND, NEAR, 10, C},
        {SAT, "near, in air A: B", STATE_AIR_A, STATE_STAND, NEAR, 10, B},
        {SAT, "near, otherwise: a jump forward and B", STATE_STAND, STATE_STAND, NEAR, 10, UP | FORWARD | B, {},
         NO_THREAT, 0, {}, NONE, -1, LAST},
        {SAT, "middle, hat's stand B: down A", STATE_STAND, STATE_STAND_B, MIDDLE, 10, DOWN | A, {}, NO_THREAT, 0, {},
         NONE, FIGHTER_HAT},
        {SAT, "middle, threatened, with power: command 29", STATE_STAND, STATE_STAND_B, MIDDLE, 50, NONE, {29},
         MID_THREAT, 1000, {0}, GUARD},
        {SAT, "middle, the opponent standing: command 27", STATE_STAND, STATE_STAND, MIDDLE, 10, NONE, {27}},
        {SAT, "middle, the opponent crouching: command 2", STATE_STAND, STATE_CROUCH, MIDDLE, 10, NONE, {2}},
        {SAT, "middle, the opponent falling, with power: command 29", STATE_STAND, STATE_FALL, MIDDLE, 10, NONE, {29},
         NO_THREAT, 3000},
        {SAT, "middle, falling: up", STATE_FALL, STATE_WALK_FORWARD, MIDDLE, 10, UP},
        {SAT, "middle, in air B: B", STATE_AIR_B, STATE_WALK_FORWARD, MIDDLE, 10, B},
        {SAT, "middle, otherwise: a jump forward", STATE_WALK_FORWARD, STATE_WALK_FORWARD, MIDDLE, 5, UP | FORWARD, {},
         NO_THREAT, 0, {}, NONE, -1, LAST},
        // With 3000 power the first roll (draw 1) is that of the branch that holds
        // nothing; the second that of the EX command throw, else the guard.
        {SAT, "far, threatened, with 3000 power: command 68", STATE_STAND, STATE_STAND_B, FAR, 50, NONE, {68},
         MID_THREAT, 3000, {0, 1}, GUARD},
        {SAT, "far, the opponent falling: command 28", STATE_STAND, STATE_FALL, FAR, 10, NONE, {28}},
        {SAT, "far, falling: the dash", STATE_FALL, STATE_STAND, FAR, 20, NONE, {0}},
        {SAT, "far, otherwise: a jump back and command 17", STATE_STAND, STATE_STAND, FAR, 15, UP | BACK, {17},
         NO_THREAT, 0, {}, NONE, -1, LAST},
    };
    // clang-format on
    for (const ChanceRow& r : rows) Check(r);
}

TEST_F(CpuChanceRows, TigRules) {
    constexpr int32_t TIG = FIGHTER_TIG;
    // clang-format off
    const ChanceRow rows[] = {
        {TIG, "held: the escape", STATE_HELD_BY_OPPONENT, STATE_THROW, HELD, 20, FORWARD | C},
        // Without the charge special, no parry drawn: the guard.
        {TIG, "near, threatened: command 33", STATE_STAND, STATE_STAND_B, NEAR, 50, NONE, {33}, MID_THREAT, 0, {0},
         GUARD},
        {TIG, "near, close by: the throw", STATE_STAND, STATE_STAND, NEAR_THROW, 20, FORWARD | C},
        {TIG, "near, the opponent crouching: command 20", STATE_STAND, STATE_CROUCH, NEAR, 10, NONE, {20}},
        {TIG, "near, falling: down-forward C", STATE_FALL, STATE_STAND, NEAR, 10, DOWN | FORWARD | C},
        {TIG, "near, in air A: B", STATE_AIR_A, STATE_STAND, NEAR, 10, B},
        {TIG, "near, in air B: C", STATE_AIR_B, STATE_STAND, NEAR, 10, C},
        {TIG, "near, otherwise: a jump forward and A", STATE_STAND, STATE_STAND, NEAR, 5, UP | FORWARD | A, {},
         NO_THREAT, 0, {}, NONE, -1, LAST},
        {TIG, "middle, threatened, with power: command 18", STATE_STAND, STATE_STAND_B, MIDDLE, 50, NONE, {18},
         MID_THREAT, 1000, {0}, GUARD},
        {TIG, "middle, the opponent standing: down and command 17", STATE_STAND, STATE_STAND, MIDDLE, 10, DOWN, {17}},
        {TIG, "middle, the opponent crouching: command 21", STATE_STAND, STATE_CROUCH, MIDDLE, 10, NONE, {21}},
        {TIG, "middle, the opponent falling: command 33", STATE_STAND, STATE_FALL, MIDDLE, 20, NONE, {33}},
        {TIG, "middle, falling: B", STATE_FALL, STATE_WALK_FORWARD, MIDDLE, 10, B},
        {TIG, "middle, in air B: C", STATE_AIR_B, STATE_WALK_FORWARD, MIDDLE, 10, C},
        {TIG, "middle, otherwise: a jump forward", STATE_WALK_FORWARD, STATE_WALK_FORWARD, MIDDLE, 5, UP | FORWARD, {},
         NO_THREAT, 0, {}, NONE, -1, LAST},
        {TIG, "far, threatened, with power: command 29", STATE_STAND, STATE_STAND_B, FAR, 20, NONE, {29}, MID_THREAT,
         1000, {0}, GUARD},
        {TIG, "far, the opponent falling: C", STATE_STAND, STATE_FALL, FAR, 10, C},
        {TIG, "far, the opponent back-dashing: the dash", STATE_STAND, STATE_BACK_DASH, FAR, 10, NONE, {0}},
        {TIG, "far, falling: C", STATE_FALL, STATE_STAND, FAR, 20, C},
        {TIG, "far, otherwise: a jump back and command 21", STATE_STAND, STATE_STAND, FAR, 15, UP | BACK, {21},
         NO_THREAT, 0, {}, NONE, -1, LAST},
    };
    // clang-format on
    for (const ChanceRow& r : rows) Check(r);
}

}  // namespace
