/*
 * Runs the options scene one frame at a time. RunOptionsScene dispatches on Game.phase to a phase
 * function; most page functions read input first and then draw. EnterOptions makes the OptionsWork
 * record, loads its pictures and sounds, and copies the stored settings and both input configs
 * into it. The pages edit only these copies, and ApplyOptionsMenuResult writes them back to
 * Game.settings at the exit entry. The settings page has a choosing mode and an editing mode, with
 * list_top scrolling the volume and announcer lists. LeaveOptions frees the record once the
 * fade-out ends and changes to the title scene.
 */
#include "frontend/options.h"

#include "frontend/menu.h"
#include "frontend/scenes.h"
#include "kit/kit.h"
#include "shell/archive.h"
#include "shell/draw.h"
#include "shell/game_state.h"
#include "shell/input.h"
#include "shell/system.h"

std::unique_ptr<OptionsWork> OptionsScene;
int32_t OptionsPadPrevious;

namespace {

// Returned for values that have no picture; DrawOptionsPicture draws nothing for a negative index.
constexpr int32_t NO_PICTURE = -1;

// clang-format off
// Label picture of each settings item.
constexpr int32_t ITEM_LABELS[OPTIONS_ITEMS_EXTRAS] = {
    7,   // 0 difficulty
    11,  // 1 rounds
    12,  // 2 stage screens
    13,  // 3 reduced effects
    14,  // 4 volumes
    19,  // 5 sound-effect volume
    20,  // 6 music volume
    21,  // 7 announcer
    23,  // 8 learning
    24,  // 9 larger select grid
};
// values slot of each item; the volume list's rows start at slot 4.
constexpr int32_t ITEM_VALUE[OPTIONS_ITEMS_EXTRAS] = {
    0,                   // 0 difficulty
    1,                   // 1 rounds
    2,                   // 2 stage screens
    3,                   // 3 reduced effects
    VALUE_VOLUME_ROWS,   // 4 volumes (row r at 4 + r)
    VALUE_SE_VOLUME,     // 5
    VALUE_MUSIC_VOLUME,  // 6
    VALUE_ANNOUNCER,     // 7
    VALUE_CPU_LEARNING,  // 8
    VALUE_EXTRA_SELECT,  // 9
};
// clang-format on
// The rounds item shows the longest match: best of 1, 3 or 5.
constexpr int32_t ROUNDS_PICTURES[3] = {PIC_DIGIT + 1, PIC_DIGIT + 3, PIC_DIGIT + 5};

// The setting a values slot holds: setting 25 is skipped.
int32_t SettingOfValue(int32_t i) { return i < OPTIONS_SKIPPED_SETTING ? i : i + 1; }

// These are the four on/off items. EditItem and DrawSettingsPage reach them only through their
// default cases.
bool IsSwitchItem(int32_t item) {
    return item == ITEM_STAGE_SCREENS || item == ITEM_REDUCED_EFFECTS || item == ITEM_CPU_LEARNING ||
           item == ITEM_EXTRA_SELECT;
}

// A fighter counts as available only when its flag is exactly 1.
bool FighterAvailable(int32_t id) { return Game.flags[FLAG_FIGHTER + id] == 1; }

// An announcer value can be kept only when it names an available fighter,
// or is "random" with the option extras.
bool AnnouncerAvailable(uint8_t value) {
    // Since ANNOUNCER_RANDOM is 18, values 0..17 are tested as fighters, 18 needs the extras flag,
    // and anything above 18 is refused.
    if (value < ANNOUNCER_RANDOM) return FighterAvailable(value);
    return value == ANNOUNCER_RANDOM && Game.flags[FLAG_OPTION_EXTRAS] == 1;
}

// The picture of an item's value; NO_PICTURE for a value outside the item's
// range (a settings file may hold anything) and for the volume items.
int32_t ValuePicture(int32_t item, uint8_t v) {
    switch (item) {
    case ITEM_DIFFICULTY: return v <= 2 ? PIC_DIFFICULTY + v : NO_PICTURE;
    // Value 1 shows digit 3 (best of 3) and value 2 shows PIC_DIGIT + 5.
    case ITEM_ROUNDS: return v <= 2 ? ROUNDS_PICTURES[v] : NO_PICTURE;
    case ITEM_STAGE_SCREENS:
    case ITEM_REDUCED_EFFECTS:
    case ITEM_CPU_LEARNING:
    // Value 0 shows the off picture and value 1 shows the picture after it.
    case ITEM_EXTRA_SELECT: return v <= 1 ? PIC_OFF + v : NO_PICTURE;
    case ITEM_ANNOUNCER:
        // Announcer values 0..17 show fighter names and 18 shows the random picture.
        if (v < ANNOUNCER_RANDOM) return PIC_FIGHTER_NAME + v;
        return v == ANNOUNCER_RANDOM ? PIC_RANDOM_ANNOUNCER : NO_PICTURE;
    default: return NO_PICTURE;
    }
}

// An entry of the announcer list as the edit panel shows it: locked fighters
// by the locked picture.
int32_t AnnouncerListPicture(int32_t entry) {
    // Entries 18 and above skip the lock test. A list with top 6 and 13 rows ends at entry 18, so
    // every row has a picture.
    if (entry < ANNOUNCER_RANDOM && !FighterAvailable(entry)) return PIC_LOCKED_FIGHTER;
    return ValuePicture(ITEM_ANNOUNCER, static_cast<uint8_t>(entry));
}

int32_t VolumeRowLabel(int32_t row) {
    // Rows 21 and 22 are the extra voice and announcer volumes. Rows 0..20 are fighter voices,
    // shown as locked until the fighter is available.
    if (row == VOLUME_ROWS - 2) return PIC_EXTRA_VOICE_LABEL;
    if (row == VOLUME_ROWS - 1) return PIC_ANNOUNCER_VOLUME_LABEL;
    return FighterAvailable(row) ? PIC_FIGHTER_NAME + row : PIC_LOCKED_FIGHTER;
}

void DrawTicks(const OptionsWork* work, int32_t x, int32_t y, uint8_t value) {
    // Ticks are 8 pixels apart, so volume 10 draws ten ticks starting at x, x + 8, … up to x + 72.
    for (int32_t c = 0; c < value; ++c) DrawOptionsPicture(work, x + 8 * c, y, PIC_TICK);
}

int32_t LargerOf(int32_t a, int32_t b) { return a > b ? a : b; }
int32_t SmallerOf(int32_t a, int32_t b) { return a < b ? a : b; }

// ---- Settings page input ----

void EditLevel(OptionsWork* work, uint8_t* v, uint8_t max) {
    // Up lowers and down raises the value, clamped to 0..max with no wrap. A press at a bound
    // changes nothing and plays no sound.
    if (PressedOnEitherSide(&Game, INPUT_UP) && *v > 0) {
        *v -= 1;
        PlayOptionsSound(work, OPTIONS_SOUND_MOVE);
    } else if (PressedOnEitherSide(&Game, INPUT_DOWN) && *v < max) {
        *v += 1;
        PlayOptionsSound(work, OPTIONS_SOUND_MOVE);
    }
}

// Each key tests only the bound it moves toward, so a value outside 0..1
// read from a file cannot be switched.
void EditSwitch(OptionsWork* work, uint8_t* v) {
    if (PressedOnEitherSide(&Game, INPUT_UP) && *v == 1) {
        *v = 0;
        PlayOptionsSound(work, OPTIONS_SOUND_MOVE);
    } else if (PressedOnEitherSide(&Game, INPUT_DOWN) && *v == 0) {
        *v = 1;
        PlayOptionsSound(work, OPTIONS_SOUND_MOVE);
    }
}

// Left and right on a volume; true when it changed.
bool EditVolume(OptionsWork* work, uint8_t* v) {
    // Only left and right act here, so EditVolumeList keeps up and down for moving between rows.
    // The value stays within 0..VOLUME_MAX.
    if (PressedOnEitherSide(&Game, INPUT_LEFT) && *v > 0) {
        *v -= 1;
    } else if (PressedOnEitherSide(&Game, INPUT_RIGHT) && *v < VOLUME_MAX) {
        *v += 1;
    } else {
        return false;
    }
    // The sound plays only on a real change; a press at either bound is silent.
    PlayOptionsSound(work, OPTIONS_SOUND_MOVE);
    return true;
}

void EditVolumeList(OptionsWork* work) {
    if (PressedOnEitherSide(&Game, INPUT_UP)) {
        PlayOptionsSound(work, OPTIONS_SOUND_MOVE);
        // Moving up keeps the row visible by pulling list_top down to it. For example, with top 5
        // and row 5, the row becomes 4 and top becomes 4.
        if (work->volume_row > 0) {
            work->volume_row -= 1;
            work->list_top = SmallerOf(work->list_top, work->volume_row);
        } else {
            // Up from row 0 wraps to row 22 and scrolls so the last 13 rows show: top 23 − 13 =
            // 10.
            work->volume_row = VOLUME_ROWS - 1;
            work->list_top = VOLUME_ROWS - VOLUME_VISIBLE_ROWS;
        }
    } else if (PressedOnEitherSide(&Game, INPUT_DOWN)) {
        PlayOptionsSound(work, OPTIONS_SOUND_MOVE);
        if (work->volume_row < VOLUME_ROWS - 1) {
            work->volume_row += 1;
            // Down keeps the row on the last visible line. For example, row 12 → 13 with top 0
            // gives top max(0, 13 − 12) = 1.
            work->list_top = LargerOf(work->list_top, work->volume_row - (VOLUME_VISIBLE_ROWS - 1));
        } else {
            work->volume_row = 0;
            work->list_top = 0;
        }
    } else {
        // When neither up nor down is pressed, left and right change the marked row's volume at
        // values[4 + row]. Unlike the two single volumes, nothing is applied to playing sounds
        // here.
        EditVolume(work, &work->values[VALUE_VOLUME_ROWS + work->volume_row]);
    }
}

// Steps through announcer entries 0..18 with wrap-around, locked fighters included. EditMayEnd is
// what keeps a refused entry from being left.
void EditAnnouncer(OptionsWork* work) {
    uint8_t* v = &work->values[VALUE_ANNOUNCER];
    if (PressedOnEitherSide(&Game, INPUT_UP)) {
        PlayOptionsSound(work, OPTIONS_SOUND_MOVE);
        if (*v > 0) {
            *v -= 1;
            work->list_top = SmallerOf(work->list_top, *v);
        } else {
            *v = ANNOUNCER_RANDOM;
            // Wrapping to entry 18 puts it on the last visible row: top 18 + 1 − 13 = 6.
            work->list_top = ANNOUNCER_RANDOM + 1 - VOLUME_VISIBLE_ROWS;
        }
    } else if (PressedOnEitherSide(&Game, INPUT_DOWN)) {
        PlayOptionsSound(work, OPTIONS_SOUND_MOVE);
        if (*v == ANNOUNCER_RANDOM) {
            *v = 0;
            work->list_top = 0;
        } else {
            *v += 1;
            // This keeps the entry on the last visible line. For example, entry 13 with top 0
            // gives top 1.
            work->list_top = LargerOf(work->list_top, *v - (VOLUME_VISIBLE_ROWS - 1));
        }
    }
}

void EditItem(OptionsWork* work) {
    const int32_t item = work->settings_item;
    // For ITEM_VOLUMES this points at slot 4, but EditVolumeList picks the marked row's slot
    // itself.
    uint8_t* v = &work->values[ITEM_VALUE[item]];
    switch (item) {
    case ITEM_DIFFICULTY:
    case ITEM_ROUNDS: EditLevel(work, v, 2); break;
    case ITEM_VOLUMES: EditVolumeList(work); break;
    case ITEM_SE_VOLUME:
        // The sounds follow at once, before anything is saved.
        if (EditVolume(work, v)) {
            // Volume 0..10 becomes 0..100 on each of the scene's sounds, so the next move sound is
            // heard at the new level.
            for (int32_t sound : work->sounds) SetSoundVolume(*v * 10, sound);
        }
        break;
    case ITEM_MUSIC_VOLUME:
        // Scales 0..10 to 0..255 with integer division; for example, 5 gives 1275 / 10 = 127.
        if (EditVolume(work, v)) SetMusicVolume(*v * 255 / 10);
        break;
    case ITEM_ANNOUNCER: EditAnnouncer(work); break;
    default:
        if (IsSwitchItem(item)) EditSwitch(work, v);
        break;
    }
}

// Every item except the announcer may always end its edit. The announcer edit may end only on a
// value AnnouncerAvailable accepts.
bool EditMayEnd(const OptionsWork* work) {
    return work->settings_item != ITEM_ANNOUNCER || AnnouncerAvailable(work->values[VALUE_ANNOUNCER]);
}

// Returns true when the page goes back to the main menu.
bool ReadSettingsInput(OptionsWork* work) {
    if (work->settings_mode == 0) {
        if (ConfirmPressed(&Game)) {
            PlayOptionsSound(work, OPTIONS_SOUND_CONFIRM);
            // Enters edit mode. The volume list always opens at row 0 with the top reset.
            work->settings_mode = 1;
            work->volume_row = 0;
            // The reset applies to every item. For the announcer, the line below then shows the
            // current entry, e.g. announcer 15 gives top 15 − 12 = 3.
            work->list_top = 0;
            // Open the announcer list where the current announcer shows.
            if (work->settings_item == ITEM_ANNOUNCER)
                work->list_top = LargerOf(0, work->values[VALUE_ANNOUNCER] - (VOLUME_VISIBLE_ROWS - 1));
        } else if (BackPressed(&Game)) {
            PlayOptionsSound(work, OPTIONS_SOUND_BACK);
            return true;
        } else if (PressedOnEitherSide(&Game, INPUT_UP)) {
            PlayOptionsSound(work, OPTIONS_SOUND_MOVE);
            // The cursor wraps over item_count items, so without the extras items 7..9 are never
            // reached.
            work->settings_item = StepInRing(work->settings_item, -1, work->item_count);
        } else if (PressedOnEitherSide(&Game, INPUT_DOWN)) {
            PlayOptionsSound(work, OPTIONS_SOUND_MOVE);
            work->settings_item = StepInRing(work->settings_item, 1, work->item_count);
        }
        return false;
    }
    if (ConfirmPressed(&Game)) {
        // Confirming a refused announcer plays the back sound and stays in edit mode.
        if (EditMayEnd(work)) {
            PlayOptionsSound(work, OPTIONS_SOUND_CONFIRM);
            work->settings_mode = 0;
        } else {
            PlayOptionsSound(work, OPTIONS_SOUND_BACK);
        }
    } else if (BackPressed(&Game)) {
        // Back ends the edit but keeps what was changed.
        PlayOptionsSound(work, OPTIONS_SOUND_BACK);
        // On a refused announcer the back sound still plays, but the edit stays open.
        if (EditMayEnd(work)) work->settings_mode = 0;
    } else {
        // If neither confirm nor back was pressed, the item's own keys act.
        EditItem(work);
    }
    return false;
}

// ---- Settings page drawing ----

// The panel of an item with a few choices, each drawn, the mark on the value.
void DrawChoicePanel(const OptionsWork* work, int32_t item, int32_t choices) {
    // Items are 32 pixels apart from y = 32. The panel lists its choices starting level with the
    // item's row, e.g. from y = 64 for rounds (item 1).
    const int32_t first_y = 32 + 32 * item;
    DrawDarkBox(192, first_y - 16, 351, first_y + 32 * choices + 15);
    for (int32_t c = 0; c < choices; ++c)
        DrawOptionsPicture(work, 208, first_y + 32 * c, ValuePicture(item, static_cast<uint8_t>(c)));
    const int32_t v = work->values[ITEM_VALUE[item]];
    // The mark sits on the row of the current value, counted from the first choice.
    DrawRedMark(208, first_y + 32 * v, 335, first_y + 32 * v + 31);
}

void DrawVolumePanel(const OptionsWork* work) {
    DrawDarkBox(192, 16, 527, 463);
    for (int32_t j = 0; j < VOLUME_VISIBLE_ROWS; ++j) {
        const int32_t row = work->list_top + j;
        // Guards the end of the 23-row list; the editors keep top at 10 or less, so 13 rows
        // normally fit.
        if (row >= VOLUME_ROWS) break;
        DrawOptionsPicture(work, 208, 32 + 32 * j, VolumeRowLabel(row));
        DrawTicks(work, 384, 32 + 32 * j, work->values[VALUE_VOLUME_ROWS + row]);
    }
    // The mark's screen row is relative to the top, which the editors keep within 0..12.
    const int32_t m = work->volume_row - work->list_top;
    DrawRedMark(208, 32 + 32 * m, 511, 63 + 32 * m);
}

void DrawSingleVolumePanel(const OptionsWork* work, int32_t item) {
    const int32_t y = 32 + 32 * item;
    DrawDarkBox(192, y - 16, 351, y + 47);
    DrawTicks(work, 208, y, work->values[ITEM_VALUE[item]]);
    DrawRedMark(208, y, 335, y + 31);
}

void DrawAnnouncerPanel(const OptionsWork* work) {
    DrawDarkBox(192, 16, 351, 463);
    for (int32_t j = 0; j < VOLUME_VISIBLE_ROWS; ++j)
        DrawOptionsPicture(work, 208, 32 + 32 * j, AnnouncerListPicture(work->list_top + j));
    // The announcer value minus the top gives the marked row. EditAnnouncer and the edit-mode
    // opening keep it on screen.
    const int32_t m = work->values[VALUE_ANNOUNCER] - work->list_top;
    DrawRedMark(208, 32 + 32 * m, 335, 63 + 32 * m);
}

void DrawSettingsPage(const OptionsWork* work) {
    DrawOptionsPicture(work, 0, 0, PIC_BACKGROUND);
    const int32_t count = work->item_count;
    // In choosing mode, one wide panel shows every label with its current value.
    if (work->settings_mode == 0) {
        DrawDarkBox(16, 16, 351, 47 + 32 * count);
        for (int32_t k = 0; k < count; ++k) {
            const int32_t y = 32 + 32 * k;
            const uint8_t v = work->values[ITEM_VALUE[k]];
            DrawOptionsPicture(work, 32, y, ITEM_LABELS[k]);
            // The two single volumes show ticks. The volumes item has no value of its own, so
            // nothing is drawn beside it.
            if (k == ITEM_SE_VOLUME || k == ITEM_MUSIC_VOLUME) {
                DrawTicks(work, 208, y, v);
            } else if (k != ITEM_VOLUMES) {
                DrawOptionsPicture(work, 208, y, ValuePicture(k, v));
            }
        }
        DrawRedMark(32, 32 + 32 * work->settings_item, 335, 63 + 32 * work->settings_item);
        return;
    }
    // In edit mode, only the labels are drawn in a narrow panel, with the edited item's panel
    // drawn to the right.
    DrawDarkBox(16, 16, 175, 47 + 32 * count);
    for (int32_t k = 0; k < count; ++k) DrawOptionsPicture(work, 32, 32 + 32 * k, ITEM_LABELS[k]);
    const int32_t item = work->settings_item;
    // The edited item is marked in orange instead of the usual red, to set it apart from a cursor.
    DrawMarkBox(BLEND_ADD, 32, 32 + 32 * item, 159, 63 + 32 * item, 255, 64, 0);
    switch (item) {
    case ITEM_DIFFICULTY:
    case ITEM_ROUNDS: DrawChoicePanel(work, item, 3); break;
    case ITEM_VOLUMES: DrawVolumePanel(work); break;
    case ITEM_SE_VOLUME:
    case ITEM_MUSIC_VOLUME: DrawSingleVolumePanel(work, item); break;
    case ITEM_ANNOUNCER: DrawAnnouncerPanel(work); break;
    default:
        if (IsSwitchItem(item)) DrawChoicePanel(work, item, 2);
        break;
    }
    // Leaves the tint at full white for whatever is drawn next.
    SetDrawTint(255, 255, 255);
}

// ---- Phases ----

void EnterOptions() {
    // Value-initialised: every field starts at zero.
    OptionsScene = std::make_unique<OptionsWork>();
    OptionsWork* work = OptionsScene.get();
    // Every handle starts at -1, the header's "none", before the loaders fill them.
    for (int32_t& image : work->images) image = -1;
    for (int32_t& sound : work->sounds) sound = -1;
    LoadArchiveImages(work->images, OPTIONS_IMAGES, "data\\opt.bin", "data\\opt.pal", 0);
    LoadArchiveSounds(work->sounds, OPTIONS_SOUNDS, "wave\\opt.bin");
    // Applies the stored sound-effect volume to each of the scene's sounds.
    for (int32_t sound : work->sounds) ApplyVolumeSetting(VOLUME_GROUP_SE, sound);
    // Without the extras only the first 7 items exist.
    work->item_count = Game.flags[FLAG_OPTION_EXTRAS] == 1 ? OPTIONS_ITEMS_EXTRAS : OPTIONS_ITEMS_BASIC;
    // Copies through SettingOfValue, so slot 25 reads setting 26 and setting 25 is never read.
    for (int32_t i = 0; i < OPTIONS_VALUES; ++i) work->values[i] = Game.settings.values[SettingOfValue(i)];
    work->inputs[0] = Game.settings.inputs[0];
    work->inputs[1] = Game.settings.inputs[1];
    // The scene starts fully black so that the fade-in phase fades up from black.
    Game.fade = FADE_BLACK;
    GoToPhase(&Game, OPTIONS_FADE_IN);
    PlayMusicTrack(MUSIC_OPTION);
}

void FadeInOptions(OptionsWork* work) {
    DrawOptionsMainMenu(work);
    // The menu is already drawn during the fade; input starts only once FadeInStep returns true.
    if (FadeInStep(&Game)) GoToPhase(&Game, OPTIONS_MAIN_MENU);
}

void LeaveOptions(OptionsWork* work) {
    DrawOptionsMainMenu(work);
    if (FadeOutStep(&Game)) {
        // The record is freed before the scene change. From then on RunOptionsScene does nothing
        // except in OPTIONS_ENTER.
        OptionsScene.reset();
        ChangeScene(SCENE_TITLE, 1);
    }
}

int32_t AllDevicesPadState() {
    int32_t state = GetPadState(PAD_KEYBOARD);
    // Pad numbers 1..4 follow the keyboard's state, so a key held on any device shows in the
    // result.
    for (int32_t pad = 1; pad <= 4; ++pad) state |= GetPadState(pad);
    return state;
}

}  // namespace

