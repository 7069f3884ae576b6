// pat's D-button moves through the fight frame: the heal, its early end, and
// the heal end entered past its table.

#include "engine/gauges.h"
#include "fighters/kit/fighter_kit.h"
#include "pat_fixture.h"

namespace {

using namespace pat_test;

constexpr int HEAL_FRAMES = 5 + 5 + 10 + 15 * 5 + 3 * 3;  // 104
constexpr int HEAL_FIRST_LIFE_FRAME = 5 + 5 + 10;         // step 3, frame 0

class PatDMoves : public PatFight {};

TEST_F(PatDMoves, HealGivesTwentyFourLifeOnEachFrameOfItsMiddleSteps) {
    struct Case {
        uint16_t life;
        uint16_t after;
    };
    // 24 on each of the 75 frames of steps 3..17, up to the maximum of 15000.
    const Case cases[] = {{5000, 5000 + 1800}, {14000, 15000}};
    for (const Case& c : cases) {
        Start();
        StartHeal(c.life);
        int first_gain = -1;
        int frame = 0;
        for (; frame < 150 && F0()->state.current == STATE_HEAL; ++frame) {
            const Fighter* f = F0();
            if (first_gain < 0 && f->life != c.life) first_gain = frame;
            // D alone on step 1 (frames 5..9); every window on the last frame.
            const bool d = frame >= 5 && frame <= 9;
            const bool last = frame == HEAL_FRAMES - 1;
            EXPECT_EQ(f->action_windows[ACTION_KIND_D], (d || last) ? 1 : 0) << frame;
            EXPECT_EQ(f->action_windows[ACTION_KIND_MOVE], last ? 1 : 0) << frame;
            Hold(0);
        }
        EXPECT_EQ(frame, HEAL_FRAMES);
        EXPECT_EQ(first_gain, HEAL_FIRST_LIFE_FRAME);
        EXPECT_EQ(F0()->life, c.after) << c.life;
        EXPECT_EQ(F0()->state.current, STATE_STAND);
    }
}

TEST_F(PatDMoves, DInTheHealsSecondStepEndsItWithoutLife) {
    struct Case {
        int press;       // heal frame on which D is pressed again
        int end_frames;  // frames of the heal end, 0: D does nothing
    };
    // The window declared on frames 5..9 is seen one frame later; the heal
    // end carries the heal's step and frame on, through step 2 (11 frames).
    const Case cases[] = {{5, 0}, {6, 4 + 11}, {10, 11}, {11, 0}};
    for (const Case& c : cases) {
        Start();
        StartHeal(5000);
        Hold(0, c.press - 1);
        Hold(PAD_D);
        if (c.end_frames == 0) {
            EXPECT_EQ(F0()->state.current, STATE_HEAL) << c.press;
            continue;
        }
        ASSERT_EQ(F0()->state.current, STATE_HEAL_END) << c.press;
        EXPECT_EQ(FramesIn(STATE_HEAL_END, 40), c.end_frames) << c.press;
        EXPECT_EQ(F0()->state.current, STATE_STAND) << c.press;
        EXPECT_EQ(F0()->life, 5000) << c.press;
    }
}

TEST_F(PatDMoves, AHealEndCarryingAStepPastItsTableEndsAtOnce) {
    // The heal end is entered through pending state B on the heal's last
    // frame, when the heal's step has already run past its table (21): it
    // closes out on its first frame instead of reading past its own table.
    StartHeal(5000);
    Hold(0, HEAL_FRAMES - 1);
    ASSERT_EQ(F0()->state.current, STATE_HEAL);
    ASSERT_EQ(*HealStep(&F0()->state), 21);
    Enter(STATE_HEAL_END, true);
    Hold(0);
    ASSERT_EQ(F0()->state.current, STATE_HEAL_END);
    EXPECT_EQ(F0()->state.pending_a, STATE_STAND) << "closed out on its first frame";
    EXPECT_EQ(F0()->action_windows[ACTION_KIND_MOVE], 1);
    EXPECT_EQ(F0()->sprite, 286) << "the last picture of its table";
    Hold(0);
    EXPECT_EQ(F0()->state.current, STATE_STAND);
    EXPECT_EQ(F0()->life, 5000 + 1800);
}

}  // namespace
