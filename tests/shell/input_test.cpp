// Pad and function-key polling driven by scripted keys and pads of the
// headless kit.
#include "shell/input.h"

#include <gtest/gtest.h>

#include "kit/kit_test_support.h"
#include "shell/game_state.h"

namespace {

// Copies the global Game in SetUp and puts it back in TearDown, so nothing a test does to it lasts
// past that test. The tests poll the fixture's own game_, where side 0 reads the keyboard and side
// 1 reads pad 1 unless a test changes that.
class Polling : public HeadlessKit {
protected:
    void SetUp() override {
        HeadlessKit::SetUp();
        saved_ = Game;
        game_ = GameState{};
        // Each of the ten lines gets one pad bit, from 0x1 up to 0x2000, so a pad state of 0x3FFF
        // covers every default mask.
        const int32_t defaults[10] = {0x8, 0x1, 0x2, 0x4, 0x10, 0x20, 0x40, 0x80, 0x1000, 0x2000};
        for (int side = 0; side < 2; side++) {
            game_.settings.inputs[side].device = side == 0 ? PAD_KEYBOARD : 1;
            for (int j = 0; j < 10; j++) game_.settings.inputs[side].masks[j] = defaults[j];
        }
    }
    void TearDown() override {
        Game = saved_;
        HeadlessKit::TearDown();
    }
    GameState saved_;
    GameState game_;
};

// Trace with the key held down: pass 0 gives pressed 1 and timer 5, passes 1 to 5 count down to 0,
// and the timer then stays at 0. Pressed is 1 only on the pass where the line goes from up to
// down.
TEST_F(Polling, PressReadsOnceAndTimerCountsDownFromFive) {
    const int16_t want_timer[8] = {5, 4, 3, 2, 1, 0, 0, 0};
    KitSetKeyDown(KEY_Z, 1);  // button 1 = line A
    for (int pass = 0; pass < 8; pass++) {
        PollPads(&game_);
        EXPECT_EQ(game_.players[0].held[INPUT_A], 1);
        EXPECT_EQ(game_.players[0].pressed[INPUT_A], pass == 0 ? 1 : 0) << pass;
        EXPECT_EQ(game_.players[0].press_timer5[INPUT_A], want_timer[pass]) << pass;
    }
    // Released for one pass, then pressed again while the timer still runs.
    PollPads(&game_);
    KitSetKeyDown(KEY_Z, 0);
    PollPads(&game_);
    EXPECT_EQ(game_.players[0].held[INPUT_A], 0);
    EXPECT_EQ(game_.players[0].pressed[INPUT_A], 0);
    KitSetKeyDown(KEY_Z, 1);
    PollPads(&game_);
    PollPads(&game_);
    KitSetKeyDown(KEY_Z, 0);
    PollPads(&game_);
    // This press comes one pass after a release, while the timer from the press before is still
    // above 0. The new press restarts the timer at 5 rather than letting it keep counting down.
    KitSetKeyDown(KEY_Z, 1);
    PollPads(&game_);
    EXPECT_EQ(game_.players[0].pressed[INPUT_A], 1);
    EXPECT_EQ(game_.players[0].press_timer5[INPUT_A], 5);
}

// A line is held when any bit of its mask is set in the pad state. A zero mask never holds, even
// when every bit is down.
TEST_F(Polling, MasksDecideWhichLinesGoDown) {
    InputConfig& c = game_.settings.inputs[1];
    c.masks[INPUT_C] = 0;               // never held
    c.masks[INPUT_D] = 0x10;            // shares button 1 with A
    c.masks[INPUT_SPARE] = 0x10 | 0x4;  // any bit of the mask
    // Bit 0x10 is in both A's mask and D's new mask, so one button drives both lines.
    KitSetPadState(1, 0x10);
    PollPads(&game_);
    const PlayerSlot& s = game_.players[1];
    EXPECT_EQ(s.held[INPUT_A], 1);
    EXPECT_EQ(s.held[INPUT_D], 1);
    EXPECT_EQ(s.pressed[INPUT_D], 1);
    EXPECT_EQ(s.held[INPUT_SPARE], 1);
    EXPECT_EQ(s.held[INPUT_C], 0);
    KitSetPadState(1, 0x3FFF);
    PollPads(&game_);
    EXPECT_EQ(s.held[INPUT_C], 0);
    for (int j : {INPUT_UP, INPUT_DOWN, INPUT_LEFT, INPUT_RIGHT, INPUT_B, INPUT_PAUSE}) EXPECT_EQ(s.held[j], 1) << j;
    // The keyboard side saw none of it.
    for (int j = 0; j < INPUT_LINE_COUNT; j++) EXPECT_EQ(game_.players[0].held[j], 0);
}

// Copying side 0's config onto side 1 puts both sides on the keyboard. Each side still gets its
// own held and pressed values from the same keys.
TEST_F(Polling, BothSidesOnOneDeviceSeeTheSamePresses) {
    game_.settings.inputs[1] = game_.settings.inputs[0];
    KitSetKeyDown(KEY_ESCAPE, 1);
    KitSetKeyDown(KEY_LEFT, 1);
    PollPads(&game_);
    for (int side = 0; side < 2; side++) {
        EXPECT_EQ(game_.players[side].pressed[INPUT_PAUSE], 1);
        EXPECT_EQ(game_.players[side].pressed[INPUT_LEFT], 1);
        EXPECT_EQ(game_.players[side].pressed[INPUT_RIGHT], 0);
    }
}

TEST_F(Polling, DerivedLinesAndUnusedCountersStayZero) {
    for (int side = 0; side < 2; side++) {
        PlayerSlot& s = game_.players[side];
        for (int j = 0; j < INPUT_LINE_COUNT; j++) {
            s.held[j] = s.held_prev[j] = s.pressed[j] = 7;
            s.press_timer5[j] = s.press_timer3[j] = 9;
            s.hold_frames[j] = 9;
        }
    }
    KitSetPadState(1, 0x3FFF);
    PollPads(&game_);
    for (int side = 0; side < 2; side++) {
        const PlayerSlot& s = game_.players[side];
        for (int j = 0; j < INPUT_LINE_COUNT; j++) {
            EXPECT_EQ(s.press_timer3[j], 0);
            EXPECT_EQ(s.hold_frames[j], 0);
            if (j >= 10) {
                EXPECT_EQ(s.held[j], 0);
                EXPECT_EQ(s.held_prev[j], 0);
                EXPECT_EQ(s.pressed[j], 0);
                EXPECT_EQ(s.press_timer5[j], 0);
            }
        }
    }
}

// Key codes 63 and 88 are F5 and F12, which land at index 4 and 11 (function-key number minus
// one).
TEST_F(Polling, FunctionKeysPressOnlyOnTheirFirstPass) {
    KitSetKeyDown(63, 1);  // F5
    KitSetKeyDown(88, 1);  // F12
    PollFunctionKeys(&game_);
    for (int k = 0; k < 12; k++) {
        bool down = k == 4 || k == 11;
        EXPECT_EQ(game_.fkey_held[k], down ? 1 : 0) << k;
        EXPECT_EQ(game_.fkey_pressed[k], down ? 1 : 0) << k;
    }
    // On the second pass the key is still down, so held and prev are 1 but pressed drops to 0.
    PollFunctionKeys(&game_);
    EXPECT_EQ(game_.fkey_held[4], 1);
    EXPECT_EQ(game_.fkey_prev[4], 1);
    EXPECT_EQ(game_.fkey_pressed[4], 0);
    KitSetKeyDown(63, 0);
    KitSetKeyDown(87, 1);  // F11
    PollFunctionKeys(&game_);
    EXPECT_EQ(game_.fkey_held[4], 0);
    EXPECT_EQ(game_.fkey_pressed[10], 1);
}

}  // namespace
