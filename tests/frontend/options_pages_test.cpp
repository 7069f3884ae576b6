// The key configuration, records and achievements pages of the options
// scene, frame by frame on fixture archives. The key configuration reads the
// devices themselves, so its tests hold keys and pad buttons on the kit.
#include <gtest/gtest.h>

#include <vector>

#include "options_fixture.h"

namespace {

constexpr int BUTTON1 = PAD_BIT_BUTTON1;
constexpr int BUTTON5 = PAD_BIT_BUTTON1 << 4;

class OptionsPages : public OptionsTest {
protected:
    void SetUp() override {
        OptionsTest::SetUp();
        Enter();
    }

    // A frame with these devices' states held (every other device released).
    static void Hold(std::initializer_list<std::pair<int, int>> devices) {
        KitReleaseAllKeys();
        for (auto [device, bits] : devices) {
            if (device == PAD_KEYBOARD) {
                if (bits & BUTTON1) KitSetKeyDown(KEY_Z, 1);
                if (bits & (BUTTON1 << 1)) KitSetKeyDown(KEY_X, 1);
                if (bits & BUTTON5) KitSetKeyDown(KEY_S, 1);
                if (bits & PAD_BIT_UP) KitSetKeyDown(KEY_UP, 1);
                if (bits & PAD_BIT_DOWN) KitSetKeyDown(KEY_DOWN, 1);
            } else {
                KitSetPadState(device, bits);
            }
        }
        Frame();
    }
    static void Release() { Hold({}); }

    static void OpenKeys() {
        Frame({INPUT_DOWN});
        Frame({INPUT_A});
        ASSERT_EQ(Game.phase, OPTIONS_KEYS);
    }
};

TEST_F(OptionsPages, KeysActOnlyAfterAQuietFrame) {
    // A button held on pad 2 from the main menu into the page.
    Frame({INPUT_DOWN});
    KitSetPadState(2, BUTTON1);
    Frame({INPUT_A});
    ASSERT_EQ(Game.phase, OPTIONS_KEYS);
    for (int i = 0; i < 5; ++i) Hold({{2, BUTTON1}});
    EXPECT_EQ(Work()->keys_mode, 0);
    EXPECT_EQ(Work()->inputs[0].device, PAD_KEYBOARD);
    Release();
    Hold({{2, BUTTON1}});
    EXPECT_EQ(Work()->keys_mode, 1);
    EXPECT_EQ(Work()->keys_row, 0);
    EXPECT_EQ(Work()->inputs[0].device, 2);
}

TEST_F(OptionsPages, AnEntryTakesTheFirstDeviceWithAButtonInPadThenKeyboardOrder) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> held;
        int device;
    };
    const Case cases[] = {
        {"pad 3 and the keyboard", {{3, BUTTON5}, {PAD_KEYBOARD, BUTTON1}}, 3},
        {"pad 4 and pad 1", {{4, BUTTON1}, {1, BUTTON5}}, 1},
        {"the keyboard alone", {{PAD_KEYBOARD, BUTTON1}}, PAD_KEYBOARD},
        {"a direction is no button", {{2, PAD_BIT_LEFT}, {4, BUTTON1}}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Work()->menu_cursor = 0;
        OpenKeys();
        Release();
        Hold({{Work()->inputs[1].device, PAD_BIT_DOWN}});  // side 1's entry, moved on its own device
        ASSERT_EQ(Work()->keys_side, 1);
        Release();
        KitReleaseAllKeys();
        for (auto [device, bits] : c.held) {
            if (device == PAD_KEYBOARD) {
                KitSetKeyDown(bits == BUTTON1 ? KEY_Z : KEY_S, 1);
            } else {
                KitSetPadState(device, bits);
            }
        }
        Frame();
        EXPECT_EQ(Work()->inputs[1].device, c.device);
        EXPECT_EQ(Work()->keys_mode, 1);
        Release();
        // Back to the entries through the back row, and out through the back entry.
        Hold({{c.device, PAD_BIT_UP}});
        ASSERT_EQ(Work()->keys_row, 7);
        Release();
        Hold({{c.device, BUTTON1}});
        ASSERT_EQ(Work()->keys_mode, 0);
        Release();
        Hold({{c.device, PAD_BIT_DOWN}});
        Release();
        ASSERT_EQ(Work()->keys_side, 2);
        Hold({{PAD_KEYBOARD, BUTTON1}});
        EXPECT_EQ(Game.phase, OPTIONS_MAIN_MENU);
        Release();
    }
}