// Restarts the scene's sound at index 0..2 from its beginning.
void PlayOptionsSound(const OptionsWork* work, int32_t sound) { RestartSound(work->sounds[sound]); }

void DrawOptionsPicture(const OptionsWork* work, int32_t x, int32_t y, int32_t picture) {
    // Negative indices such as NO_PICTURE, and indices past the archive, draw nothing.
    if (picture < 0 || picture >= OPTIONS_IMAGES) return;
    DrawImageAt(x, y, work->images[picture], 1);
}

void ReturnToOptionsMainMenu() { GoToPhase(&Game, OPTIONS_MAIN_MENU); }

void DrawOptionsMainMenu(OptionsWork* work) {
    DrawOptionsPicture(work, 0, 0, PIC_BACKGROUND);
    DrawDarkBox(16, 16, 303, 367);
    for (int32_t i = 0; i < OPTIONS_MENU_ENTRIES; ++i) {
        // Records and achievements are drawn at half tint, and the tint is reset after every
        // entry.
        const bool dimmed = i == OPTIONS_ENTRY_RECORDS || i == OPTIONS_ENTRY_ACHIEVEMENTS;
        if (dimmed) SetDrawTint(128, 128, 128);
        DrawOptionsPicture(work, 32, 32 + 64 * i, PIC_MENU_ENTRY + i);
        SetDrawTint(255, 255, 255);
    }
    // Entries are 64 pixels apart and the mark covers one entry.
    DrawRedMark(32, 32 + 64 * work->menu_cursor, 287, 95 + 64 * work->menu_cursor);
}

