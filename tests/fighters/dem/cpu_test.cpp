// dem's computer opponent, one frame at a time on chosen numbers: its answer
// to a threat in each band, the parry it waits on, the chase after a launch,
// and the throw escape whose chance depends on who holds dem.

#include "dem_fixture.h"
#include "fighters/cpu_frame.h"

namespace {

using namespace cpu_test;
using cpu_test::BACK;

class DemCpu : public dem_test::DemFight {};

// At difficulty 2 chance n holds on a draw that n divides.
TEST_F(DemCpu, ThreatsAndChases) {
    // clang-format off
    const CpuCase cases[] = {
        {"near threat: the weak rising strike", 2, STATE_STAND, 0, STATE_STAND_B, 1500, MID_THREAT,
         {0, 0, 0}, NONE, {24}, 3},
        {"near threat: the strong rising strike", 2, STATE_STAND, 0, STATE_STAND_B, 1500, MID_THREAT,
         {0, 0, 1}, NONE, {25}, 3},
        {"near threat: the low guard", 2, STATE_STAND, 0, STATE_STAND_B, 1500, MID_THREAT,
         {0, 1, 1}, DOWN | BACK, {}, 3},
        {"near threat: standing against an overhead", 2, STATE_STAND, 0, STATE_STAND_B, 1500, OVERHEAD_THREAT,
         {0, 1, 1}, BACK, {}, 3},
        {"middle threat: the guard", 2, STATE_STAND, 0, STATE_STAND_C, 3000, MID_THREAT,
         {0, 1}, DOWN | BACK, {}, 2},
        {"middle, ran's stand B: a low C first", 2, STATE_STAND, 0, STATE_STAND_B, 3000, MID_THREAT,
         {0}, DOWN | C, {}, 1},
        {"far threat: the super", 2, STATE_STAND, 3000, STATE_STAND_B, 5000, MID_THREAT,
         {0, 0}, NONE, {68}, 2},
        {"far threat without the power: the guard", 2, STATE_STAND, 2999, STATE_STAND_B, 5000, MID_THREAT,
         {0, 0, 1}, DOWN | BACK, {}, 3},
        {"near, launched opponent, out of air C: tap up and forward", 2, STATE_AIR_C, 0, STATE_LAUNCHED, 1500,
         NO_THREAT, {0, 1}, UP | FORWARD, {}, 2},
        {"near, launched opponent, out of the phantom dash: a power cancel", 2, DEM_PHANTOM_WEAK, 1000,
         STATE_LAUNCHED, 1500, NO_THREAT, {0}, B | C, {}, 1},
        {"near, the opponent reels after stand B: the EX rising strike", 2, STATE_STAND_B, 1000, STATE_HIT_STUN,
         1500, NO_THREAT, {0, 0}, NONE, {26}, 2},
        {"near, the opponent reels after stand B, no power: command 4", 2, STATE_STAND_B, 999, STATE_HIT_STUN,
         1500, NO_THREAT, {0}, NONE, {4}, 1},
    };
    // clang-format on
    for (const CpuCase& c : cases) {
        // Start resets the fight before each row, so no row begins from the frame the previous row
        // left behind.
        Start();
        // Each row is played against ran. The distance column gives the band: 1500 is near, 3000
        // middle and 5000 far. The power column sets the thresholds: 3000 power gives the far
        // super (command 68) and 2999 falls back to the guard, while 1000 gives the EX rising
        // strike (26) after stand B and 999 gives command 4. Rows with an empty command list
        // expect only the held input, such as DOWN | BACK for the low guard.
        CheckCpuCase(c, FIGHTER_RAN);
    }
}

TEST_F(DemCpu, ARunningParryWithAnOpenWindowHoldsNoDirection) {
    // clang-format off
    const CpuCase cases[] = {
        {"near", 2, STATE_STAND, 0, STATE_STAND_B, 1500, MID_THREAT, {0, 1, 1}, NONE, {}, 3},
        {"middle", 2, STATE_STAND, 0, STATE_STAND_C, 3000, MID_THREAT, {0, 1}, NONE, {}, 2},
        {"far", 2, STATE_STAND, 0, STATE_STAND_B, 5000, MID_THREAT, {0, 1, 1}, NONE, {}, 3},
    };
    // clang-format on
    for (const CpuCase& c : cases) {
        Start();
        // The rows and draws match bands of ThreatsAndChases, but with the extra argument 1 the
        // draws that gave DOWN | BACK there, such as near's {0, 1, 1}, now expect NONE held.
        CheckCpuCase(c, FIGHTER_RAN, 1);
    }
}

TEST_F(DemCpu, AtDifficultyTwoAThreatAlwaysGetsAnAnswer) {
    // Random states 1 to 300 give a different sequence of draws for each run, and every one of
    // them must still end in a rising strike, a guard or a parry.
    for (uint32_t state = 1; state <= 300; ++state) {
        Start();
        Fighter* f = PrepareCpu(1500, STATE_STAND, STATE_STAND_B);
        F1()->attack.active = 1;
        F1()->attack.flags = MID_THREAT;
        SetGameRandomState(state);
        const CpuFrame frame = RunCpu(f);
        // Commands 24 and 25 are the weak and strong rising strikes, as the rows above name them.
        const bool rising = FirstCommand(frame) == 24 || FirstCommand(frame) == 25;
        const bool guard = (frame.held & BACK) != 0;
        // A parry_type of 255 reads as no parry chosen; any other value counts as the parry
        // answer.
        const bool parry = f->parry_type != 255;
        EXPECT_TRUE(rising || guard || parry) << "state " << state;
    }
}

TEST_F(DemCpu, TheThrowEscapeChanceDependsOnWhoHoldsDem) {
    const struct {
        int32_t opponent;
        int draw;
        bool escape;
    } cases[] = {
        {FIGHTER_RAN, 2, true},  {FIGHTER_RAN, 1, false},  {FIGHTER_PAT, 2, true},  {FIGHTER_DEM, 2, true},
        {FIGHTER_HAT, 2, false}, {FIGHTER_HAT, 150, true}, {FIGHTER_MIK, 2, false}, {FIGHTER_NAL, 300, true},
    };
    for (const auto& c : cases) {
        Start();
        const CpuCase row = {
            "held", 2, STATE_HELD_BY_OPPONENT, 0, STATE_THROW, 450, NO_THREAT, {c.draw}, c.escape ? FORWARD | C : NONE,
            {},     1};
        // Worked from the rule above: against ran, draw 2 escapes and draw 1 does not, so ran's
        // chance is 2. Against hat, draw 2 fails but 150 passes, so hat's chance divides 150 but
        // not 2. An escape is expected as FORWARD | C held.
        CheckCpuCase(row, c.opponent);
    }
}

}  // namespace
