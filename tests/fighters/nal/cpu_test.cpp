// nal's computer opponent is fan's rule rows: in every band and situation
// below, on the same numbers, nal's frame holds, taps, enters and draws just
// what fan's does.

#include "fighters/cpu_frame.h"
#include "nal_fixture.h"

namespace {

using namespace nal_test;
using namespace cpu_test;

// One row of a single computer frame's inputs: both fighters' states, the distance apart, the
// opponent's attack flags as the threat, nal's power and recovery, and the draws the frame
// consumes.
struct Situation {
    const char* what;
    int32_t own;
    int32_t opponent;
    int16_t apart;
    uint32_t threat;
    uint16_t power;
    int32_t recovery;
    // Fed to RunCpuFrame for the frame's random choices; the dashing row passes none.
    std::vector<int> draws;
};

class NalCpu : public NalFight {};

// Each row runs twice from a fresh start, once as nal and once as fan, and the two recorded frames
// must agree on every compared field.
TEST_F(NalCpu, SameFrameAsFanOnTheSameNumbers) {
    // clang-format off
    const Situation cases[] = {
        {"launched, air recovery", STATE_LAUNCHED, STATE_STAND, 1500, NO_THREAT, 0, 2, {3}},
        {"launched", STATE_LAUNCHED, STATE_STAND, 1500, NO_THREAT, 0, 0, {2}},
        {"held: the escape", STATE_HELD_BY_OPPONENT, STATE_THROW, 450, NO_THREAT, 0, 0, {0}},
        {"near, threatened: 84", STATE_STAND, STATE_STAND_B, 1500, MID_THREAT, 3000, 0, {0, 0}},
        {"near, threatened: the guard", STATE_STAND, STATE_STAND_B, 1500, OVERHEAD_THREAT, 0, 0, {0, 1}},
        {"near, the chain after crouch C", STATE_CROUCH_C, STATE_HIT_STUN, 1500, NO_THREAT, 0, 0, {0}},
        {"near, the chain after 106", NAL_AIR_QCB_WEAK, STATE_HIT_STUN, 1500, NO_THREAT, 0, 0, {0}},
        {"near, the opponent crouching", STATE_STAND, STATE_CROUCH, 1500, NO_THREAT, 0, 0, {1, 0}},
        {"near, wandering", STATE_STAND, STATE_STAND, 1500, NO_THREAT, 0, 0, {0, 0, 1, 0}},
        {"middle, threatened: 22", STATE_STAND, STATE_STAND_B, 3000, MID_THREAT, 1000, 0, {0, 0}},
        {"middle, the opponent launched: 20", STATE_STAND, STATE_LAUNCHED, 3000, NO_THREAT, 0, 0, {0}},
        {"middle, falling", STATE_FALL, STATE_STAND, 3000, NO_THREAT, 0, 0, {1, 0, 0}},
        {"far, in hit stun: 21", STATE_STAND, STATE_HIT_STUN, 5000, NO_THREAT, 0, 0, {0}},
        {"far, dashing", STATE_DASH, STATE_STAND, 5000, NO_THREAT, 0, 0, {}},
        {"far, wandering", STATE_STAND, STATE_STAND, 5000, NO_THREAT, 0, 0, {0, 1, 0, 0, 0}},
    };
    // clang-format on
    for (const Situation& c : cases) {
        // Index 0 holds nal's frame and index 1 fan's, in the order of ids.
        CpuFrame frames[2];
        const int32_t ids[2] = {FIGHTER_NAL, FIGHTER_FAN};
        for (int i = 0; i < 2; ++i) {
            // Restarting each pass keeps the second run from inheriting the first run's world, so
            // both begin alike.
            Start();
            Fighter* f = PrepareCpu(c.apart, c.own, c.opponent);
            // Only the fighter id differs between the two runs, so any mismatch comes from that
            // fighter's own rules.
            f->player->fighter_id = ids[i];
            f->state.recovery = c.recovery;
            f->power = c.power;
            // The opponent's attack is active only when a threat is given; NO_THREAT leaves it
            // inactive.
            F1()->attack.active = c.threat != NO_THREAT ? 1 : 0;
            F1()->attack.flags = c.threat;
            frames[i] = RunCpuFrame(f, c.draws);
        }
        // Each field is compared separately, with the row's name, so a failure shows which output
        // and situation differ.
        EXPECT_EQ(frames[0].held, frames[1].held) << c.what;
        EXPECT_EQ(frames[0].tapped, frames[1].tapped) << c.what;
        EXPECT_EQ(frames[0].commands, frames[1].commands) << c.what;
        EXPECT_EQ(frames[0].drawn, frames[1].drawn) << c.what;
    }
}

}  // namespace
