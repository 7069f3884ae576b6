// mar's spins through the fight frame: length, hits and close-out, the EX
// flash, the guard point under the power-up, the air spins' hover and fall,
// the EX spin's late half power cancel.

#include "engine/declare.h"
#include "engine/gauges.h"
#include "mar_fixture.h"

namespace {

using namespace mar_test;

using MarSpins = MarFight;

// Each spin starts alone with 5000 power and runs until a pending state is set. Hits are counted
// as the frames with an active attack. The flash frame is the one whose power dropped by exactly
// 1000.
TEST_F(MarSpins, EachSpinsItsFramesStrikesOnSingleFramesAndClosesOut) {
    struct Case {
        int32_t state;
        bool air;
        int frames;  // to the close-out, the freeze included
        int hit_frames;
        int flash_frame;  // 0: none
        // Ground spins close out into pending state A (stand), air spins into pending state B
        // (fall), and each leaves the other at 0.
        int32_t next_a;
        int32_t next_b;
    };
    const Case cases[] = {
        {MAR_SPIN_WEAK, false, 33, 3, 0, STATE_STAND, 0},     {MAR_SPIN_STRONG, false, 58, 5, 0, STATE_STAND, 0},
        {MAR_SPIN_EX, false, 95 + 60, 15, 6, STATE_STAND, 0}, {MAR_AIR_SPIN_WEAK, true, 27, 3, 0, 0, STATE_FALL},
        {MAR_AIR_SPIN_STRONG, true, 35, 5, 0, 0, STATE_FALL}, {MAR_AIR_SPIN_EX, true, 65 + 60, 15, 6, 0, STATE_FALL},
    };
    for (const Case& c : cases) {
        EnterAlone(c.state, c.air);
        F0()->power = 5000;
        int frames = 1;
        int hits = 0;
        int flash = 0;
        for (; frames < 300; ++frames) {
            const uint16_t power = F0()->power;
            Hold(0);
            if (power - F0()->power == 1000) flash = frames;
            hits += F0()->attack.active;
            // Until the close-out, every frame of an air spin must show a motion pull of 1.
            if (c.air && F0()->state.pending_b == 0) {
                EXPECT_EQ(F0()->motion.p2, 1) << c.state << " hovers on a weak pull, frame " << frames;
            }
            if (F0()->state.pending_a != 0 || F0()->state.pending_b != 0) break;
        }
        EXPECT_EQ(frames, c.frames) << c.state;
        EXPECT_EQ(hits, c.hit_frames) << c.state;
        EXPECT_EQ(flash, c.flash_frame) << c.state;
        EXPECT_EQ(F0()->state.pending_a, c.next_a) << c.state;
        EXPECT_EQ(F0()->state.pending_b, c.next_b) << c.state;
        // At an air spin's close-out, the variant becomes 3 and the pull 8, the A window opens and
        // the move window stays shut.
        if (c.air) {
            EXPECT_EQ(F0()->state.variant, 3) << c.state;
            EXPECT_EQ(F0()->motion.p2, 8) << c.state << " drops";
            EXPECT_EQ(F0()->action_windows[ACTION_KIND_A], 1) << c.state;
            EXPECT_EQ(F0()->action_windows[ACTION_KIND_MOVE], 0) << c.state;
        }
    }
}

// Same check as the normals' guard points, with the single flag value 0x405 for every ground spin
// and command throw.
TEST_F(MarSpins, GroundSpinsAndCommandThrowsGuardTheirFirstStepsOnlyWhenBegunUnderThePowerUp) {
    struct Case {
        int32_t state;
        int guard_frames;  // the steps below the guard-point limit
    };
    const Case cases[] = {
        {MAR_SPIN_WEAK, 2 + 2 + 1},         {MAR_SPIN_STRONG, 4 + 4 + 1 + 1},  {MAR_COMMAND_THROW_WEAK, 6 + 2},
        {MAR_COMMAND_THROW_STRONG, 12 + 2}, {MAR_COMMAND_THROW_EX, 5 + 2 + 2},
    };
    // Each move runs under the power-up and without it. Only the first run may show guard frames.
    for (const Case& c : cases) {
        for (int32_t mode : {POWER_UP_COST_1000, POWER_UP_NONE}) {
            EnterAlone(c.state);
            if (mode == POWER_UP_COST_1000) StartPowerUp(F0(), mode, 1200, 600);
            int guarded = 0;
            for (int i = 0; i < c.guard_frames + 5; ++i) {
                Hold(0);
                ASSERT_EQ(F0()->state.current, c.state);
                if (F0()->guard_flags == 0x405) ++guarded;
                else EXPECT_EQ(F0()->guard_flags, 0u) << c.state << " frame " << i;
            }
            EXPECT_EQ(guarded, mode == POWER_UP_COST_1000 ? c.guard_frames : 0) << c.state << " mode " << mode;
        }
    }
}

// The EX spin runs its full 155 frames with no contact. The half power cancel window must open on
// frame 131 and stay open no more than 3 frames.
TEST_F(MarSpins, ExSpinOpensTheHalfPowerCancelLateInItsRecoveryWithoutAHit) {
    EnterAlone(MAR_SPIN_EX);
    F0()->power = 5000;
    int opened_at = -1;
    int open_frames = 0;
    // 5000 power is enough for the EX spin's 1000.
    for (int frame = 1; frame <= 155; ++frame) {
        Hold(0);
        if (F0()->action_windows[ACTION_KIND_HALF_POWER_CANCEL] != 0) {
            if (opened_at < 0) opened_at = frame;
            ++open_frames;
        }
    }
    // 95 + 60 frames; the recovery's 40 frames start at 116, its 16th is 131.
    EXPECT_EQ(opened_at, 131);
    EXPECT_GE(open_frames, 1);
    EXPECT_LE(open_frames, 3);
}

}  // namespace
