// The options scene frame by frame on fixture archives: what reaches the
// settings and when, the main menu, and the edit rules of the settings page.

#include <gtest/gtest.h>

#include <vector>

#include "options_fixture.h"

namespace {

// Adds menu and settings-page helpers to the options fixture. Each test starts from the scene's
// first frame.
class Options : public OptionsTest {
protected:
    // From the main menu: the exit entry (up from the first entry), then the fade.
    static void ExitThroughTheMenu() {
        while (Work()->menu_cursor != OPTIONS_ENTRY_EXIT) Frame({INPUT_UP});
        // A on the exit entry starts leaving; the loop then gives the fade up to 30 frames and
        // stops as soon as the scene changes.
        Frame({INPUT_A});
        for (int i = 0; i < 30 && Game.scene == SCENE_OPTIONS; ++i) Frame();
        ASSERT_EQ(Game.scene, SCENE_TITLE);
    }

    // From the main menu into the edit of a settings item.
    static void EditItem(int item) {
        // C on the main menu opens the settings page on item 0. Pressing down item times reaches
        // the item, and A starts its edit, shown by settings_mode 1.
        Frame({INPUT_C});
        ASSERT_EQ(Game.phase, OPTIONS_SETTINGS);
        for (int i = 0; i < item; ++i) Frame({INPUT_DOWN});
        Frame({INPUT_A});
        ASSERT_EQ(Work()->settings_mode, 1);
        ASSERT_EQ(Work()->settings_item, item);
    }
};

TEST_F(Options, EnteredAndLeftTheSettingsStayTheSame) {
    // Every byte set apart from the defaults, setting 25 and the three free bytes too.
    for (int i = 0; i < SETTING_BYTE_COUNT; ++i) Game.settings.values[i] = static_cast<uint8_t>(i % 3);
    Game.settings.values[OPTIONS_SKIPPED_SETTING] = 7;
    Game.settings.values[35] = 99;
    Game.settings.inputs[0].device = 3;
    Game.settings.inputs[1].masks[INPUT_B] = 0x400;
    const SettingsRecord before = Game.settings;
    Enter();
    ExitThroughTheMenu();
    EXPECT_EQ(std::memcmp(&Game.settings, &before, sizeof before), 0);
    // Leaving the scene must also release its work record.
    EXPECT_EQ(OptionsScene, nullptr) << "the work record is gone once the scene has left";
}

TEST_F(Options, SettingTwentyFiveIsNeitherShownNorChanged) {
    Game.settings.values[OPTIONS_SKIPPED_SETTING] = 7;
    Enter();
    EditItem(ITEM_VOLUMES);
    // Rows 20 (fighter id 20) and 21 (extra voice) sit on either side of it.
    for (int i = 0; i < 20; ++i) Frame({INPUT_DOWN});
    Frame({INPUT_LEFT});
    Frame({INPUT_DOWN});
    Frame({INPUT_RIGHT});
    // The first B ends the edit and the second leaves the page; the values reach the settings only
    // through the exit entry.
    Frame({INPUT_B});
    Frame({INPUT_B});
    ExitThroughTheMenu();
    EXPECT_EQ(Game.settings.values[SETTING_VOICE_VOLUME + 20], 4);
    EXPECT_EQ(Game.settings.values[OPTIONS_SKIPPED_SETTING], 7);
    EXPECT_EQ(Game.settings.values[SETTING_EXTRA_VOICE_VOLUME], 6);
}

TEST_F(Options, DimmedEntriesOnlySoundAndTheMenuHasNoBack) {
    Enter();
    KitClearAudioLog();
    // Up from entry 0 wraps to the exit entry, and down from there returns to 0.
    Frame({INPUT_UP});
    EXPECT_EQ(Work()->menu_cursor, OPTIONS_ENTRY_EXIT) << "up from the first entry wraps";
    Frame({INPUT_DOWN});
    EXPECT_EQ(Work()->menu_cursor, 0);
    for (int entry : {OPTIONS_ENTRY_RECORDS, OPTIONS_ENTRY_ACHIEVEMENTS}) {
        while (Work()->menu_cursor != entry) Frame({INPUT_DOWN});
        KitClearAudioLog();
        // The records and achievements entries are dimmed here: A on them plays one sound and
        // leaves the phase on the main menu.
        Frame({INPUT_A});
        EXPECT_EQ(Game.phase, OPTIONS_MAIN_MENU) << entry;
        EXPECT_EQ(CountAudio(KIT_AUDIO_SOUND_START), 1) << entry;
    }
    // Neither B nor D leaves the main menu.
    Frame({INPUT_B});
    Frame({INPUT_D});
    EXPECT_EQ(Game.phase, OPTIONS_MAIN_MENU);
    // The dimmed entries are drawn at half brightness, the others as they are.
    EXPECT_EQ(PictureAt(34, 32 + 64 * 0 + 2), PIC_MENU_ENTRY + 0);
    EXPECT_EQ(PictureAt(34, 32 + 64 * 2 + 2), -1);
    // Half brightness is each channel times 128/255 with integer division, so 100 becomes 50 and
    // 50 becomes 25; PictureAt reads -1 for the dimmed entry.
    EXPECT_EQ(KitGetPixel(34, 32 + 64 * 2 + 2),
              MakeColor((PIC_MENU_ENTRY + 3) * 128 / 255, 100 * 128 / 255, 50 * 128 / 255));
}

// One key press on the edit of an item and what the item's value and the
// list position are after it.
struct Step {
    int line;
    // For the volume list this is the value of the row the cursor is on after the step, not a
    // fixed slot.
    int value;  // the item's value (the row's value for the volume list)
    int row;    // volume_row, or -1 when not checked
    int top;    // list_top, or -1 when not checked
    bool sound;
};

struct EditCase {
    const char* name;
    int item;
    // An index into Work()->values; the start value is written there after the edit has begun.
    int slot;   // values slot the case starts from
    int start;  // its value
    std::vector<Step> steps;
};

TEST_F(Options, EditRules) {
    // With the option extras on, every item, the announcer included, can be edited.
    Game.flags[FLAG_OPTION_EXTRAS] = 1;
    // clang-format off
    const EditCase cases[] = {
        {"difficulty stops at both ends", ITEM_DIFFICULTY, 0, 0, {
            {INPUT_UP, 0, -1, -1, false}, {INPUT_DOWN, 1, -1, -1, true}, {INPUT_DOWN, 2, -1, -1, true},
            {INPUT_DOWN, 2, -1, -1, false}, {INPUT_LEFT, 2, -1, -1, false}}},
        {"rounds stop at both ends", ITEM_ROUNDS, 1, 2, {
            {INPUT_DOWN, 2, -1, -1, false}, {INPUT_UP, 1, -1, -1, true}, {INPUT_UP, 0, -1, -1, true},
            {INPUT_UP, 0, -1, -1, false}}},
        {"a stored difficulty of 9 is lowered from where it is", ITEM_DIFFICULTY, 0, 9, {
            {INPUT_DOWN, 9, -1, -1, false}, {INPUT_UP, 8, -1, -1, true}}},
        {"a switch: up gives 0, down gives 1", ITEM_STAGE_SCREENS, 2, 0, {
            {INPUT_UP, 0, -1, -1, false}, {INPUT_DOWN, 1, -1, -1, true}, {INPUT_DOWN, 1, -1, -1, false},
            {INPUT_UP, 0, -1, -1, true}}},
        {"a switch holding 5 cannot change", ITEM_CPU_LEARNING, 30, 5, {
            {INPUT_UP, 5, -1, -1, false}, {INPUT_DOWN, 5, -1, -1, false}}},
        {"sound-effect volume 0..10", ITEM_SE_VOLUME, 27, 10, {
            {INPUT_RIGHT, 10, -1, -1, false}, {INPUT_LEFT, 9, -1, -1, true}, {INPUT_UP, 9, -1, -1, false}}},
        {"volume list wraps up to the last row with rows 10..22 shown", ITEM_VOLUMES, 4 + 22, 3, {
            {INPUT_UP, 3, 22, 10, true}, {INPUT_RIGHT, 4, 22, 10, true}, {INPUT_DOWN, 5, 0, 0, true}}},
        {"volume list keeps the row in view", ITEM_VOLUMES, 4 + 13, 2, {
            {INPUT_DOWN, 5, 1, 0, true}, {INPUT_DOWN, 5, 2, 0, true}, {INPUT_DOWN, 5, 3, 0, true},
            {INPUT_DOWN, 5, 4, 0, true}, {INPUT_DOWN, 5, 5, 0, true}, {INPUT_DOWN, 5, 6, 0, true},
            {INPUT_DOWN, 5, 7, 0, true}, {INPUT_DOWN, 5, 8, 0, true}, {INPUT_DOWN, 5, 9, 0, true},
            {INPUT_DOWN, 5, 10, 0, true}, {INPUT_DOWN, 5, 11, 0, true}, {INPUT_DOWN, 5, 12, 0, true},
            {INPUT_DOWN, 2, 13, 1, true}, {INPUT_LEFT, 1, 13, 1, true}, {INPUT_UP, 5, 12, 1, true},
            {INPUT_UP, 5, 11, 1, true}}},
        {"a locked fighter's voice row can still change", ITEM_VOLUMES, 4, 0, {
            {INPUT_DOWN, 5, 1, 0, true}, {INPUT_RIGHT, 6, 1, 0, true}}},
        {"announcer wraps from the first to random", ITEM_ANNOUNCER, 29, 0, {
            {INPUT_UP, 18, -1, 6, true}, {INPUT_DOWN, 0, -1, 0, true}}},
        {"announcer list follows the value down", ITEM_ANNOUNCER, 29, 12, {
            {INPUT_DOWN, 13, -1, 1, true}, {INPUT_UP, 12, -1, 1, true}}},
    };
    // clang-format on
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Restarting the scene gives each case a fresh work record and a cursor at entry 0.
        ChangeScene(SCENE_OPTIONS, 1);
        Enter();
        EditItem(c.item);
        // The value is set after EditItem, so the edit works from this value and not from the one
        // the settings held.
        Work()->values[c.slot] = static_cast<uint8_t>(c.start);
        int slot = c.slot;
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const Step& s = c.steps[i];
            SCOPED_TRACE(i);
            KitClearAudioLog();
            Frame({s.line});
            // For volumes, the checked slot follows the cursor row. The list shows 13 rows: going
            // down from row 12 to row 13 moves list_top from 0 to 1, and wrapping up from row 0 to
            // row 22 gives list_top 22 - 12 = 10.
            if (c.item == ITEM_VOLUMES) slot = VALUE_VOLUME_ROWS + Work()->volume_row;
            EXPECT_EQ(Work()->values[slot], s.value);
            if (s.row >= 0) {
                EXPECT_EQ(Work()->volume_row, s.row);
            }
            if (s.top >= 0) {
                EXPECT_EQ(Work()->list_top, s.top);
            }
            EXPECT_EQ(CountAudio(KIT_AUDIO_SOUND_START), s.sound ? 1 : 0);
            // No step, not even a refused one, ends the edit.
            EXPECT_EQ(Work()->settings_mode, 1);
        }
    }
}

