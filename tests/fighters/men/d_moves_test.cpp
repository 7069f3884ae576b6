// men's D-button moves through the fight frame: the heal's 30 life a frame,
// and the power-up paid on its sixth frame with the freeze of everyone. The
// heal's early end is a row of the tables in tests/fighters/d_move_rows_test.cpp.

#include "engine/gauges.h"
#include "fighters/kit/fighter_kit.h"
#include "men_fixture.h"

namespace {

using namespace men_test;

constexpr int HEAL_LIFE_FIRST_FRAME = 4 * 5;                   // step 4, frame 0
constexpr int HEAL_LIFE_FRAMES = 12 * 10;                      // steps 4..15
// 20 frames before the life, 120 with it and 15 after; the heal loop below must leave STATE_HEAL
// after exactly this many frames.
constexpr int HEAL_FRAMES = 4 * 5 + HEAL_LIFE_FRAMES + 3 * 5;  // 155
constexpr int POWER_UP_FRAMES = 15;

class MenDMoves : public MenFight {};

TEST_F(MenDMoves, HealGivesThirtyAFrameForAHundredAndTwentyFrames) {
    struct Case {
        uint16_t life;
        uint16_t after;
    };
    // 1000 gains on all 120 frames, giving 1000 + 30 * 120 = 4600; 9000 stops at men's max life of
    // 9600 after 20 gains.
    const Case cases[] = {{1000, 1000 + 30 * 120}, {9000, 9600}};
    for (const Case& c : cases) {
        Start();
        StartHeal(c.life);
        int first_gain = -1;
        int gains = 0;
        uint16_t life = c.life;
        int frame = 0;
        // The 300 cap keeps a heal that never ends from hanging the test; frame then counts the
        // frames spent in the heal.
        for (; frame < 300 && F0()->state.current == STATE_HEAL; ++frame) {
            // Life is compared with the previous frame's reading, so each gain is one frame's
            // worth and must not exceed 30.
            if (F0()->life != life) {
                if (first_gain < 0) first_gain = frame;
                EXPECT_LE(F0()->life - life, 30) << frame;
                ++gains;
            }
            life = F0()->life;
            // D alone through step 1 (frames 5..9); every window on its last.
            const bool d = frame >= 5 && frame <= 9;
            const bool last = frame == HEAL_FRAMES - 1;
            EXPECT_EQ(F0()->action_windows[ACTION_KIND_D], (d || last) ? 1 : 0) << frame;
            EXPECT_EQ(F0()->action_windows[ACTION_KIND_A], last ? 1 : 0) << frame;
            Hold(0);
        }
        EXPECT_EQ(frame, HEAL_FRAMES);
        EXPECT_EQ(first_gain, HEAL_LIFE_FIRST_FRAME) << c.life;
        // Only the 1000 case gains on every life frame; the 9000 case stops gaining at the cap.
        if (c.life == 1000) {
            EXPECT_EQ(gains, HEAL_LIFE_FRAMES);
        }
        EXPECT_EQ(F0()->life, c.after) << c.life;
        EXPECT_EQ(F0()->state.current, STATE_STAND);
    }
}

TEST_F(MenDMoves, PowerUpIsPaidOnItsSixthFrameAndFreezesEveryone) {
    F0()->power = 9000;
    // Two idle frames, then down, neutral, down + D: the input that enters the power-up.
    Hold(0, 2);
    Hold(PAD_DOWN);
    Hold(0);
    Hold(PAD_DOWN | PAD_D);
    ASSERT_EQ(F0()->state.current, STATE_POWER_UP);
    // The entry frame counts as 0, so frame 5 is the move's sixth.
    for (int frame = 1; frame < POWER_UP_FRAMES; ++frame) {
        Hold(0);
        // Frames 1 to 4 are strike invulnerable, and nothing is paid yet.
        if (frame < 5) {
            EXPECT_EQ(F0()->strike_invuln, 1) << frame;
            EXPECT_EQ(F0()->power, 9000) << frame;
            EXPECT_EQ(F0()->power_up_mode, POWER_UP_NONE) << frame;
        } else if (frame == 5) {
            // 9000 - 5000 leaves 4000; the mode lasts 1200 frames, and both fighters and the
            // opponent's objects get a 60-frame freeze.
            EXPECT_EQ(F0()->power, 9000 - 5000);
            EXPECT_EQ(F0()->power_up_mode, POWER_UP_COST_5000);
            EXPECT_EQ(F0()->power_up_frames, 1200);
            EXPECT_EQ(F0()->freeze_request, 60);
            EXPECT_EQ(F1()->freeze_request, 60);
            EXPECT_EQ(F1()->object_freeze_request, 60);
        }
    }
    // Up to 80 more frames for the move to end; the loop stops as soon as it leaves
    // STATE_POWER_UP.
    for (int i = 0; i < 80 && F0()->state.current == STATE_POWER_UP; ++i) Hold(0);
    EXPECT_EQ(F0()->state.current, STATE_STAND);
    EXPECT_EQ(F0()->power_up_mode, POWER_UP_COST_5000) << "the mode runs on after the move";
}

}  // namespace
