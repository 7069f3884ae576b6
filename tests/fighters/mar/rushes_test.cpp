// mar's rushes through the fight frame: length, the break-off on every
// guarded result, the pin after a clean first run, the turn between runs.

#include "mar_fixture.h"

namespace {

using namespace mar_test;

using MarRushes = MarFight;

class MarRushesAt : public MarFight {
protected:
    // Frames until the state's own close-out; the contact `result` is put on
    // mar's attack as the hit pass would when the state reaches `at_step`.
    int RunWithContactAt(int32_t state, int32_t at_step, int32_t result, int32_t* step_after) {
        EnterAlone(state);
        F0()->power = 5000;
        fight_test::TakeVulnerableBoxes(F1());  // the contacts are the table's
        *step_after = -1;
        for (int frames = 1; frames < 400; ++frames) {
            const bool contact = F0()->state.current == state && F0()->state.step == at_step &&
                                 F0()->state.step_frame == 1 && result != 0;
            if (contact) F0()->attack.result = result;
            Hold(0);
            if (contact) *step_after = F0()->state.step;
            if (F0()->state.pending_a != 0) return frames;
        }
        return -1;
    }
};

TEST_F(MarRushesAt, AGuardedRunBreaksOffIntoTheRecovery) {
    struct Case {
        int32_t state;
        int32_t at_step;
        int32_t result;
        int32_t step_after;  // the step the next frame shows
        int frames;
    };
    const Case cases[] = {
        // Untouched: the whole move (the EX with its freeze).
        {MAR_RUSH_WEAK, 2, 0, -1, 45},
        {MAR_RUSH_STRONG, 2, 0, -1, 83},
        {MAR_RUSH_EX, 2, 0, -1, 203 + 60},
        // A clean hit goes on.
        {MAR_RUSH_WEAK, 2, HIT_RESULT_HIT, 2, 45},
        {MAR_RUSH_EX, 12, HIT_RESULT_HIT, 12, 203 + 60},
        // Each guarded result breaks off: 7 + 3 + 1 frames run, then 20.
        {MAR_RUSH_WEAK, 2, HIT_RESULT_GUARD, 7, 7 + 3 + 2 + 20},
        {MAR_RUSH_WEAK, 2, HIT_RESULT_ABSORB, 7, 7 + 3 + 2 + 20},
        {MAR_RUSH_WEAK, 2, HIT_RESULT_PUSH_GUARD, 7, 7 + 3 + 2 + 20},
        {MAR_RUSH_WEAK, 2, HIT_RESULT_TIMED_GUARD, 7, 7 + 3 + 2 + 20},
        {MAR_RUSH_STRONG, 12, HIT_RESULT_GUARD, 16, 15 + 11 * 3 + 2 + 23},
        {MAR_RUSH_EX, 20, HIT_RESULT_ABSORB, 47, 10 + 60 + 19 * 3 + 2 + 60},
        // The rising hits guarded do not break the EX rush.
        {MAR_RUSH_EX, 35, HIT_RESULT_GUARD, 35, 203 + 60},
    };
    for (const Case& c : cases) {
        int32_t step_after = 0;
        const int frames = RunWithContactAt(c.state, c.at_step, c.result, &step_after);
        EXPECT_EQ(frames, c.frames) << c.state << " result " << c.result;
        EXPECT_EQ(F0()->state.pending_a, STATE_STAND) << c.state;
        if (c.result != 0) { EXPECT_EQ(step_after, c.step_after) << c.state << " result " << c.result; }
    }
}

TEST_F(MarRushesAt, ACleanFirstRunPinsMarUntilItsLastStep) {
    struct Case {
        int32_t state;
        int32_t result;  // on the first run
        int32_t free_step;
    };
    const Case cases[] = {
        {MAR_RUSH_STRONG, HIT_RESULT_HIT, 17},
        {MAR_RUSH_STRONG, 0, -1},
        {MAR_RUSH_EX, HIT_RESULT_HIT, 46},
    };
    for (const Case& c : cases) {
        EnterAlone(c.state);
        F0()->power = 5000;
        fight_test::TakeVulnerableBoxes(F1());
        int pinned = 0;
        Hold(0);  // the rush begins
        for (int frames = 1; frames < 400 && F0()->state.pending_a == 0; ++frames) {
            const int32_t step = F0()->state.step;  // the step this frame runs
            // A clean hit of the first run's third step, seen on the next step's first frame.
            if (step == 3 && F0()->state.step_frame == 0 && c.result != 0) F0()->attack.result = c.result;
            Hold(0);
            if (F0()->state.current != c.state) break;
            if (F0()->pushable == 0) ++pinned;
            if (c.result == 0) {
                EXPECT_EQ(F0()->pushable, 1) << c.state << " step " << step;
            } else if (step >= 3) {
                EXPECT_EQ(F0()->pushable, step == c.free_step ? 1 : 0) << c.state << " step " << step;
            }
        }
        EXPECT_EQ(pinned > 0, c.result != 0) << c.state;
    }
}

TEST_F(MarRushes, TheSecondRunTurnsToAnOpponentMarHasPassed) {
    struct Case {
        int32_t state;
        int32_t turn_step;
    };
    const Case cases[] = {{MAR_RUSH_STRONG, 9}, {MAR_RUSH_EX, 9}};
    for (const Case& c : cases) {
        EnterAlone(c.state);
        F0()->power = 5000;
        Hold(0);
        F1()->pos_x = (int16_t)(F0()->pos_x - 3000);  // behind mar now
        int8_t facing_before = 0;
        for (int frames = 0; frames < 400; ++frames) {
            if (F0()->state.step == c.turn_step && F0()->state.step_frame == 0) break;
            facing_before = F0()->facing;
            Hold(0);
        }
        EXPECT_EQ(facing_before, 1) << c.state;
        Hold(0, 2);
        EXPECT_EQ(F0()->facing, -1) << c.state << " faces the opponent for its next run";
    }
}

}  // namespace