TEST_F(Options, TheAnnouncerEditEndsOnlyOnAnAvailableVoice) {
    Game.flags[FLAG_OPTION_EXTRAS] = 1;           // the announcer item needs them
    // Stepping down from announcer 4 reaches 5, which is locked, so confirming there must fail.
    Game.settings.values[SETTING_ANNOUNCER] = 4;  // fighter 4 is available, 5..7 are not
    Enter();
    EditItem(ITEM_ANNOUNCER);
    Frame({INPUT_DOWN});
    for (int line : {INPUT_A, INPUT_B}) {
        KitClearAudioLog();
        // A and B each play one sound and keep the edit open while the value is a locked voice.
        Frame({line});
        EXPECT_EQ(Work()->settings_mode, 1) << "fighter 5 is locked";
        EXPECT_EQ(CountAudio(KIT_AUDIO_SOUND_START), 1);
    }
    // Three more downs reach fighter 8, which is available, so C ends the edit.
    for (int i = 0; i < 3; ++i) Frame({INPUT_DOWN});
    Frame({INPUT_C});
    EXPECT_EQ(Work()->settings_mode, 0) << "fighter 8 is available";
    // Random is allowed with the option extras only.
    Frame({INPUT_A});
    // Random is written straight into the work values. The flag is changed between presses, so
    // each press reads it afresh.
    Work()->values[VALUE_ANNOUNCER] = ANNOUNCER_RANDOM;
    Game.flags[FLAG_OPTION_EXTRAS] = 0;
    Frame({INPUT_A});
    EXPECT_EQ(Work()->settings_mode, 1);
    Game.flags[FLAG_OPTION_EXTRAS] = 1;
    Frame({INPUT_A});
    EXPECT_EQ(Work()->settings_mode, 0);
}

