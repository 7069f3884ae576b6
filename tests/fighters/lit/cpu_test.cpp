// The computer opponent lit shares with mik and mak, as lit plays it: the
// commands it issues start lit's own moves, and it never asks for the super.

#include "engine/gauges.h"
#include "fighters/cpu_frame.h"
#include "lit_fixture.h"
#include "shell/random.h"

namespace {

using namespace cpu_test;

// Runs the shared computer rows on a LitFight, so the commands the computer issues reach lit's own
// checks.
class LitCpu : public CpuRows<lit_test::LitFight> {
protected:
    // The transition pass's order for the special kinds: 19, 18, 17.
    static int32_t SpecialTaken(Fighter* f) {
        // r starts empty. Each kind is tried only while state_a is still 0, so the first kind to
        // answer wins, and 0 comes back when none does. With command 26 ready and 1000 power, the
        // super check adds nothing and the EX check gives LIT_RUSH_EX.
        TransitionResult r = {0, 0, 0};
        for (uint8_t kind : {ACTION_KIND_SUPER, ACTION_KIND_EX_SPECIAL, ACTION_KIND_SPECIAL}) {
            if (r.state_a == 0) lit_CheckAction(f, kind, &r);
        }
        return r.state_a;
    }
};

// The same near row issues command 26 at 1000 power, but at 999 it issues no command and holds
// BACK | DOWN instead.
TEST_F(LitCpu, TheSharedRowsAsLitPlaysThem) {
    // clang-format off
    const CpuCase cases[] = {
        {"near: the EX rush", 2, STATE_STAND, 1000, STATE_STAND_B, NEAR, MID_THREAT, {0, 0}, NONE, {26}, 2},
        {"near: 999 power, the guard", 2, STATE_STAND, 999, STATE_STAND_B, NEAR, MID_THREAT, {0, 0}, BACK | DOWN,
         {}, 2},
        {"middle: the EX shot", 2, STATE_STAND, 1000, STATE_STAND_B, MIDDLE, MID_THREAT, {0, 0}, NONE, {18}, 2},
        {"middle after B: the weak shot", 2, STATE_STAND_B, 0, STATE_HIT_STUN, MIDDLE, NO_THREAT, {0}, NONE, {16}, 1},
    };
    // clang-format on
    for (const CpuCase& c : cases) Run(c);
}

TEST_F(LitCpu, CommandTwentySixGivesTheExRushOnTheGroundAndInTheAir) {
    struct Case {
        const char* what;
        bool air;
        int32_t state;
    };
    for (const Case& c : {Case{"ground", false, LIT_RUSH_EX}, Case{"air", true, LIT_AIR_RUSH_EX}}) {
        Start();
        Fighter* f = PrepareCpu(NEAR, STATE_STAND, STATE_STAND_B);
        f->power = 1000;
        F1()->attack.active = 1;
        F1()->attack.flags = MID_THREAT;
        // The air case puts lit falling at height 6000, with air-move flags and counts set before
        // the frame runs.
        if (c.air) {
            f->airborne = 1;
            f->pos_y = 6000;
            f->state.current = STATE_FALL;
            SetAirMoveFlags(f, 1, 0, 1, 1);
            SetAirMoveCounts(f, 1, 0, 1, 1);
        }
        const CpuFrame frame = RunCpuFrame(f, {0, 0});
        // ASSERT stops the case unless 26 was the one command issued, so SpecialTaken reads
        // exactly that command.
        ASSERT_EQ(frame.commands, std::vector<int>{26}) << c.what;
        EXPECT_EQ(SpecialTaken(f), c.state) << c.what;
    }
}

// The loops cover 5 opponent states, 5 distances and 3 threats, 40 frames each, which comes to
// 3000 frames.
TEST_F(LitCpu, AFullGaugeNeverBringsTheSuper) {
    const int32_t opponent_states[] = {STATE_STAND, STATE_HIT_STUN, STATE_CROUCH, STATE_FALL, STATE_LAUNCHED};
    const int apart[] = {900, 1500, 2500, 3500, 5000};
    int frames = 0;
    for (int32_t opponent : opponent_states) {
        for (int distance : apart) {
            for (uint32_t threat : {NO_THREAT, MID_THREAT, OVERHEAD_THREAT}) {
                for (int i = 0; i < 40; ++i) {
                    Start();
                    Fighter* f = PrepareCpu((int16_t)distance, STATE_STAND, opponent);
                    f->power = 9000;
                    // Difficulty cycles 0, 1, 2 across the 40 frames of each combination.
                    Game.settings.values[SETTING_DIFFICULTY] = (uint8_t)(i % 3);
                    F1()->attack.active = threat != NO_THREAT ? 1 : 0;
                    F1()->attack.flags = threat;
                    // The seed moves 7919 per frame, from 4242 to 12161 and so on.
                    SetGameRandomState((uint32_t)(4242 + frames * 7919));  // a new draw each frame
                    const CpuFrame frame = RunCpu(f);
                    // 68 is the command the super check answers with STATE_SUPER_1.
                    for (int command : frame.commands) EXPECT_NE(command, 68);
                    EXPECT_NE(SpecialTaken(f), STATE_SUPER_1);
                    ++frames;
                }
            }
        }
    }
    // The count proves that every loop ran to completion.
    EXPECT_EQ(frames, 5 * 5 * 3 * 40);
}

}  // namespace