TEST_F(OptionsPages, ARowTakesExactlyOneNewButton) {
    OpenKeys();
    Release();
    Hold({{PAD_KEYBOARD, BUTTON1}});  // side 0 keeps the keyboard and opens its rows
    ASSERT_EQ(Work()->keys_mode, 1);
    Release();
    Hold({{PAD_KEYBOARD, PAD_BIT_DOWN}});
    ASSERT_EQ(Work()->keys_row, 1);  // A
    Release();
    const InputConfig before = Work()->inputs[0];
    struct Press {
        const char* name;
        int bits;
        int mask;  // A's mask afterwards
        bool sound;
    };
    const Press presses[] = {
        {"two buttons at once", BUTTON1 | (BUTTON1 << 1), 0x10, false},
        {"the button already there", BUTTON1, 0x10, false},
        {"a new single button", BUTTON5, BUTTON5, true},
    };
    for (const Press& p : presses) {
        SCOPED_TRACE(p.name);
        KitClearAudioLog();
        Hold({{PAD_KEYBOARD, p.bits}});
        EXPECT_EQ(Work()->inputs[0].masks[INPUT_A], p.mask);
        EXPECT_EQ(CountAudio(KIT_AUDIO_SOUND_START), p.sound ? 1 : 0);
        Hold({{PAD_KEYBOARD, p.bits}});  // held on: no quiet frame, nothing more
        Release();
    }
    for (int line = INPUT_UP; line <= INPUT_RIGHT; ++line) EXPECT_EQ(Work()->inputs[0].masks[line], before.masks[line]);
    EXPECT_EQ(Work()->inputs[0].masks[INPUT_B], before.masks[INPUT_B]);
    EXPECT_EQ(Game.settings.inputs[0].masks[INPUT_A], 0x10) << "saved only by the exit entry";
}

TEST_F(OptionsPages, TheDeviceRowSwitchesAtOnceAndRowsMoveOnlyOnTheEditedDevice) {
    OpenKeys();
    Release();
    Hold({{PAD_KEYBOARD, BUTTON1}});
    ASSERT_EQ(Work()->keys_mode, 1);
    Hold({{PAD_KEYBOARD, BUTTON1}, {1, PAD_BIT_DOWN}});  // side 1's pad moves nothing here
    EXPECT_EQ(Work()->keys_row, 0);
    Hold({{PAD_KEYBOARD, BUTTON1}, {3, BUTTON1}});  // no quiet frame needed on the device row
    EXPECT_EQ(Work()->inputs[0].device, 3);
}

TEST_F(OptionsPages, AnUnknownDeviceReadsAsNothing) {
    Work()->inputs[0].device = 77;
    Work()->inputs[0].masks[INPUT_C] = 0x30;                              // two buttons: no picture
    Work()->inputs[0].masks[INPUT_D] = static_cast<int32_t>(0x80000000u);  // the sign bit: no picture, no overflow
    OpenKeys();
    Release();
    Hold({{PAD_KEYBOARD, PAD_BIT_DOWN}});  // the keyboard is nobody's device now
    EXPECT_EQ(Work()->keys_side, 0);
    Release();
    Hold({{1, PAD_BIT_DOWN}});  // side 1's pad moves the entries
    EXPECT_EQ(Work()->keys_side, 1);
    EXPECT_EQ(PictureAt(226, 34), -1) << "device 77 has no picture";
    Release();
    Hold({{1, PAD_BIT_UP}});
    Release();
    Hold({{PAD_KEYBOARD, BUTTON1}});
    EXPECT_EQ(Work()->inputs[0].device, PAD_KEYBOARD) << "a press gives the side a device again";
    for (int i = 0; i < 2; ++i) {
        Release();
        Hold({{PAD_KEYBOARD, PAD_BIT_DOWN}});
    }
    ASSERT_EQ(Work()->keys_row, 2);  // the mark is off the device and the button pictures
    EXPECT_EQ(PictureAt(210, 34), PIC_DEVICE_KEYBOARD);
    EXPECT_EQ(PictureAt(402, 34 + 32), PIC_BUTTON + 0) << "A on button 1";
    EXPECT_EQ(PictureAt(402, 34 + 96), -1) << "C on two buttons";
    EXPECT_EQ(PictureAt(402, 34 + 128), -1) << "D on the sign bit";
}

// ---- Records ----

class RecordsPage : public OptionsPages {
protected:
    void SetUp() override {
        OptionsPages::SetUp();
        ApplyOptionsMenuResult(Work(), OPTIONS_ENTRY_RECORDS);
        ASSERT_EQ(Game.phase, OPTIONS_RECORDS);
    }

    // The digit shown at place k (units 0) of line i, or -1 for none.
    static int DigitAt(int line, int k) {
        const int picture = PictureAt(256 - 32 * k + 2, 64 + 64 * line + 2);
        return picture < 0 ? -1 : picture - PIC_DIGIT;
    }
};

TEST_F(RecordsPage, TheCursorRingsOverAvailableFightersOnly) {
    struct Case {
        std::vector<int> available;
        int from, line, to;
    };
    const Case cases[] = {
        {{0, 4, 8}, 0, INPUT_RIGHT, 4}, {{0, 4, 8}, 4, INPUT_RIGHT, 8},
        {{0, 4, 8}, 8, INPUT_RIGHT, 0}, {{0, 4, 8}, 0, INPUT_LEFT, 8},
        {{20}, 0, INPUT_LEFT, 20},      {{20}, 20, INPUT_RIGHT, 20},
        {{}, 3, INPUT_RIGHT, 3},        {{}, 3, INPUT_LEFT, 3},
        {{21}, 0, INPUT_RIGHT, 0},  // id 21 has no place on the page
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " line " << c.line);
        for (int id = 0; id < 22; ++id) Game.flags[FLAG_FIGHTER + id] = 0;
        for (int id : c.available) Game.flags[FLAG_FIGHTER + id] = 1;
        Work()->records_fighter = c.from;
        Frame({c.line});
        EXPECT_EQ(Work()->records_fighter, c.to);
    }
    Frame({INPUT_B});
    EXPECT_EQ(Game.phase, OPTIONS_MAIN_MENU);
}

