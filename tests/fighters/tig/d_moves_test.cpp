// tig's D-button moves through the fight frame: the heal and its early end,
// and the free power-up that stacks on itself while its first phase runs.

#include "engine/declare.h"
#include "engine/gauges.h"
#include "fighters/kit/fighter_kit.h"
#include "states/effect_spawns.h"
#include "tig_fixture.h"

namespace {

using namespace tig_test;

constexpr int HEAL_FRAMES = 18 * 5;
constexpr int HEAL_FIRST_LIFE_FRAME = 15;  // step 3, frame 0
constexpr int HEAL_LIFE_FRAMES = 12 * 5;   // steps 3..14
constexpr int POWER_UP_FRAMES = 3 + 8 + 5 + 10 + 2;
constexpr int POWER_UP_INPUT_FRAMES = 5;  // StartQuarterCirclePowerUp, up to the frame 102 starts

class TigDMoves : public TigFight {
protected:
    // The power-up from its second frame to its last.
    void FinishPowerUp() {
        for (int frame = 1; frame < POWER_UP_FRAMES; ++frame) {
            ASSERT_EQ(F0()->state.current, STATE_POWER_UP) << frame;
            Hold(0);
        }
        ASSERT_EQ(F0()->state.pending_a, STATE_STAND);
    }
};

TEST_F(TigDMoves, HealGivesFifteenOnEachOfSixtyFrames) {
    struct Case {
        uint16_t life;
        uint16_t after;
    };
    // 15 on each of the 60 frames of steps 3..14, up to the maximum of 9400.
    const Case cases[] = {{5000, 5000 + 15 * 60}, {9000, 9400}};
    for (const Case& c : cases) {
        Start();
        StartHeal(c.life);
        int first_gain = -1;
        int gains = 0;
        int frame = 0;
        uint16_t life = c.life;
        for (; frame < 120 && F0()->state.current == STATE_HEAL; ++frame) {
            const Fighter* f = F0();
            if (f->life != life) {
                if (first_gain < 0) first_gain = frame;
                ++gains;
                if (c.life == 5000) { EXPECT_EQ(f->life - life, 15) << frame; }
            }
            life = f->life;
            if (frame == HEAL_FIRST_LIFE_FRAME) {
                EXPECT_TRUE(f->voice_request == 53 || f->voice_request == 54) << f->voice_request;
                EXPECT_EQ(CountEffects(233), 1);
            }
            // D alone on the heal's step 1 (frames 5..9); every window on its last.
            const bool d = frame >= 5 && frame <= 9;
            const bool last = frame == HEAL_FRAMES - 1;
            EXPECT_EQ(f->action_windows[ACTION_KIND_D], (d || last) ? 1 : 0) << frame;
            EXPECT_EQ(f->action_windows[ACTION_KIND_MOVE], last ? 1 : 0) << frame;
            Hold(0);
        }
        EXPECT_EQ(frame, HEAL_FRAMES);
        EXPECT_EQ(first_gain, HEAL_FIRST_LIFE_FRAME) << c.life;
        if (c.life == 5000) { EXPECT_EQ(gains, HEAL_LIFE_FRAMES); }
        EXPECT_EQ(F0()->life, c.after) << c.life;
        EXPECT_EQ(F0()->state.current, STATE_STAND);
    }
}

TEST_F(TigDMoves, SecondDEndsTheHealWithinItsNextTenFrames) {
    struct Case {
        int press;                     // heal frame on which D is pressed again
        std::vector<int32_t> sprites;  // of the heal end, frame by frame; empty: D does nothing
    };
    // The window declared on frames 5..9 (step 1) is seen one frame later;
    // the heal end carries the heal's step and frame on.
    const std::vector<Case> cases = {
        {5, {}},
        {6, {258, 258, 258, 258, 257, 257, 257, 257, 257}},
        {7, {258, 258, 258, 257, 257, 257, 257, 257}},  // from step 1, frame 2
        {10, {257, 257, 257, 257, 257}},                // from the start of step 2
        {11, {}},
    };
    for (const Case& c : cases) {
        Start();
        StartHeal(5000);
        Hold(0, c.press - 1);
        Hold(PAD_D);
        if (c.sprites.empty()) {
            EXPECT_EQ(F0()->state.current, STATE_HEAL) << c.press;
            continue;
        }
        ASSERT_EQ(F0()->state.current, STATE_HEAL_END) << c.press;
        EXPECT_EQ(CountEffects(234), 1) << "the heal end's effect, once";
        std::vector<int32_t> sprites = {F0()->sprite};
        while (F0()->state.pending_a == 0 && sprites.size() < 20) {
            Hold(0);
            sprites.push_back(F0()->sprite);
        }
        EXPECT_EQ(sprites, c.sprites) << c.press;
        EXPECT_EQ(F0()->action_windows[ACTION_KIND_A], 1) << "every window on its last frame";
        Hold(0);
        EXPECT_EQ(F0()->state.current, STATE_STAND);
        EXPECT_EQ(CountEffects(234), 1);
        EXPECT_EQ(F0()->life, 5000) << c.press;
    }
}

TEST_F(TigDMoves, PowerUpStacksTenTimesWithoutExtendingItsTimer) {
    F0()->fighter_flags[FIGHTER_FLAG_TIG] = 7;  // left over from an earlier power-up
    F0()->power = 0;
    StartQuarterCirclePowerUp();
    EXPECT_EQ(CountEffects(209), 0) << "the sparkles come on step 2";
    for (int frame = 1; frame < POWER_UP_FRAMES; ++frame) {
        Hold(0);
        if (frame == 3 + 8) { EXPECT_EQ(CountEffects(209), 50) << "25 behind, 25 ahead"; }
        EXPECT_EQ(F0()->power_up_mode, frame == POWER_UP_FRAMES - 1 ? POWER_UP_FREE : POWER_UP_NONE) << frame;
    }
    EXPECT_EQ(F0()->power_up_frames, 1800);
    EXPECT_EQ(F0()->power_up_end_frames, 900);
    EXPECT_EQ(tig_PowerUpCount(F0()), 0) << "a power-up from none starts the count anew";
    for (int n = 1; n <= 10; ++n) {
        StartQuarterCirclePowerUp();
        const uint16_t frames_left = F0()->power_up_frames;
        FinishPowerUp();
        EXPECT_EQ(tig_PowerUpCount(F0()), n);
        EXPECT_EQ(F0()->power_up_mode, POWER_UP_FREE);
        EXPECT_EQ(F0()->power_up_frames, frames_left - (POWER_UP_FRAMES - 1)) << n << ": the timer runs on";
        EXPECT_EQ(F0()->power_up_frames, 1800 - n * (POWER_UP_INPUT_FRAMES + POWER_UP_FRAMES - 1)) << n;
    }
    // The eleventh is refused while the first phase still runs.
    Hold(0, 2);
    Hold(PAD_DOWN);
    Hold(PAD_DOWN | FWD);
    Hold(FWD | PAD_D);
    EXPECT_NE(F0()->state.current, STATE_POWER_UP);
    EXPECT_EQ(tig_PowerUpCount(F0()), 10);
    EXPECT_EQ(F0()->power, 0) << "never a cost";
}

TEST_F(TigDMoves, PowerUpCutShortChangesNeitherModeNorCount) {
    struct Case {
        int32_t mode;
        uint8_t count;
    };
    const Case cases[] = {{POWER_UP_NONE, 4}, {POWER_UP_FREE, 4}};
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        Close(80);
        if (c.mode == POWER_UP_FREE) StartPowerUp(F0(), POWER_UP_FREE, 1000, 900);
        F0()->fighter_flags[FIGHTER_FLAG_TIG] = c.count;
        StartQuarterCirclePowerUp();
        // The opponent's stand A lands within the power-up's first frames.
        HarnessPad[1] = PAD_A;
        Hold(0);
        HarnessPad[1] = 0;
        ASSERT_GT(RunUntil(STATE_HIT_STUN, POWER_UP_FRAMES - 2), 0) << "hit before the last frame";
        Hold(0, 40);
        EXPECT_EQ(F0()->power_up_mode, c.mode);
        EXPECT_EQ(tig_PowerUpCount(F0()), c.count);
    }
}

}  // namespace
