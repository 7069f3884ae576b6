/*
 * Tests the per-frame command recogniser by feeding it frames in keypad notation and checking each
 * command's ready counter, step index, step timer and completion flag. Before each case the
 * fixture zeroes the global battle and resets fighter 0's commands. Step turns one frame into
 * eight input lines, packs them into a bit mask, then runs ApplyHeldLines and RecognizeCommands,
 * so cases are played strictly frame by frame in order. Further tests cover group resets, the
 * clearing done during the round call and after a decision, recovery from a damaged step index,
 * and the shape of CommandTable rows.
 */
#include "engine/commands.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/battle.h"
#include "engine/input_sampling.h"

namespace {

// One frame of input in keypad notation relative to the opponent (who stands
// to the right, so 6 is forward and 4 back), followed by the held buttons:
// "3A" is down-forward with A held, "5" nothing held.
struct Frame {
    // Step reads the first character as the direction digit and every later character as a button
    // letter, so the string must hold at least the digit.
    std::string keys;
};

// Holds one frame for a count of frames, as the charge, hold and timing cases need.
std::vector<Frame> Repeat(const char* keys, int count) { return std::vector<Frame>(count, Frame{keys}); }

// Concatenates the parts in the order given, so a held stretch can be followed by the motion that
// ends it.
std::vector<Frame> Join(std::initializer_list<std::vector<Frame>> parts) {
    std::vector<Frame> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

std::vector<Frame> Seq(std::initializer_list<const char*> keys) {
    std::vector<Frame> all;
    for (const char* k : keys) all.push_back(Frame{k});
    return all;
}

class Commands : public ::testing::Test {
protected:
    // Battle is a global, so this pointer still holds after SetUp wipes the world with memset.
    Fighter* f = &Battle.fighters[0];

    void SetUp() override {
        // The whole world is zeroed, and fighter 0's commands are then put into the recogniser's
        // starting state, so no case inherits another's progress.
        std::memset(&Battle, 0, sizeof Battle);
        ResetCommandStates(f);
    }

    // Fills the input arrays the way a fight frame samples them (opponent on
    // the right), then runs the recogniser once.
    void Step(const Frame& frame) {
        // Eight lines indexed by the INPUT_* constants, with the buttons counted upward from
        // INPUT_A.
        int16_t now[8] = {};
        const char digit = frame.keys[0];
        const int d = digit - '0';
        // The numpad layout: 7-9 are the top row, 1-3 the bottom, 1/4/7 the left column and 3/6/9
        // the right, so "3" sets down and right and "5" sets nothing.
        if (d == 7 || d == 8 || d == 9) now[INPUT_UP] = 1;
        if (d == 1 || d == 2 || d == 3) now[INPUT_DOWN] = 1;
        if (d == 1 || d == 4 || d == 7) now[INPUT_LEFT] = 1;
        if (d == 3 || d == 6 || d == 9) now[INPUT_RIGHT] = 1;
        // Each letter maps to INPUT_A plus its distance from 'A', so "6AB" sets right, INPUT_A and
        // the line after it.
        for (size_t i = 1; i < frame.keys.size(); i++) now[INPUT_A + (frame.keys[i] - 'A')] = 1;

        uint8_t bits = 0;
        // Bit j of the mask is line j, so the byte keeps the array's order.
        for (int j = 0; j < 8; j++) bits |= static_cast<uint8_t>(now[j] << j);
        // Written every frame because SetUp's memset leaves it 0, and the notation assumes the
        // opponent on the right.
        f->opponent_side = 1;
        ApplyHeldLines(f, bits);
        RecognizeCommands(f);
    }

    void Play(const std::vector<Frame>& frames) {
        for (const Frame& frame : frames) Step(frame);
    }

    // A positive ready counter is what the tests treat as the command being entered.
    bool Ready(int command) const { return f->commands[command].ready > 0; }

    // Every command of both fighters part-way through its pattern and ready.
    static void SetAllCommands(CommandState state) {
        for (Fighter& fighter : Battle.fighters) {
            for (CommandState& c : fighter.commands) c = state;
        }
    }
};

struct SequenceCase {
    const char* name;
    std::vector<Frame> frames;
    int command;
    bool entered;  // ready after the last frame
};

TEST_F(Commands, InputSequencesEnterTheirCommandOnTheLastFrame) {
    // The timings traced here: down-forward must follow down within 9 held frames, back must be
    // charged 30 frames and down 45, and a hold must last 60 frames with the button alone.
    const SequenceCase cases[] = {
        {"dash", Seq({"5", "6", "5", "6"}), 0, true},
        {"dash with forward held from the start", Seq({"6", "6", "5", "6"}), 0, false},
        {"air dash keeps up-forward as forward", Seq({"5", "9", "5", "6"}), 1, true},
        {"back dash", Seq({"5", "4", "5", "4"}), 5, true},
        {"dash attack A", Seq({"6", "5", "6A"}), 2, true},
        {"super jump up from down-back", Seq({"5", "1", "8"}), 7, true},
        {"super jump forward", Seq({"5", "2", "9"}), 8, true},
        {"power-up down down D", Seq({"2", "5", "2D"}), 13, true},
        {"quarter circle forward A", Seq({"2", "3", "6A"}), 16, true},
        {"quarter circle A pressed one frame before forward", Seq({"5", "2", "3A", "6A"}), 16, true},
        {"quarter circle A pressed three frames before forward", Seq({"5A", "2A", "3A", "6A"}), 16, false},
        {"quarter circle A pressed after forward", Seq({"2", "3", "6", "6A"}), 16, true},
        {"quarter circle without a button", Seq({"2", "3", "6"}), 16, false},
        {"quarter circle back D (absorb stance)", Seq({"2", "1", "4D"}), 23, true},
        {"down-forward 9 frames after down", Join({Repeat("2", 9), Seq({"3", "6A"})}), 16, true},
        {"down-forward 10 frames after down", Join({Repeat("2", 10), Seq({"3", "6A"})}), 16, false},
        {"forward down forward B", Seq({"6", "2", "3B"}), 25, true},
        {"charge back 30 frames then forward A", Join({Repeat("4", 30), Seq({"6A"})}), 30, true},
        {"charge back 29 frames then forward A", Join({Repeat("4", 29), Seq({"6A"})}), 30, false},
        {"charge down-back counts as back", Join({Repeat("1", 30), Seq({"6B"})}), 31, true},
        {"charge down 45 frames then up C", Join({Repeat("2", 45), Seq({"8C"})}), 35, true},
        {"charge down 44 frames then up C", Join({Repeat("2", 44), Seq({"8C"})}), 35, false},
        {"full circle up forward down back A", Seq({"8", "6", "2", "4A"}), 39, true},
        {"full circle from back, other sense, C", Seq({"4", "8", "6", "2C"}), 58, true},
        {"full circle may pass through diagonals", Seq({"8", "9", "6", "3", "2", "4A"}), 39, true},
        {"full circle missing down", Seq({"8", "6", "4A"}), 39, false},
        {"half circle back to forward A", Seq({"4", "1", "2", "3", "6A"}), 63, true},
        {"quarter circle continued to up C", Seq({"2", "3", "6", "9", "8C"}), 69, true},
        {"A held alone 60 frames then released", Join({Repeat("5A", 60), Seq({"5"})}), 70, true},
        {"A held alone 59 frames then released", Join({Repeat("5A", 59), Seq({"5"})}), 70, false},
        {"A held long beyond 60 frames", Join({Repeat("5A", 200), Seq({"5"})}), 70, true},
        {"A held together with B", Join({Repeat("5AB", 60), Seq({"5"})}), 70, false},
        {"A held 300 frames for the second hold", Join({Repeat("5A", 300), Seq({"5"})}), 71, true},
        {"C held alone 60 frames", Join({Repeat("5C", 60), Seq({"5"})}), 78, true},
        {"button sequence A, A, forward B, then C", Seq({"5A", "5A", "6B", "6C"}), 82, true},
        {"button sequence with A and B together", Seq({"5AB", "5A", "6B", "6C"}), 82, false},
        {"double quarter circle forward C", Seq({"2", "3", "6", "2", "3", "6C"}), 84, true},
        {"double quarter circle back C", Seq({"2", "1", "4", "2", "1", "4C"}), 85, true},
        {"half circle back then forward C", Seq({"6", "3", "2", "1", "4", "6C"}), 86, true},
        {"quarter circle forward then back round to down C", Seq({"2", "3", "6", "3", "4", "1", "2C"}), 87, true},
    };
    for (const SequenceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // TEST_F runs SetUp once for the whole test, so each case calls it again; without this,
        // partial patterns from the previous case would carry over.
        SetUp();
        Play(c.frames);
        EXPECT_EQ(Ready(c.command), c.entered);
    }
}

TEST_F(Commands, ReadyCounterCoversTheEnteringFrameAndTheNextFour) {
    Play(Seq({"5", "6", "5", "6"}));
    // The counter starts at 5 on the entering frame and drops by one per later frame, so it stays
    // positive for four more frames and reaches 0 on the fifth.
    EXPECT_EQ(f->commands[0].ready, 5);
    for (int frame = 1; frame <= 4; frame++) {
        Step(Frame{"5"});
        EXPECT_TRUE(Ready(0)) << frame;
    }
    Step(Frame{"5"});
    EXPECT_FALSE(Ready(0));
}

TEST_F(Commands, EnteringAgainWhileReadyReloadsTheFullTime) {
    Play(Seq({"2", "3", "6A"}));
    Play(Seq({"5", "5", "5"}));
    // Three idle frames take command 16 from 10 down to 7.
    EXPECT_EQ(f->commands[16].ready, 7);
    Play(Seq({"2", "3", "6A"}));
    // Entering again resets the counter to 10 instead of adding to the 7 that is left.
    EXPECT_EQ(f->commands[16].ready, 10);
}

TEST_F(Commands, CompletePatternWaitsForItsButtonUntilTheLastStepTimesOut) {
    Play(Seq({"2", "3", "6"}));
    // The direction part alone sets complete to 1 and leaves ready at 0; the button can still
    // arrive while the last step's timer runs.
    EXPECT_EQ(f->commands[16].complete, 1);
    // The last step's 10 frames: the button is still accepted on the ninth.
    Play(Repeat("6", 8));
    Step(Frame{"6A"});
    EXPECT_TRUE(Ready(16));

    SetUp();
    Play(Seq({"2", "3", "6"}));
    Play(Repeat("6", 9));
    Step(Frame{"6A"});
    EXPECT_FALSE(Ready(16));
}

TEST_F(Commands, ChargeStaysArmedWhileTheLineIsHeld) {
    // Back held far longer than the charge: the first step keeps matching.
    Play(Repeat("4", 100));
    Step(Frame{"6A"});
    EXPECT_TRUE(Ready(30));
}

TEST_F(Commands, GroupResetClearsOnlyTheGroupOfTheCommand) {
    // Positional fields, in the order the checks below read them: step 2, step_timer 7, complete
    // 1, ready 9.
    for (int i = 0; i < COMMAND_COUNT; i++) f->commands[i] = CommandState{2, 7, 1, 9};

    // Command 18 belongs to the group 16 to 81; a reset leaves step 0, step_timer 1 and the other
    // two at 0.
    ResetCommandGroup(f, 18);
    for (int i = 0; i < COMMAND_COUNT; i++) {
        const bool in_group = i >= 16 && i <= 81;
        EXPECT_EQ(f->commands[i].ready, in_group ? 0 : 9) << i;
        EXPECT_EQ(f->commands[i].step, in_group ? 0 : 2) << i;
        EXPECT_EQ(f->commands[i].step_timer, in_group ? 1 : 7) << i;
        EXPECT_EQ(f->commands[i].complete, in_group ? 0 : 1) << i;
    }

    // Commands 16 to 81 are already cleared, so this checks that resetting via 85 clears
    // everything from 82 up.
    ResetCommandGroup(f, 85);
    for (int i = 0; i < COMMAND_COUNT; i++) {
        const bool cleared = i >= 16;
        EXPECT_EQ(f->commands[i].ready, cleared ? 0 : 9) << i;
    }

    // Numbers below 16 and out-of-range numbers, negative or too large, must leave the first
    // sixteen commands untouched.
    for (int n : {0, 2, 5, 13, 15, -1, 88, 1000}) {
        ResetCommandGroup(f, n);
        for (int i = 0; i < 16; i++) EXPECT_EQ(f->commands[i].ready, 9) << n << " " << i;
    }
}

TEST_F(Commands, RoundCallKeepsOnlyTheDashesReady) {
    // Step 1, step_timer 4, complete 0, ready 3 for every command of both fighters.
    SetAllCommands(CommandState{1, 4, 0, 3});
    // With round_call at 0xffff the clearing does nothing, checked on one command of fighter 1.
    Battle.round_call = 0xffff;
    ClearCommandsDuringCall(&Battle);
    EXPECT_EQ(Battle.fighters[1].commands[40].ready, 3);

    // At 120 the ready counters are cleared except for commands 0, 1, 5 and 6, the dashes in the
    // sequence table.
    Battle.round_call = 120;
    ClearCommandsDuringCall(&Battle);
    for (int side = 0; side < 2; side++) {
        for (int i = 0; i < COMMAND_COUNT; i++) {
            const bool dash = i == 0 || i == 1 || i == 5 || i == 6;
            EXPECT_EQ(Battle.fighters[side].commands[i].ready, dash ? 3 : 0) << side << " " << i;
            // A pattern in progress is left alone.
            EXPECT_EQ(Battle.fighters[side].commands[i].step, 1);
            EXPECT_EQ(Battle.fighters[side].commands[i].step_timer, 4);
        }
    }
}

TEST_F(Commands, DecidedRoundClearsEveryReadyCounter) {
    SetAllCommands(CommandState{1, 4, 0, 3});
    // With round_result at 255 nothing is cleared; at 1 every ready counter of both sides goes to
    // 0, with steps kept.
    Battle.round_result = 255;
    ClearCommandsAfterDecision(&Battle);
    EXPECT_EQ(Battle.fighters[0].commands[0].ready, 3);

    Battle.round_result = 1;
    ClearCommandsAfterDecision(&Battle);
    for (int side = 0; side < 2; side++) {
        for (int i = 0; i < COMMAND_COUNT; i++) {
            EXPECT_EQ(Battle.fighters[side].commands[i].ready, 0);
            EXPECT_EQ(Battle.fighters[side].commands[i].step, 1);
        }
    }
}

TEST_F(Commands, DamagedStepIndexRestartsThePattern) {
    // A step index far past any row's length, with its timer run out.
    f->commands[87].step = 200;
    f->commands[87].step_timer = 0;
    Step(Frame{"2"});
    // One frame later the pattern has restarted at step 1 with nothing complete.
    EXPECT_EQ(f->commands[87].step, 1);
    EXPECT_EQ(f->commands[87].complete, 0);
}

// A row ends at a step whose four direction and button fields are all 255.
bool IsEnd(const CommandStep& s) {
    return s.exact_dirs == 255 && s.required_dirs == 255 && s.excluded_dirs == 255 && s.held_buttons == 255;
}

TEST(CommandTableShape, EveryRowEndsWithinItsNineSteps) {
    for (int i = 0; i < COMMAND_COUNT; i++) {
        int length = 0;
        while (length < COMMAND_STEPS && !IsEnd(CommandTable[i].steps[length])) length++;
        EXPECT_GE(length, 2) << i;
        EXPECT_LE(length, 7) << i;
    }
    // A few rows checked field by field.
    const CommandDef& super = CommandTable[82];
    EXPECT_EQ(super.steps[2].exact_dirs, CMD_FORWARD);
    EXPECT_EQ(super.steps[2].held_buttons, CMD_B);
    EXPECT_EQ(super.steps[0].frames, 20);
    EXPECT_EQ(super.final_buttons, CMD_C);
    EXPECT_EQ(CommandTable[0].steps[0].excluded_dirs, CMD_FORWARD);
    EXPECT_EQ(CommandTable[1].steps[1].required_dirs, CMD_FORWARD);
    EXPECT_EQ(CommandTable[33].charge_frames, 45);
    EXPECT_EQ(CommandTable[81].charge_frames, 1200);
    EXPECT_EQ(CommandTable[13].ready_frames, 5);
    EXPECT_EQ(CommandTable[10].ready_frames, 10);
    EXPECT_EQ(CommandTable[87].steps[3].frames, 20);
    EXPECT_EQ(CommandTable[87].steps[6].exact_dirs, CMD_DOWN);
    // Row 70 is the A hold, which enters on release; its final_buttons is 255.
    EXPECT_EQ(CommandTable[70].final_buttons, 255);
}

}  // namespace
