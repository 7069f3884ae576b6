#include "engine/input_sampling.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/battle.h"
#include "frontend/replay_data.h"
#include "kit/kit.h"
#include "shell/game_state.h"

namespace {

constexpr int32_t DEFAULT_MASKS[10] = {0x8, 0x1, 0x2, 0x4, 0x10, 0x20, 0x40, 0x80, 0x1000, 0x2000};
constexpr int UP = PAD_BIT_UP, DOWN = PAD_BIT_DOWN, LEFT = PAD_BIT_LEFT, RIGHT = PAD_BIT_RIGHT;
constexpr int A = 0x10, B = 0x20, C = 0x40;

class InputSampling : public ::testing::Test {
protected:
    void SetUp() override {
        KitSelectHeadless();  // scripted pads
        std::memset(&Battle, 0, sizeof Battle);
        std::memset(&Game, 0, sizeof Game);
        for (int s = 0; s < 2; ++s) {
            Game.players[s].side = static_cast<uint8_t>(s);
            Game.settings.inputs[s].device = s + 1;  // joypads 1 and 2
            std::memcpy(Game.settings.inputs[s].masks, DEFAULT_MASKS, sizeof DEFAULT_MASKS);
            Battle.fighters[s].player = &Game.players[s];
            Battle.fighters[s].opponent = &Battle.fighters[1 - s];
            KitSetPadState(s + 1, 0);
        }
        Battle.round_call = 0xffff;
        Battle.round_result = 255;
        Battle.fighters[0].opponent_side = 1;
        Battle.fighters[1].opponent_side = -1;
        Game.game_mode = MODE_VERSUS;
        ReplayPlaySlot = REPLAY_SLOT_NONE;
        ReplayFrame = 0;
    }
    void TearDown() override {
        KitSetPadState(1, 0);
        KitSetPadState(2, 0);
    }
    Fighter* P1() { return &Battle.fighters[0]; }
    void Frame(int pad_bits) {
        KitSetPadState(1, pad_bits);
        SampleInputs(&Battle);
    }
};

// Held, pressed, both press timers and the hold count of one line all read 0.
void ExpectLineCleared(const Fighter* f, int j) {
    SCOPED_TRACE(j);
    EXPECT_EQ(f->held[j], 0);
    EXPECT_EQ(f->pressed[j], 0);
    EXPECT_EQ(f->press_timer5[j], 0);
    EXPECT_EQ(f->press_timer3[j], 0);
    EXPECT_EQ(f->hold_frames[j], 0);
}

// One line's arrays over a run of frames: what the recogniser, the mash level
// and the charge moves read.
TEST_F(InputSampling, PressTimersAndHoldCountsOverFrames) {
    struct Row {
        int held;
        int pressed, timer5, timer3, hold;
    };
    const std::vector<Row> rows = {
        {1, 1, 5, 3, 1},                   // press
        {1, 0, 4, 2, 2}, {0, 0, 3, 1, 0},  // released: timers keep running, count drops
        {1, 1, 5, 3, 1},                   // pressed again while the timers ran: they restart
        {1, 0, 4, 2, 2}, {1, 0, 3, 1, 3}, {1, 0, 2, 0, 4}, {1, 0, 1, 0, 5}, {1, 0, 0, 0, 6}, {0, 0, 0, 0, 0},
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        Frame(rows[i].held ? A : 0);
        SCOPED_TRACE(i);
        EXPECT_EQ(P1()->held[INPUT_A], rows[i].held);
        EXPECT_EQ(P1()->pressed[INPUT_A], rows[i].pressed);
        EXPECT_EQ(P1()->press_timer5[INPUT_A], rows[i].timer5);
        EXPECT_EQ(P1()->press_timer3[INPUT_A], rows[i].timer3);
        EXPECT_EQ(P1()->hold_frames[INPUT_A], rows[i].hold);
    }
}

TEST_F(InputSampling, HoldCountStopsAtItsLimit) {
    P1()->held[INPUT_D] = 1;
    P1()->hold_frames[INPUT_D] = 65534;
    Frame(0x80);
    EXPECT_EQ(P1()->hold_frames[INPUT_D], 65535);
    Frame(0x80);
    EXPECT_EQ(P1()->hold_frames[INPUT_D], 65535);
}

TEST_F(InputSampling, MasksPickTheLinesOfTheConfiguredDevice) {
    // Remap A onto pad button 4 and leave D unmapped.
    Game.settings.inputs[0].masks[INPUT_A] = 0x80;
    Game.settings.inputs[0].masks[INPUT_D] = 0;
    Frame(0x80 | 0x10);
    EXPECT_EQ(P1()->held[INPUT_A], 1);
    EXPECT_EQ(P1()->held[INPUT_D], 0);
    // Side 1 reads its own device only.
    EXPECT_EQ(Battle.fighters[1].held[INPUT_A], 0);
    KitSetPadState(2, LEFT);
    SampleInputs(&Battle);
    EXPECT_EQ(Battle.fighters[1].held[INPUT_LEFT], 1);
    EXPECT_EQ(Battle.fighters[1].held[INPUT_FORWARD], 1);  // its opponent is on the left
}

// Forward, back, neutral and B+C in the held array, by the side the opponent stands on.
TEST_F(InputSampling, DerivedHeldLines) {
    struct Case {
        int pad;
        int8_t opponent_side;
        int forward, back, neutral, bc;
    };
    const Case cases[] = {
        {LEFT, -1, 1, 0, 0, 0},
        {LEFT, 1, 0, 1, 0, 0},
        {RIGHT, 1, 1, 0, 0, 0},
        {RIGHT | DOWN, -1, 0, 1, 0, 0},
        {0, 1, 0, 0, 1, 0},
        {A | B, 1, 0, 0, 1, 0},
        {B | C, 1, 0, 0, 1, 1},
        {UP | B | C, 1, 0, 0, 0, 1},
        {LEFT | RIGHT, 0, 0, 0, 0, 0},  // side not set yet: no forward or back
    };
    for (const Case& c : cases) {
        SetUp();
        P1()->opponent_side = c.opponent_side;
        Frame(c.pad);
        SCOPED_TRACE(c.pad);
        EXPECT_EQ(P1()->held[INPUT_FORWARD], c.forward);
        EXPECT_EQ(P1()->held[INPUT_BACK], c.back);
        EXPECT_EQ(P1()->held[INPUT_NEUTRAL], c.neutral);
        EXPECT_EQ(P1()->held[INPUT_BC], c.bc);
    }
}

// Each array derives its own lines from its own entries.
TEST_F(InputSampling, DerivedLinesOfTheOtherArrays) {
    Frame(B);
    Frame(B | C);                                // C a frame after B
    EXPECT_EQ(P1()->pressed[INPUT_BC], 0);       // the two did not go down together
    EXPECT_EQ(P1()->press_timer3[INPUT_BC], 1);  // but both timers run
    EXPECT_EQ(P1()->hold_frames[INPUT_BC], 1);   // a flag, not a count
    EXPECT_EQ(P1()->pressed[INPUT_NEUTRAL], 1);  // no direction went down this frame
    EXPECT_EQ(P1()->hold_frames[INPUT_NEUTRAL], 1);
    Frame(B | C);
    EXPECT_EQ(P1()->hold_frames[INPUT_B], 3);
    EXPECT_EQ(P1()->hold_frames[INPUT_BC], 1);
    Frame(RIGHT);
    EXPECT_EQ(P1()->pressed[INPUT_FORWARD], 1);
    EXPECT_EQ(P1()->press_timer5[INPUT_FORWARD], 5);
    EXPECT_EQ(P1()->pressed[INPUT_NEUTRAL], 0);

    SetUp();
    Frame(B | C);
    EXPECT_EQ(P1()->pressed[INPUT_BC], 1);

    // held_prev takes last frame's directions but this frame's side.
    SetUp();
    Frame(RIGHT);
    P1()->opponent_side = -1;
    Frame(RIGHT);
    EXPECT_EQ(P1()->held_prev[INPUT_BACK], 1);
    EXPECT_EQ(P1()->held_prev[INPUT_FORWARD], 0);
}

TEST_F(InputSampling, ComputerSidesAreLeftAlone) {
    Game.players[0].cpu = 1;
    P1()->held[INPUT_A] = 1;
    P1()->press_timer3[INPUT_C] = 5;
    Frame(B);
    EXPECT_EQ(P1()->held[INPUT_A], 1);
    EXPECT_EQ(P1()->held[INPUT_B], 0);
    EXPECT_EQ(P1()->press_timer3[INPUT_C], 5);
}

TEST_F(InputSampling, ButtonHeldFromTheIntroPressesOnTheFirstFightFrame) {
    Frame(A);
    Frame(A);
    ClearInputs(&Battle);  // an intro frame
    Frame(A);
    EXPECT_EQ(P1()->pressed[INPUT_A], 1);
    EXPECT_EQ(P1()->hold_frames[INPUT_A], 1);
}

TEST_F(InputSampling, ClearsByRoundCallAndDecision) {
    // During the round call buttons vanish and directions stay.
    Battle.round_call = 40;
    Frame(A | LEFT);
    ClearButtonsDuringCall(&Battle);
    ExpectLineCleared(P1(), INPUT_A);
    EXPECT_EQ(P1()->held[INPUT_LEFT], 1);
    EXPECT_EQ(P1()->held[INPUT_BACK], 1);
    // Once the call is over, the button still down is a fresh press.
    Battle.round_call = 0xffff;
    Frame(A | LEFT);
    ClearButtonsDuringCall(&Battle);
    EXPECT_EQ(P1()->pressed[INPUT_A], 1);
    EXPECT_EQ(P1()->press_timer3[INPUT_A], 3);
    EXPECT_EQ(P1()->hold_frames[INPUT_LEFT], 2);

    // Undecided: the decision clear does nothing.
    ClearInputsAfterDecision(&Battle);
    EXPECT_EQ(P1()->held[INPUT_A], 1);
    // Decided: every line reads 0 afterwards, held_prev is kept.
    Battle.round_result = 0;
    Frame(A | B | C | LEFT);
    ASSERT_EQ(P1()->pressed[INPUT_B], 1);  // what the recogniser sees before the clear
    ClearInputsAfterDecision(&Battle);
    for (int j = 0; j < INPUT_LINE_COUNT; ++j) ExpectLineCleared(P1(), j);
    EXPECT_EQ(P1()->held_prev[INPUT_A], 1);
    EXPECT_EQ(P1()->held_prev[INPUT_LEFT], 1);
}

// Playback reads held lines from the buffer of the current frame and the
// side; the pads are ignored, edges and timers come out as from a pad.
TEST_F(InputSampling, ReplayBytesDriveTheHeldLines) {
    Game.game_mode = MODE_REPLAY;
    ReplayPlaySlot = 3;
    std::memset(ReplayBuffer.inputs, 0, sizeof ReplayBuffer.inputs);
    const uint8_t side0[] = {0x08 | 0x10, 0x08 | 0x10, 0x08, 0x01 | 0x60};
    const uint8_t side1[] = {0x04, 0x04, 0x00, 0x80};
    for (int f = 0; f < 4; ++f) {
        ReplayBuffer.inputs[f][0] = side0[f];
        ReplayBuffer.inputs[f][1] = side1[f];
    }
    KitSetPadState(1, 0xffff);
    KitSetPadState(2, 0xffff);

    ReplayFrame = 0;
    SampleInputs(&Battle);
    EXPECT_EQ(P1()->held[INPUT_RIGHT], 1);
    EXPECT_EQ(P1()->held[INPUT_FORWARD], 1);
    EXPECT_EQ(P1()->pressed[INPUT_A], 1);
    EXPECT_EQ(P1()->held[INPUT_B], 0);
    EXPECT_EQ(Battle.fighters[1].held[INPUT_LEFT], 1);
    EXPECT_EQ(Battle.fighters[1].held[INPUT_FORWARD], 1);

    ReplayFrame = 1;
    SampleInputs(&Battle);
    EXPECT_EQ(P1()->pressed[INPUT_A], 0);
    EXPECT_EQ(P1()->hold_frames[INPUT_A], 2);
    ReplayFrame = 2;
    SampleInputs(&Battle);
    EXPECT_EQ(P1()->held[INPUT_A], 0);
    EXPECT_EQ(P1()->hold_frames[INPUT_RIGHT], 3);
    ReplayFrame = 3;
    SampleInputs(&Battle);
    EXPECT_EQ(P1()->held[INPUT_UP], 1);
    EXPECT_EQ(P1()->pressed[INPUT_BC], 1);
    EXPECT_EQ(Battle.fighters[1].pressed[INPUT_D], 1);
    EXPECT_EQ(Battle.fighters[1].held[INPUT_NEUTRAL], 1);
    // Pause and spare never come from the sampler.
    EXPECT_EQ(P1()->held[INPUT_PAUSE], 0);

    // A frame index past the buffer reads the last frame instead of beyond it.
    ReplayBuffer.inputs[REPLAY_FRAMES - 1][0] = 0x80;
    ReplayFrame = 60000;
    SampleInputs(&Battle);
    EXPECT_EQ(P1()->held[INPUT_D], 1);

    // Outside replay mode the pad rules again.
    Game.game_mode = MODE_VERSUS;
    KitSetPadState(1, A);
    SampleInputs(&Battle);
    EXPECT_EQ(P1()->held[INPUT_A], 1);
    EXPECT_EQ(P1()->held[INPUT_D], 0);
}

}  // namespace
