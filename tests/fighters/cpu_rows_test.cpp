// The computer rules that several fighters' tables share, as each fighter
// plays them: one table over the fighters with each fighter's rows, one
// computer frame a row on a freshly started round (the opponent the same
// fighter).

#include "fighters/cpu_frame.h"
#include "fighters/fight_fixture.h"
#include "fighters/roster.h"

namespace {

using namespace cpu_test;

struct CpuRow {
    int32_t fighter;
    CpuCase c;
};

class FighterCpu : public fight_test::FighterFight {
protected:
    FighterCpu() : FighterFight(FIGHTER_FAN) {}

    void Run(const CpuRow& r) {
        As(r.fighter);
        CheckCpuCase(r.c, r.fighter);
    }
};

TEST_F(FighterCpu, AThreatIsGuardedOrAnsweredWithPowerNowAndThen) {
    // At difficulty 2 chance 1 always holds on one draw; then chance 100. At
    // difficulty 0 chance 1 is one in six, chance 100 one in 600.
    // clang-format off
    const CpuRow rows[] = {
        // fan: the super near, the EX shot in the middle and far off.
        {FIGHTER_FAN, {"near: the super", 2, STATE_STAND, 3000, STATE_STAND_B, NEAR, MID_THREAT, {0, 0}, NONE,
                       {84}, 2}},
        {FIGHTER_FAN, {"near: not the hundredth time", 2, STATE_STAND, 3000, STATE_STAND_B, NEAR, MID_THREAT,
                       {0, 1}, BACK | DOWN, {}, 2}},
        {FIGHTER_FAN, {"near: 2999 power", 2, STATE_STAND, 2999, STATE_STAND_B, NEAR, MID_THREAT, {0, 0},
                       BACK | DOWN, {}, 2}},
        {FIGHTER_FAN, {"near: guarded standing only", 2, STATE_STAND, 0, STATE_STAND_B, NEAR, OVERHEAD_THREAT,
                       {0, 1}, BACK, {}, 2}},
        {FIGHTER_FAN, {"difficulty 0: the super", 0, STATE_STAND, 3000, STATE_STAND_B, NEAR, MID_THREAT, {6, 600},
                       NONE, {84}, 2}},
        {FIGHTER_FAN, {"difficulty 0: 599 is not the super", 0, STATE_STAND, 3000, STATE_STAND_B, NEAR, MID_THREAT,
                       {6, 599}, BACK | DOWN, {}, 2}},
        {FIGHTER_FAN, {"middle: the EX shot", 2, STATE_STAND, 1000, STATE_STAND_B, MIDDLE, MID_THREAT, {0, 0}, NONE,
                       {22}, 2}},
        {FIGHTER_FAN, {"middle: 999 power", 2, STATE_STAND, 999, STATE_STAND_B, MIDDLE, MID_THREAT, {0, 0},
                       BACK | DOWN, {}, 2}},
        {FIGHTER_FAN, {"far: the EX shot", 2, STATE_STAND, 1000, STATE_STAND_B, FAR, MID_THREAT, {0, 0}, NONE,
                       {22}, 2}},
        // The table mik shares with mak and lit: the EX lunge near, the EX
        // shot in the middle, only the guard far off.
        {FIGHTER_MIK, {"near: the EX lunge", 2, STATE_STAND, 1000, STATE_STAND_B, NEAR, MID_THREAT, {0, 0}, NONE,
                       {26}, 2}},
        {FIGHTER_MIK, {"near: not the hundredth time", 2, STATE_STAND, 1000, STATE_STAND_B, NEAR, MID_THREAT,
                       {0, 1}, BACK | DOWN, {}, 2}},
        {FIGHTER_MIK, {"near: 999 power", 2, STATE_STAND, 999, STATE_STAND_B, NEAR, MID_THREAT, {0, 0},
                       BACK | DOWN, {}, 2}},
        {FIGHTER_MIK, {"near: guarded standing only", 2, STATE_STAND, 0, STATE_STAND_B, NEAR, OVERHEAD_THREAT,
                       {0, 1}, BACK, {}, 2}},
        {FIGHTER_MIK, {"middle: the EX shot", 2, STATE_STAND, 1000, STATE_STAND_B, MIDDLE, MID_THREAT, {0, 0}, NONE,
                       {18}, 2}},
        {FIGHTER_MIK, {"middle: guarded", 2, STATE_STAND, 1000, STATE_STAND_B, MIDDLE, MID_THREAT, {0, 1},
                       BACK | DOWN, {}, 2}},
        {FIGHTER_MIK, {"far: only the guard", 2, STATE_STAND, 9000, STATE_STAND_B, FAR, MID_THREAT, {0},
                       BACK | DOWN, {}, 1}},
        {FIGHTER_MIK, {"far: guarded standing only", 2, STATE_STAND, 0, STATE_STAND_B, FAR, OVERHEAD_THREAT, {0},
                       BACK, {}, 1}},
        {FIGHTER_MIK, {"difficulty 0: the EX lunge", 0, STATE_STAND, 1000, STATE_STAND_B, NEAR, MID_THREAT, {6, 600},
                       NONE, {26}, 2}},
        {FIGHTER_MIK, {"difficulty 0: 599 is not", 0, STATE_STAND, 1000, STATE_STAND_B, NEAR, MID_THREAT, {6, 599},
                       BACK | DOWN, {}, 2}},
    };
    // clang-format on
    for (const CpuRow& r : rows) Run(r);
}

}  // namespace