void ApplyOptionsMenuResult(OptionsWork* work, int32_t result) {
    switch (result) {
    case OPTIONS_ENTRY_SETTINGS:
        // Each page opens with its cursors reset to the first item.
        work->settings_mode = 0;
        work->settings_item = 0;
        work->volume_row = 0;
        work->list_top = 0;
        GoToPhase(&Game, OPTIONS_SETTINGS);
        break;
    case OPTIONS_ENTRY_KEYS:
        work->keys_mode = 0;
        work->keys_side = 0;
        work->keys_row = 0;
        GoToPhase(&Game, OPTIONS_KEYS);
        break;
    case OPTIONS_ENTRY_RECORDS:
        work->records_fighter = 0;
        GoToPhase(&Game, OPTIONS_RECORDS);
        break;
    case OPTIONS_ENTRY_ACHIEVEMENTS:
        work->achievement_row = 0;
        work->achievement_top = 0;
        GoToPhase(&Game, OPTIONS_ACHIEVEMENTS);
        break;
    case OPTIONS_ENTRY_EXIT:
        // The only way edits reach the game; setting 25 keeps its value.
        for (int32_t i = 0; i < OPTIONS_VALUES; ++i) Game.settings.values[SettingOfValue(i)] = work->values[i];
        Game.settings.inputs[0] = work->inputs[0];
        Game.settings.inputs[1] = work->inputs[1];
        GoToPhase(&Game, OPTIONS_LEAVE);
        break;
    case OPTIONS_RESULT_DISCARD: GoToPhase(&Game, OPTIONS_LEAVE); break;
    default: break;
    }
}