TEST_F(Options, WithoutExtrasTheCursorWrapsOverSevenItems) {
    Enter();
    Frame({INPUT_A});
    // Without extras, up from item 0 wraps to item 6, so seven items are shown; with extras it
    // wraps to item 9.
    Frame({INPUT_UP});
    EXPECT_EQ(Work()->settings_item, 6);
    Frame({INPUT_DOWN});
    EXPECT_EQ(Work()->settings_item, 0);
    Game.flags[FLAG_OPTION_EXTRAS] = 1;
    // The scene is restarted so it reads the changed extras flag from its start.
    ChangeScene(SCENE_OPTIONS, 1);
    Enter();
    Frame({INPUT_A});
    Frame({INPUT_UP});
    EXPECT_EQ(Work()->settings_item, 9);
}

TEST_F(Options, VolumesAreHeardAtOnceButSavedOnlyByTheExitEntry) {
    Enter();
    EditItem(ITEM_MUSIC_VOLUME);
    KitClearAudioLog();
    Frame({INPUT_RIGHT});
    ASSERT_EQ(CountAudio(KIT_AUDIO_MUSIC_VOLUME), 1);
    // Music volume goes from the default 5 to 6, and the event value is 6 * 255 / 10 = 153.
    for (const KitAudioEvent& e : AudioCalls(KIT_AUDIO_MUSIC_VOLUME)) EXPECT_EQ(e.value, 6 * 255 / 10);
    Frame({INPUT_B});  // back ends the edit and keeps the value
    // Down, up, up from the music volume item lands on the sound-effect volume item.
    Frame({INPUT_DOWN});
    Frame({INPUT_UP});
    Frame({INPUT_UP});
    Frame({INPUT_A});  // sound-effect volume
    KitClearAudioLog();
    Frame({INPUT_LEFT});
    // Lowering the sound-effect volume from 5 to 4 sends one volume change to each of the
    // OPTIONS_SOUNDS sounds, each with the value 40.
    EXPECT_EQ(CountAudio(KIT_AUDIO_SOUND_VOLUME), OPTIONS_SOUNDS);
    for (const KitAudioEvent& e : AudioCalls(KIT_AUDIO_SOUND_VOLUME)) EXPECT_EQ(e.value, 40);
    Frame({INPUT_B});
    Frame({INPUT_B});
    ASSERT_EQ(Game.phase, OPTIONS_MAIN_MENU);
    // The new values are heard at once but are not yet in Game.settings.
    EXPECT_EQ(Game.settings.values[SETTING_MUSIC_VOLUME], 5) << "not saved yet";
    EXPECT_EQ(Game.settings.values[SETTING_SE_VOLUME], 5);
    ExitThroughTheMenu();
    EXPECT_EQ(Game.settings.values[SETTING_MUSIC_VOLUME], 6);
    EXPECT_EQ(Game.settings.values[SETTING_SE_VOLUME], 4);
}

TEST_F(Options, StoredValuesWithoutAPictureDrawNone) {
    // Out-of-range stored values for difficulty (9) and announcer (40) must draw no picture rather
    // than an out-of-range one.
    Game.flags[FLAG_OPTION_EXTRAS] = 1;
    Game.settings.values[SETTING_DIFFICULTY] = 9;
    Game.settings.values[SETTING_ANNOUNCER] = 40;
    Game.settings.values[SETTING_CPU_LEARNING] = 1;
    Enter();
    Frame({INPUT_A});
    Frame();
    EXPECT_EQ(PictureAt(210, 32 + 32 * ITEM_DIFFICULTY + 2), -1);
    EXPECT_EQ(PictureAt(210, 32 + 32 * ITEM_ANNOUNCER + 2), -1);
    // A valid switch value picks its picture as PIC_OFF plus the value.
    EXPECT_EQ(PictureAt(210, 32 + 32 * ITEM_CPU_LEARNING + 2), PIC_OFF + 1);
    EXPECT_EQ(PictureAt(210, 32 + 32 * ITEM_ROUNDS + 2), PIC_DIGIT + 3) << "rounds 1: best of three";
}

}  // namespace