TEST_F(RecordsPage, NumbersShowTheirDigitsWithoutLeadingZeros) {
    PlayRecordRow* row = &Game.record.rows[4];
    row->played[4] = 5;  // mirror matches are left out of the totals
    row->played[0] = 1200;
    row->played[8] = 34;
    for (int j = 0; j < PLAY_RECORD_FIGHTERS; ++j) row->won[j] = j == 4 ? 3 : 0;
    row->best_combo_damage = 65535;
    row->best_combo_hits = 7;
    Work()->records_fighter = 4;
    Frame();
    struct Line {
        int line;
        std::vector<int> digits;  // units first; -1 = nothing drawn
    };
    const Line lines[] = {
        {0, {4, 3, 2, 1, -1, -1}},     // 1200 + 34 played, the 5 mirror matches left out
        {1, {0, -1, -1, -1, -1, -1}},  // no wins but the mirror ones: a single 0
        {2, {5, 3, 5, 5, 6, -1}},
        {3, {7, -1, -1, -1, -1, -1}},
    };
    for (const Line& l : lines) {
        for (int k = 0; k < 6; ++k) EXPECT_EQ(DigitAt(l.line, k), l.digits[k]) << "line " << l.line << " place " << k;
    }
    // 21 opponents of 65535 matches: 1376235, of which the low six digits show.
    for (int j = 0; j < PLAY_RECORD_FIGHTERS; ++j) row->played[j] = 65535;
    Frame();
    const int low_six[6] = {5, 3, 2, 6, 7, 3};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(DigitAt(0, k), low_six[k]) << k;
    EXPECT_EQ(PictureAt(256 - 32 * 6 + 2, 64 + 2), -1);
}

TEST_F(RecordsPage, GradesFollowTheBestRating) {
    const int grades[][2] = {{255, 55}, {101, 55}, {100, 55}, {75, 58}, {60, 59},
                             {59, 60},  {50, 60},  {49, 60},  {0, 60}};
    for (const auto& g : grades) {
        Game.record.rows[0].best_rating = static_cast<uint8_t>(g[0]);
        Frame();
        EXPECT_EQ(PictureAt(226, 322), g[1]) << "rating " << g[0];
    }
}

// ---- Achievements ----

TEST_F(OptionsPages, TheAchievementListWrapsAtBothEndsAndScrolls) {
    ApplyOptionsMenuResult(Work(), OPTIONS_ENTRY_ACHIEVEMENTS);
    struct Move {
        int row, top, line, to_row, to_top;
    };
    const Move moves[] = {
        {0, 0, INPUT_UP, 12, 26}, {12, 26, INPUT_DOWN, 0, 0}, {12, 5, INPUT_DOWN, 12, 6},  {0, 5, INPUT_UP, 0, 4},
        {3, 5, INPUT_UP, 2, 5},   {3, 5, INPUT_DOWN, 4, 5},   {12, 0, INPUT_RIGHT, 12, 0},
    };
    for (const Move& m : moves) {
        Work()->achievement_row = m.row;
        Work()->achievement_top = m.top;
        Frame({m.line});
        EXPECT_EQ(Work()->achievement_row, m.to_row) << m.row << "," << m.top << " line " << m.line;
        EXPECT_EQ(Work()->achievement_top, m.to_top) << m.row << "," << m.top << " line " << m.line;
    }
    Frame({INPUT_C});
    EXPECT_EQ(Game.phase, OPTIONS_MAIN_MENU);
}

TEST_F(OptionsPages, EarnedAchievementsShowTheirLevelBadge) {
    ApplyOptionsMenuResult(Work(), OPTIONS_ENTRY_ACHIEVEMENTS);
    Game.record.achievements[26] = 3;  // earned on hard
    Game.record.achievements[27] = 1;
    Game.record.achievements[28] = 9;  // no such level: no badge
    Work()->achievement_top = 26;
    Work()->achievement_row = 2;
    Frame();
    EXPECT_EQ(PictureAt(34, 34), PIC_ACHIEVEMENT_NAME + 26);
    EXPECT_EQ(PictureAt(162, 34), PIC_ACHIEVEMENT_BADGE + 3);
    EXPECT_EQ(PictureAt(162, 66), PIC_ACHIEVEMENT_BADGE + 1);
    EXPECT_EQ(PictureAt(162, 98), -1);
    EXPECT_EQ(PictureAt(162, 130), -1) << "not earned";
    EXPECT_EQ(PictureAt(242, 194), PIC_ACHIEVEMENT_DESCRIPTION + 28);
}

}  // namespace