void RunOptionsMainMenu(OptionsWork* work) {
    // OPTIONS_RESULT_NONE falls to ApplyOptionsMenuResult's default case and changes nothing.
    int32_t result = OPTIONS_RESULT_NONE;
    if (PressedOnEitherSide(&Game, INPUT_UP)) {
        PlayOptionsSound(work, OPTIONS_SOUND_MOVE);
        work->menu_cursor = StepInRing(work->menu_cursor, -1, OPTIONS_MENU_ENTRIES);
    } else if (PressedOnEitherSide(&Game, INPUT_DOWN)) {
        PlayOptionsSound(work, OPTIONS_SOUND_MOVE);
        work->menu_cursor = StepInRing(work->menu_cursor, 1, OPTIONS_MENU_ENTRIES);
    } else if (ConfirmPressed(&Game)) {
        PlayOptionsSound(work, OPTIONS_SOUND_CONFIRM);
        // The records and achievements entries are dimmed: the press is heard
        // and nothing opens.
        const int32_t entry = work->menu_cursor;
        if (entry != OPTIONS_ENTRY_RECORDS && entry != OPTIONS_ENTRY_ACHIEVEMENTS) result = entry;
    }
    // The menu is drawn before the result is acted on, so a chosen page first runs on the next
    // frame.
    DrawOptionsMainMenu(work);
    ApplyOptionsMenuResult(work, result);
}

void RunGameSettings(OptionsWork* work) {
    // Input is read before drawing, so this frame already shows the change. The phase returns to
    // the menu only after the page is drawn.
    const bool to_menu = ReadSettingsInput(work);
    DrawSettingsPage(work);
    if (to_menu) ReturnToOptionsMainMenu();
}

void RunOptionsScene() {
    const int32_t phase = Game.phase;
    OptionsWork* work = OptionsScene.get();
    // Every phase after the first works on the record the first one made.
    if (phase != OPTIONS_ENTER && work == nullptr) return;
    switch (phase) {
    case OPTIONS_ENTER: EnterOptions(); break;
    case OPTIONS_FADE_IN: FadeInOptions(work); break;
    case OPTIONS_MAIN_MENU: RunOptionsMainMenu(work); break;
    case OPTIONS_SETTINGS: RunGameSettings(work); break;
    case OPTIONS_KEYS: RunKeyConfig(work); break;
    case OPTIONS_RECORDS: RunRecordsScreen(work); break;
    case OPTIONS_ACHIEVEMENTS: RunAchievementsScreen(work); break;
    case OPTIONS_LEAVE: LeaveOptions(work); break;
    default: break;
    }
    // The combined pad state is kept only after phases 1..6. Entering and leaving do not update
    // it.
    if (phase >= OPTIONS_FADE_IN && phase <= OPTIONS_ACHIEVEMENTS) OptionsPadPrevious = AllDevicesPadState();
}
